// "Ceniky.dat": the user's price lists of plants.
#include "fuzz_support.h"
#include "pricelists/price_lists.h"

// Loads the input as a price list file, then calls Bajty on whatever the load left in the object.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Ceniky.dat"), data, size);
    RunReader([&] {
        tCeniky c;
        c.NactiCeniky(soubor);
        (void)c.Bajty();
    });
    return 0;
}
