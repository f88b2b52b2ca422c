/*
 * Computes corner points in plan coordinates, turns them about a centre where needed, and passes
 * them to the target's UniCanvas; without a canvas the functions that draw on a target do nothing.
 * Both arrow functions share ArrowWings for the head. The two curve functions work differently:
 * one steps a Bezier curve in integers straight onto a QPainter, the other evaluates a parabola
 * and leaves the drawing of its pieces to a callback.
 */
#include "canvas/shape_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"

void RotatedBoxCorners(double cx, double cy, double x, double y, double w, double h, double a,
                       std::array<tVectorD2, 4>& corners) {
    corners = {{{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}}};
    RotatePointsAround(cx, cy, a, corners);
}

void RotatedRectPolygon(double cx, double cy, double w, double h, double a, bool closed,
                        std::vector<tVectorD2>& points, int32_t& count) {
    count = closed ? 5 : 4;
    points = {{cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}, {cx + w / 2, cy - h / 2}, {cx - w / 2, cy - h / 2}};
    if (closed) points.push_back(points[0]);
    RotatePointsAround(cx, cy, a, points);
}

void DrawRotatedRectangle(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2,
                          double a) {
    if (!target.UniCanvas) return;
    tVectorD2 c[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {}};
    if (a != 0)
        for (int i = 0; i < 4; ++i) RotatePointAround(cx, cy, c[i].X, c[i].Y, a);
    // The closing point is copied only after the turn, so it matches the turned first corner
    // exactly.
    c[4] = c[0];
    target.UniCanvas->PolyLine(c, 5);
}

void DrawRotatedLine(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a) {
    if (!target.UniCanvas) return;
    if (a != 0) {
        RotatePointAround(cx, cy, x1, y1, a);
        RotatePointAround(cx, cy, x2, y2, a);
    }
    target.UniCanvas->Line(x1, y1, x2, y2);
}

void FillBoxBands(tPlatno& target, double x0, double y0, double W, double H, double L, double R, double T, double B,
                  double a) {
    if (!target.UniCanvas) return;
    const double s = a == 0 ? 0 : std::sin(a), c = a == 0 ? 1 : std::cos(a);
    // Corners are given relative to the box's upper left corner, with y negative downwards, then
    // turned and moved to the target.
    auto band = [&](std::array<tVectorD2, 4> p) {
        for (tVectorD2& q : p) LocalToGlobalPoint(x0, y0, q.X, q.Y, s, c, q.X, q.Y);
        target.UniCanvas->Polygon(p.data(), 4);
    };
    // Neighbouring bands share the slanted edge from outer to inner corner: with L = 1 and T = 2
    // it runs from (-1, 2) to (0, 0). Where T is 0 the left band ends square at (-1, 0) and no top
    // band is drawn.
    if (L > 0) band({{{-L, T}, {0, 0}, {0, -H}, {-L, -H - B}}});
    if (R > 0) band({{{W + R, T}, {W + R, -H - B}, {W, -H}, {W, 0}}});
    if (T > 0) band({{{-L, T}, {W + R, T}, {W, 0}, {0, 0}}});
    if (B > 0) band({{{-L, -H - B}, {0, -H}, {W, -H}, {W + R, -H - B}}});
}

namespace {

/// The two wings of a head at (x1, y1): the line's reverse direction scaled
/// by the factor and turned by half the opening angle either way.
void ArrowWings(tUniCanvas& cv, double x0, double y0, double x1, double y1, double angleDeg, double factor) {
    // For a line from (0, 0) to (10, 0), a factor of 0.2 and 60 degrees, the reverse vector is
    // (-2, 0), and turning it by 30 degrees each way puts the wing ends at about (8.27, 1) and
    // (8.27, -1). The factor thus sets the length of the wings, not the depth of the head along
    // the line.
    const double vx = (x0 - x1) * factor, vy = (y0 - y1) * factor;
    const double h = angleDeg / 2 * std::numbers::pi / 180;
    auto turned = [&](double u) {
        return tVectorD2{x1 + vx * std::cos(u) - vy * std::sin(u), y1 + vy * std::cos(u) + vx * std::sin(u)};
    };
    const tVectorD2 p[3] = {turned(-h), {x1, y1}, turned(h)};
    cv.PolyLine(p, 3);
}

}  // namespace

void DrawArrowLine(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double factor) {
    if (!target.UniCanvas) return;
    target.UniCanvas->Line(x0, y0, x1, y1);
    ArrowWings(*target.UniCanvas, x0, y0, x1, y1, angleDeg, factor);
}

void DrawArrowHead(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double length,
                   bool withLine) {
    if (!target.UniCanvas) return;
    if (withLine) target.UniCanvas->Line(x0, y0, x1, y1);
    const double d = std::hypot(x1 - x0, y1 - y0);
    // A line without length has no direction for a head; NaN coordinates stop here as well.
    if (!(d > 0)) return;
    // A length of 5 on a line of 2 would give 2.5 and is held at 1.
    ArrowWings(*target.UniCanvas, x0, y0, x1, y1, angleDeg, std::min(length / d, 1.0));
}

void DrawQuadraticBezierInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t steps,
                            QPainter* canvas) {
    if (!canvas) return;
    const int64_t n = steps, n2 = n * n;
    QPoint last(x0, y0);
    // Positions are kept multiplied by n * n, which makes both differences whole numbers and the
    // sums free of rounding. With x = 0, 0, 16 and n = 4, X starts at 0, dX at 16 and ddX is 32; X
    // runs 16, 64, 144, 256, which gives 1, 4, 9, 16. Zero steps skip the loop and with it the
    // division.
    int64_t X = x0 * n2, dX = (2 * n - 2) * x1 + x2 - (2 * n - 1) * x0, ddX = 2 * (int64_t(x0) - 2 * x1 + x2);
    int64_t Y = y0 * n2, dY = (2 * n - 2) * y1 + y2 - (2 * n - 1) * y0, ddY = 2 * (int64_t(y0) - 2 * y1 + y2);
    for (int64_t i = 0; i < n; ++i) {
        X += dX;
        dX += ddX;
        Y += dY;
        dY += ddY;
        const QPoint p(int(X / n2), int(Y / n2));
        canvas->drawLine(last, p);
        last = p;
    }
}

void DrawCurveThroughThreePoints(tPlatno* target, double x0, double y0, double x1, double y1, double x2, double y2,
                                 tSegmentCallback callback) {
    DrawCurveThroughThreePoints(target, nullptr, x0, y0, x1, y1, x2, y2, callback);
}

void DrawCurveThroughThreePoints(tPlatno* target, void* ctx, double x0, double y0, double x1, double y1, double x2,
                                 double y2, tSegmentCallback callback) {
    if (!callback) return;
    // The parabola x0 + b*s + a*s*s meets P0 at s = 0, P1 at s = 1 and P2 at s = 2. Fifteen steps
    // of 2/15 pass s = 1 between the seventh and eighth, so P1 lies on the curve but is not an end
    // of a piece.
    const double bx = (4 * x1 - x2 - 3 * x0) / 2, by = (4 * y1 - y2 - 3 * y0) / 2;
    const double ax = (x2 - 2 * x1 + x0) / 2, ay = (y2 - 2 * y1 + y0) / 2;
    const double step = 2.0 / 15;
    double s = step, px = x0, py = y0;
    for (int i = 1; i <= 14; ++i, s += step) {
        const double qx = x0 + bx * s + ax * s * s, qy = y0 + by * s + ay * s * s;
        callback(target, ctx, i, px, py, qx, qy);
        px = qx;
        py = qy;
    }
    // The last piece takes P2 as given, so the rounding gathered in s leaves no gap at the end.
    callback(target, ctx, 15, px, py, x2, y2);
}
