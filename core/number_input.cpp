/*
 * Builds the texts that number fields show and turns typed digits back into an integer. The
 * message functions only return text and leave showing it to the caller. Formatting asks for the
 * default QLocale at each call, so a changed default takes effect at once.
 */
#include "core/number_input.h"

#include <QLocale>


QString IntegerValueMessage() { return QStringLiteral("Hodnota (celé číslo) je chybně zadána."); }

QString FloatValueMessage() { return QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."); }

QString FloatRangeMessage(double value, double minimum, double maximum) {
    QLocale locale;
    // The default locale may carry the option to omit group separators; clearing it on this copy
    // leaves the default itself alone.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QStringLiteral("Vámi zadaná hodnota (%1) je mimo povolený rozsah (%2 - %3).")
        .arg(locale.toString(value, 'f', 2), locale.toString(minimum, 'f', 2), locale.toString(maximum, 'f', 2));
}

QString CoordinateReachMessage() {
    return QString::fromUtf8(
        "Se zadanou hodnotou by se prvky dostaly dál než milion kilometrů od počátku souřadnic; zadejte menší "
        "hodnotu.");
}

std::optional<int32_t> ParseInteger(const QString& text) {
    QStringView digits(text);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    // Ten digits, leading zeros included, keep n below 10^10, far inside int64_t.
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    int64_t n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (negative) n = -n;
    // Checked after the sign is applied, so "-2147483648" passes and "2147483648" does not.
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(n);
}

QString FormatFloatForEdit(double value) {
    if (value == 0) value = 0;  // no "-0"
    // Digits, sign and exponent in the plain form, which EvaluateExpression
    // reads back in every locale; only the decimal separator is the user's.
    QString text = QLocale::c().toString(value, 'g', 15);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}
