// A terrain's colours by height (a ramp of up to eight stops expanded into a
// table, a texture and a gradient) and by height change against the base
// terrain (cut, unchanged, fill).
#include <algorithm>
#include <cmath>

#include "core/colour_conversions.h"
#include "core/bounded_integers.h"
#include "terrain/terrain_model.h"

namespace {

uint32_t Kanal(uint32_t c, int k) { return (c >> (8 * k)) & 0xFF; }

/// Entry i between (i0, c0) and (i1, c1), channel by channel, truncating.
uint32_t Smichej(uint32_t c0, uint32_t c1, int64_t citatel, int64_t jmenovatel) {
    uint32_t r = 0;
    for (int k = 0; k < 3; ++k) {
        const int64_t a = Kanal(c0, k), b = Kanal(c1, k);
        r |= uint32_t(a + (b - a) * citatel / jmenovatel) << (8 * k);
    }
    return r;
}

// every caller holds the result within its own range after this
int Zaokrouhli(double v) { return RoundedWithin(v, -1000000000, 1000000000); }

uint32_t BgraNaRgb(TAlphaColor c) { return SwapRedBlue(c) & 0x00FFFFFFu; }

}  // namespace

// The first two stops count whatever their ind; from the third on, an ind of 0 ends the list. Inds
// 0, 100, 254, 0 give 3.
int PocetBarevTerenu(const tBarvyTerenu& b) {
    int n = 2;
    while (n < int(b.size()) && b[size_t(n)].ind != 0) ++n;
    return n;
}

void tTeren::PripravPaletuTerenu(const tBarvyTerenu& Barvy, uint32_t* Kam, std::array<uint32_t, 256>& aTextura,
                                 tGradient* TerenGradientVysek, tGradient* TerenGradientVykopu) const {
    const tBarvyTerenu b = Barvy;
    const int n = PocetBarevTerenu(b);
    auto usek = [&](int i0, int i1, uint32_t c0, uint32_t c1, auto zapis) {
        // Equal or descending stops write nothing, which also keeps the division by i1 - i0 from
        // being by zero. Both ends are written, so neighbouring segments write their shared stop
        // twice, in the same colour.
        if (i1 <= i0) return;
        for (int i = i0; i <= i1; ++i) zapis(i, Smichej(c0, c1, i - i0, i1 - i0));
    };
    for (int k = 0; k + 1 < n; ++k) {
        const tBarvaTerenu &s0 = b[size_t(k)], &s1 = b[size_t(k + 1)];
        if (Kam) usek(s0.ind, std::min<int>(s1.ind, 254), s0.Barva, s1.Barva, [&](int i, uint32_t c) { Kam[i] = c; });
        // Stretches the 0 to 254 scale of the stops over the 256 texture entries: 200 becomes
        // 200.78, so 201, and 254 becomes 255.
        const int s = Zaokrouhli(s0.ind * 255.0 / 254), e = std::min(255, Zaokrouhli(s1.ind * 255.0 / 254));
        usek(s, e, s0.Barva, s1.Barva, [&](int i, uint32_t c) { aTextura[size_t(i)] = c; });
    }
    if (TerenGradientVysek) {
        TerenGradientVysek->clear();
        // Pushed from the last stop to the first, so after the stable sort stops at the same
        // position stand in reverse table order.
        for (int k = n - 1; k >= 0; --k)
            TerenGradientVysek->push_back({float(b[size_t(k)].ind / 254.0f), TColor(b[size_t(k)].Barva)});
        std::stable_sort(TerenGradientVysek->begin(), TerenGradientVysek->end(),
                         [](const auto& x, const auto& y) { return x.Pozice < y.Pozice; });
    }
    if (TerenGradientVykopu) {
        TerenGradientVykopu->clear();
        TerenGradientVykopu->push_back({0.0f, TColor(BgraNaRgb(BarvaOdkopBgra))});
        TerenGradientVykopu->push_back(
            {float(-fVykopMinZ / (fVykopMaxZ - fVykopMinZ)), TColor(BgraNaRgb(BarvaTerenBezeZmenyBgra))});
        TerenGradientVykopu->push_back({1.0f, TColor(BgraNaRgb(BarvaNasypBgra))});
        std::stable_sort(TerenGradientVykopu->begin(), TerenGradientVykopu->end(),
                         [](const auto& x, const auto& y) { return x.Pozice < y.Pozice; });
    }
}

void tTeren::PripravPaletuVykopu() {
    const uint32_t Z = BgraNaRgb(BarvaTerenBezeZmenyBgra), O = BgraNaRgb(BarvaOdkopBgra), N = BgraNaRgb(BarvaNasypBgra);
    auto vypln = [&](uint32_t* cil, int posledni) {
        // The index of no change; a range wholly on one side of zero puts it
        // at an end of the table instead of past it.
        const int b = std::clamp(Zaokrouhli(-fVykopMinZ * posledni / (fVykopMaxZ - fVykopMinZ)), 0, posledni);
        // Both sides are divided by the longer one, so equal cut and fill get equally strong
        // colours and only the longer side reaches its full colour. For -1 to 4 and posledni 254,
        // b is 51 and c 203: entry 254 is pure N, entry 0 only 51/203 of the way to O. The 1
        // guards the division.
        const int c = std::max({b, posledni - b, 1});
        for (int i = 0; i < b; ++i) cil[i] = Smichej(Z, O, b - i, c);
        for (int i = b; i <= posledni; ++i) cil[i] = Smichej(Z, N, i - b, c);
    };
    vypln(PaletaVykopu.data(), 254);
    vypln(TexturaVykopu.data(), 255);
}

// With MinZ equal to MaxZ one of the two early returns takes every height, so the division is not
// reached.
uint8_t tTeren::Vyska2Barva(double z) const {
    if (z <= MinZ) return 0;
    if (z >= MaxZ) return 254;
    return uint8_t(std::clamp(Zaokrouhli((z - MinZ) * 254 / (MaxZ - MinZ)), 0, 254));
}

// The 0.05 margin at both ends keeps the divisor above zero on a flat terrain, whose single height
// maps to 0.5.
float tTeren::Vyska2Textura(double z) const {
    if (z <= MinZ - 0.05) return 0;
    if (z >= MaxZ + 0.05) return 1;
    return float((z - MinZ + 0.05) / (MaxZ - MinZ + 0.1));
}

// An empty or reversed range is replaced by -0.1 to 0.1, since the cut and fill methods divide by
// its width. The palettes are not refilled here; PripravPaletuVykopu does that from the range set.
void tTeren::VykopNastavMinMaxZ(double aVykopMinZ, double aVykopMaxZ) {
    if (aVykopMinZ >= aVykopMaxZ) {
        fVykopMinZ = -0.1;
        fVykopMaxZ = 0.1;
        return;
    }
    fVykopMinZ = aVykopMinZ;
    fVykopMaxZ = aVykopMaxZ;
}

// Same scale as PripravPaletuVykopu uses, so a change of 0 lands on the entry holding the
// unchanged colour.
uint8_t tTeren::Vykop2Barva(double d) const {
    if (d <= fVykopMinZ) return 0;
    if (d >= fVykopMaxZ) return 254;
    return uint8_t(std::clamp(Zaokrouhli((d - fVykopMinZ) * 254 / (fVykopMaxZ - fVykopMinZ)), 0, 254));
}

float tTeren::Vykop2Textura(double d) const {
    if (d <= fVykopMinZ) return 0;
    if (d >= fVykopMaxZ) return 1;
    return float((d - fVykopMinZ) / (fVykopMaxZ - fVykopMinZ));
}

// Changes under 1e-5 in size give 0 without a look at the palette; others give the palette colour
// at 60 percent per channel, so 200 becomes 120.
uint32_t tTeren::Vykop2BarvaCary(double d) const {
    if (std::fabs(d) < 1e-5) return 0;
    const uint32_t c = PaletaVykopu[Vykop2Barva(d)];
    uint32_t r = 0;
    for (int k = 0; k < 3; ++k) r |= (Kanal(c, k) * 60 / 100) << (8 * k);
    return r;
}
