#pragma once
// Links from a site position (the settings dialog's site fields, the GPS
// frame) to two public web map sites: one takes a search query, the other
// map coordinates and a query. Latitude and longitude are degrees.
#include <QString>

/// Base addresses of the two sites (settings of this program).
QString WebMapQueryBase();
QString WebMapXYBase();

/// The query site's base address, followed, when both coordinates are
/// non-zero, by "maps?q=N+<lat>+E+<lon>" with the numbers as "%.8f".
QString WebMapQueryAddress(double latitude, double longitude);
/// The coordinate site's base address, followed, when both coordinates are
/// non-zero, by "?x=<lon>&y=<lat>&z=15&q=<lat>N%2C%20<lon>E" ("%.7f").
QString WebMapXYAddress(double latitude, double longitude);

/// Open the two addresses in the user's browser.
void OpenWebMapQuery(double latitude, double longitude);
void OpenWebMapXY(double latitude, double longitude);
