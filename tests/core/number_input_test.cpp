// Number fields without widgets: integers are plain signed decimals within
// Int32; reals are shown in the user's locale without grouping, 15
// significant digits, and read back by the expression reader in every
// locale; the range message groups thousands with two decimals.
#include <gtest/gtest.h>

#include "core/expression.h"
#include "core/number_input.h"
#include "support/locale_guard.h"

TEST(NumberInput, Messages) {
    EXPECT_EQ(IntegerValueMessage(), QStringLiteral("Hodnota (celé číslo) je chybně zadána."));
    EXPECT_EQ(FloatValueMessage(), QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(FloatRangeMessage(12345.5, 0, 10),
              QStringLiteral("Vámi zadaná hodnota (12\u00A0345,50) je mimo povolený rozsah (0,00 - 10,00)."));
}

TEST(NumberInput, ParseInteger) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {{"007", 7},           {"-12", -12},       {"+5", 5},     {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN}, {"2147483648", {}}, {"", {}},     {"-", {}},
                 {"1.5", {}},          {"12a", {}},        {"1 000", {}}, {"99999999999", {}}};
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberInput, FormatFloatForEdit) {
    {
        tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        EXPECT_EQ(FormatFloatForEdit(1234567.25), QStringLiteral("1234567,25"));
        EXPECT_EQ(FormatFloatForEdit(0.1 + 0.2), QStringLiteral("0,3"));
        EXPECT_EQ(FormatFloatForEdit(-0.0), QStringLiteral("0"));
        EXPECT_EQ(FormatFloatForEdit(3), QStringLiteral("3"));
        EXPECT_EQ(FormatFloatForEdit(-1.5e20), QStringLiteral("-1,5e+20"));
    }
    // Whatever the locale writes, the expression reader takes back.
    tLocaleGuard swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    for (double v : {-2.5, -1.5e20, 1e-7, 123456789.125})
        EXPECT_DOUBLE_EQ(EvaluateExpression(FormatFloatForEdit(v)), v) << v;
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatFloatForEdit(-2.5), QStringLiteral("-2.5"));
}
