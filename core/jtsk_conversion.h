#pragma once
// WGS-84 latitude and longitude to the S-JTSK national grid (Bessel 1841
// datum, Krovak oblique conformal conic projection) and back, and the
// meridian convergence of an S-JTSK point. Pure routines: no state, no
// allocation, safe from any thread.

/// An S-JTSK point in metres in the positive convention: Y grows to the west,
/// X to the south. Files and services in the east-north form carry both values
/// negated; the callers negate.
struct JtskPoint {
    double Y = 0;
    double X = 0;
    /// The distance to another point; anything below 0.1 mm is exactly 0.
    double DistanceTo(const JtskPoint& aJiny) const;
};

/// WGS-84 degrees to S-JTSK metres. False (and the point (0, 0)) outside
/// latitude 40..60 and longitude 5..25 degrees or when a step fails.
bool WgsToJtsk(double aLatitude, double aLongitude, JtskPoint& aPoint);
/// S-JTSK metres to WGS-84 degrees: the inverse of WgsToJtsk, refined until
/// the forward conversion meets the point. False (latitude and longitude 0)
/// for the empty point (0, 0), for a non-finite one and for a point whose
/// position lies outside the area WgsToJtsk accepts.
bool JtskToWgs(const JtskPoint& aPoint, double& aLatitude, double& aLongitude);
/// The meridian convergence at a point (radians, the usual approximation
/// 0.008257·Y[km] + 2.373·Y/X degrees); 0 when X is 0.
float JtskMeridianConvergence(const JtskPoint& aPoint);

// The steps of the forward chain, each on its own for the tests.
void GeodeticToGeocentricWgs(double B, double L, double H, double& X, double& Y, double& Z);
void HelmertWgsToBessel(double& X, double& Y, double& Z);
void GeocentricToGeodeticBessel(double X, double Y, double Z, double& B, double& L, double& H);
/// Latitude, longitude (degrees) and height on WGS-84 to the same on Bessel 1841.
bool WgsDatumToBessel(double& aLatitude, double& aLongitude, double& aHeight);
/// Bessel latitude and longitude (degrees) to S-JTSK; false on an arithmetic fault.
bool KrovakForward(double aLatitude, double aLongitude, JtskPoint& aPoint);
/// The closed-form inverse of the projection: S-JTSK to Bessel degrees.
bool KrovakInverse(const JtskPoint& aPoint, double& aLatitude, double& aLongitude);
