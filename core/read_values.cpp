/*
 * Holds the shared coordinate error and the count reader, which consumes its four bytes even when
 * the fallback wins.
 */
#include "core/read_values.h"

#include "core/stream.h"

void RaiseCoordinateOutOfRange() {
    throw tStreamError(QStringLiteral("Poškozený záznam prvku: souřadnice mimo rozsah."));
}

int32_t ReadCountOr(tStream& s, int32_t fallback, int32_t lo, int32_t hi) {
    const int32_t n = s.ReadInt32();
    return n >= lo && n <= hi ? n : fallback;
}
