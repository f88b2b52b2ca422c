#pragma once
// Values of the plant elements' records as the drawing can use them: a kind
// no dialog offers, a spacing or density the dialogs refuse, a count or area
// that is no count or area, takes the element's default.
#include <cstdint>

#include "core/read_values.h"
#include "core/shared_types.h"

class tStream;

/// The 3D look (one byte): the choices of the dialog's list, else by the settings.
tKresleniRostlin ReadPlantDrawing(tStream& s);

// (The readers below take a tStream or the bytes of a record taken at
// once, tBajtyZaznamu.)

/// The marks of single plants (one signed byte): 0 to 6, else none.
template <class R>
int8_t ReadPositionMarks(R& s) {
    const int8_t z = s.ReadInt8();
    return z >= 0 && z <= 6 ? z : int8_t(0);
}

/// A spacing in cm: the dialogs take only a spacing above 0 (and the
/// record keeps no more than an Int16).
int16_t SpacingCmOr(int32_t cm, int16_t fallback);
/// A spacing in cm (Int16), as SpacingCmOr takes it.
int16_t ReadSpacingCm(tStream& s, int16_t fallback);

/// A stored plant count (Int32): a negative one is none.
template <class R>
int32_t ReadPlantCount(R& s) {
    const int32_t n = s.ReadInt32();
    return n >= 0 ? n : 0;
}

/// A stored area in m² (Double): one that is not a finite number, is
/// negative or larger than the largest element can be, is none.
template <class R>
double ReadPlantingArea(R& s) {
    const double a = FiniteOr(s.ReadDouble(), 0, kNejvetsiRozmerPrvku * kNejvetsiRozmerPrvku);
    return a >= 0 ? a : 0;
}
