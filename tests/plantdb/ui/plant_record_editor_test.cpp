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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/atomic_save.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_editor_fields.h"
#include "plantdb/record_value_lists.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/growth_curve_editor.h"
#include "plantdb/ui/month_colour_grid.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/user_notes.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/save_faults.h"

namespace {

class PlantRecordEditorTest : public testing::Test {
protected:
    void SetUp() override {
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
            d.Cha.Koruna = d.Cha.Koruna0 = DefaultCrownOutline();
            d.Cha.Rust = StandardGrowthCurve();
            z.push_back(d);
        }
        fCesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(fCesta, TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(fCesta);
        fEditor = std::make_unique<TDreviny1Form>(fBanka.get(), &fPoznamky);
    }
    QByteArray Zaznam(const QByteArray& aSoubor, int i) const { return aSoubor.mid(10 + i * 305, 305); }
    QByteArray Soubor() const { return ReadFileBytes(fCesta); }
    void Otevri(int i) {
        fZaznam = *fBanka->RStrom_P(i);
        fEditor->Nastav(&fZaznam, i, -1, false);
        fEditor->show();
        QApplication::processEvents();
    }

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
    fEditor->zVyska->setText(QLocale().toString(25.5));
    // the adult crown through its editor: its first point moved
    bool videno = false;
    PriModalnimDialogu<TDrevinyTvarForm>(
        fCasovace,
        [](TDrevinyTvarForm& f) {
            f.w.x[0] = int8_t(f.w.x[0] == 10 ? 20 : 10);
            f.aOkExecute();
        },
        videno);
    QTest::mouseClick(fEditor->pxKoruna1, Qt::LeftButton);
    ASSERT_TRUE(videno);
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
    for (int i : {0, 2, 3}) EXPECT_EQ(Zaznam(po, i), Zaznam(pred, i)) << i;
    tDreviny znovu(fCesta);
    EXPECT_EQ(znovu.RStrom_P(1)->Cha.Vyska, 2550);
    EXPECT_TRUE(znovu.RStrom_P(1)->Cha.Koruna == koruna);
    EXPECT_EQ(znovu.RStrom_P(1)->Cha.Sirka, 600);
}

TEST_F(PlantRecordEditorTest, AFailedWriteKeepsTheRecordShowsTheErrorAndStaysOpen) {
    const QByteArray pred = Soubor();
    Otevri(0);
    const tDrevina puvodni = fZaznam;
    fEditor->zSirka->setText(QStringLiteral("9"));
    {
        tSaveFaultScope chyba(EverySaveFault().front());
        fEditor->aOk->click();
    }
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(fEditor->isVisible());
    EXPECT_EQ(fZaznam.Bajty(), puvodni.Bajty());  // the caller's record is what the bank holds
    EXPECT_EQ(fBanka->RStrom_P(0)->Cha.Sirka, 600);
    EXPECT_EQ(Soubor(), pred);
    EXPECT_TRUE(fEditor->Zmeneno());  // the edit is still seen as not saved
    // the next OK, without the fault, saves it
    fEditor->aOk->click();
    EXPECT_EQ(fZaznam.Cha.Sirka, 900);
    EXPECT_FALSE(fEditor->isVisible());
}

TEST_F(PlantRecordEditorTest, CodesWithoutAButtonAreSavedAsShown) {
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
        const QByteArray pred = Soubor();
        fEditor->aOk->click();
        EXPECT_EQ(fEditor->result(), QDialog::Rejected);  // nothing to write
        EXPECT_EQ(Soubor(), pred);
        EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    }
    // a button chosen stores its own code
    Otevri(2);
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
    fEditor->ePopis->setPlainText(QStringLiteral("u vjezdu\n\n  \n"));
    fEditor->aOk->click();
    EXPECT_EQ(fEditor->result(), QDialog::Accepted);
    const tVlastniUdajORostline* p = fPoznamky.GetItem(0, 4, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Popis, QStringLiteral("u vjezdu"));
    Otevri(3);
    EXPECT_EQ(fEditor->ePopis->toPlainText(), QStringLiteral("u vjezdu"));
    fEditor->ePopis->setPlainText(QStringLiteral("   \n"));
    fEditor->aOk->click();
    EXPECT_EQ(fPoznamky.GetItem(0, 4, 0), nullptr);
}

TEST_F(PlantRecordEditorTest, ClosingAChangedRecordAsksAndNoKeepsItWorking) {
    Otevri(0);
    fEditor->zVek->setText(QStringLiteral("45"));
    FakeUser().fAnswers = {0};
    fEditor->aStorno->click();
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(fEditor->isVisible());
    fEditor->aOk->click();
    EXPECT_EQ(fZaznam.Cha.Vek, 45);
    // a bad number is reported and the editor stays
    Otevri(0);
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
    QTest::mouseClick(fEditor->pxRust, Qt::LeftButton);
    ASSERT_TRUE(videno);
    EXPECT_EQ(fEditor->w.Cha.Rust[3], 5);
    fEditor->aOk->click();
    EXPECT_EQ(fBanka->RStrom_P(0)->Cha.Rust[3], 5);
}

TEST(PlantRecordNumbers, ANewNumberIsFreeAndAboveWhatTheRepairHandsOut) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("Dreviny.dat"));
    // five records, numbers up to 40: the record count (5) would collide with record 5
    WriteTestFile(cesta, TestBankBytes({TestPlant(5, 0, "a"), TestPlant(40, 0, "b"), TestPlant(2, 0, "c"),
                                        TestPlant(3, 0, "d"), TestPlant(4, 0, "e")}));
    tDreviny banka(cesta);
    EXPECT_EQ(VolneCisloRostliny(banka), 41);
    tDrevina d = TestPlant(0x7FFF, 0, "f");
    banka.WStrom(banka.PocetPolozekCelkem(), d);
    EXPECT_EQ(VolneCisloRostliny(banka), 1);  // the top is taken: the lowest free one
}

TEST_F(PlantRecordEditorTest, SitePropertyAndUsePagesKeepWhatTheyDoNotShow) {
    tDrevina d = *fBanka->RStrom_P(1);
    d.Nar.Svetlo = 0x80 | 2;  // a bit without a box
    d.Nar.HodneCa = 9;        // a code beyond the list
    d.Nar.PhOd = 550, d.Nar.PhDo = 720;
    d.Nar.MinT = -2350;
    d.Vla.OdEmise = 2;
    d.Vla.Trnitost = 7;        // not a three-state code
    d.Pou.p[5] = 0xF0 | 0x02;  // unused bit pairs of byte 5 set, "Vřesoviště" yes
    d.Pou.p[6] = 0x5A;
    fBanka->WStrom(1, d);
    Otevri(1);
    for (QWidget* strana : {fEditor->pgStanoviste, fEditor->pgVlastnosti, fEditor->pgPouziti}) {
        fEditor->Pages->setCurrentWidget(strana);
        QApplication::processEvents();
        UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_%1.png").arg(strana->objectName()));
    }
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
    EXPECT_EQ(z.Nar.Svetlo, 0x80 | 2 | 4);
    EXPECT_EQ(z.Nar.HodneCa, 9);
    EXPECT_EQ(z.Nar.MinT, -2350);
    EXPECT_EQ(z.Nar.NadmDo, 800);
    EXPECT_EQ(z.Vla.OdEmise, 4);
    EXPECT_EQ(z.Vla.Trnitost, 7);
    EXPECT_EQ(z.Pou.Dej(0), 2);
    EXPECT_EQ(z.Pou.p[5], 0xF2);
    EXPECT_EQ(z.Pou.p[6], 0x5A);
}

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
    EXPECT_FALSE(fEditor->Pages->isTabVisible(fEditor->Pages->indexOf(fEditor->pgZakladni)));
    EXPECT_EQ(fEditor->Pages->currentWidget(), fEditor->pgTrvZakladni);
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgTrvZakladni.png"));
    fEditor->Pages->setCurrentWidget(fEditor->pgTrvStanoviste);
    QApplication::processEvents();
    UlozSnimek(*fEditor, QStringLiteral("plant_record_editor_pgTrvStanoviste.png"));
    EXPECT_FALSE(fEditor->Zmeneno());
    EXPECT_TRUE(fEditor->findChild<QCheckBox*>(QStringLiteral("eKvety06"))->isChecked());
    fEditor->findChild<QCheckBox*>(QStringLiteral("eKvety07"))->setChecked(true);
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
