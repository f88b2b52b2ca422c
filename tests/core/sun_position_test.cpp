// The sun's model: the worked example of a spring day at 50° N 15° E, the
// equation of time at the ends of its table, summer time by month only, the
// pole, and the altitude and direction of the sun over Prague on both
// solstices against a standard solar-position library (within about a
// degree: the model is a simple one).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "document/drawing_settings.h"
#include "document/project_sun.h"
#include "core/sun_position.h"

#if __has_include(<libnova/solar.h>)
#include <libnova/julian_day.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#define FLORVANE_SUN_ORACLE 1
#endif

namespace {

constexpr double kStupen = M_PI / 180;

TEST(SunPosition, SpringDayAtFiftyNorthFifteenEast) {
    const double kor = SolarToClockMinutes(2, 15, 0, 22, 3) / 60;
    EXPECT_NEAR(SolarToClockMinutes(1, 15, 1, 22, 3), 7 + 1 * (4 - 7) / 11.0, 1e-9);
    EXPECT_NEAR(kor, 0.1121, 1e-4);
    std::array<double, 4> h{};
    std::array<bool, 4> je{};
    TwilightHourAngles(50, 22, 3, h, je);
    EXPECT_TRUE(je[0] && je[1] && je[2] && je[3]);
    EXPECT_NEAR(h[0], 5.9118, 1e-4);
    auto hhmm = [](double hodiny) { return int(hodiny) * 100 + int((hodiny - int(hodiny)) * 60); };
    EXPECT_EQ(hhmm(h[0] + kor), 601);        // sunrise 06:01
    EXPECT_EQ(hhmm(24 - h[0] + kor), 1812);  // sunset 18:12
    // the twilights come before sunrise, in order
    EXPECT_LT(h[1], h[0]);
    EXPECT_LT(h[2], h[1]);
    EXPECT_LT(h[3], h[2]);
}

TEST(SunPosition, ClockOffsets) {
    struct tPripad {
        int system, letni, den, mesic;
        double delka, minuty;
    };
    const tPripad pripady[] = {
        {1, 1, 31, 12, 15, 3},  // the 31st takes the next month's first value: 1 January again
        {1, 1, 1, 1, 15, 3},    // the table's first value
        {1, 1, 31, 1, 15, 13},  // the 31st of January: 1 February
        {1, 1, 6, 1, 15, 3 + 5 * 4 / 10.0},
        {0, 1, 15, 7, 15, 0},  // apparent solar time without summer time: noon at 12:00
        {0, 0, 31, 3, 15, 0},  // summer time by month, not by the day of the change
        {0, 0, 1, 4, 15, 60},
        {0, 0, 31, 10, 15, 60},
        {0, 0, 1, 11, 15, 0},
        {0, 2, 1, 1, 15, 60},       // always on
        {2, 1, 1, 1, 14.5, 3 + 2},  // the zone time: 4 minutes a degree west of the 15th meridian
        {2, 1, 1, 1, 17, 3 - 8},
    };
    for (const tPripad& p : pripady)
        EXPECT_NEAR(SolarToClockMinutes(p.system, p.delka, p.letni, p.den, p.mesic), p.minuty, 1e-9)
            << p.system << " " << p.letni << " " << p.den << "." << p.mesic;
}

TEST(SunPosition, NoonAltitudeAndMorningSide) {
    double hor = 1;
    // equinox noon: 90° less the latitude, in the south
    const double a = SunPositionAt(50, 22, 3, 720, hor);
    EXPECT_NEAR(a, 40 * kStupen, 1e-6);
    EXPECT_NEAR(hor, 0, 1e-6);
    SunPositionAt(50, 21, 6, 9 * 60, hor);
    EXPECT_GT(hor, 0);  // before noon: east of south
    SunPositionAt(50, 21, 6, 15 * 60, hor);
    EXPECT_LT(hor, 0);
    // day and month out of range are clamped to the year 2000
    EXPECT_EQ(DnyOdRovnodennosti(40, 2), DnyOdRovnodennosti(29, 2));
    EXPECT_EQ(DnyOdRovnodennosti(22, 3), 0);
    EXPECT_EQ(DnyOdRovnodennosti(21, 3), -1);
}

TEST(SunPosition, AtThePoleNoTwilightAndTheDirectionStaysDefined) {
    std::array<double, 4> h{1, 2, 3, 4};
    std::array<bool, 4> je{true, true, true, true};
    TwilightHourAngles(90, 21, 6, h, je);
    EXPECT_FALSE(je[0] || je[1] || je[2] || je[3]);
    EXPECT_EQ(h, (std::array<double, 4>{1, 2, 3, 4}));
    double hor = -1;
    const double a = SunPositionAt(90, 21, 6, 600, hor);
    EXPECT_NEAR(a, 0.4090930563260309 * std::sin(2 * M_PI * 91 / 365), 1e-9);
    EXPECT_TRUE(std::isfinite(hor));
    EXPECT_GE(hor, 0);
    EXPECT_LE(hor, M_PI);
}

TEST(SunPosition, PolarDayHasNoSunriseAndPolarNightNoDaylight) {
    std::array<double, 4> h{};
    std::array<bool, 4> je{};
    TwilightHourAngles(75, 21, 6, h, je);
    EXPECT_FALSE(je[0]);
    TwilightHourAngles(75, 21, 12, h, je);
    EXPECT_FALSE(je[0]);
    EXPECT_FALSE(je[1]);  // the sun stays more than 6° below the horizon
    EXPECT_TRUE(je[3]);
}

TEST(SunPosition, TheProjectSunUsesTheModel) {
    tVykres v;
    v.AktDen = 21, v.AktMesic = 6, v.Sever = 0;
    tStiny st = tStiny::Vychozi();
    st.Akt = true;
    tSlunce s;
    PrepocitejPolohuSlunce(v, st, s);
    EXPECT_TRUE(s.ZobrazitStiny);
    EXPECT_GT(s.VerUhel, 60 * kStupen);  // 12:00 summer time is 11:00 mean time: near the highest
    EXPECT_GT(s.SluncePos.Y, 0);         // the light shines from above
    st.Cas.Hodiny = 23;
    PrepocitejPolohuSlunce(v, st, s);
    EXPECT_FALSE(s.ZobrazitStiny);
}

#ifdef FLORVANE_SUN_ORACLE
TEST(SunPosition, PragueOnTheSolsticesAgreesWithTheReferenceLibrary) {
    const double sirka = 50.0755, delka = 14.4378;
    ln_lnlat_posn misto{delka, sirka};
    for (const int mesic : {6, 12}) {
        const int pasmo = mesic == 6 ? 2 : 1;  // summer or winter clock
        for (int hodina = 8; hodina <= 16; hodina += 2) {
            const double posun = SolarToClockMinutes(2, delka, 0, 21, mesic);
            double hor = 0;
            const double vyska = SunPositionAt(sirka, 21, mesic, hodina * 60 - posun, hor);
            ln_date d{2000, mesic, 21, hodina - pasmo, 0, 0};
            const double jd = ln_get_julian_day(&d);
            ln_equ_posn equ;
            ln_get_solar_equ_coords(jd, &equ);
            ln_hrz_posn hrz;
            ln_get_hrz_from_equ(&equ, &misto, jd, &hrz);
            EXPECT_NEAR(vyska / kStupen, hrz.alt, 1.0) << hodina << ":00 on 21." << mesic;
            // the library counts the azimuth from the south towards the west
            double rozdil = std::fmod(-hor / kStupen - hrz.az + 720, 360);
            if (rozdil > 180) rozdil -= 360;
            EXPECT_NEAR(rozdil, 0, 1.0) << hodina << ":00 on 21." << mesic;
        }
    }
}
#else
TEST(SunPosition, PragueOnTheSolsticesAgreesWithTheReferenceLibrary) {
    GTEST_SKIP() << "the solar-position library (libnova-dev) is not installed";
}
#endif

}  // namespace
