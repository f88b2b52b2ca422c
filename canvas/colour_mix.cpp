#include "canvas/colour_mix.h"

#include <algorithm>
#include <cmath>

TColor MixColours(TColor a, TColor b, int percent) {
    auto kanal = [&](uint8_t x, uint8_t y) {
        const double v = x + (double(y) - double(x)) * percent / 100.0;
        return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0));
    };
    return RGBColor(kanal(RedOf(a), RedOf(b)), kanal(GreenOf(a), GreenOf(b)), kanal(BlueOf(a), BlueOf(b)));
}
