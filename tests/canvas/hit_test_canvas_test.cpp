// The hit-test canvas answers whether what an element draws touches the
// rectangle: points on its edge count, segments inside or crossing it count,
// a polygon's outline counts but its fill does not (a polygon around the
// whole rectangle is no hit), a polyline is tested as a closed ring, arcs
// run counter-clockwise through angle 0 when the start is above the end,
// texts and pictures are never hit, and a hit stays until Reset.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QImage>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/hit_test_canvas.h"

namespace {
}

TEST(HitTestCanvas, Primitives) {
    tPlatno k;
    tTestCanvas t(2, 2, 0, 0, &k);  // corners in any order
    k.UniCanvas = &t;
    const std::vector<tVectorD2> kolem = {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}};
    const std::vector<tVectorD2> otevrena = {{-1, 1}, {-1, 5}, {3, 5}, {3, 1}};  // a U around the rectangle
    const std::vector<tVectorD2> elko = {{-1, -1}, {3, -1}, {3, 3}};             // an L around two sides
    const std::vector<tVectorD2> mimo = {{5, 5}, {6, 5}, {6, 6}};
    const struct {
        const char* name;
        std::function<void()> draw;
        bool hit;
    } cases[] = {
        {"point on the edge", [&] { t.Point(2, 1); }, true},
        {"point outside", [&] { t.Point(2.01, 1); }, false},
        {"cross inside", [&] { t.Point5(1, 1); }, true},
        {"segment inside", [&] { t.Line(0.5, 0.5, 1, 1); }, true},
        {"segment through", [&] { t.Line(-1, 1, 3, 1.5); }, true},
        {"segment outside", [&] { t.Line(-1, 3, 3, 3); }, false},
        {"polygon around", [&] { t.Polygon(kolem.data(), 4); }, false},
        {"polygon outside", [&] { t.Polygon(mimo.data(), 3); }, false},
        {"open polyline, the chord it never draws", [&] { t.PolyLine(otevrena.data(), 4); }, false},
        {"open L around the rectangle", [&] { t.PolyLine(elko.data(), 3); }, false},
        {"the same points as a polygon", [&] { t.Polygon(otevrena.data(), 4); }, true},
        {"open polyline, last segment through", [&] {
             const tVectorD2 b[3] = {{5, 5}, {5, 1}, {-1, 1}};
             t.PolyLine(b, 3);
         }, true},
        {"one point inside", [&] {
             const tVectorD2 b[1] = {{1, 1}};
             t.PolyLine(b, 1);
         }, true},
        {"rectangle outline around", [&] { t.Rectangle(-1, -1, 3, 3); }, false},
        {"rectangle outline crossing", [&] { t.Rectangle(1, 1, 3, 3); }, true},
        {"filled rectangle around", [&] { t.FillRectangle(-1, -1, 3, 3); }, false},
        {"ellipse through", [&] { t.Ellipse(-1, -1, 1, 1); }, true},
        {"ellipse around", [&] { t.Ellipse(-3, -3, 5, 5); }, false},
        {"arc through angle 0", [&] { t.Arc(-0.5, 1, 2, 2, 3 * std::numbers::pi / 2, std::numbers::pi / 2); }, true},
        {"arc on the far side", [&] { t.Arc(3.5, 1, 2, 2, 3 * std::numbers::pi / 2, std::numbers::pi / 2); }, false},
        {"polygon with holes", [&] { t.PolygonWithHoles({mimo.data()}, {3}); }, false},
        {"segments", [&] {
             const tVectorD2 s[4] = {{5, 5}, {6, 6}, {1, 1}, {1.5, 1.5}};
             t.DrawSegments(s, 2);
         }, true},
        {"trimmed line", [&] { t.LineTrimmed(-100, 1, 100, 1); }, true},
        {"pictures", [&] {
             QImage img(4, 4, QImage::Format_ARGB32);
             img.fill(Qt::red);
             t.DrawBitmap(&img, 0, 2, 2, 2, 0);
             t.DrawImage2(nullptr, 0, 2, 2, 2, 0);
             t.DrawFreeBitmap(nullptr, 0, 2, 2, 2, 0);
         }, false},
        {"text", [&] {
             tUniTextLayoutParams p;
             p.x = 0, p.y = 2, p.BoxWidth = 2, p.BoxHeight = 2, p.FontSize = 1, p.Text = "X";
             auto l = t.CreateTextLayout(p);
             EXPECT_EQ(l, nullptr);
         }, false},
    };
    k.LimX1 = k.LimY1 = -1e6;
    k.LimX2 = k.LimY2 = 1e6;
    for (const auto& c : cases) {
        t.Reset();
        c.draw();
        EXPECT_EQ(t.JeUvnitr(), c.hit) << c.name;
    }
    k.UniCanvas = nullptr;
}

TEST(HitTestCanvas, AHitStaysUntilReset) {
    tTestCanvas t(0, 0, 1, 1, nullptr);
    t.Line(0.5, 0.5, 0.6, 0.6);
    ASSERT_TRUE(t.JeUvnitr());
    t.Line(10, 10, 11, 11);
    EXPECT_TRUE(t.JeUvnitr());
    EXPECT_TRUE(t.TestujUsecku(10, 10, 11, 11));
    t.Reset();
    EXPECT_FALSE(t.TestujUsecku(10, 10, 11, 11));
}
