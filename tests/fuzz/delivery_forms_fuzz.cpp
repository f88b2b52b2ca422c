// "Specifikace.dat": the user's delivery forms of plants (pot, root ball ...).
#include "fuzz_support.h"
#include "pricelists/price_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Specifikace.dat"), data, size);
    RunReader([&] {
        tSpecifikaceList s;
        s.Nacti(soubor);
        (void)s.Bajty();
    });
    return 0;
}
