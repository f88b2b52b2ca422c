// Plane geometry: y-up, counter-clockwise positive angles, left of a directed
// line positive; angles normalised into [0, 2 pi) / [0, 360); parallel lines,
// collinear points, null segments and null vectors report through a Boolean
// or a sentinel and leave outputs untouched where stated; segment distances
// honour the end-point flags; nearest-point searches return the distance of
// the point they return; rectangle fitting shrinks into the given rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <array>
#include <numbers>
#include <random>
#include <tuple>

#include "core/plane_geometry.h"

namespace {

// An absolute tolerance for coordinates of small size. Near 700000 neighbouring doubles are
// already about 1e-10 apart, so cases far from the origin bring a wider one.
constexpr double kEps = 1e-12;

}  // namespace

// ---------------------------------------------------------------------------
// Rotation and angles

TEST(PlaneGeometry, RotationsAreCounterClockwise) {
    double x = 1, y = 0;
    RotatePoint(x, y, std::numbers::pi / 2);
    EXPECT_NEAR(x, 0, kEps);
    EXPECT_NEAR(y, 1, kEps);

    // (3, 1) lies one unit east of the centre (2, 1), and half a turn takes it one unit west, to
    // (1, 1).
    double px = 3, py = 1;
    RotatePointAround(2, 1, px, py, std::numbers::pi);
    EXPECT_NEAR(px, 1, kEps);
    EXPECT_NEAR(py, 1, kEps);

    tVectorD2 pts[] = {{1, 0}, {2, 0}};
    // Turning by 1e-9 would move (2, 0) by 2e-9 in y, so the exact comparison below shows that the
    // points were skipped.
    RotatePointsAround(0, 0, 1e-9, pts);  // below the threshold: untouched
    EXPECT_EQ(pts[1], (tVectorD2{2, 0}));
    // The centre is the first point itself, which must stay. The second lies one unit east of it
    // and a negative quarter turn puts it one unit south.
    RotatePointsAround(1, 0, -std::numbers::pi / 2, pts);
    EXPECT_NEAR(pts[0].X, 1, kEps);
    EXPECT_NEAR(pts[0].Y, 0, kEps);
    EXPECT_NEAR(pts[1].X, 1, kEps);
    EXPECT_NEAR(pts[1].Y, -1, kEps);

    double vx = 2, vy = 3;
    // The quarter turn maps (x, y) to (-y, x) without sine or cosine, so the result is compared
    // exactly.
    RotateVector90(vx, vy);
    EXPECT_EQ(vx, -3);
    EXPECT_EQ(vy, 2);

    double gx, gy;
    // The sine is passed before the cosine. Local (1, 2) turns into (-2, 1), which added to the
    // origin (10, 20) gives (8, 21); swapped arguments would leave it unturned at (11, 22).
    LocalToGlobalPoint(10, 20, 1, 2, std::sin(std::numbers::pi / 2), std::cos(std::numbers::pi / 2), gx, gy);
    EXPECT_NEAR(gx, 8, kEps);
    EXPECT_NEAR(gy, 21, kEps);
}

TEST(PlaneGeometry, RotatedRectCornersKeepTheirOrder) {
    tDoublePoints4 c;
    // Corners run from (x1, y1) along y first: (x1, y2), (x2, y2), (x2, y1). Code that draws or
    // joins them relies on this order, not on the one that starts along x.
    RotatedRectCorners(0, 0, 0, 0, 0, 2, 1, c);
    EXPECT_EQ(c[0], (tVectorD2{0, 0}));
    EXPECT_EQ(c[1], (tVectorD2{0, 1}));
    EXPECT_EQ(c[2], (tVectorD2{2, 1}));
    EXPECT_EQ(c[3], (tVectorD2{2, 0}));
    // The first two arguments are the centre of rotation and the third the angle. Corner (0, 0) is
    // (-1, 0) from the centre, turns into (0, -1) and lands on (1, -1).
    RotatedRectCorners(1, 0, std::numbers::pi / 2, 0, 0, 2, 1, c);
    EXPECT_NEAR(c[0].X, 1, kEps);
    EXPECT_NEAR(c[0].Y, -1, kEps);
    EXPECT_NEAR(c[2].X, 0, kEps);
    EXPECT_NEAR(c[2].Y, 1, kEps);
}

TEST(PlaneGeometry, VectorAngle) {
    struct Case { double dx, dy, want; };
    // The null vector has no direction and answers 3 pi / 2, the same as straight down, so a
    // caller who cares must test for it beforehand.
    const Case cases[] = {
        {1, 0, 0},           {0, 1, std::numbers::pi / 2},       {-1, 0, std::numbers::pi},          {0, -1, 3 * std::numbers::pi / 2},
        {0, 0, 3 * std::numbers::pi / 2}, {-1, -1, 5 * std::numbers::pi / 4}, {1, -1, 7 * std::numbers::pi / 4}, {-1, 1, 3 * std::numbers::pi / 4},
        {1, 1, std::numbers::pi / 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.want, kEps) << c.dx << "," << c.dy;
}

// Both ways round, as the two ends of a segment see each other (the second
// vector the differences taken the other way), and vectors that are not
// each other's negation: the two angles are VectorAngle's, bit for bit.
TEST(PlaneGeometry, VectorAnglesAreThoseOfEachVector) {
    // For equal coordinates both differences are +0, so the second vector is not the bitwise
    // negation of the first. The list also covers negative zeros, a tiny difference beside a large
    // one, far-out coordinates, NaN and infinity.
    const double ctyri[][4] = {
        // (x1, y1) and (x2, y2): the vectors (x2 - x1, ...) and (x1 - x2, ...)
        {0, 0, 1, 0},    {0, 0, -1, 0},    {0, 0, 0, 1},     {0, 0, 0, -1},   {-0.0, 0, 0, 0},
        {0, -0.0, 0, 0}, {-0.0, 0, 0, 5},  {3, -0.0, -2, 0}, {0, 0, 1e-300, 1}, {7.4e5, 1.05e6, 7.4e5 + 1e-9, 1.05e6 - 3},
        {1, 1, 1, 1},    {0, 0, NAN, 1},   {0, 0, 1, INFINITY}, {0, 0, 1e308, -1e308},
    };
    // Bytes are compared because == would treat 0.0 and -0.0 as equal and a NaN as different from
    // itself.
    auto stejne = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto porovnej = [&](double dx, double dy, double bx, double by) {
        double a, b;
        VectorAngles(dx, dy, bx, by, a, b);
        const double ca = VectorAngle(dx, dy), cb = VectorAngle(bx, by);
        // Two NaNs pass even when their bits differ, as the payload of a NaN has no meaning here.
        EXPECT_TRUE(stejne(a, ca) || (std::isnan(a) && std::isnan(ca))) << dx << " " << dy << ": " << a << " " << ca;
        EXPECT_TRUE(stejne(b, cb) || (std::isnan(b) && std::isnan(cb))) << bx << " " << by << ": " << b << " " << cb;
    };
    for (const auto& v : ctyri) porovnej(v[2] - v[0], v[3] - v[1], v[0] - v[2], v[1] - v[3]);
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-1e3, 1e3);
    for (int i = 0; i < 4000; ++i) {
        // Each third segment is vertical and each seventh horizontal; where both fall together, as
        // at i = 0 or 21, the two points coincide and the vector is null.
        const double x1 = u(g), y1 = u(g), x2 = i % 3 ? u(g) : x1, y2 = i % 7 ? u(g) : y1;
        porovnej(x2 - x1, y2 - y1, x1 - x2, y1 - y2);
        // The second vector is the first one turned by 90 degrees, so an implementation that just
        // adds half a turn to the first angle fails here.
        porovnej(x2 - x1, y2 - y1, y1 - y2, x2 - x1);  // not the negation
    }
}

TEST(PlaneGeometry, AngleBetweenVectorsAndDirections) {
    EXPECT_NEAR(AngleBetweenVectors(1, 0, 0, 5), std::numbers::pi / 2, kEps);
    EXPECT_NEAR(AngleBetweenVectors(1, 0, -1, 1), 3 * std::numbers::pi / 4, kEps);
    // A null vector has no length to divide by; the answer is 0 rather than NaN.
    EXPECT_EQ(AngleBetweenVectors(0, 0, 1, 0), 0);  // null vector
    EXPECT_NEAR(AngleBetweenDirections(0.2, -0.2), 0.4, 1e-12);
    // The difference is taken the shorter way round: 3 pi / 2 against 0 gives pi / 2.
    EXPECT_NEAR(AngleBetweenDirections(0, 3 * std::numbers::pi / 2), std::numbers::pi / 2, 1e-12);
    // Opposite vectors whose cosine rounds just below -1 are still pi apart.
    EXPECT_NEAR(AngleBetweenVectors(0.1, 0.6, -3 * 0.1, -3 * 0.6), std::numbers::pi, 1e-7);
    // The tolerance is wide because the arc cosine is very steep near -1: an error of 1e-16 in the
    // cosine shifts the angle by more than 1e-8.
    EXPECT_NEAR(AngleBetweenDirections(0.5, 0.5 + std::numbers::pi), std::numbers::pi, 1e-7);
}

TEST(PlaneGeometry, AngleInArcWrapsThroughZero) {
    struct Case { double angle, start, end; bool want; };
    // Angles are in degrees and both ends belong to the arc. A start greater than the end means an
    // arc through zero, so 300..30 holds 10 but not 100. The angle is reduced first: -350 and 730
    // both become 10.
    const Case cases[] = {
        {10, 300, 30, true},   {100, 300, 30, false}, {300, 300, 30, true}, {30, 300, 30, true},
        {50, 10, 90, true},    {95, 10, 90, false},   {-350, 0, 20, true},  {730, 0, 20, true},
        {45, -90, 90, true},   // the start reduces to 270: the arc wraps
        {180, -90, 90, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleInArc(c.angle, c.start, c.end), c.want) << c.angle << " in " << c.start << ".." << c.end;
}

TEST(PlaneGeometry, NormalizeAngles) {
    // The field rad holds the expected value for both tables, so in the second one it is in
    // degrees.
    struct Case { double a, rad; };
    // Whole turns of either sign must give 0 and not 2 pi, since the range excludes its upper end.
    const Case rad[] = {{-1, 2 * std::numbers::pi - 1}, {7 * std::numbers::pi, std::numbers::pi}, {-7 * std::numbers::pi, std::numbers::pi}, {2 * std::numbers::pi, 0},
                        {0.5, 0.5},        {3 * std::numbers::pi, std::numbers::pi}, {-2 * std::numbers::pi, 0}};
    for (const Case& c : rad) EXPECT_NEAR(NormalizeAngleRad(c.a), c.rad, 1e-9) << c.a;
    // Large values need a real remainder, not one added or subtracted turn: 1000010 - 2777 * 360 =
    // 290.
    const Case deg[] = {{725, 5}, {-725, 355}, {360, 0}, {-360, 0}, {719, 359}, {-10, 350}, {1e6 + 10, 290}};
    for (const Case& c : deg) EXPECT_NEAR(NormalizeAngleDeg(c.a), c.rad, 1e-9) << c.a;
}

TEST(PlaneGeometry, BisectorDirection) {
    double dx, dy;
    // The lengths 1 and 2 differ, yet the result lies at 45 degrees: only directions count. A
    // plain sum of the vectors would point along (1, 2).
    BisectorDirection(1, 0, 0, 2, dx, dy);
    EXPECT_NEAR(dx, dy, kEps);
    EXPECT_GT(dx, 0);
    // Opposite unit vectors cancel out, so the direction has to be taken from the first vector
    // alone, whose length is kept: (2, 0) becomes (0, -2).
    BisectorDirection(2, 0, -5, 0, dx, dy);  // opposite: u turned by -90 degrees
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, -2);
    BisectorDirection(0, 0, 0, 3, dx, dy);  // a null vector leaves the other one
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 3);
}

TEST(PlaneGeometry, ProjectAndAlign) {
    double px = 3, py = 5;
    // The line at 45 degrees through (1, 1) is y = x, and the foot of (3, 5) on it has both
    // coordinates (3 + 5) / 2 = 4. The point is replaced in place.
    EXPECT_TRUE(ProjectPointOntoAngledLine(1, 1, std::numbers::pi / 4, px, py));
    EXPECT_NEAR(px, 4, kEps);
    EXPECT_NEAR(py, 4, kEps);

    px = 0;
    py = 5;
    // The point keeps its distance 5 from the origin and is turned onto the direction (3, 4). A
    // projection would give (2.4, 3.2) instead.
    EXPECT_TRUE(AlignPointToDirection(0, 0, 3, 4, px, py));
    EXPECT_NEAR(px, 3, kEps);
    EXPECT_NEAR(py, 4, kEps);
    px = 7;
    py = 8;
    // Both points of the direction coincide, so there is nothing to align to: the answer is false
    // and the point stays.
    EXPECT_FALSE(AlignPointToDirection(1, 1, 1, 1, px, py));
    EXPECT_EQ(px, 7);
    EXPECT_EQ(py, 8);
}

// ---------------------------------------------------------------------------
// Lines, planes and circles

TEST(PlaneGeometry, LineEquationsArePositiveOnTheLeft) {
    double aa, bb, cc;
    LineThroughTwoPoints(0, 0, 2, 0, aa, bb, cc);
    // Just the sign is checked, as it does not depend on the scale of the coefficients.
    EXPECT_GT(aa * 1 + bb * 1 + cc, 0);  // (1, 1) is left of the eastward line
    EXPECT_LT(aa * 1 + bb * -1 + cc, 0);
    EXPECT_EQ(aa * 5 + bb * 0 + cc, 0);

    tPrimkaD l;
    LineThroughPointAtAngle(1, 2, std::numbers::pi / 2, l);  // northward through (1, 2)
    EXPECT_NEAR(l.aa * 1 + l.bb * 7 + l.cc, 0, kEps);
    EXPECT_GT(l.aa * 0 + l.bb * 2 + l.cc, 0);  // west is left

    // The midpoint (2, 1) must lie on the bisector, and both end points must be equally far from
    // it.
    PerpendicularBisector(0, 0, 4, 2, l);
    EXPECT_NEAR(l.aa * 2 + l.bb * 1 + l.cc, 0, kEps);
    EXPECT_NEAR(DistancePointToLineEquation(0, 0, l.aa, l.bb, l.cc),
                DistancePointToLineEquation(4, 2, l.aa, l.bb, l.cc), kEps);
}

TEST(PlaneGeometry, Planes) {
    tRovinaD p;
    // The three points lie in z = 1. Their order decides the sign of the normal, and
    // counter-clockwise seen from above makes it point up.
    PlaneFromThreePoints(0, 0, 1, 1, 0, 1, 0, 1, 1, p);  // counter-clockwise from above
    EXPECT_GT(p.cc, 0);
    EXPECT_EQ(p.aa, 0);
    EXPECT_EQ(p.bb, 0);
    EXPECT_NEAR(p.cc * 1 + p.dd, 0, kEps);
    // In a slanted plane each defining point must satisfy the equation; putting it in catches a
    // wrong sign in any coefficient.
    PlaneFromThreePoints(1, 2, 3, 4, 0, 1, -1, 5, 2, p);
    const double on[3][3] = {{1, 2, 3}, {4, 0, 1}, {-1, 5, 2}};
    for (const auto& q : on) EXPECT_NEAR(p.aa * q[0] + p.bb * q[1] + p.cc * q[2] + p.dd, 0, 1e-9);
    // The normal is the cross product of the two vectors, so their order matters: x by y gives +z.
    // The plane passes through the origin, hence dd = 0.
    PlaneFromTwoVectors(1, 0, 0, 0, 1, 0, p);
    EXPECT_EQ(p.cc, 1);
    EXPECT_EQ(p.dd, 0);
}

TEST(PlaneGeometry, LineAtCoordinate) {
    double px, py;
    // The slope is 1 / 2, so at x = 4 the line has y = 2; the result may lie outside the two given
    // points.
    EXPECT_TRUE(LineYAtX(0, 0, 2, 1, 4, px, py));
    EXPECT_EQ(px, 4);
    EXPECT_EQ(py, 2);
    // A vertical line has no single y for x = 4. Unlike IntersectLines, the function still writes
    // its outputs here: they receive the first point.
    EXPECT_FALSE(LineYAtX(3, 1, 3, 5, 4, px, py));  // vertical
    EXPECT_EQ(px, 3);
    EXPECT_EQ(py, 1);
    EXPECT_TRUE(LineXAtY(0, 0, 2, 1, 3, px, py));
    EXPECT_EQ(px, 6);
    EXPECT_EQ(py, 3);
    EXPECT_FALSE(LineXAtY(1, 2, 5, 2, 0, px, py));  // horizontal
    EXPECT_EQ(px, 1);
    EXPECT_EQ(py, 2);
}

TEST(PlaneGeometry, IntersectLinesLeavesOutputsWhenParallel) {
    const tPrimkaD a{0, 1, -1};  // y = 1
    const tPrimkaD b{1, 0, -2};  // x = 2
    double x = 9, y = 9;
    EXPECT_TRUE(IntersectLines(a, b, x, y));
    EXPECT_NEAR(x, 2, kEps);
    EXPECT_NEAR(y, 1, kEps);
    x = y = 9;
    // The second line has twice the coefficients of the same normal, so a test for parallels must
    // not depend on their scale.
    EXPECT_FALSE(IntersectLines(a, tPrimkaD{0, 2, 5}, x, y));
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
    // Within 1e-5 of parallel counts as parallel.
    EXPECT_FALSE(IntersectLines(a, tPrimkaD{0.5e-5, 1, 0}, x, y));
    // The two lines meet at (-50000, 1): very far away, but still a valid intersection.
    EXPECT_TRUE(IntersectLines(a, tPrimkaD{2e-5, 1, 0}, x, y));
}

TEST(PlaneGeometry, IntersectSegments) {
    struct Case {
        const char* name;
        double s[8];
        bool lineMode, want;
        double x, y, t1, t2;
        double tol = kEps;  ///< far out, the coordinates' own rounding
    };
    // t1 and t2 give the position along each segment, 0 at its start and 1 at its end, ends
    // included. In the second case the lines cross at (1, 0), a quarter along the first segment,
    // while the second would need t2 = (0 - 1) / 2 = -0.5. The answer is then false, but the
    // outputs are filled; line mode changes just the verdict.
    const Case cases[] = {
        {"crossing", {0, 0, 4, 4, 0, 4, 4, 0}, false, true, 2, 2, 0.5, 0.5},
        {"crossing beyond segment 2", {0, 0, 4, 0, 1, 1, 1, 3}, false, false, 1, 0, 0.25, -0.5},
        {"same in line mode", {0, 0, 4, 0, 1, 1, 1, 3}, true, true, 1, 0, 0.25, -0.5},
        {"touching at an end point", {0, 0, 2, 0, 2, -1, 2, 1}, false, true, 2, 0, 1, 0.5},
        {"vertical first segment", {1, 0, 1, 4, 0, 3, 2, 3}, false, true, 1, 3, 0.75, 0.5},
        // national grid coordinates: the crossing of segments of a centimetre to the tenth of a millimetre
        {"centimetre segments far out",
         {-700000.12, -1100000.46, -700000.11, -1100000.457, -700000.115, -1100000.47, -700000.115, -1100000.45},
         false, true, -700000.115, -1100000.4585, 0.5, 0.575, 1e-6},
        {"metre segments far out", {-700000, -1100000, -699999, -1100000, -699999.5, -1100000.5, -699999.5, -1099999.5},
         false, true, -699999.5, -1100000, 0.5, 0.5, 1e-9},
        // a millimetre cross is no pair of parallels; nor are long lines at a small angle
        {"millimetre segments", {0, 0, 0.001, 0, 0.0005, -0.0005, 0.0005, 0.0005}, false, true, 0.0005, 0, 0.5, 0.5},
        {"long lines at a hundredth of a degree",
         {0, 0, 1000, 0, 0, 1, 1000, 1 - 1000 * std::tan(1e-2 * std::numbers::pi / 180)}, true, true,
         1 / std::tan(1e-2 * std::numbers::pi / 180), 0, 1 / std::tan(1e-2 * std::numbers::pi / 180) / 1000,
         1 / std::tan(1e-2 * std::numbers::pi / 180) / 1000, 1e-6},
    };
    for (const Case& c : cases) {
        // The start value 99 appears in no expected result, so an output that was left unwritten
        // shows up.
        double x = 99, y = 99, t1 = 99, t2 = 99;
        const bool got = IntersectSegments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], x, y,
                                           &t1, &t2, c.lineMode);
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_NEAR(x, c.x, c.tol) << c.name;
        EXPECT_NEAR(y, c.y, c.tol) << c.name;
        EXPECT_NEAR(t1, c.t1, c.tol) << c.name;
        EXPECT_NEAR(t2, c.t2, c.tol) << c.name;
    }
    // Parallel and collinear segments: false, nothing written.
    // So are lines within a millionth of a radian of each other, however long.
    for (const auto& s : {std::array{0.0, 0.0, 4.0, 0.0, 0.0, 1.0, 4.0, 1.0},
                          std::array{0.0, 0.0, 4.0, 0.0, 2.0, 0.0, 6.0, 0.0},
                          std::array{0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 4.0, 1.0},
                          std::array{-700000.0, -1100000.0, -699000.0, -1100000.0, -700000.0, -1099999.0, -699000.0,
                                     -1099999.0 + 1e-3},
                          std::array{0.0, 0.0, 0.001, 0.0, 0.0, 0.001, 0.001, 0.001}}) {
        double x = 99, y = 99, t1 = 99, t2 = 99;
        // In line mode a crossing beyond the ends would still count, so false can only mean
        // parallel lines or a null segment.
        EXPECT_FALSE(IntersectSegments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y, &t1, &t2, true));
        EXPECT_EQ(x + y + t1 + t2, 4 * 99);
    }
    // The optional parameters may be left out.
    double x, y;
    // The crossing must be computed even when the caller passes null for both positions.
    EXPECT_TRUE(IntersectSegments(0, 0, 4, 4, 0, 4, 4, 0, x, y, nullptr, nullptr, false));
}

TEST(PlaneGeometry, CircleThroughThreePoints) {
    double cx = 9, cy = 9, r = 9;
    EXPECT_TRUE(CircleThroughThreePoints(1, 0, 0, 1, -1, 0, cx, cy, r));
    EXPECT_NEAR(cx, 0, kEps);
    EXPECT_NEAR(cy, 0, kEps);
    EXPECT_NEAR(r, 1, kEps);
    // The centre (5, 2) is 2 away from each of the three points, and the first two form a
    // diameter.
    EXPECT_TRUE(CircleThroughThreePoints(3, 2, 7, 2, 5, 4, cx, cy, r));
    EXPECT_NEAR(cx, 5, kEps);
    EXPECT_NEAR(cy, 2, kEps);
    EXPECT_NEAR(r, 2, kEps);
    cx = cy = r = 9;
    EXPECT_FALSE(CircleThroughThreePoints(0, 0, 1, 1, 3, 3, cx, cy, r));  // collinear
    EXPECT_FALSE(CircleThroughThreePoints(0, 0, 0, 0, 3, 1, cx, cy, r));  // repeated point
    // The sum covers both failed calls above: 9 + 9 + 9 shows that neither wrote anything.
    EXPECT_EQ(cx + cy + r, 27);
}

TEST(PlaneGeometry, IntersectLineCircle) {
    tKruzniceD unit;
    // The circle is held as x^2 + y^2 + aa x + bb y + cc = 0, so cc is the squared distance of the
    // centre from the origin less the squared radius: 0 - 1 = -1 here.
    CircleEquation(0, 0, 1, unit);
    EXPECT_EQ(unit.aa, 0);
    EXPECT_EQ(unit.cc, -1);
    tKruzniceD off;
    CircleEquation(2, 3, 2, off);

    struct Case { const char* name; tPrimkaD line; tKruzniceD circle; int count; };
    // Vertical and horizontal lines stand beside a slanted one because one of the two line
    // coefficients is zero there and cannot be divided by. The last line has no normal at all and
    // must give no points.
    const Case cases[] = {
        {"horizontal through centre", {0, 1, 0}, unit, 2},
        {"vertical x = 0.5", {1, 0, -0.5}, unit, 2},
        {"tangent y = 1", {0, 1, -1}, unit, 1},
        {"tangent x = -1", {1, 0, 1}, unit, 1},
        {"miss", {0, 1, -2}, unit, 0},
        {"slanted through an offset circle", {1, -1, 0}, off, 2},
        {"no line", {0, 0, 1}, unit, 0},
    };
    for (const Case& c : cases) {
        double x1 = 99, y1 = 99, x2 = 99, y2 = 99;
        // Both flags start as true, so the function has to clear them itself when it finds
        // nothing.
        bool f1 = true, f2 = true;
        IntersectLineCircle(c.line, c.circle, x1, y1, f1, x2, y2, f2);
        EXPECT_EQ(int(f1) + int(f2), c.count) << c.name;
        EXPECT_TRUE(f1 || !f2) << c.name;  // a single point is always the first
        auto check = [&](bool found, double x, double y) {
            if (!found) {
                // 99 + 99 = 198 means the coordinates of a point that was not found were not
                // written.
                EXPECT_EQ(x + y, 198) << c.name << ": untouched";
                return;
            }
            EXPECT_NEAR(c.line.aa * x + c.line.bb * y + c.line.cc, 0, 1e-9) << c.name;
            EXPECT_NEAR(x * x + y * y + c.circle.aa * x + c.circle.bb * y + c.circle.cc, 0, 1e-9) << c.name;
        };
        check(f1, x1, y1);
        check(f2, x2, y2);
        if (f1 && f2) {
            // The same point reported twice would satisfy both equations, so the two points must
            // also differ.
            EXPECT_GT(std::hypot(x1 - x2, y1 - y2), 1e-3) << c.name;
        }
    }
}

TEST(PlaneGeometry, IntersectCircles) {
    auto circle = [](double cx, double cy, double r) {
        tKruzniceD k;
        CircleEquation(cx, cy, r, k);
        return k;
    };
    struct Case { const char* name; tKruzniceD a, b; int count; };
    // The equations of concentric circles differ just in the constant, which leaves no line to cut
    // with. Centres one above the other give a horizontal line, the case where its x coefficient
    // is zero.
    const Case cases[] = {
        {"two points", circle(0, 0, 2), circle(2, 1, 2), 2},
        {"centres one above the other", circle(0, 0, 1), circle(0, 1, 1), 2},
        {"touching from outside", circle(0, 0, 1), circle(2, 0, 1), 1},
        {"concentric", circle(1, 1, 1), circle(1, 1, 2), 0},
        {"apart", circle(0, 0, 1), circle(5, 0, 1), 0},
        {"one inside the other", circle(0, 0, 5), circle(1, 0, 1), 0},
    };
    for (const Case& c : cases) {
        double x1 = 99, y1 = 99, x2 = 99, y2 = 99;
        // The flags have no start value here, so the function must set both on every path, also
        // for concentric circles.
        bool f1, f2;
        IntersectCircles(c.a, c.b, x1, y1, f1, x2, y2, f2);
        EXPECT_EQ(int(f1) + int(f2), c.count) << c.name;
        EXPECT_TRUE(f1 || !f2) << c.name;
        for (auto [found, x, y] : {std::tuple{f1, x1, y1}, std::tuple{f2, x2, y2}}) {
            if (!found) {
                EXPECT_EQ(x + y, 198) << c.name;
                continue;
            }
            // A found point has to satisfy the equations of both circles; checking one would
            // accept points that lie on that circle alone.
            for (const tKruzniceD& k : {c.a, c.b})
                EXPECT_NEAR(x * x + y * y + k.aa * x + k.bb * y + k.cc, 0, 1e-6) << c.name;
        }
        if (f1 && f2) {
            EXPECT_GT(std::hypot(x1 - x2, y1 - y2), 1e-3) << c.name;
        }
    }
    double x1, y1, x2, y2;
    bool f1, f2;
    IntersectCircles(circle(0, 0, 1), circle(0, 1, 1), x1, y1, f1, x2, y2, f2);
    EXPECT_NEAR(y1, 0.5, 1e-9);
    // The order of the two points is not fixed, so just the size of x is compared: sqrt(1 - 0.25).
    EXPECT_NEAR(std::fabs(x1), std::sqrt(0.75), 1e-9);
    IntersectCircles(circle(0, 0, 1), circle(2, 0, 1), x1, y1, f1, x2, y2, f2);
    EXPECT_NEAR(x1, 1, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-9);
}

// ---------------------------------------------------------------------------
// Distances, sides and nearest points

TEST(PlaneGeometry, SidesAndLineDistances) {
    EXPECT_EQ(CrossProduct2D(1, 0, 0, 1), 1);
    EXPECT_GT(PointSideOfLine(0, 0, 1, 0, 0.5, 1), 0);
    EXPECT_LT(PointSideOfLine(0, 0, 1, 0, 0.5, -1), 0);
    EXPECT_EQ(PointSideOfLine(0, 0, 1, 0, 7, 0), 0);
    // The point comes first in this function, then the line; DistancePointToLine below takes the
    // line first and the point last. All arguments are doubles, so the compiler does not notice a
    // mix-up.
    EXPECT_NEAR(SignedDistancePointToLine(1, 3, 0, 0, 5, 0), 3, kEps);
    EXPECT_NEAR(SignedDistancePointToLine(1, -3, 0, 0, 5, 0), -3, kEps);
    EXPECT_EQ(SignedDistancePointToLine(1, 3, 2, 2, 2, 2), 0);  // A = B
    EXPECT_NEAR(DistancePointToLine(0, 0, 5, 0, 1, -3), 3, kEps);
    // With A = B there is no line and the answer is 0, although the point is sqrt(2) away from A.
    // Zero therefore does not prove that a point is on the line.
    EXPECT_EQ(DistancePointToLine(2, 2, 2, 2, 1, 3), 0);
    // The value of the equation is divided by the length of its normal: -10 / 5 = -2. The sign
    // survives here and is dropped in the next check.
    EXPECT_NEAR(SignedDistancePointToLineEquation(0, 0, 3, 4, -10), -2, kEps);
    EXPECT_NEAR(DistancePointToLineEquation(0, 0, 3, 4, -10), 2, kEps);
    EXPECT_EQ(SignedDistancePointToLineEquation(1, 1, 0, 0, 5), 0);
}

TEST(PlaneGeometry, DistancePointToSegment) {
    struct Case { const char* name; double s[4]; double px, py; int flags; double want; };
    // Beside the segment the distance has a sign, positive on the left. Beyond an end it is
    // measured to an end whose flag is set and is positive: (7, -4) is hypot(3, 4) = 5 from (4,
    // 0). With only the start flag the same place is measured to the far end instead, and with no
    // flag the answer is kNotNear.
    const Case cases[] = {
        {"left of the segment", {0, 0, 4, 0}, 2, 3, 0, 3},
        {"right of the segment", {0, 0, 4, 0}, 2, -3, kSegmentBothEnds, -3},
        {"over an end point", {0, 0, 4, 0}, 4, 1, 0, 1},
        {"beyond the end, no flag", {0, 0, 4, 0}, 7, -4, 0, kNotNear},
        {"beyond the end, both flags", {0, 0, 4, 0}, 7, -4, kSegmentBothEnds, 5},
        {"beyond the end, start flag only", {0, 0, 4, 0}, 7, 4, kSegmentStart, std::hypot(7, 4)},
        {"before the start, end flag only", {0, 0, 4, 0}, -3, 0, kSegmentEnd, 7},
        {"null segment with a flag", {1, 1, 1, 1}, 4, 5, kSegmentEnd, 5},
        {"null segment without flags", {1, 1, 1, 1}, 4, 5, 0, kNotNear},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DistancePointToSegment(c.s[0], c.s[1], c.s[2], c.s[3], c.px, c.py, c.flags), c.want, kEps)
            << c.name;
}

TEST(PlaneGeometry, DistancePointToPolyline) {
    const tArrayOfDoublePoint l{{0, 0}, {4, 0}, {4, 4}};
    // No points give kNotNear, and a single point is measured as a point: from (4, 5) to (1, 1) is
    // 5.
    EXPECT_EQ(DistancePointToPolyline({}, 1, 1, true), kNotNear);
    EXPECT_NEAR(DistancePointToPolyline({{1, 1}}, 4, 5, false), 5, kEps);
    EXPECT_NEAR(DistancePointToPolyline(l, 2, -1, false), 1, kEps);  // right side: still positive
    EXPECT_NEAR(DistancePointToPolyline(l, 5, 2, false), 1, kEps);
    // Near the closing segment from (4, 4) back to (0, 0).
    EXPECT_NEAR(DistancePointToPolyline(l, 1, 2, false), 2, kEps);
    // The closing side lies on y = x, and (1, 2) is 1 / sqrt(2) from it. Left open, the nearest
    // part is the bottom side, 2 away.
    EXPECT_NEAR(DistancePointToPolyline(l, 1, 2, true), std::sqrt(0.5), kEps);
}

TEST(PlaneGeometry, DistanceSegmentToSegment) {
    EXPECT_EQ(DistanceSegmentToSegment(0, 0, 4, 4, 0, 4, 4, 0), 0);
    EXPECT_NEAR(DistanceSegmentToSegment(0, 0, 4, 0, 0, 2, 4, 2), 2, kEps);   // parallel
    // Overlapping collinear segments have no single crossing, so the zero has to come from an end
    // point of one lying on the other.
    EXPECT_NEAR(DistanceSegmentToSegment(0, 0, 4, 0, 2, 0, 6, 0), 0, kEps);   // collinear, overlapping
    // The nearest pair is the end (2, 1) and the inside of the other segment, so the ends of both
    // segments have to be tried.
    EXPECT_NEAR(DistanceSegmentToSegment(0, 0, 4, 0, 2, 1, 2, 5), 1, kEps);   // T short of touching
    EXPECT_NEAR(DistanceSegmentToSegment(0, 0, 1, 0, 4, -4, 4, 4), 3, kEps);  // the far side
}

TEST(PlaneGeometry, RectOutlineAndTriangle) {
    EXPECT_NEAR(DistancePointToBoxOutline(4, 2, 2, 1), 1, kEps);
    // Inside the rectangle the distance to the nearest side counts, not 0: y = 11.5 is 0.5 below
    // the side at 12. From outside, (17, 16) is nearest to the corner (14, 12), which gives 5.
    EXPECT_NEAR(DistancePointToRectOutline(10, 10, 14, 12, 12, 11.5), 0.5, kEps);
    EXPECT_NEAR(DistancePointToRectOutline(10, 10, 14, 12, 17, 16), 5, kEps);

    struct Case { double px, py; bool want; };
    // Sides and corners belong to the triangle, as (2, 0) and (0, 0) show.
    for (const Case& c : {Case{1, 1, true}, Case{2, 0, true}, Case{0, 0, true}, Case{3, 3, false},
                          Case{-0.1, 1, false}})
        EXPECT_EQ(PointInTriangle(c.px, c.py, 0, 0, 4, 0, 0, 4), c.want) << c.px << "," << c.py;
    // The corners must run counter-clockwise; the same triangle given clockwise holds no inner
    // point.
    EXPECT_FALSE(PointInTriangle(1, 1, 0, 0, 0, 4, 4, 0));  // clockwise corners
    EXPECT_EQ(TriangleArea(0, 0, 4, 0, 0, 3), 6);
    EXPECT_EQ(TriangleArea(0, 0, 0, 3, 4, 0), 6);
    // The point's projection on the direction A to B decides, so the offset 5 to the side plays no
    // part. Exactly level with B is not yet beyond, and lying before A does not count.
    EXPECT_TRUE(IsBeyondSegmentEnd(0, 0, 2, 0, 3, 5));
    EXPECT_FALSE(IsBeyondSegmentEnd(0, 0, 2, 0, 2, 5));
    EXPECT_FALSE(IsBeyondSegmentEnd(0, 0, 2, 0, -1, 0));
}

TEST(PlaneGeometry, PerpendicularFeet) {
    double fx, fy;
    PerpendicularFoot(2, 5, 0, 0, 4, 0, fx, fy);
    EXPECT_NEAR(fx, 2, kEps);
    EXPECT_NEAR(fy, 0, kEps);
    PerpendicularFoot(0, 2, 0, 0, 2, 2, fx, fy);  // beyond the segment still lands on the line
    EXPECT_NEAR(fx, 1, kEps);
    EXPECT_NEAR(fy, 1, kEps);
    // Without a direction there is no foot, so the point itself comes back; the equation form does
    // the same for a null normal.
    PerpendicularFoot(3, 4, 1, 1, 1, 1, fx, fy);
    EXPECT_EQ(fx, 3);
    EXPECT_EQ(fy, 4);
    PerpendicularFootOnLineEquation(5, 5, tPrimkaD{1, 0, -2}, fx, fy);  // x = 2
    EXPECT_NEAR(fx, 2, kEps);
    EXPECT_NEAR(fy, 5, kEps);
    PerpendicularFootOnLineEquation(5, 5, tPrimkaD{0, 0, 1}, fx, fy);
    EXPECT_EQ(fx, 5);
    EXPECT_EQ(fy, 5);
}

TEST(PlaneGeometry, NearestPoints) {
    struct Case { const char* name; double px, py; double qx, qy, d2; };
    // d2 is the squared distance: from (7, 4) to the end (4, 0) it is 9 + 16 = 25. Callers that
    // need a length must take the root.
    const Case cases[] = {
        {"foot inside", 2, 3, 2, 0, 9},
        {"beyond B", 7, 4, 4, 0, 25},
        {"before A", -1, -1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        double qx = 99, qy = 99, d2 = 99;
        NearestPointOnSegment(c.px, c.py, 0, 0, 4, 0, qx, qy, d2);
        EXPECT_NEAR(qx, c.qx, kEps) << c.name;
        EXPECT_NEAR(qy, c.qy, kEps) << c.name;
        EXPECT_NEAR(d2, c.d2, kEps) << c.name;
    }
    double qx, qy, d2;
    NearestPointOnSegment(3, 4, 0, 0, 0, 0, qx, qy, d2);  // null segment
    EXPECT_EQ(qx, 0);
    EXPECT_EQ(qy, 0);
    EXPECT_EQ(d2, 25);

    // Seen from the centre each point of the circle is equally near, so one is chosen: straight
    // up, at (1, 1 + 2).
    NearestPointOnCircle(1, 1, 1, 1, 2, qx, qy);
    EXPECT_EQ(qx, 1);
    EXPECT_EQ(qy, 3);
    NearestPointOnCircle(4, 1, 1, 1, 2, qx, qy);
    EXPECT_NEAR(qx, 3, kEps);
    EXPECT_NEAR(qy, 1, kEps);
    NearestPointOnPoint(0, 0, 5, 6, qx, qy);
    EXPECT_EQ(qx, 5);
    EXPECT_EQ(qy, 6);
}

// ---------------------------------------------------------------------------
// Moving, fitting and clipping

TEST(PlaneGeometry, MovingPoints) {
    double px = 1, py = 1;
    // The vector gives just the direction: (3, 4) has length 5, so a move of 10 adds (6, 8). The
    // following calls continue from the moved point.
    MovePointAlongVector(3, 4, px, py, 10);
    EXPECT_NEAR(px, 7, kEps);
    EXPECT_NEAR(py, 9, kEps);
    // A null vector has no direction, so the point must stay instead of becoming NaN.
    MovePointAlongVector(0, 0, px, py, 10);
    EXPECT_NEAR(px, 7, kEps);
    MovePointPerpendicular(1, 0, px, py, -2);  // to the right of east
    EXPECT_NEAR(px, 7, kEps);
    EXPECT_NEAR(py, 7, kEps);
    float fx = 0, fy = 0;
    MovePointAlongVectorSingle(0, 2, fx, fy, 3);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fy, 3);

    double x1 = 0, y1 = 0, x2 = 3, y2 = 4;
    // The midpoint (1.5, 2) stays and each end moves 5 from it along (0.6, 0.8): 1.5 - 3 = -1.5
    // and 2 - 4 = -2.
    SetSegmentLengthAroundMidpoint(x1, y1, x2, y2, 10);
    EXPECT_NEAR(x1, -1.5, kEps);
    EXPECT_NEAR(y1, -2, kEps);
    EXPECT_NEAR(x2, 4.5, kEps);
    EXPECT_NEAR(y2, 6, kEps);
    x1 = x2 = 2;
    y1 = y2 = 5;
    // Coinciding ends give no direction, so the segment is laid out horizontally around the point:
    // 2 - 2 = 0 and 2 + 2 = 4.
    SetSegmentLengthAroundMidpoint(x1, y1, x2, y2, 4);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 4);
    EXPECT_EQ(y1, 5);
    EXPECT_EQ(y2, 5);

    double a = 3, b = 1;
    SortPair(a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST(PlaneGeometry, FitSizeToAspectRatio) {
    struct Case { double w, h, refW, refH; double wantW, wantH, result; };
    // The size is reduced in one dimension and never enlarged, and the function returns that
    // changed dimension with its sign. For 10 x 10 and the ratio 2 : 1 the height becomes 10 / 2 =
    // 5. A result of 0 means that nothing was fitted and the sizes are as before.
    const Case cases[] = {
        {10, 10, 2, 1, 10, 5, 5},         // reference wider: height shrinks
        {10, 10, 1, 2, 5, 10, 5},         // reference taller: width shrinks
        {-10, 10, 1, 2, -5, 10, -5},      // signs stay
        {10, -10, 2, 1, 10, -5, -5},
        {10, 10, -2, 1, 10, 5, 5},        // only the ratio of the reference counts
        {0, 10, 1, 1, 0, 10, 0},          // no width: nothing
        {10, 10, 0, 1, 10, 10, 0},        // no reference: nothing
    };
    for (const Case& c : cases) {
        double w = c.w, h = c.h;
        EXPECT_DOUBLE_EQ(FitSizeToAspectRatio(w, h, c.refW, c.refH), c.result) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(w, c.wantW);
        EXPECT_DOUBLE_EQ(h, c.wantH);
    }
}

TEST(PlaneGeometry, FitRectToAspectRatio) {
    struct Case { const char* name; double r[4]; double refW, refH; int hm, vm; double want[4]; };
    // The modes are not numbered alike in both directions: 1 centres and 2 keeps the high edge in
    // each, but the low edge is kept by 0 horizontally and by 3 vertically. Corners are put in
    // order just when a fit takes place; with a zero reference even reversed corners come back as
    // they were.
    const Case cases[] = {
        {"width centred", {0, 0, 10, 10}, 1, 2, 1, 1, {2.5, 0, 7.5, 10}},
        {"width from the low side", {0, 0, 10, 10}, 1, 2, 2, 1, {5, 0, 10, 10}},
        {"width from the high side", {0, 0, 10, 10}, 1, 2, 0, 1, {0, 0, 5, 10}},
        {"height centred", {0, 0, 10, 10}, 2, 1, 0, 1, {0, 2.5, 10, 7.5}},
        {"height from the low side", {0, 0, 10, 10}, 2, 1, 0, 2, {0, 5, 10, 10}},
        {"height from the high side", {0, 0, 10, 10}, 2, 1, 1, 3, {0, 0, 10, 5}},
        {"corners put in order", {10, 10, 0, 0}, 2, 1, 1, 1, {0, 2.5, 10, 7.5}},
        {"negative reference", {0, 0, 10, 10}, -2, 1, 1, 1, {0, 2.5, 10, 7.5}},
        {"zero width: unchanged", {3, 0, 3, 10}, 2, 1, 1, 1, {3, 0, 3, 10}},
        {"zero reference: unchanged", {10, 10, 0, 0}, 0, 1, 1, 1, {10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        double x1 = c.r[0], y1 = c.r[1], x2 = c.r[2], y2 = c.r[3];
        FitRectToAspectRatio(x1, y1, x2, y2, c.refW, c.refH, c.hm, c.vm);
        EXPECT_DOUBLE_EQ(x1, c.want[0]) << c.name;
        EXPECT_DOUBLE_EQ(y1, c.want[1]) << c.name;
        EXPECT_DOUBLE_EQ(x2, c.want[2]) << c.name;
        EXPECT_DOUBLE_EQ(y2, c.want[3]) << c.name;
    }
    // Integer rectangles round halves to even: 2.5 -> 2, 7.5 -> 8.
    int32_t x1 = 0, y1 = 0, x2 = 10, y2 = 10;
    // The height becomes 8 - 2 = 6 and not 5, because each edge is rounded by itself.
    FitIntRectToAspectRatio(x1, y1, x2, y2, 2, 1, 1, 1);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(y2, 8);
}

TEST(PlaneGeometry, RectBorderPointInDirection) {
    struct Case { double dx, dy, px, py; };
    // The ray starts in the centre (2, 1) and stops at the border it meets first. For (-1, -0.1)
    // the left side is reached after 2 units in x, so y is 1 - 0.2 = 0.8. A null direction leaves
    // the centre as the answer.
    const Case cases[] = {
        {1, 0, 4, 1},  {-1, 0, 0, 1},   {0, 1, 2, 2},      {0, -3, 2, 0},
        {1, 1, 3, 2},  {-1, -0.1, 0, 0.8}, {0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        double px = 99, py = 99;
        RectBorderPointInDirection(4, 2, 0, 0, c.dx, c.dy, px, py);  // corners in any order
        EXPECT_NEAR(px, c.px, kEps) << c.dx << "," << c.dy;
        EXPECT_NEAR(py, c.py, kEps) << c.dx << "," << c.dy;
    }
}

TEST(PlaneGeometry, ClipSegmentToRect) {
    struct Case { const char* name; double s[4]; double want[4]; };
    // Both ends may need cutting: from (-5, 1) to (15, 3) y rises by 0.1 per unit, which gives 1.5
    // at x = 0 and 2.5 at x = 10. A segment wholly to the left keeps its coordinates, so these may
    // lie outside the rectangle after the call.
    const Case cases[] = {
        {"inside", {1, 1, 2, 2}, {1, 1, 2, 2}},
        {"across the left edge", {-2, 0, 2, 4}, {0, 2, 2, 4}},
        {"across both side edges", {-5, 1, 15, 3}, {0, 1.5, 10, 2.5}},
        {"across the top, end first", {4, 6, 4, 12}, {4, 6, 4, 10}},
        {"corner to corner through", {-1, -1, 11, 11}, {0, 0, 10, 10}},
        {"wholly left: unchanged", {-3, 1, -1, 5}, {-3, 1, -1, 5}},
    };
    for (const Case& c : cases) {
        double s[4] = {c.s[0], c.s[1], c.s[2], c.s[3]};
        // The ends are changed in place, hence the copy in s, and the corners of the rectangle are
        // given in reversed order on purpose.
        ClipSegmentToRect(10, 10, 0, 0, s[0], s[1], s[2], s[3]);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], c.want[i], kEps) << c.name << " [" << i << "]";
    }
}

// ---------------------------------------------------------------------------
// Arcs, rounding and integers

TEST(PlaneGeometry, Arcs) {
    double r, a;
    // A flat arc has no finite radius. It is answered with radius 0 and the angle pi, so a caller
    // should look at the radius before using the angle.
    ArcFromChordAndHeight(4, 0, r, a);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(a, std::numbers::pi);
    ArcFromChordAndHeight(2, 1, r, a);  // half circle
    EXPECT_NEAR(r, 1, kEps);
    EXPECT_NEAR(a, std::numbers::pi, 1e-7);
    // The radius is (c^2 / 4 + h^2) / (2 h) with the sign of the height ignored: (1 + 9) / 6. As
    // the height exceeds the radius, the arc is longer than a half circle and its angle is 2 pi
    // less twice the arc sine of 1 / r = 0.6.
    ArcFromChordAndHeight(2, -3, r, a);  // height beyond the centre
    EXPECT_NEAR(r, 10.0 / 6, kEps);
    EXPECT_GT(a, std::numbers::pi);
    EXPECT_NEAR(a, 2 * std::numbers::pi - 2 * std::asin(0.6), 1e-12);
    ArcFromChordAndHeight(-2 * std::sqrt(3.0), 1, r, a);  // 120 degrees, chord sign ignored
    EXPECT_NEAR(r, 2, kEps);
    EXPECT_NEAR(a, 2 * std::numbers::pi / 3, 1e-12);

    EXPECT_NEAR(ArcRadiusFromChordAndHeight(2 * std::sqrt(3.0), 1), 2, kEps);
    // A height this close to zero gives NaN here, whereas ArcFromChordAndHeight reports a flat arc
    // with radius 0.
    EXPECT_TRUE(std::isnan(ArcRadiusFromChordAndHeight(2, 1e-9)));
    EXPECT_NEAR(ArcAngleFromChordHeightRadius(2 * std::sqrt(3.0), 1, 2), 2 * std::numbers::pi / 3, 1e-12);
    // The radius exceeds half the chord by just 1e-9 and is taken as a half circle. The plain arc
    // sine would miss pi by almost 1e-4.
    EXPECT_EQ(ArcAngleFromChordHeightRadius(2, 1, 1 + 1e-9), std::numbers::pi);
    // No arc fits these numbers: with chord 2 and radius 2 the height can be 2 - sqrt(3) or 2 +
    // sqrt(3), but not 3.
    EXPECT_TRUE(std::isnan(ArcAngleFromChordHeightRadius(2, 3, 2)));
}

TEST(PlaneGeometry, IntegerHelpers) {
    EXPECT_EQ(FloorDouble(2.5), 2);
    // A cast to an integer would cut towards zero and give -2; the floor goes down to -3.
    EXPECT_EQ(FloorDouble(-2.5), -3);
    EXPECT_EQ(FloorDouble(-2), -2);
    struct Case { int32_t n, next; };
    // Zero and negative numbers give 1, and a power of two gives itself. 1 << 30 is the largest
    // power of two that fits into int32_t.
    for (const Case& c : {Case{-4, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{8, 8},
                          Case{9, 16}, Case{1 << 30, 1 << 30}})
        EXPECT_EQ(NextPowerOfTwo(c.n), c.next) << c.n;
    struct CaseU { uint32_t n, next; };
    // The unsigned form keeps 0 as 0. Above 0x80000000 the next power would be 2^32, which does
    // not fit and wraps to 0, so a result of 0 has to be expected before it is used as a size.
    for (const CaseU& c : {CaseU{0, 0}, CaseU{1, 1}, CaseU{2, 2}, CaseU{3, 4}, CaseU{1000, 1024},
                           CaseU{0x80000000u, 0x80000000u}, CaseU{0x80000001u, 0}})
        EXPECT_EQ(NextPowerOfTwoBits(c.n), c.next) << c.n;
    // Zero needs its own answer: the usual bit test n & (n - 1) gives 0 for it as well.
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_TRUE(IsPowerOfTwo(1));
    EXPECT_TRUE(IsPowerOfTwo(64));
    EXPECT_FALSE(IsPowerOfTwo(96));
    EXPECT_TRUE(IsPowerOfTwo(0x80000000u));
}

TEST(PlaneGeometry, TriangleOfManyPointsAnswersAsPointInTriangle) {
    // Triangles of both orientations, thin ones and ones with two corners in
    // one place, far from the origin; points near the corners and on the sides.
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-1, 1);
    int uvnitr = 0;
    for (int t = 0; t < 400; ++t) {
        // Each fourth triangle is thin, a thousandth wide in x but up to 20 high, at an offset of
        // up to 100000.
        const double ox = 1e5 * u(g), oy = 1e5 * u(g), m = t % 4 == 0 ? 1e-3 : 10;
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = ox + m * u(g);
            y[k] = oy + 10 * u(g);
        }
        // Two equal corners leave a triangle without area, where the sides have no clear left and
        // right.
        if (t % 7 == 0) {
            x[2] = x[1];
            y[2] = y[1];
        }
        // One object serves all 60 points of a triangle, so asking it must not change its state.
        const tTrojuhelnikBodu troj(x[0], y[0], x[1], y[1], x[2], y[2]);
        for (int i = 0; i < 60; ++i) {
            double px, py;
            if (i < 20) {  // a point on a side
                const int k = i % 3;
                // u(g) lies in -1..1, so s runs from 0 to 1 and the point stays between the two
                // corners.
                const double s = u(g) * 0.5 + 0.5;
                // Rounding can put this point on either side of the edge, so the two
                // implementations agree here only if they round the same way.
                px = x[k] + s * (x[(k + 1) % 3] - x[k]);
                py = y[k] + s * (y[(k + 1) % 3] - y[k]);
            } else if (i < 26) {  // a corner
                px = x[i % 3];
                py = y[i % 3];
            } else {
                // The reach of 12 is larger than the triangle's 10, which gives points outside as
                // well as inside.
                px = ox + 12 * u(g);
                py = oy + 12 * u(g);
            }
            const bool v = PointInTriangle(px, py, x[0], y[0], x[1], y[1], x[2], y[2]);
            EXPECT_EQ(troj.Obsahuje(px, py), v) << t << " " << i;
            uvnitr += v;
        }
    }
    // Two functions that return false everywhere would agree too; the count makes sure that many
    // points really were inside.
    EXPECT_GT(uvnitr, 1000);
}
