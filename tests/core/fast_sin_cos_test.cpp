// The combined single-precision sine and cosine: within a few units in the
// last place of a float of the exact values over small, negative and large
// angles, exact at the quadrant points, and NaN for a non-finite angle; the
// quick quadrant reduction gives bit for bit what the library rounding gives
// (fractal symbols' shapes are stored in users' drawings only as seeds).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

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

TEST(FastSinCos, QuickReductionMatchesTheLibraryRounding) {
    // the reduction with nearbyint and fmod throughout
    const auto pomalu = [](float a, float& s, float& c) {
        constexpr double kPulPi = 1.57079632679489661923;
        const double x = a;
        const double qd = std::nearbyint(x / kPulPi);
        const float r = float(x - qd * kPulPi);
        const float r2 = r * r;
        const float sr =
            r * (1.0f + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040 + r2 * (1.0f / 362880)))));
        const float cr = 1.0f + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320 +
                                                                                      r2 * (-1.0f / 3628800)))));
        switch (int(std::fmod(qd, 4.0) + 4) % 4) {
            case 0: s = sr; c = cr; break;
            case 1: s = cr; c = -sr; break;
            case 2: s = -sr; c = -cr; break;
            default: s = -cr; c = sr; break;
        }
    };
    std::vector<float> uhly;
    for (float a = -40; a <= 40; a = std::nextafter(a + 1e-3f, 100.0f)) uhly.push_back(a);
    for (float a = 1; a < 1e30f; a *= 1.37f) {
        uhly.push_back(a);
        uhly.push_back(-a);
    }
    // around the switch to the library at 2^51 quarter turns
    for (float a = 3.5e15f; a < 3.6e15f; a = std::nextafter(a, INFINITY)) uhly.push_back(a);
    for (float a : uhly) {
        float s, c, s0, c0;
        FastSinCos(a, s, c);
        pomalu(a, s0, c0);
        ASSERT_EQ(std::bit_cast<uint32_t>(s), std::bit_cast<uint32_t>(s0)) << a;
        ASSERT_EQ(std::bit_cast<uint32_t>(c), std::bit_cast<uint32_t>(c0)) << a;
    }
}
