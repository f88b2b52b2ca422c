// The program-wide generator is bit-exact: the state steps by
// state * 134775813 + 1 modulo 2^32 before every draw, integers are the upper
// 32 bits of state * n, reals state * 2^-32; a seed scope restores the state.
#include <gtest/gtest.h>

#include "core/random_generator.h"

TEST(RandomGenerator, StepsTheStateByTheCongruence) {
    tRandomSeedScope scope(0);
    EXPECT_EQ(RandomNext(), 1u);
    EXPECT_EQ(RandomNext(), 134775814u);
    // 134775814 * 134775813 + 1 modulo 2^32
    EXPECT_EQ(RandomNext(), uint32_t(uint64_t(134775814u) * 134775813u + 1u));
    SetRandomSeed(0xFFFFFFFFu);
    EXPECT_EQ(RandomNext(), uint32_t(0xFFFFFFFFu * 134775813u + 1u));
}

TEST(RandomGenerator, IntegersAndRealsComeFromTheNewState) {
    tRandomSeedScope scope(12345);
    const uint32_t next = 12345u * 134775813u + 1u;
    EXPECT_EQ(RandomInt(100), int32_t((uint64_t(next) * 100u) >> 32));
    SetRandomSeed(12345);
    EXPECT_DOUBLE_EQ(RandomReal(), double(next) / 4294967296.0);
    SetRandomSeed(0xFFFFFFFEu);  // steps to a state near 2^32: the result stays below n
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = RandomInt(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    EXPECT_EQ(RandomInt(0), 0);
}

TEST(RandomGenerator, ASeedScopeRestoresThePreviousState) {
    SetRandomSeed(77);
    {
        tRandomSeedScope scope(5);
        EXPECT_EQ(RandomSeed(), 5u);
        RandomNext();
    }
    EXPECT_EQ(RandomSeed(), 77u);
}
