#pragma once
// The GPS panel's read-out: the accuracy text and the colour of its symbol.
#include <QColor>
#include <QString>

/// "± " and the error radius with one decimal and " m".
QString TextPresnostiGps(double aPolomerChyby);
/// Green up to 5 m, yellow up to 10 m, orange up to 15 m, red above (limits inclusive).
QColor BarvaPresnostiGps(double aPolomerChyby);
