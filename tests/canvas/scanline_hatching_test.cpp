// Scan-line hatching: lines y = y0 + k * spacing from the top down, a vertex
// on a line counted once, horizontal edges never, no line at the lowest
// point; the dash origin of each line is k * shift + start; a polygon more
// than 1000 spacings high, or whose lines lie too far from their origin to
// be numbered, draws nothing. Pixel helpers: box shrinking with
// the alpha rule, sizes, gradients and colour mixing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas/bitmap_pixels.h"
#include "canvas/hatch_drawer.h"
#include "canvas/scanline_hatching.h"
#include "canvas/tarvel_bitmap.h"

namespace {

struct tKus {
    int32_t k;
    double x1, x2, y, origin;
};

std::vector<tKus> Hatch(const std::vector<tBod>& body, double y0, double rozestup, double posun = 0,
                        double pocatek = 0) {
    std::vector<tKus> kusy;
    tDataSrafovaniZakladniObj srafy;
    HatchPolygon(nullptr, int32_t(body.size()), body.data(), pocatek, y0, posun, rozestup,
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
