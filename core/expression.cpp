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

/// The parser's fault in the program's words, with its place in the text
/// counted from 1 where the parser knows it.
QString Duvod(const mu::Parser::exception_type& e) {
    const int pozice = e.GetPos() + 1;
    auto naPozici = [pozice](const char* co) {
        return pozice > 0 ? QStringLiteral("%1 na %2. znaku").arg(QString::fromUtf8(co)).arg(pozice)
                          : QString::fromUtf8(co);
    };
    switch (e.GetCode()) {
        case mu::ecUNEXPECTED_OPERATOR: return naPozici("nečekaný operátor");
        case mu::ecUNEXPECTED_ARG_SEP: return naPozici("nečekaný oddělovač");
        case mu::ecUNEXPECTED_ARG:
        case mu::ecUNEXPECTED_VAL: return naPozici("nečekané číslo");
        case mu::ecUNEXPECTED_PARENS: return naPozici("nečekaná závorka");
        case mu::ecMISSING_PARENS: return QStringLiteral("chybí závorka");
        case mu::ecUNEXPECTED_FUN: return naPozici("nečekaná funkce");
        case mu::ecUNEXPECTED_EOF: return QStringLiteral("výraz končí předčasně");
        case mu::ecTOO_MANY_PARAMS: return naPozici("příliš mnoho hodnot funkce");
        case mu::ecTOO_FEW_PARAMS: return naPozici("příliš málo hodnot funkce");
        case mu::ecEMPTY_EXPRESSION: return QStringLiteral("výraz je prázdný");
        case mu::ecIDENTIFIER_TOO_LONG:
        case mu::ecEXPRESSION_TOO_LONG: return QStringLiteral("výraz je příliš dlouhý");
        default: return naPozici("neznámý znak nebo název");
    }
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
        RaiseExpressionError(cleaned, Duvod(e));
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
