// Plan drawing of the annotation and drafting elements through the
// recording canvas (golden call lines) and a few rendered references: line
// ends and their shortenings, the free text's placement offsets and tight
// frame, the scale bar's divisions and numbers in the plan and on a sheet,
// the north arrow's direction and visibility, the dimension's lines, marks
// and text placement (flips, alignment), hatching of circles and curves
// through the hatching service, the slope hatching's edges. Degenerate
// shapes draw nothing wrong (no NaN reaches the canvas).
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/slope_hatching.h"
#include "support/locale_guard.h"
#include "support/fake_hatching_settings.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"
#include "support/reference_image.h"
#include "support/test_elements.h"
#include "support/painter_picture_target.h"
#include "tests/elements/annotation/annotation_test_support.h"

namespace {


/// The recording canvas with fixed-pitch text metrics, or without metrics at all.
class tCanvasSMetrikami : public tRecordingCanvas {
public:
    explicit tCanvasSMetrikami(tPlatno* k) : tRecordingCanvas(k) { fPevnePismo = true; }
    bool fMetriky = true;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        std::unique_ptr<tUniCanvasTextLayout> l = tRecordingCanvas::CreateTextLayout(p);
        if (!l || fMetriky) return l;
        return std::make_unique<tUniCanvasTextLayout>(fPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle);
    }
};

/// A target over the plan rectangle (-50, -50)..(50, 50) at 10 pixels per metre.
struct tZaznam : tRecordingTarget<tCanvasSMetrikami> {
    tZaznam() : tRecordingTarget(10, 50) { kde.Pozadi = 0xFFFFFF; }
};

bool BezNan(const QStringList& l) {
    for (const QString& s : l)
        if (s.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || s.contains(QStringLiteral("inf"))) return false;
    return true;
}

}  // namespace

// ---- drawn line and marks ----

TEST(AnnotationDrawing, DrawnLineMarksShrinkOnShortLines) {
    tZaznam z;
    tKresleniUsecka u;
    u.ZacatekX = 0;
    u.KonecX = 0.6;
    u.ZnackaNaKonciCary1 = u.ZnackaNaKonciCary2 = tSipkaKoty::skSipkaUzkaPlna;
    const QStringList c = z.Kresli(u, 0, 0);
    ASSERT_EQ(c.size(), 3) << c.join('\n').toStdString();
    // each mark at 0.3: the line runs between the two bases
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("Polygon 0,0 0.3,0.0665"))) << c[0].toStdString();
    EXPECT_TRUE(c[1].startsWith(QStringLiteral("Polygon 0.6,0 0.3,-0.0665"))) << c[1].toStdString();
    EXPECT_EQ(c[2], QStringLiteral("Line 0.3,0 0.3,0"));
    u.ZnackaNaKonciVelikost = 0;  // size 0: no mark, no shortening
    EXPECT_EQ(z.Kresli(u, 0, 0), QStringList{QStringLiteral("Line 0,0 0.6,0")});
}

TEST(AnnotationDrawing, MarksWithLineLeaveTheLineWhole) {
    tZaznam z;
    tKresleniUsecka u;  // (-2, 0) to (2, 0), drawn at (10, 0) turned by 90 degrees
    for (tSipkaKoty s : {tSipkaKoty::skSipkaUzkaPrazdnaSCarou, tSipkaKoty::skTeckaPrazdnaSCarou,
                         tSipkaKoty::skSipkaStredniPrazdnaSCarou, tSipkaKoty::skCtverecPrazdnySCarou,
                         tSipkaKoty::skKosyCtverecPrazdnySCarou}) {
        u.ZnackaNaKonciCary2 = s;
        const QStringList c = z.Kresli(u, 10, 0, std::numbers::pi / 2);
        EXPECT_EQ(c.last(), QStringLiteral("Line 10,-2 10,2")) << int(s);
    }
    u.ZnackaNaKonciCary2 = tSipkaKoty::skTeckaPlna;
    const QStringList c = z.Kresli(u, 10, 0, std::numbers::pi / 2);
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("Ellipse 9.75,2.25 10.25,1.75"))) << c[0].toStdString();
    EXPECT_FALSE(c[0].contains(QStringLiteral("clear")));  // the dot is filled
    EXPECT_EQ(c.last(), QStringLiteral("Line 10,-2 10,1.75"));
    EXPECT_EQ(z.cv.Brush.GetStyle(), tUniBrush::bsClear);
}

TEST(AnnotationDrawing, ZeroLengthLineWithMarksDrawsNoNan) {
    tZaznam z;
    tKresleniUsecka u;
    u.ZacatekX = u.KonecX = 1;
    u.ZnackaNaKonciCary1 = tSipkaKoty::skCtverecPlny;
    u.ZnackaNaKonciCary2 = tSipkaKoty::skCarkaSilna;
    const QStringList c = z.Kresli(u, 0, 0);
    EXPECT_TRUE(BezNan(c)) << c.join('\n').toStdString();
    EXPECT_EQ(c, QStringList{QStringLiteral("Line 1,0 1,0")});  // marks of size 0 are left out
}

// ---- free text ----

TEST(AnnotationDrawing, FreeTextPlacementOffsetsAndTightFrame) {
    struct tCase {
        uint8_t zx, zy;
        double x1, y1, x2, y2;  // tight frame in the element frame
    };
    // box 20 x 5, text "Text" of size 1: 2 wide, 1 high; gap 0.15
    const tCase cases[] = {
        {0, 0, 0, 0, 2.3, -1.3},          {1, 0, 8.85, 0, 11.15, -1.3},  {2, 0, 17.7, 0, 20, -1.3},
        {0, 1, 0, -3.7, 2.3, -5},         {0, 2, 0, -1.85, 2.3, -3.15},  {2, 1, 17.7, -3.7, 20, -5},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.zx * 10 + c.zy);
        tZaznam z;
        tVolnyText t;
        t.X = 10;
        t.Y = 20;
        t.ZarovnaniX = c.zx;
        t.ZarovnaniY = c.zy;
        z.Kresli(t);
        ASSERT_TRUE(t.HraniceTextuPripravena);
        EXPECT_NEAR(t.HraniceTextu[0].X, 10 + c.x1, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[0].Y, 20 + c.y1, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[2].X, 10 + c.x2, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[2].Y, 20 + c.y2, 1e-9);
        EXPECT_EQ(t.DejPocetCar(), 3);
        EXPECT_NEAR(t.DejBodCary(2, 1).v.xx, c.x2, 1e-9);
    }
}

TEST(AnnotationDrawing, FreeTextWithoutMetricsKeepsAlignedOffsetsAtZero) {
    tZaznam z;
    z.cv.fMetriky = false;
    tVolnyText t;
    t.ZarovnaniX = 1;
    t.ZarovnaniY = 0;
    const QStringList c = z.Kresli(t, 0, 0);
    EXPECT_FALSE(t.HraniceTextuPripravena);
    // centred: offset 0 across; top: the gap down
    EXPECT_EQ(Zacinajici(c, QStringLiteral("DrawText")),
              QStringList{QStringLiteral("DrawText at 0,-0.15 colour 000000 xscale 1")});
}

TEST(AnnotationDrawing, FreeTextGolden) {
    tZaznam z;
    tVolnyText t;
    t.X = 1;
    t.Y = 2;
    t.Ramecek = true;
    t.Vynaseci = true;
    t.ZnackaNaKonciCary = tSipkaKoty::skSipkaStredniOtevrena;
    t.PozadiBarvaBgra = 0xFFFFFFFFu;  // white stands for the view's background
    z.kde.Pozadi = 0x102030;
    const QStringList c = z.Kresli(t);
    const QStringList ocekavane = {
        QStringLiteral("PolyLine -0.489034,3.80386 -1,4 -0.803859,3.48903"),
        QStringLiteral("Line 0.8,2.2 -1,4"),
        QStringLiteral("Text 'Text' at 0,0 box 19.7x4.7 size 1 angle 0 align 0,0 'Arial'"),
        QStringLiteral("Polygon 1,2 3.3,2 3.3,0.7 1,0.7 pen ff000000 w1 s0 brush 102030"),
        QStringLiteral("DrawText at 1.15,1.85 colour 000000 xscale 1"),
    };
    EXPECT_EQ(c, ocekavane) << c.join('\n').toStdString();
}

TEST(AnnotationDrawing, FreeTextOfSizeZeroDrawsOnlyItsLeader) {
    tZaznam z;
    tVolnyText t;
    t.Velikost = 0;
    t.Ramecek = true;
    t.PozadiBarvaBgra = 0xFF00FF00u;
    t.Vynaseci = true;
    const QStringList c = z.Kresli(t, 0, 0);
    EXPECT_EQ(c, QStringList{QStringLiteral("Line -0.2,0.2 -2,2")});
    t.Sel = true;  // a selected text still shows its handles
    EXPECT_GT(z.Kresli(t, 0, 0).size(), 1);
}

TEST(AnnotationDrawing, ARectangleAroundTheDrawnTextSelectsIt) {
    // The box a new text wraps in is 20 m by 5 m, far larger than the word
    // "Text" at 1 m: once drawn, the text's own box is its extent and its
    // selection frame.
    tZaznam z;
    tVlastnenePrvky prvky(nullptr, nullptr, nullptr);
    auto* t = new tVolnyText;
    t->X = 10;
    t->Y = 20;
    prvky.Add(t, true);
    z.Kresli(*t);
    ASSERT_TRUE(t->HraniceTextuPripravena);
    t->PripravObalku();
    EXPECT_NEAR(t->Obalka.x1, 10, 1e-9);
    EXPECT_NEAR(t->Obalka.x2, 12.3, 1e-9);
    EXPECT_NEAR(t->Obalka.y1, 18.7, 1e-9);
    EXPECT_NEAR(t->Obalka.y2, 20, 1e-9);
    tPrvky nalezene;
    prvky.NajdiPrvkyVOblasti(9.5, 18.5, 13, 20.5, false, nullptr, false, nullptr, false, &nalezene);
    EXPECT_EQ(nalezene.Count(), 1);
    // selected: the text's box solid, the wrap box faint behind it
    t->Sel = true;
    const QStringList c = Zacinajici(z.Kresli(*t), QStringLiteral("PolyLine"));
    ASSERT_GE(c.size(), 2);
    EXPECT_EQ(c[0], QStringLiteral("PolyLine 10,20 12.3,20 12.3,18.7 10,18.7 10,20"));
    EXPECT_EQ(c[1], QStringLiteral("PolyLine 10,20 30,20 30,15 10,15 10,20"));
    // moved: until it is drawn again, the box stands in
    t->Changed(tTypZmeny::chPresun, 1, 0);
    t->PripravObalku();
    EXPECT_NEAR(t->Obalka.x2, 30, 1e-9);
}

TEST(AnnotationDrawing, FreeTextBoxFrameAndSelection) {
    tZaznam z;
    tVolnyText t;
    t.Ramecek = true;
    t.RamecekTesneKolemTextu = false;  // the frame follows the box
    QStringList c = z.Kresli(t, 0, 0);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("PolyLine")),
              QStringList{QStringLiteral("PolyLine 0,0 20,0 20,-5 0,-5 0,0")});
    t.Ramecek = false;
    EXPECT_TRUE(Zacinajici(z.Kresli(t, 0, 0), QStringLiteral("PolyLine")).isEmpty());
}

// ---- scale bar ----

TEST(AnnotationDrawing, ScaleBarInThePlan) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tZaznam z;
    tMeritko m;
    const QStringList c = z.Kresli(m, 0, 0);
    EXPECT_EQ(c[0], QStringLiteral("Line 0,0 10,0"));
    EXPECT_EQ(c[1], QStringLiteral("Line 0,-0.135 10,-0.135"));
    EXPECT_EQ(c[2], QStringLiteral("Line 0,0.3 0,-0.135"));
    EXPECT_EQ(c[3], QStringLiteral("Line 1,0.135 1,-0.135"));
    EXPECT_TRUE(c[4].startsWith(QStringLiteral("Polygon 0,0 1,0 1,-0.135 0,-0.135"))) << c[4].toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("Line 5,0.18 5,-0.135")));
    EXPECT_TRUE(c.contains(QStringLiteral("Line 10,0.3 10,-0.135")));
    EXPECT_EQ(Zacinajici(c, QStringLiteral("Polygon")).size(), 5);
    const QStringList texty = Zacinajici(c, QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 4);
    EXPECT_EQ(texty[0], QStringLiteral("Text '10' at 10,0.36 box 0x0 size 0.8 angle 0 align 1,1 'Arial'"));
    EXPECT_EQ(texty[1], QStringLiteral("Text ' m' at 10.4,0.36 box 0x0 size 0.8 angle 0 align 0,1 'Arial'"));
    EXPECT_EQ(texty[2], QStringLiteral("Text '5' at 5,0.36 box 0x0 size 0.6 angle 0 align 1,1 'Arial'"));
    EXPECT_EQ(texty[3], QStringLiteral("Text '0' at 0,0.36 box 0x0 size 0.8 angle 0 align 1,1 'Arial'"));
}

TEST(AnnotationDrawing, ScaleBarNumbersOnASheetAndDivisionLimits) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tSluzbyGuard g;
    struct tCase {
        bool list;
        double oblast, pouzit, sirka, dilek;
        QStringList cisla;
    };
    const tCase cases[] = {
        {true, 200, 0, 100, 10, {"20", " m", "10", "0"}},
        {true, 200, 500, 100, 10, {"50", " m", "25", "0"}},
        {true, 0, 0, 100, 10, {"10", " m", "5", "0"}},      // no print area: 1:100
        {false, 0, 0, 10, 0.001, {"10", " m", "5", "0"}},   // a division below 1 cm becomes 1 m
        {false, 0, 0, 9.999, 1, {"10", " m", "5", "0"}},    // the tolerance reaches the tenth division
        {false, 0, 0, 3, 1, {"3", " m", "0"}},
    };
    static double oblast = 0;
    g.Skript.MeritkoNejvetsiOblasti_ = [](tRozvrzeniTisku*) { return oblast; };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.cisla.join(',').toStdString());
        oblast = c.oblast;
        tZaznam z;
        tVlastnenePrvky l(nullptr, nullptr, c.list ? FalesneRozvrzeni() : nullptr);
        auto* m = new tMeritko;
        l.Add(m, true);
        m->PouzitMeritko = c.pouzit;
        m->Sirka = c.sirka;
        m->NejmensiDilek = c.dilek;
        QStringList cisla;
        for (const QString& s : Zacinajici(z.Kresli(*m, 0, 0), QStringLiteral("Text '")))
            cisla << s.section(QLatin1Char('\''), 1, 1);
        EXPECT_EQ(cisla, c.cisla);
    }
}

TEST(AnnotationDrawing, ScaleBarOfAHostileLengthStaysBounded) {
    tZaznam z;
    tMeritko m;
    m.Sirka = 1e300;
    const QStringList c = z.Kresli(m, 0, 0);
    EXPECT_LT(c.size(), 300000);
    m.Sirka = std::nan("");
    EXPECT_LT(z.Kresli(m, 0, 0).size(), 20);
}

// ---- north arrow ----

TEST(AnnotationDrawing, NorthArrowPointsNorthAndHidesOutsideTheView) {
    tSluzbyGuard g;
    tZaznam z;
    tFakeProjekt projekt;
    z.kde.Projekt = &projekt;
    tSeverka s;  // diameter 3: R 1.5
    s.ZobrazitOznaceniSeveru = true;
    QStringList c = z.Kresli(s, 0, 0);
    EXPECT_EQ(c[0], QStringLiteral("PolyLine 0.75,0 0,3 -0.75,0"));  // tip straight up
    EXPECT_EQ(Zacinajici(c, QStringLiteral("Text")),
              QStringList{QStringLiteral("Text 'S' at 0,3.825 box 0x0 size 0.75 angle 0 align 1,0 'Arial'")});
    g.Skript.SeverProjektu_ = [](tProjektZaklad*) { return 90.0; };
    c = z.Kresli(s, 0, 0);
    EXPECT_EQ(c[0], QStringLiteral("PolyLine 0,-0.75 3,0 0,0.75"));  // to the right
    s.Typ = 3;
    c = z.Kresli(s, 0, 0);
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("Polygon 1.5,0"))) << c[0].toStdString();
    EXPECT_FALSE(c[0].contains(QStringLiteral("clear")));
    s.Typ = 9;  // an unknown style: only the label
    EXPECT_EQ(z.Kresli(s, 0, 0).size(), 2);
    s.OznaceniSeveru.clear();
    EXPECT_TRUE(z.Kresli(s, 0, 0).isEmpty());
    s.Typ = 0;
    s.OznaceniSeveru = QStringLiteral("S");
    EXPECT_TRUE(z.Kresli(s, 57, 0).isEmpty());   // the 2 x diameter square lies wholly outside
    EXPECT_FALSE(z.Kresli(s, 55, 0).isEmpty());  // it still touches the view
    s.Sel = true;  // no handles, even when selected
    EXPECT_EQ(Zacinajici(z.Kresli(s, 0, 0), QStringLiteral("Point")).size(), 0);
}

// ---- drawing dimension ----

TEST(AnnotationDrawing, AlignedDimensionGolden) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tZaznam z;
    tKotaVykresu k;
    const QStringList c = z.Kresli(k, 0, 0);
    const QStringList ocekavane = {
        QStringLiteral("Point -2,0"),
        QStringLiteral("Point 2,0"),
        QStringLiteral("Line -2,0.125 -2,1.25"),
        QStringLiteral("Line 2,0.125 2,1.25"),
        // centred between the arrows: a box from the first base to the second
        QStringLiteral("Text '4' at -1.5,1.1 box 3x0 size 0.75 angle 0 align 1,1 'Arial'"),
        QStringLiteral("DrawText at -1.5,1.1 colour 000000 xscale 1"),
        QStringLiteral("Polygon -2,1 -1.5,1.11085 -1.5,0.889153 pen ff000000 w1 s0 brush 000000"),
        QStringLiteral("Polygon 2,1 1.5,0.889153 1.5,1.11085 pen ff000000 w1 s0 brush 000000"),
        QStringLiteral("Line -1.5,1 1.5,1"),
    };
    EXPECT_EQ(c, ocekavane) << c.join('\n').toStdString();
}

TEST(AnnotationDrawing, DimensionTextReadsFromLeftAndFromBelow) {
    tZaznam z;
    tKotaVykresu k;
    k.BodyKoty[1] = {2, 0};  // pointing exactly left
    k.BodyKoty[2] = {-2, 0};
    QString t = Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Text")).value(0);
    EXPECT_TRUE(t.contains(QStringLiteral("at -1.5,1.1 ")) && t.contains(QStringLiteral("angle 6.28319")))
        << t.toStdString();
    k.Druh = 2;  // vertical, from top to bottom: still read from bottom to top, text left of the line
    k.BodyKoty = {{{1, 0}, {0, 2}, {0, -2}, {0, 0}}};
    t = Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Text")).value(0);
    EXPECT_TRUE(t.contains(QStringLiteral("at 0.9,-1.5 ")) && t.contains(QStringLiteral("angle 7.85398")))
        << t.toStdString();
}

TEST(AnnotationDrawing, DimensionTextAlongTheLine) {
    tZaznam z;
    tKotaVykresu k;
    k.ZarovnaniHorizontalni = 1;  // left: after the arrow and the gap
    QString t = Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Text")).value(0);
    EXPECT_TRUE(t.contains(QStringLiteral("at -1.4,1.1 box 3x0")) && t.contains(QStringLiteral("align 0,1")))
        << t.toStdString();
    k.ZarovnaniHorizontalni = 3;
    k.ZarovnaniVertikalni = 1;  // right and below the line
    t = Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Text")).value(0);
    EXPECT_TRUE(t.contains(QStringLiteral("at -1.6,0.9 box 3x0")) && t.contains(QStringLiteral("align 2,0")))
        << t.toStdString();
}

TEST(AnnotationDrawing, PointDimensionWritesBesideItsLeader) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tZaznam z;
    tKotaVykresu k;
    k.Druh = 4;
    k.X = 3;
    k.BodyKoty[0] = {2, 2};
    k.BodyKoty[1] = {0, 0};
    const QStringList c = z.Kresli(k);
    const QStringList ocekavane = {
        QStringLiteral("Point 3,0"),
        QStringLiteral("Line 3.08839,0.0883883 5,2"),
        QStringLiteral("Text '3' at 5,2.1 box 0x0 size 0.75 angle 0 align 0,1 'Arial'"),
        QStringLiteral("DrawText at 5,2.1 colour 000000 xscale 1"),
        QStringLiteral("Line 5,2 5.375,2"),
    };
    EXPECT_EQ(c, ocekavane) << c.join('\n').toStdString();
    k.BodyKoty[0] = {-2, 2};  // left of the point: the text ends at P0
    EXPECT_TRUE(Zacinajici(z.Kresli(k), QStringLiteral("Text")).value(0).contains(QStringLiteral("align 2,1")));
}

TEST(AnnotationDrawing, DegenerateDimensionsDrawNoNan) {
    tZaznam z;
    for (int16_t druh = 0; druh <= 11; ++druh) {
        tKotaVykresu k;
        k.Druh = druh;
        k.BodyKoty = {};
        k.ZarovnaniHorizontalni = 1;
        const QStringList c = z.Kresli(k, 0, 0);
        EXPECT_TRUE(BezNan(c)) << druh << c.join('\n').toStdString();
    }
}

// ---- arcs, circles, curves, slopes ----

TEST(AnnotationDrawing, ArcAndCircle) {
    tZaznam z;
    tKresleniKruhovyOblouk o;
    o.Uhel = std::numbers::pi / 2;
    EXPECT_EQ(z.Kresli(o, 1, 1), QStringList{QStringLiteral("Arc 1,1 r1.5,1.5 a2.35619..3.92699")});
    o.Polomer = 0;
    EXPECT_TRUE(z.Kresli(o, 1, 1).isEmpty());
    tKresleniKruznice c;
    EXPECT_TRUE(z.Kresli(c, 0, 0).value(0).startsWith(QStringLiteral("Ellipse -1.5,1.5 1.5,-1.5")));
    EXPECT_TRUE(z.Kresli(c, 53, 0).isEmpty());   // wholly outside the widened limits
    EXPECT_FALSE(z.Kresli(c, 52.5, 0).isEmpty());  // touching them
    c.Polomer = -1;
    EXPECT_TRUE(z.Kresli(c, 0, 0).isEmpty());
}

TEST(AnnotationDrawing, CircleHatchingFollowsTheSettingsOfSelectedElements) {
    tZaznam z;
    z.cv.fVyplneJakoSrafy = true;
    const QStringList& vyplne = z.cv.fVyplne;
    tKresleniKruznice c;
    z.Kresli(c, 0, 0);
    EXPECT_TRUE(vyplne.isEmpty());  // no hatching kind
    c.Srafovani.NastavPlneSrafovani();
    {
        const tSrafyVybranychTestu skryte(false, 1);
        c.Polomer = 0.1;  // one pixel: 20 segments
        z.Kresli(c, 0, 0);
        ASSERT_EQ(vyplne.size(), 1);
        EXPECT_TRUE(vyplne[0].startsWith(QStringLiteral("fill 21 points "))) << vyplne[0].toStdString();
        c.Polomer = 40000;  // huge: at most 5000
        z.Kresli(c, 0, 0);
        ASSERT_EQ(vyplne.size(), 2);
        EXPECT_TRUE(vyplne[1].startsWith(QStringLiteral("fill 5001 points "))) << vyplne[1].toStdString();
        c.Sel = true;
        z.Kresli(c, 0, 0);
        EXPECT_EQ(vyplne.size(), 2);  // selected: only when the settings say so
    }
    const tSrafyVybranychTestu polovicni(true, 0.5f);
    z.cv.SetOpacity(0.8f);
    z.Kresli(c, 0, 0);
    ASSERT_EQ(vyplne.size(), 3);
    EXPECT_TRUE(vyplne[2].endsWith(QStringLiteral(" opacity 0.4"))) << vyplne[2].toStdString();
    EXPECT_FLOAT_EQ(z.cv.Opacity(), 0.8f);
    z.kde.PovoleneSrafovani = -1;
    z.Kresli(c, 0, 0);
    EXPECT_EQ(vyplne.size(), 3);
}

TEST(AnnotationDrawing, CurveStartsBehindItsArrowAndHatchesOnlyAreas) {
    tZaznam z;
    tKresleniKrivka k;
    k.Cara(0)->Vrcholy = {{0, 0, 0}, {0.3, 0, 0}, {3, 0, 0}};
    k.ZnackaNaKonciCary1 = tSipkaKoty::skSipkaUzkaPlna;
    const QStringList c = z.Kresli(k, 0, 0);
    ASSERT_EQ(c.size(), 2) << c.join('\n').toStdString();
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("Polygon 0,0 0.3,0.0665"))) << c[0].toStdString();
    EXPECT_EQ(c[1], QStringLiteral("PolyLine 0.3,0 3,0"));
    z.cv.fVyplneJakoSrafy = true;
    k.Srafovani.NastavPlneSrafovani();
    k.Cara(0)->Vrcholy = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};  // an area
    EXPECT_EQ(Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Hatch")).size(), 1);
    k.Cara(0)->Vrcholy.resize(2);
    EXPECT_TRUE(Zacinajici(z.Kresli(k, 0, 0), QStringLiteral("Hatch")).isEmpty());  // two points are no area
}

TEST(AnnotationDrawing, SlopeHatchingEdges) {
    tZaznam z;
    tSrafovaniSvahu s;
    QStringList c = z.Kresli(s, 0, 0);
    ASSERT_EQ(c.size(), 7);
    EXPECT_EQ(c[0], QStringLiteral("Line -2,1 -2,-1"));
    EXPECT_EQ(c[1], QStringLiteral("Line -1,1 -1,0.2"));
    EXPECT_EQ(c[5], QStringLiteral("Line -2,1 2,1"));
    EXPECT_EQ(c[6], QStringLiteral("Line -2,-1 2,-1"));
    s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = false;
    EXPECT_EQ(z.Kresli(s, 0, 0).size(), 5);
    s.Sel = true;  // both edges anyway, the lower one dashed, and the joining lines
    z.cv.fZapisovatPero = true;
    c = z.Kresli(s, 0, 0);
    EXPECT_TRUE(c.contains(QStringLiteral("Line -2,-1 2,-1")));
    EXPECT_TRUE(c.contains(QStringLiteral("Line 2,1 2,-1")));
    EXPECT_EQ(z.cv.XXPen.GetStyle(), 0);
}

TEST(AnnotationDrawing, SlopeHatchingHoldsAHundredThousandHatchesAtMostAndDrawsWhatTheViewResolves) {
    struct tCase {
        double delka, rozestup, pixeluNaMetr;
        size_t vsech, nejmeneVykreslenych, nejviceVykreslenych;
    };
    const tCase cases[] = {
        {100, 0.025, 1, 8001, 8001, 8001},           // a usual slope keeps every hatch, also at a coarse resolution
        {1000, 1e-3, 10, 100001, 5000, 10001},       // a hostile spacing: a hundred thousand, about one a pixel drawn
        {1000, 1e-3, 1000, 100001, 100001, 100001},  // the same close up, 10 px apart: every one of them
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.rozestup);
        tRecordingTarget<tRecordingCanvas> z(c.pixeluNaMetr, 1e6);
        tSrafovaniSvahu s;
        s.Cara(0)->Vrcholy = {{-c.delka / 2, 1, 0}, {c.delka / 2, 1, 0}};
        s.Cara(1)->Vrcholy = {{-c.delka / 2, -1, 0}, {c.delka / 2, -1, 0}};
        s.RozestupDlouhychSraf = c.rozestup;
        s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = false;
        const QStringList cary = z.Kresli(s, 0, 0);
        ASSERT_EQ(s.CacheSrafy.size(), c.vsech);
        EXPECT_GE(size_t(cary.size()), c.nejmeneVykreslenych);
        EXPECT_LE(size_t(cary.size()), c.nejviceVykreslenych);
        // both end hatches are there, and every one drawn is a long one
        const auto konec = [&](const tSrafaSvahu& h) {
            return QStringLiteral("Line %1,1 %1,-1").arg(tRecordingCanvas::N(h.x1));
        };
        EXPECT_EQ(cary.first(), konec(s.CacheSrafy.front()));
        EXPECT_EQ(cary.last(), konec(s.CacheSrafy.back()));
        if (c.vsech != size_t(cary.size())) {
            for (const QString& l : cary) ASSERT_TRUE(l.endsWith(QStringLiteral(",-1"))) << l.toStdString();
        }
    }
}

// ---- rendered references ----

namespace {

/// A white picture of w x h pixels showing the plan from (0, 0) at 20 pixels per metre.
struct tVykreslenyObrazek {
    QImage img;
    tPlatno k;
    tVykreslenyObrazek(int w, int h) : img(w, h, QImage::Format_ARGB32_Premultiplied) {
        PripravPlatnoOdRohu(k, img, 0, 0, 20);
        k.UniCanvas->BeginDraw();
    }
    const QImage& Hotovo() {
        k.UniCanvas->EndDraw();
        return img;
    }
};

}  // namespace

TEST(AnnotationDrawing, RenderedDrawingTools) {
    tVykreslenyObrazek o(240, 160);
    tKresleniUsecka u;
    u.ZnackaNaKonciCary1 = tSipkaKoty::skSipkaUzkaPlna;
    u.ZnackaNaKonciCary2 = tSipkaKoty::skKosyCtverecPrazdny;
    u.ZnackaNaKonciVelikost = 1;
    u.Zobraz(o.k, 3, 6, 0);
    tKresleniKruhovyOblouk a;
    a.Polomer = 2;
    a.Zobraz(o.k, 9, 4, 0);
    tKresleniKruznice c;
    c.Zobraz(o.k, 9, 4, 0);
    tSeverka s;
    s.Typ = 1;
    s.Zobraz(o.k, 3, 2.5, 0);
    tSrafovaniSvahu sv;
    sv.Zobraz(o.k, 9, 6.5, 0.2);
    EXPECT_TRUE(MatchesReference(o.Hotovo(), QStringLiteral("annotation/drawing_tools.png"), 48));
}

TEST(AnnotationDrawing, RenderedDimensionAndScaleBar) {
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    tVykreslenyObrazek o(240, 160);
    tKotaVykresu k;
    k.BodyKoty = {{{0, 1}, {-4, 0}, {4, -1}, {0, 0}}};
    k.Zobraz(o.k, 6, 5, 0);
    tMeritko m;
    m.Zobraz(o.k, 1, 1.5, 0);
    EXPECT_TRUE(MatchesReference(o.Hotovo(), QStringLiteral("annotation/dimension_scale_bar.png"), 64));
}
