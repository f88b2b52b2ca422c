/*
 * Reduces whatever is drawn on it to straight segments or single points and compares these with
 * one rectangle. Chains, ellipses and arcs are cut into pieces that go through TestujUsecku, as
 * Line does, while Point compares its coordinates directly. All of them share the flag fJeUvnitr:
 * once set it makes later calls return at once, so it must be cleared with Reset between elements
 * or the next one inherits the hit.
 */
#include "canvas/hit_test_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/plane_geometry.h"

namespace {
constexpr int kUsekuElipsy = 100;
}

// The corners may come in any order; the range tests below rely on fX1 <= fX2 and fY1 <= fY2.
tTestCanvas::tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno* aPlatno)
    : tUniCanvas(aPlatno), fX1(std::min(aX1, aX2)), fY1(std::min(aY1, aY2)), fX2(std::max(aX1, aX2)),
      fY2(std::max(aY1, aY2)) {}

bool tTestCanvas::TestujUsecku(double x1, double y1, double x2, double y2) {
    if (fJeUvnitr) return true;
    // A segment wholly beside the rectangle neither crosses nor lies in it.
    if ((x1 < fX1 && x2 < fX1) || (x1 > fX2 && x2 > fX2) || (y1 < fY1 && y2 < fY1) || (y1 > fY2 && y2 > fY2))
        return false;
    const double hrany[4][4] = {
        {fX1, fY1, fX2, fY1}, {fX2, fY1, fX2, fY2}, {fX2, fY2, fX1, fY2}, {fX1, fY2, fX1, fY1}};
    for (const auto& h : hrany) {
        double x, y;
        if (IntersectSegments(x1, y1, x2, y2, h[0], h[1], h[2], h[3], x, y, nullptr, nullptr, false)) {
            fJeUvnitr = true;
            return true;
        }
    }
    // With no edge crossed the segment is wholly inside or wholly outside, so both ends are
    // compared, borders included.
    fJeUvnitr = x1 >= fX1 && x1 <= fX2 && y1 >= fY1 && y1 <= fY2 && x2 >= fX1 && x2 <= fX2 && y2 >= fY1 &&
                y2 <= fY2;
    return fJeUvnitr;
}

void tTestCanvas::Line(double x1, double y1, double x2, double y2) {
    if (!fJeUvnitr) TestujUsecku(x1, y1, x2, y2);
}

void tTestCanvas::Point(double x1, double y1) {
    if (fJeUvnitr) return;
    fJeUvnitr = x1 >= fX1 && x1 <= fX2 && y1 >= fY1 && y1 <= fY2;
}

void tTestCanvas::TestujRetez(const tVectorD2* Body, int32_t PocetBodu, bool aUzavreny) {
    if (fJeUvnitr || !Body || PocetBodu <= 0) return;
    if (PocetBodu == 1) {
        TestujUsecku(Body[0].X, Body[0].Y, Body[0].X, Body[0].Y);
        return;
    }
    // An open line is tested along the segments it draws only: a chord from its last point back to
    // the first is never drawn, so a rectangle in the mouth of an L or a U does not touch it.
    const int32_t usecek = aUzavreny ? PocetBodu : PocetBodu - 1;
    for (int32_t i = 0; i < usecek && !fJeUvnitr; ++i) {
        const tVectorD2& a = Body[i];
        // The index wraps to 0 after the last point, which happens only for a closed chain.
        const tVectorD2& b = Body[i + 1 < PocetBodu ? i + 1 : 0];
        TestujUsecku(a.X, a.Y, b.X, b.Y);
    }
}

void tTestCanvas::PolyLine(const tVectorD2* Body, int32_t PocetBodu) { TestujRetez(Body, PocetBodu, false); }

void tTestCanvas::Polygon(const tVectorD2* Body, int32_t PocetBodu) { TestujRetez(Body, PocetBodu, true); }

void tTestCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    if (fJeUvnitr) return;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, a = (x2 - x1) / 2, b = (y2 - y1) / 2;
    double px = cx + a, py = cy;
    for (int k = 1; k <= kUsekuElipsy && !fJeUvnitr; ++k) {
        // The angle is computed from k, not summed up, so k = 100 gives a full turn and closes the
        // outline.
        const double t = 2 * std::numbers::pi * k / kUsekuElipsy;
        const double qx = cx + a * std::cos(t), qy = cy + b * std::sin(t);
        TestujUsecku(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void tTestCanvas::Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                      double EndAngle) {
    if (fJeUvnitr) return;
    // An arc running past angle zero gets its end moved one turn on: 3π/2 to π/2 becomes 3π/2 to
    // 5π/2, a sweep of π.
    if (StartAngle > EndAngle) EndAngle += 2 * std::numbers::pi;
    double px = CenterX + RadiusX * std::cos(StartAngle), py = CenterY + RadiusY * std::sin(StartAngle);
    for (int k = 1; k <= kUsekuElipsy && !fJeUvnitr; ++k) {
        const double t = StartAngle + (EndAngle - StartAngle) * k / kUsekuElipsy;
        const double qx = CenterX + RadiusX * std::cos(t), qy = CenterY + RadiusY * std::sin(t);
        TestujUsecku(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}
