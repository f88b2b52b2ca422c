#pragma once
// Numbers typed into numeric fields: every field accepts an arithmetic
// expression (a sum of lengths as well as a plain number), written with the
// user's locale decimal separator.
#include <QString>

/// Evaluates the text as an arithmetic expression. Spaces, no-break spaces
/// and the locale's thousands separator are removed first. A malformed
/// expression, or one whose value is not a finite number, raises tQuvError
/// "Chyba při zpracování matematického výrazu "<cleaned text>": <reason>".
double EvaluateExpression(const QString& text);

/// EvaluateExpression of the trimmed text; any failure gives 0.
double EvaluateExpressionOrZero(const QString& text);
