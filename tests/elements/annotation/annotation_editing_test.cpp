// Behaviour of the annotation and drafting elements away from the canvas:
// the line-end mark shapes and shortenings for every kind; the dimension
// values and texts for every kind and unit (decimals, trailing zeros,
// thousands separators, prefix, unit, suffix) and resizing to a value;
// point editing of the free text, scale bar, arc, circle, line and
// dimension; sheet defaults of new elements on a print layout; the north
// direction; slope hatch lines; info texts. Degenerate shapes never divide
// by zero.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <numbers>

#include "document/element_list.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/line_end_marks.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/slope_hatching.h"
#include "support/locale_guard.h"
#include "support/test_elements.h"
#include "tests/elements/annotation/annotation_test_support.h"
#include "canvas/drawing_target.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"

namespace {

// The Czech locale groups thousands with a no-break space, so an expected text written with a
// plain space would not compare equal.
const QString kNbsp = QString(QChar(0x00A0));



// Shortens the drag calls below. The third coordinate is zero throughout, as the tests work in the
// plane.
tVrchol V(double x, double y) { return {x, y, 0}; }

}  // namespace

// ---- line-end marks ----

TEST(LineEndMarks, ShorteningAndRoomForEveryKind) {
    // Shortening of the line per unit of mark size, indexed by the numeric value of the kind. The
    // loop uses size 2, so 0.5 here means an expected 1. The factors are exact in binary, which
    // allows the comparison without a tolerance.
    const double zkraceni[] = {0, 1, 1, 0, 0, 0.5, 0.5, 0, 0, 0, 1, 1, 0, 0, 0.5, 0.5, 0, 0.5, 0.5, 0};
    // Room per unit of mark size, in the same index order. It is not the same as the shortening:
    // kinds 3 and 4 shorten the line by 0 and still need a room of 1.
    const double mist[] = {0, 1, 1, 1, 1, .5, .5, .5, .5, .5, 1, 1, 1, 1, .5, .5, .5, .5, .5, .5};
    // Runs past the last kind, 19, on purpose. Values 20 to 24 must give no shape, no shortening
    // and a room of 1, whereas the valid kind 0 has a room of 0.
    for (int v = 0; v < 25; ++v) {
        SCOPED_TRACE(v);
        const auto s = tSipkaKoty(v);
        // A value no kind yields, so a call that left its output untouched would fail the
        // comparison.
        double z = -1;
        DejZkraceniCary(s, 2, z);
        const tTvarSipkyKoty t = TvarSipkyKoty(s, 1, 1, 5, 1, 2);
        EXPECT_EQ(z, v < 20 ? 2 * zkraceni[v] : 0);
        // The shape carries its own shortening, and it has to agree with the separate function, or
        // the line and its mark would leave a gap or overlap.
        EXPECT_EQ(t.Zkraceni, z);
        EXPECT_EQ(DejPomernouDelkuSipky(s), v < 20 ? mist[v] : 1.0);
        EXPECT_EQ(t.Druh == tTvarSipkyKoty::tDruh::Nic, v == 0 || v > 19);
    }
}

TEST(LineEndMarks, FilledNarrowArrowSitsOnTheEndPoint) {
    const tTvarSipkyKoty t = TvarSipkyKoty(tSipkaKoty::skSipkaUzkaPlna, 0, 0, 10, 0, 0.5);
    ASSERT_EQ(t.Druh, tTvarSipkyKoty::tDruh::Mnohouhelnik);
    EXPECT_TRUE(t.Vyplnit);
    ASSERT_EQ(t.Pocet, 3);
    // The full tip angle is 25 degrees, so half of it opens to each side: 0.5 * tan(12.5°) is
    // about 0.111. The next check pins this formula to the number worked out by hand.
    const double w = 0.5 * std::tan(12.5 * std::numbers::pi / 180);
    EXPECT_NEAR(w, 0.111, 0.001);
    // For a filled arrow the tip is point 0 and lies on the end of the line. The base lies 0.5
    // further along towards (10, 0), which is also how far the line is shortened.
    EXPECT_EQ(t.Body[0].X, 0);
    EXPECT_NEAR(t.Body[1].X, 0.5, 1e-12);
    EXPECT_NEAR(t.Body[1].Y, w, 1e-12);
    EXPECT_NEAR(t.Body[2].Y, -w, 1e-12);
    EXPECT_EQ(t.Zkraceni, 0.5);
}

TEST(LineEndMarks, ShapesOfTheOtherKinds) {
    // medium open arrow: 48 degrees, two strokes through the tip
    tTvarSipkyKoty t = TvarSipkyKoty(tSipkaKoty::skSipkaStredniOtevrena, 0, 0, 0, 4, 1);
    // The line runs straight up here, so along the line is y and across it is x. Each stroke ends
    // 1 up and tan(24°), about 0.445, to the side.
    ASSERT_EQ(t.Pocet, 3);
    EXPECT_EQ(t.Druh, tTvarSipkyKoty::tDruh::Lomena);
    EXPECT_NEAR(t.Body[0].X, -std::tan(24 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(t.Body[0].Y, 1, 1e-12);
    // In an open arrow the tip is the middle point, not the first, because a single polyline draws
    // both strokes through it.
    EXPECT_EQ(t.Body[1].X, 0);
    // a heavy tick is a bar of width 0.15 s across the end point at 45 degrees
    t = TvarSipkyKoty(tSipkaKoty::skCarkaSilna, 0, 0, 1, 0, 2);
    // With size 2 the bar is 0.15 * 2 = 0.3 wide and 2 * sqrt(2) long, the diagonal of a square of
    // side 2. Points 0 and 3 span the width, points 0 and 1 the length.
    ASSERT_EQ(t.Pocet, 4);
    EXPECT_TRUE(t.Vyplnit);
    EXPECT_NEAR(std::hypot(t.Body[0].X - t.Body[3].X, t.Body[0].Y - t.Body[3].Y), 0.3, 1e-12);
    EXPECT_NEAR(std::hypot(t.Body[0].X - t.Body[1].X, t.Body[0].Y - t.Body[1].Y), 2 * std::sqrt(2.0), 1e-12);
    // the outlined square with line: closed, side s, centred on the end point
    t = TvarSipkyKoty(tSipkaKoty::skCtverecPrazdnySCarou, 0, 0, 1, 0, 2);
    // Four corners plus the first one repeated, which closes the outline when it is drawn as a
    // polyline.
    ASSERT_EQ(t.Pocet, 5);
    EXPECT_EQ(t.Body[0], t.Body[4]);
    EXPECT_EQ(t.Body[0], (tVectorD2{1, 1}));
    EXPECT_EQ(t.Body[2], (tVectorD2{-1, -1}));
    // No shortening: the line runs on to the end point in the middle of the square.
    EXPECT_EQ(t.Zkraceni, 0);
    // the diamond has its diagonals along and across the line
    t = TvarSipkyKoty(tSipkaKoty::skKosyCtverecPlny, 0, 0, 1, 0, 2);
    EXPECT_EQ(t.Body[0], (tVectorD2{1, 0}));
    EXPECT_EQ(t.Body[1], (tVectorD2{0, 1}));
    // Half of the diagonal of 2, so the line stops at the corner of the diamond that faces it.
    EXPECT_EQ(t.Zkraceni, 1);
}

// Equal points give the mark no direction. The vertices must then fall onto the end point instead
// of becoming NaN from a division by a zero length.
TEST(LineEndMarks, CoincidentPointsCollapseAllButTheDot) {
    for (int v = 1; v < 20; ++v) {
        SCOPED_TRACE(v);
        const tTvarSipkyKoty t = TvarSipkyKoty(tSipkaKoty(v), 3, 4, 3, 4, 1);
        double z;
        DejZkraceniCary(tSipkaKoty(v), 1, z);
        // The shortening depends on kind and size alone, so it stays the same even without a
        // direction.
        EXPECT_EQ(t.Zkraceni, z);
        // A dot needs no direction and keeps its shape. Its Body[0] is the centre and Body[1].X
        // the radius, half of the size, so the vertex check of the other branch does not apply to
        // it.
        if (t.Druh == tTvarSipkyKoty::tDruh::Kruh) {
            EXPECT_EQ(t.Body[0], (tVectorD2{3, 4}));
            EXPECT_EQ(t.Body[1].X, 0.5);
        } else {
            for (int i = 0; i < t.Pocet; ++i) {
                EXPECT_TRUE(std::isfinite(t.Body[size_t(i)].X));
                EXPECT_EQ(t.Body[size_t(i)], (tVectorD2{3, 4}));
            }
        }
    }
}

TEST(LineEndMarks, PickerCaptions) {
    EXPECT_EQ(NazevSipkyKoty(tSipkaKoty::skNic), QStringLiteral("Žádná značka"));
    // The trailing space belongs to the caption, here and in the next one; the comparison is
    // exact.
    EXPECT_EQ(NazevSipkyKoty(tSipkaKoty::skSipkaUzkaPrazdna), QStringLiteral("Šipka 25° prázdná "));
    EXPECT_EQ(NazevSipkyKoty(tSipkaKoty::skSipkaStredniPrazdna), QStringLiteral("Šipka 45° prázdná "));
    EXPECT_EQ(NazevSipkyKoty(tSipkaKoty::skKosyCtverecPrazdnySCarou), QStringLiteral("Kosý čtverec prázdný s čarou"));
    // A value beyond the last kind gives an empty caption.
    EXPECT_TRUE(NazevSipkyKoty(tSipkaKoty(20)).isEmpty());
}

// ---- drawing dimension ----

TEST(DrawingDimension, TextsForEveryDistanceKindAndUnit) {
    // Decimal comma and digit grouping come from the default locale, so the expected texts hold
    // only while Czech is set.
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // One row sets up one dimension: kind, the two measured points, unit, number of decimals,
    // whether trailing zeros stay and whether the unit is written.
    struct tCase {
        int16_t druh;
        tBod p1, p2;
        int16_t jednotka;
        int16_t mist;
        bool nuly, uvadet;
        QString text;
    };
    // The offset (3, -4) tells the kinds apart: kind 1 gives the horizontal 3, kind 2 the vertical
    // 4 without its sign, and kind 3 the true distance 5. Units multiply the metres: 4 m is 0.004
    // km, 40 dm, 400 cm or 4000 mm, and as a percentage 0.04 becomes 4.
    const tCase cases[] = {
        {0, {-2, 0}, {2, 0}, 0, 2, false, false, QStringLiteral("4")},
        {0, {-2, 0}, {2, 0}, 0, 2, true, false, QStringLiteral("4,00")},
        {0, {0, 0}, {2.5, 0}, 0, 2, false, false, QStringLiteral("2,5")},
        {3, {0, 0}, {100, 0}, 0, 0, false, false, QStringLiteral("100")},
        {3, {0, 0}, {1234.5, 0}, 0, 1, false, false, QStringLiteral("1") + kNbsp + QStringLiteral("234,5")},
        {1, {0, 0}, {3, -4}, 0, 2, false, false, QStringLiteral("3")},
        {2, {0, 0}, {3, -4}, 0, 2, false, false, QStringLiteral("4")},
        {3, {0, 0}, {3, -4}, 0, 2, false, true, QStringLiteral("5 m")},
        {0, {0, 0}, {4, 0}, 1, 3, false, true, QStringLiteral("0,004 km")},
        {0, {0, 0}, {4, 0}, 2, 2, false, true, QStringLiteral("40 dm")},
        {0, {0, 0}, {4, 0}, 3, 2, false, true, QStringLiteral("400 cm")},
        {0, {0, 0}, {4, 0}, 4, 2, false, true, QStringLiteral("4") + kNbsp + QStringLiteral("000 mm")},
        {0, {0, 0}, {0.04, 0}, 5, 1, false, true, QStringLiteral("4 %")},
        {0, {0, 0}, {4, 0}, 7, 2, true, true, QStringLiteral("4,00")},  // unknown unit: no conversion, no abbreviation
        {0, {0, 0}, {0, 0}, 0, 2, false, false, QStringLiteral("0")},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        tKotaVykresu k;
        k.Druh = c.druh;
        // Points 1 and 2 are the measured ones. Point 0 places the dimension line and keeps its
        // default, as it has no influence on the value.
        k.BodyKoty[1] = c.p1;
        k.BodyKoty[2] = c.p2;
        k.Jednotka = c.jednotka;
        k.PocetDesetinnychMist = c.mist;
        k.PonechatKoncoveNuly = c.nuly;
        k.UvadetJednotku = c.uvadet;
        EXPECT_EQ(k.DejTextKoty(), c.text);
        tWhoAmi info;
        EXPECT_EQ(k.WhoAmI(&info, nullptr), 41);
        // The info text is the same string as the label, so both must go through the same
        // formatting.
        EXPECT_EQ(info.Info1, c.text);
        EXPECT_EQ(info.KKat, 61);
    }
}

TEST(DrawingDimension, PointKindsReadThePointInThePlan) {
    // With the English locale the decimals below show a point. The pair separator is a semicolon,
    // which cannot be mistaken for a decimal comma.
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tSluzbyGuard g;
    tFakeProjekt projekt;
    tVlastnenePrvky l(&projekt, nullptr, nullptr);
    auto* k = new tKotaVykresu;
    l.Add(k, true);
    k->X = 10;
    k->Y = 20;
    k->Uhel = std::numbers::pi / 2;
    k->BodyKoty[1] = {1, 0};  // turned: (0, 1), so the point lies at (10, 21)
    // The brackets show that prefix and suffix enclose the whole text once, also for kind 6 with
    // its two values.
    k->PredponaTextu = QStringLiteral("[");
    k->PriponaTextu = QStringLiteral("]");
    k->Druh = 4;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[10]"));
    k->Druh = 5;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[21]"));
    k->Druh = 6;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[10; 21]"));
    EXPECT_EQ(k->DejPocetBodu(0), 2);
    // terrain: no service gives 0; with one, relative and above sea level
    k->Druh = 7;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[0]"));
    // The stub mixes both coordinates into one number: 10 + 21 / 100 = 10.21. Had the local point
    // (1, 0) been passed instead of the plan point (10, 21), the text would read 1.
    g.Skript.ZjistiVysku_ = [](tProjektZaklad*, double x, double y, bool nad) { return nad ? 300.25 : x + y / 100; };
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[10.21]"));
    // Kind 10 asks the same service as kind 7 but with the last argument true, hence 300.25.
    k->Druh = 10;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[300.25]"));
    k->Druh = 8;
    // The slope service also writes a hint through its reference argument. The dimension must keep
    // it in LastTroj after the text has been made.
    g.Skript.ZjistiSklon_ = [](tProjektZaklad*, double, double, int32_t& hint) {
        hint = 17;
        return 12.5;
    };
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[12.5]"));
    EXPECT_EQ(k->LastTroj, 17);
    // S-JTSK: no GPS position gives 0 and 0
    k->Druh = 9;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[0; 0]"));
    k->Druh = 11;
    EXPECT_EQ(k->DejTextKoty(), QStringLiteral("[0]"));
}

TEST(DrawingDimension, JtskValuesAreNegated) {
    tSluzbyGuard g;
    // A project with a GPS position. With a plain tFakeProjekt kind 9 yields 0 and 0, so the
    // conversions below would not show in the result.
    struct tGpsProjekt : tFakeProjekt {
        bool DejGpsPozici(double& s, double& d) const override {
            s = 50;
            d = 15;
            return true;
        }
    } projekt;
    tVlastnenePrvky l(&projekt, nullptr, nullptr);
    auto* k = new tKotaVykresu;
    l.Add(k, true);
    k->Druh = 9;
    // Hands the project position through unchanged, since the next stub ignores its input. Both
    // stubs must return true for the conversion to count as successful.
    FakePrikazy().Skript.MetresToGpsPosition = [](double s0, double d0, double, double, double& s, double& d) {
        s = s0;
        d = d0;
        return true;
    };
    FakePrikazy().Skript.WgsToJtsk = [](double, double, double& y, double& x) {
        y = 740000;
        x = 1040000;
        return true;
    };
    // Index 0 is the y value and index 1 the x value, both with the sign turned. The false
    // argument asks for the value without conversion to the chosen unit.
    EXPECT_EQ(k->HodnotaKoty(0, false), -740000);
    EXPECT_EQ(k->HodnotaKoty(1, false), -1040000);
}

TEST(DrawingDimension, DimensionLineOfEachKind) {
    tKotaVykresu k;
    // Starts as true so that the first call has to clear it for a kind with a real dimension line.
    bool podleTextu = true;
    tBod k1, k2;
    k.DejKotovaciCaru(podleTextu, k1, k2);  // aligned, P0 (0, 1) above P1 (-2, 0) - P2 (2, 0)
    EXPECT_FALSE(podleTextu);
    EXPECT_EQ(k1, (tBod{-2, 1}));
    EXPECT_EQ(k2, (tBod{2, 1}));
    k.BodyKoty[2] = k.BodyKoty[1];  // degenerate: no direction, no division by zero
    k.DejKotovaciCaru(podleTextu, k1, k2);
    EXPECT_EQ(k1, k.BodyKoty[1]);
    EXPECT_EQ(k2, k.BodyKoty[1]);
    // The hit test works with the same zero-length line and must also give a finite number.
    EXPECT_TRUE(std::isfinite(k.HowFar(5, 5)));
    k.Druh = 2;
    // For the vertical kind, x comes from P0 and y from the measured points: P0 (3, 9), P1 (0, 1)
    // and P2 (5, 7) give the line from (3, 1) to (3, 7).
    k.BodyKoty = {{{3, 9}, {0, 1}, {5, 7}, {0, 0}}};
    k.DejKotovaciCaru(podleTextu, k1, k2);
    EXPECT_EQ(k1, (tBod{3, 1}));
    EXPECT_EQ(k2, (tBod{3, 7}));
    // A point kind has no second measured point. Both ends fall onto P0 and the flag turns true.
    k.Druh = 8;
    k.DejKotovaciCaru(podleTextu, k1, k2);
    EXPECT_TRUE(podleTextu);
    EXPECT_EQ(k1, (tBod{3, 9}));
    EXPECT_EQ(k2, (tBod{3, 9}));
    // the leader P1-P0 is what the point kinds are hit by
    EXPECT_NEAR(k.HowFar(1.5, 5), 0.0, 1e-12);
}

TEST(DrawingDimension, ResizingToAValue) {
    tKotaVykresu k;
    k.Druh = 1;
    k.BodyKoty[1] = {0, 0};
    k.BodyKoty[2] = {2, std::sqrt(5.0)};  // 3 apart, 2 horizontally
    // The typed value applies to what the kind measures, here the horizontal 2 and not the true
    // distance 3. The points spread about their middle, x = 1, so the ends come to lie at -1.5 and
    // 3.5.
    k.NastavKotuNaHodnotu(5);
    EXPECT_NEAR(std::fabs(k.BodyKoty[2].xx - k.BodyKoty[1].xx), 5, 1e-12);
    EXPECT_NEAR((k.BodyKoty[1].xx + k.BodyKoty[2].xx) / 2, 1, 1e-12);
    EXPECT_NEAR(k.HodnotaKoty(0, true), 5, 1e-12);
    // in centimetres the typed value is centimetres
    k.Jednotka = 3;
    k.NastavKotuNaHodnotu(250);
    // 250 cm is 2.5 m. Passing false reads the value in metres, passing true reads it in the unit
    // of the dimension.
    EXPECT_NEAR(k.HodnotaKoty(0, false), 2.5, 1e-12);
    // a zero-length dimension stays as it is
    k.BodyKoty[2] = k.BodyKoty[1];
    // All the points are copied, so a shift of any one of them would show.
    const auto pred = k.BodyKoty;
    k.NastavKotuNaHodnotu(5);
    EXPECT_EQ(k.BodyKoty, pred);
    // point kinds 4 and 5 move the element
    k.Druh = 5;
    k.NastavKotuNaHodnotu(-7);
    // The measured point becomes the local origin and the element's own position takes over the
    // value. Without that reset the old local offset would be added to it.
    EXPECT_EQ(k.BodyKoty[1], (tBod{0, 0}));
    EXPECT_EQ(k.Y, -7 / 100.0);  // centimetres typed, metres stored
    EXPECT_NEAR(k.HodnotaKoty(0, true), -7, 1e-12);
    k.Druh = 4;
    k.Jednotka = 0;
    k.NastavKotuNaHodnotu(12);
    EXPECT_EQ(k.X, 12);
}

TEST(DrawingDimension, MovedPointRecentresWithoutMovingThePlan) {
    // Covers both ways of recentring: kind 0 on the middle of P1 and P2, kinds 3 and 5 on P1.
    for (int16_t druh : {0, 3, 5}) {
        SCOPED_TRACE(druh);
        tKotaVykresu k;
        k.Druh = druh;
        k.X = 4;
        k.Y = -1;
        // A turned element also checks that the shift of the origin is rotated between local and
        // plan coordinates; at angle 0 such a mistake would stay hidden.
        k.Uhel = 0.3;
        k.ZmenBodCary(0, 1, {}, V(-3, 1));
        // Taken after the drag but before the recentring: the dragged place is what must be
        // preserved, not the default one.
        const tBod predP1 = k.DejAbsBodCary(0, 1), predP2 = k.DejAbsBodCary(0, 2), predP0 = k.DejAbsBodCary(0, 0);
        EXPECT_FALSE(k.ZmenilBod(nullptr, 0, 1));
        const tBod p1 = k.DejAbsBodCary(0, 1), p2 = k.DejAbsBodCary(0, 2), p0 = k.DejAbsBodCary(0, 0);
        EXPECT_NEAR(p1.xx, predP1.xx, 1e-12);
        EXPECT_NEAR(p2.yy, predP2.yy, 1e-12);
        EXPECT_NEAR(p0.xx, predP0.xx, 1e-12);
        // From kind 3 on, P1 itself becomes the origin. Below that, P1 and P2 end up symmetric
        // about it, so their x values cancel out.
        if (druh >= 3)
            EXPECT_EQ(k.BodyKoty[1], (tBod{0, 0}));
        else
            EXPECT_NEAR(k.BodyKoty[1].xx + k.BodyKoty[2].xx, 0, 1e-12);
    }
}

// ---- free text ----

TEST(FreeText, DraggingBoxCorners) {
    // The corners run from 0 at the upper left over the upper right and lower right to 3 at the
    // lower left. The box hangs down from its origin, so its lower edge starts at y = -5. A row
    // gives the new corner and the width, height and origin expected after the drag.
    struct tCase {
        int roh;
        tVrchol nove;
        double sirka, vyska, x, y;
    };
    // box 20 x 5 at (0, 0), not turned
    const tCase cases[] = {
        {0, V(25, 0), 0, 5, 25, 0},       // beyond the right edge: width 0, the point still moves by 25
        {0, V(2, 1), 18, 6, 2, 1},
        {1, V(22, 1), 22, 6, 0, 1},
        {2, V(21, -7), 21, 7, 0, 0},
        {3, V(3, -4), 17, 4, 3, 0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.roh);
        tVolnyText t;
        t.Vynaseci = true;
        // The leader end is stored relative to the origin. When a drag of corner 0, 1 or 3 moves
        // the origin, the end must be shifted back by the same amount.
        const tBod konec = t.DejAbsBodCary(1, 1);
        t.ZmenBodCary(0, c.roh, {}, c.nove);
        EXPECT_EQ(t.MaxSirka, c.sirka);
        EXPECT_EQ(t.MaxVyska, c.vyska);
        EXPECT_EQ(t.X, c.x);
        EXPECT_EQ(t.Y, c.y);
        const tBod po = t.DejAbsBodCary(1, 1);  // the leader end stays in the plan
        EXPECT_NEAR(po.xx, konec.xx, 1e-12);
        EXPECT_NEAR(po.yy, konec.yy, 1e-12);
    }
}

TEST(FreeText, DraggingLeaderPoints) {
    tVolnyText t;  // anchor (1/4 + 0.15, -1/2 - 0.15) = (0.4, -0.65)
    // The end lies hypot(2.4, 2.65), about 3.575, from the anchor. Turned onto the vertical ray it
    // keeps that distance and lands at y = -0.65 + 3.575, about 2.925.
    t.ZmenBodCary(1, 0, Qt::ShiftModifier, V(0.4, 2));  // straight above the anchor
    EXPECT_EQ(t.SipkaX1, 0.4);
    EXPECT_NEAR(t.SipkaX2, 0.4, 1e-12);  // the end turned onto the ray, keeping its distance
    EXPECT_NEAR(t.SipkaY2, -0.65 + std::hypot(-2 - 0.4, 2 + 0.65), 1e-12);
    // With Ctrl, dragging the end to height 3 pulls the bend to the same height.
    t.ZmenBodCary(1, 1, Qt::ControlModifier, V(-5, 3));
    EXPECT_EQ(t.SipkaY1, 3);  // horizontal leader
    EXPECT_FALSE(t.PovolenoOrto(1, 0));
    t.ZarovnaniX = 1;
    EXPECT_TRUE(t.PovolenoOrto(1, 0));
}

TEST(FreeText, PointLinesEnvelopeHitAndInfo) {
    tVolnyText t;
    t.X = 10;
    t.Y = 10;
    EXPECT_EQ(t.DejPocetCar(), 2);
    EXPECT_EQ(t.DejPocetBodu(2), -1);
    EXPECT_EQ(t.DejTypCary(0), 0x4009);
    // DejBodCary gives local coordinates, so the position (10, 10) does not enter; in the plan
    // this corner is at (30, 5).
    EXPECT_EQ(t.DejBodCary(0, 2).v.xx, 20);
    EXPECT_EQ(t.DejBodCary(0, 2).v.yy, -5);
    // the leader (off) is offered for editing but neither hit nor in the envelope
    t.PripravObalku();
    EXPECT_GE(t.Obalka.x1, 10);
    // HowFar returns the square of the distance: 2 * 2 + 2 * 2 = 8.
    EXPECT_NEAR(t.HowFar(8, 12), 4 + 4, 1e-9);  // nearest is the box corner (10, 10)
    t.Vynaseci = true;
    t.PripravObalku();
    // Once switched on, the leader end at local (-2, 2) counts, which is (8, 12) in the plan: it
    // widens the envelope and is hit exactly.
    EXPECT_EQ(t.Obalka.x1, 8);
    EXPECT_NEAR(t.HowFar(8, 12), 0, 1e-12);
    t.Text = QStringLiteral("první\r\ndruhá");
    tWhoAmi info;
    EXPECT_EQ(t.WhoAmI(&info, nullptr), 22);
    // CR and LF each become one space, which is why two stand between the words.
    EXPECT_EQ(info.Info1, QStringLiteral("Text: první  druhá"));
    EXPECT_EQ(info.KKat, -1);
}

TEST(FreeText, NewTextsOnASheetTakeTheSheetDefaults) {
    tVlastnenePrvky list(nullptr, nullptr, FalesneRozvrzeni());
    auto* t = new tVolnyText;
    // The text has to be in the list first: the list carries the print layout, and Changed picks
    // the defaults by it.
    list.Add(t, true);
    t->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(t->Velikost, 10);
    EXPECT_EQ(t->MaxSirka, 200);
    EXPECT_EQ(t->SipkaX2, -20);
    EXPECT_EQ(t->VelikostZnacky, 5);
    tVolnyText v;  // in the plan nothing changes
    v.Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(v.Velikost, 1);
}

TEST(FreeText, RemembersTheLastText) {
    tVolnyText t;
    t.Text = QStringLiteral("vzor");
    // Marks the text bounds as already computed. The remembered copy must come without this mark,
    // so that whoever uses it computes them afresh.
    t.HraniceTextuPripravena = true;
    t.UlozMinulyText();
    ASSERT_NE(MinulyText(), nullptr);
    EXPECT_EQ(MinulyText()->Text, QStringLiteral("vzor"));
    EXPECT_FALSE(MinulyText()->HraniceTextuPripravena);
    // The remembered text is shared by all free texts and outlives this test. Left in place, it
    // would act as a template for texts prepared later.
    UvolniMinulyText();
    EXPECT_EQ(MinulyText(), nullptr);
}

// ---- scale bar and north arrow ----

TEST(ScaleBar, DraggingTheEndKeepsWholeDivisions) {
    tMeritko m;
    m.NejmensiDilek = 2;
    m.ZmenBodCary(0, 0, {}, V(7.4, 3));
    EXPECT_EQ(m.Sirka, 8);  // 3.7 divisions round to 4
    m.ZmenBodCary(0, 0, {}, V(5, 0));
    EXPECT_EQ(m.Sirka, 4);  // 2.5 rounds to even
    m.ZmenBodCary(0, 0, {}, V(0.3, 0));
    EXPECT_EQ(m.Sirka, 2);  // never below one division
    // A division of 0 switches the rounding off, since dividing by it is impossible; the width
    // then follows the pointer.
    m.NejmensiDilek = 0;
    m.ZmenBodCary(0, 0, {}, V(0.3, 0));
    EXPECT_DOUBLE_EQ(m.Sirka, 0.3);
    tWhoAmi info;
    EXPECT_EQ(m.WhoAmI(&info, nullptr), 24);
    EXPECT_EQ(info.KKat, 36);
}

TEST(ScaleBar, ScaleOnASheetAndRepairOfOldFiles) {
    tSluzbyGuard g;
    tMeritko plan;
    EXPECT_EQ(plan.MeritkovyKoeficient(), 1);
    tVlastnenePrvky list(nullptr, nullptr, FalesneRozvrzeni());
    auto* m = new tMeritko;
    list.Add(m, true);
    m->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(m->Sirka, 100);
    EXPECT_EQ(m->NejmensiDilek, 10);
    EXPECT_EQ(m->VelikostPisma, 8);
    // The coefficient is the scale divided by 1000: 1:100 gives 0.1, and the print area's 1:200
    // below gives 0.2.
    EXPECT_DOUBLE_EQ(m->MeritkovyKoeficient(), 0.1);  // no print area: 1:100
    g.Skript.MeritkoNejvetsiOblasti_ = [](tRozvrzeniTisku*) { return 200.0; };
    EXPECT_DOUBLE_EQ(m->MeritkovyKoeficient(), 0.2);
    // A scale set on the bar itself goes before the one of the print area: 500 / 1000 = 0.5,
    // although the service still answers 200.
    m->PouzitMeritko = 500;
    EXPECT_DOUBLE_EQ(m->MeritkovyKoeficient(), 0.5);
    m->PouzitMeritko = 0;
    bool opravil = false, odstranil = false;
    {
        // Inside this block the repair believes that an older file is being loaded. The scope must
        // end before the second repair, which checks the behaviour for current files.
        tLoadedFileVersionScope stary(619, 4);
        m->Oprav(opravil, odstranil);
    }
    EXPECT_TRUE(opravil);
    // In an old file 0 turns into 1000, which is a coefficient of 1, the same as in the plan.
    EXPECT_EQ(m->PouzitMeritko, 1000);
    m->PouzitMeritko = 0;
    // Cleared by hand so that the check below reflects the second repair alone.
    opravil = false;
    m->Oprav(opravil, odstranil);  // a current file keeps "the print area's scale"
    EXPECT_FALSE(opravil);
    EXPECT_EQ(m->PouzitMeritko, 0);
}

TEST(NorthArrow, DirectionFollowsNorthAndTheSheet) {
    tSluzbyGuard g;
    tPlatno kde;
    tFakeProjekt projekt;
    // North is asked for the project of the drawing target. Neither arrow gets a project of its
    // own, as the list further down is made without one.
    kde.Projekt = &projekt;
    tSeverka s;
    s.Uhel = 1;  // the element's own angle plays no part
    EXPECT_NEAR(s.SmerSeveru(kde), std::numbers::pi / 2, 1e-12);
    // The service answers in degrees, clockwise from up, while the result is in radians,
    // counterclockwise from the x axis: 90 degrees turns pi / 2 into 0.
    g.Skript.SeverProjektu_ = [](tProjektZaklad*) { return 90.0; };
    EXPECT_NEAR(s.SmerSeveru(kde), 0, 1e-12);
    tVlastnenePrvky list(nullptr, nullptr, FalesneRozvrzeni());
    auto* n = new tSeverka;
    list.Add(n, true);
    EXPECT_NEAR(n->SmerSeveru(kde), 0, 1e-12);  // a sheet without print areas
    // The rotation of the print area is in radians and is added to the project's north: 0 + pi /
    // 6.
    g.Skript.UhelOtoceniProSeverkuRad_ = [](tRozvrzeniTisku*) { return std::numbers::pi / 6; };
    EXPECT_NEAR(n->SmerSeveru(kde), std::numbers::pi / 6, 1e-12);
    // Switched off, the arrow ignores the rotation of the print area, though the service still
    // reports one.
    n->RozvrzeniTiskuPrizpusobitSmer = false;
    EXPECT_NEAR(n->SmerSeveru(kde), 0, 1e-12);
    n->Changed(tTypZmeny::chNovy, 0, 0);
    EXPECT_EQ(n->Prumer, 30);
    EXPECT_EQ(n->Param(), 28);
}

// ---- drawing tools ----

TEST(DrawnLine, NewLineInfoRecentringAndLength) {
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tKresleniUsecka u;
    tWhoAmi info;
    EXPECT_EQ(u.WhoAmI(&info, nullptr), 56);
    EXPECT_EQ(info.Info1, QStringLiteral("Délka úsečky: 4,00 m"));
    EXPECT_EQ(info.KKat, 76);
    u.X = 1;
    u.Uhel = std::numbers::pi / 2;
    // Moves one end only, so the line is no longer centred on its origin, and the recentring below
    // has something to do.
    u.ZmenBodCary(0, 1, {}, V(4, 2));
    const tBod s = u.DejAbsBodCary(0, 0), e = u.DejAbsBodCary(0, 1);
    // Recentring moves the origin to the middle of the line and adjusts the local ends. Both ends
    // must keep their place in the plan, also with the line turned by 90 degrees.
    u.Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_NEAR(u.DejAbsBodCary(0, 0).xx, s.xx, 1e-12);
    EXPECT_NEAR(u.DejAbsBodCary(0, 1).yy, e.yy, 1e-12);
    EXPECT_NEAR(u.X, (s.xx + e.xx) / 2, 1e-12);
    EXPECT_NEAR(u.ZacatekX + u.KonecX, 0, 1e-12);
    EXPECT_NEAR(u.HowFar(u.X, u.Y), 0, 1e-12);
    u.ZmenDelkuUsecky(10);
    EXPECT_NEAR(u.SpocitejDelku(), 10, 1e-12);
    // Both ends in one point leave no direction to stretch along.
    u.KonecX = u.ZacatekX = 0;
    u.KonecY = u.ZacatekY = 0;
    u.ZmenDelkuUsecky(2);  // a null line is laid along the x axis
    EXPECT_NEAR(u.KonecX - u.ZacatekX, 2, 1e-12);
    EXPECT_EQ(u.KonecY, u.ZacatekY);
}

TEST(DrawnCircle, InfoAndRadiusPoint) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tKresleniKruznice c;
    tWhoAmi info;
    EXPECT_EQ(c.WhoAmI(&info, nullptr), 57);
    EXPECT_EQ(info.Info1, QStringLiteral("Poloměr: 1.50 m, průměr: 3.00 m"));
    EXPECT_EQ(info.Info2, QStringLiteral("plocha 7.07 m², obvod 9.42 m"));
    c.X = 1;
    // Drag points are local to the element: (3, 4) gives the radius 5 although the centre is at x
    // = 1 in the plan.
    c.ZmenBodCary(0, 1, {}, V(3, 4));
    EXPECT_EQ(c.Polomer, 5);
    // The hit test, in contrast, takes plan coordinates. (1, 0) is the centre, 5 away from the
    // ring, and the squared distance is 25.
    EXPECT_NEAR(c.HowFar(1, 0), 25, 1e-12);
    // Dragging the centre by the local (2, 0) adds to the position: 1 + 2 = 3.
    c.ZmenBodCary(0, 0, {}, V(2, 0));
    EXPECT_EQ(c.X, 3);
    EXPECT_EQ(c.DejSrafovani(), &c.Srafovani);
}

TEST(DrawnArc, NewArcAndItsPoints) {
    tKresleniKruhovyOblouk o;
    // A new arc has radius 1.5 and runs from 45 to 135 degrees, so its ends lie 1.5 / sqrt(2),
    // about 1.06, to either side and above the centre.
    const double r = 1.5 / std::sqrt(2.0);
    EXPECT_NEAR(o.DejBodCary(0, 1).v.yy, 1.5, 1e-12);  // middle straight above the centre
    EXPECT_NEAR(o.DejBodCary(0, 2).v.xx, r, 1e-12);
    EXPECT_NEAR(o.DejBodCary(0, 3).v.xx, -r, 1e-12);
    EXPECT_NEAR(o.HowFar(0, 2), 0.25, 1e-12);  // on the arc's side: radial distance
    // The point lies on the full circle but opposite the arc. A purely radial distance would be 0
    // and would wrongly report a hit.
    EXPECT_NEAR(o.HowFar(0, -1.5), std::pow(r, 2) + std::pow(1.5 + r, 2), 1e-9);  // else the nearer end
    // The sweep from 300 over 0 to 20 is 80 degrees, so its middle is 300 + 40 = 340. The plain
    // mean of the two angles, 160, would lie on the wrong side.
    o.PocatecniUhelDeg = 300;  // through 0 degrees: the middle lies at 340
    o.KoncovyUhelDeg = 20;
    EXPECT_NEAR(o.DejBodCary(0, 1).v.xx, 1.5 * std::cos(340 * std::numbers::pi / 180), 1e-12);
}

TEST(DrawnArc, DraggingAPointAcrossTheChordFlipsTheArc) {
    tKresleniKruhovyOblouk o;
    // Opens the drag: the arc keeps its three points as temporary data, which the end of the drag
    // releases again.
    o.Changed(tTypZmeny::chZacinaMenit, 0, 0);
    // the end point (135 degrees) is dragged to 60 degrees: the middle (90)
    // now lies left of the chord, and the arc from 45 to 60 would miss it
    const double a60 = 60 * std::numbers::pi / 180;
    // The new circle goes through the start, the kept middle and the dragged point. All three lie
    // on the old circle here, so centre and radius must come out unchanged.
    o.ZmenBodCary(0, 3, {}, V(1.5 * std::cos(a60), 1.5 * std::sin(a60)));
    EXPECT_NEAR(o.X, 0, 1e-12);
    EXPECT_NEAR(o.Polomer, 1.5, 1e-12);
    EXPECT_NEAR(o.DejBodCary(0, 1).v.yy, 1.5, 1e-12);  // the middle stays where the drag began
    o.Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_EQ(o.DocasnaData, nullptr);
    // Start and end have changed places: the arc now runs from 60 counterclockwise through 90 all
    // the way round to 45, and so still contains the kept middle.
    EXPECT_NEAR(o.PocatecniUhelDeg, 60, 1e-9);
    EXPECT_NEAR(o.KoncovyUhelDeg, 45, 1e-9);
    EXPECT_TRUE(AngleInArc(90, o.PocatecniUhelDeg, o.KoncovyUhelDeg));
    // a drag that keeps the middle on the arc's side exchanges nothing
    o.Changed(tTypZmeny::chZacinaMenit, 0, 0);
    o.ZmenBodCary(0, 3, {}, V(1.5, 0));
    o.Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_NEAR(o.PocatecniUhelDeg, 60, 1e-9);
    EXPECT_NEAR(o.KoncovyUhelDeg, 0, 1e-9);
    // a point dragged onto the line through the two others changes nothing
    o.Changed(tTypZmeny::chZacinaMenit, 0, 0);
    const tBod a = o.DejAbsBodCary(0, 2), b = o.DejAbsBodCary(0, 3);
    const double polomer = o.Polomer;
    // Three points on one line define no circle, so the last valid radius stays.
    o.ZmenBodCary(0, 1, {}, V((a.xx + b.xx) / 2, (a.yy + b.yy) / 2));
    EXPECT_EQ(o.Polomer, polomer);
}

TEST(DrawnArc, MirroringKeepsTheAngles) {
    tKresleniKruhovyOblouk o;
    o.X = 3;
    o.Uhel = 0.5;
    // Mirroring about x = 1 takes the position from 3 to 2 * 1 - 3 = -1. The angles become 180 -
    // 135 = 45 and 180 - 45 = 135: start and end swap, because a mirror reverses the direction of
    // the sweep.
    o.PreklopPrvekVodorovne(1, 0);
    EXPECT_EQ(o.PocatecniUhelDeg, 45);
    EXPECT_EQ(o.KoncovyUhelDeg, 135);
    EXPECT_EQ(o.X, -1);
    EXPECT_NEAR(o.Uhel, 2 * std::numbers::pi - 0.5, 1e-12);
    o.PocatecniUhelDeg = 10;
    o.KoncovyUhelDeg = 50;
    o.PreklopPrvekSvisle(0, 2);
    // The other mirror negates the angles and swaps them: 50 becomes the start 310 and 10 the end
    // 350. The position goes from 0 to 2 * 2 - 0 = 4.
    EXPECT_EQ(o.PocatecniUhelDeg, 310);
    EXPECT_EQ(o.KoncovyUhelDeg, 350);
    EXPECT_EQ(o.Y, 4);
}

TEST(DrawnCurve, ClosingFollowsTheDialogAndExportNames) {
    tKresleniKrivka k;
    EXPECT_EQ(k.DejTypCary(0), 0xF003);
    k.Uzavrit = true;
    // Setting Uzavrit alone is not the whole step; this notification brings the line type in step
    // with it, where bit 8 marks the closed line.
    k.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(k.DejTypCary(0) & 8, 8);
    EXPECT_EQ(k.DejNazevProEsri(), QStringLiteral("Křivka (hranice)"));
    k.Srafovani.NastavPlneSrafovani();
    EXPECT_EQ(k.DejNazevProEsri(), QStringLiteral("Křivka (hranice)"));  // two points only
    int16_t c;
    int32_t b;
    // With a third point the closed and filled curve encloses an area, and its export name changes
    // from boundary to area.
    k.PridejBod(0, 3, c, b);
    EXPECT_EQ(k.DejNazevProEsri(), QStringLiteral("Křivka (plocha)"));
}

TEST(SlopeHatching, HatchLinesOfTheNewElement) {
    tSrafovaniSvahu s;
    s.PripravCache(0, 0, 0);
    ASSERT_EQ(s.CacheSrafy.size(), 5u);
    // Long and short hatches take turns. The edges are 2 apart, so a long one at 100 percent
    // measures 2 and a short one at 40 percent measures 0.8.
    const double delky[] = {2, 0.8, 2, 0.8, 2};
    for (size_t i = 0; i < 5; ++i) {
        const tSrafaSvahu& h = s.CacheSrafy[i];
        EXPECT_NEAR(h.x1, -2 + double(i), 1e-12);
        EXPECT_EQ(h.y1, 1);
        EXPECT_NEAR(std::hypot(h.x2 - h.x1, h.y2 - h.y1), delky[i], 1e-12);
    }
    tWhoAmi info;
    EXPECT_EQ(s.WhoAmI(&info, nullptr), 62);
    EXPECT_EQ(info.KKat, 83);
}

TEST(SlopeHatching, CountsLimitsAndFans) {
    struct tCase {
        double horniDelka, rozestup, dlouhe, kratke, maxDlouhe;
        size_t pocet;
        double prvni, druha;  // lengths of the first two hatches
    };
    // Row 1: an upper edge of 0.5 still gets one full division, and its short hatch aims from
    // (-1.75, 1) at the lower middle (0, -1). Row 2: 150 and -10 percent are limited to 100 and 0.
    // Row 3: the maximum length cuts the long hatch to 1, while the short one stays 40 percent of
    // the full 2. The last two rows: a zero or tiny spacing gives no hatches instead of a division
    // by zero or millions of lines.
    const tCase cases[] = {
        {0.5, 2, 100, 40, 100, 3, 2, 0.4 * std::hypot(1.75, 2.0)},
        {4, 2, 150, -10, 100, 5, 2, 0},
        {4, 2, 100, 40, 1, 5, 1, 0.8},
        {4, 0, 100, 40, 100, 0, 0, 0},
        {4, 2e-6, 100, 40, 100, 0, 0, 0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.horniDelka * 100 + c.rozestup);
        tSrafovaniSvahu s;
        s.Cara(0)->Vrcholy[1].xx = -2 + c.horniDelka;
        s.RozestupDlouhychSraf = c.rozestup;
        s.DlouheSrafyProcent = c.dlouhe;
        s.KratkeSrafyProcent = c.kratke;
        s.DlouheSrafyMaxDelka = c.maxDlouhe;
        s.PripravCache(0, 0, 0);
        ASSERT_EQ(s.CacheSrafy.size(), c.pocet);
        // The rows without hatches have no lengths to compare, and indexing the empty cache would
        // be undefined.
        if (c.pocet < 2) continue;
        const tSrafaSvahu &a = s.CacheSrafy[0], &b = s.CacheSrafy[1];
        EXPECT_NEAR(std::hypot(a.x2 - a.x1, a.y2 - a.y1), c.prvni, 1e-9);
        EXPECT_NEAR(std::hypot(b.x2 - b.x1, b.y2 - b.y1), c.druha, 1e-9);
    }
    // a longer upper edge fans the hatches onto the evenly divided lower edge
    tSrafovaniSvahu f;
    f.Cara(0)->Vrcholy[0].xx = -4;
    f.Cara(0)->Vrcholy[1].xx = 4;
    f.PripravCache(0, 0, 0);
    // The upper edge of 8 with spacing 2 has 4 divisions, hence 5 long and 4 short hatches. The
    // lower edge of 4 is split into the same 8 steps of 0.5, so hatch 2 aims at -2 + 2 * 0.5 = -1.
    ASSERT_EQ(f.CacheSrafy.size(), 9u);
    EXPECT_NEAR(f.CacheSrafy[0].x2, -2, 1e-12);
    EXPECT_NEAR(f.CacheSrafy[8].x2, 2, 1e-12);
    EXPECT_NEAR(f.CacheSrafy[2].x2, -1, 1e-12);
}

TEST(SlopeHatching, AnyChangeDropsTheCacheAndTheHitTestRebuildsIt) {
    tSrafovaniSvahu s;
    s.PripravCache(0, 0, 0);
    s.Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_FALSE(s.CacheSrafyPripravena);
    // The hit test gets no prepared cache here and has to build it itself before it can measure.
    EXPECT_NEAR(s.HowFar(0, 0.5), 0, 1e-12);  // on the middle hatch
    EXPECT_TRUE(s.CacheSrafyPripravena);
}

namespace {

/// A plant element for the label text: a databank index and a count.
class tTestRostlina : public tTestBod {
public:
    tTestRostlina(int index, int pocet, double x, double y) : fIndex(index), fPocet(pocet) {
        X = x;
        Y = y;
    }
    // Passes no plant object, so the name can come only from the databank index; the count goes
    // out through the reference.
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override {
        Rostlina = nullptr;
        Pocet = fPocet;
        return fIndex;
    }
    int fIndex, fPocet;
};

}  // namespace

TEST(FreeText, TextOfTheSelectedPlants) {
    tSluzbyGuard g;
    g.Skript.LatinskyNazevRostliny_ = [](tProjektZaklad*, int32_t i, QString& n) {
        static const char* const kNazvy[] = {"Rosa canina", "acer campestre", "Buxus"};
        if (i < 0 || i > 2) return false;
        n = QString::fromLatin1(kNazvy[i]);
        return true;
    };
    tFakeProjekt projekt;
    tVlastnenePrvky vyber(&projekt, nullptr, nullptr);
    vyber.Add(new tTestBod, true);  // no plant: skipped
    vyber.Add(new tTestRostlina(0, 1, 10, 20), true);
    vyber.Add(new tTestRostlina(1, 1, 0, 0), true);
    vyber.Add(new tTestRostlina(0, 2, 0, 0), true);
    vyber.Add(new tTestRostlina(0, 5, 0, 0), true);
    vyber.Add(new tTestRostlina(7, 3, 0, 0), true);  // not in the bank: left out
    tVolnyText t;
    t.PripravTextProRostliny(vyber);
    // Equal plants are merged, 1 + 2 + 5 = 8, and a count of 1 is not written. The order ignores
    // case: by plain character codes "Rosa" would come before "acer".
    EXPECT_EQ(t.Text, QStringLiteral("acer campestre\r\nRosa canina / 8\r\n"));
    EXPECT_EQ(t.X, 11);  // without a leader: 1 m right of and below the first plant
    EXPECT_EQ(t.Y, 19);
    // The remembered text serves as a template: its size and leader are taken over, its wording is
    // not.
    tVolnyText vzor;
    vzor.Vynaseci = true;
    vzor.Velikost = 3;
    vzor.Text = QStringLiteral("nepřebírá se");
    vzor.UlozMinulyText();
    t.PripravTextProRostliny(vyber);
    EXPECT_EQ(t.Velikost, 3);
    // The position is the first plant minus the leader end: 10 - (-2) = 12 and 20 - 2 = 18.
    EXPECT_EQ(t.X, 12);  // the leader end (-2, 2) falls on the plant
    EXPECT_EQ(t.Y, 18);
    EXPECT_TRUE(t.Text.startsWith(QStringLiteral("acer")));
    UvolniMinulyText();
    tVlastnenePrvky bezProjektu;
    bezProjektu.Add(new tTestRostlina(0, 1, 0, 0), true);
    t.PripravTextProRostliny(bezProjektu);
    // Without a project no names are found. The text left from the previous call must be replaced
    // by an empty one, not kept.
    EXPECT_TRUE(t.Text.isEmpty());
}
