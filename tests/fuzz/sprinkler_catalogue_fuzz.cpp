// "Zavlahy1.dat": the sprinkler catalogue, loaded and filtered.
#include "fuzz_support.h"
#include "irrigation/sprinkler_catalogue.h"

// Saves the input as a file and loads it into a catalogue object made anew for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Zavlahy1.dat"), data, size);
    RunReader([&] {
        tZavlahyDbPostrikovace k;
        k.Nacti(soubor);
    });
    return 0;
}
