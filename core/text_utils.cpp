/*
 * Text helpers without shared state: Czech year counts, splitting and joining, notes in
 * parentheses, comparison, removal of accents and cleaning of file names. They return their result
 * as a new value; TakeToken alone also changes the text it is given. Digits are recognised as
 * ASCII only, both in the natural order and in the stripping of a trailing number.
 */
#include "core/text_utils.h"

#include <cstdlib>

namespace {

QString YearsForm(int64_t n) {
    // The form follows the size without the sign, so -3 gives "-3 roky", while 0 and 21 take
    // "let". Both callers pass at most 32 bits, so the negation cannot overflow.
    const int64_t a = n < 0 ? -n : n;
    const QString number = QString::number(n);
    if (a == 1) return number + QStringLiteral(" rok");
    if (a >= 2 && a <= 4) return number + QStringLiteral(" roky");
    return number + QStringLiteral(" let");
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// A run of digits as a 64-bit number; a run that does not fit counts as 0.
int64_t DigitRunValue(QStringView run) {
    int64_t v = 0;
    for (QChar c : run) {
        const int d = c.unicode() - u'0';
        // Tested before the multiplication, so v * 10 + d never exceeds the 64-bit range.
        if (v > (INT64_MAX - d) / 10) return 0;
        v = v * 10 + d;
    }
    return v;
}

}  // namespace

QString RepeatChar(int count, QChar ch) { return count <= 0 ? QString() : QString(count, ch); }

QString DefaultIfEmpty(const QString& a, const QString& b) { return a.isEmpty() ? b : a; }

QString TakeToken(QString& text, QChar separator) {
    // Repeated calls walk through a list: "a;b" gives "a" and leaves "b", then gives "b" and
    // leaves nothing. After "a;" the rest is empty as well, so a loop that stops on empty text
    // does not see a last empty token.
    const qsizetype p = text.indexOf(separator);
    QString token;
    if (p < 0) {
        token = text;
        text.clear();
    } else {
        token = text.left(p);
        text.remove(0, p + 1);
    }
    return token;
}

QString TextBeforeParenthesis(const QString& text) {
    // The space is part of the mark, so "f(x)" stays whole, and with several notes the cut is at
    // the first.
    const qsizetype p = text.indexOf(QStringLiteral(" ("));
    return p < 0 ? text : text.left(p);
}

QString SetParenthesisNote(const QString& text, const QString& note) {
    // The old note goes first, so notes replace each other and do not pile up; an empty note just
    // removes the old one.
    QString out = TextBeforeParenthesis(text);
    if (!note.isEmpty()) out += QStringLiteral(" (") + note + QStringLiteral(")");
    return out;
}

QString FormatYears(int16_t n) { return YearsForm(n); }

QString YearsText(int32_t n) { return YearsForm(n); }

QString YesNoText(bool flag) { return flag ? QStringLiteral("Ano") : QStringLiteral("Ne"); }

QString JoinNonEmpty(const QStringList& texts, const QString& separator) {
    QString out;
    bool first = true;
    for (const QString& t : texts) {
        // Skipped before any separator is added, so "a", "" and "b" joined with ", " give "a, b".
        if (t.isEmpty()) continue;
        if (!first) out += separator;
        out += t;
        first = false;
    }
    return out;
}

QString TabSeparatedLine(const QStringList& cells) {
    QStringList safe;
    safe.reserve(cells.size());
    for (QString t : cells) {
        // The pair goes first so that it becomes one space; the loop below would make two of it.
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        // No tab may stay inside a cell, as it would shift the columns after it.
        for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) t.replace(c, QLatin1Char(' '));
        safe << t;
    }
    return safe.join(QLatin1Char('\t'));
}

double PrefixSimilarity(const QString& a, const QString& b) {
    // Two empty texts count as equal; settling them here also avoids dividing by zero below.
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty() ? 1.0 : 0.0;
    const QString ua = a.toUpper();
    const QString ub = b.toUpper();
    // Lengths come from the upper-case copies, since upper-casing can lengthen a text, as with the
    // German sharp s.
    const qsizetype n = std::min(ua.size(), ub.size());
    qsizetype common = 0;
    while (common < n && ua[common] == ub[common]) ++common;
    // Divided by the longer length, so extra text lowers the result: "Okno" and "okna 2" share 3
    // of 6 characters, which gives 0.5.
    return double(common) / double(std::max(ua.size(), ub.size()));
}

int CompareTextNatural(const QString& a, const QString& b) {
    // An empty text sorts before any other.
    if (a.isEmpty() || b.isEmpty()) return Sign(a.compare(b, Qt::CaseInsensitive));
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        // Once one text is used up, the rest decides: "a" comes before "a1", and two texts used up
        // together are equal.
        if (i >= a.size() || j >= b.size())
            return Sign(QStringView(a).mid(i).compare(QStringView(b).mid(j), Qt::CaseInsensitive));
        const QChar ca = a[i++];
        const QChar cb = b[j++];
        if (IsAsciiDigit(ca) && IsAsciiDigit(cb)) {
            // The indexes have already passed the first digit, so each run starts one back. Whole
            // runs are compared as numbers, which puts "a2" before "a10".
            const qsizetype si = i - 1;
            const qsizetype sj = j - 1;
            while (i < a.size() && IsAsciiDigit(a[i])) ++i;
            while (j < b.size() && IsAsciiDigit(b[j])) ++j;
            const QStringView ra = QStringView(a).mid(si, i - si);
            const QStringView rb = QStringView(b).mid(sj, j - sj);
            if (ra != rb) {
                const int64_t va = DigitRunValue(ra);
                const int64_t vb = DigitRunValue(rb);
                // Runs of equal value count as the same, so "a07" and "a7" can give 0. A result of
                // 0 therefore does not mean identical texts, and letter case is ignored too.
                if (va != vb) return va < vb ? -1 : 1;
            }
            continue;
        }
        if (ca != cb) {
            const int r = QStringView(&ca, 1).compare(QStringView(&cb, 1), Qt::CaseInsensitive);
            if (r != 0) return Sign(r);
        }
    }
}

QString RemoveDiacritics(const QString& text) {
    if (text.isEmpty()) return text;
    // Decomposition splits an accented letter into its base and separate marks, which the loop
    // drops. Letters with no decomposition, such as "ł", remain as they are.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining) continue;
        out += c;
    }
    return out;
}

QString LowerFirstChar(const QString& text) {
    if (text.isEmpty()) return text;
    QString out = text;
    out[0] = out[0].toLower();
    return out;
}

QString StripTrailingNumber(const QString& text) {
    // Only digits at the very end go: "Okno 12" gives "Okno", "Okno 1.5" gives "Okno 1." and "12"
    // gives an empty text. The trim also removes spaces at the start.
    qsizetype n = text.size();
    while (n > 0 && IsAsciiDigit(text[n - 1])) --n;
    return text.left(n).trimmed();
}

QString MakeValidFileName(const QString& text) {
    QString out = text;
    // Replaces one character with one, choosing a similar sign where there is one: "a:b*" becomes
    // "a-b.". Control characters are left in place.
    for (QChar& c : out) {
        switch (c.unicode()) {
            case u'\\':
            case u'/':
            case u'?':
            case u'<':
            case u'>':
            case u'|': c = u'_'; break;
            case u':': c = u'-'; break;
            case u'*': c = u'.'; break;
            case u'"': c = u'\''; break;
            default: break;
        }
    }
    return out;
}

QString ReplaceInvalidFileNameChars(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Here every replaced character becomes an underscore, control characters included, so
        // "a:b*" gives "a_b_" and different names can end up the same.
        if (u < 32 || u == u'\\' || u == u'/' || u == u':' || u == u'*' || u == u'?' || u == u'"' || u == u'<' ||
            u == u'>' || u == u'|')
            c = u'_';
    }
    return out;
}
