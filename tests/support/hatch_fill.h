#pragma once
// Fills a polygon with a hatch pattern the way an area hatching does, for
// canvas tests that need hatched pictures without the project's elements.
#include <vector>

#include "canvas/hatch_patterns.h"
#include "core/shared_types.h"

class tPlatno;

/// Each family of the pattern is cut into its lines in hatch coordinates and
/// each piece of line by the dash pattern from the line's dash origin; the
/// pieces go through the buffered hatch drawer at the scale.
void HatchFill(tPlatno& k, const tSrafovaniKompletni& vzor, const std::vector<tBod>& obrys, double meritko);
