// Doubles that come from files become integers within the caller's bounds:
// values that are not numbers give the lower bound, values past either end
// (also far beyond any integer) the bound on that side, the rest round halves
// to even or truncate toward zero; sizes and counts read from a stream take
// their fallback when they are not finite, too large or out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/bounded_integers.h"
#include "core/read_values.h"
#include "core/stream.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct tPripad {
    double v;
    int32_t zaokrouhleno, oriznuto;
};

TEST(BoundedIntegers, HostileValuesStayWithinTheBounds) {
    const tPripad pripady[] = {
        {kNan, -5, -5},           {kInf, 100, 100},        {-kInf, -5, -5}, {1e300, 100, 100}, {-1e300, -5, -5},
        {2147483648.0, 100, 100}, {-2147483649.0, -5, -5}, {2.5, 2, 2},     {3.5, 4, 3},       {-2.5, -2, -2},
        {-4.7, -5, -4},           {99.7, 100, 99},         {-5.0, -5, -5},  {0.0, 0, 0},
    };
    for (const tPripad& p : pripady) {
        EXPECT_EQ(RoundedWithin(p.v, -5, 100), p.zaokrouhleno) << p.v;
        EXPECT_EQ(TruncatedWithin(p.v, -5, 100), p.oriznuto) << p.v;
        EXPECT_EQ(RoundedWithin64(p.v, -5, 100), p.zaokrouhleno) << p.v;
        EXPECT_EQ(TruncatedWithin64(p.v, -5, 100), p.oriznuto) << p.v;
    }
    EXPECT_EQ(RoundedWithin(kNan, 0, INT32_MAX), 0);
    EXPECT_EQ(RoundedWithin(1e12, 0, INT32_MAX), INT32_MAX);
    EXPECT_EQ(RoundedWithin64(1e300, -kNejvetsiPresneCele, kNejvetsiPresneCele), kNejvetsiPresneCele);
    EXPECT_EQ(TruncatedWithin64(-1e300, -kNejvetsiPresneCele, kNejvetsiPresneCele), -kNejvetsiPresneCele);
    EXPECT_EQ(RoundedWithin64(4503599627370497.0, -kNejvetsiPresneCele, kNejvetsiPresneCele), 4503599627370497);
}

TEST(ReadValues, ASizeOrCountBeyondWhatAnElementHoldsTakesTheFallback) {
    tMemoryStream s;
    for (double d : {1.5, -2.0, kNan, kInf, -1e300, 1e5, 1.00001e5, 1e-300}) s.WriteDouble(d);
    for (int32_t n : {0, 7, -1, 1000001, INT32_MIN}) s.WriteInt32(n);
    s.SetPosition(0);
    for (double ocekavano : {1.5, -2.0, 9.0, 9.0, 9.0, 1e5, 9.0, 1e-300}) EXPECT_EQ(ReadSizeOr(s, 9), ocekavano);
    for (int32_t ocekavano : {0, 7, 3, 3, 3}) EXPECT_EQ(ReadCountOr(s, 3, 0, 1000000), ocekavano);
    EXPECT_EQ(s.BytesLeft(), 0);
}

}  // namespace
