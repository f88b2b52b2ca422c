// Point buffers: repeats of the last point are dropped (the OpenGL buffer
// compares only what it was given), equal plan records only take the new
// order number, circles and rectangles have their counted points, a
// polyline divides into equal pieces (an even number when asked; nothing for
// a length or spacing that is not a finite number, never more than a
// million pieces), a side
// offset meets at the mitre, and a clamped cubic NURBS passes through its
// end control points with 20 points per span.
#include <gtest/gtest.h>

#include <limits>

#include "support/qt_printers.h"

#include "canvas/point_buffers.h"

TEST(PointBuffers, RepeatsAreDropped) {
    tDynAxyF f;
    f.LineTo(1, 2);
    f.LineTo(1, 2);
    EXPECT_EQ(f.PocetBodu(), 1);
    f.Vymaz();
    f.LineTo(0, 0);  // (0, 0) is the last point after Vymaz, but the buffer is empty
    EXPECT_EQ(f.PocetBodu(), 1);

    tmglDynAxyz_D g;
    g.StdHodnota = 5;
    g.LineToXY(1, 2);
    g.StdHodnota = 7;
    g.LineToXY(1, 2);
    EXPECT_EQ(g.PocetBodu(), 1);
    g.PridejXYZ(3, 4, 2);
    EXPECT_EQ(g.Body()[1], (TVector3d{3, 2, -4}));
    g.LineToXYZ(1, 1, 1);
    EXPECT_EQ(g.PosledniBod, (TVector3d{1, 1, -1}));

    tDynAxyz z;
    z.LineTo(1, 2, 3, 7, true);
    z.LineTo(1, 2, 3, 9, true);
    ASSERT_EQ(z.PocetBodu(), 1);
    const int32_t poradi = z.Body()[0].poradi;
    EXPECT_EQ(poradi, 9);
    z.LineTo(1, 2, 3, 9, false);
    EXPECT_EQ(z.PocetBodu(), 2);

    tDynAxy a;
    a.LineTo(1, 1);
    a.LineTo(1, 1);
    a.UpravExtrem(3, 4);
    a.UpravExtrem(-1, 9);
    EXPECT_EQ(a.PocetBodu(), 1);
    EXPECT_EQ(a.ExX1, -1);
    EXPECT_EQ(a.ExY2, 9);
}

TEST(PointBuffers, CirclesAndRectangles) {
    tDynAxyF f;
    f.PripravKruznici(0, 0, 1, 2);
    EXPECT_EQ(f.PocetBodu(), 0);
    f.PripravKruznici(0, 0, 1, 4);
    EXPECT_EQ(f.PocetBodu(), 5);
    f.PripravObdelnik(0, 0, 2, 4, 0, true);
    ASSERT_EQ(f.PocetBodu(), 10);
    EXPECT_EQ(f.Body()[5], (tBod{-1, 2}));
    EXPECT_EQ(f.Body()[9], f.Body()[5]);
    tDynAxyF o;
    o.PripravEliptickyOblouk(0, 0, 2, 1, 1, 0, 4, true);  // start above end: a full turn, as a sector
    EXPECT_EQ(o.PocetBodu(), 7);
    EXPECT_EQ(o.Body()[0], (tBod{0, 0}));
    EXPECT_EQ(o.Body()[6], (tBod{0, 0}));
}

TEST(PointBuffers, Division) {
    tDynAxyF cara;
    cara.LineTo(0, 0);
    cara.LineTo(4, 0);
    cara.LineTo(10, 0);
    tDynAxyF d;
    cara.Rozdel(d, 3, 0, false);
    ASSERT_EQ(d.PocetBodu(), 4);
    EXPECT_NEAR(d.Body()[1].xx, 10.0 / 3, 1e-12);
    EXPECT_NEAR(d.Body()[2].xx, 20.0 / 3, 1e-12);
    EXPECT_EQ(d.Body()[3], (tBod{10, 0}));
    tDynAxyF e;
    cara.Rozdel(e, 3, 0, true);
    EXPECT_EQ(e.PocetBodu(), 5);
    tDynAxyF p;
    cara.Rozdel(p, 0, 3, true);  // 3 asked, even wanted: 4
    EXPECT_EQ(p.PocetBodu(), 5);
    tDynAxyF nic;
    cara.Rozdel(nic, 0, 0, false);
    EXPECT_EQ(nic.PocetBodu(), 0);
}

TEST(PointBuffers, DivisionOfLinesAndSpacingsOutOfRange) {
    // A length or a spacing that is not a finite number divides nothing; a
    // spacing tiny against the length gives at most a million pieces.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct tPripad {
        double x2, rozestup;
        bool even;
        int bodu;
    };
    const tPripad pripady[] = {
        {10, nan, false, 0},        {10, nan, true, 0},         {10, inf, false, 0},  {10, -1, true, 0},
        {nan, 1, false, 0},         {1e300, 1e-5, true, 1000001},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.x2 << " " << p.rozestup << " " << p.even);
        tDynAxyF cara;
        cara.LineTo(0, 0);
        cara.LineTo(p.x2, 0);
        tDynAxyF d;
        cara.Rozdel(d, p.rozestup, 0, p.even);
        EXPECT_EQ(d.PocetBodu(), p.bodu);
    }
}

TEST(PointBuffers, SideOffset) {
    const tBod3D src[3] = {{0, 0, 1, 1, true}, {10, 0, 1, 2, true}, {10, 10, 1, 3, true}};
    tDynAxyz z;
    z.PridejPosunuteBody(3, src, 1, false);
    ASSERT_EQ(z.PocetBodu(), 3);
    // Packed records: copy the values out before comparing them.
    const tBod3D b[3] = {z.Body()[0], z.Body()[1], z.Body()[2]};
    EXPECT_NEAR(b[0].x, 0, 1e-12);
    EXPECT_NEAR(b[0].y, -1, 1e-12);  // right of travel along +x is -y
    EXPECT_NEAR(b[1].x, 11, 1e-12);  // the mitre
    EXPECT_NEAR(b[1].y, -1, 1e-12);
    EXPECT_NEAR(b[2].x, 11, 1e-12);
    EXPECT_NEAR(b[2].y, 10, 1e-12);
    const double z1 = b[1].z;
    const int32_t poradi = b[1].poradi;
    EXPECT_EQ(z1, 1);
    EXPECT_EQ(poradi, 2);
}

TEST(PointBuffers, Nurbs) {
    tNurbs n(3, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1});
    ASSERT_TRUE(n.ParamsOk());
    tmglDynAxyz_D g;
    n.ZobrazDynAxyz(g);
    ASSERT_EQ(g.PocetBodu(), 21);
    EXPECT_EQ(g.Body()[0], (TVector3d{0, 0, 0}));
    EXPECT_NEAR(g.Body()[20].X, 4, 1e-9);
    EXPECT_NEAR(g.Body()[20].Y, 0, 1e-9);
    tNurbs spatne(3, 4);
    spatne.Knots.pop_back();
    EXPECT_FALSE(spatne.ParamsOk());
    spatne.SetKnot(100, 1);  // ignored
    tmglDynAxyz_D h;
    spatne.ZobrazDynAxyz(h);
    EXPECT_EQ(h.PocetBodu(), 0);
}

TEST(PointBuffers, Normal) {
    tmglDynAxyz_D g;
    EXPECT_EQ(g.DejNormalu(), (TVector3f{0, 0, 1}));
    g.PridejBod({0, 0, 0});
    g.PridejBod({1, 0, 0});
    g.PridejBod({2, 0, 0});  // collinear: skipped
    g.PridejBod({1, 1, 0});
    const TVector3f n = g.DejNormalu();
    EXPECT_NEAR(std::fabs(n.Z), 1, 1e-6);
}
