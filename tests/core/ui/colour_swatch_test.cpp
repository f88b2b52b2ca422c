// The colour swatch: the setter used last decides the mode, a setter given
// the value it holds fires no OnChange, BGRA 0 shows the checker pattern only
// where no colour is allowed, and a click runs the chooser in the swatch's
// mode and keeps the index and BGRA forms consistent.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "core/palette.h"
#include "core/ui/colour_swatch.h"

namespace {

/// A chooser that answers with a scripted result and records its calls.
class tScriptedChooser : public tSwatchColourChooser {
public:
    int result = kSwatchChooserOk;
    TAlphaColor bgraAnswer = 0;
    uint8_t indexAnswer = 0;
    int bgraCalls = 0, indexCalls = 0;
    bool lastSmiBezBarvy = false;

    int VyberBarvuBgra(TAlphaColor& barva, bool smiBezBarvy) override {
        ++bgraCalls;
        lastSmiBezBarvy = smiBezBarvy;
        if (result == kSwatchChooserOk) barva = bgraAnswer;
        return result;
    }
    int VyberBarvu(uint8_t& barva, bool smiBezBarvy) override {
        ++indexCalls;
        lastSmiBezBarvy = smiBezBarvy;
        if (result == kSwatchChooserOk) barva = indexAnswer;
        return result;
    }
};

class ColourSwatch : public testing::Test {
protected:
    void SetUp() override { SetSwatchColourChooser(&chooser); }
    void TearDown() override { SetSwatchColourChooser(nullptr); }

    /// Colour of one pixel of the rendered swatch.
    static QRgb PixelAt(tBarva& swatch, QPoint at) {
        swatch.resize(40, 24);
        const QImage image = swatch.grab().toImage();
        return image.pixel(at) | 0xFF000000u;
    }

    tScriptedChooser chooser;
};

}  // namespace

TEST_F(ColourSwatch, StartsWhiteInPaletteModeWithNoColour) {
    tBarva swatch;
    EXPECT_EQ(swatch.Barva(), 255);
    EXPECT_EQ(swatch.BarvaBgra(), 0u);
    EXPECT_FALSE(swatch.NastavilBgra());
    EXPECT_FALSE(swatch.SmiBezBarvy());
    EXPECT_FALSE(swatch.Zmenil());
    EXPECT_TRUE(swatch.IsNoColour());
    EXPECT_EQ(swatch.Color(), 0xFFFFFF);
    EXPECT_EQ(swatch.FontColor(), 0);
}

TEST_F(ColourSwatch, SettersSwitchModeAndFireOnlyOnChange) {
    tBarva swatch;
    QSignalSpy changes(&swatch, &tBarva::OnChange);

    swatch.SetBarva(12);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(swatch.Color(), Paleta[12]);
    EXPECT_EQ(swatch.BarvaBgra(), 0xFFFF0000u);
    EXPECT_EQ(swatch.FontColor(), 0xFFFFFF);

    swatch.SetBarvaBgra(0xFF336699u);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(swatch.NastavilBgra());
    EXPECT_EQ(swatch.Color(), RGBColor(0x33, 0x66, 0x99));
    EXPECT_EQ(swatch.Barva(), 16 + 36 * 1 + 6 * 2 + 3);

    // The same index again: palette mode, but no OnChange.
    swatch.SetBarva(swatch.Barva());
    EXPECT_FALSE(swatch.NastavilBgra());
    EXPECT_EQ(changes.count(), 2);

    swatch.SetBarvaBgra(0);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(swatch.Barva(), 255);
    EXPECT_EQ(swatch.Color(), 0xFFFFFF);
    EXPECT_TRUE(swatch.IsNoColour());

    // Index 255 in palette mode is no colour in BGRA too (0, as after the
    // chooser), so switching to BGRA keeps it no colour.
    swatch.SetBarva(3);
    swatch.SetBarva(255);
    EXPECT_EQ(swatch.BarvaBgra(), 0u);
    EXPECT_TRUE(swatch.IsNoColour());
    swatch.PrepniDoBgra();
    EXPECT_TRUE(swatch.IsNoColour());
}

TEST_F(ColourSwatch, NoColourShowsCheckerOnlyWhenAllowed) {
    tBarva swatch;
    swatch.SetBarvaBgra(0xFF000000u);
    swatch.SetBarvaBgra(0);
    // (5, 5) lies in a grey square of the checker tiled from the widget origin.
    EXPECT_EQ(PixelAt(swatch, {5, 5}), 0xFFFFFFFFu);
    swatch.SetSmiBezBarvy(true);
    EXPECT_EQ(PixelAt(swatch, {5, 5}), 0xFFCCCCCCu);
    EXPECT_EQ(PixelAt(swatch, {5, 9}), 0xFFFFFFFFu);
    swatch.SetBarvaBgra(0xFF0000FFu);
    EXPECT_EQ(PixelAt(swatch, {5, 5}), 0xFF0000FFu);
}

TEST_F(ColourSwatch, ClickInBgraModeTakesTheChosenColour) {
    tBarva swatch;
    swatch.SetSmiBezBarvy(true);
    swatch.SetBarvaBgra(0xFF123456u);
    chooser.bgraAnswer = 0xFFFF0000u;
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(chooser.bgraCalls, 1);
    EXPECT_TRUE(chooser.lastSmiBezBarvy);
    EXPECT_EQ(swatch.BarvaBgra(), 0xFFFF0000u);
    EXPECT_EQ(swatch.Barva(), 12);
    EXPECT_TRUE(swatch.Zmenil());

    chooser.bgraAnswer = 0;
    swatch.Click();
    EXPECT_EQ(swatch.Barva(), 255);
    EXPECT_TRUE(swatch.IsNoColour());
}

TEST_F(ColourSwatch, ClickInPaletteModeKeepsNoColourAsZeroBgra) {
    tBarva swatch;
    swatch.SetBarva(4);
    chooser.indexAnswer = 255;
    swatch.Click();
    EXPECT_EQ(chooser.indexCalls, 1);
    EXPECT_EQ(swatch.Barva(), 255);
    EXPECT_EQ(swatch.BarvaBgra(), 0u);  // the setter gave white, the click gives no colour
    EXPECT_TRUE(swatch.Zmenil());
}

TEST_F(ColourSwatch, CancelledChooserChangesNothing) {
    tBarva swatch;
    swatch.SetBarvaBgra(0xFF123456u);
    QSignalSpy changes(&swatch, &tBarva::OnChange);
    chooser.result = 2;
    chooser.bgraAnswer = 0xFFFF0000u;
    swatch.Click();
    EXPECT_EQ(swatch.BarvaBgra(), 0xFF123456u);
    EXPECT_FALSE(swatch.Zmenil());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColourSwatch, ChoosingTheSameColourStillMarksAChange) {
    tBarva swatch;
    swatch.SetBarvaBgra(0xFF00FF00u);
    QSignalSpy changes(&swatch, &tBarva::OnChange);
    chooser.bgraAnswer = 0xFF00FF00u;
    swatch.Click();
    EXPECT_TRUE(swatch.Zmenil());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColourSwatch, CaptionAcceleratorOpensTheChooser) {
    QWidget form;
    auto* swatch = new tBarva(&form);
    swatch->SetCaption(QStringLiteral("&Barva"));
    swatch->SetBarva(3);
    chooser.indexAnswer = 9;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(chooser.indexCalls, 1);
    EXPECT_EQ(swatch->Barva(), 9);
    EXPECT_TRUE(swatch->Zmenil());
}
