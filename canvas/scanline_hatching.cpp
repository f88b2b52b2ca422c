#include "canvas/scanline_hatching.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/hatch_drawer.h"
#include "canvas/uni_canvas.h"

namespace {

/// An edge with its upper end first.
struct tUseckaPolygonuF {
    tBod b1;
    tBod b2;
};

/// Whether Kde knows the plan rectangle it shows.
bool MaViditelnyObdelnik(const tPlatno* Kde) {
    return Kde && Kde->LimX2 > Kde->LimX1 && Kde->LimY2 > Kde->LimY1 && std::fabs(Kde->fKX) > 0;
}

}  // namespace

double HatchSightMargin(const tPlatno& Kde) {
    const double pixel = 1 / std::fabs(Kde.fKX);
    return (2 * double(Kde.UniCanvas ? Kde.UniCanvas->XXPen.GetWidth() : 1) + 8) * pixel;
}

void HatchPolygon(tPlatno* Kde, int32_t n, const tBod* body, double pocatekCarky, double y0, double posunCarky,
                  double rozestup, const tHatchPolygonCallback& callback, tDataSrafovaniZakladniObj* srafovani) {
    if (!(rozestup > 0) || n <= 2 || !body) return;
    std::vector<tUseckaPolygonuF> hrany;
    hrany.reserve(size_t(n));
    double yLow = body[0].yy;
    tBod pred = body[n - 1];
    for (int32_t i = 0; i < n; ++i) {
        const tBod b = body[i];
        yLow = std::min(yLow, b.yy);
        if (b == pred) continue;
        // On equal heights the later point is the lower end.
        if (b.yy > pred.yy)
            hrany.push_back({b, pred});
        else
            hrany.push_back({pred, b});
        pred = b;
    }
    if (hrany.size() < 3) return;
    std::sort(hrany.begin(), hrany.end(), [](const auto& a, const auto& b) { return a.b1.yy > b.b1.yy; });

    double yTop = hrany.front().b1.yy;
    double yVidetDole = -std::numeric_limits<double>::infinity();
    if (srafovani && MaViditelnyObdelnik(Kde)) {
        // The heights of the visible rectangle's corners in the turned
        // polygon's frame; a pixel more than the margin keeps every line
        // that could show.
        const double okraj = HatchSightMargin(*Kde) + 1 / std::fabs(Kde->fKX);
        const double x1 = Kde->LimX1 - okraj, x2 = Kde->LimX2 + okraj;
        const double y1 = Kde->LimY1 - okraj, y2 = Kde->LimY2 + okraj;
        const double co = srafovani->fCo, si = srafovani->fSi;
        const auto [dole, nahore] =
            std::minmax({y1 * co - x1 * si, y1 * co - x2 * si, y2 * co - x1 * si, y2 * co - x2 * si});
        if (!(dole <= yTop && nahore >= yLow)) return;  // out of sight (or not a number)
        yTop = std::min(yTop, nahore);
        yVidetDole = dole;
    }
    // The lines are numbered from the origin, one by one: a first line too
    // far from it to be numbered so (or not a number) leaves the area bare.
    const double prvni = std::floor((yTop - y0) / rozestup);
    if (!(std::fabs(prvni) < 0x1p52)) return;
    int64_t k = int64_t(prvni);
    double y = double(k) * rozestup + y0;
    if (!((y - std::max(yLow, yVidetDole)) / rozestup + 1 <= 1000)) return;

    std::vector<size_t> aktivni;  // edges whose upper end is at or above the line
    std::vector<double> xs;
    xs.reserve(40);
    size_t dalsi = 0;
    while (y > yLow && y >= yVidetDole) {
        while (dalsi < hrany.size() && hrany[dalsi].b1.yy >= y) aktivni.push_back(dalsi++);
        xs.clear();
        size_t zustava = 0;
        for (size_t idx : aktivni) {
            const tUseckaPolygonuF& h = hrany[idx];
            if (h.b2.yy >= y) continue;  // wholly above this and every lower line
            aktivni[zustava++] = idx;
            // The upper end is included, the lower one excluded: a vertex counts once.
            xs.push_back(h.b1.xx + (h.b2.xx - h.b1.xx) * (y - h.b1.yy) / (h.b2.yy - h.b1.yy));
        }
        aktivni.resize(zustava);
        std::sort(xs.begin(), xs.end());
        if (srafovani) srafovani->fAktOriginX = double(k) * posunCarky + pocatekCarky;
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            if (xs[i] != xs[i + 1]) callback(Kde, srafovani, int32_t(k), xs[i], y, xs[i + 1], y);
        --k;
        y = double(k) * rozestup + y0;
    }
}
