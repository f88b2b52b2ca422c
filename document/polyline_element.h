#pragma once
// The base of every element drawn as one or more polylines: row plantings,
// plant groups, beds, fences, walls, paths, areas, buildings, pools, stairs,
// pipes, terrain cross-sections, free curves, parcels, the irregular print
// frame. It owns the lines and their vertices (element-local: relative to the
// position and turned by the angle) and the vertex-editing rules of the plan
// view: add, remove, move and merge vertices, hit distances, area, length and
// the orientation of closed outlines.
#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "document/element_memory.h"
#include "document/plan_element.h"

class tSrafovaniVPudoryseObj;

/// Line kind bits of tLomenaCara::tCary.
namespace tTypCaryLomenice {
inline constexpr int32_t OstreVrcholy = 0x1;     ///< vertices may be sharp corners
inline constexpr int32_t ObloukoveVrcholy = 0x2; ///< vertices may be curve points
inline constexpr int32_t Uzavrena = 0x8;         ///< the last vertex joins the first
inline constexpr int32_t DrziSmer = 0x200;       ///< the reverse command leaves it
inline constexpr int32_t Editovatelna1 = 0x1000; ///< editable; an open line can be extended at its ends
inline constexpr int32_t Editovatelna2 = 0x2000; ///< editable
inline constexpr int32_t Obrys = 0x3000;         ///< both: an outline, oriented by OpravSmer
inline constexpr int32_t Editovatelna3 = 0x4000; ///< editable; resized with the element
inline constexpr int32_t Editovatelna = 0x7000;
inline constexpr int32_t Slucovaci = 0x8000;     ///< merging line: close neighbours merge
/// The kind of lines read from the oldest file format.
inline constexpr int32_t StaryFormat = 0xF003;
}  // namespace tTypCaryLomenice

/// The vertices of one line.
using tVrcholyCary = std::vector<tVrchol, tAlokatorPrvku<tVrchol>>;

/// One line of a polyline element.
struct tLomenaCara {
    int32_t tCary = 0;          ///< line kind bits
    double Shift1 = 0, Shift2 = 0;
    tVrcholyCary Vrcholy;

    int32_t PocetVrcholu() const { return int32_t(Vrcholy.size()); }
};

/// The lines of a polyline element, used as a vector of them. The first line
/// is held in the element itself and only the further ones on the heap: most
/// polylines have one line, and a plan of many of them saves a heap block
/// (and its allocation on every read) per element. A removed line leaves no
/// vertices behind.
class tCaryLomenice {
public:
    /// Walks the lines by their index.
    template <class tCara, class tSeznam>
    class tIterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = tLomenaCara;
        using difference_type = std::ptrdiff_t;
        using pointer = tCara*;
        using reference = tCara&;

        tIterator() = default;
        tIterator(tSeznam* aSeznam, size_t aIndex) : fSeznam(aSeznam), fIndex(aIndex) {}
        reference operator*() const { return (*fSeznam)[fIndex]; }
        pointer operator->() const { return &(*fSeznam)[fIndex]; }
        reference operator[](difference_type n) const { return *(*this + n); }
        tIterator& operator++() { ++fIndex; return *this; }
        tIterator operator++(int) { tIterator t = *this; ++fIndex; return t; }
        tIterator& operator--() { --fIndex; return *this; }
        tIterator operator--(int) { tIterator t = *this; --fIndex; return t; }
        tIterator& operator+=(difference_type n) { fIndex = size_t(difference_type(fIndex) + n); return *this; }
        tIterator& operator-=(difference_type n) { return *this += -n; }
        friend tIterator operator+(tIterator a, difference_type n) { return a += n; }
        friend tIterator operator+(difference_type n, tIterator a) { return a += n; }
        friend tIterator operator-(tIterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const tIterator& a, const tIterator& b) {
            return difference_type(a.fIndex) - difference_type(b.fIndex);
        }
        friend bool operator==(const tIterator& a, const tIterator& b) { return a.fIndex == b.fIndex; }
        friend auto operator<=>(const tIterator& a, const tIterator& b) { return a.fIndex <=> b.fIndex; }
        size_t Index() const { return fIndex; }

    private:
        tSeznam* fSeznam = nullptr;
        size_t fIndex = 0;
    };
    using iterator = tIterator<tLomenaCara, tCaryLomenice>;
    using const_iterator = tIterator<const tLomenaCara, const tCaryLomenice>;

    size_t size() const { return fMaPrvni ? 1 + fDalsi.size() : 0; }
    bool empty() const { return !fMaPrvni; }
    /// The lines it holds without a new heap block.
    size_t capacity() const { return 1 + fDalsi.capacity(); }
    tLomenaCara& operator[](size_t i) { return i == 0 ? fPrvni : fDalsi[i - 1]; }
    const tLomenaCara& operator[](size_t i) const { return i == 0 ? fPrvni : fDalsi[i - 1]; }
    tLomenaCara& front() { return fPrvni; }
    const tLomenaCara& front() const { return fPrvni; }
    tLomenaCara& back() { return (*this)[size() - 1]; }
    const tLomenaCara& back() const { return (*this)[size() - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    /// To n lines: those kept keep their vertices, new ones are empty.
    void resize(size_t n) {
        if (n == 0) {
            clear();
            return;
        }
        fMaPrvni = true;
        fDalsi.resize(n - 1);
    }
    void clear() {
        fMaPrvni = false;
        fPrvni = tLomenaCara();
        fDalsi.clear();
    }
    void push_back(tLomenaCara c) {
        if (fMaPrvni) {
            fDalsi.push_back(std::move(c));
            return;
        }
        fPrvni = std::move(c);
        fMaPrvni = true;
    }
    void pop_back() {
        if (!fDalsi.empty())
            fDalsi.pop_back();
        else
            clear();
    }
    /// Removes the line, the later ones move up by one.
    iterator erase(iterator aKde) {
        const size_t i = aKde.Index();
        for (size_t k = i; k + 1 < size(); ++k) (*this)[k] = std::move((*this)[k + 1]);
        pop_back();
        return {this, i};
    }
    void shrink_to_fit() { fDalsi.shrink_to_fit(); }
    void swap(tCaryLomenice& o) noexcept {
        std::swap(fMaPrvni, o.fMaPrvni);
        std::swap(fPrvni, o.fPrvni);
        fDalsi.swap(o.fDalsi);
    }

private:
    // Without lines the first one is an empty line and no more follow.
    bool fMaPrvni = false;
    tLomenaCara fPrvni;
    std::vector<tLomenaCara> fDalsi;
};

class tLomenice : public tPrvekPudorysu {
public:
    explicit tLomenice(tProjektZaklad* pr = nullptr);
    /// Made to read its record into (tObjektQv(tKeCteni)).
    explicit tLomenice(tKeCteni k) : tPrvekPudorysu(k) {}
    ~tLomenice() override;

    /// The plan element record, then the lines (no version gates).
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// The plan element and, from another polyline, its lines (kinds,
    /// shifts and vertices) in place of this one's.
    void Assign(const tObjektQv* source) override;
    void Inicializace(tProjektZaklad* pr) override;
    /// The nearer of the nearest vertex and the nearest segment.
    double HowFar(double ax, double ay) override;
    /// The box of every vertex of every line (also of lines a kind shows
    /// beyond its own), in the element's coordinates. A kind whose
    /// DejBodCary moves the points of its own lines gives its own bound.
    double HowFarNejmene(double ax, double ay) override;
    double HowFarCary(double ax, double ay, int16_t& vCara, int32_t& vBod, int16_t iMimo,
                      bool JenEditovatelne) override;
    int16_t DejPocetCar() const override { return int16_t(fCary.size()); }
    /// The element's own lines, without those a kind shows beyond them (a
    /// label's leader): what this class's line operations index.
    int16_t PocetVlastnichCar() const { return int16_t(fCary.size()); }
    /// Vertex count; -1 for a line that does not exist.
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override;
    void PridejBod(double nx, double ny, int16_t& nCara, int32_t& nBod) override;
    void OdstranBod(int16_t Cara, int32_t Bod, int16_t& nCara, int32_t& nBod) override;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    int Param() const override { return tParam::EditovatelneVrcholy | tParam::PridavatVrcholy; }
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    double SpocitejPlochu() override;
    double SpocitejDelku(bool ProstaDelka) override;
    void PripravObalku() override;
    void PreklopPrvekVodorovne(double aStredX, double aStredY) override;
    void PreklopPrvekSvisle(double aStredX, double aStredY) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;

    // added virtual operations
    /// Inserts one vertex (plan point) into line ca after vertex bo, or before it.
    virtual void PridejBod2(double nx, double ny, int16_t ca, int32_t bo, bool PredNej);
    /// Moves the position to the mean of the merging lines' vertices.
    virtual void OptimalizujStred();
    /// Fills the outline of lines CaraMin..CaraMax with the hatching.
    virtual void VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr);
    /// Called by OpravSmer after it reversed the outlines (a mirror, an old
    /// clockwise file): what refers to line 0's sides by number follows them.
    virtual void PoObraceniObrysu() {}
    /// Whether SpocitejPlochu is below 0 (what OpravSmer turns), told without
    /// flattening the curves where that cannot change the sign. A kind with
    /// its own SpocitejPlochu gives its own answer.
    virtual bool ZapornaPlocha() { return ZapornaPlochaCar(0, fCary.size()); }

    // line management
    /// The line's vertices; nullptr for a line that does not exist.
    tVrchol* DejUkazatelNaVrcholy(int16_t Cara);
    /// Appends a line with a copy of the vertices; nothing for fewer than 1.
    void VytvorCaru(int32_t nPocetVrcholu, const tVrchol* nVrcholy, int32_t TypCary);
    /// Frees the line's vertices; with iZaznam the line itself goes too.
    void OdstranCaru(int16_t Cara, bool iZaznam);
    void OdstranCary();
    /// Turns closed outlines so that their area is 0 or more.
    void OpravSmer();
    /// Reverses the outlines (the lines of the Obrys kind) and lets the kind
    /// follow (PoObraceniObrysu); tells no one.
    void OtocObrysy();
    /// Called by the list that read the element's record whole for an
    /// opening (the initialisation follows), before the element has an
    /// owner, while its lines are still in the cache: turns the
    /// outlines as Inicializace would where their sense follows from the
    /// record alone, so that the initialisation after the opening of a large
    /// plan does not bring every outline from memory again. It asks nothing
    /// of the owner and changes only the element's lines and the mark of
    /// this turn, so a worker beside the reading may call it for an element
    /// the list has taken already, while nothing else touches those
    /// (tSmeryObrysuVedleCteni).
    void OpravSmerPoPrecteni();
    /// Whether the sense of the outlines follows from the element's own
    /// record. A kind whose area takes in other elements (a path's ends run
    /// on into the areas it joins) answers false: Inicializace turns it.
    virtual bool SmerZeZaznamu() const { return true; }

    const tCaryLomenice& Cary() const { return fCary; }
    tLomenaCara* Cara(int16_t c) {
        fSmerOpraven = false;
        return c >= 0 && c < DejPocetCar() ? &fCary[size_t(c)] : nullptr;
    }

private:
    /// OpravSmerPoPrecteni turned the outlines and nothing changed them
    /// since: the next Inicializace leaves them (and forgets it). (First of
    /// the fields: it takes the room the plan element leaves at its end.)
    bool fSmerOpraven = false;

protected:
    /// Whether the area of lines [aOd, aPo) walked into one sum is below 0:
    /// the bare chords with the bounds of what the curves add decide it, the
    /// flattened walk where they do not.
    bool ZapornaPlochaCar(size_t aOd, size_t aPo) const;

    tCaryLomenice fCary;

private:
    /// The point in element-local coordinates.
    tBod NaLokalni(double x, double y) const;
};
