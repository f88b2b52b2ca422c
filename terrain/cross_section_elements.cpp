/*
 * Provides two drawing elements: a section line in plan, with end labels and viewing arrows, and a
 * sheet element that shows the profile along such a line. The sheet element stores the number of
 * its line and looks the line up again before drawing or describing itself. To draw, it has the
 * line build a temporary cross-section over the project's active terrain, which reports the size
 * it used. That size then serves the edge, the frame, the envelope and the distance test. Both
 * elements write and read their fields in a fixed order, with older file versions handled on
 * reading.
 */
#include "terrain/cross_section_elements.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/background_colours.h"
#include "document/element_types.h"
#include "document/polyline_walker.h"
#include "document/project.h"
#include "elements/annotation/annotation_services.h"
#include "terrain/terrain_model.h"

namespace {

// One factory body for both element types; its instances are registered at the end of the file.
template <class T>
std::unique_ptr<tObjektQv> VytvorPrurez(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

// The mark patterns are given in multiples of this length, so 13 units measure 2.6.
constexpr double kJednotkaZnacky = 0.2;

/// Draws the dash pattern of a section mark (lengths in mark units) from P
/// toward Q, cut at the segment's length.
void KresliZnacku(tUniCanvas& cv, const tBod& P, const tBod& Q, double delka, std::initializer_list<double> vzor) {
    // Needs a length above zero; the caller passes just segments long enough for both of their
    // marks.
    const double ux = (Q.xx - P.xx) / delka, uy = (Q.yy - P.yy) / delka;
    double t = 0;
    bool kreslit = true;
    // Lengths alternate between dash and gap, beginning with a dash. The pattern 5, 1, 1, 1, 5
    // gives a dash of 1.0, a gap of 0.2, a dash of 0.2, a gap of 0.2 and a dash of 1.0.
    for (double u : vzor) {
        const double t2 = std::min(delka, t + u * kJednotkaZnacky);
        if (kreslit && t2 > t) cv.Line(P.xx + ux * t, P.yy + uy * t, P.xx + ux * t2, P.yy + uy * t2);
        t = t2;
        kreslit = !kreslit;
    }
}

/// The viewing arrow with its tip at T, pointing along the unit direction u.
void KresliSipku(tUniCanvas& cv, const tBod& T, double ux, double uy, TColor barva) {
    const double delka = 1.2;
    // The head takes the front 0.45 of the length, 0.54 of 1.2; the shaft covers the rest, so it
    // does not show through the tip.
    const double bx = T.xx - 0.45 * delka * ux, by = T.yy - 0.45 * delka * uy;
    const double ex = T.xx - delka * ux, ey = T.yy - delka * uy;
    const double sirka = 0.1 * delka;  // half of the head's width 0.2 x length
    cv.Line(bx, by, ex, ey);
    const tVectorD2 hlava[3] = {{T.xx, T.yy}, {bx + sirka * uy, by - sirka * ux}, {bx - sirka * uy, by + sirka * ux}};
    // Filled for the head alone and cleared again, so that later shapes stay hollow.
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    cv.Brush.SetColor(barva);
    cv.Polygon(hlava, 3);
    cv.Brush.SetStyle(tUniBrush::bsClear);
}

/// Both arrows of a section line: near the start of the first segment and
/// near the end of the last, at right angles to the left of the line.
void KresliSipky(tUniCanvas& cv, const std::vector<tBod>& b, TColor barva) {
    // Needs at least two points, as b[n - 2] is read below; Zobraz returns before this for fewer.
    const size_t n = b.size();
    auto sipka = [&](const tBod& P1, const tBod& P2, bool uKonce) {
        const double dx = P2.xx - P1.xx, dy = P2.yy - P1.yy;
        const double m = std::hypot(dx, dy);
        // Two identical points have no direction, so the arrow then points straight up.
        double ux = 0, uy = 1;
        if (m > 0) {
            // The direction turned left by a right angle: a line running right, (1, 0), gets an
            // arrow pointing up, (0, 1).
            ux = -dy / m;
            uy = dx / m;
        }
        // The arrow stands 0.6 inside the end, but at most a third of the segment: for a length of
        // 1.5 it is 0.5.
        const double posun = std::min(0.6, m / 3);
        const double sx = m > 0 ? dx / m : 0, sy = m > 0 ? dy / m : 0;
        const tBod T =
            uKonce ? tBod{P2.xx - sx * posun, P2.yy - sy * posun} : tBod{P1.xx + sx * posun, P1.yy + sy * posun};
        KresliSipku(cv, T, ux, uy, barva);
    };
    sipka(b[0], b[1], false);
    sipka(b[n - 2], b[n - 1], true);
}

}  // namespace

// ---------------------------------------------------------------- section line

tPrurezTerenem::tPrurezTerenem(tProjektZaklad* pr) : tLomenice(pr) {
    VratitVychoziTvar();
    Pismo = NainstalovanePismo(SluzbyAnotaci().PismoPrurezTerenem());
}

void tPrurezTerenem::VratitVychoziTvar() {
    OdstranCary();
    // The default is one straight line of two vertices, 4 long and centred on the element's
    // origin.
    const tVrchol body[2] = {{0, -2, 0}, {0, 2, 0}};
    VytvorCaru(2, body, 0xF001);
}

// Get reads in this same order; a field added here needs a version test there, or older files
// would be read out of step.
void tPrurezTerenem::Put(tStream& s) const {
    tLomenice::Put(s);
    WriteStringToStream(s, Oznaceni);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
}

void tPrurezTerenem::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t V = LoadedFileVersion();
    const bool ansi = IsAnsiStringVersion(V);
    Oznaceni = ReadStringFromStream(s, ansi);
    // Files up to version 4670 hold no font, so the font and size set at construction stay.
    if (V > 4670) {
        Pismo = ReadStringFromStream(s, ansi);
        VelikostPisma = ReadSizeOr(s, tPrurezTerenem(nullptr).VelikostPisma);  // not a number or absurd: the default
    }
}

void tPrurezTerenem::Assign(const tObjektQv* source) {
    // the lines are copied too: a duplicate or a restored copy keeps the line's shape
    tLomenice::Assign(source);
    if (const auto* p = dynamic_cast<const tPrurezTerenem*>(source)) {
        Oznaceni = p->Oznaceni;
        Pismo = p->Pismo;
        VelikostPisma = p->VelikostPisma;
    }
}

uint16_t tPrurezTerenem::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 71;
        info->Info1 = Oznaceni;
        info->Info2.clear();
    }
    return kKodPrurezTerenem;
}

std::unique_ptr<tTerenPrurezCely> tPrurezTerenem::PripravCelyPrurez(tTeren* aTeren) const {
    std::vector<double> xy;
    // A negative count is taken as no points, which keeps the reserve below from getting a huge
    // size.
    const int32_t n = std::max(0, DejPocetBodu(0));
    xy.reserve(size_t(n) * 2);
    for (int32_t i = 0; i < n; ++i) {
        const tBod b = DejAbsBodCary(0, i);
        xy.push_back(b.xx);
        xy.push_back(b.yy);
    }
    return PripravCelyPrurezZBodu(aTeren, xy);
}

// An unselected line shows marks at its vertices and leaves the long stretches between them open;
// a selected one is drawn in full along its real shape. Labels and arrows appear in both cases.
void tPrurezTerenem::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 71, nullptr, 0);
    const TColor C = cv->XXPen.GetColor();
    const int32_t n = fCary.front().PocetVrcholu();
    std::vector<tBod> b(size_t(std::max(0, n)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod a = DejAbsBodCary(0, i);
        // The absolute points are moved from the element's own position to the requested one, so
        // the line can be drawn elsewhere without changing it.
        b[size_t(i)] = {a.xx - X + ax, a.yy - Y + ay};
    }

    // Each label is placed by the direction to the neighbouring vertex, so two vertices are
    // needed.
    if (!Oznaceni.isEmpty() && VelikostPisma > 0 && n >= 2) {
        cv->Brush.SetStyle(tUniBrush::bsClear);
        auto popis = [&](const QString& text, const tBod& bod, const tBod& soused) {
            tUniTextLayoutParams p = TextLayoutAt(0, 0, VelikostPisma, 0, 0, 0, Pismo, text);
            p.Zalamovani = zlNezalamovat;
            auto l = cv->CreateTextLayout(p);
            if (!l) return;
            const tUniCanvasTextMetrics mt = l->Metrics();
            const double w = std::max(mt.WidthIncludingWhiteSpace, mt.Width), h = VelikostPisma;
            double dx = soused.xx - bod.xx, dy = soused.yy - bod.yy;
            const double d = std::hypot(dx, dy);
            if (d > 0) {
                dx /= d;
                dy /= d;
            }
            // where a ray from the box's centre toward the neighbour leaves the box
            double t = 0;
            // The nearer of the two box sides decides. For a box 4 by 2 and direction (0.6, 0.8)
            // it is min(2 / 0.6, 1 / 0.8) = 1.25. Moving the centre back by t puts the box's edge
            // on the vertex, with the text outside the line.
            if (dx != 0 || dy != 0)
                t = std::min(dx != 0 ? w / 2 / std::fabs(dx) : 1e300, dy != 0 ? h / 2 / std::fabs(dy) : 1e300);
            const double cx = bod.xx - dx * t, cy = bod.yy - dy * t;
            l->MoveTo(cx - w / 2, cy + h / 2);
            cv->DrawTextLayout(*l, C, 1.0);
        };
        // The spaces count in the measured width and keep the text clear of the line's end.
        popis(" " + Oznaceni + " ", b[0], b[1]);
        popis(" " + Oznaceni + "' ", b[size_t(n - 1)], b[size_t(n - 2)]);
    }
    if (n < 2) return;

    if (!Sel) {
        for (int32_t i = 0; i + 1 < n; ++i) {
            const tBod& P1 = b[size_t(i)];
            const tBod& P2 = b[size_t(i + 1)];
            const double m = std::hypot(P2.xx - P1.xx, P2.yy - P1.yy);
            const bool prvni = i == 0, posledni = i == n - 2;
            // The ends of the whole line carry the long pattern of 13 units, inner vertices a
            // single dash of 8.
            const double z1 = prvni ? 13 : 8, z2 = posledni ? 13 : 8;
            // Without room for both marks and one unit between them the segment is drawn whole. An
            // inner segment needs 17 * 0.2 = 3.4, a line of a single segment 27 * 0.2 = 5.4.
            if (m < (z1 + z2 + 1) * kJednotkaZnacky) {
                cv->Line(P1.xx, P1.yy, P2.xx, P2.yy);
                continue;
            }
            auto vzor = [&](const tBod& od, const tBod& k, bool konecCare) {
                if (konecCare)
                    KresliZnacku(*cv, od, k, m, {5, 1, 1, 1, 5});
                else
                    KresliZnacku(*cv, od, k, m, {8});
            };
            vzor(P1, P2, prvni);
            // The second mark runs backwards from P2, so at an inner vertex the dashes of both
            // segments meet and show the corner.
            vzor(P2, P1, posledni);
        }
        KresliSipky(*cv, b, C);
        return;
    }
    const tLomenaCara& l = fCary.front();
    tDynAxyF& buf = ScratchDynAxyF();
    // The buffer is not local to this method, so points from an earlier use must go first.
    buf.Vymaz();
    WalkPolyline(&Kde, &buf, 0, ax, ay, Uhel + au, n, l.Vrcholy.data(), l.tCary, 0, false, true, LineSegmentToDynAxyF,
                 0);
    cv->PolyLine(buf.DoublePoints(), buf.PocetBodu());
    KresliSipky(*cv, b, C);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// ---------------------------------------------------------------- cross-section on a sheet

tPrurezTerenemVTisku::tPrurezTerenemVTisku(tProjektZaklad* pr) : tLomenice(pr) { OdstranCary(); }

void tPrurezTerenemVTisku::Put(tStream& s) const {
    tLomenice::Put(s);
    // The line is stored by its number; the pointer to it is valid just within the running program
    // and is found again through the number.
    s.WriteInt32(CisloPrurezuTerenem);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    s.WriteUInt32(PozadiBarvaBgra);
    s.WriteUInt32(VnejsiOkrajBarvaBgra);
    s.WriteDouble(VnejsiOkrajSirka);
    s.WriteBool(Ramecek);
    Parametry.Put(s);
}

void tPrurezTerenemVTisku::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t V = LoadedFileVersion();
    CisloPrurezuTerenem = s.ReadInt32();
    if (V <= 6004) {  // a retired field of older files
        // The length is checked before skipping; the skip keeps the following fields aligned for
        // files up to version 6004.
        s.RequireBytes(12);
        s.Skip(12);
    }
    // a size not a number or beyond any sheet's takes the default
    const tPrurezTerenemVTisku vychozi(nullptr);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    // Colours and edge came with versions above 6006, the parameters with those above 6005. A 6006
    // file thus has parameters but no colours, and fields not read keep their present values.
    if (V > 6006) {
        PozadiBarvaBgra = s.ReadUInt32();
        VnejsiOkrajBarvaBgra = s.ReadUInt32();
        VnejsiOkrajSirka = ReadSizeOr(s, vychozi.VnejsiOkrajSirka);
        Ramecek = s.ReadBool();
    }
    if (V > 6005) Parametry.Get(s);
    PrurezTerenem = nullptr;
}

bool tPrurezTerenemVTisku::JeVlozeniPovoleno(tTypOkna aTypOkna) const { return aTypOkna == tTypOkna::toRozvrzeniTisku; }

void tPrurezTerenemVTisku::Assign(const tObjektQv* source) {
    if (!source) return;
    // Goes directly to tPrvekPudorysu, passing over tLomenice::Assign: this element clears its
    // lines at construction and takes its shape from width and height.
    tPrvekPudorysu::Assign(source);
    const auto* p = dynamic_cast<const tPrurezTerenemVTisku*>(source);
    if (!p) return;
    CisloPrurezuTerenem = p->CisloPrurezuTerenem;
    PrurezTerenem = p->PrurezTerenem;
    Sirka = p->Sirka;
    Vyska = p->Vyska;
    PozadiBarvaBgra = p->PozadiBarvaBgra;
    VnejsiOkrajBarvaBgra = p->VnejsiOkrajBarvaBgra;
    VnejsiOkrajSirka = p->VnejsiOkrajSirka;
    Ramecek = p->Ramecek;
    Parametry.Assign(&p->Parametry);
}

// Run before each use of the pointer, so that it reflects the project's present elements. A
// negative number means no line was chosen, and a number belonging to another element type also
// gives nullptr.
void tPrurezTerenemVTisku::DohledejPrurezTerenem() const {
    PrurezTerenem = nullptr;
    auto* projekt = dynamic_cast<tProjekt*>(DejProjekt());
    if (!projekt || CisloPrurezuTerenem < 0) return;
    PrurezTerenem = dynamic_cast<tPrurezTerenem*>(projekt->VsechnyPrvky.NajdiPrvek(CisloPrurezuTerenem));
}

void tPrurezTerenemVTisku::DejRozmer(double& w, double& h) const {
    // The size from the last drawing wins, since fixed scales can make the profile larger or
    // smaller than the stored box; before the first drawing the stored size is used.
    if (SpocitanaSirka > 0 && SpocitanaVyska > 0) {
        w = SpocitanaSirka;
        h = SpocitanaVyska;
    } else {
        w = Sirka;
        h = Vyska;
    }
}

// Returns the squared distance to the rectangle's border, inside it as well. For a 10 by 5 box at
// the origin, (3, -1) gives 1 and (13, -9) gives 3 * 3 + 4 * 4 = 25.
double tPrurezTerenemVTisku::HowFar(double ax, double ay) {
    double w, h;
    DejRozmer(w, h);
    const double x1 = X, x2 = X + w, y1 = Y - h, y2 = Y;
    if (ax >= x1 && ax <= x2 && ay >= y1 && ay <= y2) {
        const double d = std::min({ax - x1, x2 - ax, ay - y1, y2 - ay});
        return d * d;
    }
    const double dx = ax < x1 ? x1 - ax : (ax > x2 ? ax - x2 : 0);
    const double dy = ay < y1 ? y1 - ay : (ay > y2 ? ay - y2 : 0);
    return dx * dx + dy * dy;
}

void tPrurezTerenemVTisku::PripravObalku() {
    double w, h;
    DejRozmer(w, h);
    Obalka.NastavObdelnikovou_LevyHorni(X, Y, w, h);
}

void tPrurezTerenemVTisku::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chVlozil) PrurezTerenem = nullptr;
}

uint16_t tPrurezTerenemVTisku::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 72;
        // The lookup comes first because the title is made by the section line, with this
        // element's Nadpis as the pattern; without a line the title is empty.
        DohledejPrurezTerenem();
        info->Info1 = PrurezTerenem ? PrurezTerenem->DejCeleOznaceni(Parametry.Nadpis) : QString();
        info->Info2.clear();
    }
    return kKodPrurezTerenemVTisku;
}

void tPrurezTerenemVTisku::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 72, nullptr, 0);
    DohledejPrurezTerenem();
    // Set beforehand because a missing line or terrain, or a section without length, leaves these
    // values alone, and the edge and frame below rely on them.
    SpocitanaSirka = Sirka;
    SpocitanaVyska = Vyska;
    auto* projekt = dynamic_cast<tProjekt*>(DejProjekt());
    tTeren* teren = projekt ? dynamic_cast<tTeren*>(projekt->AktivniTeren()) : nullptr;
    if (PrurezTerenem && teren) {
        // Returns to full opacity when the block is left, before the edge and frame are drawn.
        const auto opacita = qScopeGuard([cv] { cv->SetOpacity(1.0f); });
        std::unique_ptr<tTerenPrurezCely> prurez = PrurezTerenem->PripravCelyPrurez(teren);
        // Set before the profile is drawn, which reads this opacity on entry and scales its height
        // fill by it.
        if (Sel) cv->SetOpacity(0.5f);
        prurez->Zobraz(Kde, ax, ay, ax + Sirka, ay - Vyska, Parametry, PozadiBarvaBgra, PrurezTerenem->Oznaceni,
                       SpocitanaSirka, SpocitanaVyska);
    }
    if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0) {
        const double o = VnejsiOkrajSirka, w = SpocitanaSirka, h = SpocitanaVyska;
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Brush.SetColor(ColourAgainstBackgroundBgra(VnejsiOkrajBarvaBgra, Kde.Pozadi));
        cv->XXPen.SetStyle(tRPen::psClear);
        if (Sel) cv->SetOpacity(0.5f);
        // The side strips include the corners and the upper and lower ones span just the width, so
        // no two overlap; at half opacity an overlap would show darker.
        cv->FillRectangle(ax - o, ay + o, ax, ay - h - o);
        cv->FillRectangle(ax + w, ay + o, ax + w + o, ay - h - o);
        cv->FillRectangle(ax, ay + o, ax + w, ay);
        cv->FillRectangle(ax, ay - h, ax + w, ay - h - o);
        cv->SetOpacity(1.0f);
        cv->Brush.SetStyle(tUniBrush::bsClear);
        cv->XXPen.SetStyle(tRPen::psSolid);
    }
    if (Sel || Ramecek) {
        // The colour is set anew because drawing the profile leaves the pen in the colour of its
        // main line.
        UniBarvaBgra(Kde, 72, nullptr, 0);
        cv->Brush.SetStyle(tUniBrush::bsClear);
        cv->XXPen.SetStyle(tRPen::psSolid);
        cv->Rectangle(ax, ay, ax + SpocitanaSirka, ay - SpocitanaVyska);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Registers the factories under the same codes that WhoAmI returns; this has to run before
// elements of these types are created by code.
void InstalujPrvkyRezu() {
    RegisterElementFactory(kKodPrurezTerenem, &VytvorPrurez<tPrurezTerenem>);
    RegisterElementFactory(kKodPrurezTerenemVTisku, &VytvorPrurez<tPrurezTerenemVTisku>);
}
