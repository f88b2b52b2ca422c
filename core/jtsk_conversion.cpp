/*
 * Converts between WGS-84 degrees and S-JTSK metres. Forward, a position becomes geocentric
 * coordinates, is moved to the Bessel datum, turned back into latitude and longitude and projected
 * onto the oblique cone. Backward, only the projection is inverted in closed form; Newton steps on
 * the forward chain absorb the datum shift, so any change to that chain carries over to the
 * inverse. The geocentric helpers take and return radians, the functions returning bool use
 * degrees.
 */
#include "core/jtsk_conversion.h"

#include <cmath>

namespace {
constexpr double kStup = 0.017453292519943295;  // degrees to radians
constexpr double kRad = 57.29577951308232;      // radians to degrees

constexpr double kWgsA = 6378137;
constexpr double kWgsE2 = 0.00669437999014133;

// These four describe one ellipsoid and must change together: kBesselE is the square root of
// kBesselE2, and kBesselAB equals 1 / sqrt(1 - kBesselE2).
constexpr double kBesselA = 6377397.15508;
constexpr double kBesselE2 = 0.006674372230621728;
constexpr double kBesselAB = 1.0033539847919968;  // a / b
constexpr double kBesselE = 0.081696831215303;

// A plain scale factor, rotations in radians and shifts in metres, with the signs
// HelmertWgsToBessel expects.
constexpr double kHelmertM = 0.999996457;
constexpr double kHelmertWx = 2.423200589058494e-5;
constexpr double kHelmertWy = 7.692829566373672e-6;
constexpr double kHelmertWz = 2.55065325768538e-5;
constexpr double kHelmertDx = -570.69, kHelmertDy = -85.69, kHelmertDz = -462.84;

constexpr double kAlfa = 1.000597498371542;
constexpr double kK = 1.00685001861538;
// Cosine and sine of one angle each, so the squares of a pair add up to 1. V0 is compared with V,
// a longitude already multiplied by kAlfa.
constexpr double kCosOsy = 0.863499969506341, kSinOsy = 0.504348889819882;
constexpr double kCosV0 = 0.907424504992097, kSinV0 = 0.420215144586493;
constexpr double kN = 0.97992470462083;
constexpr double kRo = 12310230.12797036;

bool Konecne(double a) { return std::isfinite(a); }

bool VPlatneOblasti(double aSirka, double aDelka) {
    return aSirka >= 40 && aSirka <= 60 && aDelka >= 5 && aDelka <= 25;
}

/// The forward chain without the area check: the inverse searches on both
/// sides of the area's edge.
bool DoJtsk(double aSirka, double aDelka, JtskPoint& aBod) {
    // The point is taken to lie on the WGS-84 ellipsoid; the Bessel height that comes back is not
    // used.
    double h = 0;
    if (!WgsDatumToBessel(aSirka, aDelka, h)) return false;
    return KrovakForward(aSirka, aDelka, aBod);
}
}  // namespace

double JtskPoint::DistanceTo(const JtskPoint& aJiny) const {
    const double d = std::hypot(Y - aJiny.Y, X - aJiny.X);
    // This snap to 0 makes the test against 0 in JtskToWgs a tolerance of 0.1 mm.
    return d < 0.0001 ? 0 : d;
}

void GeodeticToGeocentricWgs(double B, double L, double H, double& X, double& Y, double& Z) {
    const double sB = std::sin(B), cB = std::cos(B);
    // N is the radius of curvature across the meridian; at B = 0 it equals kWgsA. Z uses it
    // shortened by 1 - kWgsE2 because of the flattening.
    const double N = kWgsA / std::sqrt(1 - kWgsE2 * sB * sB);
    X = (N + H) * cB * std::cos(L);
    Y = (N + H) * cB * std::sin(L);
    Z = ((1 - kWgsE2) * N + H) * sB;
}

void HelmertWgsToBessel(double& X, double& Y, double& Z) {
    // The parameters are references, so all three results are computed from the old values before
    // any is overwritten.
    const double x = (X + Y * kHelmertWz - Z * kHelmertWy) * kHelmertM + kHelmertDx;
    const double y = (-X * kHelmertWz + Y + Z * kHelmertWx) * kHelmertM + kHelmertDy;
    const double z = (X * kHelmertWy - Y * kHelmertWx + Z) * kHelmertM + kHelmertDz;
    X = x;
    Y = y;
    Z = z;
}

void GeocentricToGeodeticBessel(double X, double Y, double Z, double& B, double& L, double& H) {
    const double p = std::sqrt(X * X + Y * Y);
    // theta is an auxiliary latitude that gives B directly, without iteration.
    const double theta = std::atan(Z * kBesselAB / p);
    const double st = std::sin(theta), ct = std::cos(theta);
    const double t = (Z + kBesselE2 * kBesselAB * kBesselA * st * st * st) / (p - kBesselE2 * kBesselA * ct * ct * ct);
    B = std::atan(t);
    H = std::sqrt(1 + t * t) * (p - kBesselA / std::sqrt(1 + (1 - kBesselE2) * t * t));
    // The half-angle form keeps the quadrant that atan(Y / X) would lose: X = 0, Y = 1 gives p = 1
    // and 2 · atan(1) = 90°.
    L = 2 * std::atan(Y / (p + X));
}

bool WgsDatumToBessel(double& aLatitude, double& aLongitude, double& aHeight) {
    double X, Y, Z, B, L, H;
    GeodeticToGeocentricWgs(aLatitude * kStup, aLongitude * kStup, aHeight, X, Y, Z);
    HelmertWgsToBessel(X, Y, Z);
    GeocentricToGeodeticBessel(X, Y, Z, B, L, H);
    // The arguments are overwritten only after all three results prove finite, so a failure leaves
    // the input as it was.
    if (!Konecne(B) || !Konecne(L) || !Konecne(H)) return false;
    aLatitude = B * kRad;
    aLongitude = L * kRad;
    aHeight = H;
    return true;
}

bool KrovakForward(double aLatitude, double aLongitude, JtskPoint& aPoint) {
    const double B = aLatitude * kStup, L = aLongitude * kStup;
    const double s = std::sin(B);
    // The first factor equals (1 + s) / (1 - s), the second corrects it for the eccentricity. At a
    // pole the quotient is infinite or NaN, sinU becomes NaN and the final check returns false.
    const double q =
        ((1 + s) * (1 + s) / (1 - s * s)) * std::exp(kBesselE * std::log((1 - kBesselE * s) / (1 + kBesselE * s)));
    const double T = kK * std::exp(kAlfa * std::log(q));
    // Inverts T = (1 + sinU) / (1 - sinU): T = 3 gives 0.5, a sphere latitude of 30°.
    const double sinU = (T - 1) / (T + 1);
    const double cosU = std::sqrt(1 - sinU * sinU);
    const double V = kAlfa * L;
    // Cosine and sine of V0 - V by the difference formulas. The difference is positive west of the
    // axis, which makes Y grow to the west.
    const double cosDV = std::cos(V) * kCosV0 + std::sin(V) * kSinV0;
    const double sinDV = std::cos(V) * kSinV0 - std::sin(V) * kCosV0;
    // Turns the sphere to the oblique pole: S is the latitude and D the longitude there. The cone
    // then scales D by kN, and S = 0 gives the radius kRo.
    const double sinS = sinU * kCosOsy + cosU * kSinOsy * cosDV;
    const double cosS = std::sqrt(1 - sinS * sinS);
    const double sinD = sinDV * cosU / cosS;
    const double cosD = std::sqrt(1 - sinD * sinD);
    const double eps = std::atan(sinD / cosD) * kN;
    const double ro = kRo * std::exp(-kN * std::log((1 + sinS) / cosS));
    const double y = ro * std::sin(eps), x = ro * std::cos(eps);
    if (!Konecne(y) || !Konecne(x)) return false;
    aPoint.Y = y;
    aPoint.X = x;
    return true;
}

bool KrovakInverse(const JtskPoint& aPoint, double& aLatitude, double& aLongitude) {
    const double ro = std::hypot(aPoint.Y, aPoint.X);
    // The negated comparison rejects NaN as well as 0, before the logarithm of kRo / ro.
    if (!(ro > 0) || !Konecne(ro)) return false;
    const double D = std::atan2(aPoint.Y, aPoint.X) / kN;
    // Undoes the radius formula of KrovakForward: ro = kRo gives 2 · atan(1) - 90° = 0.
    const double S = 2 * std::atan(std::exp(std::log(kRo / ro) / kN)) - M_PI / 2;
    const double sinS = std::sin(S), cosS = std::cos(S);
    const double sinU = kCosOsy * sinS - kSinOsy * cosS * std::cos(D);
    const double cosU = std::sqrt(1 - sinU * sinU);
    const double sinDV = std::sin(D) * cosS / cosU;
    const double cosDV = (sinS - sinU * kCosOsy) / (cosU * kSinOsy);
    const double V = std::atan2(kSinV0, kCosV0) - std::atan2(sinDV, cosDV);
    const double T = (1 + sinU) / (1 - sinU);
    const double q = std::exp(std::log(T / kK) / kAlfa);
    // Starts from the latitude without eccentricity. Each round puts the last s into the
    // correction factor, until s changes by less than 1e-16 or 30 rounds are done.
    double s = (q - 1) / (q + 1);
    for (int i = 0; i < 30; ++i) {
        const double w = q * std::exp(kBesselE * std::log((1 + kBesselE * s) / (1 - kBesselE * s)));
        const double dalsi = (w - 1) / (w + 1);
        const bool hotovo = std::abs(dalsi - s) < 1e-16;
        s = dalsi;
        if (hotovo) break;
    }
    const double B = std::asin(s) * kRad, L = V / kAlfa * kRad;
    if (!Konecne(B) || !Konecne(L)) return false;
    aLatitude = B;
    aLongitude = L;
    return true;
}

bool WgsToJtsk(double aLatitude, double aLongitude, JtskPoint& aPoint) {
    if (!VPlatneOblasti(aLatitude, aLongitude)) {  // also false for NaN
        aPoint = JtskPoint{};
        return false;
    }
    return DoJtsk(aLatitude, aLongitude, aPoint);
}

bool JtskToWgs(const JtskPoint& aPoint, double& aLatitude, double& aLongitude) {
    // Cleared first so that each early return reports 0, 0; the work goes on in b and l, copied
    // out only on success.
    aLatitude = aLongitude = 0;
    if (aPoint.Y == 0 && aPoint.X == 0) return false;
    if (!Konecne(aPoint.Y) || !Konecne(aPoint.X)) return false;
    // The projection's own inverse lands within the datum shift (about
    // 100 m); Newton steps on the forward chain then meet the point. The
    // derivatives change little over that distance, so they are taken once.
    double b, l;
    if (!KrovakInverse(aPoint, b, l)) return false;
    JtskPoint f, fb, fl;
    constexpr double h = 1e-6;  // degrees, about 0.1 m
    if (!DoJtsk(b, l, f) || !DoJtsk(b + h, l, fb) || !DoJtsk(b, l + h, fl)) return false;
    // Forward differences in metres per degree: the first row is for Y, the second for X, with
    // latitude before longitude.
    const double j11 = (fb.Y - f.Y) / h, j12 = (fl.Y - f.Y) / h;
    const double j21 = (fb.X - f.X) / h, j22 = (fl.X - f.X) / h;
    const double det = j11 * j22 - j12 * j21;
    if (!(std::abs(det) > 0) || !Konecne(det)) return false;
    for (int i = 0; i < 12; ++i) {
        const double rY = aPoint.Y - f.Y, rX = aPoint.X - f.X;
        if (std::abs(rY) < 1e-7 && std::abs(rX) < 1e-7) break;
        // Solves the 2 × 2 system for the remaining error. Both corrections use the same rY and
        // rX, so f is recomputed only after both are applied.
        b += (j22 * rY - j12 * rX) / det;
        l += (j11 * rX - j21 * rY) / det;
        if (!DoJtsk(b, l, f)) return false;
    }
    // Running out of steps is not an error by itself: what counts is a result within 0.1 mm of the
    // point and inside the area.
    if (f.DistanceTo(aPoint) != 0 || !VPlatneOblasti(b, l)) return false;
    aLatitude = b;
    aLongitude = l;
    return true;
}

float JtskMeridianConvergence(const JtskPoint& aPoint) {
    if (aPoint.X == 0) return 0;
    // The first factor is per metre, the sum in degrees. Y = 700000, X = 1050000 gives 5.780 +
    // 1.582 = 7.362°, about 0.1285 rad.
    return float((aPoint.Y * 8.257e-6 + aPoint.Y * 2.373 / aPoint.X) * kStup);
}
