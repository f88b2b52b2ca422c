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
//
// A search among the elements of a few kinds alone (the plants' check asks
// for the utility lines near a plant) has a grid of its own over just those
// elements: the grid of the whole list answers every element near, and a
// tree's box is a square of a hundred metres. It files its elements when the
// whole list's grid files them, under the same rectangles, and is made again
// with it: it answers what that grid answers of its kinds, also while a
// command has moved elements it has not told yet (the joins the paths of a
// moved plan find are the same either way).
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/bounding_boxes.h"

class tObjektQv;

class tProstorovyIndex {
public:
    /// aSeznam: the list whose index this is. Only the elements it owns (it
    /// hears of their changes) are filed; the others are answered always.
    explicit tProstorovyIndex(const void* aSeznam) : fSeznam(aSeznam) {}
    ~tProstorovyIndex();
    tProstorovyIndex(const tProstorovyIndex&) = delete;
    tProstorovyIndex& operator=(const tProstorovyIndex&) = delete;

    /// Off: every query answers every position (tests compare both ways).
    static bool& Povolen();
    /// Threads that find the rough boxes when the grid is made: 0 the
    /// machine's (up to 4, for lists of at least kVlaknaOd elements), 1 the
    /// main thread alone; the grid is the same either way.
    static int& Vlaken();
    static constexpr size_t kVlaknaOd = 16384;

    /// The list's order or content changed: the grid is made again on the
    /// next query.
    void Zneplatni() {
        fPlatny = false;
        fPosledni.Plati = false;
        for (tVyberPrvku& v : fVybery) v.Platny = false;
    }
    /// The element's box is stale (it moved or changed).
    void ZmenilBox(tObjektQv* aPrvek);

    /// The positions, in ascending order, of the elements of aPolozky whose
    /// box, position or vertices may meet the rectangle (touching counts).
    /// Every element whose box meets it is among them.
    const std::vector<int32_t>& Najdi(const std::vector<tObjektQv*>& aPolozky, const tBoundingBox& aOblast);

    /// Which elements a narrowed search looks at: a function of the
    /// element's kind alone (an element's answer never changes).
    using tVyber = bool (*)(const tObjektQv&);
    /// As Najdi, among the elements aVyber admits alone: the positions of
    /// those whose box, position or vertices may meet the rectangle. Their
    /// grid is made when first asked after the list's order changed (the
    /// list walked once for them), takes the elements added at the end as
    /// they come and files one that changed its box again, as the grid of
    /// the whole list does: meant for a small part of the list. One grid per
    /// function given (the same function every time).
    const std::vector<int32_t>& Najdi(const std::vector<tObjektQv*>& aPolozky, const tBoundingBox& aOblast,
                                      tVyber aVyber);

    /// Whether the element's box, position or vertices may meet the
    /// rectangle, as a grid answers it for one it holds: its box prepared
    /// when it is not; true for one whose box cannot be computed.
    static bool MuzePotkat(tObjektQv* aPrvek, const tBoundingBox& aOblast);
    /// The rectangle MuzePotkat measures the element by; false for one it
    /// always admits.
    static bool RamecProPotkani(tObjektQv* aPrvek, tBoundingBox& aRamec);

    bool Platny() const { return fPlatny; }
    /// The rectangle the position was last filed under and whether it was
    /// a rough box (an empty one for a position answered always).
    std::pair<tBoundingBox, bool> Zarazeni(int32_t aPozice) const {
        if (aPozice < 0 || size_t(aPozice) >= fRamce.size()) return {};
        return {fRamce[size_t(aPozice)], fHrube[size_t(aPozice)] != 0};
    }

private:
    /// The grid of a narrowed search: the admitted elements in list order,
    /// their positions in the list and a grid over them alone (which keeps
    /// no positions in the elements: those are the list's).
    struct tVyberPrvku {
        tVyber Vyber = nullptr;
        bool Platny = false;  ///< the admitted elements of the first Projito positions are known
        size_t Projito = 0;
        std::vector<tObjektQv*> Prvky;
        std::vector<int32_t> Pozice;
        /// Where each of Prvky stands among them (an element that changed
        /// its box is filed again there).
        std::unordered_map<const tObjektQv*, int32_t> Kde;
        /// The making of the whole list's grid this one was made after.
        uint64_t Stavba = 0;
        std::unique_ptr<tProstorovyIndex> Mrizka;
        std::vector<int32_t> Vysledek;
    };
    /// A grid of a narrowed search: over its own vector of elements, not
    /// keeping their positions (PoradiVIndexu).
    struct tBezPoradi {};
    tProstorovyIndex(const void* aSeznam, tBezPoradi) : fSeznam(aSeznam), fPoradiVPrvcich(false) {}

    void Postav(const std::vector<tObjektQv*>& aPolozky);
    /// Brings the grid up to the list before a query: made again when it
    /// must be, the changed and the added elements filed; the whole list's
    /// grid then brings its narrowed grids up to date (ObnovVyber).
    void Obnov(const std::vector<tObjektQv*>& aPolozky);
    void ObnovVyber(tVyberPrvku& v, const std::vector<tObjektQv*>& aPolozky);
    /// The box of the element at the position is stale: filed again at the next query.
    void ZmenilBoxNa(const tObjektQv* aPrvek, int32_t aPozice);
    /// Files the element at the position under its rectangle.
    void Zarad(int32_t aPozice, tObjektQv* p);
    /// One grid of the hierarchy: each has cells four times the side of the one below.
    struct tUroven {
        double Krok = 1, NaKrok = 1;  ///< the cells' side and its inverse
        int32_t Sloupcu = 0, Radku = 0;
        int32_t Prvni = 0;  ///< its first cell among the cells of all grids
        void Rozsah(double x0, double y0, const tBoundingBox& b, int32_t& c1, int32_t& r1, int32_t& c2,
                    int32_t& r2) const;
    };
    /// An entry filed since the grid was made, in a chain per cell.
    struct tDalsi {
        int32_t Pozice;
        int32_t Predchozi;  ///< the cell's entry filed before it, -1 for none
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
    /// What the making of the grid found for a position.
    enum tStav : uint8_t {
        kNic,       ///< no element
        kVzdy,      ///< answered always
        kSRamcem,   ///< filed under its rectangle (fRamce)
        kNaHlavnim  ///< left to the main thread
    };
    /// The extent of the rectangles a pass found, and how many it found.
    struct tRozsahPruchodu {
        tBoundingBox Ramec;
        int32_t Pocet = 0;
        void Pridej(const tBoundingBox& b, int32_t aKolik = 1);
    };
    /// The first pass over the positions [aOd, aDo) when the grid is made:
    /// each one's state and rectangle, and the extent of the rectangles
    /// found. On the main thread alone (aHlavni) an element gets its
    /// rectangle as Ramec gives it; on the workers, and on the main thread
    /// while they run, only what reads the elements: the box a kind computes
    /// without preparing it (BBox2DBezPripravy) or the rough box
    /// (HrubyBBox2D), with the position and the vertices; all else (a box to
    /// measure, a rough box that failed there) is left to the main thread.
    void PrvniPruchod(const std::vector<tObjektQv*>& aPolozky, size_t aOd, size_t aDo, bool aHlavni, tStav* aStav,
                      tRozsahPruchodu& aRozsah);
    /// PrvniPruchod over the whole list: on several threads for a large one
    /// (kinds whose rough box estimates what it draws take most of a large
    /// plan's first paint), then what was left to the main thread; the grid
    /// is the one the main thread would make alone.
    void PrvniPruchod(const std::vector<tObjektQv*>& aPolozky, tStav* aStav, tRozsahPruchodu& aRozsah);
    /// The threads a list of n elements is indexed on (Vlaken, or the
    /// machine's for a large list).
    static int PocetVlaken(size_t n);
    /// aPrace(k) for every k below aVlaken, 0 on the calling thread and the
    /// others each on a thread of its own (or after it, with no thread to be had).
    static void NaVlaknech(int aVlaken, const std::function<void(int)>& aPrace);
    /// The cell of a position in the first pass of the filing: none, more than one, or that one.
    static constexpr uint32_t kMimo = UINT32_MAX, kVice = UINT32_MAX - 1;
    /// The filing's first pass over [aOd, aDo): each position's cell into
    /// aBunka (kMimo, kVice or the one), its cells' counts added to aPocty,
    /// the positions answered always to aVzdy (their rectangles forgotten).
    void SpoctiBunky(size_t aOd, size_t aDo, const tStav* aStav, uint32_t* aBunka, int32_t* aPocty,
                     std::vector<int32_t>& aVzdy);
    /// The second, from the last position of [aOd, aDo) back: each put in its
    /// cells' places just below aKonce (which moves down).
    void RozmistiPozice(size_t aOd, size_t aDo, const uint32_t* aBunka, int32_t* aKonce);
    /// An entry filed under a rough box takes the element's box once that is
    /// prepared (or is answered always when it cannot be).
    void Zpresni(int32_t aPozice, tObjektQv* p);

    const void* fSeznam;
    bool fPoradiVPrvcich = true;  ///< the elements keep where this grid filed them (PoradiVIndexu)
    /// Of a narrowed grid: the whole list's grid, whose area and cells it
    /// takes and with which alone it is made again.
    const tProstorovyIndex* fVzor = nullptr;
    uint64_t fStavby = 0;  ///< how many times the grid was made
    std::vector<tVyberPrvku> fVybery;
    bool fPlatny = false;
    int32_t fPocet = 0;  ///< elements of the list filed so far (positions 0 .. fPocet-1)
    double fX0 = 0, fY0 = 0, fSirka = 0, fVyska = 0;  ///< the area the grids cover
    /// An element goes to the finest grid whose cells are at least half its size.
    std::vector<tUroven> fUrovne;
    /// The cells of all grids as made: the positions of cell k are
    /// fPozice[fZacatky[k] .. fZacatky[k + 1]), in ascending order (cells of
    /// a row follow each other, so a row's run of cells is one range).
    std::vector<int32_t> fZacatky;
    std::vector<int32_t> fPozice;
    /// What was filed since the grid was made: per cell its last entry in
    /// fDalsi (-1 none), made on the first such filing.
    std::vector<int32_t> fPosledniDalsi;
    std::vector<tDalsi> fDalsi;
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
    /// The last query's rectangle and list, while its answer (fVysledek)
    /// holds: nothing filed or changed since, no rough box in it. The
    /// parts of a redraw ask the same rectangle one after another.
    struct tPosledniDotaz {
        bool Plati = false;
        tBoundingBox Oblast;
        const tObjektQv* const* Data = nullptr;
        size_t Pocet = 0;
    } fPosledni;
};
