// The parts of the fast triangulation checked one by one against what the
// elements themselves answer, on networks half grown by the plain run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "terrain/triangulation_candidate_search.h"
#include "terrain/triangulation_face_region.h"
#include "terrain/triangulation_fast_run.h"
#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"
#include "terrain/triangulation_rules.h"
#include "terrain/triangulation_step_bounds.h"

#include "terrain_fixture.h"

namespace casti_triangulace {

using namespace triangulation_detail;

/// The inner angle at V of the triangle as the rule states it: the
/// fractional part of (the angle between the two sides / pi + 10).
double PodilUhlu(double vx, double vy, double px, double py, double qx, double qy) {
    const double u = AngleBetweenVectors(px - vx, py - vy, qx - vx, qy - vy) / kPi + 10;
    return u - std::floor(u);
}

TEST(TriangulaceCastiPravidla, InnerAnglesAgreeWithTheirFractionsOfPi) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-10, 10);
    int prijato = 0, odmitnuto = 0;
    for (double minUhel : {0.1, 5.0, 20.0, 45.0}) {
        const double a = minUhel / 180, b = 1 - a;
        for (int i = 0; i < 3000; ++i) {
            // every tenth triangle nearly flat, where the straight angle counts as 0
            const double ax = u(g), ay = u(g), bx = u(g), by = u(g);
            const double t = u(g) / 5;
            const double cx = i % 10 ? u(g) : ax + t * (bx - ax) + 1e-3 * u(g),
                         cy = i % 10 ? u(g) : ay + t * (by - ay) + 1e-3 * u(g);
            const double f[3] = {PodilUhlu(cx, cy, ax, ay, bx, by), PodilUhlu(ax, ay, bx, by, cx, cy),
                                 PodilUhlu(bx, by, ax, ay, cx, cy)};
            bool blizko = false, ocekavano = true;
            for (double x : f) {
                blizko = blizko || std::fabs(x - a) < 1e-9 || std::fabs(x - b) < 1e-9;
                ocekavano = ocekavano && x >= a && x <= b;
            }
            if (blizko) continue;
            EXPECT_EQ(VnitrniUhly(ax, ay, bx, by, cx, cy, std::cos(a * kPi)), ocekavano)
                << minUhel << ": " << ax << " " << ay << " " << bx << " " << by << " " << cx << " " << cy;
            (ocekavano ? prijato : odmitnuto)++;
        }
    }
    EXPECT_GT(prijato, 1000);
    EXPECT_GT(odmitnuto, 1000);
    // a point on the edge's line beyond it, and one on the edge itself
    EXPECT_FALSE(VnitrniUhly(0, 0, 10, 0, 20, 0, std::cos(0.1 / 180 * kPi)));
    EXPECT_FALSE(VnitrniUhly(0, 0, 10, 0, 5, 0, std::cos(0.1 / 180 * kPi)));
    // a point of no distance from an end
    EXPECT_FALSE(VnitrniUhly(0, 0, 10, 0, 0, 0, std::cos(0.1 / 180 * kPi)));
}

/// The reciprocal a cell keeps of an edge's extent is a float no smaller
/// than the number (the crossing test's margin it widens must not shrink),
/// the nearest such float, and a number that is not one stays so.
TEST(TriangulaceCastiPravidla, TheCellsReciprocalIsRoundedUpToAFloat) {
    using M = tMrizkaPropojeni;
    for (const double v : {0.7, 1.0 / 3, 2.0 / 3, 1e4, 1 / 2.2e-4, 0.1, 1.0, 0.0, 3e-39, 1e-45,
                           std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(v);
        const float f = M::NahoruNaFloat(v);
        EXPECT_GE(double(f), v);
        EXPECT_LT(double(std::nextafter(f, -std::numeric_limits<float>::infinity())), v);
    }
    EXPECT_TRUE(std::isnan(M::NahoruNaFloat(std::nan(""))));
}

TEST(TriangulaceCastiPravidla, CandidateKeys) {
    struct tBod {
        double X, Y, Z;
    };
    const tBod A{-1, 0, 0}, B{1, 0, 0};
    struct tPripad {
        double x, y, z;
        bool vrstevnice;
        double klic;
    } pripady[] = {
        {0, std::sqrt(39.0), 1, false, 40},    // the larger squared distance to the ends
        {0, std::sqrt(39.0), 1, true, 4},      // 1 m off the edge's mean height: divided by 10
        {0, std::sqrt(19.0), 0, true, 20},     // at the edge's height: as it is
        {0, std::sqrt(19.0), 0.01, true, 20},  // 10 x 0.01 is not above 0.1
        {3, 0, -0.5, true, 16.0 / 5},          // below counts as above
        {-4, 0, 2, false, 25},
    };
    for (const tPripad& p : pripady)
        EXPECT_NEAR(KlicKandidata(p.x, p.y, p.z, &A, &B, p.vrstevnice, 0.0), p.klic, 1e-12) << p.x << " " << p.z;
}

class TriangulaceCasti : public TerenFixture {
public:
    /// The later point of the first pair closer than 1e-4 m in both coordinates, walking every pair.
    static tBodTerenu* PrilisBlizkyKazdyPar(const std::vector<tBodTerenu*>& body) {
        for (size_t n = 0; n < body.size(); ++n)
            for (size_t m = 0; m < n; ++m)
                if (std::fabs(body[m]->X - body[n]->X) < 1e-4 && std::fabs(body[m]->Y - body[n]->Y) < 1e-4)
                    return body[n];
        return nullptr;
    }

    /// n points in a 100 m square (on a 5 m lattice when aMrizka, so that
    /// points stand in line along edges), one edge drawn by hand, and the
    /// plain run stopped after aKroku steps.
    static std::vector<tBodTerenu*> Rozpracuj(tTeren& t, int n, uint32_t seed, int aKroku, bool aMrizka,
                                              bool aVrstevnice = false) {
        std::mt19937 g(seed);
        std::uniform_real_distribution<double> u(0, 100);
        std::vector<tBodTerenu*> body;
        const int strana = int(std::sqrt(double(n))) + 1;
        for (int i = 0; i < n; ++i) {
            const double x = aMrizka ? 5.0 * (i % strana) : u(g), y = aMrizka ? 5.0 * (i / strana) : u(g);
            body.push_back(Bod(t, x, y, std::sin(x / 9) + 0.3 * std::cos(y / 7)));
        }
        Usecka(t, body[0], body[1]);
        tVolbyPropojeni v;
        v.Vrstevnice = aVrstevnice;
        tPrubehPropojeni p;
        int kroku = 0;
        p.Prerusit = [&] { return ++kroku >= aKroku; };
        EXPECT_EQ(PropojVsechnyBody(t, v, p, false), tVysledekPropojeni::vpPreruseno);
        std::vector<tBodTerenu*> kandidati;
        for (tBodTerenu* b : Prvky<tBodTerenu>(t))
            if (!b->Pomocny) kandidati.push_back(b);
        return kandidati;
    }

    static tBodTerenu* BodSite(const tSitBehu& s, int32_t i) { return s.Prvky[size_t(i)]; }

    /// The plain run goes on for 80 steps in the terrain t (half grown as
    /// the network's own); its new edges as the network's points, from the
    /// first end to the second, in the order made (-1 for a point not found).
    static std::vector<std::pair<int32_t, int32_t>> DalsiHranyPlnehoBehu(tTeren& t, const tSitBehu& sit) {
        std::vector<std::pair<int32_t, int32_t>> nove;
        tPrubehPropojeni p;
        p.NovaUsecka = [&](tUseckaTerenu* u) { nove.emplace_back(u->b1, u->b2); };
        int kroku = 0;
        p.Prerusit = [&] { return ++kroku >= 80; };
        EXPECT_EQ(PropojVsechnyBody(t, {}, p, false), tVysledekPropojeni::vpPreruseno);
        EXPECT_GT(nove.size(), 60u);
        for (auto& [prvni, druhy] : nove) {
            const int32_t b1 = prvni, b2 = druhy;
            prvni = druhy = -1;
            for (int32_t i = 0; i < sit.PocetPlatnych; ++i) {
                if (BodSite(sit, i)->IdPrvku() == b1) prvni = i;
                if (BodSite(sit, i)->IdPrvku() == b2) druhy = i;
            }
        }
        return nove;
    }

    /// Two terrains half grown alike by the plain run (250 points, on the
    /// lattice when aMrizka), the first one's network and grid, and the plain
    /// run's next edges, made in the second, as the network's points.
    struct tPrehrani {
        tPrehrani(tProjekt& aP, bool aMrizka) : prvni(&aP), druhy(&aP) {
            const std::vector<tBodTerenu*> kandidati = Rozpracuj(prvni, 250, 13, 60, aMrizka);
            Rozpracuj(druhy, 250, 13, 60, aMrizka);
            sit = std::make_unique<tSitBehu>(prvni, kandidati);
            m = std::make_unique<tMrizkaPropojeni>(*sit);
            nove = DalsiHranyPlnehoBehu(druhy, *sit);
        }
        tTeren prvni, druhy;
        std::unique_ptr<tSitBehu> sit;
        std::unique_ptr<tMrizkaPropojeni> m;
        std::vector<std::pair<int32_t, int32_t>> nove;
    };
};

TEST_F(TriangulaceCasti, PointsTooCloseAsEveryPairFindsThem) {
    // pairs across the edges of the buckets, about zero, with a coordinate not a number
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tPripad {
        std::vector<std::pair<double, double>> body;
        int pozdejsi;  ///< the later point of the first close pair, -1 none
    };
    std::vector<tPripad> pripady = {
        {{{20, 20}, {20.0002, 20.00005}}, -1},
        {{{30.00005, 30.00005}, {30, 30}}, 1},
        {{{2.99999e-4, 0}, {3.00001e-4, 0}}, 1},
        {{{-4e-5, -4e-5}, {4e-5, 4e-5}}, 1},
        {{{1, 1}, {5, 5}, {5.00009, 5}, {1.00001, 1}}, 2},
        {{{nan, 0}, {0, 0}, {nan, 0}}, -1},
        {{{7, 7}, {7.00011, 7}}, -1},
        {{{1.19999e-3, 5}, {1.20001e-3, 5.00001}}, 1},
        {{{-1.20001e-3, -2.39999e-3}, {-1.19999e-3, -2.40001e-3}}, 1},
    };
    // a lattice just wider than the distance fills the buckets without a
    // close pair; a last point near one inside it is found
    for (double sikmo : {0.0, 0.5e-4}) {
        tPripad mrizka{{}, -1};
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 30; ++j) mrizka.body.push_back({1.00001e-4 * i + sikmo, 1.00001e-4 * j});
        pripady.push_back(mrizka);
        mrizka.body.push_back({1.00001e-4 * 17 + sikmo + 3e-5, 1.00001e-4 * 11 - 6e-5});
        mrizka.pozdejsi = int(mrizka.body.size()) - 1;
        pripady.push_back(mrizka);
    }
    for (const tPripad& p : pripady) {
        std::vector<tBodTerenu*> body;
        for (auto [x, y] : p.body) body.push_back(Bod(x, y, 0));
        EXPECT_EQ(PrilisBlizkyBod(body), p.pozdejsi < 0 ? nullptr : body[size_t(p.pozdejsi)]) << p.body[0].first;
    }
    // many near pairs in a small square, about zero and far from it (where
    // the rounding of a coordinate comes near the distance itself)
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-0.02, 0.02);
    for (double stred : {0.0, 1234.5678, -3e6, 7e11}) {
        for (int sada = 0; sada < 20; ++sada) {
            std::vector<tBodTerenu*> body;
            for (int i = 0; i < 60 + 20 * sada; ++i) body.push_back(Bod(stred + u(g), stred - u(g), 0));
            EXPECT_EQ(PrilisBlizkyBod(body), PrilisBlizkyKazdyPar(body)) << stred;
        }
    }
}

/// A network read from a half-grown terrain answers as the elements do: the
/// edge between two points, the angle to the nearest edge, the neighbours.
TEST_F(TriangulaceCasti, TheNetworkAnswersAsTheElements) {
    const std::vector<tBodTerenu*> kandidati = Rozpracuj(*T, 300, 7, 150, false);
    tSitBehu sit(*T, kandidati);
    ASSERT_EQ(sit.PocetPlatnych, int32_t(kandidati.size()));
    // the valid points numbered by place, each with its position among the candidates
    std::vector<int32_t> pozice = sit.PoradiBodu;
    for (int32_t i = 0; i < sit.PocetPlatnych; ++i) EXPECT_EQ(BodSite(sit, i), kandidati[size_t(pozice[size_t(i)])]);
    std::sort(pozice.begin(), pozice.end());
    for (size_t i = 0; i < pozice.size(); ++i) EXPECT_EQ(pozice[i], int32_t(i));
    std::mt19937 g(11);
    std::uniform_int_distribution<int32_t> bod(0, sit.PocetPlatnych - 1);
    std::uniform_real_distribution<double> u(0, 100);
    int sHranou = 0, podUhlem = 0;
    for (int32_t i = 0; i < sit.PocetPlatnych; ++i) {
        tBodTerenu* b = BodSite(sit, i);
        // its neighbours and some other points
        std::vector<int32_t> ostatni;
        for (const tKonecHrany& h : sit.U[size_t(i)].hrany) ostatni.push_back(h.s);
        for (int k = 0; k < 5; ++k) ostatni.push_back(bod(g));
        for (int32_t c : ostatni) {
            if (c < 0) continue;
            const int32_t k = sit.Vstup(i, c);
            EXPECT_EQ(k >= 0 ? sit.U[size_t(i)].hrany[size_t(k)].id : -1, b->DEJIDUSECKY(BodSite(sit, c)->IdPrvku()));
            sHranou += k >= 0;
        }
        for (int k = 0; k < 6; ++k) {
            const double px = u(g), py = u(g);
            const int32_t ignorovat =
                b->SeznamHran.empty() || k % 2 ? -1 : b->SeznamHran[size_t(k) % b->SeznamHran.size()];
            for (double a : {0.1 / 180, 5.0 / 180, 30.0 / 180}) {
                int32_t id = -1;
                const double uhel = b->DejUhelNejblizsiUsecky(px, py, ignorovat, id);
                if (std::fabs(uhel - a) < 1e-9) continue;
                EXPECT_EQ(sit.UseckaPodUhlem(i, px, py, ignorovat, std::cos(a)), uhel < a);
                podUhlem += uhel < a;
            }
        }
    }
    EXPECT_GT(sHranou, 300);
    EXPECT_GT(podUhlem, 100);
    int otevrenych = 0;
    for (size_t e = 0; e < sit.E.size(); ++e) {
        tUseckaTerenu* prvek = sit.E[e].prvek;
        prvek->SpocitejSousedy();
        sit.SpocitejSousedy(int32_t(e));
        EXPECT_EQ(sit.E[e].sousedi, prvek->Sousedi & 7) << prvek->IdPrvku();
        for (size_t k = 0; k < 2; ++k)
            EXPECT_EQ(sit.E[e].tr[k] >= 0 ? sit.T[size_t(sit.E[e].tr[k])].prvek : nullptr,
                      prvek->SousedniTrojuhelniky[k]);
        otevrenych += (sit.E[e].sousedi & 3) < 2;
    }
    EXPECT_GT(otevrenych, 20);
}

/// The edges of the plain run's next steps, put into the network with the
/// triangles they close and handed over, leave the same elements as the
/// plain run that made them.
TEST_F(TriangulaceCasti, EdgesAddedInTheNetworkAndHandedOverAreThePlainRunsEdges) {
    for (bool mrizka : {false, true}) {
        tTeren prvni(&P), druhy(&P);
        const std::vector<tBodTerenu*> kandidati = Rozpracuj(prvni, 250, 13, 60, mrizka);
        Rozpracuj(druhy, 250, 13, 60, mrizka);
        // the plain run goes on in the second terrain; its new edges are replayed in the first
        tSitBehu sit(prvni, kandidati);
        tMrizkaPropojeni m(sit);
        const std::vector<std::pair<int32_t, int32_t>> nove = DalsiHranyPlnehoBehu(druhy, sit);
        for (auto [P, C] : nove) {
            ASSERT_GE(P, 0);
            ASSERT_GE(C, 0);
            EXPECT_LT(
                m.ProtinajiciUsecka(sit.B[size_t(P)].X, sit.B[size_t(P)].Y, sit.B[size_t(C)].X, sit.B[size_t(C)].Y), 0);
            PridejHranu(sit, m, P, C);
        }
        // The plain run's neighbour bits, marks and triangles' edge slots follow the order of
        // its recounts, step by step: both terrains recount them in list order.
        tPrubehPropojeni predani;
        sit.Predej({}, predani);
        EXPECT_EQ(predani.PocetNovychUsecek, int32_t(nove.size()));
        prvni.SpocitejSousedy();
        druhy.SpocitejSousedy();
        EXPECT_EQ(StavSite(prvni), StavSite(druhy)) << mrizka;
        EXPECT_EQ(PorusenaPravidla(prvni), 0);
    }
}

/// An edge the run tested as it made it answers the crossing test without
/// its cells as the cells answer, the way round it was tested only, and no
/// longer once an edge made without the test comes after it.
TEST_F(TriangulaceCasti, TestedEdgesAnswerTheCrossingTestAsTheirCells) {
    tTeren prvni(&P), druhy(&P);
    const std::vector<tBodTerenu*> kandidati = Rozpracuj(prvni, 250, 13, 60, false);
    Rozpracuj(druhy, 250, 13, 60, false);
    // the plain run goes on in the second terrain; its new edges are replayed, tested, in the first
    tSitBehu sit(prvni, kandidati);
    tMrizkaPropojeni m(sit);
    std::vector<int32_t> overene;
    for (auto [P, C] : DalsiHranyPlnehoBehu(druhy, sit)) {
        ASSERT_GE(P, 0);
        ASSERT_GE(C, 0);
        ASSERT_LT(m.ProtinajiciUsecka(sit.B[size_t(P)].X, sit.B[size_t(P)].Y, sit.B[size_t(C)].X, sit.B[size_t(C)].Y),
                  0);
        overene.push_back(PridejHranu(sit, m, P, C, true));
    }
    // every edge both ways round: the answer with the edge given is the cells'
    // answer; how many are answered without the cells
    auto bezBunek = [&] {
        int n = 0;
        for (size_t e = 0; e < sit.E.size(); ++e) {
            const tHranaSite& h = sit.E[e];
            if (h.b1 < 0 || h.b2 < 0) continue;
            for (bool obracene : {false, true}) {
                const tBodSite &a = sit.B[size_t(obracene ? h.b2 : h.b1)], &b = sit.B[size_t(obracene ? h.b1 : h.b2)];
                EXPECT_EQ(m.ProtinajiciUsecka(a.X, a.Y, b.X, b.Y, int32_t(e)) >= 0,
                          m.ProtinajiciUsecka(a.X, a.Y, b.X, b.Y) >= 0)
                    << e << " " << obracene;
                n += m.BezKrizeni(int32_t(e), a.X, a.Y, b.X, b.Y);
            }
        }
        return n;
    };
    EXPECT_EQ(bezBunek(), int(overene.size()));
    // an untested edge across the replayed ones, between their ends farthest west and east
    int32_t zapad = -1, vychod = -1;
    for (int32_t e : overene)
        for (int32_t b : {sit.E[size_t(e)].b1, sit.E[size_t(e)].b2}) {
            if (zapad < 0 || sit.B[size_t(b)].X < sit.B[size_t(zapad)].X) zapad = b;
            if (vychod < 0 || sit.B[size_t(b)].X > sit.B[size_t(vychod)].X) vychod = b;
        }
    PridejHranu(sit, m, zapad, vychod);
    int protnutych = 0;
    for (int32_t e : overene) {
        const tBodSite &a = sit.B[size_t(sit.E[size_t(e)].b1)], &b = sit.B[size_t(sit.E[size_t(e)].b2)];
        protnutych += m.ProtinajiciUsecka(a.X, a.Y, b.X, b.Y, e) >= 0;
    }
    EXPECT_GT(protnutych, 2);
    EXPECT_EQ(bezBunek(), 0);
}

/// Replaying a run's edges as its steps make them (the ways from both ends
/// tested, one of them mostly to another point, some crossing, then the new
/// edge filed; now and then an edge filed untested): every cell holds the
/// edges a grid made afresh over the grown network files there, in order.
TEST_F(TriangulaceCasti, EdgesFiledAfterTheirTestLieInTheCellsOfAFreshGrid) {
    for (bool mrizka : {false, true}) {
        tPrehrani h(P, mrizka);
        tSitBehu& sit = *h.sit;
        tMrizkaPropojeni& m = *h.m;
        std::mt19937 g(23);
        std::uniform_int_distribution<int32_t> bod(0, sit.PocetPlatnych - 1);
        int krok = 0, protnutych = 0;
        for (auto [P, C] : h.nove) {
            ASSERT_GE(P, 0);
            ASSERT_GE(C, 0);
            const tBodSite &p = sit.B[size_t(P)], &c = sit.B[size_t(C)];
            // the way from the other end: to another point, or the reverse of the edge's own
            const tBodSite& r = sit.B[size_t(krok % 4 == 3 ? P : bod(g))];
            const bool napred = krok % 2 == 0;
            if (!napred) protnutych += m.ProtinajiciUsecka(c.X, c.Y, r.X, r.Y) >= 0;
            if (krok % 5 != 4) {
                ASSERT_LT(m.ProtinajiciUsecka(p.X, p.Y, c.X, c.Y), 0);
            }
            if (napred) protnutych += m.ProtinajiciUsecka(c.X, c.Y, r.X, r.Y) >= 0;
            PridejHranu(sit, m, P, C, true);
            ++krok;
        }
        EXPECT_GT(protnutych, 5);
        const tMrizkaPropojeni znovu(sit);
        ASSERT_EQ(m.Usecky.size(), znovu.Usecky.size());
        size_t zapsanych = 0;
        for (size_t b = 0; b < m.Usecky.size(); ++b) {
            ASSERT_EQ(m.Usecky[b].size(), znovu.Usecky[b].size()) << b << " " << mrizka;
            for (size_t k = 0; k < m.Usecky[b].size(); ++k) {
                EXPECT_EQ(m.Usecky[b][k].e, znovu.Usecky[b][k].e) << b << " " << k;
                EXPECT_EQ(m.Usecky[b][k].k, znovu.Usecky[b][k].k) << b << " " << k;
            }
            zapsanych += m.Usecky[b].size();
        }
        EXPECT_GT(zapsanych, sit.E.size());
    }
}

/// The wedges of a step screen only points whose way from the end crosses
/// an edge; trying only the wedges of the point's direction, once they are
/// in bins, screens the same points.
TEST_F(TriangulaceCasti, TheWedgesScreenOnlyPointsBehindAnEdge) {
    tTeren t(&P);
    const std::vector<tBodTerenu*> kandidati = Rozpracuj(t, 300, 29, 200, false);
    tSitBehu sit(t, kandidati);
    tMrizkaPropojeni m(sit);
    tOmezeniKroku vsechny(m, sit), vBinach(m, sit);
    const double sinMin = std::sin(5.0 / 180 * kPi);
    int kroku = 0, zakrytych = 0;
    for (size_t e = 0; e < sit.E.size() && kroku < 60; ++e) {
        sit.SpocitejSousedy(int32_t(e));
        if ((sit.E[e].sousedi & 3) == 2) continue;
        ++kroku;
        const tBodSite *A = &sit.B[size_t(sit.E[e].b1)], *B = &sit.B[size_t(sit.E[e].b2)];
        const double R = std::sqrt(sit.Delka2(int32_t(e))) / (2 * sinMin);
        for (tOmezeniKroku* o : {&vsechny, &vBinach}) {
            o->Zacni(A, B, R);
            o->PouzijKlinyHrany(sit.E[e].tr);
            o->PouzijKlinyOkoli();
        }
        // screening a cell puts the wedges in bins
        vBinach.VKlinu(A->X, A->Y, A->X, A->Y);
        const double mx = (A->X + B->X) / 2, my = (A->Y + B->Y) / 2;
        for (int32_t i = 0; i < sit.PocetPlatnych; ++i) {
            const tBodSite& C = sit.B[size_t(i)];
            if (&C == A || &C == B || std::hypot(C.X - mx, C.Y - my) > 30) continue;
            for (const tBodSite* V : {A, B}) {
                const bool zakryt = vsechny.ZakrytBod(V, C.X, C.Y);
                EXPECT_EQ(vBinach.ZakrytBod(V, C.X, C.Y), zakryt) << e << " " << i;
                if (zakryt) {
                    EXPECT_TRUE(t.NejakaUseckaProtina(V->X, V->Y, C.X, C.Y, nullptr)) << e << " " << i;
                }
                zakrytych += zakryt;
            }
        }
    }
    EXPECT_EQ(kroku, 60);
    EXPECT_GT(zakrytych, 500);
}

/// The grid's crossing and emptiness tests answer as walking every edge and point does.
TEST_F(TriangulaceCasti, TheGridFindsWhatWalkingEveryEdgeAndPointFinds) {
    for (bool mrizka : {false, true}) {
        tTeren t(&P);
        const std::vector<tBodTerenu*> kandidati = Rozpracuj(t, 400, 17, 300, mrizka);
        tSitBehu sit(t, kandidati);
        tMrizkaPropojeni m(sit);
        std::mt19937 g(19);
        std::uniform_int_distribution<int32_t> bod(0, sit.PocetPlatnych - 1);
        int protnutych = 0, neprazdnych = 0;
        for (int k = 0; k < 4000; ++k) {
            const int32_t p = bod(g), q = bod(g);
            const tBodSite &P = sit.B[size_t(p)], &Q = sit.B[size_t(q)];
            const int32_t e = m.ProtinajiciUsecka(P.X, P.Y, Q.X, Q.Y);
            const bool protina = t.NejakaUseckaProtina(P.X, P.Y, Q.X, Q.Y, nullptr);
            EXPECT_EQ(e >= 0, protina) << p << " " << q;
            if (e >= 0) {
                EXPECT_TRUE(sit.E[size_t(e)].prvek->ProtinaSeS(P.X, P.Y, Q.X, Q.Y));
            }
            protnutych += protina;
            // a triangle with a third point near the two
            const int32_t r = bod(g);
            const tBodSite& R = sit.B[size_t(r)];
            // (the run asks about triangles left of an edge, as the closing of triangles makes them)
            if (std::hypot(R.X - P.X, R.Y - P.Y) > 30 || !(SignedDistancePointToLine(R.X, R.Y, P.X, P.Y, Q.X, Q.Y) > 0))
                continue;
            const bool neprazdny = !t.TrojuhelnikJePrazdny(BodSite(sit, p), BodSite(sit, q), BodSite(sit, r));
            EXPECT_EQ(m.NejakyBodVTrojuhelniku(p, q, r), neprazdny) << p << " " << q << " " << r;
            neprazdnych += neprazdny;
        }
        EXPECT_GT(protnutych, 1000);
        EXPECT_GT(neprazdnych, 100);
    }
}

/// Points on a side of the triangle, a hair either side of it, on a side's
/// line beyond a vertex, with thin and flat triangles, about zero and at the
/// national grid's large coordinates: the grid's emptiness test answers as
/// the triangle's own test of every point.
TEST_F(TriangulaceCasti, TheGridsEmptinessTestAgreesAtTheSides) {
    struct tTroj {
        std::array<double, 6> v;
    } trojuhelniky[] = {
        {{0, 0, 10, 0, 3, 7}},
        {{0, 0, 10, 0, 10, 1e-3}},  // thin
        {{0, 0, 10, 0, 5, 0}},      // flat
        {{0, 0, 1e-9, 0, 0, 1e-9}}, // tiny
    };
    int neprazdnych = 0, pripadu = 0;
    for (const double x0 : {0.0, -7.4e5})
        for (const tTroj& tr : trojuhelniky) {
            const double y0 = x0 == 0 ? 0 : -1.05e6;
            std::array<double, 6> v = tr.v;
            for (size_t k = 0; k < 6; k += 2) {
                v[k] += x0;
                v[k + 1] += y0;
            }
            // on each side at a fifth and a half, nudged by a few units in the last place
            std::vector<std::pair<double, double>> mista;
            for (size_t k = 0; k < 3; ++k) {
                const double ax = v[2 * k], ay = v[2 * k + 1], bx = v[(2 * k + 2) % 6], by = v[(2 * k + 3) % 6];
                for (const double t : {0.2, 0.5, 1.5, -0.5})
                    for (const int krat : {-2, 0, 2}) {
                        double x = ax + t * (bx - ax), y = ay + t * (by - ay);
                        for (int i = 0; i < std::abs(krat); ++i) {
                            x = std::nextafter(x, krat > 0 ? HUGE_VAL : -HUGE_VAL);
                            y = std::nextafter(y, krat > 0 ? -HUGE_VAL : HUGE_VAL);
                        }
                        mista.push_back({x, y});
                    }
            }
            for (const auto& [x, y] : mista) {
                tTeren t(&P);
                std::vector<tBodTerenu*> kandidati;
                for (size_t k = 0; k < 6; k += 2) kandidati.push_back(Bod(t, v[k], v[k + 1], 0));
                kandidati.push_back(Bod(t, x, y, 0));
                kandidati.push_back(Bod(t, x0 + 50, y0 + 50, 0));  // a grid of more than one cell
                tSitBehu sit(t, kandidati);
                tMrizkaPropojeni m(sit);
                const int32_t p = sit.Index(kandidati[0]), q = sit.Index(kandidati[1]), r = sit.Index(kandidati[2]);
                for (const auto [a, b, c] : {std::array{p, q, r}, std::array{q, p, r}}) {
                    const bool neprazdny = !t.TrojuhelnikJePrazdny(BodSite(sit, a), BodSite(sit, b), BodSite(sit, c));
                    EXPECT_EQ(m.NejakyBodVTrojuhelniku(a, b, c), neprazdny)
                        << std::setprecision(17) << x << " " << y << " " << v[4] << " " << v[5];
                    neprazdnych += neprazdny;
                    ++pripadu;
                }
            }
        }
    // points on the sides count as inside, those a hair outside as outside
    EXPECT_GT(neprazdnych, pripadu / 8);
    EXPECT_LT(neprazdnych, pripadu * 7 / 8);
}

/// The segment both ways round: the grid's crossing test answers as the
/// exact test over every edge; counts the cases and the crossings.
void PorovnejKrizeni(const tTeren& t, const tMrizkaPropojeni& m, double px, double py, double qx, double qy,
                     int& pripadu, int& protnutych) {
    for (const bool obracene : {false, true}) {
        const double ax = obracene ? qx : px, ay = obracene ? qy : py;
        const double bx = obracene ? px : qx, by = obracene ? py : qy;
        const bool protina = t.NejakaUseckaProtina(ax, ay, bx, by, nullptr);
        EXPECT_EQ(m.ProtinajiciUsecka(ax, ay, bx, by) >= 0, protina)
            << std::setprecision(17) << ax << " " << ay << " " << bx << " " << by;
        ++pripadu;
        protnutych += protina;
    }
}

/// Segments that end on an edge's line, its ends or its inside, or a hair
/// beside them, or start exactly at an edge's end, near the national grid's
/// large coordinates as well: the grid's quick rejections, from either
/// segment's line, never hide a crossing the exact test finds, nor make one up.
TEST_F(TriangulaceCasti, TheGridsCrossingTestAgreesWhereSegmentsAlmostTouch) {
    for (const double x0 : {0.0, -7.4e5}) {
        const double y0 = x0 == 0 ? 0 : -1.05e6;
        tTeren t(&P);
        std::vector<tBodTerenu*> body;
        // a fan of edges of different lengths and directions around the centre
        tBodTerenu* S = Bod(t, x0 + 50, y0 + 50, 0);
        body.push_back(S);
        std::vector<std::array<double, 4>> hrany;
        for (int k = 0; k < 7; ++k) {
            const double a = 0.9 * k + 0.3, d = 3.0 + 4.5 * k;
            tBodTerenu* Q = Bod(t, S->X + d * std::cos(a), S->Y + d * std::sin(a), 0);
            body.push_back(Q);
            Usecka(t, S, Q);
            hrany.push_back({S->X, S->Y, Q->X, Q->Y});
        }
        tBodTerenu* R = Bod(t, x0 + 20, y0 + 80, 0);
        body.push_back(R);
        Usecka(t, body[2], R);
        hrany.push_back({body[2]->X, body[2]->Y, R->X, R->Y});
        // a very short edge and a very long one, drawn toward the centre
        for (const auto& [a, d] : {std::pair{2.0, 2e-3}, std::pair{4.4, 3e4}}) {
            tBodTerenu* Q = Bod(t, S->X + d * std::cos(a), S->Y + d * std::sin(a), 0);
            body.push_back(Q);
            Usecka(t, Q, S);
            hrany.push_back({Q->X, Q->Y, S->X, S->Y});
        }
        // two edges across the fan, away from the centre
        for (const auto& u : std::array<std::array<double, 4>, 2>{{{35, 30, 65, 30}, {80, 40, 80, 70}}}) {
            tBodTerenu* U1 = Bod(t, x0 + u[0], y0 + u[1], 0);
            tBodTerenu* U2 = Bod(t, x0 + u[2], y0 + u[3], 0);
            body.push_back(U1);
            body.push_back(U2);
            Usecka(t, U1, U2);
        }
        tSitBehu sit(t, body);
        tMrizkaPropojeni m(sit);
        int pripadu = 0, protnutych = 0;
        for (const auto& h : hrany) {
            const double dx = h[2] - h[0], dy = h[3] - h[1], L = std::hypot(dx, dy);
            const double nx = -dy / L, ny = dx / L;
            // along the edge: beyond its end, at its end, inside it and at its start
            for (const double podel : {1.3, 1 + 1e-9, 1.0, 0.5, 1e-7, 0.0, -1e-9, -0.4})
                for (const double bok : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-3, -1e-3}) {
                    const double px = h[0] + podel * dx + bok * L * nx, py = h[1] + podel * dy + bok * L * ny;
                    // far ends on both sides of the edge, across it, along it and back along it
                    for (const auto& smer : std::array<std::array<double, 2>, 6>{
                             {{nx, ny}, {-nx, -ny}, {nx + dx / L, ny + dy / L}, {dx / L, dy / L},
                              {-dx / L, -dy / L}, {-nx + 0.01 * dx / L, -ny + 0.01 * dy / L}}})
                        for (const double delka : {0.5, 6.0}) {
                            const double qx = px + delka * smer[0], qy = py + delka * smer[1];
                            PorovnejKrizeni(t, m, px, py, qx, qy, pripadu, protnutych);
                        }
                }
        }
        EXPECT_GT(protnutych, 500);
        EXPECT_GT(pripadu - protnutych, 500);
        // Segments from exactly an end of an edge (the grid passes over such
        // edges without the exact test where its answer is certain): along
        // the edge either way, a hair off it or across it, far shorter or
        // far longer than the edge.
        pripadu = protnutych = 0;
        for (const auto& h : hrany)
            for (const bool odKonce : {false, true}) {
                const double vx = h[odKonce ? 2 : 0], vy = h[odKonce ? 3 : 1];
                const double smer = std::atan2(h[odKonce ? 1 : 3] - vy, h[odKonce ? 0 : 2] - vx);
                for (const double odklon : {0.0, kPi, 1e-12, -1e-9, 1e-7, 3e-5, -0.4, 2.0})
                    for (const double delka : {1e-4, 0.5, 6.0, 45.0, 5e4})
                        PorovnejKrizeni(t, m, vx, vy, vx + delka * std::cos(smer + odklon),
                                        vy + delka * std::sin(smer + odklon), pripadu, protnutych);
            }
        EXPECT_GT(protnutych, 50);
        EXPECT_GT(pripadu - protnutych, 500);
    }
}

/// The height range of a run of cells along a row or a column, read from
/// the blocks, is that of its cells (cells without a point and the values
/// passed in included), whether the run lies within one block, ends at a
/// block's edge or spans several blocks; unprepared, the grid walks the cells.
TEST_F(TriangulaceCasti, TheHeightRangeOfARunOfCellsIsThatOfItsCells) {
    tTeren t(&P);
    std::mt19937 g(41);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<tBodTerenu*> body;
    while (body.size() < 1200) {
        const double x = u(g), y = u(g);
        if (x > 40 && x < 58 && y > 20) continue;  // cells without a point, rows and columns long
        body.push_back(Bod(t, x, y, 3 * std::sin(x / 13) - 0.05 * y * y + (body.size() % 17 == 0 ? 40 : 0)));
    }
    Usecka(t, body[0], body[1]);
    for (const bool pripraveno : {false, true}) {
        tSitBehu sit(t, body);
        tMrizkaPropojeni m(sit);
        if (pripraveno) m.PripravRozsahyVysek();
        ASSERT_GT(std::min(m.Nx, m.Ny), 20);
        int prazdnych = 0, pripadu = 0;
        for (const bool radek : {true, false}) {
            const int rad = radek ? m.Ny : m.Nx, delka = radek ? m.Nx : m.Ny;
            for (int c = 0; c < rad; ++c)
                for (int k1 = 0; k1 < delka; ++k1)
                    for (int k2 = k1 - 1; k2 < delka; ++k2)
                        for (const double od : {1e300, 0.5}) {
                            double lo = od, hi = -od, loK = od, hiK = -od;
                            for (int k = k1; k <= k2; ++k) {
                                const size_t b = radek ? size_t(c) * size_t(m.Nx) + size_t(k)
                                                       : size_t(k) * size_t(m.Nx) + size_t(c);
                                loK = std::min(loK, m.ZMin[b]);
                                hiK = std::max(hiK, m.ZMax[b]);
                                prazdnych += k1 == k2 && m.ZMin[b] > m.ZMax[b];
                            }
                            m.RozsahVysek(radek, c, k1, k2, lo, hi);
                            EXPECT_EQ(lo, loK) << radek << " " << c << " " << k1 << " " << k2;
                            EXPECT_EQ(hi, hiK) << radek << " " << c << " " << k1 << " " << k2;
                            ++pripadu;
                        }
        }
        EXPECT_GT(prazdnych, 100);
        EXPECT_GT(pripadu, 10000);
    }
}

/// The step's candidates, by the lazy search through the grid: in the order
/// of (key, position), each once, and every point that passes the angle and
/// crossing tests among them; when the faces around an end bound the step,
/// every point that passes all tests is among the few they leave.
TEST_F(TriangulaceCasti, TheCandidateSearchGivesEveryPointThatCanPassInOrder) {
    for (bool vrstevnice : {false, true}) {
        tTeren t(&P);
        const std::vector<tBodTerenu*> kandidati = Rozpracuj(t, 300, 23, 200, false, vrstevnice);
        tSitBehu sit(t, kandidati);
        tMrizkaPropojeni m(sit);
        if (vrstevnice) m.PripravRozsahyVysek();  // as the run has it
        tOmezeniKroku omezeni(m, sit);
        const double a = 5.0 / 180, sinMin = std::sin(a * kPi), cosMinPi = std::cos(a * kPi);
        tOblastKroku oblast(m, sit, a);
        double zMin, zMax;
        sit.RozsahVysek(zMin, zMax);
        std::vector<tPolozkaHaldy> halda;
        std::vector<double> rozdily;
        std::vector<tKlic> blizke;
        std::vector<int32_t> mista;
        int kroku = 0, ohranicenych = 0, overenych = 0, sVysecemi = 0, overenychSVysecemi = 0;
        for (size_t e = 0; e < sit.E.size(); ++e) {
            sit.SpocitejSousedy(int32_t(e));
            if ((sit.E[e].sousedi & 3) == 2) continue;
            ++kroku;
            const int32_t iA = sit.E[e].b1, iB = sit.E[e].b2;
            const tBodSite *A = &sit.B[size_t(iA)], *B = &sit.B[size_t(iB)];
            tBodTerenu *eA = BodSite(sit, iA), *eB = BodSite(sit, iB);
            const double zm = (A->Z + B->Z) / 2, L = std::sqrt(sit.Delka2(int32_t(e))), R = L / (2 * sinMin);
            // walking every point: those that pass the angle and crossing tests (by their position
            // among the candidates, which breaks ties), and those that pass all
            std::vector<tKlic> vsechny;
            std::vector<int32_t> projdou;
            for (int32_t i = 0; i < sit.PocetPlatnych; ++i) {
                const tBodSite& C = sit.B[size_t(i)];
                if (i == iA || i == iB || !VnitrniUhly(A->X, A->Y, B->X, B->Y, C.X, C.Y, cosMinPi) ||
                    t.NejakaUseckaProtina(A->X, A->Y, C.X, C.Y, nullptr) ||
                    t.NejakaUseckaProtina(B->X, B->Y, C.X, C.Y, nullptr))
                    continue;
                vsechny.push_back({KlicKandidata(C.X, C.Y, C.Z, A, B, vrstevnice, zm), sit.PoradiBodu[size_t(i)]});
                tBodTerenu* eC = BodSite(sit, i);
                const int32_t eAC = eA->DEJIDUSECKY(eC->IdPrvku()), eBC = eB->DEJIDUSECKY(eC->IdPrvku());
                int32_t id;
                if ((eAC < 0 || eBC < 0) && eA->DejUhelNejblizsiUsecky(C.X, C.Y, eAC, id) >= a &&
                    eB->DejUhelNejblizsiUsecky(C.X, C.Y, eBC, id) >= a &&
                    eC->DejUhelNejblizsiUsecky(A->X, A->Y, eAC, id) >= a &&
                    eC->DejUhelNejblizsiUsecky(B->X, B->Y, eBC, id) >= a)
                    projdou.push_back(i);
            }
            // the nearest rings, then the lazy search on from them
            omezeni.Zacni(A, B, R);
            tPoradiKandidatu poradi(m, A, B, vrstevnice, zm, 2 * R + L + m.Krok, zMin, zMax, omezeni, halda, rozdily);
            omezeni.PouzijKlinyHrany(sit.E[e].tr);
            poradi.Blizke(kroku % 3, blizke);
            std::vector<tKlic> dane;
            for (const tKlic& k : blizke) dane.push_back({k.k, m.PoradiVBunkach[size_t(k.pozice)]});
            poradi.Zacni();
            for (int32_t k = poradi.Dalsi(); k >= 0; k = poradi.Dalsi()) {
                const std::array<double, 3>& p = m.XYZVBunkach[size_t(k)];
                dane.push_back({KlicKandidata(p[0], p[1], p[2], A, B, vrstevnice, zm), m.PoradiVBunkach[size_t(k)]});
            }
            auto podleKlice = [](const tKlic& x, const tKlic& y) {
                return x.k != y.k ? x.k < y.k : x.pozice < y.pozice;
            };
            EXPECT_TRUE(std::is_sorted(dane.begin(), dane.end(), podleKlice)) << e;
            std::vector<int32_t> poradiDanych;
            for (const tKlic& k : dane) poradiDanych.push_back(k.pozice);
            std::sort(poradiDanych.begin(), poradiDanych.end());
            EXPECT_EQ(std::adjacent_find(poradiDanych.begin(), poradiDanych.end()), poradiDanych.end()) << e;
            for (const tKlic& k : vsechny)
                EXPECT_TRUE(std::binary_search(poradiDanych.begin(), poradiDanych.end(), k.pozice))
                    << "edge " << e << " point " << k.pozice;
            // the faces around an end, then also with one gap of an end left
            // open (on the border of the half-grown network the points that
            // pass lie far out in it)
            for (bool vysec : {false, true})
                if (oblast.Kandidati(iA, iB, int32_t(e), omezeni.Stredy(), omezeni.R2(), mista, vysec)) {
                    ++(vysec ? sVysecemi : ohranicenych);
                    std::vector<int32_t> body;
                    for (int32_t k : mista) body.push_back(m.BodyVBunkach[size_t(k)]);
                    std::sort(body.begin(), body.end());
                    (vysec ? overenychSVysecemi : overenych) += int(projdou.size());
                    for (int32_t i : projdou)
                        EXPECT_TRUE(std::binary_search(body.begin(), body.end(), i))
                            << "edge " << e << " point " << i << " open gap " << vysec;
                }
        }
        EXPECT_GT(kroku, 20);
        EXPECT_GT(ohranicenych, 5) << vrstevnice;
        EXPECT_GT(overenych, 0) << vrstevnice;
        EXPECT_GT(sVysecemi, ohranicenych + 5) << vrstevnice;
        EXPECT_GT(overenychSVysecemi, overenych) << vrstevnice;
    }
}

}  // namespace casti_triangulace
