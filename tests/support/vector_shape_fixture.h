#pragma once
// A hand-made vector plant shape for the tests of the shape reader and its
// drawing: a crown polygon over a trunk bar in a picture of 100 x 200.
#include <cmath>
#include <utility>
#include <vector>

#include "plantdb/vector_plant_shapes.h"
#include "support/byte_builder.h"

/// With 4 crown points a crown square from the crown top line 20 to the
/// crown bottom line 150; with more a polygon round it. Leaves take code 1
/// (CTab[2], the leaf colour), the trunk code 2 (CTab[4]).
inline tVDFtvar TestovaciTvarVdf(int aPocetBoduKoruny = 4) {
    tVDFtvar t;
    t.Hlavicka.sx = 100;
    t.Hlavicka.sy = 200;
    t.Hlavicka.stredx = 50;
    t.Hlavicka.stredy = 100;
    t.Hlavicka.PocetPolygonu = 2;
    t.PocetKodu = 2;
    t.Kody[0] = {3, 0, 10, 20, 30, 0, 0};  // leaves: CTab[2]
    t.Kody[1] = {5, 0, 0, 0, 0, 0, 0};     // trunk: CTab[4]
    t.koruna = {20, 150, 40};
    for (int i = 0; i <= 10; ++i) t.Pasy[size_t(i)] = int16_t(40);
    t.Pasy[11] = 40;  // trunk parts keep their width against the crown's
    tByteBuilder d;
    auto polygon = [&d](uint8_t kod, std::vector<std::pair<int16_t, int16_t>> body) {
        d.U16(uint16_t(body.size())).U16(0).U16(0).U8(kod).U8(0);
        for (auto [x, y] : body) d.U8(0).I16(x).I16(y);
    };
    std::vector<std::pair<int16_t, int16_t>> koruna;
    for (int i = 0; i < aPocetBoduKoruny; ++i) {
        const double a = 2 * M_PI * i / aPocetBoduKoruny;
        koruna.emplace_back(int16_t(50 + std::lround(40 * std::cos(a))),
                            int16_t(85 + std::lround(65 * std::sin(a))));
    }
    if (aPocetBoduKoruny == 4) koruna = {{10, 20}, {90, 20}, {90, 150}, {10, 150}};
    polygon(1, koruna);
    polygon(2, {{44, 150}, {56, 150}, {56, 200}, {44, 200}});
    t.Data = d.Data();
    t.Hlavicka.PocetBodu = uint16_t(aPocetBoduKoruny + 4);
    return t;
}

