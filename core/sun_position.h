#pragma once
// Where the sun stands for the shadows of the 3D views: its altitude and
// horizontal angle at a latitude, day and solar time (a simple model with
// the declination of a sine over the year from the spring equinox), the
// solar hours of sunrise and of the three twilights, and the minutes that
// turn solar time into the clock time of a time system (with the equation
// of time from a table by tens of days). The year is always 2000. Plain
// functions of their arguments: the project's sun and the shadow settings
// call them directly.
#include <array>
#include <cstdint>

/// Clamps a day and month for the year 2000 (month 1..12, day within it).
void OmezDatum2000(int16_t& aDen, int16_t& aMesic);

/// Days from 22 March 2000 to the day (negative before), day and month
/// clamped to the year 2000.
int DnyOdRovnodennosti(int aDen, int aMesic);

/// The sun's altitude in radians at a latitude (degrees), day, month and
/// minute of solar time (720 = noon), and its horizontal angle aHorUhel
/// (from the south, positive before noon).
double SunPositionAt(double aSirka, int aDen, int aMesic, double aMinuty, double& aHorUhel);

/// Solar hours of the morning events at the altitudes -0.85° (sunrise), -6°,
/// -12° and -18° (civil, nautical and astronomical twilight); the evening
/// event is at 24 less the value. A flag is false when the event does not
/// happen that day (its value then stays as it was).
void TwilightHourAngles(double aSirka, int aDen, int aMesic, std::array<double, 4>& aHodiny,
                        std::array<bool, 4>& aExistuje);

/// Minutes to add to solar time to get the clock time: the equation of time
/// for the mean and the zone time (systems 1 and 2), the distance from the
/// 15th meridian for the zone time, and an hour of summer time (mode 0 from
/// April to October, mode 1 never, other modes always).
double SolarToClockMinutes(int aCasovySystem, double aDelka, int aLetniCas, int aDen, int aMesic);
