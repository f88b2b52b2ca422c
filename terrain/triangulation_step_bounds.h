#pragma once
// Where the third point of a step may lie: the two circles through the
// edge's ends that the smallest angle allows, and the wedges behind the far
// sides of the ends' triangles and behind edges that refused a candidate.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"
#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

class tOmezeniKroku {
public:
    tOmezeniKroku(const tMrizkaPropojeni& m, const tSitBehu& s) : fM(m), fSit(s) {}

    /// Starts a step at the edge A-B; R the radius of the circles.
    void Zacni(const tBodSite* A, const tBodSite* B, double R);

    /// The circles' centres and their squared radius with the margin.
    const std::array<double, 4>& Stredy() const { return fStredy; }
    double R2() const { return fR2; }

    /// Whether no point of the cell can be the third point.
    bool VynechBunku(double x1, double y1, double x2, double y2) {
        if (MimoKruhy(x1, y1, x2, y2)) return true;
        return VKlinu(x1, y1, x2, y2);
    }

    /// Whether the box misses both circles.
    bool MimoKruhy(double x1, double y1, double x2, double y2) const {
        auto d2 = [&](double cx, double cy) {
            const double ex = std::max({x1 - cx, 0.0, cx - x2}), ey = std::max({y1 - cy, 0.0, cy - y2});
            return ex * ex + ey * ey;
        };
        return d2(fStredy[0], fStredy[1]) > fR2 && d2(fStredy[2], fStredy[3]) > fR2;
    }

    /// Whether the box lies in one of the wedges (once they are in use).
    bool VKlinu(double x1, double y1, double x2, double y2) {
        if (!fKlinyHotove) return false;
        // A wedge that holds the box holds its centre's direction: only the
        // wedges of that direction's bin are tried.
        if (!fBinyHotove) {
            fBinyHotove = true;
            for (auto& b : fBiny) b.clear();
            for (size_t i = 0; i < fKliny.size(); ++i) ZaradKlin(i);
        }
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (int v = 0; v < 2; ++v) {
            const tBodSite* V = v == 0 ? fA : fB;
            const double pu = PseudoUhel(cx - V->X, cy - V->Y);
            if (!(pu >= 0 && pu < 4)) return false;
            for (int32_t i : fBiny[size_t(v * kBinu + std::min(int(pu * (kBinu / 4)), kBinu - 1))]) {
                if (BunkaVKlinu(fKliny[size_t(i)], x1, y1, x2, y2)) return true;
            }
        }
        return false;
    }

    /// A direction's place on [0, 4), rising with its angle as atan2 does
    /// from the x axis counter-clockwise, without trigonometry; NaN for (0, 0).
    static double PseudoUhel(double x, double y) {
        if (y >= 0) return x >= 0 ? y / (x + y) : 1 - x / (y - x);
        return x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
    }

    /// Files wedge i in the bins of its end that its angle spans.
    void ZaradKlin(size_t i);

    /// The span across the band lo .. hi (of y for a row, else of x) where
    /// circle k (0 or 1) may meet a cell of the band, with the margin of
    /// VynechBunku and more; false when it meets none.
    bool UsekKruhu(int k, bool aRadek, double lo, double hi, double& od, double& po) const {
        const double cx = fStredy[size_t(2 * k)], cy = fStredy[size_t(2 * k + 1)];
        const double s = aRadek ? cy : cx, t = aRadek ? cx : cy;
        const double d = std::max({lo - s, 0.0, s - hi});
        const double zbytek = fR2 - d * d;
        if (!(zbytek >= -1e-9 * fR2)) return false;
        const double w = std::sqrt(std::max(zbytek, 0.0)) * (1 + 1e-9) + 1e-9 * (hi - lo);
        od = t - w;
        po = t + w;
        return true;
    }

    /// Whether the segment from the end V to the point crosses the far edge
    /// of a triangle at V (the test of the full walk, against that edge).
    bool ZakrytBod(const tBodSite* V, double cx, double cy) const {
        const double vx = cx - V->X, vy = cy - V->Y;
        const int v = V == fA ? 0 : 1;
        // Once the wedges are in bins, those of the point's direction are
        // tried. A wedge missed at the edge of a bin (by the rounding of the
        // pseudo-angles) only leaves the point to the crossing test, which
        // refuses whatever a wedge refuses.
        const std::vector<int32_t>* kliny = &fKlinyKonce[size_t(v)];
        if (fBinyHotove)
            if (const double pu = PseudoUhel(vx, vy); pu >= 0 && pu < 4)
                kliny = &fBiny[size_t(v * kBinu + std::min(int(pu * (kBinu / 4)), kBinu - 1))];
        for (int32_t i : *kliny) {
            const tKlin& k = fKliny[size_t(i)];
            if (k.ux * vy - k.uy * vx < 0 || vx * k.wy - vy * k.wx < 0) continue;
            // well inside the wedge the crossing is certain, as for a cell
            if (BodVKlinu(k, cx, cy) || fM.ProtinaMimoKonce(k.hrana, V->X, V->Y, cx, cy)) return true;
        }
        return false;
    }

    /// The edge at position e of the grid's list crosses the way from the end
    /// V to a candidate: the points behind it, seen from V, are refused too.
    void PridejZakryti(const tBodSite* V, int32_t e) {
        if (fNaucenych >= kNaucenych) return;
        ++fNaucenych;
        const auto& k = fM.KonceUsecek[size_t(e)];
        PridejKlin(V, k[0], k[1], k[2], k[3], e);
    }

    /// From now on the triangles at the ends rule out cells (once the search
    /// goes beyond the nearest cells, where most steps end).
    void PouzijKliny() {
        if (!fKlinyHotove) VytvorKliny();
    }

    /// The triangles on the edge itself screen single points at once (the
    /// points on the covered side mostly lie behind them).
    void PouzijKlinyHrany(const std::array<int32_t, 2>& aTroj) {
        fTrojHrany = aTroj;
        for (int32_t t : aTroj)
            if (t >= 0)
                for (const tBodSite* V : {fA, fB}) KlinTrojuhelniku(V, t);
    }

private:
    struct tKlin {
        const tBodSite* V;
        double ux, uy, wx, wy;  ///< V to P and V to Q, counter-clockwise
        double lu, lw;          ///< their lengths
        double px, py, qx, qy, lpq, dV;
        int32_t hrana;  ///< the edge P-Q
        double nx, ny;  ///< the unit normal of P-Q away from V
    };

    void VytvorKliny();

    /// The wedge of the end V beyond the far side of its triangle t.
    void KlinTrojuhelniku(const tBodSite* V, int32_t t);

    /// The wedge of the end V beyond the edge h from P to Q (either way round).
    void PridejKlin(const tBodSite* V, double px, double py, double qx, double qy, int32_t h);

public:
    /// For a long search: every edge near an end (in the cells around it)
    /// that does not meet that end screens a wedge behind it as well.
    void PouzijKlinyOkoli();

private:
    static constexpr double kRezerva = 1e-3;

    /// Whether the whole cell lies beyond P-Q by a thousandth of V's distance
    /// from it (but not absurdly far) and its corners inside the angle at V
    /// by 1e-3 rad at least. The distance beyond P-Q is linear, so its least
    /// and largest values over the cell are at the corners its normal picks.
    static bool BunkaVKlinu(const tKlin& k, double x1, double y1, double x2, double y2) {
        const double dMin = k.nx * ((k.nx >= 0 ? x1 : x2) - k.px) + k.ny * ((k.ny >= 0 ? y1 : y2) - k.py);
        if (!(dMin >= kRezerva * k.dV)) return false;
        const double dMax = k.nx * ((k.nx >= 0 ? x2 : x1) - k.px) + k.ny * ((k.ny >= 0 ? y2 : y1) - k.py);
        if (!(dMax <= 1e4 * k.dV)) return false;
        const double rohy[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (const auto& r : rohy)
            if (!VUhluSRezervou(k, r[0], r[1])) return false;
        return true;
    }

    /// BunkaVKlinu of the cell that is the one point.
    static bool BodVKlinu(const tKlin& k, double x, double y) {
        const double d = k.nx * (x - k.px) + k.ny * (y - k.py);
        if (!(d >= kRezerva * k.dV) || !(d <= 1e4 * k.dV)) return false;
        return VUhluSRezervou(k, x, y);
    }

    static bool VUhluSRezervou(const tKlin& k, double x, double y) {
        const double vx = x - k.V->X, vy = y - k.V->Y;
        const double lv = Delka(vx, vy);
        if (k.ux * vy - k.uy * vx < kRezerva * k.lu * lv) return false;
        return !(vx * k.wy - vy * k.wx < kRezerva * k.lw * lv);
    }

    const tMrizkaPropojeni& fM;
    const tSitBehu& fSit;
    const tBodSite *fA = nullptr, *fB = nullptr;
    std::array<double, 4> fStredy{};
    double fR2 = 0;
    bool fKlinyHotove = false;
    bool fOkoliHotove = false;
    std::vector<int32_t> fBlizke;
    std::vector<tKlin> fKliny;
    std::array<std::vector<int32_t>, 2> fKlinyKonce;  ///< the wedges of A and those of B
    std::array<int32_t, 2> fTrojHrany{-1, -1};  ///< the triangles on the edge, whose wedges are made already
    /// The wedges by the direction from their end, in bins of the pseudo-angle
    /// (first those of A, then those of B); made when cells are first screened.
    static constexpr int kBinu = 64;
    std::array<std::vector<int32_t>, 2 * kBinu> fBiny;
    bool fBinyHotove = false;
    /// Wedges behind edges that refused a candidate, at most so many in a step.
    static constexpr int kNaucenych = 48;
    int fNaucenych = 0;
};

}  // namespace triangulation_detail
