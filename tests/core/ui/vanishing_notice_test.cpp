// The self-closing notice: a display time below 1 ms becomes 5000 ms; the
// fade takes the last fifth, at most 2 s; the opacity holds until the fade,
// then falls to 0 at the end; the widget follows the clock, lets the mouse
// through, shrinks to a short text, cuts a long one at two thirds of the
// target's height and frees itself at its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "core/ui/vanishing_notice.h"
#include "core/vanishing_notice_timing.h"
#include "support/fake_clock.h"

TEST(VanishingNoticeTiming, DisplayAndFadeTimes) {
    struct {
        int32_t doba, kryti;
        int32_t cekanaDoba, blednuti, cekaneKryti;
    } pripady[] = {
        {0, 255, 5000, 1000, 255}, {-3, 300, 5000, 1000, 255}, {20000, 220, 20000, 2000, 220},
        {10000, 0, 10000, 2000, 1}, {3, 255, 3, 0, 255},
    };
    for (const auto& p : pripady) {
        tCasovaniHlaseni c;
        c.Zobrazeno(p.doba, p.kryti, 1000);
        EXPECT_EQ(c.DobaZobrazeniMs, p.cekanaDoba);
        EXPECT_EQ(c.DobaBlednutiMs, p.blednuti);
        EXPECT_EQ(c.ZakladniKryti, p.cekaneKryti);
        EXPECT_EQ(c.ZobrazeniKonec, 1000 + p.cekanaDoba);
        EXPECT_EQ(c.BlednutiZacatek, c.ZobrazeniKonec - p.blednuti);
    }
}

TEST(VanishingNoticeTiming, OpacityHoldsThenFades) {
    tCasovaniHlaseni c;
    c.Zobrazeno(0, 255, 0);  // 5000 ms, the last 1000 fade
    EXPECT_EQ(c.Kryti(0), 255);
    EXPECT_EQ(c.Kryti(4000), 255);
    EXPECT_EQ(c.Kryti(4500), 128);  // 127.5 rounds to even
    EXPECT_EQ(c.Kryti(5000), 0);
    EXPECT_EQ(c.Kryti(9000), 0);
    EXPECT_FALSE(c.Skoncilo(4999));
    EXPECT_TRUE(c.Skoncilo(5000));
    c.Zobrazeno(10000, 220, 0);
    EXPECT_EQ(c.Kryti(8000), 220);
    EXPECT_EQ(c.Kryti(9000), 110);
}

TEST(VanishingNotice, FollowsTheClockAndFreesItself) {
    QWidget cil;
    cil.resize(600, 300);
    cil.show();
    QPointer<TMizejiciHlaseniForm> h =
        TMizejiciHlaseniForm::ZobrazHlaseni(&cil, QStringLiteral("Chyba"), 10000, 220, QColor(240, 196, 153), 400, true);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(h->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(h->width(), 400 * h->logicalDpiX() / 96 + 32);
    EXPECT_LT(h->height(), 80);  // a short text shrinks the notice
    EXPECT_EQ(h->eText->alignment(), Qt::AlignTop | Qt::AlignLeft);
    EXPECT_NEAR(h->windowOpacity(), 220 / 255.0, 0.01);
    FakeClock().Advance(9000);
    EXPECT_NEAR(h->windowOpacity(), 110 / 255.0, 0.02);
    FakeClock().Advance(1000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h.isNull());
}

TEST(VanishingNotice, LongTextIsCutAtTwoThirdsOfTheTarget) {
    QWidget cil;
    cil.resize(600, 150);
    QString dlouhy;
    for (int i = 0; i < 200; ++i) dlouhy += QStringLiteral("Prvek nelze vykreslit. ");
    TMizejiciHlaseniForm* h =
        TMizejiciHlaseniForm::ZobrazHlaseni(&cil, dlouhy, 0, 255, QColor(203, 240, 153), 0, false);
    EXPECT_EQ(h->eText->height(), 100);
    EXPECT_EQ(h->height(), 132);
    EXPECT_EQ(h->Casovani().DobaZobrazeniMs, 5000);
    delete h;
}
