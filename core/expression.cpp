#include "core/expression.h"

#include <QLocale>
#include <cmath>
#include <muParser.h>

#include "platform/errors.h"

namespace {

[[noreturn]] void RaiseExpressionError(const QString& cleaned, const QString& reason) {
    RaiseError(QStringLiteral("Chyba při zpracování matematického výrazu \"%1\": %2").arg(cleaned, reason));
}

/// One parser per thread: building a parser defines all its operators and
/// functions, which costs far more than evaluating a typed number.
mu::Parser& ThreadParser() {
    thread_local mu::Parser parser;
    return parser;
}

}  // namespace

double EvaluateExpression(const QString& text) {
    const QLocale locale;
    QString cleaned = text;
    cleaned.remove(QChar(u' '));
    cleaned.remove(QChar(0x00A0));
    const QString group = locale.groupSeparator();
    if (!group.isEmpty()) cleaned.remove(group);

    // The parser reads numbers with a full stop. Where the locale's decimal
    // separator is another character (a comma), that character is turned into
    // a full stop and the parser separates function arguments by ";", so both
    // 1,5 and 1.5 mean one and a half there.
    QString expression = cleaned;
    const QString decimal = locale.decimalPoint();
    const bool dotDecimal = decimal == QStringLiteral(".");
    if (!dotDecimal && !decimal.isEmpty()) expression.replace(decimal, QStringLiteral("."));

    mu::Parser& parser = ThreadParser();
    double value = 0;
    try {
        parser.SetArgSep(dotDecimal ? ',' : ';');
        parser.SetExpr(expression.toStdString());
        value = parser.Eval();
        if (parser.GetNumResults() != 1) RaiseExpressionError(cleaned, QStringLiteral("výraz dává více hodnot"));
    } catch (const mu::Parser::exception_type& e) {
        RaiseExpressionError(cleaned, QString::fromStdString(e.GetMsg()));
    }
    // Division by zero and overflow give no parser error but are no number a
    // field can take.
    if (!std::isfinite(value)) RaiseExpressionError(cleaned, QStringLiteral("výsledek není konečné číslo"));
    return value;
}

double EvaluateExpressionOrZero(const QString& text) {
    try {
        return EvaluateExpression(text.trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}
