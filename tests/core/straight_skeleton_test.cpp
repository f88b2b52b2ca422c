// Straight skeleton: the node positions and heights of the simple shapes,
// the links that let every face be walked round from its edge to the next
// corner, splits at reflex corners, holes, and degenerate outlines that must
// end without a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/straight_skeleton.h"

namespace {

using tRing = std::vector<tAbnPoint>;

// Solves a set of rings on construction and keeps the result for checking. Ring and point indices
// of the input stay valid as arguments of Corner. The arcs point at vertices owned through the
// set, so both are held together, and the skeleton, declared later, is destroyed first.
struct tSolved {
    tAbnSLAV set;
    tAbnSkeleton skeleton;
    std::vector<const tAbnVertex*> nodes;  // every distinct node the arcs reach

    explicit tSolved(const std::vector<tRing>& rings) {
        for (const tRing& r : rings) {
            tAbnLAV* lav = set.AddLAV(std::make_unique<tAbnLAV>());
            for (const tAbnPoint& p : r) lav->AddPoint(p.x, p.y);
        }
        set.ComputeSkeleton(skeleton);
        // Only the higher ends are gathered, since an arc ends in a node there, while its lower
        // end may be an outline corner. Nodes are told apart by address and not by position, so
        // two nodes on the same spot count as two.
        for (int32_t i = 0; i < skeleton.Count(); ++i) {
            const tAbnVertex* h = skeleton.GetLine(i)->Higher.Vertex;
            if (std::find(nodes.begin(), nodes.end(), h) == nodes.end()) nodes.push_back(h);
        }
    }
    // The index counts the points as they were given, including repeated ones that the computation
    // leaves out.
    tAbnVertex* Corner(int ring, int i) const { return set.GetLAV(ring)->GetVertex(i); }
    // Counts the nodes whose x and y each differ from the given point by less than tol. The result
    // can exceed one, because separate nodes may share a position.
    int NodesAt(double x, double y, double tol = 1e-9) const {
        int n = 0;
        for (const tAbnVertex* v : nodes)
            if (std::fabs(v->Point.x - x) < tol && std::fabs(v->Point.y - y) < tol) ++n;
        return n;
    }
    // Returns 0 when there are no nodes, so a caller that expects a height should first check that
    // some exist.
    double MaxHeight() const {
        double m = 0;
        for (const tAbnVertex* v : nodes) m = std::max(m, v->NodeDistance);
        return m;
    }
};

// Signed distance of p from the infinite line through a and b, positive on the left of the
// direction a to b. For a = (0, 0), b = (4, 0), p = (1, 1) the cross product is 4 and the length
// 4, which gives 1. The points a and b must differ, or it divides by zero.
double LineDistance(const tAbnPoint& a, const tAbnPoint& b, const tAbnPoint& p) {
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

/// The face of every corner: the walk goes from the corner through nodes to
/// the ring's next corner, and every node on it lies inside at its height
/// from that edge's line.
void ExpectFacesClose(const tSolved& s, int ring, const std::vector<int>& corners, double tol = 1e-9) {
    for (size_t k = 0; k < corners.size(); ++k) {
        const tAbnVertex* v = s.Corner(ring, corners[k]);
        // The modulo closes the ring: the face of the last listed corner ends at the first one.
        // The list lets a caller pass over points that have no face.
        const tAbnVertex* next = s.Corner(ring, corners[(k + 1) % corners.size()]);
        std::vector<const tAbnVertex*> face;
        SCOPED_TRACE(testing::Message() << "ring " << ring << " corner " << corners[k]);
        ASSERT_TRUE(s.skeleton.WalkFace(v, face));
        // The shortest face is a corner, one node and the next corner.
        ASSERT_GE(face.size(), 3u);
        EXPECT_EQ(face.front(), v);
        EXPECT_EQ(face.back(), next);
        // The first and last entries are outline corners, so only those between them must be
        // nodes.
        for (size_t i = 1; i + 1 < face.size(); ++i) {
            ASSERT_TRUE(face[i]->Node);
            // The sign counts too: a node on the wrong side of the edge gives a negative distance
            // and fails. This works for outlines given counter-clockwise and holes given
            // clockwise, where the roof area lies to the left of each edge.
            EXPECT_NEAR(LineDistance(v->Point, next->Point, face[i]->Point), face[i]->NodeDistance, tol);
        }
    }
}

std::vector<int> Indices(int n) {
    std::vector<int> r(n);
    for (int i = 0; i < n; ++i) r[i] = i;
    return r;
}

}  // namespace

// The inscribed circle of the 3-4-5 triangle has radius (3 + 4 - 5) / 2 = 1, so the only node is
// at (1, 1) with height 1.
TEST(StraightSkeleton, TriangleMeetsAtItsIncentre) {
    tSolved s({{{0, 0}, {4, 0}, {0, 3}}});
    ASSERT_EQ(s.skeleton.Count(), 3);
    ASSERT_EQ(s.nodes.size(), 1u);
    const tAbnVertex* n = s.nodes[0];
    EXPECT_NEAR(n->Point.x, 1, 1e-12);
    EXPECT_NEAR(n->Point.y, 1, 1e-12);
    EXPECT_NEAR(n->NodeDistance, 1, 1e-12);
    for (int i = 0; i < 3; ++i) {
        const tAbnSkeletonLine* L = s.skeleton.GetLine(i);
        EXPECT_FALSE(L->Lower.Vertex->Node);
        EXPECT_FALSE(L->pom);
        // The three arcs are linked to each other at the node, one each way.
        ASSERT_TRUE(L->Higher.Left && L->Higher.Right);
        EXPECT_NE(L->Higher.Left, L->Higher.Right);
        // Going right from one arc and then left leads back to it, which is the link that WalkFace
        // depends on to get round a node.
        EXPECT_EQ(L->Higher.Right->Higher.Left, L);
    }
    ExpectFacesClose(s, 0, Indices(3));
}

TEST(StraightSkeleton, RectangleHasARidgeAtHalfItsWidth) {
    tSolved s({{{0, 0}, {10, 0}, {10, 4}, {0, 4}}});
    // Four arcs rise from the corners and the fifth is the ridge from (2, 2) to (8, 2).
    EXPECT_EQ(s.skeleton.Count(), 5);
    ASSERT_EQ(s.nodes.size(), 2u);
    EXPECT_EQ(s.NodesAt(2, 2), 1);
    EXPECT_EQ(s.NodesAt(8, 2), 1);
    for (const tAbnVertex* n : s.nodes) EXPECT_NEAR(n->NodeDistance, 2, 1e-12);
    int ridges = 0;
    // Node is a flag added as 0 or 1, so this counts the arcs that start at a node instead of a
    // corner.
    for (int i = 0; i < s.skeleton.Count(); ++i) ridges += s.skeleton.GetLine(i)->Lower.Vertex->Node;
    EXPECT_EQ(ridges, 1);
    ExpectFacesClose(s, 0, Indices(4));
}

TEST(StraightSkeleton, SquareMeetsInTwoNodesJoinedByAZeroArc) {
    tSolved s({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}});
    ASSERT_EQ(s.nodes.size(), 2u);
    // All four corners meet at the centre at once, yet two nodes remain there, joined by an arc of
    // no length. Code that uses the skeleton must not take positions as unique.
    EXPECT_EQ(s.NodesAt(2, 2), 2);
    for (const tAbnVertex* n : s.nodes) EXPECT_NEAR(n->NodeDistance, 2, 1e-12);
    ExpectFacesClose(s, 0, Indices(4));
}

TEST(StraightSkeleton, StraightCornerSendsAnArcAcrossToTheRidge) {
    tSolved s({{{0, 0}, {5, 0}, {10, 0}, {10, 4}, {0, 4}}});
    EXPECT_EQ(s.NodesAt(2, 2), 1);
    EXPECT_EQ(s.NodesAt(8, 2), 1);
    bool across = false;
    for (int i = 0; i < s.skeleton.Count(); ++i) {
        const tAbnSkeletonLine* L = s.skeleton.GetLine(i);
        // The corner at (5, 0) lies on a straight edge, so its arc runs straight up and meets the
        // ridge at (5, 2). Auxiliary arcs, marked by pom, are not accepted as that arc.
        if (L->Lower.Vertex == s.Corner(0, 1) && !L->pom) {
            across = true;
            EXPECT_NEAR(L->Higher.Vertex->Point.x, 5, 1e-9);
            EXPECT_NEAR(L->Higher.Vertex->Point.y, 2, 1e-9);
        }
    }
    EXPECT_TRUE(across);
    ExpectFacesClose(s, 0, Indices(5));
}

TEST(StraightSkeleton, ReflexCornerSplitsTheOutlineInTwo) {
    // The notch at (5, 1) reaches the bottom edge long before any corner
    // meets its neighbour.
    tSolved s({{{0, 0}, {10, 0}, {10, 4}, {5, 1}, {0, 4}}});
    // Both notch edges are sqrt(34) long and span 5 in x, so the notch sinks by sqrt(34) / 5 per
    // unit of height while the bottom edge rises by 1. They meet where 1 - y * sqrt(34) / 5 = y,
    // which gives y = 5 / (5 + sqrt(34)), about 0.46.
    const double y = 5 / (5 + std::sqrt(34.0));
    const tAbnVertex* notch = s.Corner(0, 3);
    int fromNotch = 0, aux = 0, zero = 0;
    for (int i = 0; i < s.skeleton.Count(); ++i) {
        const tAbnSkeletonLine* L = s.skeleton.GetLine(i);
        aux += L->pom;
        if (L->Lower.Vertex == notch) {
            ++fromNotch;
            EXPECT_NEAR(L->Higher.Vertex->Point.x, 5, 1e-12);
            EXPECT_NEAR(L->Higher.Vertex->Point.y, y, 1e-12);
            EXPECT_NEAR(L->Higher.Vertex->NodeDistance, y, 1e-12);
        }
        // The ends of a zero arc carry the very same coordinates, so they are compared exactly.
        // The window round x = 5 keeps zero arcs elsewhere out of the count.
        if (L->Lower.Vertex->Node && L->Lower.Vertex->Point.x == L->Higher.Vertex->Point.x &&
            L->Lower.Vertex->Point.y == L->Higher.Vertex->Point.y && std::fabs(L->Lower.Vertex->Point.x - 5) < 1e-9)
            ++zero;
    }
    EXPECT_EQ(fromNotch, 2);
    EXPECT_EQ(aux, 1);
    EXPECT_EQ(zero, 1);
    // The halves finish on their own and mirror each other.
    for (const tAbnVertex* n : s.nodes) {
        EXPECT_GE(n->NodeDistance, 0);
        // The outline is symmetric about x = 5, so a node at x needs a partner at 10 - x. A node
        // on the axis finds itself.
        EXPECT_GE(s.NodesAt(10 - n->Point.x, n->Point.y, 1e-9), 1) << n->Point.x << " " << n->Point.y;
    }
    ExpectFacesClose(s, 0, Indices(5));
}

TEST(StraightSkeleton, HoleStopsTheRoofAtTheBandBetween) {
    // A 10 x 10 outline round a 2 x 2 hole: the band is 4 wide, so the
    // wavefronts meet at height 2 and nothing reaches into the hole.
    tSolved s({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {4, 6}, {6, 6}, {6, 4}}});
    ASSERT_FALSE(s.nodes.empty());
    EXPECT_NEAR(s.MaxHeight(), 2, 1e-9);
    for (const tAbnVertex* n : s.nodes) {
        // The forbidden square is shrunk by 1e-9 on each side, so a node that rounding puts on the
        // border of the hole still passes.
        EXPECT_FALSE(n->Point.x > 4 + 1e-9 && n->Point.x < 6 - 1e-9 && n->Point.y > 4 + 1e-9 && n->Point.y < 6 - 1e-9)
            << n->Point.x << " " << n->Point.y;
    }
    for (auto [x, y] : {std::pair{2.0, 2.0}, {8.0, 2.0}, {8.0, 8.0}, {2.0, 8.0}})
        EXPECT_GE(s.NodesAt(x, y), 1) << x << " " << y;
    ExpectFacesClose(s, 0, Indices(4));
    // The hole is listed clockwise, which puts the band on the left of its edges as well, so the
    // same signed distance check holds.
    ExpectFacesClose(s, 1, Indices(4));
}

TEST(StraightSkeleton, RepeatedPointsAreLeftOut) {
    tSolved s({{{0, 0}, {0, 0}, {10, 0}, {10, 4}, {10, 4}, {0, 4}, {0, 0}}});
    EXPECT_EQ(s.NodesAt(2, 2), 1);
    EXPECT_EQ(s.NodesAt(8, 2), 1);
    // Points 1, 4 and 6 repeat the position of a neighbour, the last one across the end of the
    // ring. The faces therefore belong to 0, 2, 3 and 5, and a left-out point gives false and an
    // empty face.
    ExpectFacesClose(s, 0, {0, 2, 3, 5});
    std::vector<const tAbnVertex*> face;
    EXPECT_FALSE(s.skeleton.WalkFace(s.Corner(0, 1), face));
    EXPECT_TRUE(face.empty());
}

TEST(StraightSkeleton, FarFromTheOriginKeepsItsShape) {
    const double o = 1e7;
    tSolved s({{{o, o}, {o + 10, o}, {o + 10, o + 4}, {o, o + 4}}});
    // Near 1e7 neighbouring doubles are about 2e-9 apart, so the default tolerance of 1e-9 would
    // be finer than one step of the coordinates.
    EXPECT_EQ(s.NodesAt(o + 2, o + 2, 1e-6), 1);
    EXPECT_EQ(s.NodesAt(o + 8, o + 2, 1e-6), 1);
    ExpectFacesClose(s, 0, Indices(4), 1e-6);
}

TEST(StraightSkeleton, DegenerateOutlinesEndWithoutACrash) {
    const double nan = std::nan("");
    const std::vector<std::vector<tRing>> cases = {
        {},
        {{}},
        {{{1, 1}}},
        {{{0, 0}, {1, 1}}},
        {{{0, 0}, {0, 0}, {0, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}}},                                            // zero area
        {{{0, 0}, {2, 0}, {1, 0}, {3, 0}}},                                    // zero area, folding back
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}},    // the ring twice
        {{{0, 0}, {4, 0}, {0, 4}, {4, 4}}},                                    // self-crossing
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},  // a hole on the outline
        {{{0, 0}, {1, 0}, {0, 1}}, {{5, 5}, {5, 6}, {6, 5}}},                  // a hole outside
        {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}},                                    // clockwise
        {{{0, 0}, {1e300, 0}, {1e300, 1e300}}},
        {{{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}}},
        {{{0, 0}, {1e-300, 0}, {1e-300, 1e-300}}},
        {{{0, 0}, {nan, 0}, {1, 1}}},
        {{{0, 0}, {INFINITY, 0}, {1, 1}}},
        {{{0, 0}, {10, 0}, {10, 1e-9}, {0, 1e-9}}},  // a sliver
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        tSolved s(cases[i]);
        // Nothing is said about how many arcs a degenerate outline gives, but those that exist
        // must have both ends and finish in a node.
        for (int k = 0; k < s.skeleton.Count(); ++k) {
            const tAbnSkeletonLine* L = s.skeleton.GetLine(k);
            ASSERT_TRUE(L->Lower.Vertex && L->Higher.Vertex);
            EXPECT_TRUE(L->Higher.Vertex->Node);
        }
        std::vector<const tAbnVertex*> face;
        // The result of WalkFace is ignored here, because a broken face is acceptable as long as
        // the walk ends. Even an empty ring has its LAV, so GetLAV(r) is valid for each ring.
        for (int r = 0; r < int(cases[i].size()); ++r)
            for (int k = 0; k < s.set.GetLAV(r)->Count(); ++k) s.skeleton.WalkFace(s.Corner(r, k), face);
    }
}

TEST(StraightSkeleton, RandomOutlinesEndAndLinkTheirArcs) {
    // Star-shaped outlines of 3 to 40 corners, some with a hole at the centre.
    std::mt19937 rnd(15);
    std::uniform_real_distribution<double> radius(1, 10);
    for (int c = 0; c < 300; ++c) {
        // The remainder runs from 0 to 37, which gives 3 to 40 corners.
        const int n = 3 + int(rnd() % 38);
        tRing outline;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n, r = radius(rnd);
            outline.push_back({r * std::cos(a), r * std::sin(a)});
        }
        std::vector<tRing> rings{outline};
        // The corners of the hole are about 0.42 from the centre. The closest an outline edge can
        // come is 0.5, for a triangle with two radii of 1, so the hole stays inside.
        if (c % 3 == 0) rings.push_back({{-0.3, -0.3}, {-0.3, 0.3}, {0.3, 0.3}, {0.3, -0.3}});
        SCOPED_TRACE(c);
        tSolved s(rings);
        for (int k = 0; k < s.skeleton.Count(); ++k) {
            const tAbnSkeletonLine* L = s.skeleton.GetLine(k);
            EXPECT_TRUE(L->Higher.Vertex->Node);
            EXPECT_TRUE(std::isfinite(L->Higher.Vertex->Point.x) && std::isfinite(L->Higher.Vertex->Point.y));
            // A height may fall just below zero through rounding.
            EXPECT_GE(L->Higher.Vertex->NodeDistance, -1e-9);
        }
        std::vector<const tAbnVertex*> face;
        for (int r = 0; r < int(rings.size()); ++r)
            for (int k = 0; k < s.set.GetLAV(r)->Count(); ++k) s.skeleton.WalkFace(s.Corner(r, k), face);
    }
}
