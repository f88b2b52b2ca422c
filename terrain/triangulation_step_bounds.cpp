/*
 * Collects, for one step on the edge A-B, wedges seen from A or B: an apex, two side directions
 * and the edge P-Q that closes them. Zacni resets the state, then wedges come from the triangles
 * at each end and, on demand, from edges in nearby grid cells. Both sources go through PridejKlin,
 * which fixes the orientation and drops degenerate shapes.
 */
#include "terrain/triangulation_step_bounds.h"

#include <algorithm>

namespace triangulation_detail {

void tOmezeniKroku::Zacni(const tBodSite* A, const tBodSite* B, double R) {
    fA = A;
    fB = B;
    fKlinyHotove = false;
    fOkoliHotove = false;
    fKliny.clear();
    for (auto& v : fKlinyKonce) v.clear();
    fTrojHrany = {-1, -1};
    fBinyHotove = false;
    fNaucenych = 0;
    const double dx = B->X - A->X, dy = B->Y - A->Y, L = Delka(dx, dy);
    // Centres of the two circles of radius R through A and B. For A (0,0), B (6,0) and R = 5, h is
    // 4 and the centres are (3,4) and (3,-4); when R is below L / 2, both fall on the midpoint.
    const double h = std::sqrt(std::max(R * R - L * L / 4, 0.0));
    const double nx = L > 0 ? -dy / L : 0, ny = L > 0 ? dx / L : 0;
    const double mx = (A->X + B->X) / 2, my = (A->Y + B->Y) / 2;
    fStredy = {mx + nx * h, my + ny * h, mx - nx * h, my - ny * h};
    fR2 = R * (1 + 1e-6) * R * (1 + 1e-6);
}

void tOmezeniKroku::ZaradKlin(size_t i) {
    const tKlin& k = fKliny[i];
    const int v = k.V == fA ? 0 : 1;
    const double p1 = PseudoUhel(k.ux, k.uy), p2 = PseudoUhel(k.wx, k.wy);
    if (!(p1 >= 0 && p1 < 4 && p2 >= 0 && p2 < 4)) return;  // no cell is in it (BunkaVKlinu keeps a margin)
    // Both end bins are included whole, so a bin may list a wedge that covers just part of it. The
    // walk wraps past the last bin to 0.
    const int b1 = std::min(int(p1 * (kBinu / 4)), kBinu - 1), b2 = std::min(int(p2 * (kBinu / 4)), kBinu - 1);
    // counter-clockwise from the first side to the second
    for (int b = b1;; b = (b + 1) % kBinu) {
        fBiny[size_t(v * kBinu + b)].push_back(int32_t(i));
        if (b == b2) break;
    }
}

void tOmezeniKroku::VytvorKliny() {
    fKlinyHotove = true;
    for (const tBodSite* V : {fA, fB})
        for (const tTrojBodu& t : fSit.U[size_t(V - fSit.B.data())].troj)
            if (t.t != fTrojHrany[0] && t.t != fTrojHrany[1]) KlinTrojuhelniku(V, t.t);
}

void tOmezeniKroku::KlinTrojuhelniku(const tBodSite* V, int32_t t) {
    const int32_t iV = int32_t(V - fSit.B.data());
    int32_t P = -1, Q = -1;
    for (int32_t b : fSit.T[size_t(t)].v)
        if (b >= 0 && b != iV) (P >= 0 ? Q : P) = b;
    if (P < 0 || Q < 0) return;
    // The wedge needs a real edge between P and Q; without one it is skipped.
    const int32_t k = fSit.Vstup(P, Q);
    if (k < 0) return;
    const int32_t h = fSit.U[size_t(P)].hrany[size_t(k)].e;
    if (h < 0) return;
    const tBodSite &p = fSit.B[size_t(P)], &q = fSit.B[size_t(Q)];
    PridejKlin(V, p.X, p.Y, q.X, q.Y, h);
}

void tOmezeniKroku::PridejKlin(const tBodSite* V, double px, double py, double qx, double qy, int32_t h) {
    tKlin k{V, px - V->X, py - V->Y, qx - V->X, qy - V->Y, 0, 0, 0, 0, 0, 0, 0, 0, h, 0, 0};
    // Puts the sides in counter-clockwise order, which the signs of dV and the normal and the walk
    // in ZaradKlin rely on.
    if (k.ux * k.wy - k.uy * k.wx < 0) {
        std::swap(px, qx);
        std::swap(py, qy);
        std::swap(k.ux, k.wx);
        std::swap(k.uy, k.wy);
    }
    k.lu = Delka(k.ux, k.uy);
    k.lw = Delka(k.wx, k.wy);
    k.px = px;
    k.py = py;
    k.qx = qx;
    k.qy = qy;
    k.lpq = Delka(qx - px, qy - py);
    // Only triangles of some width give a crossing far from both ends of P-Q.
    const double sinV = (k.ux * k.wy - k.uy * k.wx) / (k.lu * k.lw);
    // The negated comparison also rejects the NaN that a side of no length gives.
    if (!(sinV > 1e-2) || !(k.lpq > 0) || k.lpq > 1e3 * std::min(k.lu, k.lw)) return;
    // Distance of V from the line P-Q. With V (0,0), P (3,-1) and Q (3,1) it is 3, and the normal
    // (1,0) points away from V.
    k.dV = ((qx - px) * (V->Y - py) - (qy - py) * (V->X - px)) / k.lpq;
    if (!(k.dV > 0)) return;
    k.nx = (qy - py) / k.lpq;
    k.ny = -(qx - px) / k.lpq;
    fKliny.push_back(k);
    fKlinyKonce[V == fA ? 0 : 1].push_back(int32_t(fKliny.size() - 1));
    // Wedges added after the bins were built must be entered at once.
    if (fBinyHotove) ZaradKlin(fKliny.size() - 1);
}

void tOmezeniKroku::PouzijKlinyOkoli() {
    if (fOkoliHotove) return;
    PouzijKliny();
    fOkoliHotove = true;
    for (const tBodSite* V : {fA, fB}) {
        fBlizke.clear();
        const int ci = fM.Sloupec(V->X), cj = fM.Radek(V->Y);
        for (int j = std::max(cj - 1, 0); j <= std::min(cj + 1, fM.Ny - 1); ++j)
            for (int i = std::max(ci - 1, 0); i <= std::min(ci + 1, fM.Nx - 1); ++i)
                for (const auto& v : fM.Usecky[size_t(j) * size_t(fM.Nx) + size_t(i)]) fBlizke.push_back(v.e);
        // An edge can be listed in several of the cells; without this it would add the same wedge
        // repeatedly.
        std::sort(fBlizke.begin(), fBlizke.end());
        fBlizke.erase(std::unique(fBlizke.begin(), fBlizke.end()), fBlizke.end());
        for (int32_t e : fBlizke) {
            const int32_t iV = int32_t(V - fSit.B.data());
            if (fSit.E[size_t(e)].b1 == iV || fSit.E[size_t(e)].b2 == iV) continue;
            const auto& k = fM.KonceUsecek[size_t(e)];
            PridejKlin(V, k[0], k[1], k[2], k[3], e);
        }
    }
}

}  // namespace triangulation_detail
