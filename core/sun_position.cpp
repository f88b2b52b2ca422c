/*
 * Works out the sun's altitude and horizontal angle, the morning twilight hours and the shift from
 * solar to clock time. Position and twilight take the declination from the same function, which
 * counts days from the equinox, so the two agree for any date. Angles are in radians inside the
 * formulas, while latitude and longitude arrive in degrees. Nothing is kept between calls.
 */
#include "core/sun_position.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees in one radian: dividing by it gives radians, multiplying gives degrees.
constexpr double kStupenRad = 57.295779513;
constexpr double kSklonEkliptiky = 0.4090930563260309;
constexpr int kDelkaMesice2000[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
/// Months of a common year, for the interpolation of the table.
constexpr int kDelkaMesice[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// Minutes by which the mean time is ahead of the apparent solar time on the
/// 1st, 11th and 21st of each month, and on 1 January again.
constexpr std::array<int8_t, 37> kRovniceCasu = {3,  7,   11,  13,  14,  14,  13,  10,  7,  4,  2, -1, -2,
                                                 -3, -3,  -2,  0,   2,   4,   6,   7,   7,  5,  3, 0,  -3,
                                                 -6, -10, -13, -15, -16, -16, -15, -12, -7, -2, 3};

// The day's number in a leap year, so 22 March is 31 + 29 + 22 = 82. The month must already be
// within 1 to 12.
int PoradiDne2000(int aDen, int aMesic) {
    int n = aDen;
    for (int m = 1; m < aMesic; ++m) n += kDelkaMesice2000[m - 1];
    return n;
}

double Deklinace(int aDen, int aMesic) {
    // Zero on 22 March and close to its maximum on 21 June, 91 days later, about a quarter of the
    // period.
    return kSklonEkliptiky * std::sin(2 * M_PI * DnyOdRovnodennosti(aDen, aMesic) / 365);
}

}  // namespace

void OmezDatum2000(int16_t& aDen, int16_t& aMesic) {
    // The month goes first because it sets the limit for the day: 31 February becomes 29 February.
    aMesic = int16_t(std::clamp<int>(aMesic, 1, 12));
    aDen = int16_t(std::clamp<int>(aDen, 1, kDelkaMesice2000[aMesic - 1]));
}

int DnyOdRovnodennosti(int aDen, int aMesic) {
    const int m = std::clamp(aMesic, 1, 12);
    const int d = std::clamp(aDen, 1, kDelkaMesice2000[m - 1]);
    // Runs from -81 on 1 January to 284 on 31 December.
    return PoradiDne2000(d, m) - PoradiDne2000(22, 3);
}

double SunPositionAt(double aSirka, int aDen, int aMesic, double aMinuty, double& aHorUhel) {
    const double fi = aSirka / kStupenRad;
    const double delta = Deklinace(aDen, aMesic);
    // The hour angle, a full turn in 1440 minutes: 0 at noon and a quarter turn below zero at
    // minute 360.
    const double h = (aMinuty - 720) * 2 * M_PI / 1440;
    const double s = std::sin(fi) * std::sin(delta) + std::cos(fi) * std::cos(delta) * std::cos(h);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const double a = std::asin(std::clamp(s, -1.0, 1.0));
    double cosH = std::cos(h);
    const double cc = std::cos(fi) * std::cos(delta);
    // Near the poles the divisor approaches zero, so the cosine taken directly from the time is
    // kept there.
    if (std::fabs(cc) >= 1e-6) cosH = (std::sin(a) - std::sin(fi) * std::sin(delta)) / cc;
    double c = 0;
    if (std::cos(a) != 0) c = (std::sin(fi) * std::cos(delta) * cosH - std::cos(fi) * std::sin(delta)) / std::cos(a);
    c = std::clamp(c, -1.0, 1.0);
    // acos cannot tell morning from afternoon, so the minute chooses the sign. At latitude 50 on
    // the equinox, noon gives 0 and minute 360 a quarter turn.
    aHorUhel = aMinuty > 720 ? -std::acos(c) : std::acos(c);
    return a;
}

void TwilightHourAngles(double aSirka, int aDen, int aMesic, std::array<double, 4>& aHodiny,
                        std::array<bool, 4>& aExistuje) {
    // Cleared first, so that the early return near the poles reports no events.
    aExistuje.fill(false);
    const double fi = aSirka / kStupenRad;
    const double delta = Deklinace(aDen, aMesic);
    const double c = std::cos(delta) * std::cos(fi);
    if (std::fabs(c) < 1e-5) return;
    constexpr std::array<double, 4> kVysky = {-0.014835298641973116, -6 / kStupenRad, -12 / kStupenRad,
                                              -18 / kStupenRad};
    for (int i = 0; i < 4; ++i) {
        const double x = (std::sin(kVysky[i]) - std::sin(delta) * std::sin(fi)) / c;
        // Beyond 1 in size there is no solution: the sun stays above or below that altitude all
        // day.
        aExistuje[i] = std::fabs(x) <= 1;
        // Fifteen degrees make an hour; x = 0 gives 90 / 15 = 6 hours before noon, so 6.
        if (aExistuje[i]) aHodiny[i] = 12 - std::acos(x) * kStupenRad / 15;
    }
}

double SolarToClockMinutes(int aCasovySystem, double aDelka, int aLetniCas, int aDen, int aMesic) {
    double e = 0;
    if (aCasovySystem == 1 || aCasovySystem == 2) {
        const int m = std::clamp(aMesic, 1, 12);
        const int d = std::clamp(aDen, 1, 31);
        const int k = (d - 1) / 10;  // 3 for the 31st: the next month's first value
        const int i = (m - 1) * 3 + k;
        // The zero-based day on which the next table value applies: 10, 20 or the month's length.
        // For 6 January the result is 3 + 5 * (7 - 3) / 10 = 5 minutes. On 29 February the
        // fraction is 8 / 8, which gives the value of 1 March.
        const int l = k == 2 ? kDelkaMesice[m - 1] : (k + 1) * 10;
        // 31 December already uses the last entry, so the next index is held inside the table.
        const int dalsi = std::min(i + 1, int(kRovniceCasu.size()) - 1);
        e = kRovniceCasu[i] + double((d - 1) - 10 * k) * (kRovniceCasu[dalsi] - kRovniceCasu[i]) / (l - 10 * k);
    }
    // Four minutes for each degree: longitude 14 adds 4 and longitude 17 takes away 8.
    if (aCasovySystem == 2) e += 4 * (15 - aDelka);
    if (aLetniCas == 0) {
        if (aMesic >= 4 && aMesic <= 10) e += 60;
    } else if (aLetniCas != 1) {
        e += 60;
    }
    return e;
}
