/*
 * Places stakes and fence panels along the first polyline of an element, in plan and in 3D.
 * ProjdiVlnLine walks the line in even steps and calls a callback for each piece; its void pointer
 * carries a diameter, a result list, the fence or the 3D drawing state, and must match the
 * callback it is passed with. The same walk serves drawing and listing. In 3D the walk fills
 * cylinder batches or position lists, and the round bodies are drawn together afterwards.
 */
#include "elements/built/fences.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_cylinder_batch.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/patterned_line.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"

namespace {

/// A circle of radius r about (x, y) unless its square lies out of the view.
void KruhVLimitech(tPlatno& Kde, double x, double y, double r) {
    // A zero or negative radius draws nothing, so callers may pass unset diameters.
    if (r <= 0 || Kde.ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r)) return;
    Kde.UniCanvas->Ellipse(x - r, y - r, x + r, y + r);
}

/// The most pieces (stakes, panels) one walk along a line places in the plan
/// and in 3D: a step smaller than the line's length over this many is taken
/// as that, since pieces so close make one band in the plan and one wall in
/// 3D (where each piece is a body of its own, and more would take seconds).
constexpr double kNejviceKusu = 20000;
constexpr double kNejviceKusu3D = 5000;

/// Walks the first line of the element through a patterned-line walker
/// started at its first point (placed at (ax, ay), turned by u).
void ProjdiVlnLine(const tLomenice& e, tPlatno* Kde, double ax, double ay, double u, double krok, bool rohy,
                   bool proporcionalne, tSegmentCallback kus, tSegmentCallback konec, void* data,
                   double aNejviceKusu = kNejviceKusu) {
    // The caller must have checked that there is a first line with at least one vertex; front() on
    // an empty list is undefined.
    const tLomenaCara& l = e.Cary().front();
    double delka = 0;
    for (size_t i = 1; i < l.Vrcholy.size(); ++i)
        delka += std::hypot(l.Vrcholy[i].xx - l.Vrcholy[i - 1].xx, l.Vrcholy[i].yy - l.Vrcholy[i - 1].yy);
    // Caps the number of pieces by widening the step: a line of 1000 with step 0.1 keeps it in
    // plan, where the limit allows 0.05, but gets 0.2 in 3D.
    krok = std::max(krok, delka / aNejviceKusu);
    double x0 = l.Vrcholy.front().xx, y0 = l.Vrcholy.front().yy;
    // The start point is turned and shifted by hand because the walker is opened there;
    // WalkPolyline gets the raw vertices along with the same offset and angle.
    RotatePoint(x0, y0, u);
    tVlnLine w;
    w.Init(Kde, true, x0 + ax, y0 + ay, kus, konec, rohy, false, proporcionalne, krok, 0, data);
    WalkPolyline(Kde, &w, 0, ax, ay, u, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToVlnLine, 0);
    w.Close();
}

/// The selected look of the linear elements: the centre line, then the vertex markers.
void KresliOsu(tLomenice& e, tPlatno& Kde, double ax, double ay, double au) {
    const tLomenaCara& l = e.Cary().front();
    WalkPolyline(&Kde, nullptr, 0, ax, ay, e.Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToCanvas, 0);
    // The qualified name bypasses virtual dispatch. A virtual call would come back to the
    // element's own Zobraz, which calls this function while selected, and recurse without end.
    e.tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// ---- palisade ----

void KulVPudorysu(tPlatno* Kde, void* Ctx, int, double x1, double y1, double, double) {
    // Ctx points to the diameter, hence the halving.
    KruhVLimitech(*Kde, x1, y1, *static_cast<const double*>(Ctx) / 2);
}

// Ctx is the result vector of PoziceKulu, which receives the start of each step.
void KulDoSeznamu(tPlatno*, void* Ctx, int, double x1, double y1, double, double) {
    static_cast<std::vector<tBod>*>(Ctx)->push_back({x1, y1});
}

// ---- fence ----

struct tKresleniPlotu {
    tPlot* Plot;
    tTrCache Tr;
    tDavkaValcu Sloupky;  ///< the posts, drawn together after the panels
};

void PolePlotuVPudorysu(tPlatno* Kde, void* Ctx, int, double x1, double y1, double x2, double y2) {
    const tPlot& p = *static_cast<const tPlot*>(Ctx);
    tUniCanvas& cv = *Kde->UniCanvas;
    // Each panel draws just the post at its start; the far one belongs to the next panel or to the
    // closing callback.
    KruhVLimitech(*Kde, x1, y1, p.PrumerSloupku / 2);
    cv.Line(x1, y1, x2, y2);
    const double L = std::hypot(x2 - x1, y2 - y1);
    // A panel of no length has no direction to divide by, and fillings above 1 are shown as a
    // plain line.
    if (L == 0 || p.MaterialPole > 1) return;
    // About one mark per unit of length, at least one in all: length 2.6 gives m = 3 and marks at
    // one and two thirds. The cap at 1e6 comes before the cast, because converting a huge double
    // to int is undefined.
    const int m = std::max(2, int(std::min(std::round(L), 1e6)));
    // u points along the panel and v to its left, so the marks of all panels lie on the same side
    // of the line.
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L, vx = -uy, vy = ux;
    // Both ends are left out, since posts stand there.
    for (int i = 1; i < m; ++i) {
        const double px = x1 + (x2 - x1) * i / m, py = y1 + (y2 - y1) * i / m;
        // Skips marks outside the view; the box of 0.2 is wider than a mark's reach of 0.1.
        if (Kde->ObdelnikMinMaxJeMimoLimity(px - 0.2, py - 0.2, px + 0.2, py + 0.2)) continue;
        // Filling 0 is a single tick across the line, filling 1 a small V with its tip on the
        // line.
        if (p.MaterialPole == 0) {
            cv.Line(px, py, px + 0.1 * vx, py + 0.1 * vy);
        } else {
            const tVectorD2 b[3] = {{px + 0.1 * ux + 0.1 * vx, py + 0.1 * uy + 0.1 * vy},
                                    {px, py},
                                    {px - 0.1 * ux + 0.1 * vx, py - 0.1 * uy + 0.1 * vy}};
            cv.PolyLine(b, 3);
        }
    }
}

// Closes the row: the panels draw only their starting posts, so the very last one comes from here.
void PosledniSloupekVPudorysu(tPlatno* Kde, void* Ctx, int, double, double, double x2, double y2) {
    KruhVLimitech(*Kde, x2, y2, static_cast<const tPlot*>(Ctx)->PrumerSloupku / 2);
}

void PolePlotu3D(tPlatno* Kde, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto& k = *static_cast<tKresleniPlotu*>(Ctx);
    const tPlot& p = *k.Plot;
    const bool teren = MaTeren(*Kde);
    // A panel needs height and length, but the post further down does not, so a piece whose ends
    // coincide can still place a post.
    if (p.Vyska > 0 && (x1 != x2 || y1 != y2)) {
        // Distance from the post's axis to the panel edge; negative sizes count as zero, so the
        // panel never reaches back past the axis.
        const double d = std::max(p.PrumerSloupku / 2, 0.0) + std::max(p.PoleOdSloupku, 0.0);
        double ax = x1, ay = y1, bx = x2, by = y2;
        MovePointAlongVector(x2 - x1, y2 - y1, ax, ay, d);
        // The reversed vector moves the second end back towards the first, leaving the same gap at
        // both posts.
        MovePointAlongVector(x1 - x2, y1 - y2, bx, by, d);
        double hA = 0, hB = 0;
        bool kreslit = true;
        if (teren) {
            tTrCache tr = k.Tr;
            // Both panel ends must lie on the terrain. The two lookups share one state, so the
            // second continues from the first.
            kreslit = VyskaTerenu(*Kde, ax, ay, tr, hA) && VyskaTerenu(*Kde, bx, by, tr, hB);
            hA += 0.01;
            hB += 0.01;
            k.Tr = tr;
        }
        if (!kreslit) return;  // the panel and its post lie off the terrain
        hA += p.NadTerenem;
        hB += p.NadTerenem;
        // The top edges are fixed before the bottom may be lowered below; in the other order the
        // panel would sink as a whole.
        const double tA = hA + p.Vyska, tB = hB + p.Vyska;
        // A panel resting on the ground is extended down to the terrain's base, so no gap opens
        // where the ground dips between the posts.
        if (teren && p.NadTerenem == 0) hA = hB = ZakladTerenu3D(*Kde);
        // Filling 2 has no texture in NastavVyplnPole, so it needs no wall coordinates.
        if (p.MaterialPole != 2) TexGenWall(x2 - x1, y2 - y1, 12, 0);
        SvislyPanel3D(*Kde, ax, ay, bx, by, hA, hB, tA, tB);
    }
    // The post is only added to the batch here. Its height is clamped, so a negative extra height
    // cannot turn it upside down.
    if (p.PrumerSloupku > 0)
        PridejKulatySloupek3D(*Kde, k.Sloupky, x1, y1, p.NadTerenem, p.PrumerSloupku / 2,
                              std::max(p.Vyska + p.PrevyseniSloupku, 0.0), true);
}

void PoleDoSeznamu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    static_cast<std::vector<std::pair<tBod, tBod>>*>(Ctx)->push_back({{x1, y1}, {x2, y2}});
}

}  // namespace

// Maps the stored filling type to a built-in transparent texture: 0, 1 and 3 become 1, 0 and 2.
// For any other type, 2 included, it returns false and leaves the texture state alone. After true
// the caller has to switch texturing off.
bool NastavVyplnPole(tPlatno& Kde, uint8_t aTyp, double aMeritko) {
    int32_t druh;
    switch (aTyp) {
        case 0: druh = 1; break;
        case 1: druh = 0; break;
        case 3: druh = 2; break;
        default: return false;
    }
    SetBuiltInAlphaTexture(Kde, druh, aMeritko);
    EnableTexturing(true);
    return true;
}

// ---- tPalisada ----

tPalisada::tPalisada(tProjektZaklad* pr) : tLomenice(pr), Material(std::make_unique<tMaterial>()) {
    Material->SetBarva(6, 0, 0);
    VratitVychoziTvar();
}

tPalisada::~tPalisada() = default;

// Also called from the constructor, so a new palisade starts out with a line.
void tPalisada::VratitVychoziTvar() { NovaCara3m(*this, 0xF003); }

void tPalisada::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska1);
    s.WriteDouble(Vyska2);
    s.WriteDouble(Prumer);
    Material->Put(s);
    s.WriteInt32(Pocet);
    s.WriteBool(VyskyNadTerenem);
}

void tPalisada::Get(tStream& s) {
    tLomenice::Get(s);
    // a size that is not a number or beyond any palisade takes its default
    const tPalisada v(nullptr);
    Vyska1 = ReadSizeOr(s, v.Vyska1);
    Vyska2 = ReadSizeOr(s, v.Vyska2);
    Prumer = ReadSizeOr(s, v.Prumer);
    // Files up to 3634 store a single colour byte where the whole material stands now; reading the
    // wrong form would misplace the count after it.
    if (LoadedFileVersion() > 3634)
        Material->Get(s);
    else
        Material->SetBarva(s.ReadByte(), 0, 0);
    Pocet = ReadCountOr(s, v.Pocet, 0, INT32_MAX);
    // Older files lack the flag, and the present value stays.
    if (LoadedFileVersion() > 3662) VyskyNadTerenem = s.ReadBool();
}

void tPalisada::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    Prumer = ii.Souradnice(ii.sx);
    Material->SetBarva(s.ReadByte(), 0, 0);
    // The oldest format has one height for both ends and no count; the 1 stands only until
    // ImportZeStareVerze_Loading computes the count.
    if (ii.OpeningVer <= 150) {
        Vyska1 = Vyska2 = ii.Souradnice(ii.sy);
        Pocet = 1;
    } else {
        Pocet = s.ReadInt16();
        Vyska1 = ii.Souradnice(s.ReadInt16());
        Vyska2 = ii.Souradnice(s.ReadInt16());
    }
}

// An old project may hold a zero diameter: the guarded count, not a division by zero.
void tPalisada::ImportZeStareVerze_Loading() { Pocet = SpoctiPocet(); }

int32_t tPalisada::SpoctiPocet() {
    // Whole diameters that fit, plus one for the stake at the start: length 3 and diameter 0.25
    // give 12 + 1 = 13.
    const double n = std::trunc(SpocitejDelku(true) / Prumer) + 1;
    // Dividing by zero in doubles yields infinity or NaN instead of a crash, and both end here as
    // a count of 1, as does a negative diameter.
    if (!std::isfinite(n) || Prumer <= 0) return 1;
    // Casting a double beyond the int32_t range is undefined, so the limit is tested first.
    return n > double(INT32_MAX) ? INT32_MAX : int32_t(n);
}

void tPalisada::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    // The count follows the line's length and is renewed on each change, except when a change is
    // merely beginning or the element is being deleted.
    if (TypZmeny != tTypZmeny::chZacinaMenit && TypZmeny != tTypZmeny::chMazani) Pocet = SpoctiPocet();
}

void tPalisada::Assign(const tObjektQv* source) {
    if (!source) return;
    // The base part is copied even from another element type; the palisade's fields need a
    // palisade.
    tLomenice::Assign(source);
    const auto* p = dynamic_cast<const tPalisada*>(source);
    if (!p) return;
    Vyska1 = p->Vyska1;
    Vyska2 = p->Vyska2;
    VyskyNadTerenem = p->VyskyNadTerenem;
    Prumer = p->Prumer;
    // Copies the contents into this palisade's own material; the two objects share nothing.
    Material->Assign(p->Material.get());
    Pocet = p->Pocet;
}

void tPalisada::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

uint16_t tPalisada::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 7;
        info->KKat = 43;
        // SpocitejDelku is not const, hence the cast in this const method.
        info->Info1 =
            QString::asprintf("Délka %.2f, počet kůlů: %d", const_cast<tPalisada*>(this)->SpocitejDelku(true), Pocet);
    }
    return kKodPalisada;
}

void tPalisada::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty() || fCary.front().Vrcholy.empty()) return;
    UniBarvaBgra(Kde, 43, nullptr, 0);
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    // While selected only the axis and its markers are drawn, not the stakes.
    if (Sel) {
        KresliOsu(*this, Kde, ax, ay, au);
        return;
    }
    double prumer = Prumer;
    // The step equals the diameter, so neighbouring stakes touch. The fallback 0.1 keeps the walk
    // moving when the diameter is not positive, though KruhVLimitech then draws nothing.
    ProjdiVlnLine(*this, &Kde, ax, ay, Uhel + au, Prumer > 0 ? Prumer : 0.1, true, false, KulVPudorysu, KulVPudorysu,
                  &prumer);
}

std::vector<tBod> tPalisada::PoziceKulu() {
    std::vector<tBod> b;
    if (fCary.empty() || fCary.front().Vrcholy.empty()) return b;
    // Positions are turned by Uhel but relative to the element's origin; the caller adds X and Y.
    ProjdiVlnLine(*this, nullptr, 0, 0, Uhel, std::max(Prumer, 0.01), true, false, KulDoSeznamu, KulDoSeznamu, &b,
                  kNejviceKusu3D);
    return b;
}

void tPalisada::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    const std::vector<tBod> kuly = PoziceKulu();
    if (kuly.empty()) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    glTranslated(X, 0, -Y);
    Material->mglPriprav(Kde);
    const bool textura = GlTexturingOn;
    const bool teren = MaTeren(Kde);
    // At least 1, so a palisade of one stake does not divide by zero.
    const double dil = double(std::max(Pocet - 1, 1));
    tDavkaValcu kuly3D;  // the stakes in one draw
    for (size_t k = 0; k < kuly.size(); ++k) {
        // Heights run linearly from Vyska1 to Vyska2: with 1.0, 2.0 and a count of 5, the stake k
        // = 2 gets 1.5.
        double h = Vyska1 + (Vyska2 - Vyska1) * (double(k) / dil);
        double zaklad = 0;
        if (!teren) {
            // Without terrain, heights not measured from the ground cannot be used directly, so
            // the stake is limited to between 0.01 and 0.2.
            if (!VyskyNadTerenem) h = std::clamp(h, 0.01, 0.2);
        } else if (VyskyNadTerenem) {
            // A stake off the terrain is left out and the rest go on. The lookup needs plan
            // coordinates, while the batch below stays relative to the translated origin.
            if (!VyskaTerenu(Kde, X + kuly[k].xx, Y + kuly[k].yy, Tr, zaklad)) continue;
            zaklad += 0.01;
        } else {
            zaklad = ZakladTerenu3D(Kde);
            // Here Vyska1 and Vyska2 are absolute levels, and the stake runs from the terrain's
            // base up to its level: base -2 and level 1.5 give a length of 3.5.
            h -= zaklad;
        }
        Tr.Vyska = zaklad;
        kuly3D.Pridej(kuly[k].xx, zaklad, -kuly[k].yy, Prumer / 2, h, 20, true);
    }
    // Must come before the guard pops the matrix, as the batch holds positions relative to the
    // element.
    kuly3D.Vykresli(Kde, textura, Prumer);
}

// ---- tPlot ----

tPlot::tPlot(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tPlot::VratitVychoziTvar() { NovaCara3m(*this, 0xF001); }

void tPlot::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(SirkaPole);
    s.WriteByte(Barva);
    s.WriteByte(MaterialPole);
    s.WriteDouble(PrumerSloupku);
    s.WriteDouble(PoleOdSloupku);
    s.WriteDouble(PrevyseniSloupku);
    s.WriteByte(BarvaSloupku);
}

void tPlot::Get(tStream& s) {
    tLomenice::Get(s);
    // a size that is not a number or beyond any fence takes its default
    const tPlot v(nullptr);
    Vyska = ReadSizeOr(s, v.Vyska);
    SirkaPole = ReadSizeOr(s, v.SirkaPole);
    Barva = s.ReadByte();
    MaterialPole = s.ReadByte();
    // Files up to 4010 know nothing of posts, so the post fields keep their values.
    if (LoadedFileVersion() > 4010) {
        PrumerSloupku = ReadSizeOr(s, v.PrumerSloupku);
        PoleOdSloupku = ReadSizeOr(s, v.PoleOdSloupku);
        PrevyseniSloupku = ReadSizeOr(s, v.PrevyseniSloupku);
        BarvaSloupku = s.ReadByte();
    }
}

void tPlot::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    const uint8_t vypln = s.ReadByte();
    // Old values 0 and 1 both become filling 0, and higher ones move down by one: 3 becomes 2.
    MaterialPole = vypln == 0 ? 0 : uint8_t(vypln - 1);
    // The values dropped here and below must still be read, or the panel width and colour would
    // come from the wrong bytes.
    s.ReadByte();
    s.ReadInt16();
    SirkaPole = ii.Souradnice(s.ReadInt16());
    s.ReadInt16();
    s.ReadInt16();
    s.ReadByte();
    Barva = s.ReadByte();
    // From version 130 on one more value follows; it is consumed to leave the stream at the right
    // place.
    if (ii.OpeningVer >= 130) s.ReadInt16();
}

void tPlot::Assign(const tObjektQv* source) {
    if (!source) return;
    // As with the palisade, the base part is taken over even from another element type.
    tLomenice::Assign(source);
    const auto* p = dynamic_cast<const tPlot*>(source);
    if (!p) return;
    Vyska = p->Vyska;
    SirkaPole = p->SirkaPole;
    Barva = p->Barva;
    MaterialPole = p->MaterialPole;
    PrumerSloupku = p->PrumerSloupku;
    PoleOdSloupku = p->PoleOdSloupku;
    PrevyseniSloupku = p->PrevyseniSloupku;
    BarvaSloupku = p->BarvaSloupku;
}

uint16_t tPlot::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 7;
        info->KKat = 33;
        info->Info1 = FormatCisla(QString::fromUtf8("Výška %.2f, šířka pole %.2f"), {Vyska, SirkaPole});
        info->Info2 = FormatCisla(QString::fromUtf8("délka %.2f m"), {const_cast<tPlot*>(this)->SpocitejDelku(true)});
    }
    return kKodPlot;
}

void tPlot::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty() || fCary.front().Vrcholy.empty()) return;
    UniBarvaBgra(Kde, 33, nullptr, 0);
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    if (Sel) {
        KresliOsu(*this, Kde, ax, ay, au);
        return;
    }
    // The closing callback differs from the panel one, because the end needs only a post. The
    // fallback step of 0.1 covers a panel width that is not positive.
    ProjdiVlnLine(*this, &Kde, ax, ay, Uhel + au, SirkaPole > 0 ? SirkaPole : 0.1, false, true, PolePlotuVPudorysu,
                  PosledniSloupekVPudorysu, this);
}

std::vector<std::pair<tBod, tBod>> tPlot::Pole() {
    std::vector<std::pair<tBod, tBod>> p;
    if (fCary.empty() || fCary.front().Vrcholy.empty()) return p;
    // Starts at X, Y, so the panels come back in plan coordinates, unlike PoziceKulu. Without the
    // 3D limit the list may hold more panels than Zobraz_GL draws.
    ProjdiVlnLine(*this, nullptr, X, Y, Uhel, SirkaPole > 0 ? SirkaPole : 0.1, false, true, PoleDoSeznamu,
                  PoleDoSeznamu, &p);
    return p;
}

void tPlot::Zobraz_GL(tPlatno& Kde) {
    // Fewer than two points make no panel; the test also meets ProjdiVlnLine's need for a first
    // vertex.
    if (!JePruchodTeles(Kde) || DejPocetBodu(0) < 2) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    // Texturing is switched off on leaving, whether or not the filling turned it on.
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    NastavVyplnPole(Kde, MaterialPole, 1);
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[Barva]);
    // The lookup state starts afresh for each drawing, so the walk does not touch the fence
    // itself.
    tKresleniPlotu k{this, {}, {}};
    ProjdiVlnLine(*this, &Kde, X, Y, Uhel, SirkaPole > 0 ? SirkaPole : 0.1, false, true, PolePlotu3D, PolePlotu3D, &k,
                  kNejviceKusu3D);
    // Must follow the walk, which is what fills the batch; the posts have their own colour, apart
    // from the panels'.
    KresliKulateSloupky3D(Kde, k.Sloupky, BarvaSloupku);
}
