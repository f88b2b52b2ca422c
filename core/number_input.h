#pragma once
// What the number fields of every dialog read and show, independent of the
// widgets: the two error messages, integer parsing, the text of a real number
// in the user's locale format and the range message.
#include <QString>
#include <cstdint>
#include <optional>

/// "Hodnota (celé číslo) je chybně zadána."
QString IntegerValueMessage();
/// "Hodnota (desetinné číslo) je chybně zadána."
QString FloatValueMessage();
/// "Vámi zadaná hodnota (value) je mimo povolený rozsah (min - max)." with
/// the numbers in the user's locale, thousands separated, two decimals.
QString FloatRangeMessage(double value, double minimum, double maximum);
/// "Se zadanou hodnotou by se prvky dostaly dál než milion kilometrů od
/// počátku souřadnic; zadejte menší hodnotu." (a value that would take
/// elements beyond the plan's reach).
QString CoordinateReachMessage();

/// A decimal Int32 (optionally signed); nothing for any other text,
/// including an empty one and a number out of range.
std::optional<int32_t> ParseInteger(const QString& text);

/// A real number as edits show it: the user's locale decimal separator, no
/// thousands separators, up to 15 significant digits, no trailing zeros.
QString FormatFloatForEdit(double value);
