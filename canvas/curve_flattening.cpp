#include "canvas/curve_flattening.h"

namespace {

// 2^10 chords per curve are far finer than any device needs.
constexpr int kMaxDepth = 10;

/// Squared distance of the control point from the line through the chord;
/// the chord must not be of zero length.
double SqrDistanceToChord(double px, double py, double ax, double ay, double bx, double by) {
    const double d2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return cross * cross / d2;
}

void Flatten(tPlatno* Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy, double ex,
             double ey, double Tolerance, tSegmentCallback Callback, int depth) {
    const bool zeroChord = x0 == ex && y0 == ey;
    if (!zeroChord && Tolerance > 0 && depth < kMaxDepth &&
        SqrDistanceToChord(cx, cy, x0, y0, ex, ey) > Tolerance) {
        // de Casteljau at t = 0.5
        const double ax = (x0 + cx) / 2, ay = (y0 + cy) / 2;
        const double bx = (cx + ex) / 2, by = (cy + ey) / 2;
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        Flatten(Kde, Ctx, Index, x0, y0, ax, ay, mx, my, Tolerance, Callback, depth + 1);
        Flatten(Kde, Ctx, Index, mx, my, bx, by, ex, ey, Tolerance, Callback, depth + 1);
        return;
    }
    Callback(Kde, Ctx, Index, x0, y0, ex, ey);
}

}  // namespace

void FlattenQuadraticBezier(tPlatno* Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy,
                            double ex, double ey, double Tolerance, tSegmentCallback Callback) {
    Flatten(Kde, Ctx, Index, x0, y0, cx, cy, ex, ey, Tolerance, Callback, 0);
}
