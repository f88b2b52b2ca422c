// The printed plant list of a legend: headings by the label kind and the
// report language, zero counts as "-", group captions and sums when the
// numbering is by groups, the grand total, and count columns left out.
#include <gtest/gtest.h>

#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "layout/plant_legend.h"
#include "layout/plant_list_report.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"

namespace {

using namespace plant_test;

struct SeznamRostlin : ::testing::Test {
    tZahrada z;
    tLegenda l;
    void SetUp() override {
        for (int i = 0; i < 3; ++i) z.Pridej<tRostlina>(kListnac)->r->Par |= tRostlinaObj::kNovaVysadba;
        z.Pridej<tRostlina>(kJehlicnan)->r->Par &= ~tRostlinaObj::kNovaVysadba;
        Sestav(l, z.pr, nullptr);
    }
    void TearDown() override { PlantDbSettings().JazykSestavy = 0; }
    QStringList Texty() {
        const tSestava s = SestavaSeznamuRostlin(z.pr, l);
        QStringList t;
        for (int i = 0; i < s.PocetStranek(); ++i) t << s.TextyStranky(i);
        return t;
    }
};

TEST_F(SeznamRostlin, CountsGroupsAndTotals) {
    z.pr.Cislovani.PoSkupinach = true;
    const QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Seznam rostlin použitých v projektu")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Číslo")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tilia cordata")));
    EXPECT_TRUE(t.contains(QStringLiteral("-")));  // no existing lime, no new pine
    EXPECT_EQ(t.count(QString::fromUtf8("Součet:")), 2);
    EXPECT_TRUE(t.contains(PlantCategoryName(0)));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celkový součet:")));
    EXPECT_TRUE(t.contains(QStringLiteral("4")));  // the grand total
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 1 z 1")));
}

TEST_F(SeznamRostlin, SlovakHeadingsAndTheAbbreviationHeading) {
    PlantDbSettings().JazykSestavy = 1;
    z.pr.Cislovani.PouzivatZkratky = true;
    QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Zoznam rastlín použitých v projekte")));
    EXPECT_TRUE(t.contains(QStringLiteral("Skratka")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Číslo")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Jestvujúce")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celková suma:")));
    PlantDbSettings().JazykSestavy = 0;
    t = Texty();
    EXPECT_TRUE(t.contains(QStringLiteral("Zkratka")));
}

TEST_F(SeznamRostlin, CountColumnsFollowTheirFlags) {
    l.TisknoutStavajici = l.TisknoutCelkem = false;
    QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Nové")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Stávající")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celkový součet:")));
    l.TisknoutNove = false;
    t = Texty();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Celkový součet:")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Součet:")));
}

}  // namespace
