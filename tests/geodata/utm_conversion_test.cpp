// UTM and the local metric frame: zones and bands by the standard rules
// (180° is zone 60), double-precision eastings and northings that meet PROJ
// within 4 mm over Czechia and Slovakia (zones 33 and 34), southern
// northings with the false northing (positive), the grid convergence's sign
// either side of the central meridian; the frame's two directions are
// inverses for one origin.
#include <gtest/gtest.h>

#include <cmath>

#include "geodata/utm_conversion.h"
#include "proj_oracle.h"

TEST(UtmConversion, ZonesBandsAndExamples) {
    UtmPosition u;
    ASSERT_TRUE(GeoPosition({50, 15}).WgsToUtm(u));
    EXPECT_EQ(u.Zone, 33);
    EXPECT_EQ(u.Band, QLatin1Char('U'));
    EXPECT_NEAR(u.Easting, 500000, 1e-6);
    EXPECT_NEAR(u.Northing, 5538630.703, 0.002);
    EXPECT_FALSE(u.South);

    ASSERT_TRUE(GeoPosition({-33.9, 18.4}).WgsToUtm(u));
    EXPECT_EQ(u.Zone, 34);
    EXPECT_EQ(u.Band, QLatin1Char('H'));
    EXPECT_TRUE(u.South);
    EXPECT_NEAR(u.Northing, 6245888.045, 0.002);  // with the false northing, positive

    struct {
        double sirka, delka;
        bool ok;
        int zona;
        char pas;
    } const pripady[] = {
        {84, 10, true, 32, 'X'}, {84.0001, 10, false, 0, 0}, {-80, 10, true, 32, 'C'},    {-80.0001, 10, false, 0, 0},
        {0, 180, true, 60, 'N'}, {-0.1, -180, true, 1, 'M'}, {72, 0, true, 31, 'X'},      {-72.5, 0, true, 31, 'C'},
        {9, 3, true, 31, 'P'},   {-8, 3, true, 31, 'M'},     {-8.0001, 3, true, 31, 'L'}, {0, 180.1, false, 0, 0},
    };
    for (const auto& p : pripady) {
        UtmPosition r;
        r.Zone = -1;
        EXPECT_EQ(GeoPosition({p.sirka, p.delka}).WgsToUtm(r), p.ok) << p.sirka << " " << p.delka;
        if (!p.ok) {
            EXPECT_EQ(r.Zone, -1);  // untouched
            continue;
        }
        EXPECT_EQ(r.Zone, p.zona) << p.sirka << " " << p.delka;
        EXPECT_EQ(r.Band, QLatin1Char(p.pas)) << p.sirka << " " << p.delka;
        EXPECT_GE(r.Northing, 0);
    }
}

TEST(UtmConversion, GridConvergence) {
    EXPECT_NEAR(GeoPosition({50, 15}).UtmGridConvergence(), 0, 1e-9);
    EXPECT_NEAR(GeoPosition({50, 17}).UtmGridConvergence(), -0.02676, 5e-5);
    EXPECT_NEAR(GeoPosition({50, 13}).UtmGridConvergence(), 0.02676, 5e-5);
    EXPECT_EQ(GeoPosition({84, 13}).UtmGridConvergence(), 0);
}

TEST(UtmConversion, AgreesWithProjWithinFourMillimetres) {
    for (int zona : {33, 34}) {
        std::vector<std::array<double, 3>> body;
        for (double sirka = 47.6; sirka <= 51.15; sirka += 0.25)
            for (int i = 0; i < 15; ++i) body.push_back({zona * 6.0 - 186 + i * 0.4, sirka, 0});
        const auto proj = Cct(
            {QStringLiteral("+proj=utm"), QStringLiteral("+zone=%1").arg(zona), QStringLiteral("+ellps=WGS84")}, body);
        if (proj.empty()) GTEST_SKIP() << "PROJ (cct from proj-bin) is not installed: the reference check is skipped";
        for (size_t i = 0; i < body.size(); ++i) {
            UtmPosition u;
            ASSERT_TRUE(GeoPosition({body[i][1], body[i][0]}).WgsToUtm(u));
            ASSERT_EQ(u.Zone, zona);
            EXPECT_LT(std::hypot(u.Easting - proj[i][0], u.Northing - proj[i][1]), 0.004)
                << body[i][1] << " " << body[i][0];
        }
    }
}

TEST(LocalMetricFrame, DirectionsAreInverses) {
    double s, d;
    ASSERT_TRUE(MetresToGpsPosition(50, 14, 0, 0, s, d));
    EXPECT_EQ(s, 50);
    EXPECT_EQ(d, 14);
    for (auto [x, y] : {std::pair{1234.5, -987.25}, {-50000.0, 30000.0}, {0.001, 0.0}}) {
        double e, n;
        ASSERT_TRUE(MetresToGpsPosition(49.2, 16.6, x, y, s, d));
        ASSERT_TRUE(GpsDifferenceToMetres(49.2, 16.6, s, d, e, n));
        EXPECT_NEAR(e, x, 1e-6);
        EXPECT_NEAR(n, y, 1e-6);
    }
    // One degree of latitude near 50° N is about 111.2 km.
    ASSERT_TRUE(GpsDifferenceToMetres(50, 14, 51, 14, s, d));
    EXPECT_NEAR(d, 111200, 300);
    EXPECT_FALSE(GpsDifferenceToMetres(90, 14, 51, 14, s, d));
}
