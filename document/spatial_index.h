#pragma once
// A grid over the 2D boxes of the elements of one list, so that drawing and
// the searches of the plan view visit only what lies near the place they
// look at. It answers list positions in list order, so what is drawn from
// its answer is drawn in the drawing order.
//
// The grid is made from the list when it is first asked after the list's
// order changed (an element inserted, removed or moved). Elements added at
// the end and elements whose box changed (an element forgets its box when
// told of a change) are filed again under their new box at the next query;
// their old entries stay until the grid is made again and are answered as
// near, which is allowed. Elements whose box cannot be computed are always
// answered. An element whose box is not prepared yet is filed under its
// kind's rough box (tObjektQv::HrubyBBox2D, which holds the box) when there
// is one, and answers by its box once a drawing has prepared it: a plan
// opened and shown at one place measures only what lies near that place.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/bounding_boxes.h"

class tObjektQv;

class tProstorovyIndex {
public:
    /// aSeznam: the list whose index this is. Only the elements it owns (it
    /// hears of their changes) are filed; the others are answered always.
    explicit tProstorovyIndex(const void* aSeznam) : fSeznam(aSeznam) {}

    /// Off: every query answers every position (tests compare both ways).
    static bool& Povolen();
    /// Threads that find the rough boxes when the grid is made: 0 the
    /// machine's (up to 4, for lists of at least kVlaknaOd elements), 1 the
    /// main thread alone; the grid is the same either way.
    static int& Vlaken();
    static constexpr size_t kVlaknaOd = 16384;

    /// The list's order or content changed: the grid is made again on the
    /// next query.
    void Zneplatni() { fPlatny = false; }
    /// The element's box is stale (it moved or changed).
    void ZmenilBox(tObjektQv* aPrvek);

    /// The positions, in ascending order, of the elements of aPolozky whose
    /// box, position or vertices may meet the rectangle (touching counts).
    /// Every element whose box meets it is among them.
    const std::vector<int32_t>& Najdi(const std::vector<tObjektQv*>& aPolozky, const tBoundingBox& aOblast);

    bool Platny() const { return fPlatny; }
    /// The rectangle the position was last filed under and whether it was
    /// a rough box (an empty one for a position answered always).
    std::pair<tBoundingBox, bool> Zarazeni(int32_t aPozice) const {
        if (aPozice < 0 || size_t(aPozice) >= fRamce.size()) return {};
        return {fRamce[size_t(aPozice)], fHrube[size_t(aPozice)] != 0};
    }

private:
    void Postav(const std::vector<tObjektQv*>& aPolozky);
    /// Files the element at the position under its rectangle.
    void Zarad(int32_t aPozice, tObjektQv* p);
    /// One grid of the hierarchy: each has cells four times the side of the one below.
    struct tUroven {
        double Krok = 1;
        int32_t Sloupcu = 0, Radku = 0;
        std::vector<std::vector<int32_t>> Bunky;  ///< per cell: positions
        void Rozsah(double x0, double y0, const tBoundingBox& b, int32_t& c1, int32_t& r1, int32_t& c2,
                    int32_t& r2) const;
    };
    /// Files the position of an element this list owns under the rectangle
    /// found for it (always answered without one).
    void Zarad(int32_t aPozice, bool aMaRamec, const tBoundingBox& aRamec, bool aHruby);
    /// The grid an element of that rectangle goes to, and whether the grids hold it.
    size_t Uroven(const tBoundingBox& b) const;
    bool VMrizce(const tBoundingBox& b) const;
    /// Whether this list owns the element (hears of its changes).
    bool Vlastni(const tObjektQv* p) const;
    /// The rectangle the element is filed under: its box, or its rough box
    /// (aHruby) while the box is not prepared; false for one without a box.
    static bool Ramec(tObjektQv* p, tBoundingBox& aRamec, bool& aHruby);
    /// The rest of Ramec for an element whose rectangle holds its box or
    /// rough box: its position and vertices added; false when not finite.
    static bool DoplnRamec(tObjektQv* p, tBoundingBox& aRamec);
    /// The rough boxes of the list's elements not measured yet, found on
    /// several threads before the grid is made (kinds whose rough box
    /// estimates what it draws take most of a large plan's first paint):
    /// per position 1 where fRamce holds one. Only HrubyBBox2D runs on the
    /// workers; an element whose rough box fails there (a text that must be
    /// laid out, which only the main thread may do) is left to the main
    /// thread. Nothing for one thread.
    void HrubeRamceNaVlaknech(const std::vector<tObjektQv*>& aPolozky, std::vector<uint8_t>& aHotovo);
    /// An entry filed under a rough box takes the element's box once that is
    /// prepared (or is answered always when it cannot be).
    void Zpresni(int32_t aPozice, tObjektQv* p);

    const void* fSeznam;
    bool fPlatny = false;
    int32_t fPocet = 0;  ///< elements of the list filed so far (positions 0 .. fPocet-1)
    double fX0 = 0, fY0 = 0, fSirka = 0, fVyska = 0;  ///< the area the grids cover
    /// An element goes to the finest grid whose cells are at least half its size.
    std::vector<tUroven> fUrovne;
    std::vector<int32_t> fVzdy;   ///< positions answered always (no box, very large, outside the grid)
    int64_t fNavic = 0;           ///< entries filed again since the grid was made
    int64_t fVzdyPoStavbe = 0;    ///< fVzdy's size when the grid was made
    int64_t fPocetPriStavbe = 0;  ///< the list's length when the grid was made
    /// Changed elements with the positions they were filed at (checked against the list before use).
    std::vector<std::pair<const tObjektQv*, int32_t>> fZmenene;
    std::vector<tBoundingBox> fRamce;  ///< per position: the rectangle it was last filed under
    std::vector<uint8_t> fHrube;       ///< per position: filed under a rough box (its box not prepared then)
    tBoundingBox fVse;                 ///< the rectangles filed in the cells since the grid was made, together
    bool fVseMa = false;               ///< whether any was
    std::vector<uint32_t> fZnacky;  ///< per position: the query that took it last
    uint32_t fDotaz = 0;
    std::vector<int32_t> fVysledek;
};
