// Text helpers: tokens and parenthesis notes, Czech plural forms of years
// (chosen by the absolute value, signed number printed), natural order,
// prefix similarity, diacritics removed position for position, and the two
// file-name cleaners.
#include <gtest/gtest.h>

#include "core/text_utils.h"

TEST(TextUtils, TokensAndNotes) {
    // TakeToken works on its argument: it returns the text before the separator and leaves the
    // rest without that separator, so repeated calls walk through the list.
    QString t = QStringLiteral("x;y;z");
    EXPECT_EQ(TakeToken(t, u';'), QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("y;z"));
    // With no separator left, the whole text is the token and the argument ends up empty.
    QString last = QStringLiteral("z");
    EXPECT_EQ(TakeToken(last, u';'), QStringLiteral("z"));
    EXPECT_TRUE(last.isEmpty());
    // The cut falls at the first blank followed by a parenthesis, so both notes go; "a(b)" has no
    // such blank and stays whole.
    EXPECT_EQ(TextBeforeParenthesis(QStringLiteral("Lípa (Tilia) (2)")), QStringLiteral("Lípa"));
    EXPECT_EQ(TextBeforeParenthesis(QStringLiteral("a(b)")), QStringLiteral("a(b)"));
    EXPECT_EQ(SetParenthesisNote(QStringLiteral("Vrstva (stará)"), QStringLiteral("nová")),
              QStringLiteral("Vrstva (nová)"));
    // An empty note removes the old one together with the blank before it.
    EXPECT_EQ(SetParenthesisNote(QStringLiteral("Vrstva (stará)"), QString()), QStringLiteral("Vrstva"));
    EXPECT_EQ(RepeatChar(3, u'-'), QStringLiteral("---"));
    EXPECT_EQ(RepeatChar(-1, u'-'), QString());
    EXPECT_EQ(DefaultIfEmpty(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(JoinNonEmpty({QStringLiteral("a"), QString(), QStringLiteral("c")}, QStringLiteral(", ")),
              QStringLiteral("a, c"));
    EXPECT_EQ(YesNoText(true), QStringLiteral("Ano"));
    EXPECT_EQ(YesNoText(false), QStringLiteral("Ne"));
}

TEST(TextUtils, YearsPluralByAbsoluteValue) {
    struct Case {
        int n;
        const char* text;
    };
    // 1 takes "rok", 2 to 4 "roky", 0 and anything from 5 up "let". The whole number decides, not
    // its last digit: 22 gives "let".
    const Case cases[] = {{1, "1 rok"},   {-1, "-1 rok"},  {2, "2 roky"}, {3, "3 roky"},
                          {-3, "-3 roky"}, {4, "4 roky"},   {0, "0 let"},  {5, "5 let"},
                          {12, "12 let"},  {22, "22 let"}};
    for (const Case& c : cases) {
        EXPECT_EQ(YearsText(c.n), QString::fromUtf8(c.text));
        EXPECT_EQ(FormatYears(int16_t(c.n)), QString::fromUtf8(c.text));
    }
    // The absolute value of INT32_MIN does not fit in a 32-bit int, so this case guards the choice
    // of the plural against overflow.
    EXPECT_EQ(YearsText(INT32_MIN), QStringLiteral("-2147483648 let"));
}

TEST(TextUtils, CompareTextNatural) {
    // Only the sign of the result is checked, not its size.
    auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Runs of digits compare as numbers, so 2 comes before 10 and "x7" equals "x007": a result of
    // 0 does not mean identical texts. Twenty nines exceed 64 bits and count as 0, which is below
    // 1.
    const Case cases[] = {
        {"a2", "a10", -1},   {"a10", "a2", 1},   {"A1", "a1", 0},       {"x7", "x007", 0},
        {"Abc", "abd", -1},  {"", "a", -1},      {"", "", 0},           {"a", "", 1},
        {"k9z", "k10a", -1}, {"a1b", "a1", 1},   {"99999999999999999999x", "1x", -1},  // too long counts as 0
        {"Strom 12", "strom 12", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(CompareTextNatural(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected)
            << c.a << " vs " << c.b;
}

TEST(TextUtils, PrefixSimilarity) {
    // The common prefix, ignoring case, is divided by the longer length: 2 of 4 gives 0.5. Two
    // empty texts would be 0/0 and are defined as 1.
    EXPECT_DOUBLE_EQ(PrefixSimilarity(QStringLiteral("Abcd"), QStringLiteral("ABxx")), 0.5);
    EXPECT_DOUBLE_EQ(PrefixSimilarity(QString(), QString()), 1.0);
    EXPECT_DOUBLE_EQ(PrefixSimilarity(QString(), QStringLiteral("a")), 0.0);
    EXPECT_DOUBLE_EQ(PrefixSimilarity(QStringLiteral("ab"), QStringLiteral("abcd")), 0.5);
    EXPECT_DOUBLE_EQ(PrefixSimilarity(QStringLiteral("čáp"), QStringLiteral("ČÁP")), 1.0);
}

TEST(TextUtils, RemoveDiacriticsKeepsPositions) {
    const QString in = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QString out = RemoveDiacritics(in);
    EXPECT_EQ(out, QStringLiteral("Prilis zlutoucky kun upel dabelske ody"));
    // Equal length lets an index found in the plain text be used in the original.
    EXPECT_EQ(out.size(), in.size());
    EXPECT_EQ(RemoveDiacritics(QString()), QString());
}

TEST(TextUtils, CaseAndTrailingNumbers) {
    EXPECT_EQ(LowerFirstChar(QStringLiteral("Šípek")), QStringLiteral("šípek"));
    EXPECT_EQ(LowerFirstChar(QString()), QString());
    EXPECT_EQ(StripTrailingNumber(QStringLiteral("Vrstva 12")), QStringLiteral("Vrstva"));
    EXPECT_EQ(StripTrailingNumber(QStringLiteral(" 12 ")), QStringLiteral("12"));  // a blank ends the number
    EXPECT_EQ(StripTrailingNumber(QStringLiteral("007")), QString());
}

TEST(TextUtils, FileNameCleaners) {
    // This cleaner picks a replacement by character: the colon becomes a dash, the asterisk a dot,
    // the double quote an apostrophe, the others here an underscore.
    EXPECT_EQ(MakeValidFileName(QStringLiteral("a/b:c?")), QStringLiteral("a_b-c_"));
    EXPECT_EQ(MakeValidFileName(QStringLiteral("\\*\"<>|")), QStringLiteral("_.'___"));
    // Here every replaced character, the tab included, becomes one underscore, so the length
    // stays; the last six give six.
    EXPECT_EQ(ReplaceInvalidFileNameChars(QStringLiteral("a\tb/c:d*e?\"<>|\\")),
              QStringLiteral("a_b_c_d_e______"));
    EXPECT_EQ(ReplaceInvalidFileNameChars(QStringLiteral("Zahrada – návrh.prj")), QStringLiteral("Zahrada – návrh.prj"));
}
