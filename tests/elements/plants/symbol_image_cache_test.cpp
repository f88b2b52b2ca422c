// Careful drawing of fractal trees through the pictures of the symbols kept
// between redraws (of one view, or of two at their own scales in turn),
// against the same trees drawn branch by branch: the same
// picture (each channel within 6 levels, at most 0.1 % of the pixels more
// than 2 levels apart; the picture is placed to 1/64 pixel and its coverage
// rounded once), the random state left as the direct drawing leaves it, and
// the memory bound kept. The 6 outermost pixels of the view are not
// compared (see Rozdil). Each test makes its symbols from the same random
// state (a symbol's scale is measured on a figure drawn from it), whatever
// the tests before it drew.
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/random_generator.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/symbol_image_cache.h"
#include "support/painter_picture_target.h"

namespace {
constexpr int kSirka = 480, kVyska = 320;

struct tStromy {
    QImage obr{kSirka, kVyska, QImage::Format_ARGB32_Premultiplied};
    tPlatno k;
    std::vector<tVectorD2> polohy;
    uint32_t stavPoKresleni = 0;
    explicit tStromy(double pxNaMetr, int pocet = 250) {
        PripravPlatnoNaZarizeni(k, &obr, obr.rect(), pxNaMetr);
        std::mt19937 rnd(3);
        std::uniform_real_distribution<double> x(0, kSirka / pxNaMetr), y(0, kVyska / pxNaMetr);
        for (int i = 0; i < pocet; ++i) polohy.push_back({x(rnd), y(rnd)});
    }
    QImage Nakresli(tFraktalniZnacka& z, TColor barva, bool obrazky) {
        tObrazkyZnacek::Povolen() = obrazky;
        tUniCanvas& c = *k.UniCanvas;
        c.BeginDraw();
        c.Clear(0xFFFFFFFFu);
        c.VyhlazovaniNastavit(true);
        c.XXPen.SetColor(barva);
        for (const tVectorD2& b : polohy) {
            SetRandomSeed(uint32_t(int64_t(b.X * b.Y * 1.123436)));
            z.Zobraz(k, b.X, b.Y, 2.5, true, true, nullptr, true, 0);
        }
        stavPoKresleni = RandomSeed();
        c.EndDraw();
        tObrazkyZnacek::Povolen() = true;
        return obr.copy();
    }
};

/// The largest channel difference and the number of pixels more than 2
/// apart, 6 pixels inside the edges: the direct drawing leaves out the lines
/// that lie wholly beyond the view's edge, whose smoothed pixel still falls
/// within 3 pixels of it, and the painter cuts a line that crosses the edge
/// there, its part inside then lying a fraction of a pixel off for up to 5
/// pixels; the picture keeps the lines whole.
std::pair<int, int> Rozdil(const QImage& a, const QImage& b) {
    constexpr int kOkraj = 6;
    int nejvic = 0, pixelu = 0;
    for (int y = kOkraj; y + kOkraj < a.height(); ++y)
        for (int x = kOkraj; x + kOkraj < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            nejvic = std::max(nejvic, d);
            pixelu += d > 2;
        }
    return {nejvic, pixelu};
}

void OcekavejStejnyObraz(const QImage& primo, const QImage& zObrazku) {
    const auto [nejvic, pixelu] = Rozdil(primo, zObrazku);
    EXPECT_LE(nejvic, 6);
    EXPECT_LE(pixelu, kSirka * kVyska / 1000);
}

class SymbolImageCache : public ::testing::Test {
protected:
    /// The random state the symbols are made from, given back after the test.
    tRandomSeedScope fSemeno{0};
    void SetUp() override { tObrazkyZnacek::Programu().Vyprazdni(); }
    void TearDown() override {
        tObrazkyZnacek::Programu().NastavMez(tObrazkyZnacek::kVychoziMez);
        tObrazkyZnacek::Programu().Vyprazdni();
    }
};
}  // namespace

TEST_F(SymbolImageCache, RedrawFromPicturesMatchesBranchByBranchDrawing) {
    tStromy s(10);
    tFraktalniZnacka z;
    const QImage primo = s.Nakresli(z, 0x008000, false);
    const uint32_t stavPrimo = s.stavPoKresleni;
    EXPECT_EQ(tObrazkyZnacek::Programu().Pocet(), 0);

    const QImage prvni = s.Nakresli(z, 0x008000, true);
    EXPECT_EQ(s.stavPoKresleni, stavPrimo);
    const int64_t minuti = tObrazkyZnacek::Programu().Minuti();
    EXPECT_GT(tObrazkyZnacek::Programu().Pocet(), 200);

    const QImage druhy = s.Nakresli(z, 0x008000, true);
    EXPECT_EQ(s.stavPoKresleni, stavPrimo);
    EXPECT_EQ(tObrazkyZnacek::Programu().Minuti(), minuti) << "the second redraw draws no tree again";
    EXPECT_EQ(prvni, druhy);
    OcekavejStejnyObraz(primo, druhy);
}

TEST_F(SymbolImageCache, ColourScaleAndSymbolChangesGiveTheirOwnPicture) {
    tStromy s(10);
    tFraktalniZnacka z;
    s.Nakresli(z, 0x008000, true);
    // another colour reuses the coverage in that colour
    OcekavejStejnyObraz(s.Nakresli(z, 0x0000C0, false), s.Nakresli(z, 0x0000C0, true));
    // the symbol edited: more levels draw a denser tree
    z.Urovne = 9;
    z.UpravKoef();
    OcekavejStejnyObraz(s.Nakresli(z, 0x008000, false), s.Nakresli(z, 0x008000, true));
    // another scale has its own pictures
    tStromy v(14);
    OcekavejStejnyObraz(v.Nakresli(z, 0x008000, false), v.Nakresli(z, 0x008000, true));
}

TEST_F(SymbolImageCache, TwoViewsAtTheirOwnScalesDrawnInTurnBothCopyTheirPictures) {
    tStromy a(10), b(14);
    tFraktalniZnacka z;
    const QImage primoA = a.Nakresli(z, 0x008000, false), primoB = b.Nakresli(z, 0x008000, false);
    a.Nakresli(z, 0x008000, true);
    b.Nakresli(z, 0x008000, true);
    const int64_t minuti = tObrazkyZnacek::Programu().Minuti();
    const QImage znovuA = a.Nakresli(z, 0x008000, true), znovuB = b.Nakresli(z, 0x008000, true);
    EXPECT_EQ(tObrazkyZnacek::Programu().Minuti(), minuti) << "neither redraw draws a tree again";
    OcekavejStejnyObraz(primoA, znovuA);
    OcekavejStejnyObraz(primoB, znovuB);
}

TEST_F(SymbolImageCache, MemoryBoundKeepsTheMostRecentPictures) {
    tStromy s(10);
    tFraktalniZnacka z;
    const QImage primo = s.Nakresli(z, 0x008000, false);
    const int64_t mez = 200 * 1000;
    tObrazkyZnacek::Programu().NastavMez(mez);
    s.Nakresli(z, 0x008000, true);
    const QImage zObrazku = s.Nakresli(z, 0x008000, true);
    EXPECT_LE(tObrazkyZnacek::Programu().Bajtu(), mez);
    EXPECT_GT(tObrazkyZnacek::Programu().Pocet(), 0);
    EXPECT_LT(tObrazkyZnacek::Programu().Pocet(), int(s.polohy.size()));
    OcekavejStejnyObraz(primo, zObrazku);
    // a bound below one picture keeps none and still draws the trees
    tObrazkyZnacek::Programu().NastavMez(100);
    EXPECT_EQ(tObrazkyZnacek::Programu().Pocet(), 0);
    OcekavejStejnyObraz(primo, s.Nakresli(z, 0x008000, true));
    EXPECT_EQ(tObrazkyZnacek::Programu().Pocet(), 0);
}

TEST_F(SymbolImageCache, HalfOpaqueDrawingIsNotTakenFromPictures) {
    tStromy s(10, 20);
    tFraktalniZnacka z;
    tUniCanvas& c = *s.k.UniCanvas;
    c.BeginDraw();
    const float predtim = c.OpacityMultiply(0.5f);
    z.Zobraz(s.k, 5, 5, 2.5, true, true, nullptr, true, 0);
    c.SetOpacity(predtim);
    c.EndDraw();
    EXPECT_EQ(tObrazkyZnacek::Programu().Pocet(), 0);
}
