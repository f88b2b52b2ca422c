#pragma once
// The common frame of the drawing tools' lines in the 3D views: drawn only
// in the bodies' and shadows' passes, when shown in 3D with a colour and not
// as wire outlines, in the tool's 3D colour, moved to the element's place.
#include <functional>

#include "core/colour_conversions.h"

class tPlatno;

/// Runs aKresli in the frame moved to (x, aVyska, -y) and turned by aUhelDeg
/// about the vertical axis, when the line is to be drawn in this pass; the
/// matrix and texturing are put back afterwards, also on failure.
void KresliCaruNastroje3D(tPlatno& Kde, bool aZobrazitVe3D, TAlphaColor aBarva3DBgra, double x, double aVyska, double y,
                          double aUhelDeg, const std::function<void()>& aKresli);
