// Several selected elements: a control shows a value only where the first
// and the last element agree (floats within a relative 1e-12), a grayed box
// changes no flag, invert flips what "checked" means, and the stored
// three-valued form maps 1/2/other to unchecked/checked/grayed.
#include <gtest/gtest.h>

#include "core/multi_selection.h"
#include "support/locale_guard.h"

// Checks how the values of several selected elements become the state of one control, and how that
// state is written back. The reading functions take the first and the last element's values and
// give a neutral result when they differ: a grayed box, an empty text, no radio value or colour 0.
// The writing functions change only the masked flag bits, and a grayed box leaves even those
// alone.
TEST(MultiSelection, CheckStates) {
    EXPECT_EQ(CommonCheckState(true, true), tCheckState::Checked);
    EXPECT_EQ(CommonCheckState(false, false), tCheckState::Unchecked);
    EXPECT_EQ(CommonCheckState(true, false), tCheckState::Grayed);
    EXPECT_EQ(CommonCheckState(true, true, true), tCheckState::Unchecked);
    EXPECT_EQ(CommonCheckState(false, false, true), tCheckState::Checked);
    EXPECT_EQ(CommonFlagCheckState(0x4, 0x5, 0x4), tCheckState::Checked);
    // Only the masked bit counts: 0x5 has bit 0x4 and 0x1 lacks it. In the line above, the two
    // values differ in bit 0x1, which is ignored.
    EXPECT_EQ(CommonFlagCheckState(0x4, 0x5, 0x1), tCheckState::Grayed);
    EXPECT_EQ(CommonFlagCheckState(0x2, 0x5, 0x1, true), tCheckState::Checked);
}

TEST(MultiSelection, ApplyCheckToFlags) {
    // The mask is 0x06, so checking turns F0 into F6 and unchecking turns it back, with the upper
    // bits untouched. Invert swaps the two, but a grayed state changes nothing either way.
    const struct {
        tCheckState state;
        bool invert;
        uint32_t before, after;
    } cases[] = {{tCheckState::Grayed, false, 0xF0, 0xF0}, {tCheckState::Grayed, true, 0x0F, 0x0F},
                 {tCheckState::Checked, false, 0xF0, 0xF6}, {tCheckState::Unchecked, false, 0xF6, 0xF0},
                 {tCheckState::Checked, true, 0xF6, 0xF0},  {tCheckState::Unchecked, true, 0xF0, 0xF6}};
    for (const auto& c : cases) {
        uint32_t flags = c.before;
        ApplyCheckToFlags32(flags, c.state, 0x06, c.invert);
        EXPECT_EQ(flags, c.after);
        // All values in the table fit into eight bits, so the same cases serve the 8-bit version
        // without loss.
        uint8_t small = static_cast<uint8_t>(c.before);
        ApplyCheckToFlags8(small, c.state, 0x06, c.invert);
        EXPECT_EQ(small, static_cast<uint8_t>(c.after));
    }
}

TEST(MultiSelection, TriState) {
    EXPECT_EQ(CheckStateFromTriState(1), tCheckState::Unchecked);
    EXPECT_EQ(CheckStateFromTriState(2), tCheckState::Checked);
    EXPECT_EQ(CheckStateFromTriState(0), tCheckState::Grayed);
    EXPECT_EQ(CheckStateFromTriState(255), tCheckState::Grayed);
    // Each state must survive being stored and read again. The reverse does not hold for numbers:
    // 255 reads as grayed, but grayed is written as 0.
    for (tCheckState s : {tCheckState::Unchecked, tCheckState::Checked, tCheckState::Grayed})
        EXPECT_EQ(CheckStateFromTriState(TriStateFromCheckState(s)), s);
    EXPECT_EQ(TriStateFromCheckState(tCheckState::Grayed), 0);
}

TEST(MultiSelection, CommonValues) {
    // The expected decimal comma depends on the Czech locale being set before any text is made.
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(CommonFloatText(2.5, 2.5), QStringLiteral("2,5"));
    EXPECT_EQ(CommonFloatText(1e6, 1e6 * (1 + 5e-13)), QStringLiteral("1000000"));
    // The tolerance at 1e6 is 1e6 · 1e-12 = 1e-6: the difference of 5e-7 above passes, this one of
    // 5e-6 does not.
    EXPECT_EQ(CommonFloatText(1e6, 1e6 * (1 + 5e-12)), QString());
    EXPECT_EQ(CommonFloatText(0, 5e-13), QStringLiteral("0"));  // absolute floor 1e-12
    EXPECT_EQ(CommonFloatText(0, 2e-12), QString());
    EXPECT_EQ(CommonText(QStringLiteral("a"), QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(CommonText(QStringLiteral("a"), QStringLiteral("A")), QString());
    EXPECT_EQ(CommonRadioValue(true, true), true);
    EXPECT_EQ(CommonRadioValue(false, false), false);
    // Disagreement needs its own result, because false is a valid common value.
    EXPECT_EQ(CommonRadioValue(true, false), std::nullopt);
    EXPECT_EQ(CommonColor(0xFF00FF00u, 0xFF00FF00u), 0xFF00FF00u);
    EXPECT_EQ(CommonColor(0xFF00FF00u, 0xFF00FF01u), 0u);
}
