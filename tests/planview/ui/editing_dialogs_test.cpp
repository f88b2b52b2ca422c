// The dialogs of exact editing and of the project under the offscreen
// platform: the live factor of the resize dialog and its refusal of a zero
// size, the alignment directions and their link and memory, the regular
// shape pages and refusal, the percentage track bar, the project summary's
// version text, the find dialog's settings and the text for the elements.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <cmath>

#include "core/number_format.h"
#include "planview/regular_shapes.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/regular_shape_dialog.h"
#include "planview/ui/transform_dialogs.h"
#include "platform/errors.h"
#include "support/fake_user_interaction.h"

namespace {

// The two edits drive each other through their text alone: setText emits textChanged but not
// textEdited, so the coupling has to work for changes made by code as well as by the keyboard.
// With the dialog's initial original size of 100, a new size of 250 gives 250 / 100 = 2.5, and
// typing 0.5 as the factor gives 100 * 0.5 = 50.
TEST(ZmenaVelikostiPrvku, TheFactorFollowsTheSizesAndTheNewSizeTheFactor) {
    TZmenaVelikostiPrvkuForm f;
    EXPECT_EQ(f.eKoeficient->text(), "1");
    f.eVelikostNova->setText("250");
    EXPECT_EQ(f.eKoeficient->text(), FloatToStr(2.5));
    f.eKoeficient->setText(FloatToStr(0.5));
    EXPECT_EQ(f.eVelikostNova->text(), "50");
    f.eZmenaVelikostiTeren->setChecked(true);
    f.aOKExecute();
    EXPECT_DOUBLE_EQ(f.Koeficient, 0.5);
    EXPECT_TRUE(f.ZmenaVelikostiTeren);
    EXPECT_FALSE(f.ZmenaVelikostiDxf);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// A zero original size leaves the factor undefined, so its edit goes blank instead of showing a
// number. OK throws for a zero in either size and for text that is not a number, and after each
// refusal the result must not be Accepted.
TEST(ZmenaVelikostiPrvku, AZeroStartingSizeShowsNoFactorAndIsRefused) {
    TZmenaVelikostiPrvkuForm f;
    f.eVelikostPuvodni->setText("0");
    EXPECT_EQ(f.eKoeficient->text(), "");
    EXPECT_THROW(f.aOKExecute(), tQuvError);
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The original size is valid again from here, so the next two refusals come from the new size
    // alone.
    f.eVelikostPuvodni->setText("100");
    f.eVelikostNova->setText("0");
    EXPECT_THROW(f.aOKExecute(), tQuvError);
    f.eVelikostNova->setText("abc");
    EXPECT_THROW(f.aOKExecute(), tQuvError);
    EXPECT_NE(f.result(), QDialog::Accepted);
}

// Neither dialog is given a selection, so the buttons that would propose values from one are
// disabled, while typed values still work.
TEST(PosunAOtoceni, WithoutASelectionTheProposalButtonsAreOffAndOKReadsTheEdits) {
    TPosunPrvkuForm p;
    p.FormShow();
    EXPECT_FALSE(p.bPosunAutomaticky->isEnabled());
    // The edits accept expressions: 2*1.5 is evaluated to 3, and OK also replaces the typed text
    // with the result, as the check of the edit's text below shows.
    p.ePosunX->setText("2*1.5");
    p.ePosunY->setText("-4");
    p.ePosunoutDxf->setChecked(true);
    p.aOKExecute();
    EXPECT_DOUBLE_EQ(p.PosunX, 3);
    EXPECT_DOUBLE_EQ(p.PosunY, -4);
    EXPECT_EQ(p.ePosunX->text(), "3");
    EXPECT_TRUE(p.PosunoutDxf);

    TOtoceniPrvkuForm o;
    o.FormShow();
    EXPECT_FALSE(o.bStredDlePrvku->isEnabled());
    o.eUhel->setText("x");
    EXPECT_THROW(o.aOKExecute(), tQuvError);
    EXPECT_NE(o.result(), QDialog::Accepted);
}

// The alignment dialog keeps its last choice in static state that outlives the form. Zapomen
// clears it before each test, so that the defaults can be checked, and again afterwards, so that
// nothing leaks into tests that run later.
class ZarovnaniPrvku : public ::testing::Test {
protected:
    void SetUp() override { TZarovnaniPrvkuForm::Zapomen(); }
    void TearDown() override { TZarovnaniPrvkuForm::Zapomen(); }
};

// With nothing remembered, OK has to translate the checked diagonal action into two separate
// flags, right and down, and leave the other four false.
TEST_F(ZarovnaniPrvku, StartsRightBottomLinkedAtFive) {
    TZarovnaniPrvkuForm f;
    f.FormShow();
    EXPECT_TRUE(f.aDopravaDolu->isChecked());
    EXPECT_TRUE(f.aProvazat->isChecked());
    f.aOKExecute();
    EXPECT_TRUE(f.vyb_Doprava && f.vyb_Dolu);
    EXPECT_FALSE(f.vyb_Doleva || f.vyb_Nahoru || f.vyb_VodorovneNaStred || f.vyb_SvisleNaStred);
    EXPECT_DOUBLE_EQ(f.vyb_Vodorovne, 5);
    EXPECT_DOUBLE_EQ(f.vyb_Svisle, 5);
}

// All directions share the handler aDolevaExecute, which is told by its argument which action was
// pressed. A direction has a horizontal and a vertical part, and centring on one axis replaces the
// part on that axis: from right-up, horizontal centring leaves plain up plus the centre.
TEST_F(ZarovnaniPrvku, CentringDropsThePartOfTheDirectionItReplaces) {
    TZarovnaniPrvkuForm f;
    f.aDolevaExecute(f.aDopravaNahoru);
    EXPECT_TRUE(f.aDopravaNahoru->isChecked());
    EXPECT_FALSE(f.aDopravaDolu->isChecked());
    f.aNaStredVodorovne->trigger();
    EXPECT_TRUE(f.aNahoru->isChecked());
    EXPECT_FALSE(f.aDopravaNahoru->isChecked());
    EXPECT_TRUE(f.aNaStredVodorovne->isChecked());

    // With the vertical centre on, left keeps it and drops the horizontal centre.
    f.aDolevaExecute(f.aNahoru);  // up again: nothing checked in the group
    // Both centres are on after this step, which sets up the next one: left takes over the
    // horizontal axis, so it removes the horizontal centre and leaves the vertical one.
    f.aNaStredSvisle->trigger();
    f.aDolevaExecute(f.aDoleva);
    EXPECT_TRUE(f.aNaStredSvisle->isChecked());
    EXPECT_FALSE(f.aNaStredVodorovne->isChecked());
    // Up-left occupies both axes, so no centre can remain beside it.
    f.aDolevaExecute(f.aDolevaNahoru);
    EXPECT_FALSE(f.aNaStredSvisle->isChecked());
    EXPECT_TRUE(f.aOK->isEnabled());
    // Pressing the checked direction again clears it. With no direction and no centre left there
    // is nothing to align to, and OK is disabled.
    f.aDolevaExecute(f.aDolevaNahoru);
    EXPECT_FALSE(f.aOK->isEnabled());
}

// The inner block destroys the first form before the second is built, so whatever the second one
// shows must come from the remembered state and not from a living dialog.
TEST_F(ZarovnaniPrvku, TheLinkCopiesTheDistanceAndTheChoiceIsRememberedWithinTheRun) {
    {
        TZarovnaniPrvkuForm f;
        f.eSvisle->setText("12");
        EXPECT_EQ(f.eVodorovne->text(), "12");
        f.aProvazat->trigger();  // off
        f.eSvisle->setText("7");
        EXPECT_EQ(f.eVodorovne->text(), "12");
        // Relinking has to settle two different distances, 12 horizontally and 7 vertically. The
        // horizontal one wins, so the vertical edit goes from 7 back to 12.
        f.aProvazat->trigger();  // on again: the vertical takes the horizontal
        EXPECT_EQ(f.eSvisle->text(), "12");
        f.aDolevaExecute(f.aNahoru);
        f.aOKExecute();
        EXPECT_DOUBLE_EQ(f.vyb_Svisle, 12);
        EXPECT_TRUE(f.vyb_Nahoru);
        EXPECT_FALSE(f.vyb_Doprava);
    }
    TZarovnaniPrvkuForm g;
    g.FormShow();
    EXPECT_TRUE(g.aNahoru->isChecked());
    EXPECT_FALSE(g.aDopravaDolu->isChecked());
    EXPECT_EQ(g.eVodorovne->text(), "12");
    EXPECT_TRUE(g.aProvazat->isChecked());
}

// The regular-shape dialog also remembers its values statically, so both ends of each test clear
// them.
class MnohoUhelnik : public ::testing::Test {
protected:
    void SetUp() override { TMnohoUhelnikForm::Zapomen(); }
    void TearDown() override { TMnohoUhelnikForm::Zapomen(); }
};

// With circle choice 1 the radius is measured to the middle of a side, so the vertices lie farther
// out: for six vertices and radius 1 the distance is 1 / cos 30° = 1.1547005. The test compares
// squared distances, which spares a square root.
TEST_F(MnohoUhelnik, AHexagonOnTheInscribedCircleAndTheRememberedValues) {
    {
        TMnohoUhelnikForm f;
        f.FormShow();
        EXPECT_EQ(f.eSpiralaDruh->currentIndex(), 1);
        EXPECT_FALSE(f.eSpiralaPrirustekPolomeru->isEnabled());
        f.eMnPocetVrcholu->setText("6");
        f.eMnPolomer->setText("1");
        f.eMnKruznice->setCurrentIndex(1);
        f.aOKExecute();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.UzavrenyPocetVrcholu, 6);
        // The open outline counts one vertex more than the closed one, 7 against 6.
        EXPECT_EQ(f.OtevrenyPocetVrcholu, 7);
        EXPECT_NEAR(f.Vysledek.UzavrenyNoveVrcholy[2].xx * f.Vysledek.UzavrenyNoveVrcholy[2].xx +
                        f.Vysledek.UzavrenyNoveVrcholy[2].yy * f.Vysledek.UzavrenyNoveVrcholy[2].yy,
                    1.1547005 * 1.1547005, 1e-6);
        // The rotation edit was left alone, and the result then carries -1 rather than an angle.
        EXPECT_DOUBLE_EQ(f.Vysledek.Otoceni, -1);
    }
    TMnohoUhelnikForm g;
    EXPECT_EQ(g.eMnPocetVrcholu->text(), "6");
    EXPECT_EQ(g.eMnKruznice->currentIndex(), 1);
}

// Changing the page also changes the proposed line type: arcs on page 4, straight lines on page 1.
// The spiral kind decides which growth edit is enabled: kind 0 takes the radius increment, kind 1
// the climb coefficient.
TEST_F(MnohoUhelnik, TheSpiralPageAndTheRefusalThatKeepsTheDialogOpen) {
    TMnohoUhelnikForm f;
    f.Pages->setCurrentIndex(4);
    EXPECT_TRUE(f.eTypOblouky->isChecked());
    f.eSpiralaDruh->setCurrentIndex(0);
    EXPECT_TRUE(f.eSpiralaPrirustekPolomeru->isEnabled());
    EXPECT_FALSE(f.eSpiralaKoeficientStoupani->isEnabled());
    f.eSpiralaPolomer->setText("1");
    f.eSpiralaPocetVrcholu->setText("4");
    // A rotation beyond the full circle is limited, not wrapped: 400 becomes 360, not 40.
    f.eOtoceni->setText("400");
    f.aOKExecute();
    // A spiral has no closed form, which the dialog reports as a count of -1.
    EXPECT_EQ(f.UzavrenyPocetVrcholu, -1);
    EXPECT_EQ(f.OtevrenyPocetVrcholu, 9);
    EXPECT_DOUBLE_EQ(f.Vysledek.Otoceni, 360);

    TMnohoUhelnikForm g;
    EXPECT_EQ(g.Pages->currentIndex(), 4);
    g.Pages->setCurrentIndex(1);
    EXPECT_TRUE(g.eTypRovne->isChecked());
    g.eObSirka->setText("");
    // A try block is used instead of EXPECT_THROW because the message has to be read as well.
    // Comparing it with both the constant and the literal text makes the test notice a change to
    // the wording of the constant.
    try {
        g.aOKExecute();
        ADD_FAILURE() << "a rectangle without a width was made";
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(kTvarNelzeVytvorit));
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit."));
    }
    EXPECT_NE(g.result(), QDialog::Accepted);
    // The golden-section button must switch the spiral to kind 1 itself, because that is the kind
    // whose climb coefficient it fills in.
    g.aZlatyRezExecute();
    EXPECT_EQ(g.eSpiralaDruh->currentIndex(), 1);
    EXPECT_EQ(g.eSpiralaKoeficientStoupani->text(), FloatToStr(0.30634896253));
}

// The track bar holds whole numbers, so 137.5 moves it to 138. That move must not write 138 back
// into the edit, or OK would return the rounded percentage instead of 137.5.
TEST(ZmenaVelikostiProcentem, TheTrackBarAndTheEditFollowEachOtherAndABadPercentageIsRefused) {
    TZmenaVelikostiForm f;
    f.FormShow();
    EXPECT_EQ(f.eHodnotaCislo->text(), "100");
    EXPECT_EQ(f.eHodnotaPosuvnik->value(), 100);
    f.eHodnotaPosuvnik->setValue(150);
    EXPECT_EQ(f.eHodnotaCislo->text(), "150");
    f.eHodnotaCislo->setText(FloatToStr(137.5));
    EXPECT_EQ(f.eHodnotaPosuvnik->value(), 138);
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(f.ZmenaProcent, 137.5);

    // The fake user is shared by all tests, so it is emptied before the warnings are counted.
    FakeUser().Reset();
    TZmenaVelikostiForm g;
    g.FormShow();
    g.eHodnotaCislo->setText("0");
    // This refusal is a tAbort, not a tQuvError: the warning has already gone to the user through
    // the fake, and the exception just stops the command.
    EXPECT_THROW(g.aOkExecute(), tAbort);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Zadanou hodnotu zvětšení/zmenšení (0,00 %) nelze použít.")
                                           .replace(QLatin1Char(','), UserNumberFormat().decimalSeparator));
    EXPECT_NE(g.result(), QDialog::Accepted);
}

// The last two digits of the number are the minor version and keep their leading zero, so 305
// gives 3.05. A nonzero second argument is appended as a third part. The platform follows from the
// number: 250 counts as DOS and 305 already as Windows.
TEST(InfoOProjektu, TheVersionNamesItsPlatform) {
    EXPECT_EQ(VerzeProgramuSlovne(628, 0), "6.28 (Win)");
    EXPECT_EQ(VerzeProgramuSlovne(628, 3), "6.28.3 (Win)");
    EXPECT_EQ(VerzeProgramuSlovne(250, 0), "2.50 (DOS)");
    EXPECT_EQ(VerzeProgramuSlovne(305, 0), "3.05 (Win)");
}

// vyb_Data carries values both ways, so it has to be filled before FormShow and read after the
// find action. The old text is shown selected so that typing replaces it.
TEST(NajitText, ShowsTheLastSearchSelectedAndTakesTheChoices) {
    TNajitTextForm f;
    f.vyb_Data.HledanyText = "Acer";
    f.vyb_Data.HledatKomentare = false;
    f.FormShow();
    EXPECT_EQ(f.eNajit->selectedText(), "Acer");
    EXPECT_FALSE(f.eHledatKomentare->isChecked());
    EXPECT_TRUE(f.eHledatText->isChecked());
    f.eNajit->setText("Betula");
    f.eRozlisovatMalaAVelka->setChecked(true);
    f.eHledatText->setChecked(false);
    f.aNajitDalsiExecute();
    EXPECT_EQ(f.vyb_Data.HledanyText, "Betula");
    EXPECT_TRUE(f.vyb_Data.RozlisovatMalaAVelka);
    EXPECT_FALSE(f.vyb_Data.HledatText);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The size may be an expression, but unlike the move dialog this one leaves it in the edit as
// typed. An empty size is refused rather than read as zero.
TEST(TextKPrvkum, TheTextIsTrimmedAndABadSizeKeepsTheDialog) {
    TTextKPrvkumForm f;
    f.eText->setText("  Lavička ");
    f.eVelikostPisma->setText("2*0.25");
    f.aOkExecute();
    EXPECT_EQ(f.vyb_Text, QString::fromUtf8("Lavička"));
    EXPECT_DOUBLE_EQ(f.vyb_VelikostPisma, 0.5);
    EXPECT_EQ(f.eVelikostPisma->text(), "2*0.25");

    TTextKPrvkumForm g;
    g.eVelikostPisma->setText("");
    EXPECT_THROW(g.aOkExecute(), tQuvError);
}

}  // namespace
