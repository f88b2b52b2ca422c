// The drawing grid of a plan: lines of x = const first, then of y = const,
// each clipped to the visible area's outline in grid coordinates, every 5th or
// 10th in the second colour and width; dots in rows, a dot emphasised when its
// row or its column is, batched per colour and row; on paper dots and lines
// take their sizes, and the step grows tenfold until they take no more than
// 30 % of it; the pen, brush and opacity come back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "document/project_settings.h"
#include "planview/grid_drawing.h"
#include "support/recording_canvas.h"

namespace {

struct tCaraRastru {
    double x1, y1, x2, y2;
    TAlphaColor barva;
    uint8_t styl;
};

struct tTeckaRastru {
    double x, y;
    int zasobnik;
    bool vetsi;
};

/// Records the grid's lines with their pen, and its buffered dots with their buffer.
class tRastrCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    void Line(double x1, double y1, double x2, double y2) override {
        fCary.push_back({x1, y1, x2, y2, XXPen.GetColorBgra(), XXPen.GetStyle()});
    }
    void PointBuffered_Start(TColor aBarva, bool) override { fBarvyZasobniku[ActiveBuffer()] = aBarva; }
    void PointBuffered_Point(double x, double y) override { fTecky.push_back({x, y, ActiveBuffer(), false}); }
    void PointBuffered_Point5(double x, double y) override { fTecky.push_back({x, y, ActiveBuffer(), true}); }
    void PointBuffered_Flush() override { ++fVyprazdneni[ActiveBuffer()]; }
    std::vector<tCaraRastru> fCary;
    std::vector<tTeckaRastru> fTecky;
    TColor fBarvyZasobniku[2] = {0, 0};
    int fVyprazdneni[2] = {0, 0};
};

class KresleniRastru : public ::testing::Test {
protected:
    KresleniRastru() {
        auto c = std::make_unique<tRastrCanvas>(&fKde);
        fCanvas = c.get();
        fKde.NastavUniCanvas(std::move(c));
        fKde.Pozadi = 0xFFFFFF;
        fKde.fKX = 100;  // a pixel is a centimetre of plan
        fRastr.Zobr = 3;
        fRastr.Velikost = 1;
        fRastr.Odlisit = 1;
        fRastr.BarvaBgra = 0xFF808080u;
        fRastr.Barva2Bgra = 0xFF0000FFu;
        fRastr.Kryti = 0.5f;
    }
    /// The area from (0, 10) to (10, 0), or the one given.
    void Kresli(double krok = 1, double x1 = 0, double y1 = 10, double x2 = 10, double y2 = 0) {
        DrawProjectGrid(fKde, fRastr, krok, x1, y1, x2, y2, 100);
    }
    static bool Zvyraznena(const tCaraRastru& c) { return (c.barva & 0xFFFFFFu) == 0x0000FFu; }

    tPlatno fKde;
    tRastrCanvas* fCanvas = nullptr;
    tRastrObj fRastr;
};

TEST_F(KresleniRastru, LinesOfXFirstThenOfYEachInItsColourAndTheBorderLinesIncluded) {
    struct {
        uint8_t zobr, odlisit;
        uint8_t styl;
        std::vector<int> zvyraznene;  // line numbers 0..10 emphasised in each pass
    } const pripady[] = {
        {2, 0, tRPen::psDash, {}},
        {3, 0, tRPen::psSolid, {}},
        {3, 1, tRPen::psSolid, {0, 5, 10}},
        {7, 2, tRPen::psSolid, {0, 10}},
    };
    for (const auto& p : pripady) {
        fCanvas->fCary.clear();
        fRastr.Zobr = p.zobr;
        fRastr.Odlisit = p.odlisit;
        Kresli();
        ASSERT_EQ(fCanvas->fCary.size(), 22u) << int(p.zobr);
        for (size_t i = 0; i < 22; ++i) {
            const tCaraRastru& c = fCanvas->fCary[i];
            const int k = int(i % 11);
            const bool svisla = i < 11;
            EXPECT_EQ(c.styl, p.styl);
            // the whole line across the area, at its step
            if (svisla) {
                EXPECT_NEAR(c.x1, k, 1e-5);
                EXPECT_NEAR(c.x2, k, 1e-5);
                EXPECT_NEAR(std::fabs(c.y2 - c.y1), 10, 1e-5);
            } else {
                EXPECT_NEAR(c.y1, k, 1e-5);
                EXPECT_NEAR(c.y2, k, 1e-5);
                EXPECT_NEAR(std::fabs(c.x2 - c.x1), 10, 1e-5);
            }
            const bool ma = std::find(p.zvyraznene.begin(), p.zvyraznene.end(), k) != p.zvyraznene.end();
            EXPECT_EQ(Zvyraznena(c), ma) << int(p.zobr) << " " << i;
        }
    }
    EXPECT_FLOAT_EQ(fCanvas->Opacity(), 1.0f);
    EXPECT_EQ(fCanvas->XXPen.GetStyle(), tRPen::psSolid);
    EXPECT_TRUE(fCanvas->XXPen.GetDashCapsRounded());
    EXPECT_EQ(fCanvas->Brush.GetStyle(), tUniBrush::bsClear);
}

TEST_F(KresleniRastru, ATurnedGridCoversTheWholeAreaWithLinesEndingOnItsBorder) {
    fRastr.OtoceniStupne = 45;
    fRastr.PlusX = 0.25;
    fRastr.PlusY = -0.5;
    Kresli(1, -7.5, 1.5, 7.5, -1.5);
    ASSERT_FALSE(fCanvas->fCary.empty());
    const double u = 45 * std::numbers::pi / 180;
    auto naOkraji = [](double x, double y) {
        return std::fabs(std::fabs(x) - 7.5) < 1e-4 || std::fabs(std::fabs(y) - 1.5) < 1e-4;
    };
    int podelA = 0, podelB = 0;
    for (const tCaraRastru& c : fCanvas->fCary) {
        // in grid coordinates each line keeps one coordinate on a whole step
        auto grid = [&](double x, double y, double& a, double& b) {
            const double dx = x - fRastr.PlusX, dy = y - fRastr.PlusY;
            a = dx * std::cos(u) + dy * std::sin(u);
            b = -dx * std::sin(u) + dy * std::cos(u);
        };
        double a1, b1, a2, b2;
        grid(c.x1, c.y1, a1, b1);
        grid(c.x2, c.y2, a2, b2);
        const bool a = std::fabs(a1 - a2) < 1e-4 && std::fabs(a1 - std::round(a1)) < 1e-4;
        const bool b = std::fabs(b1 - b2) < 1e-4 && std::fabs(b1 - std::round(b1)) < 1e-4;
        EXPECT_TRUE(a || b) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        podelA += a, podelB += b;
        EXPECT_TRUE(naOkraji(c.x1, c.y1) && naOkraji(c.x2, c.y2)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    // the diagonal strip of 15 by 3 metres is crossed by about (15 + 3) / sqrt 2 lines each way
    EXPECT_GE(podelA, 12);
    EXPECT_GE(podelB, 12);
}

TEST_F(KresleniRastru, DotsInElevenRowsOfElevenTheEmphasisedOnesOnEmphasisedRowsOrColumns) {
    fRastr.Zobr = 1;
    for (const bool vetsi : {false, true}) {
        fCanvas->fTecky.clear();
        fCanvas->fVyprazdneni[0] = fCanvas->fVyprazdneni[1] = 0;
        fRastr.OdlisitVelikosti = vetsi;
        Kresli();
        ASSERT_EQ(fCanvas->fTecky.size(), 121u);
        int zvyraznene = 0;
        for (const tTeckaRastru& t : fCanvas->fTecky) {
            const int i = int(std::lround(t.x)), j = int(std::lround(t.y));
            EXPECT_NEAR(t.x, i, 1e-5);
            EXPECT_NEAR(t.y, j, 1e-5);
            const bool ma = i % 5 == 0 || j % 5 == 0;
            EXPECT_EQ(t.zasobnik, ma ? 1 : 0) << i << "," << j;
            EXPECT_EQ(t.vetsi, ma && vetsi) << i << "," << j;
            zvyraznene += ma;
        }
        EXPECT_EQ(zvyraznene, 3 * 11 + 3 * 8);
        // one flush of each buffer per row
        EXPECT_EQ(fCanvas->fVyprazdneni[0], 11);
        EXPECT_EQ(fCanvas->fVyprazdneni[1], 11);
        EXPECT_EQ(fCanvas->fBarvyZasobniku[0] & 0xFFFFFFu, 0x808080u);
        EXPECT_EQ(fCanvas->fBarvyZasobniku[1], BgraToColor(fRastr.Barva2Bgra));
    }
}

TEST_F(KresleniRastru, AStepTooSmallForItsLinesGrowsTenfoldUntilTheLinesTakeAtMost30PerCent) {
    // on screen a line is one pixel: a centimetre here
    Kresli(0.001);
    ASSERT_FALSE(fCanvas->fCary.empty());
    EXPECT_NEAR(fCanvas->fCary[1].x1 - fCanvas->fCary[0].x1, 0.1, 1e-5);
    // in print the widest line is 3 pixels, and 3 pixels are 0.0003 of plan
    fCanvas->fCary.clear();
    fKde.Tisk = true;
    fKde.fKX = 10000;
    fRastr.TiskTloustkaCaryMikron = 1;
    fRastr.TiskTloustkaCary2Mikron = 3;  // 3 micrometres at 1:100 = 0.0003 of plan = 3 pixels
    fRastr.TiskBarvaBgra = 0xFF102030u;
    Kresli(0.0005, 0, 0.05, 0.05, 0);
    ASSERT_GE(fCanvas->fCary.size(), 2u);
    EXPECT_NEAR(fCanvas->fCary[1].x1 - fCanvas->fCary[0].x1, 0.005, 1e-7);
    EXPECT_EQ(fCanvas->fCary[1].barva & 0xFFFFFFu, 0x102030u);  // the print colour
}

TEST_F(KresleniRastru, PrintedDotsAreRoundWhereTheirSizeIsGivenAndPointsWhereItIsNegative) {
    fKde.Tisk = true;
    fRastr.Zobr = 1;
    fRastr.TiskPrumerTecek = 1000;  // 1 mm at 1:100: a radius of 5 cm
    fRastr.TiskPrumerTecek2 = -1;   // the emphasised ones as points
    Kresli();
    int kruhy = 0;
    for (const QString& s : fCanvas->fCalls) kruhy += s.startsWith(QLatin1String("Ellipse "));
    EXPECT_EQ(kruhy, 121 - 57);
    EXPECT_EQ(fCanvas->fTecky.size(), 57u);
    EXPECT_EQ(fCanvas->fCalls.filter(QStringLiteral("Ellipse 0.95,0.95 1.05,1.05")).size(), 1)
        << fCanvas->fCalls.join('\n').toStdString();
    // a dot as large as the step: the step grows until the dots take at most 30 % of it
    fCanvas->fCalls.clear();
    fCanvas->fTecky.clear();
    fRastr.TiskPrumerTecek = 20000;  // 2 cm: a radius of 1 m
    Kresli(1, 0, 100, 100, 0);
    kruhy = 0;
    for (const QString& s : fCanvas->fCalls) kruhy += s.startsWith(QLatin1String("Ellipse "));
    EXPECT_EQ(kruhy + int(fCanvas->fTecky.size()), 11 * 11);  // a step of 10
}

TEST_F(KresleniRastru, NothingForAGridSwitchedOffOrAStepThatIsNotANumber) {
    fRastr.Zobr = 0;
    Kresli();
    fRastr.Zobr = 3;
    Kresli(0);
    Kresli(std::nan(""));
    Kresli(1, 0, 1e300, 1e300, 0);  // more lines than a double counts
    EXPECT_TRUE(fCanvas->fCary.empty());
    EXPECT_TRUE(fCanvas->fCalls.isEmpty());
}

}  // namespace
