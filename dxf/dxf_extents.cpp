/*
 * Keeps a bounding box, coordinate sums and, on request, the single coordinates for medians, and
 * counts drawn entities so that interruption is asked about only now and then. Points have to be
 * added before VydelSouradnicePoctem, which replaces the sums by means and the count by 1. The
 * entity counting shares no state with the box.
 */
#include "dxf/dxf_extents.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_interruption.h"

tDxfLimits::tDxfLimits(bool aUkladatDataProMedian) : fUkladatDataProMedian(aUkladatDataProMedian) { Vynuluj(); }

void tDxfLimits::Vynuluj() {
    // The inverted box lets the first accepted point set both corners; without points Bod1 stays
    // above Bod2.
    Bod1 = {1e20, 1e20, 1e20};
    Bod2 = {-1e20, -1e20, -1e20};
    SouradniceSoucet = {};
    fPocet = 0;
}

void tDxfLimits::PridejSouradnice(const tDxfVector& p0, const tDxfMatrix* M) {
    const tDxfVector p = M ? DxfTransformPoint(p0, *M) : p0;
    // A point that is not a number (a file's "nan" or "inf", a block scaled
    // by one) bounds nothing: it would turn the sums into not-a-number and
    // break the ordering the median is found by.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    Bod1.x = std::min(Bod1.x, p.x), Bod1.y = std::min(Bod1.y, p.y), Bod1.z = std::min(Bod1.z, p.z);
    Bod2.x = std::max(Bod2.x, p.x), Bod2.y = std::max(Bod2.y, p.y), Bod2.z = std::max(Bod2.z, p.z);
    SouradniceSoucet.x += p.x, SouradniceSoucet.y += p.y, SouradniceSoucet.z += p.z;
    ++fPocet;
    if (fUkladatDataProMedian) {
        fJednotliveSouradnice[0].push_back(p.x);
        fJednotliveSouradnice[1].push_back(p.y);
        fJednotliveSouradnice[2].push_back(p.z);
    }
}

void tDxfLimits::VydelSouradnicePoctem() {
    if (fPocet == 0) return;
    SouradniceSoucet.x /= fPocet, SouradniceSoucet.y /= fPocet, SouradniceSoucet.z /= fPocet;
    fPocet = 1;
}

tDxfVector tDxfLimits::DejMedian() {
    double v[3] = {0, 0, 0};
    if (fUkladatDataProMedian)
        for (int i = 0; i < 3; ++i) {
            auto& l = fJednotliveSouradnice[i];
            if (l.empty()) continue;
            // Ranks count from zero: of 1, 2, 3, 9 the index (4 - 1) / 2 = 1 gives 2.
            const auto k = l.begin() + std::ptrdiff_t((l.size() - 1) / 2);
            std::nth_element(l.begin(), k, l.end());
            v[i] = *k;
        }
    return {v[0], v[1], v[2]};
}

bool tDxfPrubehKresleni::Krok() {
    if (Zastaveno) return true;
    if (++Kroku < kKrokuMeziKontrolami) return false;
    Kroku = 0;
    bool prerusil = false;
    if (!UserInterruptPending(Preruseni, prerusil)) return false;
    // The answer is kept, so later calls return true without asking again.
    Zastaveno = true;
    if (Prerusil) *Prerusil = true;
    return true;
}
