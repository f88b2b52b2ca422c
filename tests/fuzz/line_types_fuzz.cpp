// A ".lin" file of line types from the textures folder.
#include "canvas/line_types.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    WriteFuzzFile(QStringLiteral("Cary/fuzz.lin"), data, size);
    RunReader([&] {
        tDruhyCarSeznam l;
        l.NactiDefiniceZeSouboru(FuzzFolder(), QStringLiteral("fuzz.lin"), QStringLiteral("Fuzz"), 1, false);
    });
    return 0;
}
