// The plants' check against the protective zones of the utility lines, which
// asks the plan's index for the lines near a plant: a table of plants inside,
// on the edge of and outside the zones (the standard width of a kind and a
// line's own width, a tree, a group's outline, a hedge's axis; other trees
// and elements without a zone never fault a plant); moves of plants and of
// lines, a deletion, undo and redo; and randomized plans, made one element
// at a time as an import makes them and then edited, where every plant holds
// the fault the plain walk over every element of the plan gives it (the
// index off), and every tree the one its own walk over the lines gives it;
// the check of a whole plan, which asks each line by its box first, finds
// the same.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/project_clipboard.h"
#include "document/spatial_index.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/utility_line.h"
#include "support/all_element_kinds.h"

using namespace plant_test;

namespace {

bool Chybna(const tObjektQv* p) {
    const auto* c = dynamic_cast<const tRostlinneCasti*>(p);
    return c && (c->r->Par & tRostlinaObj::kKontrolaSelhala);
}

/// A garden whose elements come as an import brings them: each added to the
/// plan and told its points moved.
struct tPasmovaZahrada : tZahrada {
    ~tPasmovaZahrada() { tProstorovyIndex::Povolen() = true; }

    tObjektQv* Vloz(tObjektQv* e) {
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chPresunBodu, 0, 0);
        return e;
    }
    /// A utility line of the kind through the points; aVlastni > 0: its own zone width.
    tIngSite* Sit(const std::vector<tVrchol>& osa, uint8_t typ, double aVlastni = 0, double uhel = 0) {
        auto* s = new tIngSite(&pr);
        s->OdstranCary();
        s->VytvorCaru(int32_t(osa.size()), osa.data(), 0xF001);
        s->Typ = typ;
        s->StdOchrPasmo = aVlastni <= 0;
        s->OchrPasmo = aVlastni > 0 ? aVlastni : 1;
        s->Uhel = uhel;
        Vloz(s);
        return s;
    }
    template <class T>
    T* Rostlina(int16_t rost, double x, double y) {
        auto* e = new T(&pr);
        e->r->Rost = rost;
        e->X = x;
        e->Y = y;
        Vloz(e);
        return e;
    }
    /// A hedge along its axis from (x1, y1) to (x2, y2).
    tRadovaVysadba* Rada(double x1, double y1, double x2, double y2) {
        auto* e = new tRadovaVysadba(&pr);
        e->r->Rost = kKer;
        e->X = x1;
        e->Y = y1;
        e->OdstranCary();
        const tVrchol osa[2] = {{0, 0, 0}, {x2 - x1, y2 - y1, 0}};
        e->VytvorCaru(2, osa, 0xF003);
        Vloz(e);
        return e;
    }

    /// The fault the element gets from the walk over every element of the plan.
    bool ChybnaBezIndexu(tObjektQv* p) {
        tProstorovyIndex::Povolen() = false;
        bool pred = false, chyba = false;
        p->Zkontroluj(&pr, nullptr, pred, chyba);
        tProstorovyIndex::Povolen() = true;
        return chyba;
    }
    /// A tree's fault from its own walk over the lines of the plan.
    bool StromVPasmu(const tRostlina& t) {
        for (const tObjektQv* p : pr.VsechnyPrvky)
            if (const auto* s = dynamic_cast<const tIngSite*>(p); s && s->PorusujeOchrannePasmo(&pr, t.X, t.Y))
                return true;
        return false;
    }
    /// Every plant of the plan holds the fault the walks give it.
    void OverVse(const char* krok) {
        int chybnych = 0, rostlin = 0;
        std::vector<tObjektQv*> rostliny;
        for (tObjektQv* p : pr.VsechnyPrvky)
            if (dynamic_cast<tRostlinneCasti*>(p)) rostliny.push_back(p);
        for (tObjektQv* p : rostliny) {
            const bool chyba = Chybna(p);
            if (const auto* t = dynamic_cast<const tRostlina*>(p)) {
                ASSERT_EQ(chyba, StromVPasmu(*t)) << krok;
            }
            ASSERT_EQ(chyba, ChybnaBezIndexu(p)) << krok << ": element " << p->IdPrvku();
            chybnych += chyba;
            ++rostlin;
        }
        // a plan where both answers are found
        EXPECT_GT(chybnych, rostlin / 50) << krok;
        EXPECT_LT(chybnych, rostlin - rostlin / 50) << krok;
    }
};

/// The kinds a copy or an undo step is made again by.
void RostlinyASite() {
    InstalujPrvkyRostlin();
    InstalujPrvkyZavlah();
}

}  // namespace

TEST(ProtectionZoneCheck, APlantIsFaultyInsideAZoneAndOnItsEdgeOnly) {
    tPasmovaZahrada g;
    // A gas line (a 1 m zone) along y = 0 and a water main of its own 5 m
    // zone along y = 50, among trees on a 10 m grid whose 100 m boxes cover
    // the whole plan.
    g.Sit({{0, 0, 0}, {100, 0, 0}}, 3);
    g.Sit({{0, 50, 0}, {100, 50, 0}}, 1, 5);
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 4; ++j) g.Rostlina<tRostlina>(kListnac, i * 10, 20 + j * 5 + (j > 1 ? 40 : 0));
    struct tPripad {
        const char* co;
        std::function<tObjektQv*()> prvek;
        bool chyba;
    };
    const tPripad pripady[] = {
        {"inside", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 0.5); }, true},
        {"on the edge", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 1); }, true},
        {"on the other edge", [&] { return g.Rostlina<tRostlina>(kListnac, 37, -1); }, true},
        {"just outside", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 1.01); }, false},
        {"round the line's end", [&] { return g.Rostlina<tRostlina>(kListnac, 100.5, 0.5); }, true},
        {"past the line's end", [&] { return g.Rostlina<tRostlina>(kListnac, 101, 0.5); }, false},
        {"beside trees only", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 25.5); }, false},
        {"in a line's own zone", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 46); }, true},
        {"beyond a line's own zone", [&] { return g.Rostlina<tRostlina>(kListnac, 50, 44.5); }, false},
        {"a group whose outline reaches the zone", [&] { return g.Rostlina<tSkupina>(kKer, 20, 2); }, true},
        {"a group clear of it", [&] { return g.Rostlina<tSkupina>(kKer, 20, 12); }, false},
        {"a hedge across the line", [&] { return g.Rada(30, -5, 30, 5); }, true},
        {"a hedge beside it", [&] { return g.Rada(60, 3, 70, 3); }, false},
        {"a hedge whose end reaches it", [&] { return g.Rada(60, 0.9, 70, 6); }, true},
        {"a tree left out of the check",
         [&] {
             auto* t = new tRostlina(&g.pr);
             t->r->Rost = kListnac;
             t->r->Par &= ~tRostlinaObj::kKontrolovat;
             t->X = 50;
             t->Y = 0.2;
             return g.Vloz(t);
         },
         false},
    };
    std::vector<tObjektQv*> prvky;
    for (const tPripad& c : pripady) {
        tObjektQv* p = prvky.emplace_back(c.prvek());
        EXPECT_EQ(Chybna(p), c.chyba) << c.co;
        EXPECT_EQ(g.ChybnaBezIndexu(p), c.chyba) << c.co;
    }
    // The check of the whole plan (its lines gathered once) finds the same.
    for (tObjektQv* p : prvky) dynamic_cast<tRostlinneCasti*>(p)->r->Par ^= tRostlinaObj::kKontrolaSelhala;
    g.pr.ZkontrolujPrvkyProjektu();
    for (size_t i = 0; i < prvky.size(); ++i) EXPECT_EQ(Chybna(prvky[i]), pripady[i].chyba) << pripady[i].co;
    // A drawing that does not mark faulty plants checks none.
    g.pr.Vykres.OdlisitChybne = false;
    EXPECT_FALSE(Chybna(g.Rostlina<tRostlina>(kListnac, 50, 0.5)));
}

TEST(ProtectionZoneCheck, MovesDeletionUndoAndRedoKeepTheFaultsTrue) {
    const tVsechnyDruhyPrvku druhy(RostlinyASite);
    tPasmovaZahrada g;
    tIngSite* s = g.Sit({{0, 0, 0}, {100, 0, 0}}, 3);
    auto* t = g.Rostlina<tRostlina>(kListnac, 50, 5);
    auto* u = g.Rostlina<tRostlina>(kListnac, 10, 20);
    auto* v = g.Rostlina<tSkupina>(kKer, 80, 20);
    EXPECT_FALSE(Chybna(t));
    // a plant moved into the zone and out again
    t->Move(50, 0.5);
    t->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_TRUE(Chybna(t));
    t->Move(50, 5);
    t->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_FALSE(Chybna(t));
    // the line moved onto the plants at y = 20: they are checked again
    const auto stav = [&] { return std::vector<bool>{Chybna(t), Chybna(u), Chybna(v)}; };
    g.pr.UndoProjektu().Backup1(g.pr.StavPudorysu(), s);
    s->Move(s->X, s->Y + 20);
    s->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(stav(), (std::vector<bool>{false, true, true}));
    // a plant checked after the line moved finds it at its new place
    auto* w = g.Rostlina<tRostlina>(kListnac, 30, 20.5);
    auto* x = g.Rostlina<tRostlina>(kListnac, 30, 0.5);
    EXPECT_TRUE(Chybna(w));
    EXPECT_FALSE(Chybna(x));
    g.pr.UndoProjektu().Undo(g.pr.StavPudorysu());
    s = dynamic_cast<tIngSite*>(g.pr.VsechnyPrvky[0]);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Y, 0);
    EXPECT_EQ(stav(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Chybna(w));
    EXPECT_TRUE(Chybna(x));
    g.pr.UndoProjektu().Redo(g.pr.StavPudorysu());
    EXPECT_EQ(stav(), (std::vector<bool>{false, true, true}));
    g.OverVse("redone");
    // the line deleted: no plant breaks a zone; undone, the faults are back
    g.pr.Vyber.Clear();
    g.pr.Vyber.Add(g.pr.VsechnyPrvky[0], false);
    ASSERT_NE(dynamic_cast<tIngSite*>(g.pr.Vyber[0]), nullptr);
    g.pr.ZrusPrvky(nullptr, &g.pr.Vyber);
    EXPECT_EQ(stav(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Chybna(w));
    g.pr.UndoProjektu().Undo(g.pr.StavPudorysu());
    EXPECT_EQ(stav(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Chybna(w));
}

TEST(ProtectionZoneCheck, RandomPlansAgreeWithTheWalkOverEveryElement) {
    const tVsechnyDruhyPrvku druhy(RostlinyASite);
    for (const unsigned seed : {1u, 2u}) {
        tPasmovaZahrada g;
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<double> poloha(0, 300), odchylka(-12, 12), sirka(0.5, 6), uhel(0, 6.3);
        std::uniform_int_distribution<int> druh(1, 7);
        std::vector<tIngSite*> site;
        const auto sit = [&] {
            const double x = poloha(rnd), y = poloha(rnd);
            std::vector<tVrchol> osa = {{0, 0, 0}};
            for (int k = 1 + int(rnd() % 3); k > 0; --k)
                osa.push_back({osa.back().xx + 4 * odchylka(rnd), osa.back().yy + 4 * odchylka(rnd), 0});
            tIngSite* s = g.Sit(osa, uint8_t(druh(rnd)), rnd() % 4 == 0 ? sirka(rnd) : 0, rnd() % 3 == 0 ? uhel(rnd) : 0);
            s->Move(x, y);
            s->Changed(tTypZmeny::chPresun, 0, 0);
            site.push_back(s);
        };
        const auto rostlina = [&]() -> tObjektQv* {
            const double x = poloha(rnd), y = poloha(rnd);
            switch (rnd() % 7) {
                case 0: return g.Rostlina<tSkupina>(kKer, x, y);
                case 1: return g.Rada(x, y, x + odchylka(rnd), y + odchylka(rnd));
                default: return g.Rostlina<tRostlina>(rnd() % 2 ? kListnac : kJehlicnan, x, y);
            }
        };
        // made one element at a time, lines coming now and then among the plants
        for (int i = 0; i < 20; ++i) sit();
        std::vector<tObjektQv*> rostliny;
        for (int i = 0; i < 1000; ++i) {
            rostliny.push_back(rostlina());
            if (i % 150 == 75) sit();
        }
        g.OverVse("made");
        // edits: plants and lines moved, a plant inserted in the middle of
        // the list, plants and a line deleted, a standard width changed
        for (int k = 0; k < 200; ++k) {
            tObjektQv* p = rostliny[rnd() % rostliny.size()];
            p->Move(p->GetX() + odchylka(rnd), p->GetY() + odchylka(rnd));
            p->Changed(tTypZmeny::chPresun, 0, 0);
            ASSERT_EQ(Chybna(p), g.ChybnaBezIndexu(p)) << "moved plant, seed " << seed;
        }
        for (int k = 0; k < 5; ++k) {
            tIngSite* s = site[rnd() % site.size()];
            s->Move(s->X + 2 * odchylka(rnd), s->Y + 2 * odchylka(rnd));
            s->Changed(tTypZmeny::chPresun, 0, 0);
        }
        g.OverVse("lines moved");
        const auto znovu = [&](const char* krok) {
            // every plant checked again on its own, as a change of each does
            for (tObjektQv* p : g.pr.VsechnyPrvky)
                if (dynamic_cast<tRostlinneCasti*>(p)) p->Changed(tTypZmeny::chPresun, 0, 0);
            g.OverVse(krok);
        };
        znovu("checked again after the lines moved");
        for (int k = 0; k < 100; ++k) {
            auto* t = new tRostlina(&g.pr);
            t->r->Rost = kListnac;
            t->X = poloha(rnd);
            t->Y = poloha(rnd);
            g.pr.VsechnyPrvky.Insert(int(rnd() % uint32_t(g.pr.VsechnyPrvky.Count())), t);
            t->SetRodic(&g.pr.VsechnyPrvky);
            t->Changed(tTypZmeny::chPresunBodu, 0, 0);
            ASSERT_EQ(Chybna(t), g.ChybnaBezIndexu(t)) << "inserted plant, seed " << seed;
        }
        g.pr.Vyber.Clear();
        for (int k = 0; k < 50; ++k) g.pr.Vyber.Add(rostliny[size_t(k) * 7], false);
        g.pr.Vyber.Add(site[3], false);
        g.pr.ZrusPrvky(nullptr, &g.pr.Vyber);
        g.OverVse("deleted");
        g.pr.Vykres.OchrannaPasma.NastavSirkuPasma(3, 4);
        g.pr.ZkontrolujPrvkyProjektu();
        g.OverVse("a standard width changed");
        znovu("checked again");
    }
}

TEST(ProtectionZoneCheck, DuplicatedPlantsAreCheckedAtTheirNewPlaces) {
    // A duplication pastes the copies one metre right and down and tells
    // each it was inserted: each copy holds the fault of its own place.
    const tVsechnyDruhyPrvku druhy(RostlinyASite);
    tPasmovaZahrada g;
    g.Sit({{0, 0, 0}, {100, 0, 0}}, 3);
    std::mt19937 rnd(8);
    std::uniform_real_distribution<double> x(0, 100), y(-3, 3);
    for (int i = 0; i < 300; ++i) g.Pridej<tRostlina>(kListnac, x(rnd), y(rnd));
    g.pr.Vyber.Clear();
    for (tObjektQv* p : g.pr.VsechnyPrvky)
        if (dynamic_cast<tRostlina*>(p)) g.pr.Vyber.Add(p, false);
    const int pred = g.pr.VsechnyPrvky.Count();
    g.pr.SchrankaProjektu().Duplikovat(nullptr);
    ASSERT_EQ(g.pr.VsechnyPrvky.Count(), pred + 300);
    g.OverVse("duplicated");
}

TEST(ProtectionZoneCheck, APlanWithoutLinesClearsTheFaultsItsPlantsWereSavedWith) {
    // The whole plan's check, as its opening makes it, with no line to ask:
    // a fault kept from before (the line deleted since) goes and the
    // project is marked changed.
    tPasmovaZahrada g;
    const std::vector<tObjektQv*> prvky = {g.Rostlina<tRostlina>(kListnac, 10, 10), g.Rostlina<tSkupina>(kKer, 20, 2),
                                           g.Rada(30, -5, 30, 5)};
    for (tObjektQv* p : prvky) {
        dynamic_cast<tRostlinneCasti*>(p)->r->Par |= tRostlinaObj::kKontrolaSelhala;
        ASSERT_TRUE(Chybna(p));
    }
    g.pr.SetZmeneno(false);
    EXPECT_EQ(g.pr.ZkontrolujVsechnyPrvky(), 0);
    for (tObjektQv* p : prvky) EXPECT_FALSE(Chybna(p));
    EXPECT_TRUE(g.pr.Zmeneno());
}

// A utility line changed re-checks only the plants near where it was and
// where it is; after each of a series of changes (moves near and far, a
// turn, a vertex moved, its own width, the check off while it moved, a
// deletion) every plant holds the fault a check of the whole plan gives it.
TEST(ProtectionZoneCheck, ALineChangedLeavesTheFaultsACheckOfThePlanGives) {
    const tVsechnyDruhyPrvku druhy(RostlinyASite);
    for (const unsigned seed : {3u, 4u}) {
        tPasmovaZahrada g;
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<double> poloha(0, 400), odchylka(-12, 12), sirka(0.5, 6), uhel(0, 6.3);
        std::vector<tIngSite*> site;
        for (int i = 0; i < 8; ++i) {
            std::vector<tVrchol> osa = {{0, 0, 0}};
            for (int k = 1 + int(rnd() % 3); k > 0; --k)
                osa.push_back({osa.back().xx + 4 * odchylka(rnd), osa.back().yy + 4 * odchylka(rnd), 0});
            tIngSite* s = g.Sit(osa, uint8_t(1 + i % 7), i % 3 == 0 ? sirka(rnd) : 0);
            s->Move(poloha(rnd), poloha(rnd));
            s->Changed(tTypZmeny::chPresun, 0, 0);
            site.push_back(s);
        }
        for (int i = 0; i < 3000; ++i) {
            const double x = poloha(rnd), y = poloha(rnd);
            switch (i % 7) {
                case 0: g.Rostlina<tSkupina>(kKer, x, y); break;
                case 1: g.Rada(x, y, x + odchylka(rnd), y + odchylka(rnd)); break;
                default: g.Rostlina<tRostlina>(kListnac, x, y); break;
            }
        }
        const auto faults = [&] {
            std::vector<bool> f;
            for (const tObjektQv* p : g.pr.VsechnyPrvky) f.push_back(Chybna(p));
            return f;
        };
        const auto overZmenu = [&](const std::string& krok) {
            const std::vector<bool> poZmene = faults();
            g.pr.ZkontrolujVsechnyPrvky();
            ASSERT_EQ(poZmene, faults()) << krok << ", seed " << seed;
        };
        overZmenu("made");
        for (int k = 0; k < 60; ++k) {
            tIngSite* s = site[size_t(k) % site.size()];
            const std::string krok = "change " + std::to_string(k);
            switch (k % 6) {
                case 0:
                case 1: s->Move(s->X + odchylka(rnd), s->Y + odchylka(rnd)); break;
                case 2: s->Move(poloha(rnd), poloha(rnd)); break;  // anywhere in the plan
                case 3: s->Uhel += uhel(rnd); break;
                case 4: s->Cara(0)->Vrcholy.back().xx += 3 * odchylka(rnd); break;
                case 5:
                    s->StdOchrPasmo = !s->StdOchrPasmo;
                    s->OchrPasmo = sirka(rnd);
                    break;
            }
            s->Changed(k % 6 < 3 ? tTypZmeny::chPresun : k % 6 == 4 ? tTypZmeny::chPresunBodu : tTypZmeny::chVlastnosti,
                       0, 0);
            overZmenu(krok);
        }
        // moved while the plan marks no faults, then again once it does
        g.pr.Vykres.OdlisitChybne = false;
        site[0]->Move(site[0]->X + 150, site[0]->Y);
        site[0]->Changed(tTypZmeny::chPresun, 0, 0);
        g.pr.Vykres.OdlisitChybne = true;
        g.pr.ZkontrolujVsechnyPrvky();
        site[0]->Move(site[0]->X - 150, site[0]->Y);
        site[0]->Changed(tTypZmeny::chPresun, 0, 0);
        overZmenu("moved after the marking was off");
        g.pr.Vyber.Clear();
        g.pr.Vyber.Add(site[1], false);
        g.pr.ZrusPrvky(nullptr, &g.pr.Vyber);
        overZmenu("deleted");
    }
}
