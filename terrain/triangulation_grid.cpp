#include "terrain/triangulation_grid.h"

#include <cstring>

namespace triangulation_detail {

tMrizkaPropojeni::tMrizkaPropojeni(const tSitBehu& aSit) : fSit(aSit) {
    const int32_t n = aSit.PocetPlatnych;
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    auto zahrn = [&](const tBodSite& b) {
        x1 = std::min(x1, b.X);
        y1 = std::min(y1, b.Y);
        x2 = std::max(x2, b.X);
        y2 = std::max(y2, b.Y);
    };
    for (int32_t i = 0; i < n; ++i) zahrn(aSit.B[size_t(i)]);
    for (const tHranaSite& h : aSit.E)
        if (h.b1 >= 0 && h.b2 >= 0) {
            zahrn(aSit.B[size_t(h.b1)]);
            zahrn(aSit.B[size_t(h.b2)]);
        }
    // The crossing test's rounding grows with the square of the largest
    // coordinate: below this (times the lengths' ratio) a side of a line is certain.
    const double s = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), 1.0});
    MezStrany = 1e-10 * s * s;
    Meritko = s;
    const double w = std::max(x2 - x1, 1e-6), h = std::max(y2 - y1, 1e-6);
    // About two points per cell, at most 2048 cells a side.
    Krok = std::max({std::sqrt(2 * w * h / double(std::max(n, 1))), w / 2048, h / 2048});
    Nx = TruncatedWithin(w / Krok, 0, 2048) + 1;
    Ny = TruncatedWithin(h / Krok, 0, 2048) + 1;
    X0 = x1;
    Y0 = y1;
    const size_t nb = size_t(Nx) * size_t(Ny);
    Zacatky.assign(nb + 1, 0);
    for (int32_t i = 0; i < n; ++i) ++Zacatky[Bunka(aSit.B[size_t(i)].X, aSit.B[size_t(i)].Y) + 1];
    for (size_t k = 1; k <= nb; ++k) Zacatky[k] += Zacatky[k - 1];
    BodyVBunkach.resize(size_t(n));
    XYZVBunkach.resize(size_t(n));
    PoziceBodu.resize(size_t(n));
    std::vector<int32_t> plneni(Zacatky.begin(), Zacatky.end() - 1);
    ZMin.assign(nb, 1e300);
    ZMax.assign(nb, -1e300);
    for (int32_t i = 0; i < n; ++i) {
        const tBodSite& b = aSit.B[size_t(i)];
        const size_t c = Bunka(b.X, b.Y);
        XYZVBunkach[size_t(plneni[c])] = {b.X, b.Y, b.Z};
        PoziceBodu[size_t(i)] = plneni[c];
        BodyVBunkach[size_t(plneni[c]++)] = i;
        ZMin[c] = std::min(ZMin[c], b.Z);
        ZMax[c] = std::max(ZMax[c], b.Z);
    }
    PoradiVBunkach.resize(size_t(n));
    for (size_t k = 0; k < size_t(n); ++k) PoradiVBunkach[k] = aSit.PoradiBodu[size_t(BodyVBunkach[k])];
    BNx = (Nx + kBlokZ - 1) / kBlokZ;
    BNy = (Ny + kBlokZ - 1) / kBlokZ;
    BlokZMin.assign(size_t(BNx) * size_t(BNy), 1e300);
    BlokZMax.assign(size_t(BNx) * size_t(BNy), -1e300);
    for (int j = 0; j < Ny; ++j)
        for (int i = 0; i < Nx; ++i) {
            const size_t c = size_t(j) * size_t(Nx) + size_t(i),
                         b = size_t(j / kBlokZ) * size_t(BNx) + size_t(i / kBlokZ);
            BlokZMin[b] = std::min(BlokZMin[b], ZMin[c]);
            BlokZMax[b] = std::max(BlokZMax[b], ZMax[c]);
        }
    const size_t usecek = 3 * size_t(n) + aSit.E.size() + 16;
    KonceUsecek.reserve(usecek);
    fProverena.reserve(usecek);
    Usecky.reserve(nb);
    // A grown network files about four edges a point in a cell and four
    // more: room for them at once, as a list that outgrows its room leaves
    // it behind in the arena and moves.
    for (size_t c = 0; c < nb; ++c)
        Usecky.emplace_back(&aSit.fPamet).reserve(size_t(6 + 4 * (Zacatky[c + 1] - Zacatky[c])));
    for (size_t e = 0; e < aSit.E.size(); ++e) PridanaUsecka(int32_t(e));
}

void tMrizkaPropojeni::PripravRozsahyVysek() {
    for (int o = 0; o < 2; ++o) {
        const bool radek = o == 0;
        tRozsahy& r = fRozsahy[size_t(o)];
        if (!r.OdMin.empty()) continue;
        const int rad = radek ? Ny : Nx;
        r.Delka = radek ? Nx : Ny;
        r.Bloku = (r.Delka + kUsek - 1) / kUsek;
        const size_t n = size_t(rad) * size_t(r.Delka), nb = size_t(rad) * size_t(r.Bloku);
        r.OdMin.resize(n);
        r.OdMax.resize(n);
        r.DoMin.resize(n);
        r.DoMax.resize(n);
        r.BlokMin.resize(nb);
        r.BlokMax.resize(nb);
        for (int c = 0; c < rad; ++c)
            for (int b = 0; b < r.Bloku; ++b) {
                const int k1 = b * kUsek, k2 = std::min(k1 + kUsek, r.Delka) - 1;
                const size_t z = size_t(c) * size_t(r.Delka);
                double lo = 1e300, hi = -1e300;
                for (int k = k1; k <= k2; ++k) {
                    lo = std::min(lo, ZMin[BunkaRady(radek, c, k)]);
                    hi = std::max(hi, ZMax[BunkaRady(radek, c, k)]);
                    r.OdMin[z + size_t(k)] = lo;
                    r.OdMax[z + size_t(k)] = hi;
                }
                r.BlokMin[size_t(c) * size_t(r.Bloku) + size_t(b)] = lo;
                r.BlokMax[size_t(c) * size_t(r.Bloku) + size_t(b)] = hi;
                lo = 1e300;
                hi = -1e300;
                for (int k = k2; k >= k1; --k) {
                    lo = std::min(lo, ZMin[BunkaRady(radek, c, k)]);
                    hi = std::max(hi, ZMax[BunkaRady(radek, c, k)]);
                    r.DoMin[z + size_t(k)] = lo;
                    r.DoMax[z + size_t(k)] = hi;
                }
            }
    }
}

void tMrizkaPropojeni::RozsahVysek(bool aRadek, int c, int k1, int k2, double& aMin, double& aMax) const {
    if (k1 > k2) return;
    const tRozsahy& r = fRozsahy[aRadek ? 0 : 1];
    const int b1 = k1 / kUsek, b2 = k2 / kUsek;
    if (b1 == b2 || r.OdMin.empty()) {
        for (int k = k1; k <= k2; ++k) {
            aMin = std::min(aMin, ZMin[BunkaRady(aRadek, c, k)]);
            aMax = std::max(aMax, ZMax[BunkaRady(aRadek, c, k)]);
        }
        return;
    }
    const size_t z = size_t(c) * size_t(r.Delka), zb = size_t(c) * size_t(r.Bloku);
    aMin = std::min({aMin, r.DoMin[z + size_t(k1)], r.OdMin[z + size_t(k2)]});
    aMax = std::max({aMax, r.DoMax[z + size_t(k1)], r.OdMax[z + size_t(k2)]});
    for (int b = b1 + 1; b < b2; ++b) {
        aMin = std::min(aMin, r.BlokMin[zb + size_t(b)]);
        aMax = std::max(aMax, r.BlokMax[zb + size_t(b)]);
    }
}

bool tMrizkaPropojeni::tTestUsecky::Protina(const double* k, double aKU) const {
    // An edge with an end exactly at the segment's start, or that starts
    // exactly at its end, is never crossed. The exact test works from the
    // segment's start: its offset to the edge's start is then nought, the
    // negation of the edge's direction or the segment's direction, bit for
    // bit (a difference rounds alike both ways round, a product of two
    // numbers either way round), so its cross product with the other
    // direction, and with it the segment's or the edge's parameter of the
    // meeting point, is exactly nought, below the test's least parameter (a
    // NaN passes no test either).
    if ((k[0] == x1 && k[1] == y1) || (k[2] == x1 && k[3] == y1) || (k[0] == x2 && k[1] == y2)) return false;
    // Both ends clearly on one side of the segment's line: the lines meet
    // outside the edge, whatever the rounding of the exact test (its error
    // stays far below this margin).
    const double sp = ux * (k[1] - y1) - uy * (k[0] - x1), sq = ux * (k[3] - y1) - uy * (k[2] - x1);
    if ((sp > 0) == (sq > 0) && std::min(std::fabs(sp), std::fabs(sq)) > m.MezStrany * (du * aKU + 2)) return false;
    // an edge with an end at an end of the segment, its other end clearly off
    // its line (of the ends that may meet, only the two last are left)
    if (k[2] == x2 && k[3] == y2 && m.DruhyKonecMimo(k, du, sp, sq)) return false;
    // The same with the two swapped: the segment's ends clearly on one side of the
    // edge's line. The exact test treats its two segments alike (swapped, it computes
    // the same meeting point bit for bit), so this margin holds there too.
    const double ex = k[2] - k[0], ey = k[3] - k[1];
    const double tp = ex * (y1 - k[1]) - ey * (x1 - k[0]), tq = ex * (y2 - k[1]) - ey * (x2 - k[0]);
    if ((tp > 0) == (tq > 0) &&
        std::min(std::fabs(tp), std::fabs(tq)) > m.MezStrany * ((std::fabs(ex) + std::fabs(ey)) * kU + 2))
        return false;
    return UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3]);
}

void tMrizkaPropojeni::PridanaUsecka(int32_t e, bool aProverena) {
    const tHranaSite& h = fSit.E[size_t(e)];
    if (h.b1 < 0 || h.b2 < 0) {
        KonceUsecek.push_back({0, 0, 0, 0, 0});
        fProverena.push_back(0);
        fPosledniNeproverena = e;
        return;
    }
    const tBodSite &p = fSit.B[size_t(h.b1)], &q = fSit.B[size_t(h.b2)];
    // the ends do not move during the run: the crossing test reads them here
    const double dx = std::fabs(q.X - p.X), dy = std::fabs(q.Y - p.Y);
    KonceUsecek.push_back({p.X, p.Y, q.X, q.Y, 1 / std::max(dx, dy)});
    fProverena.push_back(aProverena ? 1 : 0);
    if (!aProverena) {
        fPosledniNeproverena = e;
    } else if (e - 1 > fPosledniNeproverena && fProverena[size_t(e - 1)]) {
        // The edge filed just before, with the same second end, may have been
        // made after this one was tested (the crossing test's margins mostly
        // answer at once for two edges with an end in common).
        const tKonce& k = KonceUsecek[size_t(e - 1)];
        if (k[2] == q.X && k[3] == q.Y && tTestUsecky(*this, p.X, p.Y, q.X, q.Y).Protina(k.data(), k[4]))
            fProverena[size_t(e)] = fProverena[size_t(e - 1)] = 0;
    }
    // The crossing test that let the step make this edge walked the same
    // segment (the same numbers, bit for bit) through every cell: the walk
    // is a function of the segment and the fixed grid, so it gave these cells.
    const std::array<double, 4> k{p.X, p.Y, q.X, q.Y};
    for (const tProslaUsecka& z : fProsle)
        if (z.cela && std::memcmp(z.k.data(), k.data(), sizeof(k)) == 0) {
            for (uint32_t i = 0; i < z.pocet; ++i) Usecky[z.bunky[i]].emplace_back(KonceUsecek.back(), e);
            return;
        }
    ProjdiBunkyUsecky(p.X, p.Y, q.X, q.Y, [&](size_t c) {
        Usecky[c].emplace_back(KonceUsecek.back(), e);
        return false;
    });
}

int32_t tMrizkaPropojeni::ProtinajiciUsecka(double x1, double y1, double x2, double y2) const {
    const tTestUsecky test(*this, x1, y1, x2, y2);
    int32_t nalezena = -1;
    // (the older of the two places takes the walk; one stopped at a crossing leaves it empty)
    tProslaUsecka& z = fProsle[fDalsiProsla];
    z.cela = false;
    uint32_t pocet = 0;
    ProjdiBunkyUsecky(x1, y1, x2, y2, [&](size_t c) {
        if (pocet < tProslaUsecka::kBunek) z.bunky[pocet] = uint32_t(c);
        ++pocet;
        // (an edge filed in several cells is tested again there: it gives the
        // same answer, and the first edge found that crosses is the same)
        for (const tUsekVBunce& v : Usecky[c])
            if (test.Protina(v.k.data(), v.kU)) {
                nalezena = v.e;
                return true;
            }
        return false;
    });
    if (nalezena < 0 && pocet <= tProslaUsecka::kBunek) {
        z.k = {x1, y1, x2, y2};
        z.pocet = pocet;
        z.cela = true;
        fDalsiProsla ^= 1;
    }
    return nalezena;
}

bool tMrizkaPropojeni::ProtinaMimoKonce(int32_t e, double x1, double y1, double x2, double y2) const {
    if (fSit.E[size_t(e)].b1 < 0 || fSit.E[size_t(e)].b2 < 0) return false;
    const tKonce& k = KonceUsecek[size_t(e)];
    const double ux = x2 - x1, uy = y2 - y1;
    const double sp = ux * (k[1] - y1) - uy * (k[0] - x1), sq = ux * (k[3] - y1) - uy * (k[2] - x1);
    if (KoncemMimo(k.data(), x1, y1, x2, y2, std::fabs(ux) + std::fabs(uy), sp, sq)) return false;
    return UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3]);
}

bool tMrizkaPropojeni::NejakyBodVTrojuhelniku(int32_t ip, int32_t iq, int32_t ir) const {
    const tBodSite &p = fSit.B[size_t(ip)], &q = fSit.B[size_t(iq)], &r = fSit.B[size_t(ir)];
    const int i1 = Sloupec(std::min({p.X, q.X, r.X})), i2 = Sloupec(std::max({p.X, q.X, r.X}));
    const int j1 = Radek(std::min({p.Y, q.Y, r.Y})), j2 = Radek(std::max({p.Y, q.Y, r.Y}));
    const tTrojuhelnikBodu troj(p.X, p.Y, q.X, q.Y, r.X, r.Y);
    for (int j = j1; j <= j2; ++j)
        for (int i = i1; i <= i2; ++i) {
            const size_t c = size_t(j) * size_t(Nx) + size_t(i);
            for (int32_t k = Zacatky[c]; k < Zacatky[c + 1]; ++k) {
                const std::array<double, 3>& xyz = XYZVBunkach[size_t(k)];
                if (!troj.Obsahuje(xyz[0], xyz[1])) continue;
                const int32_t b = BodyVBunkach[size_t(k)];
                if (b == ip || b == iq || b == ir || fSit.Odstranovan[size_t(b)]) continue;
                return true;
            }
        }
    return false;
}

}  // namespace triangulation_detail
