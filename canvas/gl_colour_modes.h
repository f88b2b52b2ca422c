#pragma once
// The colour modes of a 3D view: per kind of content (plants, terrain,
// everything else) a brightness range and a normal, grey or white mode. The
// drawing target keeps the transform of the kind being drawn; every GL colour
// an element sets goes through it, and so do the textures uploaded while it
// holds (through the GL pixel transfer, unless the driver's is not trusted).
#include <cstdint>

#include "core/colour_conversions.h"

class tPlatno;

/// Kinds of content for PrepareGlColourMode.
enum : int32_t {
    GlBarvyRostliny = 0,  ///< plants
    GlBarvyTeren = 1,     ///< the terrain
    GlBarvyOstatni = 2,   ///< everything else (buildings, DXF drawings ...)
    GlBarvySede = 3       ///< grey, full range, whatever the settings say
};

/// Sets the target's colour transform for a kind of content from the
/// target's drawing settings; with aVynutitStandardni plain colours.
void PrepareGlColourMode(tPlatno& Kde, int32_t aDruh, bool aVynutitStandardni);
/// A BGRA colour as the target's transform changes it (white mode: opaque white).
TAlphaColor ApplyGlColourTransform(const tPlatno& Kde, TAlphaColor aBgra);
/// The current GL colour (opaque) through the target's transform.
void SetGlColourRgb(const tPlatno& Kde, uint8_t r, uint8_t g, uint8_t b);
/// The same from a colour with red in the lowest byte.
void SetGlColour(const tPlatno& Kde, TColor aRgb);
/// The same from a BGRA colour, its alpha kept.
void SetGlColourBgra(const tPlatno& Kde, TAlphaColor aBgra);
/// The BGRA colour the setting routines send to GL for a BGRA colour (alpha
/// kept): the transform without a GL context.
TAlphaColor GlColourThroughTransform(const tPlatno& Kde, TAlphaColor aBgra);
