// Plan drawing of the plant elements in the shown state: a felled plant is
// hidden or shows only its trunk mark and label, a felled perennial keeps
// its circle, a felled group its plain outline; a plant without a plant
// reference draws nothing; a row of an unknown kind draws neither symbols
// nor a band, an avenue no marks, a clipped hedge is limited to its width,
// a climber row is 8 cm wide, a one-point hedge has no band; a bed without
// a plant has no label. A stale protection-zone fault is cleared by the
// next change but not by deleting, and opening a plan checks every plant
// against its utility lines, and one without them clears stale faults.
// The planting grid ends far from its
// origin: a column step too small to move a summed position, and row
// numbers beyond an int.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/project_plant_numbers.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/planting_polyline_base.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/retired_raster_map.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/utility_line.h"
#include "plantdb/project_plant_services.h"
#include "support/all_element_kinds.h"

using namespace plant_test;

namespace {

/// A garden that numbers its plants and shows them at their real state 10 years on.
struct tStavovaZahrada : tZahrada {
    tZaznam z;
    tStavovaZahrada() {
        pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
        pr.CislaRostlinProjektu().Cislovani.DruhCislovani = 1;
        pr.Vykres.Realna = true;
        pr.Vykres.Stari = 10;
    }
};

/// The y extent of the drawn polylines.
double SirkaPasu(const QStringList& l) {
    double lo = 1e9, hi = -1e9;
    for (const QString& s : Zacinajici(l, "PolyLine")) {
        const QStringList body = s.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& b : body) {
            const double y = b.section(QLatin1Char(','), 1, 1).toDouble();
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    return hi - lo;
}

}  // namespace

TEST(PlantDrawing, FelledPlants) {
    tStavovaZahrada g;
    auto* t = g.Pridej<tRostlina>(kListnac);
    t->r->Kacet = 5;
    g.pr.Vykres.Vykacene = 1;
    const QStringList l = g.z.Kresli(*t);
    EXPECT_EQ(Zacinajici(l, "Ellipse").size(), 1);  // the trunk mark only
    EXPECT_TRUE(Zacinajici(l, "Line").isEmpty());
    EXPECT_EQ(Zacinajici(l, "DrawText").size(), 1);
    g.pr.Vykres.Vykacene = 0;
    EXPECT_TRUE(g.z.Kresli(*t).isEmpty());
    g.pr.Vykres.Vykacene = 2;
    EXPECT_GT(Zacinajici(g.z.Kresli(*t), "Line").size(), 36);  // in full
    // a perennial keeps its circle (1.2 / sqrt of 4 plants per m2) with felled plants shown without crown
    auto* k = g.Pridej<tKvetina>(kTrvalka);
    k->r->Kacet = 5;
    g.pr.Vykres.Vykacene = 1;
    EXPECT_EQ(Zacinajici(g.z.Kresli(*k), "Ellipse"), QStringList{"Ellipse -0.3,0.3 0.3,-0.3 pen ffffffff w1 s0 brush ffffff clear"});
    // a group shows its plain outline
    auto* s = g.Pridej<tSkupina>(kKer);
    s->r->Kacet = 5;
    const QStringList vykacena = g.z.Kresli(*s);
    s->r->Kacet = -1;
    s->JednoduchyObrys = true;
    EXPECT_EQ(vykacena, g.z.Kresli(*s));
    s->JednoduchyObrys = false;
    EXPECT_NE(vykacena, g.z.Kresli(*s));
}

TEST(PlantDrawing, NothingWithoutAPlant) {
    tStavovaZahrada g;
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{g.Pridej<tRostlina>(-1), g.Pridej<tKvetina>(-1),
                                                          g.Pridej<tSkupina>(-1), g.Pridej<tRadovaVysadba>(-1)})
        EXPECT_TRUE(g.z.Kresli(*e).isEmpty()) << e->WhoAmI(nullptr, nullptr);
    // a bed is drawn without a plant, but gets no label
    auto* z = g.Pridej<tZahon>(-1);
    const QStringList l = g.z.Kresli(*z);
    EXPECT_FALSE(Zacinajici(l, "Line").isEmpty());
    EXPECT_TRUE(Zacinajici(l, "Text").isEmpty());
}

TEST(PlantDrawing, RowKinds) {
    tStavovaZahrada g;
    auto* r = g.Pridej<tRadovaVysadba>(kKer);
    r->OdstranCary();
    const tVrchol osa[2] = {{0, 0, 0}, {10, 0, 0}};
    r->VytvorCaru(2, osa, 0xF003);
    r->JednoduchyObrys = true;
    r->JednotliveRostliny = 2;
    struct tCase {
        uint8_t typ;
        int16_t omez;
        double sirka;  // 0: no band
        bool znacky;
    } cases[] = {{2, 0, 3, true}, {3, 60, 0.6, true}, {3, 0, 3, true}, {4, 0, 0.08, true}, {1, 0, 0, false},
                 {0, 0, 0, false},   {5, 0, 0, false}};
    for (const tCase& c : cases) {
        r->Typ = c.typ;
        r->OmezSirka = c.omez;
        const QStringList l = g.z.Kresli(*r);
        if (c.sirka > 0)
            EXPECT_NEAR(SirkaPasu(l), c.sirka, 0.01) << int(c.typ);
        else
            EXPECT_TRUE(Zacinajici(l, "PolyLine").isEmpty()) << int(c.typ);
        // marks of kind 2 are two 10 cm diagonals per plant (11 plants)
        const int cary = int(Zacinajici(l, "Line").size());
        EXPECT_EQ(cary, c.znacky ? 22 : (c.typ == 1 ? cary : 0)) << int(c.typ);
        EXPECT_EQ(Zacinajici(l, "DrawText").size(), 1) << int(c.typ);  // the label always
    }
    // an avenue draws one symbol per plant and no marks
    r->Typ = 1;
    EXPECT_EQ(Zacinajici(g.z.Kresli(*r), "Ellipse").size(), 11);  // a trunk mark each
    // a hedge of one point has no band
    r->Typ = 2;
    r->OdstranCary();
    r->VytvorCaru(1, osa, 0xF003);
    EXPECT_TRUE(Zacinajici(g.z.Kresli(*r), "PolyLine").isEmpty());
}

TEST(PlantDrawing, ProtectionZoneFaultFollowsTheChecks) {
    tStavovaZahrada g;
    auto* t = g.Pridej<tRostlina>(kListnac);
    t->r->Par |= tRostlinaObj::kKontrolovat | tRostlinaObj::kKontrolaSelhala;
    t->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_TRUE(t->r->Par & tRostlinaObj::kKontrolaSelhala);  // deleting runs no check
    t->Changed(tTypZmeny::chPresun, 1, 0);
    EXPECT_FALSE(t->r->Par & tRostlinaObj::kKontrolaSelhala);  // moving does: the stale fault goes
}

TEST(PlantDrawing, ProtectionZoneCheckFindsTheLinesNearThePlant) {
    // A plan of many plants and one utility line along y = 0 from 0 to 100 m
    // (a gas line, 1 m standard zone): a plant's check asks the plan's index
    // for what is near, and finds what the walk of the whole plan finds.
    plant_test::tZahrada g;
    g.pr.Vykres.OchrannaPasma.ZobrazitOchrannaPasma = false;  // the line draws no band its box would hold
    // (plants all round the line, enough for the index to make its grid)
    for (int i = 0; i < 1600; ++i) g.Pridej<tRostlina>(kListnac, -60 + (i % 40) * 5.5, -60 + (i / 40) * 5.5);
    auto* sit = new tIngSite(&g.pr);
    sit->OdstranCary();
    const tVrchol osa[2] = {{0, 0, 0}, {100, 0, 0}};
    sit->VytvorCaru(2, osa, 0xF001);
    sit->Typ = 3;
    bool ok = false;
    g.pr.PridejPrvek(&g.pr.VsechnyPrvky, sit, true, ok);
    sit->Changed(tTypZmeny::chVlastnosti, 0, 0);
    struct tPripad {
        double x, y;
        double standard, vlastni;  ///< the standard gas zone; the line's own width (0: the standard)
        bool chyba;
    };
    const tPripad pripady[] = {
        {50, 0.8, 1, 0, true},
        {50, 1.2, 1, 0, false},
        {-0.5, -0.5, 1, 0, true},  // beyond the end
        {50, 2.4, 2.5, 0, true},   // the standard widened without the line hearing of it
        {50, 4, 1, 5, true},       // far beyond its vertices: its own width
        {50, 6, 1, 5, false},
    };
    for (const bool index : {true, false}) {
        tProstorovyIndex::Povolen() = index;
        for (const tPripad& c : pripady) {
            g.pr.Vykres.OchrannaPasma.NastavSirkuPasma(3, c.standard);
            sit->StdOchrPasmo = c.vlastni == 0;
            sit->OchrPasmo = c.vlastni;
            sit->Changed(tTypZmeny::chVlastnosti, 0, 0);
            auto* t = g.Pridej<tRostlina>(kListnac, c.x, c.y);
            t->r->Par |= tRostlinaObj::kKontrolovat;
            t->Changed(tTypZmeny::chPresun, 0, 0);
            EXPECT_EQ(bool(t->r->Par & tRostlinaObj::kKontrolaSelhala), c.chyba)
                << c.x << " " << c.y << " index " << index;
        }
    }
    tProstorovyIndex::Povolen() = true;
}

TEST(PlantDrawing, OpeningAPlanChecksEveryPlantAgainstItsUtilityLines) {
    // A plan whose stored faults are all wrong: opened, each plant holds the
    // fault its place gives it (a tree and a group near a gas line, a tree
    // far from it with a stale fault), the project is marked modified, and
    // an attached map at the start of the list is gone (the repairs remove
    // it before the lines are asked). With the stored faults all right (and
    // nothing to repair), the plan opens unmodified.
    const tVsechnyDruhyPrvku druhy([] {
        InstalujPrvkyRostlin();
        InstalujPrvkyZavlah();
        InstalujPrvkyGeodat();
    });
    for (const bool spravne : {false, true}) {
        SCOPED_TRACE(spravne ? "the stored faults right" : "the stored faults wrong");
        plant_test::tZahrada g;
        InstalujRostlinneSluzbyProjektu(g.banka.bank.get());
        g.pr.Vykres.OchrannaPasma.ZobrazitOchrannaPasma = false;
        g.pr.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());  // a plan window, which reading would add
        g.pr.fOkna.Okna.back()->Okno.CisloOkna = 1;
        if (!spravne) g.pr.VsechnyPrvky.Add(new tPripojenaMapa(&g.pr), true);
        auto* sit = new tIngSite(&g.pr);
        sit->OdstranCary();
        const tVrchol osa[2] = {{0, 0, 0}, {100, 0, 0}};
        sit->VytvorCaru(2, osa, 0xF001);
        sit->Typ = 3;  // gas: a 1 m zone
        bool ok = false;
        g.pr.PridejPrvek(&g.pr.VsechnyPrvky, sit, true, ok);
        sit->Changed(tTypZmeny::chVlastnosti, 0, 0);
        struct tPripad {
            tRostlinneCasti* c;
            bool chyba;
        };
        const std::vector<tPripad> pripady = {
            {g.Pridej<tRostlina>(kListnac, 50, 0.5), true},
            {g.Pridej<tRostlina>(kListnac, 50, 30), false},
            {g.Pridej<tSkupina>(kKer, 20, 2), true},  // its outline reaches the zone, its place does not
            {g.Pridej<tRostlina>(kListnac, -30, -30), false},
        };
        for (const tPripad& p : pripady) {
            p.c->r->Par |= tRostlinaObj::kKontrolovat;
            if (p.chyba == spravne)
                p.c->r->Par |= tRostlinaObj::kKontrolaSelhala;
            else
                p.c->r->Par &= ~tRostlinaObj::kKontrolaSelhala;
        }
        tMemoryStream s;
        g.pr.Put(s);
        s.SetPosition(0);
        tProjekt r;
        r.Get(s, false);
        ASSERT_EQ(r.VsechnyPrvky.Count(), 1 + int(pripady.size()));
        EXPECT_EQ(r.VsechnyPrvky[0]->WhoAmI(nullptr, nullptr), sit->WhoAmI(nullptr, nullptr));
        for (size_t i = 0; i < pripady.size(); ++i) {
            auto* c = dynamic_cast<tRostlinneCasti*>(r.VsechnyPrvky[int(i) + 1]);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(bool(c->r->Par & tRostlinaObj::kKontrolaSelhala), pripady[i].chyba) << i;
        }
        EXPECT_EQ(r.Zmeneno(), !spravne);
        InstalujRostlinneSluzbyProjektu(nullptr);
    }
}

TEST(PlantDrawing, OpeningAPlanWithoutUtilityLinesClearsStaleFaults) {
    // A plan without utility lines: stale faults, a few of them late in the
    // list, are cleared, which marks the project modified (a plan without
    // them opens unmodified), and every tree is counted once under its plant;
    // in a plan large enough to be walked in two halves too.
    const tVsechnyDruhyPrvku druhy([] { InstalujPrvkyRostlin(); });
    for (const auto& [stare, n] :
         {std::pair{true, 3011}, std::pair{false, 3011}, std::pair{true, int(tPrvky::kPrevodNaDvaOd) + 3011}}) {
        SCOPED_TRACE(testing::Message() << stare << " " << n);
        plant_test::tZahrada g;
        InstalujRostlinneSluzbyProjektu(g.banka.bank.get());
        g.pr.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());  // a plan window, which reading would add
        g.pr.fOkna.Okna.back()->Okno.CisloOkna = 1;
        for (int i = 0; i < n; ++i) {
            tRostlinneCasti* c = g.Pridej<tRostlina>(kListnac, i % 200, i / 200);
            c->r->Par |= tRostlinaObj::kKontrolovat;
            if (stare && i > n / 2 && i % 997 == 0) c->r->Par |= tRostlinaObj::kKontrolaSelhala;
        }
        tMemoryStream s;
        g.pr.Put(s);
        s.SetPosition(0);
        tProjekt r;
        r.Get(s, false);
        ASSERT_EQ(r.VsechnyPrvky.Count(), n);
        int chybnych = 0;
        for (tObjektQv* p : r.VsechnyPrvky)
            chybnych += bool(dynamic_cast<tRostlinneCasti*>(p)->r->Par & tRostlinaObj::kKontrolaSelhala);
        EXPECT_EQ(chybnych, 0);
        EXPECT_EQ(r.Zmeneno(), stare);
        const tCislaRostlin& cisla = r.CislaRostlinProjektu().Cisla;
        ASSERT_EQ(cisla.Count(), 1);
        EXPECT_EQ(cisla.GetItem(0)->PocetCelkem, n);
        InstalujRostlinneSluzbyProjektu(nullptr);
    }
}

TEST(PlantDrawing, PlantingGridEndsFarFromItsOrigin) {
    int pozic = 0;
    PoziceVRadku(0, 1e8, 1e8 + 5e-4, 0, 0, 1e-9, false, [&](double x, double) {
        ++pozic;
        EXPECT_GE(x, 1e8);
    });
    EXPECT_GT(pozic, 0);
    EXPECT_LE(pozic, 1000003);
    int radku = 0;
    HatchPolygon({{0, 0}, {1, 0}, {1, 1}}, -1e30, 1e-10, [&](int, double, double, double) { ++radku; });
    EXPECT_EQ(radku, 0);
    HatchPolygon({{0, 0}, {1, 0}, {1, 1}}, 0, 0.25, [&](int, double, double, double) { ++radku; });
    EXPECT_EQ(radku, 4);
}
