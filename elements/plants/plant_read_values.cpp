/*
 * Replaces unusable stored values by defaults; the bytes are consumed before the check, so a
 * rejected value does not shift later reads.
 */
#include "elements/plants/plant_read_values.h"

#include "core/read_values.h"
#include "core/stream.h"

tKresleniRostlin ReadPlantDrawing(tStream& s) {
    const uint8_t k = s.ReadByte();
    return k <= uint8_t(tKresleniRostlin::kr_NoveKresby) ? tKresleniRostlin(k) : tKresleniRostlin::kr_DleNastaveni;
}

// 32767 passes; 0, -5 and 40000 give the fallback.
int16_t SpacingCmOr(int32_t cm, int16_t fallback) { return cm > 0 && cm <= INT16_MAX ? int16_t(cm) : fallback; }

int16_t ReadSpacingCm(tStream& s, int16_t fallback) { return SpacingCmOr(s.ReadInt16(), fallback); }
