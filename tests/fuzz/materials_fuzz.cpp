// "Materialy.dat": the materials used last.
#include "canvas/material.h"
#include "fuzz_support.h"

// Stores the input as a file and has a new material list try to read it inside RunReader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Materialy.dat"), data, size);
    RunReader([&] {
        tPouziteMaterialy m;
        m.TryToRead(soubor);
    });
    return 0;
}
