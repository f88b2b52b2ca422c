#include "terrain/terrain_triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "core/plane_geometry.h"
#include "terrain/terrain_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlizkeBody = 1e-4;

/// The length of a vector, where the tests keep margins far above rounding
/// (cheaper than std::hypot, which guards against overflow).
inline double Delka(double x, double y) { return std::sqrt(x * x + y * y); }

/// A regular grid over the valid points (fixed) and the edges (growing).
class tMrizkaPropojeni : public tTeren::iPracovniIndexy {
public:
    tMrizkaPropojeni(const std::vector<tBodTerenu*>& aBody, tTeren& aTeren) : fBody(aBody) {
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        for (const tBodTerenu* b : aBody) {
            x1 = std::min(x1, b->X);
            y1 = std::min(y1, b->Y);
            x2 = std::max(x2, b->X);
            y2 = std::max(y2, b->Y);
        }
        for (tObjektQv* p : aTeren.Prvky)
            if (auto* u = dynamic_cast<tUseckaTerenu*>(p); u && u->Bod1 && u->Bod2)
                for (const tBodTerenu* b : {u->Bod1, u->Bod2}) {
                    x1 = std::min(x1, b->X);
                    y1 = std::min(y1, b->Y);
                    x2 = std::max(x2, b->X);
                    y2 = std::max(y2, b->Y);
                }
        // The crossing test's rounding grows with the square of the largest
        // coordinate: below this (times the lengths' ratio) a side of a line is certain.
        const double s = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), 1.0});
        MezStrany = 1e-10 * s * s;
        const double w = std::max(x2 - x1, 1e-6), h = std::max(y2 - y1, 1e-6);
        // About two points per cell, at most 2048 cells a side.
        Krok = std::max({std::sqrt(2 * w * h / double(std::max<size_t>(aBody.size(), 1))), w / 2048, h / 2048});
        Nx = std::clamp(int(w / Krok) + 1, 1, 2049);
        Ny = std::clamp(int(h / Krok) + 1, 1, 2049);
        X0 = x1;
        Y0 = y1;
        const size_t nb = size_t(Nx) * size_t(Ny);
        Zacatky.assign(nb + 1, 0);
        for (const tBodTerenu* b : aBody) ++Zacatky[Bunka(b->X, b->Y) + 1];
        for (size_t k = 1; k <= nb; ++k) Zacatky[k] += Zacatky[k - 1];
        BodyVBunkach.resize(aBody.size());
        XYZVBunkach.resize(aBody.size());
        std::vector<int32_t> plneni(Zacatky.begin(), Zacatky.end() - 1);
        ZMin.assign(nb, 1e300);
        ZMax.assign(nb, -1e300);
        for (size_t i = 0; i < aBody.size(); ++i) {
            const size_t c = Bunka(aBody[i]->X, aBody[i]->Y);
            XYZVBunkach[size_t(plneni[c])] = {aBody[i]->X, aBody[i]->Y, aBody[i]->Z};
            BodyVBunkach[size_t(plneni[c]++)] = int32_t(i);
            ZMin[c] = std::min(ZMin[c], aBody[i]->Z);
            ZMax[c] = std::max(ZMax[c], aBody[i]->Z);
        }
        BNx = (Nx + kBlokZ - 1) / kBlokZ;
        BNy = (Ny + kBlokZ - 1) / kBlokZ;
        BlokZMin.assign(size_t(BNx) * size_t(BNy), 1e300);
        BlokZMax.assign(size_t(BNx) * size_t(BNy), -1e300);
        for (int j = 0; j < Ny; ++j)
            for (int i = 0; i < Nx; ++i) {
                const size_t c = size_t(j) * size_t(Nx) + size_t(i), b = size_t(j / kBlokZ) * size_t(BNx) + size_t(i / kBlokZ);
                BlokZMin[b] = std::min(BlokZMin[b], ZMin[c]);
                BlokZMax[b] = std::max(BlokZMax[b], ZMax[c]);
            }
        // A grown network has about three edges per point, each in a few cells.
        const size_t usecek = 3 * aBody.size() + 16;
        SeznamUsecek.reserve(usecek);
        KonceUsecek.reserve(usecek);
        Znamky.reserve(usecek);
        Usecky.resize(nb);
        for (std::vector<int32_t>& v : Usecky) v.reserve(16);
        for (tObjektQv* p : aTeren.Prvky)
            if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) PridanaUsecka(u);
    }

    int Sloupec(double x) const { return std::clamp(int(std::floor((x - X0) / Krok)), 0, Nx - 1); }
    int Radek(double y) const { return std::clamp(int(std::floor((y - Y0) / Krok)), 0, Ny - 1); }
    size_t Bunka(double x, double y) const { return size_t(Radek(y)) * size_t(Nx) + size_t(Sloupec(x)); }

    void PridanaUsecka(tUseckaTerenu* u) override {
        if (!u->Bod1 || !u->Bod2) return;
        const int32_t i = int32_t(SeznamUsecek.size());
        SeznamUsecek.push_back(u);
        // the ends do not move during the run: the crossing test reads them here
        const double dx = std::fabs(u->Bod2->X - u->Bod1->X), dy = std::fabs(u->Bod2->Y - u->Bod1->Y);
        KonceUsecek.push_back({u->Bod1->X, u->Bod1->Y, u->Bod2->X, u->Bod2->Y, 1 / std::max(dx, dy)});
        Znamky.push_back(0);
        ProjdiBunkyUsecky(u->Bod1->X, u->Bod1->Y, u->Bod2->X, u->Bod2->Y, [&](size_t c) {
            Usecky[c].push_back(i);
            return false;
        });
    }

    bool NejakaUseckaProtina(double x1, double y1, double x2, double y2, const tUseckaTerenu* aKrome) const override {
        return ProtinajiciUsecka(x1, y1, x2, y2, aKrome) >= 0;
    }

    /// The position in SeznamUsecek of an edge other than aKrome that the
    /// segment crosses, -1 when none does.
    int32_t ProtinajiciUsecka(double x1, double y1, double x2, double y2, const tUseckaTerenu* aKrome) const {
        ++Razitko;
        const double ux = x2 - x1, uy = y2 - y1, du = std::fabs(ux) + std::fabs(uy);
        int32_t nalezena = -1;
        ProjdiBunkyUsecky(x1, y1, x2, y2, [&](size_t c) {
            for (int32_t i : Usecky[c]) {
                int32_t& z = Znamky[size_t(i)];
                if (z == Razitko) continue;
                z = Razitko;
                const tKonce& k = KonceUsecek[size_t(i)];
                // Both ends clearly on one side of the segment's line: the
                // lines meet outside the edge, whatever the rounding of the
                // exact test (its error stays far below this margin).
                const double sp = ux * (k[1] - y1) - uy * (k[0] - x1), sq = ux * (k[3] - y1) - uy * (k[2] - x1);
                if ((sp > 0) == (sq > 0) && std::min(std::fabs(sp), std::fabs(sq)) > MezStrany * (du * k[4] + 2))
                    continue;
                if (SeznamUsecek[size_t(i)] == aKrome) continue;
                if (UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3])) {
                    nalezena = i;
                    return true;
                }
            }
            return false;
        });
        return nalezena;
    }

    bool NejakyBodVTrojuhelniku(const tBodTerenu* p, const tBodTerenu* q, const tBodTerenu* r) const override {
        const int i1 = Sloupec(std::min({p->X, q->X, r->X})), i2 = Sloupec(std::max({p->X, q->X, r->X}));
        const int j1 = Radek(std::min({p->Y, q->Y, r->Y})), j2 = Radek(std::max({p->Y, q->Y, r->Y}));
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j) * size_t(Nx) + size_t(i);
                for (int32_t k = Zacatky[c]; k < Zacatky[c + 1]; ++k) {
                    // the compact copy first: only points inside are looked at themselves
                    const std::array<double, 3>& xyz = XYZVBunkach[size_t(k)];
                    if (!PointInTriangle(xyz[0], xyz[1], p->X, p->Y, q->X, q->Y, r->X, r->Y)) continue;
                    const tBodTerenu* b = fBody[size_t(BodyVBunkach[size_t(k)])];
                    if (b == p || b == q || b == r || b->JeOdstranovan) continue;
                    return true;
                }
            }
        return false;
    }

    /// Every cell the segment passes through (with a hair of slack, so that
    /// two crossing segments always share a cell), from its first end toward
    /// its second; stops when f answers true and then answers true itself.
    template <class F>
    bool ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, F&& f) const {
        const double e = Krok * 1e-6;
        const bool nahoru = y2 >= y1, doprava = x2 >= x1;
        const int jz = Radek(nahoru ? y1 - e : y1 + e), jk = Radek(nahoru ? y2 + e : y2 - e);
        for (int j = jz;; j += nahoru ? 1 : -1) {
            const double ya = Y0 + j * Krok - e, yb = Y0 + (j + 1) * Krok + e;
            double xa, xb;
            if (y1 == y2) {
                xa = std::min(x1, x2);
                xb = std::max(x1, x2);
            } else {
                const double ta = std::clamp((ya - y1) / (y2 - y1), 0.0, 1.0),
                             tb = std::clamp((yb - y1) / (y2 - y1), 0.0, 1.0);
                xa = x1 + (x2 - x1) * ta;
                xb = x1 + (x2 - x1) * tb;
                if (xa > xb) std::swap(xa, xb);
            }
            const int i1 = Sloupec(xa - e), i2 = Sloupec(xb + e);
            const size_t radek = size_t(j) * size_t(Nx);
            if (doprava) {
                for (int i = i1; i <= i2; ++i)
                    if (f(radek + size_t(i))) return true;
            } else {
                for (int i = i2; i >= i1; --i)
                    if (f(radek + size_t(i))) return true;
            }
            if (j == jk) return false;
        }
    }

    const std::vector<tBodTerenu*>& fBody;
    double X0 = 0, Y0 = 0, Krok = 1;
    int Nx = 1, Ny = 1;
    std::vector<int32_t> Zacatky, BodyVBunkach;
    /// x, y, z of the points in the order of BodyVBunkach, close together
    /// for the keys of a cell (points do not move during the run)
    std::vector<std::array<double, 3>> XYZVBunkach;
    std::vector<double> ZMin, ZMax;  ///< per cell
    /// The height range of blocks of kBlokZ x kBlokZ cells.
    static constexpr int kBlokZ = 8;
    int BNx = 1, BNy = 1;
    std::vector<double> BlokZMin, BlokZMax;
    std::vector<std::vector<int32_t>> Usecky;  ///< per cell, positions in SeznamUsecek
    std::vector<const tUseckaTerenu*> SeznamUsecek;
    /// x1, y1, x2, y2 of each edge in SeznamUsecek, and 1 / its larger extent along an axis
    using tKonce = std::array<double, 5>;
    std::vector<tKonce> KonceUsecek;
    double MezStrany = 0;
    mutable std::vector<int32_t> Znamky;
    mutable int32_t Razitko = 0;
};

/// The far points of every point's edges, in the order of its edge list,
/// for the angle to the nearest edge and for closing triangles without
/// looking the edges up by id again and again. The run's new edges go into
/// a point's edge list at the place the clockwise sort would give them, and
/// into its entry here at the same place.
class tSousedeBodu {
public:
    /// The valid points of the run get their lists by position; other
    /// points (auxiliary ends of the user's edges) by a table.
    explicit tSousedeBodu(const std::vector<tBodTerenu*>& aBody)
        : fSeznamy(aBody.size()), fPlatne(aBody.size(), false) {
        int32_t idMin = INT32_MAX, idMax = INT32_MIN;
        for (const tBodTerenu* b : aBody) {
            idMin = std::min(idMin, b->IdPrvku());
            idMax = std::max(idMax, b->IdPrvku());
        }
        // ids of a terrain are mostly dense: a table by id, else a hash table
        if (!aBody.empty() && int64_t(idMax) - idMin < 8 * int64_t(aBody.size()) + 1024) {
            fIdMin = idMin;
            fPodleId.assign(size_t(int64_t(idMax) - idMin + 1), -1);
            for (size_t i = 0; i < aBody.size(); ++i) fPodleId[size_t(aBody[i]->IdPrvku() - idMin)] = int32_t(i);
        } else {
            fIndexy.reserve(aBody.size());
            for (size_t i = 0; i < aBody.size(); ++i) fIndexy.emplace(aBody[i], int32_t(i));
        }
        fBody = &aBody;
    }
    /// The point's position among the valid points, -1 for another point.
    int32_t Index(const tBodTerenu* b) const {
        if (!fPodleId.empty()) {
            const int64_t k = int64_t(b->IdPrvku()) - fIdMin;
            if (k < 0 || k >= int64_t(fPodleId.size())) return -1;
            const int32_t i = fPodleId[size_t(k)];
            return i >= 0 && (*fBody)[size_t(i)] == b ? i : -1;
        }
        auto it = fIndexy.find(b);
        return it == fIndexy.end() ? -1 : it->second;
    }
    /// Whether tBodTerenu::DejUhelNejblizsiUsecky would be below the angle
    /// whose cosine is aCosMez (below a right angle): some edge of the point
    /// but the ignored one makes less than that angle with the way to the
    /// point, or a way of no length (angle 0). The cosine is compared
    /// instead of taking its arc cosine.
    bool UseckaPodUhlem(const tBodTerenu* b, int32_t i, double px, double py, int32_t aIgnorovat, double aCosMez) {
        const double ux = px - b->X, uy = py - b->Y;
        const double du = std::sqrt(ux * ux + uy * uy);
        for (const tSoused& s : Sousede(b, i).v) {
            if (!s.s || s.id == aIgnorovat) continue;
            if (KosinusPodMezi(ux, uy, du, s.x - b->X, s.y - b->Y, aCosMez)) return true;
        }
        return false;
    }
    /// Whether the angle of the two vectors (as AngleBetweenVectors takes it,
    /// 0 for a vector of no length) is below the one of cosine aCosMez.
    static bool KosinusPodMezi(double ux, double uy, double du, double wx, double wy, double aCosMez) {
        const double delky = du * std::sqrt(wx * wx + wy * wy);
        if (!(delky > 0) || !std::isfinite(delky)) return true;
        const double c = (ux * wx + uy * wy) / delky;
        return !(c <= aCosMez);
    }
    /// As tBodTerenu::DEJIDUSECKY: the first edge of the point's list that
    /// ends at c, -1 when none.
    int32_t Usecka(const tBodTerenu* b, int32_t i, const tBodTerenu* c) {
        for (const tSoused& s : Sousede(b, i).v)
            if (s.s == c) return s.id;
        return -1;
    }

    /// As tBodTerenu::PridejUseckuDoSeznamu with sorting, for the new edge
    /// aUsecka from the point b (at position i) to the point c.
    void PridejUsecku(tBodTerenu* b, int32_t i, const tUseckaTerenu* aUsecka, tBodTerenu* c) {
        const int32_t aId = aUsecka->IdPrvku();
        tSeznam& l = Sousede(b, i);
        const double uhel = VectorAngle(c->X - b->X, c->Y - b->Y);
        if (!l.serazeny || !b->Rodic() || std::isnan(uhel)) {
            b->PridejUseckuDoSeznamu(aId, true);
            Zmenil(b, i);
            return;
        }
        // The list is in descending order of angles already, so the stable
        // sort puts the new edge after every edge of the same or larger angle.
        size_t k = 0;
        while (k < l.v.size() && l.v[k].uhel >= uhel) ++k;
        b->SeznamHran.insert(b->SeznamHran.begin() + std::ptrdiff_t(k), aId);
        l.v.insert(l.v.begin() + std::ptrdiff_t(k), tSoused{aId, c, aUsecka, c->X, c->Y, uhel});
    }

    /// As the closing walk of tUseckaTerenu::DoplnTrojuhelniky: the point
    /// that closes the face left of P -> Q (Q at position iQ), nullptr when none.
    tBodTerenu* Uzavira(const tBodTerenu* P, const tBodTerenu* Q, int32_t iQ) {
        if (!P || !Q) return nullptr;
        const tSeznam& l = Sousede(Q, iQ);
        size_t k1 = 0;
        while (k1 < l.v.size() && l.v[k1].s != P) ++k1;
        if (k1 == l.v.size() || l.v.size() < 2) return nullptr;
        const size_t k2 = (k1 + 1) % l.v.size();
        const int32_t e1 = l.v[k1].id, e2 = l.v[k2].id;
        tBodTerenu* C = l.v[k2].s;
        if (e1 < 0 || e2 < 0 || !C) return nullptr;
        const int32_t e3 = C->DEJIDUSECKYVLEVO(C->DEJINDEXUSECKY(e2));
        if (e3 < 0) return nullptr;
        const int32_t i3 = P->DEJINDEXUSECKY(e3);
        if (i3 < 0 || P->DEJIDUSECKYVLEVO(i3) != e1) return nullptr;
        return SignedDistancePointToLine(C->X, C->Y, P->X, P->Y, Q->X, Q->Y) > 0 ? C : nullptr;
    }

    /// The first edge of p's list that ends at q, nullptr when none.
    const tUseckaTerenu* UseckaMezi(const tBodTerenu* p, const tBodTerenu* q) {
        for (const tSoused& s : Sousede(p, Index(p)).v)
            if (s.s == q) return s.u;
        return nullptr;
    }

    void Zmenil(const tBodTerenu* b, int32_t i) {
        if (i >= 0)
            fPlatne[size_t(i)] = false;
        else
            fOstatni.erase(b);
    }

private:
    /// One entry of a point's edge list, at the same place.
    struct tSoused {
        int32_t id;               ///< the edge
        tBodTerenu* s;            ///< its far point; nullptr when the edge or that point is not found
        const tUseckaTerenu* u;  ///< the edge itself where s is found
        double x, y;          ///< where that point stands (points do not move during the run)
        double uhel;          ///< the direction the clockwise sort gives the edge
    };
    struct tSeznam {
        std::vector<tSoused> v;
        /// The edge list is in the order the clockwise sort gives it.
        bool serazeny = false;
    };
    static void Napln(const tBodTerenu* b, tSeznam& aSeznam) {
        aSeznam.v.clear();
        tPrvky* r = b->Rodic();
        if (!r) {
            aSeznam.serazeny = false;
            return;
        }
        for (int32_t id : b->SeznamHran) {
            tSoused s{id, nullptr, nullptr, 0, 0, 0};
            // the direction as tBodTerenu::SeradHrany takes it
            if (auto* u = dynamic_cast<tUseckaTerenu*>(r->NajdiPrvek(id))) {
                s.s = u->DejDruhyBodp(b->IdPrvku());
                const tBodTerenu* d = s.s ? s.s : dynamic_cast<const tBodTerenu*>(r->NajdiPrvek(u->DejDruhyBod(b->IdPrvku())));
                if (d) s.uhel = VectorAngle(d->X - b->X, d->Y - b->Y);
                if (s.s) {
                    s.u = u;
                    s.x = s.s->X;
                    s.y = s.s->Y;
                }
            }
            aSeznam.v.push_back(s);
        }
        aSeznam.serazeny = true;
        for (size_t k = 0; k < aSeznam.v.size(); ++k)
            if (std::isnan(aSeznam.v[k].uhel) || (k > 0 && aSeznam.v[k].uhel > aSeznam.v[k - 1].uhel))
                aSeznam.serazeny = false;
    }
    tSeznam& Sousede(const tBodTerenu* b, int32_t i) {
        if (i >= 0) {
            if (!fPlatne[size_t(i)]) {
                Napln(b, fSeznamy[size_t(i)]);
                fPlatne[size_t(i)] = true;
            }
            return fSeznamy[size_t(i)];
        }
        auto [it, novy] = fOstatni.try_emplace(b);
        if (novy) Napln(b, it->second);
        return it->second;
    }
    const std::vector<tBodTerenu*>* fBody = nullptr;
    int32_t fIdMin = 0;
    std::vector<int32_t> fPodleId;
    std::unordered_map<const tBodTerenu*, int32_t> fIndexy;
    std::vector<tSeznam> fSeznamy;
    std::vector<bool> fPlatne;
    std::unordered_map<const tBodTerenu*, tSeznam> fOstatni;
};

/// What rules out whole cells of the grid for one step, so that a step
/// that finds no third point need not test every point in reach:
/// - a point that sees the edge under at least the smallest angle lies in
///   one of the two circles through its ends of radius L / (2 sin(a pi));
/// - for a triangle V, P, Q at an end V of the edge, a point inside the
///   triangle's angle at V and beyond P-Q is joined to V only across the
///   edge P-Q, so the crossing test refuses it;
/// - an edge that refused a candidate in the step screens the wedge behind
///   it seen from that end in the same way.
/// Cells are ruled out only with a margin far above rounding, so that every
/// point in them would fail the exact tests; single points are refused by
/// the very crossing test the full walk would make, against that edge.
class tOmezeniKroku {
public:
    tOmezeniKroku(const tMrizkaPropojeni& m, tSousedeBodu& s) : fM(m), fSousede(s) {}

    /// Starts a step at the edge A-B; R the radius of the circles.
    void Zacni(const tBodTerenu* A, const tBodTerenu* B, double R) {
        fA = A;
        fB = B;
        fKlinyHotove = false;
        fOkoliHotove = false;
        fKliny.clear();
        fPosledniKlin = 0;
        fNaucenych = 0;
        const double dx = B->X - A->X, dy = B->Y - A->Y, L = Delka(dx, dy);
        const double h = std::sqrt(std::max(R * R - L * L / 4, 0.0));
        const double nx = L > 0 ? -dy / L : 0, ny = L > 0 ? dx / L : 0;
        const double mx = (A->X + B->X) / 2, my = (A->Y + B->Y) / 2;
        fStredy = {mx + nx * h, my + ny * h, mx - nx * h, my - ny * h};
        fR2 = R * (1 + 1e-6) * R * (1 + 1e-6);
    }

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
        // Neighbouring cells mostly lie in the same wedge: the one that ruled
        // out the last cell is tried first.
        const size_t n = fKliny.size();
        for (size_t j = 0; j < n; ++j) {
            const size_t i = j == 0 ? fPosledniKlin : j <= fPosledniKlin ? j - 1 : j;
            if (i < n && BunkaVKlinu(fKliny[i], x1, y1, x2, y2)) {
                fPosledniKlin = i;
                return true;
            }
        }
        return false;
    }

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
    bool ZakrytBod(const tBodTerenu* V, double cx, double cy) const {
        for (const tKlin& k : fKliny) {
            if (k.V != V) continue;
            const double vx = cx - V->X, vy = cy - V->Y;
            if (k.ux * vy - k.uy * vx < 0 || vx * k.wy - vy * k.wx < 0) continue;
            if (k.hrana->ProtinaSeS(V->X, V->Y, cx, cy)) return true;
        }
        return false;
    }

    /// The edge at position e of the grid's list crosses the way from the end
    /// V to a candidate: the points behind it, seen from V, are refused too.
    void PridejZakryti(const tBodTerenu* V, int32_t e) {
        if (fNaucenych >= kNaucenych) return;
        ++fNaucenych;
        const auto& k = fM.KonceUsecek[size_t(e)];
        PridejKlin(V, k[0], k[1], k[2], k[3], fM.SeznamUsecek[size_t(e)]);
    }

    /// From now on the triangles at the ends rule out cells (once the search
    /// goes beyond the nearest cells, where most steps end).
    void PouzijKliny() {
        if (!fKlinyHotove) VytvorKliny();
    }

private:
    struct tKlin {
        const tBodTerenu* V;
        double ux, uy, wx, wy;  ///< V to P and V to Q, counter-clockwise
        double lu, lw;          ///< their lengths
        double px, py, qx, qy, lpq, dV;
        const tUseckaTerenu* hrana;  ///< the edge P-Q
        double nx, ny;               ///< the unit normal of P-Q away from V
    };

    void VytvorKliny() {
        fKlinyHotove = true;
        for (const tBodTerenu* V : {fA, fB})
            for (const tTrojuhelnikTerenu* tr : V->Trojuhelniky) {
                const tBodTerenu *P = nullptr, *Q = nullptr;
                for (const tBodTerenu* b : tr->Bodyp)
                    if (b && b != V) (P ? Q : P) = b;
                if (!P || !Q) continue;
                const tUseckaTerenu* h = fSousede.UseckaMezi(P, Q);
                if (!h || !h->Bod1 || !h->Bod2) continue;
                PridejKlin(V, P->X, P->Y, Q->X, Q->Y, h);
            }
    }

    /// The wedge of the end V beyond the edge h from P to Q (either way round).
    void PridejKlin(const tBodTerenu* V, double px, double py, double qx, double qy, const tUseckaTerenu* h) {
        tKlin k{V, px - V->X, py - V->Y, qx - V->X, qy - V->Y, 0, 0, 0, 0, 0, 0, 0, 0, h, 0, 0};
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
        if (!(sinV > 1e-2) || !(k.lpq > 0) || k.lpq > 1e3 * std::min(k.lu, k.lw)) return;
        k.dV = ((qx - px) * (V->Y - py) - (qy - py) * (V->X - px)) / k.lpq;
        if (!(k.dV > 0)) return;
        k.nx = (qy - py) / k.lpq;
        k.ny = -(qx - px) / k.lpq;
        fKliny.push_back(k);
    }

public:
    /// For a long search: every edge near an end (in the cells around it)
    /// that does not meet that end screens a wedge behind it as well.
    void PouzijKlinyOkoli() {
        if (fOkoliHotove) return;
        PouzijKliny();
        fOkoliHotove = true;
        for (const tBodTerenu* V : {fA, fB}) {
            fBlizke.clear();
            const int ci = fM.Sloupec(V->X), cj = fM.Radek(V->Y);
            for (int j = std::max(cj - 1, 0); j <= std::min(cj + 1, fM.Ny - 1); ++j)
                for (int i = std::max(ci - 1, 0); i <= std::min(ci + 1, fM.Nx - 1); ++i)
                    for (int32_t e : fM.Usecky[size_t(j) * size_t(fM.Nx) + size_t(i)]) fBlizke.push_back(e);
            std::sort(fBlizke.begin(), fBlizke.end());
            fBlizke.erase(std::unique(fBlizke.begin(), fBlizke.end()), fBlizke.end());
            for (int32_t e : fBlizke) {
                const tUseckaTerenu* h = fM.SeznamUsecek[size_t(e)];
                if (h->Bod1 == V || h->Bod2 == V) continue;
                const auto& k = fM.KonceUsecek[size_t(e)];
                PridejKlin(V, k[0], k[1], k[2], k[3], h);
            }
        }
    }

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

    static bool VUhluSRezervou(const tKlin& k, double x, double y) {
        const double vx = x - k.V->X, vy = y - k.V->Y, lv = Delka(vx, vy);
        if (k.ux * vy - k.uy * vx < kRezerva * k.lu * lv) return false;
        return !(vx * k.wy - vy * k.wx < kRezerva * k.lw * lv);
    }

    const tMrizkaPropojeni& fM;
    tSousedeBodu& fSousede;
    const tBodTerenu *fA = nullptr, *fB = nullptr;
    std::array<double, 4> fStredy{};
    double fR2 = 0;
    bool fKlinyHotove = false;
    bool fOkoliHotove = false;
    std::vector<int32_t> fBlizke;
    std::vector<tKlin> fKliny;
    size_t fPosledniKlin = 0;  ///< the wedge that ruled out the last cell
    /// Wedges behind edges that refused a candidate, at most so many in a step.
    static constexpr int kNaucenych = 48;
    int fNaucenych = 0;
};

/// tUseckaTerenu::DoplnTrojuhelniky for a new edge of the run, its points at
/// the positions i1 and i2: the same triangles in the same order, with the
/// closing walk over the run's copies of the edge lists.
void DoplnTrojuhelnikyBehu(tTeren& t, tUseckaTerenu* u, tSousedeBodu& sousede, int32_t i1, int32_t i2) {
    tBodTerenu* P = u->Bod1;
    tBodTerenu* Q = u->Bod2;
    if (!P || !Q) {
        u->DoplnTrojuhelniky();
        return;
    }
    auto uzavri = [&](tBodTerenu* X, tBodTerenu* Y, int32_t iY) {
        tBodTerenu* c = sousede.Uzavira(X, Y, iY);
        if (!c || !t.TrojuhelnikJePrazdny(X, Y, c)) return;
        const int32_t ic = c->IdPrvku();
        for (const tTrojuhelnikTerenu* tr : P->Trojuhelniky)
            if (tr->JsemToJa3(u->b1, u->b2, ic)) return;
        // one captured reference fits the function object without an allocation
        tBodTerenu* const vrcholy[3] = {X, Y, c};
        t.NovyTrojuhelnik([&vrcholy](tTrojuhelnikTerenu& tr) { tr.MakeNew(vrcholy[0], vrcholy[1], vrcholy[2]); });
    };
    uzavri(P, Q, i2);
    uzavri(Q, P, i1);
}

/// Whether the angle of the two vectors lies between a pi and (1 - a) pi,
/// aCosMez the cosine of a pi: as the fractional part of the angle over pi
/// is tested, with the cosine compared instead of its arc cosine (a vector
/// of no length gives angle 0, which fails).
bool VnitrniUhelVRozsahu(double ux, double uy, double wx, double wy, double aCosMez) {
    const double delky = std::sqrt(ux * ux + uy * uy) * std::sqrt(wx * wx + wy * wy);
    if (!(delky > 0) || !std::isfinite(delky)) return false;
    const double c = (ux * wx + uy * wy) / delky;
    return std::fabs(c) <= aCosMez;
}

struct tKlic {
    double k;
    int32_t pozice;
};

/// The sort key of a candidate for the edge A-B.
double KlicKandidata(double px, double py, double pz, const tBodTerenu* A, const tBodTerenu* B, bool vrstevnice,
                     double zm) {
    const double da = (px - A->X) * (px - A->X) + (py - A->Y) * (py - A->Y);
    const double db = (px - B->X) * (px - B->X) + (py - B->Y) * (py - B->Y);
    double k = std::max(da, db);
    if (vrstevnice) {
        const double g = 10 * std::fabs(pz - zm);
        if (g > 0.1) k /= g;
    }
    return k;
}

/// An entry of the candidates' heap.
struct tPolozkaHaldy {
    tPolozkaHaldy(double aK, int aDruh, int32_t aIndex, int32_t aPoradi)
        : k(aK), poradi((aDruh == 1 ? int64_t(1) << 32 : 0) | uint32_t(aPoradi)), druh(aDruh), index(aIndex) {}
    double k;
    /// Among equal keys cells and rings first, then points by their position:
    /// the two orders in one number.
    int64_t poradi;
    int32_t druh;  ///< 0 cell, 2 ring, 1 point
    int32_t index;
    bool operator>(const tPolozkaHaldy& o) const { return k != o.k ? k > o.k : poradi > o.poradi; }
};

/// The candidates of one step in the order of their keys (ties by their
/// position among the valid points), found lazily through the grid: cells
/// are opened ring by ring around the edge's middle and give up their points
/// only when no unopened cell can hold a smaller key.
class tPoradiKandidatu {
public:
    tPoradiKandidatu(const tMrizkaPropojeni& m, const std::vector<tBodTerenu*>& body, const tBodTerenu* A,
                     const tBodTerenu* B, bool vrstevnice, double zm, double polomer, double zMin, double zMax,
                     tOmezeniKroku& omezeni, std::vector<tPolozkaHaldy>& halda, std::vector<double>& rozdilyKruhu)
        : fM(m), fBody(body), fA(A), fB(B), fVrstevnice(vrstevnice), fZm(zm), fRozdilyKruhu(rozdilyKruhu),
          fOmezeni(omezeni), fHalda(halda) {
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
        PridejKruh(0);
    }

    /// The next candidate's place in the grid's cell order, -1 when none is left.
    int32_t Dalsi() {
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

private:
    void PridejKruh(int r) {
        if (r > fMaxKruh) return;
        if (r >= 2) fOmezeni.PouzijKliny();
        if (fVraceno >= kOkoli) fOmezeni.PouzijKlinyOkoli();
        if (r == kBlok && fBloky.empty()) {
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
            if (fVrstevnice ? fOmezeni.MimoKruhy(bx1, by1, bx2, by2) : fOmezeni.VynechBunku(bx1, by1, bx2, by2))
                return;
            auto d2 = [&](const tBodTerenu* P) {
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

    /// How far from the middle the cells beyond ring r begin at least (the
    /// nearest side of the block of rings 0 to r with cells beyond it);
    /// 1e300 when there are none.
    double VzdalenostZa(int r) const {
        double d = 1e300;
        if (fCi - r > 0) d = std::min(d, fMx - (fM.X0 + (fCi - r) * fM.Krok));
        if (fCi + r < fM.Nx - 1) d = std::min(d, fM.X0 + (fCi + r + 1) * fM.Krok - fMx);
        if (fCj - r > 0) d = std::min(d, fMy - (fM.Y0 + (fCj - r) * fM.Krok));
        if (fCj + r < fM.Ny - 1) d = std::min(d, fM.Y0 + (fCj + r + 1) * fM.Krok - fMy);
        return d == 1e300 ? d : std::max(d, 0.0);
    }

    /// In contour mode, a lower bound of the keys in the rings from q on
    /// that divides each ring's distance by the largest height difference
    /// of its own cells, not of the whole reach: the key of a point far away
    /// but near the edge's height is large. aMez bounds the same keys by
    /// the whole reach's difference; a further ring whose distance alone,
    /// so divided, reaches the least bound so far cannot lower it.
    double MezKruhuVrstevnic(int q, double aMez) {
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

    /// Ten times the largest height difference from the edge's mean height
    /// of the points in ring r (kept for the step: rings are asked again).
    double RozdilKruhu(int r) {
        if (size_t(r) < fRozdilyKruhu.size() && fRozdilyKruhu[size_t(r)] >= 0) return fRozdilyKruhu[size_t(r)];
        double v = 0;
        auto bunka = [&](int i, int j) {
            const size_t c = size_t(j) * size_t(fM.Nx) + size_t(i);
            if (fM.ZMin[c] > fM.ZMax[c]) return;  // no point
            v = std::max({v, std::fabs(fM.ZMax[c] - fZm), std::fabs(fM.ZMin[c] - fZm)});
        };
        const int i1 = std::max(fCi - r, 0), i2 = std::min(fCi + r, fM.Nx - 1);
        const int j1 = std::max(fCj - r + 1, 0), j2 = std::min(fCj + r - 1, fM.Ny - 1);
        for (int j : {fCj - r, fCj + r})
            if (j >= 0 && j < fM.Ny)
                for (int i = i1; i <= i2; ++i) bunka(i, j);
        for (int i : {fCi - r, fCi + r})
            if (i >= 0 && i < fM.Nx)
                for (int j = j1; j <= j2; ++j) bunka(i, j);
        if (size_t(r) >= fRozdilyKruhu.size()) fRozdilyKruhu.resize(size_t(r) + 1, -1);
        return fRozdilyKruhu[size_t(r)] = 10 * v;
    }

    /// Calls f for the cells from k1 to k2 of the row (aRadek) or column
    /// number c that meet one of the two circles, each once, in ascending order.
    template <class F>
    void UsekyKruhu(bool aRadek, int c, int k1, int k2, F&& f) const {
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

    static constexpr int kBlok = 8;
    /// After this many refused points the edges around the ends screen cells too.
    static constexpr int kOkoli = 16;
    int fVraceno = 0;

    /// Whether the block of kBlok x kBlok cells holding the cell is ruled out
    /// as a whole (once blocks are in use).
    bool BlokVynechan(int i, int j) {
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

    void OtevriBunku(size_t c) {
        for (int32_t k = fM.Zacatky[c]; k < fM.Zacatky[c + 1]; ++k) {
            const std::array<double, 3>& p = fM.XYZVBunkach[size_t(k)];
            Vloz(tPolozkaHaldy(KlicKandidata(p[0], p[1], p[2], fA, fB, fVrstevnice, fZm), 1, k,
                               fM.BodyVBunkach[size_t(k)]));
        }
    }

    const tMrizkaPropojeni& fM;
    const std::vector<tBodTerenu*>& fBody;
    const tBodTerenu *fA, *fB;
    bool fVrstevnice;
    double fZm, fMx = 0, fMy = 0, fL2 = 0;
    int fCi = 0, fCj = 0;
    int fMaxKruh = 0;
    double fDelitelKruhu = 1;
    std::vector<double>& fRozdilyKruhu;  ///< per ring, -1 not yet known
    tOmezeniKroku& fOmezeni;
    std::vector<int8_t> fBloky;  ///< per block around the middle: -1 not tested, 0 kept, 1 ruled out
    int fPulBloku = 0;
    std::vector<tPolozkaHaldy>& fHalda;  ///< a heap by std::greater

    void Vloz(const tPolozkaHaldy& p) {
        fHalda.push_back(p);
        std::push_heap(fHalda.begin(), fHalda.end(), std::greater<>());
    }
};

/// The first pair of valid points closer than 1e-4 m in both coordinates
/// (each point against every point before it): the later one, or nullptr.
/// Points are bucketed by squares of 1e-4 m in one flat table; a point with
/// a coordinate that is not a number is close to none.
tBodTerenu* PrilisBlizkyBod(const std::vector<tBodTerenu*>& body) {
    struct tPrihradka {
        int64_t i = 0, j = 0;
        int32_t prvni = -1;  ///< the last point put in, chained through dalsi
    };
    size_t velikost = 16;
    while (velikost < 2 * body.size()) velikost *= 2;
    std::vector<tPrihradka> tabulka(velikost);
    std::vector<int32_t> dalsi(body.size(), -1);
    auto ctverec = [](double v) {
        const double f = std::floor(v / kBlizkeBody);
        return int64_t(std::clamp(f, -4e18, 4e18));
    };
    auto misto = [&](int64_t i, int64_t j) {
        size_t h = size_t((uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(j) * 0xC2B2AE3D27D4EB4Full));
        h ^= h >> 29;
        for (h &= velikost - 1;; h = (h + 1) & (velikost - 1))
            if (tabulka[h].prvni < 0 || (tabulka[h].i == i && tabulka[h].j == j)) return h;
    };
    for (size_t n = 0; n < body.size(); ++n) {
        const tBodTerenu* b = body[n];
        if (!std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
        const int64_t i = ctverec(b->X), j = ctverec(b->Y);
        for (int64_t di = -1; di <= 1; ++di)
            for (int64_t dj = -1; dj <= 1; ++dj)
                for (int32_t m = tabulka[misto(i + di, j + dj)].prvni; m >= 0; m = dalsi[size_t(m)])
                    if (std::fabs(body[size_t(m)]->X - b->X) < kBlizkeBody &&
                        std::fabs(body[size_t(m)]->Y - b->Y) < kBlizkeBody)
                        return body[n];
        tPrihradka& p = tabulka[misto(i, j)];
        p.i = i;
        p.j = j;
        dalsi[n] = p.prvni;
        p.prvni = int32_t(n);
    }
    return nullptr;
}

struct tOtevrena {
    double d2;
    int64_t poradi;
    tUseckaTerenu* u;
    bool operator>(const tOtevrena& o) const { return d2 != o.d2 ? d2 > o.d2 : poradi > o.poradi; }
};

}  // namespace

void PocetUsecekABodu(const tTeren& aTeren, int32_t& aUsecek, int32_t& aBodu) {
    aUsecek = aBodu = 0;
    for (tObjektQv* p : aTeren.Prvky)
        if (dynamic_cast<tUseckaTerenu*>(p))
            ++aUsecek;
        else if (auto* b = dynamic_cast<tBodTerenu*>(p); b && !b->Pomocny)
            ++aBodu;
}

tVysledekPropojeni PropojVsechnyBody(tTeren& aTeren, const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh,
                                     bool aIndexy) {
    int32_t usecek = 0, bodu = 0;
    PocetUsecekABodu(aTeren, usecek, bodu);
    if (usecek == 0) return tVysledekPropojeni::vpZadnaUsecka;
    if (bodu < 3) return tVysledekPropojeni::vpMaloBodu;

    const double M = std::clamp(aVolby.MinUhel, 0.1, 60.0);
    const double a = M / 180;

    std::vector<tBodTerenu*> kandidati;
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* bod = dynamic_cast<tBodTerenu*>(p); bod && !bod->Pomocny) kandidati.push_back(bod);

    // The open list as a heap by (squared length, order of joining).
    std::priority_queue<tOtevrena, std::vector<tOtevrena>, std::greater<>> halda;
    int64_t poradi = 0;
    auto otevri = [&](tUseckaTerenu* u) {
        halda.push({u->Delka2(), poradi++, u});
    };
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) {
            u->DohledejBody();
            u->SpocitejSousedy();
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else
                otevri(u);
        }

    if ((aPrubeh.PrilisBlizky = PrilisBlizkyBod(kandidati))) return tVysledekPropojeni::vpPrilisBlizkeBody;

    std::unique_ptr<tMrizkaPropojeni> mrizka;
    if (aIndexy) mrizka = std::make_unique<tMrizkaPropojeni>(kandidati, aTeren);
    aTeren.PracovniIndexy = mrizka.get();
    struct tUklid {
        tTeren& t;
        ~tUklid() {
            t.PracovniIndexy = nullptr;
            t.ZneplatniSerazeni();
        }
    } uklid{aTeren};

    // Points that see A-B under at least the smallest angle lie within two
    // circles through A and B of radius L / (2 sin(a pi)).
    const double sinMin = std::sin(a * kPi);
    const double cosMinPi = std::cos(a * kPi), cosMin = std::cos(a);

    double zMin = 1e300, zMax = -1e300;
    for (const tBodTerenu* k : kandidati) {
        zMin = std::min(zMin, k->Z);
        zMax = std::max(zMax, k->Z);
    }
    std::vector<tKlic> poradiVse;
    std::vector<tPolozkaHaldy> haldaKandidatu;
    std::vector<double> rozdilyKruhu;
    tSousedeBodu sousede(kandidati);
    std::unique_ptr<tOmezeniKroku> omezeni;
    if (mrizka) omezeni = std::make_unique<tOmezeniKroku>(*mrizka, sousede);
    std::vector<tUseckaTerenu*> nove;
    while (!halda.empty()) {
        // Each edge is in the heap once: it leaves it for its step and goes
        // back with the same key when it stays open.
        const tOtevrena nejkratsi = halda.top();
        halda.pop();
        tUseckaTerenu* u = nejkratsi.u;
        u->SpocitejSousedy();
        if ((u->Sousedi & 3) == 2) continue;
        ++aPrubeh.PocetKroku;
        tBodTerenu* A = u->Bod1;
        tBodTerenu* B = u->Bod2;
        const double zm = (A->Z + B->Z) / 2;

        int32_t eAC = -1, eBC = -1;
        const int32_t iA = sousede.Index(A), iB = sousede.Index(B);
        if (omezeni) omezeni->Zacni(A, B, std::sqrt(u->Delka2()) / (2 * sinMin));
        // The point's coordinates come from the grid's compact copy where there is one.
        auto projde = [&](tBodTerenu* C, int32_t iC, double cx, double cy) {
            if (C == A || C == B) return false;
            // each inner angle between a pi and (1 - a) pi
            if (!VnitrniUhelVRozsahu(A->X - cx, A->Y - cy, B->X - cx, B->Y - cy, cosMinPi) ||
                !VnitrniUhelVRozsahu(B->X - A->X, B->Y - A->Y, cx - A->X, cy - A->Y, cosMinPi) ||
                !VnitrniUhelVRozsahu(A->X - B->X, A->Y - B->Y, cx - B->X, cy - B->Y, cosMinPi))
                return false;
            if (omezeni && (omezeni->ZakrytBod(A, cx, cy) || omezeni->ZakrytBod(B, cx, cy))) return false;
            // the grid's run reads the joining edge from the ends' lists of far points
            eAC = mrizka ? sousede.Usecka(A, iA, C) : A->DEJIDUSECKY(C->IdPrvku());
            eBC = mrizka ? sousede.Usecka(B, iB, C) : B->DEJIDUSECKY(C->IdPrvku());
            if (eAC >= 0 && eBC >= 0) return false;
            // Every test is a plain condition, so their order does not change
            // the result: a crossing refuses most of the points that get this far.
            if (mrizka) {
                // an edge that blocks the way screens the points behind it for the rest of the step
                for (const tBodTerenu* V : {A, B})
                    if (const int32_t e = mrizka->ProtinajiciUsecka(V->X, V->Y, cx, cy, nullptr); e >= 0) {
                        omezeni->PridejZakryti(V, e);
                        return false;
                    }
            } else if (aTeren.NejakaUseckaProtina(A->X, A->Y, cx, cy, nullptr) ||
                       aTeren.NejakaUseckaProtina(B->X, B->Y, cx, cy, nullptr))
                return false;
            // the angle to the nearest edge is bounded by the number a itself, in radians
            if (sousede.UseckaPodUhlem(A, iA, cx, cy, eAC, cosMin)) return false;
            if (sousede.UseckaPodUhlem(B, iB, cx, cy, eBC, cosMin)) return false;
            if (sousede.UseckaPodUhlem(C, iC, A->X, A->Y, eAC, cosMin)) return false;
            if (sousede.UseckaPodUhlem(C, iC, B->X, B->Y, eBC, cosMin)) return false;
            return true;
        };

        tBodTerenu* C = nullptr;
        int32_t iC = -1;
        if (mrizka) {
            const double L = std::sqrt(u->Delka2());
            const double R = L / (2 * sinMin);
            tPoradiKandidatu poradiK(*mrizka, kandidati, A, B, aVolby.Vrstevnice, zm, 2 * R + L + mrizka->Krok, zMin,
                                     zMax, *omezeni, haldaKandidatu, rozdilyKruhu);
            for (int32_t k = poradiK.Dalsi(); k >= 0; k = poradiK.Dalsi()) {
                const int32_t i = mrizka->BodyVBunkach[size_t(k)];
                const std::array<double, 3>& p = mrizka->XYZVBunkach[size_t(k)];
                if (projde(kandidati[size_t(i)], i, p[0], p[1])) {
                    C = kandidati[size_t(i)];
                    iC = i;
                    break;
                }
            }
        } else {
            poradiVse.clear();
            for (size_t i = 0; i < kandidati.size(); ++i)
                poradiVse.push_back(
                    {KlicKandidata(kandidati[i]->X, kandidati[i]->Y, kandidati[i]->Z, A, B, aVolby.Vrstevnice, zm),
                     int32_t(i)});
            std::sort(poradiVse.begin(), poradiVse.end(),
                      [](const tKlic& x, const tKlic& y) { return x.k != y.k ? x.k < y.k : x.pozice < y.pozice; });
            for (const tKlic& k : poradiVse)
                if (const tBodTerenu* P = kandidati[size_t(k.pozice)]; projde(kandidati[size_t(k.pozice)], k.pozice, P->X, P->Y)) {
                    C = kandidati[size_t(k.pozice)];
                    iC = k.pozice;
                    break;
                }
        }

        if (C) {
            nove.clear();
            for (auto [P, e] : {std::pair{A, eAC}, std::pair{B, eBC}}) {
                if (e >= 0) continue;
                auto n = std::make_unique<tUseckaTerenu>(aTeren.Prvky.Projekt());
                n->b1 = P->IdPrvku();
                n->b2 = C->IdPrvku();
                n->Vyhladit = aVolby.Vyhladit;
                n->SetRodic(&aTeren.Prvky);
                n->Inicializace(aTeren.Prvky.Projekt());
                n->SetIdPrvku(aTeren.Prvky.DejVolneIdPrvku());
                aTeren.Prvky.Add(n.get(), true);
                tUseckaTerenu* nu = n.release();
                ++aPrubeh.PocetNovychUsecek;
                if (aPrubeh.NovaUsecka) aPrubeh.NovaUsecka(nu);
                const int32_t iP = P == A ? iA : iB;
                if (mrizka) {
                    mrizka->PridanaUsecka(nu);
                    sousede.PridejUsecku(P, iP, nu, C);
                    sousede.PridejUsecku(C, iC, nu, P);
                    DoplnTrojuhelnikyBehu(aTeren, nu, sousede, iP, iC);
                } else {
                    P->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                    C->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                    sousede.Zmenil(P, iP);
                    sousede.Zmenil(C, iC);
                    nu->DoplnTrojuhelniky();
                }
                nove.push_back(nu);
            }
            for (tUseckaTerenu* n : nove) {
                n->SpocitejSousedy();
                if ((n->Sousedi & 3) == 2)
                    n->Sousedi |= 8;
                else
                    otevri(n);
            }
            u->SpocitejSousedy();
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else
                halda.push(nejkratsi);
        } else
            u->Sousedi |= 8;
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}
