// "Srafy.dat": the hatchings used last.
#include "document/used_hatchings.h"
#include "fuzz_support.h"

// Stores the input as a file and has a new hatching list try to read it inside RunReader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Srafy.dat"), data, size);
    RunReader([&] {
        tPouziteSrafy s;
        s.TryToRead(soubor);
    });
    return 0;
}
