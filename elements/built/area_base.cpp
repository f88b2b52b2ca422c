/*
 * Keeps an area's closed boundary as the first line in fCary and, once paths or streams join it,
 * adds further lines for the stretches of boundary left between them. A join is a record in Cesty
 * plus the area's id in the path's kr, so both sides have to change together. Changed drops the
 * joins, looks for path ends nearby and joins them again, then PROPOCTI cuts the boundary afresh.
 * Drawing, area and perimeter use the pieces when there are some and the plain boundary otherwise,
 * except that a selected area shows its whole boundary.
 */
#include "elements/built/area_base.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <set>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"

namespace {
// Type of the boundary line, which sits at index 0 of fCary.
constexpr int32_t kTypCaryHranice = 0xF00B;
// Type of a piece between two joined paths; pieces follow the boundary from index 1 on.
constexpr int32_t kTypCaryUseku = 3;

/// The paths and streams, which join areas at their ends.
bool JeKomunikace(const tObjektQv& p) { return dynamic_cast<const tKomunikace0*>(&p) != nullptr; }
}  // namespace

tPlocha0::tPlocha0(tProjektZaklad* pr)
    : tLomenice(pr) {
    VychoziTvar();
}

tPlocha0::~tPlocha0() = default;

// Replaces all lines, pieces included, by a square of side 3 centred on the element's own origin.
// Cesty is not touched here.
void tPlocha0::VychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
    VytvorCaru(4, v, kTypCaryHranice);
}

void tPlocha0::VratitVychoziTvar() {
    tLomenice::VratitVychoziTvar();
    VychoziTvar();
}

// The order of the fields is the file format: Get has to read them in the same sequence.
void tPlocha0::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Dosah);
    WriteSeznamPripojeni(s, Cesty);
    Material->Put(s);
    Srafovani->Put(s);
}

void tPlocha0::Get(tStream& s) {
    tLomenice::Get(s);
    Dosah = ReadSizeOr(s, 5);  // a reach that is not a number or beyond any garden: the default
    Cesty.clear();
    Cesty = ReadSeznamPripojeni(s);
    Material->Get(s);
    if (LoadedFileVersion() > 3351) Srafovani->Get(s);  // older files: no hatching
}

// The four skipped bytes keep the stream aligned for whatever is read next.
void tPlocha0::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    s.Skip(4);
}

// The old format holds two bytes and then one record of six bytes for each line beyond the
// boundary, so fCary has to be filled by now. Four lines give three records and 2 + 3 * 6 = 20
// bytes, checked before any is read.
void tPlocha0::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get2(s, ii);
    const int64_t zaznamu = std::max<int64_t>(0, int64_t(fCary.size()) - 1);
    s.RequireBytes(2 + zaznamu * 6);
    s.ReadUInt16();
    Cesty.clear();
    for (int64_t i = 0; i < zaznamu; ++i) {
        tPripojeniCesty p;
        p.Cislo = s.ReadUInt16();
        const uint8_t konec = s.ReadByte();
        // The end is stored counting from one: 1 becomes 0 and 2 becomes 1. A stored 0 also gives
        // 0 instead of wrapping round to 255.
        p.Konec = konec != 0 ? uint8_t(konec - 1) : 0;
        s.Skip(3);
        Cesty.push_back(p);
    }
}

void tPlocha0::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

// Cesty is not copied: a join also needs the path's kr to name this area, and the paths of the
// source name the source. A source that is not an area gives only what the base class takes.
void tPlocha0::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    const auto* p = dynamic_cast<const tPlocha0*>(source);
    if (!p) return;
    Dosah = p->Dosah;
    Material->Assign(p->Material.get());
    Srafovani->Assign(p->Srafovani.get());
}

// The joins refer to paths by id, so they have to follow when elements get new numbers.
void tPlocha0::PrecislujPodle(const tPrecislovaniId& aMapa) {
    tLomenice::PrecislujPodle(aMapa);
    PrecislujPripojeni(Cesty, aMapa);
}

// Points on the pieces get kat 2 whatever the base class set; points of the boundary keep theirs.
tBodCary tPlocha0::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b = tLomenice::DejBodCary(cara, poradi);
    if (cara > 0) b.kat = 2;
    return b;
}

tKomunikace0* tPlocha0::NajdiCestu(int32_t cislo) const { return NajdiKomunikaci(Rodic(), cislo); }

// ---- crossings with the boundary ----

bool tPlocha0::PrusecikLokalne(const tVrchol& E, const tVrchol& I, tBod& p, int32_t& poradi, double& t) const {
    if (fCary.empty() || fCary.front().PocetVrcholu() < 2) return false;
    double ex = E.xx - X, ey = E.yy - Y, ix = I.xx - X, iy = I.yy - Y;
    RotatePoint(ex, ey, -Uhel);
    RotatePoint(ix, iy, -Uhel);
    const tVrcholyCary& v = fCary.front().Vrcholy;
    const size_t n = v.size();
    double nejlepsi = 1e20;
    bool nasel = false;
    for (size_t i = 0; i < n; ++i) {
        const tVrchol& a = v[i];
        // The modulo closes the outline: the last edge runs from the last vertex back to vertex 0.
        const tVrchol& b = v[(i + 1) % n];
        double x, y, t1, t2;
        if (!IntersectSegments(a.xx, a.yy, b.xx, b.yy, ix, iy, ex, ey, x, y, &t1, &t2, true)) continue;
        if (t1 < 0 || t1 > 1 || !(t2 > 1)) continue;
        const double d = std::hypot(x - ex, y - ey);
        if (d < nejlepsi) {
            nejlepsi = d;
            p = {x, y};
            poradi = int32_t(i);
            t = t1;
            nasel = true;
        }
    }
    return nasel;
}

// The same search with the result in absolute coordinates: turned by Uhel first and shifted after,
// the reverse of the way in. A miss leaves prusecik unchanged.
bool tPlocha0::PRUSECIKSPLOCHOU(const tVrchol& E, const tVrchol& I, tVrchol& prusecik, int32_t& poradi,
                                double& PoziceNaUsecce) const {
    tBod p;
    if (!PrusecikLokalne(E, I, p, poradi, PoziceNaUsecce)) return false;
    RotatePoint(p.xx, p.yy, Uhel);
    prusecik = {p.xx + X, p.yy + Y, 0};
    return true;
}

// ---- joins ----

void tPlocha0::PRIPOJCESTU(int32_t cislo, uint8_t kon, tKomunikace0* co, bool propocist) {
    if (!co || kon > 1) return;
    double klic = 0;
    for (const bool levy : {true, false}) {
        double ex, ey, ix, iy;
        if (!co->DejKonecKomunikace(kon, levy, ex, ey, ix, iy)) return;
        tVrchol p;
        int32_t poradi;
        double t;
        if (!PRUSECIKSPLOCHOU({ex, ey, 0}, {ix, iy, 0}, p, poradi, t)) return;
        if (!levy) klic = poradi + t;
    }
    if (NajdiPripojeni(Cesty, cislo, kon) != Cesty.end()) return;
    VlozPripojeniPodleKlice(Cesty, {cislo, kon, klic});
    co->kr[kon] = IdPrvku();
    if (propocist) PROPOCTI();
}

// Works without the path object too: the record goes and only the reset of kr is skipped. Callers
// removing several joins pass propocist false and recompute once at the end.
void tPlocha0::ODPOJCESTU(int32_t cislo, uint8_t kon, tKomunikace0* co, bool propocist) {
    if (OdeberPripojeni(Cesty, cislo, kon) && propocist) PROPOCTI();
    if (co && kon <= 1) co->kr[kon] = 0;
}

// Rebuilds the pieces from Cesty. Records whose path is not found or whose sides no longer both
// cross the boundary are dropped, and the rest are sorted along it. Afterwards Cesty[k] belongs to
// the piece fCary[k + 1], which JEKOMUNIKACEPRODLOUZENA relies on.
void tPlocha0::PROPOCTI() {
    if (fCary.size() > 1) fCary.resize(1);
    if (fCary.empty()) return;
    struct tPolozka {
        double KlicR, KlicL;
        tBod pR, pL;
        tPripojeniCesty Zaznam;
    };
    std::vector<tPolozka> polozky;
    polozky.reserve(Cesty.size());
    // a path end joins once; a record repeated in a file would give its
    // pieces again and again (each up to the whole boundary), so it goes
    std::set<std::pair<int32_t, uint8_t>> vzate;
    for (const tPripojeniCesty& z : Cesty) {
        tKomunikace0* c = NajdiCestu(z.Cislo);
        if (!c || z.Konec > 1 || !vzate.insert({z.Cislo, z.Konec}).second) continue;
        double lx, ly, lix, liy, rx, ry, rix, riy;
        if (!c->DejKonecKomunikace(z.Konec, true, lx, ly, lix, liy) ||
            !c->DejKonecKomunikace(z.Konec, false, rx, ry, rix, riy))
            continue;
        tPolozka p{0, 0, {}, {}, z};
        int32_t sL, sR;
        double tL, tR;
        if (!PrusecikLokalne({lx, ly, 0}, {lix, liy, 0}, p.pL, sL, tL) ||
            !PrusecikLokalne({rx, ry, 0}, {rix, riy, 0}, p.pR, sR, tR))
            continue;
        p.KlicL = sL + tL;
        p.KlicR = sR + tR;
        polozky.push_back(p);
    }
    std::stable_sort(polozky.begin(), polozky.end(), [](const tPolozka& a, const tPolozka& b) { return a.KlicR < b.KlicR; });
    Cesty.clear();
    for (const tPolozka& p : polozky) Cesty.push_back(p.Zaznam);

    // A copy, because adding the pieces to fCary may move its lines in memory and a reference
    // would dangle.
    const tVrcholyCary hranice = fCary.front().Vrcholy;
    const int32_t n = int32_t(hranice.size());
    const size_t N = polozky.size();
    // Piece k runs from the left side of path k to the right side of the next one, the last piece
    // ending at path 0. With a single path the next one is the path itself.
    for (size_t k = 0; k < N; ++k) {
        const size_t dalsi = (k + 1) % N;
        std::vector<tVrchol> usek;
        usek.reserve(size_t(n) + 2);
        usek.push_back({polozky[k].pL.xx, polozky[k].pL.yy, 0});
        // The whole part of a key is the edge number, so the vertices strictly between two
        // crossings are b + 1 to e.
        const int32_t b = int32_t(polozky[k].KlicL), c = int32_t(polozky[k].KlicR), e = int32_t(polozky[dalsi].KlicR);
        auto kopiruj = [&](int32_t od, int32_t po) {
            for (int32_t i = std::max(od, 0); i <= std::min(po, n - 1); ++i) usek.push_back(hranice[size_t(i)]);
        };
        // Only the last piece can pass vertex 0. On a square with one path, right at 0.4 and left
        // at 0.6, b, c and e are all 0 and the piece takes vertices 1, 2, 3, 0. If a path itself
        // spans vertex 0, say right 3.8 and left 0.2, and the next right is at 0.6, then b = 0 is
        // below c = 3 and no vertex is copied.
        if (dalsi == 0 && (e < b || (e == b && b >= c))) {
            kopiruj(b + 1, n - 1);
            kopiruj(0, e);
        } else {
            kopiruj(b + 1, e);
        }
        usek.push_back({polozky[dalsi].pR.xx, polozky[dalsi].pR.yy, 0});
        VytvorCaru(int32_t(usek.size()), usek.data(), kTypCaryUseku);
    }
}

// Gives the absolute points where the path's two sides meet the boundary, read back from the
// pieces. False when the end is not joined or has no piece.
bool tPlocha0::JEKOMUNIKACEPRODLOUZENA(int32_t cislo, uint8_t kon, double& lx, double& ly, double& px,
                                       double& py) const {
    const auto it = NajdiPripojeni(Cesty, cislo, kon);
    if (it == Cesty.end()) return false;
    const int k = int(it - Cesty.begin());
    const int useku = DejPocetCar() - 1;
    if (k >= useku) return false;
    const tVrchol& l = fCary[size_t(k) + 1].Vrcholy.front();
    // The right side is the end of the piece before. For path 0 that is the last piece: with three
    // paths, fCary[3].
    const tVrchol& p = fCary[size_t(k == 0 ? useku : k)].Vrcholy.back();
    lx = l.xx;
    ly = l.yy;
    px = p.xx;
    py = p.yy;
    RotatePoint(lx, ly, Uhel);
    RotatePoint(px, py, Uhel);
    lx += X;
    ly += Y;
    px += X;
    py += Y;
    return true;
}

void tPlocha0::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    // A freshly inserted area drops its records without touching any path's kr.
    if (TypZmeny == tTypZmeny::chVlozil) {
        Cesty.clear();
        return;
    }
    if (TypZmeny == tTypZmeny::chNovy) return;
    tProjektZaklad* pr = DejProjekt();
    const auto prekresli = qScopeGuard([pr] {
        if (pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
    });
    // A copy, since the loop removes records from Cesty.
    const std::vector<tPripojeniCesty> puvodni = Cesty;
    for (const tPripojeniCesty& z : puvodni) {
        if (tKomunikace0* c = NajdiCestu(z.Cislo))
            ODPOJCESTU(z.Cislo, z.Konec, c, false);
        else
            std::erase(Cesty, z);
    }
    tPrvky* seznam = Rodic();
    // When the area is being deleted or a change is just starting, the joins are only released,
    // and PROPOCTI then leaves the bare boundary.
    if (seznam && TypZmeny != tTypZmeny::chMazani && TypZmeny != tTypZmeny::chZacinaMenit) {
        // Only a path whose end lies within reach of the outline can join.
        tBoundingBox okoli;
        okoli.SetPoint(float(GetX()), float(GetY()));
        for (int16_t c = 0; c < DejPocetCar(); ++c)
            for (int32_t i = 0, n = DejPocetBodu(c); i < n; ++i) {
                const tBod b = DejAbsBodCary(c, i);
                okoli.AddPoint(float(b.xx), float(b.yy));
            }
        okoli.Enlarge(float(std::fabs(Dosah) + 0.01));
        // (among the paths and streams alone: the whole list's grid answers
        // every plant within fifty metres)
        const std::vector<int32_t> blizke = seznam->NajdiVOblasti(okoli, &JeKomunikace);
        for (int32_t i : blizke) {
            tObjektQv* o = (*seznam)[i];
            if (!o || o == this || !SmiPripojit(o) || !o->JeViditelny(pr, nullptr)) continue;
            auto* c = dynamic_cast<tKomunikace0*>(o);
            if (!c) continue;
            // Only free ends are taken, so a path end held by another area stays with it.
            // Recomputing waits for the single call below.
            for (uint8_t kon = 0; kon < 2; ++kon)
                if (c->kr[kon] == 0 && c->PripojitKPlose(kon, this)) PRIPOJCESTU(c->IdPrvku(), kon, c, false);
        }
    }
    PROPOCTI();
}

// ---- drawing, area, perimeter ----

void tPlocha0::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    const bool useky = fCary.size() > 1 && !Sel;
    // The range of lines to draw: the pieces from 1 on, or the boundary alone.
    const size_t od = useky ? 1 : 0, po = useky ? fCary.size() : 1;
    UniBarvaBgra(Kde, DejKategorii(), nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        std::vector<tVectorD2> b;
        for (size_t c = od; c < po; ++c)
            WalkPolyline(&Kde, &b, 0, X, Y, Uhel, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary,
                         0, false, true, LineSegmentToOutline, 0);
        VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
    }
    for (size_t c = od; c < po; ++c)
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(),
                     fCary[c].tCary, 0, false, true, LineSegmentToCanvas, 0);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

bool tPlocha0::ZapornaPlocha() {
    return fCary.size() <= 1 ? tLomenice::ZapornaPlocha() : ZapornaPlochaCar(1, fCary.size());
}

// All pieces feed one accumulator, walked at the origin without rotation because the position does
// not affect the area.
double tPlocha0::SpocitejPlochu() {
    if (fCary.size() <= 1) return tLomenice::SpocitejPlochu();
    tVypocetPlochy a;
    for (size_t c = 1; c < fCary.size(); ++c)
        WalkPolyline(nullptr, &a, 0, 0, 0, 0, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, 0,
                     false, false, LineSegmentToArea, 0);
    return a.DEJPLOCHU();
}

// With pieces present, the openings taken by the paths are not walked and so do not count in the
// length.
double tPlocha0::SpocitejDelku(bool ProstaDelka) {
    if (fCary.size() <= 1) return tLomenice::SpocitejDelku(ProstaDelka);
    tVypocetDelky d;
    for (size_t c = 1; c < fCary.size(); ++c)
        WalkPolyline(nullptr, &d, 0, 0, 0, 0, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, 0,
                     false, false, LineSegmentToLength, 0);
    return d.DEJDELKU();
}
