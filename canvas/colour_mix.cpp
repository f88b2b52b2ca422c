/*
 * Takes the integer weighted mean of each of the three low bytes separately.
 */
#include "canvas/colour_mix.h"

#include <algorithm>
#include <cstdint>

TColor MixColours(TColor a, TColor b, int percent) {
    const uint32_t c1 = uint32_t(ColorToRGB(a));
    const uint32_t c2 = uint32_t(ColorToRGB(b));
    const uint32_t p = uint32_t(std::clamp(percent, 0, 100));
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t x = (c1 >> shift) & 0xFF;
        const uint32_t y = (c2 >> shift) & 0xFF;
        // Bytes 10 and 20 at 25 percent: (750 + 500) / 100 = 12.
        out |= ((x * (100 - p) + y * p) / 100) << shift;
    }
    return TColor(out);
}
