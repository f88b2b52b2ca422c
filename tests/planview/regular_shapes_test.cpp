// The outlines of the regular shapes: each kind's vertices, its refusals,
// and the spirals' ends.
#include <gtest/gtest.h>

#include <cmath>

#include "planview/regular_shapes.h"

namespace {

// Measures from the origin and ignores height, so it gives a vertex's radius only because these
// outlines are centred, or have their pole, at (0, 0).
double Vzdalenost(const tVrchol& v) { return std::hypot(v.xx, v.yy); }

TEST(PravidelnyTvar, ASquareHasItsFourCornersAndTheOpenShapeEndsWhereItStarted) {
    tZadaniTvaru z;
    z.Druh = tDruhTvaru::Obdelnik;
    z.Sirka = 2;
    z.Delka = 2;
    tPravidelnyTvarHodnoty t;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    // Sides of 2 around the origin put the corners at plus and minus 1. The comparison is exact
    // and ordered, so it also fixes the starting corner and the clockwise direction.
    const std::vector<tVrchol> ctverec = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    EXPECT_EQ(t.UzavrenyNoveVrcholy, ctverec);
    // The open outline repeats its first vertex to close the loop: 4 corners + 1 = 5.
    ASSERT_EQ(t.OtevrenyNoveVrcholy.size(), 5u);
    EXPECT_EQ(t.OtevrenyNoveVrcholy.back(), (tVrchol{-1, -1, 0}));
}

TEST(PravidelnyTvar, TheRadiusOfTheInscribedCircleAndOfACircleReachTheCornersFromOutside) {
    tZadaniTvaru z;
    z.PocetVrcholu = 6;
    z.Polomer = 1;
    z.Vepsane = true;
    tPravidelnyTvarHodnoty t;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    ASSERT_EQ(t.UzavrenyNoveVrcholy.size(), 6u);
    // With Vepsane set, the radius of 1 reaches the middle of a side, so a corner lies at 1 /
    // cos(30°) = 1.1547.
    for (const tVrchol& v : t.UzavrenyNoveVrcholy) EXPECT_NEAR(Vzdalenost(v), 1.1547, 1e-4);
    EXPECT_NEAR(double(t.UzavrenyNoveVrcholy[0].xx), 1.1547, 1e-4);
    // Clockwise: the second vertex lies below the x axis.
    EXPECT_LT(double(t.UzavrenyNoveVrcholy[1].yy), 0);

    // Without Vepsane the radius reaches the corners themselves. The same t is filled again, so
    // each call has to replace the earlier vertices, not append to them.
    z.Vepsane = false;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    EXPECT_NEAR(Vzdalenost(t.UzavrenyNoveVrcholy[3]), 1, 1e-12);

    z.Druh = tDruhTvaru::Kruh;
    z.PocetVrcholu = 36;
    z.TypVrcholu = 1;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    ASSERT_EQ(t.UzavrenyNoveVrcholy.size(), 36u);
    // Neighbouring vertices are 10° apart, so each lies at 1 / cos(5°), about 1.0038, just outside
    // the circle of radius 1.
    EXPECT_NEAR(Vzdalenost(t.UzavrenyNoveVrcholy[7]), 1 / std::cos(M_PI / 36), 1e-12);
    EXPECT_EQ(t.UzavrenyNoveVrcholy[7].zp, 1);
}

TEST(PravidelnyTvar, AnArchimedeanSpiralOpensByItsStepPerTurnAndEndsAtItsRadius) {
    tZadaniTvaru z;
    z.Druh = tDruhTvaru::Spirala;
    z.Polomer = 1;
    z.PrirustekPolomeru = 0.5;
    z.SpiralaPocetVrcholu = 4;
    tPravidelnyTvarHodnoty t;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    EXPECT_TRUE(t.UzavrenyNoveVrcholy.empty());
    // A radius of 1 at 0.5 per turn takes 2 turns; 2 * 4 steps and the starting point make 9
    // vertices.
    ASSERT_EQ(t.OtevrenyNoveVrcholy.size(), 9u);
    EXPECT_NEAR(double(t.OtevrenyNoveVrcholy.front().xx), 0, 1e-12);
    EXPECT_NEAR(double(t.OtevrenyNoveVrcholy.back().xx), 1, 1e-12);
    EXPECT_NEAR(double(t.OtevrenyNoveVrcholy.back().yy), 0, 1e-12);
    // A quarter turn on: counter-clockwise, an eighth of the radius out.
    EXPECT_NEAR(double(t.OtevrenyNoveVrcholy[1].yy), 0.125, 1e-12);
}

TEST(PravidelnyTvar, ALogarithmicSpiralStartsAtItsDistanceFromThePole) {
    tZadaniTvaru z;
    z.Druh = tDruhTvaru::Spirala;
    z.Logaritmicka = true;
    z.Polomer = 5;
    z.SpiralaPocetVrcholu = 72;
    z.VzdalenostOdPolu = 0.2;
    // This is ln(1.618034) / (π / 2), so a quarter turn multiplies the distance by 1.618034. At 72
    // vertices per turn, that is 18 vertices on.
    z.KoeficientStoupani = 0.30634896253;
    tPravidelnyTvarHodnoty t;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    ASSERT_GT(t.OtevrenyNoveVrcholy.size(), 72u);
    EXPECT_NEAR(double(t.OtevrenyNoveVrcholy.front().xx), 0.2, 1e-12);
    for (const tVrchol& v : t.OtevrenyNoveVrcholy) EXPECT_LE(Vzdalenost(v), 5 + 1e-9);
    // The golden spiral grows by the golden ratio per quarter turn.
    EXPECT_NEAR(Vzdalenost(t.OtevrenyNoveVrcholy[18]) / 0.2, 1.618034, 1e-5);

    // A start beyond the outer radius of 5 is no refusal: the call succeeds with an empty outline,
    // and the vertices of the previous call must be gone.
    z.VzdalenostOdPolu = 6;
    ASSERT_TRUE(VytvorPravidelnyTvar(z, t));
    EXPECT_TRUE(t.OtevrenyNoveVrcholy.empty());
}

TEST(PravidelnyTvar, ValuesThatGiveNoShapeAreRefused) {
    struct tPripad {
        const char* Co;
        tZadaniTvaru Z;
    };
    // Puts n into both vertex counts and r into every size, so one helper serves each kind
    // whichever fields it reads.
    auto zadani = [](tDruhTvaru d, int n, double r) {
        tZadaniTvaru z;
        z.Druh = d;
        z.PocetVrcholu = n;
        z.Polomer = r;
        z.Poloosa1 = z.Poloosa2 = r;
        z.Sirka = z.Delka = r;
        z.SpiralaPocetVrcholu = n;
        z.PrirustekPolomeru = 0.5;
        return z;
    };
    const tPripad pripady[] = {
        {"two vertices", zadani(tDruhTvaru::Mnohouhelnik, 2, 1)},
        {"too many vertices", zadani(tDruhTvaru::Kruh, 10001, 1)},
        {"a tiny radius", zadani(tDruhTvaru::Mnohouhelnik, 5, 0.0005)},
        {"a flat rectangle", zadani(tDruhTvaru::Obdelnik, 0, 0.001)},
        {"a flat ellipse", zadani(tDruhTvaru::Elipsa, 48, 0)},
        {"a spiral of three per turn", zadani(tDruhTvaru::Spirala, 3, 1)},
    };
    for (const tPripad& p : pripady) {
        tPravidelnyTvarHodnoty t;
        EXPECT_FALSE(VytvorPravidelnyTvar(p.Z, t)) << p.Co;
    }
    tZadaniTvaru z = zadani(tDruhTvaru::Spirala, 8, 1);
    // Only the step changes from the helper's 0.5, so the refusal is due to it: radius 1 would
    // need 200 turns.
    z.PrirustekPolomeru = 0.005;
    tPravidelnyTvarHodnoty t;
    EXPECT_FALSE(VytvorPravidelnyTvar(z, t));
}

}  // namespace
