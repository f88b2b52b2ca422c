#pragma once
// Line width codes of line styles and the text that shows them.
#include <QString>
#include <cstdint>

/// Width codes with a meaning of their own; 1 to 12 index the base widths.
inline constexpr uint8_t ktcVlasova = 0;
inline constexpr uint8_t ktcSmisena = 252;
inline constexpr uint8_t ktcDlePrvku = 253;
inline constexpr uint8_t ktcDleVrstvy = 254;

/// The text of a width code: "vlasová", "dle vrstvy", "dle prvku", empty for
/// mixed widths, otherwise the width on paper in millimetres ("0,35 mm"),
/// thinned by sqrt(scale / 100) for a positive scale. Codes without a width
/// (13 to 251, 255) give an empty text.
QString LineWidthText(uint8_t code, double scale);
