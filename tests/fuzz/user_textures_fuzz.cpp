// "Textury2.dat": the user's own textures.
#include "canvas/user_textures.h"
#include "fuzz_support.h"

// Points the own textures folder into the fuzz folder before loading, because Nacti gets a bare
// file name, then asks for the categories.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    SetSlozkaVlastnichTextur(FuzzFolder() + QStringLiteral("Textury2/"));
    WriteFuzzFile(QStringLiteral("Textury2/Textury2.dat"), data, size);
    RunReader([&] {
        tDefiniceVlastnichTextur t;
        t.Nacti(QStringLiteral("Textury2.dat"));
        t.DejKategorie();
    });
    return 0;
}
