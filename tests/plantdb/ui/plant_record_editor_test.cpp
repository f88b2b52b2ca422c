// The plant record editor on a small bank: a changed height and crown are
// written to "Dreviny.dat" with every other record's bytes untouched; a
// failed write leaves the caller's record as it was, is shown and keeps the
// editor open; kind, habit and range codes that no button names are stored
// as they were; OK without a change writes nothing; a note alone is stored;
// the crown and growth editors open from their pictures; and a new record
// gets a free number.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/atomic_save.h"
#include "core/ui/colour_swatch.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_display.h"
#include "plantdb/record_editor_fields.h"
#include "plantdb/record_value_lists.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/growth_curve_editor.h"
#include "plantdb/ui/month_colour_grid.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/user_notes.h"
#include "support/dialog_test_steps.h"
#include "support/record_editor_looks_guard.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/save_faults.h"
#include "plantlook/tree_model_definition.h"

namespace {

// Fixture for a bank of four woody records in a temporary folder. Numbers are handed out from 1 in
// list order, so the record at index i has number i + 1; tests that look up notes or model files
// by number rely on this.
class PlantRecordEditorTest : public testing::Test {
protected:
    // The bank file has to be written before the bank is built on it, and the bank and notes must
    // exist before the editor, which receives pointers to both.
    void SetUp() override {
        // The fake user is shared by all tests, so questions, errors and answers left by an
        // earlier one would otherwise be counted here.
        FakeUser().Reset();
        std::vector<tDrevina> z;
        const char* const nazvy[] = {"Acer campestre", "Quercus robur", "Pinus mugo", "Betula pendula"};
        uint16_t c = 1;
        for (const char* n : nazvy) {
            tDrevina d = TestPlant(c++, 0, n);
            d.Cha.Typ = 1;
            d.Cha.Sortiment = 2;
            d.Cha.Vyska = 1200;
            d.Cha.Sirka = 600;
            d.Cha.Vek = 30;
            // Both crowns start from the default outline, which lets a test show that a crown was
            // edited by comparing it with DefaultCrownOutline().
            d.Cha.Koruna = d.Cha.Koruna0 = DefaultCrownOutline();
            d.Cha.Rust = StandardGrowthCurve();
            z.push_back(d);
        }
        fCesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(fCesta, TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(fCesta);
        fEditor = std::make_unique<TDreviny1Form>(fBanka.get(), &fPoznamky);
    }
    // Cuts one record out of the raw file: 10 bytes come before the first record and each record
    // takes 305, so record 2 starts at 10 + 2 * 305 = 620.
    QByteArray Zaznam(const QByteArray& aSoubor, int i) const { return aSoubor.mid(10 + i * 305, 305); }
    QByteArray Soubor() const { return ReadFileBytes(fCesta); }
    // Opens record i the way a caller would: the editor gets a pointer to the copy in fZaznam, not
    // to the bank's own record, so tests can check the caller's copy and the bank separately. The
    // -1 means there is no source record to copy from, and false that the record is not new. One
    // editor serves repeated calls within a test.
    void Otevri(int i) {
        fZaznam = *fBanka->RStrom_P(i);
        fEditor->Nastav(&fZaznam, i, -1, false);
        fEditor->show();
        // Lets the window be laid out and painted before a test clicks on its pictures or takes a
        // snapshot.
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order of declaration. The editor therefore goes before the
    // notes and the bank it points to, the bank before the temporary folder that holds its file,
    // and this guard last of all. Keep that order when adding members.
    tVzhledRostlinEditoruGuard fVzhled;
    QTemporaryDir fDir;
    QString fCesta;
    std::unique_ptr<tDreviny> fBanka;
    tVlastniUdajeORostlinach fPoznamky;
    std::unique_ptr<TDreviny1Form> fEditor;
    tDrevina fZaznam;
    QObject fCasovace;
};

}  // namespace

TEST_F(PlantRecordEditorTest, ChangedHeightAndCrownReachTheFileAndNothingElseChanges) {
    const QByteArray pred = Soubor();
    Otevri(1);
    // The text is built with the current locale because the decimal separator differs between
    // systems. The field takes metres while the record keeps centimetres: 25.5 becomes 2550.
    fEditor->zVyska->setText(QLocale().toString(25.5));
    // the adult crown through its editor: its first point moved
    bool videno = false;
    // The step must be arranged before the click below, because the click runs the dialog's modal
    // loop and returns only once the dialog is closed. The flag videno proves that the dialog
    // really appeared.
    PriModalnimDialogu<TDrevinyTvarForm>(
        fCasovace,
        [](TDrevinyTvarForm& f) {
            // Picks 20 when the point already is 10, so the outline changes whatever the default
            // holds.
            f.w.x[0] = int8_t(f.w.x[0] == 10 ? 20 : 10);
            f.aOkExecute();
        },
        videno);
    QTest::mouseClick(fEditor->pxKoruna1, Qt::LeftButton);
    ASSERT_TRUE(videno);
    // Taken from the editor's working record before OK, as the reference for the caller's record
    // and for the file.
    const tTvar koruna = fEditor->w.Cha.Koruna;
    EXPECT_FALSE(koruna == DefaultCrownOutline());
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor.png"));
    fEditor->aOk->click();
    EXPECT_EQ(fEditor->result(), QDialog::Accepted);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fZaznam.Cha.Vyska, 2550);
    EXPECT_TRUE(fZaznam.Cha.Koruna == koruna);

    // reopened from the file: the change is there, every other record is byte for byte the same
    fBanka.reset();
    const QByteArray po = Soubor();
    ASSERT_EQ(po.size(), pred.size());
    // Record 1 is left out because it is the one edited; a wrong offset or length in the write
    // would show up in its neighbours.
    for (int i : {0, 2, 3}) EXPECT_EQ(Zaznam(po, i), Zaznam(pred, i)) << i;
    // A second bank reads the file afresh, so these values come from the disk and not from the
    // memory of the bank that was edited.
    tDreviny znovu(fCesta);
    EXPECT_EQ(znovu.RStrom_P(1)->Cha.Vyska, 2550);
    EXPECT_TRUE(znovu.RStrom_P(1)->Cha.Koruna == koruna);
    EXPECT_EQ(znovu.RStrom_P(1)->Cha.Sirka, 600);
}

TEST_F(PlantRecordEditorTest, AFailedWriteKeepsTheRecordShowsTheErrorAndStaysOpen) {
    const QByteArray pred = Soubor();
    Otevri(0);
    // A full copy for the byte comparison below, which also catches changes in fields that the
    // test never names.
    const tDrevina puvodni = fZaznam;
    fEditor->zSirka->setText(QStringLiteral("9"));
    {
        // The fault lasts only to the end of this block, so the second OK further down writes
        // normally.
        tSaveFaultScope chyba(EverySaveFault().front());
        fEditor->aOk->click();
    }
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(fEditor->isVisible());
    EXPECT_EQ(fZaznam.Bajty(), puvodni.Bajty());  // the caller's record is what the bank holds
    // The bank in memory must be put back too: a width of 900 here with 600 in the file would make
    // the two disagree.
    EXPECT_EQ(fBanka->RStrom_P(0)->Cha.Sirka, 600);
    EXPECT_EQ(Soubor(), pred);
    EXPECT_TRUE(fEditor->Zmeneno());  // the edit is still seen as not saved
    // the next OK, without the fault, saves it
    fEditor->aOk->click();
    EXPECT_EQ(fZaznam.Cha.Sirka, 900);
    EXPECT_FALSE(fEditor->isVisible());
}

TEST_F(PlantRecordEditorTest, CodesWithoutAButtonAreSavedAsShown) {
    // Each case lists three stored codes and then the button ids expected to be checked for them.
    // Id and code are not the same thing: range code 4 is shown by button 2, and habit codes 5 and
    // 2 both by button 2. In the last case 7/0/8 falls back to button 0 in all three groups.
    struct {
        uint8_t Typ, Vzrust, Sortiment;
        int TlTyp, TlVzrust, TlSortiment;
    } const pripady[] = {{3, 5, 0, 0, 2, 0}, {0, 2, 1, 0, 2, 0}, {2, 1, 4, 2, 1, 2}, {7, 0, 8, 0, 0, 0}};
    for (const auto& c : pripady) {
        tDrevina d = *fBanka->RStrom_P(2);
        d.Cha.Typ = c.Typ, d.Cha.Vzrust = c.Vzrust, d.Cha.Sortiment = c.Sortiment;
        fBanka->WStrom(2, d);
        Otevri(2);
        EXPECT_EQ(fEditor->zTyp->checkedId(), c.TlTyp) << int(c.Typ);
        EXPECT_EQ(fEditor->zVzrust->checkedId(), c.TlVzrust) << int(c.Vzrust);
        EXPECT_EQ(fEditor->zSortiment->checkedId(), c.TlSortiment) << int(c.Sortiment);
        EXPECT_FALSE(fEditor->Zmeneno()) << int(c.Typ);
        // Read after WStrom, so the change made to set up the case is not part of the comparison.
        const QByteArray pred = Soubor();
        fEditor->aOk->click();
        // OK on an unchanged record closes the editor with Rejected, which tells the caller that
        // nothing was stored.
        EXPECT_EQ(fEditor->result(), QDialog::Rejected);  // nothing to write
        EXPECT_EQ(Soubor(), pred);
        EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    }
    // a button chosen stores its own code
    Otevri(2);
    // The record still holds 7/0/8 from the last case. Choosing button 1 stores kind 1, while
    // button 2 of the range group stores code 4, the reverse of the mapping in the table.
    fEditor->zTyp->button(1)->setChecked(true);
    fEditor->zSortiment->button(2)->setChecked(true);
    fEditor->aOk->click();
    EXPECT_EQ(fZaznam.Cha.Typ, 1);
    EXPECT_EQ(fZaznam.Cha.Sortiment, 4);
    EXPECT_EQ(fZaznam.Cha.Vzrust, 0);  // 7/0/8 case left the habit at tree
}

TEST_F(PlantRecordEditorTest, ANoteAloneIsStoredAndABlankNoteDeletesIt) {
    Otevri(3);
    fEditor->Pages->setCurrentWidget(fEditor->pgPoznamky);
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_notes.png"));
    // The blank lines and spaces after the text are cut off before storing, so only "u vjezdu" is
    // expected back.
    fEditor->ePopis->setPlainText(QStringLiteral("u vjezdu\n\n  \n"));
    fEditor->aOk->click();
    // The plant record itself did not change; the note alone is enough for Accepted.
    EXPECT_EQ(fEditor->result(), QDialog::Accepted);
    // Notes are looked up by group, number and author. The record at index 3 has number 4, hence
    // (0, 4, 0).
    const tVlastniUdajORostline* p = fPoznamky.GetItem(0, 4, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Popis, QStringLiteral("u vjezdu"));
    Otevri(3);
    EXPECT_EQ(fEditor->ePopis->toPlainText(), QStringLiteral("u vjezdu"));
    // Text made only of white space counts as no note, so the stored entry is removed instead of
    // being kept empty.
    fEditor->ePopis->setPlainText(QStringLiteral("   \n"));
    fEditor->aOk->click();
    EXPECT_EQ(fPoznamky.GetItem(0, 4, 0), nullptr);
}

TEST_F(PlantRecordEditorTest, ClosingAChangedRecordAsksAndNoKeepsItWorking) {
    Otevri(0);
    fEditor->zVek->setText(QStringLiteral("45"));
    // Answers are button results: 0 stands for No and 1 for Yes. After No the typed age must
    // survive, which the OK that follows proves by storing 45.
    FakeUser().fAnswers = {0};
    fEditor->aStorno->click();
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(fEditor->isVisible());
    fEditor->aOk->click();
    EXPECT_EQ(fZaznam.Cha.Vek, 45);
    // a bad number is reported and the editor stays
    Otevri(0);
    // Text that is no number must stop the save with one error and leave the window open for
    // correction.
    fEditor->zVyska->setText(QStringLiteral("x"));
    fEditor->aOk->click();
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(fEditor->isVisible());
}

TEST_F(PlantRecordEditorTest, TheGrowthCurveEditorOpensFromItsPicture) {
    Otevri(0);
    bool videno = false;
    PriModalnimDialogu<TDrevinyRustForm>(
        fCasovace,
        [](TDrevinyRustForm& f) {
            f.w[3] = 5;
            f.aOkExecute();
        },
        videno);
    // The dialog's OK only changes the editor's working record; the bank receives the curve with
    // the editor's own OK, so both stages are checked.
    QTest::mouseClick(fEditor->pxRust, Qt::LeftButton);
    ASSERT_TRUE(videno);
    EXPECT_EQ(fEditor->w.Cha.Rust[3], 5);
    fEditor->aOk->click();
    EXPECT_EQ(fBanka->RStrom_P(0)->Cha.Rust[3], 5);
}

// The number is normally the highest one in use plus one, here 40 + 1 = 41. When the highest
// possible number is taken, the search goes to the lowest gap instead: with 2, 3, 4, 5, 40 and
// 0x7FFF in use that is 1.
TEST(PlantRecordNumbers, ANewNumberIsFreeAndAboveWhatTheRepairHandsOut) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("Dreviny.dat"));
    // five records, numbers up to 40: the record count (5) would collide with record 5
    WriteTestFile(cesta, TestBankBytes({TestPlant(5, 0, "a"), TestPlant(40, 0, "b"), TestPlant(2, 0, "c"),
                                        TestPlant(3, 0, "d"), TestPlant(4, 0, "e")}));
    tDreviny banka(cesta);
    EXPECT_EQ(VolneCisloRostliny(banka), 41);
    tDrevina d = TestPlant(0x7FFF, 0, "f");
    // Writing at the index equal to the record count appends a record; the perennial tests add
    // theirs at index 4 in the same way.
    banka.WStrom(banka.PocetPolozekCelkem(), d);
    EXPECT_EQ(VolneCisloRostliny(banka), 1);  // the top is taken: the lowest free one
}

// Loads values that the pages cannot show in full, visits each page, changes one field at a time
// and checks that saving merges the edits into the record instead of rebuilding it from the
// widgets.
TEST_F(PlantRecordEditorTest, SitePropertyAndUsePagesKeepWhatTheyDoNotShow) {
    tDrevina d = *fBanka->RStrom_P(1);
    d.Nar.Svetlo = 0x80 | 2;  // a bit without a box
    d.Nar.HodneCa = 9;        // a code beyond the list
    // Acidity is stored in hundredths, so 550 is shown as 5.5.
    d.Nar.PhOd = 550, d.Nar.PhDo = 720;
    d.Nar.MinT = -2350;
    d.Vla.OdEmise = 2;
    d.Vla.Trnitost = 7;        // not a three-state code
    // Uses are packed as two bits each, and 2 in a pair means yes. 0xF2 thus has its lowest pair
    // set to yes and its two highest pairs filled with bits that must come through the save.
    d.Pou.p[5] = 0xF0 | 0x02;  // unused bit pairs of byte 5 set, "Vřesoviště" yes
    d.Pou.p[6] = 0x5A;
    fBanka->WStrom(1, d);
    Otevri(1);
    for (QWidget* strana : {fEditor->pgStanoviste, fEditor->pgVlastnosti, fEditor->pgPouziti}) {
        fEditor->Pages->setCurrentWidget(strana);
        QApplication::processEvents();
        UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_%1.png").arg(strana->objectName()));
    }
    // Showing the pages must not count as an edit; a widget that wrote its rounded or missing
    // value back would make this fail.
    EXPECT_FALSE(fEditor->Zmeneno());
    EXPECT_EQ(fEditor->findChild<QLineEdit*>(QStringLiteral("nPhOd"))->text(), QLocale().toString(5.5));
    EXPECT_EQ(fEditor->findChild<QComboBox*>(QStringLiteral("vEmise"))->currentIndex(), 2);
    // one change on each page
    fEditor->findChild<QCheckBox*>(QStringLiteral("nSvetlo2"))->setChecked(true);
    fEditor->findChild<QComboBox*>(QStringLiteral("vEmise"))->setCurrentIndex(4);
    fEditor->findChild<QCheckBox*>(QStringLiteral("pSolit"))->setCheckState(Qt::Checked);
    fEditor->findChild<QLineEdit*>(QStringLiteral("nNadmDo"))->setText(QStringLiteral("800"));
    fEditor->aOk->click();
    ASSERT_EQ(fEditor->result(), QDialog::Accepted);
    const tDrevina& z = *fBanka->RStrom_P(1);
    // The box nSvetlo2 owns the bit of value 4. Setting it gives 0x80 + 2 + 4 = 0x86, so the bit
    // without a box is still there.
    EXPECT_EQ(z.Nar.Svetlo, 0x80 | 2 | 4);
    EXPECT_EQ(z.Nar.HodneCa, 9);
    EXPECT_EQ(z.Nar.MinT, -2350);
    EXPECT_EQ(z.Nar.NadmDo, 800);
    EXPECT_EQ(z.Vla.OdEmise, 4);
    EXPECT_EQ(z.Vla.Trnitost, 7);
    // Ticking pSolit stores 2, the yes value, in the first use, while bytes 5 and 6 stay exactly
    // as loaded.
    EXPECT_EQ(z.Pou.Dej(0), 2);
    EXPECT_EQ(z.Pou.p[5], 0xF2);
    EXPECT_EQ(z.Pou.p[6], 0x5A);
}

// A perennial uses the same record type but its own set of fields and pages. The drawing number
// and flower colours are not touched in this test, so they have to come back unchanged.
TEST_F(PlantRecordEditorTest, APerennialShowsItsOwnPagesAndKeepsItsDrawingAndColours) {
    tDrevina t = TestPlant(9, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
    t.TrvCha.Typ = 1;
    t.TrvCha.VyskaOd = 30, t.TrvCha.VyskaDo = 50;
    t.TrvCha.KsMOd = 5, t.TrvCha.KsMDo = 7;
    t.TrvCha.KvetyBarvy = {12, 0, 0, 0, 0};
    t.TrvCha.KvetyMesice[5] = true;
    t.TrvStan.Okruh[0] = true;
    t.TrvKresba.IdKresby = 77;
    fBanka->WStrom(4, t);
    Otevri(4);
    // The basic page for woody plants must be hidden, and the editor must open on the perennial
    // one instead.
    EXPECT_FALSE(fEditor->Pages->isTabVisible(fEditor->Pages->indexOf(fEditor->pgZakladni)));
    EXPECT_EQ(fEditor->Pages->currentWidget(), fEditor->pgTrvZakladni);
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgTrvZakladni.png"));
    fEditor->Pages->setCurrentWidget(fEditor->pgTrvStanoviste);
    QApplication::processEvents();
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgTrvStanoviste.png"));
    EXPECT_FALSE(fEditor->Zmeneno());
    // Box names count months from 1 while the array counts from 0: eKvety06 shows KvetyMesice[5],
    // and eKvety07 below sets index 6.
    EXPECT_TRUE(fEditor->findChild<QCheckBox*>(QStringLiteral("eKvety06"))->isChecked());
    fEditor->findChild<QCheckBox*>(QStringLiteral("eKvety07"))->setChecked(true);
    // Metres again: 0.6 is stored as 60 centimetres.
    fEditor->findChild<QLineEdit*>(QStringLiteral("eTrvVyskaDo"))->setText(QLocale().toString(0.6));
    fEditor->findChild<QCheckBox*>(QString::fromLatin1(JmenoOkruhu(16)))->setChecked(true);
    fEditor->aOk->click();
    const tDrevina& z = *fBanka->RStrom_P(4);
    EXPECT_TRUE(z.TrvCha.KvetyMesice[6]);
    EXPECT_EQ(z.TrvCha.VyskaDo, 60);
    EXPECT_TRUE(z.TrvStan.Okruh[16]);
    EXPECT_EQ(z.TrvCha.KvetyBarvy[0], 12);
    EXPECT_EQ(z.TrvKresba.IdKresby, 77u);
    EXPECT_EQ(z.TrvCha.Typ, 1);
}

TEST_F(PlantRecordEditorTest, TheMonthlyColoursAreEditedInTheColourGrid) {
    Otevri(0);
    bool videno = false;
    PriModalnimDialogu<TDrevinyFrm2Form>(
        fCasovace,
        [](TDrevinyFrm2Form& f) {
            // Row 2 of the grid holds the flower colours, so index 4 of it ends up in kKvety[4].
            f.Radek(2)[4] = 37;  // flowers in May
            f.aOKExecute();
        },
        videno);
    QTest::mouseClick(fEditor->pxKvet, Qt::LeftButton);
    ASSERT_TRUE(videno);
    EXPECT_EQ(fEditor->w.Cha.kKvety[4], 37);
    fEditor->aOk->click();
    EXPECT_EQ(fBanka->RStrom_P(0)->Cha.kKvety[4], 37);
    // the month header opens nothing
    QTest::mouseClick(fEditor->pxMesice, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

/// The colour chooser that the swatches open: it always answers with one palette code.
class tBarvaZEditoruRostliny : public tSwatchColourChooser {
public:
    explicit tBarvaZEditoruRostliny(uint8_t aKod) : fKod(aKod) { SetSwatchColourChooser(this); }
    ~tBarvaZEditoruRostliny() override { SetSwatchColourChooser(nullptr); }
    int VyberBarvuBgra(TAlphaColor&, bool) override { return 0; }
    // Notes whether the swatch would accept "no colour", then reports OK so that the swatch takes
    // the code.
    int VyberBarvu(uint8_t& barva, bool smiBezBarvy) override {
        BezBarvy = smiBezBarvy;
        barva = fKod;
        return kSwatchChooserOk;
    }
    // Starts as true so that finding false afterwards proves the swatch called the chooser and
    // forbade an empty colour.
    bool BezBarvy = true;

private:
    uint8_t fKod;
};

}  // namespace

TEST_F(PlantRecordEditorTest, OriginScentAttractivenessAndBarkAreEditedAndUnlistedCodesStay) {
    tDrevina d = *fBanka->RStrom_P(2);
    SetDrevinaOrigin(d, QStringLiteral("jižní Evropa"));
    d.Cha.Puvod2 = 2;
    d.Cha.KvetyVune = 1;
    d.Cha.aListy = 9;  // a code beyond the list
    d.Cha.aKvety = 3;
    d.Cha.Kura = 5;
    fBanka->WStrom(2, d);
    Otevri(2);
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgZakladni_woody.png"));
    EXPECT_EQ(fEditor->zPuvod->text(), QStringLiteral("jižní Evropa"));
    EXPECT_EQ(fEditor->zRost->currentText(), QStringLiteral("zdomácnělá"));
    EXPECT_EQ(fEditor->zKvety->currentText(), QStringLiteral("vonné"));
    // Code 9 has no entry in the list, so nothing is selected. This must not be read back as a
    // code when saving.
    EXPECT_EQ(fEditor->zAtrList->currentIndex(), -1);
    EXPECT_EQ(fEditor->zAtrKvet->currentText(), QStringLiteral("vysoká"));
    EXPECT_EQ(fEditor->zKura->Barva(), 5);
    EXPECT_FALSE(fEditor->Zmeneno());

    fEditor->zPuvod->setText(QStringLiteral("  Kavkaz, Malá Asie a severní Írán"));
    fEditor->zKvety->setCurrentIndex(3);  // "páchnoucí"
    fEditor->zAtrPlod->setCurrentIndex(2);
    {
        tBarvaZEditoruRostliny volba(41);
        fEditor->zKura->Click();
        EXPECT_FALSE(volba.BezBarvy);  // the bark always has a colour
    }
    EXPECT_EQ(fEditor->w.Cha.Kura, 41);
    // Taken just before OK, after the setup has written record 2, so the neighbours are compared
    // across this save alone.
    const QByteArray pred = Soubor();
    fEditor->aOk->click();
    ASSERT_EQ(fEditor->result(), QDialog::Accepted);
    const tDrevina& z = *fBanka->RStrom_P(2);
    // The origin holds 20 characters and longer text is cut. The two leading spaces count and are
    // kept, so the stored text ends with the space after "Asie".
    EXPECT_EQ(DrevinaOrigin(z), QStringLiteral("  Kavkaz, Malá Asie a").left(20));
    EXPECT_EQ(z.Cha.KvetyVune, 3);
    EXPECT_EQ(z.Cha.aPlody, 2);
    EXPECT_EQ(z.Cha.aListy, 9);
    EXPECT_EQ(z.Cha.aKvety, 3);
    EXPECT_EQ(z.Cha.Puvod2, 2);
    EXPECT_EQ(z.Cha.Kura, 41);
    const QByteArray po = Soubor();
    for (int i : {0, 1, 3}) EXPECT_EQ(Zaznam(po, i), Zaznam(pred, i)) << i;
}

TEST_F(PlantRecordEditorTest, TheDrawingsMenusRemoveTheOldShapeAndTheNewDrawing) {
    tDrevina d = *fBanka->RStrom_P(0);
    d.Tva.Letni3D = 3;
    d.Tva.NovyLetni3D = 5;
    fBanka->WStrom(0, d);
    Otevri(0);
    ASSERT_NE(fEditor->mStaraKresba, nullptr);
    EXPECT_EQ(fEditor->mStaraKresba->actions().size(), 3);
    EXPECT_EQ(fEditor->mNovaKresba->actions().size(), 2);
    // The old shape and the new drawing are separate fields: removing the first clears Letni3D and
    // must leave NovyLetni3D at 5 until its own menu is used.
    fEditor->aStaraKresbaOdstranit->trigger();
    EXPECT_EQ(fEditor->w.Tva.Letni3D, 0);
    EXPECT_EQ(fEditor->w.Tva.NovyLetni3D, 5);
    fEditor->aNovaKresbaOdstranit->trigger();
    EXPECT_TRUE(fEditor->Zmeneno());
    fEditor->aOk->click();
    EXPECT_EQ(fBanka->RStrom_P(0)->Tva.Letni3D, 0);
    EXPECT_EQ(fBanka->RStrom_P(0)->Tva.NovyLetni3D, 0);
    // the large window of a shape that is not there opens nothing
    Otevri(0);
    fEditor->aStaraKresbaVelkeOkno->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Checks the colours and weights that feed the preview. The expected weights follow a flower share
// of intensity + 40 per cent: -40 gives 0, 10 gives 50 and 60 gives 100. The leaves take the rest,
// with a small part in the lighter shade. At intensity 10 that is 46 + 4 for leaves and 25 + 25
// for two flower colours.
TEST(PerennialColourPreview, LeafAndFlowerSharesFollowTheIntensityAndTheChosenSwatch) {
    const uint32_t listy = ColourCodeBgra(2), svetlejsi = ColourCodeBgra(LighterColourCode(2));
    // In combined mode the lists have seven places, two for leaves and five for the swatches, and
    // an unset swatch keeps its place with colour and weight 0. In single mode there are three
    // places. AktBarva counts swatches from 0, so 2 picks colour 30, while 3 has no colour and
    // falls back to 14.
    struct {
        std::array<uint8_t, 5> Kvety;
        bool Kombinovat;
        int Intenzita, AktBarva;
        std::vector<uint32_t> Barvy;
        std::vector<uint8_t> Vahy;
    } const pripady[] = {
        // combined without a flower colour: the two leaf colours only
        {{0, 0, 0, 0, 0}, true, 0, 0, {listy, svetlejsi, 0, 0, 0, 0, 0}, {55, 5, 0, 0, 0, 0, 0}},
        // combined: the flowers' share split among the set swatches
        {{14, 0, 30, 0, 0}, true, 10, 0, {listy, svetlejsi, ColourCodeBgra(14), 0, ColourCodeBgra(30), 0, 0},
         {46, 4, 25, 0, 25, 0, 0}},
        // single: the swatch changed last when it has a colour
        {{14, 0, 30, 0, 0}, false, 60, 2, {listy, svetlejsi, ColourCodeBgra(30)}, {0, 0, 100}},
        // single: else the first swatch
        {{14, 0, 30, 0, 0}, false, -40, 3, {listy, svetlejsi, ColourCodeBgra(14)}, {92, 8, 0}},
    };
    for (const auto& c : pripady) {
        std::vector<uint32_t> barvy;
        std::vector<uint8_t> vahy;
        // The function is static, so the calculation is tested without a bank or an open editor.
        // The leading 2 is the foliage colour code.
        TDreviny1Form::BarvyNahleduTrvalky(2, c.Kvety, c.Kombinovat, c.Intenzita, c.AktBarva, barvy, vahy);
        EXPECT_EQ(barvy, c.Barvy) << c.Intenzita;
        EXPECT_EQ(vahy, c.Vahy) << c.Intenzita;
    }
}

TEST_F(PlantRecordEditorTest, APerennialsColoursAndIntensityAreEditedAndItsLookIn3DRemoved) {
    tDrevina t = TestPlant(9, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
    t.TrvCha.BarvaOlisteni = 2;
    t.TrvCha.KvetyBarvy = {12, 0, 255, 0, 0};  // 255: no colour as well
    t.TrvCha.KvetyIntenzita = 100;             // beyond the slider
    t.TrvKresba.IdKresby = 77;
    fBanka->WStrom(4, t);
    Otevri(4);
    EXPECT_FALSE(fEditor->Zmeneno());  // shown as it is stored
    EXPECT_EQ(fEditor->eTrvBarva[0]->Barva(), 12);
    EXPECT_TRUE(fEditor->eTrvBarva[1]->IsNoColour());
    EXPECT_TRUE(fEditor->eTrvBarva[2]->IsNoColour());
    // The slider stops at its maximum of 60 while the record holds 100. The difference must not
    // count as a change, which is why the record was still unchanged above.
    EXPECT_EQ(fEditor->eTrvKvetyIntenzita->value(), 60);
    {
        tBarvaZEditoruRostliny volba(30);
        fEditor->eTrvBarva[3]->Click();
    }
    // The swatch changed last is remembered, because the preview in single mode shows that one.
    EXPECT_EQ(fEditor->AktTrvBarva, 3);
    fEditor->eTrvKvetyIntenzita->setValue(20);
    fEditor->Pages->setCurrentWidget(fEditor->pgTrvVzhled);
    QApplication::processEvents();
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgTrvVzhled.png"));
    ASSERT_TRUE(fEditor->aTrvalkyOdstranitVzhled->isEnabled());
    FakeUser().fAnswers = {0};
    fEditor->aTrvalkyOdstranitVzhled->click();
    EXPECT_EQ(fEditor->w.TrvKresba.IdKresby, 77u);  // No keeps the look
    FakeUser().fAnswers = {1};
    fEditor->aTrvalkyOdstranitVzhled->click();
    ASSERT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_EQ(FakeUser().fQuestions[1], QStringLiteral("Opravdu chcete odstranit přiřazený vzhled pro 3D?"));
    EXPECT_EQ(fEditor->w.TrvKresba.IdKresby, 0u);
    EXPECT_FALSE(fEditor->aTrvalkyOdstranitVzhled->isEnabled());
    fEditor->aOk->click();
    const tDrevina& z = *fBanka->RStrom_P(4);
    // The empty swatch stored as 255 stays 255 and is not turned into 0; only the clicked swatch
    // changes, to 30.
    EXPECT_EQ(z.TrvCha.KvetyBarvy, (std::array<uint8_t, 5>{12, 0, 255, 30, 0}));
    EXPECT_EQ(z.TrvCha.KvetyIntenzita, 20);
    EXPECT_EQ(z.TrvCha.BarvaOlisteni, 2);
    EXPECT_EQ(z.TrvKresba.IdKresby, 0u);
    // the next perennial opens where the last one was left
    Otevri(4);
    // The last page is remembered for perennials only among perennials: a woody plant opened next
    // starts on its own basic page.
    EXPECT_EQ(fEditor->Pages->currentWidget(), fEditor->pgTrvVzhled);
    Otevri(0);
    EXPECT_EQ(fEditor->Pages->currentWidget(), fEditor->pgZakladni);
}

TEST_F(PlantRecordEditorTest, ACopyTakesItsSourcesOwn3DModelAtItsFirstSaveAndTheModelCanBeRemoved) {
    QTemporaryDir data;
    // Redirects the model folder to a temporary one through a shared setting. The function refers
    // to the local folder object, so it is only valid while this test runs.
    SlozkyModeluStromu().SlozkaDat = [&data] { return data.path() + QLatin1Char('/'); };
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Modely01")));
    tModelStromuDefinice model;
    model.SetKmenyPocet(3);
    // The model file is named by group and number, not by position in the bank, so the record at
    // index 1 needs the name for number 2.
    const QString zdroj = data.filePath(QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(0, 2));
    model.UlozDoSouboru(zdroj);

    // a new record copied from record 1 (Quercus robur, number 2)
    tDrevina novy = *fBanka->RStrom_P(1);
    novy.Cislo = VolneCisloRostliny(*fBanka);
    SetDrevinaLatinName(novy, QStringLiteral("Quercus robur 'Fastigiata'"));
    fZaznam = novy;
    // An index equal to the record count marks a place past the end, 1 is the record whose model
    // is to be copied, and true says the record is new.
    fEditor->Nastav(&fZaznam, fBanka->PocetPolozekCelkem(), 1, true);
    fEditor->show();
    EXPECT_FALSE(fEditor->aPosunDolu->isEnabled());
    // The copy has no model file of its own before its first save, so there is nothing to remove
    // yet.
    EXPECT_FALSE(fEditor->aModel3DOdstranit->isEnabled());
    fEditor->zVyska->setText(QStringLiteral("15"));
    fEditor->aOk->click();
    ASSERT_EQ(fEditor->result(), QDialog::Accepted);
    ASSERT_EQ(fBanka->PocetPolozekCelkem(), 5);
    // The name is built from the number the bank really stored, so the test also holds if saving
    // assigns another one.
    const QString kopie = data.filePath(QStringLiteral("Modely01/") +
                                        tModelStromuDefinice::NazevSouboruSModelem(0, fBanka->RStrom_P(4)->Cislo));
    ASSERT_TRUE(QFileInfo::exists(kopie));
    EXPECT_EQ(ReadFileBytes(kopie), ReadFileBytes(zdroj));

    // the copy's own model is removed after the question
    Otevri(4);
    ASSERT_TRUE(fEditor->aModel3DOdstranit->isEnabled());
    FakeUser().fAnswers = {1};
    fEditor->aModel3DOdstranit->click();
    // value(0) gives an empty string when nothing was asked, so a missing question fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(FakeUser().fQuestions.value(0), QStringLiteral("Opravdu chcete odstranit vlastní 3D model?"));
    EXPECT_FALSE(QFileInfo::exists(kopie));
    EXPECT_FALSE(fEditor->aModel3DOdstranit->isEnabled());
    // Removing the copy's model must not reach the model of the plant it was copied from.
    EXPECT_TRUE(QFileInfo::exists(zdroj));
    fEditor->close();
    // Clears the shared folder setting before the temporary folder it refers to is destroyed.
    SlozkyModeluStromu() = {};
}
