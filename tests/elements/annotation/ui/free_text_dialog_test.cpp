// The free-text dialog on its own: it fills from one or several texts (a
// field where they differ stays empty, unselected or grayed), writes back
// only what is filled in, maps the vertical alignment items to the stored
// values, keeps the texts of several texts when the memo is empty, ticks
// the leader when a mark is chosen for one text, refuses a frame gap beyond
// what a text keeps, and its dial snaps to the dots and otherwise follows
// the pointer's direction. Shown, every control
// lies inside the dialog; with FLORVANE_SCREENSHOTS set to a folder the
// dialog is saved there.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

class FreeTextDialogTest : public testing::Test {
protected:
    tVolnyText& Pridej() {
        fTexty.push_back(std::make_unique<tVolnyText>());
        fVyber.Add(fTexty.back().get(), false);
        return *fTexty.back();
    }
    void Otevri() { fDialog.Nastav(fVyber, nullptr, false); }
    void Ok() { QTest::mouseClick(fDialog.OK, Qt::LeftButton); }

    tAnnotationTypes fDruhy;  // the dialog copies the texts before writing
    std::vector<std::unique_ptr<tVolnyText>> fTexty;
    tVyber fVyber{nullptr, nullptr, nullptr};
    TTextForm fDialog;
};

TEST_F(FreeTextDialogTest, OneTextFillsEveryControl) {
    tVolnyText& t = Pridej();
    t.MaxSirka = 12.5;
    t.Velikost = 0.75;
    t.Tucne = true;
    t.ZarovnaniY = 2;
    t.Pismo = QStringLiteral("Liberation Sans");
    Otevri();
    EXPECT_EQ(fDialog.windowTitle(), QStringLiteral("Text"));
    // fixed with three decimals, and the general form, in the user's format
    EXPECT_EQ(fDialog.eMaxSirka->text(), FormatFloatValue(QStringLiteral("%.3f"), 12.5, UserNumberFormat()));
    EXPECT_EQ(fDialog.eMaxSirka->text().size(), 6);
    EXPECT_EQ(fDialog.eVelikost->text(), FloatToStr(0.75));
    EXPECT_EQ(fDialog.eRadkovani->currentText(), QStringLiteral("110"));
    EXPECT_EQ(fDialog.eTucne->checkState(), Qt::Checked);
    EXPECT_FALSE(fDialog.eTucne->isTristate());
    EXPECT_EQ(fDialog.fZarovnaniY->checkedId(), 1);  // "na střed" is stored as 2
    EXPECT_EQ(fDialog.ePismo->currentText(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fDialog.eText->toPlainText(), QStringLiteral("Text"));
}

TEST_F(FreeTextDialogTest, ThreeTextsWhereOnlyTheThirdDiffersShowItMixedAndKeepItOnOk) {
    Pridej();
    Pridej();
    tVolnyText& treti = Pridej();
    treti.Tucne = true;
    treti.MaxSirka = 30;
    treti.ZarovnaniX = 2;
    treti.Text = QStringLiteral("jiný");
    Otevri();
    EXPECT_EQ(fDialog.windowTitle(), QStringLiteral("Text [3]"));
    EXPECT_EQ(fDialog.eTucne->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(fDialog.eMaxSirka->text().isEmpty());
    EXPECT_EQ(fDialog.fZarovnaniX->checkedId(), -1);
    EXPECT_TRUE(fDialog.eText->toPlainText().isEmpty());
    fDialog.eKurziva->setCheckState(Qt::Checked);
    fDialog.fZarovnaniY->button(2)->setChecked(true);  // "dolů"
    Ok();
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    EXPECT_FALSE(fTexty[0]->Tucne);
    EXPECT_TRUE(treti.Tucne);
    EXPECT_EQ(fTexty[0]->MaxSirka, 20);
    EXPECT_EQ(treti.MaxSirka, 30);
    EXPECT_EQ(treti.ZarovnaniX, 2);
    EXPECT_EQ(fTexty[0]->Text, QStringLiteral("Text"));
    EXPECT_EQ(treti.Text, QStringLiteral("jiný"));
    for (auto& t : fTexty) {
        EXPECT_TRUE(t->Kurziva);
        EXPECT_EQ(t->ZarovnaniY, 1);
    }
}

TEST_F(FreeTextDialogTest, NastavAgainRecountsTheCaptionOnce) {
    Pridej();
    Pridej();
    Pridej();
    Otevri();
    fVyber.Delete(2);
    Otevri();
    EXPECT_EQ(fDialog.windowTitle(), QStringLiteral("Text [2]"));
}

TEST_F(FreeTextDialogTest, OneTextCanBeEmptied) {
    tVolnyText& t = Pridej();
    Otevri();
    fDialog.eText->clear();
    Ok();
    EXPECT_TRUE(t.Text.isEmpty());
}

TEST_F(FreeTextDialogTest, AMarkChosenForOneTextTicksTheLeaderButNotForSeveral) {
    for (int pocet : {1, 2}) {
        fTexty.clear();
        fVyber.Clear();
        for (int i = 0; i < pocet; ++i) Pridej();
        Otevri();
        fDialog.frZnackaNaKonciCary->setFocus();
        Q_EMIT fDialog.frZnackaNaKonciCary->activated(3);
        EXPECT_EQ(fDialog.eVynaseci->checkState() == Qt::Checked, pocet == 1) << pocet;
    }
}

TEST_F(FreeTextDialogTest, AFrameGapBeyondWhatATextKeepsIsRefused) {
    tVolnyText& t = Pridej();
    Otevri();
    fDialog.show();
    QApplication::processEvents();
    for (const char* mezera : {"40000", "65551"}) {
        FakeUser().Reset();
        fDialog.eOdsazeniRameckuProcent->setEditText(QString::fromLatin1(mezera));
        fDialog.eVelikost->setText(QStringLiteral("3"));
        Ok();
        EXPECT_TRUE(fDialog.isVisible()) << mezera;
        EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (celé číslo) je chybně zadána.")})
            << mezera;
        EXPECT_EQ(t.OdsazeniRameckuProcent, 15) << mezera;  // not a negative gap, nor 15 for 65551
        EXPECT_EQ(t.Velikost, 1) << mezera;
    }
    fDialog.hide();
}

TEST_F(FreeTextDialogTest, TheDialSnapsToItsDotsAndFollowsThePointer) {
    fDialog.Rotace->resize(100, 100);
    const int r = (4 * 50) / 5;
    const int x45 = 50 + int(std::lround(r * std::cos(M_PI / 4)));
    const int y45 = 50 - int(std::lround(r * std::sin(M_PI / 4)));
    EXPECT_EQ(fDialog.Rotace->UhelZBodu(x45 + 2, y45 + 2), 45);
    EXPECT_EQ(fDialog.Rotace->UhelZBodu(50, 90), 270);
    EXPECT_EQ(fDialog.Rotace->UhelZBodu(50, 50), 90);
    EXPECT_EQ(fDialog.Rotace->UhelZBodu(10, 49), 180);  // within 5 px of the dot at 180
    EXPECT_NEAR(fDialog.Rotace->UhelZBodu(30, 49), 180 - std::atan(1.0 / 20) * 180 / M_PI, 1e-9);
}

TEST_F(FreeTextDialogTest, ShownEveryControlFitsInTheDialog) {
    Pridej();
    Pridej().Velikost = 3;
    Otevri();
    fDialog.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(fDialog);
    UlozSnimek(fDialog, QStringLiteral("free_text_dialog.png"));
    fDialog.hide();
}

}  // namespace
