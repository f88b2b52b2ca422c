#include "core/read_values.h"

#include <cmath>

#include "core/stream.h"

double FiniteOr(double value, double fallback, double limit) {
    return std::isfinite(value) && std::fabs(value) <= limit ? value : fallback;
}

double CheckedCoordinate(double value) {
    if (!(std::fabs(value) <= kNejvetsiSouradnice))  // also a value that is not a number
        throw tStreamError(QStringLiteral("Poškozený záznam prvku: souřadnice mimo rozsah."));
    return value;
}
