#pragma once
// Rounding to a step and the small arithmetic helpers shared by the whole
// program.
#include <cstdint>
#include <utility>

class tStream;

/// How RoundToStep rounds; stored as one byte. A byte beyond the named
/// modes rounds half away from zero like szMatematicky.
enum class tSmerZaokrouhlovani : uint8_t {
    szNaSudou = 0,     ///< to nearest, halves to the even neighbour
    szNahoru = 1,      ///< away from zero
    szDolu = 2,        ///< toward zero
    szMatematicky = 3  ///< to nearest, halves away from zero
};

/// A rounding setting as stored (9 bytes): mode byte, then the step as a
/// signed 64-bit count of ten-thousandths.
struct tZaokrouhlovani {
    tSmerZaokrouhlovani Smer = tSmerZaokrouhlovani::szNaSudou;
    int64_t NaNasobky = 0;

    double Krok() const { return double(NaNasobky) / 10000.0; }
    void Put(tStream& s) const;
    void Get(tStream& s);
    friend bool operator==(const tZaokrouhlovani&, const tZaokrouhlovani&) = default;
};

/// The value rounded to a multiple of step; step <= 0 returns the value.
double RoundToStep(double value, double step, tSmerZaokrouhlovani mode);
double RoundToStepSetting(double value, const tZaokrouhlovani& setting);
/// The smallest multiple of step not below the value (a step of 0 returns
/// the value).
double CeilToMultiple(double value, double step);

/// a * b / c with a 64-bit intermediate, truncated toward zero; c = 0
/// throws tQuvError.
int32_t MulDiv64(int32_t a, int32_t b, int32_t c);

inline double SqrLength2D(double a, double b) { return a * a + b * b; }
inline void ExchangeInt32(int32_t& x, int32_t& y) { std::swap(x, y); }
inline void ExchangeInt16(int16_t& x, int16_t& y) { std::swap(x, y); }
inline void ExchangeDouble(double& x, double& y) { std::swap(x, y); }
/// Exchanges them when x > y.
inline void SortTwoDoubles(double& x, double& y) {
    if (x > y) std::swap(x, y);
}
inline double IfThenDouble(bool flag, double a, double b) { return flag ? a : b; }
/// An empty callback.
inline void NoOperation() {}

/// Sets (on) or clears the mask bits of a byte.
inline void SetByteFlags(uint8_t& b, uint8_t mask, bool on) { b = on ? uint8_t(b | mask) : uint8_t(b & ~mask); }
/// Stores a two-bit value at a bit position (taken modulo 32) of a byte;
/// bits that fall outside the byte are lost.
void SetTwoBitField(uint8_t& b, int position, int value);
