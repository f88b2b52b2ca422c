#pragma once
// The points that can still be the third point when the nearest gave none,
// bounded by the faces around one end of the step's edge.
#include <array>
#include <cstdint>
#include <vector>

#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"

namespace triangulation_detail {

/// The points that can still be the third point when the nearest gave none,
/// bounded by the faces around one end V of the edge. A new edge from V
/// leaves it in a gap between two of V's edges, at least the smallest angle
/// away from both (the angle test), into the face there. When the walk
/// around that face (at each point the next edge clockwise, as the closing
/// of triangles walks) comes back to V along the other edge of the gap within
/// a few edges, a segment from V to a point outside the walk's polygon must
/// leave the polygon somewhere: inside one of its edges, which the crossing
/// test then reports (the walk is checked to keep that test's tolerances and
/// rounding away from V and from such a crossing), or close to one of its
/// corners. So a point that can pass with a new edge at V lies in such a
/// polygon, within a margin of it, or in the thin cone from V past one of its
/// corners; with an edge that exists it is V's neighbour. The places are
/// given when every gap of V is bounded so, or when all but one are: the
/// points within the circles in the directions of that gap (with a margin
/// within the angle test's refusal along its sides) are then taken too.
class tOblastKroku {
public:
    tOblastKroku(const tMrizkaPropojeni& m, const tSitBehu& s, double a) : fM(m), fSit(s), fA(a) {}

    /// Puts into aMista the places (in the grid's order) of the points that
    /// can pass, bounded at the end A or else at B; aStredy and aR2 are the
    /// circles of the step (every point that passes lies in them). False
    /// when neither end bounds them.
    /// With aVysec an end may also have one gap that is not bounded (which
    /// costs a scan of that gap's part of the circles).
    bool Kandidati(int32_t iA, int32_t iB, int32_t aHrana, const std::array<double, 4>& aStredy, double aR2,
                   std::vector<int32_t>& aMista, bool aVysec = false);

private:
    struct tSmer {
        double uhel;
        const tKonecHrany* h;
    };
    /// A walk's polygon: its corners at od .. po of fRohy (the last is V again).
    struct tMnohouhelnik {
        size_t od, po;
        double okraj;  ///< how near its outline a point counts as on it
    };
    struct tRoh {
        double x, y;
        /// for the edge from here to the next corner: how near its ends the
        /// crossing test may let a segment through
        double rho;
    };

    static constexpr int kNejvicHran = 12;
    static constexpr double kEps = 2.220446049250313e-16;

    enum class tObchuzka : uint8_t {
        Ohranicena,  ///< every gap of V is bounded as needed
        Neohranicena,
        VelkaStena,  ///< the walk of a face beside the step's edge did not come back soon enough
    };

    /// Walks every gap of V, first the two beside the edge aHrana (one is
    /// the open side, the likeliest to be unbounded). With aVysec the first
    /// gap that is not bounded is kept as fVysec instead.
    tObchuzka Obejdi(int32_t iV, int32_t aHrana, bool aVysec);

    /// The points within the circles in the directions of the gap fVysec
    /// of V, onto aMista; false when the gap's part of the circles has too
    /// many cells to be worth it.
    bool PosbirejVysec(int32_t iV, const std::array<double, 4>& aStredy, double aR2,
                       std::vector<int32_t>& aMista) const;

    /// A gap that is not bounded: its first side's direction and its width.
    struct tVysec {
        bool ma = false;
        double od = 0, sirka = 0;
    };
    tVysec fVysec;
    /// A gap whose part of the circles spans more cells is left to the lazy search.
    static constexpr int kNejviceBunekVysece = 400;

    /// The gap of V counter-clockwise from d1 to d2: its walk, checked.
    bool Mezera(int32_t iV, const tBodSite& V, const tSmer& d1, const tSmer& d2, double mezera, bool& aDlouha);

    /// The points of the polygons of V, near their outlines and in the cones past their corners, and V's neighbours.
    void Posbirej(int32_t iV, const std::array<double, 4>& aStredy, double R, std::vector<int32_t>& aMista) const;

    static double VzdalenostOdUsecky(double px, double py, double ax, double ay, double bx, double by);

    /// Whether the polygon is convex (every corner on the left of every side
    /// or on its line); fStrany then holds the sides' lines.
    bool Konvexni(const tMnohouhelnik& mn) const;

    /// For a convex polygon: whether the point lies within twice the margin
    /// of the left side of every side's line (which holds every point inside
    /// or within the margin of it).
    bool UvnitrKonvexniho(const tMnohouhelnik& mn, double px, double py) const;

    /// Whether the point lies inside the polygon (odd crossings).
    bool Uvnitr(const tMnohouhelnik& mn, double px, double py) const;

    bool BlizkoObvodu(const tMnohouhelnik& mn, double px, double py) const;

    const tMrizkaPropojeni& fM;
    const tSitBehu& fSit;
    double fA;
    double fDosah = 0;
    std::vector<tSmer> fSmery;
    std::vector<tRoh> fRohy;
    std::vector<tMnohouhelnik> fMnohouhelniky;
    mutable std::vector<std::array<double, 3>> fStrany;  ///< the unit normal to the left and its offset, per side
};

}  // namespace triangulation_detail
