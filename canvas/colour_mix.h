#pragma once
// Mixing of window colours for lightened and faded drawing.
#include "core/colour_conversions.h"

/// Each channel of a moved towards b by the percentage (0: a, 100: b),
/// rounded to the nearest value.
TColor MixColours(TColor a, TColor b, int percent);
