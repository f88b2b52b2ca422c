/*
 * Converts stored day numbers to date-times and date-times to display text.
 */
#include "core/date_text.h"

#include <cmath>

QDateTime DnyNaDatumACas(double aDny) {
    if (!std::isfinite(aDny) || std::fabs(aDny) > 3.0e6) return {};  // beyond year 9999 either way
    // The fraction is the time of day: 0.5 adds 43,200,000 ms.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(aDny * 86400000.0)));
}

QString TextDataACasu(const QDateTime& aKdy) {
    return aKdy.isValid() ? aKdy.toString(QStringLiteral("d. M. yyyy H:mm:ss")) : QString();
}
