// The label style frame of the plant dialogs and its yes/no choosers: one
// element shows its values and keeps them when nothing is changed; with two
// elements a differing style shows "- neměnit -" and keeps each element's
// own, a differing label or colour shows empty and is kept unless the user
// sets one; the Delete key in a style chooser means "not set"; a size that
// is not a number stops the write with its message.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/ui/colour_swatch.h"
#include "document/plant_numbering_settings.h"
#include "plantsurvey/ui/inventory_choosers.h"
#include "core/ui/nullable_combobox_util.h"
#include "document/ui/plant_numbering_frame.h"
#include "platform/errors.h"

namespace {

tCislovaniRostlinUPrvku StylCislovani(uint8_t tucne, const char* popis, TAlphaColor barva = 0, double velikost = 0) {
    tCislovaniRostlinUPrvku c;
    c.fZapnuto = true;
    c.fTucne.fValue = tucne;
    c.fOznaceni = QString::fromUtf8(popis);
    c.fBarvaPismaBgra = barva;
    c.fVelikostPisma = velikost;
    return c;
}

}  // namespace

TEST(NullableChooser, LinesAndValues) {
    QComboBox c;
    FillNullableBooleanItems(&c, false);
    EXPECT_EQ(c.count(), 3);
    SelectNullableBoolean(&c, 1, 1);
    EXPECT_EQ(c.currentText(), QStringLiteral("Ano"));
    EXPECT_EQ(GetNullableBoolean(&c), 1);
    SelectNullableBoolean(&c, 1, 0);  // no "- neměnit -" line: nothing
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(GetNullableBoolean(&c), 255);
    EXPECT_FALSE(IsNullableBooleanChosen(&c));
    SelectNullableBoolean(&c, 7, 7);  // a byte of no line
    EXPECT_EQ(c.currentIndex(), -1);
    FillNullableBooleanItems(&c, true);
    EXPECT_EQ(c.count(), 4);
    SelectNullableBoolean(&c, 1, 0);
    EXPECT_EQ(c.currentText(), QString::fromUtf8("- neměnit -"));
    EXPECT_EQ(GetNullableBoolean(&c), 255);
    EXPECT_FALSE(IsNullableBooleanChosen(&c));
}

TEST(PlantNumberingFrame, OneElementKeepsItsValues) {
    TfrCislovaniUPrvkuFrame f;
    f.Init();
    const auto a = StylCislovani(1, "*'s", 0xFF0000FF, 9.5);
    f.Nastav(&a, nullptr, false);
    EXPECT_EQ(f.eTucne->count(), 3);
    EXPECT_EQ(f.eTucne->currentText(), QStringLiteral("Ano"));
    EXPECT_FALSE(f.eZapnuto->isTristate());
    tCislovaniRostlinUPrvku cil = StylCislovani(0, "x");
    f.ZapisNastaveniDoPrvku(&cil);
    EXPECT_EQ(cil.fTucne.fValue, 1);
    EXPECT_EQ(cil.fOznaceni, QStringLiteral("*'s"));
    EXPECT_EQ(cil.fBarvaPismaBgra, 0xFF0000FFu);
    EXPECT_DOUBLE_EQ(cil.fVelikostPisma, 9.5);
    // one element: an emptied label is written empty
    f.eOznaceni->clear();
    f.ZapisNastaveniDoPrvku(&cil);
    EXPECT_EQ(cil.fOznaceni, QString());
}

TEST(PlantNumberingFrame, TwoElementsKeepWhatDiffers) {
    TfrCislovaniUPrvkuFrame f;
    auto a = StylCislovani(1, "A", 0);
    auto b = StylCislovani(0, "B", 0xFF0000FF);
    f.Nastav(&a, &b, true);
    EXPECT_EQ(f.eTucne->count(), 4);
    EXPECT_EQ(f.eTucne->currentText(), QString::fromUtf8("- neměnit -"));
    EXPECT_EQ(f.eOznaceni->text(), QString());
    EXPECT_TRUE(f.eBarvaPisma->IsNoColour() || f.eBarvaPisma->BarvaBgra() == 0);
    auto cilA = a, cilB = b;
    f.ZapisNastaveniDoPrvku(&cilA);
    f.ZapisNastaveniDoPrvku(&cilB);
    EXPECT_EQ(cilA.fTucne.fValue, 1);
    EXPECT_EQ(cilB.fTucne.fValue, 0);
    EXPECT_EQ(cilA.fOznaceni, QStringLiteral("A"));
    EXPECT_EQ(cilB.fOznaceni, QStringLiteral("B"));
    EXPECT_EQ(cilB.fBarvaPismaBgra, 0xFF0000FFu);
    // the user types a label and clears the bold with Delete: both get them
    QTest::keyClicks(f.eOznaceni, QStringLiteral("C"));
    QTest::keyClick(f.eTucne, Qt::Key_Delete);
    EXPECT_EQ(f.eTucne->currentText(), QStringLiteral("- nenastaveno -"));
    f.ZapisNastaveniDoPrvku(&cilA);
    f.ZapisNastaveniDoPrvku(&cilB);
    EXPECT_EQ(cilA.fOznaceni, QStringLiteral("C"));
    EXPECT_EQ(cilB.fOznaceni, QStringLiteral("C"));
    EXPECT_EQ(cilA.fTucne.fValue, 255);
    EXPECT_EQ(cilB.fTucne.fValue, 255);
}

TEST(PlantNumberingFrame, SameLabelEmptiedIsWrittenEmptyAndABadSizeStops) {
    TfrCislovaniUPrvkuFrame f;
    auto a = StylCislovani(255, "S");
    auto b = StylCislovani(255, "S");
    f.Nastav(&a, &b, true);
    f.eOznaceni->clear();
    f.ZapisNastaveniDoPrvku(&a);
    EXPECT_EQ(a.fOznaceni, QString());
    f.eVelikostPisma->setText(QStringLiteral("velké"));
    EXPECT_THROW(f.ZapisNastaveniDoPrvku(&b), tQuvError);
    EXPECT_EQ(b.fOznaceni, QStringLiteral("S"));
}

TEST(InventoryChooser, DeleteClearsTheChoiceNotSetInAStyleChooser) {
    QComboBox c;
    c.addItems({QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2")});
    SmazVyberKlavesouDelete(&c);
    c.setCurrentIndex(0);  // "-" is a value: not set
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_EQ(c.currentIndex(), -1);  // no choice: each plant keeps its own
    c.setCurrentIndex(2);
    QTest::keyClick(&c, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(c.currentIndex(), 2);
}
