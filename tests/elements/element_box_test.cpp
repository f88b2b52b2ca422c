// The 2D box of every element kind: for random elements of every registered
// kind, placed at random in a project with a plant bank, everything the
// element draws at three scales lies inside its box grown by what the plan
// drawing adds to the view before it leaves elements out (one metre, 64
// pixels, 20 millimetres). A kind whose box is too small would vanish from
// the screen while part of it is in view. A kind's rough box (what the
// spatial index files an element under before its box is measured) holds
// that box, also with the plant labels of an active numbering drawn, and
// for plantings whose outlines give the cloud no room to spare, and for rows
// of every kind along sharp and curved axes. A kind that
// computes its box without preparing it (what the index's workers ask)
// gives exactly the box it prepares, and leaves the element unmeasured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "canvas/extent_canvas.h"
#include "core/stream.h"
#include "document/project_plant_numbers.h"
#include "support/all_element_kinds.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/plant_test_support.h"

namespace {

/// A stream of made-up values from a seed: counts and lengths 1 to 3, flags
/// and codes 1 or 2, numbers between -3 and 9, digits for text.
class tNahodnyZaznamBoxu final : public tStream {
public:
    explicit tNahodnyZaznamBoxu(uint32_t seed) : fRnd(seed) {}
    int64_t ReadSome(void* buffer, int64_t n) override {
        auto* b = static_cast<uint8_t*>(buffer);
        const int32_t maly = 1 + int32_t(fRnd() % 3);
        switch (n) {
            case 1: b[0] = uint8_t(1 + fRnd() % 2); break;
            case 2: {
                const int16_t v = int16_t(maly);
                std::memcpy(b, &v, 2);
                break;
            }
            case 4: std::memcpy(b, &maly, 4); break;
            case 8: {
                const double v = std::uniform_real_distribution<double>(-3, 9)(fRnd);
                std::memcpy(b, &v, 8);
                break;
            }
            default:
                for (int64_t i = 0; i < n; ++i) b[i] = (i % 2) ? 0 : uint8_t('1' + fRnd() % 9);
        }
        fPozice += n;
        return n;
    }
    void Write(const void*, int64_t) override { throw tStreamError(QStringLiteral("read only")); }
    int64_t Position() const override { return fPozice; }
    void SetPosition(int64_t p) override { fPozice = p; }
    int64_t Size() const override { return int64_t(1) << 30; }

private:
    std::mt19937 fRnd;
    int64_t fPozice = 0;
};


/// A view target at the scale, the whole plane in view.
struct tMeritkoBoxu {
    tPlatno kde;
    tCanvasRozsahu cv{&kde};
    explicit tMeritkoBoxu(double pxNaMetr, tProjektZaklad* pr) {
        kde.UniCanvas = &cv;
        kde.Projekt = pr;
        kde.fKX = pxNaMetr;
        kde.fKY = -pxNaMetr;
        kde.fKoef = 96 / 25.4;
        kde.dpiX = kde.dpiY = 96;
        kde.Meritko = 100;
        kde.LimX1 = kde.LimY1 = -1e6;
        kde.LimX2 = kde.LimY2 = 1e6;
        kde.BezierNLQ1 = 1 / (pxNaMetr * pxNaMetr);
        kde.BezierNLQ0 = 9 / (pxNaMetr * pxNaMetr);
        kde.Pozadi = 0xFFFFFF;
        kde.RastrKrat = 1;
    }
};

}  // namespace

class ElementBox : public ::testing::TestWithParam<bool> {};

TEST_P(ElementBox, EveryKindDrawsInsideItsBoxAtEveryScale) {
    const tVsechnyDruhyPrvku druhy;
    plant_test::tZahrada g;
    // with an active numbering the plantings draw their labels
    g.pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = GetParam();
    g.pr.CislaRostlinProjektu().Cislovani.DruhCislovani = GetParam() ? 1 : 0;
    std::mt19937 rnd(3);
    std::uniform_real_distribution<double> poloha(-40, 40);
    int druhu = 0, sBoxem = 0;
    std::set<uint32_t> sHrubym, bezPripravy;
    for (uint32_t kod = 1; kod <= 0xFFFF; ++kod) {
        if (!IsElementTypeRegistered(uint16_t(kod)) || !ElementTypeInfo(uint16_t(kod))) continue;
        ++druhu;
        bool maBox = false;
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(QStringLiteral("%1 (%2), seed %3")
                             .arg(ElementKindDisplayName(int16_t(kod)))
                             .arg(kod)
                             .arg(seed)
                             .toStdString());
            std::unique_ptr<tObjektQv> vlastnik = CreateElementByType(uint16_t(kod), &g.pr);
            tObjektQv* e = vlastnik.get();
            // the first of each kind in its default shape, the others read from made-up records
            if (seed == 1) {
                e->VratitVychoziTvar();
            } else {
                tNahodnyZaznamBoxu z(seed * 7919 + kod);
                try {
                    e->Get(z);
                } catch (...) {
                    continue;  // a record this kind cannot take
                }
            }
            bool ok = false;
            g.pr.PridejPrvek(&g.pr.VsechnyPrvky, vlastnik.release(), true, ok);
            e->Changed(tTypZmeny::chVlozil, 0, 0);
            e->Move(poloha(rnd), poloha(rnd));
            e->Changed(tTypZmeny::chPresun, 0, 0);
            tBoundingBox hruby;
            const tBoundingBoxState predtim = e->BBox2DState;
            const bool maHruby = e->HrubyBBox2D(hruby);
            // the rough box leaves the element as it was (not measured)
            EXPECT_EQ(e->BBox2DState, predtim);
            e->VymazBBox2D();
            tBoundingBox spocteny;
            const bool maSpocteny = e->BBox2DBezPripravy(spocteny);
            EXPECT_EQ(e->BBox2DState, tBoundingBoxState::bbsNull);
            e->PripravBBox2D();
            if (maSpocteny) {
                bezPripravy.insert(kod);
                ASSERT_EQ(e->BBox2DState, tBoundingBoxState::bbsReady);
                const tBoundingBox& b = e->BBox2D;
                EXPECT_TRUE(spocteny.x1 == b.x1 && spocteny.y1 == b.y1 && spocteny.x2 == b.x2 && spocteny.y2 == b.y2)
                    << "the box computed " << spocteny.x1 << " " << spocteny.y1 << " " << spocteny.x2 << " "
                    << spocteny.y2 << " is not the prepared one " << b.x1 << " " << b.y1 << " " << b.x2 << " " << b.y2;
            }
            if (maHruby && e->BBox2DState == tBoundingBoxState::bbsReady) {
                sHrubym.insert(kod);
                const tBoundingBox& b = e->BBox2D;
                EXPECT_TRUE(hruby.x1 <= b.x1 && hruby.y1 <= b.y1 && hruby.x2 >= b.x2 && hruby.y2 >= b.y2)
                    << "the rough box " << hruby.x1 << " " << hruby.y1 << " " << hruby.x2 << " " << hruby.y2
                    << " leaves out part of the box " << b.x1 << " " << b.y1 << " " << b.x2 << " " << b.y2;
                // and is no more than a rough one: not the whole plane
                EXPECT_LT(hruby.x2 - hruby.x1, 1000);
                EXPECT_LT(hruby.y2 - hruby.y1, 1000);
            }
            if (e->BBox2DState == tBoundingBoxState::bbsReady) {
                maBox = true;
                const tBoundingBox& b = e->BBox2D;
                EXPECT_LE(b.x1, b.x2);
                EXPECT_LE(b.y1, b.y2);
                for (const double px : {8.0, 48.0, 400.0}) {
                    tMeritkoBoxu m(px, &g.pr);
                    e->Zobraz(m.kde, e->GetX(), e->GetY(), 0);
                    if (!m.cv.NecoNakreslil()) continue;
                    const double okraj = std::max({1.0, 64 / px, 20 / 25.4 * 96 / px});
                    const tBoundingBox& r = m.cv.Rozsah();
                    const bool uvnitr = r.x1 >= b.x1 - okraj && r.y1 >= b.y1 - okraj && r.x2 <= b.x2 + okraj &&
                                        r.y2 <= b.y2 + okraj;
                    EXPECT_TRUE(uvnitr) << "at " << px << " px/m the drawing " << r.x1 << " " << r.y1 << " " << r.x2
                                        << " " << r.y2 << " leaves the box " << b.x1 << " " << b.y1 << " " << b.x2
                                        << " " << b.y2 << " of the element at " << e->GetX() << " " << e->GetY();
                }
            }
            g.pr.VsechnyPrvky.Remove(e);
            delete e;
        }
        if (maBox) ++sBoxem;
    }
    EXPECT_GE(druhu, 40);
    // Every kind that draws gives a box (the few that draw nothing on their
    // own, such as junctions, are always drawn).
    EXPECT_GE(sBoxem, druhu - 6) << sBoxem << " of " << druhu;
    // the kinds whose boxes take the longest to measure have rough ones
    for (const uint16_t k : {kKodSkupina, kKodZahon, kKodRadovaVysadba, kKodVolnyText, kKodKotaVykresu,
                             kKodKresleniUsecka, kKodCesta})
        EXPECT_TRUE(sHrubym.count(k)) << k;
    // the plants that stand at a point and the areas compute theirs on the index's workers
    for (const uint16_t k : {kKodRostlina, kKodKvetina, kKodZpevnenaPlocha}) EXPECT_TRUE(bezPripravy.count(k)) << k;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLabels, ElementBox, ::testing::Bool());

namespace {

TEST(ElementBoxPlace, AnElementFarFromTheOriginHasItsBoxWhereItIs) {
    // A text laid out at the origin and then put at its place once measured
    // the whole way from the origin: every search and drawing anywhere
    // between had it among what is near.
    const tVsechnyDruhyPrvku druhy;
    plant_test::tZahrada g;
    int meril = 0;
    for (uint32_t kod = 1; kod <= 0xFFFF; ++kod) {
        if (!IsElementTypeRegistered(uint16_t(kod)) || !ElementTypeInfo(uint16_t(kod))) continue;
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(kod))).arg(kod).toStdString());
        std::unique_ptr<tObjektQv> vlastnik = CreateElementByType(uint16_t(kod), &g.pr);
        tObjektQv* e = vlastnik.get();
        e->VratitVychoziTvar();
        bool ok = false;
        g.pr.PridejPrvek(&g.pr.VsechnyPrvky, vlastnik.release(), true, ok);
        e->Changed(tTypZmeny::chVlozil, 0, 0);
        e->Move(1500, 1200);
        e->Changed(tTypZmeny::chPresun, 0, 0);
        e->PripravBBox2D();
        if (e->BBox2DState == tBoundingBoxState::bbsReady && std::fabs(e->GetX() - 1500) < 100) {
            ++meril;
            EXPECT_GT(e->BBox2D.x1, 1000) << e->BBox2D.x1 << " " << e->BBox2D.y1;
            EXPECT_GT(e->BBox2D.y1, 700) << e->BBox2D.x1 << " " << e->BBox2D.y1;
        }
        g.pr.VsechnyPrvky.Remove(e);
        delete e;
    }
    EXPECT_GE(meril, 30);
}

}  // namespace

namespace {

/// How much wider (in x) the element's rough box is than the box it
/// measures, after checking that it has one and that it holds that box
/// (infinity when it does not).
double PresahHrubehoBoxu(tObjektQv& e) {
    tBoundingBox hruby;
    if (!e.HrubyBBox2D(hruby)) {
        ADD_FAILURE() << "no rough box";
        return INFINITY;
    }
    e.VymazBBox2D();
    e.PripravBBox2D();
    if (e.BBox2DState != tBoundingBoxState::bbsReady) {
        ADD_FAILURE() << "no box";
        return INFINITY;
    }
    const tBoundingBox& b = e.BBox2D;
    const bool drzi = hruby.x1 <= b.x1 && hruby.y1 <= b.y1 && hruby.x2 >= b.x2 && hruby.y2 >= b.y2;
    EXPECT_TRUE(drzi) << "the rough box " << hruby.x1 << " " << hruby.y1 << " " << hruby.x2 << " " << hruby.y2
                      << " leaves out part of the box " << b.x1 << " " << b.y1 << " " << b.x2 << " " << b.y2;
    return drzi ? b.x1 - hruby.x1 + hruby.x2 - b.x2 : INFINITY;
}

TEST(ElementBoxPlace, PlantingsWithSharpOutlinesKeepTheirCloudsAndLabelsInTheirRoughBoxes) {
    // Outlines of straight sides (their own points, no curve to give room),
    // sharp corners where the cloud's offset swings out, a conifer's and a
    // broadleaf's cloud (offset to either side), turned, with and without
    // the numbering's labels.
    const std::vector<std::vector<tVrchol>> obrysy = {
        {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0}},
        {{0, 0, 0}, {10, 0.4, 0}, {0, 0.8, 0}},
        {{0, 0, 0}, {3, 5, 0}, {6, 0, 0}, {9, 5, 0}, {12, 0, 0}, {6, -1, 0}},
    };
    plant_test::tZahrada g;
    int porovnano = 0;
    for (const bool cislovani : {false, true}) {
        g.pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = cislovani;
        g.pr.CislaRostlinProjektu().Cislovani.DruhCislovani = cislovani ? 1 : 0;
        for (size_t o = 0; o < obrysy.size(); ++o)
            for (const int16_t rost : {int16_t(0), int16_t(1)})
                for (const bool zahon : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "outline " << o << ", plant " << rost << ", bed " << zahon
                                                    << ", numbering " << cislovani);
                    tVysadbaLomenice* e = zahon ? static_cast<tVysadbaLomenice*>(g.Pridej<tZahon>(rost, 20, -7))
                                                : g.Pridej<tSkupina>(rost, 20, -7);
                    e->OdstranCary();
                    e->VytvorCaru(int32_t(obrysy[o].size()), obrysy[o].data(), 0xF00B);
                    e->Uhel = 0.4 * double(o);
                    e->Changed(tTypZmeny::chVlastnosti, 0, 0);
                    // the rough box stays near the box: the cloud's reach and a little more
                    EXPECT_LT(PresahHrubehoBoxu(*e), 1.5);
                    ++porovnano;
                    g.pr.VsechnyPrvky.Remove(e);
                    delete e;
                }
    }
    EXPECT_EQ(porovnano, 24);
}

}  // namespace

namespace {

TEST(ElementBoxPlace, RowsKeepTheirBandsSymbolsAndLabelsInTheirRoughBoxes) {
    // Axes straight, sharply bent (where the band's sides swing out) and
    // curved, turned; every kind of row with a conifer's, a broadleaf's and
    // a climber's record, with marks, with and without the numbering's labels.
    const std::vector<std::vector<tVrchol>> osy = {
        {{0, 0, 0}, {8, 0, 0}},
        {{0, 0, 0}, {10, 0.4, 0}, {0, 0.8, 0}},
        {{0, 0, 0}, {3, 5, 1}, {6, 0, 0}, {9, 5, 1}, {12, 0, 0}},
    };
    plant_test::tZahrada g;
    int porovnano = 0;
    for (const bool cislovani : {false, true}) {
        g.pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = cislovani;
        g.pr.CislaRostlinProjektu().Cislovani.DruhCislovani = cislovani ? 1 : 0;
        for (size_t o = 0; o < osy.size(); ++o)
            for (const int16_t rost : {plant_test::kJehlicnan, plant_test::kListnac, plant_test::kPopinavka})
                for (uint8_t typ = 1; typ <= 4; ++typ) {
                    SCOPED_TRACE(testing::Message() << "axis " << o << ", plant " << rost << ", kind " << int(typ)
                                                    << ", numbering " << cislovani);
                    auto* e = g.Pridej<tRadovaVysadba>(rost, 20, -7);
                    e->OdstranCary();
                    e->VytvorCaru(int32_t(osy[o].size()), osy[o].data(), 0xF003);
                    e->Typ = typ;
                    e->Spon = typ == 1 ? 300 : 70;
                    e->OmezSirka = 90;
                    e->JednotliveRostliny = int8_t(o + 1);
                    e->Uhel = 0.4 * double(o);
                    e->Changed(tTypZmeny::chVlastnosti, 0, 0);
                    // the rough box stays near the box: the reach of symbols up to 8 m
                    // across, of a free hedge as wide (whose sharp corners its mitres
                    // overstate), or of the pattern of a narrow band, and a little more
                    EXPECT_LT(PresahHrubehoBoxu(*e), typ == 1 ? 10 : typ == 2 ? 6 : 2.5);
                    ++porovnano;
                    g.pr.VsechnyPrvky.Remove(e);
                    delete e;
                }
    }
    EXPECT_EQ(porovnano, 72);
}

}  // namespace
