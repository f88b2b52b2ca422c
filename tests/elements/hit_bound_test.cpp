// The lower bound of the hit distance that lets searches pass over far
// elements: for drawn lines, free texts (with and without the leader and the
// tight frame), polylines with curve points, garden paths and paved areas,
// turned and not, at points all around them, the bound never exceeds the hit
// test nor the distance to any vertex or any segment between vertices (what
// snapping measures); lines a kind shows beyond its own (a label's leader)
// count (and the polyline's own line operations never reach for them);
// kinds that measure beyond their vertices give none; groups, beds and rows
// along their outline, with and without a placed label, hold the same; and the
// nearest-element search finds what a search over every hit test finds,
// plants among the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/plane_geometry.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/slope_hatching.h"
#include "elements/built/built_test_support.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"

namespace {

using built_test::tZahrada;

/// Squared distances to every vertex and every segment of the element's lines.
double NejblizsiBodCarySqr(const tObjektQv& p, double x, double y) {
    double best = 1e300;
    for (int16_t c = 0; c < p.DejPocetCar(); ++c) {
        const int32_t n = p.DejPocetBodu(c);
        for (int32_t i = 0; i < n; ++i) {
            const tBod a = p.DejAbsBodCary(c, i);
            best = std::min(best, (a.xx - x) * (a.xx - x) + (a.yy - y) * (a.yy - y));
            if (i > 0) {
                const tBod b = p.DejAbsBodCary(c, i - 1);
                double qx, qy, d;
                NearestPointOnSegment(x, y, a.xx, a.yy, b.xx, b.yy, qx, qy, d);
                best = std::min(best, d);
            }
        }
    }
    return best;
}

/// The bound at points on rings around the element, near and far.
void OverMez(tObjektQv& p, const char* co) {
    p.PripravObalku();
    const double cx = p.Obalka.StredX(), cy = p.Obalka.StredY();
    int kladnych = 0;
    for (const double r : {0.0, 0.01, 0.3, 1.0, 2.5, 7.0, 40.0})
        for (int k = 0; k < 24; ++k) {
            const double x = cx + r * std::cos(k * 0.2618), y = cy + r * std::sin(k * 0.2618);
            const double mez = p.HowFarNejmene(x, y);
            EXPECT_LE(mez, p.HowFar(x, y)) << co << " at " << x << ", " << y;
            EXPECT_LE(mez, NejblizsiBodCarySqr(p, x, y)) << co << " at " << x << ", " << y;
            if (mez > 0) ++kladnych;
        }
    EXPECT_GT(kladnych, 50) << co << ": the bound should let far points go";
}

TEST(HitBound, NeverAboveTheHitTestOrTheSnappedPoints) {
    tZahrada g;
    for (const double uhel : {0.0, 0.7, -2.4}) {
        tKresleniUsecka u;
        u.X = 3;
        u.Y = -1;
        u.Uhel = uhel;
        u.ZacatekX = -1.5;
        u.KonecY = 2;
        OverMez(u, "line");

        tVolnyText t;
        t.X = -2;
        t.Y = 5;
        t.Uhel = uhel;
        t.MaxSirka = 4;
        t.MaxVyska = 1.5;
        OverMez(t, "text");
        t.Vynaseci = true;
        OverMez(t, "text with leader");
        t.HraniceTextuPripravena = true;
        t.HraniceTextu = {{{-9, 4}, {-8, 4}, {-8, 3}, {-9, 3}}};  // a frame away from the box
        OverMez(t, "text with frame");

        tTestLomenice l(nullptr);
        const tVrchol v[] = {{0, 0, 0}, {2, 0, 1}, {2, 2, 1}, {0, 3, 0}, {-1, 1, 1}};
        l.VytvorCaru(5, v, 0x3008);
        l.VytvorCaru(2, v, 0);
        l.X = 10;
        l.Uhel = uhel;
        OverMez(l, "polyline with curve points");

        tCesta* c = g.Cesta({{-6, 0}, {-2, 1}, {0, 4}}, 1.2);
        c->Uhel = uhel;
        OverMez(*c, "path");
        tZpevnenaPlocha* a = g.Plocha(4, 4);
        a->Uhel = uhel;
        OverMez(*a, "paved area");
    }
}

/// A polyline that shows one more line than its own, far off (like the
/// leader of a planting's label).
class tSPopiskem : public tTestLomenice {
public:
    using tTestLomenice::tTestLomenice;
    int16_t DejPocetCar() const override { return int16_t(tLomenice::DejPocetCar() + 1); }
    int32_t DejPocetBodu(int16_t c) const override { return c == tLomenice::DejPocetCar() ? 2 : tLomenice::DejPocetBodu(c); }
    tBodCary DejBodCary(int16_t c, int32_t i) const override {
        if (c != tLomenice::DejPocetCar()) return tLomenice::DejBodCary(c, i);
        tBodCary b;
        b.v = {i == 0 ? 6.0 : 9.0, -4, 0};
        return b;
    }
    int Param() const override { return tParam::EditovatelneVrcholy; }
};

TEST(HitBound, LinesShownBeyondTheOwnOnesCount) {
    tSPopiskem l(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    l.VytvorCaru(3, v, 0x3008);
    l.Uhel = 0.3;
    EXPECT_LT(l.HowFar(l.DejAbsBodCary(1, 1).xx, l.DejAbsBodCary(1, 1).yy), 1e-9);
    OverMez(l, "polyline with a label line");
    // The polyline's own line operations stay on its own lines.
    int16_t c = -1;
    int32_t b = -1;
    EXPECT_NEAR(l.HowFarCary(l.X, l.Y, c, b, 0, false), 0, 1e-12);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(l.DejTypCary(1), 0);
    int16_t nc = -1;
    int32_t nb = -1;
    l.PridejBod(20, 20, nc, nb);
    EXPECT_EQ(l.tLomenice::DejPocetBodu(1), -1);
}

/// The plantings along an outline (their placed label shown as one more
/// line); plants at a point give no bound, their hit test is one distance.
TEST(HitBound, PlantingsNeverAboveTheHitTestOrTheSnappedPoints) {
    plant_test::tZahrada g;
    for (const double uhel : {0.0, 0.7, -2.4})
        for (const bool kota : {false, true}) {
            const auto nastav = [&](auto* e) {
                e->Uhel = uhel;
                if (kota) {
                    e->r->Par |= tRostlinaObj::kVynesenaKota;
                    e->r->Kota.ProZapis().x1 = 1.2;
                    e->r->Kota.ProZapis().y1 = -0.4;
                    e->r->Kota.ProZapis().x2 = 5;
                    e->r->Kota.ProZapis().y2 = 3;
                    e->r->KotaUhel = 0.9;
                }
                return e;
            };
            const char* co = kota ? " with a placed label" : "";
            tSkupina* s = nastav(g.Pridej<tSkupina>(plant_test::kKer, 2, 6));
            s->NastavVychoziObrys();
            OverMez(*s, (std::string("group") + co).c_str());
            tZahon* z = nastav(g.Pridej<tZahon>(plant_test::kTrvalka, -6, -5));
            z->NastavVychoziObrys();
            OverMez(*z, (std::string("bed") + co).c_str());
            tRadovaVysadba* rv = nastav(g.Pridej<tRadovaVysadba>(plant_test::kKer, 8, 1));
            const tVrchol v[] = {{0, 0, 0}, {3, 1, 1}, {5, 0, 0}};
            rv->OdstranCary();
            rv->VytvorCaru(3, v, 0);
            OverMez(*rv, (std::string("row") + co).c_str());
        }
}

TEST(HitBound, KindsThatReachBeyondTheirVerticesGiveNone) {
    tZahrada g;
    tKrizovatka* k = g.Krizovatka(1, 1);
    EXPECT_EQ(k->HowFarNejmene(50, 50), 0);
    tSrafovaniSvahu s;
    const tVrchol v[] = {{0, 0, 0}, {5, 0, 0}};
    s.VytvorCaru(2, v, 0);
    EXPECT_EQ(s.HowFarNejmene(50, 50), 0);
}

/// The elements' order of the nearest search, checked against every hit test.
void OverHledani(tPrvky& prvky) {
    for (const double limit : {0.01, 0.25, 4.0})
        for (int k = 0; k < 200; ++k) {
            const double x = -2 + (k % 20) * 1.7, y = -2 + (k / 20) * 1.9;
            int ocekavany = -1;
            double best = 10 * limit;
            for (int i = 0; i < prvky.Count(); ++i) {
                const double d = prvky.Items(i)->HowFar(x, y);
                if (d < best && d < limit) {
                    best = d;
                    ocekavany = i;
                }
            }
            int index = -1;
            double d = 0;
            const bool nasel = prvky.NajdiNejblizsi(x, y, limit, 0, false, nullptr, false, nullptr, index, d, nullptr);
            EXPECT_EQ(nasel, ocekavany >= 0) << x << ", " << y << " limit " << limit;
            EXPECT_EQ(index, ocekavany) << x << ", " << y << " limit " << limit;
            EXPECT_EQ(d, best);
        }
}

TEST(HitBound, NearestSearchFindsWhatEveryHitTestFinds) {
    tZahrada g;
    for (int i = 0; i < 60; ++i) {
        const double x = (i % 10) * 3.0, y = (i / 10) * 3.0;
        if (i % 3 == 0) {
            g.Cesta({{x - 1, y}, {x + 1, y + 0.5}});
        } else if (i % 3 == 1) {
            tKresleniUsecka* u = g.Pridej<tKresleniUsecka>();
            u->X = x;
            u->Y = y;
        } else {
            tVolnyText* t = g.Pridej<tVolnyText>();
            t->X = x;
            t->Y = y;
            t->MaxSirka = 1;
            t->MaxVyska = 1;
        }
    }
    OverHledani(g.prvky);
}

TEST(HitBound, NearestSearchAmongPlantsFindsWhatEveryHitTestFinds) {
    plant_test::tZahrada g;
    for (int i = 0; i < 60; ++i) {
        const double x = (i % 10) * 3.0, y = (i / 10) * 3.0;
        tRostlinneCasti* e = nullptr;
        if (i % 3 == 0) {
            e = g.Pridej<tRostlina>(plant_test::kListnac, x, y);
        } else if (i % 3 == 1) {
            e = g.Pridej<tKvetina>(plant_test::kTrvalka, x, y);
        } else {
            tSkupina* s = g.Pridej<tSkupina>(plant_test::kKer, x, y);
            s->NastavVychoziObrys();
            e = s;
        }
        if (i % 2) {
            e->r->Par |= tRostlinaObj::kVynesenaKota;
            e->r->Kota.ProZapis().x2 = 1.5;
            e->r->Kota.ProZapis().y2 = -1;
        }
    }
    OverHledani(g.pr.VsechnyPrvky);
}

}  // namespace
