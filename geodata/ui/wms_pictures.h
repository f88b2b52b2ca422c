#pragma once
// The small pictures of the WMS windows: the states and supports (by the
// numbers the windows use for them) and the icons of the server providers.
#include <QPixmap>

/// 93 supported / communicating, 46 not supported / failed, 22 unknown,
/// 103 communication interrupted, 104 communication allowed, 107 yes, 108 no,
/// 95 a layer without a usable system, 96 a category, 98 a layer that can be
/// drawn, 99 up, 100 down.
QPixmap ObrazekWms(int aIndex);
/// 0 the Czech cadastral office, 5 a user server, 6 OpenStreetMap, 7 the
/// Slovak geodesy office, 8 the Czech geological survey.
QPixmap IkonaWmsServeru(int aIndex);
