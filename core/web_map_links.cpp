/*
 * Builds the two web addresses from a base and the formatted coordinates, and hands the finished
 * text to ShellOpen. The building is separate from the opening, so an address can also be had
 * without starting a browser. When either coordinate is exactly zero, the bare base address is
 * used.
 */
#include "core/web_map_links.h"

#include "platform/shell_open.h"

namespace {

/// A number with a full stop and without thousands separators.
QString WithDot(const char* format, double value) { return QString::asprintf(format, value); }

}  // namespace

QString WebMapQueryBase() { return QStringLiteral("https://www.google.com/"); }
QString WebMapXYBase() { return QStringLiteral("https://mapy.cz/"); }

QString WebMapQueryAddress(double latitude, double longitude) {
    QString address = WebMapQueryBase();
    if (latitude != 0 && longitude != 0)
        address += QStringLiteral("maps?q=N+") + WithDot("%.8f", latitude) + QStringLiteral("+E+") +
                   WithDot("%.8f", longitude);
    return address;
}

QString WebMapXYAddress(double latitude, double longitude) {
    QString address = WebMapXYBase();
    if (latitude != 0 && longitude != 0) {
        // Each number goes into the address twice, as a parameter of its own and within the query,
        // so it is formatted once; 50.0875 becomes 50.0875000.
        const QString lat = WithDot("%.7f", latitude);
        const QString lon = WithDot("%.7f", longitude);
        // Built by concatenation: the percent-encoded comma and space would
        // read as placeholders of QString::arg.
        address += QStringLiteral("?x=") + lon + QStringLiteral("&y=") + lat + QStringLiteral("&z=15&q=") + lat +
                   QStringLiteral("N%2C%20") + lon + QStringLiteral("E");
    }
    return address;
}

void OpenWebMapQuery(double latitude, double longitude) { ShellOpen(WebMapQueryAddress(latitude, longitude)); }

void OpenWebMapXY(double latitude, double longitude) { ShellOpen(WebMapXYAddress(latitude, longitude)); }
