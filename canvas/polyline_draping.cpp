/*
 * Cuts a plan polyline into the straight pieces that lie inside a triangle and hands each one to a
 * callback. DrapePolylineOnTerrain chooses the path by the target's AktTeren: with a terrain, the
 * installed service walks the triangles and ClipPolylineToTriangle runs for each; otherwise the
 * segments go out whole. Over a terrain the pieces therefore come grouped by triangle, not in
 * order along the polyline, and the segment index ties them back to it.
 */
#include "canvas/polyline_draping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "platform/installed_services.h"

namespace {

tSluzba<iTrojuhelnikyTerenu> gTrojuhelniky("trojúhelníky terénu");

// The padding of 1e-8 gives a horizontal or vertical segment a box of some width, so a crossing
// computed a rounding error off the line still counts as on it.
struct tBox {
    double x1, y1, x2, y2;
    tBox(double ax, double ay, double bx, double by)
        : x1(std::min(ax, bx) - 1e-8),
          y1(std::min(ay, by) - 1e-8),
          x2(std::max(ax, bx) + 1e-8),
          y2(std::max(ay, by) + 1e-8) {}
    bool Has(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

/// The line through two points as A x + B y + C = 0.
struct tLine {
    double A, B, C;
    tLine(double x1, double y1, double x2, double y2) : A(y1 - y2), B(x2 - x1), C(x1 * y2 - y1 * x2) {}
};

// Inside means that the three cross products share a sign, whichever way the corners turn. Zero
// fits both signs, so a point on an edge belongs to the triangles on both sides of it.
bool InsideTriangle(const tBod t[3], double x, double y) {
    auto side = [&](const tBod& a, const tBod& b) { return (b.xx - a.xx) * (y - a.yy) - (b.yy - a.yy) * (x - a.xx); };
    const double s1 = side(t[0], t[1]), s2 = side(t[1], t[2]), s3 = side(t[2], t[0]);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

}  // namespace

void ClipPolylineToTriangle(int32_t n, const tBod* body, const tBod trojuhelnik[3],
                            const tDrapedPieceCallback& callback, void* data) {
    if (n < 2 || !body || !trojuhelnik || !callback) return;
    struct tEdge {
        tLine line;
        tBox box;
    };
    std::vector<tEdge> edges;
    for (int i = 0; i < 3; ++i) {
        const tBod& a = trojuhelnik[i];
        const tBod& b = trojuhelnik[(i + 1) % 3];
        edges.push_back({tLine(a.xx, a.yy, b.xx, b.yy), tBox(a.xx, a.yy, b.xx, b.yy)});
    }
    for (int32_t s = 0; s + 1 < n; ++s) {
        const tBod& P = body[s];
        const tBod& Q = body[s + 1];
        const tLine seg(P.xx, P.yy, Q.xx, Q.yy);
        const tBox box(P.xx, P.yy, Q.xx, Q.yy);
        std::vector<tBod> candidates;
        for (const tEdge& e : edges) {
            const double det = seg.A * e.line.B - e.line.A * seg.B;
            // A segment parallel to an edge has no single crossing with it; its ends and the other
            // two edges then supply the candidates.
            if (std::fabs(det) < 1e-10) continue;
            const double x = (seg.B * e.line.C - e.line.B * seg.C) / det;
            const double y = (e.line.A * seg.C - seg.A * e.line.C) / det;
            if (box.Has(x, y) && e.box.Has(x, y)) candidates.push_back({x, y});
        }
        if (InsideTriangle(trojuhelnik, P.xx, P.yy)) candidates.push_back(P);
        if (InsideTriangle(trojuhelnik, Q.xx, Q.yy)) candidates.push_back(Q);
        if (candidates.size() < 2) continue;
        // The candidates all lie along the segment, so the distance from P on its longer axis is
        // enough to order them. For the triangle (0,0), (4,0), (0,4) and the segment (-1,1) to
        // (5,1) they are (3,1) and (0,1), at 4 and 1, and the piece runs from (0,1) to (3,1) with
        // both flags false.
        const bool alongX = std::fabs(Q.xx - P.xx) >= std::fabs(Q.yy - P.yy);
        auto measure = [&](const tBod& c) { return alongX ? std::fabs(c.xx - P.xx) : std::fabs(c.yy - P.yy); };
        const auto [nearest, farthest] =
            std::minmax_element(candidates.begin(), candidates.end(),
                                [&](const tBod& a, const tBod& b) { return measure(a) < measure(b); });
        // Exact comparison works because an end inside the triangle was added as an unchanged copy
        // of P or Q.
        auto isPoint = [&](const tBod& c) { return (c.xx == P.xx && c.yy == P.yy) || (c.xx == Q.xx && c.yy == Q.yy); };
        tDrapedPiece piece{nearest->xx, nearest->yy,       farthest->xx,      farthest->yy,
                           s,           isPoint(*nearest), isPoint(*farthest)};
        callback(piece, data);
    }
}

iTrojuhelnikyTerenu& TrojuhelnikyTerenu() { return gTrojuhelniky(); }

void InstalujTrojuhelnikyTerenu(iTrojuhelnikyTerenu* aSluzba) { gTrojuhelniky.Instaluj(aSluzba); }

void DrapePolylineOnTerrain(tPlatno& Kde, int32_t n, const tBod* body, const tDrapedPieceCallback& callback,
                            void* data) {
    if (n < 2 || !body || !callback) return;
    if (Kde.AktTeren) {
        TrojuhelnikyTerenu().TrojuhelnikySerazene(
            *Kde.AktTeren, [&](const tBod troj[3]) { ClipPolylineToTriangle(n, body, troj, callback, data); });
        return;
    }
    for (int32_t s = 0; s + 1 < n; ++s)
        callback({body[s].xx, body[s].yy, body[s + 1].xx, body[s + 1].yy, s, true, true}, data);
}
