#include "core/dialog_text.h"

QString TakeToken(QString& text, QChar separator) {
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        QString whole;
        whole.swap(text);
        return whole;
    }
    QString token = text.left(at);
    text.remove(0, at + 1);
    return token;
}

QString RemoveDiacritics(const QString& text) {
    if (text.isEmpty()) return text;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining) result.append(c);
    }
    return result;
}

QString LabelWithLengthUnit(const QString& caption, bool millimetres) {
    QString s = caption;
    const bool colon = s.endsWith(u':');
    if (colon) s.chop(1);
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    if (s.endsWith(u']')) {
        const qsizetype open = s.lastIndexOf(u'[');
        if (open >= 0) s.truncate(open);
        while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    }
    if (!s.isEmpty()) s += u' ';
    s += millimetres ? QStringLiteral("[mm]") : QStringLiteral("[m]");
    if (colon) s += u':';
    return s;
}

QString ReportTextVariableValue(const QString& value) {
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString ReportBoolVariableValue(bool flag) {
    return ReportTextVariableValue(flag ? QStringLiteral("y") : QStringLiteral("n"));
}
