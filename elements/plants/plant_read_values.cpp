#include "elements/plants/plant_read_values.h"

#include "core/read_values.h"
#include "core/stream.h"

tKresleniRostlin ReadPlantDrawing(tStream& s) {
    const uint8_t k = s.ReadByte();
    return k <= uint8_t(tKresleniRostlin::kr_NoveKresby) ? tKresleniRostlin(k) : tKresleniRostlin::kr_DleNastaveni;
}

int8_t ReadPositionMarks(tStream& s) {
    const int8_t z = s.ReadInt8();
    return z >= 0 && z <= 6 ? z : int8_t(0);
}

int16_t SpacingCmOr(int32_t cm, int16_t fallback) { return cm > 0 && cm <= INT16_MAX ? int16_t(cm) : fallback; }

int16_t ReadSpacingCm(tStream& s, int16_t fallback) { return SpacingCmOr(s.ReadInt16(), fallback); }

int32_t ReadPlantCount(tStream& s) {
    const int32_t n = s.ReadInt32();
    return n >= 0 ? n : 0;
}

double ReadPlantingArea(tStream& s) {
    const double a = FiniteOr(s.ReadDouble(), 0, kNejvetsiRozmerPrvku * kNejvetsiRozmerPrvku);
    return a >= 0 ? a : 0;
}
