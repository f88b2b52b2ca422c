// The triangles the tessellator makes of outlines (convex, concave,
// self-touching, crossing, with holes) cover exactly the outline's area under
// each winding rule; vertices created where edges cross live in the combine
// store until the next tessellation; points that are not numbers, empty or
// missing contours and very long contours give no crash. The plane
// callbacks put vertices on a terrain triangle's plane; the draping walks the
// triangles of the target's terrain; the hatch masks and the see-through
// textures have their specified texels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/polyline_draping.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"

namespace {

/// A contour of plan points on the ground (OpenGL (x, 0, -y)).
tmglDynAxyz_D Kontura(std::initializer_list<std::pair<double, double>> body) {
    tmglDynAxyz_D k;
    for (auto [x, y] : body) k.LineToXZ(x, y);
    return k;
}

double Plocha(const std::vector<TVector3d>& t) {
    double a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const double ux = t[i + 1].X - t[i].X, uy = t[i + 1].Y - t[i].Y, uz = t[i + 1].Z - t[i].Z;
        const double vx = t[i + 2].X - t[i].X, vy = t[i + 2].Y - t[i].Y, vz = t[i + 2].Z - t[i].Z;
        const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        a += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
    }
    return a;
}

std::vector<TVector3d> Trojuhelniky(const tmglDynAxyz_D& obrys, std::vector<const tmglDynAxyz_D*> diry = {},
                                    tTessWinding w = tTessWinding::Odd) {
    std::vector<TVector3d> t;
    TessellateTriangles(obrys, diry.data(), int32_t(diry.size()), w, t);
    return t;
}

const tmglDynAxyz_D& Ctverec() {
    static const tmglDynAxyz_D k = Kontura({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    return k;
}

}  // namespace

TEST(Tessellation, TrianglesCoverTheOutline) {
    const tmglDynAxyz_D elko = Kontura({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    const tmglDynAxyz_D diraL = Kontura({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    const tmglDynAxyz_D dira1 = Kontura({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    const tmglDynAxyz_D dira2 = Kontura({{6, 6}, {8, 6}, {8, 9}, {6, 9}});
    // two squares that touch at one corner, given as one contour
    const tmglDynAxyz_D dotyk = Kontura({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}});
    // a comb: ten teeth of 1 x 5 on a 21 x 1 bar
    tmglDynAxyz_D hreben;
    hreben.LineToXZ(0, 0);
    hreben.LineToXZ(21, 0);
    for (int i = 10; i >= 0; --i) {
        hreben.LineToXZ(2 * i + 1, 1);
        if (i > 0) hreben.LineToXZ(2 * i + 1, 6), hreben.LineToXZ(2 * i, 6), hreben.LineToXZ(2 * i, 1);
    }
    hreben.LineToXZ(0, 1);
    struct tPripad {
        const char* nazev;
        const tmglDynAxyz_D* obrys;
        std::vector<const tmglDynAxyz_D*> diry;
        double plocha;
    } pripady[] = {
        {"convex square", &Ctverec(), {}, 100},
        {"concave L", &elko, {}, 64},
        {"L with a hole", &elko, {&diraL}, 60},
        {"square with two holes", &Ctverec(), {&dira1, &dira2}, 100 - 1 - 6},
        {"self-touching", &dotyk, {}, 8},
        {"comb", &hreben, {}, 21 + 10 * 5},
        {"holes given as null are skipped", &elko, {nullptr, &diraL, nullptr}, 60},
    };
    for (const tPripad& p : pripady) {
        const auto t = Trojuhelniky(*p.obrys, p.diry);
        EXPECT_NEAR(Plocha(t), p.plocha, 1e-9) << p.nazev;
        for (const TVector3d& v : t) EXPECT_EQ(v.Y, 0) << p.nazev;
    }
}

TEST(Tessellation, WindingRulesChooseTheRegions) {
    // two squares running the same way, overlapping in a 5 x 10 band
    const tmglDynAxyz_D posunuty = Kontura({{5, 0}, {15, 0}, {15, 10}, {5, 10}});
    // a hole running the other way
    const tmglDynAxyz_D opacna = Kontura({{2, 2}, {2, 4}, {4, 4}, {4, 2}});
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&posunuty}, tTessWinding::Odd)), 100, 1e-9);
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&posunuty}, tTessWinding::AbsGeqTwo)), 50, 1e-9);
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&posunuty}, tTessWinding::Positive)), 150, 1e-9);
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&opacna}, tTessWinding::Positive)), 96, 1e-9);
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&opacna}, tTessWinding::AbsGeqTwo)), 0, 1e-9);
}

TEST(Tessellation, CrossingEdgesMakeVerticesThatLiveUntilTheNextTessellation) {
    // a bow tie: the edges cross at (5, 5)
    const tmglDynAxyz_D motylek = Kontura({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    const auto t = Trojuhelniky(motylek);
    EXPECT_NEAR(Plocha(t), 50, 1e-9);
    ASSERT_EQ(TessCombineVertices().size(), 1u);
    const TVector3d* stred = &TessCombineVertices().front();
    EXPECT_NEAR(stred->X, 5, 1e-12);
    EXPECT_NEAR(stred->Z, -5, 1e-12);
    bool pouzit = false;
    for (const TVector3d& v : t) pouzit = pouzit || v == *stred;
    EXPECT_TRUE(pouzit);
    // the next one starts with an empty store
    Trojuhelniky(Ctverec());
    EXPECT_TRUE(TessCombineVertices().empty());
}

TEST(Tessellation, BadInputGivesNoCrash) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    tmglDynAxyz_D sNan = Ctverec();
    sNan.PridejBod({nan, 0, -5});
    sNan.PridejBod({5, nan, inf});
    // the points that are no numbers are left out: the square is left
    EXPECT_NEAR(Plocha(Trojuhelniky(sNan)), 100, 1e-9);
    const tmglDynAxyz_D prazdna;
    EXPECT_TRUE(Trojuhelniky(prazdna).empty());
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&prazdna, &prazdna})), 100, 1e-9);
    // one point, two points, a line there and back, all points the same
    EXPECT_TRUE(Trojuhelniky(Kontura({{1, 1}})).empty());
    EXPECT_NEAR(Plocha(Trojuhelniky(Kontura({{0, 0}, {1, 1}}))), 0, 1e-12);
    EXPECT_NEAR(Plocha(Trojuhelniky(Kontura({{0, 0}, {5, 0}, {10, 0}, {5, 0}}))), 0, 1e-12);
    tmglDynAxyz_D stejne;
    for (int i = 0; i < 5; ++i) stejne.PridejBod({3, 0, 3});
    EXPECT_NEAR(Plocha(Trojuhelniky(stejne)), 0, 1e-12);
    // coordinates beyond what the tessellator takes are clamped, not a crash
    tmglDynAxyz_D obri;
    for (double s : {1e200, -1e200}) obri.PridejBod({s, 0, s}), obri.PridejBod({-s, 0, s});
    Trojuhelniky(obri);
    // a hole wholly outside, a hole larger than the outline
    const tmglDynAxyz_D venku = Kontura({{20, 20}, {30, 20}, {30, 30}, {20, 30}});
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&venku})), 200, 1e-9);
    const tmglDynAxyz_D vetsi = Kontura({{-5, -5}, {15, -5}, {15, 15}, {-5, 15}});
    EXPECT_NEAR(Plocha(Trojuhelniky(Ctverec(), {&vetsi})), 400 - 100, 1e-9);
    // a negative hole count reads no hole
    std::vector<TVector3d> t;
    const tmglDynAxyz_D* d = &venku;
    TessellateTriangles(Ctverec(), &d, -3, tTessWinding::Odd, t);
    EXPECT_NEAR(Plocha(t), 100, 1e-9);
}

TEST(Tessellation, LongContoursWithManyHoles) {
    // a circle of 100,000 points with 400 square holes
    constexpr int n = 100000;
    tmglDynAxyz_D kruh;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        kruh.LineToXZ(100 * std::cos(a), 100 * std::sin(a));
    }
    std::vector<tmglDynAxyz_D> diry;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const double x = -50 + 5 * i, y = -50 + 5 * j;
            diry.push_back(Kontura({{x, y}, {x + 2, y}, {x + 2, y + 2}, {x, y + 2}}));
        }
    std::vector<const tmglDynAxyz_D*> p;
    for (const auto& d : diry) p.push_back(&d);
    const auto t = Trojuhelniky(kruh, p);
    const double kruhPlocha = n / 2.0 * 100 * 100 * std::sin(2 * std::numbers::pi / n);
    EXPECT_NEAR(Plocha(t), kruhPlocha - 400 * 4, 1e-6);
}

TEST(Tessellation, PlaneCallbacksPutVerticesOnTheTrianglePlane) {
    // the plane h = 0.5 x + 0.25 y + 2: 0.5 x + 0.25 y - h + 2 = 0
    const tTessRovina r{0.5, 0.25, -1, 2, 1.5};
    // the plan point (4, 8) is the OpenGL point (4, h, -8)
    EXPECT_DOUBLE_EQ(r.Vyska(4, -8), 0.5 * 4 + 0.25 * 8 + 2 + 1.5);
    void* out = nullptr;
    const double coords[3] = {4, 99, -8};
    void* sousede[4] = {};
    const float vahy[4] = {};
    TessCombineOnPlane(coords, sousede, vahy, &out, const_cast<tTessRovina*>(&r));
    ASSERT_NE(out, nullptr);
    const auto* v = static_cast<const TVector3d*>(out);
    EXPECT_EQ(v->X, 4);
    EXPECT_DOUBLE_EQ(v->Y, 7.5);
    EXPECT_EQ(v->Z, -8);
    EXPECT_EQ(v, &TessCombineVertices().back());
    // a vertical plane has no height to give but its raise
    EXPECT_EQ((tTessRovina{1, 0, 0, -3, 0.25}).Vyska(3, 0), 0.25);
}

TEST(Tessellation, SurfaceBlocksOfATriangle) {
    tPlochyNaTrojuhelniku p;
    auto* a = static_cast<uint8_t*>(p.Pridej(16));
    p.Pridej(0);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Blok(0), a);
    EXPECT_EQ(p.Velikost(0), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a[i], 0);
    p.Clear();
    EXPECT_EQ(p.Count(), 0);
}

namespace {

class tDvaTrojuhelniky final : public iTrojuhelnikyTerenu {
public:
    tTeren* fTeren = nullptr;
    void TrojuhelnikySerazene(tTeren& aTeren, const std::function<void(const tBod troj[3])>& f) override {
        EXPECT_EQ(&aTeren, fTeren);
        const tBod t1[3] = {{0, 0}, {10, 0}, {0, 10}};
        const tBod t2[3] = {{10, 0}, {10, 10}, {0, 10}};
        f(t1);
        f(t2);
    }
};

std::vector<tDrapedPiece> Kusy(tPlatno& kde, const std::vector<tBod>& body) {
    std::vector<tDrapedPiece> kusy;
    DrapePolylineOnTerrain(
        kde, int32_t(body.size()), body.data(),
        [&](const tDrapedPiece& k, void* data) {
            EXPECT_EQ(data, &kusy);
            kusy.push_back(k);
        },
        &kusy);
    return kusy;
}

}  // namespace

TEST(PolylineDraping, WithoutATerrainEverySegmentGoesWhole) {
    tPlatno kde;
    const auto kusy = Kusy(kde, {{1, 1}, {4, 2}, {6, 8}});
    ASSERT_EQ(kusy.size(), 2u);
    EXPECT_EQ(kusy[1].x1, 4);
    EXPECT_EQ(kusy[1].y2, 8);
    EXPECT_EQ(kusy[1].segment, 1);
    EXPECT_TRUE(kusy[1].startIsPoint && kusy[1].endIsPoint);
    EXPECT_TRUE(Kusy(kde, {{1, 1}}).empty());
}

TEST(PolylineDraping, OverATerrainEachTriangleTakesItsPiece) {
    tDvaTrojuhelniky sluzba;
    InstalujTrojuhelnikyTerenu(&sluzba);
    int zastupce = 0;
    tPlatno kde;
    kde.AktTeren = reinterpret_cast<tTeren*>(&zastupce);  // only passed on
    sluzba.fTeren = kde.AktTeren;
    // from the first triangle across the diagonal into the second
    const auto kusy = Kusy(kde, {{2, 2}, {8, 8}});
    InstalujTrojuhelnikyTerenu(nullptr);
    ASSERT_EQ(kusy.size(), 2u);
    EXPECT_EQ(kusy[0].x1, 2);
    EXPECT_NEAR(kusy[0].x2, 5, 1e-12);
    EXPECT_TRUE(kusy[0].startIsPoint);
    EXPECT_FALSE(kusy[0].endIsPoint);
    EXPECT_NEAR(kusy[1].x1, 5, 1e-12);
    EXPECT_EQ(kusy[1].x2, 8);
    EXPECT_FALSE(kusy[1].startIsPoint);
    EXPECT_TRUE(kusy[1].endIsPoint);
    // without the terrain model a terrain has no triangles
    EXPECT_TRUE(Kusy(kde, {{2, 2}, {8, 8}}).empty());
}

TEST(HatchPattern16, MasksOfTheStyles) {
    auto radek = [](int16_t maska, int sloupec) { return (uint16_t(maska) & (0x8000u >> sloupec)) != 0; };
    for (int styl : {0, 9, -1}) {
        for (uint16_t r : HatchMask16(styl)) EXPECT_EQ(r, 0xFFFF) << styl;
    }
    for (uint16_t r : HatchMask16(1)) EXPECT_EQ(r, 0);
    const auto m2 = HatchMask16(2), m3 = HatchMask16(3), m4 = HatchMask16(4), m5 = HatchMask16(5);
    const auto m6 = HatchMask16(6), m7 = HatchMask16(7);
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(m2[r], r == 6 || r == 7 ? 0xFFFF : 0);
        EXPECT_EQ(m3[r], 0x0300);  // columns 6 and 7
        EXPECT_EQ(m6[r], m2[r] | m3[r]);
        EXPECT_EQ(m7[r], m4[r] | m5[r]);
        for (int c = 0; c < 16; ++c) {
            const bool d4 = r == 0 ? (c == 0 || c == 15) : (c == 15 - r || c == 16 - r);
            const bool d5 = r == 15 ? (c == 0 || c == 15) : (c == r || c == r + 1);
            EXPECT_EQ(radek(int16_t(m4[r]), c), d4) << r << "," << c;
            EXPECT_EQ(radek(int16_t(m5[r]), c), d5) << r << "," << c;
        }
    }
}

TEST(HatchPattern16, BufferTakesBothColoursInBlueGreenRedOrder) {
    // red in the lowest byte comes in; the buffer has blue there
    const uint32_t popredi = BuildHatchPattern16(2, TColor(0x00332211), TColor(0x00CCBBAA));
    EXPECT_EQ(popredi, 0x00112233u);
    const auto& b = HatchPattern16();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) EXPECT_EQ(b[r * 16 + c], r == 6 || r == 7 ? 0x00112233u : 0x00AABBCCu);
    BuildHatchPattern16(9, TColor(0x7F000001), 0);
    for (uint32_t p : HatchPattern16()) EXPECT_EQ(p, 0x7F010000u);  // the highest byte kept
}

TEST(BuiltInAlphaTexture, TexelsOfTheThreeKinds) {
    for (int druh : {0, 1, 2, 3, -1}) {
        const auto t = BuiltInAlphaTexture(druh);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool plny = druh == 0   ? (x == y || x == y + 1 || x == 14 - y || x == 15 - y)
                                  : druh == 1 ? (x >= 3 && x <= 12)
                                  : druh == 2 ? (y >= 3 && y <= 12)
                                              : false;
                for (int b = 0; b < 4; ++b) ASSERT_EQ(t[(y * 16 + x) * 4 + b], plny ? 255 : 0) << druh;
            }
    }
}
