// The title-block dialog on its own: it fills from one or several blocks
// (what differs stays empty, the row panel only when the kinds agree),
// edits the texts through the grid, the preview and the editor (sizes in
// percent, negative sizes as the standard one), writes back only what the
// user changed, refuses boundaries out of range and sizes it cannot
// evaluate with the dialog open and every block unchanged, and switches the
// simple kind to the one with a logo when a logo is chosen. With
// FLORVANE_SCREENSHOTS set to a folder the dialog is saved there.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/title_block.h"
#include "elements/annotation/ui/title_block_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

class TitleBlockDialogTest : public testing::Test {
protected:
    void SetUp() override { FakeUser().Reset(); }
    tPopisovePole& Pridej() {
        fBloky.push_back(std::make_unique<tPopisovePole>());
        fVyber.Add(fBloky.back().get(), false);
        return *fBloky.back();
    }
    void Otevri() {
        fDialog.Nastav(fVyber, nullptr, false);
        fDialog.show();
        QApplication::processEvents();
    }
    void Ok() { QTest::mouseClick(fDialog.OK, Qt::LeftButton); }
    QByteArray Zaznam(const tPopisovePole& p) {
        tMemoryStream s;
        p.Put(s);
        return s.Data();
    }

    tAnnotationTypes fDruhy;  // the dialog copies the blocks before writing
    std::vector<std::unique_ptr<tPopisovePole>> fBloky;
    tVyber fVyber{nullptr, nullptr, nullptr};
    TPopisovePoleForm fDialog;
};

TEST_F(TitleBlockDialogTest, OneBlockEditsItsTextsAndFormatting) {
    tPopisovePole& p = Pridej();
    p.BunkyObj.Bunka(6, 2).Text = QStringLiteral("Obec Lhota");
    Otevri();
    EXPECT_EQ(fDialog.windowTitle(), QStringLiteral("Popisové pole"));
    EXPECT_EQ(fDialog.eSirka->text(), FormatFloatValue(QStringLiteral("%.3n"), 200, UserNumberFormat()));
    EXPECT_EQ(fDialog.fTyp->checkedId(), 0);
    EXPECT_EQ(fDialog.fNatoceni->checkedId(), 0);
    EXPECT_TRUE(fDialog.pPoziceRadku->isVisible());
    EXPECT_TRUE(fDialog.frLogo->isVisible());
    EXPECT_EQ(int(fDialog.Rozlozeni.size()), 34);
    // the grid lists every field; the first caption is in the editor
    EXPECT_EQ(fDialog.Grid1->item(6, 0)->text(), QStringLiteral("Investor"));
    EXPECT_EQ(fDialog.Grid1->item(6, 2)->text(), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(fDialog.ePoleOznaceni->text(), QStringLiteral("Autoriz. proj. (nadpis pole)"));

    // the value of field 17 through the grid: a text on two lines, 150 %, bold, right
    fDialog.Grid1->setCurrentCell(17, 2);
    EXPECT_EQ(fDialog.ePoleOznaceni->text(), QStringLiteral("Číslo přílohy (obsah pole)"));
    fDialog.ePoleText->setPlainText(QStringLiteral("A\nB"));
    fDialog.ePoleVelikostPisma->setText(QStringLiteral("150 %"));
    fDialog.aFormatovaniTucne->setChecked(true);
    fDialog.aZarovnaniX[2]->trigger();
    EXPECT_EQ(fDialog.Grid1->item(17, 2)->text(), QStringLiteral("A ↵ B"));
    // the investor's caption through the preview: a click into its area
    const QRect r = fDialog.eNahled->rect();
    const QPoint a = fDialog.MrizkaNaPixel(0, 4, r), b = fDialog.MrizkaNaPixel(1, 5, r);
    QTest::mouseClick(fDialog.eNahled, Qt::LeftButton, {}, (a + b) / 2);
    EXPECT_EQ(fDialog.fEditorPole, 6);
    EXPECT_EQ(fDialog.fEditorPoradi, 1);
    fDialog.ePoleVelikostPisma->setText(QStringLiteral("-2"));
    fDialog.eSirka->setText(QStringLiteral("180"));
    fDialog.fNatoceni->button(1)->setChecked(true);
    UlozSnimek(fDialog, QStringLiteral("title_block_dialog.png"));
    Ok();
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    const tBunkaPopPoleNova0& c = p.BunkyObj.Bunka(17, 2);
    EXPECT_EQ(c.Text, QStringLiteral("A\nB"));
    EXPECT_EQ(c.Velikost, 150);
    EXPECT_TRUE(c.VelikostVProcentech);
    EXPECT_TRUE(c.Tucne);
    EXPECT_EQ(c.AlignX, 2);
    EXPECT_EQ(p.BunkyObj.Bunka(6, 1).Velikost, 0);  // -2 is the standard size
    EXPECT_EQ(p.Sirka, 180);
    EXPECT_EQ(p.Natoceni, 1);
    EXPECT_EQ(p.BunkyObj.Bunka(6, 2).Text, QStringLiteral("Obec Lhota"));
}

TEST_F(TitleBlockDialogTest, SeveralBlocksShowWhatTheyShareAndKeepTheRest) {
    tPopisovePole& a = Pridej();
    tPopisovePole& b = Pridej();
    tPopisovePole& c = Pridej();
    c.Sirka = 150;  // only the third differs
    b.Typ = 1;
    a.BunkyObj.Bunka(7, 2).Text = QStringLiteral("Park");
    b.BunkyObj.Bunka(7, 2).Text = QStringLiteral("Park");
    c.BunkyObj.Bunka(7, 2).Text = QStringLiteral("Park");
    c.BunkyObj.Bunka(8, 2).Text = QStringLiteral("jiný");
    Otevri();
    EXPECT_TRUE(fDialog.eSirka->text().isEmpty());
    EXPECT_EQ(fDialog.fTyp->checkedId(), -1);
    EXPECT_FALSE(fDialog.pPoziceRadku->isVisible());
    EXPECT_FALSE(fDialog.frLogo->isVisible());
    EXPECT_FALSE(fDialog.pFormatovani->isVisible());
    EXPECT_EQ(fDialog.Grid1->item(7, 2)->text(), QStringLiteral("Park"));
    EXPECT_TRUE(fDialog.Grid1->item(8, 2)->text().isEmpty());
    fDialog.VyberText(0, 2);
    fDialog.ePoleText->setPlainText(QStringLiteral("Ing. Nováková"));
    Ok();
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    EXPECT_EQ(a.Sirka, 200);
    EXPECT_EQ(c.Sirka, 150);
    EXPECT_EQ(b.Typ, 1);
    EXPECT_EQ(a.Typ, 0);
    EXPECT_EQ(c.BunkyObj.Bunka(8, 2).Text, QStringLiteral("jiný"));
    for (auto& p : fBloky) EXPECT_EQ(p->BunkyObj.Bunka(0, 2).Text, QStringLiteral("Ing. Nováková"));
}

TEST_F(TitleBlockDialogTest, AWrongEntryKeepsTheDialogOpenAndChangesNothing) {
    tPopisovePole& p = Pridej();
    Otevri();
    const QByteArray pred = Zaznam(p);
    struct tPripad {
        QLineEdit* edit;
        const char* text;
    };
    for (const tPripad& k : {tPripad{fDialog.ePoziceSloupcu[0], "2"}, tPripad{fDialog.ePoziceSloupcu[4], "98"},
                             tPripad{fDialog.ePoziceRadku[0], "3"}, tPripad{fDialog.eSirka, "dvě stě"}}) {
        SCOPED_TRACE(k.text);
        FakeUser().Reset();
        const QString puvodni = k.edit->text();
        fDialog.ePoleText->setPlainText(QStringLiteral("změna"));
        k.edit->setText(QString::fromUtf8(k.text));
        Ok();
        EXPECT_TRUE(fDialog.isVisible());
        EXPECT_EQ(FakeUser().fErrors.size() + FakeUser().fWarnings.size(), 1);
        EXPECT_EQ(Zaznam(p).toHex(), pred.toHex());
        k.edit->setText(puvodni);
    }
    // a font size that cannot be evaluated: the edit keeps the focus, nothing is written
    FakeUser().Reset();
    fDialog.ePoleVelikostPisma->setText(QStringLiteral("3+"));
    Ok();
    EXPECT_TRUE(fDialog.isVisible());
    EXPECT_FALSE(FakeUser().fErrors.isEmpty() && FakeUser().fWarnings.isEmpty());
    EXPECT_EQ(Zaznam(p).toHex(), pred.toHex());
    // the equal-widths actions and the limits at their edges are accepted
    fDialog.ePoleVelikostPisma->clear();
    fDialog.aSloupceStejneSiroke->trigger();
    fDialog.ePoziceSloupcu[0]->setText(QStringLiteral("3"));
    fDialog.aRadkyStejneVysoke->trigger();
    Ok();
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    EXPECT_EQ(p.PoziceSloupcu[0], 3);
    EXPECT_NEAR(p.PoziceRadku[0][7], 800.0 / 9, 1e-3);
}

TEST_F(TitleBlockDialogTest, ALogoTurnsTheSimpleKindIntoTheOneWithALogo) {
    tPopisovePole& p = Pridej();
    p.Typ = 1;
    Otevri();
    EXPECT_EQ(int(fDialog.Rozlozeni.size()), 14);
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("logo.png"));
    QImage obr(40, 20, QImage::Format_ARGB32);
    obr.fill(QColor(20, 120, 40));
    ASSERT_TRUE(obr.save(soubor));
    fDialog.NastavLogoZeSouboru(d.filePath(QStringLiteral("neni.png")));
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(fDialog.fTyp->checkedId(), 1);
    fDialog.NastavLogoZeSouboru(soubor);
    EXPECT_EQ(fDialog.fTyp->checkedId(), 2);
    EXPECT_EQ(int(fDialog.Rozlozeni.size()), 15);
    // the default formatting asks first; only Yes goes on
    fDialog.VyberText(9, 2);
    fDialog.ePoleVelikostPisma->setText(QStringLiteral("7"));
    FakeUser().fAnswers = {0};
    fDialog.aVychoziFormatPoli->trigger();
    EXPECT_EQ(fDialog.ePoleVelikostPisma->text(), QStringLiteral("7"));  // No leaves the editor alone
    fDialog.VyberText(9, 1);
    fDialog.VyberText(9, 2);
    EXPECT_EQ(fDialog.BunkyPracovniObj.Bunka(9, 2).Velikost, 7);
    FakeUser().fAnswers = {1};
    fDialog.aVychoziFormatPoli->trigger();
    EXPECT_EQ(fDialog.BunkyPracovniObj.Bunka(9, 2).Velikost, 0);
    EXPECT_TRUE(fDialog.ePoleVelikostPisma->text().isEmpty());
    Ok();
    EXPECT_EQ(p.Typ, 2);
    ASSERT_TRUE(p.Logo.RawData().has_value());
    EXPECT_TRUE(p.Logo.UlozitDoProjektu());
    int32_t w = 0, h = 0;
    p.Logo.DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
}

}  // namespace
