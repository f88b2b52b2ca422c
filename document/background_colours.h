#pragma once
// Colours drawn against a background that may be swapped (a dark view):
// white stands for the background, and the background colour for white.
#include "core/colour_conversions.h"

/// b when a is white; white when a equals b; otherwise a.
constexpr TColor ColourAgainstBackground(TColor a, TColor b) {
    constexpr TColor kBila = 0xFFFFFF;
    if (a == kBila) return b;
    if (a == b) return kBila;
    return a;
}

/// The same for a BGRA colour a (turned into a window colour first).
constexpr TColor ColourAgainstBackgroundBgra(TAlphaColor a, TColor b) {
    return ColourAgainstBackground(BgraToColor(a), b);
}
