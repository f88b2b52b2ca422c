#pragma once
// Mixing of window colours for lightened and faded drawing and grid cells.
#include "core/colour_conversions.h"

/// Each channel of a moved towards b by the percentage (0: a, 100: b; the
/// percentage is clamped to 0..100), the integer part of the weighted mean;
/// system colours are resolved first and the top byte of the result is 0.
TColor MixColours(TColor a, TColor b, int percent);
