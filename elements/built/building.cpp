/*
 * Stores, loads, imports and draws a building: an outline with four materials, roof settings, plan
 * hatching and wall objects. The constructor creates these owned parts, and loading, copying and
 * drawing use them without a null check. The plan is painted from hatching up to wall objects. In
 * 3D, the current pass and the presence of a terrain decide whether the floor, the body or both
 * are drawn, and one base height is shared by floor, walls and wall objects.
 */
#include "elements/built/building.h"

#include <GL/gl.h>

#include <QScopeGuard>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/roof_faces.h"
#include "canvas/opacity_guard.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/outline_walls_gl.h"
#include "elements/built/pergola.h"
#include "elements/built/wall_objects.h"

namespace {

std::unique_ptr<tMaterial> Barva(uint8_t b) {
    auto m = std::make_unique<tMaterial>();
    m->SetBarva(b, 0, 0);
    return m;
}

// Ctx must be the tmglDynAxyz_D given to WalkPolyline, as the cast is unchecked. Only plan
// coordinates arrive here, so the points take the buffer's default height.
void UsekDoBufferu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<tmglDynAxyz_D*>(Ctx);
    b->LineToXZ(x1, y1);
    b->LineToXZ(x2, y2);
}

}  // namespace

tStavba::tStavba(tProjektZaklad* pr)
    : tLomenice(pr),
      MaterialSten(Barva(7)),
      MaterialStrechy(Barva(4)),
      MaterialPodbiti(Barva(7)),
      MaterialPodlahy(Barva(7)),
      ObjektyNaZdi(std::make_unique<tObjektyNaZdi>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    // Inside a constructor the virtual call runs this class's version, so a derived class has to
    // set its own shape.
    VratitVychoziTvar();
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
tStavba::~tStavba() = default;

void tStavba::PoObraceniObrysu() {
    if (ObjektyNaZdi) ObjektyNaZdi->PoObraceniObrysu(*this);
}

void tStavba::VratitVychoziTvar() { NovyCtverec3m(*this, 0xF00B); }

// The order is the file format and must match Get step by step. The roof material goes before the
// wall material.
void tStavba::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(SklonStrechy);
    s.WriteByte(TypStrechy);
    MaterialStrechy->Put(s);
    MaterialSten->Put(s);
    s.WriteDouble(PresahStrechy);
    s.WriteDouble(TloustkaStrechy);
    ObjektyNaZdi->Put(s);
    MaterialPodbiti->Put(s);
    MaterialPodlahy->Put(s);
    Srafovani->Put(s);
}

void tStavba::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a size that is not a number or beyond any building takes its default
    tVychoziPrvek<tStavba> d;
    Vyska = ReadSizeOrElse(s, [&] { return d->Vyska; });
    SklonStrechy = ReadSizeOrElse(s, [&] { return d->SklonStrechy; });
    TypStrechy = s.ReadByte();
    // Files up to version 328 hold a single colour byte for each of these two materials, roof
    // first.
    if (v > 328) {
        MaterialStrechy->Get(s);
        MaterialSten->Get(s);
    } else {
        MaterialStrechy->SetBarva(s.ReadByte(), 0, 0);
        MaterialSten->SetBarva(s.ReadByte(), 0, 0);
    }
    // An older file gets fixed values that differ from those of a new building: an overhang of 0.3
    // instead of 0.5, and a thickness of 0 instead of 0.05.
    PresahStrechy = v > 278 ? ReadSizeOrElse(s, [&] { return d->PresahStrechy; }) : 0.3;
    TloustkaStrechy = v >= 4531 ? ReadSizeOrElse(s, [&] { return d->TloustkaStrechy; }) : 0;
    // Each block is read only from the version that has it, in the order of Put; otherwise the
    // part stays as it was. Version 4000, for example, reads the wall objects and MaterialPodbiti
    // but leaves MaterialPodlahy and the hatching untouched.
    if (v >= 3511) ObjektyNaZdi->Get(s);
    if (v >= 3523) MaterialPodbiti->Get(s);
    if (v >= 4662) MaterialPodlahy->Get(s);
    if (v >= 5252) Srafovani->Get(s);
}

void tStavba::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    Vyska = ii.Souradnice(s.ReadInt16());
    const uint8_t typ = s.ReadByte();
    // The old roof codes are remapped: 1 stays 1, 3 becomes 2, and any other value gives a flat
    // roof, 0.
    TypStrechy = typ == 1 ? 1 : typ == 3 ? 2 : 0;
    // The slope is taken as the plain integer, while lengths are converted by ii.Souradnice.
    SklonStrechy = s.ReadInt16();
    MaterialSten->SetBarva(s.ReadByte(), 0, 0);
    MaterialStrechy->SetBarva(s.ReadByte(), 0, 0);
    PresahStrechy = 0.3;
    if (ii.OpeningVer >= 130) Base = ii.Souradnice(s.ReadInt16());
}

// A null source or one that is not a building changes nothing, not even the base part. Contents
// are copied into the parts this object already owns, so the two buildings share no pointers.
void tStavba::Assign(const tObjektQv* source) {
    const auto* b = dynamic_cast<const tStavba*>(source);
    if (!b) return;
    tLomenice::Assign(source);
    Vyska = b->Vyska;
    SklonStrechy = b->SklonStrechy;
    TypStrechy = b->TypStrechy;
    MaterialSten->Assign(b->MaterialSten.get());
    MaterialStrechy->Assign(b->MaterialStrechy.get());
    MaterialPodbiti->Assign(b->MaterialPodbiti.get());
    MaterialPodlahy->Assign(b->MaterialPodlahy.get());
    PresahStrechy = b->PresahStrechy;
    TloustkaStrechy = b->TloustkaStrechy;
    ObjektyNaZdi->KopirujOd(*b->ObjektyNaZdi);
    Srafovani->Assign(b->Srafovani.get());
}

void tStavba::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (!PouziteExtTextury) return;
    tMaterial::PridejPouziteExtTextury(
        {MaterialSten.get(), MaterialStrechy.get(), MaterialPodbiti.get(), MaterialPodlahy.get()}, *PouziteExtTextury);
    ObjektyNaZdi->DejExterniTextury(*PouziteExtTextury);
}

// The type code is returned even when info is null; the area and perimeter are computed only when
// it is given.
uint16_t tStavba::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 16;
        auto* ja = const_cast<tStavba*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
        info->Info2 = QString::asprintf("Objekty na stěnách: %d", ObjektyNaZdi->Count());
    }
    return kKodStavba;
}

void tStavba::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 16, nullptr, 0);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        // The guard lives to the end of this block, so the changed opacity covers the hatching but
        // not the outline and wall objects drawn after it.
        const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        VykresliSrafy(Kde, 0, 0, Srafovani.get());
    }
    KresliObrysPrvku(*this, Kde, ax, ay, au, 16);
    UniBarvaBgra(Kde, 16, nullptr, 50);
    ObjektyNaZdi->Zobraz(Kde, *this, 1.0, 1.0, Sel);
}

// The outline is walked with the element's position and angle, so the points are already in plan
// coordinates and the caller must not have shifted the matrix to X, Y. Pass aNaTerenu only when
// the view has a terrain, as AktTeren is then dereferenced.
void KresliPodlahu_GL(tPlatno& Kde, const tLomenice& Prvek, const tMaterial& Material, double aZaklad, bool aNaTerenu,
                      double aPosunY) {
    if (Prvek.Cary().empty()) return;
    glPushMatrix();
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    // The guard also covers the early return for an outline that crosses itself, keeping the
    // matrix and attribute stacks balanced.
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopAttrib();
        glPopMatrix();
    });
    glTranslated(0, aPosunY, 0);
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const tLomenaCara& l = Prvek.Cary().front();
    tmglDynAxyz_D obrys;
    // Must be set before the walk, because the points take this height as they are added.
    obrys.StdHodnota = aZaklad;
    WalkPolyline(nullptr, &obrys, 0, Prvek.X, Prvek.Y, Prvek.Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0,
                 false, true, UsekDoBufferu, 0.0009);
    // a floor only under an outline that encloses an area without crossing
    // itself, as the roof: the tessellator would cut every crossing of a
    // hostile outline's edges (a zigzag of 20000 edges: for minutes)
    std::vector<tBod3D> rovina;
    // The check runs on the walked points rather than the stored vertices, using X and Z since the
    // floor is level.
    for (int32_t i = 0; i < obrys.PocetBodu(); ++i) rovina.push_back({obrys.Body()[i].X, obrys.Body()[i].Z});
    if (!JeJednoduchyObrys(int32_t(rovina.size()), rovina.data())) return;
    if (!Kde.Dratene3D_obrysy) {
        Material.mglPriprav(Kde);
        TexGenGround(1, 0, 1, 0);
    }
    glDisable(GL_CULL_FACE);
    if (aNaTerenu)
        TerenStaveb().PridejPlochuNaTeren_GL(*Kde.AktTeren, Kde, obrys);
    else
        DrawTessPolygon(Kde, obrys, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
}

void tStavba::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || DejPocetBodu(0) < 3) return;
    const bool teren = MaTeren(Kde);
    // Base counts only over a terrain; without one the building stands at 0.
    const double zaklad = teren ? Base : 0;
    const bool telo = JePruchodTeles(Kde);
    // Only a building exactly at terrain level has its floor laid on the ground. With NadTerenem
    // at 0.1 the floor is flat, raised by 0.1, and drawn in the body pass.
    const bool nakreslenaPodlaha = teren && NadTerenem == 0;
    // the floor: laid on the terrain in the ground pass, else flat with the body
    if (nakreslenaPodlaha ? Kde.Co.Contains(tZobrazitCast::zcPovrch) : telo)
        KresliPodlahu_GL(Kde, *this, *MaterialPodlahy, zaklad, nakreslenaPodlaha, NadTerenem);
    if (!telo) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    // Must follow the floor, which applies X and Y itself. Plan y becomes -z.
    glTranslated(X, 0, -Y);
    // One see-through part among walls, roof and wall objects is enough to make both walls and
    // roof two-sided, since their inner faces can then be seen.
    const bool pruhledny = MaterialSten->JePruhledny() || MaterialStrechy->JePruhledny() || ObjektyNaZdi->JePruhledny();
    tParametryZdi p;
    p.PoziceX = X, p.PoziceY = Y;
    // The wall top is measured from the same zero as the base: Base 1.2 and Vyska 2.5 give 3.7
    // over a terrain, 2.5 without one. NadTerenem is not included and goes separately in PosunY.
    p.VyskaPlochy = p.MaxVyskaStrany = Vyska + zaklad;
    p.Uhel = Uhel;
    p.Casti = kZdVrsek | kZdSteny;
    p.TypVrsku = TypStrechy;
    p.Presah = PresahStrechy;
    p.TloustkaPasu = TloustkaStrechy;
    p.SklonNeboOkraj = SklonStrechy;
    p.DvoustranneSteny = p.DvoustrannyVrsek = pruhledny;
    // The parameters only borrow the materials and wall objects, which stay owned by the building.
    p.MaterialSten = p.MaterialPasu = p.MaterialSloupku = MaterialSten.get();
    p.MaterialVrsku = MaterialStrechy.get();
    p.MaterialLemu = MaterialPodbiti.get();
    p.MaterialDna = MaterialPodlahy.get();
    p.ObjektyNaZdi = ObjektyNaZdi.get();
    p.RelVyska = zaklad;
    p.PosunY = NadTerenem;
    DrawOutlineWalls_GL(Kde, *this, p);
    ObjektyNaZdi->Zobraz_GL(Kde, *this, *MaterialSten, zaklad, teren ? TerenStaveb().MinZ(*Kde.AktTeren) : 0, Vyska,
                            NadTerenem, pruhledny);
}
