#include "terrain/triangulation_rules.h"

#include "terrain/terrain_model.h"

namespace triangulation_detail {

namespace {

/// How many points ahead the pass over the scattered elements asks for.
constexpr size_t kNaskokBodu = 16;

}  // namespace

tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body) {
    // The coordinates in one compact array, read once in list order: the
    // chains below then never go back to the scattered elements.
    struct tMisto {
        double x, y;
    };
    std::vector<tMisto> xy(body.size());
    for (size_t n = 0; n < body.size(); ++n) {
        if (n + kNaskokBodu < body.size()) __builtin_prefetch(&body[n + kNaskokBodu]->X);
        xy[n] = {body[n]->X, body[n]->Y};
    }
    // Squares of twelve times the distance. A point's neighbourhood (the
    // distance with a margin over the rounding of its ends, 3e-4 m across)
    // mostly lies in one square: about 1.6 probes a point rather than four.
    // Points apart by the distance in one coordinate at least put no more
    // than 13 x 13 into a square, so a chain stays short on any input.
    constexpr double kStrana = 12 * kBlizkeBody, kOkoli = 1.5 * kBlizkeBody;
    auto ctverec = [](double v) {
        const double f = std::floor(v / kStrana);
        return int64_t(std::clamp(f, -4e18, 4e18));
    };
    // A slot holds the last point put into its square (chained through
    // dalsi), -1 when empty, and the high bits of its square's hash: the
    // square itself, computed again from that point, is read only when they agree.
    struct tPrihradka {
        int32_t prvni = -1;
        uint32_t otisk = 0;
    };
    size_t velikost = 16;
    while (velikost < 2 * body.size()) velikost *= 2;
    std::vector<tPrihradka> tabulka(velikost);
    std::vector<int32_t> dalsi(body.size(), -1);
    auto misto = [&](int64_t i, int64_t j) {
        uint64_t h = (uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(j) * 0xC2B2AE3D27D4EB4Full);
        h ^= h >> 29;
        const auto otisk = uint32_t(h >> 32);
        for (size_t k = size_t(h) & (velikost - 1);; k = (k + 1) & (velikost - 1)) {
            tPrihradka& p = tabulka[k];
            if (p.prvni < 0) {
                p.otisk = otisk;
                return &p;
            }
            if (p.otisk == otisk && ctverec(xy[size_t(p.prvni)].x) == i && ctverec(xy[size_t(p.prvni)].y) == j)
                return &p;
        }
    };
    for (size_t n = 0; n < body.size(); ++n) {
        const double x = xy[n].x, y = xy[n].y;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        const int64_t i1 = ctverec(x - kOkoli), i2 = ctverec(x + kOkoli);
        const int64_t j1 = ctverec(y - kOkoli), j2 = ctverec(y + kOkoli);
        for (int64_t ii = i1; ii <= i2; ++ii)
            for (int64_t jj = j1; jj <= j2; ++jj)
                for (int32_t m = misto(ii, jj)->prvni; m >= 0; m = dalsi[size_t(m)])
                    if (std::fabs(xy[size_t(m)].x - x) < kBlizkeBody && std::fabs(xy[size_t(m)].y - y) < kBlizkeBody)
                        return body[n];
        tPrihradka* p = misto(ctverec(x), ctverec(y));
        dalsi[n] = p->prvni;
        p->prvni = int32_t(n);
    }
    return nullptr;
}

}  // namespace triangulation_detail
