#pragma once
// The program's fixed 256-entry colour palette, its BGRA copy and the
// checker bitmap that stands for "no colour".
//
// Palette indices 0..247 are colours; 248..255 are white in `Paleta`. Where
// a palette index stands for an optional colour, 255 means no colour, which
// is why entry 255 of `PaletaBgra` is 0 and not white.
#include <QImage>
#include <array>

#include "core/colour_conversions.h"

using tPaleta = std::array<TColor, 256>;
using tPaletap = const tPaleta*;
using tPaletaBgra = std::array<TAlphaColor, 256>;

/// Palette index that stands for "no colour".
inline constexpr uint8_t kBezBarvy = 255;

namespace palette_detail {

constexpr tPaleta BuildPaleta() {
    tPaleta p{};
    constexpr TColor fixed[16] = {
        RGBColor(0, 0, 0),       RGBColor(0, 0, 175),     RGBColor(0, 160, 0),   RGBColor(0, 180, 180),
        RGBColor(160, 0, 0),     RGBColor(160, 0, 160),   RGBColor(175, 175, 20), RGBColor(160, 160, 160),
        RGBColor(80, 80, 80),    RGBColor(0, 0, 255),     RGBColor(0, 255, 0),   RGBColor(0, 255, 255),
        RGBColor(255, 0, 0),     RGBColor(255, 0, 255),   RGBColor(255, 255, 0), RGBColor(255, 255, 255)};
    for (int i = 0; i < 16; ++i) p[i] = fixed[i];
    // Colour cube: red is the slowest digit, blue the fastest.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[16 + 36 * r + 6 * g + b] = RGBColor(uint8_t(51 * r), uint8_t(51 * g), uint8_t(51 * b));
    for (int i = 0; i < 16; ++i) {
        const uint8_t grey = uint8_t(i * 255 / 15);
        p[232 + i] = RGBColor(grey, grey, grey);
    }
    for (int i = 248; i < 256; ++i) p[i] = RGBColor(255, 255, 255);
    return p;
}

constexpr tPaletaBgra BuildPaletaBgra(const tPaleta& p) {
    tPaletaBgra t{};
    for (int i = 0; i < 255; ++i) t[i] = 0xFF000000u | SwapRedBlue(uint32_t(p[i]));
    t[255] = 0;
    return t;
}

}  // namespace palette_detail

/// The palette as window colours (red in the low byte).
inline constexpr tPaleta Paleta = palette_detail::BuildPaleta();
/// The palette as opaque BGRA colours; entry 255 is 0 (no colour).
inline constexpr tPaletaBgra PaletaBgra = palette_detail::BuildPaletaBgra(Paleta);

/// Index of the palette entry nearest to the colour (smallest sum of squared
/// channel differences, system colours resolved); the lowest index wins a tie,
/// so white gives 15.
uint8_t NearestPaletteIndex(TColor c);

/// A new 8×8 24-bit bitmap: white with the top-left and bottom-right 4×4
/// squares light grey (0xCCCCCC). Tiled as a brush it is the checker pattern
/// that shows "no colour".
QImage CreateCheckerBitmap();
/// The program-wide checker bitmap, made on first use.
const QImage& CheckerBitmap();
