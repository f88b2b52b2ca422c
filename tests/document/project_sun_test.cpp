// Sun and shadows: the 29-byte block round-trips field by field with zero
// reserved bytes; the time of day wraps at midnight both ways; shadows are
// capped at 5 below about 11.3° and vanish below -0.85°.
#include <gtest/gtest.h>

#include <cmath>

#include "document/drawing_settings.h"
#include "document/project_sun.h"
#include "core/sun_position.h"
#include "support/record_round_trip.h"

// The expected hex reads as seven little-endian 16-bit values, the on/off byte, the animation step
// and pause (30 and 2), then ten reserved zero bytes: 14 + 1 + 4 + 10 = 29. The -7 minutes check
// the sign, stored in two's complement as f9ff.
TEST(ProjectSun, BlockOf29Bytes) {
    tStiny s = tStiny::Vychozi();
    s.Akt = true;
    s.ZDelka.Minuty = -7;
    const QByteArray b = PutBytes(s);
    EXPECT_EQ(b.toHex(), "0200" "0c00" "0000" "3200" "0000" "0f00" "f9ff" "01" "1e00" "0200" "00000000000000000000");
    ExpectRoundTripAndCuts(s);
    // A block without a step or pause gets the usual ones from OpravAnimaci.
    tStiny z;
    z.OpravAnimaci();
    EXPECT_EQ(z.AnimaceKrok, 30);
    EXPECT_EQ(z.AnimaceCekani, 2);
}

TEST(ProjectSun, TimeSteps) {
    struct Case { int16_t h, m; int step; int16_t eh, em; };
    // Worked in minutes of the day: 23:30 + 30 gives 1440, which wraps to 0:00, and 10:45 - 90 is
    // 645 - 90 = 555, or 9:15.
    for (const Case c : {Case{23, 30, 30, 0, 0}, Case{0, 0, -30, 23, 30}, Case{10, 15, 30, 10, 45},
                         Case{10, 45, -90, 9, 15}, Case{5, 0, 0, 5, 0}}) {
        tStiny s;
        s.Cas = {c.h, c.m};
        // The result tells whether the time moved, so a zero step returns false.
        EXPECT_EQ(s.ZmenCas(c.step), c.step != 0);
        EXPECT_EQ(s.Cas.Hodiny, c.eh) << c.h << ":" << c.m << " " << c.step;
        EXPECT_EQ(s.Cas.Minuty, c.em);
    }
    EXPECT_TRUE(JeZima(12));
    EXPECT_TRUE(JeZima(2));
    EXPECT_FALSE(JeZima(3));
}

TEST(ProjectSun, ShadowValues) {
    tSlunce s;
    // 5° in radians; its cotangent is about 11.4, so both shadow values hit the cap.
    s.VerUhel = 5 / 57.295779513;
    DoplnStinySlunce(s, 0);
    EXPECT_EQ(s.DelStinu, 5);
    EXPECT_EQ(s.CtgStinu, 5);
    EXPECT_TRUE(s.ZobrazitStiny);
    s.VerUhel = M_PI / 4;
    s.HorUhel = 0;  // noon: shadows point north
    DoplnStinySlunce(s, 0);
    // At 45° the cotangent is 1 and the length is 1/sin 45° = √2, both under the cap.
    EXPECT_NEAR(s.DelStinu, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(s.CtgStinu, 1, 1e-12);
    EXPECT_NEAR(s.SinStiny, -1, 1e-12);
    NastavPoziciSlunce(s, 0);
    EXPECT_NEAR(std::hypot(s.SluncePos.X, s.SluncePos.Y, s.SluncePos.Z), 500, 1e-3);
    s.VerUhel = -1 / 57.295779513;
    DoplnStinySlunce(s, 0);
    EXPECT_FALSE(s.ZobrazitStiny);
    NastavPoziciSlunce(s, 0);
    EXPECT_EQ(s.SluncePos, kVychoziSluncePos);
}

TEST(ProjectSun, DateSteps) {
    tVykres v;
    v.Realna = true;
    v.AktMesic = 12;
    v.Stari = 3;
    // The arguments are the year step, then the month step. With Realna on, going from month 12 to
    // 1 also raises Stari from 3 to 4.
    tZmenaDatumu z = ZmenDatum(v, 0, 1);
    EXPECT_EQ(v.AktMesic, 1);
    EXPECT_EQ(v.Stari, 4);
    EXPECT_TRUE(z.PrepocitatPlatna);
    // With Realna off the month still wraps, but Stari stays and only the month is reported as
    // changed.
    v.Realna = false;
    v.AktMesic = 1;
    z = ZmenDatum(v, 0, -1);
    EXPECT_EQ(v.AktMesic, 12);
    EXPECT_EQ(v.Stari, 4);
    EXPECT_FALSE(z.Stari);
    EXPECT_TRUE(z.Mesic);
    z = ZmenDatum(v, 1, 0);  // a year step switches real size on
    EXPECT_TRUE(v.Realna);
    EXPECT_EQ(v.Stari, 5);
    // 500 is the upper limit: a further step changes nothing and reports no change.
    v.Stari = 500;
    z = ZmenDatum(v, 1, 0);
    EXPECT_FALSE(z.Zmeneno());
    EXPECT_EQ(v.Stari, 500);
}

TEST(ProjectSun, PlaceAndSun) {
    tVykres v;
    tStiny st = tStiny::Vychozi();
    // 50° 30' is 50 + 30/60 = 50.5; the longitude stays at the default 15.
    st.ZSirka = {50, 30};
    double s, d;
    DejZemepisnouPolohuProStiny(v, st, s, d);
    EXPECT_EQ(s, 50.5);
    EXPECT_EQ(d, 15);
    // Coordinates set in the drawing win over those of the shadow settings.
    v.GpsPoziceSirka = 49.1;
    v.GpsPoziceDelka = 16.6;
    DejZemepisnouPolohuProStiny(v, st, s, d);
    EXPECT_EQ(s, 49.1);

    // the sun stands where the astronomy puts it at the clock time less the solar offset
    v.AktDen = 21, v.AktMesic = 6;
    st.Cas = {12, 0};
    tSlunce slunce;
    PrepocitejPolohuSlunce(v, st, slunce);
    EXPECT_FALSE(slunce.ZobrazitStiny);  // shadows are off
    EXPECT_EQ(slunce.SluncePos, kVychoziSluncePos);
    st.Akt = true;
    PrepocitejPolohuSlunce(v, st, slunce);
    const double posun = SolarToClockMinutes(st.CasovySystem, 16.6, st.LetniCas, 21, 6);
    double horUhel = 0;
    // SunPositionAt also fills horUhel, so the horizontal angle can be compared only after this
    // call.
    EXPECT_EQ(slunce.VerUhel, SunPositionAt(49.1, 21, 6, st.Cas.Hodiny * 60.0 + st.Cas.Minuty - posun, horUhel));
    EXPECT_EQ(slunce.HorUhel, horUhel);
    EXPECT_TRUE(slunce.ZobrazitStiny);
}
