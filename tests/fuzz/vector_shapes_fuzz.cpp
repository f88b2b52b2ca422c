// ".VDF": a vector plant shape of the textures folder.
#include "fuzz_support.h"
#include "plantdb/vector_plant_shapes.h"

// Loads the input as a shape file. The crown profile after it is computed from a fixed two-point
// crown, (50, 0) to (50, 70), not from the loaded shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("TVAR.VDF"), data, size);
    RunReader([&] {
        tVDFtvar t;
        t.LOADFROMFILE(soubor);
        tglVDF_TransPasy profil{};
        tTvar koruna;
        koruna.Pocet = 2;
        koruna.x = {50, 50, 0, 0, 0};
        koruna.y = {0, 70, 0, 0, 0};
        CrownWidthProfile(koruna, 1.0f, profil);
    });
    return 0;
}
