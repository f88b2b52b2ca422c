/*
 * Places and draws the box of a laid-out text and looks up colours in a ramp. DejBarvu finds the
 * neighbours with DejPoradi and mixes them with PrechodBarev; the search is binary, so the items
 * must already be ordered by position.
 */
#include "canvas/text_layouts_gradients.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"

void tUniCanvasTextLayout::MoveToWithRotation(double aStredX, double aStredY, double aNewX1, double aNewY1) {
    if (UhelRad != 0) {
        const double s = std::sin(UhelRad), c = std::cos(UhelRad);
        // At 90 degrees about (0, 0) the point (1, 0) becomes (0, 1). Only the anchor turns;
        // UhelRad stays.
        const double dx = aNewX1 - aStredX, dy = aNewY1 - aStredY;
        aNewX1 = aStredX + dx * c - dy * s;
        aNewY1 = aStredY + dy * c + dx * s;
    }
    MoveTo(aNewX1, aNewY1);
}

void tUniCanvasTextLayout::Zobraz(TColor aBarvaVyplne, bool aVyplnit, TColor aBarvaOhraniceni, bool aOhranicit,
                                  float aOpacity) {
    const tUniCanvasTextMetrics m = Metrics();
    if (!m.Ready || !fPlatno || !fPlatno->UniCanvas) return;
    tUniCanvas& cv = *fPlatno->UniCanvas;
    // what is drawn after the box keeps the opacity it had before it (a label in a half-opaque group)
    const float predtim = cv.Opacity();
    // Runs on every exit from here on. Brush and pen get fixed styles, not their earlier ones.
    const auto obnova = qScopeGuard([&cv, predtim] {
        cv.SetOpacity(predtim);
        cv.Brush.SetStyle(tUniBrush::bsClear);
        cv.XXPen.SetStyle(tRPen::psSolid);
    });
    cv.SetOpacity(aOpacity);
    cv.Brush.SetColor(aBarvaVyplne);
    cv.Brush.SetStyle(aVyplnit ? tUniBrush::bsSolid : tUniBrush::bsClear);
    cv.XXPen.SetColor(aBarvaOhraniceni);
    cv.XXPen.SetStyle(aOhranicit ? tRPen::psSolid : tRPen::psClear);
    // Plan y grows upwards, so the lower edge is Top - Height.
    const tVectorD2 p[4] = {{m.Left, m.Top},
                            {m.Left + m.Width, m.Top},
                            {m.Left + m.Width, m.Top - m.Height},
                            {m.Left, m.Top - m.Height}};
    cv.Polygon(p, 4);
}

// For positions 0, 10, 20 the value 15 gives 2, and an empty list gives 0. Among equal positions
// it returns whichever the halving meets first.
int32_t tGradient::DejPoradi(float aPozice) const {
    int32_t lo = 0, hi = int32_t(size()) - 1;
    while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        const int c = Compare((*this)[size_t(mid)], tGradientPolozka{aPozice, 0});
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return lo;
}

TColor tGradient::DejBarvu(float aPozice) const {
    if (empty()) throw std::out_of_range("tGradient::DejBarvu: empty list");
    const int32_t i = DejPoradi(aPozice);
    if (i <= 0) return front().Barva;
    if (i >= int32_t(size())) return back().Barva;
    const tGradientPolozka& a = (*this)[size_t(i - 1)];
    const tGradientPolozka& b = (*this)[size_t(i)];
    if (b.Pozice - a.Pozice < 1e-6f) return b.Barva;
    // The weight of the lower neighbour: at 12.5 between 10 and 20 it is 0.75.
    const float k = (b.Pozice - aPozice) / (b.Pozice - a.Pozice);
    return PrechodBarev(a.Barva, b.Barva, k);
}

TColor tGradient::PrechodBarev(TColor BarvaOd, TColor BarvaDo, float KoefBarva1) {
    auto kanal = [&](int shift) -> uint32_t {
        const double od = (uint32_t(BarvaOd) >> shift) & 0xFF, d = (uint32_t(BarvaDo) >> shift) & 0xFF;
        // A factor outside 0 to 1 can leave the byte range, hence the clamp below; 0 and 5 at 0.5
        // give 2.5, rounded to 2.
        const double v = std::nearbyint(od * KoefBarva1 + d * (1 - double(KoefBarva1)));
        return uint32_t(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return TColor(kanal(0) | kanal(8) | kanal(16));
}
