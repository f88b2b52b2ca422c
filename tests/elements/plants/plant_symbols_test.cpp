// Plant plan symbols: the outline tables (pairs of radii, nine long spikes,
// closed rings); the kind codes of every growth form, new and existing,
// felled before faulty; the centre marks; the simple forms below 15 pixels
// (a circle, the conifer's four strokes without a mark); a fill only with a
// hatching the target allows, a selected one at the configured opacity put
// back afterwards; library symbols before standard and built-in ones,
// reseeding the generator from the position; position marks 1-6 and none
// for other kinds; a hedge piece drawn in the frame of its segment.
#include <gtest/gtest.h>

#include "core/random_generator.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/symbol_library.h"
#include "support/fake_hatching_settings.h"

using namespace plant_test;

namespace {

/// A library symbol that writes down how it was asked to draw.
class tZapisujiciZnacka : public tZnacka {
public:
    tZapisujiciZnacka(int16_t aId, QStringList& aVolani) : tZnacka(tTypZnacky::zn_Normalni), fVolani(aVolani) {
        id = aId;
    }
    void Zobraz(tPlatno&, double sx, double sy, double koef, bool NLQ, bool Listnac, tSrafovaniVPudoryseObj* s,
                bool vlastni, double uhel) override {
        fVolani << QStringLiteral("symbol %1 at %2,%3 r%4 nlq%5 listnac%6 hatch%7 own%8 angle%9 seed%10")
                       .arg(id)
                       .arg(sx)
                       .arg(sy)
                       .arg(koef)
                       .arg(NLQ)
                       .arg(Listnac)
                       .arg(s != nullptr)
                       .arg(vlastni)
                       .arg(uhel)
                       .arg(RandomSeed());
    }

private:
    QStringList& fVolani;
};

tDrevina Druh(uint8_t typ, uint8_t vzrust, uint8_t polozka = 0) {
    tDrevina d;
    d.TypPolozky = polozka;
    d.Cha.Typ = typ;
    d.Cha.Vzrust = vzrust;
    return d;
}

}  // namespace

TEST(PlantSymbols, OutlineTables) {
    tTabulkaObrysu t{};
    FillRegularCrownOutline(t);
    EXPECT_EQ(t[1], (tBodObrysu{98, 17}));
    EXPECT_EQ(t[2], (tBodObrysu{85, 31}));
    EXPECT_EQ(t[36], (tBodObrysu{100, 0}));
    EXPECT_EQ(t[0], t[36]);
    SetRandomSeed(12345);
    FillIrregularCrownOutline(t);
    EXPECT_EQ(t[0], t[36]);
    for (int i = 1; i <= 36; ++i) {
        const double r = std::hypot(t[size_t(i)].x, t[size_t(i)].y);
        const double chci = i % 2 ? 72 : i % 4 == 0 ? 121 : 95;
        EXPECT_NEAR(r, chci, 1.0) << i;  // nine long spikes at 4, 8, ... 36
    }
}

TEST(PlantSymbols, KindCodes) {
    tProjekt p;
    tRostlinaObj r;
    struct tCase {
        uint8_t typ, vzrust, polozka;
        bool nova;
        int16_t kod;
    } cases[] = {{0, 0, 0, false, 1}, {0, 0, 0, true, 2},  {0, 1, 0, false, 3}, {0, 1, 0, true, 4},
                 {1, 0, 0, false, 5}, {1, 0, 0, true, 6},  {1, 1, 0, false, 7}, {1, 1, 0, true, 8},
                 {0, 2, 0, false, 9}, {1, 2, 0, true, 10}, {0, 0, 10, true, 34}, {0, 0, 10, false, 81}};
    for (const tCase& c : cases) {
        r.Par = c.nova ? tRostlinaObj::kNovaVysadba : 0;
        EXPECT_EQ(PlantKindCode(&p, Druh(c.typ, c.vzrust, c.polozka), r, true), c.kod) << c.kod;
    }
    // felled wins over faulty, and only with states asked for
    p.Vykres.Realna = true;
    p.Vykres.Stari = 10;
    r.Kacet = 5;
    r.Par = tRostlinaObj::kKontrolaSelhala;
    EXPECT_EQ(PlantKindCode(&p, Druh(1, 1), r, true), 11);
    EXPECT_EQ(PlantKindCode(&p, Druh(1, 1), r, false), 7);
    r.Kacet = 11;
    EXPECT_EQ(PlantKindCode(&p, Druh(1, 1), r, true), 12);
    EXPECT_EQ(PerennialKindCode(&p, r, true), 12);
    p.Vykres.OdlisitChybne = false;
    EXPECT_EQ(PerennialKindCode(&p, r, true), 81);
}

TEST(PlantSymbols, SimpleFormsAndCentreMarks) {
    tZaznam z;
    z.kde.fKX = 10;  // a 1 m crown is 10 pixels: simple forms
    z.kde.fKY = -10;
    z.cv.Brush.SetStyle(tUniBrush::bsClear);  // as the elements leave it
    DrawDeciduousSymbol(z.kde, nullptr, 0, 0, 1.2, true, true, nullptr);
    EXPECT_EQ(z.cv.fCalls, (QStringList{"Ellipse -0.6,0.6 0.6,-0.6 pen ff000000 w1 s0 brush ffffff clear", "Ellipse -0.05,0.05 0.05,-0.05 pen ff000000 w1 s0 brush ffffff clear"}));
    z.cv.fCalls.clear();
    DrawConiferSymbol(z.kde, nullptr, 0, 0, 1.2, true, true, nullptr);
    EXPECT_EQ(z.cv.fCalls, (QStringList{"Ellipse -0.6,0.6 0.6,-0.6 pen ff000000 w1 s0 brush ffffff clear", "Line -0.6,0.6 0,0", "Line -0.4,0.6 0,0",
                                        "Line -0.4,-0.6 0,0", "Line 0.6,0.4 0,0"}));
    // without crown only the marks: a circle, a triangle
    z.cv.fCalls.clear();
    DrawDeciduousSymbol(z.kde, nullptr, 0, 0, 1.2, false, true, nullptr);
    DrawConiferSymbol(z.kde, nullptr, 0, 0, 1.2, false, true, nullptr);
    EXPECT_EQ(z.cv.fCalls,
              (QStringList{"Ellipse -0.05,0.05 0.05,-0.05 pen ff000000 w1 s0 brush ffffff clear",
                           "PolyLine -0.05,-0.028867 0.05,-0.028867 0,0.057734 -0.05,-0.028867"}));
    // wholly outside the limits: nothing
    z.cv.fCalls.clear();
    DrawDeciduousSymbol(z.kde, nullptr, 80, 0, 1.2, true, true, nullptr);
    EXPECT_TRUE(z.cv.fCalls.isEmpty());
}

/// A recording canvas that notes the opacity of every filled polygon.
class tKrytiCanvas : public tMericiCanvas {
public:
    using tMericiCanvas::tMericiCanvas;
    void Polygon(const tVectorD2* b, int32_t n) override {
        fCalls << QStringLiteral("Fill %1 points opacity %2").arg(n).arg(Opacity());
    }
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>& n) override {
        fCalls << QStringLiteral("Fill %1 points opacity %2").arg(n.empty() ? 0 : n[0]).arg(Opacity());
    }
};

struct tZaznamVyplni : tZaznam {
    tKrytiCanvas kc{&kde};
    tZaznamVyplni() { kde.UniCanvas = &kc; }
};

TEST(PlantSymbols, DetailedFormsAndTheirFill) {
    tZaznamVyplni z;
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlneSrafovani();
    DrawDeciduousSymbol(z.kde, nullptr, 0, 0, 4, true, true, nullptr);
    EXPECT_GT(Zacinajici(z.kc.fCalls, "Line").size(), 36);
    EXPECT_TRUE(Zacinajici(z.kc.fCalls, "Fill").isEmpty());
    z.kc.fCalls.clear();
    DrawConiferSymbol(z.kde, nullptr, 0, 0, 4, true, true, &sr);
    ASSERT_EQ(Zacinajici(z.kc.fCalls, "Fill").size(), 1);
    EXPECT_EQ(Zacinajici(z.kc.fCalls, "PolyLine").size(), 2);  // the outline and the triangle
    // a target that hides hatching gets no fill
    z.kc.fCalls.clear();
    z.kde.PovoleneSrafovani = -1;
    tRostlina e;
    DrawPlantSymbol(&e, 0, z.kde, 0, 0, 4, 0, Druh(1, 0), 6, true, true, &sr, true);
    EXPECT_TRUE(Zacinajici(z.kc.fCalls, "Fill").isEmpty());
}

TEST(PlantSymbols, SelectedFillAtTheConfiguredOpacity) {
    tZaznamVyplni z;
    const tSrafyVybranychTestu srafy(true, 0.5f);
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlneSrafovani();
    tRostlina e;
    e.Sel = true;
    DrawDeciduousSymbol(z.kde, &e, 0, 0, 4, true, false, &sr);
    ASSERT_EQ(Zacinajici(z.kc.fCalls, "Fill").size(), 1);
    EXPECT_TRUE(Zacinajici(z.kc.fCalls, "Fill")[0].endsWith(QStringLiteral("opacity 0.5")));
    EXPECT_FLOAT_EQ(z.kc.Opacity(), 1.0f);
}

TEST(PlantSymbols, LibrarySymbolsBeforeStandardAndBuiltInOnes) {
    QStringList volani;
    UzivatelskeZnacky().push_back(std::make_unique<tZapisujiciZnacka>(7, volani));
    UzivatelskeZnacky().push_back(std::make_unique<tZapisujiciZnacka>(9, volani));
    tZaznam z;
    tProjekt p;
    p.Vykres.StdZnacky[5] = 9;  // kind 6: new broadleaf tree
    auto* e = new tRostlina(&p);
    bool ok = false;
    p.PridejPrvek(&p.VsechnyPrvky, e, true, ok);
    SetRandomSeed(1);
    DrawPlantSymbol(e, 7, z.kde, 2, 3, 4, 0.5, Druh(0, 0), 6, false, true, nullptr, true);
    DrawPlantSymbol(e, 0, z.kde, -2, 3, 4, 0.5, Druh(1, 0), 6, true, false, nullptr, false);
    EXPECT_EQ(volani, (QStringList{"symbol 7 at 2,3 r2 nlq1 listnac0 hatch0 own1 angle0.5 seed6",
                                   "symbol 9 at -2,3 r2 nlq0 listnac1 hatch0 own0 angle0.5 seed4294967290"}));
    EXPECT_TRUE(z.cv.fCalls.isEmpty());
    // an unknown id and no standard symbol: the built-in one
    p.Vykres.StdZnacky[5] = 0;
    DrawPlantSymbol(e, 3, z.kde, 2, 3, 1, 0, Druh(1, 0), 6, true, false, nullptr, true);
    EXPECT_EQ(z.cv.fCalls.size(), 2);
    UzivatelskeZnacky().clear();
}

TEST(PlantSymbols, PositionMarks) {
    tZaznam z;
    for (int k = 0; k <= 7; ++k) DrawPlantPositionMark(z.kde, 1, 1, k);
    EXPECT_EQ(z.cv.fCalls, (QStringList{"Line 0.975,1.025 1.025,0.975", "Line 0.975,0.975 1.025,1.025",
                                        "Line 0.95,1.05 1.05,0.95", "Line 0.95,0.95 1.05,1.05",
                                        "Line 0.975,1 1.025,1", "Line 1,0.975 1,1.025", "Line 0.95,1 1.05,1",
                                        "Line 1,0.95 1,1.05", "Ellipse 0.975,1.025 1.025,0.975 pen ff000000 w1 s0 brush ffffff clear",
                                        "Ellipse 0.95,1.05 1.05,0.95 pen ff000000 w1 s0 brush ffffff clear"}));
}

TEST(PlantSymbols, HedgePieceInTheFrameOfItsSegment) {
    struct tKonce {
        static void Zapis(tPlatno*, void* ctx, int, double, double, double x2, double y2) {
            static_cast<std::vector<tVectorD2>*>(ctx)->push_back({x2, y2});
        }
    };
    const tKrokVzoru kroky[] = {{16, 8, -128, 0}, {32, 0, -128, 0}};
    std::vector<tVectorD2> b;
    DrawRowOutlinePiece(nullptr, tKonce::Zapis, &b, 1, 1, 1, 3, kroky, 1);  // a piece going north
    ASSERT_EQ(b.size(), 2u);
    EXPECT_DOUBLE_EQ(b[0].X, 0.5);  // across is to the left of the way
    EXPECT_DOUBLE_EQ(b[0].Y, 2);
    EXPECT_DOUBLE_EQ(b[1].X, 1);
    EXPECT_DOUBLE_EQ(b[1].Y, 3);
}
