// A project's paths, junction and paved area together: the kinds are
// registered under their type codes; a garden with a path joined to a
// junction and to a paved area, a second path at the junction and a row of
// stepping stones saves and reopens byte-identical through the element
// list, with every join still in step on both sides.
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "elements/built/built_test_support.h"
#include "elements/built/register_built_elements.h"

using namespace built_test;


TEST(BuiltProject, KindsAreRegisteredUnderTheirTypeCodes) {
    RegisterBuiltElements();
    for (const uint16_t kod : {kKodCesta, kKodKrizovatka, kKodZpevnenaPlocha}) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, nullptr);
        ASSERT_TRUE(e) << kod;
        EXPECT_EQ(e->WhoAmI(nullptr, nullptr), kod);
    }
}

TEST(BuiltProject, JoinsOfTheExampleGarden) {
    tUkazkovaZahrada z;
    EXPECT_EQ(z.spojka->kr[0], z.krizovatka->IdPrvku());
    EXPECT_EQ(z.spojka->kr[1], z.plocha->IdPrvku());
    EXPECT_EQ(z.jizni->kr[1], z.krizovatka->IdPrvku());
    EXPECT_EQ(z.kameny->kr[0], 0);  // stones never join
    EXPECT_EQ(z.krizovatka->Cesty.size(), 2u);
    EXPECT_EQ(z.krizovatka->DejPocetCar(), 2);
    EXPECT_EQ(z.plocha->Cesty.size(), 1u);
    EXPECT_EQ(z.plocha->DejPocetCar(), 2);
}

TEST(BuiltProject, SaveAndReopenIsByteIdentical) {
    RegisterBuiltElements();
    tUkazkovaZahrada z;
    tMemoryStream s;
    z.prvky.Put(s, true);
    s.SetPosition(0);
    tFakeProjekt pr;
    tVlastnenePrvky znovu(&pr, nullptr, nullptr);
    znovu.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_EQ(znovu.Count(), z.prvky.Count());
    tMemoryStream t;
    znovu.Put(t, true);
    EXPECT_EQ(t.Data().toHex(), s.Data().toHex());

    // the reopened joins point at the reopened elements on both sides
    auto* spojka = dynamic_cast<tCesta*>(znovu.NajdiPrvek(z.spojka->IdPrvku()));
    ASSERT_TRUE(spojka);
    auto* plocha = dynamic_cast<tZpevnenaPlocha*>(znovu.NajdiPrvek(spojka->kr[1]));
    ASSERT_TRUE(plocha);
    EXPECT_EQ(plocha->Cesty.front().Cislo, spojka->IdPrvku());
    EXPECT_NEAR(spojka->SpocitejPlochu(), z.spojka->SpocitejPlochu(), 1e-12);
    auto* kameny = dynamic_cast<tCesta*>(znovu.NajdiPrvek(z.kameny->IdPrvku()));
    ASSERT_TRUE(kameny);
    EXPECT_EQ(kameny->DejPocetSlapaku(), z.kameny->DejPocetSlapaku());
}

TEST(BuiltProject, NewPathsJunctionsAndAreasTakeTheRememberedPathMaterial) {
    struct tProjektSMaterialem : tFakeProjekt {
        tMaterial m;
        const tMaterial* DejCestaMaterial() const override { return &m; }
    } pr;
    pr.m.SetTextInt(17);
    const tCesta c(&pr);
    const tKrizovatka k(&pr);
    const tZpevnenaPlocha p(&pr);
    for (const tMaterial* m : {c.Material.get(), k.Material.get(), p.Material.get()}) {
        EXPECT_EQ(m->Typ, tTypMaterialu::tmTextInt);
        EXPECT_EQ(m->TextInt, 17);
    }
}
