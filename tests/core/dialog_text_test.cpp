// Dialog text helpers: a label ends with exactly one length unit, keeping
// its colon; report variables are quoted texts with quotes doubled.
#include <gtest/gtest.h>

#include "core/dialog_text.h"

TEST(DialogText, LabelWithLengthUnit) {
    const struct {
        const char* caption;
        bool mm;
        const char* expected;
    } cases[] = {{"Width [m]:", true, "Width [mm]:"}, {"Length", false, "Length [m]"},
                 {"Length", true, "Length [mm]"},  {"Výška  [mm] :", false, "Výška [m]:"},
                 {":", false, "[m]:"},             {"", true, "[mm]"}};
    for (const auto& c : cases)
        EXPECT_EQ(LabelWithLengthUnit(QString::fromUtf8(c.caption), c.mm), QString::fromUtf8(c.expected)) << c.caption;
}

TEST(DialogText, ReportVariables) {
    EXPECT_EQ(ReportTextVariableValue(QStringLiteral("Zahrada u 'Lípy'")), QStringLiteral("'Zahrada u ''Lípy'''"));
    EXPECT_EQ(ReportTextVariableValue(QString()), QStringLiteral("''"));
    EXPECT_EQ(ReportBoolVariableValue(true), QStringLiteral("'y'"));
    EXPECT_EQ(ReportBoolVariableValue(false), QStringLiteral("'n'"));
}
