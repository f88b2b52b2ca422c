// The window and door archive "Onz1.dat" of the textures folder, and the same
// bytes as a wall object on the private clipboard "Florvane - okna".
#include "core/stream.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Onz1.dat"), data, size);
    RunReader([&] {
        tObjektyNaZdiArchiv a;
        a.NactiZeSouboru(soubor);
    });
    RunReader([&] {
        tMemoryStream s;
        s.Write(data, int64_t(size));
        s.SetPosition(0);
        tObjektNaZdi o;
        o.Get(s);
    });
    return 0;
}
