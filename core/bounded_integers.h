#pragma once
// Doubles turned into integers. A value read from a file, or computed from
// one, can be anything, and casting a double that is not a number or lies
// beyond the integer's range is undefined: these hold the value within the
// bounds the caller can use before it becomes an integer.
#include <cmath>
#include <cstdint>

/// v rounded to the nearest integer (halves to the even neighbour) and held
/// within lo..hi; a value that is not a number gives lo.
inline int32_t RoundedWithin(double v, int32_t lo, int32_t hi) {
    if (!(v > lo)) return lo;  // also a value that is not a number
    if (!(v < hi)) return hi;
    return int32_t(std::nearbyint(v));
}

/// v truncated toward zero and held within lo..hi; not a number gives lo.
inline int32_t TruncatedWithin(double v, int32_t lo, int32_t hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return int32_t(std::trunc(v));
}

/// The largest integer a double holds exactly (2^53): the bound of the
/// 64-bit forms for a value that only has to stay an exact integer.
inline constexpr int64_t kNejvetsiPresneCele = int64_t(1) << 53;

/// The 64-bit forms, for positions and products that can pass an int; the
/// bounds stay within +-2^53 so that they are exact as doubles.
inline int64_t RoundedWithin64(double v, int64_t lo, int64_t hi) {
    if (!(v > double(lo))) return lo;
    if (!(v < double(hi))) return hi;
    return int64_t(std::nearbyint(v));
}

inline int64_t TruncatedWithin64(double v, int64_t lo, int64_t hi) {
    if (!(v > double(lo))) return lo;
    if (!(v < double(hi))) return hi;
    return int64_t(std::trunc(v));
}
