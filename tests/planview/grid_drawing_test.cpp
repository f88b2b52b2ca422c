// The drawing grid of a plan: lines at every step across the visible
// rectangle, the emphasised ones (every 5th or 10th from the origin) after
// the plain ones in the second colour; a turned grid draws its lines along
// its own axes through its origin; dots sit on the crossings, the emphasised
// crossing as the emphasised dot; a grid too dense to see draws nothing; the
// pen style and the opacity come back. In print, lines and dots take their
// sizes on paper, dots of a given size are round, and the step grows until
// they take no more than 30 % of it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "document/project_settings.h"
#include "planview/grid_drawing.h"
#include "support/recording_canvas.h"

namespace {

struct tCara {
    double x1, y1, x2, y2;
    TAlphaColor barva;
};

/// Records the lines with their pen colour.
class tCaryCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    void Line(double x1, double y1, double x2, double y2) override {
        fCary.push_back({x1, y1, x2, y2, XXPen.GetColorBgra()});
    }
    std::vector<tCara> fCary;
};

class KresleniRastru : public ::testing::Test {
protected:
    KresleniRastru() {
        auto c = std::make_unique<tCaryCanvas>(&fKde);
        fCanvas = c.get();
        fKde.NastavUniCanvas(std::move(c));
        fKde.Pozadi = 0xFFFFFF;
        fRastr.Zobr = 3;
        fRastr.Velikost = 1;
        fRastr.Odlisit = 1;
        fRastr.BarvaBgra = 0xFF808080u;
        fRastr.Barva2Bgra = 0xFF0000FFu;
        fRastr.Kryti = 0.5f;
    }
    void Kresli(double krok = 1) { DrawGrid(fKde, fRastr, krok, -7.5, 1.5, 7.5, -1.5, 100); }

    tPlatno fKde;
    tCaryCanvas* fCanvas = nullptr;
    tRastrObj fRastr;
};

TEST_F(KresleniRastru, LinesAtEveryStepWithTheEmphasisedOnesLastInTheSecondColour) {
    Kresli();
    // x = -7 .. 7 and y = -1 .. 1: 15 + 3 lines; every 5th (x = -5, 0, 5; y = 0) emphasised.
    ASSERT_EQ(fCanvas->fCary.size(), 18u);
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(fCanvas->fCary[i].barva & 0xFFFFFFu, 0x808080u) << i;
    const double zvyraznene[4][2] = {{-5, 0}, {0, 0}, {5, 0}, {0, 1}};  // x of a vertical, or y of a horizontal
    for (size_t i = 0; i < 4; ++i) {
        const tCara& c = fCanvas->fCary[14 + i];
        EXPECT_EQ(c.barva & 0xFFFFFFu, 0x0000FFu) << i;
        if (zvyraznene[i][1] == 0) EXPECT_DOUBLE_EQ(c.x1, zvyraznene[i][0]) << i;
        else EXPECT_NEAR(c.y1, 0, 1e-12) << i;
    }
    EXPECT_FLOAT_EQ(fCanvas->Opacity(), 1.0f);
    EXPECT_EQ(fCanvas->XXPen.GetStyle(), tRPen::psSolid);
}

TEST_F(KresleniRastru, ATurnedGridRunsItsLinesThroughItsNodes) {
    fRastr.OtoceniStupne = 30;
    fRastr.PlusX = 0.25;
    fRastr.PlusY = -0.5;
    Kresli();
    ASSERT_FALSE(fCanvas->fCary.empty());
    const double u = 30 * std::numbers::pi / 180;
    for (const tCara& c : fCanvas->fCary) {
        // In grid coordinates each line keeps one coordinate on a whole step.
        auto grid = [&](double x, double y, double& a, double& b) {
            const double dx = x - fRastr.PlusX, dy = y - fRastr.PlusY;
            a = dx * std::cos(u) + dy * std::sin(u);
            b = -dx * std::sin(u) + dy * std::cos(u);
        };
        double a1, b1, a2, b2;
        grid(c.x1, c.y1, a1, b1);
        grid(c.x2, c.y2, a2, b2);
        const bool podelA = std::fabs(a1 - a2) < 1e-9 && std::fabs(a1 - std::round(a1)) < 1e-9;
        const bool podelB = std::fabs(b1 - b2) < 1e-9 && std::fabs(b1 - std::round(b1)) < 1e-9;
        EXPECT_TRUE(podelA || podelB) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(KresleniRastru, DotsOnTheCrossingsAndADenseGridDrawsNothing) {
    fRastr.Zobr = 1;
    Kresli();
    int body = 0, zvyraznene = 0;
    for (const QString& s : fCanvas->fCalls) {
        body += s.startsWith(QLatin1String("Point "));
        zvyraznene += s.startsWith(QLatin1String("Point5 "));
    }
    EXPECT_EQ(body + zvyraznene, 15 * 3);
    EXPECT_EQ(zvyraznene, 3);  // (-5, 0), (0, 0), (5, 0)
    fCanvas->fCalls.clear();
    Kresli(0.001);
    EXPECT_TRUE(fCanvas->fCalls.isEmpty());
    fRastr.Zobr = 3;
    Kresli(0.001);
    EXPECT_TRUE(fCanvas->fCary.empty());
}

}  // namespace

namespace {

TEST_F(KresleniRastru, PrintedLinesHaveTheirWidthAndACoarsePrintGrowsTheStep) {
    fKde.Tisk = true;
    fRastr.TiskBarvaBgra = 0xFF102030u;
    fRastr.Odlisit = 0;  // every line in the first colour
    fRastr.TiskTloustkaCaryMikron = 500;  // 0.5 mm at 1:100 is 5 cm of plan
    fRastr.TiskTloustkaCary2Mikron = 500;
    // plain lines in the print colour
    Kresli(1);
    ASSERT_FALSE(fCanvas->fCary.empty());
    for (const tCara& c : fCanvas->fCary) EXPECT_EQ(c.barva & 0xFFFFFFu, 0x102030u);
    // a step of 0.01 m would be all lines: it grows tenfold to where a step of 1 m ends
    const size_t cary = fCanvas->fCary.size();
    fCanvas->fCary.clear();
    Kresli(0.01);
    EXPECT_EQ(fCanvas->fCary.size(), cary);
}

TEST_F(KresleniRastru, PrintedDotsAreRoundWhereTheirSizeIsGiven) {
    fKde.Tisk = true;
    fRastr.Zobr = 1;
    fRastr.TiskPrumerTecek = 1000;   // 1 mm at 1:100: a radius of 5 cm
    fRastr.TiskPrumerTecek2 = -1;    // the emphasised ones as points
    Kresli();
    int kruhy = 0, body = 0;
    for (const QString& s : fCanvas->fCalls) {
        kruhy += s.startsWith(QLatin1String("Ellipse "));
        body += s.startsWith(QLatin1String("Point"));
    }
    EXPECT_EQ(kruhy, 15 * 3 - 3);
    EXPECT_EQ(body, 3);
    EXPECT_EQ(fCanvas->fCalls.filter(QStringLiteral("Ellipse -7.05,-1.05 -6.95,-0.95")).size(), 1)
        << fCanvas->fCalls.join('\n').toStdString();
}

}  // namespace
