// The 3D view print dialog: the print takes the screen size when it fits
// the printable area and the largest size of its proportions otherwise,
// the live scale follows the width, a typed scale sets both sizes, the
// centring uses the whole paper, and a perspective has no scale.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "support/locale_guard.h"
#include "view3d/ui/view_print_dialog.h"
#include "view3d/view_printing.h"

namespace {

tInfoOStrance StrankaA4() {
    tInfoOStrance s;
    s.StrSirkaMm = 210 * kMm4, s.StrVyskaMm = 297 * kMm4;
    s.PotisknutelnaSirkaMm = 200 * kMm4, s.PotisknutelnaVyskaMm = 287 * kMm4;
    s.DpiX = s.DpiY = 600;
    return s;
}

TEST(TiskPohledu, TheSumsOfThePrint) {
    int32_t w = 0, h = 0;
    VelikostTisku(300, 200, 200, 287, w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 133);
    VelikostTisku(120, 80, 200, 287, w, h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    EXPECT_DOUBLE_EQ(MeritkoTisku(100, 300, 200), 150);
    EXPECT_EQ(Centruj(210, 150), 30);
    EXPECT_EQ(MeritkoTisku(100, 300, 0), 0);
}

TEST(TiskAxon, ALargeViewIsFittedAndTheScaleFollows) {
    const tLocaleGuard c{QLocale::c()};
    TTiskAxonForm d;
    d.Nastav(nullptr, nullptr, 300 * kMm4, 200 * kMm4, 0, 0, 100 * 10000, false, StrankaA4(), QStringLiteral("PDF"));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Tisk axonometrie"));
    EXPECT_EQ(d.eSirka->value(), 200);
    EXPECT_EQ(d.eVyska->value(), 133);
    EXPECT_EQ(d.eMeritko->text(), QStringLiteral("150.0"));
    EXPECT_EQ(d.eVlevo->value(), 5);  // centred on the whole 210 mm paper
    EXPECT_EQ(d.xPlocha->text(), QStringLiteral("200.0 x 287.0 mm"));
    EXPECT_EQ(d.xRozliseni->text(), QStringLiteral("600 x 600 dpi"));
    // a typed scale sets both sizes, whatever the proportions setting
    d.eZachovavatProporce->setChecked(false);
    d.eMeritko->setText(QStringLiteral("200"));
    d.eMeritko->textEdited(d.eMeritko->text());
    EXPECT_EQ(d.eSirka->value(), 150);
    EXPECT_EQ(d.eVyska->value(), 100);
    EXPECT_EQ(d.eVlevo->value(), 30);
    EXPECT_EQ(d.eNahore->value(), 98);  // (297 - 100) / 2 rounds to the even neighbour
    // the width keeps the proportion and the scale follows it
    d.eZachovavatProporce->setChecked(true);
    d.eSirka->setValue(100);
    EXPECT_EQ(d.eVyska->value(), 67);
    EXPECT_EQ(d.eMeritko->text(), QStringLiteral("300.0"));
    d.eMeritko->setText(QStringLiteral("abc"));  // unreadable: the sizes stay
    d.eMeritko->textEdited(d.eMeritko->text());
    EXPECT_EQ(d.eSirka->value(), 100);
    // printing with a scale that cannot be read prints nothing and stays open
    bool tiskl = false;
    d.fTisk = [&](const tTiskPohledu&) { tiskl = true; };
    EXPECT_ANY_THROW(d.aTiskExecute());
    EXPECT_FALSE(tiskl);
    d.eMeritko->setText(QStringLiteral("250"));
    tTiskPohledu t;
    d.fTisk = [&](const tTiskPohledu& a) { t = a, tiskl = true; };
    d.aTiskExecute();
    EXPECT_TRUE(tiskl);
    EXPECT_EQ(t.Meritko, 250);
    EXPECT_EQ(t.SirkaMm, 100);
    EXPECT_TRUE(t.BezPozadi);
}

TEST(TiskAxon, ASmallViewKeepsItsSizeAndAPerspectiveHasNoScale) {
    TTiskAxonForm d;
    d.Nastav(nullptr, nullptr, 150 * kMm4, 90 * kMm4, 0, 0, 100 * 10000, true, StrankaA4(), QStringLiteral("PDF"));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Tisk perspektivy"));
    EXPECT_EQ(d.eSirka->value(), 150);
    EXPECT_EQ(d.eVyska->value(), 90);
    EXPECT_TRUE(d.eMeritko->isHidden());
    EXPECT_TRUE(d.eZiveMeritko->isHidden());
    EXPECT_FALSE(d.eVlevo->isEnabled());
    d.eVodorovneCentrovat->setChecked(false);
    EXPECT_TRUE(d.eVlevo->isEnabled());
    EXPECT_TRUE(d.Tisk().Perspektiva);
}

}  // namespace
