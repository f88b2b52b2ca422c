/*
 * Adapts the free conversion functions and the program's location object to the interface the
 * project's commands use. InstalujPrevodyGeodat registers one shared object for the commands and
 * two plain functions for the GPS position offer; OdinstalujPrevodyGeodat clears both places. The
 * object has no fields of its own, so each call depends on its arguments or on the last reported
 * location.
 */
#include "geodata/position_services.h"

#include "core/current_location.h"
#include "platform/user_interaction.h"

#include "document/drawing_settings.h"
#include "core/gps_text.h"
#include "core/jtsk_conversion.h"
#include "geodata/utm_conversion.h"

namespace {
tPolohyGeodat gPolohy;

// The pair is Y first, then X, the order in which JtskPoint is filled here; swapping them would
// still compile and give another place.
bool JtskDoWgs(double aY, double aX, double& aSirka, double& aDelka) {
    return JtskToWgs(JtskPoint{aY, aX}, aSirka, aDelka);
}
}  // namespace

bool tPolohyGeodat::DejAktualniGpsLocation(double& aSirka, double& aDelka) {
    const tMyLocationObject* poloha = AktualniPolohaProgramu();
    // Without a location object an empty report is used, so both cases end in the one IsSet test.
    // The outputs are not touched when there is no position.
    const tMyLocationData d = poloha ? poloha->LastLocation() : tMyLocationData();
    if (!d.IsSet()) {
        ShowWarning(QString::fromUtf8("Aktuální pozice podle GPS není k dispozici (zapněte panel GPS; počítač musí "
                                      "mít zdroj polohy)."));
        return false;
    }
    aSirka = d.Latitude;
    aDelka = d.Longitude;
    return true;
}

bool tPolohyGeodat::GpsDifferenceToMetres(double aSirka0, double aDelka0, double aSirka, double aDelka, double& aVychod,
                                          double& aSever) {
    // The leading :: is needed: without it the name would mean this method, which would call
    // itself without end.
    return ::GpsDifferenceToMetres(aSirka0, aDelka0, aSirka, aDelka, aVychod, aSever);
}

bool tPolohyGeodat::MetresToGpsPosition(double aSirka0, double aDelka0, double aVychod, double aSever, double& aSirka,
                                        double& aDelka) {
    return ::MetresToGpsPosition(aSirka0, aDelka0, aVychod, aSever, aSirka, aDelka);
}

bool tPolohyGeodat::WgsToJtsk(double aSirka, double aDelka, double& Y, double& X) {
    JtskPoint b;
    const bool ok = ::WgsToJtsk(aSirka, aDelka, b);
    // Y and X are written even when the conversion fails, so the caller must test the result
    // before using them; WgsToUtm below writes its outputs only on success.
    Y = b.Y;
    X = b.X;
    return ok;
}

double tPolohyGeodat::JtskMeridianConvergence(double Y, double X) { return ::JtskMeridianConvergence({Y, X}); }

bool tPolohyGeodat::WgsToUtm(double aSirka, double aDelka, double& aVychod, double& aSever) {
    UtmPosition u;
    if (!GeoPosition{aSirka, aDelka}.WgsToUtm(u)) return false;
    aVychod = u.Easting;
    aSever = u.Northing;
    return true;
}

void InstalujPrevodyGeodat() {
    // Both places are simply overwritten, so a second call leaves the same state.
    InstalujPolohyPrikazu(&gPolohy);
    PrevodyGpsPozice() = {JtskDoWgs, FormatGpsCoordinate};
}

void OdinstalujPrevodyGeodat() {
    InstalujPolohyPrikazu(nullptr);
    PrevodyGpsPozice() = {};
}
