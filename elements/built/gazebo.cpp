/*
 * Keeps, stores and draws a pavilion on the outline of its base class. The plan draws the outline
 * and then the wall objects. In 3D the floor belongs to the surface pass and the rest to the body
 * pass, where the shape is described in one tParametryZdi and handed to DrawOutlineWalls_GL, after
 * which the wall objects draw themselves. Heights are kept relative to the base and raised by it
 * only while drawing with a terrain.
 */
#include "elements/built/gazebo.h"

#include <GL/gl.h>

#include <QScopeGuard>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "elements/built/building.h"
#include "elements/built/built_services.h"
#include "elements/built/outline_walls_gl.h"
#include "elements/built/pergola.h"
#include "elements/built/wall_objects.h"

tAltan::tAltan(tProjektZaklad* pr)
    : tLomenice(pr),
      MaterialSten(std::make_unique<tMaterial>()),
      MaterialStrechy(std::make_unique<tMaterial>()),
      MaterialPodlahy(std::make_unique<tMaterial>()),
      ObjektyNaZdi(std::make_unique<tObjektyNaZdi>()) {
    MaterialSten->SetBarva(15, 7, 0);
    MaterialStrechy->SetBarva(4, 0, 0);
    MaterialPodlahy->SetTextInt(5);
    // The default outline is set last, when the materials and the wall objects already exist.
    VratitVychoziTvar();
}

tAltan::~tAltan() = default;

void tAltan::PoObraceniObrysu() {
    if (ObjektyNaZdi) ObjektyNaZdi->PoObraceniObrysu(*this);
}

void tAltan::VratitVychoziTvar() { NovyCtverec3m(*this, 0xF009); }

void tAltan::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(VyskaSten);
    MaterialSten->Put(s);
    MaterialStrechy->Put(s);
    MaterialPodlahy->Put(s);
    // The overhang and the wall objects stand at the end, behind the materials; Get reads them in
    // this order and leaves them out for older files.
    s.WriteDouble(PresahStrechy);
    ObjektyNaZdi->Put(s);
}

void tAltan::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a size that is not a number or beyond any gazebo takes its default
    tVychoziPrvek<tAltan> d;
    Vyska = ReadSizeOrElse(s, [&] { return d->Vyska; });
    VyskaSten = ReadSizeOrElse(s, [&] { return d->VyskaSten; });
    MaterialSten->Get(s);
    MaterialStrechy->Get(s);
    MaterialPodlahy->Get(s);
    // Files up to 278 hold no overhang. Reading one would shift everything behind it, so the fixed
    // 0.3 is used.
    PresahStrechy = v > 278 ? ReadSizeOrElse(s, [&] { return d->PresahStrechy; }) : 0.3;
    // For files before 4033 the wall objects are left as they were before the call.
    if (v >= 4033) ObjektyNaZdi->Get(s);
}

void tAltan::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    // The old sizes are crossed compared with the garden wall: here sx is the height of the walls
    // and sy the full height.
    VyskaSten = ii.Souradnice(ii.sx);
    Vyska = ii.Souradnice(ii.sy);
    // The roof comes before the walls here, unlike in Put. The old format gives one byte for each
    // colour; the other two arguments match those in the constructor.
    MaterialStrechy->SetBarva(s.ReadByte(), 0, 0);
    MaterialSten->SetBarva(s.ReadByte(), 7, 0);
    MaterialPodlahy->SetTextInt(s.ReadByte());
    if (ii.OpeningVer >= 130) Base = ii.Souradnice(s.ReadInt16());
}

void tAltan::Assign(const tObjektQv* source) {
    const auto* a = dynamic_cast<const tAltan*>(source);
    // The type is tested first, so a null source or one of another class changes nothing, not even
    // the base part.
    if (!a) return;
    tLomenice::Assign(source);
    Vyska = a->Vyska;
    VyskaSten = a->VyskaSten;
    MaterialSten->Assign(a->MaterialSten.get());
    MaterialStrechy->Assign(a->MaterialStrechy.get());
    MaterialPodlahy->Assign(a->MaterialPodlahy.get());
    PresahStrechy = a->PresahStrechy;
    ObjektyNaZdi->KopirujOd(*a->ObjektyNaZdi);
}

void tAltan::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (!PouziteExtTextury) return;
    tMaterial::PridejPouziteExtTextury({MaterialSten.get(), MaterialStrechy.get(), MaterialPodlahy.get()},
                                       *PouziteExtTextury);
    ObjektyNaZdi->DejExterniTextury(*PouziteExtTextury);
}

uint16_t tAltan::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 37;
        auto* ja = const_cast<tAltan*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodAltan;
}

void tAltan::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty()) return;
    KresliObrysPrvku(*this, Kde, ax, ay, au, 37);
    // The colour is set again after the outline because the wall objects take a different last
    // argument than KresliObrysPrvku was given.
    UniBarvaBgra(Kde, 37, nullptr, 50);
    ObjektyNaZdi->Zobraz(Kde, *this, 1.0, 1.0, Sel);
}

void tAltan::Zobraz_GL(tPlatno& Kde) {
    // Fewer than three points enclose no area, so there is neither a floor nor a roof to draw.
    if (fCary.empty() || DejPocetBodu(0) < 3) return;
    const bool teren = MaTeren(Kde);
    const double zaklad = teren ? Base : 0;
    // The floor has its own pass and must come before the test for the body pass, which would
    // return first. It is also drawn before the matrix is moved.
    if (Kde.Co.Contains(tZobrazitCast::zcPovrch)) KresliPodlahu_GL(Kde, *this, *MaterialPodlahy, zaklad, teren, 0);
    if (!JePruchodTeles(Kde)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    // p keeps only a pointer to this local material, so it has to outlive the call to
    // DrawOutlineWalls_GL.
    tMaterial sloupky;
    sloupky.SetBarva(7, 0, 0);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    glTranslated(X, 0, -Y);
    tParametryZdi p;
    p.PoziceX = X, p.PoziceY = Y;
    // With a base of 0.5 on a terrain, the default heights of 2.5 and 1 become levels 3 and 1.5.
    // Without a terrain they stay 2.5 and 1.
    p.VyskaPlochy = Vyska + zaklad;
    p.MaxVyskaStrany = VyskaSten + zaklad;
    p.Uhel = Uhel;
    // A wall height of 0 or less leaves out the wall part, while the posts and the roof remain.
    p.Casti = kZdVrsek | kZdSloupky | (VyskaSten > 0 ? kZdSteny : 0);
    p.TypVrsku = 2;
    p.Presah = PresahStrechy;
    p.SklonNeboOkraj = 25;
    p.PrumerSloupku = 0.08;
    p.DvoustranneSteny = p.DvoustrannyVrsek = true;
    p.MaterialSten = p.MaterialPasu = MaterialSten.get();
    p.MaterialSloupku = &sloupky;
    p.MaterialVrsku = p.MaterialLemu = MaterialStrechy.get();
    p.MaterialDna = MaterialPodlahy.get();
    p.ObjektyNaZdi = ObjektyNaZdi.get();
    p.RelVyska = zaklad;
    DrawOutlineWalls_GL(Kde, *this, p);
    // Here the base and the wall height go in separately, not added up as in p. AktTeren is
    // dereferenced only when MaTeren has said yes.
    ObjektyNaZdi->Zobraz_GL(Kde, *this, *MaterialSten, zaklad, teren ? TerenStaveb().MinZ(*Kde.AktTeren) : 0, VyskaSten,
                            0, true);
}
