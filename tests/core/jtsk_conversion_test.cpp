// The S-JTSK conversion: the forward chain meets PROJ's Krovak projection
// after the same datum shift within 4 mm over all of Czechia and Slovakia;
// the inverse meets the point it started from everywhere there (also east of
// 19.56° E, where a search around 49° N, 14° E cannot reach) and agrees with
// PROJ's inverse; a point whose position lies outside the accepted area, the
// empty point and a non-finite one are reported as failures.
#include <gtest/gtest.h>

#include <cmath>

#include "core/jtsk_conversion.h"
#include "geodata/proj_oracle.h"

namespace {

constexpr double kStupenM = 111320;  // metres per degree of latitude, near enough for tolerances

/// A grid over Czechia and Slovakia with the margins of both.
std::vector<std::array<double, 3>> Mrizka() {
    std::vector<std::array<double, 3>> r;
    for (double sirka = 47.6; sirka <= 51.15; sirka += 0.25)
        for (double delka = 12.0; delka <= 22.7; delka += 0.35) r.push_back({delka, sirka, 0});
    return r;
}

}  // namespace

TEST(JtskConversion, AreaBoundsAndExamples) {
    JtskPoint b;
    EXPECT_TRUE(WgsToJtsk(50, 14.5, b));
    EXPECT_NEAR(b.Y, 738542.948, 0.01);
    EXPECT_NEAR(b.X, 1053416.644, 0.01);
    for (auto [sirka, delka] : {std::pair{39.999, 15.0}, {50.0, 25.0001}, {NAN, 15.0}, {50.0, INFINITY}}) {
        b = {1, 1};
        EXPECT_FALSE(WgsToJtsk(sirka, delka, b)) << sirka << " " << delka;
        EXPECT_EQ(b.Y, 0);
        EXPECT_EQ(b.X, 0);
    }
    EXPECT_TRUE(WgsToJtsk(40, 5, b));
    EXPECT_TRUE(WgsToJtsk(60, 25, b));
}

TEST(JtskConversion, ConvergenceAndDistance) {
    EXPECT_EQ(JtskMeridianConvergence({740000, 0}), 0.0f);
    EXPECT_EQ(JtskMeridianConvergence({740000, 1040000}), float(7.79866077 * M_PI / 180));
    EXPECT_EQ(JtskPoint({0, 0}).DistanceTo({0.00003, 0.00004}), 0);
    EXPECT_DOUBLE_EQ(JtskPoint({0, 0}).DistanceTo({3, 4}), 5);
}

TEST(JtskConversion, InverseMeetsTheForwardEverywhereInCzechiaAndSlovakia) {
    for (const auto& p : Mrizka()) {
        JtskPoint b;
        ASSERT_TRUE(WgsToJtsk(p[1], p[0], b));
        double sirka, delka;
        ASSERT_TRUE(JtskToWgs(b, sirka, delka)) << p[1] << " " << p[0];
        EXPECT_NEAR(sirka, p[1], 1e-9);
        EXPECT_NEAR(delka, p[0], 1e-9);
    }
    // The far east of Slovakia (Nová Sedlica, 22.56° E).
    JtskPoint b;
    ASSERT_TRUE(WgsToJtsk(49.05, 22.56, b));
    double sirka, delka;
    ASSERT_TRUE(JtskToWgs(b, sirka, delka));
    EXPECT_NEAR(delka, 22.56, 1e-9);
}

TEST(JtskConversion, FailuresAreReportedAsFailures) {
    double sirka = 1, delka = 1;
    EXPECT_FALSE(JtskToWgs({0, 0}, sirka, delka));
    EXPECT_EQ(sirka, 0);
    EXPECT_EQ(delka, 0);
    // Positions south of latitude 40 and west of longitude 5: outside the area.
    JtskPoint jih, zapad;
    ASSERT_TRUE(KrovakForward(35, 15, jih));
    ASSERT_TRUE(KrovakForward(50, 2, zapad));
    for (const JtskPoint& b : {jih, zapad, JtskPoint{NAN, 1e6}, JtskPoint{7e5, INFINITY}, JtskPoint{-4e7, 3e7}}) {
        EXPECT_FALSE(JtskToWgs(b, sirka, delka)) << b.Y << " " << b.X;
        EXPECT_EQ(sirka, 0);
    }
}

TEST(JtskConversion, AgreesWithProjWithinFourMillimetres) {
    const auto mrizka = Mrizka();
    const auto proj = Cct(PipelineWgsToJtsk(), mrizka);
    if (proj.empty()) GTEST_SKIP() << "PROJ (cct from proj-bin) is not installed: the reference check is skipped";
    // Back from the projected points at the Bessel height the forward gave.
    std::vector<std::array<double, 3>> zpet;
    for (const auto& p : proj) zpet.push_back(p);
    const auto projZpet = Cct(QStringList{QStringLiteral("-I")} + PipelineWgsToJtsk(), zpet);
    ASSERT_EQ(projZpet.size(), mrizka.size());
    double nejvic = 0, nejvicZpet = 0;
    for (size_t i = 0; i < mrizka.size(); ++i) {
        JtskPoint b;
        ASSERT_TRUE(WgsToJtsk(mrizka[i][1], mrizka[i][0], b));
        // PROJ writes the east-north form: both values negated.
        const double d = std::hypot(b.Y + proj[i][0], b.X + proj[i][1]);
        nejvic = std::max(nejvic, d);
        EXPECT_LT(d, 0.004) << mrizka[i][1] << " " << mrizka[i][0];
        double sirka, delka;
        ASSERT_TRUE(JtskToWgs({-proj[i][0], -proj[i][1]}, sirka, delka));
        const double dz = std::hypot((sirka - projZpet[i][1]) * kStupenM,
                                     (delka - projZpet[i][0]) * kStupenM * std::cos(sirka * M_PI / 180));
        nejvicZpet = std::max(nejvicZpet, dz);
        EXPECT_LT(dz, 0.004) << mrizka[i][1] << " " << mrizka[i][0];
    }
    RecordProperty("largest_forward_difference_m", QString::number(nejvic).toStdString());
    RecordProperty("largest_inverse_difference_m", QString::number(nejvicZpet).toStdString());
}
