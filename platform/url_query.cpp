/*
 * Builds the query part of a request address: names and values are kept as given, in the order
 * added, and are percent-encoded only when the text is put together.
 */
#include "platform/url_query.h"

QString PercentEncode(const QString& aText) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray utf8 = aText.toUtf8();
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        // The unsigned value keeps c >> 4 within 0 to 15; a negative char would index outside
        // kHex. "ř" is C5 99 in UTF-8 and becomes "%C5%99".
        const auto c = static_cast<unsigned char>(ch);
        const bool volny = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (volny) {
            out += QLatin1Char(char(c));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 15]);
        }
    }
    return out;
}

tUrlQuery& tUrlQuery::Add(const QString& aName, const QString& aValue) {
    fItems.append({aName, aValue});
    return *this;
}

QString tUrlQuery::Text() const {
    QString out;
    for (const auto& [name, value] : fItems) {
        if (!out.isEmpty()) out += QLatin1Char('&');
        out += PercentEncode(name) + QLatin1Char('=') + PercentEncode(value);
    }
    return out;
}

QString AddressBeforeQuery(const QString& aServerUrl) {
    QString s = aServerUrl.trimmed();
    // The fragment goes first, so that a "?" inside it is not taken for a query: "a#b?c" gives
    // "a?".
    if (const qsizetype hash = s.indexOf(QLatin1Char('#')); hash >= 0) s.truncate(hash);
    const qsizetype otaznik = s.indexOf(QLatin1Char('?'));
    if (otaznik < 0) return s + QLatin1Char('?');
    if (s.endsWith(QLatin1Char('?')) || s.endsWith(QLatin1Char('&'))) return s;
    return s + QLatin1Char('&');
}
