/*
 * Turns coordinates into text and back, cuts a pasted pair of coordinates in two, and reduces
 * accented letters to ASCII. Formatting and parsing both use the user's decimal separator, and the
 * parser also takes a dot or a comma in its place. SplitGpsText yields two pieces of text and
 * converts no numbers itself. The diacritics functions share one lookup table and have no tie to
 * the coordinates.
 */
#include "core/gps_text.h"

#include <QHash>
#include <cmath>

#include "core/number_format.h"

namespace {
QString Oddelovac() { return UserNumberFormat().decimalSeparator; }

QString Cislo(double a, int aMist) {
    QString s = QString::number(a, 'f', aMist);
    return s.replace(QLatin1Char('.'), Oddelovac());
}

const QHash<QChar, QChar>& TabulkaDiakritiky() {
    // Built on the first call and reused afterwards; C++ runs the initialiser once even when
    // threads meet here.
    static const QHash<QChar, QChar> t = [] {
        const char* radky[][2] = {
            {"A", "ÁÂÄĂĄ"}, {"C", "ÇĆČ"}, {"D", "ĎĐ"},  {"E", "ÉËĘĚ"}, {"I", "ÍÎ"},   {"L", "ĹĽŁ"}, {"N", "ŃŇ"},
            {"O", "ÓÔÖŐ"},  {"R", "ŔŘ"},  {"S", "ŚŞŠ"}, {"T", "ŢŤ"},   {"U", "ÚÜŮŰ"}, {"Y", "Ý"},   {"Z", "ŹŻŽ"},
            {"a", "áâäăą"}, {"c", "çćč"}, {"d", "ďđ"},  {"e", "éëęě"}, {"i", "íî"},   {"l", "ĺľł"}, {"n", "ńň"},
            {"o", "óôöő"},  {"r", "ŕř"},  {"s", "śşš"}, {"t", "ţť"},   {"u", "úüůű"}, {"y", "ý"},   {"z", "źżž"},
        };
        QHash<QChar, QChar> h;
        for (const auto& r : radky)
            for (QChar c : QString::fromUtf8(r[1])) h.insert(c, QLatin1Char(r[0][0]));
        return h;
    }();
    return t;
}
}  // namespace

QString GpsLatitudeHemisphere(double aLatitude) { return aLatitude >= 0 ? QStringLiteral("N") : QStringLiteral("S"); }
QString GpsLongitudeHemisphere(double aLongitude) {
    return aLongitude >= 0 ? QStringLiteral("E") : QStringLiteral("W");
}

QString FormatGpsCoordinate(double aValue, int aForm) {
    if (aForm == 1) return Cislo(aValue, 6) + QChar(0x00B0);
    // The sign is kept apart because the degrees may print as 0: -0.5 in form 2 gives -0°
    // 30.0000'.
    const QString znamenko = aValue < 0 ? QStringLiteral("-") : QString();
    const double a = std::abs(aValue);
    if (aForm == 2) {
        // Whole units of the last printed decimal first, so that the rounding carries.
        const double celkem = std::round(a * 60 * 1e4);
        // 49.99999999 makes 30000000 units of 0.0001 minute, which split into 50 degrees and 0
        // minutes.
        const double stupne = std::floor(celkem / (60 * 1e4));
        const double minuty = (celkem - stupne * 60 * 1e4) / 1e4;
        return znamenko + Cislo(stupne, 0) + QChar(0x00B0) + QLatin1Char(' ') + Cislo(minuty, 4) + QLatin1Char('\'');
    }
    // Here the unit is 0.00001 second: 1.5 makes 540000000 of them, split into 1 degree, 30
    // minutes and 0 seconds.
    const double celkem = std::round(a * 3600 * 1e5);
    const double stupne = std::floor(celkem / (3600 * 1e5));
    const double zbytek = celkem - stupne * 3600 * 1e5;
    const double minuty = std::floor(zbytek / (60 * 1e5));
    const double sekundy = (zbytek - minuty * 60 * 1e5) / 1e5;
    return znamenko + Cislo(stupne, 0) + QChar(0x00B0) + QLatin1Char(' ') + Cislo(minuty, 0) + QStringLiteral("' ") +
           Cislo(sekundy, 5) + QLatin1Char('"');
}

// Collects runs of number characters; the character that ends a run decides its unit: ' for
// minutes, " for seconds, anything else for degrees. N49°30'36" gives 49 + 30/60 + 36/3600 =
// 49.51.
double ParseGpsCoordinate(const QString& aText) {
    const QString odd = Oddelovac();
    QString t = aText.toUpper();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('.'), odd).replace(QLatin1Char(','), odd);
    // 0 means that no hemisphere letter was found, and the number then keeps its own sign.
    int znamenko = 0;
    while (!t.isEmpty() && QStringLiteral("NESW").contains(t[0])) {
        znamenko = (t[0] == QLatin1Char('S') || t[0] == QLatin1Char('W')) ? -1 : 1;
        t.remove(0, 1);
    }
    // Ends the last run, which the loop would otherwise never store: a plain 49.5 counts as
    // degrees through it.
    t += QLatin1Char('x');
    const QString mnozina = QStringLiteral("0123456789+-") + odd;
    double stupne = 0, minuty = 0, sekundy = 0;
    QString beh;
    const tNumberFormat format = UserNumberFormat();
    for (QChar c : t) {
        if (mnozina.contains(c)) {
            beh += c;
            continue;
        }
        double v;
        if (!beh.isEmpty() && TryStrToFloat(beh, format, v)) {
            if (c == QLatin1Char('\''))
                minuty = v;
            else if (c == QLatin1Char('"'))
                sekundy = v;
            else
                stupne = v;
        }
        beh.clear();
    }
    const double r = stupne + minuty / 60 + sekundy / 3600;
    return znamenko ? r * znamenko : r;
}

bool SplitGpsText(const QString& aText, QString& aLatitudeText, QString& aLongitudeText, QString& aErrorMessage) {
    // aText must not be one of the output strings, since they are emptied before it is read.
    aLatitudeText.clear();
    aLongitudeText.clear();
    aErrorMessage.clear();
    QString t = aText.left(aText.indexOf(QChar(13)) < 0 ? aText.size() : aText.indexOf(QChar(13)));
    t = t.toUpper();
    // The labels go before the character check, which would refuse their letters.
    t.remove(QStringLiteral("LOC:")).remove(QStringLiteral("GPS:"));
    t = t.trimmed();
    const QString povolene = QStringLiteral("0123456789,.; -NE") + QChar(0x00B0) + QStringLiteral("'\"");
    for (QChar c : t)
        if (!povolene.contains(c)) {
            aErrorMessage =
                QStringLiteral("GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (%1).").arg(c);
            return false;
        }
    const auto pocet = [&](QChar c) { return t.count(c); };
    // A lone comma separates, but two or more are taken as decimal commas: in "49,5 14,2" the
    // single space becomes the semicolon instead.
    if (pocet(QLatin1Char(',')) == 1 && pocet(QLatin1Char(';')) == 0) t.replace(QLatin1Char(','), QLatin1Char(';'));
    if (pocet(QLatin1Char(' ')) == 1 && pocet(QLatin1Char(';')) == 0) t.replace(QLatin1Char(' '), QLatin1Char(';'));
    // The message stays empty here, which tells this failure from an unreadable character.
    if (pocet(QLatin1Char(';')) != 1) return false;
    const int i = t.indexOf(QLatin1Char(';'));
    aLatitudeText = t.left(i).trimmed();
    aLongitudeText = t.mid(i + 1).trimmed().left(255);
    return true;
}

void StripDiacriticsChar(QChar& aCh) {
    if (aCh.unicode() < 128) return;
    // A character without an entry becomes a dash, so the length never changes.
    aCh = TabulkaDiakritiky().value(aCh, QLatin1Char('-'));
}

void StripDiacriticsInPlace(QString& aText) {
    for (QChar& c : aText) StripDiacriticsChar(c);
}

QString StripDiacritics(const QString& aText) {
    QString s = aText;
    StripDiacriticsInPlace(s);
    return s;
}
