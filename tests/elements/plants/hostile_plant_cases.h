/*
 * Builds a table of named cases, each pairing a function that makes one plant element with extreme
 * values and a function that checks the element after it has been saved and read back. Names
 * ending in "kept" mark values that must come back unchanged; the other cases expect at least one
 * fallback. The functions capture nothing and run only when a test calls them, so the table can be
 * counted and named before any service is installed. A test must have the plant kinds and the
 * databank in place before it runs a case, which the fixture struct here does for its own
 * lifetime.
 */
#pragma once
// Plant elements with values no dialog writes (inventory assessments with
// codes past their lists and GPS degrees off the globe among them), and with
// spacings and densities a dialog takes over outlines where they make a
// billion plants: the cases of the plan, 3D and inventory table tests
// (tests/support/hostile_values.h).
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "plantdb/care_interventions.h"
#include "plantdb/project_plant_services.h"
#include "support/hostile_values.h"

namespace plant_test {

/// What a test of the cases needs while it runs: the plant kinds and the
/// test databank installed for the projects.
struct tSluzbyPripaduRostlin {
    // Members are built before this body runs, so the databank already exists when its plain
    // pointer is handed out.
    tSluzbyPripaduRostlin() {
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(Banka.bank.get());
        FakeUser().Reset();
    }
    // The pointer is withdrawn here, before the member Banka is destroyed, so the projects'
    // services are never left pointing at a databank that is gone.
    ~tSluzbyPripaduRostlin() { InstalujRostlinneSluzbyProjektu(nullptr); }
    // A copy would clear the shared services when it died, while the first object was still in
    // use.
    tSluzbyPripaduRostlin(const tSluzbyPripaduRostlin&) = delete;
    tSluzbyPripaduRostlin& operator=(const tSluzbyPripaduRostlin&) = delete;
    tBanka Banka;
};

// Makes a T for the project and sets its plant number. The element is not added to the project
// here: the caller gets a plain pointer and does that itself, as the hit test does with
// PridejPrvek. A rost of -1 stands for no plant, which the flower bed case uses.
template <class T>
inline T* Rostlina(tProjekt* pr, int16_t rost) {
    auto* e = new T(pr);
    e->r->Rost = rost;
    return e;
}

/// The outline of an area: the closed line through the corners.
inline void Obrys(tLomenice& l, std::initializer_list<tBod> body) { Cara(l, body, 0xF00B); }

// Pocet serves as the write index and ends as the number of points. Nothing checks it against the
// arrays, which hold five values each, so pass at most five pairs.
inline tTvar TvarKoruny(std::initializer_list<std::pair<int8_t, int8_t>> body) {
    tTvar t;
    for (const auto& [x, y] : body) {
        t.x[t.Pocet] = x;
        t.y[t.Pocet] = y;
        ++t.Pocet;
    }
    return t;
}

// Used with a minus sign too, for GPS degrees that are infinite either way.
inline constexpr double kInf = std::numeric_limits<double>::infinity();

/// A tree's assessment: the garden and didactic values, the four scale
/// codes, the GPS degrees entered by hand and one intervention (the first
/// of the catalogue) at each urgency.
inline void Posudek(tRostlinaObj& r, uint8_t sad, uint8_t did, uint8_t stari, uint8_t funkcni, uint8_t esteticky,
                    uint8_t zdravi, double sirka, double delka, std::initializer_list<uint8_t> nalehavosti) {
    // All fields go through the writing accessor, while OverPosudek reads them back through
    // DejInventarizaci, so both must be given the same order of arguments.
    tInventarizaceRostliny& i = r.InventarizaceProZapis();
    // A valid marker: OverPosudek looks for it again, which shows that the assessment itself
    // survived even where all its codes were put back to 0.
    i.InvKod = QStringLiteral("T1");
    i.SadHodnota = sad;
    i.DidaktickaHodnota = did;
    i.FyziologickeStariKod = stari;
    i.FunkcniVyznamKod = funkcni;
    i.EstetickyVyznamKod = esteticky;
    i.ZdravotniStavKod = zdravi;
    i.GpsPoziceSirkaRucne = sirka;
    i.GpsPoziceDelkaRucne = delka;
    // One intervention is made for each urgency, in the order given, because OverPosudek compares
    // them by index. The intervention code stays a valid 1, so only the urgency is being tried.
    for (uint8_t n : nalehavosti) {
        auto z = std::make_unique<tRostlinaInventarizaceZasah>();
        z->ZasahKod = 1;
        z->NalehavostZasahuKod = n;
        r.ZasahyProZapis().Add(std::move(z));
    }
}

// The degrees are compared exactly, since a value is expected either untouched or as 0. A NaN left
// in place equals nothing and so fails here as well.
inline void OverPosudek(const tRostlinaObj& r, uint8_t sad, uint8_t did, uint8_t stari, uint8_t funkcni,
                        uint8_t esteticky, uint8_t zdravi, double sirka, double delka,
                        std::initializer_list<uint8_t> nalehavosti) {
    const tInventarizaceRostliny& i = r.DejInventarizaci();
    EXPECT_EQ(i.InvKod, QStringLiteral("T1"));
    EXPECT_EQ(i.SadHodnota, sad);
    EXPECT_EQ(i.DidaktickaHodnota, did);
    EXPECT_EQ(i.FyziologickeStariKod, stari);
    EXPECT_EQ(i.FunkcniVyznamKod, funkcni);
    EXPECT_EQ(i.EstetickyVyznamKod, esteticky);
    EXPECT_EQ(i.ZdravotniStavKod, zdravi);
    EXPECT_EQ(i.GpsPoziceSirkaRucne, sirka);
    EXPECT_EQ(i.GpsPoziceDelkaRucne, delka);
    // An initializer_list has no index operator, hence the copy.
    const std::vector<uint8_t> ocekavane(nalehavosti);
    // No list at all counts as zero interventions, so an empty expectation accepts both a null and
    // an empty list. The ASSERT leaves this function before the loop could index past a shorter
    // list.
    ASSERT_EQ(i.Zasahy ? i.Zasahy->Count() : 0, int(ocekavane.size()));
    for (size_t k = 0; k < ocekavane.size(); ++k) {
        EXPECT_EQ(i.Zasahy->GetItem(int(k))->ZasahKod, 1);
        EXPECT_EQ(i.Zasahy->GetItem(int(k))->NalehavostZasahuKod, ocekavane[k]) << k;
    }
}

// The table is built on the first call and lives to the end of the program, so references to its
// cases stay valid. Tests take the index of a case as their parameter and call this already while
// they are being registered, before main; a static inside the function is ready then, whatever the
// order of the source files.
inline const std::vector<tNepratelskyPripad>& PripadyRostlin() {
    static const std::vector<tNepratelskyPripad> p{
        {"tree_label_not_a_number_angle_1e300",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             o->r->Par |= tRostlinaObj::kVynesenaKota;
             o->r->Kota.ProZapis().x1 = kNan;
             o->r->Kota.ProZapis().y1 = -1e30;
             o->r->Kota.ProZapis().y2 = 1e300;
             o->r->Kota.ProZapis().Zarovnani = 9;
             o->r->KotaUhel = 1e300;
             return o;
         },
         [](tObjektQv& e) {
             const tRostlinaObj& r = *Jako<tRostlina>(e).r;
             // The expected ends come from a default label, so this check follows the defaults of
             // the type. The flag for the drawn-out label stays set; only its position, alignment
             // and angle fall back.
             const tKota vychozi;
             EXPECT_TRUE(r.Par & tRostlinaObj::kVynesenaKota);
             EXPECT_EQ(r.Kota->x1, vychozi.x1);
             EXPECT_EQ(r.Kota->y1, vychozi.y1);
             EXPECT_EQ(r.Kota->x2, vychozi.x2);
             EXPECT_EQ(r.Kota->y2, vychozi.y2);
             EXPECT_EQ(r.Kota->Zarovnani, 0);
             EXPECT_EQ(r.KotaUhel, 0);
         }},
        {"tree_label_90_km_away_turned_right_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             o->r->Par |= tRostlinaObj::kVynesenaKota;
             // Far away but finite, so it must survive. Alignment 3 is likewise taken where 9 was
             // not, and the negative angle is not turned into a positive one.
             o->r->Kota.ProZapis().x2 = 90000;
             o->r->Kota.ProZapis().Zarovnani = 3;
             o->r->KotaUhel = -1.5;
             return o;
         },
         [](tObjektQv& e) {
             const tRostlinaObj& r = *Jako<tRostlina>(e).r;
             EXPECT_EQ(r.Kota->x2, 90000);
             EXPECT_EQ(r.Kota->Zarovnani, 3);
             EXPECT_EQ(r.KotaUhel, -1.5);
         }},
        {"tree_outline_of_200_points_look_9_mulch_not_a_number",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             o->r->Par |= tRostlinaObj::kVlastniTvar;
             o->r->Tvar = TvarKoruny({{40, 0}, {90, 50}, {10, 100}});
             // Only three points are filled in and the count is then falsified: a reader that
             // believed 200 would run far past the five places of each array.
             o->r->Tvar.Pocet = 200;
             o->Kreslit = tKresleniRostlin(9);
             o->r->MulcovaniTloustka = -5;
             o->r->MulcovaniPolomer = kNan;
             o->r->InventarizaceProZapis().SadHodnota = 12;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tRostlina>(e);
             // The count and the flag must fall together, or the tree would claim an outline of
             // its own that has no points.
             EXPECT_EQ(o.r->Tvar.Pocet, 0);
             EXPECT_FALSE(o.r->Par & tRostlinaObj::kVlastniTvar);
             EXPECT_EQ(o.Kreslit, tKresleniRostlin::kr_DleNastaveni);
             EXPECT_EQ(o.r->MulcovaniTloustka, 0);
             EXPECT_EQ(o.r->MulcovaniPolomer, 0);
             EXPECT_EQ(o.r->DejInventarizaci().SadHodnota, 0);
         }},
        {"tree_outline_beyond_the_crown_look_not_given",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kJehlicnan);
             o->r->Par |= tRostlinaObj::kVlastniTvar;
             // The count of 3 is good here, so the single coordinate -100 is what condemns the
             // outline. The whole outline goes, not just the bad point.
             o->r->Tvar = TvarKoruny({{40, 0}, {-100, 50}, {10, 100}});
             o->Kreslit = tKresleniRostlin::kr_Nezadano;  // the dialog's "no choice": never written
             // One past the 1000 that the next tree case expects to be kept.
             o->r->MulcovaniTloustka = 1001;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tRostlina>(e);
             EXPECT_EQ(o.r->Tvar.Pocet, 0);
             EXPECT_FALSE(o.r->Par & tRostlinaObj::kVlastniTvar);
             EXPECT_EQ(o.Kreslit, tKresleniRostlin::kr_DleNastaveni);
             EXPECT_EQ(o.r->MulcovaniTloustka, 0);
         }},
        {"tree_own_outline_new_drawing_mulch_90_km_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             o->r->Par |= tRostlinaObj::kVlastniTvar;
             // Five points fill the arrays completely, and both coordinates touch 0 and 100, so
             // the ends of the ranges are tried from the inside.
             o->r->Tvar = TvarKoruny({{0, 0}, {100, 40}, {60, 80}, {30, 95}, {0, 100}});
             o->Kreslit = tKresleniRostlin::kr_NoveKresby;
             o->r->MulcovaniTloustka = 1000;
             o->r->MulcovaniPolomer = -90000;  // as the dialog keeps it: its size
             o->r->InventarizaceProZapis().SadHodnota = 9;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tRostlina>(e);
             EXPECT_EQ(o.r->Tvar, TvarKoruny({{0, 0}, {100, 40}, {60, 80}, {30, 95}, {0, 100}}));
             EXPECT_TRUE(o.r->Par & tRostlinaObj::kVlastniTvar);
             EXPECT_EQ(o.Kreslit, tKresleniRostlin::kr_NoveKresby);
             EXPECT_EQ(o.r->MulcovaniTloustka, 1000);
             // The sign is dropped and the size kept, so -90000 returns as 90000. A negative
             // thickness is treated otherwise: -5 became 0 above.
             EXPECT_EQ(o.r->MulcovaniPolomer, 90000);
             EXPECT_EQ(o.r->DejInventarizaci().SadHodnota, 9);
         }},
        {"perennial_diameter_1e300",
         [](tProjekt* pr) {
             auto* o = Rostlina<tKvetina>(pr, kTrvalka);
             o->PrumerRostliny = 1e300;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKvetina>(e).PrumerRostliny, 0); }},
        {"perennial_diameter_not_a_number",
         [](tProjekt* pr) {
             auto* o = Rostlina<tKvetina>(pr, kTrvalka);
             // Every ordering comparison with a NaN is false, so a check that only asks "below the
             // least or above the most" would let it through, with either sign.
             o->PrumerRostliny = -kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKvetina>(e).PrumerRostliny, 0); }},
        {"perennial_diameter_7_m",
         [](tProjekt* pr) {
             auto* o = Rostlina<tKvetina>(pr, kTrvalka);
             o->PrumerRostliny = 7;  // the dialog takes up to 5 m
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKvetina>(e).PrumerRostliny, 0); }},
        {"perennial_diameter_5_m_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tKvetina>(pr, kTrvalka);
             // The upper limit itself belongs to the range.
             o->PrumerRostliny = 5;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tKvetina>(e).PrumerRostliny, 5); }},
        {"group_spacing_0_marks_9_look_200",
         [](tProjekt* pr) {
             auto* o = Rostlina<tSkupina>(pr, kKer);
             o->Spon = 0;
             o->JednotliveRostliny = 9;
             o->Kreslit = tKresleniRostlin(200);
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tSkupina>(e);
             // Spacings are in centimetres, so the fallback is one metre between plants.
             EXPECT_EQ(o.Spon, 100);
             EXPECT_EQ(o.JednotliveRostliny, 0);
             EXPECT_EQ(o.Kreslit, tKresleniRostlin::kr_DleNastaveni);
         }},
        {"group_spacing_negative",
         [](tProjekt* pr) {
             auto* o = Rostlina<tSkupina>(pr, kKer);
             // The lowest signed 16-bit value; its positive counterpart does not fit in 16 bits.
             o->Spon = -32768;
             o->JednotliveRostliny = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSkupina>(e).Spon, 100); }},
        {"group_grid_of_a_billion_plants_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tSkupina>(pr, kKer);
             // The outline is 10000 m by 8 m, or 80000 square metres. At 1 cm in a triangular grid
             // that is 80000 / 0.0001 / 0.866, about 924 million plants. The spacing is still
             // kept; it is the layout that declines to place them.
             Obrys(*o, {{-5000, -4}, {-5000, 4}, {5000, 4}, {5000, -4}});
             o->Spon = 1;
             o->JednotliveRostliny = 5;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tSkupina>(e).Spon, 1);
             EXPECT_EQ(Jako<tSkupina>(e).JednotliveRostliny, 5);
         }},
        {"ground_cover_of_three_quarters_of_a_million_marks_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tSkupina>(pr, kKer);
             // 80 m by 80 m is 6400 square metres, and at 10 cm that makes 6400 / 0.01 / 0.866,
             // about 739000 marks. This is within the layout's bound, so all of them are laid out.
             Obrys(*o, {{-40, -40}, {-40, 40}, {40, 40}, {40, -40}});
             o->Spon = 10;
             o->JednotliveRostliny = 2;
             o->Pokryv = true;  // in 3D one slab
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tSkupina>(e).Spon, 10); }},
        {"row_spacing_negative_kind_9_marks_minus_3",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kKer);
             o->Spon = -100;
             o->Typ = 9;
             o->JednotliveRostliny = -3;
             o->Kreslit = tKresleniRostlin(7);
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tRadovaVysadba>(e);
             EXPECT_EQ(o.Spon, 100);
             // An unknown kind becomes 1, the same from above (9) as from below (0 in the next
             // case), while kind 4 is kept further down.
             EXPECT_EQ(o.Typ, 1);
             EXPECT_EQ(o.JednotliveRostliny, 0);
             EXPECT_EQ(o.Kreslit, tKresleniRostlin::kr_DleNastaveni);
         }},
        {"row_kind_0",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kKer);
             o->Typ = 0;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tRadovaVysadba>(e).Typ, 1); }},
        {"row_climbers_90_km_a_centimetre_apart_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kPopinavka);
             // 90000 m at 1 cm is about nine million positions, more than the layout agrees to
             // place.
             Cara(*o, {{-45000, 0}, {45000, 0}});
             o->Spon = 1;
             o->Typ = 4;
             o->JednotliveRostliny = 6;
             return o;
         },
         [](tObjektQv& e) {
             EXPECT_EQ(Jako<tRadovaVysadba>(e).Typ, 4);
             EXPECT_EQ(Jako<tRadovaVysadba>(e).Spon, 1);
             EXPECT_EQ(Jako<tRadovaVysadba>(e).JednotliveRostliny, 6);
         }},
        {"avenue_90_km_a_centimetre_apart_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kListnac);
             // The middle corner lies 10 m off the straight line, so this long row also has a
             // bend.
             Cara(*o, {{-45000, 0}, {0, 10}, {45000, 0}});
             o->Spon = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tRadovaVysadba>(e).Spon, 1); }},
        {"avenue_200_m_a_centimetre_apart_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kListnac);
             // 199.9 m at 1 cm gives 19990 steps and, with a plant at both ends, 19991 plants,
             // which the layout test counts exactly. A full 200 m would give 20001.
             Cara(*o, {{-100, 0}, {99.9, 0}});
             o->Spon = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tRadovaVysadba>(e).Spon, 1); }},
        {"flower_bed_density_1e300_weights_255_marks_7",
         [](tProjekt* pr) {
             auto* o = Rostlina<tZahon>(pr, kTrvalka);
             o->KsNaM2 = 1e300;
             // Weights run up to 100, so 101 is the first one refused and 100 the last one taken.
             o->KvetyV = {255, 5, 0, 101, 100};
             o->ListyV = {100, 200};
             o->JednotliveRostliny = 7;
             return o;
         },
         [](tObjektQv& e) {
             const auto& o = Jako<tZahon>(e);
             EXPECT_EQ(o.KsNaM2, 8);
             // Each bad weight is replaced alone, by a value that depends on its place: 255 in the
             // first place becomes 50, 101 in the fourth becomes 0, and the good neighbours 5, 0
             // and 100 stay.
             EXPECT_EQ(o.KvetyV, (std::array<uint8_t, 5>{50, 5, 0, 0, 100}));
             EXPECT_EQ(o.ListyV, (std::array<uint8_t, 2>{100, 50}));
             EXPECT_EQ(o.JednotliveRostliny, 0);
         }},
        {"flower_bed_density_not_a_number",
         [](tProjekt* pr) {
             auto* o = Rostlina<tZahon>(pr, -1);  // a bed may have no plant
             o->KsNaM2 = kNan;
             o->JednotliveRostliny = 1;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tZahon>(e).KsNaM2, 8); }},
        {"flower_bed_density_below_the_dialogs",
         [](tProjekt* pr) {
             auto* o = Rostlina<tZahon>(pr, kTrvalka);
             // Still greater than zero, so a check against zero alone would accept it.
             o->KsNaM2 = 1e-300;
             o->JednotliveRostliny = 2;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tZahon>(e).KsNaM2, 8); }},
        {"flower_bed_a_thousand_a_square_metre_over_9_km_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tZahon>(pr, kTrvalka);
             // 9000 m by 1.8 m is 16200 square metres; at 1000 plants each that is 16.2 million.
             // The density is kept, but the layout places none.
             Obrys(*o, {{-4500, -0.9}, {-4500, 0.9}, {4500, 0.9}, {4500, -0.9}});
             o->KsNaM2 = 1000;
             o->JednotliveRostliny = 3;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tZahon>(e).KsNaM2, 1000); }},
        {"tree_inventory_codes_past_their_lists_gps_not_a_number_and_1e300",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             // The first three codes are one past their lists, which end at 9, 5 and 5; the rest
             // are far beyond. Both interventions must remain, each with its urgency put back to
             // 0.
             Posudek(*o->r, 10, 6, 6, 200, 255, 77, kNan, 1e300, {5, 254});
             return o;
         },
         [](tObjektQv& e) { OverPosudek(*Jako<tRostlina>(e).r, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0}); }},
        {"row_inventory_gps_just_off_the_globe_and_infinite",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRadovaVysadba>(pr, kListnac);
             Cara(*o, {{0, 0}, {10, 0}});
             // The first degree value is barely above the limit of 90, so a tolerant comparison
             // would miss it. Among the codes only the 6 is out of range.
             Posudek(*o->r, 0, 0, 0, 0, 6, 0, 90.000001, -kInf, {});
             return o;
         },
         [](tObjektQv& e) { OverPosudek(*Jako<tRadovaVysadba>(e).r, 0, 0, 0, 0, 0, 0, 0, 0, {}); }},
        {"group_inventory_gps_minus_infinity_and_past_the_date_line",
         [](tProjekt* pr) {
             auto* o = Rostlina<tSkupina>(pr, kKer);
             Obrys(*o, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
             // GpsPoziceDelkaRucne may reach 180 either way, so -180.5 is refused and not wrapped
             // round to 179.5.
             Posudek(*o->r, 0, 0, 0, 0, 0, 0, -kInf, -180.5, {});
             return o;
         },
         [](tObjektQv& e) { OverPosudek(*Jako<tSkupina>(e).r, 0, 0, 0, 0, 0, 0, 0, 0, {}); }},
        {"tree_inventory_at_the_ends_of_its_lists_kept",
         [](tProjekt* pr) {
             auto* o = Rostlina<tRostlina>(pr, kListnac);
             // Every limit is inclusive, -90 and 180 degrees among them. Urgency 255 is kept
             // although 5 and 254 are refused in the case above, so the accepted urgencies are not
             // one unbroken range.
             Posudek(*o->r, 9, 5, 5, 5, 5, 5, -90, 180, {4, 255, 0});
             return o;
         },
         [](tObjektQv& e) { OverPosudek(*Jako<tRostlina>(e).r, 9, 5, 5, 5, 5, 5, -90, 180, {4, 255, 0}); }},
    };
    return p;
}

}  // namespace plant_test
