// The inventory scales and the intervention catalogue: stored values are
// 1-based rows (the urgency's codes start at 0), lines read "code -
// description" with an optional "-" first, values outside a scale have no
// code, and the catalogue is grouped into six headers with their items.
#include <gtest/gtest.h>

#include "plantsurvey/inventory_code_lists.h"

namespace {

TEST(InventoryCodeLists, ShortCodesAreTheRowsOfTheirScale) {
    struct {
        tInvStupnice s;
        int kod;
        const char* zkratka;
    } const pripady[] = {
        {tInvStupnice::NalehavostZasahu, 1, "0"},  {tInvStupnice::NalehavostZasahu, 4, "3"},
        {tInvStupnice::NalehavostZasahu, 0, ""},   {tInvStupnice::NalehavostZasahu, 5, ""},
        {tInvStupnice::NalehavostZasahu, 255, ""}, {tInvStupnice::PerspektivaStromu, 2, "b"},
        {tInvStupnice::FyziologickeStari, 5, "5"}, {tInvStupnice::EstetickyVyznam, -1, ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TdmInventarizace::DejZkratku(p.s, p.kod), QString::fromUtf8(p.zkratka)) << p.kod;
}

TEST(InventoryCodeLists, DisplayLinesPutTheEmptyLineFirstOnlyWhenAsked) {
    QStringList s;
    TdmInventarizace::DejSeznam(tInvStupnice::ZdravotniStav, &s, true);
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(s[0], QStringLiteral("-"));
    EXPECT_EQ(s[5], QString::fromUtf8("5 - havarijní/rozpadlý strom"));
    TdmInventarizace::DejSeznam(tInvStupnice::ZdravotniStav, &s, false);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], QString::fromUtf8("1 - výborný až dobrý"));
    TdmInventarizace::DejSeznam(tInvStupnice::ZdravotniStav, nullptr, true);  // nothing to fill
    EXPECT_EQ(TdmInventarizace::PocetRadku(tInvStupnice::PerspektivaStromu), 3);
}

TEST(InventoryCodeLists, TheCatalogueNamesItsInterventionsInSixGroups) {
    QString z, n, p;
    TdmInventarizace::PodrobnostiOZasahu(123, z, n, p);
    EXPECT_EQ(z, QStringLiteral("S-STR"));
    EXPECT_EQ(n, QString::fromUtf8("Instalace/oprava zastřešení dutiny"));
    EXPECT_EQ(p, QString::fromUtf8("Povinné uvedení počtu instalací"));
    TdmInventarizace::PodrobnostiOZasahu(16, z, n, p);
    EXPECT_TRUE(z.isEmpty() && n.isEmpty() && p.isEmpty());
    TdmInventarizace::PodrobnostiOZasahu(-1, z, n, p);  // a header is no intervention
    EXPECT_TRUE(n.isEmpty());

    std::vector<int> skupiny;
    QList<int> cisla;
    for (const tInvZasahKatalogu& k : TdmInventarizace::Katalog()) {
        if (k.Cislo < 1)
            skupiny.push_back(0);
        else {
            ASSERT_FALSE(skupiny.empty());
            ++skupiny.back();
            EXPECT_FALSE(cisla.contains(k.Cislo)) << k.Cislo;
            cisla << k.Cislo;
        }
    }
    EXPECT_EQ(skupiny, (std::vector<int>{15, 9, 8, 14, 7, 7}));
    EXPECT_EQ(yySadHodnoty().size(), 10);
    EXPECT_EQ(yySadHodnoty()[2], QStringLiteral("4,5"));
    EXPECT_EQ(yyDidHodnoty().size(), 6);
}

}  // namespace
