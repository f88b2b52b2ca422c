// The photo collections: the files that name photos ("Fotky2.dat",
// "FotkyQuv.dat"), the photo atlas's folders and photos ("Fotky1A.DAT",
// "Fotky1B.DAT") and an encyclopaedia's folder ("Fotky3A.DAT").
#include "core/stream.h"
#include "fuzz_support.h"
#include "plantdb/own_photo_files.h"
#include "plantdb/photo_atlas_files.h"
#include "plantdb/plant_photo_sources.h"

// Gives the same bytes to four readers in turn, each in its own RunReader call with its own
// objects. Two take the bytes from memory or a stream, and the encyclopaedia needs them as a file
// first. After loading, the lookups run on what was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        tPripojeneFotky f(QStringLiteral("Vlastní"), true);
        CtiFotkyVlastni(f, bajty, FuzzFolder());
        std::vector<const tFotka*> seznam;
        // The search keys come from the loaded items themselves, so the lookup meets values from
        // the input.
        for (int i = 0; i < f.Count(); ++i)
            f.DejFotografie(f.GetItem(i).RostlinaSkupina, f.GetItem(i).RostlinaCislo, f.GetItem(i).RostlinaZadal,
                            seznam, true);
    });
    RunReader([&] {
        tMemoryStream m(bajty);
        tAdresareFotek a;
        a.Get(m);
    });
    RunReader([&] {
        tAtlasJehlicnanu a;
        a.CtiFotky(bajty);
        tPripojeneFotky f(QStringLiteral("Atlas"));
        a.NaplnSbirku(f);
        for (const tFotkaAtlasu& p : a.Fotky) a.SouborFotky(p);
    });
    RunReader([&] {
        // The file name is the base "Fotky3" passed to the encyclopaedia below, with "A.DAT"
        // added.
        WriteFuzzFile(QStringLiteral("Fotky3A.DAT"), data, size);
        tEncyklopedie e(QStringLiteral("E"), QStringLiteral("Fotky3"), QStringLiteral("acer"));
        e.Nacti(FuzzFolder(), QStringLiteral("/nikde/"));
        e.DejHtmlSouborProDrevinu(QStringLiteral("Acer campestre"), false);
    });
    return 0;
}
