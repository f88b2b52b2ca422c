/*
 * Checks the terrain model on small networks with answers worked out by hand, on random networks
 * compared with a plain scan, and on stored records that are whole, old, cut short or extreme.
 * Tests of editing build a network through the fixture, send Changed notices and then count the
 * network's broken rules. Tests of heights sort the triangles first, because queries through the
 * sorted list depend on it. Tests of records go through Put and Get, with PoNacteni after Get
 * where a terrain is read on its own and its network is then used. Random generators have fixed
 * seeds, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "plantdb/project_plant_services.h"
#include "support/cpu_time.h"
#include "support/fake_project_services.h"
#include "support/hostile_values.h"
#include "support/test_elements.h"
#include <QScopeGuard>
#include "terrain_fixture.h"

namespace {

using Teren = TerenFixture;

/// 400 points at random places of a 50 m square, joined by the automatic
/// triangulation from one edge, the triangles sorted for height queries.
template <class FVyska>
void NahodnaSit(tTeren& t, std::mt19937& g, FVyska vyska) {
    std::uniform_real_distribution<double> u(0, 50);
    for (int i = 0; i < 400; ++i) {
        // Separate declarators are evaluated in order, so x is drawn before y. The height comes
        // after both, from the same generator if the caller's function uses it, as one test does.
        const double x = u(g), y = u(g);
        TerenFixture::Bod(t, x, y, vyska(i));
    }
    auto body = TerenFixture::Prvky<tBodTerenu>(t);
    TerenFixture::Usecka(t, body[0], body[1]);
    tPrubehPropojeni pr;
    // A fatal assertion leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_EQ(PropojVsechnyBody(t, {}, pr), tVysledekPropojeni::vpHotovo);
    t.SeradTrojuhelniky();
}

// The record as plain bytes, so that two states of an element can be compared with ==.
QByteArray Zapis(const tObjektQv& o) {
    tMemoryStream s;
    o.Put(s);
    return s.Data();
}

}  // namespace

// ---- points, edges and triangles ----

TEST_F(Teren, EdgeListRunsClockwiseAndTheNextEdgeWrapsAround) {
    auto* s = Bod(0, 0, 0);
    auto* p350 = Bod(std::cos(350 * std::numbers::pi / 180), std::sin(350 * std::numbers::pi / 180), 0);
    auto* p10 = Bod(std::cos(10 * std::numbers::pi / 180), std::sin(10 * std::numbers::pi / 180), 0);
    // The edges point to 10 and 350 degrees and are added in the opposite order to the one
    // expected. Clockwise order means falling angles, so 350 comes before 10 and the insertion has
    // to sort.
    auto* e10 = Usecka(s, p10);
    auto* e350 = Usecka(s, p350);
    ASSERT_EQ(s->SeznamHran.size(), 2u);
    EXPECT_EQ(s->SeznamHran[0], e350->IdPrvku());
    EXPECT_EQ(s->SeznamHran[1], e10->IdPrvku());
    // Position 1 is the last in the list, so the next edge is the one at the front.
    EXPECT_EQ(s->DEJIDUSECKYVLEVO(1), e350->IdPrvku());
    EXPECT_EQ(s->DEJIDUSECKY(p10->IdPrvku()), e10->IdPrvku());
    // DEJIDUSECKY takes the id of the point at the other end, DEJINDEXUSECKY the id of an edge. An
    // id that is not in the list gives -1.
    EXPECT_EQ(s->DEJINDEXUSECKY(-3), -1);
}

// Neighbouring edges of a network meet at shared ends. If a touch counted as a crossing,
// PorusenaPravidla would report a sound network as broken.
TEST_F(Teren, CrossingTestCountsOnlyProperCrossings) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* u = Usecka(a, b);
    EXPECT_FALSE(u->ProtinaSeS(10, 0, 15, 5));  // shares an end point
    EXPECT_TRUE(u->ProtinaSeS(5, -5, 5, 5));    // crosses at the middles
    EXPECT_FALSE(u->ProtinaSeS(2, 0, 12, 0));   // collinear, overlapping
    EXPECT_FALSE(u->ProtinaSeS(5, 0.1, 5, 5));  // stops short
}

TEST_F(Teren, EdgeHitTestLosesToItsEndsNearThem) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* u = Usecka(a, b);
    // The answer is a squared distance: 0.5 away gives 0.25.
    EXPECT_NEAR(u->HowFar(5, 0.5), 0.25, 1e-12);
    // The place lies on the edge, 0.1 from its end, so the plain distance would be 0. The edge
    // answers 0.64 instead and loses to the end point, whose squared distance is 0.01.
    EXPECT_NEAR(u->HowFar(0.1, 0), 0.64, 1e-12);
    // Beyond the end there is no hit, and 1e20 says so by being larger than any real distance in a
    // plan.
    EXPECT_EQ(u->HowFar(-1, 0), 1e20);
}

TEST_F(Teren, DescriptionsGiveHeightsSlopeAndAngleAndNoNaNForAZeroLengthEdge) {
    auto* a = Bod(0, 0, 10);
    auto* b = Bod(10, 0, 11);
    a->CisloBodu = 12;
    a->Poznamka = QStringLiteral("roh");
    auto* u = Usecka(a, b);
    tWhoAmi w;
    EXPECT_EQ(u->WhoAmI(&w, nullptr), 905);
    EXPECT_EQ(w.Info1, QStringLiteral("1. bod = 10.000000; 2. bod = 11.000000"));
    // The distance is measured in plan: 10.00, where the sloping length would be 10.05. The slope
    // is 1 / 10 = 10 %, and the angle is the arc tangent of 0.1, which is 5.71 degrees.
    EXPECT_EQ(w.Info2, QStringLiteral("Vzdálenost = 10.00 m, rozdíl výšek = 1.00 m, sklon = 10.00 %, úhel = 5.71°"));
    EXPECT_EQ(a->WhoAmI(&w, nullptr), 904);
    EXPECT_EQ(w.Info1, QStringLiteral("Výška 10.000000"));
    EXPECT_EQ(w.Info2, QStringLiteral("Číslo bodu: 12, roh"));
    // The height above sea level is the point's height plus the project's zero, 10 + 200 = 210. It
    // appears only when a project is passed; the call above with nullptr leaves the bracket out.
    P.Vykres.NadmorskaVyskaNuly = 200;
    a->WhoAmI(&w, &P);
    EXPECT_EQ(w.Info1, QStringLiteral("Výška 10.000000  (210.000000 m n. m.)"));
    // Points a and c share x and y and differ by 2 in height, so the slope has a length of zero to
    // divide by.
    auto* c = Bod(0, 0, 12);
    auto* nula = Usecka(a, c);
    nula->WhoAmI(&w, nullptr);
    EXPECT_FALSE(w.Info2.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << w.Info2.toStdString();
}

// ---- closing triangles and editing ----

TEST_F(Teren, TheThirdEdgeClosesOneCounterClockwiseTriangleUnlessAValidPointIsInside) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(0, 10, 1);
    // The edges a-c, c-b, b-a run clockwise round the corners. The check below wants a
    // counter-clockwise triangle, so the order of drawing must not decide the winding.
    Usecka(a, c);
    Usecka(c, b);
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(*T).empty());
    Usecka(b, a);
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    EXPECT_EQ(PorusenaPravidla(*T), 0);

    tTeren& t2 = *new tTeren(&P);
    // The project's list takes the second terrain over, so the test does not delete it.
    P.Teren.Add(&t2, true);
    auto* d = Bod(t2, 0, 0, 0);
    auto* e = Bod(t2, 10, 0, 0);
    auto* f = Bod(t2, 0, 10, 0);
    auto* uvnitr = Bod(t2, 2, 2, 0, true);  // auxiliary: does not block
    Usecka(t2, d, e);
    Usecka(t2, e, f);
    Usecka(t2, f, d);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(t2).size(), 1u);
    // made valid, it lies in the triangle, which goes
    uvnitr->Pomocny = false;
    // Setting the field tells the network nothing. The notice makes it look again and drop the
    // triangle around (2, 2).
    uvnitr->Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(t2).empty());
    EXPECT_EQ(PorusenaPravidla(t2), 0);
}

TEST_F(Teren, APointInsertedIntoANetworkOfSixThousandPointsTakesLittleTime) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 300);
    for (int i = 0; i < 6000; ++i) Bod(u(g), u(g), i % 7);
    const auto body = Prvky<tBodTerenu>(*T);
    Usecka(body[0], body[1]);
    tPrubehPropojeni pr;
    ASSERT_EQ(PropojVsechnyBody(*T, {}, pr), tVysledekPropojeni::vpHotovo);
    const size_t trojuhelniku = Prvky<tTrojuhelnikTerenu>(*T).size();
    // Each edge's faces are closed again after the insertion, and all but
    // the one the point lies in are there already.
    const tCasProcesoru cas;
    Bod(150.5, 150.5, 1)->Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_LT(cas.Ms(), 500);
    // The triangle around the new point goes, and no other is lost or added, hence exactly one
    // fewer.
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), trojuhelniku - 1);
}

TEST_F(Teren, PointsToldTogetherLeaveTheNetworkOfEachToldInTurn) {
    // Two equal networks; the same new points, valid and auxiliary, inside
    // triangles, on a vertex and outside the network.
    tTeren& t2 = *new tTeren(&P);
    P.Teren.Add(&t2, true);
    for (tTeren* t : {T, &t2}) {
        // Each terrain gets its own generator with the same seed, which is what makes the two
        // networks equal.
        std::mt19937 g(7);
        NahodnaSit(*t, g, [](int i) { return i % 5; });
    }
    const size_t trojuhelniku = Prvky<tTrojuhelnikTerenu>(*T).size();
    std::mt19937 g(11);
    // The range reaches 5 m past the 50 m square on each side, so some points can fall outside the
    // network.
    std::uniform_real_distribution<double> u(-5, 55);
    const tBodTerenu* vrchol = Prvky<tBodTerenu>(*T)[5];  // the first new point lies on it
    std::vector<tBodTerenu*> nove;
    for (int i = 0; i < 60; ++i) {
        const double x = i == 0 ? vrchol->X : u(g), y = i == 0 ? vrchol->Y : u(g);
        // T hears of each point at once, while t2 collects all 60 and is told once after the loop.
        // Points 0, 3, 6 and so on are auxiliary, 20 in all, and the one on the vertex is among
        // them.
        Bod(x, y, 1, i % 3 == 0)->Changed(tTypZmeny::chVlozil, 0, 0);
        nove.push_back(Bod(t2, x, y, 1, i % 3 == 0));
    }
    t2.PoVlozeniBodu(nove);
    // Triangles are compared by the sorted coordinates of their corners, so neither their order in
    // the list nor the corner they start from matters.
    const auto trojice = [](const tTeren& t) {
        std::set<std::vector<std::pair<double, double>>> r;
        for (const tTrojuhelnikTerenu* tr : Prvky<tTrojuhelnikTerenu>(t)) {
            std::vector<std::pair<double, double>> v;
            for (const tBodTerenu* b : tr->Bodyp) v.emplace_back(b->X, b->Y);
            std::sort(v.begin(), v.end());
            r.insert(v);
        }
        return r;
    };
    // Without this, two networks that both ignored the new points would pass as equal.
    EXPECT_LT(Prvky<tTrojuhelnikTerenu>(t2).size(), trojuhelniku);
    EXPECT_EQ(trojice(t2), trojice(*T));
    EXPECT_EQ(PorusenaPravidla(t2), 0);
}

TEST_F(Teren, JoiningRulesRefuseAuxiliarySelfJoinedAndCrossingPairs) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(5, -5, 0);
    auto* d = Bod(5, 5, 0);
    auto* pom = Bod(1, 1, 0, true);
    auto* e = Bod(10, 5, 0);
    EXPECT_TRUE(T->MuzeUsecku(a, b));
    Usecka(a, b);
    EXPECT_FALSE(T->MuzeUsecku(a, b));
    // An edge has no direction, so the pair is refused in both orders.
    EXPECT_FALSE(T->MuzeUsecku(b, a));
    EXPECT_FALSE(T->MuzeUsecku(a, a));
    EXPECT_FALSE(T->MuzeUsecku(a, pom));
    EXPECT_FALSE(T->MuzeUsecku(c, d));  // crosses a-b
    EXPECT_TRUE(T->MuzeUsecku(b, e));   // touches a-b at its end only
    tBodTerenu* nejblizsi = nullptr;
    double d2 = 0;
    // From (9, 4) to e at (10, 5) the squared distance is 1 + 1 = 2, and to b at (10, 0) it is 1 +
    // 16 = 17. The call returns the id of the nearest point and gives the squared distance in d2.
    EXPECT_EQ(T->NajdiBod(9, 4, nejblizsi, d2), e->IdPrvku());
    EXPECT_DOUBLE_EQ(d2, 2);
}

TEST_F(Teren, DeletingAPointTakesItsEdgesAndTheirTrianglesAndCoversTheFreedFace) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(0, 10, 0);
    auto* m = Bod(3, 3, 0);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    Usecka(a, m);
    Usecka(b, m);
    Usecka(c, m);
    // Point m lies inside a-b-c, so the outer edges close no triangle over it. The three edges to
    // m then split the area into three.
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 3u);
    // The notice comes while m is still in the list, so that its edges and their triangles can be
    // found and taken away. Remove only takes m out of the list, which is why it is deleted
    // separately.
    m->Changed(tTypZmeny::chMazani, 0, 0);
    T->Prvky.Remove(m);
    delete m;
    EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), 3u);
    // The edges a-b, b-c and c-a are left around an empty face, and with m gone one triangle
    // covers it.
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    EXPECT_EQ(PorusenaPravidla(*T), 0);
}

TEST_F(Teren, MovingAPointAcrossAnEdgeDropsItsCrossingEdgesAndKeepsItsListSorted) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(5, 5, 0);
    auto* d = Bod(5, -5, 0);
    auto* e = Bod(8, 3, 0);
    Usecka(a, b);
    Usecka(c, e);
    Usecka(c, a);
    Usecka(c, b);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    (void)d;
    // c moves below a-b: its edge to e now crosses a-b and goes
    c->Move(5, -2);
    c->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(c->DEJIDUSECKY(e->IdPrvku()), -1);
    EXPECT_EQ(PorusenaPravidla(*T), 0);
    // the moved point's own list is in clockwise order again
    auto serazeny = c->SeznamHran;
    c->SeradHrany();
    EXPECT_EQ(serazeny, c->SeznamHran);
}

// ---- heights, slopes, limits ----

TEST_F(Teren, HeightsAndSlopesOfTheExamples) {
    bool chyba = false;
    // A height of 0 is also a valid answer, so chyba is what tells a caller that no triangle was
    // found.
    EXPECT_EQ(T->ZjistiVysku(1, 1, nullptr, true, chyba), 0);
    EXPECT_TRUE(chyba);
    T->SeradTrojuhelniky();
    EXPECT_EQ(T->CelkovaObalkaTrojuhelniku.x2, 0);

    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(0, 10, 1);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    T->SeradTrojuhelniky();
    // The corner heights 0, 0 and 1 give the plane z = y / 10: slope 0.1 everywhere, 0.5 at (2, 5)
    // and 1 at corner c, which counts as part of the triangle. Both values of serazene must give
    // the same answers.
    for (bool serazene : {false, true}) {
        EXPECT_NEAR(T->ZjistiSklon(2, 2, nullptr, serazene, chyba), 0.1, 1e-12);
        EXPECT_FALSE(chyba);
        EXPECT_DOUBLE_EQ(T->ZjistiVysku(0, 10, nullptr, serazene, chyba), 1);
        EXPECT_NEAR(T->ZjistiVysku(2, 5, nullptr, serazene, chyba), 0.5, 1e-12);
        T->ZjistiVysku(20, 20, nullptr, serazene, chyba);
        EXPECT_TRUE(chyba);
    }
    // a wrong hint still finds the triangle and is corrected
    int32_t hint = a->IdPrvku();
    T->ZjistiVysku(1, 1, &hint, true, chyba);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(hint, Prvky<tTrojuhelnikTerenu>(*T)[0]->IdPrvku());
    T->ZjistiVysku(50, 50, &hint, true, chyba);
    EXPECT_EQ(hint, -1);
    // a flat triangle has slope 0
    c->Z = 0;
    // The height was written straight into the point, so the planes kept from the earlier queries
    // must be cleared before the slope is asked for again.
    T->VynulujRoviny();
    EXPECT_EQ(T->ZjistiSklon(2, 2, nullptr, false, chyba), 0);
}

TEST_F(Teren, ABulkHeightChangeAnswersTheNewHeightsAtOnceAndWidensTheLimits) {
    auto* a = Bod(0, 0, 2);
    auto* b = Bod(10, 0, 5);
    auto* c = Bod(0, 10, 2);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    T->ZjistiMeze();
    // The heights run from 2 to 5, yet MinZ is -1, because the limits take in the wanted range as
    // well as the points.
    EXPECT_EQ(T->MinZ, -1);
    EXPECT_EQ(T->MaxZ, 5);
    T->SeradTrojuhelniky();
    bool chyba = false;
    EXPECT_DOUBLE_EQ(T->ZjistiVysku(0, 0, nullptr, true, chyba), 2);
    // An empty selection stands for all points: a goes from 2 to 3 and b from 5 to 6, which lifts
    // MaxZ. A change of 0 does nothing and returns false.
    EXPECT_TRUE(T->ZmenVysky({}, 1));
    EXPECT_DOUBLE_EQ(T->ZjistiVysku(0, 0, nullptr, false, chyba), 3);
    // The sorted list may be asked again only after this call; the query before it passes false
    // for that reason.
    T->ZajistiSerazeni();
    EXPECT_DOUBLE_EQ(T->ZjistiVysku(0, 0, nullptr, true, chyba), 3);
    EXPECT_EQ(T->MaxZ, 6);
    EXPECT_FALSE(T->ZmenVysky({}, 0));
}

TEST_F(Teren, LimitsWithoutPointsAreTheWantedRange) {
    T->ChceMinZ = -2;
    T->ChceMaxZ = 3;
    T->ZjistiMeze();
    EXPECT_EQ(T->MinZ, -2);
    EXPECT_EQ(T->MaxZ, 3);
}

TEST_F(Teren, TheGridAnswersWhatTheSortedScanAnswers) {
    std::mt19937 g(4);
    std::uniform_real_distribution<double> u(0, 50);
    NahodnaSit(*T, g, [&](int) { return u(g) / 10; });
    tTeren& t = *T;
    for (int i = 0; i < 5000; ++i) {
        const double x = u(g), y = u(g);
        // the plain downward scan of the sorted list
        tTrojuhelnikTerenu* cekany = nullptr;
        const auto& v = t.TrojuhelnikySerazene.Polozky;
        // The test comes before the decrement, so the unsigned index runs from the last entry down
        // to 0 without wrapping.
        for (size_t k = v.size(); k-- > 0;) {
            const tObalka& o = v[k]->Obalka;
            // A box that begins above the point, or level with it but further right, cannot
            // contain it.
            if (o.y1 > y || (o.y1 == y && o.x1 > x)) continue;
            if (x >= o.x1 && x <= o.x2 && y >= o.y1 && y <= o.y2 && v[k]->BodJeUvnitr(x, y)) {
                cekany = v[k];
                break;
            }
        }
        // A point on a shared side lies in two triangles, and the direction of the scan decides
        // between them. The grid must return the very same triangle, not just one that fits.
        ASSERT_EQ(t.VeKteremTrojuhelnikuLezi(x, y, true), cekany) << x << " " << y;
    }
}

TEST_F(Teren, HeightsAndHintsThroughTheGridAreThoseOfTheSortedScan) {
    std::mt19937 g(6);
    std::uniform_real_distribution<double> u(0, 50);
    NahodnaSit(*T, g, [](int i) { return std::sin(i * 0.7) * 3; });
    tTeren& t = *T;
    const auto body = Prvky<tBodTerenu>(t);
    // a destroyed triangle leaves a hole in the sorted list that no query may answer
    auto troj = Prvky<tTrojuhelnikTerenu>(t);
    tTrojuhelnikTerenu* pryc = troj[troj.size() / 2];
    // The id and the centre are saved before the triangle is deleted, because the last queries ask
    // for both.
    const int32_t idPryc = pryc->IdPrvku();
    const double px = (pryc->Bodyp[0]->X + pryc->Bodyp[1]->X + pryc->Bodyp[2]->X) / 3;
    const double py = (pryc->Bodyp[0]->Y + pryc->Bodyp[1]->Y + pryc->Bodyp[2]->Y) / 3;
    for (int i = 0; i < t.Prvky.Count(); ++i)
        if (t.Prvky[i] == pryc) {
            t.Prvky.Delete(i);
            break;
        }
    delete pryc;

    // what the hint, the downward scan of the sorted list and the triangle's own height answer
    auto cekany = [&](double x, double y, int32_t hint) -> tTrojuhelnikTerenu* {
        // The hint is tried first, so on a shared side it decides the answer. Without a fitting
        // hint the last match in the sorted list wins.
        if (hint > 0)
            if (tTrojuhelnikTerenu* h = t.TrojuhelnikySerazene.NajdiID(hint); h && h->BodJeUvnitr(x, y)) return h;
        const auto& v = t.TrojuhelnikySerazene.Polozky;
        for (size_t k = v.size(); k-- > 0;) {
            if (!v[k]) continue;
            const tObalka& o = v[k]->Obalka;
            if (x >= o.x1 && x <= o.x2 && y >= o.y1 && y <= o.y2 && v[k]->BodJeUvnitr(x, y)) return v[k];
        }
        return nullptr;
    };
    struct tDotaz {
        double x, y;
        bool sHintem;
    };
    std::vector<tDotaz> dotazy;
    for (int i = 0; i < 3000; ++i) dotazy.push_back({u(g), u(g), false});
    // The 20 walks have 200 steps each, with x from 0 to 49.75 and y from 0.1 to 47.6, so
    // neighbouring queries often stay in one triangle or enter the next.
    for (int c = 0; c < 20; ++c)  // walks along lines, each query hinted by the one before
        for (int k = 0; k < 200; ++k) dotazy.push_back({0.25 * k, 2.5 * c + 0.1, true});
    for (tBodTerenu* b : body) dotazy.push_back({b->X, b->Y, true});  // on vertices
    for (tUseckaTerenu* e : Prvky<tUseckaTerenu>(t))                  // on shared sides
        dotazy.push_back({(e->Bod1->X + e->Bod2->X) / 2, (e->Bod1->Y + e->Bod2->Y) / 2, false});
    dotazy.push_back({px, py, false});
    dotazy.push_back({px, py, true});
    int32_t hint = -1, nalezeno = 0;
    for (const tDotaz& d : dotazy) {
        int32_t h = d.sHintem ? hint : -1;
        // The final query asks at the centre of the deleted triangle with its old id as the hint.
        // That id must no longer lead anywhere.
        if (&d == &dotazy.back()) h = idPryc;
        tTrojuhelnikTerenu* c = cekany(d.x, d.y, h);
        // It starts as true, so that no triangle means an error and a height of 0 are expected.
        bool chybaC = true;
        const double zc = c ? c->ZjistiVysku(d.x, d.y, chybaC) : 0;
        int32_t h2 = h;
        bool chyba = false, chyba2 = false;
        const double z = t.ZjistiVysku(d.x, d.y, &h, true, chyba);
        ASSERT_EQ(t.ZjistiTrojuhelnik(d.x, d.y, &h2, true, chyba2), c) << d.x << " " << d.y;
        ASSERT_EQ(chyba, chybaC) << d.x << " " << d.y;
        // The heights are compared exactly. The grid may change how a triangle is found, but not
        // how its height is computed.
        ASSERT_EQ(z, zc) << d.x << " " << d.y;
        ASSERT_EQ(h, c ? c->IdPrvku() : -1);
        // Each call got its own copy of the hint, and both must leave the same id in it.
        ASSERT_EQ(h2, h);
        nalezeno += !chyba;
        hint = h;
    }
    EXPECT_EQ(cekany(px, py, -1), nullptr);
    // A guard against a test that compares misses with misses.
    EXPECT_GT(nalezeno, 3000);
}

// ---- the record ----

TEST_F(Teren, RecordRoundTripsByteForByteInAProjectFile) {
    FakeProjekt().Instaluj();
    InstalujRostlinneSluzbyProjektu(nullptr);
    // The guard runs even when a failed ASSERT leaves the test early, so the services do not stay
    // installed for the next one.
    const auto zpet = qScopeGuard([] { FakeProjekt().Odinstaluj(); });
    T->Nazev = QStringLiteral("Svah u rybníka");
    T->KrokVrstevnic = 0.25;
    T->Zobrazit2D.ZobrazitVrstevnice = true;
    T->BarvaNasypBgra = 0xFF123456;
    T->VyskyTucne = true;
    T->ZvyrazneniVrstevnicPo = 4;
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 1.5);
    auto* c = Bod(0, 10, 2);
    c->Poznamka = QStringLiteral("kůl");
    c->CisloBodu = 7;
    Usecka(a, b);
    Usecka(b, c, true);
    Usecka(c, a);
    // the terrain's record alone, with the limits and neighbour bits a loaded terrain has
    T->ZjistiMeze();
    T->SpocitejSousedy();
    const QByteArray zaznam = Zapis(*T);
    {
        tTeren kopie(&P);
        tMemoryStream z(zaznam);
        kopie.Get(z);
        // Get alone does not finish a terrain. PoNacteni completes it, and only then is its record
        // compared with the first.
        kopie.PoNacteni();
        EXPECT_EQ(Zapis(kopie), zaznam);
    }
    // the project file: read back and written again gives the same bytes
    // (the first reading adds the plan window every project has)
    tMemoryStream prvni;
    P.Put(prvni);
    tProjekt mezi;
    tMemoryStream m(prvni.Data());
    mezi.Get(m, false);
    tMemoryStream s;
    mezi.Put(s);
    const QByteArray bajty = s.Data();

    tProjekt r;
    tMemoryStream vstup(bajty);
    r.Get(vstup, false);
    ASSERT_EQ(r.Teren.Count(), 1);
    auto* t = dynamic_cast<tTeren*>(r.Teren[0]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Nazev, T->Nazev);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*t).size(), 1u);
    EXPECT_EQ(Prvky<tUseckaTerenu>(*t).size(), 3u);
    EXPECT_EQ(PorusenaPravidla(*t), 0);
    bool chyba = true;
    // The heights 0, 1.5 and 2 at the corners give z = 0.15 x + 0.2 y, which is 0.35 at (1, 1).
    EXPECT_NEAR(t->ZjistiVysku(1, 1, nullptr, true, chyba), 0.35, 1e-12);
    EXPECT_FALSE(chyba);
    tMemoryStream znovu;
    r.Put(znovu);
    // Counts the equal bytes from the start, so a failure can show the place where the two files
    // part.
    int lisi = 0;
    while (lisi < bajty.size() && lisi < znovu.Data().size() && bajty[lisi] == znovu.Data()[lisi]) ++lisi;
    EXPECT_EQ(znovu.Data().size(), bajty.size());
    EXPECT_EQ(lisi, bajty.size()) << "first difference at " << lisi << ": "
                                  << znovu.Data().mid(lisi - 8, 24).toHex().toStdString() << " instead of "
                                  << bajty.mid(lisi - 8, 24).toHex().toStdString();
}

// A terrain's list read in a terrain's list read in ... took 6 KB of stack a
// level: a record of 20,000 terrains each inside the one before (5.5 MB)
// overflowed the stack. A terrain inside a terrain is dropped after reading,
// as any element that is no point, edge or triangle.
TEST_F(Teren, TerrainsNestedDeeperThanAnyPlanNestsListsAreRefusedWithoutACrash) {
    const QByteArray prazdny = Zapis(tTeren(&P));
    tTeren sJednim(&P);
    sJednim.Prvky.Add(new tTeren(&P), true);
    const QByteArray jeden = Zapis(sJednim);
    // the count of the terrain's elements is where the two records part
    qsizetype pocet = 0;
    while (prazdny[pocet] == jeden[pocet]) ++pocet;
    // The opening is the record up to the count, the 4 bytes of the count and the 2 bytes before
    // the inner record. The closing is whatever follows the count. Two levels are then opening,
    // opening, empty terrain, closing, closing.
    const QByteArray otevreni = jeden.left(pocet + 4 + 2), zavreni = prazdny.mid(pocet + 4);
    constexpr int k = tPrvky::kNejviceUrovni;
    struct tPripad {
        int vnorenych;
        bool precteno;
    };
    // The outer terrain's list is a level too: k - 1 terrains inside it make k lists, which is
    // still allowed, and one more is refused. The last case is far deeper, to show that the
    // refusal comes before the stack runs out.
    for (const tPripad c : {tPripad{k - 1, true}, tPripad{k, false}, tPripad{20000, false}}) {
        SCOPED_TRACE(c.vnorenych);
        QByteArray zaznam = otevreni.repeated(c.vnorenych) + prazdny + zavreni.repeated(c.vnorenych);
        tMemoryStream s(zaznam);
        tTeren r(&P);
        if (c.precteno) {
            r.Get(s);
            EXPECT_EQ(s.Position(), s.Size());
            EXPECT_EQ(r.Prvky.Count(), 0);
            continue;
        }
        try {
            r.Get(s);
            ADD_FAILURE() << "read";
        } catch (const tStreamError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Seznamy prvků jsou vnořeny do více než 16 úrovní."));
        }
    }
}

// The terrain's list after reading: elements of other kinds leave it, then
// the repair passes take out the edges without their points and drop them
// from the points' lists. Removing one element at a time, each removal
// starting the pass again, took 2.5 s for 20,000 such edges (1.4 MB) and
// grew with the square of their number.
TEST_F(Teren, ATerrainOfManyForeignElementsAndEdgesToMissingPointsOpensWithinASecond) {
    tTestElementTypes typy;
    constexpr int n = 40000;
    tTeren t(&P);
    for (int i = 0; i < n; ++i) {
        auto* c = new tTestBod(&P);
        c->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(c, true);
    }
    std::vector<tBodTerenu*> body;
    for (int i = 0; i < n; ++i) body.push_back(Bod(t, i, 0, 0));
    for (tBodTerenu* b : body) {
        auto* u = new tUseckaTerenu(&P);
        u->b1 = b->IdPrvku();
        // The id lies at 400,000 and above, while the terrain holds 120,000 elements in all.
        u->b2 = 10 * n + b->IdPrvku();  // no such point
        u->SetIdPrvku(t.Prvky.DejVolneIdPrvku());
        t.Prvky.Add(u, true);
        // The edge is entered in its one real point's list by hand, so the repair has an id to
        // take out of each of the 40,000 points.
        b->PridejUseckuDoSeznamu(u->IdPrvku(), false);
    }
    tMemoryStream s(Zapis(t));
    tTeren r(&P);
    // Writing the record is not timed, but both Get and PoNacteni are, since the repair work is
    // shared between them.
    const tCasProcesoru cas;
    r.Get(s);
    r.PoNacteni();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    const auto zbyle = Prvky<tBodTerenu>(r);
    // Of the 120,000 elements the 40,000 points stay. Their order is checked by the last id, and
    // the lookup by id must still find each one after so many removals.
    EXPECT_EQ(r.Prvky.Count(), n);
    ASSERT_EQ(zbyle.size(), size_t(n));
    EXPECT_EQ(zbyle.back()->IdPrvku(), body.back()->IdPrvku());
    EXPECT_TRUE(std::all_of(zbyle.begin(), zbyle.end(), [](const tBodTerenu* b) { return b->SeznamHran.empty(); }));
    EXPECT_TRUE(
        std::all_of(zbyle.begin(), zbyle.end(), [&](tBodTerenu* b) { return r.Prvky.NajdiPrvek(b->IdPrvku()) == b; }));
}

TEST_F(Teren, AnEmptyTerrainReadsBackWithTheWantedLimits) {
    T->ChceMinZ = -3;
    T->MinZ = -7;
    const QByteArray b = Zapis(*T);
    tTeren r(&P);
    tMemoryStream s(b);
    r.Get(s);
    // The stored MinZ of -7 does not survive. With no points the limits follow the wanted range,
    // here -3 and the default upper value 1.
    EXPECT_EQ(r.MinZ, -3);
    EXPECT_EQ(r.MaxZ, 1);
    EXPECT_EQ(s.Position(), s.Size());
}

namespace {

/// A terrain record of an older version, written field by field.
QByteArray StaryZaznam(uint16_t V) {
    tMemoryStream s;
    s.WriteInt32(5);
    s.WriteInt16(0);
    if (V <= 6003) s.WriteByte(0);
    if (V > 6273) WriteStringToStream(s, {});
    if (V < 4900)
        WriteAnsiStringToStream(s, QStringLiteral("Starý"));
    else
        WriteStringToStream(s, QStringLiteral("Starý"));
    s.WriteDouble(-1);
    s.WriteDouble(1);
    if (V <= 6141) s.WriteDouble(250);
    if (V > 262) {
        s.WriteDouble(-1);
        s.WriteDouble(1);
        s.WriteDouble(0);
    }
    s.WriteDouble(0.5);
    s.WriteDouble(1);
    // Entry i gets i * 30 as its first byte, so entry 1 holds 30, the value by which the test
    // tells kept list colours from replaced ones.
    for (int i = 0; i < 8; ++i) {
        s.WriteByte(uint8_t(i * 30));
        s.WriteUInt32(0x00010203u * uint32_t(i));
    }
    if (V > 258) {
        s.WriteBool(true);
        // Before 5091 a colour is stored as a one-byte index into the palette, from then on as the
        // four-byte colour itself.
        if (V < 5091) {
            s.WriteByte(8);
            s.WriteByte(7);
        } else {
            s.WriteUInt32(PaletaBgra[8]);
            s.WriteUInt32(PaletaBgra[7]);
        }
    }
    // Gives the number of switches for a version: 5 at 263, 8 at 4620 and 11 at 4621. The block is
    // written a second time for versions above 327.
    auto spinace = [&](uint16_t V) {
        int n = 0;
        if (V > 258) n += 5;
        if (V > 266) n += 2;
        if (V > 3500) n += 1;
        if (V > 4620) n += 3;
        for (int i = 0; i < n; ++i) s.WriteBool(true);
    };
    spinace(V);
    if (V > 327) spinace(V);
    if (V > 267) {
        if (V < 5091)
            for (uint8_t i : {4, 5, 6, 1}) s.WriteByte(i);
        else {
            s.WriteUInt32(PaletaBgra[4]);
            if (V > 6011) s.WriteUInt32(PaletaBgra[2]);
            for (int i : {5, 6, 1}) s.WriteUInt32(PaletaBgra[size_t(i)]);
        }
    }
    if (V > 3502) {
        for (int i : {9, 12, 15}) V < 5091 ? s.WriteByte(uint8_t(i)) : s.WriteUInt32(PaletaBgra[size_t(i)]);
        s.WriteDouble(0.05);
    }
    if (V > 4621)
        for (int k = 0; k < 2; ++k) {
            if (V < 4900)
                WriteAnsiStringToStream(s, QStringLiteral("Tahoma"));
            else
                WriteStringToStream(s, QStringLiteral("Tahoma"));
            s.WriteDouble(2);
            for (int i = 0; i < 5; ++i) s.WriteBool(i == 0);
        }
    if (V > 6011) {
        s.WriteByte(2);
        s.WriteByte(5);
        s.WriteInt32(3);
    }
    s.WriteInt32(0);
    return s.Data();
}

}  // namespace

TEST_F(Teren, OlderVersionsReadTheirFieldsAndKeepTheDefaultsOfTheRest) {
    struct tPripad {
        uint16_t V;
        bool posledniSpinace, pisma, barvyZachovane;
        double nulovy;
    };
    // The cases stand on both sides of the steps in the layout: 263 and 264 for the list colours,
    // 4620 and 4621 for the last switches, 4621 and 4622 for the fonts, 6141 and 6142 for the old
    // zero, which is stored as 250 up to 6141 and reads as -1 after it.
    for (tPripad c : {tPripad{263, false, false, false, 250}, tPripad{264, false, false, true, 250},
                      tPripad{4620, false, false, true, 250}, tPripad{4621, true, false, true, 250},
                      tPripad{4622, true, true, true, 250}, tPripad{6011, true, true, true, 250},
                      tPripad{6141, true, true, true, 250}, tPripad{6142, true, true, true, -1}}) {
        SCOPED_TRACE(c.V);
        const QByteArray b = StaryZaznam(c.V);
        // Above 3300 the last digit is passed separately: 6142 becomes 614 and 2, while 263 goes
        // in whole with 0.
        tLoadedFileVersionScope rozsah(c.V > 3300 ? uint16_t(c.V / 10) : c.V, c.V > 3300 ? uint8_t(c.V % 10) : 0);
        tTeren r(&P);
        tMemoryStream s(b);
        ASSERT_NO_THROW(r.Get(s));
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(r.Nazev, QStringLiteral("Starý"));
        EXPECT_EQ(r.StaryNulovyBod, c.nulovy);
        EXPECT_EQ(r.Zobrazit2D.ZobrazitVykopy, c.V > 3500);
        EXPECT_EQ(r.Zobrazit2D.ZobrazitPoznamkuBodu, c.posledniSpinace);
        EXPECT_EQ(r.VyskyPismo, c.pisma ? QStringLiteral("Tahoma") : QStringLiteral("Arial"));
        EXPECT_EQ(r.BarvyListy[1].ind, c.barvyZachovane ? 30 : 152);
        if (c.V >= 5091)
            EXPECT_EQ(r.BarvaVrstevniceZvyraznenaBgra, c.V > 6011 ? PaletaBgra[2] : PaletaBgra[4]);
        else
            EXPECT_EQ(r.BarvaVrstevniceZvyraznenaBgra, PaletaBgra[0]);
        EXPECT_EQ(r.ZvyrazneniVrstevnicPo, c.V > 6011 ? 3 : 10);
    }
}

TEST_F(Teren, RepairRemovesEdgesToMissingPointsAndThenTheirIds) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    auto* c = Bod(0, 10, 0);
    Usecka(a, b);
    const int32_t bc = Usecka(b, c)->IdPrvku();
    Usecka(c, a);
    // c disappears without its notices (a damaged file)
    T->Prvky.Remove(c);
    delete c;
    bool opravil = false, odstranit = false;
    T->Oprav(opravil, odstranit);
    EXPECT_TRUE(opravil);
    EXPECT_FALSE(odstranit);
    EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), 1u);
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(*T).empty());
    // Only a-b is left in the list of b: the id of the removed edge must go along with the edge.
    EXPECT_EQ(b->SeznamHran.size(), 1u);
    EXPECT_EQ(b->DEJINDEXUSECKY(bc), -1);
    // The flag is cleared by hand, and it must stay false: one repair settles the terrain and the
    // second finds nothing to do.
    opravil = false;
    T->Oprav(opravil, odstranit);
    EXPECT_FALSE(opravil);
}

TEST_F(Teren, ACutRecordFailsCleanly) {
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(10, 0, 0);
    Usecka(a, b);
    const QByteArray b0 = Zapis(*T);
    // The cuts fall at 0, 7, 14 and so on, all short of the full length. As 7 shares no factor
    // with 4 or 8, they land at changing places inside the number fields, and each one must end in
    // an exception.
    for (int n = 0; n < b0.size(); n += 7) {
        tTeren r(&P);
        tMemoryStream s(b0.left(n));
        EXPECT_ANY_THROW(r.Get(s));
    }
}
