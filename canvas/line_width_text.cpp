/*
 * Turns a width code into text for the user; reserved codes are settled first, so the table index
 * never drops below zero.
 */
#include "canvas/line_width_text.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "core/number_format.h"

QString LineWidthText(uint8_t code, double scale) {
    switch (code) {
    case ktcVlasova: return QStringLiteral("vlasová");
    case ktcDleVrstvy: return QStringLiteral("dle vrstvy");
    case ktcDlePrvku: return QStringLiteral("dle prvku");
    case ktcSmisena: return QString();
    default: break;
    }
    if (code > ZakladniTloustkyCar.size()) return QString();
    double w = ZakladniTloustkyCar[code - 1];  // hundredths of a millimetre
    // At scale 400 the divisor is sqrt(4) = 2, so 50 hundredths print as 0.25 mm.
    if (scale > 0) w /= std::sqrt(scale / 100);
    return FormatFloatValue(QStringLiteral("%.2n"), w / 100, UserNumberFormat()) + QStringLiteral(" mm");
}
