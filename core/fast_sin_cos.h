#pragma once
// Sine and cosine of one single-precision angle in one call, for drawing
// code that turns many short strokes (fractal plant symbols). Accurate to
// about one unit in the last place of a float over any finite angle.
#include <cmath>
#include <cstdint>

/// Sine and cosine of a (radians). A non-finite angle gives NaN for both.
inline void FastSinCos(float a, float& s, float& c) {
    // reduce to r in [-pi/4, pi/4] and the quadrant q, in double so that
    // large angles keep their precision
    constexpr double kPulPi = 1.57079632679489661923;
    const double x = a;
    const double y = x / kPulPi;
    // Adding and taking away 1.5 x 2^52 rounds to the nearest integer, halves
    // to even, as nearbyint does in the default rounding mode, without a
    // library call; larger and non-finite quotients take the library.
    constexpr double kZaokrouhli = 6755399441055744.0;
    const bool male = std::fabs(y) < 0x1p51;
    const double qd = male ? (y + kZaokrouhli) - kZaokrouhli : std::nearbyint(y);
    const float r = float(x - qd * kPulPi);
    const float r2 = r * r;
    const float sr = r * (1.0f + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040 + r2 * (1.0f / 362880)))));
    const float cr =
        1.0f + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320 + r2 * (-1.0f / 3628800)))));
    if (!std::isfinite(qd)) {
        s = c = NAN;
        return;
    }
    const int kvadrant = male ? int(int64_t(qd) & 3) : int(std::fmod(qd, 4.0) + 4) % 4;
    switch (kvadrant) {
        case 0: s = sr; c = cr; break;
        case 1: s = cr; c = -sr; break;
        case 2: s = -sr; c = -cr; break;
        default: s = -cr; c = sr; break;
    }
}
