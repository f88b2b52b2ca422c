// A ".shp" under a shapefile underlay: its lines and points, hit test,
// envelope and the points offered to the terrain import.
#include <algorithm>

#include "fuzz_support.h"
#include "geodata/shapefile_terrain_import.h"
#include "geodata/shapefile_underlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("podklad.shp"), data, size);
    RunReader([&] {
        tVlozenyPodkladShp e;
        e.Soubor = soubor;
        e.PosunX = 100;
        e.Rotace = 30;
        const int16_t car = e.DejPocetCar();
        for (int16_t c = 0; c < std::min<int16_t>(car, 64); ++c) {
            const int32_t n = e.DejPocetBodu(c);
            for (int32_t i = 0; i < std::min(n, 64); ++i) e.DejBodCary(c, i);
            e.DejTypCary(c);
        }
        e.HowFar(1, 2);
        e.PripravObalku();
        e.PripravBBox2D();
        StatistikaPodkladuShp(e);
    });
    return 0;
}
