/*
 * Draws two elements laid along a polyline: a trellis of upright panels between round posts, and a
 * plot boundary with a name, colours and hatching. Both walk their first line on the plan, while
 * in 3D they cut each edge into pieces that follow the terrain and look up the ground height at
 * the ends of every piece. Their Put and Get have to stay in step, with the file version deciding
 * which older layout is read.
 */
#include "elements/built/trellis.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_cylinder_batch.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/opacity_guard.h"
#include "canvas/point_buffers.h"
#include "canvas/polyline_draping.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/area_hatching.h"
#include "document/drawing_settings.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"

namespace {

// The limits are tested on the square around the circle, so a circle partly in view is still drawn
// whole.
void Kruh(tPlatno& Kde, double x, double y, double r) {
    if (Kde.ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r)) return;
    Kde.UniCanvas->Ellipse(x - r, y - r, x + r, y + r);
}

// Called for each segment and marks its end point; Zobraz marks the first vertex itself. A trellis
// of three points thus gets two circles here and one there.
void UsekTrelaze(tPlatno* Kde, void*, int, double x1, double y1, double x2, double y2) {
    if (!Kde->ObdelnikJeMimoLimity(x1, y1, x2, y2)) Kde->UniCanvas->Line(x1, y1, x2, y2);
    Kruh(*Kde, x2, y2, 0.05);
}

}  // namespace

// ---- tTrelaz ----

tTrelaz::tTrelaz(tProjektZaklad* pr) : tLomenice(pr), Material(std::make_unique<tMaterial>()) {
    Material->SetBarva(7, 7, 15);
    VratitVychoziTvar();
}

tTrelaz::~tTrelaz() = default;

void tTrelaz::VratitVychoziTvar() { NovaCara3m(*this, 0xF001); }

void tTrelaz::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    Material->Put(s);
}

void tTrelaz::Get(tStream& s) {
    tLomenice::Get(s);
    Vyska = ReadSizeOr(s, tTrelaz(nullptr).Vyska);  // one that is not a number takes the default
    Material->Get(s);
    // Replaces the scale just read, so this has to come after the material is read.
    if (LoadedFileVersion() < 3370) Material->Meritko = 15;
}

void tTrelaz::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    // The byte is not used but has to be taken, since the colour index follows it.
    s.ReadByte();
    Material->SetBarva(s.ReadByte(), 7, 0);
}

void tTrelaz::Assign(const tObjektQv* source) {
    if (!source) return;
    tLomenice::Assign(source);
    // Another kind of polyline is accepted as a source: its shared part has been copied by now,
    // and the trellis's own fields stay as they are.
    const auto* t = dynamic_cast<const tTrelaz*>(source);
    if (!t) return;
    Vyska = t->Vyska;
    // The contents are copied, not the pointer, so each trellis keeps a material of its own.
    Material->Assign(t->Material.get());
}

void tTrelaz::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

uint16_t tTrelaz::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 7;
        info->KKat = 39;
    }
    return kKodTrelaz;
}

void tTrelaz::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty() || fCary.front().Vrcholy.empty()) return;
    const tLomenaCara& l = fCary.front();
    UniBarvaBgra(Kde, 39, nullptr, 0);
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    // A selected trellis is drawn as a plain line with the selection marks, without the post
    // circles.
    if (Sel) {
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToCanvas, 0);
        tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
        return;
    }
    // Vertices are relative to the element's point: they are turned first and then moved to ax,
    // ay. In the other order they would turn around the drawing's origin.
    double x0 = l.Vrcholy.front().xx, y0 = l.Vrcholy.front().yy;
    RotatePoint(x0, y0, Uhel + au);
    Kruh(Kde, x0 + ax, y0 + ay, 0.05);
    WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 UsekTrelaze, 0);
}

void tTrelaz::Zobraz_GL(tPlatno& Kde) {
    const int n = DejPocetBodu(0);
    if (!JePruchodTeles(Kde) || n < 2) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    const bool teren = MaTeren(Kde);
    tDavkaValcu sloupky;  // the posts in one draw after the panels
    // Draws the panel of one piece and adds the post at its start, so a post also stands wherever
    // the terrain splits an edge.
    auto kus = [&](const tDrapedPiece& p, void*) {
        double ax = p.x1, ay = p.y1, bx = p.x2, by = p.y2;
        // The panel is shortened at both ends to leave room for the posts: a piece 2 m long gets a
        // panel of 1.938 m.
        MovePointAlongVector(p.x2 - p.x1, p.y2 - p.y1, ax, ay, 0.031);
        MovePointAlongVector(p.x1 - p.x2, p.y1 - p.y2, bx, by, 0.031);
        double hA = 0, hB = 0;
        if (teren) {
            tTrCache tr;
            // Without a ground height at either end the whole piece is left out, its post
            // included.
            if (!VyskaTerenu(Kde, ax, ay, tr, hA) || !VyskaTerenu(Kde, bx, by, tr, hB)) return;
            hA += 0.01;
            hB += 0.01;
        }
        Material->mglPriprav(Kde);
        EnableTexturing(true);
        // Generated from the direction of the piece, so the texture runs along the panel whichever
        // way it faces.
        TexGenWall(p.x2 - p.x1, p.y2 - p.y1, 1, 0);
        // The top edge is measured from the ground at each end, so on a slope it runs parallel to
        // the bottom one.
        SvislyPanel3D(Kde, ax, ay, bx, by, hA, hB, hA + Vyska, hB + Vyska);
        PridejKulatySloupek3D(Kde, sloupky, p.x1, p.y1, 0, 0.03, Vyska + 0.05, true);
    };
    for (int i = 1; i < n; ++i) {
        const tBod ab[2] = {DejAbsBodCary(0, i - 1), DejAbsBodCary(0, i)};
        DrapePolylineOnTerrain(Kde, 2, ab, kus, nullptr);
    }
    // Each piece adds its starting post alone, so the last vertex needs one here. On flat ground
    // three vertices give two posts from the pieces and the third from this call.
    const tBod k = DejAbsBodCary(0, n - 1);
    PridejKulatySloupek3D(Kde, sloupky, k.xx, k.yy, 0, 0.03, Vyska + 0.05, true);
    KresliKulateSloupky3D(Kde, sloupky, 8);
}

// ---- tHranice ----

tHranice::tHranice(tProjektZaklad* pr)
    : tLomenice(pr), Jmeno(QString::fromUtf8("Pozemek")), Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    VratitVychoziTvar();
}

tHranice::~tHranice() = default;

void tHranice::VratitVychoziTvar() {
    // A square of 5 by 5 m centred on the element's point, an area of 25 m².
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    // The old lines go first, so a reset leaves the square as the single line.
    OdstranCary();
    VytvorCaru(4, v, 0xF00B);
}

void tHranice::Put(tStream& s) const {
    tLomenice::Put(s);
    WriteStringToStream(s, Jmeno);
    s.WriteInt32(int32_t(BarvaMonitorBgra));
    s.WriteInt32(int32_t(BarvaTiskarnaBgra));
    Srafovani->Put(s);
}

void tHranice::Get(tStream& s) {
    tLomenice::Get(s);
    Jmeno = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // From this version on the colours are stored as whole 32-bit values; older files hold them in
    // the palette form, which has its own reader.
    if (LoadedFileVersion() >= 5075) {
        BarvaMonitorBgra = TAlphaColor(s.ReadInt32());
        BarvaTiskarnaBgra = TAlphaColor(s.ReadInt32());
    } else {
        BarvaMonitorBgra = ReadPaletteColorFromStream(s);
        BarvaTiskarnaBgra = ReadPaletteColorFromStream(s);
    }
    // Older files hold no hatching, so nothing may be read for it; it is cleared instead, in case
    // the object had some before.
    if (LoadedFileVersion() >= 5238)
        Srafovani->Get(s);
    else
        Srafovani->Nuluj();
}

void tHranice::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    Jmeno = ReadKamenickyShortStringFromStream(s, 30);
    CaraBgra.BarvaBgra = ReadPaletteColorFromStream(s);
    // Files up to 151 do not have these two bytes; the boundary then keeps the colours it already
    // had.
    if (ii.OpeningVer > 151) {
        BarvaMonitorBgra = PaletaBgra[s.ReadByte()];
        BarvaTiskarnaBgra = PaletaBgra[s.ReadByte()];
    }
}

void tHranice::Assign(const tObjektQv* source) {
    if (!source) return;
    tLomenice::Assign(source);
    const auto* h = dynamic_cast<const tHranice*>(source);
    if (!h) return;
    Jmeno = h->Jmeno;
    BarvaMonitorBgra = h->BarvaMonitorBgra;
    BarvaTiskarnaBgra = h->BarvaTiskarnaBgra;
    Srafovani->Assign(h->Srafovani.get());
}

uint16_t tHranice::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 40;
        // The measuring methods are not const, though WhoAmI is.
        auto* ja = const_cast<tHranice*>(this);
        info->Info1 = Jmeno;
        info->Info2 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(true)});
    }
    return kKodHranice;
}

void tHranice::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    const tLomenaCara& l = fCary.front();
    UniBarvaBgra(Kde, 40, nullptr, 0);
    // Hatching comes before the outline, so the boundary line stays on top.
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        VykresliSrafy(Kde, 0, 0, Srafovani.get());
    }
    cv->Brush.SetStyle(tUniBrush::bsClear);
    WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, !Sel,
                 LineSegmentToCanvas, 0);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tHranice::Zobraz_GL(tPlatno& Kde) {
    if (!Kde.Co.Contains(tZobrazitCast::zcPovrch) || fCary.empty()) return;
    const TAlphaColor barva = Kde.Tisk ? BarvaTiskarnaBgra : BarvaMonitorBgra;
    // A colour of 0 turns the boundary off in 3D, outline included. Screen and print have separate
    // colours, so it can show in one and not in the other.
    if (barva == 0) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const tLomenaCara& l = fCary.front();
    tmglDynAxyz_D obrys;
    obrys.StdHodnota = 0.004;
    WalkPolyline(&Kde, &obrys, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToBufferXZ, 0);
    if (obrys.PocetBodu() < 2) return;
    const tVykres* v = NastaveniVykresu(DejProjekt());
    if (v && v->VybarvitHranicePozemku) {
        if (!Kde.Dratene3D_obrysy) SetGlColourBgra(Kde, barva);
        // On terrain the filled plot is handed over to be laid on the ground; without it a flat
        // polygon facing up is enough.
        if (MaTeren(Kde))
            TerenStaveb().PridejPlochuNaTeren_GL(*Kde.AktTeren, Kde, obrys);
        else
            DrawTessPolygon(Kde, obrys, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
        return;
    }
    // The outline takes a palette colour; the boundary's own colour just decided above whether to
    // draw at all.
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[8]);
    if (!MaTeren(Kde)) {
        DrawPolyline3d(Kde, obrys, true);
        return;
    }
    const int n = obrys.PocetBodu();
    const TVector3d* b = obrys.Body();
    tTrCache tr;
    auto kus = [&](const tDrapedPiece& p, void*) {
        double h1, h2;
        // A piece with no ground under one of its ends is skipped, and the rest of the boundary is
        // still drawn.
        if (!VyskaTerenu(Kde, p.x1, p.y1, tr, h1) || !VyskaTerenu(Kde, p.x2, p.y2, tr, h2)) return;
        glBegin(GL_LINES);
        // Raised by 1 cm so the line does not sink into the ground surface.
        glVertex3d(p.x1, h1 + 0.01, -p.y1);
        glVertex3d(p.x2, h2 + 0.01, -p.y2);
        glEnd();
    };
    // Starting from the last point closes the boundary: with n = 4 the edges are 3-0, 0-1, 1-2 and
    // 2-3.
    for (int i = 0; i < n; ++i) {
        const TVector3d& a = b[(i + n - 1) % n];
        // The buffer holds plan y as -Z, while draping works in plan coordinates, so the sign is
        // turned back.
        const tBod ab[2] = {{a.X, -a.Z}, {b[i].X, -b[i].Z}};
        DrapePolylineOnTerrain(Kde, 2, ab, kus, nullptr);
    }
}
