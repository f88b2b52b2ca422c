#pragma once
// The hatching of an area in the plan (a bed, a paved area, a pond, a
// building ...): a named hatch pattern or a solid fill, with its angle,
// scale, own colour, coverage and an optional solid backing under the
// pattern. Elements store it inside their own record; multi-selection
// dialogs merge and compare it.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/colour_conversions.h"
#include "document/line_style.h"

class tStream;
class tSrafovaniKompletni;
class tPlatno;
class tObjektQv;
class QImage;
struct tVectorD2;

class tSrafovaniVPudoryseObj {
public:
    /// Kinds; any other value draws nothing.
    static constexpr uint8_t kZadne = 0;
    static constexpr uint8_t kVzor = 1;   ///< a named pattern of the library
    static constexpr uint8_t kPlne = 4;   ///< a solid fill

    tSrafovaniVPudoryseObj() { Nuluj(); }

    uint8_t Typ;
    QString NazevSrafy;
    /// Width code of the hatch lines (the codes of the line style).
    uint8_t Cara;
    double UhelSrafDeg;
    double Meritko;
    /// Use BarvaBgra instead of the colour the caller has set.
    bool VlastniBarva;
    TAlphaColor BarvaBgra;
    float Kryti;
    bool PodlozeniPouzit;
    bool PodlozeniVlastniBarva;
    TAlphaColor PodlozeniBarvaBgra;
    float PodlozeniKryti;

    /// The defaults: nothing, scale 1, width code 1, opaque black, full coverage.
    void Nuluj();
    /// Every field as Nuluj sets it, numbers bit for bit (so that a record
    /// holding one is written again with the same bytes).
    bool JeVychozi() const;
    /// Copies every field; nothing for nullptr.
    void Assign(const tSrafovaniVPudoryseObj* aZdroj);

    /// Writes the record (after the fields of the element that owns it).
    void Put(tStream& s) const;
    /// Reads the record of the file being read. Fields an older file lacks
    /// keep the values the object had; files before 4814 name their old
    /// built-in kinds "QUV1" to "QUV3" here.
    void Get(tStream& s);

    /// A solid fill in the element's colour.
    void NastavPlneSrafovani();
    /// A solid fill in its own colour; the coverage is clamped to 0..1.
    void NastavPlnouBarvu(TAlphaColor aBarvaBgra, float aKryti);
    void NastavPlnouBarvuRGB(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, float aKryti);

    /// A line style carrying only the own colour (or only the backing colour).
    tCaraBgra DejCaraBgra() const;
    tCaraBgra DejPodlozeniCaraBgra() const;

    /// Fills the polygon of PocetBodu plan points on the target: a solid
    /// fill, or the pattern's lines over an optional solid backing. The
    /// caller has set the pen for the element; ObjektQv (or nullptr) gives
    /// the own colours their element styling; PodlozeniPouzitbarvu, when not
    /// 0, colours a backing that has no own colour. The canvas opacity and
    /// pen come back as they were.
    void VysrafujZadanouOblast(tPlatno& Kde, int32_t PocetBodu, const tVectorD2* Body, tObjektQv* ObjektQv,
                               TAlphaColor PodlozeniPouzitbarvu) const;
    /// A preview of the hatching over the whole picture, framed.
    void VytvorUkazku(QImage* Cil, TColor BarvaSraf, TColor BarvaRamecku, TAlphaColor BarvaPodlozeni) const;

    /// True when the two hatchings look different; always true for nullptr
    /// and for two empty hatchings.
    bool JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const;
    /// For the settings shown for a multi-selection: takes each field of
    /// aDalsi whose value differs from aPrvni's.
    void Kombinuj(const tSrafovaniVPudoryseObj& aPrvni, const tSrafovaniVPudoryseObj& aDalsi);

private:
    /// The pattern's line families over the polygon with the pen as set.
    void VykresliCarySrafy(tPlatno& Kde, const tSrafovaniKompletni& aVzor, int32_t PocetBodu,
                           const tVectorD2* Body) const;
};

/// Cuts one scan piece [x1, x2] at height y of a hatch line into the dash
/// list of the hatch line buffer and buffers the dashes and dots. The buffer
/// holds the scaled dash list `fCarky` (positive = dash, negative = gap,
/// 0 = dot), the pattern length `fDelkaCarek` and the dash origin of this
/// line `fAktOriginX`, and buffers with `PridejUseckuDoBufferu`(x1, y1, x2,
/// y2) and `PridejBodDoBufferu`(x, y). Without a dash list, with a pattern
/// length not above 0, or with a pattern so fine against the piece (or its
/// origin so far away) that the walk would take more than kMaxKusuCarek
/// steps, the whole piece is buffered.
inline constexpr double kMaxKusuCarek = 1e6;

template <class tBuffer>
void DashHatchSegment(tBuffer& Buffer, double x1, double y, double x2) {
    const auto& carky = Buffer.fCarky;
    const double L = Buffer.fDelkaCarek;
    const double o = Buffer.fAktOriginX;
    if (carky.empty() || !(L > 0) || !((x2 - x1) / L * double(carky.size()) <= kMaxKusuCarek)) {
        Buffer.PridejUseckuDoBufferu(x1, y, x2, y);
        return;
    }
    // the pattern start at or before x1 (the quotient in single precision, as stored patterns expect)
    double k = std::trunc(float((x1 - o) / L));
    if (x1 - o < 0) k -= 1;
    double b = k * L + o;
    // The walk is counted from where it starts: far from the origin the
    // single-precision start can lie far before the piece, and a pattern
    // number too large to count on by one would never reach its end.
    if (!(std::fabs(k) < 0x1p52) || !((x2 - b) / L * double(carky.size()) <= kMaxKusuCarek)) {
        Buffer.PridejUseckuDoBufferu(x1, y, x2, y);
        return;
    }
    size_t j = 0;
    while (x2 > b) {
        const double d = carky[j];
        double e;
        if (d > 0) {
            e = b + d;
            if (x1 < e && x2 > b) Buffer.PridejUseckuDoBufferu(std::max(b, x1), y, std::min(e, x2), y);
        } else if (d < 0) {
            e = b - d;
        } else {
            if (x1 <= b && b <= x2) Buffer.PridejBodDoBufferu(b, y);
            e = b;
        }
        if (++j == carky.size()) {
            k += 1;
            j = 0;
            b = k * L + o;
        } else {
            b = e;
        }
    }
}

class tDataSrafovaniObj;

/// The most work one hatching of an area does, in steps along its dash
/// lists: a scan piece counts one step more, seen or not, and a line family
/// kKrokuZaRodinuSrafy (turning the outline and sorting its edges for it).
/// The families of a pattern are drawn in turn until they pass it: 20,000
/// families (400 kB of pattern text) took 18 s to draw over 10 m, where the
/// patterns of the program take a few hundred thousand steps.
inline constexpr int64_t kNejviceKrokuSrafy = 3000000;
inline constexpr int64_t kKrokuZaRodinuSrafy = 8;

/// DashHatchSegment for the hatch drawer of a target: only the part of the
/// piece that can show on the target (its visible rectangle and a margin of
/// a few pens' widths) is cut into dashes, and where the pattern's entries
/// are on average shorter than a quarter of a pixel that part is buffered
/// whole, as a line finer than the pixels would look. A target without a
/// visible rectangle (LimX2 <= LimX1) takes the whole piece. The steps are
/// counted in the drawer's fPocetKroku; past kNejviceKrokuSrafy nothing is drawn.
void DashHatchSegmentOnTarget(tDataSrafovaniObj& Buffer, double x1, double y, double x2);
