// The databank browser on a small bank: choose mode with woody plants only
// lists no perennial and shows the restriction; switching the name order
// keeps the selected plant and swaps the name columns; a perennial row shows
// no width and the mean of its heights; the arrow keys in the search box
// move the selection and Enter chooses; a printable key typed in the list
// starts a new search; Esc cancels with -1; the kind choice shows only the
// latest name under its copy button and no copy without a selected plant.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/record_kind_choice.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

class DatabankBrowserTest : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        std::vector<tDrevina> z = {TestPlant(1, 0, "Tilia cordata", "lípa srdčitá"),
                                   TestPlant(2, 0, "Acer campestre", "javor babyka"),
                                   TestPlant(3, 0, "Betula pendula", "bříza bělokorá"),
                                   TestPlant(4, 0, "Salvia nemorosa", "šalvěj hajní", tDrevina::kTrvalka)};
        z[1].Cha.Sirka = 450;
        z[1].Cha.Vyska = 1200;
        z[3].TrvCha.VyskaOd = 30;
        z[3].TrvCha.VyskaDo = 50;
        const QString cesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(cesta, TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(cesta);
        fOkno = std::make_unique<TDbfDrevinyForm>(fBanka.get());
    }
    /// Runs aKrok on the browser once it is up in choose mode; the choice.
    int Vyber(std::function<void(TDbfDrevinyForm&)> aKrok, int aVychozi = -1, bool aTrvalky = false) {
        QTimer::singleShot(0, fOkno.get(), [this, aKrok] {
            aKrok(*fOkno);
            if (fOkno->isVisible()) fOkno->reject();
        });
        return fOkno->VyberRostlinu(nullptr, aVychozi, true, aTrvalky);
    }
    QString Bunka(int radek, int sloupec) { return fOkno->DrGrid->model()->index(radek, sloupec).data().toString(); }
    QString Vybrana() {
        const int i = fOkno->AktTaxon();
        return i < 0 ? QString() : DrevinaLatinName(*fBanka->RStrom_P(i));
    }

    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
    std::unique_ptr<TDbfDrevinyForm> fOkno;
};

TEST_F(DatabankBrowserTest, WoodyOnlyListsNoPerennialAndTheNameOrderKeepsTheSelection) {
    int radku = 0;
    bool omezeno = false;
    QString predtim, potom, sloupec1, sloupec2;
    const int vysledek = Vyber(
        [&](TDbfDrevinyForm& b) {
            radku = b.DrGrid->model()->rowCount();
            omezeno = !b.eZobrTrvalky->isChecked() && !b.eZobrTrvalky->isEnabled() && !b.eZobrDreviny->isEnabled();
            QTest::keyClicks(b.eHledat, QStringLiteral("tilia"));
            predtim = Vybrana();
            b.eNazvoslovi->setCurrentIndex(1);
            potom = Vybrana();
            const int r = b.DrGrid->currentIndex().row();
            sloupec1 = Bunka(r, 1);
            sloupec2 = Bunka(r, 2);
            b.eNazvoslovi->setCurrentIndex(0);
            QTest::mouseClick(b.btnOk, Qt::LeftButton);
        },
        2);
    EXPECT_EQ(radku, 3);
    EXPECT_TRUE(omezeno);
    EXPECT_EQ(predtim, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(potom, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(sloupec1, QString::fromUtf8("lípa srdčitá"));
    EXPECT_EQ(sloupec2, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(vysledek, 0);
}

TEST_F(DatabankBrowserTest, APerennialRowShowsNoWidthAndTheMeanHeight) {
    QString sirkaJavoru, vyskaJavoru, sirkaSalvie, vyskaSalvie;
    Vyber(
        [&](TDbfDrevinyForm& b) {
            // rows in scientific order: Acer, Betula, Salvia, Tilia
            sirkaJavoru = Bunka(0, 4);
            vyskaJavoru = Bunka(0, 5);
            sirkaSalvie = Bunka(2, 4);
            vyskaSalvie = Bunka(2, 5);
            EXPECT_EQ(b.DrGrid->model()->rowCount(), 4);
        },
        -1, true);
    EXPECT_TRUE(sirkaJavoru.startsWith(QLatin1Char('4')));
    EXPECT_TRUE(vyskaJavoru.startsWith(QStringLiteral("12")));
    EXPECT_TRUE(sirkaSalvie.isEmpty());
    EXPECT_TRUE(vyskaSalvie.startsWith(QStringLiteral("0")));
    EXPECT_TRUE(vyskaSalvie.endsWith(QStringLiteral("40")));
}

TEST_F(DatabankBrowserTest, KeysMoveChooseAndStartASearch) {
    QString poDolu, poHledani;
    const int vysledek = Vyber([&](TDbfDrevinyForm& b) {
        QTest::keyClicks(b.eHledat, QStringLiteral("acer"));
        QTest::keyClick(b.eHledat, Qt::Key_Down);
        poDolu = Vybrana();
        EXPECT_TRUE(b.eHledat->text().isEmpty());
        QTest::keyClicks(b.DrGrid, QStringLiteral("t"));  // a letter typed in the list searches
        poHledani = Vybrana();
        EXPECT_EQ(b.eHledat->text(), QStringLiteral("t"));
        QTest::keyClick(b.eHledat, Qt::Key_Return);
    });
    EXPECT_EQ(poDolu, QStringLiteral("Betula pendula"));
    EXPECT_EQ(poHledani, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(vysledek, 0);
    EXPECT_EQ(Vyber([](TDbfDrevinyForm& b) { QTest::keyClick(b.DrGrid, Qt::Key_Escape); }), -1);
}

TEST(RecordKindChoice, ShowsOnlyTheLatestNameAndNoCopyWithoutAPlant) {
    TDrevinyVyberTypuPolozkyForm f;
    QString prvni, druhy;
    bool bezKopie = true;
    auto ukaz = [&](const QString& jmeno, QString& text, bool& kopie) {
        f.Nastav(jmeno);
        QTimer::singleShot(0, &f, [&] {
            text = f.aKopie->text();
            kopie = f.aKopie->isEnabled();
            f.aNovaDrevina->trigger();
        });
        return f.exec();
    };
    bool k1 = false, k2 = false;
    EXPECT_EQ(ukaz(QStringLiteral("Acer campestre"), prvni, k1), QDialog::Accepted);
    EXPECT_EQ(f.Vysledek, 1);
    EXPECT_EQ(ukaz(QStringLiteral("Tilia cordata"), druhy, k2), QDialog::Accepted);
    EXPECT_TRUE(k1 && k2);
    EXPECT_EQ(prvni, QStringLiteral("Kopii označené položky \r\n(Acer campestre)"));
    EXPECT_EQ(druhy, QStringLiteral("Kopii označené položky \r\n(Tilia cordata)"));
    QString treti;
    ukaz(QString(), treti, bezKopie);
    EXPECT_FALSE(bezKopie);
    EXPECT_EQ(treti, QStringLiteral("Kopii označené položky"));
}

}  // namespace
