#include "shell/gps_readout.h"

QString TextPresnostiGps(double aPolomerChyby) {
    return QStringLiteral("± ") + QString::asprintf("%.1f m", aPolomerChyby);
}

QColor BarvaPresnostiGps(double aPolomerChyby) {
    if (aPolomerChyby <= 5) return QColor(0, 255, 0);
    if (aPolomerChyby <= 10) return QColor(255, 255, 0);
    if (aPolomerChyby <= 15) return QColor(255, 165, 0);
    return QColor(255, 0, 0);
}
