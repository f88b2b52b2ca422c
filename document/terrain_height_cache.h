#pragma once
// The terrain-height cache of an element that stands on the terrain.
#include <cstdint>

/// The last terrain height found under an element and the last terrain
/// triangle, handed back to the next lookup as its starting hint; never stored.
struct tTrCache {
    double Vyska = 0;
    int32_t LastTroj = 0;
};
