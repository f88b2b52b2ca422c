#pragma once
// The DXF colour index table and the conversions between colour indexes and
// colours (red in the lowest byte).
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"

class tPlatno;
class tDxfLayer;

/// The 256 entries of the colour index table.
const std::array<TColor, 256>& DxfAciTable();
/// The true colour when it is not negative, else the entry of |index|;
/// 0xFFFF for an index outside 0..255.
TColor AciToColor(int32_t aIndex, int32_t aTrueColor);
/// The index 1..255 of the entry nearest to the colour (the first of equals).
int32_t NearestAciColor(TColor aColor);
/// The colour of an entity in 3D: the drawing's replacement colour when it
/// suppresses its colours in 3D, else by layer or index (0xFFFF otherwise).
TColor DxfEntityColor3D(const tPlatno& Kde, int32_t aIndex, const tDxfLayer* aLayer);
