/*
 * Keeps a row of plants as a polyline axis with a spacing and a kind, and derives the rest from
 * them: the plant count, the plant positions and the outline of the band. Drawing, export and the
 * rough bounds start from the same axis. PoziceRostlin and KresliPas send it through a walker that
 * cuts it into equal steps and hands them to a callback, and the resulting points are kept until
 * one of their inputs changes. Changed refreshes the count after an edit, while Put and Get must
 * agree on the order of the stored fields.
 */
#include "elements/plants/row_planting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "canvas/patterned_line.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/text_utils.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "elements/plants/plant_esri_export.h"
#include "elements/plants/plant_labels.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/plant_read_values.h"
#include "plantdb/plant_record.h"

namespace {

/// The length of the line through its vertices, curve points too: no less
/// than its curves' length.
double DelkaPresVrcholy(const tLomenaCara& l) {
    // Lines of no or one vertex give 0. The vertices are taken unrotated, as turning or moving the
    // row does not alter its length.
    double d = 0;
    for (size_t i = 1; i < l.Vrcholy.size(); ++i)
        d += std::hypot(l.Vrcholy[i].xx - l.Vrcholy[i - 1].xx, l.Vrcholy[i].yy - l.Vrcholy[i - 1].yy);
    return d;
}

// The last entry's index goes into tDataRady::Horni beside the table (5 here), so adding or
// removing a step means changing that number in ObrysPasu too.
constexpr tKrokVzoru kListnaty[] = {{7, 0, 7, -8},  {4, 4, 8, 1},     {12, 4, 8, 2},
                                    {21, 4, 15, -3}, {23, 2, -128, -1}, {32, 0, 22, -6}};
// Seven steps, hence Horni 6; chosen for plants whose Cha.Typ is 0.
constexpr tKrokVzoru kJehlicnaty[] = {{7, 1, 7, -8},   {11, 8, 9, -7},  {15, -1, 12, -5}, {20, 1, 17, -7},
                                      {24, 7, 23, -4}, {29, -2, 25, -8}, {32, 0, 32, -6}};
// Nine steps, hence Horni 8; chosen by the kind of row (Typ 4) whatever the plant is.
constexpr tKrokVzoru kPopinavy[] = {{5, 2, 3, 0},    {10, 3, 5, 4},  {13, 2, -128, 0}, {17, 2, 15, 4},  {20, 3, 18, 0},
                                    {24, 2, 21, 5},  {27, 1, -128, 0}, {30, 3, 28, 0},  {32, 0, 31, 3}};

/// What the walker steps of a row get as their user data.
struct tDataRady {
    // The outline steps append here; the buffer belongs to the caller and must outlive the walk.
    std::vector<tVectorD2>* Buffer = nullptr;
    const tKrokVzoru* Vzor = nullptr;
    // Index of the last entry of Vzor, not the number of entries.
    int Horni = 0;
    // Points to a function object local to the caller, so it is valid just during the walk;
    // RowPlantStep calls it without a null test.
    const std::function<void(double, double)>* Rostlina = nullptr;
};

// Ctx has to be the tDataRady given to the walker's Init; the cast is unchecked, so another type
// there would be undefined behaviour.
void RowOutlinePieceStep(tPlatno* Kde, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* d = static_cast<tDataRady*>(Ctx);
    DrawRowOutlinePiece(Kde, LineSegmentToOutline, d->Buffer, x1, y1, x2, y2, d->Vzor, d->Horni);
}

// Reports the start of a piece as a plant and ignores its end, so that a point shared by two
// pieces is not counted twice.
void RowPlantStep(tPlatno*, void* Ctx, int, double x1, double y1, double, double) {
    (*static_cast<tDataRady*>(Ctx)->Rostlina)(x1, y1);
}

// The plain counterpart of RowOutlinePieceStep: it appends the bare segment, so Vzor and Horni do
// not matter.
void RowBufferStep(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    LineSegmentToOutline(Kde, static_cast<tDataRady*>(Ctx)->Buffer, Poradi, x1, y1, x2, y2);
}

}  // namespace

// A virtual call inside a constructor runs this class's own version, so a class derived from this
// one would not get its own default shape here.
tRadovaVysadba::tRadovaVysadba(tProjektZaklad* pr) : tVysadbaLomenice(pr) { VratitVychoziTvar(); }

// Drops the old lines first, leaving exactly one axis, the fCary[0] used by the other methods. It
// is 4 m long, from y = -2 to y = 2, centred on the element's place.
void tRadovaVysadba::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -2, 0}, {0, 2, 0}};
    VytvorCaru(2, v, 0xF003);
}

tVrchol tRadovaVysadba::PocatekKoty() const {
    if (fCary.empty() || fCary[0].Vrcholy.empty()) return {};
    return fCary[0].Vrcholy[0];
}

// The order and widths of the writes are the file format. A new field belongs at the end, with a
// version test in Get, or older files would be read out of step.
void tRadovaVysadba::Put(tStream& s) const {
    tVysadbaLomenice::Put(s);
    s.WriteInt16(Spon);
    s.WriteByte(Typ);
    s.WriteInt16(OmezSirka);
    s.WriteInt32(PocetRostlin);
    s.WriteBool(JednoduchyObrys);
    s.WriteByte(uint8_t(Kreslit));
    s.WriteInt8(JednotliveRostliny);
    Srafovani->Put(s);
}

// Fields that the file's version does not have are not read and keep the value they had before the
// call. The tests have to stay in the order of the writes in Put.
void tRadovaVysadba::Get(tStream& s) {
    tVysadbaLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    Spon = ReadSpacingCm(s, kVychoziSpon);
    // a kind of row the dialog does not list takes the default
    const uint8_t typ = s.ReadByte();
    // Kinds 1 to 4 pass; 0 or 5, for instance, becomes 1, so the drawing code meets a kind it
    // knows.
    Typ = typ >= 1 && typ <= 4 ? typ : kVychoziTyp;
    if (v > 273) OmezSirka = s.ReadInt16();
    PocetRostlin = ReadPlantCount(s);
    if (v >= 3613) JednoduchyObrys = s.ReadBool();
    if (v >= 4004) Kreslit = ReadPlantDrawing(s);
    if (v >= 4104) JednotliveRostliny = ReadPositionMarks(s);
    if (v >= 4813) Srafovani.Get(s);
}

// The source may be of another class: another row gives its row settings, a single plant just its
// plant data (r), leaving spacing and kind as they are.
void tRadovaVysadba::Assign(const tObjektQv* source) {
    if (!source) return;
    tVysadbaLomenice::Assign(source);
    if (const auto* z = dynamic_cast<const tRadovaVysadba*>(source)) {
        Spon = z->Spon;
        Typ = z->Typ;
        PocetRostlin = z->PocetRostlin;
        OmezSirka = z->OmezSirka;
        JednoduchyObrys = z->JednoduchyObrys;
        Kreslit = z->Kreslit;
    } else if (const auto* rs = dynamic_cast<const tRostlina*>(source)) {
        r->Assign(rs->r.get());
    }
}

// Works in centimetres: 4.5 m at 100 cm gives trunc(4.5) + 1 = 5, the plant at the start included.
int32_t tRadovaVysadba::PocetProDelku(double aDelka, int16_t aSpon) {
    if (aSpon <= 0) return 1;
    const double n = std::trunc(aDelka * 100 / aSpon) + 1;
    // Tested before the cast, as converting a NaN or a double outside the int32 range to an
    // integer is undefined.
    if (!std::isfinite(n) || n < 1 || n >= double(std::numeric_limits<int32_t>::max())) return 1;
    return int32_t(n);
}

// The count is derived data: a value set elsewhere is replaced at the next change other than
// deleting or starting one. Rounding and the check need a project, so a row without one keeps the
// plain result.
void tRadovaVysadba::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tVysadbaLomenice::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chMazani || TypZmeny == tTypZmeny::chZacinaMenit) return;
    PocetRostlin = PocetProDelku(SpocitejDelku(false), Spon);
    if (DejProjekt()) {
        PocetRostlin = ZaokrouhliPocet(PocetRostlin);
        // Rounding may bring a small count down to 0; a row has at least one plant.
        if (PocetRostlin <= 0) PocetRostlin = 1;
        bool a = false, b = false;
        Zkontroluj(DejProjekt(), nullptr, a, b);
    }
}

// Works in two stages: the walk collects the points into the store, then the callback gets the
// stored points, whether they are new or kept. The values in braces decide when the points are
// walked again, so a new input that moves them must be added there. The plant limit is written as
// a negated <= so that a NaN length is refused too; a spacing of 0 or less is measured against the
// limit as 0.1 m.
void tRadovaVysadba::PoziceRostlin(tPlatno* Kde, double x, double y, double angle, bool fine,
                                   const std::function<void(double, double)>& rostlina) const {
    if (fCary.empty()) return;
    const tLomenaCara& l = fCary[0];
    const std::vector<tVectorD2>& pozice =
        BodyCary(fPozice, l, {x, y, angle, double(Spon), ToleranceKrivek(Kde, fine)}, [&](std::vector<tVectorD2>& b) {
            // a row of more plants than a drawing can show or hold is not laid out
            if (!(DelkaPresVrcholy(l) / (Spon > 0 ? Spon * 0.01 : 0.1) <= kNejviceRostlinVRade)) return;
            const std::function<void(double, double)> pridej = [&b](double px, double py) { b.push_back({px, py}); };
            tDataRady data;
            data.Rostlina = &pridej;
            tVlnLine w;
            w.Init(Kde, false, 0, 0, RowPlantStep, RowPlantStep, true, false, false, Spon * 0.01, 0, &data);
            WalkPolyline(Kde, &w, 0, x, y, angle, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, fine,
                         LineSegmentToVlnLine, 0);
            if (w.fZadanStart) w.Close();
        });
    // The callback runs outside the stored computation, so what it draws may differ from call to
    // call.
    for (const tVectorD2& p : pozice) rostlina(p.X, p.Y);
}

// Builds one closed contour: along one side, across the end cap, back along the other side and
// across the start cap. The caller guarantees that fCary is not empty. On a straight 4 m axis with
// w = 2 the sides lie 1 m off the axis and, lengthened by 1 m at both ends, are 6 m long.
void tRadovaVysadba::ObrysPasu(tPlatno& Kde, double ax, double ay, double uhel, double w, bool nlq, bool jednoduse,
                               const tDrevina& d, std::vector<tVectorD2>& buf) const {
    const tLomenaCara& l = fCary[0];
    tDataRady data;
    data.Buffer = &buf;
    if (Typ == 4) {
        data.Vzor = kPopinavy;
        data.Horni = 8;
        // Replaces the plant's width before the sides are computed, so climbers ignore the crown
        // size.
        w = 0.08;
    } else if (d.Cha.Typ == 0) {
        data.Vzor = kJehlicnaty;
        data.Horni = 6;
    } else {
        data.Vzor = kListnaty;
        data.Horni = 5;
    }
    // Both callbacks have the same signature, so a plain and a patterned band share the walk
    // below.
    const tSegmentCallback krok = jednoduse ? RowBufferStep : RowOutlinePieceStep;
    tVlnLine vl;
    vl.Init(&Kde, false, 0, 0, krok, krok, Typ == 2 || Typ == 4, false, false, 0.5, 0, &data);
    // The walker places the axis itself, but the caps are drawn by plain LineTo calls and need
    // their corners already turned and shifted into the plan.
    auto bodVPudorysu = [&](const tVrchol& v) {
        double x = v.xx, y = v.yy;
        RotatePoint(x, y, uhel);
        return tVectorD2{x + ax, y + ay};
    };
    auto strana = [&](double posun, bool obracene) {
        std::vector<tVrchol> s = OffsetPolyline(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, posun, obracene);
        ExtendPolylineEnds(s.data(), int(s.size()), w / 2, true, true);
        return s;
    };
    // B is reversed, so its first point lies at the end of the axis beside A's last one; without
    // that the caps would cross the band diagonally.
    const std::vector<tVrchol> A = strana(w / 2, false), B = strana(-w / 2, true);
    // Must precede front() and back(), which are undefined on an empty vector.
    if (A.empty() || B.empty()) return;
    WalkPolyline(&Kde, &vl, 0, ax, ay, uhel, int(A.size()), A.data(), l.tCary, 0, false, nlq, LineSegmentToVlnLine, 0);
    vl.Close();
    const tVectorD2 a0 = bodVPudorysu(A.front()), b0 = bodVPudorysu(B.front());
    // The pattern is closed and started anew at the corners, so that a step does not run round
    // from a side into a cap.
    vl.OznacStart();
    vl.LineTo(b0.X, b0.Y);  // the end cap
    vl.Close();
    vl.OznacStart();
    if (Typ == 4) {
        // The climbers' second side goes straight into the buffer, past the pattern walker. The
        // walker therefore does not know where that side ended and is given its last point before
        // the start cap.
        WalkPolyline(&Kde, &buf, 0, ax, ay, uhel, int(B.size()), B.data(), l.tCary, 0, false, nlq,
                     LineSegmentToOutline, 0);
        const tVectorD2 b1 = bodVPudorysu(B.back());
        vl.ZadejStart(b1.X, b1.Y);
    } else {
        WalkPolyline(&Kde, &vl, 0, ax, ay, uhel, int(B.size()), B.data(), l.tCary, 0, false, nlq,
                     LineSegmentToVlnLine, 0);
        vl.Close();
        vl.OznacStart();
    }
    vl.LineTo(a0.X, a0.Y);  // the start cap
    vl.Close();
}

// The pattern is left out when 0.3 m on the plan is under 5 px: a scale of 10 px per metre gives 3
// and a plain outline, 20 gives 6 and the pattern. A selected band is plain as well. That choice
// is one of the values the stored outline depends on, so selecting a row does not show the old
// outline.
void tRadovaVysadba::KresliPas(tPlatno& Kde, double ax, double ay, double uhel, double w, bool nlq,
                               const tDrevina& d) {
    const tVykres* v = NastaveniVykresu(DejProjekt());
    tUniCanvas& c = *Kde.UniCanvas;
    // a band of more pattern pieces than a redraw can lay out has the plain outline
    const bool jednoduse = JednoduchyObrys || (v && v->SkupinyJednoduse) || Sel || Kde.fKX * 0.3 < 5 ||
                           DelkaPresVrcholy(fCary[0]) / 0.5 > kNejviceKusuVzoru;
    // The outline is made of the axis, the place, the width and the pattern
    // (the kind of row and of plant), at the target's curve tolerances.
    const std::vector<tVectorD2>& buf =
        BodyCary(fPas, fCary[0],
                 {ax, ay, uhel, w, double(Typ), double(d.Cha.Typ == 0), double(jednoduse),
                  ToleranceKrivek(&Kde, nlq), Kde.BezierNLQ1},
                 [&](std::vector<tVectorD2>& b) { ObrysPasu(Kde, ax, ay, uhel, w, nlq, jednoduse, d, b); });
    if (buf.empty()) return;  // an axis without sides
    // The hatching goes first so that the outline lies on top of it.
    if (SmiSrafovat(*Srafovani, Kde, Sel)) VyplnSrafovanim(*Srafovani, Kde, buf, this, Sel);
    c.Brush.SetStyle(tUniBrush::bsClear);
    // The dash stays set on the canvas; Zobraz puts the solid pen back afterwards.
    if (Sel) c.XXPen.SetStyle(tRPen::psDash);
    KresliLomenou(c, buf.data(), int32_t(buf.size()));
}

// For a clipped hedge with a 1.5 m crown and a limit of 80 cm the result is 0.8 m. A limit of 0 or
// less means none.
double tRadovaVysadba::SirkaPasu(const tDrevina& d) const {
    float vyska = 0, sirka = 0;
    VelikostRostliny(*this, d, *r, vyska, sirka);
    double w = sirka;
    if (Typ == 3 && OmezSirka > 0) w = std::min(w, OmezSirka / 100.0);
    return w;
}

// Draws from the bottom up: symbols or band, position marks, label, and for a selected row its
// axis. The angle au is added to the row's own; without a canvas, an axis or a plant record
// nothing is drawn.
void tRadovaVysadba::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty()) return;
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (!d) return;
    tUniCanvas& c = *Kde.UniCanvas;
    const double uhel = Uhel + au;
    // A selected row takes the curve setting for dragging, others the one for the plan; without
    // drawing settings it is on.
    const bool nlq = v ? (Sel ? v->NLQ_Tahne : v->NLQ_Pudorys) : true;
    PripravPeroRostliny(*this, Kde, p, *r, PlantKindCode(p, *d, *r, true));
    const int16_t kod = PlantKindCode(p, *d, *r, false);
    c.Brush.SetStyle(tUniBrush::bsClear);
    const double w = SirkaPasu(*d);
    const tLomenaCara& l = fCary[0];
    if (Typ == 1) {
        // d and koruna are structured bindings, which C++17 does not let a lambda capture by plain
        // reference, hence the copies in the capture list.
        PoziceRostlin(&Kde, ax, ay, uhel, Sel && nlq, [&, d = d, koruna = koruna](double x, double y) {
            DrawPlantSymbol(this, r->Znacka, Kde, x, y, w, 0, *d, kod, koruna, nlq, Srafovani.KKresleni(), !Sel);
        });
    } else if (Typ >= 2 && Typ <= 4 && l.PocetVrcholu() >= 2) {
        KresliPas(Kde, ax, ay, uhel, w, nlq, *d);
    }
    c.XXPen.SetStyle(tRPen::psSolid);
    // An avenue gets no marks, as its symbols already show the positions.
    if (JednotliveRostliny > 0 && Typ >= 2 && Typ <= 4) {
        Kde.UseWide(1);
        PoziceRostlin(&Kde, ax, ay, uhel, nlq,
                      [&](double x, double y) { DrawPlantPositionMark(Kde, x, y, JednotliveRostliny); });
    }
    if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota()) {
        const tVrchol v0 = PocatekKoty();
        DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax + v0.xx, ay + v0.yy, uhel, 0, TextMnozstvi(p), false);
    }
    if (Sel) {
        WalkPolyline(&Kde, nullptr, 0, ax, ay, uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, nlq,
                     LineSegmentToCanvas, 0);
        tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    }
}

// Has to allow for whatever Zobraz can draw, under the same conditions, or the bounds become too
// small. False means that no estimate is given.
bool tRadovaVysadba::HrubyBBox2D(tBoundingBox& aRamec) {
    if (fCary.empty()) return false;
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (!d) return false;
    const int16_t kod = PlantKindCode(p, *d, *r, false);
    if (Typ == 1 && ZnackaRostliny(this, r->Znacka, kod)) return false;
    return ZmerHrube(
        [&, p = p, d = d](tPlatno& Kde) {
            const double ax = GetX(), ay = GetY();
            const double sirka = SirkaPasu(*d);
            const double w = std::isfinite(sirka) ? std::fabs(sirka) : 0;  // (a width out of a hostile file)
            // The plants stand on the axis (on the chords of its curves),
            // their marks 0.05 m and the built-in symbols their diameter
            // around them.
            PolozBodyObrysu(Kde, ax, ay, Uhel, 0, std::max(Typ == 1 ? w : 0.0, 0.05));
            if (Typ >= 2 && Typ <= 4 && fCary[0].PocetVrcholu() >= 2) {
                // The band's sides half its width off the axis, lengthened
                // by as much at both ends, and the pattern's pieces of 0.5 m
                // (across the sides and the end caps) reaching at most a
                // quarter of a piece off their chords, curves included.
                const double b = Typ == 4 ? 0.08 : w;
                // With b = 2 the points lie 1 m off the axis with a margin of 1.25 m; climbers
                // have 0.04 m and 0.29 m.
                for (const double strana : {b / 2, -b / 2}) PolozBodyObrysu(Kde, ax, ay, Uhel, strana, b / 2 + 0.25);
            }
            if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota()) {
                const tVrchol v0 = PocatekKoty();
                DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax + v0.xx, ay + v0.yy, Uhel, 0, TextMnozstvi(p), false);
            }
        },
        aRamec);
}

uint16_t tRadovaVysadba::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        InfoDreviny(*this, *r, *info);
        // SpocitejDelku is called through a non-const pointer, because this method is const.
        auto* ja = const_cast<tRadovaVysadba*>(this);
        info->Info2 = FormatCisla(QString::fromUtf8("délka %.2f m"), {ja->SpocitejDelku(false)}) +
                      QStringLiteral(", ") + QString::asprintf("%d rostlin", PocetRostlin);
    }
    return kKodRadovaVysadba;
}

// Reads a fixed byte layout, so values that are not kept must still be consumed, or the fields
// after them would shift.
void tRadovaVysadba::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tVysadbaLomenice::ImportZeStareVerze_Get(s, ii);
    r->Rost = s.ReadInt16();
    r->Vek = s.ReadInt16();
    // The stored spacing is scaled by the import's zoom; the default stands by for an unusable
    // result.
    Spon = SpacingCmOr(s.ReadInt16() * ii.ZoomF, kVychoziSpon);
    PocetRostlin = std::max<int32_t>(s.ReadInt16(), 0);
    // Two bytes from version 153 on, one before it.
    r->Par = ii.OpeningVer >= 153 ? s.ReadUInt16() : s.ReadByte();
    s.ReadBytes(4);
    r->Vyska = s.ReadInt16();
    r->Sirka = s.ReadInt16();
    s.ReadBytes(2);
    r->Spec = s.ReadByte();
    r->Znacka = s.ReadByte();
    r->Cenik = s.ReadByte();
    if (ii.OpeningVer >= 130) s.ReadInt16();
    if (ii.OpeningVer >= 210) r->NastavInventarizaci(&tInventarizaceRostliny::SadHodnota, s.ReadByte());
    // The old numbering starts one lower: 0 becomes 1, an avenue.
    Typ = uint8_t(ii.typ + 1);
}

// Walks without a drawing target. The number of points comes from the walk, not from PocetRostlin,
// so the two can differ on a bent axis, and a row above the plant limit exports no points.
void tRadovaVysadba::ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) {
    std::vector<tBod> pozice;
    PoziceRostlin(nullptr, X, Y, Uhel, false, [&](double x, double y) { pozice.push_back({x, y}); });
    ExportujBodyRostlin(aCil, *this, *this, aProjekt, pozice);
}

// Five plants on 4 m at 100 cm with a radius of 0.5 m just touch and count as circles: 5 × π ×
// 0.25 = 3.93 m². With 0.6 m they would overlap, so a strip is taken: (4 + 1.2) × 1.2 = 6.24 m².
void tRadovaVysadba::DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) {
    const double rm = r->MulcovaniPolomer;
    const bool kruhy = Typ == 1 && Spon / 100.0 >= 2 * rm;  // one circle per plant, else one strip
    MulcPlochy(kruhy ? M_PI * rm * rm * PocetRostlin : (SpocitejDelku(false) + 2 * rm) * 2 * rm, Material, Plocha,
               Objem);
}

