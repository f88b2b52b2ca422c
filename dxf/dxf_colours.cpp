/*
 * Turns DXF colour indexes into colours and finds the index nearest to a given colour. One table
 * of 256 entries, put together by SestavTabulku at the first request, serves the lookups in both
 * directions. Lookups by index drop the sign first and answer 0xFFFF, yellow with red in the
 * lowest byte, when no entry fits. The backward search remembers recent answers per thread, so it
 * needs no lock.
 */
#include "dxf/dxf_colours.h"

#include <cmath>
#include <cstdlib>

#include "canvas/drawing_target.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_tables.h"

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// Fixed entries fill 0 to 9 and 250 to 255, 24 hues of ten shades fill 10 to 249, and the
// corrections come last because they overwrite computed entries.
std::array<TColor, 256> SestavTabulku() {
    std::array<TColor, 256> t{};
    const int pevne[][4] = {{0, 0, 0, 0},       {1, 255, 0, 0},     {2, 255, 255, 0},   {3, 0, 255, 0},
                            {4, 0, 255, 255},   {5, 0, 0, 255},     {6, 255, 0, 255},   {7, 0, 0, 0},
                            {8, 128, 128, 128}, {9, 0, 128, 128},   {250, 84, 84, 84},  {251, 118, 118, 118},
                            {252, 153, 153, 153}, {253, 187, 187, 187}, {254, 221, 221, 221}, {255, 255, 255, 255}};
    for (const auto& p : pevne) t[size_t(p[0])] = Rgb(p[1], p[2], p[3]);
    const double jas[5] = {1, 0.65, 0.5, 0.3, 0.15};
    for (int h = 0; h < 24; ++h)
        for (int j = 0; j < 10; ++j) {
            // Counts sectors of 60 degrees: hue 1 gives 0.25, so sector 0 with f = 0.25 and the
            // colour 1, 0.25, 0.
            const double uhel = 15.0 * h / 60;
            const int s = int(std::floor(uhel));
            const double f = uhel - s;
            double c[3];
            switch (s) {
                case 0: c[0] = 1, c[1] = f, c[2] = 0; break;
                case 1: c[0] = 1 - f, c[1] = 1, c[2] = 0; break;
                case 2: c[0] = 0, c[1] = 1, c[2] = f; break;
                case 3: c[0] = 0, c[1] = 1 - f, c[2] = 1; break;
                case 4: c[0] = f, c[1] = 0, c[2] = 1; break;
                default: c[0] = 1, c[1] = 0, c[2] = 1 - f; break;
            }
            int v[3];
            for (int k = 0; k < 3; ++k) {
                // Odd shades are mixed half with white before the brightness is applied: index 11
                // becomes 255, 128, 128.
                if (j % 2 == 1) c[k] = 0.5 + 0.5 * c[k];
                v[k] = int(std::floor(255 * jas[j / 2] * c[k] + 0.5));
            }
            t[size_t(10 + 10 * h + j)] = Rgb(v[0], v[1], v[2]);
        }
    // The formula rounds these entries differently: 49 would come out as 38, 33, 19.
    const int odchylky[][4] = {{49, 38, 34, 19},   {66, 58, 77, 0},   {92, 0, 167, 0},
                               {101, 128, 255, 160}, {129, 19, 38, 34}, {149, 19, 34, 38},
                               {206, 58, 0, 77},   {209, 34, 19, 38}, {229, 38, 19, 34}};
    for (const auto& p : odchylky) t[size_t(p[0])] = Rgb(p[1], p[2], p[3]);
    return t;
}

}  // namespace

const std::array<TColor, 256>& DxfAciTable() {
    static const std::array<TColor, 256> t = SestavTabulku();
    return t;
}

TColor AciToColor(int32_t aIndex, int32_t aTrueColor) {
    if (aTrueColor >= 0) return aTrueColor;
    const int32_t a = std::abs(aIndex);
    if (a > 255) return 0xFFFF;
    return DxfAciTable()[size_t(a)];
}

int32_t NearestAciColor(TColor aColor) {
    // Every entity of an export asks, and a plan has few colours: the last
    // answers are kept (per thread), a slot per colour hash, so millions of
    // entities do not each search the table.
    struct tPamet {
        uint32_t Barva = 0xFFFFFFFFu;  // no colour: only the low three bytes count
        int32_t Index = 0;
    };
    thread_local std::array<tPamet, 64> pamet;
    const uint32_t barva = uint32_t(aColor) & 0xFFFFFFu;
    // The top six bits of the product pick one of the 64 slots; another colour with the same slot
    // replaces the answer kept there.
    tPamet& p = pamet[(barva * 0x9E3779B1u) >> 26];
    if (p.Barva == barva) return p.Index;
    const int r = barva & 0xFF, g = (barva >> 8) & 0xFF, b = (barva >> 16) & 0xFF;
    int32_t nej = 1;
    int64_t nejVzd = -1;
    for (int32_t i = 1; i <= 255; ++i) {
        const TColor c = DxfAciTable()[size_t(i)];
        const int dr = r - (c & 0xFF), dg = g - ((c >> 8) & 0xFF), db = b - ((c >> 16) & 0xFF);
        const int64_t d = int64_t(dr) * dr + int64_t(dg) * dg + int64_t(db) * db;
        // The strict comparison keeps the lower index among equals. Black gives 7, since the
        // search leaves out entry 0.
        if (nejVzd < 0 || d < nejVzd) {
            nejVzd = d;
            nej = i;
        }
    }
    p = {barva, nej};
    return nej;
}

TColor DxfEntityColor3D(const tPlatno& Kde, int32_t aIndex, const tDxfLayer* aLayer) {
    if (Kde.AktDxf && Kde.AktDxf->pZobrazeni.PotlacitBarvy3D) return BgraToColor(Kde.AktDxf->pZobrazeni.Barva3DBgra);
    const int32_t a = std::abs(aIndex);
    // Index 256 takes the layer's colour; without a layer it falls through to 0xFFFF.
    if (a == 256 && aLayer) return aLayer->Color2;
    if (a >= 0 && a <= 255) return DxfAciTable()[size_t(a)];
    return 0xFFFF;
}
