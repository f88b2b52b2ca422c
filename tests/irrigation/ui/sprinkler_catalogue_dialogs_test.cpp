// The catalogue window from the keyboard: Enter in either filter box lists
// what matches at once and puts the focus into the grid (the window stays
// open and no button is pressed); Up, Down, Page Up and Page Down in the
// search box move the grid's selection by one entry within the entries and
// focus the grid. The grid's pop-up menu holds the four changes and
// "Zrušit filtr", enabled as their buttons, each doing what it says. The
// grid shows a flow range with two decimals, and lists many entries quickly.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "irrigation/sprinkler_catalogue.h"
#include "core/number_format.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "support/cpu_time.h"
#include "support/dialog_test_steps.h"
#include "support/fake_project_services.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

struct KatalogZKlavesnice : ::testing::Test {
    tZavlahyDbPostrikovace katalog;
    std::unique_ptr<TDbfZavlahyForm> okno;
    QTemporaryDir data;  ///< the data folder, where a change saves the catalogue
    void SetUp() override {
        FakeUser().Reset();
        FakeProjekt().Instaluj();
        FakeProjekt().Nastaveni.SlozkaDat = data.path();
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
    void TearDown() override { FakeProjekt().Odinstaluj(); }
    QStringList Modely() const {
        QStringList m;
        const QAbstractItemModel* g = okno->grPostrikovace->model();
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QVariant t = g->index(r, 2).data(); t.isValid()) m << t.toString();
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
        EXPECT_EQ(okno->grPostrikovace->currentIndex().row(), c.na) << c.od << " " << c.klavesa;
        EXPECT_EQ(okno->grPostrikovace->selectionModel()->selectedIndexes().size(),
                  okno->grPostrikovace->model()->columnCount());
        EXPECT_EQ(QApplication::focusWidget(), okno->grPostrikovace);
    }
}

// The grid had no pop-up menu.
TEST_F(KatalogZKlavesnice, TheGridsPopUpMenuRunsTheChangesAndClearsTheFilter) {
    QMenu& m = *okno->pmPostrikovace;
    const auto polozky = [&] {
        QStringList t;
        for (const QAction* a : m.actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    };
    const auto povolene = [&] {
        QList<bool> p;
        for (const QAction* a : m.actions())
            if (!a->isSeparator()) p << a->isEnabled();
        return p;
    };
    EXPECT_EQ(polozky(), (QStringList{QString::fromUtf8("Přidat..."), QString::fromUtf8("Přidat kopii..."),
                                      QString::fromUtf8("Upravit..."), QString::fromUtf8("Odstranit"),
                                      QStringLiteral("-"), QString::fromUtf8("Zrušit filtr")}));
    EXPECT_EQ(povolene(), (QList<bool>{true, false, false, false, false}));  // no entry chosen, no filter
    // a right click on the second entry chooses it and opens the menu
    QWidget* plocha = okno->grPostrikovace->viewport();
    const QPoint bod = okno->grPostrikovace->visualRect(okno->grPostrikovace->model()->index(1, 2)).center();
    QTest::mousePress(plocha, Qt::RightButton, {}, bod);
    QTest::mouseRelease(plocha, Qt::RightButton, {}, bod);
    QContextMenuEvent e(QContextMenuEvent::Mouse, bod, plocha->mapToGlobal(bod));
    QApplication::sendEvent(plocha, &e);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(okno->Vybrany(), katalog[1]);
    EXPECT_EQ(povolene(), (QList<bool>{true, true, true, true, false}));
    m.close();
    // adding, copying and editing open the entry dialog, empty or with the chosen entry
    struct {
        QAction* akce;
        const char* model;
    } const dialogy[] = {{okno->aPridat, ""}, {okno->aPridatKopii, "Beta 2"}, {okno->aUpravit, "Beta 2"}};
    for (const auto& c : dialogy) {
        okno->grPostrikovace->selectRow(1);
        QObject casovac;
        bool videno = false;
        QString model;
        PriModalnimDialogu<TDbfZavlahyPostrikovacForm>(
            casovac, [&](TDbfZavlahyPostrikovacForm& d) { model = d.eModel->text(); }, videno);
        c.akce->trigger();
        EXPECT_TRUE(videno) << c.akce->text().toStdString();
        EXPECT_EQ(model, QString::fromLatin1(c.model)) << c.akce->text().toStdString();
        EXPECT_EQ(katalog.Count(), 3);  // Storno changes nothing
    }
    // deleting (Ctrl+Del) asks and removes the chosen entry
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    okno->grPostrikovace->selectRow(1);
    FakeUser().fAnswers = {1};
    QTest::keyClick(okno->grPostrikovace, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_FALSE(FakeUser().fQuestions.isEmpty());
    EXPECT_TRUE(FakeUser().fQuestions.last().contains(QStringLiteral("Beta 2")));
    EXPECT_EQ(Modely(), (QStringList{"Alfa 1", "Gama 3"}));
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Zavlahy1.dat"))));
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
    // the filter is cleared (F3)
    okno->eHledat->setText(QStringLiteral("gama"));
    EXPECT_TRUE(okno->aFiltrZrusit->isEnabled());
    QTest::keyClick(okno->grPostrikovace, Qt::Key_F3);
    EXPECT_TRUE(okno->eHledat->text().isEmpty());
    EXPECT_EQ(Modely(), (QStringList{"Alfa 1", "Gama 3"}));
    EXPECT_FALSE(okno->aFiltrZrusit->isEnabled());
}

// Each search made a copy of every listed cell and listed the makers again:
// 0.7 to 1.4 s a search in 20,000 entries under the address checker.
TEST(KatalogovaMrizka, SearchesInTwentyThousandEntriesTakeLittleTime) {
    tZavlahyDbPostrikovace katalog;
    for (int i = 0; i < 20000; ++i) {
        auto p = std::make_unique<tZavlahyDbPostrikovac>();
        p->fVyrobce = QString::fromUtf8("Výrobce %1").arg(i % 50);
        p->fModel = QStringLiteral("Model %1").arg(i);
        katalog.Pridej(std::move(p));
    }
    TDbfZavlahyForm okno(katalog);
    const tCasProcesoru cas;
    for (int i = 0; i < 20; ++i) {
        okno.eHledat->setText(QString::number(i % 10));
        okno.Obnov();
    }
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(okno.grPostrikovace->model()->rowCount(), int(katalog.VyberSerazene({}, QStringLiteral("9")).size()));
    EXPECT_EQ(okno.eVyrobce->count(), 50);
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
    EXPECT_EQ(okno.grPostrikovace->model()->index(0, 7).data().toString(),
              l.toString(0.25, 'f', 2) + QLatin1Char('-') + l.toString(1.5, 'f', 2));
}

// The grid's columns were 40 to 220 pixels wide against the catalogue's own
// widths, its angles and pressures came without decimals and its numbers in
// a locale's own form rather than the program's; a price of millions was cut.
TEST(KatalogovaMrizka, ColumnsAndNumbersAreTheCataloguesOwnAndAPriceOfMillionsIsWhole) {
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const QString tis = UserNumberFormat().thousandsSeparator;
    tZavlahyDbPostrikovace katalog;
    auto kruh = std::make_unique<tZavlahyDbPostrikovac>();
    kruh->fVyrobce = QStringLiteral("Vodník");
    kruh->fPolomerOd = 4, kruh->fPolomerDo = 12;
    kruh->fUhelOd = 20, kruh->fUhelDo = 360;
    kruh->fTlakOd = 2, kruh->fTlakDo = 4;
    kruh->fPrutokOd = 0.25, kruh->fPrutokDo = 1.5;
    kruh->fCena = 12.5;
    katalog.Pridej(std::move(kruh));
    auto obdelnik = std::make_unique<tZavlahyDbPostrikovac>();
    obdelnik->fVyrobce = QStringLiteral("Zavlažovač");
    obdelnik->fTyp = tpPostrikovacObdelnik;
    obdelnik->fSirka = 4.5, obdelnik->fDelka = 15;
    obdelnik->fTlakOd = 3, obdelnik->fTlakDo = -1;
    katalog.Pridej(std::move(obdelnik));
    TDbfZavlahyForm okno(katalog);
    const int sirky[10] = {32, 130, 130, 22, 76, 76, 50, 76, 50, 200};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(okno.grPostrikovace->columnWidth(c), sirky[c]) << c;
    struct {
        int radek, sloupec;
        QString text;
    } const bunky[] = {
        {0, 4, QStringLiteral("4,0-12,0")},
        {0, 5, QStringLiteral("20,00-360,00")},
        {0, 6, QStringLiteral("2,00-4,00")},
        {0, 7, QStringLiteral("0,25-1,50")},
        {0, 8, QStringLiteral("12,50")},
        {1, 4, QStringLiteral("4,5x15,0")},
        {1, 5, QString()},
        {1, 6, QStringLiteral("3,00")},
        {1, 8, QString()},
    };
    const QAbstractItemModel* m = okno.grPostrikovace->model();
    for (const auto& b : bunky)
        EXPECT_EQ(m->index(b.radek, b.sloupec).data().toString(), b.text) << b.radek << " " << b.sloupec;
    // a price of thousands or millions widens its column to show it whole
    katalog[0]->fCena = 1234.5;
    okno.Obnov();
    EXPECT_EQ(m->index(0, 8).data().toString(), QStringLiteral("1") + tis + QStringLiteral("234,50"));
    katalog[0]->fCena = 987654321.5;
    okno.Obnov();
    const QString cena = m->index(0, 8).data().toString();
    EXPECT_EQ(cena, QStringLiteral("987") + tis + QStringLiteral("654") + tis + QStringLiteral("321,50"));
    EXPECT_GT(okno.grPostrikovace->columnWidth(8), okno.grPostrikovace->fontMetrics().horizontalAdvance(cena) + 4);
    EXPECT_EQ(okno.grPostrikovace->columnWidth(7), sirky[7]);
}

}  // namespace
