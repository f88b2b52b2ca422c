/*
 * Replaces the unit that ends a label and quotes values for report variables.
 */
#include "core/dialog_text.h"

QString LabelWithLengthUnit(const QString& caption, bool millimetres) {
    QString s = caption;
    const bool colon = s.endsWith(u':');
    if (colon) s.chop(1);
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    // "Width [m]:" in millimetres shrinks to "Width" and comes back as "Width [mm]:". A "]"
    // without any "[" before it stays in the caption.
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
