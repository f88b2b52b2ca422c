// Annotation elements with values no dialog writes, opened from a project and
// pasted: sizes that are not numbers or beyond any drawing take the element's
// default, kinds and styles the dialog does not offer too, and each draws
// within a second (tests/support/hostile_values.h).
#include <gtest/gtest.h>

#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/annotation/title_block.h"
#include "plantdb/project_plant_services.h"
#include "support/all_element_kinds.h"
#include "support/hostile_values.h"

namespace {

// Each row holds the case name, a function that builds the damaged element and one that checks
// what became of it. The static table is built on the first call and then kept, so the range, the
// test names and the index in the test body all refer to the same rows. The functions capture
// nothing: a builder returns its new element by raw pointer and keeps no hold on it.
const std::vector<tNepratelskyPripad>& PripadyAnotaci() {
    static const std::vector<tNepratelskyPripad> p{
        {"dimension_kind_99_font_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tKotaVykresu(pr);
             // The refused choices don't share one replacement: kind 99 and unit -3 are expected
             // as 0, but horizontal alignment 9 as 2. Checks that reset everything to zero would
             // fail here.
             o->Druh = 99;
             o->Jednotka = -3;
             o->VelikostPisma = kNan;
             o->VelikostSipky = 1e30;
             // Finite but negative. The sizes of this case thus need three kinds of check: not a
             // number, too large and below the range.
             o->OdsazeniTextu = -1e300;
             o->ZarovnaniHorizontalni = 9;
             o->ZarovnaniVertikalni = 200;
             return o;
         },
         [](tObjektQv& e) {
             const auto& k = Jako<tKotaVykresu>(e);
             EXPECT_EQ(k.Druh, 0);
             EXPECT_EQ(k.Jednotka, 0);
             EXPECT_EQ(k.VelikostPisma, 0.75);
             EXPECT_EQ(k.VelikostSipky, 0.5);
             EXPECT_EQ(k.OdsazeniTextu, 0.1);
             EXPECT_EQ(k.ZarovnaniHorizontalni, 2);
             EXPECT_EQ(k.ZarovnaniVertikalni, 0);
         }},
        {"dimension_slope_kind_kept",
         [](tProjekt* pr) {
             auto* o = new tKotaVykresu(pr);
             // The counterpart of kind 99 above: a limit set so low that it refuses kind 10 or
             // unit 5 would turn real dimensions into another kind, and this case would catch it.
             o->Druh = 10;
             o->Jednotka = 5;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tKotaVykresu>(e).Druh, 10);
             EXPECT_EQ(Jako<tKotaVykresu>(e).Jednotka, 5);
         }},
        {"arc_radius_1e30_angles_not_numbers",
         [](tProjekt* pr) {
             auto* o = new tKresleniKruhovyOblouk(pr);
             // 1e30 is an ordinary finite double, so a check for NaN and infinity alone would let
             // it through.
             o->Polomer = 1e30;
             o->PocatecniUhelDeg = kNan;
             o->KoncovyUhelDeg = 1e300;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tKresleniKruhovyOblouk>(e);
             EXPECT_EQ(o.Polomer, 1.5);
             EXPECT_EQ(o.PocatecniUhelDeg, 45);
             EXPECT_EQ(o.KoncovyUhelDeg, 135);
         }},
        {"circle_radius_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tKresleniKruznice(pr);
             o->Polomer = kNan;
             // NaN compares unequal to everything, itself included, so the comparison with 1.5 can
             // pass only if the value was really replaced.
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKresleniKruznice>(e).Polomer, 1.5); }},
        {"circle_radius_90_km",
         [](tProjekt* pr) {
             auto* o = new tKresleniKruznice(pr);
             o->Polomer = 90000;  // kept: drawn with as many segments as the pixels show
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKresleniKruznice>(e).Polomer, 90000); }},
        {"curve_end_marks_1e300",
         [](tProjekt* pr) {
             auto* o = new tKresleniKrivka(pr);
             Cara(*o, {{0, 0}, {5, 5}, {10, 0}});
             // The end gets a mark as well as the bad size, so that the size belongs to a mark
             // that is there. The three vertices give the curve a real end to carry it.
             o->ZnackaNaKonciCary1 = tSipkaKoty::skSipkaUzkaPlna;
             o->ZnackaNaKonciVelikost = 1e300;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKresleniKrivka>(e).ZnackaNaKonciVelikost, 0.5); }},
        {"line_end_height_and_mark_not_numbers",
         [](tProjekt* pr) {
             auto* o = new tKresleniUsecka(pr);
             o->KonecVyska = kNan;
             o->ZnackaNaKonciCary2 = tSipkaKoty::skTeckaPlna;
             // Negating a NaN leaves a NaN. A check written as "below the minimum or above the
             // maximum" is false for it and would keep it.
             o->ZnackaNaKonciVelikost = -kNan;
             return o;
         },
         [](tObjektQv& e) {
             // An end height falls back to 0, which is a valid height, whereas the mark's size
             // falls back to a positive 0.5.
             EXPECT_EQ(Jako<tKresleniUsecka>(e).KonecVyska, 0);
             EXPECT_EQ(Jako<tKresleniUsecka>(e).ZnackaNaKonciVelikost, 0.5);
         }},
        {"free_text_size_not_a_number_box_1e30",
         [](tProjekt* pr) {
             auto* o = new tVolnyText(pr);
             o->Text = QStringLiteral("Zahrada\nnová");
             o->Velikost = kNan;
             o->MaxSirka = 1e30;
             o->MaxVyska = -1e300;
             o->Vynaseci = true;
             o->VelikostZnacky = 1e200;
             o->ZarovnaniX = 4;
             // One past 2, the highest vertical alignment drawn in the placement tests, so a limit
             // that is too wide by one fails here.
             o->ZarovnaniY = 3;
             return o;
         },
         [](tObjektQv& e) {
             const auto& t = Jako<tVolnyText>(e);
             EXPECT_EQ(t.Velikost, 1);
             EXPECT_EQ(t.MaxSirka, 20);
             EXPECT_EQ(t.MaxVyska, 5);
             EXPECT_EQ(t.VelikostZnacky, 0.5);
             EXPECT_EQ(t.ZarovnaniX, 0);
             EXPECT_EQ(t.ZarovnaniY, 0);
         }},
        {"free_text_a_nanometre_high_in_a_90_km_box",
         [](tProjekt* pr) {
             auto* o = new tVolnyText(pr);
             o->Text = QString(2000, QLatin1Char('m'));
             // Tiny but positive, and expected back unchanged. The 2000 characters take only some
             // millionths of a metre in a box 90000 m wide, so any work that grows with box width
             // divided by text height (9e13 here) would never end in time.
             o->Velikost = 1e-9;
             o->MaxSirka = 90000;
             o->Zalomit = true;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tVolnyText>(e).Velikost, 1e-9); }},
        {"north_arrow_style_99_diameter_1e30",
         [](tProjekt* pr) {
             auto* o = new tSeverka(pr);
             o->Typ = 99;
             o->Prumer = 1e30;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tSeverka>(e).Typ, 0);
             EXPECT_EQ(Jako<tSeverka>(e).Prumer, 3);
         }},
        {"north_arrow_last_style_kept",
         [](tProjekt* pr) {
             auto* o = new tSeverka(pr);
             // Guards the upper end of the styles: 99 must become 0, but 5 has to survive.
             o->Typ = 5;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSeverka>(e).Typ, 5); }},
        {"picture_size_not_a_number_scale_1e300",
         [](tProjekt* pr) {
             auto* o = new tObrazekVProjektu(pr);
             o->Sirka = kNan;
             o->Vyska = 1e30;
             o->ZadaneMeritko = 1e300;
             // The type is a number cast to the enumeration, and the bytes are just the
             // six-character GIF signature with no image behind it. The check expects tvoZadny, so
             // the signature must not lead to a picture type being picked.
             o->VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku(9), QByteArray("GIF89a"));
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tObrazekVProjektu>(e).Sirka, 6);
             EXPECT_EQ(Jako<tObrazekVProjektu>(e).Vyska, 4);
             EXPECT_EQ(Jako<tObrazekVProjektu>(e).ZadaneMeritko, 100);
             EXPECT_EQ(Jako<tObrazekVProjektu>(e).VlozenyObrazek.TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoZadny);
         }},
        {"surveying_baseline_font_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tMerickaPrimka(pr);
             o->VelikostPisma = kNan;
             // The fallback belongs to the element kind: 0.5 here, while the same field of the
             // dimension falls back to 0.75.
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tMerickaPrimka>(e).VelikostPisma, 0.5); }},
        {"title_block_width_1e30_columns_not_numbers",
         [](tProjekt* pr) {
             auto* o = new tPopisovePole(pr);
             o->Sirka = 1e30;
             o->StdVelikost = kNan;
             // One entry in each array is damaged, and only these entries are checked afterwards.
             o->PoziceSloupcu[2] = kNan;
             o->PoziceRadku[1][0] = 1e300;
             return o;
         },
         [](tObjektQv& e) {
             const auto& t = Jako<tPopisovePole>(e);
             // The expected values come from a fresh element instead of literals, so they follow a
             // change of the defaults. The constructor has to accept a null project for this.
             const tPopisovePole vychozi(nullptr);
             EXPECT_EQ(t.Sirka, vychozi.Sirka);
             EXPECT_EQ(t.StdVelikost, vychozi.StdVelikost);
             EXPECT_EQ(t.PoziceSloupcu[2], vychozi.PoziceSloupcu[2]);
             EXPECT_EQ(t.PoziceRadku[1][0], vychozi.PoziceRadku[1][0]);
         }},
    };
    return p;
}

class AnnotationHostileValues : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
    // Built with the fixture, hence before SetUp, and destroyed after the test. googletest makes a
    // new fixture for each case.
    tVsechnyDruhyPrvku fDruhy;
};

TEST_P(AnnotationHostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    OverNepratelskyPripad(PripadyAnotaci()[GetParam()]);
}

// The end of the range is excluded: 14 rows give the indices 0 to 13. A new row is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(AnnotationElements, AnnotationHostileValues,
                         testing::Range<size_t>(0, PripadyAnotaci().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             // googletest requires these names to be unique and made of letters,
                             // digits and underscores, which the case names in the table already
                             // keep to.
                             return NazevNepratelskehoPripadu(PripadyAnotaci(), i.param);
                         });

}  // namespace
