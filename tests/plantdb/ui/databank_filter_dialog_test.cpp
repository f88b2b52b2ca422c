// The databank filter dialog: OK of a filter whose switches were on gives
// OK and leaves them off, Cancel of an unchanged filter asks nothing, Cancel
// of a changed one asks; an emptied woody height is a number error while an
// emptied perennial height is 0; the woody and the perennial criteria never
// change each other, clearing included; restoring puts back what was given.
// The three-state boxes follow the record's codes (grayed 0, unchecked 1 no,
// checked 2 yes), so a ticked "evergreen" finds the evergreen plants; the
// value lists, bit sets, properties, uses and habitat groups are collected
// into their fields, and the monthly colours set in the colour grid are
// stored on OK. Every page is photographed.
// From the browser, the filter set in the dialog narrows the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_value_lists.h"
#include "plantdb/ui/databank_filter_dialog.h"
#include "plantdb/ui/month_colour_grid.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

// Compares the whole button text, mnemonic ampersand included, so callers pass "&OK" or "O&bnovit"
// and not the text as it looks on screen. The search covers nested children, the first match wins,
// and a text that no button has gives nullptr.
QPushButton* Tlacitko(QWidget& w, const char* text) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

class DatabankFilterDialogTest : public testing::Test {
protected:
    // Sets criteria on both the woody and the perennial side, so a test that edits one side can
    // notice a change to the other. Heights are kept in hundredths: 150 is shown as 1.5 and 60 as
    // 0.6. Months count from zero, so KvetyMesice[5] is June.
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
        // The result is whatever the dialog last stored. A click that does not close the dialog
        // leaves the earlier value in place, which is why tests set -1 first when they expect the
        // dialog to stay open.
        QPushButton* b = Tlacitko(f, text);
        // An ASSERT cannot be used in a function that returns a value, so the failure is only
        // recorded here and the next line keeps the click away from a null button.
        EXPECT_NE(b, nullptr) << text;
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        return f.result();
    }

    // Declared before the dialog, which is handed a pointer to it in Nastav. Members are destroyed
    // in reverse order, so the filter outlives the dialog.
    tDrevinaFiltr fFiltr;
    TDrevinyFiltrForm f;
};

TEST_F(DatabankFilterDialogTest, SwitchesOnMakeOkSucceedAndCancelOfNoChangeAsksNothing) {
    fFiltr.AktivniDr = fFiltr.AktivniTr = true;
    f.Nastav(&fFiltr, false, true);
    f.show();
    UlozSnimek(f, "florvane_databank_filter_woody.png");
    f.hide();
    EXPECT_EQ(f.zVyskaOd->text(), FloatToStr(1.5));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Nastavení filtru v databance rostlin"));
    // A new QDialog already has the result 0, which equals Rejected. With -1 set first, the
    // Rejected below can only come from the click.
    f.setResult(-1);
    EXPECT_EQ(Klikni("Storno"), QDialog::Rejected);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    EXPECT_TRUE(fFiltr.AktivniDr);

    // Cancel left both switches on, so the dialog starts again from an active filter. No criterion
    // is edited here; the switches going off are the only difference, and that is enough for
    // Accepted.
    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_FALSE(fFiltr.AktivniDr);
    EXPECT_FALSE(fFiltr.AktivniTr);
    EXPECT_EQ(fFiltr.Lat, QStringLiteral("acer"));
    EXPECT_EQ(fFiltr.Nar.Nadm, 400);  // no control here: kept
    // nothing changed at all: OK ends as Cancel
    f.Nastav(&fFiltr, false, true);
    // The previous OK left both switches off, so this time not even they differ. The result still
    // held Accepted before the click, so Rejected is a real outcome of it.
    EXPECT_EQ(Klikni("&OK"), QDialog::Rejected);
}

TEST_F(DatabankFilterDialogTest, CancelOfAChangeAsksAndRestoreAsksBeforePuttingBack) {
    f.Nastav(&fFiltr, false, true);
    f.dLat->setText(QStringLiteral("tilia"));
    f.setResult(-1);
    // The fake user answers from this list: 0 stands for No and 1 for Yes.
    FakeUser().fAnswers = {0};
    EXPECT_EQ(Klikni("Storno"), -1);  // No: the dialog stays
    EXPECT_EQ(FakeUser().fQuestions, QStringList{QString::fromUtf8("Opravdu chcete zrušit provedené změny filtru?")});
    FakeUser().fAnswers = {1};
    Klikni("O&bnovit");
    EXPECT_EQ(FakeUser().fQuestions.last(), QString::fromUtf8("Opravdu chcete vrátit všechny původní hodnoty filtru?"));
    EXPECT_EQ(f.dLat->text(), QStringLiteral("acer"));
    FakeUser().fAnswers = {1};
    // The restore has just put "acer" back, so the text must be changed again; on an unchanged
    // filter Storno would close without asking.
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
    // The new name was valid, yet it is not stored either: one wrong number keeps the whole filter
    // as it was. The edit stays in the dialog, so the next OK can succeed once the height is
    // corrected to 2, stored as 200.
    EXPECT_EQ(fFiltr.Lat, QStringLiteral("acer"));
    f.zVyskaOd->setText(QStringLiteral("2"));
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Cha.VyskaOd, 200);
    // the site requirements: hundredths shown in units, an emptied one is an error too
    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(f.nNadm->text(), QStringLiteral("400"));
    // Temperature and pH are entered in units and stored in hundredths, so -23.5 becomes -2350 and
    // 6.5 becomes 650. The altitude is a whole number stored as it is, 400 for 400, and has its
    // own error message when emptied.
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

    // With false as the last argument the dialog edits the perennial criteria.
    f.Nastav(&fFiltr, true, false);
    f.show();
    UlozSnimek(f, "florvane_databank_filter_perennials.png");
    f.hide();
    // A perennial height of 0 is shown as an empty box, while a woody height of 0 is shown as "0".
    // This is why an emptied box is valid here and an error there.
    EXPECT_EQ(f.eTrvVyskaOd->text(), QString());
    EXPECT_EQ(f.eTrvVyskaDo->text(), FloatToStr(0.6));
    f.eTrvVyskaDo->clear();
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.TrvCha.VyskaDo, 0);
}

TEST_F(DatabankFilterDialogTest, WoodyAndPerennialCriteriaNeverChangeEachOtherClearingIncluded) {
    // A copy of the whole perennial part, so the comparison after OK covers its other fields as
    // well as the ones named in the fixture.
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

    // The first half of the test cleared the site requirements to 0. They need a value again, or
    // clearing the perennial side could wipe them unnoticed.
    fFiltr.Nar.Nadm = 300;
    // Taken after the first OK, when the woody type is 2 and not blank, so a clearing that reached
    // the woody side would show up in the comparison.
    const tCharaktFiltr dreviny = fFiltr.Cha;
    f.Nastav(&fFiltr, false, false);
    Klikni("Vy&mazat");
    f.eTrvTyp[1]->setChecked(true);
    // June was set by the fixture and July is ticked after clearing. Only July may remain, which
    // shows that the cleared months were really dropped and not merged with the new choice.
    f.eKvety[6]->setChecked(true);
    EXPECT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.TrvCha.Typ, 2);
    EXPECT_FALSE(fFiltr.TrvCha.KvetyMesice[5]);
    EXPECT_TRUE(fFiltr.TrvCha.KvetyMesice[6]);
    EXPECT_TRUE(fFiltr.Cha == dreviny);
    EXPECT_EQ(fFiltr.Nar.Nadm, 300);
}

/// Every page of the dialog as it shows, into the temporary folder.
void SnimkyStranek(TDrevinyFiltrForm& f, const char* druh) {
    f.show();
    for (int i = 0; i < f.Pages->count(); ++i) {
        f.Pages->setCurrentIndex(i);
        // Lets the newly chosen page be laid out and painted before the picture is taken.
        QApplication::processEvents();
        UlozSnimek(f, QStringLiteral("databank_filter_%1_%2.png").arg(druh).arg(i));
    }
    f.hide();
}

TEST_F(DatabankFilterDialogTest, ThreeStateBoxesFollowTheRecordCodesAndFindEvergreens) {
    fFiltr.Cha.Stalezel = kTriAno;
    fFiltr.Nar.ZimniPrikr = kTriNe;
    // The uses are addressed by number, and box pPouziti[n] shows use n. Use 3 starts as yes and
    // use 21 as no, while use 0 is left unset and must appear grayed.
    fFiltr.Pou.Nastav(3, kTriAno);
    fFiltr.Pou.Nastav(21, kTriNe);
    f.Nastav(&fFiltr, false, true);
    EXPECT_EQ(f.zStalez->checkState(), Qt::Checked);
    EXPECT_EQ(f.nPrikryvka->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.vBox[14]->checkState(), Qt::PartiallyChecked);  // "Trnitost" asks nothing at first
    EXPECT_EQ(f.pPouziti[3]->text(), QString::fromUtf8("Živé stěny"));
    EXPECT_EQ(f.pPouziti[3]->checkState(), Qt::Checked);
    EXPECT_EQ(f.pPouziti[21]->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.pPouziti[0]->checkState(), Qt::PartiallyChecked);
    f.nPrikryvka->setCheckState(Qt::Checked);
    f.vBox[15]->setCheckState(Qt::Unchecked);  // "Léčivé účinky": no
    // Graying a ticked box withdraws the criterion: the stored code goes from yes back to not
    // stated, not to no.
    f.pPouziti[3]->setCheckState(Qt::PartiallyChecked);
    ASSERT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Cha.Stalezel, kTriAno);
    EXPECT_EQ(fFiltr.Nar.ZimniPrikr, kTriAno);
    EXPECT_EQ(fFiltr.Vla.Lecivy, kTriNe);
    EXPECT_EQ(fFiltr.Pou.Dej(3), kTriNeuvedeno);
    EXPECT_EQ(fFiltr.Pou.Dej(21), kTriNe);

    // the evergreen box ticked passes the evergreen record and not the deciduous one
    tDrevinaFiltr jen{};
    // A fresh filter with the evergreen criterion alone. The fixture's filter would not do,
    // because it carries other criteria such as the name "acer" and its switch is off after OK.
    jen.AktivniDr = true;
    jen.Cha.Stalezel = kTriAno;
    tDrevina tis = TestPlant(1, 0, "Taxus baccata"), buk = TestPlant(2, 0, "Fagus sylvatica");
    tis.Cha.Stalezel = kTriAno;
    buk.Cha.Stalezel = kTriNe;
    EXPECT_TRUE(DrevinaSplnujeFiltr(tis, jen));
    EXPECT_FALSE(DrevinaSplnujeFiltr(buk, jen));
}

TEST_F(DatabankFilterDialogTest, ListsBitsPropertiesAndUsesGoIntoTheirFields) {
    // 0x81 has bits 0 and 7 set. Box 0 is unticked and box 1 ticked further down, so the stored
    // value must be 2; if bit 7 were carried over it would be 130.
    fFiltr.Nar.Svetlo = 0x81;  // a bit without a box is not a criterion of this dialog
    f.Nastav(&fFiltr, false, true);
    ASSERT_EQ(f.Pages->count(), 4);
    EXPECT_EQ(f.Pages->tabText(2), QStringLiteral("Vlastnosti"));
    EXPECT_EQ(f.Pages->tabText(3), QString::fromUtf8("Použití"));
    EXPECT_EQ(f.nVeg->itemText(2), QString::fromUtf8("bukový"));
    EXPECT_EQ(f.vSeznam[0]->itemText(4), QString::fromUtf8("velmi citlivý"));
    EXPECT_EQ(f.zRost->itemText(4), QStringLiteral("hybrid"));
    EXPECT_EQ(f.nSvetlo[0]->text(), QString::fromUtf8("Plné slunce"));
    EXPECT_TRUE(f.nSvetlo[0]->isChecked());
    EXPECT_EQ(f.nStan[3]->text(), QString::fromUtf8("Mokřina"));
    // The lists are reached by index, so the object name pins down which list stands at this
    // position.
    EXPECT_EQ(f.vSeznam[5]->objectName(), QStringLiteral("vKoreny"));
    // For the value lists the chosen row number is itself the stored code, so changing the order
    // of the rows would change what a saved filter means.
    f.nVeg->setCurrentIndex(2);
    f.nVapnik->setCurrentIndex(3);
    f.nRez->setCurrentIndex(1);
    f.nSvetlo[0]->setChecked(false);
    f.nSvetlo[1]->setChecked(true);
    // Each ticked box adds the bit of its index: box 4 gives 16, box 2 of the habitats gives 4 and
    // box 0 of the nutrients gives 1.
    f.nPuda[4]->setChecked(true);
    f.nStan[2]->setChecked(true);
    f.nZiviny[0]->setChecked(true);
    f.zRost->setCurrentIndex(1);
    f.zKvety->setCurrentIndex(3);
    f.zAtrKvet->setCurrentIndex(2);
    f.vSeznam[1]->setCurrentIndex(3);   // salt: high
    f.vSeznam[12]->setCurrentIndex(1);  // not poisonous
    f.zKura->SetBarva(40);
    SnimkyStranek(f, "woody");
    ASSERT_EQ(Klikni("&OK"), QDialog::Accepted);
    const tNarokyFiltr& n = fFiltr.Nar;
    EXPECT_EQ(n.VegSt, 2);
    EXPECT_EQ(n.HodneCa, 3);
    EXPECT_EQ(n.Rez, 1);
    EXPECT_EQ(n.Svetlo, 2);
    EXPECT_EQ(n.Puda, 16);
    EXPECT_EQ(n.Stanoviste, 4);
    EXPECT_EQ(n.Ziviny, 1);
    EXPECT_EQ(fFiltr.Cha.Puvod2, 1);
    EXPECT_EQ(fFiltr.Cha.KvetyVune, 3);
    EXPECT_EQ(fFiltr.Cha.aKvety, 2);
    EXPECT_EQ(fFiltr.Cha.Kura, 40);
    EXPECT_EQ(fFiltr.Vla.OdZasoleni, 3);
    EXPECT_EQ(fFiltr.Vla.Jedovatost, 1);
    // A list that was not touched stays 0, so the choices made in the other lists did not spill
    // into this field.
    EXPECT_EQ(fFiltr.Vla.OdEmise, 0);
}

TEST_F(DatabankFilterDialogTest, MonthlyColoursOfTheGridAreStoredOnOk) {
    f.Nastav(&fFiltr, false, true);
    bool videno = false;
    // Queued before PasekClick, because that call blocks while the colour grid is open. The timer
    // fires inside the grid's own event loop and operates it from there.
    QTimer::singleShot(0, &f, [&] {
        auto* g = qobject_cast<TDrevinyFrm2Form*>(QApplication::activeModalWidget());
        videno = g != nullptr;
        if (!g) return;
        // The colour must be selected first, since the click on the cell applies the currently
        // selected one. March is the third month and therefore lands at index 2.
        g->Vybrana->SetBarva(45);
        g->KlikNaBunku(3, 2, false);  // flowers in March
        g->aOKExecute();
    });
    f.PasekClick();
    ASSERT_TRUE(videno);
    // Closing the grid puts the colour into the dialog's working copy. The caller's filter is
    // checked for it after the dialog's own OK.
    EXPECT_EQ(f.Pracovni().Cha.kKvety[2], 45);
    ASSERT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_EQ(fFiltr.Cha.kKvety[2], 45);
}

TEST_F(DatabankFilterDialogTest, PerennialColoursAndHabitatGroupsAreCollected) {
    f.Nastav(&fFiltr, false, false);
    ASSERT_EQ(f.Pages->count(), 2);
    EXPECT_EQ(f.Pages->tabText(1), QString::fromUtf8("Stanovištní okruhy"));
    // Ties index 12 to the group WR1 by name and by caption, so the check of Okruh[12] below
    // really is about that group.
    EXPECT_EQ(f.eStan[12]->objectName(), QStringLiteral("eStanWR1"));
    EXPECT_EQ(f.eStan[12]->text(), QString::fromUtf8("WR1 - zóna vlhké až bažinné půdy"));
    EXPECT_EQ(f.eKvety[11]->text(), QString::fromUtf8("XII. - prosinec"));
    f.eStan[12]->setChecked(true);
    f.eTrvBarvaOlisteni->SetBarva(30);
    f.eTrvBarvaKvetu->SetBarva(12);
    f.eTrvStalezel->setCurrentIndex(3);
    SnimkyStranek(f, "perennial");
    ASSERT_EQ(Klikni("&OK"), QDialog::Accepted);
    EXPECT_TRUE(fFiltr.TrvStan.Okruh[12]);
    EXPECT_FALSE(fFiltr.TrvStan.Okruh[0]);
    EXPECT_EQ(fFiltr.TrvCha.BarvaOlisteni, 30);
    EXPECT_EQ(fFiltr.TrvCha.BarvaKvetu, 12);
    EXPECT_EQ(fFiltr.TrvCha.Stalezel, 3);
    EXPECT_EQ(fFiltr.Cha.VyskaOd, 150);  // the woody criteria stay
}

TEST(DatabankFilterFromTheBrowser, TheWoodyFilterButtonNarrowsTheList) {
    // The fake user is shared by all tests and this one has no fixture to reset it, so notices
    // left by an earlier test would fail the last check.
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
    // VyberRostlinu blocks until the browser closes, so the steps run from a timer inside its
    // event loop. They only record values, which are checked after the call has returned.
    QTimer::singleShot(0, &okno, [&] {
        radkuPred = okno.DrGrid->model()->rowCount();
        // The filter dialog blocks in the same way once the action is triggered, so the step that
        // fills it in must be queued before the trigger. Placed after it, the step would never run
        // while the dialog is open.
        QTimer::singleShot(0, &okno, [&] {
            auto* d = qobject_cast<TDrevinyFiltrForm*>(QApplication::activeModalWidget());
            otevreno = d != nullptr;
            if (!d) return;
            d->dLat->setText(QStringLiteral("acer"));
            QTest::mouseClick(Tlacitko(*d, "&OK"), Qt::LeftButton);
        });
        okno.aFiltrDreviny->trigger();
        // The trigger returns only after the filter dialog has closed, so this counts the narrowed
        // list: of the three plants the two named Acer remain.
        radkuPo = okno.DrGrid->model()->rowCount();
        filtrovano = okno.eFiltrovatDr->isChecked() && okno.eFiltrovatDr->isEnabled();
        // Ends the browser's event loop; without it VyberRostlinu would not return and the test
        // would hang.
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
