#include "terrain/triangulation_candidate_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace triangulation_detail {

tPoradiKandidatu::tPoradiKandidatu(const tMrizkaPropojeni& m, const tBodSite* A, const tBodSite* B, bool vrstevnice,
                                   double zm, double polomer, double zMin, double zMax, tOmezeniKroku& omezeni,
                                   std::vector<tPolozkaHaldy>& halda, std::vector<double>& rozdilyKruhu)
    : fM(m),
      fA(A),
      fB(B),
      fVrstevnice(vrstevnice),
      fZm(zm),
      fRozdilyKruhu(rozdilyKruhu),
      fOmezeni(omezeni),
      fHalda(halda) {
    fHalda.clear();
    fRozdilyKruhu.clear();
    fMx = (A->X + B->X) / 2;
    fMy = (A->Y + B->Y) / 2;
    fL2 = (B->X - A->X) * (B->X - A->X) + (B->Y - A->Y) * (B->Y - A->Y);
    fCi = m.Sloupec(fMx);
    fCj = m.Radek(fMy);
    fMaxKruh = std::max({fCi, m.Nx - 1 - fCi, fCj, m.Ny - 1 - fCj});
    // No point farther than the radius from the middle can pass the angle tests.
    fMaxKruh = std::min<double>(fMaxKruh, std::ceil(polomer / m.Krok) + 1);
    if (vrstevnice) {
        // the largest height difference a point of the rings can have, by blocks of cells
        double gmax = 10 * std::max(std::fabs(zMax - zm), std::fabs(zMin - zm));
        const int bi1 = std::max(fCi - fMaxKruh, 0) / m.kBlokZ, bi2 = std::min(fCi + fMaxKruh, m.Nx - 1) / m.kBlokZ;
        const int bj1 = std::max(fCj - fMaxKruh, 0) / m.kBlokZ, bj2 = std::min(fCj + fMaxKruh, m.Ny - 1) / m.kBlokZ;
        if ((bi2 - bi1 + 1) * (bj2 - bj1 + 1) < m.BNx * m.BNy) {
            double v = 0;
            for (int bj = bj1; bj <= bj2; ++bj)
                for (int bi = bi1; bi <= bi2; ++bi) {
                    const size_t b = size_t(bj) * size_t(m.BNx) + size_t(bi);
                    if (m.BlokZMin[b] > m.BlokZMax[b]) continue;  // no point
                    v = std::max({v, std::fabs(m.BlokZMax[b] - zm), std::fabs(m.BlokZMin[b] - zm)});
                }
            gmax = std::min(gmax, 10 * v);
        }
        fDelitelKruhu = std::max(1.0, gmax);
    }
}

void tPoradiKandidatu::Zacni() {
    if (fBlizkeQ < 0) {
        PridejKruh(0);
        return;
    }
    const double mez = fBlizkeMez;
    BodyBlizkych(fBlizkeQ, [&](double klic, int32_t k) {
        if (!(klic < mez)) Vloz(tPolozkaHaldy(klic, 1, k, fM.PoradiVBunkach[size_t(k)]));
    });
    if (mez < 1e300) Vloz(tPolozkaHaldy(mez, 2, fBlizkeQ + 1, 0));
}

void tPoradiKandidatu::Blizke(int q, std::vector<tKlic>& aBlizke) {
    aBlizke.clear();
    q = std::max(0, std::min(q, fMaxKruh));
    double mez = 1e300;
    if (const double d = VzdalenostZa(q); d != 1e300 && q < fMaxKruh) {
        mez = (d * d + fL2 / 4) / fDelitelKruhu;
        if (fVrstevnice) mez = std::max(mez, MezKruhuVrstevnic(q + 1, mez));
        mez *= 1 - 1e-12;
    }
    // The rings' cells lie in runs along the rows, and so do their points:
    // each run is read whole, without asking its cells of the circles (a
    // point outside both fails the inner-angle test, the first test that
    // can refuse it). Every point is written and the count moves on for
    // those below the bound, without a branch that mostly guesses wrong.
    const size_t i1 = size_t(std::max(fCi - q, 0)), i2 = size_t(std::min(fCi + q, fM.Nx - 1)) + 1;
    const int j1 = std::max(fCj - q, 0), j2 = std::min(fCj + q, fM.Ny - 1);
    size_t bodu = 0;
    for (int j = j1; j <= j2; ++j) {
        const size_t radek = size_t(j) * size_t(fM.Nx);
        bodu += size_t(fM.Zacatky[radek + i2] - fM.Zacatky[radek + i1]);
    }
    aBlizke.resize(bodu);
    tKlic* const od = aBlizke.data();
    tKlic* kam = od;
    const std::array<double, 3>* const xyz = fM.XYZVBunkach.data();
    // (the ends and the mode copied here: the writes below could alias the members for the compiler)
    struct {
        double X, Y;
    } const A{fA->X, fA->Y}, B{fB->X, fB->Y};
    const double zm = fZm;
    const bool vrstevnice = fVrstevnice;
    for (int j = j1; j <= j2; ++j) {
        const size_t radek = size_t(j) * size_t(fM.Nx);
        for (int32_t k = fM.Zacatky[radek + i1], po = fM.Zacatky[radek + i2]; k < po; ++k) {
            const std::array<double, 3>& p = xyz[size_t(k)];
            const double klic = KlicKandidata(p[0], p[1], p[2], &A, &B, vrstevnice, zm);
            *kam = {klic, k};
            kam += klic < mez;
        }
    }
    aBlizke.resize(size_t(kam - od));
    fBlizkeQ = q;
    fBlizkeMez = mez;
    std::sort(aBlizke.begin(), aBlizke.end(), [&](const tKlic& x, const tKlic& y) {
        return x.k != y.k ? x.k < y.k : fM.PoradiVBunkach[size_t(x.pozice)] < fM.PoradiVBunkach[size_t(y.pozice)];
    });
}

int32_t tPoradiKandidatu::Dalsi() {
    while (!fHalda.empty()) {
        std::pop_heap(fHalda.begin(), fHalda.end(), std::greater<>());
        const tPolozkaHaldy p = fHalda.back();
        fHalda.pop_back();
        if (p.druh == 1) {
            ++fVraceno;
            return p.index;
        }
        if (p.druh == 0) {
            if (fVrstevnice) {
                const int i = p.index % fM.Nx, j = p.index / fM.Nx;
                const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
                if (fOmezeni.VKlinu(bx1, by1, bx1 + fM.Krok, by1 + fM.Krok)) continue;
            }
            OtevriBunku(size_t(p.index));
        } else
            PridejKruh(p.index);
    }
    return -1;
}

template <class F>
void tPoradiKandidatu::BodyBlizkych(int q, F&& f) const {
    const int i1 = std::max(fCi - q, 0), i2 = std::min(fCi + q, fM.Nx - 1);
    const int j1 = std::max(fCj - q, 0), j2 = std::min(fCj + q, fM.Ny - 1);
    for (int j = j1; j <= j2; ++j)
        for (int i = i1; i <= i2; ++i) {
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            if (fM.Zacatky[c] == fM.Zacatky[c + 1]) continue;
            const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
            const double bx2 = bx1 + fM.Krok, by2 = by1 + fM.Krok;
            if (fOmezeni.MimoKruhy(bx1, by1, bx2, by2)) continue;
            for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
                const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
                f(KlicKandidata(p[0], p[1], p[2], fA, fB, fVrstevnice, fZm), k);
            }
        }
}

void tPoradiKandidatu::PridejKruh(int r) {
    if (r > fMaxKruh) return;
    fKruh = std::max(fKruh, r);
    if (r >= 2) fOmezeni.PouzijKliny();
    if (fVraceno >= kOkoli) fOmezeni.PouzijKlinyOkoli();
    if (r >= kBlok && fBloky.empty()) {
        // A long search: blocks of cells are ruled out as a whole first.
        fPulBloku = fMaxKruh / kBlok + 1;
        fBloky.assign(size_t(2 * fPulBloku + 1) * size_t(2 * fPulBloku + 1), -1);
    }
    auto bunka = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= fM.Nx || j >= fM.Ny) return;
        const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
        if (fM.Zacatky[c] == fM.Zacatky[c + 1] || BlokVynechan(i, j)) return;
        const double bx1 = fM.X0 + i * fM.Krok, by1 = fM.Y0 + j * fM.Krok;
        const double bx2 = bx1 + fM.Krok, by2 = by1 + fM.Krok;
        // In contour mode most cells of the rings are never opened: the
        // wedges are tried only when one comes to be.
        if (fVrstevnice ? fOmezeni.MimoKruhy(bx1, by1, bx2, by2) : fOmezeni.VynechBunku(bx1, by1, bx2, by2)) return;
        auto d2 = [&](const tBodSite* P) {
            const double dx = std::max({bx1 - P->X, 0.0, P->X - bx2});
            const double dy = std::max({by1 - P->Y, 0.0, P->Y - by2});
            return dx * dx + dy * dy;
        };
        double lb = std::max(d2(fA), d2(fB));
        if (fVrstevnice) {
            const double g = 10 * std::max(std::fabs(fM.ZMin[c] - fZm), std::fabs(fM.ZMax[c] - fZm));
            lb /= std::max(1.0, g);
        }
        Vloz(tPolozkaHaldy(lb * (1 - 1e-12), 0, int32_t(c), 0));
    };
    if (r == 0)
        bunka(fCi, fCj);
    else {
        // Only the cells of the ring that meet one of the two circles.
        UsekyKruhu(true, fCj - r, fCi - r, fCi + r, [&](int i) { bunka(i, fCj - r); });
        UsekyKruhu(true, fCj + r, fCi - r, fCi + r, [&](int i) { bunka(i, fCj + r); });
        UsekyKruhu(false, fCi - r, fCj - r + 1, fCj + r - 1, [&](int j) { bunka(fCi - r, j); });
        UsekyKruhu(false, fCi + r, fCj - r + 1, fCj + r - 1, [&](int j) { bunka(fCi + r, j); });
    }
    // Every point of the next rings lies beyond a side of the block of
    // the rings so far (sides at the grid's border hold none beyond), and
    // a key is never below the squared distance from the middle plus a
    // quarter of the edge's square (the larger of the two distances to
    // the ends is at least their mean).
    const double d = VzdalenostZa(r);
    if (d == 1e300) return;  // no cell beyond
    double mez = (d * d + fL2 / 4) / fDelitelKruhu;
    if (fVrstevnice) mez = std::max(mez, MezKruhuVrstevnic(r + 1, mez));
    Vloz(tPolozkaHaldy(mez * (1 - 1e-12), 2, r + 1, 0));
}

double tPoradiKandidatu::VzdalenostZa(int r) const {
    double d = 1e300;
    if (fCi - r > 0) d = std::min(d, fMx - (fM.X0 + (fCi - r) * fM.Krok));
    if (fCi + r < fM.Nx - 1) d = std::min(d, fM.X0 + (fCi + r + 1) * fM.Krok - fMx);
    if (fCj - r > 0) d = std::min(d, fMy - (fM.Y0 + (fCj - r) * fM.Krok));
    if (fCj + r < fM.Ny - 1) d = std::min(d, fM.Y0 + (fCj + r + 1) * fM.Krok - fMy);
    return d == 1e300 ? d : std::max(d, 0.0);
}

double tPoradiKandidatu::MezKruhuVrstevnic(int q, double aMez) {
    double nejmensi = 1e300;
    for (int r = q; r <= fMaxKruh; ++r) {
        const double d = VzdalenostZa(r - 1);
        if (d == 1e300) break;
        const double zaklad = d * d + fL2 / 4;
        if (r > q && zaklad / fDelitelKruhu >= nejmensi) break;
        nejmensi = std::min(nejmensi, zaklad / std::max(1.0, RozdilKruhu(r)));
        if (nejmensi <= aMez) return aMez;
    }
    return nejmensi;
}

double tPoradiKandidatu::RozdilKruhu(int r) {
    if (size_t(r) < fRozdilyKruhu.size() && fRozdilyKruhu[size_t(r)] >= 0) return fRozdilyKruhu[size_t(r)];
    // The distance from the mean height only grows toward either end of the
    // heights (the rounded difference too): the least and the largest
    // height of the ring's cells give its largest value.
    double zMin = 1e300, zMax = -1e300;
    const int i1 = std::max(fCi - r, 0), i2 = std::min(fCi + r, fM.Nx - 1);
    const int j1 = std::max(fCj - r + 1, 0), j2 = std::min(fCj + r - 1, fM.Ny - 1);
    for (int j : {fCj - r, fCj + r})
        if (j >= 0 && j < fM.Ny) fM.RozsahVysek(true, j, i1, i2, zMin, zMax);
    for (int i : {fCi - r, fCi + r})
        if (i >= 0 && i < fM.Nx) fM.RozsahVysek(false, i, j1, j2, zMin, zMax);
    // (no cell with a point: nothing; a height that is not a number counts for nothing)
    const double v = zMin > zMax ? 0 : std::max({0.0, std::fabs(zMax - fZm), std::fabs(zMin - fZm)});
    if (size_t(r) >= fRozdilyKruhu.size()) fRozdilyKruhu.resize(size_t(r) + 1, -1);
    return fRozdilyKruhu[size_t(r)] = 10 * v;
}

template <class F>
void tPoradiKandidatu::UsekyKruhu(bool aRadek, int c, int k1, int k2, F&& f) const {
    const int n = aRadek ? fM.Ny : fM.Nx;
    if (c < 0 || c >= n || k1 > k2) return;
    const double lo = (aRadek ? fM.Y0 : fM.X0) + c * fM.Krok, hi = lo + fM.Krok;
    const double z0 = aRadek ? fM.X0 : fM.Y0;
    std::array<int, 4> u{1, 0, 1, 0};
    for (int k = 0; k < 2; ++k) {
        double od, po;
        if (!fOmezeni.UsekKruhu(k, aRadek, lo, hi, od, po)) continue;
        u[size_t(2 * k)] = std::max(k1, int(std::floor(std::max((od - z0) / fM.Krok, -1e9))));
        u[size_t(2 * k + 1)] = std::min(k2, int(std::floor(std::min((po - z0) / fM.Krok, 1e9))));
    }
    if (u[0] > u[1]) std::swap_ranges(u.begin(), u.begin() + 2, u.begin() + 2);
    if (u[2] <= u[3] && u[0] <= u[1]) {
        if (u[2] < u[0]) std::swap_ranges(u.begin(), u.begin() + 2, u.begin() + 2);
        if (u[2] <= u[1] + 1) {  // overlapping spans make one
            u[1] = std::max(u[1], u[3]);
            u[2] = 1;
            u[3] = 0;
        }
    }
    for (int i = u[0]; i <= u[1]; ++i) f(i);
    for (int i = u[2]; i <= u[3]; ++i) f(i);
}

bool tPoradiKandidatu::BlokVynechan(int i, int j) {
    if (fBloky.empty()) return false;
    const int bi = i / kBlok, bj = j / kBlok;
    const int ri = bi - fCi / kBlok + fPulBloku, rj = bj - fCj / kBlok + fPulBloku;
    const int strana = 2 * fPulBloku + 1;
    if (ri < 0 || rj < 0 || ri >= strana || rj >= strana) return false;
    int8_t& v = fBloky[size_t(rj) * size_t(strana) + size_t(ri)];
    if (v < 0) {
        const double x1 = fM.X0 + bi * kBlok * fM.Krok, y1 = fM.Y0 + bj * kBlok * fM.Krok;
        const double x2 = fM.X0 + std::min((bi + 1) * kBlok, fM.Nx) * fM.Krok;
        const double y2 = fM.Y0 + std::min((bj + 1) * kBlok, fM.Ny) * fM.Krok;
        v = fOmezeni.VynechBunku(x1, y1, x2, y2) ? 1 : 0;
    }
    return v == 1;
}

void tPoradiKandidatu::OtevriBunku(size_t c) {
    for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
        const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
        Vloz(
            tPolozkaHaldy(KlicKandidata(p[0], p[1], p[2], fA, fB, fVrstevnice, fZm), 1, k, fM.PoradiVBunkach[size_t(k)]));
    }
}

void tPoradiKandidatu::Vloz(const tPolozkaHaldy& p) {
    fHalda.push_back(p);
    std::push_heap(fHalda.begin(), fHalda.end(), std::greater<>());
}

}  // namespace triangulation_detail
