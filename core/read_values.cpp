#include "core/read_values.h"

#include "core/stream.h"

void RaiseCoordinateOutOfRange() {
    throw tStreamError(QStringLiteral("Poškozený záznam prvku: souřadnice mimo rozsah."));
}
