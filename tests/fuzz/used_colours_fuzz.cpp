// "Barvy.dat": the colours used last.
#include "core/used_colours.h"
#include "fuzz_support.h"

// Stores the input as a file and has a new colour list try to read it inside RunReader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Barvy.dat"), data, size);
    RunReader([&] {
        tPouziteBarvy b;
        b.TryToRead(soubor);
    });
    return 0;
}
