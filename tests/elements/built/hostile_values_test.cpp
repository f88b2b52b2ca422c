// Built elements with values no dialog writes (not numbers, sizes far beyond
// any garden, spacings far below a pixel), saved in a project and on the
// clipboard as another program could: the project opens and the paste goes
// in, every value read is one the element can draw, and a redraw of the
// element close up and of its whole extent takes under a second.
//
// With FLORVANE_WRITE_REPRODUCERS set to a folder, the files are written to
// its project_draw/ and clipboard_elements/ sub-folders, as the fuzz
// targets' kept reproducers are.
#include <gtest/gtest.h>

#include "elements/built/climbing_frame.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/fences.h"
#include "elements/built/flag.h"
#include "elements/built/garden_wall.h"
#include "elements/built/boulder.h"
#include "elements/built/building.h"
#include "elements/built/gazebo.h"
#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/paved_area.h"
#include "elements/built/plinth_fence.h"
#include "elements/built/footbridge.h"
#include "elements/built/other_building.h"
#include "elements/built/plant_arch.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/stairs.h"
#include "elements/built/standing_picture.h"
#include "elements/built/water.h"
#include "plantdb/project_plant_services.h"
#include "support/hostile_values.h"

namespace {

// Each case is a title, a function that makes an element with bad values, and a check on the
// element as it is read back. A check expects either the field's fallback value, when the number
// is refused, or the number itself, when it is kept and the drawing has to cope with it. The table
// is built on the first call and then shared, so gtest can ask for its size while registering
// tests; the elements themselves are made only when a case's function is called.
const std::vector<tNepratelskyPripad>& Pripady() {
    static const std::vector<tNepratelskyPripad> p{
        {"plant_arch_two_billion_inner_tubes",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             // Close to the largest 32-bit integer, 2147483647. The read turns it into 0, while
             // the million of the next case is kept, so the limit lies between the two.
             o->PocetVnitrnichTrubek = 2000000000;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).PocetVnitrnichTrubek, 0); }},
        {"plant_arch_million_inner_tubes",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             o->PocetVnitrnichTrubek = 1000000;  // kept: drawn as the pixels can show it
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).PocetVnitrnichTrubek, 1000000); }},
        {"plant_arch_width_1e30",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             // Two kinds of bad number in one record: a finite one that is far too large and one
             // that is not a number. Each field has to fall back on its own, to 1.2 and to 0.6.
             o->Sirka = 1e30;
             o->VyskaOblouku = kNan;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tObloukProRostliny>(e).Sirka, 1.2);
             EXPECT_EQ(Jako<tObloukProRostliny>(e).VyskaOblouku, 0.6);
         }},
        {"plant_arch_crossbars_a_micrometre_apart",
         [](tProjekt* pr) {
             auto* o = new tObloukProRostliny(pr);
             // The width has to survive the read, or the redraw would meet a small arch and prove
             // nothing about closely spaced crossbars.
             o->Sirka = 90000;
             o->VzdalenostPricek = 0.001;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tObloukProRostliny>(e).Sirka, 90000); }},
        {"climbing_frame_width_1e8",
         [](tProjekt* pr) {
             auto* o = new tProlezacka(pr);
             // Finite, yet refused: the read gives 3.0. The 90000 of the next case is kept, so a
             // change of the limit must leave it between these two.
             o->Sirka = 1e8;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tProlezacka>(e).Sirka, 3.0); }},
        {"climbing_frame_width_90_km",
         [](tProjekt* pr) {
             auto* o = new tProlezacka(pr);
             o->Sirka = 90000;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tProlezacka>(e).Sirka, 90000); }},
        {"fence_field_a_nanometre_wide",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             // Kept as it is, so the limit on the work has to come from the drawing: a single
             // metre holds 1e9 such fields.
             o->SirkaPole = 1e-9;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 1e-9); }},
        {"fence_90_km_of_micrometre_fields",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             // 90000 / 1e-6 is 9e10 fields, more than a 32-bit integer can count, so a count of
             // them has to be bounded before it is converted to one.
             Cara(*o, {{0, 0}, {90000, 0}});
             o->SirkaPole = 1e-6;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 1e-6); }},
        {"fence_field_width_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tPlot(pr);
             // Not-a-number fails every ordered comparison, so a test for "too small or too large"
             // would let it through. The check has to ask whether the value is within its range.
             // EXPECT_EQ with 2.5 also shows that no NaN is left, as NaN equals nothing.
             o->SirkaPole = kNan;
             o->Vyska = -1e300;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tPlot>(e).SirkaPole, 2.5);
             EXPECT_EQ(Jako<tPlot>(e).Vyska, 1.2);
         }},
        {"palisade_stakes_a_nanometre_thick",
         [](tProjekt* pr) {
             auto* o = new tPalisada(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             // Stakes one diameter apart would number 90000 / 1e-9 = 9e13 on this line, and the
             // thickness is kept on reading.
             o->Prumer = 1e-9;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPalisada>(e).Prumer, 1e-9); }},
        {"stairs_tiny_step_with_landings",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             // The step length falls back to 0.63, but the check says nothing of the railing's
             // spacing, which the redraw meets in whatever form the read leaves it. The left
             // railing is switched on so that the spacing matters.
             o->DelkaKroku = 1e-9;
             o->PodestaPo = 3;
             o->RoztecZabradli = 1e-12;
             o->ZabradliVlevo = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.63); }},
        {"stairs_90_km_of_the_shortest_steps_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             // The smallest step length that is kept. The line is 90000 / 0.1 = 900000 such
             // lengths long, which makes this the heaviest staircase in the table that reading
             // does not lighten.
             o->DelkaKroku = 0.1;
             o->PodestaPo = 3;
             o->SirkaPostranic = 0.1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.1); }},
        {"stairs_90_km_of_centimetre_steps",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             // A tenth of the smallest accepted length, so it becomes 0.63 and the same line is
             // then only about 143000 lengths long.
             o->DelkaKroku = 0.01;
             o->PodestaPo = 3;
             o->SirkaPostranic = 0.1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.63); }},
        {"stairs_beyond_what_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             // Each field lies outside one end of its range, and the next case holds the ends
             // themselves: 3.5 against 3, 101 against 100, -0.1 against 0. A refused value goes to
             // the field's fallback and not to the nearest limit, so 3.5 reads as 0.63.
             o->SirkaSchoduNaZacatku = 90000;
             o->SirkaSchoduNaKonci = 0.001;
             o->DelkaKroku = 3.5;
             o->TloustkaStupne = -0.1;
             o->PodestaPo = 101;
             o->VyskaZabradli = -1;
             return o;
         },
         [](tObjektQv& e) {
             const auto& s = Jako<tSchody>(e);
             EXPECT_EQ(s.SirkaSchoduNaZacatku, 1.0);
             EXPECT_EQ(s.SirkaSchoduNaKonci, 1.0);
             EXPECT_EQ(s.DelkaKroku, 0.63);
             EXPECT_EQ(s.TloustkaStupne, 0);
             EXPECT_EQ(s.PodestaPo, 0);
             EXPECT_EQ(s.VyskaZabradli, 0.7);
         }},
        {"stairs_at_the_limits_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             // The limits belong to the range, so all six values must come back unchanged. Some
             // are upper ends, such as 200 and 100, and others lower ones, such as 0.01 and 0.
             o->SirkaSchoduNaZacatku = 200;
             o->SirkaSchoduNaKonci = 0.01;
             o->DelkaKroku = 3;
             o->TloustkaStupne = 10;
             o->PodestaPo = 100;
             o->VyskaZabradli = 0;
             return o;
         },
         [](tObjektQv& e) {
             const auto& s = Jako<tSchody>(e);
             EXPECT_EQ(s.SirkaSchoduNaZacatku, 200);
             EXPECT_EQ(s.SirkaSchoduNaKonci, 0.01);
             EXPECT_EQ(s.DelkaKroku, 3);
             EXPECT_EQ(s.TloustkaStupne, 10);
             EXPECT_EQ(s.PodestaPo, 100);
             // A height of 0 is a valid choice and must not be taken for a missing one, which
             // would turn it into 0.7.
             EXPECT_EQ(s.VyskaZabradli, 0);
         }},
        {"stairs_step_length_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tSchody(pr);
             // The landings are switched on as well, so a NaN that got past the read would also
             // reach the code that places them.
             o->DelkaKroku = kNan;
             o->PodestaPo = 3;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSchody>(e).DelkaKroku, 0.63); }},
        {"other_building_length_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             o->Delka = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 6.0); }},
        {"other_building_length_minus_1e300",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             // A negative length is refused just as NaN is in the case before, and both end at
             // 6.0.
             o->Delka = -1e300;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 6.0); }},
        {"other_building_90_km_of_narrow_windows",
         [](tProjekt* pr) {
             auto* o = new tJinaStavba(pr);
             o->Delka = 90000;
             // Windows this narrow would number about 82 million if they stood edge to edge along
             // 90000, and the length is kept on reading.
             o->SirkaOkna = 0.0011;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tJinaStavba>(e).Delka, 90000); }},
        {"footbridge_90_km_with_255_rails",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             // 255 is the largest number a byte holds, and 4 shows that a small number outside the
             // known railing kinds is refused too. Both become 0, so neither side keeps its value
             // on the long line.
             o->ZabradliVlevo = 255;
             o->ZabradliVpravo = 4;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tMustek>(e).ZabradliVlevo, 0);
             EXPECT_EQ(Jako<tMustek>(e).ZabradliVpravo, 0);
         }},
        {"footbridge_railing_posts_a_picometre_apart",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             // Kept on reading, with both railings on. One metre would take 1e12 posts, so the
             // drawing must not walk through them one by one.
             o->RoztecZabradli = 1e-12;
             o->ZabradliVlevo = 1;
             o->ZabradliVpravo = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tMustek>(e).RoztecZabradli, 1e-12); }},
        {"footbridge_beyond_what_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             // Again one step past the limits of the case that follows: 0.01 is below the 0.05
             // allowed for a plank, and 2 is above the 1 allowed for a gap. The gap goes to 0, its
             // fallback, and not down to 1.
             o->SirkaMustku = 90000;
             o->SirkaPrkna = 0.01;
             o->SirkaMezery = 2;
             o->TloustkaPrkna = 0;
             o->VyskaZabradli = -1;
             return o;
         },
         [](tObjektQv& e) {
             const auto& m = Jako<tMustek>(e);
             EXPECT_EQ(m.SirkaMustku, 1.0);
             EXPECT_EQ(m.SirkaPrkna, 0.2);
             EXPECT_EQ(m.SirkaMezery, 0);
             EXPECT_EQ(m.TloustkaPrkna, 0.05);
             EXPECT_EQ(m.VyskaZabradli, 0.7);
         }},
        {"footbridge_at_the_limits_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tMustek(pr);
             // The narrowest plank stands beside the widest gap here, so a lower and an upper
             // limit are both shown to be included.
             o->SirkaMustku = 200;
             o->SirkaPrkna = 0.05;
             o->SirkaMezery = 1;
             o->TloustkaPrkna = 10;
             o->VyskaZabradli = 0;
             return o;
         },
         [](tObjektQv& e) {
             const auto& m = Jako<tMustek>(e);
             EXPECT_EQ(m.SirkaMustku, 200);
             EXPECT_EQ(m.SirkaPrkna, 0.05);
             EXPECT_EQ(m.SirkaMezery, 1);
             EXPECT_EQ(m.TloustkaPrkna, 10);
             EXPECT_EQ(m.VyskaZabradli, 0);
         }},
        {"standing_picture_sizes_not_a_number_1e30_and_negative",
         [](tProjekt* pr) {
             auto* o = new tVlozenyObrazek3D(pr);
             // The sizes fall back to 0, so the picture has to be drawable with no height and no
             // width. The angle falls back to 50.
             o->Vyska = kNan;
             o->Sirka = 1e30;
             o->NadZemi = -1e30;
             o->NezobrazovatPresOdklon = kNan;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tVlozenyObrazek3D>(e);
             EXPECT_EQ(o.Vyska, 0);
             EXPECT_EQ(o.Sirka, 0);
             EXPECT_EQ(o.NadZemi, 0);
             EXPECT_EQ(o.NezobrazovatPresOdklon, 50);
         }},
        {"standing_picture_negative_and_past_a_half_turn",
         [](tProjekt* pr) {
             auto* o = new tVlozenyObrazek3D(pr);
             // Small negative sizes are refused like the huge ones, and 181 is just past the 180
             // that the next case keeps.
             o->Vyska = -2;
             o->Sirka = -3;
             o->NezobrazovatPresOdklon = 181;
             o->OtacetKPozorovateli = false;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tVlozenyObrazek3D>(e);
             EXPECT_EQ(o.Vyska, 0);
             EXPECT_EQ(o.Sirka, 0);
             EXPECT_EQ(o.NezobrazovatPresOdklon, 50);
         }},
        {"standing_picture_90_km_wide_seen_from_every_side",
         [](tProjekt* pr) {
             auto* o = new tVlozenyObrazek3D(pr);
             o->Vyska = 90000;
             o->Sirka = 90000;
             // The height above ground may be negative: -90000 is kept, while the -1e30 of an
             // earlier case becomes 0. Its check therefore goes by magnitude and not by sign,
             // unlike that of the two sizes.
             o->NadZemi = -90000;
             o->NezobrazovatPresOdklon = 180;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tVlozenyObrazek3D>(e);
             EXPECT_EQ(o.Vyska, 90000);
             EXPECT_EQ(o.Sirka, 90000);
             EXPECT_EQ(o.NadZemi, -90000);
             EXPECT_EQ(o.NezobrazovatPresOdklon, 180);
         }},
        {"clothes_dryer_32767_wires_a_side",
         [](tProjekt* pr) {
             auto* o = new tSusak(pr);
             // The largest signed 16-bit number. It becomes 9, while 100 in the next case is kept,
             // so the limit lies from 100 up to below 32767.
             o->PocetDratu = 32767;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSusak>(e).PocetDratu, 9); }},
        {"clothes_dryer_100_wires_a_side",
         [](tProjekt* pr) {
             auto* o = new tSusak(pr);
             o->PocetDratu = 100;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSusak>(e).PocetDratu, 100); }},
        {"flag_pole_1e30_high_and_not_a_number_thick",
         [](tProjekt* pr) {
             auto* o = new tPraporek(pr);
             // All five fields are bad at once, in three ways: too large, negative and not a
             // number. Each gets its own fallback, so no field may depend on another one having
             // been read well.
             o->VyskaTyce = 1e30;
             o->PrumerTyce = kNan;
             o->SirkaPraporku = 1e30;
             o->VyskaPraporku = -1;
             o->NadZemi = kNan;
             return o;
         },
         [](tObjektQv& e) {
             const auto& f = Jako<tPraporek>(e);
             EXPECT_EQ(f.VyskaTyce, 2);
             EXPECT_EQ(f.PrumerTyce, 0.013);
             EXPECT_EQ(f.SirkaPraporku, 0.4);
             EXPECT_EQ(f.VyskaPraporku, 0.3);
             EXPECT_EQ(f.NadZemi, 0);
         }},
        {"flag_of_the_largest_sizes_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tPraporek(pr);
             // These three must come back unchanged, which pins the limits from the inside: a
             // range narrowed below 100 or 2 would change flags that users have drawn.
             o->VyskaTyce = 100;
             o->PrumerTyce = 2;
             o->SirkaPraporku = 100;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tPraporek>(e).VyskaTyce, 100);
             EXPECT_EQ(Jako<tPraporek>(e).PrumerTyce, 2);
             EXPECT_EQ(Jako<tPraporek>(e).SirkaPraporku, 100);
         }},
        {"garden_wall_sides_leaning_180_and_1e4_degrees",
         [](tProjekt* pr) {
             auto* o = new tZidka(pr);
             // Both angles become 90 and not 135, the steepest slope of the next case, so here too
             // a refused value goes to the fallback and not to the limit.
             o->SklonL = 180;
             o->SklonP = 1e4;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tZidka>(e).SklonL, 90);
             EXPECT_EQ(Jako<tZidka>(e).SklonP, 90);
         }},
        {"garden_wall_sides_at_the_steepest_slopes_its_dialog_takes",
         [](tProjekt* pr) {
             auto* o = new tZidka(pr);
             // The range is not symmetric about 90: it reaches down 85 degrees to 5 and up 45
             // degrees to 135. Both ends are kept.
             o->SklonL = 5;
             o->SklonP = 135;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tZidka>(e).SklonL, 5);
             EXPECT_EQ(Jako<tZidka>(e).SklonP, 135);
         }},
        {"path_width_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tCesta(pr);
             o->Sirka = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tCesta>(e).Sirka, 1); }},
        {"path_width_1e30",
         [](tProjekt* pr) {
             auto* o = new tCesta(pr);
             // Finite, so a check for NaN alone would let it through. The result is the same width
             // of 1 as in the case before.
             o->Sirka = 1e30;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tCesta>(e).Sirka, 1); }},
        {"building_height_and_roof_not_numbers",
         [](tProjekt* pr) {
             auto* o = new tStavba(pr);
             o->Vyska = kNan;
             o->SklonStrechy = 1e30;
             o->PresahStrechy = 1e30;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tStavba>(e).Vyska, 2.5);
             EXPECT_EQ(Jako<tStavba>(e).PresahStrechy, 0.5);
         }},
        {"gazebo_roof_overhang_1e30",
         [](tProjekt* pr) {
             auto* o = new tAltan(pr);
             o->PresahStrechy = 1e30;
             o->Vyska = kNan;
             return o;
         },
         [](tObjektQv& e) {
             // The same 0.3 that a gazebo keeps when its record is too old to hold an overhang.
             EXPECT_EQ(Jako<tAltan>(e).PresahStrechy, 0.3);
             EXPECT_EQ(Jako<tAltan>(e).Vyska, 2.5);
         }},
        {"pool_rim_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tBazen(pr);
             o->SirkaOkraje = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tBazen>(e).SirkaOkraje, 0.3); }},
        {"fountain_1e30_high_with_a_rim_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tKasna(pr);
             // Three fields fail in three different ways, too large, not a number and negative,
             // and each is replaced by its own value: 0.8, 0.3 and 0.2.
             o->Vyska = 1e30;
             o->SirkaOkraje = kNan;
             o->OdKraje = -1e300;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tKasna>(e).Vyska, 0.8);
             EXPECT_EQ(Jako<tKasna>(e).SirkaOkraje, 0.3);
             EXPECT_EQ(Jako<tKasna>(e).OdKraje, 0.2);
         }},
        {"plinth_fence_of_2000_vertices_with_millimetre_fields_and_posts",
         [](tProjekt* pr) {
             auto* o = new tPodezdenyPlot(pr);  // fields and posts its dialog takes
             std::vector<tVrchol> v;
             // A zigzag: each edge goes 2 along and 3 across, about 3.6 m, so the 1999 edges make
             // some 7.2 km, or 7.2 million lengths of a millimetre. The field width is kept on
             // reading, and many short edges also defeat a limit that is set per edge alone.
             for (int i = 0; i < 2000; ++i) v.push_back({i * 2.0, (i % 2) * 3.0, 0});
             // Lines the new fence already has go first, so that the zigzag is the only one.
             o->OdstranCary();
             o->VytvorCaru(int32_t(v.size()), v.data(), 0xF001);
             o->SirkaPole = 0.001;
             o->SirkaSloupku = 0.001;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPodezdenyPlot>(e).SirkaPole, 0.001); }},
        {"path_junction_reach_not_a_number_and_1e30_high",
         [](tProjekt* pr) {
             auto* o = new tKrizovatka(pr);
             // The reach is not a number and the height too large; the paved area below swaps the
             // two, so each field is tried with the other kind as well. Both elements end at a
             // reach of 5 and a height of 0.
             o->Dosah = kNan;
             o->Vyska = 1e30;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tKrizovatka>(e).Dosah, 5);
             EXPECT_EQ(Jako<tKrizovatka>(e).Vyska, 0);
         }},
        {"paved_area_reach_1e30_and_height_not_a_number",
         [](tProjekt* pr) {
             auto* o = new tZpevnenaPlocha(pr);
             o->Dosah = 1e30;
             o->Vyska = kNan;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tZpevnenaPlocha>(e).Dosah, 5);
             EXPECT_EQ(Jako<tZpevnenaPlocha>(e).Vyska, 0);
         }},
        {"stone_1e30_high_with_deviations_past_its_track_bars",
         [](tProjekt* pr) {
             auto* o = new tKamen(pr);
             o->Vyska = 1e30;
             // The two ends of the signed 16-bit range. The first becomes 1000 and the second 0,
             // so the two deviation fields have fallbacks of their own. The 255 for the smoothing
             // becomes 20.
             o->RndRozsah = -32768;
             o->RndBase = 32767;
             o->Vyhlazeni = 255;
             return o;
         },
         [](tObjektQv& e) {
             const auto& k = Jako<tKamen>(e);
             EXPECT_EQ(k.Vyska, 1.0);
             EXPECT_EQ(k.RndRozsah, 1000);
             EXPECT_EQ(k.RndBase, 0);
             EXPECT_EQ(k.Vyhlazeni, 20);
         }},
    };
    return p;
}

// The parameter is an index into the table and not the case itself, which keeps the functions in
// one place.
class HostileValues : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        // The element types have to be installed before a case opens a project that holds them.
        // SetUp runs once for each case, so within one process both installing calls are repeated
        // and have to stand that.
        InstalujStavebniPrvky();
        InstalujRostlinneSluzbyProjektu(nullptr);
        // Clears what an earlier case left with the fake user, so that the cases do not depend on
        // their order.
        FakeUser().Reset();
    }
};

TEST_P(HostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    // Indexing is unchecked, and it is the range given below, which ends before the table's size,
    // that keeps the parameter valid.
    OverNepratelskyPripad(Pripady()[GetParam()]);
}

// Range leaves out its end, so the indices run from 0 to size - 1, and a case added to the table
// becomes a test with no change here.
INSTANTIATE_TEST_SUITE_P(BuiltElements, HostileValues, testing::Range<size_t>(0, Pripady().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             // Gives each test a name in place of its bare index. gtest takes only
                             // letters, digits and underscores in such names and wants each one
                             // unique, so the titles in the table should keep to that.
                             return NazevNepratelskehoPripadu(Pripady(), i.param);
                         });

}  // namespace
