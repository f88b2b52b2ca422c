// The terrain properties dialog writes every field on OK, nothing on Cancel
// and nothing at all when one of its numbers is wrong.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ui/colour_swatch.h"
#include "support/fake_user_interaction.h"
#include "terrain/terrain_fixture.h"
#include "terrain/ui/terrain_properties_dialog.h"

namespace {

// Checks which values the terrain properties dialog moves from its widgets into the terrain T, and
// when. SetUp gives T known old values and loads them into d with Nastav2; Vypln then types a
// different value into the widgets, and T changes only if OKClick accepts them all. One dialog
// serves a whole test, so a loop calls Nastav2 before each pass to drop the edits of the pass
// before. The order matters: T has to be set before Nastav2, and Nastav2 has to come before Vypln.
class TerrainPropertiesDialogTest : public TerenFixture {
protected:
    void SetUp() override {
        TerenFixture::SetUp();
        FakeUser().Reset();
        // These differ from what Vypln types, for example 0.5 against 1/4 for the contour
        // interval, so an unwanted write can be seen.
        T->Nazev = QStringLiteral("Původní");
        T->KrokVrstevnic = 0.5;
        T->ZvyrazneniVrstevnicPo = 10;
        T->KrokMrizky = 1;
        T->VyskyVelikost = 1;
        d.Nastav2(T, false);
    }
    void Vypln() {
        d.eNazev->setText(QStringLiteral("Zahrada"));
        d.eChceMinZ->setText(QStringLiteral("-2"));
        // Several numbers are typed as expressions to show that they are evaluated: 3*2 gives 6,
        // 1/4 gives 0.25, 3/2 gives 1.5 and 2/5 gives 0.4.
        d.eChceMaxZ->setText(QStringLiteral("3*2"));
        d.eKrokVrstevnic->setText(QStringLiteral("1/4"));
        d.eZvyrazneniVrstevnicPo->setCurrentText(QStringLiteral("4"));
        d.eKrokMrizky->setText(QStringLiteral("2"));
        d.eKrokCarVykopu->setText(QStringLiteral("1/10"));
        d.eTloustkaVrstevnicZakladni->setCurrentIndex(5);
        d.eTloustkaVrstevnicZvyraznena->setCurrentIndex(9);
        d.eBarvaMrizka->SetBarvaBgra(0xFF112233u);
        d.ePrvkyPrevadetBarvy->setChecked(false);
        d.eVyskyPismo->setCurrentText(QStringLiteral("Serif"));
        d.eVyskyVelikost->setText(QStringLiteral("3/2"));
        d.eVyskyTucne->setChecked(true);
        d.ePoznamkyVelikost->setText(QStringLiteral("2/5"));
        d.ePoznamkyVsechnaVelka->setChecked(true);
    }
    TTerenForm d;
};

TEST_F(TerrainPropertiesDialogTest, OkWritesEveryField) {
    Vypln();
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(T->Nazev, QStringLiteral("Zahrada"));
    EXPECT_DOUBLE_EQ(T->ChceMinZ, -2);
    EXPECT_DOUBLE_EQ(T->ChceMaxZ, 6);
    EXPECT_DOUBLE_EQ(T->KrokVrstevnic, 0.25);
    EXPECT_EQ(T->ZvyrazneniVrstevnicPo, 4);
    EXPECT_DOUBLE_EQ(T->KrokMrizky, 2);
    EXPECT_DOUBLE_EQ(T->KrokCarVykopu, 0.1);
    // The thickness is stored as the index of the chosen item, so item 5 gives 5.
    EXPECT_EQ(T->TloustkaVrstevnicZakladni, 5);
    EXPECT_EQ(T->TloustkaVrstevnicZvyraznena, 9);
    EXPECT_EQ(T->BarvaMrizkaBgra, 0xFF112233u);
    EXPECT_FALSE(T->PrvkyPrevadetBarvy);
    EXPECT_EQ(T->VyskyPismo, QStringLiteral("Serif"));
    EXPECT_DOUBLE_EQ(T->VyskyVelikost, 1.5);
    EXPECT_TRUE(T->VyskyTucne);
    EXPECT_DOUBLE_EQ(T->PoznamkyVelikost, 0.4);
    EXPECT_TRUE(T->PoznamkyVsechnaVelka);
    // The wanted range widens the height limits.
    EXPECT_LE(T->MinZ, -2);
    // The limits are compared as inequalities because they have to cover -2 to 6 but may reach
    // further.
    EXPECT_GE(T->MaxZ, 6);
}

// Each number edit in turn holds a bad number: the dialog stays open with the
// message, and not even the fields before the bad one are written.
TEST_F(TerrainPropertiesDialogTest, ABadNumberWritesNothing) {
    int poradi = 0;
    // The text edits that hold numbers; the trace counts from 0 in this order, so 2 in a failure
    // means eKrokVrstevnic.
    for (QLineEdit* spatne : {d.eChceMinZ, d.eChceMaxZ, d.eKrokVrstevnic, d.eKrokMrizky, d.eKrokCarVykopu,
                              d.eVyskyVelikost, d.ePoznamkyVelikost}) {
        SCOPED_TRACE(poradi++);
        d.Nastav2(T, false);
        // Clears the result, so that an acceptance can only come from this pass.
        d.setResult(0);
        Vypln();
        // Has to follow Vypln, which would overwrite it with a good number. "1+" is an expression
        // without its second operand.
        spatne->setText(QStringLiteral("1+"));
        // The message list is compared as a whole, so it may hold this pass's message alone.
        FakeUser().Reset();
        d.OKClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(FakeUser().fErrors, QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
        EXPECT_EQ(T->Nazev, QStringLiteral("Původní"));
        EXPECT_DOUBLE_EQ(T->KrokVrstevnic, 0.5);
        EXPECT_EQ(T->ZvyrazneniVrstevnicPo, 10);
        EXPECT_DOUBLE_EQ(T->KrokMrizky, 1);
        EXPECT_DOUBLE_EQ(T->VyskyVelikost, 1);
        // SetUp does not set this one: the check relies on the fixture's terrain having it on,
        // while Vypln unticks it.
        EXPECT_TRUE(T->PrvkyPrevadetBarvy);
    }
}

TEST_F(TerrainPropertiesDialogTest, CancelWritesNothing) {
    Vypln();
    QTest::mouseClick(d.Storno, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(T->Nazev, QStringLiteral("Původní"));
    EXPECT_EQ(T->ZvyrazneniVrstevnicPo, 10);
}

// "4" stores 4; "- žádné -", "1" and a text that is no integer store 0, and
// the dialog then shows "- žádné -" again.
TEST_F(TerrainPropertiesDialogTest, EmphasisedContours) {
    // "4" comes first so that T holds 4 when "- žádné -" is chosen, and the 0 is then a real
    // change.
    const std::pair<const char*, int> pripady[] = {{"4", 4}, {"- žádné -", 0}, {"1", 0}, {"abc", 0}, {"", 0}};
    for (const auto& [text, ocekavano] : pripady) {
        SCOPED_TRACE(text);
        d.Nastav2(T, false);
        d.eZvyrazneniVrstevnicPo->setCurrentText(QString::fromUtf8(text));
        d.OKClick();
        EXPECT_EQ(T->ZvyrazneniVrstevnicPo, ocekavano);
        // Loads the stored number back, which checks the other direction: 4 shows as "4" and 0 as
        // "- žádné -".
        d.Nastav2(T, false);
        EXPECT_EQ(d.eZvyrazneniVrstevnicPo->currentText(),
                  ocekavano ? QString::number(ocekavano) : QStringLiteral("- žádné -"));
    }
}

TEST_F(TerrainPropertiesDialogTest, AnEmptyContourIntervalStoresZero) {
    // An empty interval is a valid entry, unlike "1+": it replaces the 0.5 from SetUp with 0.
    d.eKrokVrstevnic->clear();
    d.OKClick();
    EXPECT_DOUBLE_EQ(T->KrokVrstevnic, 0);
}

}  // namespace
