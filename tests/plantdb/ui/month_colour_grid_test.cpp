// The monthly colour grid: a right click picks a cell's colour up without
// changing the grid, a left click writes the picked colour, a press on one
// cell released on another changes nothing; OK in record mode keeps the
// untouched shading values and writes the months; filter mode hides the
// shading and writes the filter; Storno writes nothing.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTest>

#include "core/ui/colour_swatch.h"
#include "plantdb/ui/month_colour_grid.h"
#include "support/plant_bank_fixture.h"

namespace {
/// The centre of cell (column, row): the first column is 60 pixels wide, the others 30, rows 20.
QPoint Stred(int c, int r) { return QPoint(60 + (c - 1) * 30 + 15, r * 20 + 10); }
}  // namespace

TEST(MonthColourGrid, PicksWithTheRightButtonWritesWithTheLeftAndOkWritesBack) {
    tDrevina d = TestPlant(1, 0, "Acer campestre");
    d.Cha.kListy.fill(46);
    d.Cha.kKvety[4] = 200;
    d.Cha.Svetlost = -20;
    d.Cha.Plnost = 70;
    TDrevinyFrm2Form f;
    f.Nastav(&d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QWidget* g = f.Grid;
    EXPECT_EQ(f.Vybrana->Barva(), 46);  // June's leaves
    QTest::mouseClick(g, Qt::RightButton, {}, Stred(5, 2));
    EXPECT_EQ(f.Vybrana->Barva(), 200);
    EXPECT_EQ(f.w.Cha.kKvety[4], 200);
    QTest::mouseClick(g, Qt::LeftButton, {}, Stred(7, 3));
    EXPECT_EQ(f.w.Cha.kPlody[6], 200);
    QTest::mousePress(g, Qt::LeftButton, {}, Stred(1, 1));
    QTest::mouseRelease(g, Qt::LeftButton, {}, Stred(2, 1));
    EXPECT_EQ(f.w.Cha.kListy[0], 46);
    EXPECT_EQ(f.w.Cha.kListy[1], 46);
    EXPECT_EQ(d.Cha.kPlody[6], 0);  // nothing written before OK
    f.aOKExecute();
    EXPECT_EQ(d.Cha.kPlody[6], 200);
    EXPECT_EQ(d.Cha.Svetlost, -20);
    EXPECT_EQ(d.Cha.Plnost, 70);
}

TEST(MonthColourGrid, FilterModeHidesTheShadingAndWritesTheFilter) {
    tDrevinaFiltr filtr;
    filtr.Cha.kKvety[6] = 30;
    TDrevinyFrm2Form f;
    f.NastavFiltr(&filtr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.gSvetlost->isVisible());
    QWidget* g = f.Grid;
    QTest::mouseClick(g, Qt::RightButton, {}, Stred(7, 2));
    QTest::mouseClick(g, Qt::LeftButton, {}, Stred(8, 2));
    f.reject();
    EXPECT_EQ(filtr.Cha.kKvety[7], 0);  // Storno writes nothing
    f.aOKExecute();
    EXPECT_EQ(filtr.Cha.kKvety[7], 30);
}
