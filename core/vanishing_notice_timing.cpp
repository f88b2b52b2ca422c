/*
 * Fixes the fade's start and the notice's end once, when it is shown, so that the opacity at a
 * later moment follows from the clock alone.
 */
#include "core/vanishing_notice_timing.h"

#include <algorithm>
#include <cmath>

void tCasovaniHlaseni::Zobrazeno(int32_t aDobaZobrazeniMs, int32_t aKryti, int64_t aTed) {
    DobaZobrazeniMs = aDobaZobrazeniMs < 1 ? 5000 : aDobaZobrazeniMs;
    ZakladniKryti = std::clamp(aKryti, 1, 255);
    // 1000 ms gives a fade of 200 ms; from 10000 ms on, the limit of 2000 holds.
    DobaBlednutiMs = std::clamp(DobaZobrazeniMs / 5, 0, 2000);
    ZobrazeniZacatek = aTed;
    ZobrazeniKonec = aTed + DobaZobrazeniMs;
    BlednutiZacatek = ZobrazeniKonec - DobaBlednutiMs;
}

int tCasovaniHlaseni::Kryti(int64_t aTed) const {
    if (aTed <= BlednutiZacatek) return ZakladniKryti;
    // A fade of 0 ms (display times below 5 ms) ends at once.
    if (DobaBlednutiMs <= 0) return 0;
    const int64_t zbyva = std::max<int64_t>(0, ZobrazeniKonec - aTed);
    return int(std::nearbyint(double(ZakladniKryti) * double(zbyva) / double(DobaBlednutiMs)));
}
