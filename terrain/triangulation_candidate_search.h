#pragma once
// The candidates of one step of the fast run in the order of their keys,
// found lazily through the grid ring by ring around the edge's middle.
#include <cstdint>
#include <vector>

#include "terrain/triangulation_grid.h"
#include "terrain/triangulation_network.h"
#include "terrain/triangulation_rules.h"
#include "terrain/triangulation_step_bounds.h"

namespace triangulation_detail {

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
    tPoradiKandidatu(const tMrizkaPropojeni& m, const tBodSite* A, const tBodSite* B, bool vrstevnice, double zm,
                     double polomer, double zMin, double zMax, tOmezeniKroku& omezeni,
                     std::vector<tPolozkaHaldy>& halda, std::vector<double>& rozdilyKruhu);

    /// Starts the lazy search: at the middle's cell, or after the points
    /// Blizke gave, with the rest of its rings' points and the rings beyond.
    void Zacni();

    /// The points of the rings 0 to q whose keys lie below the least key any
    /// point beyond them can have, by key and position: the order the lazy
    /// search gives them first, all at once without a heap of cells. (Those
    /// of cells that miss both circles are there too; they fail the angle
    /// test.) Zacni takes the other points of those rings again when the
    /// search goes on.
    void Blizke(int q, std::vector<tKlic>& aBlizke);

    /// Below this key Blizke gave every point that can pass.
    double MezBlizkych() const { return fBlizkeMez; }
    /// The last ring Blizke took (-1 before Blizke).
    int KruhyBlizkych() const { return fBlizkeQ; }

    /// What Blizke leaves behind when its list was worked out elsewhere for
    /// the same edge and ring count: its last ring and bound.
    void PrevzateBlizke(int q, double mez) {
        fBlizkeQ = q;
        fBlizkeMez = mez;
    }

    /// The next candidate's place in the grid's cell order, -1 when none is left.
    int32_t Dalsi();

    /// The farthest ring the lazy search has come to (-1 before it).
    int Kruh() const { return fKruh; }

private:
    /// Calls f with the key and the place of every point of the rings 0 to
    /// q, in the cells that meet the circles.
    template <class F>
    void BodyBlizkych(int q, F&& f) const;

    void PridejKruh(int r);

    /// How far from the middle the cells beyond ring r begin at least (the
    /// nearest side of the block of rings 0 to r with cells beyond it);
    /// 1e300 when there are none.
    double VzdalenostZa(int r) const;

    /// In contour mode, a lower bound of the keys in the rings from q on
    /// that divides each ring's distance by the largest height difference
    /// of its own cells, not of the whole reach: the key of a point far away
    /// but near the edge's height is large. aMez bounds the same keys by
    /// the whole reach's difference; a further ring whose distance alone,
    /// so divided, reaches the least bound so far cannot lower it.
    double MezKruhuVrstevnic(int q, double aMez);

    /// Ten times the largest height difference from the edge's mean height
    /// of the points in ring r (kept for the step: rings are asked again).
    double RozdilKruhu(int r);

    /// Calls f for the cells from k1 to k2 of the row (aRadek) or column
    /// number c that meet one of the two circles, each once, in ascending order.
    template <class F>
    void UsekyKruhu(bool aRadek, int c, int k1, int k2, F&& f) const;

    static constexpr int kBlok = 8;
    /// After this many refused points the edges around the ends screen cells too.
    static constexpr int kOkoli = 16;
    int fVraceno = 0;
    int fKruh = -1;

    /// Whether the block of kBlok x kBlok cells holding the cell is ruled out
    /// as a whole (once blocks are in use).
    bool BlokVynechan(int i, int j);

    void OtevriBunku(size_t c);

    const tMrizkaPropojeni& fM;
    const tBodSite *fA, *fB;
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
    /// Blizke's last ring and bound (-1 before Blizke).
    int fBlizkeQ = -1;
    double fBlizkeMez = 1e300;

    void Vloz(const tPolozkaHaldy& p);
};

}  // namespace triangulation_detail
