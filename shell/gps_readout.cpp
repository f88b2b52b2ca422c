/*
 * Formats a GPS error radius in metres and grades it by colour; a value that is not a number fails
 * every comparison and comes out red.
 */
#include "shell/gps_readout.h"
#include "core/number_format.h"

QString TextPresnostiGps(double aPolomerChyby) {
    return QStringLiteral("± ") + FormatCisla(QString::fromUtf8("%.1f m"), {aPolomerChyby});
}

QColor BarvaPresnostiGps(double aPolomerChyby) {
    if (aPolomerChyby <= 5) return QColor(0, 255, 0);
    if (aPolomerChyby <= 10) return QColor(255, 255, 0);
    if (aPolomerChyby <= 15) return QColor(255, 165, 0);
    return QColor(255, 0, 0);
}
