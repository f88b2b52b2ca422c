/*
 * Stores, compares, merges and draws the hatching of one area: a solid fill, or a named pattern
 * whose lines may lie over a solid backing. Put and Get must agree on the order and width of the
 * fields, with Get also branching on the version of the loaded file. Drawing starts in
 * VysrafujZadanouOblast, which paints the fill or backing and then has VykresliCarySrafy turn the
 * outline for the pattern's line families. HatchPolygon hands back scan pieces, which
 * DashHatchSegmentOnTarget trims to the visible part and cuts into dashes. One buffer collects the
 * output of all families together with a step count that bounds the work, and it is drawn once at
 * the end.
 */
#include "document/area_hatching.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/hatch_drawer.h"
#include "canvas/hatch_patterns.h"
#include "canvas/scanline_hatching.h"
#include "canvas/opacity_guard.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_root.h"

namespace {

// Absolute difference up to which two coverages count as equal, shared by the comparison and the
// merge.
constexpr float kToleranceKryti = 1e-5f;

// The tolerance is relative to the smaller magnitude but not below 1e-12: 45 degrees allows
// 4.5e-11, while 0 still allows 1e-12. Full turns are not reduced, so 0 and 360 count as
// different.
bool StejnyUhel(double a, double b) {
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

bool StejneKryti(float a, float b) {
    return std::abs(a - b) <= kToleranceKryti;
}

}  // namespace

void tSrafovaniVPudoryseObj::Nuluj() {
    Typ = kZadne;
    NazevSrafy.clear();
    Cara = 1;
    UhelSrafDeg = 0;
    Meritko = 1.0;
    VlastniBarva = false;
    BarvaBgra = kBarvaCerna;
    Kryti = 1.0f;
    PodlozeniPouzit = false;
    PodlozeniVlastniBarva = false;
    PodlozeniBarvaBgra = kBarvaCerna;
    PodlozeniKryti = 1.0f;
}

// The numbers go through memcmp rather than ==, so -0.0 does not pass for a default 0.0, although
// the two compare equal. A new field must be added here as well as in Nuluj, or a record that
// differs only in it would pass for a default one.
bool tSrafovaniVPudoryseObj::JeVychozi() const {
    static const tSrafovaniVPudoryseObj vychozi;
    const auto stejne = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return Typ == vychozi.Typ && NazevSrafy.isEmpty() && Cara == vychozi.Cara &&
           stejne(UhelSrafDeg, vychozi.UhelSrafDeg) && stejne(Meritko, vychozi.Meritko) &&
           VlastniBarva == vychozi.VlastniBarva && BarvaBgra == vychozi.BarvaBgra && stejne(Kryti, vychozi.Kryti) &&
           PodlozeniPouzit == vychozi.PodlozeniPouzit && PodlozeniVlastniBarva == vychozi.PodlozeniVlastniBarva &&
           PodlozeniBarvaBgra == vychozi.PodlozeniBarvaBgra && stejne(PodlozeniKryti, vychozi.PodlozeniKryti);
}

void tSrafovaniVPudoryseObj::Assign(const tSrafovaniVPudoryseObj* aZdroj) {
    if (aZdroj && aZdroj != this) *this = *aZdroj;
}

// This is the layout Get expects from versions above 6172: 23 fixed bytes, the name, then 14 fixed
// bytes. Moving or widening a field here without a new version branch in Get would misread every
// field after it.
void tSrafovaniVPudoryseObj::Put(tStream& s) const {
    s.WriteByte(Typ);
    s.WriteDouble(UhelSrafDeg);
    s.WriteDouble(Meritko);
    s.WriteBool(VlastniBarva);
    s.WriteUInt32(BarvaBgra);
    s.WriteByte(Cara);
    WriteStringToStream(s, NazevSrafy);
    s.WriteSingle(Kryti);
    s.WriteBool(PodlozeniPouzit);
    s.WriteBool(PodlozeniVlastniBarva);
    s.WriteUInt32(PodlozeniBarvaBgra);
    s.WriteSingle(PodlozeniKryti);
}

void tSrafovaniVPudoryseObj::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    if (v > 6172) {  // the current layout: the fixed fields on either side of the name at once
        // The sum is the byte count of the reads in the lambda, in their order: kind, angle,
        // scale, own-colour flag, colour, width code. The two must change together. The name has a
        // variable length, so it splits the fixed fields into two blocks.
        CtiPevnaPole(s, 1 + 8 + 8 + 1 + 4 + 1, [this](auto& r) {
            Typ = r.ReadByte();
            UhelSrafDeg = r.ReadDouble();
            Meritko = r.ReadDouble();
            VlastniBarva = r.ReadBool();
            BarvaBgra = r.ReadUInt32();
            Cara = r.ReadByte();
        });
        NazevSrafy = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        CtiPevnaPole(s, 4 + 1 + 1 + 4 + 4, [this](auto& r) {
            Kryti = r.ReadSingle();
            PodlozeniPouzit = r.ReadBool();
            PodlozeniVlastniBarva = r.ReadBool();
            PodlozeniBarvaBgra = r.ReadUInt32();
            PodlozeniKryti = r.ReadSingle();
        });
        return;
    }
    // From here on come versions up to 6172. They hold no backing fields, so those stay untouched,
    // and each condition below skips a field that the version did not write yet.
    Typ = s.ReadByte();
    if (v >= 6043)
        UhelSrafDeg = s.ReadDouble();
    else
        UhelSrafDeg = s.ReadInt16();  // whole degrees
    Meritko = s.ReadDouble();
    // A stored scale of 0.5 becomes 1.0, which keeps the spacing on the drawing unchanged.
    if (v < 4814) Meritko *= 2;  // the old pattern unit was half as large
    if (v > 4805) {
        VlastniBarva = s.ReadBool();
        BarvaBgra = ReadLoadedFileColour(s, 5093);
    }
    if (v > 4813) {
        Cara = s.ReadByte();
        NazevSrafy = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    }
    if (v > 6010) Kryti = s.ReadSingle();
    // The complement of the v > 4813 branch above, so a name read from the file is not overwritten
    // here. Kind 1 already equals kVzor and needs only its name; 2 and 3 need the kind changed
    // too. Other kinds stay as read.
    if (v < 4814) {
        // the three built-in kinds of old files became library patterns
        switch (Typ) {
        case 1: NazevSrafy = QStringLiteral("QUV1"); break;
        case 2: NazevSrafy = QStringLiteral("QUV2"); Typ = kVzor; break;
        case 3: NazevSrafy = QStringLiteral("QUV3"); Typ = kVzor; break;
        default: break;
        }
    }
}

void tSrafovaniVPudoryseObj::NastavPlneSrafovani() {
    // Resetting first drops any pattern name, backing and own colour left from an earlier setting.
    Nuluj();
    Typ = kPlne;
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvu(TAlphaColor aBarvaBgra, float aKryti) {
    Nuluj();
    Typ = kPlne;
    VlastniBarva = true;
    BarvaBgra = aBarvaBgra;
    Kryti = std::clamp(aKryti, 0.0f, 1.0f);
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvuRGB(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, float aKryti) {
    // Packs the channels below a full alpha byte: 255, 128, 0 gives 0xFFFF8000. Transparency is
    // carried by Kryti alone.
    NastavPlnouBarvu(0xFF000000u | uint32_t(aRed) << 16 | uint32_t(aGreen) << 8 | aBlue, aKryti);
}

tCaraBgra tSrafovaniVPudoryseObj::DejCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(BarvaBgra);
    return c;
}

tCaraBgra tSrafovaniVPudoryseObj::DejPodlozeniCaraBgra() const {
    tCaraBgra c;
    c.Init_BarvaBgra(PodlozeniBarvaBgra);
    return c;
}

// Compares only what affects the look: a colour counts only while its flag is set, and the pattern
// fields are ignored for a solid fill. Two solid fills that differ just in Meritko are therefore
// not different, and neither are two of the same unknown kind, which draw nothing.
bool tSrafovaniVPudoryseObj::JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const {
    if (!aDruhe || aDruhe->Typ != Typ || Typ == kZadne) return true;
    const tSrafovaniVPudoryseObj& b = *aDruhe;
    const bool stejnaBarva = VlastniBarva == b.VlastniBarva && (!VlastniBarva || BarvaBgra == b.BarvaBgra) &&
                             StejneKryti(Kryti, b.Kryti);
    if (Typ == kPlne) return !stejnaBarva;
    if (Typ != kVzor) return false;
    const bool stejnePodlozeni =
        PodlozeniPouzit == b.PodlozeniPouzit &&
        (!PodlozeniPouzit ||
         (PodlozeniVlastniBarva == b.PodlozeniVlastniBarva &&
          (!PodlozeniVlastniBarva || PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) &&
          StejneKryti(PodlozeniKryti, b.PodlozeniKryti)));
    return !(NazevSrafy == b.NazevSrafy && Cara == b.Cara && StejnyUhel(UhelSrafDeg, b.UhelSrafDeg) &&
             Meritko == b.Meritko && stejnaBarva && stejnePodlozeni);
}

// A field in which aDalsi agrees with aPrvni keeps the value this object already has. With scales
// 1 in aPrvni and 2 in aDalsi this object gets 2; with 1 in both it is left alone. Angle and
// coverage use the tolerances, so rounding noise does not overwrite them.
void tSrafovaniVPudoryseObj::Kombinuj(const tSrafovaniVPudoryseObj& aPrvni, const tSrafovaniVPudoryseObj& aDalsi) {
    if (aDalsi.Typ != aPrvni.Typ) Typ = aDalsi.Typ;
    if (aDalsi.NazevSrafy != aPrvni.NazevSrafy) NazevSrafy = aDalsi.NazevSrafy;
    if (aDalsi.Cara != aPrvni.Cara) Cara = aDalsi.Cara;
    if (!StejnyUhel(aDalsi.UhelSrafDeg, aPrvni.UhelSrafDeg)) UhelSrafDeg = aDalsi.UhelSrafDeg;
    if (aDalsi.Meritko != aPrvni.Meritko) Meritko = aDalsi.Meritko;
    if (aDalsi.VlastniBarva != aPrvni.VlastniBarva) VlastniBarva = aDalsi.VlastniBarva;
    if (aDalsi.BarvaBgra != aPrvni.BarvaBgra) BarvaBgra = aDalsi.BarvaBgra;
    if (!StejneKryti(aDalsi.Kryti, aPrvni.Kryti)) Kryti = aDalsi.Kryti;
    if (aDalsi.PodlozeniPouzit != aPrvni.PodlozeniPouzit) PodlozeniPouzit = aDalsi.PodlozeniPouzit;
    if (aDalsi.PodlozeniVlastniBarva != aPrvni.PodlozeniVlastniBarva)
        PodlozeniVlastniBarva = aDalsi.PodlozeniVlastniBarva;
    if (aDalsi.PodlozeniBarvaBgra != aPrvni.PodlozeniBarvaBgra) PodlozeniBarvaBgra = aDalsi.PodlozeniBarvaBgra;
    if (!StejneKryti(aDalsi.PodlozeniKryti, aPrvni.PodlozeniKryti)) PodlozeniKryti = aDalsi.PodlozeniKryti;
}

// ---- drawing ----

namespace {

/// The own colour of a fill: through the element's styling, or as it is.
void NastavVlastniBarvu(tPlatno& Kde, tObjektQv* ObjektQv, const tCaraBgra& aCara, TAlphaColor aBarva) {
    if (ObjektQv) {
        ObjektQv->UniBarvaBgra(Kde, -1, &aCara, 0);
    } else {
        // The brush takes its colour back from the pen, so both hold the same converted colour.
        Kde.UniCanvas->XXPen.SetColorBgra(aBarva);
        Kde.UniCanvas->Brush.SetColor(Kde.UniCanvas->XXPen.GetColor());
    }
}

}  // namespace

namespace {

/// Counts the steps of cutting [x1, x2] into the buffer's dashes.
void PocitejKroky(tDataSrafovaniObj& Buffer, double x1, double x2) {
    // The estimate is pattern repeats times entries per repeat: a piece 10 long with a pattern of
    // length 2 and 4 entries counts 20 steps. The minimum is taken before the cast, so a huge
    // quotient cannot overflow the integer.
    const auto n = Buffer.fCarky.size();
    if (n == 0 || !(Buffer.fDelkaCarek > 0)) return;
    const double k = (x2 - x1) / Buffer.fDelkaCarek * double(n);
    // the walk takes no more than kMaxKusuCarek steps (and none for a piece not a number)
    if (k > 0) Buffer.fPocetKroku += int64_t(std::min(k, kMaxKusuCarek));
}

}  // namespace

void DashHatchSegmentOnTarget(tDataSrafovaniObj& Buffer, double x1, double y, double x2) {
    // Counted before the visibility test, so even a flood of unseen pieces reaches the limit and
    // ends the work.
    if (++Buffer.fPocetKroku > kNejviceKrokuSrafy) return;
    const tPlatno* kde = Buffer.fKde;
    if (kde && kde->LimX2 > kde->LimX1 && kde->LimY2 > kde->LimY1 && std::fabs(kde->fKX) > 0) {
        // The hatch line at y runs through the plan points (t co - y si, y co + t si);
        // t is kept where both lie within the rectangle and its margin.
        const double pixel = 1 / std::fabs(kde->fKX);
        const double okraj = HatchSightMargin(*kde);
        double od = x1, po = x2;
        // Narrows od..po to the t for which k t + q lies in lo..hi. With k = 0.5, q = 1 and the
        // range 0..10, t runs from -2 to 18. A negative k swaps the two ends, hence the min and
        // max. With k = 0 the coordinate is constant, so the piece either stays as it is or
        // becomes empty through po = -infinity.
        auto omez = [&](double k, double q, double lo, double hi) {
            if (k == 0) {
                if (q < lo || q > hi) po = -std::numeric_limits<double>::infinity();
                return;
            }
            const double a = (lo - q) / k, b = (hi - q) / k;
            od = std::max(od, std::min(a, b));
            po = std::min(po, std::max(a, b));
        };
        omez(Buffer.fCo, -y * Buffer.fSi, kde->LimX1 - okraj, kde->LimX2 + okraj);
        omez(Buffer.fSi, y * Buffer.fCo, kde->LimY1 - okraj, kde->LimY2 + okraj);
        if (!(od < po)) return;  // wholly out of sight (or not a number)
        const auto n = Buffer.fCarky.size();
        // Compares the average entry with a quarter pixel: at 0.01 plan units per pixel, a pattern
        // of length 0.008 with 4 entries averages 0.002, below 0.0025, and becomes one plain line.
        if (n > 0 && Buffer.fDelkaCarek > 0 && Buffer.fDelkaCarek / double(n) < pixel / 4) {
            Buffer.PridejUseckuDoBufferu(od, y, po, y);
            return;
        }
        // Only the visible part is counted and cut. Trimming does not shift the dashes, because
        // DashHatchSegment places them from the line's dash origin and not from the start of the
        // piece.
        PocitejKroky(Buffer, od, po);
        DashHatchSegment(Buffer, od, y, po);
        return;
    }
    PocitejKroky(Buffer, x1, x2);
    DashHatchSegment(Buffer, x1, y, x2);
}

void tSrafovaniVPudoryseObj::VysrafujZadanouOblast(tPlatno& Kde, int32_t PocetBodu, const tVectorD2* Body,
                                                   tObjektQv* ObjektQv, TAlphaColor PodlozeniPouzitbarvu) const {
    if (!Kde.UniCanvas || !Body || PocetBodu < 3) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const bool vzor = Typ == kVzor;
    if (!vzor && Typ != kPlne) return;
    const tSrafovaniKompletni* knihovni = nullptr;
    if (vzor) {
        // An unknown name falls back to QUV1. If that is missing too, the backing is still painted
        // and only the lines are left out.
        knihovni = SrafovaniSeznam().NajdiPodleJmena(NazevSrafy);
        if (!knihovni) knihovni = SrafovaniSeznam().NajdiPodleJmena(QStringLiteral("QUV1"));
    }
    const bool podlozeni = vzor && PodlozeniPouzit && PodlozeniKryti > 0;
    // Both passes multiply their own coverage into this starting opacity, so they do not compound:
    // with 0.5 on the canvas, a backing of 0.5 gives 0.25 and lines of 1 still give 0.5.
    const float O = cv.Opacity();
    const tObnovaKryti obnova(cv, 1.0f);  // every way out puts the opacity back

    if (!vzor || podlozeni) {
        // Limited to this block, so the pen is restored before the pattern lines and they do not
        // inherit the backing's colour or the cleared style.
        TRPenRecall pero(cv.XXPen);
        if (!vzor) {
            cv.SetOpacity(O * Kryti);
            if (VlastniBarva) NastavVlastniBarvu(Kde, ObjektQv, DejCaraBgra(), BarvaBgra);
        } else {
            cv.SetOpacity(O * PodlozeniKryti);
            // The backing's own colour comes first, then the caller's; with neither, the pen
            // colour as set for the element is used.
            if (PodlozeniVlastniBarva)
                NastavVlastniBarvu(Kde, ObjektQv, DejPodlozeniCaraBgra(), PodlozeniBarvaBgra);
            else if (PodlozeniPouzitbarvu != 0)
                cv.XXPen.SetColorBgra(PodlozeniPouzitbarvu);
        }
        const TColor stetecBarva = cv.Brush.GetColor();
        const uint8_t stetecStyl = cv.Brush.GetStyle();
        // The polygon is filled with the pen's colour, and the cleared pen style keeps an outline
        // from being drawn around it.
        cv.Brush.SetColor(cv.XXPen.GetColor());
        cv.Brush.SetStyle(tUniBrush::bsSolid);
        cv.XXPen.SetStyle(tRPen::psClear);
        cv.Polygon(Body, PocetBodu);
        cv.Brush.SetColor(stetecBarva);
        cv.Brush.SetStyle(stetecStyl);
        cv.XXPen.SetStyle(tRPen::psSolid);
    }
    if (!vzor || !knihovni) return;

    cv.SetOpacity(O * Kryti);
    TRPenRecall pero(cv.XXPen);
    if (VlastniBarva) NastavVlastniBarvu(Kde, ObjektQv, DejCaraBgra(), BarvaBgra);
    // Set after the colour, so the width code and solid style of the hatch lines follow any
    // styling the element applied.
    Kde.UseWide(Cara);
    cv.XXPen.SetStyle(tRPen::psSolid);
    VykresliCarySrafy(Kde, *knihovni, PocetBodu, Body);
}

void tSrafovaniVPudoryseObj::VykresliCarySrafy(tPlatno& Kde, const tSrafovaniKompletni& aVzor, int32_t PocetBodu,
                                               const tVectorD2* Body) const {
    tDataSrafovaniObj buffer(&Kde);
    const tHatchPolygonCallback carky = [&buffer](tPlatno*, tDataSrafovaniZakladniObj*, int32_t, double x1, double y,
                                                  double x2, double) { DashHatchSegmentOnTarget(buffer, x1, y, x2); };
    std::vector<tBod> otocene(static_cast<size_t>(PocetBodu));
    bool prvni = true;
    double minulyUhel = 0;
    // The limit is tested between families as well as inside the callback, so a pattern with very
    // many families stops early even when they yield no pieces.
    for (int32_t i = 0; i < aVzor.Count() && buffer.fPocetKroku <= kNejviceKrokuSrafy; ++i) {
        const tSrafovaniJednaCara& r = *aVzor.GetItem(i);
        buffer.fPocetKroku += kKrokuZaRodinuSrafy;
        const double uhel = r.UhelStupnu + UhelSrafDeg;
        buffer.SetUhelStupne(uhel);
        buffer.NastavCarky(r.Carky(), r.DelkaCarek(), Meritko);
        // Consecutive families with exactly the same angle reuse the turned outline. At 90 degrees
        // the plan point (0, 1) becomes (1, 0), so the hatch lines run along X for HatchPolygon.
        if (prvni || uhel != minulyUhel) {
            // the polygon in hatch coordinates: turned back by the line angle
            const double a = uhel * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
            for (int32_t j = 0; j < PocetBodu; ++j)
                otocene[size_t(j)] = {Body[j].X * c + Body[j].Y * s, Body[j].Y * c - Body[j].X * s};
            prvni = false;
            minulyUhel = uhel;
        }
        // The family's origin turned by its own angle only: the user's turn
        // turns the whole pattern about the plan origin.
        const double f = -r.UhelStupnu * std::numbers::pi / 180;
        // Origin and spacing are scaled alike, so the pattern grows as a whole. An origin (1, 0)
        // in a family at 90 degrees turns to (0, -1) in hatch coordinates.
        const double ox = r.OriginX * Meritko, oy = r.OriginY * Meritko;
        const double hx = ox * std::cos(f) - oy * std::sin(f), hy = oy * std::cos(f) + ox * std::sin(f);
        HatchPolygon(&Kde, PocetBodu, otocene.data(), hx, hy, r.DeltaX * Meritko, r.DeltaY * Meritko, carky,
                     &buffer);
    }
    // Draws what was collected, including when the step limit ended the loop early; without this
    // call the buffered lines would be lost.
    buffer.VykresliBuffery();
}

void tSrafovaniVPudoryseObj::VytvorUkazku(QImage* Cil, TColor BarvaSraf, TColor BarvaRamecku,
                                          TAlphaColor BarvaPodlozeni) const {
    if (!Cil || Cil->isNull()) return;
    tPlatno kde;
    kde.PripravProPainter(Cil, Cil->rect(), true, false);
    tUniCanvas& cv = *kde.UniCanvas;
    cv.BeginDraw();
    cv.Clear(0xFFFFFFFFu);
    kde.Pozadi = 0xFFFFFF;
    const int w = Cil->width(), h = Cil->height();
    tVectorD2 rohy[4];
    // The corners are pixel positions converted to plan points, since the drawing routine takes
    // plan coordinates. They reach to w and h, so the hatching covers the last row and column too.
    kde.TransPrjXy(0, 0, rohy[0].X, rohy[0].Y);
    kde.TransPrjXy(w, 0, rohy[1].X, rohy[1].Y);
    kde.TransPrjXy(w, h, rohy[2].X, rohy[2].Y);
    kde.TransPrjXy(0, h, rohy[3].X, rohy[3].Y);
    // The hatching expects its pen colour from the caller; it applies to the lines or fill unless
    // the hatching has its own colour.
    cv.XXPen.SetColor(BarvaSraf);
    VysrafujZadanouOblast(kde, 4, rohy, nullptr, BarvaPodlozeni);
    // The frame runs through the edge pixels (lines are drawn through the
    // centres of the pixels their ends fall on), so it covers them whole.
    double x1, y1, x2, y2;
    kde.TransPrjXyDouble(0, 0, x1, y1);
    kde.TransPrjXyDouble(w - 1, h - 1, x2, y2);
    cv.XXPen.SetColor(BarvaRamecku);
    // A clear brush leaves the hatching visible inside the frame.
    cv.Brush.SetStyle(tUniBrush::bsClear);
    cv.Rectangle(x1, y1, x2, y2);
    cv.EndDraw();
}
