// Convex fans of clockwise plan polygons (the cut edges marked), the hip
// roof planes over an outline with their heights and order, and a polyline
// cut to a terrain triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/polyline_draping.h"
#include "canvas/roof_faces.h"

namespace {

// Numbers the corners 0, 1, 2 and so on in the order given and marks every edge with li = true, so
// an edge that comes back with li false was made by the splitting and is not part of the outline.
std::vector<tBod3D> Polygon(std::initializer_list<std::pair<double, double>> pts) {
    std::vector<tBod3D> r;
    int i = 0;
    for (auto [x, y] : pts) r.push_back({x, y, 0, i++, true});
    return r;
}

// Copies each face's corners inside the callback, so the tests can inspect them after the
// triangulation has returned. An empty result means that the callback was never called.
std::vector<std::vector<tBod3D>> Fans(std::vector<tBod3D> poly) {
    tPlatno kde;
    std::vector<std::vector<tBod3D>> faces;
    TriangulatePolygon3D(
        kde, int32_t(poly.size()), poly.data(),
        [&](tPlatno&, int32_t n, tBod3D* p, tPriznaky3D, bool) { faces.emplace_back(p, p + n); }, {}, false);
    return faces;
}

// Shoelace sum with the last corner joined to the first. The sign gives the direction: the
// clockwise unit square (0,0), (0,1), (1,1), (1,0) sums to -2 and returns -1, which is why the
// tests below add -Area(f).
double Area(const std::vector<tBod3D>& f) {
    double a = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const tBod3D& p = f[i];
        const tBod3D& q = f[(i + 1) % f.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

/// Every corner of a clockwise face turns right (or goes straight on).
bool ConvexClockwise(const std::vector<tBod3D>& f) {
    for (size_t i = 0; i < f.size(); ++i) {
        const tBod3D& a = f[i];
        const tBod3D& b = f[(i + 1) % f.size()];
        const tBod3D& c = f[(i + 2) % f.size()];
        // The cross product of two successive edges is positive at a left turn. The tolerance lets
        // through corners on a straight line that rounding has bent slightly.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) > 1e-12) return false;
    }
    return true;
}

}  // namespace

TEST(ConvexFans, OnlyAClockwisePolygonGivesFaces) {
    EXPECT_TRUE(Fans(Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}})).empty());
    const auto faces = Fans(Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].size(), 4u);
    for (const tBod3D& p : faces[0]) EXPECT_TRUE(p.li);
    // The two lobes run in opposite directions, so the signed area of this outline is 0.
    EXPECT_TRUE(Fans(Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}})).empty());  // self-crossing
}

TEST(ConvexFans, LShapeSplitsIntoTwoConvexFacesAlongAMarkedCut) {
    const auto faces = Fans(Polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}));
    ASSERT_EQ(faces.size(), 2u);
    double area = 0;
    int cuts = 0;
    for (const auto& f : faces) {
        EXPECT_TRUE(ConvexClockwise(f));
        area += -Area(f);
        for (size_t i = 0; i < f.size(); ++i) {
            // The mark belongs to the edge from corner i to the next one, hence the wrap to the
            // first corner when b is taken.
            if (f[i].li) continue;
            ++cuts;
            // The cut runs between the reflex corner and the opposite corner.
            const tBod3D& a = f[i];
            const tBod3D& b = f[(i + 1) % f.size()];
            const bool reflexEnd = (a.x == 1 && a.y == 1) || (b.x == 1 && b.y == 1);
            EXPECT_TRUE(reflexEnd) << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
    }
    // A 2 x 2 square less the missing 1 x 1 corner.
    EXPECT_NEAR(area, 3, 1e-12);
    // One cut, counted once in each of the two faces that share it.
    EXPECT_EQ(cuts, 2);
}

TEST(ConvexFans, CloseCornersAreMerged) {
    // The second and last points each lie about 0.018 from (0, 0), so the six points come down to
    // the four corners of the square.
    const auto faces = Fans(Polygon({{0, 0}, {0.01, 0.015}, {0, 1}, {1, 1}, {1, 0}, {0.015, -0.01}}));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].size(), 4u);
}

TEST(ConvexFans, CombWithManyTeethCoversItsArea) {
    std::vector<std::pair<double, double>> pts{{0, 0}};
    for (int i = 0; i < 6; ++i) {
        pts.push_back({2.0 * i, 3});
        pts.push_back({2.0 * i + 1, 3});
        pts.push_back({2.0 * i + 1, 1});
        pts.push_back({2.0 * i + 2, 1});
    }
    pts.push_back({12, 0});
    std::vector<tBod3D> poly;
    int k = 0;
    for (auto [x, y] : pts) poly.push_back({x, y, 0, k++, true});
    const auto faces = Fans(poly);
    // No convex face can reach into two teeth, because the gap between them lies outside the
    // outline; six is therefore the least number, whatever way the comb is cut.
    ASSERT_GE(faces.size(), 6u);
    double area = 0;
    for (const auto& f : faces) {
        EXPECT_TRUE(ConvexClockwise(f));
        area += -Area(f);
    }
    // The base is 12 x 1 and each of the six teeth is 1 wide and 2 high, 24 in all.
    EXPECT_NEAR(area, 12 + 6 * 2, 1e-9);
}

TEST(HipRoof, RectangleGivesTwoHipsAndTwoSlopesUpToTheRidge) {
    // Clockwise 10 x 4 outline; 30 degrees from the eaves at height 3.
    const auto outline = Polygon({{0, 0}, {0, 4}, {10, 4}, {10, 0}});
    tPlatno kde;
    std::vector<std::vector<TVector3d>> planes;
    std::vector<TVector3f> normals;
    SkeletonRoofFaces(
        kde, 4, outline.data(), 3, 30,
        [&](tPlatno&, tmglDynAxyz_D& plane, bool, const TVector3f& normal) {
            planes.emplace_back(plane.Body(), plane.Body() + plane.PocetBodu());
            normals.push_back(normal);
        },
        false, false);
    ASSERT_EQ(planes.size(), 4u);
    // The ridge lies half the width, 2, in from the long eaves, so it is at 3 + 2 * tan 30, about
    // 4.155. With equal slopes the hips run at 45 degrees in plan, which puts the ridge ends at x
    // = 2 and x = 8.
    const double ridge = 3 + 2 * std::tan(std::numbers::pi / 6);
    int triangles = 0, trapezoids = 0;
    for (size_t i = 0; i < planes.size(); ++i) {
        const auto& p = planes[i];
        triangles += p.size() == 3;
        trapezoids += p.size() == 4;
        // A plane's corners start and end on its eaves edge; those between are ridge ends, one for
        // a hip and two for a slope.
        EXPECT_DOUBLE_EQ(p.front().Y, 3);
        EXPECT_DOUBLE_EQ(p.back().Y, 3);
        for (size_t k = 1; k + 1 < p.size(); ++k) {
            EXPECT_NEAR(p[k].Y, ridge, 1e-12);
            EXPECT_NEAR(-p[k].Z, 2, 1e-12);  // plan y of the ridge
            EXPECT_TRUE(std::fabs(p[k].X - 2) < 1e-12 || std::fabs(p[k].X - 8) < 1e-12);
        }
        // The planes face up and away from the ridge.
        EXPECT_GT(std::fabs(normals[i].Y), 0.5f);
    }
    EXPECT_EQ(triangles, 2);
    EXPECT_EQ(trapezoids, 2);
    // Nothing for a line.
    int calls = 0;
    SkeletonRoofFaces(
        kde, 2, outline.data(), 0, 30, [&](tPlatno&, tmglDynAxyz_D&, bool, const TVector3f&) { ++calls; }, false,
        false);
    EXPECT_EQ(calls, 0);
}

TEST(DrapedPolyline, SegmentsAreCutAtTheTriangleEdges) {
    const tBod tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    std::vector<tDrapedPiece> pieces;
    auto collect = [&](const tDrapedPiece& p, void*) { pieces.push_back(p); };
    const tBod inside[] = {{1, 1}, {3, 2}};
    ClipPolylineToTriangle(2, inside, tri, collect, nullptr);
    ASSERT_EQ(pieces.size(), 1u);
    // Exact comparison holds because a segment wholly inside keeps its own end points.
    EXPECT_EQ(pieces[0].x1, 1);
    EXPECT_EQ(pieces[0].y1, 1);
    EXPECT_EQ(pieces[0].x2, 3);
    EXPECT_EQ(pieces[0].y2, 2);
    EXPECT_TRUE(pieces[0].startIsPoint && pieces[0].endIsPoint);

    pieces.clear();
    // The first segment enters at x = 0, the second leaves through the slanting edge x + y = 10 at
    // x = 8, and the third misses the triangle. Only the shared point (2, 2) is a point of the
    // polyline, so only the ends there are flagged.
    const tBod across[] = {{-5, 2}, {2, 2}, {20, 2}, {30, 30}};
    ClipPolylineToTriangle(4, across, tri, collect, nullptr);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].segment, 0);
    EXPECT_NEAR(pieces[0].x1, 0, 1e-12);
    EXPECT_FALSE(pieces[0].startIsPoint);
    EXPECT_TRUE(pieces[0].endIsPoint);
    EXPECT_EQ(pieces[1].segment, 1);
    EXPECT_TRUE(pieces[1].startIsPoint);
    EXPECT_NEAR(pieces[1].x2, 8, 1e-12);
    EXPECT_FALSE(pieces[1].endIsPoint);

    pieces.clear();
    // The same triangle with its corners in the other direction must give the same single piece.
    const tBod clockwiseTri[3] = {{0, 0}, {0, 10}, {10, 0}};
    ClipPolylineToTriangle(2, inside, clockwiseTri, collect, nullptr);
    EXPECT_EQ(pieces.size(), 1u);
    // A single point has no segment; pieces is not cleared here, so a count still at 1 shows that
    // nothing was added.
    ClipPolylineToTriangle(1, inside, tri, collect, nullptr);
    EXPECT_EQ(pieces.size(), 1u);
}
