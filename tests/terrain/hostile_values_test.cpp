// Terrains and terrain sections with values no dialog writes, opened from a
// project: steps and sizes that are not numbers or beyond any terrain's take
// the default, and the plan drawing of the terrain's grid and contours stays
// within a second however steep or wide a triangle is (lines closer than two
// pixels make one band): a triangle a billion metres high with centimetre
// contours drew 2 * 10^11 of them before (tests/support/hostile_values.h).
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "plantdb/project_plant_services.h"
#include "support/fake_project_services.h"
#include "support/hostile_values.h"
#include "terrain/cross_section_elements.h"
#include "terrain_fixture.h"

namespace {

// One case: the triangle to build, the values written into the terrain just before it is stored,
// and the check run on the terrain opened from the stored bytes.
struct tNepratelskyTeren {
    const char* Nazev;
    /// The three corners of the terrain's one triangle.
    tBod3 A, B, C;
    /// Sets the terrain's hostile values.
    std::function<void(tTeren&)> Nastav;
    /// What the terrain read back holds.
    std::function<void(const tTeren&)> Precteny;
};

// Built once and handed out by reference, so an index means the same case to the generator, the
// name function and the test body.
const std::vector<tNepratelskyTeren>& PripadyTerenu() {
    static const std::vector<tNepratelskyTeren> p{
        {"terrain_steps_not_numbers",
         {0, 0, 0},
         {10, 0, 1},
         {0, 10, 2},
         [](tTeren& t) {
             // Two steps are NaN of either sign; the grid step and the text size are finite but
             // far too large, so a test for NaN alone would let them through.
             t.KrokVrstevnic = kNan;
             t.KrokMrizky = 1e30;
             t.KrokCarVykopu = -kNan;
             t.VyskyVelikost = 1e300;
             t.ChceMinZ = kNan;
         },
         [](const tTeren& t) {
             // The expected values come from a freshly constructed terrain, so the case follows
             // any change of the defaults. A NaN that survived the load could not pass, since it
             // equals nothing, itself included.
             const tTeren vychozi(nullptr);
             EXPECT_EQ(t.KrokVrstevnic, vychozi.KrokVrstevnic);
             EXPECT_EQ(t.KrokMrizky, vychozi.KrokMrizky);
             EXPECT_EQ(t.KrokCarVykopu, vychozi.KrokCarVykopu);
             EXPECT_EQ(t.VyskyVelikost, vychozi.VyskyVelikost);
             EXPECT_EQ(t.ChceMinZ, vychozi.ChceMinZ);
         }},
        {"terrain_triangle_a_billion_metres_high_centimetre_contours",
         {0, 0, -1e9},
         {10, 0, 1e9},
         {0, 10, 0},
         [](tTeren& t) { t.KrokVrstevnic = 0.01; },
         [](const tTeren& t) { EXPECT_EQ(t.KrokVrstevnic, 0.01); }},
        {"terrain_triangle_two_billion_metres_wide_centimetre_grid",
         {-1e9, -1e9, 0},
         {1e9, -1e9, 1},
         {0, 1e9, 2},
         [](tTeren& t) {
             // A centimetre is a usable step and has to survive the load unchanged. Over 2 * 10^9
             // metres it asks for 2 * 10^11 grid lines each way, while the heights 0 to 2 hold
             // only some 200 contours.
             t.KrokMrizky = 0.01;
             t.KrokVrstevnic = 0.01;
         },
         [](const tTeren& t) { EXPECT_EQ(t.KrokMrizky, 0.01); }},
    };
    return p;
}

// The parameter is an index and not the case itself, so a failure prints a plain number instead of
// the bytes of a struct.
class TerrainHostileValues : public TerenFixture, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        TerenFixture::SetUp();
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }
};

TEST_P(TerrainHostileValues, OpensWithValuesItCanDrawAndDrawsGridAndContoursWithinASecond) {
    const tNepratelskyTeren& c = PripadyTerenu()[GetParam()];
    auto* a = Bod(c.A.xx, c.A.yy, c.A.zz);
    auto* b = Bod(c.B.xx, c.B.yy, c.B.zz);
    auto* d = Bod(c.C.xx, c.C.yy, c.C.zz);
    // No triangle is created by hand: it comes from the third edge closing the outline, and the
    // count after the opening relies on that.
    Usecka(a, b);
    Usecka(b, d);
    Usecka(d, a);
    T->ZjistiMeze();
    T->Zobrazit2D.ZobrazitMrizku = true;
    T->Zobrazit2D.ZobrazitVrstevnice = true;
    // The hostile values go in last, after the edges, the limits and the display switches, so that
    // none of those steps works with them or replaces them before the project is stored.
    c.Nastav(*T);
    tMemoryStream s;
    P.Put(s);
    ZapisReproduktor("project_draw", QString::fromUtf8(c.Nazev) + QStringLiteral(".prj"), s.Data());

    tProjekt otevreny;
    OtevriProjekt(otevreny, s.Data(), c.Nazev);
    // Stops the test here, because the next line takes element 0; the count of triangles below
    // guards troj[0] in the same way.
    ASSERT_EQ(otevreny.Teren.Count(), 1) << c.Nazev;
    auto& t = dynamic_cast<tTeren&>(*otevreny.Teren[0]);
    c.Precteny(t);
    const auto troj = Prvky<tTrojuhelnikTerenu>(t);
    ASSERT_EQ(troj.size(), 1u) << c.Nazev;
    // The view is placed at corner A, which for the wide triangle lies a billion metres from the
    // origin. The callback draws the reopened triangle, not the one in T.
    KresliAMer(otevreny, c.A.xx, c.A.yy, c.Nazev, [&](tPlatno& k) {
        k.AktTeren = &t;
        troj[0]->Zobraz(k, 0, 0, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Terrains, TerrainHostileValues, testing::Range<size_t>(0, PripadyTerenu().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             QString n = QString::fromUtf8(PripadyTerenu()[i.param].Nazev);
                             // Test names should hold no underscores, so
                             // "terrain_steps_not_numbers" becomes "terrainstepsnotnumbers". Names
                             // must still differ once these are gone.
                             n.replace(QLatin1Char('_'), QString());
                             return n.toStdString();
                         });

const std::vector<tNepratelskyPripad>& PripadyPrurezu() {
    static const std::vector<tNepratelskyPripad> p{
        {"terrain_section_font_not_a_number",
         [](tProjekt* pr) {
             // The section line itself is ordinary; the font size is the one hostile value, and
             // 1.2 must stand in its place after reading.
             auto* o = new tPrurezTerenem(pr);
             Cara(*o, {{0, 0}, {90000, 0}});
             o->VelikostPisma = kNan;
             return o;
         },
         [](tObjektQv& e) { EXPECT_EQ(Jako<tPrurezTerenem>(e).VelikostPisma, 1.2); }},
    };
    return p;
}

// Needs no terrain fixture, as each case creates its own element in the project it is given.
class TerrainSectionHostileValues : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        InstalujPrvkyRezu();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
    }
};

TEST_P(TerrainSectionHostileValues, OpenAndPasteWithValuesTheElementCanDrawAndDrawWithinASecond) {
    OverNepratelskyPripad(PripadyPrurezu()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(TerrainSections, TerrainSectionHostileValues,
                         testing::Range<size_t>(0, PripadyPrurezu().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return NazevNepratelskehoPripadu(PripadyPrurezu(), i.param);
                         });

}  // namespace
