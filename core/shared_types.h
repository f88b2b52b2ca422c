#pragma once
// The value types the whole program exchanges: plan and 3D points, the
// vertices of element lines, lines, planes and circles as equations,
// rectangles, point buffers, the small enumerations of window kinds, mouse
// actions, colour modes and the like, and two records with a little
// behaviour (insertion parameters and text-search parameters).
//
// Everything that computes with these lives in the geometry topic files
// (vectors_matrices.h, bounding_boxes.h, plane_geometry.h).
//
// Plan coordinates are y-up metres. Records are plain values; the three
// packed records (tVrchol, tBodCary, tBod3D) have no padding, so a buffer of
// them has exactly their stored size per item. Packed members cannot be bound
// to references: copy the value out, change it, assign it back.
#include <QString>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class tStream;

// ---------------------------------------------------------------------------
// Points and vertices

/// The plan point used everywhere (metres, y up).
struct tBod {
    double xx = 0;
    double yy = 0;
    friend bool operator==(const tBod&, const tBod&) = default;
};
using tBodp = tBod*;

/// A single-precision plan point.
struct tBodFlt {
    float xx = 0;
    float yy = 0;
    friend bool operator==(const tBodFlt&, const tBodFlt&) = default;
};

/// A 3D point.
struct tBod3 {
    double xx = 0;
    double yy = 0;
    double zz = 0;
    friend bool operator==(const tBod3&, const tBod3&) = default;
};

#pragma pack(push, 1)
/// One vertex of an element line: position in element-local metres and the
/// vertex kind byte, which the owning element interprets (0 corner, 1 curve
/// point for polylines). 17 bytes, the unit of element lines in files.
struct tVrchol {
    double xx = 0;
    double yy = 0;
    uint8_t zp = 0;
    friend bool operator==(const tVrchol&, const tVrchol&) = default;
};

/// A point of an element's line as the element reports it, with its handle
/// category. 18 bytes.
struct tBodCary {
    tVrchol v;
    uint8_t kat = 0;
    friend bool operator==(const tBodCary&, const tBodCary&) = default;
};

/// Start or end point of a 3D segment with its order number and line flag.
/// 29 bytes; the 3D point buffers hold these as they are.
struct tBod3D {
    double x = 0;
    double y = 0;
    double z = 0;
    int32_t poradi = 0;
    bool li = false;
    friend bool operator==(const tBod3D&, const tBod3D&) = default;
};
#pragma pack(pop)

static_assert(sizeof(tVrchol) == 17 && alignof(tVrchol) == 1);
static_assert(sizeof(tBodCary) == 18);
static_assert(sizeof(tBod3D) == 29);

/// Sizes of the packed records in files.
inline constexpr int kVrcholSize = 17;
inline constexpr int kBodCarySize = 18;
inline constexpr int kBod3DSize = 29;

/// The stored forms of the packed records, field by field, little-endian.
void WriteVrchol(tStream& s, const tVrchol& v);
tVrchol ReadVrchol(tStream& s);
void WriteBodCary(tStream& s, const tBodCary& b);
tBodCary ReadBodCary(tStream& s);
void WriteBod3D(tStream& s, const tBod3D& b);
tBod3D ReadBod3D(tStream& s);

/// A single-precision point.
struct tSinglePoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const tSinglePoint&, const tSinglePoint&) = default;
};

/// A Double 2D vector or point (polylines of Double points, the plan
/// transforms of tMatrixD3).
struct tVectorD2 {
    double X = 0;
    double Y = 0;

    static constexpr tVectorD2 Create(double AX, double AY) { return {AX, AY}; }
    friend constexpr tVectorD2 operator+(const tVectorD2& a, const tVectorD2& b) {
        return {a.X + b.X, a.Y + b.Y};
    }
    /// Divides both components; a zero divisor is not checked (gives inf/nan).
    friend constexpr tVectorD2 operator/(const tVectorD2& a, double d) { return {a.X / d, a.Y / d}; }
    friend bool operator==(const tVectorD2&, const tVectorD2&) = default;
};
using pDoublePoint = tVectorD2*;

/// A homogeneous 2D point (X, Y, W).
struct tVectorD3 {
    double X = 0;
    double Y = 0;
    double W = 0;

    static constexpr tVectorD3 Create(double AX, double AY, double AW) { return {AX, AY, AW}; }
    friend bool operator==(const tVectorD3&, const tVectorD3&) = default;
};

// ---------------------------------------------------------------------------
// Collections of points

using tArrayOfBod = std::vector<tBod>;
using tArrayOfDoublePoint = std::vector<tVectorD2>;
using tVectorD2Array = std::vector<tVectorD2>;
using tVectorD3Array = std::vector<tVectorD3>;
using tArray4OfBod = std::array<tBod, 4>;
/// A segment.
using tRez = std::array<tBod, 2>;
using tDoublePoints4 = std::array<tVectorD2, 4>;
/// The four corners of a 3D extent.
using tBounds3D = std::array<tBod3, 4>;

/// Integer screen point.
struct tPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const tPoint&, const tPoint&) = default;
};

// Views of point buffers that someone else allocated. They never own memory;
// each has a largest index that callers keep within.
using tBodyp = tBod*;
using tBodyFltp = tBodFlt*;
using tVrcholyp = tVrchol*;
using tDoublePointsp = tVectorD2*;
using tSinglePointsp = tSinglePoint*;
using tPointsp = tPoint*;
using tdwordsp = uint32_t*;
using tBody3Dp = tBod3D*;

inline constexpr int kBodyMaxIndex = 100000;       ///< tBodyp, tBodyFltp
inline constexpr int kVrcholyMaxIndex = 10000;     ///< tVrcholyp
inline constexpr int kDoublePointsMaxIndex = 99999;///< tDoublePointsp, tSinglePointsp, tPointsp, tdwordsp
inline constexpr int kBody3DMaxIndex = 2000;       ///< tBody3Dp

// ---------------------------------------------------------------------------
// Lines, planes, circles and rectangles

/// The line aa·x + bb·y + cc = 0.
struct tPrimkaD {
    double aa = 0;
    double bb = 0;
    double cc = 0;
};

/// The plane aa·x + bb·y + cc·z + dd = 0.
struct tRovinaD {
    double aa = 0;
    double bb = 0;
    double cc = 0;
    double dd = 0;
    void Clear() { aa = bb = cc = dd = 0; }
};

/// The circle x² + y² + aa·x + bb·y + cc = 0.
struct tKruzniceD {
    double aa = 0;
    double bb = 0;
    double cc = 0;
};

/// A rectangle in plan coordinates; y is up, so Top is the larger y.
struct tDoubleRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    void Clear() { Left = Top = Right = Bottom = 0; }
    /// Grows to take in the other rectangle. A cleared rectangle keeps the
    /// origin inside.
    void Enlarge(double aLeft, double aTop, double aRight, double aBottom);
    friend bool operator==(const tDoubleRect&, const tDoubleRect&) = default;
};

// ---------------------------------------------------------------------------
// Other shared types

/// Where points lie against an envelope, per axis: -1 before, 0 overlapping,
/// 1 after. Celkova is the two values as one 32-bit word (X low, Y high); it
/// is 0 exactly when both are 0.
struct tKlasifikaceBodu {
    int16_t X = 0;
    int16_t Y = 0;
    int32_t Celkova() const {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(X)) |
                                    (static_cast<uint32_t>(static_cast<uint16_t>(Y)) << 16));
    }
    friend bool operator==(const tKlasifikaceBodu&, const tKlasifikaceBodu&) = default;
};

/// A drawing target's table of line widths.
using tWideTabSingle = std::array<float, 12>;

/// The signature at the start of the program's binary files.
using tSign4 = std::array<char, 4>;

/// Converts an S-JTSK point to local plan coordinates; true when converted.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<bool(double VstupVodorovne, double VstupSvisle, double& VystupX, double& VystupY)>;

/// Base of the stored 3D view parameter objects (axonometry, perspective).
class tPar3D0Obj {
public:
    virtual ~tPar3D0Obj() = default;
};

// ---------------------------------------------------------------------------
// A set of a small enumeration (up to 32 members), stored by the caller as
// its bits when a file needs it.

template <class E>
class tEnumSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr tEnumSet() = default;
    constexpr tEnumSet(std::initializer_list<E> items) {
        for (E e : items) Include(e);
    }
    static constexpr tEnumSet FromBits(uint32_t bits) {
        tEnumSet s;
        s.fBits = bits;
        return s;
    }
    constexpr uint32_t Bits() const { return fBits; }
    constexpr bool Contains(E e) const { return (fBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return fBits == 0; }
    constexpr void Include(E e) { fBits |= Bit(e); }
    constexpr void Exclude(E e) { fBits &= ~Bit(e); }
    friend constexpr tEnumSet operator|(tEnumSet a, tEnumSet b) { return FromBits(a.fBits | b.fBits); }
    friend constexpr tEnumSet operator&(tEnumSet a, tEnumSet b) { return FromBits(a.fBits & b.fBits); }
    friend constexpr bool operator==(tEnumSet, tEnumSet) = default;

private:
    static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t fBits = 0;
};

// ---------------------------------------------------------------------------
// Enumerations. Each is stored in one byte as its position from 0.

/// Kind of view window.
enum class tTypOkna : uint8_t { toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva };

/// Part of a view to draw: surface, 3D, shadow.
enum class tZobrazitCast : uint8_t { zcPovrch, zc3D, zcStin };
using tZobrazitCasti = tEnumSet<tZobrazitCast>;

/// Colour mode of drawing: normal, grey, white.
enum class tRezimBarev0 : uint8_t { trbStandardni, trbSeda, trbBila };

/// Terrain input mode.
enum class tZadavaniTerenu : uint8_t { ztNic, ztBod, ztUseckaHrana, ztUseckaOblouk };

/// Current mouse action: none, select, move, rotate, move a point, new point.
enum class tTypAkce : uint8_t { aNic, aVyber, aPresun, aOtoceni, aBodPresun, aBodNovy };

/// Kind of inserted picture.
enum class tTypVlozenehoObrazku : uint8_t { tvoZadny, tvoRastr, tvoMetafile };

/// Scale mode: given, automatic rounded, automatic largest.
enum class tTypMeritka : uint8_t { tmZadane, tmAutomatickyZaokrouhlene, tmAutomatickyMaximalni };

/// Kind of plant photograph.
enum class tTypyFotek : uint8_t {
    tfRuzne, tfHabitus, tfVetve, tfPupeny, tfJehlice, tfKvety, tfSistice, tfKura, tfPuvod
};
using tTypyFotekSet = tEnumSet<tTypyFotek>;

/// How plants are drawn.
enum class tKresleniRostlin : uint8_t {
    kr_DleNastaveni, kr_Stinovane, kr_StareKresby, kr_3dModely, kr_NoveKresby, kr_Nezadano
};

/// Showing of openings in the plan.
enum class tZobrazeniOtvoruVPudorysu : uint8_t { zopAutomaticky, zopZobrazit, zopNezobrazit };

/// Door opening direction.
enum class tSmerOteviraniDveri : uint8_t { sodDovnitr, sodVen };

/// Door opening kind.
enum class tZpusobOteviraniDveri : uint8_t {
    zodZadne, zodOtocneDvereLeve, zodOtocneDverePrave, zodPosuvneDoleva, zodPosuvneDoprava
};

/// Reads a one-byte stored enumeration; a byte beyond the last member gives
/// `fallback` (a foreign or damaged file must not produce an invalid value).
template <class E>
E EnumFromByte(uint8_t b, E last, E fallback) {
    return b <= static_cast<uint8_t>(last) ? static_cast<E>(b) : fallback;
}

// ---------------------------------------------------------------------------
// Records with behaviour

/// Extra parameters when a new element is inserted. The record owns the
/// temporary object (a graphic, for example a PDF page) handed to the new
/// element; it is move-only so that ownership is never shared.
struct tDalsiParametryPrvku {
    bool VlozitZeSchranky = false;
    std::any TmpObject;
    double PuvodniSirkaMm = 0;
    double PuvodniVyskaMm = 0;
    bool NenastavovatSouradnice = false;

    tDalsiParametryPrvku() = default;
    tDalsiParametryPrvku(tDalsiParametryPrvku&&) = default;
    tDalsiParametryPrvku& operator=(tDalsiParametryPrvku&&) = default;
    tDalsiParametryPrvku(const tDalsiParametryPrvku&) = delete;
    tDalsiParametryPrvku& operator=(const tDalsiParametryPrvku&) = delete;

    /// Resets every field. The record owns the held object, so a held object
    /// is freed here too rather than leaked.
    void Init();
    /// Frees the held object (the field is emptied first), then Init.
    void Clear();
};
using tDalsiParametryPrvkup = tDalsiParametryPrvku*;

/// Parameters of a text search over elements.
struct tNajitTextData {
    QString HledanyText;
    QString HledanyTextPripraveny;
    bool RozlisovatMalaAVelka = false;
    bool HledatText = true;
    bool HledatInventarizacniKody = true;
    bool HledatKomentare = true;
    bool HledatNakupniSpecifikace = true;

    /// Empties the search text, case-insensitive, every kind of text searched.
    /// The prepared text is left as it was.
    void Init();
    /// Prepares the text as compared: upper-cased unless case matters.
    void PripravNaHledani();
    /// True when the prepared text occurs in aZadani (upper-cased first
    /// unless case matters). An empty prepared text matches nothing.
    bool VyhovujeHledani(const QString& aZadani) const;
};
