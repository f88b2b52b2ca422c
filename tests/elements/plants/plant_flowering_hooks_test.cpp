// What the plant elements give the flowering overview: a tree, a row and a
// group add their plant as a woody plant when woody plants are wanted, a
// perennial its plant with its own flower colour and a bed its plant with
// the mixture's main colour when perennials are wanted; a bed without a
// plant adds nothing, and no element adds anything to no overview.
#include <gtest/gtest.h>

#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "plantdb/flowering_overview.h"

using namespace plant_test;

TEST(PlantFloweringHooks, EachPlantElementAddsItsPlantOfTheWantedKind) {
    tZahrada g;
    tPrehledKveteni p(g.banka.bank.get(), nullptr);
    auto* strom = g.Pridej<tRostlina>(kListnac);
    auto* rada = g.Pridej<tRadovaVysadba>(kKer);
    auto* skupina = g.Pridej<tSkupina>(kJehlicnan);
    auto* kvetina = g.Pridej<tKvetina>(kTrvalka);
    kvetina->BarvaKvetuBgra = 0xFF2040C0;
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{strom, rada, skupina, kvetina}) {
        e->ZapisBarvyKveteni(&p, false, false);
        e->ZapisBarvyKveteni(nullptr, true, true);
    }
    EXPECT_EQ(p.Count(), 0);
    kvetina->ZapisBarvyKveteni(&p, true, false);
    strom->ZapisBarvyKveteni(&p, false, true);
    EXPECT_EQ(p.Count(), 0);  // each only for its own kind

    strom->ZapisBarvyKveteni(&p, true, false);
    rada->ZapisBarvyKveteni(&p, true, false);
    skupina->ZapisBarvyKveteni(&p, true, false);
    kvetina->ZapisBarvyKveteni(&p, false, true);
    ASSERT_EQ(p.Count(), 4);
    EXPECT_NE(p.DejZaznamProRostlinu(kListnac), nullptr);
    EXPECT_NE(p.DejZaznamProRostlinu(kKer), nullptr);
    EXPECT_NE(p.DejZaznamProRostlinu(kJehlicnan), nullptr);
    ASSERT_NE(p.DejZaznamProRostlinu(kTrvalka), nullptr);
    EXPECT_EQ(p.DejZaznamProRostlinu(kTrvalka)->TrvalkaBarvyKvetu[0], 0xFF2040C0u);

    auto* zahon = g.Pridej<tZahon>(-1);
    zahon->ZapisBarvyKveteni(&p, true, true);
    EXPECT_EQ(p.Count(), 4);  // no plant, no row
    zahon->r->Rost = kTrvalka;
    zahon->BarvyKvetuBgra = {0xFF0000FF, 0xFF00FF00, 0, 0, 0};
    zahon->KvetyV = {10, 90, 0, 0, 0};
    zahon->ZapisBarvyKveteni(&p, false, true);
    EXPECT_EQ(p.Count(), 5);
    EXPECT_EQ(p[4].TrvalkaBarvyKvetu[0], zahon->HlavniBarvaKvetu());
}
