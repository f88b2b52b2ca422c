// The small value frames of the property dialogs: a text that is no integer
// leaves the opacity slider where it is and reads 0 as not entered; 150
// puts the slider at its end and reads 100; the track picture is
// transparent outside the path of the thumb's centre and outlined in black
// over it; the line width list selects only its own codes and Delete
// clears it; a pin puts its remembered value into its control when
// connected and takes the final one when the new element's dialog is
// confirmed with it on; the preview frame fits its rectangle with the
// margin into the paint box, centred, and zooms within 0.1 to 100.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "document/pins.h"
#include "document/ui/line_width_frame.h"
#include "document/ui/opacity_frames.h"
#include "document/ui/pin_buttons.h"
#include "document/ui/preview_frame.h"
#include "canvas/drawing_target.h"
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

TEST(OpacityFrame, TypedTextMovesTheSliderOnlyWhenItIsAnInteger) {
    TfrKrytiFrame f;
    QSignalSpy zmeny(&f, &TfrKrytiFrame::PoZmene);
    f.eHodnota->setEditText(QStringLiteral("40"));
    EXPECT_EQ(f.eTrackBar->value(), 40);
    EXPECT_EQ(zmeny.count(), 1);
    f.eHodnota->setEditText(QStringLiteral("abc"));
    EXPECT_EQ(f.eTrackBar->value(), 40);
    EXPECT_FALSE(f.HodnotaZadana());
    EXPECT_EQ(f.Hodnota(), 0);
    f.eHodnota->setEditText(QStringLiteral("150"));
    EXPECT_EQ(f.eTrackBar->value(), 100);
    EXPECT_EQ(f.Hodnota(), 100);
    f.eTrackBar->setValue(25);
    EXPECT_EQ(f.eHodnota->currentText(), QStringLiteral("25"));
    f.SetHodnotaZadana(false);
    EXPECT_TRUE(f.eHodnota->currentText().isEmpty());
    f.SetHodnota(70);
    EXPECT_EQ(f.eTrackBar->value(), 70);
    EXPECT_EQ(f.Label3->text(), QString::fromUtf8("Krytí [%]:"));
}

TEST(OpacityFrame, TheTrackPictureSpansThePathOfTheThumbsCentre) {
    const QImage i = ObrazekDrahy(106, 0x0000FF, 0x0000FF, 0, 1);  // red fading in
    ASSERT_EQ(i.width(), 100);
    ASSERT_EQ(i.height(), tObrazkovyPosuvnik::kVyskaDrahy);
    const int t = tObrazkovyPosuvnik::kSirkaPalce / 2 - 1;  // 6
    EXPECT_EQ(qAlpha(i.pixel(t - 1, 5)), 0);
    EXPECT_EQ(qAlpha(i.pixel(100 - t, 5)), 0);
    EXPECT_EQ(i.pixel(t, 5), 0xFF000000u);  // the outline
    const QRgb vpravo = i.pixel(100 - t - 3, 5);
    EXPECT_GT(qRed(vpravo), 230);
    EXPECT_LT(qGreen(vpravo), 30);
}

TEST(MixingFrame, ReadsLikeTheOpacityFrame) {
    TfrMichaniBarevFrame f;
    f.PripravPosuvnik(0x0000FF, 0xFFFFFF);
    EXPECT_EQ(f.Hodnota(), 100);
    f.eHodnota->setEditText(QStringLiteral(" 30 "));
    EXPECT_EQ(f.Hodnota(), 30);
    EXPECT_EQ(f.eTrackBar->value(), 30);
    f.Label3->setText(QString::fromUtf8("Bílá barva [%]:"));
    EXPECT_EQ(f.eTrackBar->toolTip(), QString::fromUtf8("Zastoupení 2. barvy (0 % - 100 %)"));
}

TEST(LineWidthFrame, SelectsOnlyItsCodesAndDeleteClears) {
    TfrTloustkaCary f;
    ASSERT_EQ(f.eTloustkaCary->count(), 13);
    EXPECT_EQ(f.eTloustkaCary->itemText(0), QString::fromUtf8("vlasová"));
    EXPECT_EQ(f.lTloustkaCary->text(), QString::fromUtf8("Tloušťka čáry v měřítku 1:100:"));
    for (int kod : {13, -1}) {
        f.Nastav(4, 100);
        f.Nastav(kod, 100);
        EXPECT_FALSE(f.JeVyplneno()) << kod;
        EXPECT_EQ(f.AktHodnota(), -1);
    }
    f.Nastav(5, 200);
    EXPECT_EQ(f.AktHodnota(), 5);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.eTloustkaCary, &del);
    EXPECT_EQ(f.AktHodnota(), -1);
}


// A pin that is on puts its remembered state into the control when it is
// connected; confirming with it on takes the control's final state; a pin
// switched off on the way keeps its old remembered value.
TEST(PinButtons, ConnectSetsAndConfirmTakesTheControlsValue) {
    QWidget rodic;
    tSpendlikCheckbox s;
    s.SetZapnuty(true);
    s.fMinulaHodnota = 1;
    QAction* akce = nullptr;
    QToolButton* tlacitko = VytvorTlacitkoSpendliku(akce, &rodic);
    EXPECT_EQ(akce->toolTip(), NapovedaSpendliku());
    EXPECT_FALSE(tlacitko->icon().isNull());
    QCheckBox box(&rodic);
    tPripojenySpendlik pin(s);
    pin.Pripoj(akce, &box, true);
    EXPECT_TRUE(akce->isChecked());
    EXPECT_EQ(box.checkState(), Qt::Checked);
    box.setCheckState(Qt::Unchecked);
    pin.Odpoj(true);
    EXPECT_EQ(s.fMinulaHodnota, 0);
    EXPECT_FALSE(pin.Pripojeny());

    // Switched off before confirming: off, the old remembered value stays.
    s.fMinulaHodnota = 1;
    pin.Pripoj(akce, &box, true);
    akce->setChecked(false);
    box.setCheckState(Qt::Unchecked);
    pin.Odpoj(true);
    EXPECT_FALSE(s.Zapnuty());
    EXPECT_EQ(s.fMinulaHodnota, 1);

    // Cancelled: nothing is taken.
    s.SetZapnuty(true);
    pin.Pripoj(akce, &box, true);
    akce->setChecked(false);
    pin.Odpoj(false);
    EXPECT_TRUE(s.Zapnuty());
}

TEST(PinButtons, AListPinRemembersTheItem) {
    tSpendlikCombobox s(true);
    s.fMinulaHodnotaItemIndex = 2;
    QAction akce(nullptr);
    akce.setCheckable(true);
    QComboBox c;
    c.addItems({"a", "b", "c"});
    tPripojenySpendlik pin(s);
    pin.Pripoj(&akce, &c, true);
    EXPECT_EQ(c.currentIndex(), 2);
    c.setCurrentIndex(1);
    pin.Odpoj(true);
    EXPECT_EQ(s.fMinulaHodnotaItemIndex, 1);
}

TEST(PreviewFrame, FitsTheRectangleAndZoomsWithinItsLimits) {
    TfrNahledFrame f;
    f.resize(220, 120);
    f.show();
    QApplication::processEvents();
    f.NASTAV_ROZMERY(nullptr, 0, 0, 8, 2, 1);  // 10 x 4 with the margin
    const int w = f.PaintBox->width(), h = f.PaintBox->height();
    const tPlatno& t = f.PlatnoNahledu();
    EXPECT_DOUBLE_EQ(t.fKX, std::min(w / 10.0, h / 4.0));
    EXPECT_DOUBLE_EQ(t.fKY, -t.fKX);
    EXPECT_DOUBLE_EQ(t.PosunX, 4);
    EXPECT_DOUBLE_EQ(t.PosunY, 1);
    const int krok1 = f.HorizScroll->singleStep();
    for (int i = 0; i < 100; ++i) f.aZvetsit->trigger();
    EXPECT_DOUBLE_EQ(f.MKoef(), 100);
    EXPECT_LT(f.HorizScroll->singleStep(), krok1);
    f.aLupaAkorat->trigger();
    EXPECT_DOUBLE_EQ(f.MKoef(), 1);
    QWheelEvent kolecko(QPointF(10, 10), f.mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f, &kolecko);
    EXPECT_NEAR(f.MKoef(), std::pow(0.965, 3), 1e-12);
}
