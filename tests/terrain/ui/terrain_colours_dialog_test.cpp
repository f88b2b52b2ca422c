// The colour ramp dialog: a click between two stops inserts one with the
// ramp's colour there, at least five indices from its neighbours; a stop
// dragged below the handle row is deleted on release; the first and last
// stops never move; no ninth stop; equal spacing and the default ramp; OK
// writes the caller's ramp and Storno leaves it; the painted ramp shows the
// stops' colours.
#include <QPushButton>
#include <QTest>

#include "terrain/terrain_fixture.h"
#include "terrain/ui/terrain_colours_dialog.h"

namespace {

class TerrainColoursDialogTest : public TerenFixture {
protected:
    void SetUp() override {
        TerenFixture::SetUp();
        d.resize(500, 200);
        d.show();
        d.Nastav(T, &ramp);
    }
    int Y() const { return d.PaintBox->rect().bottom() - d.cDolni + d.cSipkaDelka + d.cTahloVyska / 2; }
    QPoint Tahlo(int i) const { return {d.XIndexu(d.Barvy[size_t(i)].ind), Y()}; }
    void Klik(QPoint p) {
        QTest::mousePress(d.PaintBox, Qt::LeftButton, {}, p);
        QTest::mouseRelease(d.PaintBox, Qt::LeftButton, {}, p);
    }
    void Tah(QPoint z, QPoint kam) {
        QTest::mousePress(d.PaintBox, Qt::LeftButton, {}, z);
        QMouseEvent e(QEvent::MouseMove, kam, d.PaintBox->mapToGlobal(kam), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(d.PaintBox, &e);
        QTest::mouseRelease(d.PaintBox, Qt::LeftButton, {}, kam);
    }
    tBarvyTerenu ramp = VychoziBarvyTerenu();
    TNastaveniBarevTerenuForm d;
};

TEST_F(TerrainColoursDialogTest, AClickInsertsAStopWithTheRampColourAndADragBelowDeletesIt) {
    ASSERT_EQ(d.Pocet, 3);
    // between index 0 and 152, at about index 76
    const QPoint p(d.XIndexu(76), Y() - 20);
    Klik(p);
    ASSERT_EQ(d.Pocet, 4);
    EXPECT_NEAR(d.Barvy[1].ind, 76, 2);
    uint32_t tabulka[255] = {};
    std::array<uint32_t, 256> textura{};
    T->PripravPaletuTerenu(VychoziBarvyTerenu(), tabulka, textura, nullptr, nullptr);
    EXPECT_EQ(d.Barvy[1].Barva, tabulka[d.Barvy[1].ind]);
    EXPECT_EQ(d.Barvy[2].ind, 152);
    // dragged far to the right it stops 5 indices before the next stop
    Tah(Tahlo(1), QPoint(d.XIndexu(250), Y()));
    EXPECT_EQ(d.Barvy[1].ind, 152 - 5);
    // dragged below the handle row it goes
    Tah(Tahlo(1), QPoint(Tahlo(1).x(), d.MazatLim() + 5));
    EXPECT_EQ(d.Pocet, 3);
    EXPECT_EQ(d.Barvy[1].ind, 152);
    EXPECT_EQ(d.Barvy[3].ind, 0);
    EXPECT_EQ(d.Barvy[3].Barva, 0u);
    // the first and the last stop stay where they are
    Tah(Tahlo(0), QPoint(d.XIndexu(100), d.MazatLim() + 5));
    Tah(Tahlo(2), QPoint(d.XIndexu(100), d.MazatLim() + 5));
    EXPECT_EQ(d.Pocet, 3);
    EXPECT_EQ(d.Barvy[0].ind, 0);
    EXPECT_EQ(d.Barvy[2].ind, 254);
}

TEST_F(TerrainColoursDialogTest, NoStopBetweenStopsTenApartAndNoNinthStop) {
    ramp = {};
    ramp[0] = {0, 0x0000FFu};
    ramp[1] = {10, 0x00FF00u};
    ramp[2] = {254, 0xFF0000u};
    d.Nastav(T, &ramp);
    Klik(QPoint(d.XIndexu(5), Y() - 20));
    EXPECT_EQ(d.Pocet, 3);
    for (int k = 0; k < 10; ++k) Klik(QPoint(d.XIndexu(250) - 1, Y() - 20));
    EXPECT_LE(d.Pocet, 8);
    // the stops fill the long segment until they are too close or eight
    EXPECT_GT(d.Pocet, 3);
    for (int i = 1; i < d.Pocet; ++i) EXPECT_GE(d.Barvy[size_t(i)].ind - d.Barvy[size_t(i - 1)].ind, 5);
    d.Barvy = {};
    d.Barvy[0] = {0, 1};
    for (int i = 1; i < 7; ++i) d.Barvy[size_t(i)] = {uint8_t(i * 20), uint32_t(i)};
    d.Barvy[7] = {254, 8};
    d.Pocet = 8;
    Klik(QPoint(d.XIndexu(200), Y() - 20));
    EXPECT_EQ(d.Pocet, 8);
    d.RozmistitRovnomerne();
    for (int i = 1; i < 7; ++i) EXPECT_EQ(d.Barvy[size_t(i)].ind, int(std::nearbyint(i * 254.0 / 7)));
}

TEST_F(TerrainColoursDialogTest, OkWritesTheRampStornoLeavesItAndThePaintShowsTheColours) {
    d.VyberBarvu = [](uint32_t& c) {
        c = 0x0000FFu;  // red
        return true;
    };
    QTest::mousePress(d.PaintBox, Qt::RightButton, {}, Tahlo(0));
    QTest::mouseRelease(d.PaintBox, Qt::RightButton, {}, Tahlo(0));
    EXPECT_EQ(d.Barvy[0].Barva, 0x0000FFu);
    EXPECT_EQ(ramp[0].Barva, VychoziBarvyTerenu()[0].Barva);
    // the ramp's first column is red, its last the default's brown
    const QImage o = d.PaintBox->grab().toImage();
    const int y = d.PaintBox->rect().top() + d.cHorni + 5;
    EXPECT_EQ(o.pixel(d.XIndexu(0), y), qRgb(255, 0, 0));
    EXPECT_LT(qRed(o.pixel(d.XIndexu(254), y)), 140);
    EXPECT_LT(qGreen(o.pixel(d.XIndexu(254), y)), 70);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bStorno")), Qt::LeftButton);
    EXPECT_EQ(ramp[0].Barva, VychoziBarvyTerenu()[0].Barva);
    d.show();
    d.Nastav(T, &ramp);
    QTest::mousePress(d.PaintBox, Qt::RightButton, {}, Tahlo(1));
    QTest::mouseRelease(d.PaintBox, Qt::RightButton, {}, Tahlo(1));
    d.StandardniNastaveni();
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(d.Barvy[i].ind, VychoziBarvyTerenu()[i].ind);
        EXPECT_EQ(d.Barvy[i].Barva, VychoziBarvyTerenu()[i].Barva);
    }
    QTest::mousePress(d.PaintBox, Qt::RightButton, {}, Tahlo(1));
    QTest::mouseRelease(d.PaintBox, Qt::RightButton, {}, Tahlo(1));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bOK")), Qt::LeftButton);
    EXPECT_EQ(ramp[1].Barva, 0x0000FFu);
    EXPECT_EQ(ramp[1].ind, 152);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
