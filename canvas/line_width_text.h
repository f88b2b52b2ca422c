#pragma once
// Line width codes of line styles and the text that shows them.
#include <QString>
#include <array>
#include <cstdint>

/// Widths on paper in hundredths of a millimetre of the width codes 1 to 12;
/// index 0 (the hairline) holds 0.
inline constexpr std::array<int32_t, 13> TloustkyCarProKody = {0, 9, 13, 18, 25, 35, 50, 70,
                                                               100, 140, 200, 280, 400};

/// Width codes with a meaning of their own.
inline constexpr uint8_t ktcVlasova = 0;
inline constexpr uint8_t ktcSmisena = 252;
inline constexpr uint8_t ktcDlePrvku = 253;
inline constexpr uint8_t ktcDleVrstvy = 254;

/// The text of a width code: "vlasová", "dle vrstvy", "dle prvku", empty for
/// mixed widths, otherwise the width in millimetres ("0,35 mm"), thinned by
/// sqrt(scale / 100) for a positive scale. Codes without a width (13 to 251,
/// 255) give an empty text.
QString LineWidthText(uint8_t code, double scale);
