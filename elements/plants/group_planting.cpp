/*
 * Stores, counts, draws and exports an area planted at a regular spacing. A change of the outline
 * recomputes the area first and then the plant count from it, and the info text, mulch and label
 * work from such stored results. Drawing chooses between a plain outline and a cloud of arcs, and
 * the rough bounding box repeats the cloud's offsets and the label's conditions, so these must
 * change together. The stream methods depend on a fixed field order, with later fields read only
 * from file versions that have them.
 */
#include "elements/plants/group_planting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "canvas/patterned_line.h"
#include "canvas/opacity_guard.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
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

// The virtual call inside the constructor runs this class's own version, after the base part has
// been built.
tSkupina::tSkupina(tProjektZaklad* pr) : tVysadbaLomenice(pr) { VratitVychoziTvar(); }

void tSkupina::VratitVychoziTvar() { NastavVychoziObrys(); }

// Always writes the newest layout, without version checks. The order must match Get, and a new
// field belongs at the end with its own version test there.
void tSkupina::Put(tStream& s) const {
    tVysadbaLomenice::Put(s);
    s.WriteInt16(Spon);
    s.WriteBool(Pokryv);
    s.WriteBool(TrojSpon);
    s.WriteInt32(PocetRostlin);
    s.WriteDouble(PlochaSkupiny);
    s.WriteBool(JednoduchyObrys);
    s.WriteByte(uint8_t(Kreslit));
    s.WriteInt8(JednotliveRostliny);
    Srafovani->Put(s);
}

void tSkupina::Get(tStream& s) {
    tVysadbaLomenice::Get(s);
    Spon = ReadSpacingCm(s, kVychoziSpon);
    Pokryv = s.ReadBool();
    TrojSpon = s.ReadBool();
    PocetRostlin = ReadPlantCount(s);
    PlochaSkupiny = ReadPlantingArea(s);
    // Fields a file is too old to hold keep the value the object already has. Version 4004, for
    // example, brings JednoduchyObrys and Kreslit, but neither the position marks nor the
    // hatching.
    const uint16_t v = LoadedFileVersion();
    if (v >= 3613) JednoduchyObrys = s.ReadBool();
    if (v >= 4004) Kreslit = ReadPlantDrawing(s);
    if (v >= 4105) JednotliveRostliny = ReadPositionMarks(s);
    if (v >= 4812) Srafovani.Get(s);
}

void tSkupina::Assign(const tObjektQv* source) {
    if (!source) return;
    tVysadbaLomenice::Assign(source);
    if (const auto* z = dynamic_cast<const tSkupina*>(source)) {
        Spon = z->Spon;
        Pokryv = z->Pokryv;
        TrojSpon = z->TrojSpon;
        PocetRostlin = z->PocetRostlin;
        PlochaSkupiny = z->PlochaSkupiny;
        JednoduchyObrys = z->JednoduchyObrys;
        Kreslit = z->Kreslit;
    } else if (const auto* rs = dynamic_cast<const tRostlina*>(source)) {
        // From a single plant only the plant data can be taken over; spacing, area and count stay
        // as they were.
        r->Assign(rs->r.get());
    }
}

int32_t tSkupina::PocetProPlochu(double aPlocha, int16_t aSpon, bool aTroj) {
    if (aSpon <= 0) return 0;  // no spacing, no grid: nothing to count
    const double s = aSpon / 100.0;
    const double bunka = aTroj ? s * s * std::sqrt(0.75) : s * s;
    // The area's sign depends on the outline's direction, so it is dropped. For 10 m² at 100 cm, a
    // square cell of 1 m² gives 10 plants and a triangular cell of 0.866 m² gives 11. The limit is
    // tested while still a double, because converting a value too large for int32_t is undefined.
    const double n = std::trunc(std::abs(aPlocha) / bunka);
    return n < double(std::numeric_limits<int32_t>::max()) ? int32_t(n) : std::numeric_limits<int32_t>::max();
}

void tSkupina::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tVysadbaLomenice::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chMazani || TypZmeny == tTypZmeny::chZacinaMenit) return;
    // The area has to be fresh before the count, which is derived from it.
    PlochaSkupiny = SpocitejPlochu();
    PocetRostlin = PocetProPlochu(PlochaSkupiny, Spon, TrojSpon);
    if (DejProjekt()) {
        // Rounding and checking need the project; without one the truncated count stays. The two
        // flags from Zkontroluj are not used here.
        PocetRostlin = ZaokrouhliPocet(PocetRostlin);
        bool a = false, b = false;
        Zkontroluj(DejProjekt(), nullptr, a, b);
    }
}

void tSkupina::Rozmisti(tPlatno* Kde, double x, double y, double angle,
                        const std::function<void(double, double)>& rostlina) {
    // A spacing of 0 or less still yields positive steps, so the grid never gets a zero distance.
    // For a triangular grid at 100 cm the two distances are 0.866 m and 1 m, whose product is the
    // cell area PocetProPlochu divides by.
    double e = (Spon > 0 ? Spon : 0.1) / 100.0;
    if (TrojSpon) e = std::sqrt(e * e * 0.75);
    RozmistiVMrizce(fPozice, Kde, x, y, angle, e, std::max(Spon / 100.0, 0.01), TrojSpon, rostlina);
}

namespace {

/// One arc of the cloud outline over a chord.
void ObloukMraku(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    // The control point lies a full chord length to the side of the middle, so the curve itself
    // reaches half of that. A chord from (0,0) to (0.3,0) has its control point at (0.15,-0.3) and
    // bulges to y = -0.15.
    const double cx = (x1 + x2) / 2 + dy, cy = (y1 + y2) / 2 - dx;
    auto* buffer = static_cast<std::vector<tVectorD2>*>(Ctx);
    // With a buffer the arc's points are collected for hatching; without one its segments go
    // straight to the canvas.
    FlattenQuadraticBezier(Kde, buffer, Poradi, x1, y1, cx, cy, x2, y2, Kde ? Kde->BezierNLQ1 : 0.0001,
                           buffer ? LineSegmentToOutline : LineSegmentToCanvas);
}

}  // namespace

void tSkupina::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty()) return;
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (!d) return;
    tUniCanvas& c = *Kde.UniCanvas;
    const double uhel = Uhel + au;
    // Selection, a setting or a missing crown forces the plain outline, and so does a small scale:
    // with fKX at 10 a 0.3 m chord measures 3, below the limit of 5.
    const bool jednoduse = JednoduchyObrys || (v && v->SkupinyJednoduse) || Kde.fKX * 0.3 < 5 || Sel || !koruna;
    const bool nlq = !v || v->NLQ_Pudorys;
    PripravPeroRostliny(*this, Kde, p, *r, PlantKindCode(p, *d, *r, true));
    const int16_t kod = PlantKindCode(p, *d, *r, false);
    const tLomenaCara& l = fCary[0];
    const bool jehlicnan = d->Cha.Typ == 0;
    // The cloud: arcs over chords of 0.3 m along the outline moved off it.
    auto mrak = [&](std::vector<tVectorD2>* buffer) {
        tVlnLine w;
        w.Init(&Kde, false, 0, 0, ObloukMraku, ObloukMraku, true, false, false, 0.3, 0, buffer);
        // The 0.075 m offset changes sign with the plant's type; HrubyBBox2D uses the same values.
        WalkPolyline(&Kde, &w, 0, ax, ay, uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary,
                     jehlicnan ? 0.075 : -0.075, !jehlicnan, nlq, LineSegmentToVlnLine, 0);
        w.Close();
    };
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        if (jednoduse) {
            // The guard lives to the end of this block, so its opacity covers only the hatching
            // and not the outline drawn later.
            tObnovaKryti kryti(c, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
            VykresliSrafy(Kde, 0, 0, Srafovani.KKresleni());
        } else {
            // The cloud is walked once into a buffer for the fill and again below for the line.
            std::vector<tVectorD2> b;
            mrak(&b);
            VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
        }
    }
    // The outline must be stroked without a fill, or it would cover the hatching just drawn.
    c.Brush.SetStyle(tUniBrush::bsClear);
    if (!jednoduse) {
        mrak(nullptr);
    } else {
        WalkPolyline(&Kde, nullptr, 0, ax, ay, uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, nlq,
                     LineSegmentToCanvas, 0);
        if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    }
    if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota())
        DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax, ay, uhel, 0, TextMnozstvi(p), false);
    if (!Sel && JednotliveRostliny > 0) {
        Kde.UseWide(1);
        Rozmisti(&Kde, ax, ay, uhel, [&](double x, double y) { DrawPlantPositionMark(Kde, x, y, JednotliveRostliny); });
    }
}

bool tSkupina::HrubyBBox2D(tBoundingBox& aRamec) {
    // Without an outline there is nothing to measure, matching the early return in Zobraz.
    if (fCary.empty()) return false;
    return ZmerHrube(
        [this](tPlatno& Kde) {
            const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
            if (!d) return;
            const double ax = GetX(), ay = GetY();
            // The outline, its hatching and its plants' marks (0.05 m); the
            // cloud's arcs over chords of at most 0.3 m along the outline moved
            // off it, each as far from its chord as the chord is long.
            const bool jehlicnan = d->Cha.Typ == 0;
            PolozBodyObrysu(Kde, ax, ay, Uhel, 0, 0.05);
            PolozBodyObrysu(Kde, ax, ay, Uhel, jehlicnan ? 0.075 : -0.075, 0.3);
            if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota())
                DrawPlantLabel(Kde, p, Sel, *r, PlantKindCode(p, *d, *r, false), ax, ay, ax, ay, Uhel, 0,
                               TextMnozstvi(p), false);
        },
        aRamec);
}

uint16_t tSkupina::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        InfoDreviny(*this, *r, *info);
        // The const_cast is there because SpocitejDelku is not a const method. The element code is
        // returned even when no info is asked for.
        auto* ja = const_cast<tSkupina*>(this);
        info->Info2 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {PlochaSkupiny}) + QStringLiteral(", ") +
                      QString::asprintf("%d rostlin", PocetRostlin) + QStringLiteral("; ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodSkupina;
}

void tSkupina::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tVysadbaLomenice::ImportZeStareVerze_Get(s, ii);
    r->Rost = s.ReadInt16();
    r->Vek = s.ReadInt16();
    Spon = SpacingCmOr(s.ReadInt16() * ii.ZoomF, kVychoziSpon);
    PocetRostlin = std::max<int32_t>(s.ReadInt16(), 0);
    // An area scales with the square of the length factor, hence mul twice. A raw 50000 with mul
    // 100 becomes 5 m².
    PlochaSkupiny = double(s.ReadInt32()) * double(ii.mul) * double(ii.mul) / 1e8;
    r->Par = ii.OpeningVer >= 153 ? s.ReadUInt16() : s.ReadByte();
    TrojSpon = s.ReadBool();
    // These bytes are read and dropped to keep the later fields in step with the old record.
    s.ReadBytes(4);
    r->Vyska = s.ReadInt16();
    Pokryv = s.ReadBool();
    r->Spec = s.ReadByte();
    r->Znacka = s.ReadByte();
    r->Cenik = s.ReadByte();
    if (ii.OpeningVer >= 210) r->NastavInventarizaci(&tInventarizaceRostliny::SadHodnota, s.ReadByte());
}

void tSkupina::ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) {
    std::vector<tEsriBodXY> body;
    if (!EsriBodyCary(aCil, *this, aProjekt, body, 3)) return;
    // Shapefile polygon rings must end on their first point, so the ring is closed before the
    // points are handed over.
    UzavriVnejsiKruh(body);
    tEsriShp* shp = aCil.DejShp(DejNazevProEsri(), true);
    // The count before adding serves as the new shape's number.
    auto tvar = std::make_unique<tEsriPolygon>(shp->Count());
    tvar->PridejBody(body);
    PridejPolozkyRostliny(*tvar, *this, *this, aProjekt);
    shp->Pridej(std::move(tvar), true);
}

void tSkupina::DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) {
    MulcPlochy(PlochaSkupiny, Material, Plocha, Objem);
}

