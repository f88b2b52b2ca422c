// Exponential track bars: the centre gives 1 and the maximum the base; the
// inverse puts factor 1 at the centre and round-trips positions; the
// symmetric form gives 1/base, 1 and base at minimum, middle and maximum;
// degenerate ranges and bases give 1 or no position, never NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "core/track_bar_math.h"

TEST(TrackBarMath, FactorFromPosition) {
    // The picture zoom: base 2, centre at seven eighths of 0..800.
    EXPECT_DOUBLE_EQ(TrackBarToFactor(700, 0, 800, 700, 2), 1);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(800, 0, 800, 700, 2), 2);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(0, 0, 800, 700, 2), 1.0 / 128);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(900, 0, 800, 700, 2), 2);  // clamped
    // A centre outside the range falls back to the middle.
    EXPECT_DOUBLE_EQ(TrackBarToFactor(50, 0, 100, 100, 10), 1);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(0, -10, 10, 99, 4), 1);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(10, -10, 10, 99, 4), 4);
    EXPECT_EQ(TrackBarToFactor(5, 10, 10, 10, 2), 1);
    EXPECT_EQ(TrackBarToFactor(5, 0, 10, 5, 0), 1);
}

TEST(TrackBarMath, PositionFromFactor) {
    EXPECT_EQ(FactorToTrackBarPosition(1, 0, 800, 700, 2), 700);
    EXPECT_EQ(FactorToTrackBarPosition(2, 0, 800, 700, 2), 800);
    EXPECT_EQ(FactorToTrackBarPosition(0.5, 0, 800, 700, 2), 600);
    EXPECT_EQ(FactorToTrackBarPosition(1e9, 0, 800, 700, 2), 800);  // clamped, no overflow
    for (int p = 0; p <= 800; p += 37) {
        const double f = TrackBarToFactor(p, 0, 800, 700, 2);
        const std::optional<int> back = FactorToTrackBarPosition(f * (1 + 1e-12), 0, 800, 700, 2);
        EXPECT_EQ(back, p);
    }
    EXPECT_EQ(FactorToTrackBarPosition(0, 0, 800, 700, 2), std::nullopt);
    EXPECT_EQ(FactorToTrackBarPosition(2, 0, 800, 700, 0), std::nullopt);
    EXPECT_EQ(FactorToTrackBarPosition(2, 0, 800, 700, 1), std::nullopt);
    EXPECT_EQ(FactorToTrackBarPosition(2, 5, 5, 5, 2), std::nullopt);
}

TEST(TrackBarMath, SymmetricFactor) {
    EXPECT_DOUBLE_EQ(TrackBarToSymmetricFactor(0, 0, 100, 3), 1.0 / 3);
    EXPECT_DOUBLE_EQ(TrackBarToSymmetricFactor(50, 0, 100, 3), 1);
    EXPECT_DOUBLE_EQ(TrackBarToSymmetricFactor(100, 0, 100, 3), 3);
    EXPECT_DOUBLE_EQ(TrackBarToSymmetricFactor(20, 10, 30, 3), 1);  // middle of an offset range
    EXPECT_EQ(TrackBarToSymmetricFactor(20, 30, 30, 3), 1);
    EXPECT_EQ(TrackBarToSymmetricFactor(20, 0, 30, 0), 1);
}
