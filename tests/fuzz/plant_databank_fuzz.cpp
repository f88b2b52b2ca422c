// "Dreviny.dat": the plant databank opened from its file and searched.
#include "fuzz_support.h"
#include "plantdb/plant_databank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("bank/Dreviny.dat"), data, size);
    RunReader([&] {
        tDreviny d(soubor);
        d.NajdiPrvni(QStringLiteral("ac"), false);
        d.NajdiPrvni(QStringLiteral("ja"), true);
    });
    return 0;
}
