// The properties dialog of a legend table on a sheet: it shows the stored
// column order, moves and ticks columns, and on OK writes the order, the
// shown columns, the parts and the numbers back (a negative margin as 0); a
// number it cannot read keeps the dialog open and the table unchanged; with
// several tables selected only the first one changes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/number_input.h"
#include "document/element_list.h"
#include "layout/layout_services.h"
#include "layout/legend_table.h"
#include "layout/ui/legend_table_dialog.h"
#include "support/fake_user_interaction.h"

namespace {

class LegendTableDialogTest : public testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        FakeUser().Reset();
        for (tVlozenaLegenda& l : fTabulky) {
            for (int i = 0; i < tVlozenaLegenda::kSloupcu; ++i) l.PoradiSloupcu[size_t(i)] = i + 1;
            l.PovoleneSloupce.fill(false);
            for (int druh : {1, 2, 4, 7}) l.PovoleneSloupce[size_t(druh - 1)] = true;
            l.PripravObsahSloupcu();
        }
        // kind 7 ("Květy") stored first
        fTabulky[0].PoradiSloupcu = {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
    }
    void Otevri(int aPocet) {
        for (int i = 0; i < aPocet; ++i) fVyber.Add(&fTabulky[size_t(i)], false);
        fDialog.Nastav(fVyber, nullptr, false);
        fDialog.show();
        QApplication::processEvents();
    }
    QString Text(int aRadek) const { return fDialog.eSloupce->item(aRadek)->text(); }

    std::array<tVlozenaLegenda, 2> fTabulky;
    tVyber fVyber{nullptr, nullptr, nullptr};
    TVlozenaLegendaForm fDialog;
};

}  // namespace

TEST_F(LegendTableDialogTest, TheStoredOrderIsShownAndTheEditedColumnsAreWrittenBack) {
    Otevri(2);
    EXPECT_EQ(fDialog.windowTitle(), QString::fromUtf8("Seznam rostlin použitých v projektu"));
    ASSERT_EQ(fDialog.eSloupce->count(), tVlozenaLegenda::kSloupcu);
    EXPECT_EQ(Text(0), QString::fromUtf8("Květy"));
    EXPECT_EQ(Text(1), QString::fromUtf8("Číslo"));
    EXPECT_EQ(fDialog.eSloupce->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(fDialog.eSloupce->item(3)->checkState(), Qt::Unchecked);  // "Národní název rostliny"
    EXPECT_FALSE(fDialog.aPosunNahoru->isEnabled());
    EXPECT_FALSE(fDialog.aPosunDolu->isEnabled());

    // "Květy" two places down, the national name ticked, "Číslo" unticked.
    fDialog.eSloupce->setCurrentRow(0);
    fDialog.AktualizujTlacitka();
    EXPECT_FALSE(fDialog.aPosunNahoru->isEnabled());
    EXPECT_TRUE(fDialog.aPosunDolu->isEnabled());
    fDialog.aPosunDolu->trigger();
    fDialog.aPosunDolu->trigger();
    EXPECT_EQ(Text(2), QString::fromUtf8("Květy"));
    EXPECT_TRUE(fDialog.aPosunNahoru->isEnabled());
    fDialog.eSloupce->item(3)->setCheckState(Qt::Checked);
    fDialog.eSloupce->item(0)->setCheckState(Qt::Unchecked);
    fDialog.ePocetCasti->setValue(3);
    fDialog.eVnejsiOkrajSirka->setText(FloatToStr(-2));
    fDialog.eHlavniNadpisText->setText(QStringLiteral("Výsadba"));
    QTest::mouseClick(fDialog.OK, Qt::LeftButton);

    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    const tVlozenaLegenda& l = fTabulky[0];
    EXPECT_EQ(l.PoradiSloupcu, (std::array<int32_t, 14>{1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
    std::array<bool, 14> povolene{};
    for (int druh : {2, 3, 4, 7}) povolene[size_t(druh - 1)] = true;
    EXPECT_EQ(l.PovoleneSloupce, povolene);
    EXPECT_EQ(l.PocetSloupcu, 4);
    EXPECT_EQ(l.ObsahSloupcu[0], 2);
    EXPECT_EQ(l.ObsahSloupcu[1], 7);
    EXPECT_EQ(l.PocetCasti(), 3);
    EXPECT_EQ(l.VnejsiOkrajSirka, 0);
    EXPECT_EQ(l.HlavniNadpisText, QString::fromUtf8("Výsadba"));
    // the second selected table is left as it was
    EXPECT_EQ(fTabulky[1].PocetCasti(), 1);
    EXPECT_EQ(fTabulky[1].HlavniNadpisText, QStringLiteral("Seznam rostlin"));
    EXPECT_EQ(fTabulky[1].VnejsiOkrajSirka, 5);
}

TEST_F(LegendTableDialogTest, ABadNumberKeepsTheDialogOpenAndTheTableUnchanged) {
    Otevri(1);
    fDialog.eHlavniNadpisText->setText(QStringLiteral("Výsadba"));
    fDialog.ePocetCasti->setValue(4);
    fDialog.ePolozkyVelikostPisma->setText(QStringLiteral("x"));
    QTest::mouseClick(fDialog.OK, Qt::LeftButton);
    EXPECT_TRUE(fDialog.isVisible());
    EXPECT_NE(fDialog.result(), QDialog::Accepted);
    EXPECT_EQ(fTabulky[0].HlavniNadpisText, QStringLiteral("Seznam rostlin"));
    EXPECT_EQ(fTabulky[0].PocetCasti(), 1);
    EXPECT_EQ(fTabulky[0].PolozkyVelikostPisma, 4);
}

// A font size or line spacing of zero or below drew no text or stacked the
// lines on one another: the dialog refuses it with the range it takes and
// leaves the table unchanged; the smallest it takes are written.
TEST_F(LegendTableDialogTest, AFontSizeOrLineSpacingBelowTheSmallestIsRefused) {
    using tPole = QLineEdit* TVlozenaLegendaForm::*;
    const tPole pismo = &TVlozenaLegendaForm::ePolozkyVelikostPisma,
                nadpis = &TVlozenaLegendaForm::eHlavniNadpisVelikostPisma,
                radkovani = &TVlozenaLegendaForm::ePolozkyRadkovaniProcent;
    struct {
        tPole pole;
        const char* text;
        double hodnota, nejmene;
    } const pripady[] = {
        {pismo, "0", 0, 0.1},        {pismo, "-4", -4, 0.1},  {pismo, "0,05", 0.05, 0.1},    {nadpis, "0", 0, 0.1},
        {nadpis, "-6,4", -6.4, 0.1}, {radkovani, "0", 0, 10}, {radkovani, "-120", -120, 10}, {radkovani, "5", 5, 10},
    };
    Otevri(1);
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text);
        fDialog.ePolozkyVelikostPisma->setText(QStringLiteral("4"));
        fDialog.eHlavniNadpisVelikostPisma->setText(QStringLiteral("6"));
        fDialog.ePolozkyRadkovaniProcent->setText(QStringLiteral("120"));
        const QString text = QString::fromUtf8(c.text).replace(QLatin1Char(','), UserNumberFormat().decimalSeparator);
        (fDialog.*c.pole)->setText(text);
        FakeUser().Reset();
        QTest::mouseClick(fDialog.OK, Qt::LeftButton);
        EXPECT_TRUE(fDialog.isVisible());
        const QStringList hlaseni = FakeUser().fErrors + FakeUser().fWarnings;
        ASSERT_EQ(hlaseni.size(), 1);
        EXPECT_EQ(hlaseni[0], FloatRangeMessage(c.hodnota, c.nejmene, 1e6));
        EXPECT_EQ(fTabulky[0].PolozkyVelikostPisma, 4);
        EXPECT_EQ(fTabulky[0].HlavniNadpisVelikostPisma, 6.4);
        EXPECT_EQ(fTabulky[0].PolozkyRadkovaniProcent, 120);
    }
    fDialog.ePolozkyVelikostPisma->setText(FormatFloatForEdit(0.1));
    fDialog.eHlavniNadpisVelikostPisma->setText(FormatFloatForEdit(0.1));
    fDialog.ePolozkyRadkovaniProcent->setText(QStringLiteral("10"));
    QTest::mouseClick(fDialog.OK, Qt::LeftButton);
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    EXPECT_EQ(fTabulky[0].PolozkyVelikostPisma, 0.1);
    EXPECT_EQ(fTabulky[0].HlavniNadpisVelikostPisma, 0.1);
    EXPECT_EQ(fTabulky[0].PolozkyRadkovaniProcent, 10);
}
