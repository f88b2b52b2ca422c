// Dialog text helpers: tokens split at the first separator; diacritics
// vanish letter for letter; a label ends with exactly one length unit,
// keeping its colon; report variables are quoted texts with quotes doubled.
#include <gtest/gtest.h>

#include "core/dialog_text.h"

TEST(DialogText, TakeToken) {
    QString text = QStringLiteral("x;y;z");
    EXPECT_EQ(TakeToken(text, u';'), QStringLiteral("x"));
    EXPECT_EQ(text, QStringLiteral("y;z"));
    EXPECT_EQ(TakeToken(text, u';'), QStringLiteral("y"));
    EXPECT_EQ(TakeToken(text, u';'), QStringLiteral("z"));
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral(";a");
    EXPECT_EQ(TakeToken(text, u';'), QString());
    EXPECT_EQ(text, QStringLiteral("a"));
}

TEST(DialogText, RemoveDiacritics) {
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    const QString plain = RemoveDiacritics(czech);
    EXPECT_EQ(plain, QStringLiteral("Prilis zlutoucky kun upel dabelske ody ACDEEINORSTUUYZ"));
    EXPECT_EQ(plain.size(), czech.size());
    EXPECT_EQ(RemoveDiacritics(QString()), QString());
    EXPECT_EQ(RemoveDiacritics(QStringLiteral("Malus 'Evereste'")), QStringLiteral("Malus 'Evereste'"));
}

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
