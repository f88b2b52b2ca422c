// "Quv.ini": the program ini file of the base folder.
#include "core/ini_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Quv.ini"), data, size);
    RunReader([&] {
        tQuvIni q;
        q.NactiZIniSouboru(soubor);
    });
    return 0;
}
