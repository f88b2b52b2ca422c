// The cross-section dialogs over several elements: fields where the elements
// differ stay empty and keep each value, typed values go to all; the
// vertical exaggeration and the switch to a manual length scale; a bad number
// changes nothing; a layout cross-section whose line is gone keeps its number.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/number_input.h"
#include "core/read_values.h"
#include "document/element_list.h"
#include "support/fake_user_interaction.h"
#include "terrain/cross_section_elements.h"
#include "terrain/ui/cross_section_dialogs.h"

namespace {

// Drives the two cross-section dialogs the way a user would and checks what reaches the elements.
// Each test builds its elements on the stack, puts them into a tVyber, loads a dialog from it with
// Nastav, edits the widgets and calls OKClick, then reads the elements' fields. Up to OKClick the
// edits live in the widgets alone. Messages collect in the shared FakeUser(), so SetUp empties
// both lists, and a test that counts messages after an earlier error has to allow for it or clear
// again.
class CrossSectionDialogs : public ::testing::Test {
public:
    void SetUp() override {
        InstalujPrvkyRezu();  // the dialogs copy the elements before writing
        FakeUser().fWarnings.clear();
        FakeUser().fErrors.clear();
    }
};

}  // namespace

TEST_F(CrossSectionDialogs, SectionLinesKeepTheirDesignationsUnlessOneIsEdited) {
    tPrurezTerenem a, b;
    a.Oznaceni = "A";
    b.Oznaceni = "B";
    // The size is equal in both and the designations differ, so one field opens filled and the
    // other empty.
    a.VelikostPisma = b.VelikostPisma = 1.2;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    v.Add(&b, false);
    tPrurezTerenemForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_TRUE(d.eOznaceni->text().isEmpty());
    EXPECT_EQ(d.eVelikostPisma->text(), QLocale().toString(1.2));
    d.eVelikostPisma->setText(QStringLiteral("2*1.5"));  // numbers are expressions
    d.OKClick();
    // The designation field was empty and untouched, which has to mean "keep each value" and not
    // "write an empty text".
    EXPECT_EQ(a.Oznaceni, "A");
    EXPECT_EQ(b.Oznaceni, "B");
    EXPECT_EQ(a.VelikostPisma, 3);
    EXPECT_EQ(b.VelikostPisma, 3);

    tVyber jeden(nullptr, nullptr, nullptr);
    jeden.Add(&a, false);
    tPrurezTerenemForm e;
    e.Nastav(jeden, nullptr, false);
    EXPECT_EQ(e.eOznaceni->text(), "A");
    // Here the field showed "A" before it was cleared, so the empty text is an edit and has to be
    // stored once the OK succeeds.
    e.eOznaceni->clear();
    e.eVelikostPisma->setText(QStringLiteral("x"));
    e.OKClick();  // a bad number: nothing is written
    EXPECT_EQ(a.Oznaceni, "A");
    // Nothing has cleared the list since SetUp, so a count of 1 also shows that the first dialog's
    // OK raised no error.
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    // The same dialog goes on: the cleared designation is still pending in it and is written
    // together with the corrected size.
    e.eVelikostPisma->setText(QStringLiteral("1"));
    e.OKClick();
    EXPECT_TRUE(a.Oznaceni.isEmpty());
}

TEST_F(CrossSectionDialogs, TwoLayoutCrossSectionsOfDifferentWidths) {
    tPrurezTerenemVTisku a, b;
    a.Sirka = 150;
    b.Sirka = 120;
    // Only b is changed here. The checks after OK rely on a new element having a fixed length
    // scale, title alignment 1 and a frame.
    b.Parametry.PevneMeritkoDelka = false;
    b.Parametry.NadpisZarovnani = 2;
    b.Ramecek = false;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    v.Add(&b, false);
    tPrurezTerenemVTiskuForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_TRUE(d.eSirka->text().isEmpty());
    EXPECT_EQ(d.eVyska->text(), QLocale().toString(80));
    // With the two modes mixed neither radio button may be checked, as a checked one would be
    // written to both elements on OK.
    EXPECT_FALSE(d.ePevneMeritkoDelka0->isChecked());
    EXPECT_FALSE(d.ePevneMeritkoDelka1->isChecked());
    EXPECT_EQ(d.eRamecek->checkState(), Qt::PartiallyChecked);
    for (QAction* z : d.aNadpisZarovnani) EXPECT_FALSE(z->isChecked());
    // typing a scale with several selected does not switch the scale to manual
    d.eMeritkoDelka->setEditText(QStringLiteral("500"));
    EXPECT_FALSE(d.ePevneMeritkoDelka1->isChecked());
    d.OKClick();
    EXPECT_EQ(a.Sirka, 150);
    EXPECT_EQ(b.Sirka, 120);
    // The typed 500 goes to the elements while each keeps its own scale mode, alignment and frame,
    // because those controls were left undecided.
    EXPECT_TRUE(a.Parametry.PevneMeritkoDelka);
    EXPECT_FALSE(b.Parametry.PevneMeritkoDelka);
    EXPECT_EQ(a.Parametry.MeritkoDelka, 500);
    EXPECT_EQ(a.Parametry.NadpisZarovnani, 1);
    EXPECT_EQ(b.Parametry.NadpisZarovnani, 2);
    EXPECT_TRUE(a.Ramecek);
    EXPECT_FALSE(b.Ramecek);

    // Loading the selection again brings back the undecided state, since the widths and alignments
    // still differ; the edits below then have to overwrite both.
    d.Nastav(v, nullptr, false);
    d.eSirka->setText(QStringLiteral("100"));
    // The action's index is the stored alignment, so index 0 gives 0 in both elements, in place of
    // 1 and 2.
    d.aNadpisZarovnani[0]->trigger();
    d.OKClick();
    EXPECT_EQ(a.Sirka, 100);
    EXPECT_EQ(b.Sirka, 100);
    EXPECT_EQ(a.Parametry.NadpisZarovnani, 0);
    EXPECT_EQ(b.Parametry.NadpisZarovnani, 0);
}

TEST_F(CrossSectionDialogs, VerticalExaggerationAndTheManualLengthScale) {
    tPrurezTerenemVTisku a;
    a.Parametry.PevneMeritkoDelka = false;
    a.Parametry.PevneMeritkoVyska = false;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    tPrurezTerenemVTiskuForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_TRUE(d.ePevneMeritkoDelka0->isChecked());
    // The exaggeration is worked out from the length scale, so its actions stay disabled until
    // that scale is manual.
    for (QAction* x : d.aVMeritko) EXPECT_FALSE(x->isEnabled());
    d.eMeritkoDelka->setEditText(QStringLiteral("250"));  // typed by the user: manual
    EXPECT_TRUE(d.ePevneMeritkoDelka1->isChecked());
    for (QAction* x : d.aVMeritko) EXPECT_TRUE(x->isEnabled());
    d.aVMeritko[2]->trigger();  // x 3
    // Index 2 stands for three times: 250 / 3 = 83.33, shown rounded to one decimal as 83.3. The
    // choice also makes the height scale manual.
    EXPECT_EQ(d.eMeritkoVyska->currentText(), QLocale().toString(83.3));
    EXPECT_TRUE(d.ePevneMeritkoVyska1->isChecked());
    d.OKClick();
    EXPECT_TRUE(a.Parametry.PevneMeritkoDelka);
    EXPECT_EQ(a.Parametry.MeritkoDelka, 250);
    EXPECT_TRUE(a.Parametry.PevneMeritkoVyska);
    // What is stored is the rounded number from the field, not 250 / 3.
    EXPECT_EQ(a.Parametry.MeritkoVyska, 83.3);
}

TEST_F(CrossSectionDialogs, ABadNumberChangesNoElementAndAGoneLineKeepsItsNumber) {
    tPrurezTerenemVTisku a;
    a.CisloPrurezuTerenem = 42;  // no such line
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    tPrurezTerenemVTiskuForm d;
    d.Nastav(v, nullptr, false);
    // No entry matches 42, so the list has no current item; OK on an existing element must then
    // leave the number alone.
    EXPECT_EQ(d.ePrurezTerenem->currentIndex(), -1);
    d.eSirka->setText(QStringLiteral("90"));
    d.eNadpis->setText(QStringLiteral("Řez *"));
    // Two good edits stand beside this bad one, so a dialog that wrote field by field would show
    // up in the width or the title.
    d.ePrechodKryti->setText(QStringLiteral("padesát"));
    d.OKClick();
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(a.Sirka, 150);
    EXPECT_EQ(a.Parametry.Nadpis, QString::fromUtf8("Průřez *"));
    // Only the bad field is corrected; the width and title typed earlier are still in the dialog
    // and go through with this OK.
    d.ePrechodKryti->setText(QStringLiteral("75"));
    d.OKClick();
    EXPECT_EQ(a.Sirka, 90);
    EXPECT_EQ(a.Parametry.PrechodKryti, 75);
    EXPECT_EQ(a.Parametry.Nadpis, QString::fromUtf8("Řez *"));
    EXPECT_EQ(a.CisloPrurezuTerenem, 42);
    // a new one without a chosen line is refused with the warning
    tPrurezTerenemVTiskuForm n;
    // The selection is the same as before and only the last argument differs: true makes the
    // missing line a reason to refuse.
    n.Nastav(v, nullptr, true);
    n.OKClick();
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8("Průřez terénem musí být vybrán.")});
}

TEST_F(CrossSectionDialogs, AValueBeyondWhatTheProjectKeepsIsRefusedWithTheRangeMessage) {
    // Each of these came back as the default at the next opening of the
    // project; now OK refuses it, the focus in its field, and writes nothing.
    tPrurezTerenemVTisku a;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    tPrurezTerenemVTiskuForm d;
    d.Nastav(v, nullptr, false);
    // The focus check below needs a shown window whose events have been handled, as a hidden one
    // has no focus widget.
    d.show();
    QApplication::processEvents();
    // One field with its limit; the accepted range is symmetrical, from -mez to mez.
    struct tPripad {
        QLineEdit* pole;
        double mez;
    };
    const tPripad pripady[] = {
        {d.eSirka, kNejvetsiRozmerPrvku},
        {d.eVyska, kNejvetsiRozmerPrvku},
        {d.eVnejsiOkrajSirka, kNejvetsiRozmerPrvku},
        {d.eVnitrniOkraj, kNejvetsiRozmerPrvku},
        {d.eVelikostPisma, kNejvetsiRozmerPrvku},
        {d.eNadpisVelikostPisma, kNejvetsiRozmerPrvku},
        {d.ePrechodKryti, kNejvetsiKrytiPrurezu},
        {d.eMeritkoDelka->lineEdit(), kNejvetsiMeritkoPrurezu},
        {d.eMeritkoVyska->lineEdit(), kNejvetsiMeritkoPrurezu},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.pole->objectName().toStdString());
        FakeUser().fErrors.clear();
        const QString puvodni = p.pole->text();
        // Twelve significant digits instead of the default six keep the typed number equal to the
        // one in the expected message.
        p.pole->setText(QLocale().toString(p.mez * 2, 'g', 12));
        // A good edit in another field: if OK wrote anything before refusing, the title would
        // change.
        d.eNadpis->setText(QStringLiteral("Řez *"));
        d.OKClick();
        EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(p.mez * 2, -p.mez, p.mez)});
        // a combo box's edit hands its focus to the combo box
        EXPECT_TRUE(QApplication::focusWidget() == p.pole || QApplication::focusWidget() == p.pole->focusProxy());
        EXPECT_EQ(a.Parametry.Nadpis, QString::fromUtf8("Průřez *"));
        // Puts the good value back, so that the next pass again has a single bad field.
        p.pole->setText(puvodni);
    }
    // the limit itself is kept
    d.eMeritkoDelka->setEditText(QLocale().toString(kNejvetsiMeritkoPrurezu, 'g', 12));
    d.OKClick();
    // The range includes its end. The title left over from the loop is written by this OK too.
    EXPECT_EQ(a.Parametry.MeritkoDelka, kNejvetsiMeritkoPrurezu);
    EXPECT_EQ(a.Parametry.Nadpis, QString::fromUtf8("Řez *"));

    tPrurezTerenem c;
    tVyber w(nullptr, nullptr, nullptr);
    w.Add(&c, false);
    tPrurezTerenemForm e;
    e.Nastav(w, nullptr, false);
    // The last pass of the loop left its message, which would make the count below 2.
    FakeUser().fErrors.clear();
    e.eVelikostPisma->setText(QLocale().toString(2 * kNejvetsiRozmerPrvku, 'g', 12));
    e.OKClick();
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(c.VelikostPisma, 1.2);
}
