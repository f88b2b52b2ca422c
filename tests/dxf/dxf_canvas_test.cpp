// The DXF canvas: every canvas operation becomes the entities of the export
// on the layer of the current layer index (layer "0" for an index the table
// does not have), with the colour by layer or the nearest table colour and
// always the true colour; the output turned and shifted; texts one TEXT per
// line. What it writes reads back through our reader in every version.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QLocale>

#include "canvas/drawing_target.h"
#include "dxf/dxf_canvas.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_texts.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/free_text.h"
#include "support/locale_guard.h"

namespace {

/// A drawing with two layers "A", "B" and "0", a canvas on it and an export target.
class DxfCanvasTest : public ::testing::Test {
protected:
    // The order of adding fixes the layer indexes the tests rely on: A is 0, B is 1 and "0" is 2.
    // The limits of a million either way take in the coordinates around 744000 and 643000 used by
    // the test far from the origin.
    void SetUp() override {
        d.CreateStandardValues();
        for (const char* n : {"A", "B"}) {
            auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
            l->Name = QString::fromUtf8(n);
            d.Layers.Add(std::move(l));
        }
        d.Layers.CreateLayer0();
        k.fKX = k.fKY = 1000;
        k.LimX1 = k.LimY1 = -1e6;
        k.LimX2 = k.LimY2 = 1e6;
        k.UniCanvas = &cv;
    }
    // Gives the newest entity as a T, or null when the drawing is empty or the entity is of
    // another kind. EXPECT does not stop the function, hence the second check of the count before
    // indexing.
    template <class T>
    T* Posledni() {
        EXPECT_GT(d.Entities.Count(), 0);
        return d.Entities.Count() ? dynamic_cast<T*>(d.Entities.GetItem(d.Entities.Count() - 1)) : nullptr;
    }
    tDxf d;
    tPlatno k;
    // Declared last because it is built from the addresses of d and k; members are made in the
    // order of declaration and destroyed in reverse, so both outlive the canvas.
    tDxfCanvas cv{&d, &k};
};

}  // namespace

TEST_F(DxfCanvasTest, EllipseBoxesBecomeCirclesOrEllipses) {
    // Sides of 2 and 2.005 are close enough for a circle. Its radius is the root mean square of
    // the half sides 1 and 1.0025, which is hypot(2, 2.005) / (2 x sqrt(2)) = 1.00125.
    cv.Ellipse(0, 0, 2.0, 2.005);
    auto* c = Posledni<tDxfCircle>();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->Radius, std::hypot(2.0, 2.005) / (2 * std::sqrt(2.0)), 1e-12);
    EXPECT_NEAR(c->Radius, 1.0012, 1e-4);
    // A box from (0, 0) to (2, 3) has its centre at (1, 1.5) and half axes 1 and 1.5. The longer
    // one becomes the major axis, here (0, 1.5), and the ratio is 1 / 1.5.
    cv.Ellipse(0, 0, 2, 3);
    auto* e = Posledni<tDxfEllipse>();
    ASSERT_NE(e, nullptr);
    // taller than wide: the major axis is the vertical one and the ratio below 1
    EXPECT_DOUBLE_EQ(e->Ratio, 2.0 / 3);
    EXPECT_NEAR(e->MajorAxis.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(e->MajorAxis.y, 1.5);
    EXPECT_DOUBLE_EQ(e->Center.x, 1);
    EXPECT_DOUBLE_EQ(e->Center.y, 1.5);
    EXPECT_EQ(e->StartAngle, 0);
    EXPECT_DOUBLE_EQ(e->EndAngle, 2 * std::numbers::pi);
    cv.Ellipse(0, 0, 4, 1);
    e = Posledni<tDxfEllipse>();
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->Ratio, 0.25);
    EXPECT_DOUBLE_EQ(e->MajorAxis.x, 2);
}

namespace {

/// The point of a drawing file's ellipse at parameter t: its minor axis is
/// the major one turned a quarter anticlockwise and scaled by the ratio.
std::pair<double, double> BodElipsy(const tDxfEllipse& e, double t) {
    // For a major axis (0, 1.5) and a ratio of 2/3 the minor axis is (-1, 0), so t = pi / 2 lands
    // one unit left of the centre.
    return {e.Center.x + e.MajorAxis.x * std::cos(t) - e.MajorAxis.y * e.Ratio * std::sin(t),
            e.Center.y + e.MajorAxis.y * std::cos(t) + e.MajorAxis.x * e.Ratio * std::sin(t)};
}

}  // namespace

TEST_F(DxfCanvasTest, ArcsKeepTheirPointsWithTheMajorAxisTheLongerOne) {
    const double pi = std::numbers::pi;
    // The radii come in both orders, because with Ry the longer one the major axis is vertical and
    // the parameters must shift by a quarter turn. The angles include a negative start, an end
    // past 2 pi and one whole turn.
    const struct {
        double Rx, Ry, Od, Do;
    } oblouky[] = {{2, 1, 0.3, 2.0},       {1, 2, 0.3, 2.0},  {1, 3, -1.0, 0.5}, {0.5, 4, 5.5, 6.5},
                   {3, 0.25, pi, 1.5 * pi}, {1, 2, 0, 2 * pi}, {2, 5, 1.2, 1.3}};
    for (const auto& o : oblouky) {
        SCOPED_TRACE(testing::Message() << o.Rx << " x " << o.Ry << " from " << o.Od << " to " << o.Do);
        cv.Arc(10, 20, o.Rx, o.Ry, o.Od, o.Do);
        auto* e = Posledni<tDxfEllipse>();
        ASSERT_NE(e, nullptr);
        EXPECT_LE(e->Ratio, 1);
        EXPECT_GT(e->Ratio, 0);
        EXPECT_NEAR(std::hypot(e->MajorAxis.x, e->MajorAxis.y), std::max(o.Rx, o.Ry), 1e-12);
        EXPECT_GE(e->StartAngle, 0);
        EXPECT_LT(e->StartAngle, 2 * pi);
        EXPECT_GE(e->EndAngle, 0);
        EXPECT_LE(e->EndAngle, 2 * pi);
        // The stored angles lie within one turn, so an arc across zero ends at a smaller number
        // than it starts: from 5.0 to 0.4 the difference is -4.6, and adding 2 pi gives the sweep
        // of 1.68. Equal angles mean the whole ellipse, hence the test for <= 0.
        double beh = e->EndAngle - e->StartAngle;
        if (beh <= 0) beh += 2 * pi;
        EXPECT_NEAR(beh, o.Do - o.Od, 1e-12) << "the arc sweeps as far as it was asked";
        // A whole ellipse may start anywhere on its outline, so only the shape is checked for it
        // and not which parameter belongs to which point.
        const bool cela = o.Do - o.Od >= 2 * pi;
        for (const double f : {0.0, 0.25, 0.5, 1.0}) {
            const double t = o.Od + (o.Do - o.Od) * f;
            const double px = 10 + o.Rx * std::cos(t), py = 20 + o.Ry * std::sin(t);
            // on the file's ellipse ...
            const double mx = e->MajorAxis.x, my = e->MajorAxis.y, m2 = mx * mx + my * my;
            // u and v are the point's coordinates along the major and the minor axis, each in
            // units of that half axis, so a point on the ellipse has u * u + v * v = 1. The
            // perpendicular (-my, mx) has the length of the major axis, and the extra division by
            // the ratio brings v to the minor one.
            const double u = ((px - 10) * mx + (py - 20) * my) / m2;
            const double v = (-(px - 10) * my + (py - 20) * mx) / (m2 * e->Ratio);
            EXPECT_NEAR(u * u + v * v, 1, 1e-12) << f;
            if (cela) continue;
            // ... at the parameter that sweeps as far
            const auto [x, y] = BodElipsy(*e, e->StartAngle + beh * f);
            EXPECT_NEAR(x, px, 1e-12) << f;
            EXPECT_NEAR(y, py, 1e-12) << f;
        }
    }
}

TEST_F(DxfCanvasTest, AFlatArcIsTheLineItCovers) {
    // With a horizontal radius of 0 every point has x = 1 and only y = 1 + 2 sin(t) changes, so
    // the arc shrinks to a vertical line between its ends.
    cv.Arc(1, 1, 0, 2, 0.5, 1.5);
    auto* l = Posledni<tDxfLine>();
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->St.x, 1, 1e-12);
    EXPECT_NEAR(l->En.x, 1, 1e-12);
    EXPECT_NEAR(l->St.y, 1 + 2 * std::sin(0.5), 1e-12);
    EXPECT_NEAR(l->En.y, 1 + 2 * std::sin(1.5), 1e-12);
    // This arc passes pi / 2 = 1.57, where y reaches 1 + 2 = 3. Joining the two ends alone would
    // stop at 1 + 2 sin(2) = 2.82 and lose the top.
    cv.Arc(1, 1, 0, 2, 0.5, 2.0);
    l = Posledni<tDxfLine>();
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->En.y, 3, 1e-12) << "the top of the ellipse lies on the arc";
    const int pred = d.Entities.Count();
    cv.Arc(1, 1, 0, 0, 0, 1);  // no extent at all
    EXPECT_EQ(d.Entities.Count(), pred);
    // A box without width is a line as long as its height. The absolute value is taken because the
    // direction of the line does not matter.
    cv.Ellipse(0, 0, 0, 3);
    l = Posledni<tDxfLine>();
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(std::fabs(l->En.y - l->St.y), 3, 1e-12);
}

TEST_F(DxfCanvasTest, PolygonsBecomeHatchesOrOutlines) {
    // The same triangle without and with its first point repeated at the end. Both must come out
    // with four vertices: the open one gets its closing point added, the closed one must not get
    // it twice.
    const tVectorD2 otevreny[] = {{0, 0}, {1, 0}, {1, 1}};
    const tVectorD2 uzavreny[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}};
    struct {
        const tVectorD2* Body;
        int N;
        uint8_t Styl;
        bool Srafa;
        int Vrcholu;
    } const pripady[] = {{otevreny, 3, tUniBrush::bsSolid, true, 4},
                         {uzavreny, 4, tUniBrush::bsSolid, true, 4},
                         {otevreny, 3, tUniBrush::bsClear, false, 4},
                         {uzavreny, 4, tUniBrush::bsClear, false, 4}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.N * 10 + c.Styl);
        // The brush decides the kind of entity: a solid one gives a filled hatch, a clear one
        // gives just the outline as a polyline.
        cv.Brush.SetStyle(c.Styl);
        const int pred = d.Entities.Count();
        cv.Polygon(c.Body, c.N);
        ASSERT_EQ(d.Entities.Count(), pred + 1) << "one entity, no extra outline";
        if (c.Srafa) {
            auto* h = Posledni<tDxfHatch>();
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->SolidFill);
            ASSERT_EQ(h->Boundaries.size(), 1u);
            auto* b = dynamic_cast<tDxfHatchBoundary_Polyline*>(h->Boundaries[0].get());
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(int(b->Vertices.size()), c.Vrcholu);
            EXPECT_EQ(b->Vertices.back().x, 0);
            EXPECT_EQ(b->Vertices.back().y, 0);
        } else {
            auto* p = Posledni<tDxfPolyLine>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->Vertices.Count(), c.Vrcholu);
            EXPECT_EQ(p->Vertices.GetItem(c.Vrcholu - 1)->Point.x, 0);
        }
    }
    // The brush is still clear from the last case above. A polygon of one point adds nothing, and
    // neither does a polygon with holes under a clear brush.
    const int pred = d.Entities.Count();
    cv.Polygon(otevreny, 1);
    cv.PolygonWithHoles({otevreny}, {3});
    EXPECT_EQ(d.Entities.Count(), pred);
}

TEST_F(DxfCanvasTest, LayerIndexPicksTheLayerAndOneOutsideTheTableGoesToLayerZero) {
    const struct {
        int16_t Index;
        const char* Vrstva;
    } pripady[] = {{0, "A"}, {1, "B"}, {2, "0"}, {3, "0"}, {-1, "0"}, {500, "0"}};
    for (const auto& c : pripady) {
        // The index is a state of the canvas, so it has to be set before the drawing call it is
        // meant for.
        cv.SetVrstva(c.Index);
        cv.Line(0, 0, 1, 1);
        EXPECT_EQ(Posledni<tDxfLine>()->LayerName(), QString::fromUtf8(c.Vrstva)) << c.Index;
    }
}

TEST_F(DxfCanvasTest, ColourByLayerStillCarriesTheTrueColour) {
    // Colours keep red in the lowest byte, so 0x0000FF is red and its table number is 1. The true
    // colour is stored unchanged next to that number.
    cv.XXPen.SetColor(0x0000FF);  // red
    cv.Line(0, 0, 1, 0);
    EXPECT_EQ(Posledni<tDxfLine>()->Color, 1);
    EXPECT_EQ(Posledni<tDxfLine>()->ColorRgb, 0x0000FF);
    // From here the number must be 256, which means by layer in DXF. The loop below starts at 1
    // because entity 0 was drawn before the switch and keeps its own colour.
    cv.SetBarvaDleHladiny(true);
    cv.Brush.SetColor(0x00FF00);
    cv.Line(0, 0, 1, 0);
    cv.Point(1, 1);
    cv.Triangle3D(0, 0, 0, 1, 0, 1, 0, 1, 2);
    for (int i = 1; i < d.Entities.Count(); ++i) EXPECT_EQ(d.Entities.GetItem(i)->Color, 256);
    EXPECT_EQ(Posledni<tDxf3DFace>()->ColorRgb, 0x00FF00) << "a face takes the brush colour";
    // A face has four corners, and a triangle fills the last one by repeating its third point,
    // whose z is 2.
    EXPECT_EQ(Posledni<tDxf3DFace>()->Corners[3].z, 2) << "the fourth corner is the third";
}

TEST_F(DxfCanvasTest, AdjustmentsTurnAndShiftTheOutput) {
    // A shift in z counts as an adjustment, yet a plane line keeps its z of 0.
    cv.SetPosunZ(1);
    EXPECT_TRUE(cv.Upravy());
    cv.Line(1, 2, 3, 4);
    EXPECT_EQ(Posledni<tDxfLine>()->St, (tDxfVector{1, 2, 0}));
    cv.SetPosunZ(0);
    EXPECT_FALSE(cv.Upravy());
    cv.SetOtoceniRad(std::numbers::pi);
    EXPECT_NEAR(cv.OtoceniStupne(), 180, 1e-12);
    // The output is turned first and shifted afterwards: (1, 0) turns by a quarter to (0, 1) and
    // moves by (10, 20) to (10, 21). The other order would give (-20, 11).
    cv.SetOtoceniRad(std::numbers::pi / 2);
    cv.SetPosunX(10);
    cv.SetPosunY(20);
    cv.Point3D(1, 0, 5);
    const tDxfVector p = Posledni<tDxfPoint>()->Center;
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_NEAR(p.y, 21, 1e-12);
    EXPECT_EQ(p.z, 5);
}

TEST_F(DxfCanvasTest, ATwoLineTextGivesOneTextPerLine) {
    tUniTextLayoutParams p = TextLayoutAt(5, 10, 0.5, 0, 0, 0, QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Ja\nvor"));
    // The box is far wider than either word at this size, so only the line break splits the text.
    p.BoxWidth = 100;
    p.Underline = true;
    auto L = cv.CreateTextLayout(p);
    ASSERT_NE(L, nullptr);
    cv.DrawTextLayout(*L, 0x000000, 1);
    ASSERT_EQ(d.Entities.Count(), 2);
    auto* t1 = dynamic_cast<tDxfText*>(d.Entities.GetItem(0));
    auto* t2 = dynamic_cast<tDxfText*>(d.Entities.GetItem(1));
    ASSERT_TRUE(t1 && t2);
    // The prefix %%u switches underlining on in a DXF text. It has to stand in both texts, since
    // each line is an entity of its own.
    EXPECT_EQ(t1->Text, QStringLiteral("%%uJa"));
    EXPECT_EQ(t2->Text, QStringLiteral("%%uvor"));
    // The output has y growing up, so the lower line has the smaller y; En is the point the text
    // is aligned by, and the vertical alignment 3 puts it at the top of the text.
    EXPECT_NEAR(t1->En.y - t2->En.y, 0.5, 1e-9) << "the second line lower by the line's height";
    EXPECT_EQ(t1->JustVert, 3);
    EXPECT_GT(t1->Height, 0);
    EXPECT_LE(t1->Height, 0.5);
    EXPECT_FALSE(t1->StyleName.isEmpty());
    // A font size of 0 gives no layout at all, so the result has to be checked before it is drawn.
    p.FontSize = 0;
    EXPECT_EQ(cv.CreateTextLayout(p), nullptr);
}

TEST_F(DxfCanvasTest, PlacedByTheirTextsFarFromTheOrigin) {
    // The export's target has y growing up as the plan's does: what an
    // element places by its text's metrics lands by the text all the same.
    tLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    constexpr double X = 744000, Y = 643000;
    // This local k hides the fixture's drawing target, which is why the target is written this->k
    // below.
    tKotaVykresu k;
    k.Druh = 4;  // the point's x, the text above the line
    k.X = X;
    k.Y = Y;
    // The points are offsets from the position passed to Zobraz: (3, 2) puts the dimension at X +
    // 3 and Y + 2.
    k.BodyKoty[0] = {3, 2};
    k.BodyKoty[1] = {0, 0};
    k.VynaseciCara1 = false;
    k.Zobraz(this->k, X, Y, 0);
    tVolnyText t;  // right and bottom in a box of 8 x 3
    t.Text = QStringLiteral("Habr");
    t.MaxSirka = 8;
    t.MaxVyska = 3;
    t.ZarovnaniX = 2;
    t.ZarovnaniY = 1;
    t.Zobraz(this->k, X, Y - 10, 0);
    std::vector<tDxfLine*> cary;
    std::vector<tDxfText*> texty;
    for (int i = 0; i < d.Entities.Count(); ++i) {
        if (auto* c = dynamic_cast<tDxfLine*>(d.Entities.GetItem(i))) cary.push_back(c);
        if (auto* x = dynamic_cast<tDxfText*>(d.Entities.GetItem(i))) texty.push_back(x);
    }
    // With the extension line switched off the dimension gives a single line. The sizes are
    // asserted because the elements are indexed next, the dimension's text before the free text in
    // the order of drawing.
    ASSERT_EQ(cary.size(), 1u);
    ASSERT_EQ(texty.size(), 2u);
    // the dimension's line at the height of its point, from where its text starts
    const tDxfLine& c = *cary[0];
    EXPECT_NEAR(c.St.y, Y + 2, 1e-6);
    EXPECT_NEAR(c.En.y, Y + 2, 1e-6);
    EXPECT_NEAR(c.St.x, X + 3, 0.01);
    EXPECT_GT(c.En.x - c.St.x, 1.5);  // "744003" of 0.75 m
    EXPECT_NEAR(texty[0]->St.x, X + 3, 0.01);
    EXPECT_GT(texty[0]->St.y, Y + 2);
    EXPECT_LT(texty[0]->St.y, Y + 2 + k.VelikostPisma);
    // the free text's frame and text inside its box, at its bottom right
    ASSERT_TRUE(t.HraniceTextuPripravena);
    for (const tVectorD2& b : t.HraniceTextu) {
        EXPECT_GE(b.Y, Y - 10 - t.MaxVyska - 1e-6);
        EXPECT_LE(b.Y, Y - 10 + 1e-6);
    }
    EXPECT_NEAR(t.HraniceTextu[2].Y, Y - 10 - t.MaxVyska, 1e-6);
    EXPECT_NEAR(t.HraniceTextu[2].X, X + t.MaxSirka, 1e-6);
    // A text aligned to the right is placed by En, unlike the dimension's text, which is checked
    // by St. It ends at the box's right edge less the inner margin, at X + 8 - Odsazeni().
    EXPECT_NEAR(texty[1]->En.x, X + t.MaxSirka - t.Odsazeni(), 1e-6);
    EXPECT_GT(texty[1]->En.y, Y - 10 - t.MaxVyska);
    EXPECT_LT(texty[1]->En.y, Y - 10 - t.MaxVyska + t.Velikost + t.Odsazeni());
}

TEST_F(DxfCanvasTest, WhatItWritesReadsBackInEveryVersion) {
    // Index 1 is layer B, and the setting holds for what follows, so one check of the layer name
    // fits every entity read back.
    cv.SetVrstva(1);
    cv.Line(0, 0, 1, 1);
    cv.Ellipse(0, 0, 2, 2);
    cv.Ellipse(0, 0, 2, 3);
    const tVectorD2 b[] = {{0, 0}, {1, 0}, {1, 1}};
    cv.PolyLine(b, 3);
    cv.Polygon(b, 3);
    cv.Triangle3D(0, 0, 0, 1, 0, 1, 0, 1, 2);
    auto L = cv.CreateTextLayout(TextLayoutAt(0, 0, 1, 0, 0, 0, QStringLiteral("Liberation Sans"), QStringLiteral("Lípa")));
    cv.DrawTextLayout(*L, 0, 1);
    const struct {
        tDxfVersion Verze;
        QStringList Druhy;
    } pripady[] = {
        // before R13 an ellipse is a polyline and there is no hatch
        {tDxfVersion::DxfR12, {"LINE", "CIRCLE", "POLYLINE", "POLYLINE", "3DFACE", "TEXT"}},
        {tDxfVersion::DxfR13, {"LINE", "CIRCLE", "ELLIPSE", "POLYLINE", "HATCH", "3DFACE", "TEXT"}},
        {tDxfVersion::Dxf2004, {"LINE", "CIRCLE", "ELLIPSE", "POLYLINE", "HATCH", "3DFACE", "TEXT"}},
    };
    for (const auto& c : pripady) {
        // The same drawing is saved for one version after another. The ellipse turned into a
        // polyline for R12 has to be an ellipse again for R13, so the replacement must happen on
        // the way out and leave the drawing as it was.
        const QByteArray bajty = d.SaveToBytes(c.Verze);
        tDxf zpet;
        zpet.LoadFromMemory(bajty.constData(), bajty.size());
        QStringList druhy;
        for (tDxfEntity* e : zpet.Entities.Items()) {
            // The type's own name stays in the list when none of the casts below fits, so a failed
            // comparison shows what was read instead.
            QString n = typeid(*e).name();
            if (dynamic_cast<tDxfText*>(e)) n = "TEXT";
            else if (dynamic_cast<tDxf3DFace*>(e)) n = "3DFACE";
            else if (dynamic_cast<tDxfHatch*>(e)) n = "HATCH";
            else if (dynamic_cast<tDxfPolyLine*>(e)) n = "POLYLINE";
            else if (dynamic_cast<tDxfEllipse*>(e)) n = "ELLIPSE";
            else if (dynamic_cast<tDxfCircle*>(e)) n = "CIRCLE";
            else if (dynamic_cast<tDxfLine*>(e)) n = "LINE";
            druhy << n;
            EXPECT_EQ(e->LayerName(), QStringLiteral("B"));
        }
        EXPECT_EQ(druhy, c.Druhy) << int(c.Verze);
        // The text was drawn last and must come back last; its accented letter has to survive in
        // each of the versions.
        auto* t = dynamic_cast<tDxfText*>(zpet.Entities.GetItem(zpet.Entities.Count() - 1));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, QStringLiteral("Lípa"));
    }
}
