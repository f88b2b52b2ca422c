// The crown outline editor: a point dragged with the mouse moves within its
// neighbours' heights and right of the axis; OK writes the working outline
// with zeros in the freed places, Storno leaves the caller's outline; points
// are added half-way between neighbours up to five and removed down to two,
// each refusal with its warning; "Kopírovat" takes the other outline and
// "Obnovit" the outline as given.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "plantdb/crown_outline_editing.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

tTvar TvarKorunyZBodu(std::initializer_list<std::pair<int, int>> body) {
    tTvar t;
    for (const auto& [x, y] : body) {
        t.x[t.Pocet] = int8_t(x);
        t.y[t.Pocet] = int8_t(y);
        ++t.Pocet;
    }
    return t;
}

QPoint PixelBodu(TDrevinyTvarForm& f, const tTvar& t, int i) {
    return CrownPointToPixel(f.Plocha(), t.x[size_t(i - 1)], t.y[size_t(i - 1)]);
}

void Tahni(TDrevinyTvarForm& f, QPoint od, QPoint kam) {
    QTest::mousePress(f.pxTvar, Qt::LeftButton, {}, od);
    QTest::mouseMove(f.pxTvar, kam);
    QTest::mouseRelease(f.pxTvar, Qt::LeftButton, {}, kam);
}

}  // namespace

TEST(CrownOutlineEditor, ADraggedPointChangesTheOutlineOnOkOnly) {
    FakeUser().Reset();
    tTvar koruna = TvarKorunyZBodu({{20, 0}, {90, 40}, {40, 80}});
    const tTvar puvodni = koruna;
    TDrevinyTvarForm f;
    f.NASTAV(&koruna, TvarKorunyZBodu({{50, 0}, {50, 70}}), 800, 600);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const tPlochaTvaru a = f.Plocha();
    // point 2 dragged to 60 % across and 50 % down
    Tahni(f, PixelBodu(f, koruna, 2), CrownPointToPixel(a, 60, 50));
    EXPECT_EQ(f.oznaceny, 2);
    EXPECT_NEAR(f.w.x[1], 60, 1);
    EXPECT_NEAR(f.w.y[1], 50, 1);
    EXPECT_EQ(koruna, puvodni);  // nothing written before OK
    UlozSnimek(f, QStringLiteral("crown_outline_editor.png"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(koruna, f.w);
    EXPECT_NE(koruna, puvodni);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST(CrownOutlineEditor, StornoLeavesTheOutline) {
    tTvar koruna = TvarKorunyZBodu({{50, 0}, {50, 70}});
    const tTvar puvodni = koruna;
    TDrevinyTvarForm f;
    f.NASTAV(&koruna, koruna, 500, 400);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    Tahni(f, PixelBodu(f, koruna, 2), CrownPointToPixel(f.Plocha(), 90, 90));
    EXPECT_NE(f.w, puvodni);
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(koruna, puvodni);
}

TEST(CrownOutlineEditor, APointStaysBetweenItsNeighboursRightOfTheAxisAndInsideTheEdge) {
    tTvar koruna = TvarKorunyZBodu({{20, 10}, {90, 40}, {40, 80}});
    TDrevinyTvarForm f;
    f.NASTAV(&koruna, koruna, 0, 0);
    f.resize(400, 420);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const tPlochaTvaru a = f.Plocha();
    // above point 1, left of the axis
    Tahni(f, PixelBodu(f, f.w, 2), QPoint(a.x1 - 3, a.y1 - 20));
    EXPECT_EQ(f.w.x[1], 0);
    EXPECT_EQ(f.w.y[1], 10);
    // below point 3, beyond the right edge
    Tahni(f, PixelBodu(f, f.w, 2), QPoint(a.x2 + 30, a.y2));
    EXPECT_EQ(f.w.x[1], 100);
    EXPECT_EQ(f.w.y[1], 80);
    // the last point not below the bottom, the first not above the top
    Tahni(f, PixelBodu(f, f.w, 3), QPoint(a.xs + 10, a.y2 + 40));
    EXPECT_EQ(f.w.y[2], 100);
    Tahni(f, PixelBodu(f, f.w, 1), QPoint(a.xs + 10, a.y1 - 40));
    EXPECT_EQ(f.w.y[0], 0);
}

TEST(CrownOutlineEditor, PointsAreAddedUpToFiveAndRemovedDownToTwo) {
    FakeUser().Reset();
    tTvar koruna = TvarKorunyZBodu({{20, 0}, {80, 40}, {40, 90}});
    TDrevinyTvarForm f;
    f.NASTAV(&koruna, koruna, 0, 0);
    // nothing selected: the new point goes between points 1 and 2
    f.aPridatBodExecute();
    EXPECT_EQ(f.w, TvarKorunyZBodu({{20, 0}, {50, 20}, {80, 40}, {40, 90}}));
    f.aPridatBodExecute();
    EXPECT_EQ(f.w.Pocet, 5);
    f.aPridatBodExecute();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Více bodů již není možné zadat."));
    f.aOdstranitBodExecute();
    EXPECT_EQ(FakeUser().fWarnings.value(1), QString::fromUtf8("Nejprve označte bod, který chcete odstranit."));
    for (int i = 0; i < 3; ++i) {
        f.oznaceny = 2;
        f.aOdstranitBodExecute();
    }
    EXPECT_EQ(f.w.Pocet, 2);
    EXPECT_EQ(f.oznaceny, 0);
    f.oznaceny = 1;
    f.aOdstranitBodExecute();
    EXPECT_EQ(FakeUser().fWarnings.value(2), QString::fromUtf8("Alespoň dva body musí zůstat."));
    f.aOkExecute();
    // the freed places hold zeros
    EXPECT_EQ(koruna, TvarKorunyZBodu({{20, 0}, {40, 90}}));
    EXPECT_EQ(koruna.x[2] | koruna.x[3] | koruna.x[4] | koruna.y[2] | koruna.y[3] | koruna.y[4], 0);
}

TEST(CrownOutlineEditor, CopyTakesTheOtherOutlineAndRestoreTheOneAsGiven) {
    tTvar koruna = TvarKorunyZBodu({{20, 0}, {80, 40}, {40, 90}});
    const tTvar mlada = TvarKorunyZBodu({{50, 0}, {50, 70}});
    TDrevinyTvarForm f;
    f.NASTAV(&koruna, mlada, 0, 0);
    f.aKopirovatExecute();
    EXPECT_EQ(f.w, mlada);
    f.aObnovitExecute();
    EXPECT_EQ(f.w, koruna);
}

TEST(CrownOutlineEditor, TheProportionBoxShowsOnlyForKnownSizesThatFitTheHalfWidth) {
    tTvar koruna = TvarKorunyZBodu({{40, 0}, {100, 40}, {50, 80}});
    struct tVelikostRostliny {
        int vyska, sirka;
        bool ramecek;
    };
    const tVelikostRostliny pripady[] = {{1000, 500, true}, {0, 500, false}, {1000, 0, false}, {100, 30000, false}};
    for (const tVelikostRostliny& v : pripady) {
        TDrevinyTvarForm f;
        f.NASTAV(&koruna, koruna, v.vyska, v.sirka);
        f.resize(400, 420);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QImage obraz = f.pxTvar->grab().toImage();
        int sedych = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) sedych += (obraz.pixel(x, y) & 0xFFFFFF) == 0x808080;
        EXPECT_EQ(sedych > 20, v.ramecek) << v.vyska << " x " << v.sirka << ": " << sedych;
    }
}
