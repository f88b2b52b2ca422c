// "Výběr barvy": in palette mode a picked colour that is not in the palette
// marks its nearest cell with a cross and OK gives that index; in BGRA mode
// a palette cell gives exactly its colour (square mark); 247 typed into the
// index edit is white whether or not no colour may be chosen; OK with no
// colour gives 255, 0 or white and records 0, 0 or opaque white as used;
// the preview shows the colour OK gives from the first showing on; an empty
// cell of the recently used grid changes nothing when no colour is not
// allowed; the picker is rendered again only when what it shows changes.
// With FLORVANE_SCREENSHOTS set to a folder, the dialog is saved there.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/palette.h"
#include "core/ui/colour_chooser.h"
#include "core/used_colours.h"

namespace {

class ColourChooserTest : public testing::Test {
protected:
    void SetUp() override { UsedColours().Clear(); }
    void TearDown() override { UsedColours().Clear(); }
    /// Runs the steps once the chooser is shown; closes it if they leave it open.
    void Pak(std::function<void()> aKroky) {
        QTimer::singleShot(0, &fForm, [this, aKroky] {
            aKroky();
            if (fForm.isVisible()) fForm.reject();
        });
    }
    QPoint StredBunky(tMyDrawGrid& g, int index) {
        const int k = index - g.PrvniIndex;
        return g.Bunka(k % g.Sloupcu, k / g.Sloupcu).center();
    }
    TColor BarvaVyplne() {
        const QColor c = fForm.PanelVypln->palette().color(QPalette::Window);
        return RGBColor(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
    }
    TVyberBarvyForm fForm;
};

TEST_F(ColourChooserTest, PaletteModeReturnsTheNearestIndexOfAPickedColour) {
    uint8_t barva = 3;
    int oznaceny = -1;
    TColor vybrana = 0;
    Pak([&] {
        QTest::mouseClick(fForm.pxVelkyVyber, Qt::LeftButton, {}, QPoint(37, 61));
        vybrana = fForm.CurrentRgb();
        oznaceny = fForm.AktBarva;
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvu(barva, false), kSwatchChooserOk);
    EXPECT_EQ(oznaceny, NearestPaletteIndex(vybrana));
    EXPECT_NE(Paleta[size_t(oznaceny)], vybrana);  // only the nearest: the cell carries a cross
    EXPECT_EQ(barva, oznaceny);
    EXPECT_EQ(UsedColours().Dej(0), PaletaBgra[barva]);
}

TEST_F(ColourChooserTest, BgraModeReturnsExactlyTheClickedPaletteColour) {
    TAlphaColor barva = 0xFF102030;
    Pak([&] {
        QTest::mouseClick(fForm.DrawGrid216, Qt::LeftButton, {}, StredBunky(*fForm.DrawGrid216, 16 + 36 * 5 + 6 * 2 + 1));
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvuBgra(barva, false), kSwatchChooserOk);
    EXPECT_EQ(barva, PaletaBgra[16 + 36 * 5 + 6 * 2 + 1]);
}

TEST_F(ColourChooserTest, IndexTwoHundredFortySevenIsWhiteWithOrWithoutNoColour) {
    for (bool smi : {false, true}) {
        uint8_t barva = 5;
        Pak([&] {
            fForm.eBarva->setValue(247);
            QTest::mouseClick(fForm.bOk, Qt::LeftButton);
        });
        ASSERT_EQ(fForm.VyberBarvu(barva, smi), kSwatchChooserOk);
        EXPECT_EQ(barva, 247) << smi;
    }
}

TEST_F(ColourChooserTest, OkWithNoColourInEachMode) {
    uint8_t index = 7;
    Pak([&] {
        fForm.eBezBarvy->click();
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvu(index, true), kSwatchChooserOk);
    EXPECT_EQ(index, 255);
    EXPECT_EQ(UsedColours().Dej(0), 0u);

    TAlphaColor bgra = 0xFF00FF00;
    Pak([&] {
        fForm.eBezBarvy->click();
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvuBgra(bgra, true), kSwatchChooserOk);
    EXPECT_EQ(bgra, 0u);

    TColor rgb = 0x000080;
    Pak([&] {
        fForm.eBezBarvy->click();
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvuRgb(rgb, true), kSwatchChooserOk);
    EXPECT_EQ(rgb, 0xFFFFFF);
    EXPECT_EQ(UsedColours().Dej(0), 0xFFFFFFFFu);
    EXPECT_EQ(UsedColours().Count(), 2);  // 0 was recorded once
}

TEST_F(ColourChooserTest, ThePreviewShowsTheColourOkGivesFromTheStart) {
    TAlphaColor barva = 0xFF123457;  // no palette colour
    TColor nahled = 0;
    bool viditelny = false;
    Pak([&] {
        nahled = BarvaVyplne();
        viditelny = fForm.PanelVypln->isVisible();
    });
    fForm.VyberBarvuBgra(barva, false);
    EXPECT_TRUE(viditelny);
    EXPECT_EQ(nahled, RGBColor(0x12, 0x34, 0x57));
}

TEST_F(ColourChooserTest, AnEmptyRecentCellChangesNothingWithoutNoColour) {
    UsedColours().PridejBarvu(TAlphaColor(0xFF0000FF));
    TAlphaColor barva = 0xFF808080;
    Pak([&] {
        // the second cell is empty
        QTest::mouseClick(fForm.DrawGridNedavnoPouzite, Qt::LeftButton, {},
                          fForm.DrawGridNedavnoPouzite->Bunka(1, 0).center());
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvuBgra(barva, false), kSwatchChooserOk);
    EXPECT_EQ(barva, 0xFF808080u);

    // The grey chosen now stands first; the blue follows it.
    Pak([&] {
        QTest::mouseClick(fForm.DrawGridNedavnoPouzite, Qt::LeftButton, {},
                          fForm.DrawGridNedavnoPouzite->Bunka(1, 0).center());
        QTest::mouseClick(fForm.bOk, Qt::LeftButton);
    });
    ASSERT_EQ(fForm.VyberBarvuBgra(barva, false), kSwatchChooserOk);
    EXPECT_EQ(barva, 0xFF0000FFu);
}

TEST_F(ColourChooserTest, ThePickerIsRenderedAgainOnlyWhenItsContentChanges) {
    TAlphaColor barva = 0xFF336699;
    int poPrvnim = 0, poOpakovanem = 0, poZmene = 0;
    Pak([&] {
        fForm.pxVelkyVyber->grab();
        poPrvnim = fForm.PocetVykresleniVelkehoVyberu;
        fForm.pxVelkyVyber->grab();
        poOpakovanem = fForm.PocetVykresleniVelkehoVyberu;
        QTest::mouseClick(fForm.pxStrip[0], Qt::LeftButton, {}, QPoint(fForm.pxStrip[0]->width() / 3, 10));
        fForm.pxVelkyVyber->grab();
        poZmene = fForm.PocetVykresleniVelkehoVyberu;
    });
    fForm.VyberBarvuBgra(barva, false);
    EXPECT_GE(poPrvnim, 1);
    EXPECT_EQ(poOpakovanem, poPrvnim);
    EXPECT_GT(poZmene, poPrvnim);  // a new hue is a new plane
}

TEST_F(ColourChooserTest, EveryControlFitsInTheDialog) {
    TAlphaColor barva = 0xFF2E7D32;
    for (int i = 0; i < 12; ++i) UsedColours().PridejBarvu(TAlphaColor(0xFF000000u | uint32_t(i * 0x151515)));
    bool vejdeSe = true;
    QString coNe;
    Pak([&] {
        const QRect okno = fForm.rect();
        for (QWidget* w : fForm.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != &fForm) continue;
            const QRect r = w->geometry();
            if (!okno.contains(r)) {
                vejdeSe = false;
                coNe += QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ');
            }
        }
        const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
        if (!slozka.isEmpty()) {
            QDir().mkpath(slozka);
            fForm.grab().save(slozka + QStringLiteral("/colour_chooser.png"));
        }
    });
    fForm.VyberBarvuBgra(barva, true);
    EXPECT_TRUE(vejdeSe) << coNe.toStdString();
    EXPECT_GE(fForm.width(), fForm.minimumSizeHint().width());
    EXPECT_GE(fForm.height(), fForm.minimumSizeHint().height());
}

}  // namespace
