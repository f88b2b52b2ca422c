// Several selected elements in widgets: check boxes show the common value
// or grayed, radio pairs lose both marks when the values differ (even in an
// exclusive group), edits and combo boxes are emptied, a grayed box changes
// no flag, swatches show no colour, and null controls are ignored.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "support/locale_guard.h"

// The helpers get two values that stand for a selection, show the value when both agree and a
// neutral state when they differ; the apply functions take a box's state back into flag bits.
// Widgets are reused from call to call, so a check also shows that the state left by the previous
// call was replaced. The order of the calls therefore matters when a step is added or moved.
TEST(MultiSelectionWidgets, CheckBoxes) {
    QCheckBox box;
    ShowCommonCheckEx(&box, true, true, false, true);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);  // inverted
    EXPECT_FALSE(box.isTristate());
    ShowCommonCheckEx(&box, true, false, true, false);
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    // Values that agree again must bring the box out of the grayed state.
    ShowCommonCheck(&box, true, true);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    ShowCommonFlagCheck(&box, 0x10, 0x11, 0x01, true, false);
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);

    uint32_t flags = 0x11;
    // The box is still grayed from the call above, which stands for differing values that must
    // stay as they are.
    ApplyCheckToFlags32(flags, &box, 0x10);
    EXPECT_EQ(flags, 0x11u);  // grayed: untouched
    box.setCheckState(Qt::Unchecked);
    // Only the masked bit is cleared, 0x11 to 0x01; the bit outside the mask survives.
    ApplyCheckToFlags32(flags, &box, 0x10);
    EXPECT_EQ(flags, 0x01u);
    uint8_t small = 0;
    box.setCheckState(Qt::Checked);
    ApplyCheckToFlags8(small, &box, 0x80);
    EXPECT_EQ(small, 0x80);
    // The last argument inverts the meaning, so a checked box now clears the bit.
    ApplyCheckToFlags8(small, &box, 0x80, true);
    EXPECT_EQ(small, 0);
    ApplyCheckToFlags8(small, nullptr, 0x80);
    EXPECT_EQ(small, 0);

    QCheckBox a, b;
    SetCheckBoxesAllowGrayed({&a, nullptr, &b}, true);
    EXPECT_TRUE(a.isTristate() && b.isTristate());

    // 1 and 2 come back as they were set, while 7 matches no state and reads as 0.
    for (uint8_t v : {1, 2, 0, 7}) {
        SetCheckBoxTriState(&a, v);
        EXPECT_EQ(GetCheckBoxTriState(&a), v == 1 || v == 2 ? v : 0);
    }
    ShowCommonCheck(nullptr, true, false);
}

TEST(MultiSelectionWidgets, RadioPairs) {
    QWidget group;
    auto* no = new QRadioButton(&group);
    auto* yes = new QRadioButton(&group);
    ShowCommonRadioPair(no, yes, true, true);
    EXPECT_TRUE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    // Qt does not let setChecked(false) clear the checked button of an exclusive group, so the
    // helper has to lift the exclusivity for a moment. The check of autoExclusive makes sure that
    // it is put back.
    ShowCommonRadioPair(no, yes, false, true);
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    EXPECT_TRUE(yes->autoExclusive());
    ShowCommonRadioPair(no, yes, false, false);
    EXPECT_TRUE(no->isChecked());
    EXPECT_FALSE(yes->isChecked());
}

TEST(MultiSelectionWidgets, Texts) {
    // The decimal comma expected below comes from this locale; without the guard the text would
    // depend on the machine.
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QLineEdit edit;
    ShowCommonFloat(&edit, 1.5, 1.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
    ShowCommonFloat(&edit, 1.5, 1.6);
    EXPECT_EQ(edit.text(), QString());
    ShowCommonText(&edit, QStringLiteral("Buk"), QStringLiteral("Buk"));
    EXPECT_EQ(edit.text(), QStringLiteral("Buk"));
    ShowCommonText(&edit, QStringLiteral("Buk"), QStringLiteral("Dub"));
    EXPECT_EQ(edit.text(), QString());

    QComboBox editable;
    editable.setEditable(true);
    // An editable box can show a text that is not among its items, and this one has none.
    ShowCommonFloatInCombo(&editable, 2, 2);
    EXPECT_EQ(editable.currentText(), QStringLiteral("2"));
    ShowCommonTextInCombo(&editable, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(editable.currentText(), QString());

    QComboBox list;
    list.addItems({QStringLiteral("kruh"), QStringLiteral("čtverec")});
    // A box that is not editable can only select an existing item, so the text is looked up, and
    // index -1 stands for no common value.
    ShowCommonTextInCombo(&list, QStringLiteral("čtverec"), QStringLiteral("čtverec"));
    EXPECT_EQ(list.currentIndex(), 1);
    ShowCommonTextInCombo(&list, QStringLiteral("kruh"), QStringLiteral("čtverec"));
    EXPECT_EQ(list.currentIndex(), -1);
    ShowCommonFloat(nullptr, 1, 1);
}

TEST(MultiSelectionWidgets, Colours) {
    tBarva swatch;
    ShowCommonColor(&swatch, 0xFF112233u, 0xFF112233u);
    EXPECT_EQ(swatch.BarvaBgra(), 0xFF112233u);
    EXPECT_TRUE(swatch.NastavilBgra());
    // The colours differ by one in the lowest byte, which is enough to show none.
    ShowCommonColor(&swatch, 0xFF112233u, 0xFF112234u);
    EXPECT_EQ(swatch.BarvaBgra(), 0u);
    ShowCommonColor(nullptr, 1, 2);
}
