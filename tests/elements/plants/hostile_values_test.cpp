// Plant elements with values no dialog writes (not numbers, sizes and
// densities the dialogs refuse, kinds and marks no list offers, crown
// outlines the editor cannot make), saved in a project and on the clipboard
// as another program could: the project opens and the paste goes in, every
// value read is one the element can draw, and a redraw of the element close
// up and of its whole extent, and a hit test, each take under a second
// (tests/support/hostile_values.h). Spacings and densities a dialog does
// take are kept, also over outlines where they make a billion plants.
#include <gtest/gtest.h>

#include "elements/plants/hostile_plant_cases.h"

using namespace plant_test;

namespace {

class PlantHostileValues : public testing::TestWithParam<size_t> {
protected:
    tSluzbyPripaduRostlin fSluzby;
};

TEST_P(PlantHostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    OverNepratelskyPripad(PripadyRostlin()[GetParam()]);
}

TEST_P(PlantHostileValues, HitTestWithinASecond) {
    const tNepratelskyPripad& c = PripadyRostlin()[GetParam()];
    tProjekt pr;
    bool ok = false;
    tObjektQv* e = c.Prvek(&pr);
    pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
    e->Changed(tTypZmeny::chVlastnosti, 0, 0);
    const tCasProcesoru t;
    e->PripravBBox2D();
    for (double x : {0.0, 3.0, 4999.0, 45000.0}) (void)e->HowFar(x, 0.5);
    EXPECT_LT(t.Ms(), kCasNepratelskehoPripaduMs) << c.Nazev;
}

// The counts and areas the plantings keep are made anew whenever the
// element is added to a project: read alone, one that is none reads as none.
TEST(PlantHostileValues, StoredCountsAndAreasThatAreNoneReadAsNone) {
    InstalujPrvkyRostlin();
    const auto precti = [](const tObjektQv& zdroj, tObjektQv& cil) {
        tMemoryStream s;
        zdroj.Put(s);
        s.SetPosition(0);
        cil.Get(s);
        EXPECT_EQ(s.BytesLeft(), 0);
    };
    for (const auto& [pocet, plocha] : {std::pair{-7, kNan}, {int32_t(-2000000000), -1e300}, {0, 1e300}}) {
        tSkupina g, g2;
        g.PocetRostlin = pocet;
        g.PlochaSkupiny = plocha;
        precti(g, g2);
        EXPECT_EQ(g2.PocetRostlin, 0);
        EXPECT_EQ(g2.PlochaSkupiny, 0);
        tZahon z, z2;
        z.PocetRostlin = pocet;
        z.PlochaZahonu = plocha;
        precti(z, z2);
        EXPECT_EQ(z2.PocetRostlin, 0);
        EXPECT_EQ(z2.PlochaZahonu, 0);
        tRadovaVysadba r, r2;
        r.PocetRostlin = pocet;
        precti(r, r2);
        EXPECT_EQ(r2.PocetRostlin, 0);
    }
    tSkupina g, g2;
    g.PocetRostlin = 923760430;  // a billion plants' grid is counted, though not drawn
    g.PlochaSkupiny = 80000;
    precti(g, g2);
    EXPECT_EQ(g2.PocetRostlin, 923760430);
    EXPECT_EQ(g2.PlochaSkupiny, 80000);
}

// A grid or row of more plants than a drawing can hold lays out none; one
// just within the bounds lays out every plant.
TEST(PlantHostileValues, AGridOrRowBeyondItsBoundLaysOutNoPlantsAndOneWithinItAll) {
    InstalujPrvkyRostlin();
    const auto rostlin = [](const auto& rozmisti) {
        int64_t n = 0;
        rozmisti([&n](double, double) { ++n; });
        return n;
    };
    tSkupina g;
    Obrys(g, {{-5000, -4}, {-5000, 4}, {5000, 4}, {5000, -4}});
    g.Spon = 1;
    EXPECT_EQ(rostlin([&](const auto& f) { g.Rozmisti(nullptr, 0, 0, 0, f); }), 0);
    Obrys(g, {{-40, -40}, {-40, 40}, {40, 40}, {40, -40}});
    g.Spon = 10;
    EXPECT_NEAR(double(rostlin([&](const auto& f) { g.Rozmisti(nullptr, 0, 0, 0, f); })), 6400 / 0.01 / 0.866, 2000);
    tZahon z;
    Obrys(z, {{-4500, -0.9}, {-4500, 0.9}, {4500, 0.9}, {4500, -0.9}});
    z.KsNaM2 = 1000;
    EXPECT_EQ(rostlin([&](const auto& f) { z.Rozmisti(nullptr, 0, 0, 0, f); }), 0);
    tRadovaVysadba r;
    Cara(r, {{-45000, 0}, {45000, 0}});
    r.Spon = 1;
    EXPECT_EQ(rostlin([&](const auto& f) { r.PoziceRostlin(nullptr, 0, 0, 0, false, f); }), 0);
    Cara(r, {{-100, 0}, {99.9, 0}});
    EXPECT_EQ(rostlin([&](const auto& f) { r.PoziceRostlin(nullptr, 0, 0, 0, false, f); }), 19991);
}

INSTANTIATE_TEST_SUITE_P(PlantElements, PlantHostileValues, testing::Range<size_t>(0, PripadyRostlin().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return NazevNepratelskehoPripadu(PripadyRostlin(), i.param);
                         });

}  // namespace
