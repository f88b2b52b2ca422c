// "Znacky.dat": the library of the user's plan symbols.
#include "elements/plants/symbol_library.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Znacky.dat"), data, size);
    RunReader([&] {
        tZnacky z;
        z.Nacti(soubor);
        z.DejNoveID();
    });
    return 0;
}
