#pragma once
// WGS-84 to UTM (zone, latitude band, easting and northing), the UTM grid
// convergence, and the local metric frame that ties a project's plan
// coordinates (x east, y north, metres) to its site GPS position. Pure
// routines without state.
#include <QChar>
#include <cstdint>

/// The result of a UTM conversion.
struct UtmPosition {
    double Easting = 0;
    double Northing = 0;
    int32_t Zone = 0;
    bool South = false;
    QChar Band;
};

/// A WGS-84 position in degrees, north and east positive.
struct GeoPosition {
    double Latitude = 0;
    double Longitude = 0;
    /// False (result untouched) outside latitude −80..84 or longitude −180..180.
    /// Southern northings carry the false northing of 10 000 000 m and are positive.
    bool WgsToUtm(UtmPosition& aResult) const;
    /// Angle (radians) from grid north to true north; 0 when it cannot be computed.
    double UtmGridConvergence() const;
};

bool UtmRangeValid(double aLatitude, double aLongitude);
QChar UtmLatitudeBand(double aLatitude);
/// The band letter: 8° bands from 80° S, X reaching 84° N.
/// The zone of a longitude, 1..60 (180° belongs to zone 60).
int32_t UtmZone(double aLongitude);
double UtmMeridianArc(double aLatitudeRad);
double UtmZoneCentralMeridian(int32_t aZone);
void UtmProjectSeries(double aLatitudeRad, double aLongitudeRad, double aCentralMeridianRad, double& x, double& y);

/// Offsets in metres (east, north) of position 2 from position 1.
bool GpsDifferenceToMetres(double aLat1, double aLon1, double aLat2, double aLon2, double& aEast, double& aNorth);
/// The position at the given offsets in metres from an origin.
bool MetresToGpsPosition(double aLat0, double aLon0, double aEast, double aNorth, double& aLat, double& aLon);
