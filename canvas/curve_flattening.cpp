#include "canvas/curve_flattening.h"

#include <cmath>

#include "canvas/drawing_target.h"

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

/// The plan rectangle outside which a curve piece is not split, or none.
struct tViditelne {
    bool fMa = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    /// Whether the piece's control triangle, which holds it, lies wholly outside.
    bool Mimo(double x0, double y0, double cx, double cy, double ex, double ey) const {
        return fMa && ((x0 < x1 && cx < x1 && ex < x1) || (x0 > x2 && cx > x2 && ex > x2) ||
                       (y0 < y1 && cy < y1 && ey < y1) || (y0 > y2 && cy > y2 && ey > y2));
    }
};

void Flatten(tPlatno* Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy, double ex, double ey,
             double Tolerance, tSegmentCallback Callback, int depth, const tViditelne& v) {
    const bool zeroChord = x0 == ex && y0 == ey;
    if (!zeroChord && Tolerance > 0 && depth < kMaxDepth && SqrDistanceToChord(cx, cy, x0, y0, ex, ey) > Tolerance &&
        !v.Mimo(x0, y0, cx, cy, ex, ey)) {
        // de Casteljau at t = 0.5
        const double ax = (x0 + cx) / 2, ay = (y0 + cy) / 2;
        const double bx = (cx + ex) / 2, by = (cy + ey) / 2;
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        Flatten(Kde, Ctx, Index, x0, y0, ax, ay, mx, my, Tolerance, Callback, depth + 1, v);
        Flatten(Kde, Ctx, Index, mx, my, bx, by, ex, ey, Tolerance, Callback, depth + 1, v);
        return;
    }
    Callback(Kde, Ctx, Index, x0, y0, ex, ey);
}

}  // namespace

void FlattenQuadraticBezier(tPlatno* Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy,
                            double ex, double ey, double Tolerance, tSegmentCallback Callback) {
    Flatten(Kde, Ctx, Index, x0, y0, cx, cy, ex, ey, Tolerance, Callback, 0, tViditelne{});
}

void FlattenVisibleQuadraticBezier(tPlatno& Kde, void* Ctx, int Index, double x0, double y0, double cx, double cy,
                                   double ex, double ey, double Tolerance, tSegmentCallback Callback) {
    tViditelne v;
    if (Kde.LimX2 > Kde.LimX1 && Kde.LimY2 > Kde.LimY1 && std::fabs(Kde.fKX) > 0) {
        // a thick pen reaches a little beyond the chord
        const double okraj = 16 / std::fabs(Kde.fKX);
        v = {true, Kde.LimX1 - okraj, Kde.LimY1 - okraj, Kde.LimX2 + okraj, Kde.LimY2 + okraj};
    }
    Flatten(&Kde, Ctx, Index, x0, y0, cx, cy, ex, ey, Tolerance, Callback, 0, v);
}
