// Plant drawings of the textures folder: a ".vd2" vector drawing with the
// walk of its parts' drawing data, a raster drawing's parameter record and
// its PNG picture of five parts, all from the same bytes.
#include <QImage>

#include "canvas/tarvel_bitmap.h"
#include "core/stream.h"
#include "fuzz_support.h"
#include "plantdb/plant_record.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/vector_plant_drawings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("80000001.vd2"), data, size);
    RunReader([&] {
        if (auto k = tVdf2Cache::NactiSoubor(soubor))
            for (int c = 1; c <= 4; ++c)
                if (const tVdf2Tvar* t = k->Cast(c)) {
                    t->PracovniBarvy(0x00FF00, 0xFF00FF);
                    int64_t vrcholu = 0;
                    ProjdiDataVdf2(
                        t->Data, [](int32_t) {}, [&](int32_t, const float*, int32_t n) { vrcholu += n; });
                }
    });
    RunReader([&] {
        tMemoryStream m(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        tNovaKresbaParametry p;
        p.Get(m);
    });
    RunReader([&] {
        QImage obr;
        if (!obr.loadFromData(data, int(size), "PNG") || obr.width() > 4096 || obr.height() > 5 * 4096) return;
        tNovaKresba k;
        k.NactiZObrazku(obr);
        const tTarvelBitmap b = k.PripravBitmapuZeSlozek2({true, true, true, true, true}, {1, 2, 3, 4, 5});
        tTarvelBitmap n(32, 32, tTarvelRGBA::BlackTransparent());
        n.Init();
        tTvar o;
        o.Pocet = 3;
        o.x = {50, 100, 60, 0, 0};
        o.y = {0, 40, 85, 0, 0};
        tNovaKresba::PripravNahledProTvar2(b, tNovaKresbaParametry(), o, 2, 3, n);
    });
    return 0;
}
