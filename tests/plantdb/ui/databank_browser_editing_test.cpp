// Editing from the databank browser: "Upravit..." opens the record editor on
// the current plant, "Následující rostlina" saves it and opens the next one
// of the list, and "Přidat..." appends a new woody plant whose number no
// record holds (the record count would have been a perennial's number).
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/ui/record_kind_choice.h"
#include "plantdb/user_notes.h"
#include "support/dialog_test_steps.h"
#include "support/record_editor_looks_guard.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

// The tests trigger the browser's actions on a bank of four plants loaded from a temporary file,
// and answer the modal dialogs with steps prepared beforehand. Where one dialog leads to another,
// the outer step prepares the inner one before the click that opens it. Results are read from
// fBanka and not from the window, so they show what was really stored. Bank indexes are one less
// than the plant numbers given in SetUp.
class DatabankBrowserEditing : public testing::Test {
protected:
    void SetUp() override {
        // The recorded messages are shared between tests; without the reset, an earlier test's
        // error would fail the check for no errors.
        FakeUser().Reset();
        std::vector<tDrevina> z = {TestPlant(1, 0, "Tilia cordata"), TestPlant(2, 0, "Acer campestre"),
                                   TestPlant(3, 0, "Betula pendula"),
                                   TestPlant(4, 0, "Salvia nemorosa", "", tDrevina::kTrvalka)};
        // Only the three woody plants get sizes. Heights are stored in hundredths of the unit
        // typed in the editor, so 1000 here reads as 10.
        for (int i = 0; i < 3; ++i)
            z[size_t(i)].Cha.Vyska = 1000, z[size_t(i)].Cha.Sirka = 500, z[size_t(i)].Cha.Vek = 20;
        fCesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(fCesta, TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(fCesta);
        fOkno = std::make_unique<TDbfDrevinyForm>(fBanka.get(), &fPoznamky);
        fOkno->NastavGrid();
        fOkno->show();
        QApplication::processEvents();
    }
    tVzhledRostlinEditoruGuard fVzhled;
    QTemporaryDir fDir;
    QString fCesta;
    std::unique_ptr<tDreviny> fBanka;
    tVlastniUdajeORostlinach fPoznamky;
    // Declared after the bank and the notes it was given pointers to, so it is destroyed before
    // them.
    std::unique_ptr<TDbfDrevinyForm> fOkno;
    QObject fCasovace;
};

}  // namespace

TEST_F(DatabankBrowserEditing, EditSavesAndStepsToTheNextPlant) {
    fOkno->NajdiTaxon(1, false);  // Acer campestre, first by name
    QString druha;
    bool prvni = false, dalsi = false;
    PriModalnimDialogu<TDreviny1Form>(
        fCasovace,
        [&](TDreviny1Form& e) {
            EXPECT_EQ(e.dLat->text(), QStringLiteral("Acer campestre"));
            e.zVyska->setText(QStringLiteral("14"));
            PriModalnimDialogu<TDreviny1Form>(
                fCasovace,
                [&](TDreviny1Form& e2) {
                    druha = e2.dLat->text();
                    // The second editor is cancelled, so the only change to the bank comes from
                    // the step to the next plant.
                    e2.aStorno->click();
                },
                dalsi);
            e.aPosunDolu->click();
        },
        prvni);
    fOkno->aUpravit->trigger();
    // These flags prove that both editors opened; otherwise the checks inside the steps would be
    // skipped unnoticed.
    ASSERT_TRUE(prvni);
    ASSERT_TRUE(dalsi);
    EXPECT_EQ(druha, QStringLiteral("Betula pendula"));
    // The typed 14 is stored as 1400 in place of the 1000 from SetUp.
    EXPECT_EQ(fBanka->RStrom_P(1)->Cha.Vyska, 1400);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DatabankBrowserEditing, ANewPlantGetsAFreeNumber) {
    bool typ = false, editor = false;
    // Adding passes through two dialogs: the choice of record kind comes first, and its command
    // for a new woody plant opens the editor.
    PriModalnimDialogu<TDrevinyVyberTypuPolozkyForm>(
        fCasovace,
        [&](TDrevinyVyberTypuPolozkyForm& v) {
            PriModalnimDialogu<TDreviny1Form>(
                fCasovace,
                [&](TDreviny1Form& e) {
                    // A record being added has no following plant to step to, so the command must
                    // be disabled.
                    EXPECT_FALSE(e.aPosunDolu->isEnabled());
                    e.dLat->setText(QStringLiteral("Carpinus betulus"));
                    e.zVyska->setText(QStringLiteral("15"));
                    e.aOk->click();
                },
                editor);
            v.aNovaDrevina->trigger();
        },
        typ);
    fOkno->aPridat->trigger();
    ASSERT_TRUE(typ);
    ASSERT_TRUE(editor);
    // The count must be 5 before index 4 is read below: the new record is appended behind indexes
    // 0 to 3.
    ASSERT_EQ(fBanka->PocetPolozekCelkem(), 5);
    const tDrevina& n = *fBanka->RStrom_P(4);
    EXPECT_EQ(DrevinaLatinName(n), QStringLiteral("Carpinus betulus"));
    // Only the low 15 bits are compared, so the top bit does not matter. Numbers 1 to 4 are taken,
    // which leaves 5.
    EXPECT_EQ(n.Cislo & 0x7FFF, 5);  // not 4, the perennial's number
    EXPECT_EQ(n.Cha.Vyska, 1500);
    EXPECT_TRUE(n.JeDrevina());
}
