// Envelopes and bounding boxes: every setter gives lower-left/upper-right
// corners in order, turned rectangles give the extent of their turned
// corners, overlap tests count touching, point classification reports -1/1
// only when every point lies on one side along an axis. Triangle clipping
// keeps what lies strictly inside, returns the corners of a triangle that is
// wholly inside unchanged and nothing for one outside or merely touching.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/bounding_boxes.h"
#include "core/plane_geometry.h"

namespace {


// The tolerance of 1e-12 absorbs the rounding of sine and cosine in the turned cases. The name is
// printed on failure to tell which step went wrong.
void ExpectBox(const tObalka& o, double x1, double y1, double x2, double y2, const char* name = "") {
    EXPECT_NEAR(o.x1, x1, 1e-12) << name;
    EXPECT_NEAR(o.y1, y1, 1e-12) << name;
    EXPECT_NEAR(o.x2, x2, 1e-12) << name;
    EXPECT_NEAR(o.y2, y2, 1e-12) << name;
}

// Same check for the single-precision box. The tolerance is wider because pi / 2 cast to float
// gives a cosine slightly off zero.
void ExpectBox(const tBoundingBox& b, float x1, float y1, float x2, float y2, const char* name = "") {
    EXPECT_NEAR(b.x1, x1, 1e-5f) << name;
    EXPECT_NEAR(b.y1, y1, 1e-5f) << name;
    EXPECT_NEAR(b.x2, x2, 1e-5f) << name;
    EXPECT_NEAR(b.y2, y2, 1e-5f) << name;
}

/// Twice the signed area of a polygon (positive counter-clockwise).
double Area2(const tClipPolygon& p, int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const tVectorD2& u = p[i];
        // The modulus joins the last corner back to the first. With n = 0 the loop body never
        // runs, so there is no division by zero and the area is 0.
        const tVectorD2& w = p[(i + 1) % n];
        a += u.X * w.Y - w.X * u.Y;
    }
    return a;
}

}  // namespace

TEST(Obalka, Setters) {
    tObalka o;
    o.NastavPrazdnouObalku(3, 4);
    ExpectBox(o, 3, 4, 3, 4, "point");
    // Only the magnitude of the width counts: half of 4 on each side of x = 1 gives -1..3, half of
    // 2 around y = 1 gives 0..2.
    o.NastavObdelnikovou_Stred(1, 1, -4, 2);
    ExpectBox(o, -1, 0, 3, 2, "centred, negative width");
    o.NastavObdelnikovou_LevyHorni(1, 5, 4, 2);
    ExpectBox(o, 1, 3, 5, 5, "top-left, height going down");
    // A quarter turn swaps the half extents 2 and 1, so the box is 2 wide and 4 high.
    o.NastavObdelnikovouOtocenou_Stred(0, 0, std::numbers::pi / 2, 4, 2);
    ExpectBox(o, -1, -2, 1, 2, "centred, turned a quarter");
    // A square with side 2 has a half diagonal of sqrt(2), which is its reach along both axes at
    // 45 degrees.
    o.NastavObdelnikovouOtocenou_Stred(10, 0, std::numbers::pi / 4, 2, 2);
    ExpectBox(o, 10 - std::sqrt(2.0), -std::sqrt(2.0), 10 + std::sqrt(2.0), std::sqrt(2.0), "centred, 45 degrees");
    o.NastavObdelnikovouOtocenou_LevyHorni(1, 1, 0, 4, 2);
    ExpectBox(o, 1, -1, 5, 1, "top-left, not turned");
    o.NastavObdelnikovouOtocenou_LevyHorni(1, 1, std::numbers::pi / 2, 4, 2);
    // (4, 0) turns to (0, 4), (0, -2) to (2, 0).
    ExpectBox(o, 1, 1, 3, 5, "top-left, turned about its corner");
}

TEST(Obalka, Growing) {
    tObalka o;
    o.NastavPrazdnouObalku(0, 0);
    o.ZvetsiOBod(2, -1);
    ExpectBox(o, 0, -1, 2, 0);
    // The circle spans 4..6 on both axes, so only the upper-right corner moves and the lower-left
    // one stays at (0, -1).
    o.ZvetsiOKruh(5, 5, 1);
    ExpectBox(o, 0, -1, 6, 6);
    tObalka other;
    other.NastavPrazdnouObalku(-3, 2);
    o.ZvetsiOObalku(other);
    ExpectBox(o, -3, -1, 6, 6);
    o.NastavPrazdnouObalku(0, 0);
    // The radius is half the length of (6, 8): sqrt(36 + 64) / 2 = 5.
    o.ZvetsiOOkoli(0, 0, 6, 8);  // radius 5
    ExpectBox(o, -5, -5, 5, 5);
    EXPECT_EQ(o.StredX(), 0);
    EXPECT_EQ(o.Roh2(), (tBod{5, 5}));
}

TEST(Obalka, OverlapCountsTouching) {
    tObalka a, b;
    a.NastavObdelnikovou_LevyHorni(0, 2, 2, 2);  // 0..2 x 0..2
    struct Case { double x, y; bool want; };
    for (const Case& c : {Case{2, 0, true},     // shares an edge
                          Case{2, 2, true},     // shares a corner
                          Case{1, 1, true},     // overlaps
                          Case{2.001, 0, false}, Case{0, -2.001, false}, Case{-2.5, 0, false}}) {
        // The case gives the lower-left corner, while the setter wants the top one, hence y + 2
        // for a height of 2. Box b then covers x..x+2 and y..y+2.
        b.NastavObdelnikovou_LevyHorni(c.x, c.y + 2, 2, 2);
        EXPECT_EQ(a.ObalkySeProtinaji(b), c.want) << c.x << "," << c.y;
        // The test is repeated with the boxes swapped, because the answer must not depend on which
        // one is asked.
        EXPECT_EQ(b.ObalkySeProtinaji(a), c.want) << c.x << "," << c.y;
    }
}

TEST(Obalka, ClassifyPoints) {
    tObalka o;
    o.NastavObdelnikovou_LevyHorni(0, 10, 10, 10);
    struct Case { const char* name; std::vector<tVectorD2> pts; int16_t x, y; };
    // Each axis is judged on its own. In the second case both x values are below 0, giving -1, but
    // y = -5 and y = 15 lie on opposite sides of 0..10, giving 0.
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"all left, spread above and below", {{-1, -5}, {-2, 15}}, -1, 0},
        {"all right and above", {{11, 11}, {12, 20}}, 1, 1},
        {"left and right", {{-1, 20}, {11, 20}}, 0, 1},
        {"one inside", {{-1, -1}, {5, 5}, {-1, -1}}, 0, 0},
        {"on the border counts as overlapping", {{0, 10}}, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 7 exposes a result that is not written; even an empty set of points must
        // set both axes to 0.
        tKlasifikaceBodu k{7, 7};
        o.KlasifikujBody(c.pts.data(), static_cast<int>(c.pts.size()), k);
        EXPECT_EQ(k.X, c.x) << c.name;
        EXPECT_EQ(k.Y, c.y) << c.name;
        EXPECT_EQ(k.Celkova() != 0, c.x != 0 || c.y != 0) << c.name;
    }
}

TEST(BoundingBox, Setters) {
    tBoundingBox b;
    // A negative radius acts by its magnitude: 1 - 3 = -2 to 1 + 3 = 4, and 2 - 3 = -1 to 2 + 3 =
    // 5.
    b.SetCircle(1, 2, -3);
    ExpectBox(b, -2, -1, 4, 5, "circle");
    b.SetRectangle_Center(0, 0, -4, 2);
    ExpectBox(b, -2, -1, 2, 1, "centre");
    b.SetRectangle_LeftTop(1, 5, 4, 2);
    ExpectBox(b, 1, 3, 5, 5, "left-top");
    // Negative sizes run the other way from the corner: x from 1 to 1 - 4 = -3, y from 5 up to 5 +
    // 2 = 7. The corners still have to come out in ascending order.
    b.SetRectangle_LeftTop(1, 5, -4, -2);
    ExpectBox(b, -3, 5, 1, 7, "left-top, negative sizes");
    // Turning by this angle would make the half width 2 + 1 * 5e-5 = 2.00005, which is outside the
    // tolerance of 1e-5. The check therefore passes only if the small angle is ignored.
    b.SetRectangle_CenterRotated(0, 0, 5e-5f, 4, 2);
    ExpectBox(b, -2, -1, 2, 1, "centre, angle below the threshold");
    b.SetRectangle_CenterRotated(0, 0, static_cast<float>(std::numbers::pi / 2), 4, 2);
    ExpectBox(b, -1, -2, 1, 2, "centre, a quarter turn");
    b.SetRectangle_LeftTopRotated(1, 1, static_cast<float>(std::numbers::pi / 2), 4, 2);
    ExpectBox(b, 1, 1, 3, 5, "left-top, a quarter turn");
    // The corners are relative to the point (10, 10), so without a turn they are simply shifted by
    // it.
    b.SetRectangle_TwoCornersRotated(10, 10, 0, 1, 2, 3, 4);
    ExpectBox(b, 11, 12, 13, 14, "two corners");
    // Half a turn negates the relative corners to (-1, -2) and (-3, -4). Shifted by 10 they become
    // (9, 8) and (7, 6), and must then be put in order.
    b.SetRectangle_TwoCornersRotated(10, 10, static_cast<float>(std::numbers::pi), 1, 2, 3, 4);
    ExpectBox(b, 7, 6, 9, 8, "two corners, half a turn");
    b.Clear();
    ExpectBox(b, 0, 0, 0, 0, "cleared");
}

TEST(BoundingBox, PointsCirclesAndEnlarge) {
    tBoundingBox b;
    b.SetPoint(5, 5);
    const tVectorD2 d[] = {{1, 7}, {3, -2}};
    b.SetPoints2D(d, 0);  // no points: unchanged
    ExpectBox(b, 5, 5, 5, 5);
    // Setting replaces the old content: the earlier point (5, 5) lies outside the new box.
    b.SetPoints2D(d, 2);
    ExpectBox(b, 1, -2, 3, 7);
    const tSinglePoint f[] = {{0, 0}, {-1, 9}};
    // Adding keeps what is there: x = -1 and y = 9 push two sides out, the others stay.
    b.AddPoints2F(f, 2);
    ExpectBox(b, -1, -2, 3, 9);
    b.SetPoints2F(f, 1);
    ExpectBox(b, 0, 0, 0, 0);
    // The circle with radius 1 covers 9..11 by -1..1, and the box also keeps the origin from the
    // call before.
    b.AddCircle(10, 0, -1);
    ExpectBox(b, 0, -1, 11, 1);
    b.SetPoint(0, 0);
    b.AddCircle2(0, 0, 6, 8);
    ExpectBox(b, -5, -5, 5, 5);
    // The sign of the margin is ignored, so -1 grows the box by 1 on each side instead of
    // shrinking it.
    b.Enlarge(-1);
    ExpectBox(b, -6, -6, 6, 6);
    EXPECT_EQ(b.Width(), 12);
    EXPECT_EQ(b.Height(), 12);
    tBoundingBox c;
    c.SetPoint(20, -20);
    b.AddBoundingBox(c);
    ExpectBox(b, -6, -20, 20, 6);
}

TEST(BoundingBox, IntersectionAndClassification) {
    tBoundingBox a, b;
    a.SetRectangle_LeftTop(0, 2, 2, 2);
    b.SetRectangle_LeftTop(2, 4, 2, 2);  // touches at the corner (2, 2)
    EXPECT_TRUE(a.HasIntersection(b));
    b.SetRectangle_LeftTop(2.01f, 4, 2, 2);
    EXPECT_FALSE(a.HasIntersection(b));

    const tVectorD2 below[] = {{-5, -1}, {5, -3}};
    tBoundingBoxPointClassification k = a.ClassifyPoints2D(below, 2);
    EXPECT_EQ(k.X, 0);
    EXPECT_EQ(k.Y, -1);
    EXPECT_NE(k.Total(), 0);
    // One point lies left of the box and one right of it. Zero does not mean that a point is
    // inside, only that no single side holds them all.
    const tSinglePoint across[] = {{-1, 1}, {3, 1}};
    k = a.ClassifyPoints2F(across, 2);
    EXPECT_EQ(k.Total(), 0);
    k = a.ClassifyPoints2F(across, 0);
    EXPECT_EQ(k.Total(), 0);
    k.X = 1;
    k.Init();
    EXPECT_EQ(k.Total(), 0);
}

TEST(ClipTriangle, ByTriangle) {
    const tTriangleD2 clip{tVectorD2{0, 0}, {10, 0}, {0, 10}};  // counter-clockwise
    tClipPolygon p;
    // An impossible count, so a call that leaves n unwritten cannot pass.
    int n = -1;

    const tTriangleD2 inside{tVectorD2{1, 1}, {3, 1}, {1, 3}};
    ClipTriangleByTriangle(inside, clip, p, n);
    ASSERT_EQ(n, 3);
    // Compared exactly and in order: a triangle wholly inside must not be recomputed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], inside[i]);

    const tTriangleD2 outside{tVectorD2{1, -1}, {3, -1}, {2, -3}};  // beyond the bottom edge
    ClipTriangleByTriangle(outside, clip, p, n);
    EXPECT_EQ(n, 0);

    // A square-ish triangle across the hypotenuse: the part below x + y = 10.
    const tTriangleD2 across{tVectorD2{2, 2}, {12, 2}, {2, 12}};
    ClipTriangleByTriangle(across, clip, p, n);
    ASSERT_GE(n, 3);
    for (int i = 0; i < n; ++i) {
        EXPECT_LE(p[i].X + p[i].Y, 10 + 1e-9);
        EXPECT_GE(p[i].X, 2 - 1e-9);
        EXPECT_GE(p[i].Y, 2 - 1e-9);
    }
    // The signed area also checks the winding, since a clockwise result would be negative. Both
    // legs are 6 long, so 6 * 6 / 2 = 18.
    EXPECT_NEAR(Area2(p, n) / 2, 18, 1e-9);  // the triangle (2,2) (8,2) (2,8)

    // Cut by itself: its corners lie on the edges and count as outside, but
    // the crossings put them back, so the whole triangle remains.
    ClipTriangleByTriangle(clip, clip, p, n);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(Area2(p, n) / 2, 50, 1e-9);

    // A subject sharing one edge with the clipping triangle from outside.
    const tTriangleD2 mirrored{tVectorD2{0, 0}, {0, 10}, {-5, 5}};
    ClipTriangleByTriangle(mirrored, clip, p, n);
    // Either no corners or a flat polygon along the shared edge is accepted, as both have zero
    // area.
    EXPECT_NEAR(n ? Area2(p, n) : 0, 0, 1e-9);
}

TEST(ClipTriangle, ToRect) {
    tClipPolygon p;
    int n = -1;
    struct Case { const char* name; tTriangleD2 t; int count; double area; };
    // The fifth triangle has area 8 and loses a tip of 2 * 2 / 2 = 2 beyond x = 10. The last one
    // fills 10 by 8 except two top corners: its sides rise by 1.3 per unit, cross x = 0 and x = 10
    // at y = 8.5, and so cut off 1.5 * (1.5 / 1.3) / 2 each, together 22.5 / 13.
    const Case cases[] = {
        {"wholly inside", {tVectorD2{1, 1}, {3, 1}, {1, 3}}, 3, 2},
        {"wholly outside", {tVectorD2{11, 1}, {13, 1}, {11, 3}}, 0, 0},
        {"touching the left edge from outside", {tVectorD2{0, 1}, {0, 5}, {-3, 3}}, 0, 0},
        {"touching the top edge from outside", {tVectorD2{1, 10}, {5, 10}, {3, 12}}, 0, 0},
        {"across the right edge", {tVectorD2{8, 2}, {12, 2}, {8, 6}}, 4, 6},
        {"covering the rectangle", {tVectorD2{-100, -100}, {100, -100}, {0, 100}}, 4, 100},
        {"sticking out left, right and above", {tVectorD2{-5, 2}, {15, 2}, {5, 15}}, 6, 80 - 22.5 / 13},
    };
    for (const Case& c : cases) {
        ClipTriangleToRect(c.t, 10, 10, 0, 0, p, n);  // corners in any order
        EXPECT_EQ(n, c.count) << c.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(p[i].X, -1e-9) << c.name;
            EXPECT_LE(p[i].X, 10 + 1e-9) << c.name;
            EXPECT_GE(p[i].Y, -1e-9) << c.name;
            EXPECT_LE(p[i].Y, 10 + 1e-9) << c.name;
        }
        if (c.area > 0) {
            EXPECT_NEAR(Area2(p, n) / 2, c.area, 1e-9) << c.name;
        }
    }
    // The inside triangle comes back as it was.
    ClipTriangleToRect({tVectorD2{1, 1}, {3, 1}, {1, 3}}, 0, 0, 10, 10, p, n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(p[0], (tVectorD2{1, 1}));
    EXPECT_EQ(p[1], (tVectorD2{3, 1}));
    EXPECT_EQ(p[2], (tVectorD2{1, 3}));
}
