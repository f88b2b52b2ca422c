#pragma once
// Flattening of quadratic curves into chords for every output that draws
// curved element lines (screen, print, DXF, hit test, hatching, area).
#include <cstdint>

class tPlatno;

/// Receives one straight piece of a flattened line.
using tSegmentCallback = void (*)(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2,
                                  double y2);

/// Splits the quadratic curve (x0, y0) - control (cx, cy) - (ex, ey) at its
/// middle while the squared distance of the control point from the line
/// through the chord is
/// above the tolerance (and the tolerance is above 0), and passes each chord
/// with the index to the callback. A chord of zero length is passed as is.
/// The splitting stops after a fixed depth, so hostile coordinates cannot
/// make it run for ever.
void FlattenQuadraticBezier(tPlatno* Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy,
                            double ex, double ey, double Tolerance, tSegmentCallback Callback);

/// The same for a drawing on the target: a piece whose control triangle lies
/// wholly outside the target's visible rectangle (and a margin) is not split
/// further but passed as its chord, so a curve reaching far beyond what can
/// be seen is not cut into pieces finer than a pixel there. A target without
/// a visible rectangle splits as above.
void FlattenVisibleQuadraticBezier(tPlatno& Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy,
                                   double ex, double ey, double Tolerance, tSegmentCallback Callback);
