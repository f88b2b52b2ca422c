#pragma once
// The fast run's network: the terrain's points, edges and triangles as
// indices in flat arrays, with the element operations the growth needs done
// on them, and the hand-over that makes the new elements at the end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/plane_geometry.h"
#include "terrain/huge_page_arrays.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"
#include "terrain/triangulation_element_maker.h"
#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

/// Where a point of the run stands (points do not move during a run).
struct tBodSite {
    double X, Y, Z;
};

/// An entry of a point's edge list, at the same place as in the element's list.
struct tKonecHrany {
    int32_t id;   ///< the edge's element id
    int32_t e;    ///< the edge in the network; -1 when the id finds no edge
    int32_t s;    ///< its far point; -1 when the edge does not end here or that point is not found
    double uhel;  ///< the direction the clockwise sort gives the entry
    /// the way to the far point (where there is one) and its length
    double dx = 0, dy = 0, d = 0;
};

/// An edge slot of a triangle that holds an element outside the network.
constexpr int32_t kCiziHrana = -2;

struct tHranaSite {
    int32_t b1, b2;  ///< its points; -1 when not found
    int32_t id;
    std::array<int32_t, 2> tr{-1, -1};  ///< the adjacent triangles
    uint8_t sousedi = 0;
    bool zmenena = false;            ///< its neighbours were recounted in the run
    tUseckaTerenu* prvek = nullptr;  ///< the element (the run's new edges get one at the hand-over)
    uint32_t trojB1 = UINT32_MAX;    ///< how many triangles its start point had at the last recount
};

struct tTrojSite {
    std::array<int32_t, 3> v;  ///< the vertices in order; -1 when not found
    int32_t id;
    std::array<int32_t, 3> hrany{-1, -1, -1};  ///< the edge slots: an edge, -1 empty, or kCiziHrana
    bool zmenen = false;
    tTrojuhelnikTerenu* prvek = nullptr;
    bool MaVrchol(int32_t b) const { return v[0] == b || v[1] == b || v[2] == b; }
};

/// A triangle a point is a vertex of, with its vertices (which do not change
/// in a run), so that a point's triangles are searched without reading them.
struct tTrojBodu {
    int32_t t;
    std::array<int32_t, 3> v;
    bool MaVrchol(int32_t b) const { return v[0] == b || v[1] == b || v[2] == b; }
};

struct tUzelSite {
    explicit tUzelSite(std::pmr::memory_resource* r) : hrany(r), troj(r) {}
    std::pmr::vector<tKonecHrany> hrany;  ///< the edge list, clockwise as the sort leaves it
    std::pmr::vector<tTrojBodu> troj;     ///< the triangles the point is a vertex of, in the order they registered
    bool serazeny = true;  ///< the list is in the order the clockwise sort gives it, no direction undefined
    bool zmenen = false;
};

/// A block of memory mapped at once, unmapped with the object; without one
/// (none asked for or none given) a small block of its own.
class tMapovanyBlok {
public:
    explicit tMapovanyBlok(size_t aBajtu);
    ~tMapovanyBlok();
    tMapovanyBlok(const tMapovanyBlok&) = delete;
    tMapovanyBlok& operator=(const tMapovanyBlok&) = delete;
    void* Od() { return fOd ? fOd : fMaly; }
    size_t Bajtu() const { return fOd ? fBajtu : sizeof(fMaly); }
    bool Mapovany() const { return fOd != nullptr; }

private:
    void* fOd = nullptr;
    size_t fBajtu = 0;
    alignas(std::max_align_t) std::byte fMaly[1024];
};

/// The terrain's points, edges and triangles as indices: the run works on
/// these and does exactly what the element operations would do to the
/// elements; the hand-over then makes the new elements with the ids the run
/// reserved, in the order of creation, and writes back every list, count and
/// reference the run changed. The valid points come first, numbered in the
/// order of where they stand (points near one another are near in the
/// arrays, whatever the list's order), then the other points; PoradiBodu of a
/// valid point is its position among the candidates, which breaks ties.
class tSitBehu {
public:
    /// With aPametPredem the arena's first block is mapped at once (see fBlok).
    tSitBehu(tTeren& t, const std::vector<tBodTerenu*>& kandidati, bool aPametPredem = false);

    /// About the bytes the arena takes in a run over n valid points: the
    /// points' lists and the grid's cells (about two points a cell, with room
    /// for about four edges a point and four more, 40 bytes each, and what
    /// the lists that outgrew it left behind). A grown network of random
    /// points takes all but a fiftieth of it: the block is made present
    /// whole, and what it would hold beyond would only be cleared. (A run
    /// that needs more takes the rest from the heap.)
    static size_t PametArenyNaBod() { return 8 * sizeof(tKonecHrany) + 8 * sizeof(tTrojBodu) + 380; }

    /// The point's position in the network, -1 for none.
    int32_t Index(const tBodTerenu* b) const {
        if (!b) return -1;
        if (!fPodleId.empty()) {
            const int64_t k = int64_t(b->IdPrvku()) - fIdMin;
            if (k < 0 || k >= int64_t(fPodleId.size())) return -1;
            const int32_t i = fPodleId[size_t(k)];
            return i >= 0 && Prvky[size_t(i)] == b ? i : -1;
        }
        auto it = fIndexy.find(b);
        return it == fIndexy.end() ? -1 : it->second;
    }

    /// tBodTerenu::DEJIDUSECKY: the first entry of b's list that ends at c, -1 when none.
    int32_t Vstup(int32_t b, int32_t c) const {
        const std::pmr::vector<tKonecHrany>& h = U[size_t(b)].hrany;
        for (size_t k = 0; k < h.size(); ++k)
            if (h[k].s == c) return int32_t(k);
        return -1;
    }

    /// Whether tBodTerenu::DejUhelNejblizsiUsecky of b toward (px, py),
    /// ignoring the edge id aIgnorovat, is below the angle of cosine aCosMez.
    bool UseckaPodUhlem(int32_t b, double px, double py, int32_t aIgnorovat, double aCosMez) const {
        const tBodSite& V = B[size_t(b)];
        const double ux = px - V.X, uy = py - V.Y;
        const double du = std::sqrt(ux * ux + uy * uy);
        for (const tKonecHrany& h : U[size_t(b)].hrany) {
            if (h.s < 0 || h.id == aIgnorovat) continue;
            if (KosinusPodMezi(ux, uy, du, h.dx, h.dy, h.d, aCosMez)) return true;
        }
        return false;
    }

    /// tUseckaTerenu::SpocitejSousedy.
    void SpocitejSousedy(int32_t e) {
        tHranaSite& u = E[size_t(e)];
        u.sousedi = 0;
        u.tr = {-1, -1};
        u.zmenena = true;
        if (u.b1 < 0 || u.b2 < 0) return;  // such edges take no part in a run
        int pocet = 0;
        for (const tTrojBodu& tb : U[size_t(u.b1)].troj) {
            if (!tb.MaVrchol(u.b1) || !tb.MaVrchol(u.b2)) continue;
            const int32_t t = tb.t;
            tTrojSite& tr = T[size_t(t)];
            u.tr[size_t(pocet++)] = t;
            // tUseckyTrojuhelnika::PridejUsecku: into the first empty slot unless held
            if (std::find(tr.hrany.begin(), tr.hrany.end(), e) == tr.hrany.end())
                if (auto it = std::find(tr.hrany.begin(), tr.hrany.end(), -1); it != tr.hrany.end()) {
                    *it = e;
                    tr.zmenen = true;
                }
            if (pocet == 2) break;
        }
        u.sousedi = uint8_t(pocet);
        u.trojB1 = uint32_t(U[size_t(u.b1)].troj.size());
        if (pocet == 1) {
            const auto& v = T[size_t(u.tr[0])].v;
            if ((u.b1 == v[0] && u.b2 == v[2]) || (u.b1 == v[1] && u.b2 == v[0]) || (u.b1 == v[2] && u.b2 == v[1]))
                u.sousedi += 4;
        }
    }

    /// Whether a recount could find other triangles than the last one: the
    /// triangles with both ends are among those of the start point, which only get more.
    bool MoznaZmena(int32_t e) const {
        const tHranaSite& u = E[size_t(e)];
        return u.b1 < 0 || u.trojB1 != U[size_t(u.b1)].troj.size();
    }

    /// The least and the largest height of the valid points.
    void RozsahVysek(double& aMin, double& aMax) const {
        aMin = 1e300;
        aMax = -1e300;
        for (int32_t i = 0; i < PocetPlatnych; ++i) {
            aMin = std::min(aMin, B[size_t(i)].Z);
            aMax = std::max(aMax, B[size_t(i)].Z);
        }
    }

    double Delka2(int32_t e) const {
        const tBodSite &p = B[size_t(E[size_t(e)].b1)], &q = B[size_t(E[size_t(e)].b2)];
        const double dx = q.X - p.X, dy = q.Y - p.Y;
        return dx * dx + dy * dy;
    }

    /// A new edge from P to C with the next free id, put into both points'
    /// lists where the clockwise sort puts it; the triangles are closed by the caller.
    int32_t NovaHrana(int32_t P, int32_t C) {
        const int32_t e = int32_t(E.size());
        E.push_back({P, C, fTeren.Prvky.DejVolneIdPrvku()});
        Poradi.push_back(e);
        if (Vyroba) Vyroba->Zapis({E.back().id, {P, C, -1}});
        // the entries at both ends, as each end's own differences give them
        const tBodSite &p = B[size_t(P)], &c = B[size_t(C)];
        tKonecHrany tam{E.back().id, e, C, 0}, zpet{E.back().id, e, P, 0};
        VectorAngles(c.X - p.X, c.Y - p.Y, p.X - c.X, p.Y - c.Y, tam.uhel, zpet.uhel);
        Smer(tam, p);
        zpet.dx = p.X - c.X;
        zpet.dy = p.Y - c.Y;
        zpet.d = tam.d;  // (the squares of a number and of its negation are the same)
        PridejDoSeznamu(P, tam);
        PridejDoSeznamu(C, zpet);
        return e;
    }

    /// A new triangle with the next free id, registered with its points.
    void NovyTroj(int32_t p, int32_t q, int32_t r) {
        const int32_t t = int32_t(T.size());
        T.push_back({{p, q, r}, fTeren.Prvky.DejVolneIdPrvku()});
        Poradi.push_back(~t);
        if (Vyroba) Vyroba->Zapis({T.back().id, {p, q, r}});
        // (a point twice among the vertices registers once)
        for (size_t k = 0; k < 3; ++k)
            if (JinyVrchol(T.back().v, k)) U[size_t(T.back().v[k])].troj.push_back({t, T.back().v});
    }

    /// The closing walk of tUseckaTerenu::DoplnTrojuhelniky (TER_UZAVREN):
    /// the point that closes the face left of p -> q, -1 when none.
    int32_t Uzavira(int32_t p, int32_t q) const {
        const std::pmr::vector<tKonecHrany>& lq = U[size_t(q)].hrany;
        const int32_t k1 = Vstup(q, p);
        if (k1 < 0 || lq.size() < 2) return -1;
        const tKonecHrany& e2 = lq[(size_t(k1) + 1) % lq.size()];
        const int32_t c = e2.e >= 0 ? e2.s : -1;
        if (c < 0) return -1;
        const int32_t e3 = Nasleduje(c, e2.id);
        if (e3 < 0 || Nasleduje(p, e3) != lq[size_t(k1)].id) return -1;
        const tBodSite &C = B[size_t(c)], &P = B[size_t(p)], &Q = B[size_t(q)];
        return SignedDistancePointToLine(C.X, C.Y, P.X, P.Y, Q.X, Q.Y) > 0 ? c : -1;
    }

    /// The vertex k is not one of the vertices before it: a triangle with a
    /// point twice registers with it once.
    static bool JinyVrchol(const std::array<int32_t, 3>& v, size_t k) {
        return std::find(v.begin(), v.begin() + std::ptrdiff_t(k), v[k]) == v.begin() + std::ptrdiff_t(k);
    }

    /// tTrojuhelnikExistuje: a triangle of p's has the three points.
    bool TrojExistuje(int32_t p, int32_t q, int32_t r) const {
        for (const tTrojBodu& t : U[size_t(p)].troj)
            if (t.MaVrchol(p) && t.MaVrchol(q) && t.MaVrchol(r)) return true;
        return false;
    }

    /// Makes the run's new elements in the order of creation with the ids
    /// reserved for them and writes back what the run changed: the edge
    /// lists of the points, the neighbour bits and triangles of the edges,
    /// the edge slots of the triangles. Should making an element fail, what
    /// was made stays, consistent with its points, and the error goes on.
    void Predej(const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh);

    std::vector<tBodTerenu*> Prvky;
    tVelkyVektor<tBodSite> B;
    int32_t PocetPlatnych = 0;
    /// per valid point, its position among the candidates (in list order)
    std::vector<int32_t> PoradiBodu;
    tVelkyVektor<uint8_t> Odstranovan;  ///< per valid point: being deleted, not counted as inside a triangle
    /// The arena's first block, mapped at once when asked for: a second
    /// thread can then make its pages present before the growth writes there.
    tMapovanyBlok fBlok;
    /// The lists of the points and the grid's cells live in this arena: they
    /// only grow during a run and are freed together.
    mutable std::pmr::monotonic_buffer_resource fPamet;
    tVelkyVektor<tUzelSite> U;
    tVelkyVektor<tHranaSite> E;
    tVelkyVektor<tTrojSite> T;
    int32_t PrvniNovaHrana = 0, PrvniNovyTroj = 0;
    /// The new edges (their index) and triangles (the complement of theirs) in the order of creation.
    tVelkyVektor<int32_t> Poradi;
    /// Makes their objects beside the growth, when given.
    tVyrobaPrvku* Vyroba = nullptr;

private:
    /// The id of the entry after the one of the edge id e in b's list
    /// (DEJIDUSECKYVLEVO of DEJINDEXUSECKY), -1 when none.
    int32_t Nasleduje(int32_t b, int32_t e) const {
        const std::pmr::vector<tKonecHrany>& h = U[size_t(b)].hrany;
        if (h.size() < 2) return -1;
        for (size_t k = 0; k < h.size(); ++k)
            if (h[k].id == e) return h[(k + 1) % h.size()].id;
        return -1;
    }

    /// tBodTerenu::PridejUseckuDoSeznamu with sorting, for the entry n of a new edge.
    void PridejDoSeznamu(int32_t b, const tKonecHrany& n);

    void Smer(tKonecHrany& k, const tBodSite& V) const {
        const tBodSite& S = B[size_t(k.s)];
        k.dx = S.X - V.X;
        k.dy = S.Y - V.Y;
        k.d = std::sqrt(k.dx * k.dx + k.dy * k.dy);
    }

    static bool JeSerazeny(const std::pmr::vector<tKonecHrany>& h) {
        for (size_t k = 0; k < h.size(); ++k)
            if (std::isnan(h[k].uhel) || (k > 0 && h[k].uhel > h[k - 1].uhel)) return false;
        return true;
    }

    /// The point's edge list as tBodTerenu::SeradHrany and the lookups see it.
    void NaplnUzel(int32_t i);

    /// The table from the points' element ids (aId, per point) to their positions.
    void IndexujBody(const std::vector<int32_t>& aId);

    template <class tPrvek>
    static std::vector<std::pair<int32_t, int32_t>> PodleId(const std::vector<tPrvek*>& v) {
        std::vector<std::pair<int32_t, int32_t>> r(v.size());
        for (size_t i = 0; i < v.size(); ++i) r[i] = {v[i]->IdPrvku(), int32_t(i)};
        std::sort(r.begin(), r.end());
        return r;
    }
    static int32_t Najdi(const std::vector<std::pair<int32_t, int32_t>>& v, int32_t id) {
        auto it = std::lower_bound(v.begin(), v.end(), std::pair{id, INT32_MIN});
        return it != v.end() && it->first == id ? it->second : -1;
    }
    int32_t NajdiUsecku(int32_t id) const { return Najdi(fUseckyPodleId, id); }
    int32_t NajdiTroj(const tTrojuhelnikTerenu* tr) const {
        if (!tr) return -1;
        const int32_t t = Najdi(fTrojPodleId, tr->IdPrvku());
        return t >= 0 && T[size_t(t)].prvek == tr ? t : -1;
    }

    tTeren& fTeren;
    int32_t fIdMin = 0;
    tVelkyVektor<int32_t> fPodleId;
    std::unordered_map<const tBodTerenu*, int32_t> fIndexy;
    std::vector<std::pair<int32_t, int32_t>> fUseckyPodleId, fTrojPodleId;
};

}  // namespace triangulation_detail
