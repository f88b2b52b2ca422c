/*
 * Chooses a plant's kind code, pen and symbol and draws the symbol in plan. DrawPlantSymbol
 * prefers a library symbol found by ZnackaRostliny and otherwise uses one of two built-in
 * drawings, which scale shared outline tables to the crown diameter. When hatching applies, the
 * outline is first collected as points, filled and then stroked; otherwise its segments go
 * straight to the canvas. The position marks and hedge pieces at the end work from plain
 * coordinates and need no plant data.
 */
#include "elements/plants/plant_symbols.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/random_generator.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/polyline_walker.h"
#include "document/drawing_settings.h"
#include "document/element_root.h"
#include "document/project_base.h"
#include "document/view_settings.h"
#include "elements/built/built_services.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/symbol_centre_mark.h"
#include "elements/plants/symbol_library.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"

namespace {

// Naplneno separates the lazy first fill from a forced refill: Tabulky fills only when it is
// unset, while ReinitPlantOutlineTables calls Napln directly and so fills exactly once even as the
// first user.
struct tTabulky {
    tTabulkaObrysu Pravidelna{}, Nepravidelna{};
    bool Naplneno = false;
    void Napln() {
        FillRegularCrownOutline(Pravidelna);
        FillIrregularCrownOutline(Nepravidelna);
        Naplneno = true;
    }
};

/// The tables as they are, filled or not.
tTabulky& TabulkyTak() {
    static tTabulky t;
    return t;
}

tTabulky& Tabulky() {
    tTabulky& t = TabulkyTak();
    if (!t.Naplneno) t.Napln();
    return t;
}

/// The hatched fill of a built-in symbol over its outline points.
bool SmiVyplnit(const tPlatno& Kde, const tSrafovaniVPudoryseObj* h) {
    // Also the null check for h: Vypln dereferences it, so call Vypln only after this has returned
    // true.
    return h && h->Typ != 0 && Kde.PovoleneSrafovani >= 0;
}

void Vypln(tPlatno& Kde, tObjektQv* element, tSrafovaniVPudoryseObj* h, const std::vector<tVectorD2>& body) {
    VyplnSrafovanim(*h, Kde, body, element, element && element->Sel);
    // The outline is stroked after the fill; a brush left set would let the following Ellipse
    // paint over the hatching.
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
}

/// The simple crown: a circle (with its fill).
void JednoduchyKruh(tPlatno& Kde, tObjektQv* element, double x, double y, double r, tSrafovaniVPudoryseObj* h) {
    if (SmiVyplnit(Kde, h)) {
        tDynAxyF k;
        k.PripravKruznici(x, y, r, Kde.DejPocetPotrebnychSegmentuKruznice(r));
        Vypln(Kde, element, h, std::vector<tVectorD2>(k.DoublePoints(), k.DoublePoints() + k.PocetBodu()));
    }
    Kde.UniCanvas->Ellipse(x - r, y + r, x + r, y - r);
}

// Detail depends on the size in the current view, not on the plant alone: below 15 after TransMon
// the crown falls back to the simple circle.
bool Podrobne(const tPlatno& Kde, bool detailed, double diameter) {
    return detailed && Kde.TransMon(diameter) >= 15;
}

/// Draws the collected outline pieces: filled, then as one polyline.
void NakresliSebrane(tPlatno& Kde, tObjektQv* element, tSrafovaniVPudoryseObj* h, const std::vector<tVectorD2>& b) {
    Vypln(Kde, element, h, b);
    KresliLomenou(*Kde.UniCanvas, b.data(), int32_t(b.size()));
}

/// The low 32 bits of the integer part of x y 1.123436 (0 for a value that is no number).
uint32_t SeminkoPolohy(double x, double y) {
    // For x = 10, y = 20 the product is 224.69, so the seed is 224; with x = -10 it wraps to
    // 4294967072. The reduction by fmod comes before the cast because converting an out-of-range
    // double to uint32_t is undefined.
    const double v = std::trunc(x * y * 1.123436);
    if (!std::isfinite(v)) return 0;
    double r = std::fmod(v, 4294967296.0);
    if (r < 0) r += 4294967296.0;
    return uint32_t(r);
}

}  // namespace

void FillRegularCrownOutline(tTabulkaObrysu& t) {
    for (int i = 1; i <= 36; ++i) {
        const double a = i * 2 * std::numbers::pi / 36;
        // The integer division pairs the entries: 2 and 3 get 91, 4 and 5 get 100. Entry 3 lies at
        // 30 degrees and becomes (78, 45).
        const double r = (i / 2) % 2 == 0 ? 100 : 91;
        t[size_t(i)] = {int32_t(std::trunc(r * std::cos(a))), int32_t(std::trunc(r * std::sin(a)))};
    }
    // Entry 0 repeats the last one so that a closed outline meets itself without a gap.
    t[0] = t[36];
}

void FillIrregularCrownOutline(tTabulkaObrysu& t) {
    for (int i = 1; i <= 36; ++i) {
        const double r = i % 2 == 1 ? 72 : i % 4 == 0 ? 121 : 95;
        // Takes one random number for each entry, so a fill advances the generator by 36 draws,
        // and their order decides the shape. The jitter is at most 2 degrees, too little for
        // neighbouring entries to change places.
        const double a = (i + (RandomReal() - 0.5) * 0.4) * 2 * std::numbers::pi / 36;
        t[size_t(i)] = {int32_t(std::nearbyint(r * std::cos(a))), int32_t(std::nearbyint(r * std::sin(a)))};
    }
    t[0] = t[36];
}

const tTabulkaObrysu& RegularCrownOutline() { return Tabulky().Pravidelna; }
const tTabulkaObrysu& IrregularCrownOutline() { return Tabulky().Nepravidelna; }
// Filled once, also on first use: a refill right after the first fill would
// take the irregular outline from the generator's state after it.
void ReinitPlantOutlineTables() { TabulkyTak().Napln(); }

// Each entry from 1 to count is the control point of one curve, and the curves join at the
// midpoints between entries, where neighbours share a tangent. A closed outline starts and ends at
// the midpoint of entries 0 and 1; its last joint is smooth only if entry count equals entry 0, as
// in both tables at 36. An open one starts at entry 0 and ends at entry count.
void DrawSmoothedOutline(tPlatno& Kde, double x, double y, double diameter, const tTabulkaObrysu& t, int count,
                         bool closed, tSegmentCallback callback, void* ctx) {
    if (count < 2) closed = false;
    // 36 is the last valid index; the loop reads entry i + 1 only while i is below count, so it
    // stays inside the table.
    count = std::min(count, 36);
    // Half the diameter divided by the table's 100 units: a diameter of 6 gives 0.03, so an entry
    // at radius 100 lies 3 from the centre.
    const double s = diameter * 0.005;
    auto px = [&](int i) { return x + t[size_t(i)].x * s; };
    auto py = [&](int i) { return y + t[size_t(i)].y * s; };
    double cx = closed ? (px(0) + px(1)) / 2 : px(0), cy = closed ? (py(0) + py(1)) / 2 : py(0);
    for (int i = 1; i <= count; ++i) {
        double ex, ey;
        if (i < count) {
            ex = (px(i) + px(i + 1)) / 2;
            ey = (py(i) + py(i + 1)) / 2;
        } else if (closed) {
            ex = (px(0) + px(1)) / 2;
            ey = (py(0) + py(1)) / 2;
        } else {
            ex = px(count);
            ey = py(count);
        }
        FlattenQuadraticBezier(&Kde, ctx, i, cx, cy, px(i), py(i), ex, ey, Kde.BezierNLQ1, callback);
        cx = ex;
        cy = ey;
    }
}

void DrawDeciduousSymbol(tPlatno& Kde, tObjektQv* element, double x, double y, double diameter, bool drawCrown,
                         bool detailed, tSrafovaniVPudoryseObj* hatching) {
    // The tested square reaches a whole diameter each way, twice the crown radius, which leaves a
    // margin for parts outside the crown circle.
    if (Kde.ObdelnikJeMimoLimity(x - diameter, y - diameter, x + diameter, y + diameter)) return;
    tUniCanvas& c = *Kde.UniCanvas;
    if (drawCrown) {
        if (!Podrobne(Kde, detailed, diameter)) {
            JednoduchyKruh(Kde, element, x, y, diameter / 2, hatching);
        } else if (SmiVyplnit(Kde, hatching)) {
            // Hatching needs the whole boundary at once, so the callback gathers the points in b
            // instead of drawing them.
            std::vector<tVectorD2> b;
            DrawSmoothedOutline(Kde, x, y, diameter, RegularCrownOutline(), 36, true, LineSegmentToOutline, &b);
            NakresliSebrane(Kde, element, hatching, b);
        } else {
            DrawSmoothedOutline(Kde, x, y, diameter, RegularCrownOutline(), 36, true, LineSegmentToCanvas, nullptr);
        }
    }
    c.Brush.SetStyle(tUniBrush::bsClear);
    ZobrazStredZnacky(Kde, x, y, diameter / 12, true);
}

void DrawConiferSymbol(tPlatno& Kde, tObjektQv* element, double x, double y, double diameter, bool drawCrown,
                       bool detailed, tSrafovaniVPudoryseObj* hatching) {
    if (Kde.ObdelnikJeMimoLimity(x - diameter, y - diameter, x + diameter, y + diameter)) return;
    tUniCanvas& c = *Kde.UniCanvas;
    // Set when the simple crown is drawn, whose lines to the centre take the place of the centre
    // mark. With drawCrown off it stays false and the mark is still drawn.
    bool jednoduse = false;
    if (drawCrown) {
        if (!Podrobne(Kde, detailed, diameter)) {
            jednoduse = true;
            const double r = diameter / 2;
            JednoduchyKruh(Kde, element, x, y, r, hatching);
            c.Line(x - r, y + r, x, y);
            c.Line(x - 2 * r / 3, y + r, x, y);
            c.Line(x - 2 * r / 3, y - r, x, y);
            c.Line(x + r, y + 2 * r / 3, x, y);
        } else {
            const tTabulkaObrysu& t = IrregularCrownOutline();
            const double s = diameter * 0.005;
            const bool sebrat = SmiVyplnit(Kde, hatching);
            std::vector<tVectorD2> b;
            // Eighteen curves, each running from one even entry to the next through the odd one
            // between. The odd radius of 72 against 95 and 121 makes the dents between the spikes;
            // the last curve ends at entry 36, the copy of entry 0.
            for (int k = 0; k <= 34; k += 2) {
                auto X = [&](int i) { return x + t[size_t(i)].x * s; };
                auto Y = [&](int i) { return y + t[size_t(i)].y * s; };
                DrawCurveThroughThreePoints(&Kde, sebrat ? static_cast<void*>(&b) : nullptr, X(k), Y(k), X(k + 1),
                                            Y(k + 1), X(k + 2), Y(k + 2),
                                            sebrat ? LineSegmentToOutline : LineSegmentToCanvas);
            }
            if (sebrat) NakresliSebrane(Kde, element, hatching, b);
        }
    }
    c.Brush.SetStyle(tUniBrush::bsClear);
    if (!jednoduse) ZobrazStredZnacky(Kde, x, y, diameter / 12, false);
}

tZnacka* ZnackaRostliny(const tObjektQv* element, int16_t symbolId, int16_t kindCode) {
    const tZnacky& zn = UzivatelskeZnacky();
    tZnacka* z = symbolId >= 1 ? zn.NajdiZnacku(symbolId) : nullptr;
    // Reached also when symbolId is set but not found in the library. Only codes 1 to 10 have a
    // standard symbol, kind 5 being StdZnacky[4]; felled, faulty and perennial codes end with
    // nullptr here.
    if (!z && kindCode >= 1 && kindCode <= 10) {
        const tVykres* v = element ? NastaveniVykresu(element->DejProjekt()) : nullptr;
        const int16_t std = v ? v->StdZnacky[size_t(kindCode - 1)] : 0;
        if (std >= 1) z = zn.NajdiZnacku(std);
    }
    return z;
}

void DrawPlantSymbol(tObjektQv* element, int16_t symbolId, tPlatno& Kde, double x, double y, double diameter,
                     double angle, const tDrevina& drevina, int16_t kindCode, bool drawCrown, bool detailed,
                     tSrafovaniVPudoryseObj* hatching, bool useOwnColours) {
    tZnacka* z = ZnackaRostliny(element, symbolId, kindCode);
    if (Kde.PovoleneSrafovani < 0) hatching = nullptr;
    if (z) {
        // Seeding from the position makes any random numbers used by the symbol repeat at each
        // redraw of the same plant. It also resets the program's generator for whatever draws from
        // it next.
        SetRandomSeed(SeminkoPolohy(x, y));
        z->Zobraz(Kde, x, y, diameter * 0.5, detailed, drevina.JeTrvalka() || drevina.Cha.Typ != 0, hatching,
                  useOwnColours, angle);
        return;
    }
    if (drevina.Cha.Typ == 0)
        DrawConiferSymbol(Kde, element, x, y, diameter, drawCrown, detailed, hatching);
    else
        DrawDeciduousSymbol(Kde, element, x, y, diameter, drawCrown, detailed, hatching);
}

// A negative Kacet means never felled, and the limit is inclusive: Kacet 10 counts as felled once
// Stari is 10.
bool JeVykacena(const tProjektZaklad* projekt, const tRostlinaObj& r) {
    const tVykres* v = NastaveniVykresu(projekt);
    return v && v->Realna && r.Kacet >= 0 && r.Kacet <= v->Stari;
}

namespace {
// Felled takes precedence over a failed check. On false, code is left untouched and the caller
// works out the ordinary kind.
bool KodStavu(const tProjektZaklad* projekt, const tRostlinaObj& r, int16_t& code) {
    const tVykres* v = NastaveniVykresu(projekt);
    if (!v) return false;
    if (JeVykacena(projekt, r)) {
        code = kKodVykaceno;
        return true;
    }
    if (v->OdlisitChybne && (r.Par & tRostlinaObj::kKontrolaSelhala)) {
        code = kKodPorusujePasma;
        return true;
    }
    return false;
}
}  // namespace

int16_t PlantKindCode(const tProjektZaklad* projekt, const tDrevina& d, const tRostlinaObj& r, bool withStates) {
    int16_t code = 0;
    if (withStates && KodStavu(projekt, r, code)) return code;
    const bool nova = r.Par & tRostlinaObj::kNovaVysadba;
    if (d.TypPolozky == tDrevina::kTrvalka) return nova ? kKodTrvalkaNova : kKodTrvalkaStavajici;
    // Builds 1 to 10, odd for existing and even for new plants. A new plant with Vzrust 1 and a
    // nonzero Typ gets 1 + 2 + 4 + 1 = 8; Vzrust 2 gives 9 or 10 whatever Typ is.
    code = 1;
    if (d.Cha.Vzrust == 2) {
        code = 9;
    } else {
        if (d.Cha.Vzrust == 1) code += 2;
        if (d.Cha.Typ != 0) code += 4;
    }
    return int16_t(code + (nova ? 1 : 0));
}

int16_t PerennialKindCode(const tProjektZaklad* projekt, const tRostlinaObj& r, bool withStates) {
    int16_t code = 0;
    if (withStates && KodStavu(projekt, r, code)) return code;
    return (r.Par & tRostlinaObj::kNovaVysadba) ? kKodTrvalkaNova : kKodTrvalkaStavajici;
}

void PripravPeroRostliny(tObjektQv& e, tPlatno& Kde, const tProjektZaklad* projekt, const tRostlinaObj& r,
                         int16_t kind) {
    const tSadHodnotyObj* sh = projekt ? projekt->SadHodnotyProjektu() : nullptr;
    const uint8_t sadHodnota = r.DejInventarizaci().SadHodnota;
    if (!e.Sel && sh && (sadHodnota != 0 || sh->ZobrazitIProNezadanyStupen)) {
        tCaraBgra cara;
        // The grade indexes BarvyCary, so one above 9 must not get through. In that case, or with
        // Zobrazit off, the default-constructed style is used instead of the kind's own.
        if (sh->Zobrazit && sadHodnota <= 9) {
            cara = sh->BarvyCary[sadHodnota];
            // Changes only the local copy; the project's style keeps its value.
            cara.TypCaryMeritko = 0;
        }
        e.UniBarvaBgra(Kde, kind, &cara, 0);
        return;
    }
    e.UniBarvaBgra(Kde, kind, nullptr, 0);
}

void DrawPlantPositionMark(tPlatno& Kde, double x, double y, int markKind) {
    tUniCanvas& c = *Kde.UniCanvas;
    const double g = (markKind % 2 == 1) ? 0.025 : 0.05;
    switch (markKind) {
        case 1:
        case 2:
            c.Line(x - g, y + g, x + g, y - g);
            c.Line(x - g, y - g, x + g, y + g);
            break;
        case 3:
        case 4:
            c.Line(x - g, y, x + g, y);
            c.Line(x, y - g, x, y + g);
            break;
        case 5:
        case 6:
            c.Brush.SetStyle(tUniBrush::bsClear);
            c.Ellipse(x - g, y + g, x + g, y - g);
            break;
        default:
            break;
    }
}

void DrawRowOutlinePiece(tPlatno* Kde, tSegmentCallback callback, void* ctx, double x1, double y1, double x2,
                         double y2, const tKrokVzoru* steps, int high) {
    const double dx = x2 - x1, dy = y2 - y1;
    // Maps pattern units to the plan: a runs along the piece and c to the left of its direction,
    // both scaled by its length. On a piece from (0, 0) to (8, 0), a = 16 and c = 4 give (4, 1).
    auto bod = [&](double a, double c, double& px, double& py) {
        px = x1 + (a * dx - c * dy) / 32;
        py = y1 + (a * dy + c * dx) / 32;
    };
    // Kde may be null, for instance when a callback only collects geometry; a fixed tolerance then
    // replaces that of the view.
    const double tol = Kde ? Kde->BezierNLQ1 : 0.0001;
    double cx = x1, cy = y1;
    for (int i = 0; i <= high; ++i) {
        const tKrokVzoru& k = steps[i];
        double ex, ey;
        bod(k.ea, k.ec, ex, ey);
        // ca also selects the kind of step: -128 is a straight line, another negative value a
        // curve passing through the point at |ca|, and zero or more a quadratic curve with that
        // control point. So ca = -16 passes through the point halfway along, while 16 is only
        // pulled towards it.
        if (k.ca == -128) {
            callback(Kde, ctx, i, cx, cy, ex, ey);
        } else {
            double kx, ky;
            bod(std::abs(int(k.ca)), k.cc, kx, ky);
            if (k.ca < 0)
                DrawCurveThroughThreePoints(Kde, ctx, cx, cy, kx, ky, ex, ey, callback);
            else
                FlattenQuadraticBezier(Kde, ctx, i, cx, cy, kx, ky, ex, ey, tol, callback);
        }
        // Each step starts where the previous one ended, so the piece reaches (x2, y2) only if its
        // last step ends at 32 along and 0 across.
        cx = ex;
        cy = ey;
    }
}
