// The growth curve editor: a point dragged up changes only its own value
// (the curve may fall), above the chart it gives 100 and below it 0; the
// table shows the sizes of the first five points and the dragged point's
// values appear in "Aktuální hodnota:" while it is dragged; OK writes the
// curve, Storno leaves it; "Standardní" and "Obnovit" put their curves back.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/number_format.h"
#include "plantdb/ui/growth_curve_editor.h"
#include "support/dialog_test_steps.h"

namespace {

tGrowthAges VekyKrivky() { return {2, 5, 10, 15, 20, 30, 40, 50, 60, 80}; }
tRust KrivkaRustu() { return {5, 12, 25, 38, 50, 68, 80, 90, 96, 100}; }
QString Dve(double v) { return FormatFloatValue(QStringLiteral("%.2n"), v, UserNumberFormat()); }

}  // namespace

TEST(GrowthCurveEditor, ADraggedPointChangesItsValueAndOkWritesTheCurve) {
    tRust krivka = KrivkaRustu();
    TDrevinyRustForm f;
    f.NASTAV(&krivka, 2000, 1200, 80, VekyKrivky());
    f.resize(560, 420);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.r[2]->text(), QStringLiteral("10"));
    EXPECT_EQ(f.v[2]->text(), Dve(5.0));  // 25 % of 20 m
    EXPECT_EQ(f.s[4]->text(), Dve(6.0));
    const QRect v = f.Vnitrek();
    // point 3 up to the value of point 6 and beyond: the curve may fall afterwards
    QTest::mousePress(f.pxRust, Qt::LeftButton, {}, f.Bod(3));
    EXPECT_TRUE(f.Akt->isVisible());
    const int y90 = v.bottom() - (v.bottom() - v.top() - 1) * 90 / 100;
    QTest::mouseMove(f.pxRust, QPoint(f.Bod(3).x(), y90));
    EXPECT_NEAR(f.w[2], 90, 1);
    EXPECT_EQ(f.AktP->text(), QString::number(f.w[2]) + QStringLiteral(" %"));
    EXPECT_EQ(f.AktV->text(), f.v[2]->text());
    UlozSnimek(f, QStringLiteral("growth_curve_editor.png"));
    QTest::mouseRelease(f.pxRust, Qt::LeftButton, {}, QPoint(f.Bod(3).x(), y90));
    EXPECT_FALSE(f.Akt->isVisible());
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(f.w[size_t(i)], KrivkaRustu()[size_t(i)]) << i;
    EXPECT_EQ(krivka, KrivkaRustu());  // nothing written before OK
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(krivka, f.w);
    EXPECT_GT(krivka[2], krivka[3]);  // kept as the user made it
}

TEST(GrowthCurveEditor, AboveTheChartGivesAHundredBelowItZeroAndStornoLeavesTheCurve) {
    tRust krivka = KrivkaRustu();
    TDrevinyRustForm f;
    f.NASTAV(&krivka, 2000, 0, 80, VekyKrivky());
    f.resize(560, 420);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QRect v = f.Vnitrek();
    QTest::mousePress(f.pxRust, Qt::LeftButton, {}, f.Bod(8));
    QTest::mouseMove(f.pxRust, QPoint(f.Bod(8).x(), v.top() - 10));
    EXPECT_EQ(f.w[7], 100);
    EXPECT_EQ(f.AktS->text(), Dve(0));  // no width
    QTest::mouseMove(f.pxRust, QPoint(f.Bod(8).x(), v.bottom() + 5));
    EXPECT_EQ(f.w[7], 0);
    QTest::mouseRelease(f.pxRust, Qt::LeftButton, {}, QPoint(f.Bod(8).x(), v.bottom() + 5));
    for (QLabel* s : f.s) EXPECT_EQ(s->text(), Dve(0));
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(krivka, KrivkaRustu());
}

TEST(GrowthCurveEditor, StandardAndRestorePutTheirCurvesBack) {
    tRust krivka = KrivkaRustu();
    TDrevinyRustForm f;
    f.NASTAV(&krivka, 1000, 500, 80, VekyKrivky());
    f.aStandardniExecute();
    EXPECT_EQ(f.w, StandardGrowthCurve());
    EXPECT_EQ(f.v[0]->text(), Dve(std::lround(1000 / 100.0 * StandardGrowthCurve()[0]) / 100.0));
    f.aObnovitExecute();
    EXPECT_EQ(f.w, KrivkaRustu());
}
