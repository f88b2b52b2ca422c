// "Projekt.dat": the drawing settings every new project starts from.
#include "document/drawing_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Projekt.dat"), data, size);
    RunReader([&] {
        tVykres v;
        v.TryToRead(soubor);
    });
    return 0;
}
