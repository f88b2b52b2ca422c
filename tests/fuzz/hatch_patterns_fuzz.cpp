// A ".pat" file of hatch patterns from the textures folder.
#include "canvas/hatch_patterns.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    WriteFuzzFile(QStringLiteral("Srafy/fuzz.pat"), data, size);
    RunReader([&] {
        tSrafovaniSeznam l;
        l.NactiDefiniceZeSouboru(FuzzFolder(), QStringLiteral("fuzz.pat"), QStringLiteral("Fuzz"), 1, false);
    });
    return 0;
}
