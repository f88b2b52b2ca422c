#pragma once
// What a terrain keeps while many of its elements are told of one change
// (a deletion, an undo or a redo of many points, or the joins of a survey's
// import, which adds edges to points that stay): its points and triangles
// by place, its edges by their points, and what the last closing of every
// edge left, so that each element told asks its neighbourhood instead of
// walking the whole terrain. Every answer is the one the walk would give.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class tBodTerenu;
class tUseckaTerenu;
class tTrojuhelnikTerenu;
class tPrvky;

/// How far beyond the box of the three points a place may lie that the
/// point-in-triangle test still counts as in or on their triangle, its
/// rounding included: the places it admits lie in the triangle grown from
/// its incircle's centre by the rounding of its sides' lines, which reaches
/// far along a nearly flat triangle. Infinite for a triangle without area
/// or with a point not finite.
double PresahTrojuhelniku(const tBodTerenu* a, const tBodTerenu* b, const tBodTerenu* c);

class tHromadnaZmenaTerenu {
public:
    explicit tHromadnaZmenaTerenu(uint64_t aZmena) : Zmena(aZmena) {}
    /// The list's change these look-ups belong to.
    const uint64_t Zmena;

    /// Whether a valid point other than the three, not being deleted, lies
    /// in or on the triangle; -1 when the grid cannot tell (a triangle
    /// without area holds the whole line through it, a nearly flat one
    /// places beyond the cells around its box).
    int NejakyBodUvnitr(const tPrvky& t, const tBodTerenu* p, const tBodTerenu* q, const tBodTerenu* r);
    /// The triangles still in the terrain that may hold the place: those
    /// whose box grown by what their test admits holds it and those that
    /// may hold places beyond the cells around their box, in no order.
    std::vector<tTrojuhelnikTerenu*> TrojuhelnikyUMista(const tPrvky& t, double x, double y);
    /// The edges still in the terrain both of whose points are among the
    /// ids, each once, in the order of the terrain's list.
    std::vector<tUseckaTerenu*> UseckyMeziBody(const tPrvky& t, const std::vector<int32_t>& aBody);
    /// The edges still in the terrain that the ray from the place to the
    /// right meets by their boxes (their y range holds y, they end at x or
    /// right of it) no farther than the longest edge's reach from x, but
    /// those whose faces' third points all lie right of x, those
    /// whose points are not those of their ids at any reach, and those
    /// without both points, in no order.
    std::vector<tUseckaTerenu*> UseckyNaPaprsku(const tPrvky& t, double x, double y);
    /// The edge's place among the edges of the list when the change began;
    /// -1 for an edge it does not know.
    int32_t PoradiUsecky(const tPrvky& t, int32_t aId);
    /// The longest reach along x of an edge the change knows (infinite when
    /// one has a point not finite): no point joined to a point by such an
    /// edge lies farther from it along x.
    double NejdelsiUseckaX(const tPrvky& t);
    /// A triangle the change made.
    void Vytvoren(tTrojuhelnikTerenu* tr);

    /// The last notice was a new point's whose walk of every triangle and
    /// closing of every edge is still what the network holds, but for the
    /// triangles in KProjiti.
    bool VseUzavreno = false;
    /// In list order: the triangles made since the last walk of the
    /// triangles and those whose orientation or points that walk did not
    /// settle (the next walk changes them again), with their ids.
    std::vector<std::pair<tTrojuhelnikTerenu*, int32_t>> KProjiti;

private:
    void PripravMrizku(const tPrvky& t);
    void Bunky(double x0, double y0, double x1, double y1, int& c0, int& r0, int& c1, int& r1) const;
    bool PridejDoMrizky(tTrojuhelnikTerenu* tr, int32_t id);
    void PripravHrany(const tPrvky& t);

    bool fMrizka = false;
    int fStran = 0;
    double fX0 = 0, fY0 = 0, fSirka = 1, fVyska = 1;
    std::vector<std::vector<const tBodTerenu*>> fBody;
    std::vector<const tBodTerenu*> fBodyMimo;
    bool fTrojuhelniky = false;
    /// A triangle in the cells around its box, with its box grown beyond
    /// every place its test admits.
    struct tTrojVMrizce {
        tTrojuhelnikTerenu* tr;
        int32_t id;
        double x0, y0, x1, y1;
    };
    std::vector<std::vector<tTrojVMrizce>> fTroj;
    std::vector<std::pair<tTrojuhelnikTerenu*, int32_t>> fTrojMimo;
    struct tHrana {
        tUseckaTerenu* u;
        int32_t id;
        int32_t poradi;
        double y1 = 0, y2 = 0, x2 = 0;  ///< the y range and the right end of its points
        double x0 = -HUGE_VAL;          ///< no face's third point lies left of it
    };
    int Radek(double y) const;
    bool fHrany = false;
    double fNejdelsiX = 0;
    std::unordered_map<int32_t, std::vector<tHrana>> fHranyBodu;
    std::unordered_map<int32_t, int32_t> fPoradiHran;
    /// By rows of the grid, the edges whose y range meets the row, by their
    /// right ends; the edges without both points or over many rows in
    /// fHranyMimo.
    std::vector<std::vector<tHrana>> fRadky;
    double fRadkyY0 = 0, fVyskaRadku = 1;
    std::vector<tHrana> fHranyMimo;
    /// The edges whose points were not those of their ids.
    std::vector<tHrana> fHranyCiziBody;
};
