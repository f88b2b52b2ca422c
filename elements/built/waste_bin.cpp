/*
 * Keeps, stores and draws a small bin that stands on one point, either round, where Sirka is the
 * diameter and Delka goes unused, or a rectangle of Sirka by Delka turned by Uhel. The Kulaty flag
 * picks the branch in the plan symbol, the 3D body, the info text and the bounding box, so a
 * change of shape has to touch all four. Put and Get form a pair that must handle the same fields
 * in the same order, while the import of old files has an order of its own. The material and the
 * hatching are owned by the element and are copied by content.
 */
#include "elements/built/waste_bin.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

tKos::tKos(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      Material(std::make_unique<tMaterial>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    Material->SetBarva(7, 0, 0);
    Srafovani->NastavPlneSrafovani();
}

tKos::~tKos() = default;

void tKos::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(Sirka);
    s.WriteDouble(Delka);
    s.WriteBool(Kulaty);
    Material->Put(s);
    Srafovani->Put(s);
}

// Reads in the order Put writes. The sizes fall back on a bin built without a project, so the
// constructor has to work with a null pointer.
void tKos::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tKos vychozi(nullptr);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Delka = ReadSizeOr(s, vychozi.Delka);
    Kulaty = s.ReadBool();
    CtiMaterialNeboBarvu(s, *Material, 3633);
    // Files before 6082 hold no hatching, and reading it from them would eat the data that
    // follows; the object keeps the hatching it has.
    if (LoadedFileVersion() >= 6082) Srafovani->Get(s);
}

// A null source or another element type leaves this bin wholly unchanged, because the cast is
// tested before the base copies anything. Material and hatching are assigned into this bin's own
// objects, so the two bins never share one.
void tKos::Assign(const tObjektQv* source) {
    const auto* k = dynamic_cast<const tKos*>(source);
    if (!k) return;
    tPrvekPudorysu::Assign(source);
    Vyska = k->Vyska, Sirka = k->Sirka, Delka = k->Delka, Kulaty = k->Kulaty;
    Material->Assign(k->Material.get());
    Srafovani->Assign(k->Srafovani.get());
}

void tKos::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 13, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // Reach of the symbol for the visibility test: 1.2 times the radius, or 1.2 times half the
    // diagonal, which covers the rectangle at any angle. A 0.4 by 0.4 box reaches 0.283 from its
    // centre and is tested with 0.339.
    const double a = Kulaty ? 0.6 * Sirka : 0.6 * std::hypot(Sirka, Delka);
    if (MimoLimityKresleni(Kde, ax, ay, a)) return;
    const auto uklid = qScopeGuard([cv] { cv->Brush.SetStyle(tUniBrush::bsClear); });
    const bool plnit = SmiSrafovat(*Srafovani, Kde, Sel);
    const double r = Sirka / 2;
    std::vector<tVectorD2> b;
    if (!Kulaty)
        b = ObdelnikKolem(ax, ay, Sirka, Delka, Uhel + au);
    else if (plnit) {
        // The circle becomes a polygon for the hatching, with more sides the larger it is on
        // screen: a converted radius of 50 gives 100 sides, one of 4 would give 8 and is raised to
        // 20.
        const int32_t n = RoundedWithin(2 * Kde.TransMonXDouble(r), 20, 5000);
        // Running to n inclusive repeats the first point, which closes the polygon.
        for (int32_t i = 0; i <= n; ++i) {
            const double t = 2 * std::numbers::pi * i / n;
            b.push_back({ax + r * std::cos(t), ay + r * std::sin(t)});
        }
    }
    if (plnit) {
        VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
        // The outline comes after the filling and needs a clear brush, or the ellipse would paint
        // over the hatching.
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    // The ellipse is drawn from its bounding box, since b stays empty for a round bin that is not
    // filled.
    if (Kulaty)
        cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    else
        KresliLomenou(*cv, b.data(), int32_t(b.size()));
}

double tKos::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// Only the plan dimensions scale: a factor of 2 turns 0.4 by 0.4 into 0.8 by 0.8 and leaves the
// height at 0.6.
void tKos::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

// With a null info only the type code is returned.
uint16_t tKos::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 13;
        info->Info1 = Kulaty ? QString::fromUtf8("Výška %1, průměr %2").arg(CisloInfa(Vyska), CisloInfa(Sirka))
                             : QString::fromUtf8("Výška %1, šířka %2, délka %3")
                                   .arg(CisloInfa(Vyska), CisloInfa(Sirka), CisloInfa(Delka));
    }
    return kKodKos;
}

void tKos::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    // The polygon attributes include the face culling switch, so the pop in the guard brings
    // culling back after the drum turns it off.
    glPushAttrib(GL_POLYGON_BIT);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
        glPopAttrib();
    });
    Material->mglPriprav(Kde);
    if (Kulaty) {
        glDisable(GL_CULL_FACE);  // the open drum shows its inside too
        // Plan y runs along minus z in 3D. The drum is lifted here by the ground height as well.
        glTranslated(X, Tr.Vyska + NadTerenem, -Y);
        DrawCylinder(Kde, Sirka / 2, Sirka / 2, Vyska, true, Material->JeTextura(), 20, 1);
    } else {
        // The box is moved only by NadTerenem, because the ground height is already in the top
        // heights given to the prism. With ground at 2.0 and a height of 0.6 the top is passed as
        // 2.6; adding Tr.Vyska here too would count it twice.
        glTranslated(X, NadTerenem, -Y);
        const double s = Sirka / 2, d = Delka / 2;
        DrawPrism(Kde, -s, -d, -s, d, s, d, s, -d, true, ZakladTerenu3D(Kde), Tr.Vyska + Vyska, Tr.Vyska + Vyska, Uhel,
                  -1, -1, -1, kBokyHranolu, true, 0, true);
    }
}

void tKos::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // Files older than 155 have no further fields for a bin, so the defaults stay.
    if (ii.OpeningVer < 155) return;
    // The old order is angle, width, length, height, unlike Put, where the height comes first.
    Uhel = StaryUhel(s);
    Sirka = StaraDelka(s, ii);
    Delka = StaraDelka(s, ii);
    Vyska = StaraDelka(s, ii);
    Kulaty = s.ReadBool();
    Material->SetBarva(s.ReadByte(), 0, 0);
}

void tKos::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

void tKos::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    if (Kulaty) {
        Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
        return;
    }
    // The turned rectangle is measured by its upright bounding box: 0.4 by 0.4 at 45 degrees takes
    // about 0.57 each way.
    tObalka o;
    o.NastavObdelnikovouOtocenou_Stred(X, Y, Uhel, Sirka, Delka);
    Obalka.ZvetsiOObalku(o);
}
