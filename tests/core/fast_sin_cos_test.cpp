// The combined single-precision sine and cosine: within a few units in the
// last place of a float of the exact values over small, negative and large
// angles, exact at the quadrant points, and NaN for a non-finite angle.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fast_sin_cos.h"

TEST(FastSinCos, MatchesTheExactValues) {
    for (double a = -1000; a <= 1000; a += 0.0137) {
        float s, c;
        FastSinCos(float(a), s, c);
        const double af = float(a);
        EXPECT_NEAR(s, std::sin(af), 3e-7) << a;
        EXPECT_NEAR(c, std::cos(af), 3e-7) << a;
    }
    for (float a : {1e5f, -3.5e6f, 1.0e8f}) {
        float s, c;
        FastSinCos(a, s, c);
        EXPECT_NEAR(s, std::sin(double(a)), 1e-6) << a;
        EXPECT_NEAR(c, std::cos(double(a)), 1e-6) << a;
    }
}

TEST(FastSinCos, QuadrantPointsAndNonFiniteAngles) {
    const struct {
        float a, s, c;
    } pripady[] = {{0, 0, 1}, {float(M_PI / 2), 1, 0}, {float(M_PI), 0, -1}, {float(-M_PI / 2), -1, 0}};
    for (const auto& p : pripady) {
        float s, c;
        FastSinCos(p.a, s, c);
        EXPECT_NEAR(s, p.s, 1e-7) << p.a;
        EXPECT_NEAR(c, p.c, 1e-7) << p.a;
    }
    float s, c;
    FastSinCos(INFINITY, s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    FastSinCos(NAN, s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}
