// The databank filter dialog: OK of a filter whose switches were on gives
// OK and leaves them off, Cancel of an unchanged filter asks nothing, Cancel
// of a changed one asks; an emptied woody height is a number error while an
// emptied perennial height is 0; the woody and the perennial criteria never
// change each other, clearing included; restoring puts back what was given.
// From the browser, the filter set in the dialog narrows the list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/number_format.h"
#include "plantdb/plant_databank.h"
#include "plantdb/ui/databank_filter_dialog.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

QPushButton* Tlacitko(QWidget& w, const char* text) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

class DatabankFilterDialogTest : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        fFiltr.Lat = QStringLiteral("acer");
        fFiltr.Cha.VyskaOd = 150;
        fFiltr.Nar.Nadm = 400;
        fFiltr.TrvCha.VyskaDo = 60;
        fFiltr.TrvCha.KvetyMesice[5] = true;
    }
    /// Clicks a button of the dialog; the dialog's result afterwards.
    int Klikni(const char* text) {
        QPushButton* b = Tlacitko(f, text);
        EXPECT_NE(b, nullptr) << text;
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        return f.result();
    }

    tDrevinaFiltr fFiltr;
    TDrevinyFiltrForm f;
};

TEST_F(DatabankFilterDialogTest, SwitchesOnMakeOkSucceedAndCancelOfNoChangeAsksNothing) {
    fFiltr.AktivniDr = fFiltr.AktivniTr = true;
    f.Nastav(&fFiltr, false, true);
    f.show();
    f.grab().save(QDir::temp().filePath("florvane_databank_filter_woody.png"));
    f.hide();
    EXPECT_EQ(f.zVyskaOd->text(), FloatToStr(1.5));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Nastavení filtru v databance rostlin"));
    f.setResult(-1);
    EXPECT_EQ(Klikni("Storno"), QDialog::Rejected);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    EXPECT_TRUE(fFiltr.AktivniDr);

    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_FALSE(fFiltr.AktivniDr);
    EXPECT_FALSE(fFiltr.AktivniTr);
    EXPECT_EQ(fFiltr.Lat, QStringLiteral("acer"));
    EXPECT_EQ(fFiltr.Nar.Nadm, 400);  // no control here: kept
    // nothing changed at all: OK ends as Cancel
    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Rejected);
}

TEST_F(DatabankFilterDialogTest, CancelOfAChangeAsksAndRestoreAsksBeforePuttingBack) {
    f.Nastav(&fFiltr, false, true);
    f.dLat->setText(QStringLiteral("tilia"));
    f.setResult(-1);
    FakeUser().fAnswers = {0};
    EXPECT_EQ(Klikni("Storno"), -1);  // No: the dialog stays
    EXPECT_EQ(FakeUser().fQuestions, QStringList{QString::fromUtf8("Opravdu chcete zrušit provedené změny filtru?")});
    FakeUser().fAnswers = {1};
    Klikni("O&bnovit");
    EXPECT_EQ(FakeUser().fQuestions.last(), QString::fromUtf8("Opravdu chcete vrátit všechny původní hodnoty filtru?"));
    EXPECT_EQ(f.dLat->text(), QStringLiteral("acer"));
    FakeUser().fAnswers = {1};
    f.dLat->setText(QStringLiteral("tilia"));
    EXPECT_EQ(Klikni("Storno"), QDialog::Rejected);
    EXPECT_EQ(fFiltr.Lat, QStringLiteral("acer"));
}

TEST_F(DatabankFilterDialogTest, AnEmptiedWoodyHeightIsAnErrorAnEmptiedPerennialHeightIsZero) {
    f.Nastav(&fFiltr, false, true);
    f.zVyskaOd->clear();
    f.dLat->setText(QStringLiteral("tilia"));
    f.setResult(-1);
    EXPECT_EQ(Klikni("&OK"), -1);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(fFiltr.Lat, QStringLiteral("acer"));
    f.zVyskaOd->setText(QStringLiteral("2"));
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Cha.VyskaOd, 200);
    // the site requirements: hundredths shown in units, an emptied one is an error too
    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(f.nNadm->text(), QStringLiteral("400"));
    f.nMinTepl->setText(FloatToStr(-23.5));
    f.nPH->setText(FloatToStr(6.5));
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Nar.MinT, -2350);
    EXPECT_EQ(fFiltr.Nar.Ph, 650);
    EXPECT_EQ(fFiltr.Nar.Nadm, 400);
    f.Nastav(&fFiltr, false, true);
    f.nNadm->clear();
    f.setResult(-1);
    EXPECT_EQ(Klikni("&OK"), -1);
    EXPECT_EQ(FakeUser().fErrors.last(), QString::fromUtf8("Hodnota (celé číslo) je chybně zadána."));

    f.Nastav(&fFiltr, true, false);
    f.show();
    f.grab().save(QDir::temp().filePath("florvane_databank_filter_perennials.png"));
    f.hide();
    EXPECT_EQ(f.eTrvVyskaOd->text(), QString());
    EXPECT_EQ(f.eTrvVyskaDo->text(), FloatToStr(0.6));
    f.eTrvVyskaDo->clear();
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.TrvCha.VyskaDo, 0);
}

TEST_F(DatabankFilterDialogTest, WoodyAndPerennialCriteriaNeverChangeEachOtherClearingIncluded) {
    const tCharaktTrvalkyFiltr trvalky = fFiltr.TrvCha;
    f.Nastav(&fFiltr, false, true);
    Klikni("Vy&mazat");
    EXPECT_EQ(f.dLat->text(), QString());
    EXPECT_EQ(f.zVyskaOd->text(), QStringLiteral("0"));
    f.zListnac->setChecked(true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Cha.Typ, 2);
    EXPECT_EQ(fFiltr.Cha.VyskaOd, 0);
    EXPECT_EQ(fFiltr.Nar.Nadm, 0);  // cleared with the woody criteria
    EXPECT_TRUE(fFiltr.TrvCha == trvalky);

    fFiltr.Nar.Nadm = 300;
    const tCharaktFiltr dreviny = fFiltr.Cha;
    f.Nastav(&fFiltr, false, false);
    Klikni("Vy&mazat");
    f.eTrvTyp[1]->setChecked(true);
    f.eKvety[6]->setChecked(true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.TrvCha.Typ, 2);
    EXPECT_FALSE(fFiltr.TrvCha.KvetyMesice[5]);
    EXPECT_TRUE(fFiltr.TrvCha.KvetyMesice[6]);
    EXPECT_TRUE(fFiltr.Cha == dreviny);
    EXPECT_EQ(fFiltr.Nar.Nadm, 300);
}

TEST(DatabankFilterFromTheBrowser, TheWoodyFilterButtonNarrowsTheList) {
    FakeUser().Reset();
    QTemporaryDir dir;
    const std::vector<tDrevina> z = {TestPlant(1, 0, "Tilia cordata", "lípa srdčitá"),
                                     TestPlant(2, 0, "Acer campestre", "javor babyka"),
                                     TestPlant(3, 0, "Acer platanoides", "javor mléč")};
    const QString cesta = dir.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(cesta, TestBankBytes(z));
    tDreviny banka(cesta);
    TDbfDrevinyForm okno(&banka);
    int radkuPred = 0, radkuPo = 0;
    bool otevreno = false, filtrovano = false;
    QTimer::singleShot(0, &okno, [&] {
        radkuPred = okno.DrGrid->model()->rowCount();
        QTimer::singleShot(0, &okno, [&] {
            auto* d = qobject_cast<TDrevinyFiltrForm*>(QApplication::activeModalWidget());
            otevreno = d != nullptr;
            if (!d) return;
            d->dLat->setText(QStringLiteral("acer"));
            QTest::mouseClick(Tlacitko(*d, "&OK"), Qt::LeftButton);
        });
        okno.aFiltrDreviny->trigger();
        radkuPo = okno.DrGrid->model()->rowCount();
        filtrovano = okno.eFiltrovatDr->isChecked() && okno.eFiltrovatDr->isEnabled();
        okno.reject();
    });
    okno.VyberRostlinu(nullptr, -1, true, true);
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(radkuPred, 3);
    EXPECT_EQ(radkuPo, 2);
    EXPECT_TRUE(filtrovano);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
}

}  // namespace
