#pragma once
// The program's one pseudo-random generator: a 32-bit linear congruential
// generator, next state = state * 134775813 + 1 (mod 2^32). Every draw first
// steps the state, then derives its value from the new state, so a given
// seed yields the same sequence in every run and build. Elements that
// generate a shape from a stored seed (boulders, irregular stepping stones)
// take the seed for the generation through tRandomSeedScope, which puts the
// previous state back afterwards. Used on the main thread only.
#include <cstdint>

/// The current state.
uint32_t RandomSeed();
void SetRandomSeed(uint32_t aSeed);

/// Steps the state and returns it.
uint32_t RandomNext();
/// An integer in [0, n): the upper 32 bits of the new state times n; 0 for n <= 0.
int32_t RandomInt(int32_t n);
/// A real number in [0, 1): the new state times 2^-32.
double RandomReal();

/// Sets the state to a seed for its lifetime and restores the previous state.
class tRandomSeedScope {
public:
    explicit tRandomSeedScope(uint32_t aSeed) : fPrevious(RandomSeed()) { SetRandomSeed(aSeed); }
    ~tRandomSeedScope() { SetRandomSeed(fPrevious); }
    tRandomSeedScope(const tRandomSeedScope&) = delete;
    tRandomSeedScope& operator=(const tRandomSeedScope&) = delete;

private:
    uint32_t fPrevious;
};
