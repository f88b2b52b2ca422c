// Scan-line hatching: lines y = y0 + k * spacing from the top down, a vertex
// on a line counted once, horizontal edges never, no line at the lowest
// point; the dash origin of each line is k * shift + start; on a target
// that shows a plan rectangle only the lines crossing it (and its margin)
// are cut, whatever the hatch's turn; a polygon whose cut part is more than
// 1000 spacings high, or whose lines lie too far from their origin to be
// numbered, draws nothing. Pixel helpers: box shrinking with
// the alpha rule, sizes, gradients and colour mixing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/bitmap_pixels.h"
#include "canvas/drawing_target.h"
#include "canvas/hatch_drawer.h"
#include "canvas/scanline_hatching.h"
#include "canvas/tarvel_bitmap.h"

namespace {

struct tKus {
    int32_t k;
    double x1, x2, y, origin;
};

std::vector<tKus> Hatch(const std::vector<tBod>& body, double y0, double rozestup, double posun = 0, double pocatek = 0,
                        tPlatno* kde = nullptr, double uhel = 0) {
    std::vector<tKus> kusy;
    tDataSrafovaniZakladniObj srafy;
    srafy.SetUhelStupne(uhel);
    HatchPolygon(
        kde, int32_t(body.size()), body.data(), pocatek, y0, posun, rozestup,
        [&](tPlatno*, tDataSrafovaniZakladniObj* s, int32_t k, double x1, double y1, double x2, double y2) {
            EXPECT_EQ(y1, y2);
            kusy.push_back({k, x1, x2, y1, s->fAktOriginX});
        },
        &srafy);
    return kusy;
}

}  // namespace

TEST(HatchPolygon, UnitSquare) {
    const auto kusy = Hatch({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 0.1, 0.25, 0.5);
    ASSERT_EQ(kusy.size(), 10u);
    for (size_t i = 0; i < kusy.size(); ++i) {
        EXPECT_EQ(kusy[i].k, 10 - int(i));
        EXPECT_NEAR(kusy[i].y, (10 - int(i)) * 0.1, 1e-12);
        EXPECT_DOUBLE_EQ(kusy[i].x1, 0);
        EXPECT_DOUBLE_EQ(kusy[i].x2, 1);
        EXPECT_DOUBLE_EQ(kusy[i].origin, kusy[i].k * 0.25 + 0.5);
    }
}

TEST(HatchPolygon, VerticesOnLinesAndRepeatedPoints) {
    // A notch from the top down to the vertex (2, 1); repeated points are skipped.
    const std::vector<tBod> w = {{0, 0}, {4, 0}, {4, 2}, {4, 2}, {2, 1}, {0, 2}, {0, 2}};
    std::vector<std::vector<double>> rows;
    std::vector<int32_t> ks;
    for (const tKus& k : Hatch(w, 0, 0.5)) {
        if (ks.empty() || ks.back() != k.k) {
            ks.push_back(k.k);
            rows.emplace_back();
        }
        rows.back().push_back(k.x1);
        rows.back().push_back(k.x2);
    }
    // y = 2: the crossings pair up as (0, 0) and (4, 4), no piece; y = 1: the
    // notch vertex is the lower end of both its edges and counts for neither.
    EXPECT_EQ(ks, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{{0, 1, 3, 4}, {0, 4}, {0, 4}}));
}

TEST(HatchPolygon, Refusals) {
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 2000}}, 0, 1).empty());             // 2000 lines
    EXPECT_FALSE(Hatch({{0, 0}, {1, 0}, {1, 998}}, 0, 1).empty());             // 999 lines
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 1}}, 0, 0).empty());                // no spacing
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 1}}, 0, -1).empty());
    EXPECT_TRUE(Hatch({{0, 0}, {1, 1}}, 0, 0.1).empty());                      // two points
    EXPECT_TRUE(Hatch({{0, 0}, {1, 1}, {1, 1}, {0, 0}}, 0, 0.1).empty());      // two edges left
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 1e308}}, 0, 1e-300).empty());       // no endless loop
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 1}}, 1e30, 1e-10).empty());         // line numbers beyond integers
    EXPECT_TRUE(Hatch({{0, 0}, {1, 0}, {1, 1}}, std::nan(""), 0.1).empty());  // an origin that is not a number
}

TEST(HatchPolygon, OnlyTheLinesInSightAreCutAndCounted) {
    // A lawn of 200 m at lines 0.1 m apart: 2000 lines, beyond the limit
    // drawn whole; a view of 10 m at 8 pixels a metre shows some 127 of them
    // (the margin is 10 pixels and one more, 1.375 m).
    struct tPripad {
        double uhel, x1, y1, x2, y2;
        int32_t prvni, posledni;  // the first and last line cut; none for prvni == posledni == 0
    };
    const tPripad pripady[] = {
        {0, 100, 100, 110, 110, 1113, 987},    {0, 100, -50, 110, 3, 43, 1},  // the lowest line y = 0 is never cut
        {90, 100, 100, 110, 110, -987, -1113},  // the lines run up the plan: x = 100..110 is seen
        {0, -100, -100, 300, 300, 0, 0},        // the whole lawn in sight: too many lines
        {0, 300, 300, 310, 310, 0, 0},          // out of sight
    };
    for (const tPripad& p : pripady) {
        tPlatno kde;
        kde.fKX = 8;
        kde.fKY = -8;
        kde.LimX1 = p.x1;
        kde.LimY1 = p.y1;
        kde.LimX2 = p.x2;
        kde.LimY2 = p.y2;
        // The square turned back by the hatch angle, as the callers hand it over.
        const double a = p.uhel * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        std::vector<tBod> body;
        for (const tBod& b : std::vector<tBod>{{0, 0}, {200, 0}, {200, 200}, {0, 200}})
            body.push_back({b.xx * c + b.yy * s, b.yy * c - b.xx * s});
        const auto kusy = Hatch(body, 0, 0.1, 0, 0, &kde, p.uhel);
        SCOPED_TRACE(testing::Message() << p.uhel << " " << p.x1 << " " << p.y1);
        if (p.prvni == 0 && p.posledni == 0) {
            EXPECT_TRUE(kusy.empty());
            continue;
        }
        ASSERT_EQ(kusy.size(), size_t(p.prvni - p.posledni + 1));
        for (size_t i = 0; i < kusy.size(); ++i) {
            EXPECT_EQ(kusy[i].k, p.prvni - int32_t(i));
            EXPECT_EQ(kusy[i].y, kusy[i].k * 0.1);
            EXPECT_NEAR(kusy[i].x2 - kusy[i].x1, 200, 1e-9);
        }
    }
}
