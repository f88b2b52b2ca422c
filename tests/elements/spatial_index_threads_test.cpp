// The spatial index of a large plan finds its elements' rough boxes and
// files them in the cells on several threads: the grid it makes is the same
// as the main thread's alone
// (each position filed under the same rectangle, as rough or measured, each
// element left measured or not as before, every query answered alike), for
// the kinds with rough boxes among the others (which the main thread files
// after the workers), paths joined to paved areas among them, with and without the plant
// labels of a numbering, and with texts a worker cannot estimate (characters
// beyond the estimated ones, fonts of a few pixels), which the main thread
// then lays out.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/spatial_index.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/built/path_base.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "support/all_element_kinds.h"

namespace {

/// A park of n mixed elements, the same for the same seed.
void NaplnPark(plant_test::tZahrada& g, int n, bool aCislovani) {
    g.pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = aCislovani;
    g.pr.CislaRostlinProjektu().Cislovani.DruhCislovani = aCislovani ? 1 : 0;
    g.pr.Vykres.OdlisitChybne = false;
    std::mt19937 rnd(5);
    std::uniform_real_distribution<double> poloha(0, 150);
    static const uint16_t kDruhy[] = {kKodVolnyText, kKodKotaVykresu,    kKodSkupina,   kKodZahon,   kKodCesta,
                                      kKodRostlina,  kKodKresleniUsecka, kKodVolnyText, kKodKvetina, kKodZpevnenaPlocha};
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kDruhy[i % std::size(kDruhy)], &g.pr);
        e->VratitVychoziTvar();
        if (auto* s = dynamic_cast<tSkupina*>(e.get())) s->r->Rost = plant_test::kListnac;
        if (auto* z = dynamic_cast<tZahon*>(e.get())) z->r->Rost = plant_test::kTrvalka;
        if (auto* r = dynamic_cast<tRostlina*>(e.get())) r->r->Rost = plant_test::kListnac;
        if (auto* k = dynamic_cast<tKvetina*>(e.get())) k->r->Rost = plant_test::kTrvalka;
        if (auto* t = dynamic_cast<tVolnyText*>(e.get())) {
            switch (i % 5) {
                case 0: t->Text = QStringLiteral("Tilia cordata %1").arg(i); break;
                case 1: t->Text = QString::fromUtf8("Ωμέγα %1").arg(i); break;  // laid out
                case 2: t->Velikost = 0.01; t->Text = QStringLiteral("drobne"); break;  // a few pixels: laid out
                case 3: t->Text = QStringLiteral("Dva\nradky %1").arg(i); break;
                default: t->Text = QString::fromUtf8("Žluťoučký kůň %1").arg(i); t->Tucne = true;
            }
        }
        e->Move(poloha(rnd), poloha(rnd));
        tObjektQv* p = e.release();
        bool ok = false;
        g.pr.PridejPrvek(&g.pr.VsechnyPrvky, p, true, ok);
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
}

std::vector<tObjektQv*> Polozky(tPrvky& aSeznam) {
    std::vector<tObjektQv*> v;
    for (int i = 0; i < aSeznam.Count(); ++i) v.push_back(aSeznam[i]);
    return v;
}

struct tVlakenIndexu {
    explicit tVlakenIndexu(int n) { tProstorovyIndex::Vlaken() = n; }
    ~tVlakenIndexu() { tProstorovyIndex::Vlaken() = 0; }
};

}  // namespace

class SpatialIndexThreads : public ::testing::TestWithParam<bool> {};

TEST_P(SpatialIndexThreads, TheGridMadeOnSeveralThreadsIsTheMainThreadsOwn) {
    const tVsechnyDruhyPrvku druhy;
    constexpr int kPrvku = 1400;
    plant_test::tZahrada sam, vlakna;
    NaplnPark(sam, kPrvku, GetParam());
    NaplnPark(vlakna, kPrvku, GetParam());
    const std::vector<tObjektQv*> a = Polozky(sam.pr.VsechnyPrvky), b = Polozky(vlakna.pr.VsechnyPrvky);
    ASSERT_EQ(a.size(), b.size());
    tProstorovyIndex ia(&sam.pr.VsechnyPrvky), ib(&vlakna.pr.VsechnyPrvky);
    std::mt19937 rnd(9);
    std::uniform_real_distribution<double> roh(-10, 160), strana(0, 30);
    std::vector<tBoundingBox> dotazy;
    for (int i = 0; i < 200; ++i) {
        tBoundingBox q;
        const double x = roh(rnd), y = roh(rnd);
        q.x1 = float(x);
        q.y1 = float(y);
        q.x2 = float(x + strana(rnd));
        q.y2 = float(y + strana(rnd));
        dotazy.push_back(q);
    }
    {
        const tVlakenIndexu jedno(1);
        ia.Najdi(a, dotazy[0]);
    }
    {
        const tVlakenIndexu ctyri(4);
        ib.Najdi(b, dotazy[0]);
    }
    int hrubych = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [ra, ha] = ia.Zarazeni(int32_t(i));
        const auto [rb, hb] = ib.Zarazeni(int32_t(i));
        EXPECT_EQ(ha, hb);
        EXPECT_EQ(ra.x1, rb.x1);
        EXPECT_EQ(ra.y1, rb.y1);
        EXPECT_EQ(ra.x2, rb.x2);
        EXPECT_EQ(ra.y2, rb.y2);
        EXPECT_EQ(a[i]->BBox2DState, b[i]->BBox2DState);
        hrubych += hb;
    }
    // the texts, dimensions, plantings and paths go by their rough boxes
    EXPECT_GT(hrubych, kPrvku / 2);
    // paths joined to paved areas, whose rough boxes read those areas on the workers
    int napojenych = 0;
    for (tObjektQv* e : b)
        if (const auto* c = dynamic_cast<const tKomunikace0*>(e); c && e->WhoAmI(nullptr, nullptr) == kKodCesta)
            napojenych += c->kr[0] != 0 || c->kr[1] != 0;
    EXPECT_GT(napojenych, 10);
    for (const tBoundingBox& q : dotazy) EXPECT_EQ(ia.Najdi(a, q), ib.Najdi(b, q));
}

INSTANTIATE_TEST_SUITE_P(Numbering, SpatialIndexThreads, ::testing::Bool());
