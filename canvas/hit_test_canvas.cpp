#include "canvas/hit_test_canvas.h"

#include <algorithm>

namespace {

class tTestTextLayout : public tUniCanvasTextLayout {
public:
    void Zobraz(TAlphaColor, bool, TAlphaColor, bool, float) override {}
    double x1, y1, x2, y2;
};

}  // namespace

tTestCanvas::tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno* aPlatno)
    : fX1(std::min(aX1, aX2)), fY1(std::min(aY1, aY2)), fX2(std::max(aX1, aX2)), fY2(std::max(aY1, aY2)),
      fPlatno(aPlatno) {}

bool tTestCanvas::BodUvnitr(double x, double y) const {
    return x >= fX1 && x <= fX2 && y >= fY1 && y <= fY2;
}

// Liang-Barsky clipping of the segment against the rectangle.
bool tTestCanvas::UsekaZasahuje(double x1, double y1, double x2, double y2) const {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - fX1, fX2 - x1, y1 - fY1, fY2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

void tTestCanvas::Line(double x1, double y1, double x2, double y2) {
    if (!fJeUvnitr && UsekaZasahuje(x1, y1, x2, y2)) fJeUvnitr = true;
}

void tTestCanvas::Obdelnik(double x1, double y1, double x2, double y2) {
    if (fJeUvnitr) return;
    const double a = std::min(x1, x2), b = std::max(x1, x2), c = std::min(y1, y2), d = std::max(y1, y2);
    if (b >= fX1 && a <= fX2 && d >= fY1 && c <= fY2) fJeUvnitr = true;
}

void tTestCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    Obdelnik(x1, y1, x2, y2);
}

void tTestCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    Obdelnik(x1, y1, x2, y2);
}

void tTestCanvas::FillRectangle(double x1, double y1, double x2, double y2) {
    Obdelnik(x1, y1, x2, y2);
}

void tTestCanvas::PolyLine(const tBodFlt* points, int count) {
    if (count == 1) Line(points[0].xx, points[0].yy, points[0].xx, points[0].yy);
    for (int i = 1; i < count && !fJeUvnitr; ++i)
        Line(points[i - 1].xx, points[i - 1].yy, points[i].xx, points[i].yy);
}

void tTestCanvas::Polygon(const tBodFlt* points, int count) {
    if (fJeUvnitr || count <= 0) return;
    PolyLine(points, count);
    Line(points[count - 1].xx, points[count - 1].yy, points[0].xx, points[0].yy);
    if (fJeUvnitr) return;
    // The rectangle wholly inside the polygon: its corner is inside (even-odd rule).
    bool uvnitr = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const double yi = points[i].yy, yj = points[j].yy, xi = points[i].xx, xj = points[j].xx;
        if ((yi > fY1) != (yj > fY1) && fX1 < (xj - xi) * (fY1 - yi) / (yj - yi) + xi) uvnitr = !uvnitr;
    }
    if (uvnitr) fJeUvnitr = true;
}

std::unique_ptr<tUniCanvasTextLayout> tTestCanvas::CreateTextLayout(const tUniTextLayoutParams& p) {
    auto l = std::make_unique<tTestTextLayout>();
    l->x1 = p.x;
    l->y1 = p.y;
    l->x2 = p.x + p.BoxWidth;
    l->y2 = p.y - std::max(p.BoxHeight, p.FontSize);
    return l;
}

void tTestCanvas::DrawTextLayout(tUniCanvasTextLayout& layout, TAlphaColor, double) {
    const auto& l = static_cast<tTestTextLayout&>(layout);
    Obdelnik(l.x1, l.y1, l.x2, l.y2);
}
