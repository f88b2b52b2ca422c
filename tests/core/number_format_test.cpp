// Number text in the user's format (tried with a comma and a full-stop
// locale) and in the fixed format: parsing accepts only plain numbers,
// the general form has 15 significant digits without trailing zeros, and
// FormatWithDot always gives "." without thousands separators. The user's
// format follows every change of the locale, on any thread, also after it
// was asked many times in one.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <thread>

#include "core/number_format.h"
#include "support/locale_guard.h"


TEST(NumberFormat, FixedFormatSeparators) {
    EXPECT_EQ(FixedNumberFormat().decimalSeparator, QStringLiteral("."));
    EXPECT_EQ(FixedNumberFormat().thousandsSeparator, QStringLiteral(" "));
}

// Neighbouring cases differ in the decimal sign, so a format kept from the previous pass fails at
// once. English comes twice because the second change back from a comma must be noticed as well.
TEST(NumberFormat, UserFormatFollowsTheLocale) {
    struct Case {
        QLocale Locale;
        const char16_t* Decimal;
    };
    // each change of the separators, and back
    const Case cases[] = {{QLocale(QLocale::Czech, QLocale::CzechRepublic), u","},
                          {QLocale(QLocale::English, QLocale::UnitedStates), u"."},
                          {QLocale(QLocale::German, QLocale::Germany), u","},
                          {QLocale(QLocale::English, QLocale::UnitedStates), u"."}};
    for (const Case& c : cases) {
        tLocaleGuard scope(c.Locale);
        // The first call of a pass meets a changed locale and the next two an unchanged one; all
        // three must give the same answer.
        for (int i = 0; i < 3; ++i) {
            const tNumberFormat f = UserNumberFormat();
            EXPECT_EQ(f.decimalSeparator, QString::fromUtf16(c.Decimal)) << c.Locale.name().toStdString();
            // The expected separator is read from the QLocale itself, as the grouping character
            // depends on the locale data that Qt carries.
            EXPECT_EQ(f.thousandsSeparator, c.Locale.groupSeparator()) << c.Locale.name().toStdString();
        }
        // FloatToStr without a format argument has to use the user's format; 2.5 is exact in
        // binary, so only the separator can differ.
        EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2") + QString::fromUtf16(c.Decimal) + QStringLiteral("5"));
        // a worker keeps its own last format, and sees the same change
        QString naVlakne;
        // join() comes before the check because the lambda writes naVlakne through a reference;
        // reading it earlier would be a data race.
        std::thread([&] { naVlakne = UserNumberFormat().decimalSeparator; }).join();
        EXPECT_EQ(naVlakne, QString::fromUtf16(c.Decimal));
    }
}

TEST(NumberFormat, StrToFloatTrimmedInACommaLocale) {
    tLocaleGuard czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct Case {
        const char* text;
        double value;
    };
    // Empty and blank text count as 0, and digits may be missing on one side of the comma.
    // "+3,25e2" is 3.25 * 100 = 325.
    const Case good[] = {{"", 0}, {"   ", 0}, {" 1,5 ", 1.5}, {"-2", -2}, {"+3,25e2", 325}, {",5", 0.5}, {"7,", 7}};
    for (const Case& c : good) EXPECT_DOUBLE_EQ(StrToFloatTrimmed(QString::fromUtf8(c.text)), c.value) << c.text;
    // In this locale the full stop is no decimal sign, so "1.5" fails instead of being read as 15.
    // A blank is accepted around the number but not inside it, and both mantissa and exponent need
    // a digit.
    for (const char* bad : {"1.5", "abc", "1,5x", "1 000", "e5", ",", "1e", "--1"})
        EXPECT_THROW(StrToFloatTrimmed(QString::fromUtf8(bad)), tConversionError) << bad;
}

TEST(NumberFormat, StrToFloatDotOrComma) {
    {
        tLocaleGuard czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // Blanks are dropped even inside the number, unlike in StrToFloatTrimmed: " 0 .125 " is
        // read as "0.125", although the locale writes a comma.
        EXPECT_DOUBLE_EQ(StrToFloatDotOrComma(QStringLiteral(" 0 .125 ")), 0.125);
        EXPECT_DOUBLE_EQ(StrToFloatDotOrComma(QStringLiteral("-1,5")), -1.5);
        EXPECT_EQ(StrToFloatDotOrComma(QStringLiteral("  ")), 0);
        EXPECT_THROW(StrToFloatDotOrComma(QStringLiteral("1.2.3")), tConversionError);
    }
    // The block above ends the Czech guard's lifetime before this one starts. The tolerance works
    // one way only: a full stop passes in a comma locale, a comma does not pass in a full-stop
    // locale.
    tLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(StrToFloatDotOrComma(QStringLiteral("2.5")), 2.5);
    EXPECT_THROW(StrToFloatDotOrComma(QStringLiteral("2,5")), tConversionError);
}

TEST(NumberFormat, FloatToStrGeneralForm) {
    struct Case {
        double value;
        const char* text;
    };
    // A number of 15 digits stays plain, while 1234567890123456 has 16 and is rounded to
    // 1.23456789012346E15. On the small side 0.00001 is still plain and 0.000001 becomes 1E-6; the
    // exponent has no plus sign and no padding.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1.5E-7"},
        {0.30634896253, "0.30634896253"},
    };
    // The format is passed explicitly, so these texts do not depend on the locale in force.
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value, FixedNumberFormat()), QString::fromLatin1(c.text));
    tNumberFormat comma{QStringLiteral(","), QStringLiteral(" ")};
    EXPECT_EQ(FloatToStr(-2.5, comma), QStringLiteral("-2,5"));
    EXPECT_EQ(FloatToStr(NAN, comma), QStringLiteral("NAN"));
}

TEST(NumberFormat, FormatWithDotInEveryLocale) {
    for (auto [language, territory] : {std::pair{QLocale::Czech, QLocale::CzechRepublic},
                                       std::pair{QLocale::English, QLocale::UnitedStates},
                                       std::pair{QLocale::German, QLocale::Germany}}) {
        tLocaleGuard scope(QLocale(language, territory));
        EXPECT_EQ(FormatWithDot(QStringLiteral("%.7f"), 49.1951234567), QStringLiteral("49.1951235"));
        EXPECT_EQ(FormatWithDot(QStringLiteral("%.8f"), -16.5), QStringLiteral("-16.50000000"));
        // Without a precision %n gives two decimals, and the grouping it normally adds must be
        // absent here.
        EXPECT_EQ(FormatWithDot(QStringLiteral("%n"), 1234567.891), QStringLiteral("1234567.89"));
        // The width counts the whole number: "3.14" has four characters and gets four blanks in
        // front to fill 8.
        EXPECT_EQ(FormatWithDot(QStringLiteral("x=%8.2f%%"), 3.14159), QStringLiteral("x=    3.14%"));
        EXPECT_EQ(FormatWithDot(QStringLiteral("%-6.1f|"), 2.0), QStringLiteral("2.0   |"));
        // For %e the precision counts significant digits, not decimals: 3 gives 1.23, followed by
        // a signed exponent of three digits.
        EXPECT_EQ(FormatWithDot(QStringLiteral("%.3e"), 12345.0), QStringLiteral("1.23E+004"));
        EXPECT_EQ(FormatWithDot(QStringLiteral("%g"), 0.5), QStringLiteral("0.5"));
        // The "0:" is the index of the argument, not printf's flag for padding with zeros.
        EXPECT_EQ(FormatWithDot(QStringLiteral("%0:.1f"), 0.5), QStringLiteral("0.5"));
    }
}

TEST(NumberFormat, FormatFloatValueKeepsTheFormatsSeparators) {
    // The separator is built from its code point, as a no-break space looks like an ordinary blank
    // in the source.
    tNumberFormat czech{QStringLiteral(","), QString(QChar(0x00A0))};
    EXPECT_EQ(FormatFloatValue(QStringLiteral("%.2n"), 1234567.5, czech),
              QStringLiteral("1\u00A0234\u00A0567,50"));
    // The minus sign must not count as a digit when groups are formed, or a separator would follow
    // it before 999.
    EXPECT_EQ(FormatFloatValue(QStringLiteral("%.0n"), -999, czech), QStringLiteral("-999"));
    // A single real value does not fit %d, though FormatCisla below accepts that conversion. In
    // "50%" nothing follows the percent sign, so the conversion is incomplete.
    EXPECT_THROW(FormatFloatValue(QStringLiteral("%d"), 1, czech), tConversionError);
    EXPECT_THROW(FormatFloatValue(QStringLiteral("50%"), 1, czech), tConversionError);
}

TEST(NumberFormat, TheProgramWritesCzechOrSlovakNumbersWhateverTheSystemsLocale) {
    const tLocaleGuard c(QLocale::c());
    for (const bool slovensky : {false, true}) {
        SCOPED_TRACE(slovensky);
        NastavFormatCiselProgramu(slovensky);
        // A default-constructed QLocale reports the application's default locale, so the call has
        // to change that default and not just a stored format.
        EXPECT_EQ(QLocale().language(), slovensky ? QLocale::Slovak : QLocale::Czech);
        // the survey table's coordinates and the budget's prices
        EXPECT_EQ(FormatFloatValue(QStringLiteral("%.3n"), 742805.838, UserNumberFormat()),
                  QString::fromUtf8("742\u00A0805,838"));
        EXPECT_EQ(FormatFloatValue(QStringLiteral("%.2n"), 690, UserNumberFormat()), QStringLiteral("690,00"));
        // Both languages write numbers alike here, so the currency symbol is what tells them apart
        // besides the language.
        EXPECT_EQ(QLocale().currencySymbol(), slovensky ? QStringLiteral("€") : QString::fromUtf8("Kč"));
    }
}

TEST(NumberFormat, FormatCislaTakesAValuePerConversion) {
    const tLocaleGuard c(QLocale(QLocale::Czech));
    EXPECT_EQ(FormatCisla(QString::fromUtf8("plocha %.2f m², obvod %.2f m"), {12.5, 14}),
              QString::fromUtf8("plocha 12,50 m², obvod 14,00 m"));
    // "%%" takes no value from the list: 3 goes to %d, 0.26 goes to %.1f and is rounded to 0,3.
    EXPECT_EQ(FormatCisla(QStringLiteral("%d x %.1f %%"), {3, 0.26}), QStringLiteral("3 x 0,3 %"));
    // %f does not group thousands, unlike %n, so 1043210.5 stays in one piece.
    EXPECT_EQ(FormatCisla(QStringLiteral("Y=%.3f  X=%.3f"), {-742805.8381, 1043210.5}),
              QStringLiteral("Y=-742805,838  X=1043210,500"));
    EXPECT_THROW(FormatCisla(QStringLiteral("%.2f %.2f"), {1}), tConversionError);
}
