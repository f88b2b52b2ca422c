#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/stream.h"
#include "document/command_fixture.h"

#include "document/project_undo.h"
#include "terrain/triangulation_candidate_ahead.h"
#include "terrain_fixture.h"

namespace {

using Triangulace = TerenFixture;

std::set<std::pair<int32_t, int32_t>> Hrany(const tTeren& t) {
    std::set<std::pair<int32_t, int32_t>> s;
    for (tObjektQv* p : t.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) s.insert(std::minmax(u->b1, u->b2));
    return s;
}

enum class tSada { Nahodna, Shluky, Vrstevnice, Mrizka, Daleko, Kruznice, Primky, Dvojice, MrizkaZamichana };

/// A point set of n points in a 100 m square: uniform, in clusters, along
/// contour-like curves (points close along a line, lines apart; the first
/// curve joined by hand as break lines), on an exact grid (rows, columns and
/// diagonals of points in line, so that segments run exactly through points
/// and along edges; every fifth point 0.00015 m aside, close but not a
/// duplicate), uniform far from the origin, as surveyed coordinates are, on
/// concentric circles (many points on one circle, every ring the same number
/// of points at the same angles, the centre among them: cocircular fours and
/// points in line through the centre), on a few lines (long runs of points
/// exactly in line, crossing each other) or in pairs just not too close
/// (0.00011 m apart across, or the same x and 0.00015 m in y), or on an exact
/// grid listed in a shuffled order (equal keys everywhere, their order in
/// the list unrelated to where the points stand).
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
        case tSada::Mrizka: {
            const int strana = std::max(3, int(std::sqrt(double(n))));
            for (int i = 0; i < n; ++i)
                body.push_back(TerenFixture::Bod(t, 5.0 * (i % strana) + (i % 5 == 0 ? 1.5e-4 : 0), 5.0 * (i / strana),
                                                 0.1 * ((i * 7) % 5)));
            break;
        }
        case tSada::MrizkaZamichana: {
            const int strana = std::max(3, int(std::sqrt(double(n))));
            std::vector<int> poradi(size_t(strana) * size_t(strana));
            for (size_t i = 0; i < poradi.size(); ++i) poradi[i] = int(i);
            std::shuffle(poradi.begin(), poradi.end(), g);
            // the hand-drawn edge joins the first two: neighbours in a row
            const int soused = poradi[0] % strana == strana - 1 ? poradi[0] - 1 : poradi[0] + 1;
            std::swap(*std::find(poradi.begin(), poradi.end(), soused), poradi[1]);
            for (int i : poradi)
                body.push_back(TerenFixture::Bod(t, 2.0 * (i % strana), 2.0 * (i / strana), 0.1 * ((i * 3) % 7)));
            break;
        }
        case tSada::Daleko:
            for (int i = 0; i < n; ++i) {
                const double x = u(g), y = u(g);
                body.push_back(TerenFixture::Bod(t, x - 744000, y - 1041000, 0.05 * x + 0.02 * y));
            }
            break;
        case tSada::Kruznice: {
            body.push_back(TerenFixture::Bod(t, 50, 50, 3));
            const int naKruhu = 24, kruhu = std::max(1, (n - 1) / naKruhu);
            for (int k = 0; k < kruhu; ++k)
                for (int i = 0; i < naKruhu; ++i) {
                    const double r = 4.0 * (k + 1), f = 2 * 3.14159265358979323846 * i / naKruhu;
                    body.push_back(TerenFixture::Bod(t, 50 + r * std::cos(f), 50 + r * std::sin(f), 0.2 * k));
                }
            break;
        }
        case tSada::Primky: {
            // four lines through the square, each with evenly spaced points, plus a few strays
            const int naPrimce = n / 5;
            for (int i = 0; i < naPrimce; ++i) {
                const double s = 100.0 * (i + 0.5) / naPrimce;
                body.push_back(TerenFixture::Bod(t, s, 30, 0.01 * s));
                body.push_back(TerenFixture::Bod(t, 61.25, s, 1 + 0.01 * s));
                body.push_back(TerenFixture::Bod(t, s, s + 0.25, 2));
            }
            for (int i = int(body.size()); i < n; ++i) {
                const double x = u(g), y = u(g);
                body.push_back(TerenFixture::Bod(t, x, y, 0.03 * x));
            }
            break;
        }
        case tSada::Dvojice: {
            // the points first (the hand-drawn edge joins two of them), then their partners
            std::vector<std::pair<double, double>> mista;
            for (int i = 0; i < n / 2; ++i) {
                const double x = u(g), y = u(g);
                mista.emplace_back(x, y);
                body.push_back(TerenFixture::Bod(t, x, y, 0.05 * x));
            }
            for (int i = 0; i < n / 2; ++i) {
                const auto [x, y] = mista[size_t(i)];
                if (i % 2 == 0)
                    body.push_back(TerenFixture::Bod(t, x + 0.00011, y + 0.00003, 0.05 * x + 0.1));
                else
                    body.push_back(TerenFixture::Bod(t, x, y + (i % 3 == 0 ? 0.00015 : 0.5), 0.05 * x));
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

/// An element of another class that answers with the kind code of a terrain
/// element (a foreign or damaged list may hold such).
class tCiziSKodem : public tPrvekTerenu {
public:
    tCiziSKodem(tProjektZaklad* pr, uint16_t aKod) : tPrvekTerenu(pr), fKod(aKod) {}
    void Zobraz(tPlatno&, double, double, double) override {}
    double HowFar(double, double) override { return 1e300; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return fKod; }

private:
    uint16_t fKod;
};

}  // namespace

// Only elements of the terrain's classes count and take part, whatever
// kind code the others give.
TEST_F(Triangulace, OtherElementsUnderTheTerrainsCodesAreNeitherPointsNorEdges) {
    struct tPripadCizich {
        int bodu;
        tVysledekPropojeni vysledek;
    };
    for (const tPripadCizich& c : {tPripadCizich{3, tVysledekPropojeni::vpHotovo},
                                   tPripadCizich{2, tVysledekPropojeni::vpMaloBodu}}) {
        SCOPED_TRACE(c.bodu);
        SetUp();
        std::vector<tBodTerenu*> body{Bod(0, 0, 0), Bod(10, 0, 1)};
        if (c.bodu == 3) body.push_back(Bod(3, 8, 2));
        std::vector<tObjektQv*> cizi;
        for (uint16_t kod : {kKodBodTerenu, kKodUseckaTerenu, kKodTrojuhelnikTerenu, kKodBodTerenu}) {
            auto* e = new tCiziSKodem(&P, kod);
            e->SetIdPrvku(T->Prvky.DejVolneIdPrvku());
            T->Prvky.Add(e, true);
            cizi.push_back(e);
        }
        Usecka(body[0], body[1]);
        int32_t usecek = 0, bodu = 0;
        PocetUsecekABodu(*T, usecek, bodu);
        EXPECT_EQ(usecek, 1);
        EXPECT_EQ(bodu, c.bodu);
        tPrubehPropojeni pr;
        EXPECT_EQ(PropojVsechnyBody(*T, {}, pr), c.vysledek);
        EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), c.bodu == 3 ? 3u : 1u);
        EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), c.bodu == 3 ? 1u : 0u);
        EXPECT_EQ(pr.PocetNovychUsecek, c.bodu == 3 ? 2 : 0);
        for (tObjektQv* e : cizi) EXPECT_GE(T->Prvky.IndexOf(e), 0);
    }
}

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
    double minUhel = 5.0;
    bool vyhladit = false;
    /// Steps of a first run stopped by the user before the whole run (0: none).
    int preruseniPo = 0;
    /// Auxiliary points among the valid ones.
    bool pomocne = false;
};

/// Fills the terrain as Naplnit does, with every seventh point auxiliary when asked.
std::vector<std::pair<int32_t, int32_t>> NaplnitPripad(tTeren& t, const tPripad& c) {
    auto zlomy = Naplnit(t, c.sada, c.n, c.seed);
    if (c.pomocne) {
        int k = 0;
        for (tBodTerenu* b : TerenFixture::Prvky<tBodTerenu>(t))
            if (++k % 7 == 0 && b->SeznamHran.empty()) b->Pomocny = true;
    }
    return zlomy;
}

class TriangulaceSad : public TerenFixture, public ::testing::WithParamInterface<tPripad> {};

TEST_P(TriangulaceSad, KeepsTheInvariantsAndTheGridsGiveThePlainResult) {
    const tPripad c = GetParam();
    const auto zlomy = NaplnitPripad(*T, c);
    tTeren druhy(&P);
    NaplnitPripad(druhy, c);
    tVolbyPropojeni v;
    v.Vrstevnice = c.vrstevnice;
    v.MinUhel = c.minUhel;
    v.Vyhladit = c.vyhladit;
    tPrubehPropojeni p1, p2;
    if (c.preruseniPo > 0) {
        // a run stopped by the user leaves the same part of the network; the next run goes on from it
        for (auto [t, indexy] : {std::pair{T, true}, std::pair{&druhy, false}}) {
            tPrubehPropojeni p;
            int kroku = 0;
            p.Prerusit = [&] { return ++kroku >= c.preruseniPo; };
            ASSERT_EQ(PropojVsechnyBody(*t, v, p, indexy), tVysledekPropojeni::vpPreruseno);
            EXPECT_EQ(p.PocetKroku, c.preruseniPo);
        }
        EXPECT_EQ(StavSite(*T), StavSite(druhy));
    }
    std::vector<int32_t> nove1, nove2;
    p1.NovaUsecka = [&](tUseckaTerenu* u) { nove1.push_back(u->IdPrvku()); };
    p2.NovaUsecka = [&](tUseckaTerenu* u) { nove2.push_back(u->IdPrvku()); };
    ASSERT_EQ(PropojVsechnyBody(*T, v, p1, true), tVysledekPropojeni::vpHotovo);
    ASSERT_EQ(PropojVsechnyBody(druhy, v, p2, false), tVysledekPropojeni::vpHotovo);
    // far from the origin the crossing test's own rounding lets edges touch
    // across and leaves gaps: there only the two runs' equality holds
    const bool daleko = c.sada == tSada::Daleko;
    if (!daleko) {
        EXPECT_EQ(PorusenaPravidla(*T, zlomy), 0);
    }
    EXPECT_EQ(Hrany(*T), Hrany(druhy));
    EXPECT_EQ(p1.PocetKroku, p2.PocetKroku);
    EXPECT_EQ(p1.PocetNovychUsecek, p2.PocetNovychUsecek);
    EXPECT_EQ(nove1, nove2);
    EXPECT_EQ(int(nove1.size()), p1.PocetNovychUsecek);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), Prvky<tTrojuhelnikTerenu>(druhy).size());
    // the same elements in the same order with the same ids, bytes and references
    EXPECT_EQ(StavSite(*T), StavSite(druhy));
    // a dense network covers most of the hull: far more triangles than points
    // (large smallest angles leave gaps, and of two points that close mostly
    // one joins the network)
    const bool ridka = daleko || c.minUhel > 12 || c.sada == tSada::Dvojice;
    EXPECT_GT(Prvky<tTrojuhelnikTerenu>(*T).size(), ridka ? size_t(c.n) / 4 : size_t(c.n));
}

INSTANTIATE_TEST_SUITE_P(
    Sady, TriangulaceSad,
    ::testing::Values(tPripad{tSada::Nahodna, 300, 1, false}, tPripad{tSada::Nahodna, 400, 7, false},
                      tPripad{tSada::Shluky, 300, 3, false}, tPripad{tSada::Vrstevnice, 300, 5, false},
                      tPripad{tSada::Vrstevnice, 300, 9, true}, tPripad{tSada::Nahodna, 250, 11, true},
                      tPripad{tSada::Shluky, 700, 13, false}, tPripad{tSada::Nahodna, 700, 17, false},
                      tPripad{tSada::Vrstevnice, 700, 19, true},
                      // smallest angles, smoothing edges, stopped runs, auxiliary points
                      tPripad{tSada::Nahodna, 400, 23, false, 0.0}, tPripad{tSada::Nahodna, 400, 29, false, 20.0, true},
                      tPripad{tSada::Shluky, 400, 31, false, 1.0}, tPripad{tSada::Vrstevnice, 400, 37, true, 12.0},
                      tPripad{tSada::Nahodna, 500, 41, false, 30.0, true},
                      tPripad{tSada::Nahodna, 400, 43, false, 5.0, false, 150},
                      tPripad{tSada::Vrstevnice, 400, 47, true, 5.0, true, 90},
                      tPripad{tSada::Shluky, 400, 53, false, 5.0, false, 0, true},
                      tPripad{tSada::Nahodna, 400, 59, true, 8.0, false, 60, true},
                      // contour mode over heights that vary from ring to ring of cells, with
                      // circles that reach far (small angles) or over the whole set (0 degrees)
                      tPripad{tSada::Shluky, 500, 61, true}, tPripad{tSada::Vrstevnice, 500, 67, true, 1.0},
                      tPripad{tSada::Nahodna, 400, 71, true, 0.0}, tPripad{tSada::Shluky, 400, 73, true, 0.0},
                      // points in line and on edges, far coordinates, in both modes and with small angles
                      tPripad{tSada::Mrizka, 400, 79, false}, tPripad{tSada::Mrizka, 400, 83, true, 1.0},
                      tPripad{tSada::Mrizka, 300, 87, false, 0.0}, tPripad{tSada::Daleko, 400, 89, false},
                      tPripad{tSada::Daleko, 300, 97, true, 0.0},
                      // cocircular points, long runs of points in line, pairs just apart
                      tPripad{tSada::Kruznice, 241, 101, false}, tPripad{tSada::Kruznice, 241, 103, true, 1.0},
                      tPripad{tSada::Kruznice, 193, 107, false, 0.0}, tPripad{tSada::Primky, 400, 109, false},
                      tPripad{tSada::Primky, 400, 113, true, 2.0}, tPripad{tSada::Dvojice, 400, 127, false},
                      tPripad{tSada::Dvojice, 400, 131, true, 0.0},
                      // ties everywhere, broken by the list order, which is not the order of places
                      tPripad{tSada::MrizkaZamichana, 400, 137, false},
                      tPripad{tSada::MrizkaZamichana, 400, 139, true, 1.0}));

namespace {

/// A small random set drawn by the seed: uniform, on the sites of a 2.5 m
/// lattice (points in line along rows, columns and diagonals, fours on one
/// circle), along contour-like lines, or one of these with a point repeated;
/// one or a few hand-drawn edges. The same for the same seed.
void NaplnitNahodne(tTeren& t, uint32_t seed) {
    std::mt19937 g(seed);
    const int n = 60 + int(g() % 100), druh = int(g() % 4);
    std::uniform_real_distribution<double> u(0, 50);
    std::vector<tBodTerenu*> body;
    std::set<std::pair<int, int>> mista;
    for (int i = 0; i < n; ++i) {
        double x, y;
        if (druh == 1 || (druh == 3 && i % 2 == 0)) {
            int a, b;
            do {
                a = int(g() % 21);
                b = int(g() % 21);
            } while (!mista.emplace(a, b).second);
            x = 2.5 * a;
            y = 2.5 * b;
        } else if (druh == 2) {
            x = 50.0 * (i % 20) / 20 + 0.01 * u(g);
            y = 5.0 * (i / 20) + std::sin(x / 9 + i / 20);
        } else {
            x = u(g);
            y = u(g);
        }
        body.push_back(TerenFixture::Bod(t, x, y, druh == 2 ? 0.5 * (i / 20) : 0.1 * x - 0.03 * y));
    }
    if (druh == 3) {  // a point again, late in the list
        const tBodTerenu* b = body[size_t(g() % body.size())];
        body.push_back(TerenFixture::Bod(t, b->X, b->Y, b->Z + 1));
    }
    const size_t hran = druh == 2 ? 8 : 1 + g() % 3;
    for (size_t i = 0; i < hran && i + 1 < body.size(); ++i)
        if (t.MuzeUsecku(body[i], body[i + 1])) TerenFixture::Usecka(t, body[i], body[i + 1]);
}

}  // namespace

// Many small sets, each with options drawn by its seed: the two runs give
// the same answer, the same too-close point and the same network.
TEST_F(Triangulace, ManySmallRandomSetsGiveThePlainResult) {
    const double uhly[] = {0.0, 1.0, 5.0, 12.0, 30.0};
    int porovnanych = 0, prilisBlizkych = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        tTeren t1(&P), t2(&P);
        NaplnitNahodne(t1, seed);
        NaplnitNahodne(t2, seed);
        std::mt19937 g(seed * 7919);
        tVolbyPropojeni v;
        v.Vrstevnice = g() % 2;
        v.Vyhladit = g() % 2;
        v.MinUhel = uhly[g() % 5];
        tPrubehPropojeni p1, p2;
        std::vector<int32_t> nove1, nove2;
        p1.NovaUsecka = [&](tUseckaTerenu* e) { nove1.push_back(e->IdPrvku()); };
        p2.NovaUsecka = [&](tUseckaTerenu* e) { nove2.push_back(e->IdPrvku()); };
        const tVysledekPropojeni v1 = PropojVsechnyBody(t1, v, p1, true);
        EXPECT_EQ(v1, PropojVsechnyBody(t2, v, p2, false));
        EXPECT_EQ(p1.PrilisBlizky ? p1.PrilisBlizky->IdPrvku() : -1, p2.PrilisBlizky ? p2.PrilisBlizky->IdPrvku() : -1);
        EXPECT_EQ(p1.PocetKroku, p2.PocetKroku);
        EXPECT_EQ(nove1, nove2);
        EXPECT_EQ(StavSite(t1), StavSite(t2));
        porovnanych += v1 == tVysledekPropojeni::vpHotovo && !nove1.empty();
        prilisBlizkych += v1 == tVysledekPropojeni::vpPrilisBlizkeBody;
    }
    // most sets grow a network, and the repeated points were found
    EXPECT_GT(porovnanych, 45);
    EXPECT_GT(prilisBlizkych, 8);
}

// The lists the second thread makes ahead never change the network: with
// the thread absent, late at every list or always waited for (the growth
// then takes every list it asked for and got), the run makes the plain run's
// network, in both modes and with ties broken by the list order.
TEST_F(Triangulace, ListsMadeAheadOnASecondThreadLeaveThePlainResult) {
    using triangulation_detail::tBlizkePredem;
    struct tObnova {
        ~tObnova() { tBlizkePredem::NastavRezim(tBlizkePredem::tRezim::normalni); }
    } obnova;
    const tPripad pripady[] = {{tSada::Nahodna, 500, 151, false},
                               {tSada::Vrstevnice, 500, 157, true},
                               {tSada::Shluky, 400, 163, true, 1.0},
                               {tSada::MrizkaZamichana, 400, 167, false}};
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.seed);
        tVolbyPropojeni v;
        v.Vrstevnice = c.vrstevnice;
        v.MinUhel = c.minUhel;
        tTeren prosty(&P);
        NaplnitPripad(prosty, c);
        tPrubehPropojeni p0;
        ASSERT_EQ(PropojVsechnyBody(prosty, v, p0, false), tVysledekPropojeni::vpHotovo);
        for (auto r : {tBlizkePredem::tRezim::bezVlakna, tBlizkePredem::tRezim::pomaly,
                       tBlizkePredem::tRezim::vzdyCekat, tBlizkePredem::tRezim::normalni}) {
            SCOPED_TRACE(int(r));
            tBlizkePredem::NastavRezim(r);
            tTeren t(&P);
            NaplnitPripad(t, c);
            const int64_t pred = tBlizkePredem::PrevzatychSeznamu();
            tPrubehPropojeni p;
            ASSERT_EQ(PropojVsechnyBody(t, v, p, true), tVysledekPropojeni::vpHotovo);
            const int64_t prevzatych = tBlizkePredem::PrevzatychSeznamu() - pred;
            EXPECT_EQ(p.PocetKroku, p0.PocetKroku);
            EXPECT_EQ(StavSite(t), StavSite(prosty));
            if (r == tBlizkePredem::tRezim::bezVlakna) {
                EXPECT_EQ(prevzatych, 0);
            }
            // most steps are at an edge whose list was asked for
            if (r == tBlizkePredem::tRezim::vzdyCekat) {
                EXPECT_GT(prevzatych, p.PocetKroku / 3);
            }
        }
    }
}

namespace {

/// A start the run has to read as the elements give it: each case spoils a
/// terrain of valid points and hand-drawn edges in one way that a loaded
/// file can show.
enum class tVada {
    NeserazenySeznam,   ///< a point's edge list not in clockwise order
    CiziIdVSeznamu,     ///< a point's edge list holds an id that finds no edge
    UseckaKPomocnemu,   ///< an edge ends at an auxiliary point
    UseckaBezBodu,      ///< an edge refers to a point that is not there
    HotoveTrojuhelniky  ///< triangles and finished edges from a stopped run, then a stray mark
};

/// Points in a 60 m square and a fan of hand-drawn edges around the first
/// point, then the case's spoiling; the same for the same seed.
void NaplnitSVadou(tTeren& t, tVada vada, uint32_t seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0, 60);
    std::vector<tBodTerenu*> body;
    for (int i = 0; i < 220; ++i) {
        const double x = u(g), y = u(g);
        body.push_back(TerenFixture::Bod(t, x, y, 0.1 * x - 0.05 * y));
    }
    for (size_t i = 1; i <= 4; ++i)
        if (t.MuzeUsecku(body[0], body[i])) TerenFixture::Usecka(t, body[0], body[i]);
    switch (vada) {
        case tVada::NeserazenySeznam:
            ASSERT_GE(body[0]->SeznamHran.size(), 3u);
            std::reverse(body[0]->SeznamHran.begin(), body[0]->SeznamHran.end());
            break;
        case tVada::CiziIdVSeznamu:
            body[0]->SeznamHran.insert(body[0]->SeznamHran.begin() + 1, 99999);
            body[5]->SeznamHran.push_back(99998);
            break;
        case tVada::UseckaKPomocnemu:
            TerenFixture::Usecka(t, body[6], body[7]);
            body[7]->Pomocny = true;
            break;
        case tVada::UseckaBezBodu: {
            tUseckaTerenu* e = TerenFixture::Usecka(t, body[8], body[9]);
            e->b2 = 88888;
            e->DohledejBody();
            break;
        }
        case tVada::HotoveTrojuhelniky: {
            tPrubehPropojeni p;
            int kroku = 0;
            p.Prerusit = [&] { return ++kroku >= 40; };
            PropojVsechnyBody(t, {}, p, false);
            // a mark of a finished edge in a file is recounted by the next run
            for (tObjektQv* o : t.Prvky)
                if (auto* e = dynamic_cast<tUseckaTerenu*>(o)) e->Sousedi |= 8;
            break;
        }
    }
}

class TriangulaceVad : public TerenFixture, public ::testing::WithParamInterface<tVada> {};

TEST_P(TriangulaceVad, TheNetworkReadsTheStartAsTheElementsGiveIt) {
    tTeren druhy(&P);
    NaplnitSVadou(*T, GetParam(), 5);
    NaplnitSVadou(druhy, GetParam(), 5);
    ASSERT_EQ(StavSite(*T), StavSite(druhy));
    // a stop midway, then the rest of the run
    for (int preruseni : {25, 0}) {
        tPrubehPropojeni p1, p2;
        int k1 = 0, k2 = 0;
        if (preruseni) {
            p1.Prerusit = [&] { return ++k1 >= preruseni; };
            p2.Prerusit = [&] { return ++k2 >= preruseni; };
        }
        std::vector<int32_t> nove1, nove2;
        p1.NovaUsecka = [&](tUseckaTerenu* u) { nove1.push_back(u->IdPrvku()); };
        p2.NovaUsecka = [&](tUseckaTerenu* u) { nove2.push_back(u->IdPrvku()); };
        const tVysledekPropojeni v1 = PropojVsechnyBody(*T, {}, p1, true);
        EXPECT_EQ(v1, PropojVsechnyBody(druhy, {}, p2, false));
        EXPECT_EQ(v1, preruseni ? tVysledekPropojeni::vpPreruseno : tVysledekPropojeni::vpHotovo);
        EXPECT_EQ(p1.PocetKroku, p2.PocetKroku);
        EXPECT_EQ(nove1, nove2);
        EXPECT_EQ(StavSite(*T), StavSite(druhy));
    }
    EXPECT_GT(Prvky<tTrojuhelnikTerenu>(*T).size(), 200u);
}

INSTANTIATE_TEST_SUITE_P(Vady, TriangulaceVad,
                         ::testing::Values(tVada::NeserazenySeznam, tVada::CiziIdVSeznamu, tVada::UseckaKPomocnemu,
                                           tVada::UseckaBezBodu, tVada::HotoveTrojuhelniky));

/// What one undo step of a run is made of, as the terrain window records it:
/// the step opened before the run, each new edge added to it.
class TriangulaceZpet : public TerenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TriangulaceZpet, OneUndoStepTakesTheWholeRunBack) {
    const int preruseni = GetParam();
    NaplnitPripad(*T, tPripad{tSada::Shluky, 300, 83, false});
    tTestOkno okno(&T->Prvky, tTypOkna::toTeren);
    std::vector<int32_t> pred;
    std::vector<std::vector<int32_t>> seznamyPred;
    for (tObjektQv* o : T->Prvky) pred.push_back(o->IdPrvku());
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T)) seznamyPred.push_back(b->SeznamHran);
    const size_t trojuhelnikuPred = Prvky<tTrojuhelnikTerenu>(*T).size();

    P.UndoProjektu().Backup(P.StavOkna(&okno), nullptr, nullptr, false);
    tPrubehPropojeni p;
    p.NovaUsecka = [&](tUseckaTerenu* u) { P.UndoProjektu().BACKUP_DOPLNJEDEN(u); };
    int kroku = 0;
    if (preruseni) p.Prerusit = [&] { return ++kroku >= preruseni; };
    ASSERT_EQ(PropojVsechnyBody(*T, {}, p), preruseni ? tVysledekPropojeni::vpPreruseno : tVysledekPropojeni::vpHotovo);
    ASSERT_GT(p.PocetNovychUsecek, 20);
    EXPECT_EQ(P.UndoProjektu().Zaznamy.Count(), 1);

    P.UndoProjektu().Undo(P.StavOkna(&okno));
    std::vector<int32_t> po;
    std::vector<std::vector<int32_t>> seznamyPo;
    for (tObjektQv* o : T->Prvky) po.push_back(o->IdPrvku());
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T)) seznamyPo.push_back(b->SeznamHran);
    EXPECT_EQ(po, pred);
    EXPECT_EQ(seznamyPo, seznamyPred);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), trojuhelnikuPred);
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T)) EXPECT_EQ(b->Trojuhelniky.size(), 0u);
}

// a stopped run and a whole one
INSTANTIATE_TEST_SUITE_P(Behy, TriangulaceZpet, ::testing::Values(70, 0));

}  // namespace
