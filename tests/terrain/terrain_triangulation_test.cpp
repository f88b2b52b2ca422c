#include <gtest/gtest.h>

#include <random>

#include "terrain_fixture.h"

namespace {

using Triangulace = TerenFixture;

std::set<std::pair<int32_t, int32_t>> Hrany(const tTeren& t) {
    std::set<std::pair<int32_t, int32_t>> s;
    for (tObjektQv* p : t.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) s.insert(std::minmax(u->b1, u->b2));
    return s;
}

enum class tSada { Nahodna, Shluky, Vrstevnice };

/// A point set of n points in a 100 m square: uniform, in clusters, or along
/// contour-like curves (points close along a line, lines apart), the first
/// curve joined by hand as break lines.
std::vector<std::pair<int32_t, int32_t>> Naplnit(tTeren& t, tSada sada, int n, uint32_t seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0, 100);
    std::normal_distribution<double> shluk(0, 3);
    std::vector<tBodTerenu*> body;
    switch (sada) {
        case tSada::Nahodna:
            for (int i = 0; i < n; ++i) {
                const double x = u(g), y = u(g);
                body.push_back(TerenFixture::Bod(t, x, y, 0.05 * x + 0.02 * y));
            }
            break;
        case tSada::Shluky: {
            std::vector<std::pair<double, double>> stredy;
            for (int i = 0; i < 8; ++i) stredy.emplace_back(u(g), u(g));
            for (int i = 0; i < n; ++i) {
                const auto& [cx, cy] = stredy[size_t(i) % stredy.size()];
                const double x = cx + shluk(g), y = cy + shluk(g);
                body.push_back(TerenFixture::Bod(t, x, y, std::sin(x / 10) + std::cos(y / 13)));
            }
            break;
        }
        case tSada::Vrstevnice: {
            const int car = std::max(3, int(std::sqrt(n / 4.0)));
            const int naCare = n / car;
            for (int c = 0; c < car; ++c)
                for (int k = 0; k < naCare; ++k) {
                    const double s = 100.0 * k / naCare + 0.01 * u(g);
                    const double y = 100.0 * (c + 0.5) / car + 3 * std::sin(s / 15 + c);
                    body.push_back(TerenFixture::Bod(t, s, y, c * 0.5));
                }
            break;
        }
    }
    std::vector<std::pair<int32_t, int32_t>> zlomy;
    const size_t zlomu = sada == tSada::Vrstevnice ? std::min<size_t>(body.size() - 1, 20) : 1;
    for (size_t i = 0; i < zlomu; ++i)
        if (t.MuzeUsecku(body[i], body[i + 1])) {
            TerenFixture::Usecka(t, body[i], body[i + 1]);
            zlomy.emplace_back(body[i]->IdPrvku(), body[i + 1]->IdPrvku());
        }
    return zlomy;
}

}  // namespace

TEST_F(Triangulace, ThreePointsAndOneEdgeGiveTwoMoreEdgesAndOneTriangle) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 1);
    auto* c = Bod(3, 8, 2);
    Usecka(a, b);
    tPrubehPropojeni pr;
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpHotovo);
    EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), 3u);
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    EXPECT_EQ(pr.PocetNovychUsecek, 2);
    for (auto* u : Prvky<tUseckaTerenu>(*T)) EXPECT_EQ(u->Sousedi & 3, 1);
    auto* tr = Prvky<tTrojuhelnikTerenu>(*T)[0];
    EXPECT_TRUE(tr->JsemToJa3(a->IdPrvku(), b->IdPrvku(), c->IdPrvku()));
    EXPECT_EQ(PorusenaPravidla(*T), 0);
}

TEST_F(Triangulace, RefusesWithoutAnEdgeWithTooFewPointsAndForPointsTooClose) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    tPrubehPropojeni pr;
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpZadnaUsecka);
    Usecka(a, b);
    Bod(5, 5, 0, true);  // auxiliary points do not count
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpMaloBodu);
    Bod(5, 6, 0);
    // 0.0002 apart in x and 0.00005 in y: not duplicates
    Bod(20, 20, 0);
    Bod(20.0002, 20.00005, 0);
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpHotovo);
    auto* d = Bod(30.00005, 30.00005, 0);
    Bod(30, 30, 0);
    auto* e = Prvky<tBodTerenu>(*T).back();
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpPrilisBlizkeBody);
    EXPECT_EQ(pr.PrilisBlizky, e);
    EXPECT_NE(pr.PrilisBlizky, d);
}

TEST_F(Triangulace, CollinearCandidateIsRefused) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    Bod(20, 0, 0);  // on the line of a-b: a straight angle counts as 0
    Usecka(a, b);
    tPrubehPropojeni pr;
    EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpHotovo);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 0u);
    EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), 1u);
}

TEST_F(Triangulace, SmallestAngleZeroWorksAsATenthOfADegree) {
    // c sees a-b under about 0.3 degrees
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    Bod(5, 1900, 0);
    Usecka(a, b);
    tPrubehPropojeni pr;
    tVolbyPropojeni v;
    v.MinUhel = 1;
    EXPECT_EQ(PropojVsechnyBody(*T, v, pr), tVysledekPropojeni::vpHotovo);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 0u);
    v.MinUhel = 0;
    EXPECT_EQ(PropojVsechnyBody(*T, v, pr), tVysledekPropojeni::vpHotovo);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
}

TEST_F(Triangulace, ContourModeRanksAHigherPointFirst) {
    // key 40 / 10 = 4 for the point 1 m above the edge's mean height beats 20 at the same height
    auto* a = Bod(-1, 0, 0);
    auto* b = Bod(1, 0, 0);
    auto* vysoky = Bod(0, -std::sqrt(39.0), 1);
    Bod(0, std::sqrt(19.0), 0);
    Usecka(a, b);
    tPrubehPropojeni pr;
    tVolbyPropojeni v;
    v.Vrstevnice = true;
    v.MinUhel = 1;
    // stop after the first step: its triangle is the one with the higher point
    pr.Prerusit = [] { return true; };
    EXPECT_EQ(PropojVsechnyBody(*T, v, pr), tVysledekPropojeni::vpPreruseno);
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(*T)[0]->ObsahujeVrchol(vysoky->IdPrvku()));
}

struct tPripad {
    tSada sada;
    int n;
    uint32_t seed;
    bool vrstevnice;
};

class TriangulaceSad : public TerenFixture, public ::testing::WithParamInterface<tPripad> {};

TEST_P(TriangulaceSad, KeepsTheInvariantsAndTheGridsGiveThePlainResult) {
    const tPripad c = GetParam();
    const auto zlomy = Naplnit(*T, c.sada, c.n, c.seed);
    tTeren druhy(&P);
    Naplnit(druhy, c.sada, c.n, c.seed);
    tVolbyPropojeni v;
    v.Vrstevnice = c.vrstevnice;
    tPrubehPropojeni p1, p2;
    ASSERT_EQ(PropojVsechnyBody(*T, v, p1, true), tVysledekPropojeni::vpHotovo);
    ASSERT_EQ(PropojVsechnyBody(druhy, v, p2, false), tVysledekPropojeni::vpHotovo);
    EXPECT_EQ(PorusenaPravidla(*T, zlomy), 0);
    EXPECT_EQ(Hrany(*T), Hrany(druhy));
    EXPECT_EQ(p1.PocetKroku, p2.PocetKroku);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), Prvky<tTrojuhelnikTerenu>(druhy).size());
    // a dense network covers most of the hull: far more triangles than points
    EXPECT_GT(Prvky<tTrojuhelnikTerenu>(*T).size(), size_t(c.n));
}

INSTANTIATE_TEST_SUITE_P(
    Sady, TriangulaceSad,
    ::testing::Values(tPripad{tSada::Nahodna, 300, 1, false}, tPripad{tSada::Nahodna, 400, 7, false},
                      tPripad{tSada::Shluky, 300, 3, false}, tPripad{tSada::Vrstevnice, 300, 5, false},
                      tPripad{tSada::Vrstevnice, 300, 9, true}, tPripad{tSada::Nahodna, 250, 11, true},
                      tPripad{tSada::Shluky, 700, 13, false}, tPripad{tSada::Nahodna, 700, 17, false},
                      tPripad{tSada::Vrstevnice, 700, 19, true}));
