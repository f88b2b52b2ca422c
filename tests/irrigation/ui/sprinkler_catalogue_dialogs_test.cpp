// The catalogue window from the keyboard: Enter in either filter box lists
// what matches at once and puts the focus into the grid (the window stays
// open and no button is pressed); Up, Down, Page Up and Page Down in the
// search box move the grid's selection by one entry within the entries and
// focus the grid. The grid shows a flow range with two decimals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

#include "irrigation/sprinkler_catalogue.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

struct KatalogZKlavesnice : ::testing::Test {
    tZavlahyDbPostrikovace katalog;
    std::unique_ptr<TDbfZavlahyForm> okno;
    void SetUp() override {
        FakeUser().Reset();
        for (const char* m : {"Alfa 1", "Beta 2", "Gama 3"}) {
            auto p = std::make_unique<tZavlahyDbPostrikovac>();
            p->fVyrobce = QStringLiteral("Vodník");
            p->fModel = QString::fromLatin1(m);
            katalog.Pridej(std::move(p));
        }
        okno = std::make_unique<TDbfZavlahyForm>(katalog);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    QStringList Modely() const {
        QStringList m;
        for (int r = 0; r < okno->grPostrikovace->rowCount(); ++r)
            if (const QTableWidgetItem* i = okno->grPostrikovace->item(r, 2)) m << i->text();
        return m;
    }
};

TEST_F(KatalogZKlavesnice, EnterInAFilterBoxListsTheMatchesAtOnceAndFocusesTheGrid) {
    struct {
        bool vyrobce;  ///< the maker box, else the search box
        const char* text;
        QStringList modely;
    } const pripady[] = {{false, "beta", {"Beta 2"}}, {true, "vod", {"Alfa 1", "Beta 2", "Gama 3"}}};
    for (const auto& c : pripady) {
        okno->eHledat->clear();
        okno->eVyrobce->setEditText(QString());
        QWidget* box = c.vyrobce ? static_cast<QWidget*>(okno->eVyrobce->lineEdit()) : okno->eHledat;
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(c.text));
        QTest::keyClick(box, Qt::Key_Return);  // before the list's timer
        EXPECT_EQ(Modely(), c.modely) << c.text;
        EXPECT_EQ(QApplication::focusWidget(), okno->grPostrikovace) << c.text;
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(okno->eVyrobce->count(), 1) << c.text;  // the maker list keeps the catalogue's makers
    }
    UlozSnimek(*okno, QStringLiteral("sprinkler_catalogue_window_keys.png"));
}

TEST_F(KatalogZKlavesnice, ArrowsAndPagesInTheSearchBoxMoveTheGridsSelection) {
    struct {
        int od;
        Qt::Key klavesa;
        int na;
    } const pripady[] = {{0, Qt::Key_Down, 1}, {1, Qt::Key_PageDown, 2}, {2, Qt::Key_Down, 2},
                         {2, Qt::Key_Up, 1},   {1, Qt::Key_PageUp, 0},   {0, Qt::Key_Up, 0}};
    for (const auto& c : pripady) {
        okno->grPostrikovace->selectRow(c.od);
        okno->eHledat->setFocus();
        QTest::keyClick(okno->eHledat, c.klavesa);
        EXPECT_EQ(okno->grPostrikovace->currentRow(), c.na) << c.od << " " << c.klavesa;
        EXPECT_EQ(okno->grPostrikovace->selectedItems().size(), okno->grPostrikovace->columnCount());
        EXPECT_EQ(QApplication::focusWidget(), okno->grPostrikovace);
    }
}

// The flow column showed three decimals ("0,250-1,500").
TEST(KatalogovaMrizka, TheFlowColumnShowsTwoDecimals) {
    tZavlahyDbPostrikovace katalog;
    auto p = std::make_unique<tZavlahyDbPostrikovac>();
    p->fVyrobce = QStringLiteral("Vodník");
    p->fPrutokOd = 0.25;
    p->fPrutokDo = 1.5;
    katalog.Pridej(std::move(p));
    TDbfZavlahyForm okno(katalog);
    const QLocale l;
    EXPECT_EQ(okno.grPostrikovace->item(0, 7)->text(),
              l.toString(0.25, 'f', 2) + QLatin1Char('-') + l.toString(1.5, 'f', 2));
}

}  // namespace
