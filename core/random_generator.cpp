/*
 * Every draw, integer or real, steps the same file-wide state, so an added draw shifts all later
 * ones.
 */
#include "core/random_generator.h"

namespace {
uint32_t gSeed = 0;
}  // namespace

uint32_t RandomSeed() { return gSeed; }

void SetRandomSeed(uint32_t aSeed) { gSeed = aSeed; }

uint32_t RandomNext() {
    gSeed = gSeed * 134775813u + 1u;  // wraps modulo 2^32
    return gSeed;
}

int32_t RandomInt(int32_t n) {
    const uint32_t s = RandomNext();
    // Checked after the step, so n <= 0 still uses up a draw.
    if (n <= 0) return 0;
    return int32_t((uint64_t(s) * uint64_t(uint32_t(n))) >> 32);
}

double RandomReal() { return double(RandomNext()) * (1.0 / 4294967296.0); }
