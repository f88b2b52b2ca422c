#pragma once
// The colour modes of a 3D view: per kind of content (plants, terrain,
// everything else) a brightness range and a standard, grey or white mode,
// applied to every colour an element sets through OpenGL and, where the
// driver's pixel transfer can be trusted, to the textures uploaded after.
#include <cstdint>

#include "core/colour_conversions.h"

class tPlatno;

/// Kinds of content with their own colour mode.
inline constexpr int32_t kGlBarvyRostliny = 0;
inline constexpr int32_t kGlBarvyTeren = 1;
inline constexpr int32_t kGlBarvyOstatni = 2;
inline constexpr int32_t kGlBarvySede = 3;  ///< always grey, whatever the settings

/// Sets the target's colour transform for a kind of content (the settings
/// come from Kde.Vykres); vynutitStandardni resets it to no change. The GL
/// pixel transfer follows unless the target has to work around it.
void PrepareGlColourMode(tPlatno& Kde, int32_t druh, bool vynutitStandardni);
/// A BGRA colour as the transform changes it (for colours that do not go
/// through the GL colour, such as pictures).
TAlphaColor ApplyGlColourTransform(const tPlatno& Kde, TAlphaColor bgra);
/// Sets the current GL colour through the transform.
void SetGlColourRgb(const tPlatno& Kde, uint8_t r, uint8_t g, uint8_t b);
/// The same for a packed RGB colour (red in the lowest byte).
void SetGlColour(const tPlatno& Kde, TColor rgb);
/// The same for a BGRA colour (blue in the lowest byte, alpha in the highest); the alpha is kept.
void SetGlColourBgra(const tPlatno& Kde, TAlphaColor bgra);
