/*
 * Draws a pergola from one closed outline and keeps its height and two colours. In the plan the
 * outline goes through KresliObrysPrvku, which takes any polyline element; in 3D the same outline
 * supplies the posts and roof, drawn by the wall routine, and then a beam for each edge. Height
 * and base level are added up the same way for roof and beams, so the two have to change together.
 */
#include "elements/built/pergola.h"

#include <GL/gl.h>

#include <QScopeGuard>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/outline_walls_gl.h"

void KresliObrysPrvku(tLomenice& e, tPlatno& Kde, double ax, double ay, double au, int16_t aDruh) {
    if (!Kde.UniCanvas || e.Cary().empty()) return;
    const tLomenaCara& l = e.Cary().front();
    e.UniBarvaBgra(Kde, aDruh, nullptr, 0);
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    WalkPolyline(&Kde, nullptr, 0, ax, ay, e.Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, !e.Sel,
                 LineSegmentToCanvas, 0);
    // The qualified call bypasses virtual dispatch. A plain e.Zobraz would reach the element's own
    // override, which for the pergola calls this function again without end.
    if (e.Sel) e.tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

tPergola::tPergola(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tPergola::VratitVychoziTvar() { NovyCtverec3m(*this, 0xF009); }

void tPergola::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteByte(BarvaStrechy);
    s.WriteByte(BarvaKonstrukce);
}

void tPergola::Get(tStream& s) {
    tLomenice::Get(s);
    // A temporary pergola supplies the default, so the initialiser of Vyska stays the only place
    // where 2.5 is written.
    Vyska = ReadSizeOr(s, tPergola(nullptr).Vyska);  // one that is not a number takes the default
    BarvaStrechy = s.ReadByte();
    BarvaKonstrukce = s.ReadByte();
}

// The old record gives neither height nor frame colour, so both keep the values the object already
// has. Base is present only from version 130 on; reading it from an older file would eat into the
// data that follows.
void tPergola::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    s.ReadByte();
    BarvaStrechy = s.ReadByte();
    if (ii.OpeningVer >= 130) Base = ii.Souradnice(s.ReadInt16());
}

// Unlike a plain base copy, a source that is null or not a pergola changes nothing, not even the
// outline.
void tPergola::Assign(const tObjektQv* source) {
    const auto* p = dynamic_cast<const tPergola*>(source);
    if (!p) return;
    tLomenice::Assign(source);
    Vyska = p->Vyska;
    BarvaStrechy = p->BarvaStrechy;
    BarvaKonstrukce = p->BarvaKonstrukce;
}

uint16_t tPergola::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 38;
        auto* ja = const_cast<tPergola*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodPergola;
}

void tPergola::Zobraz(tPlatno& Kde, double ax, double ay, double au) { KresliObrysPrvku(*this, Kde, ax, ay, au, 38); }

void tPergola::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    const int n = DejPocetBodu(0);
    if (n < 2) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    // The base level counts only when the target has terrain; otherwise the pergola stands at
    // zero.
    const double zaklad = MaTeren(Kde) ? Base : 0;
    tMaterial konstrukce, strecha;
    konstrukce.SetBarva(BarvaKonstrukce, 0, 0);
    strecha.SetBarva(BarvaStrechy, 6, -10);  // slats: the sky shows between them
    const auto uklid = qScopeGuard([] { EnableTexturing(false); });
    // The wall routine works relative to the element, so the origin moves to its position; plan y
    // runs along negative z.
    glPushMatrix();
    glTranslated(X, 0, -Y);
    tParametryZdi p;
    p.PoziceX = X, p.PoziceY = Y;
    // The roof lies on top of the beams, which are 0.06 high and start at Vyska above the base:
    // with a base of 0.3 and height 2.5 the beams start at 2.8 and the roof is at 2.86.
    p.VyskaPlochy = Vyska + zaklad + 0.06;
    p.MaxVyskaStrany = zaklad + 0.06;
    p.Uhel = Uhel;
    p.Casti = kZdVrsek | kZdSloupky;
    p.SklonNeboOkraj = 25;
    p.PrumerSloupku = 0.08;
    p.DvoustrannyVrsek = true;
    // The parameters hold pointers to the two local materials, which must therefore outlive the
    // drawing call.
    p.MaterialSloupku = &konstrukce;
    p.MaterialVrsku = &strecha;
    p.RelVyska = zaklad;
    DrawOutlineWalls_GL(Kde, *this, p);
    // Must come before the beams: their points are absolute, and the shift would otherwise be
    // applied twice.
    glPopMatrix();
    konstrukce.mglPriprav(Kde);
    for (int i = 0; i < n; ++i) {
        // Joins each point to the one before it. Adding n keeps the index from going negative:
        // with four points, i = 0 gives 3, which is the closing edge.
        const tBod a = DejAbsBodCary(0, (i + n - 1) % n), b = DejAbsBodCary(0, i);
        DrawBeam(Kde, a.xx, a.yy, b.xx, b.yy, Vyska + zaklad, 0.06, 0.06, -1, -1, -1, 63, konstrukce.JeTextura(),
                 false);
    }
}
