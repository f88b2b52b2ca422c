// Irrigation elements with values no dialog writes, opened from a project and
// pasted: sizes that are not numbers or beyond any network's take the
// element's default, a sprinkler kind or thread the dialog does not offer
// too, and each draws within a second (tests/support/hostile_values.h).
#include <gtest/gtest.h>

#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "irrigation/utility_line.h"
#include "plantdb/project_plant_services.h"
#include "support/all_element_kinds.h"
#include "support/hostile_values.h"

namespace {

// Each case has a name, a function that makes the element with its values, and a check of what is
// left of them after reading. The list is a static inside a function because the test registration
// below asks for its size during static initialization; it is built on the first call, whichever
// that is.
const std::vector<tNepratelskyPripad>& PripadyZavlah() {
    static const std::vector<tNepratelskyPripad> p{
        {"sprinkler_kind_7_radius_not_a_number",
         [](tProjekt* pr) {
             // Each field is wrong in its own way: enum values outside the offered ones,
             // not-a-number, a huge angle and a negative range. Each must fall back to its own
             // default without spoiling the others.
             auto* o = new tZavlahaPostrikovac(pr);
             o->Typ = tZavlahyTypPostrikovace(7);
             o->Zavit = tZavlahyTypZavitu(200);
             o->Polomer = kNan;
             o->UhelPostrikovace = 1e300;
             o->Dosah = -1e30;
             o->VelikostVPudoryse = kNan;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tZavlahaPostrikovac>(e);
             EXPECT_EQ(o.Typ, tpPostrikovacKruh);
             EXPECT_EQ(o.Zavit, tzZavitNezadany);
             EXPECT_EQ(o.Polomer, 4);
             EXPECT_EQ(o.UhelPostrikovace, 360);
             EXPECT_EQ(o.Dosah, 1.5);
             EXPECT_EQ(o.VelikostVPudoryse, 0.6);
         }},
        {"sprinkler_angles_beyond_a_full_circle",
         [](tProjekt* pr) {
             auto* o = new tZavlahaPostrikovac(pr);
             // Angles out of range are replaced, not reduced by whole turns: 720 would reduce to
             // 0, but the start angle becomes its default 20, and 90000 becomes 360.
             o->UhelPostrikovace = 90000;
             o->UhelOd = 720;
             o->UhelDo = 90000;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tZavlahaPostrikovac>(e);
             EXPECT_EQ(o.UhelPostrikovace, 360);
             EXPECT_EQ(o.UhelOd, 20);
             EXPECT_EQ(o.UhelDo, 360);
         }},
        {"sprinkler_angles_its_limit_check_keeps",
         [](tProjekt* pr) {
             auto* o = new tZavlahaPostrikovac(pr);
             // Negative angles within one turn are valid and must come back as they are, not
             // turned into 1 or 359.
             o->UhelPostrikovace = -359;
             o->UhelOd = -1;
             o->UhelDo = 360;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tZavlahaPostrikovac>(e);
             EXPECT_EQ(o.UhelPostrikovace, -359);
             EXPECT_EQ(o.UhelOd, -1);
             EXPECT_EQ(o.UhelDo, 360);
         }},
        {"sprinkler_rectangle_90_km_kept",
         [](tProjekt* pr) {
             auto* o = new tZavlahaPostrikovac(pr);
             o->Typ = tpPostrikovacObdelnik;
             // Large but finite sizes are the counterpart of the cases above: the reading must not
             // replace a value merely because it is unusual.
             o->Sirka = 90000;
             o->Delka = 90000;
             o->Cena = 1e8;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tZavlahaPostrikovac>(e);
             EXPECT_EQ(o.Typ, tpPostrikovacObdelnik);
             EXPECT_EQ(o.Sirka, 90000);
             EXPECT_EQ(o.Cena, 1e8);
         }},
        {"pipe_diameter_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tZavlahaPotrubi(pr);
             // The line itself is valid and 90 km long, so only the diameter is to be corrected,
             // while the drawing still has a long pipe to cope with.
             Cara(*o, {{0, 0}, {90000, 0}});
             o->PrumerPotrubi = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tZavlahaPotrubi>(e).PrumerPotrubi, 0.75); }},
        {"utility_line_band_1e30_pattern_scale_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tIngSite(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->Typ = 0;
             // With the standard zone switched off the element's own width applies, so the 1e30
             // would really be used if it were not replaced.
             o->StdOchrPasmo = false;
             o->OchrPasmo = 1e30;
             o->MeritkoCar = kNan;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tIngSite>(e).Typ, 1);
             EXPECT_EQ(Jako<tIngSite>(e).OchrPasmo, 1.0);
             EXPECT_EQ(Jako<tIngSite>(e).MeritkoCar, 1.0);
         }},
        {"utility_line_90_km_pattern_a_micrometre_long",
         [](tProjekt* pr) {
             auto* o = new tIngSite(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->Typ = 7;
             o->MeritkoCar = 1e-6;  // kept: the pattern is drawn no finer than a tenth
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tIngSite>(e).Typ, 7);
             // The tiny scale stays in the data; the limit belongs to the drawing alone, so
             // opening and saving a project does not change it.
             EXPECT_EQ(Jako<tIngSite>(e).MeritkoCar, 1e-6);
         }},
    };
    return p;
}

// The parameter is an index into PripadyZavlah, not the case itself, which holds functions that a
// test report could not print usefully.
class IrrigationHostileValues : public testing::TestWithParam<size_t> {
protected:
    // Runs before each case, so services or recorded messages left by another test do not reach
    // this one.
    void SetUp() override {
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
    // Constructed before SetUp and destroyed after the test body, so it is there for the whole of
    // opening, pasting and drawing.
    tVsechnyDruhyPrvku fDruhy;
};

TEST_P(IrrigationHostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    OverNepratelskyPripad(PripadyZavlah()[GetParam()]);
}

// The range excludes its end, so the seven cases get indexes 0 to 6 and a case added to the list
// is run without a change here.
INSTANTIATE_TEST_SUITE_P(IrrigationElements, IrrigationHostileValues, testing::Range<size_t>(0, PripadyZavlah().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             // The case's name becomes part of the test's name. Googletest accepts
                             // only letters, digits and underscores there and requires the names
                             // to be unique, which new cases must keep to.
                             return NazevNepratelskehoPripadu(PripadyZavlah(), i.param);
                         });

}  // namespace
