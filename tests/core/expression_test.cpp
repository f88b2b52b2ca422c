// Typed numbers: grouping characters (spaces, no-break spaces, the locale's
// thousands separator) are removed before evaluation; the locale's decimal
// separator is understood; malformed or non-finite expressions raise the
// error naming the cleaned text; the OrZero form never raises.
#include <gtest/gtest.h>

#include "core/expression.h"
#include "platform/errors.h"
#include "support/locale_guard.h"

namespace {

// The text is UTF-16 so that rows can spell the no-break space as an escape, which
// QString::fromUtf16 then carries over unchanged.
struct tCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char16_t* text;
    double expected;
};

// Gives the message of the raised error, or a marker when evaluation succeeds. The marker does not
// begin with the expected Czech prefix, so an expression that wrongly evaluates fails the checks
// below. An exception of another type is not caught here and fails the test by itself.
QString ErrorOf(const QString& text) {
    try {
        EvaluateExpression(text);
    } catch (const tQuvError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

}  // namespace

TEST(EvaluateExpression, ExamplesInSeveralLocales) {
    // The same character plays different parts by locale. In Czech the full stop is not a
    // thousands separator, so "2*1.5" still gives 3, while the comma is the decimal mark and
    // arguments are parted by a semicolon: "max(1,5;2)" compares 1.5 with 2. In German the full
    // stop is dropped, so "1.5" becomes "15".
    const tCase cases[] = {
        {QLocale::English, QLocale::UnitedStates, u"2*1.5", 3},
        {QLocale::English, QLocale::UnitedStates, u"1,234.5", 1234.5},
        {QLocale::English, QLocale::UnitedStates, u"1 000 000", 1e6},
        {QLocale::English, QLocale::UnitedStates, u"1\u00A0250 + 0.5", 1250.5},
        {QLocale::English, QLocale::UnitedStates, u"(1+2)*3 - 2^3", 1},
        {QLocale::English, QLocale::UnitedStates, u"-4.25", -4.25},
        {QLocale::Czech, QLocale::CzechRepublic, u"2*1,5", 3},
        {QLocale::Czech, QLocale::CzechRepublic, u"2*1.5", 3},
        {QLocale::Czech, QLocale::CzechRepublic, u"1\u00A0234,5", 1234.5},
        {QLocale::Czech, QLocale::CzechRepublic, u"12 345,25", 12345.25},
        {QLocale::Czech, QLocale::CzechRepublic, u"max(1,5;2)", 2},
        // A locale whose thousands separator is the full stop: it disappears.
        {QLocale::German, QLocale::Germany, u"1.234,5", 1234.5},
        {QLocale::German, QLocale::Germany, u"1.5", 15},
    };
    for (const tCase& c : cases) {
        // Constructed inside the loop, before the evaluation, so each row is evaluated under its
        // own locale.
        tLocaleGuard locale(QLocale(c.language, c.territory));
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(EvaluateExpression(text), c.expected) << qPrintable(text);
    }
}

TEST(EvaluateExpression, ErrorsNameTheCleanedText) {
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Ends with the opening quote, so whatever a check appends is compared with the start of the
    // cleaned text. With " 1 + abc" the message must go on with 1+abc, without the blanks.
    const QString prefix = QStringLiteral("Chyba při zpracování matematického výrazu \"");
    EXPECT_TRUE(ErrorOf(QString()).startsWith(prefix + QStringLiteral("\": ")));
    EXPECT_TRUE(ErrorOf(QStringLiteral(" 1 + abc")).startsWith(prefix + QStringLiteral("1+abc\": ")));
    EXPECT_TRUE(ErrorOf(QStringLiteral("3+")).startsWith(prefix + QStringLiteral("3+\": ")));
    // Division by zero gives no number a field could take.
    EXPECT_TRUE(ErrorOf(QStringLiteral("1/0")).startsWith(prefix + QStringLiteral("1/0\": ")));
    // Two values where one is asked for.
    EXPECT_TRUE(ErrorOf(QStringLiteral("1;2")).startsWith(prefix));
}

// Zero stands for failure as well as for a true result of 0, so a caller cannot tell them apart.
// The first check shows that blanks are removed in this form too.
TEST(EvaluateExpression, OrZeroNeverRaises) {
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(EvaluateExpressionOrZero(QStringLiteral("  2*3 ")), 6);
    EXPECT_EQ(EvaluateExpressionOrZero(QStringLiteral("abc")), 0);
    EXPECT_EQ(EvaluateExpressionOrZero(QString()), 0);
    EXPECT_EQ(EvaluateExpressionOrZero(QStringLiteral("1/0")), 0);
}

TEST(EvaluateExpression, ErrorsSayWhatIsWrongInCzechAndWhere) {
    // the parser's own reasons were English
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Positions count from 1: in "1+abc" the unknown name starts at character 3. "3(4)" is an
    // error because a number before a parenthesis does not imply multiplication.
    const std::pair<const char*, const char*> pripady[] = {
        {"", "výraz je prázdný"},
        {"3+", "výraz končí předčasně"},
        {"1+abc", "neznámý znak nebo název na 3. znaku"},
        {"5a", "neznámý znak nebo název na 2. znaku"},
        {"(1+2", "chybí závorka"},
        {"sin(1", "chybí závorka"},
        {"1+2)", "nečekaná závorka na 4. znaku"},
        {"3(4)", "nečekaná závorka na 2. znaku"},
        {"1*/2", "nečekaný operátor na 3. znaku"},
    };
    for (const auto& [text, duvod] : pripady) {
        const QString t = QString::fromUtf8(text);
        // Compares the whole message, not just its start. The input can stand for the cleaned text
        // because no row contains a character that cleaning removes in this locale.
        EXPECT_EQ(
            ErrorOf(t),
            QStringLiteral("Chyba při zpracování matematického výrazu \"%1\": %2").arg(t, QString::fromUtf8(duvod)))
            << text;
    }
}
