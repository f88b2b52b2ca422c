/*
 * Turns an element's first line into division points by walking it with a patterned line whose
 * pattern is one piece long. The walker reports each piece end to a callback, which gathers points
 * and the piece count through a small struct passed as untyped data. The remaining helpers are
 * independent of that walk and keep no state.
 */
#include "elements/built/walkway_pieces.h"

#include <cmath>

#include "canvas/patterned_line.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/polyline_element.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "document/project_command_services.h"

namespace {

struct tDeleni {
    std::vector<tBod>* Body = nullptr;
    int32_t Kusu = 0;
};

void PridejBod(std::vector<tBod>& b, double x, double y) {
    if (b.empty() || b.back().xx != x || b.back().yy != y) b.push_back({x, y});
}

// For a path of 3 cut by 1 the ends 1, 2 and 3 are counted; a further end within 1e-9 of the last
// point only replaces that point, and the count stays 3.
void KonecKusu(tPlatno*, void* Data, int, double, double, double x2, double y2) {
    auto* d = static_cast<tDeleni*>(Data);
    std::vector<tBod>& b = *d->Body;
    // a remainder left by rounding, not a piece: the end point moves onto the path's end
    if (!b.empty() && std::hypot(x2 - b.back().xx, y2 - b.back().yy) < 1e-9) {
        // With a single point collected, that point is the path's start and must not move.
        if (b.size() > 1) b.back() = {x2, y2};
        return;
    }
    ++d->Kusu;
    PridejBod(b, x2, y2);
}

}  // namespace

void DeliciBody(tPlatno* Kde, const tLomenice& e, double x, double y, double aUhel, double aDelka, double aTolerance,
                std::vector<tBod>& aBody, int32_t& aKusu) {
    aBody.clear();
    aKusu = 0;
    if (e.Cary().empty() || e.Cary().front().Vrcholy.empty()) return;
    const tLomenaCara& l = e.Cary().front();
    double sx = l.Vrcholy[0].xx, sy = l.Vrcholy[0].yy;
    // Turning comes before shifting because the vertices are relative to the element's own origin.
    // The walk below gets the untransformed vertices with the same placement.
    RotatePoint(sx, sy, aUhel);
    sx += x, sy += y;
    tDeleni d;
    d.Body = &aBody;
    PridejBod(aBody, sx, sy);
    tVlnLine w;
    w.Init(Kde, true, sx, sy, KonecKusu, KonecKusu, true, false, false, aDelka, 0, &d);
    WalkPolyline(Kde, &w, 0, x, y, aUhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToVlnLine, aTolerance);
    w.Close();
    // Read only after Close, so that a piece reported while closing is counted too.
    aKusu = d.Kusu;
}

tBod PrusecikPrimek(const tBod& P, double dx, double dy, const tBod& Q, double ex, double ey) {
    // Starting from P gives the parallel case its result, as the intersection then leaves x and y
    // alone.
    double x = P.xx, y = P.yy;
    IntersectSegments(P.xx, P.yy, P.xx + dx, P.yy + dy, Q.xx, Q.yy, Q.xx + ex, Q.yy + ey, x, y, nullptr, nullptr, true);
    return {x, y};
}

void KresliUsek(tUniCanvas& aCanvas, const tBod& a, const tBod& b) { aCanvas.Line(a.xx, a.yy, b.xx, b.yy); }

void Normalizuj(double& x, double& y) {
    const double d = std::hypot(x, y);
    // The length is taken once, before x changes: (3, 4) has length 5 and becomes (0.6, 0.8). The
    // test avoids dividing by zero.
    if (d > 0) x /= d, y /= d;
}

bool VyskaTerenuProjektu(tProjektZaklad* pr, double x, double y, double& aVyska, bool& aMaTeren) {
    tObjektQv* teren = pr ? pr->AktivniTerenProjektu() : nullptr;
    aMaTeren = teren != nullptr;
    return teren && TerenyPrikazu().ZjistiVyskuTerenu(teren, x, y, aVyska);
}

QString Hodnota(const char* aFormat, double v) {
    return FormatFloatValue(QString::fromUtf8(aFormat), v, UserNumberFormat());
}
