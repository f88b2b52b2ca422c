// "WmsSrvrs.dat": the user's WMS servers, read at start-up.
#include "fuzz_support.h"
#include "geodata/wms_servers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("WmsSrvrs.dat"), data, size);
    RunReader([&] {
        tWmsServeryInfo s(soubor);
        for (int i = 0; i < s.Count(); ++i) s.IndexOf(s.Items(i));
    });
    return 0;
}
