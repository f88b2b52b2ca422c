#include "terrain/triangulation_rules.h"

#include "terrain/terrain_model.h"

namespace triangulation_detail {

tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body) {
    struct tPrihradka {
        int64_t i = 0, j = 0;
        int32_t prvni = -1;  ///< the last point put in, chained through dalsi
    };
    size_t velikost = 16;
    while (velikost < 2 * body.size()) velikost *= 2;
    std::vector<tPrihradka> tabulka(velikost);
    std::vector<int32_t> dalsi(body.size(), -1);
    // Squares of three times the distance: a point's neighbourhood (half the
    // square's side with a margin over the rounding of its ends) meets one or
    // two of them along each axis, four probes in all rather than nine.
    constexpr double kStrana = 3 * kBlizkeBody, kOkoli = 1.5 * kBlizkeBody;
    auto ctverec = [](double v) {
        const double f = std::floor(v / kStrana);
        return int64_t(std::clamp(f, -4e18, 4e18));
    };
    auto misto = [&](int64_t i, int64_t j) {
        size_t h = size_t((uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(j) * 0xC2B2AE3D27D4EB4Full));
        h ^= h >> 29;
        for (h &= velikost - 1;; h = (h + 1) & (velikost - 1))
            if (tabulka[h].prvni < 0 || (tabulka[h].i == i && tabulka[h].j == j)) return h;
    };
    for (size_t n = 0; n < body.size(); ++n) {
        const tBodTerenu* b = body[n];
        if (!std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
        const int64_t i = ctverec(b->X), j = ctverec(b->Y);
        const int64_t i1 = ctverec(b->X - kOkoli), i2 = ctverec(b->X + kOkoli);
        const int64_t j1 = ctverec(b->Y - kOkoli), j2 = ctverec(b->Y + kOkoli);
        for (int64_t ii = i1; ii <= i2; ++ii)
            for (int64_t jj = j1; jj <= j2; ++jj)
                for (int32_t m = tabulka[misto(ii, jj)].prvni; m >= 0; m = dalsi[size_t(m)])
                    if (std::fabs(body[size_t(m)]->X - b->X) < kBlizkeBody &&
                        std::fabs(body[size_t(m)]->Y - b->Y) < kBlizkeBody)
                        return body[n];
        tPrihradka& p = tabulka[misto(i, j)];
        p.i = i;
        p.j = j;
        dalsi[n] = p.prvni;
        p.prvni = int32_t(n);
    }
    return nullptr;
}

}  // namespace triangulation_detail
