/*
 * Stores, draws and measures three kinds of garden furniture, each standing at a point X, Y. Put
 * and Get walk the same fields in the same order, and Get leaves out what an older file does not
 * hold, while ImportZeStareVerze_Get reads a separate, older layout. Zobraz draws the plan symbol
 * at the place and turn it is given; Zobraz_GL builds the solid at the element's own X, Y. The 3D
 * code goes on only after ZemPodBodem3D succeeds, then takes the ground level from the cache Tr
 * handed to it. The plan maps to GL as x, height, -y.
 */
#include "elements/built/furniture.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/shape_drawing.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

// The four side faces without top or bottom. Callers add kHranolVrch where they want the top drawn
// too.
constexpr int32_t kBoky = kHranolStrana12 | kHranolStrana23 | kHranolStrana34 | kHranolStrana41;

/// The w x l rectangle about (cx, cy) turned by the angle, closed.
std::vector<tVectorD2> Obdelnik(double cx, double cy, double w, double l, double uhel) {
    std::vector<tVectorD2> b;
    int32_t n = 0;
    RotatedRectPolygon(cx, cy, w, l, uhel, true, b, n);
    // The number of points comes back in n. A negative one would turn into a huge size_t, so it is
    // taken as an empty polygon.
    b.resize(size_t(std::max(n, 0)));
    return b;
}

/// The box over the local rectangle (x1, y1)-(x2, y2) turned by uhel, from z1 to z2.
void Kvadr(tPlatno& Kde, double x1, double y1, double x2, double y2, double z1, double z2, double uhel, int32_t maska,
           bool oboustranna) {
    // The corners go round the rectangle in one direction. They are passed unturned, together with
    // uhel, so callers can work in the element's own axes.
    DrawPrism(Kde, x1, y1, x1, y2, x2, y2, x2, y1, true, z1, z2, z2, uhel, -1, -1, -1, maska, true, 0, oboustranna);
}

}  // namespace

// ---- waste bin ----

tKos::tKos(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      Material(std::make_unique<tMaterial>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    Material->SetBarva(7, 0, 0);
    // Get reads no hatching from files before 6082, so a newly made bin loaded from such a file
    // keeps the one set here.
    Srafovani->NastavPlneSrafovani();
}

// Defined here because the header only declares tMaterial and tSrafovaniVPudoryseObj, and
// unique_ptr needs the complete types to delete them.
tKos::~tKos() = default;

// The order of these writes is the file format. A field added here needs a matching read in Get
// behind a version check, or older files would be read out of step.
void tKos::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(Sirka);
    s.WriteDouble(Delka);
    s.WriteBool(Kulaty);
    Material->Put(s);
    Srafovani->Put(s);
}

void tKos::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Vyska = s.ReadDouble();
    Sirka = s.ReadDouble();
    Delka = s.ReadDouble();
    Kulaty = s.ReadBool();
    CtiMaterialNeboBarvu(s, *Material, 3633);
    // A file of version 6081 holds no hatching here; reading it anyway would eat the bytes of
    // whatever follows.
    if (LoadedFileVersion() >= 6082) Srafovani->Get(s);
}

// A null source or one of another type leaves the bin wholly unchanged, the base part included.
// Material and hatching are assigned into the bin's own objects, so the two bins never share a
// pointer. Tr is not taken over.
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
    // Radius for the visibility test, a fifth larger than the symbol needs: a round bin of 0.4
    // gives 0.24 against a true radius of 0.2. For a rectangle the half diagonal counts, so the
    // test holds at any turn.
    const double a = Kulaty ? 0.6 * Sirka : 0.6 * std::hypot(Sirka, Delka);
    if (MimoLimityKresleni(Kde, ax, ay, a)) return;
    const auto uklid = qScopeGuard([cv] { cv->Brush.SetStyle(tUniBrush::bsClear); });
    const bool plnit = SmiSrafovat(*Srafovani, Kde, Sel);
    const double r = Sirka / 2;
    std::vector<tVectorD2> b;
    // The round bin needs a polygon only as the area to hatch, because its outline is drawn as an
    // ellipse. The rectangle uses the same points for both.
    if (!Kulaty)
        b = Obdelnik(ax, ay, Sirka, Delka, Uhel + au);
    else if (plnit) {
        // The number of segments follows the size on the canvas: if the radius maps to 50 units, n
        // is 100, and a radius of 5 units is raised to 20. The loop runs to i == n, which repeats
        // the first point and closes the polygon.
        const int32_t n = std::clamp(int32_t(std::lround(2 * Kde.TransMonXDouble(r))), 20, 5000);
        for (int32_t i = 0; i <= n; ++i) {
            const double t = 2 * std::numbers::pi * i / n;
            b.push_back({ax + r * std::cos(t), ay + r * std::sin(t)});
        }
    }
    if (plnit) {
        VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
        // The outline comes after the hatching and must not be filled, or it would cover the
        // pattern just drawn.
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    if (Kulaty)
        cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    else
        KresliLomenou(*cv, b.data(), int32_t(b.size()));
}

// The result is a squared distance, measured to the placing point and not to the outline.
double tKos::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// Only the plan sizes scale. With a factor of 2 a bin 0.4 x 0.4 and 0.6 high becomes 0.8 x 0.8 and
// stays 0.6 high.
void tKos::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

uint16_t tKos::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // info may be null when the caller wants just the element's code. KKat is the same number that
    // Zobraz gives to UniBarvaBgra, here and in the other classes.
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
    // GL_POLYGON_BIT includes the face culling switch that the round branch turns off. The guard
    // below restores it and balances both stacks on every way out.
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
        glTranslated(X, Tr.Vyska + NadTerenem, -Y);
        DrawCylinder(Kde, Sirka / 2, Sirka / 2, Vyska, true, Material->JeTextura(), 20, 1);
    } else {
        // Here the matrix lifts by NadTerenem alone, because the prism's levels already contain
        // the terrain. With ground at 2 and Vyska 0.6 the walls end at 2.6 and start at the level
        // from ZakladTerenu3D. The mask draws the sides only, so the bin is open at the top.
        glTranslated(X, NadTerenem, -Y);
        const double s = Sirka / 2, d = Delka / 2;
        DrawPrism(Kde, -s, -d, -s, d, s, d, s, -d, true, ZakladTerenu3D(Kde), Tr.Vyska + Vyska, Tr.Vyska + Vyska, Uhel,
                  -1, -1, -1, kBoky, true, 0, true);
    }
}

void tKos::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // For files before 155 nothing more is read and the bin keeps the sizes it has. The order
    // below, with the angle first and the height after both plan sizes, differs from that in Get.
    if (ii.OpeningVer < 155) return;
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
    // Sirka is the diameter of a round bin, and Delka plays no part in it.
    if (Kulaty) {
        Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
        return;
    }
    tObalka o;
    o.NastavObdelnikovouOtocenou_Stred(X, Y, Uhel, Sirka, Delka);
    Obalka.ZvetsiOObalku(o);
}

// ---- lamp ----

tLampa::tLampa(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

void tLampa::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteByte(Typ);
    s.WriteDouble(Vyska);
    s.WriteDouble(Prumer);
    s.WriteBool(Spodek);
}

void tLampa::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Typ = s.ReadByte();
    Vyska = s.ReadDouble();
    Prumer = s.ReadDouble();
    Spodek = s.ReadBool();
}

void tLampa::Assign(const tObjektQv* source) {
    const auto* l = dynamic_cast<const tLampa*>(source);
    if (!l) return;
    tPrvekPudorysu::Assign(source);
    Typ = l->Typ, Vyska = l->Vyska, Prumer = l->Prumer, Spodek = l->Spodek;
}

// The symbol is two concentric circles, so the turn is ignored. With Prumer 0.7 their radii are
// 0.175 and 0.35.
void tLampa::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || MimoLimityKresleni(Kde, ax, ay, 0.6 * Prumer)) return;
    UniBarvaBgra(Kde, 14, nullptr, 0);
    const double r = Prumer / 4, R = Prumer / 2;
    // the inner circle takes the canvas's brush as it is: filled in the line colour by UniBarvaBgra
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    cv->Ellipse(ax - r, ay + r, ax + r, ay - r);
    // The outer circle is drawn last and must be unfilled, or it would hide the inner one.
    cv->Brush.SetStyle(tUniBrush::bsClear);
    cv->Ellipse(ax - R, ay + R, ax + R, ay - R);
}

double tLampa::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// The post, base cover and head all take their thickness from Prumer, so they scale with it. The
// height of the lamp does not.
void tLampa::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Prumer *= aKoeficient;
}

uint16_t tLampa::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 14;
        info->Info1 = QString::fromUtf8("Výška %1, průměr %2").arg(CisloInfa(Vyska), CisloInfa(Prumer));
    }
    return kKodLampa;
}

// Works out the lamp from the foot up, with levels measured from the ground. For Vyska 4, Prumer
// 0.7 and Spodek set, the cover is 1 high with radii 0.2 and 0.12, the post runs from 1 to 4 with
// radius 0.035, and the head starts at 4 with radius 0.35.
tKuzele3D KuzeleLampy(const tLampa& l) {
    tKuzele3D k;
    double spodek = 0;
    // A lamp lower than 2 gets no cover even with Spodek set; spodek then stays 0 and the post
    // starts at the ground.
    if (l.Vyska >= 2 && l.Spodek) {
        tKuzel3D c;
        c.Vyska = std::min(l.Vyska / 4, 1.0);
        c.rDolni = std::max(2 * l.Prumer / 7, 0.08);
        c.rHorni = 0.6 * c.rDolni;
        c.Barva = 4;
        spodek = c.Vyska;
        k.push_back(c);
    }
    tKuzel3D sloup;
    sloup.NadZemi = spodek;
    sloup.Vyska = l.Vyska - spodek;
    // The lower limit keeps the post from vanishing on a small lamp; it takes over below Prumer
    // 0.2.
    sloup.rDolni = sloup.rHorni = std::max(l.Prumer / 20, 0.01);
    sloup.Barva = 7;
    k.push_back(sloup);
    tKuzel3D hlava;
    hlava.NadZemi = l.Vyska;
    hlava.Vyska = std::max(l.Prumer / 3, 0.1);
    hlava.rDolni = l.Prumer / 2;
    const bool parkova = l.Typ == 1;
    // A negative top radius cannot be a size: it marks the globe of the park lamp. Every Typ other
    // than 1 gets equal radii, which is a cylinder.
    hlava.rHorni = parkova ? -1 : hlava.rDolni;
    hlava.Barva = parkova ? 15 : 6;
    k.push_back(hlava);
    return k;
}

void tLampa::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] { glPopMatrix(); });
    glTranslated(X, Tr.Vyska + NadTerenem, -Y);
    const tKuzele3D k = KuzeleLampy(*this);
    DrawCylinderStack(Kde, int32_t(k.size()), k.data(), false);
}

void tLampa::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Typ = s.ReadByte();
    // Shifts the older numbering down by one: 2 becomes 1, while 0 and 1 both become 0. The test
    // keeps 0 from wrapping round to 255.
    if (Typ != 0) --Typ;
    Vyska = StaraDelka(s, ii);
    Prumer = StaraDelka(s, ii);
    Spodek = s.ReadBool();
}

void tLampa::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}

// ---- bench ----

tLavicka::tLavicka(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialSedatko(std::make_unique<tMaterial>()),
      MaterialNozicky(std::make_unique<tMaterial>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    MaterialSedatko->SetBarva(4, 0, 0);
    MaterialNozicky->SetBarva(8, 0, 0);
}

tLavicka::~tLavicka() = default;

void tLavicka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Sirka);
    s.WriteDouble(Delka);
    s.WriteDouble(Vyska);
    s.WriteBool(Operatko);
    Srafovani->Put(s);
    MaterialSedatko->Put(s);
    MaterialNozicky->Put(s);
    // These eight values must stay in the order of the pointer list in Get.
    for (double d : {OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka, NozickyDelka, OperatkoTloustka,
                     SedatkoTloustka, OperatkoSpodek, OperatkoVrsek})
        s.WriteDouble(d);
}

void tLavicka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Sirka = s.ReadDouble();
    Delka = s.ReadDouble();
    Vyska = s.ReadDouble();
    Operatko = s.ReadBool();
    // The thresholds are independent, because each block was added at its own version. A file of
    // version 3635 holds both materials but no hatching and no leg or backrest sizes, so those
    // keep their current values.
    const uint16_t v = LoadedFileVersion();
    if (v >= 6083) Srafovani->Get(s);
    if (v >= 3632) {
        MaterialSedatko->Get(s);
        MaterialNozicky->Get(s);
    } else {
        // Before 3632 there is a single colour byte, which belongs to the seat. The legs are set
        // outright so that no earlier material stays on them.
        MaterialSedatko->SetBarva(s.ReadByte(), 0, 0);
        MaterialNozicky->SetBarva(8, 0, 0);
    }
    if (v >= 3641)
        for (double* d : {&OdsazeniNozicekSirka, &OdsazeniNozicekDelka, &NozickySirka, &NozickyDelka, &OperatkoTloustka,
                          &SedatkoTloustka, &OperatkoSpodek, &OperatkoVrsek})
            *d = s.ReadDouble();
}

void tLavicka::Assign(const tObjektQv* source) {
    const auto* l = dynamic_cast<const tLavicka*>(source);
    if (!l) return;
    tPrvekPudorysu::Assign(source);
    Sirka = l->Sirka, Delka = l->Delka, Vyska = l->Vyska, Operatko = l->Operatko;
    OdsazeniNozicekSirka = l->OdsazeniNozicekSirka, OdsazeniNozicekDelka = l->OdsazeniNozicekDelka;
    NozickySirka = l->NozickySirka, NozickyDelka = l->NozickyDelka;
    OperatkoTloustka = l->OperatkoTloustka, SedatkoTloustka = l->SedatkoTloustka;
    OperatkoSpodek = l->OperatkoSpodek, OperatkoVrsek = l->OperatkoVrsek;
    Srafovani->Assign(l->Srafovani.get());
    MaterialSedatko->Assign(l->MaterialSedatko.get());
    MaterialNozicky->Assign(l->MaterialNozicky.get());
}

void tLavicka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 15, nullptr, 0);
    const auto uklid = qScopeGuard([cv] { cv->Brush.SetStyle(tUniBrush::bsClear); });
    // On the bench Delka lies along the local x axis and Sirka along y, the other way round from
    // the bin.
    const std::vector<tVectorD2> b = Obdelnik(ax, ay, Delka, Sirka, Uhel + au);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        VyplnSrafovanim(*Srafovani, Kde, b, this, Sel);
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    KresliLomenou(*cv, b.data(), int32_t(b.size()));
    if (Operatko) {
        // The backrest line lies three eighths of Sirka from the centre, on the side where
        // Zobraz_GL puts the backrest. With Sirka 0.4 that is 0.15 out of a half width of 0.2.
        double x1 = ax - 0.5 * Delka, y1 = ay - 0.375 * Sirka, x2 = ax + 0.5 * Delka, y2 = y1;
        RotatePointAround(ax, ay, x1, y1, Uhel + au);
        RotatePointAround(ax, ay, x2, y2, Uhel + au);
        cv->Line(x1, y1, x2, y2);
    }
}

double tLavicka::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// Leg, seat and backrest sizes stay as they are. Zobraz_GL limits the leg sizes and offsets if a
// reduced bench has no room for them.
void tLavicka::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

uint16_t tLavicka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 15;
        info->Info1 =
            QString::fromUtf8("Délka %1, šířka %2, výška %3").arg(CisloInfa(Delka), CisloInfa(Sirka), CisloInfa(Vyska));
    }
    return kKodLavicka;
}

void tLavicka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        EnableTexturing(false);
    });
    glTranslated(X, NadTerenem, -Y);
    const double x0 = -Delka / 2, x1 = Delka / 2, y0 = -Sirka / 2, y1 = Sirka / 2;
    const double zS = Vyska + Tr.Vyska;
    // A leg takes at most half the bench and its offset at most what is left of that half, so
    // opposite legs can meet but not cross. With Delka 0.2 and legs of 0.03 the offset 0.15 is cut
    // to 0.07. The inner max keeps the upper bound from dropping below 0, which std::clamp
    // requires.
    const double nS = std::clamp(NozickySirka, 0.0, std::max(Sirka / 2, 0.0));
    const double nD = std::clamp(NozickyDelka, 0.0, std::max(Delka / 2, 0.0));
    const double oS = std::clamp(OdsazeniNozicekSirka, 0.0, std::max(Sirka / 2 - nS, 0.0));
    const double oD = std::clamp(OdsazeniNozicekDelka, 0.0, std::max(Delka / 2 - nD, 0.0));
    const double tO = OperatkoTloustka;
    const double tS = std::clamp(SedatkoTloustka, 0.0, std::max(Vyska, 0.0));
    // Both levels count from the top of the seat. A top below the bottom is raised to it, and the
    // zero height is then skipped when drawing.
    const double bB = std::max(0.0, OperatkoSpodek), bT = std::max(OperatkoVrsek, bB);
    MaterialSedatko->mglPriprav(Kde);
    if (tS > 0)
        DrawPrism(Kde, x1, y0, x0, y0, x0, y1, x1, y1, true, zS - tS, zS, zS, Uhel, -1, -1, -1, 0, true, 0, false);
    if (Operatko && tO > 0 && bT > bB)
        DrawPrism(Kde, x0, y0 + tO, x1, y0 + tO, x1, y0, x0, y0, true, zS + bB, zS + bT, zS + bT, Uhel, -1, -1, -1, 0,
                  true, 0, false);
    EnableTexturing(false);
    // Without a leg section there is nothing more to draw; the guard still restores the matrix and
    // texturing.
    if (nS <= 0 || nD <= 0) return;
    MaterialNozicky->mglPriprav(Kde);
    // A raised bench has legs that end at its own lifted ground level, while one on the ground has
    // them run down to the terrain base.
    const double zaklad = NadTerenem != 0 ? Tr.Vyska : ZakladTerenu3D(Kde);
    // The x ranges of the leg pairs at both ends. By default, with Delka 2, they are -0.85 to
    // -0.82 and 0.82 to 0.85.
    const double xs[2][2] = {{x0 + oD, x0 + oD + nD}, {x1 - oD - nD, x1 - oD}};
    for (const auto& x : xs) {
        Kvadr(Kde, x[0], y1 - oS - nS, x[1], y1 - oS, zaklad, zS - tS, Uhel, kBoky, false);
        // With a backrest the rear legs stand just behind the seat's edge and rise to the
        // backrest's top, so their top faces are drawn and the offset oS does not apply.
        if (Operatko)
            Kvadr(Kde, x[0], y0 - nS, x[1], y0, zaklad, zS + bT, Uhel, kBoky | kHranolVrch, false);
        else
            Kvadr(Kde, x[0], y0 + oS, x[1], y0 + oS + nS, zaklad, zS - tS, Uhel, kBoky | kHranolVrch, false);
    }
}

void tLavicka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Uhel = StaryUhel(s);
    // The older layout stores half sizes, length before width, so a stored 1 becomes 2.
    Delka = 2 * StaraDelka(s, ii);
    Sirka = 2 * StaraDelka(s, ii);
    Operatko = s.ReadBool();
    MaterialSedatko->SetBarva(s.ReadByte(), 0, 0);
    // Older files than 130 carry no height, and the current one stays.
    if (ii.OpeningVer >= 130) Vyska = StaraDelka(s, ii);
}

void tLavicka::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialSedatko.get(), MaterialNozicky.get()}, *PouziteExtTextury);
}

void tLavicka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    tObalka o;
    // Delka comes first to match the axes used in Zobraz.
    o.NastavObdelnikovouOtocenou_Stred(X, Y, Uhel, Delka, Sirka);
    Obalka.ZvetsiOObalku(o);
}
