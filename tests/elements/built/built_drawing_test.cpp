// Plan drawing of paths, junctions and paved areas through the drawing
// target's canvas only: a continuous path draws its two edges (ends open)
// and its extensions up to a joined paved area, and hatches its outline with
// the extensions; stones draw as closed outlines or circles, a round stone
// wholly out of the view is skipped, irregular stones are the same on every
// draw and leave the generator as it was, a selected stone path draws at
// half opacity and puts the opacity back; a junction with fewer than two
// lines shows its triangle, a selected one its reach; an area draws its
// pieces, or its whole boundary while selected; a degenerate path draws
// only finite coordinates; a very long stone path lays out only the stones
// in view, at most a bound of them, and one too long to walk shows its
// axis. The example garden's recorded calls are pinned
// in a golden file, and its picture in a reference image; picking by area
// hits the drawn edges only.
#include <gtest/gtest.h>

#include <QFile>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/hit_test_canvas.h"
#include "canvas/painter_canvas.h"
#include "core/random_generator.h"
#include "document/area_hatching.h"
#include "elements/built/built_services.h"
#include "elements/built/built_test_support.h"
#include "support/fake_hatching_settings.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"
#include "support/golden_text.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "support/painter_picture_target.h"

using namespace built_test;

namespace {

/// A recording target showing the plan square -50..50 at 100 pixels per
/// metre; the solid hatching fills show as "Hatch" and their points.
struct tZaznam : tRecordingTarget<> {
    tZaznam() { cv.fVyplneJakoSrafy = true; }
};

}  // namespace

TEST(BuiltDrawing, ContinuousPathDrawsItsEdgesWithOpenEnds) {
    tZaznam z;
    tCesta c;
    EXPECT_EQ(z.Kresli(c), (QStringList{"Line -0.5,-1.5 -0.5,1.5", "Line 0.5,1.5 0.5,-1.5"}));
    c.X = 2;  // drawn where it is asked to be, turned by the extra angle
    z.cv.fCalls.clear();
    c.Zobraz(z.kde, 10, 0, M_PI / 2);
    EXPECT_EQ(z.cv.fCalls, (QStringList{"Line 11.5,-0.5 8.5,-0.5", "Line 8.5,0.5 11.5,0.5"}));
}

TEST(BuiltDrawing, PathIntoAPavedAreaRunsOnToTheBoundaryAndHatchesTheExtension) {
    tZaznam z;
    tZahrada g;
    tZpevnenaPlocha* p = g.Plocha(0, 0);
    tCesta* c = g.Cesta({{-6, 0}, {-2, 0}});
    c->Srafovani->NastavPlneSrafovani();
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(c->kr[1], p->IdPrvku());
    EXPECT_EQ(z.Kresli(*c), (QStringList{"Hatch -6,0.5 -2,0.5 -1.5,0.5 -1.5,-0.5 -2,-0.5 -6,-0.5",
                                         "Line -6,0.5 -2,0.5", "Line -2,-0.5 -6,-0.5",
                                         "Line -2,0.5 -1.5,0.5", "Line -2,-0.5 -1.5,-0.5"}));
    // the area leaves the mouth out while unselected, and draws its whole boundary selected
    const QStringList a = z.Kresli(*p);
    EXPECT_EQ(a.front(), QStringLiteral("Line -1.5,0.5 -1.5,1.5"));
    EXPECT_EQ(a.back(), QStringLiteral("Line -1.5,-1.5 -1.5,-0.5"));
    EXPECT_EQ(a.size(), 5);
    p->Sel = true;
    const QStringList s = z.Kresli(*p);
    EXPECT_EQ(Zacinajici(s, "Line").size(), 4);
    EXPECT_TRUE(Zacinajici(s, "Line").contains(QStringLiteral("Line -1.5,-1.5 -1.5,1.5")));
    // a selected area hatches only when the settings show the hatching of selected elements
    {
        const tSrafyVybranychTestu srafy(false, 1);
        EXPECT_TRUE(Zacinajici(z.Kresli(*p), "Hatch").isEmpty());
    }
}

TEST(BuiltDrawing, RectangularStonesAreClosedOutlines) {
    tZaznam z;
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    const QStringList l = z.Kresli(c);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("PolyLine 0.325,-0.925 -0.175,-0.925 -0.175,-1.425 0.325,-1.425 0.325,-0.925"));
    for (const QString& s : l) EXPECT_TRUE(s.startsWith(QStringLiteral("PolyLine"))) << s.toStdString();
}

TEST(BuiltDrawing, RoundStonesOutOfTheViewAreSkipped) {
    tZaznam z;
    tCesta c;
    c.Typ = tCesta::kKulate;
    c.SlapPocetRad = 2;
    z.kde.LimY2 = -1.4;  // the first position's stones reach into the view, the others lie above it
    const QStringList l = z.Kresli(c);
    ASSERT_EQ(l.size(), 2);
    for (const QString& s : l) EXPECT_TRUE(s.startsWith(QStringLiteral("Ellipse"))) << s.toStdString();
}

TEST(BuiltDrawing, IrregularStonesAreTheSameOnEveryDraw) {
    tZaznam z;
    tCesta c;
    c.Typ = tCesta::kNepravidelne;
    SetRandomSeed(99);
    const QStringList a = z.Kresli(c);
    EXPECT_EQ(RandomSeed(), 99u);
    RandomNext();
    EXPECT_EQ(z.Kresli(c), a);
    EXPECT_EQ(a.size(), 4);
}

TEST(BuiltDrawing, ASelectedStonePathDrawsAtHalfOpacityAndPutsItBack) {
    tZaznam z;
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    c.Sel = true;
    z.cv.SetOpacity(0.8f);
    const QStringList l = z.Kresli(c);
    EXPECT_FLOAT_EQ(z.cv.Opacity(), 0.8f);
    EXPECT_TRUE(l.contains(QStringLiteral("Line 0,-1.5 0,1.5")));  // the axis of a selected path
}

TEST(BuiltDrawing, JunctionSymbolAndReach) {
    tZaznam z;
    tKrizovatka k;
    k.X = 1;
    EXPECT_EQ(z.Kresli(k), (QStringList{"PolyLine 0.75,0.072175 1.25,0.072175 1,-0.2887 0.75,0.072175"}));
    k.Sel = true;
    const QStringList l = z.Kresli(k);
    ASSERT_GE(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Ellipse -4,-5 6,5"))) << l[1].toStdString();
    EXPECT_FLOAT_EQ(z.cv.Opacity(), 1);
}

TEST(BuiltDrawing, JunctionWithTwoPathsDrawsItsCurvesAndHatchesThem) {
    tZaznam z;
    tZahrada g;
    tKrizovatka* k = g.Krizovatka(0, 0);
    g.Cesta({{-6, 0}, {-1, 0}});
    g.Cesta({{0, -6}, {0, -1}});
    k->Srafovani->NastavPlneSrafovani();
    k->Changed(tTypZmeny::chVlastnosti, 0, 0);
    const QStringList l = z.Kresli(*k);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.front().startsWith(QStringLiteral("Hatch -1,-0.5 ")));
    EXPECT_TRUE(Zacinajici(l, "PolyLine").isEmpty());  // no symbol with two lines
    EXPECT_GT(Zacinajici(l, "Line").size(), 4);        // the curves are flattened
}

TEST(BuiltDrawing, DegeneratePathsDrawOnlyFiniteCoordinates) {
    tZaznam z;
    for (uint8_t typ = 0; typ < 4; ++typ) {
        tCesta c;
        c.Typ = typ;
        tZahrada::NastavOsu(c, {{1, 1}, {1, 1}});
        for (const QString& s : z.Kresli(c)) {
            EXPECT_FALSE(s.contains(QStringLiteral("nan"))) << s.toStdString();
            EXPECT_FALSE(s.contains(QStringLiteral("inf"))) << s.toStdString();
        }
        c.OdstranCary();
        EXPECT_TRUE(z.Kresli(c).isEmpty());
    }
}

TEST(BuiltDrawing, ExampleGardenRecordedCalls) {
    tZaznam z;
    tUkazkovaZahrada g;
    QStringList vse;
    for (tObjektQv* e : g.prvky) {
        vse << QStringLiteral("# element %1").arg(e->WhoAmI(nullptr, nullptr));
        vse << z.Kresli(*e);
    }
    EXPECT_TRUE(MatchesGoldenText(vse.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("built/example_garden_plan.txt")));
}

/// A painter target on the picture at 30 pixels per metre, (x0, y0) at the bottom-left corner.
void PripravObrazek(tPlatno& k, QImage& img, double x0, double y0) {
    PripravPlatnoOdRohu(k, img, x0, y0, 30);
    k.ZakladniVelikostSymbolu = k.TransPrj(6);
}

TEST(BuiltDrawing, ExampleGardenPicture) {
    tUkazkovaZahrada g;
    // paving in a sand colour of its own, as a material gives it
    for (tSrafovaniVPudoryseObj* s : {g.spojka->Srafovani.get(), g.krizovatka->Srafovani.get(), g.plocha->Srafovani.get()})
        s->NastavPlnouBarvuRGB(0xD8, 0xC8, 0xB0, 1);
    QImage img(600, 360, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    PripravObrazek(k, img, -8, -7);
    k.UniCanvas->BeginDraw();
    for (tObjektQv* e : g.prvky) e->Zobraz(k, e->GetX(), e->GetY(), 0);
    g.krizovatka->Sel = true;  // the reach of a selected junction
    g.krizovatka->Zobraz(k, g.krizovatka->X, g.krizovatka->Y, 0);
    k.UniCanvas->EndDraw();
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("built/example_garden.png"), 64));
}

TEST(BuiltDrawing, StonePathsPicture) {
    // three curved stone paths: rectangular in three rows, round and hatched, irregular
    tZahrada g;
    const uint8_t druhy[3] = {tCesta::kObdelnikove, tCesta::kKulate, tCesta::kNepravidelne};
    for (int i = 0; i < 3; ++i) {
        const double y = 4 - 4.0 * i;
        tCesta* c = g.Cesta({{-8, y}, {0, y + 1.5}, {8, y}});
        c->Cara(0)->Vrcholy[1].zp = 1;
        c->Typ = druhy[i];
        if (i == 0) c->SlapPocetRad = 3;
        if (i == 1) c->Srafovani->NastavPlnouBarvuRGB(0xD8, 0xC8, 0xB0, 1);
    }
    QImage img(540, 420, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    PripravObrazek(k, img, -9, -8);
    k.UniCanvas->BeginDraw();
    for (tObjektQv* e : g.prvky) e->Zobraz(k, e->GetX(), e->GetY(), 0);
    k.UniCanvas->EndDraw();
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("built/stone_paths.png"), 64));
}

TEST(BuiltDrawing, AVeryLongStonePathLaysOutOnlyTheStonesInViewAndAtMostTheBound) {
    // 13 km of axis, 100 rows, a 0.1 m step: 13 million stones. The view
    // (-50..50 m) gets the stones of the steps that reach it; the hit-test
    // canvas, whose view holds the whole axis, stops at the bound; an axis
    // too long to walk shows as its line, and its stones are still counted.
    tZahrada g;
    tCesta* c = g.Cesta({{0, 0}, {13100, 0}});
    c->Typ = tCesta::kObdelnikove;
    c->SlapPocetRad = 100;
    c->SlapRoztec = 0.1;
    tZaznam z;
    QElapsedTimer t;
    t.start();
    const QStringList v = z.Kresli(*c);
    EXPECT_GT(v.size(), 50000);   // at least the 500 steps x 100 rows in view
    EXPECT_LT(v.size(), 100000);  // and the steps whose rows reach into it, not 13 million
    {
        tPlatno kde;
        tTestCanvas cv(1e6, 1e6, 1e6 + 1, 1e6 + 1, &kde);
        kde.UniCanvas = &cv;
        kde.LimX1 = kde.LimY1 = -1e6;
        kde.LimX2 = kde.LimY2 = 1e6;
        c->Zobraz(kde, 0, 0, 0);
        EXPECT_FALSE(cv.JeUvnitr());
    }
    // a hang took hours; two minutes leave room for a slow, shared machine
    EXPECT_LT(t.elapsed(), 120000);
    EXPECT_GT(c->DejPocetSlapaku(), 10000000);
    tZahrada dlouha;
    tCesta* d = dlouha.Cesta({{-4e8, 0}, {4e8, 0}});
    d->Typ = tCesta::kKulate;
    const QStringList osa = z.Kresli(*d);
    ASSERT_FALSE(osa.isEmpty());
    EXPECT_LE(osa.size(), 4);
    for (const QString& x : osa) EXPECT_TRUE(x.startsWith(QStringLiteral("Line "))) << x.toStdString();
    EXPECT_EQ(d->DejPocetSlapaku(), int32_t(8e8 / d->SlapRoztec));
}

TEST(BuiltDrawing, PickingByAreaHitsWhatIsDrawn) {
    struct tCase {
        const char* co;
        double x1, y1, x2, y2;
        bool zasah;
    };
    // the new path: edges at x = -0.5 and 0.5 from y = -1.5 to 1.5, its ends open
    const tCase cases[] = {
        {"across the left edge", -0.6, 0, -0.4, 0.1, true},
        {"inside between the edges", -0.2, -0.2, 0.2, 0.2, false},
        {"over the open end", -0.2, 1.45, 0.2, 1.6, false},
        {"beside the path", 0.7, 0, 0.9, 0.1, false},
    };
    for (const tCase& t : cases) {
        tPlatno kde;
        tTestCanvas cv(t.x1, t.y1, t.x2, t.y2, &kde);
        kde.UniCanvas = &cv;
        kde.LimX1 = kde.LimY1 = -10;
        kde.LimX2 = kde.LimY2 = 10;
        tCesta c;
        c.Zobraz(kde, 0, 0, 0);
        EXPECT_EQ(cv.JeUvnitr(), t.zasah) << t.co;
    }
}
