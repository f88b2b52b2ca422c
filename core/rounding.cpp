/*
 * Rounds by dividing by the step, rounding the quotient to a whole number and multiplying back;
 * the stored setting supplies step and mode. Integer scaling and bit packing are independent of
 * that.
 */
#include "core/rounding.h"

#include <cmath>

#include "core/stream.h"
#include "platform/errors.h"

void tZaokrouhlovani::Put(tStream& s) const {
    s.WriteByte(uint8_t(Smer));
    s.WriteInt64(NaNasobky);
}

void tZaokrouhlovani::Get(tStream& s) {
    Smer = tSmerZaokrouhlovani(s.ReadByte());
    NaNasobky = s.ReadInt64();
}

double RoundToStep(double value, double step, tSmerZaokrouhlovani mode) {
    // Written as a negation so that a step that is not a number also returns the value unchanged.
    if (!(step > 0)) return value;
    const double q = value / step;
    const double whole = std::trunc(q);
    double r;
    // For 5 with step 2, q is 2.5: szNaSudou gives 4, szNahoru 6, szDolu 4 and the default 6.
    switch (mode) {
        case tSmerZaokrouhlovani::szNaSudou: r = std::nearbyint(q); break;
        case tSmerZaokrouhlovani::szNahoru: r = q == whole ? q : whole + (q > 0 ? 1 : -1); break;
        case tSmerZaokrouhlovani::szDolu: r = whole; break;
        default: r = std::fabs(q - whole) >= 0.5 ? whole + (q > 0 ? 1 : -1) : whole; break;
    }
    return r * step;
}

double RoundToStepSetting(double value, const tZaokrouhlovani& setting) {
    return RoundToStep(value, setting.Krok(), setting.Smer);
}

double CeilToMultiple(double value, double step) {
    if (step == 0) return value;
    const double q = value / step;
    const double whole = std::trunc(q);
    if (q == whole) return value;
    // Truncation already moves a negative quotient up: with step 2, -7 gives -6, while 7 needs the
    // added one and gives 8.
    return (value < 0 ? whole : whole + 1) * step;
}

int32_t MulDiv64(int32_t a, int32_t b, int32_t c) {
    if (c == 0) RaiseError(QStringLiteral("Dělení nulou."));
    // |a * b| <= 2^62, so the quotient always fits in 64 bits; a result
    // beyond 32 bits keeps its low 32 bits.
    return int32_t(uint32_t(uint64_t((int64_t(a) * int64_t(b)) / c)));
}

void SetTwoBitField(uint8_t& b, int position, int value) {
    const unsigned shift = unsigned(position) % 32u;
    const uint32_t mask = 3u << shift;
    // The old pair is cleared first. Value 2 at position 4 turns 0xFF into 0xEF.
    b = uint8_t((uint32_t(b) & ~mask) | ((uint32_t(value) & 3u) << shift));
}
