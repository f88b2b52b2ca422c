/*
 * Converts WGS-84 degrees to UTM and, separately, converts between GPS positions and metres in a
 * local frame. WgsToUtm checks the range, picks the band and zone, projects around the zone's
 * central meridian by a power series and then applies the scale and the false origin. The local
 * frame instead treats the surroundings of its origin as a sphere with the Gaussian mean radius of
 * that latitude. Angles are degrees in the public structures, but the series functions take
 * radians.
 */
#include "geodata/utm_conversion.h"

#include <algorithm>
#include <cmath>

namespace {
// Radians in one degree, pi / 180.
constexpr double kStup = 0.017453292519943295;
// All in double precision: a semi-axis or central meridian rounded to 32 bits
// moves eastings by centimetres.
constexpr double kA = 6378137;
constexpr double kB = 6356752.314;
// (a - b) / (a + b) of the two semi-axes above; it must change together with them, as must their
// mean in the next constant.
constexpr double kTretiZplosteni = 0.0016792204056686158;
constexpr double kStredniPolomer = 6367444.657;
constexpr double kMeritko = 0.9996;
constexpr double kFalesnyVychod = 500000;
constexpr double kFalesnySever = 10000000;

// The local metric frame.
constexpr double kRamecE2 = 0.00669437999014;
// a * (1 - e2), the numerator of the meridian radius of curvature.
constexpr double kRamecA1E2 = 6335439.327292829;
constexpr double kRamecA = 6378137;
constexpr double k2Pi = 6.283185307179586;

/// The circumference of the sphere of the Gaussian mean radius at a latitude,
/// and the cosine of the latitude; false at a pole.
bool ObvodKoule(double aSirka, double& aObvod, double& aCos) {
    const double s = std::sin(aSirka * kStup);
    aCos = std::cos(aSirka * kStup);
    const double w = std::sqrt(1 - kRamecE2 * s * s);
    // M is the radius of curvature along the meridian and N the one across it; the sphere's radius
    // is their geometric mean.
    const double M = kRamecA1E2 / (w * w * w), N = kRamecA / w;
    aObvod = std::sqrt(M * N) * k2Pi;
    // The cosine is a divisor in MetresToGpsPosition. At 90° it comes out near 6e-17 rather than
    // exactly 0, hence the tolerance.
    return std::isfinite(aObvod) && std::abs(aCos) > 1e-12;
}
}  // namespace

bool UtmRangeValid(double aLatitude, double aLongitude) {
    // A NaN fails these comparisons, so it is reported as out of range.
    return aLatitude >= -80 && aLatitude <= 84 && aLongitude >= -180 && aLongitude <= 180;
}

QChar UtmLatitudeBand(double aLatitude) {
    // Bands of 8 degrees from 80° S (C) to 72° N (X, which reaches 84° N); no I and no O.
    static const char kPasy[] = "CDEFGHJKLMNPQRSTUVWX";
    // Latitude 50 gives floor(130 / 8) = 16, the letter U. Latitude 84 gives 20, which the clamp
    // brings back to 19, the letter X.
    const int i = std::clamp(int(std::floor((aLatitude + 80) / 8)), 0, 19);
    return QChar::fromLatin1(kPasy[i]);
}

// Longitude 14.4 gives floor(194.4 / 6) + 1 = 33. Longitude 180 would give 61, hence the limit of
// 60.
int32_t UtmZone(double aLongitude) { return std::min<int32_t>(60, int32_t(std::floor((aLongitude + 180) / 6)) + 1); }

// The result is in radians: zone 33 gives 6 * 33 - 183 = 15 degrees before the conversion.
double UtmZoneCentralMeridian(int32_t aZone) { return (6.0 * aZone - 183) * kStup; }

double UtmMeridianArc(double aLatitudeRad) {
    const double n = kTretiZplosteni, n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
    const double alfa = kStredniPolomer * (1 + n2 / 4 + n4 / 64);
    const double beta = -3 * n / 2 + 9 * n3 / 16 - 3 * n5 / 32;
    const double gama = 15 * n2 / 16 - 15 * n4 / 32;
    const double delta = -35 * n3 / 48 + 105 * n5 / 256;
    const double epsilon = 315 * n4 / 512;
    const double f = aLatitudeRad;
    return alfa *
           (f + beta * std::sin(2 * f) + gama * std::sin(4 * f) + delta * std::sin(6 * f) + epsilon * std::sin(8 * f));
}

void UtmProjectSeries(double aLatitudeRad, double aLongitudeRad, double aCentralMeridianRad, double& x, double& y) {
    // The series is a power series in l and holds only near the central meridian; with the zone
    // chosen by WgsToUtm, l stays within 3 degrees.
    const double f = aLatitudeRad, l = aLongitudeRad - aCentralMeridianRad;
    const double a2 = kA * kA, b2 = kB * kB;
    const double ep2 = (a2 - b2) / b2;
    const double c = std::cos(f);
    const double nu2 = ep2 * c * c;
    const double N = a2 / (kB * std::sqrt(1 + nu2));
    const double t = std::tan(f), t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c, c8 = c4 * c4;
    const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l4 * l2, l7 = l6 * l, l8 = l4 * l4;
    x = N * c * l + N / 6 * c3 * (1 - t2 + nu2) * l3 +
        N / 120 * c5 * (5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2) * l5 +
        N / 5040 * c7 * (61 - 479 * t2 + 179 * t4 - t6) * l7;
    y = UtmMeridianArc(f) + t / 2 * N * c2 * l2 + t / 24 * N * c4 * (5 - t2 + 9 * nu2 + 4 * nu2 * nu2) * l4 +
        t / 720 * N * c6 * (61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2) * l6 +
        t / 40320 * N * c8 * (1385 - 3111 * t2 + 543 * t4 - t6) * l8;
}

bool GeoPosition::WgsToUtm(UtmPosition& aResult) const {
    if (!UtmRangeValid(Latitude, Longitude)) return false;
    // Filled locally so that aResult stays untouched when the conversion fails.
    UtmPosition r;
    r.Band = UtmLatitudeBand(Latitude);
    r.Zone = UtmZone(Longitude);
    double x, y;
    UtmProjectSeries(Latitude * kStup, Longitude * kStup, UtmZoneCentralMeridian(r.Zone), x, y);
    r.Easting = x * kMeritko + kFalesnyVychod;
    r.Northing = y * kMeritko;
    r.South = Latitude < 0;
    // South of the equator the projected northing is negative; the false northing makes it
    // positive.
    if (r.Northing < 0) r.Northing += kFalesnySever;
    if (!std::isfinite(r.Easting) || !std::isfinite(r.Northing)) return false;
    aResult = r;
    return true;
}

double GeoPosition::UtmGridConvergence() const {
    UtmPosition p1, p2;
    // The direction of true north is taken from a second point 0.1 degree further north on the
    // same meridian, hence in the same zone. Above latitude 83.9 that point leaves the range and
    // the result is 0.
    if (!WgsToUtm(p1) || !GeoPosition{Latitude + 0.1, Longitude}.WgsToUtm(p2)) return 0;
    const double dN = p2.Northing - p1.Northing;
    if (std::abs(dN) <= 0.001) return 0;
    return std::atan2(p2.Easting - p1.Easting, dN);
}

bool GpsDifferenceToMetres(double aLat1, double aLon1, double aLat2, double aLon2, double& aEast, double& aNorth) {
    double obvod, c;
    if (!ObvodKoule(aLat1, obvod, c)) return false;
    // One degree of latitude is 1/360 of the circumference; a degree of longitude is shorter by
    // the cosine. Both use the latitude of position 1, so MetresToGpsPosition reverses this only
    // from the same origin.
    aNorth = (aLat2 - aLat1) / 360 * obvod;
    aEast = (aLon2 - aLon1) / 360 * obvod * c;
    return true;
}

bool MetresToGpsPosition(double aLat0, double aLon0, double aEast, double aNorth, double& aLat, double& aLon) {
    double obvod, c;
    if (!ObvodKoule(aLat0, obvod, c)) return false;
    aLat = aNorth / obvod * 360 + aLat0;
    aLon = aEast / (obvod * c) * 360 + aLon0;
    return true;
}
