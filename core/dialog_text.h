#pragma once
// Text helpers of dialogs: the length unit at the end of a label, and the
// values of printed reports' variables.
#include <QString>

/// A label's caption ending with the length unit: a trailing ":" and a
/// trailing "[...]" group (with the blanks before them) are removed, then
/// " [mm]" or " [m]" is appended (without the space when nothing is left)
/// and the ":" again when there was one.
QString LabelWithLengthUnit(const QString& caption, bool millimetres);

/// A report variable's value as the report engine's text expression: every
/// ' doubled and the whole enclosed in '.
QString ReportTextVariableValue(const QString& value);
/// ReportTextVariableValue of "y" or "n".
QString ReportBoolVariableValue(bool flag);
