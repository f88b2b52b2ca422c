// Print layouts with values no dialog writes, opened from a project (and the
// plan print areas pasted too): sizes that are not numbers or beyond any
// sheet's take the default, and the sheet and its elements draw within a
// second (tests/support/hostile_values.h). A sheet of 10^14 mm drew four
// thousand billion fold marks before.
#include <gtest/gtest.h>

#include <limits>

#include "document/project_drawing.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/legend_table.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "plantdb/project_plant_services.h"
#include "support/hostile_values.h"

namespace {

// The list is built on the first call and shared by the instantiation, the test body and the name
// generator. Each case holds a name, a function that makes an element with bad or extreme values,
// and a check run on the element afterwards.
const std::vector<tNepratelskyPripad>& PripadyRozvrzeni() {
    static const std::vector<tNepratelskyPripad> p{
        {"plan_print_area_width_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tRamec(pr);
             o->Sirka = kNan;
             // NaN and 1e30 take different routes: NaN fails every ordered comparison, while 1e30
             // is an ordinary number that is merely too large. Both must end as 10.
             o->Vyska = 1e30;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tRamec>(e).Sirka, 10);
             EXPECT_EQ(Jako<tRamec>(e).Vyska, 10);
         }},
        {"plan_print_area_90_km_kept",
         [](tProjekt* pr) {
             auto* o = new tRamec(pr);
             // The counterpart of the case above: 90000 is large but must survive unchanged, so a
             // limit set too tight fails here.
             o->Sirka = 90000;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tRamec>(e).Sirka, 90000); }},
    };
    return p;
}

// The parameter is an index into PripadyRozvrzeni(), not the case itself.
class LayoutHostileValues : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
};

TEST_P(LayoutHostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    OverNepratelskyPripad(PripadyRozvrzeni()[GetParam()]);
}

// Range excludes its end, so two cases give the indexes 0 and 1, and a case added to the list gets
// its own test with no change here.
INSTANTIATE_TEST_SUITE_P(PlanPrintAreas, LayoutHostileValues, testing::Range<size_t>(0, PripadyRozvrzeni().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return NazevNepratelskehoPripadu(PripadyRozvrzeni(), i.param);
                         });

// This test shares the fixture only for its SetUp. It has no parameter, so GetParam() must not be
// called in it.
TEST_F(LayoutHostileValues, SheetOfAnAbsurdSizeOpensWithTheDefaultsAndDrawsWithinASecond) {
    // Declared outside the block so that the bytes outlive the source project; what is checked
    // below can come only from them.
    QByteArray projekt;
    {
        tProjekt zdroj;
        auto* r = new tRozvrzeniTisku(&zdroj);
        r->Sirka = std::numeric_limits<tMm4>::max();
        r->Vyska = std::numeric_limits<tMm4>::min();
        r->MinHorni = std::numeric_limits<tMm4>::max();
        r->PresahX = -std::numeric_limits<tMm4>::max();
        r->TisknoutHraniceA4 = true;
        r->ZobrazithraniceA4 = true;
        auto* o = new tOblastTiskuVTisku(&zdroj);
        o->Meritko = kNan;
        o->SirkaMm = 1e30;
        o->VyskaMm = -1e300;
        // The id is requested just before its element is added, so the second request below
        // already finds the first element in the list.
        o->SetIdPrvku(r->Prvky.DejVolneIdPrvku());
        r->Prvky.Add(o, true);
        auto* l = new tVlozenaLegenda(&zdroj);
        l->PolozkyVelikostPisma = kNan;
        l->HlavniNadpisVelikostPisma = 1e300;
        l->SirkySloupcu[1] = kNan;
        l->SetIdPrvku(r->Prvky.DejVolneIdPrvku());
        r->Prvky.Add(l, true);
        zdroj.Rozvrzeni.Add(r, true);
        tMemoryStream s;
        zdroj.Put(s);
        projekt = s.Data();
    }
    ZapisReproduktor("project_draw", QStringLiteral("layout_sheet_of_an_absurd_size.prj"), projekt);

    tProjekt otevreny;
    OtevriProjekt(otevreny, projekt, "sheet");
    ASSERT_EQ(otevreny.Rozvrzeni.Count(), 1);
    auto& r = dynamic_cast<tRozvrzeniTisku&>(*otevreny.Rozvrzeni[0]);
    // A freshly made sheet supplies the expected values, so the checks follow the defaults if
    // those change.
    const tRozvrzeniTisku vychozi(nullptr);
    EXPECT_EQ(r.Sirka, vychozi.Sirka);
    EXPECT_EQ(r.Vyska, vychozi.Vyska);
    EXPECT_EQ(r.MinHorni, vychozi.MinHorni);
    EXPECT_EQ(r.PresahX, vychozi.PresahX);
    ASSERT_EQ(r.Prvky.Count(), 2);
    // Elements are expected in the order they were added: print area first, legend second.
    const auto& o = dynamic_cast<tOblastTiskuVTisku&>(*r.Prvky[0]);
    EXPECT_EQ(o.Meritko, 100);
    EXPECT_EQ(o.SirkaMm, 150);
    EXPECT_EQ(o.VyskaMm, 150);
    const auto& l = dynamic_cast<tVlozenaLegenda&>(*r.Prvky[1]);
    const tVlozenaLegenda vychoziLegenda(nullptr);
    EXPECT_EQ(l.PolozkyVelikostPisma, vychoziLegenda.PolozkyVelikostPisma);
    EXPECT_EQ(l.HlavniNadpisVelikostPisma, vychoziLegenda.HlavniNadpisVelikostPisma);
    EXPECT_EQ(l.SirkySloupcu[1], vychoziLegenda.SirkySloupcu[1]);
    KresliAMer(otevreny, 0, 0, "sheet", [&r](tPlatno& k) {
        // The canvas is given the current sheet before anything is drawn, and each element
        // prepares its bounding box before it is displayed.
        k.AktRT = &r;
        KresliListRozvrzeni(k, r.SirkaMm(), r.VyskaMm(), true);
        for (tObjektQv* e : r.Prvky) {
            e->PripravBBox2D();
            e->Zobraz(k, e->GetX(), e->GetY(), 0);
        }
    });
}

}  // namespace
