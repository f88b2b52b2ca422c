/*
 * Holds the last position and status reported by the location source and passes each report on to
 * the owner's callbacks. Start registers two handlers with the source, which update the stored
 * values before calling out, and Stop ends the reports.
 */
#include "core/current_location.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "platform/location_source.h"

void tMyLocationData::Clear() {
    // NaN marks a position not yet known, which IsSet tests; 0, 0 would be a real place.
    Latitude = Longitude = std::numeric_limits<double>::quiet_NaN();
    Altitude = 0;
    ErrorRadius = AltitudeError = 1000;
    TimeStamp = QDateTime();
}

bool tMyLocationData::IsSet() const { return !std::isnan(Latitude) && !std::isnan(Longitude); }

QString tMyLocationData::FormatLocation(int aDecimalDigits) const {
    return FormatLocation(Latitude, Longitude, aDecimalDigits);
}

QString tMyLocationData::FormatLocation(double aLatitude, double aLongitude, int aDecimalDigits) {
    // The letter carries the sign, so the numbers are printed as absolute values: -14.25 becomes
    // "14.250 W". Zero counts as N and E.
    const QString ns = aLatitude >= 0 ? QStringLiteral("N") : QStringLiteral("S");
    const QString ew = aLongitude >= 0 ? QStringLiteral("E") : QStringLiteral("W");
    const int d = std::clamp(aDecimalDigits, 0, 16);
    const QString format = QStringLiteral("%.") + QString::number(d) + QStringLiteral("f");
    const tNumberFormat nf = UserNumberFormat();
    return FormatFloatValue(format, std::fabs(aLatitude), nf) + QLatin1Char(' ') + ns + QStringLiteral(", ") +
           FormatFloatValue(format, std::fabs(aLongitude), nf) + QLatin1Char(' ') + ew;
}

void tMyLocationObject::Start() {
    Stop();
    // Both handlers capture this, so the object must not go away while they are registered; the
    // destructor calls Stop for that reason.
    fAktivni = ZdrojPolohy().Spust(
        [this](const tHlaseniPolohy& h) {
            // Copied before the fields are overwritten, so that the callback gets both positions.
            const tMyLocationData predtim = FLastCoords;
            FLastCoords.Latitude = h.Sirka;
            FLastCoords.Longitude = h.Delka;
            FLastCoords.Altitude = h.Vyska;
            FLastCoords.ErrorRadius = h.Presnost;
            FLastCoords.AltitudeError = h.PresnostVysky;
            FLastCoords.TimeStamp = h.Cas;
            if (OnLocationChanged) OnLocationChanged(predtim, FLastCoords);
        },
        [this](int stav) {
            FLastStatus = stav;
            if (OnLocationStatusChanged) OnLocationStatusChanged(stav);
        });
}

void tMyLocationObject::Stop() {
    // An inactive object leaves the source alone.
    if (!fAktivni) return;
    ZdrojPolohy().Zastav();
    fAktivni = false;
}

void tMyLocationObject::SetActive(bool aActive) {
    if (aActive == fAktivni) return;
    if (aActive)
        Start();
    else
        Stop();
}

// Returns a reference, so the pointer can be set and cleared through the call.
tMyLocationObject*& AktualniPolohaProgramu() {
    static tMyLocationObject* p = nullptr;
    return p;
}
