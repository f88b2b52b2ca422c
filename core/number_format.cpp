/*
 * Turns numbers into text and text into numbers with separators passed in or taken from the user's
 * locale. Output goes through snprintf, whose text is then taken apart and rebuilt with the wanted
 * separators; input is checked character by character, rewritten in plain ASCII and handed to
 * strtod. The format string functions parse the directives themselves and pick one of the three
 * notations, fixed, scientific or general. Failures raise tConversionError, except in
 * TryStrToFloat, which returns false.
 */
#include "core/number_format.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void RaiseConversionError(const QString& text) {
    throw tConversionError(QStringLiteral("\"%1\" není platné desetinné číslo.").arg(text));
}

// ASCII digits only, unlike QChar::isDigit, because the parser narrows the accepted characters to
// char.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Decimal digits and exponent of a finite non-zero value rounded to
// `digits` significant digits: value = 0.d1d2d3... * 10^exponent... here the
// form d1.d2d3... * 10^exp10, digits without trailing zeros.
struct tDecimal {
    std::string digits;  // at least one digit, no trailing zeros
    int exp10 = 0;       // the power of ten of the first digit
    bool negative = false;
};

// Leaves the rounding to snprintf and keeps its digits: 1234.5 with 6 significant digits prints as
// 1.23450e+03 and gives digits "12345" and exp10 3. The caller must pass a finite value.
tDecimal ToDecimal(double value, int significant) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
    tDecimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Only digits are kept, so the decimal mark is dropped and exp10 alone says where it belongs.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    if (*p == 'e') d.exp10 = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

QString NonFinite(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Inserts the thousands separator into a run of integer digits.
QString GroupDigits(const QString& digits, const QString& separator) {
    if (separator.isEmpty() || digits.size() <= 3) return digits;
    QString out;
    // Length of the short leading group, 0 when the digits divide evenly by three. For 1234567 it
    // is 1, so separators go in before indexes 1 and 4: 1 234 567.
    const qsizetype first = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - first) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Fixed notation with `decimals` places, optionally grouped.
QString FormatFixed(double value, int decimals, const tNumberFormat& f, bool grouped) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Directives may ask for up to 1000 places; the cap keeps the longest result (sign, 309
    // digits, point, 18 places) within the buffer.
    if (decimals > 18) decimals = 18;
    char buf[400];  // the largest double has 309 integer digits
    const int written = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    QString s = QString::fromLatin1(buf, written);
    // The sign is set aside so that grouping counts digits only. A small negative value keeps it
    // even when it rounds to zero: -0.4 with no decimals gives "-0".
    const bool negative = s.startsWith(u'-');
    if (negative) s.remove(0, 1);
    const qsizetype dot = s.indexOf(u'.');
    QString intPart = dot < 0 ? s : s.left(dot);
    const QString fracPart = dot < 0 ? QString() : s.mid(dot + 1);
    if (grouped) intPart = GroupDigits(intPart, f.thousandsSeparator);
    QString out = negative ? QStringLiteral("-") : QString();
    out += intPart;
    if (!fracPart.isEmpty()) out += f.decimalSeparator + fracPart;
    return out;
}

// Scientific notation: d.ddd with precision-1 decimals, "E", sign, at least
// three exponent digits.
QString FormatScientific(double value, int precision, const tNumberFormat& f) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", precision - 1, value);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'E');
    QString mantissa = s.left(e);
    mantissa.replace(u'.', f.decimalSeparator);
    // The exponent is read back as a number to pad it anew: snprintf writes at least two digits,
    // here 1.23E+03 becomes 1.23E+003.
    const int exponent = s.mid(e + 1).toInt();
    return mantissa + QStringLiteral("E") + (exponent < 0 ? u'-' : u'+') +
           QStringLiteral("%1").arg(std::abs(exponent), 3, 10, QLatin1Char('0'));
}

// The shortest form without trailing zeros, fixed or with an exponent by the size of the value. A
// precision outside 1 to 15 counts as 15.
QString FormatGeneral(double value, int precision, const tNumberFormat& f) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Also catches negative zero, which would otherwise come out with a sign.
    if (value == 0) return QStringLiteral("0");
    if (precision < 1 || precision > 15) precision = 15;
    const tDecimal d = ToDecimal(value, precision);
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    QString out = d.negative ? QStringLiteral("-") : QString();
    // Judged on the rounded value. At precision 15, 0.00001234 (exp10 -5) stays fixed, while
    // 0.000001 (exp10 -6) becomes 1E-6 and 1e15 becomes 1E15.
    const bool fixed = d.exp10 < precision && !(d.exp10 < -5);
    if (fixed) {
        if (d.exp10 < 0) {
            out += QStringLiteral("0") + f.decimalSeparator + QString(-d.exp10 - 1, u'0') + digits;
        } else {
            const qsizetype intDigits = d.exp10 + 1;
            // The stripped zeros of a whole number are put back: 1200 has digits "12" and four
            // integer places, so two zeros follow. For 12.5 the digits "125" are split after two.
            if (digits.size() <= intDigits) {
                out += digits + QString(intDigits - digits.size(), u'0');
            } else {
                out += digits.left(intDigits) + f.decimalSeparator + digits.mid(intDigits);
            }
        }
        return out;
    }
    out += digits.left(1);
    if (digits.size() > 1) out += f.decimalSeparator + digits.mid(1);
    out += QStringLiteral("E") + QString::number(d.exp10);
    return out;
}

}  // namespace

// Changes the default locale of the whole program; UserNumberFormat picks it up at its next call.
void NastavFormatCiselProgramu(bool aSlovensky) {
    QLocale::setDefault(aSlovensky ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                   : QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

tNumberFormat UserNumberFormat() {
    // The separators are asked of the locale only when it is another than the
    // last one: a large plan's dimensions ask for them tens of thousands of
    // times, and a locale answers far slower than it compares.
    struct tPosledni {
        QLocale Locale;
        tNumberFormat Format;
    };
    // Each thread has its own copy, so the cache needs no lock.
    thread_local std::optional<tPosledni> posledni;
    const QLocale locale;
    if (!posledni || posledni->Locale != locale)
        posledni = tPosledni{locale, {locale.decimalPoint(), locale.groupSeparator()}};
    return posledni->Format;
}

const tNumberFormat& FixedNumberFormat() {
    static const tNumberFormat format{QStringLiteral("."), QStringLiteral(" ")};
    return format;
}

// Accepts an optional sign, digits with at most one decimal separator, and an optional exponent.
// Thousands separators are refused, and value is written only on success.
bool TryStrToFloat(const QString& text, const tNumberFormat& format, double& value) {
    const QString t = text.trimmed();
    const QString& dec = format.decimalSeparator.isEmpty() ? FixedNumberFormat().decimalSeparator
                                                           : format.decimalSeparator;
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ascii.push_back(char(t[i++].unicode()));
    int mantissaDigits = 0;
    while (i < n && IsDigit(t[i])) {
        ascii.push_back(char(t[i++].unicode()));
        ++mantissaDigits;
    }
    if (i < n && QStringView(t).mid(i).startsWith(dec)) {
        ascii.push_back('.');
        i += dec.size();
        while (i < n && IsDigit(t[i])) {
            ascii.push_back(char(t[i++].unicode()));
            ++mantissaDigits;
        }
    }
    // Digits on either side of the separator are enough: with a comma, ",5" and "5," both pass, a
    // lone "," does not.
    if (mantissaDigits == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ascii.push_back(char(t[i++].unicode()));
        int expDigits = 0;
        while (i < n && IsDigit(t[i])) {
            ascii.push_back(char(t[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    char* end = nullptr;
    const double v = std::strtod(ascii.c_str(), &end);
    // An overflow such as 1e999 comes back from strtod as infinity and is refused here.
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text, const tNumberFormat& format) {
    double v = 0;
    if (!TryStrToFloat(text, format, v)) RaiseConversionError(text);
    return v;
}

double StrToFloatTrimmed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    return StrToFloat(t, UserNumberFormat());
}

// Spaces inside the number are dropped and dots become the user's separator, so with a decimal
// comma "1 234.5" is read as "1234,5". An empty text gives 0.
double StrToFloatDotOrComma(const QString& text) {
    QString t = text.trimmed();
    t.remove(QChar(u' '));
    if (t.isEmpty()) return 0;
    const tNumberFormat format = UserNumberFormat();
    t.replace(QChar(u'.'), format.decimalSeparator);
    return StrToFloat(t, format);
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives 0.3.
QString FloatToStr(double value, const tNumberFormat& format) { return FormatGeneral(value, 15, format); }

QString FloatToStr(double value) { return FloatToStr(value, UserNumberFormat()); }

// Copies the format and replaces each directive, made of %, an optional index, minus, width,
// precision and a letter, by the same value. A directive cut short or with an unknown letter
// raises.
QString FormatFloatValue(const QString& format, double value, const tNumberFormat& numberFormat) {
    QString out;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        const qsizetype start = i;
        if (++i >= n) RaiseConversionError(format);
        if (format[i] == u'%') {
            out += u'%';
            continue;
        }
        // An argument index "0:" may precede the rest; there is one value.
        qsizetype j = i;
        while (j < n && IsDigit(format[j])) ++j;
        // Without a colon the digits are a width, so i stays and they are read again below: 8 is
        // the width in both "%8.2f" and "%0:8.2f".
        if (j < n && format[j] == u':' && j > i) i = j + 1;
        bool leftAlign = false;
        if (i < n && format[i] == u'-') {
            leftAlign = true;
            ++i;
        }
        int width = 0;
        while (i < n && IsDigit(format[i])) width = std::min(width * 10 + format[i++].digitValue(), 1000);
        // -1 means none was given and selects the default of the notation, 2 places or 15 digits.
        // A point with no digits after it means 0.
        int precision = -1;
        if (i < n && format[i] == u'.') {
            ++i;
            precision = 0;
            while (i < n && IsDigit(format[i])) precision = std::min(precision * 10 + format[i++].digitValue(), 1000);
        }
        if (i >= n) RaiseConversionError(format.mid(start));
        QString piece;
        switch (format[i].toLower().unicode()) {
            case u'f': piece = FormatFixed(value, precision < 0 ? 2 : precision, numberFormat, false); break;
            case u'n': piece = FormatFixed(value, precision < 0 ? 2 : precision, numberFormat, true); break;
            case u'e': piece = FormatScientific(value, precision < 0 ? 15 : precision, numberFormat); break;
            case u'g': piece = FormatGeneral(value, precision < 0 ? 15 : precision, numberFormat); break;
            default: RaiseConversionError(format.mid(start, i - start + 1));
        }
        // The width is a minimum; a longer number is never cut.
        if (piece.size() < width) {
            const QString pad(width - piece.size(), u' ');
            piece = leftAlign ? piece + pad : pad + piece;
        }
        out += piece;
    }
    return out;
}

QString FormatWithDot(const QString& format, double value) {
    const tNumberFormat user = UserNumberFormat();
    QString s = FormatFloatValue(format, value, user);
    // Thousands separators must go first: where they are dots, 1.234,50 becomes 1234,50 and then
    // 1234.50. In the other order the two kinds of dot could not be told apart.
    if (!user.thousandsSeparator.isEmpty()) s.remove(user.thousandsSeparator);
    if (!user.decimalSeparator.isEmpty() && user.decimalSeparator != QStringLiteral("."))
        s.replace(user.decimalSeparator, QStringLiteral("."));
    return s;
}

// Each directive takes the next value, so "%d x %.2f" with 3 and 1.5 gives "3 x 1,50" under a
// decimal comma. Too few values raise; surplus ones are ignored.
QString FormatCisla(const QString& format, std::initializer_list<double> values) {
    const tNumberFormat f = UserNumberFormat();
    QString out;
    auto hodnota = values.begin();
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        if (i + 1 < n && format[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && (format[j].isDigit() || format[j] == u'.' || format[j] == u'-')) ++j;
        if (j >= n || hodnota == values.end())
            throw tConversionError(QStringLiteral("Neplatný formát čísla \"%1\".").arg(format));
        const QString konverze = format.mid(i, j - i + 1);
        const double v = *hodnota++;
        if (format[j] == u'd') {
            // The cast drops the fraction instead of rounding: 2.9 gives 2.
            out += QString::number(qlonglong(v));
        } else {
            // Only this one directive is passed on, so FormatFloatValue cannot use the value for
            // the others. With two places, -0.004 comes back as "-0,00" and loses its sign below.
            QString cislo = FormatFloatValue(konverze, v, f);
            // a value that rounds to zero is shown without a sign
            if (cislo.startsWith(u'-') &&
                !std::any_of(cislo.begin(), cislo.end(), [](QChar z) { return z.isDigit() && z != u'0'; }))
                cislo.remove(0, 1);
            out += cislo;
        }
        i = j;
    }
    return out;
}
