// The tree-model editor's rules without its window: the cubic and trunk
// thickness track bars both ways, the ten memory slots that outlive a
// window, the display size below the real-growth threshold, and the
// computation on its worker: the same tree as the plain growth for a seed,
// progress while it runs, and a stop that ends it early with the tree grown
// so far finished.
#include <gtest/gtest.h>

#include <QThread>
#include <chrono>

#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_editor.h"
#include "plantlook/tree_model_nodes.h"

namespace {

tTvar Koruna() {
    tTvar t;
    t.Pocet = 2;
    t.x = {20, 80, 0, 0, 0};
    t.y = {0, 85, 0, 0, 0};
    return t;
}

}  // namespace

TEST(TreeModelEditorBars, CubicBarsFollowTheCubeOfTheirPosition) {
    struct {
        int p;
        double v;
    } const pripady[] = {{0, 0}, {50, 12.5}, {-50, -12.5}, {100, 100}, {-100, -100}, {10, 0.1}};
    for (const auto& c : pripady) {
        EXPECT_NEAR(KubickaHodnotaPozice(c.p, -100, 100), c.v, 1e-9) << c.p;
        EXPECT_EQ(KubickaPoziceHodnoty(c.v, -100, 100), c.p) << c.v;
    }
    EXPECT_EQ(KubickaPoziceHodnoty(0.0000005, -100, 100), 0);
    EXPECT_EQ(KubickaPoziceHodnoty(1e6, -100, 100), 100);  // beyond the bar: its end
}

TEST(TreeModelEditorBars, TrunkThicknessBarIsOneInTheMiddleAndReciprocalBelow) {
    struct {
        int p;
        double v;
    } const pripady[] = {{0, 1}, {-100, 0.5}, {100, 2}, {900, 10}, {-900, 0.1}, {50, 1.5}};
    for (const auto& c : pripady) {
        EXPECT_NEAR(TloustkaKmenePozice(c.p), c.v, 1e-9) << c.p;
        EXPECT_EQ(PoziceTloustkyKmene(c.v), c.p) << c.v;
    }
    EXPECT_EQ(PoziceTloustkyKmene(0), 0);  // a thickness of 0 reads back as 1
    EXPECT_EQ(PoziceTloustkyKmene(-3), 0);
}

TEST(TreeModelEditorSlots, SlotsKeepCopiesAndIgnoreNumbersOutsideTheGrid) {
    tPametModeluStromu& p = PametModeluStromu();
    p.Vyprazdni();
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(4321);
    p.Uloz(7, d);
    d.SetAtraktoryPocet(5);
    ASSERT_NE(p.Slot(7), nullptr);
    EXPECT_EQ(p.Slot(7)->AtraktoryPocet(), 4321);
    for (int i : {0, 1, 6, 8, 10, 11, -1}) EXPECT_EQ(p.Slot(i), nullptr) << i;
    p.Uloz(0, d);
    p.Uloz(11, d);
    EXPECT_EQ(p.Slot(0), nullptr);
    p.Vyprazdni();
    EXPECT_EQ(p.Slot(7), nullptr);
}

TEST(TreeModelEditorSizes, ASizeBelowTheRealGrowthThresholdIsDrawnFromALargerModel) {
    struct {
        float s, r, m, k;
    } const pripady[] = {{20, 50, 35, 20.0f / 35}, {100, 50, 100, 1}, {50, 50, 50, 1}, {0, 50, 25, 0}};
    for (const auto& c : pripady) {
        float m = -1, k = -1;
        VelikostModeluProZobrazeni(c.s, c.r, m, k);
        EXPECT_FLOAT_EQ(m, c.m) << c.s;
        EXPECT_FLOAT_EQ(k, c.k) << c.s;
    }
}

TEST(TreeModelEditorComputation, TheWorkerGrowsTheSameTreeAsThePlainGrowth) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(600);
    tModelStromuPripravaJedince g;
    tModelStromuJedinec j;
    g.PripravCelyModel(d, j, Koruna(), 6, 9, 1234, {}, {});

    tVypocetModeluStromu v;
    v.Spust(d, Koruna(), 6, 9, 1234);
    EXPECT_TRUE(v.Bezi());
    d.SetAtraktoryPocet(5);  // the worker has its own copy
    tVypocetModeluStromu::tVysledek r = v.Vyzvedni();
    EXPECT_FALSE(v.Bezi());
    ASSERT_TRUE(r.Jedinec && r.Priprava);
    EXPECT_EQ(r.Jedinec->Zaznam(), j.Zaznam());
    EXPECT_EQ(r.Priprava->OptimalizovanyPocetUzlu, g.OptimalizovanyPocetUzlu);
    EXPECT_FALSE(r.Priprava->ByloPreruseno);
    EXPECT_GT(r.Sekundy, 0);
}

TEST(TreeModelEditorComputation, AStopEndsALongComputationEarlyWithAFinishedTree) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(100000);
    d.SetPrirustek(0.002f);
    tVypocetModeluStromu v;
    const auto start = std::chrono::steady_clock::now();
    v.Spust(d, Koruna(), 10, 12, 7);
    for (int i = 0; i < 400 && v.Postup() <= 0; ++i) QThread::msleep(5);
    EXPECT_FALSE(v.Hotovo());
    v.Prerus();
    tVypocetModeluStromu::tVysledek r = v.Vyzvedni();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    ASSERT_TRUE(r.Priprava);
    EXPECT_TRUE(r.Priprava->ByloPreruseno);
    EXPECT_FALSE(r.Priprava->Ukoncil);
    EXPECT_TRUE(r.Jedinec->JeZadany());
    EXPECT_GT(r.Priprava->PuvodniPocetUzlu, 0u);
}

TEST(TreeModelEditorComputation, AWindowThatGoesMidwayStopsItsWorker) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(100000);
    d.SetPrirustek(0.002f);
    const auto start = std::chrono::steady_clock::now();
    {
        tVypocetModeluStromu v;
        v.Spust(d, Koruna(), 10, 12, 7);
        QThread::msleep(20);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}
