// GPS coordinate text: the three output forms in the user's decimal
// separator, rounding that carries into minutes and degrees (never "60"),
// the tolerant parser (hemisphere letters in front set the sign, units by
// their marks), the split of a pasted text, and the diacritics table.
#include <gtest/gtest.h>

#include "core/gps_text.h"
#include "support/locale_guard.h"

namespace {
// The degree sign, built from its code point and joined to the literals below.
const QString kSt = QString(QChar(0x00B0));
}

TEST(GpsText, FormsAndCarry) {
    tLocaleGuard c(QLocale::c());
    // Form 1 is degrees with six decimals, 2 is degrees and minutes with four, 3 adds seconds with
    // five, and 0 gives the same as 3. Rounding comes before the split into units is final:
    // 59.999999 minutes at four decimals would print as 60.0000, so 14 degrees become 15 and the
    // minutes 0.0000.
    struct {
        double hodnota;
        int forma;
        QString text;
    } const pripady[] = {
        {49.5, 1, QStringLiteral("49.500000") + kSt},
        {49.5, 2, QStringLiteral("49") + kSt + QStringLiteral(" 30.0000'")},
        {49.5, 3, QStringLiteral("49") + kSt + QStringLiteral(" 30' 0.00000\"")},
        {49.5, 0, QStringLiteral("49") + kSt + QStringLiteral(" 30' 0.00000\"")},
        // 49° 59' 59.999999" rounds up to the next degree.
        {50 - 1e-6 / 3600, 3, QStringLiteral("50") + kSt + QStringLiteral(" 0' 0.00000\"")},
        {14 + 29.999999 / 60, 2, QStringLiteral("14") + kSt + QStringLiteral(" 30.0000'")},
        {14 + 59.999999 / 60, 2, QStringLiteral("15") + kSt + QStringLiteral(" 0.0000'")},
        {14 + 12.0 / 60 + 59.999999 / 3600, 3, QStringLiteral("14") + kSt + QStringLiteral(" 13' 0.00000\"")},
    };
    for (const auto& p : pripady) EXPECT_EQ(FormatGpsCoordinate(p.hodnota, p.forma), p.text) << p.hodnota;

    // From here on the Czech locale applies, so the decimal mark turns into a comma. Zero counts
    // as north.
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(FormatGpsCoordinate(49.5, 1), QStringLiteral("49,500000") + kSt);
    EXPECT_EQ(GpsLatitudeHemisphere(0), QStringLiteral("N"));
    EXPECT_EQ(GpsLatitudeHemisphere(-0.1), QStringLiteral("S"));
    EXPECT_EQ(GpsLongitudeHemisphere(-3), QStringLiteral("W"));
}

TEST(GpsText, Parse) {
    // The inputs and expected values are the same under both locales, so the parser has to take
    // the full stop and the comma alike, whatever the user's setting.
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        tLocaleGuard g(l);
        // The leading S negates the whole sum: 33 + 52/60 = 33.8667, returned as a negative
        // number.
        EXPECT_NEAR(ParseGpsCoordinate(QStringLiteral("S 33") + kSt + QStringLiteral(" 52'")), -33.8666666667, 1e-9);
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QStringLiteral("49") + kSt + QStringLiteral("30'")), 49.5);
        // A letter behind the number does not change the sign, so this stays positive.
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QStringLiteral("49.5S")), 49.5);
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QStringLiteral("49,25")), 49.25);
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QString()), 0);
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QStringLiteral("W")), 0);
        EXPECT_NEAR(ParseGpsCoordinate(QStringLiteral("n 49") + kSt + QStringLiteral(" 30' 36\"")), 49.51, 1e-12);
        // The degrees "1-2" are not a number and count as zero, which leaves 15/60 = 0.25 from the
        // minutes.
        EXPECT_DOUBLE_EQ(ParseGpsCoordinate(QStringLiteral("1-2") + kSt + QStringLiteral("15'")), 0.25);
        // What the formatter writes reads back.
        EXPECT_NEAR(ParseGpsCoordinate(FormatGpsCoordinate(14.123456789, 3)), 14.123456789, 1e-8);
    }
}

// A comma followed by a space parts the two coordinates, while commas inside the numbers stay when
// a space does the parting. A leading LOC: or gps: is dropped, as is everything after the first
// line. A hemisphere letter joined to its number is kept, but one standing apart is refused and
// named in the message. Three values also fail, with an empty message.
TEST(GpsText, Split) {
    struct {
        QString text;
        bool ok;
        QString sirka, delka, chyba;
    } const pripady[] = {
        {QStringLiteral("49.1234, 14.5678"), true, QStringLiteral("49.1234"), QStringLiteral("14.5678"), {}},
        {QStringLiteral("49,1234 14,5678"), true, QStringLiteral("49,1234"), QStringLiteral("14,5678"), {}},
        {QStringLiteral("LOC: 49.12, 14.42"), true, QStringLiteral("49.12"), QStringLiteral("14.42"), {}},
        {QStringLiteral("gps:49.12N;14.42E\r\nnext"), true, QStringLiteral("49.12N"), QStringLiteral("14.42E"), {}},
        {QStringLiteral("49.1 S, 14.2 W"),
         false,
         {},
         {},
         QStringLiteral("GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (S).")},
        {QStringLiteral("49.1;14.2;3"), false, {}, {}, {}},
        {QStringLiteral("49.1 14.2 3"), false, {}, {}, {}},
    };
    for (const auto& p : pripady) {
        // The outputs start with a dummy text, so the comparisons prove that a failed split clears
        // both coordinates and that the message is overwritten on every row.
        QString s = QStringLiteral("x"), d = QStringLiteral("x"), ch = QStringLiteral("x");
        EXPECT_EQ(SplitGpsText(p.text, s, d, ch), p.ok) << p.text.toStdString();
        EXPECT_EQ(s, p.sirka);
        EXPECT_EQ(d, p.delka);
        EXPECT_EQ(ch, p.chyba);
    }
}

TEST(GpsText, Diacritics) {
    EXPECT_EQ(StripDiacritics(QStringLiteral("Žluťoučký kůň")), QStringLiteral("Zlutoucky kun"));
    // A letter without a plain counterpart in the table becomes a hyphen, so a hyphen in the
    // result may also be one from the input.
    EXPECT_EQ(StripDiacritics(QStringLiteral("ß")), QStringLiteral("-"));
    // Ł has no Unicode decomposition into a base letter and a mark, so normalisation alone would
    // not turn it into L.
    EXPECT_EQ(StripDiacritics(QStringLiteral("ŁÓDŹ Győr Ţara")), QStringLiteral("LODZ Gyor Tara"));
    EXPECT_EQ(StripDiacritics(QStringLiteral("a-b_c 1")), QStringLiteral("a-b_c 1"));
}
