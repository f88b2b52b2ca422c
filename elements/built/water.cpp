/*
 * Stores and draws three kinds of water with a closed outline: a pool, a fountain and a pond. The
 * pool is a flat area with a rim, drawn in the surface pass by KresliPlochuSOkrajem_GL; the
 * fountain is a walled basin, drawn in the body pass by KresliNadrz_GL; the pond fills its lines
 * as a ground area. Pool and fountain share the plan drawing, where the inner edge is the first
 * line of the element walked again with an inward offset. Each Put has a Get that must read the
 * same fields in the same order, apart from those that older file versions lack.
 */
#include "elements/built/water.h"

#include <GL/gl.h>

#include <QScopeGuard>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/outline_walls_gl.h"
#include "elements/built/path_base.h"
#include "elements/built/stream.h"
#include "elements/plants/ground_3d.h"

namespace {

constexpr int32_t kTypObrysu = 0xF00B;

/// Line 0 of the element walked into the OpenGL buffer at its position,
/// offset by aPosun (negative: inward of a closed outline).
void ObrysDoBufferu(const tLomenice& e, tmglDynAxyz_D& b, double aPosun) {
    // There must be at least one line here; the caller returns early on an element without lines.
    const tLomenaCara& l = e.Cary().front();
    WalkPolyline(nullptr, &b, 0, e.X, e.Y, e.Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, aPosun, false, true,
                 LineSegmentToBufferXZ, 0);
}

/// Area and perimeter as the info panel shows them for closed outlines.
QString PlochaAObvod(tLomenice& e) {
    return FormatCisla(QString::fromUtf8("plocha %.2f m²"), {e.SpocitejPlochu()}) + QStringLiteral(", ") +
           FormatCisla(QString::fromUtf8("obvod %.2f m"), {e.SpocitejDelku(false)});
}

}  // namespace

// Position and angle come from the caller, so the outline can be drawn away from the element's own
// X and Y. The line is walked coarsely only when aHruba is set and the element is selected.
void KresliObrysSOkrajem(tLomenice& e, tPlatno& Kde, double ax, double ay, double au, int16_t aDruh, double aOkraj,
                         bool aVnitrni, bool aHruba) {
    if (!Kde.UniCanvas || e.Cary().empty()) return;
    e.UniBarvaBgra(Kde, aDruh, nullptr, 0);
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    const tLomenaCara& l = e.Cary().front();
    const bool jemne = !(aHruba && e.Sel);
    WalkPolyline(&Kde, nullptr, 0, ax, ay, e.Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, jemne,
                 LineSegmentToCanvas, 0);
    // The inner edge is the same line moved inward by the rim width: a square of 3 by 3 with a rim
    // of 0.3 gets an inner square of 2.4 by 2.4.
    if (aVnitrni)
        WalkPolyline(&Kde, nullptr, 0, ax, ay, e.Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, -aOkraj, false,
                     jemne, LineSegmentToCanvas, 0);
    // The qualified name calls the base drawing directly. A virtual call would land in the
    // element's own Zobraz, which calls this function, and would never end.
    if (e.Sel) e.tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Fills the rim and the surface from two walks of one outline, at offset 0 and at minus aOkraj.
// With no rim both walks give the same shape and only the surface is drawn.
void KresliPlochuSOkrajem_GL(tPlatno& Kde, const tLomenice& e, double aOkraj, const tMaterial& aPlocha,
                             const tMaterial& aOkrajMat, double aStdHodnota, bool aTexturaOkraje) {
    if (e.Cary().empty()) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const auto konec = qScopeGuard([] { EnableTexturing(false); });
    tmglDynAxyz_D vnejsi;
    vnejsi.StdHodnota = aStdHodnota;
    ObrysDoBufferu(e, vnejsi, 0);
    tmglDynAxyz_D vnitrni;
    ObrysDoBufferu(e, vnitrni, -aOkraj);
    const bool teren = Kde.AktTeren != nullptr;
    const auto priprav = [&](const tMaterial& m, bool textura) {
        // When 3D is drawn as wire outlines, no material or texture is set, so the current drawing
        // state stays in force.
        if (Kde.Dratene3D_obrysy) return;
        m.mglPriprav(Kde);
        if (textura) TexGenGround(1, 0, 1, 0);
    };
    if (aOkraj > 0 && vnejsi.PocetBodu() >= 3) {
        // The rim band first: on a terrain the surface inside is laid just
        // above it, so the rim shows only around it.
        priprav(aOkrajMat, aTexturaOkraje);
        // On a terrain the whole outer area is laid, the part under the water included.
        if (teren) {
            DrawGroundAreaGL(Kde, vnejsi, 0);
        } else {
            // Off the terrain the rim and the water lie in one plane, so the inner outline is cut
            // out as a hole to keep them from overlapping. If it has fewer than three points there
            // is no hole and the rim fills the whole shape.
            const tmglDynAxyz_D* diry[1] = {&vnitrni};
            DrawTessPolygon(Kde, vnejsi, TVector3f{0, 1, 0}, diry, vnitrni.PocetBodu() >= 3 ? 1 : 0, false, nullptr,
                            nullptr, nullptr);
        }
    }
    // Without a usable inner outline only the rim remains.
    if (vnitrni.PocetBodu() < 3) return;
    priprav(aPlocha, true);
    // The lift of 0.003 puts the water above the rim area laid at 0; at equal height the two would
    // compete in the depth test. Without a rim nothing lies beneath and no lift is needed.
    if (teren)
        DrawGroundAreaGL(Kde, vnitrni, aOkraj > 0 ? 0.003 : 0);
    else
        DrawTessPolygon(Kde, vnitrni, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
}

// Draws a basin through the general outline walls. aVyskaSten is the top of the walls,
// aVyskaPlochy the level of the surface between them and aZaklad the height they start from.
void KresliNadrz_GL(tPlatno& Kde, const tLomenice& e, double aVyskaPlochy, double aVyskaSten, double aOkraj,
                    const tMaterial& aSteny, const tMaterial& aPlocha, double aZaklad) {
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    glTranslated(e.X, 0, -e.Y);
    tParametryZdi p;
    p.PoziceX = e.X, p.PoziceY = e.Y;
    p.VyskaPlochy = aVyskaPlochy;
    p.MaxVyskaStrany = aVyskaSten;
    p.Uhel = e.Uhel;
    p.Casti = kZdVrsek | kZdSteny | kZdLem | kZdPas;
    p.TypVrsku = 3;
    p.SklonNeboOkraj = aOkraj;
    // The parameters hold plain pointers, so both materials must live until the walls are drawn.
    // Everything but the top surface shares the wall material.
    p.MaterialSten = p.MaterialPasu = p.MaterialSloupku = p.MaterialLemu = p.MaterialDna = &aSteny;
    p.MaterialVrsku = &aPlocha;
    p.RelVyska = aZaklad;
    DrawOutlineWalls_GL(Kde, e, p);
}

// ---- pool ----

tBazen::tBazen(tProjektZaklad* pr)
    : tLomenice(pr), MaterialOkraje(std::make_unique<tMaterial>()), MaterialPlochy(std::make_unique<tMaterial>()) {
    MaterialOkraje->SetTextInt(9);
    MaterialPlochy->SetTextInt(10);
    VratitVychoziTvar();
}

tBazen::~tBazen() = default;

void tBazen::VratitVychoziTvar() {
    const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
    OdstranCary();
    VytvorCaru(4, v, kTypObrysu);
}

void tBazen::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(SirkaOkraje);
    MaterialOkraje->Put(s);
    MaterialPlochy->Put(s);
}

void tBazen::Get(tStream& s) {
    tLomenice::Get(s);
    SirkaOkraje =
        ReadSizeOrElse(s, [] { return tBazen(nullptr).SirkaOkraje; });  // one that is not a number takes the default
    MaterialOkraje->Get(s);
    if (LoadedFileVersion() >= 3392) MaterialPlochy->Get(s);  // older files: the default water
}

void tBazen::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    if (ii.OpeningVer >= 130) {
        MaterialOkraje->SetTextInt(s.ReadByte());
        // These three values are not used, but they must be read to leave the stream at the start
        // of what follows.
        s.ReadByte();
        s.ReadInt16();
        s.ReadInt16();
    }
}

// The old format keeps the rim width with the outline, so it is taken from the first line once the
// lines exist; an element without lines keeps its width.
void tBazen::ImportZeStareVerze_Loading() {
    if (!fCary.empty()) SirkaOkraje = fCary.front().Shift1;
}

// The type is tested before anything is copied, so a null or foreign source changes nothing.
void tBazen::Assign(const tObjektQv* source) {
    const auto* b = dynamic_cast<const tBazen*>(source);
    if (!b) return;
    tLomenice::Assign(source);
    SirkaOkraje = b->SirkaOkraje;
    MaterialOkraje->Assign(b->MaterialOkraje.get());
    MaterialPlochy->Assign(b->MaterialPlochy.get());
}

void tBazen::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialOkraje.get(), MaterialPlochy.get()}, *PouziteExtTextury);
}

uint16_t tBazen::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 47;
        // The area and length helper takes a non-const element, hence the cast in this const
        // method.
        info->Info1 = PlochaAObvod(*const_cast<tBazen*>(this));
    }
    return kKodBazen;
}

void tBazen::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    KresliObrysSOkrajem(*this, Kde, ax, ay, au, 47, SirkaOkraje, true, false);
}

void tBazen::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !Kde.Co.Contains(tZobrazitCast::zcPovrch)) return;
    KresliPlochuSOkrajem_GL(Kde, *this, SirkaOkraje, *MaterialPlochy, *MaterialOkraje, 0.005, false);
}

// ---- fountain ----

tKasna::tKasna(tProjektZaklad* pr)
    : tLomenice(pr), MaterialSten(std::make_unique<tMaterial>()), MaterialHladiny(std::make_unique<tMaterial>()) {
    MaterialSten->SetBarva(7, 0, 0);
    MaterialHladiny->SetBarva(1, 0, 0);
    VratitVychoziTvar();
}

tKasna::~tKasna() = default;

// Like the pool, the fountain starts from a default square, here made by a shared helper.
void tKasna::VratitVychoziTvar() { NovyCtverec3m(*this, kTypObrysu); }

void tKasna::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(SirkaOkraje);
    s.WriteDouble(OdKraje);
    MaterialSten->Put(s);
    MaterialHladiny->Put(s);
}

void tKasna::Get(tStream& s) {
    tLomenice::Get(s);
    // a size that is not a number or beyond any fountain takes its default
    tVychoziPrvek<tKasna> d;
    Vyska = ReadSizeOrElse(s, [&] { return d->Vyska; });
    SirkaOkraje = ReadSizeOrElse(s, [&] { return d->SirkaOkraje; });
    OdKraje = ReadSizeOrElse(s, [&] { return d->OdKraje; });
    if (LoadedFileVersion() >= 3392) {  // older files: the default materials
        MaterialSten->Get(s);
        MaterialHladiny->Get(s);
    }
}

void tKasna::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    // The height comes from a value the import has already read, not from the stream at this
    // point. Files up to 123 have it replaced by 0.8 at the end.
    Vyska = ii.Souradnice(ii.sy);
    if (ii.OpeningVer >= 130) {
        // Two unused bytes, read to reach the two numbers behind them.
        s.ReadByte();
        s.ReadByte();
        OdKraje = ii.Souradnice(s.ReadInt16());
        Base = ii.Souradnice(s.ReadInt16());
    }
    if (ii.OpeningVer <= 123) Vyska = 0.8;
}

void tKasna::Assign(const tObjektQv* source) {
    const auto* k = dynamic_cast<const tKasna*>(source);
    if (!k) return;
    tLomenice::Assign(source);
    Vyska = k->Vyska;
    SirkaOkraje = k->SirkaOkraje;
    OdKraje = k->OdKraje;
    MaterialSten->Assign(k->MaterialSten.get());
    MaterialHladiny->Assign(k->MaterialHladiny.get());
}

void tKasna::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialSten.get(), MaterialHladiny.get()}, *PouziteExtTextury);
}

uint16_t tKasna::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 20;
        info->Info1 = PlochaAObvod(*const_cast<tKasna*>(this));
    }
    return kKodKasna;
}

void tKasna::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    // The inner edge is drawn only for a rim wider than zero; otherwise it would repeat the outer
    // line.
    KresliObrysSOkrajem(*this, Kde, ax, ay, au, 20, SirkaOkraje, SirkaOkraje > 0, false);
}

void tKasna::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !JePruchodTeles(Kde)) return;
    // Base counts only on a terrain. With Vyska 0.8, OdKraje 0.1 and Base 0.2 the walls run from
    // 0.2 to 1.0 with the water at 0.9; without a terrain they run from 0 to 0.8 with the water at
    // 0.7.
    const double zaklad = MaTeren(Kde) ? Base : 0;
    KresliNadrz_GL(Kde, *this, Vyska + zaklad - OdKraje, Vyska + zaklad, SirkaOkraje, *MaterialSten, *MaterialHladiny,
                   zaklad);
}

// ---- pond ----

tJezirko::tJezirko(tProjektZaklad* pr) : tPlocha0(pr) {
    // Touches only the outline the base constructor may have made; front() on an empty list would
    // be undefined.
    if (!fCary.empty())
        for (tVrchol& v : fCary.front().Vrcholy) v.zp = 1;
    Material->SetTextInt(2);
}

void tJezirko::Put(tStream& s) const { tPlocha0::Put(s); }

void tJezirko::Get(tStream& s) {
    tPlocha0::Get(s);
    // This has to follow the base read, so that the default replaces whatever material that read
    // left.
    if (LoadedFileVersion() <= 3392) Material->SetTextInt(2);  // older files: always the default water
}

void tJezirko::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) { tPlocha0::ImportZeStareVerze_Get(s, ii); }

// Only a stream may be joined to a pond; a null pointer fails the cast and gives false.
bool tJezirko::SmiPripojit(tObjektQv* Prvek) const { return dynamic_cast<tPotok*>(Prvek) != nullptr; }

uint16_t tJezirko::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 4;
        info->KKat = 19;
        info->Info1 = PlochaAObvod(*const_cast<tJezirko*>(this));
    }
    return kKodJezirko;
}

void tJezirko::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !Kde.Co.Contains(tZobrazitCast::zcPovrch)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    tmglDynAxyz_D b;
    const size_t od = fCary.size() == 1 ? 0 : 1;
    for (size_t c = od; c < fCary.size(); ++c)
        WalkPolyline(&Kde, &b, 0, X, Y, Uhel, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, 0,
                     false, true, LineSegmentToBufferXZ, 0);
    // All the chosen lines have been gathered in one buffer and are filled together in a single
    // call.
    KresliPlochuZeme3D(Kde, Material.get(), b, 0, 1, 0);
}
