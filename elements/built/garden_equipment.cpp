/*
 * Stores, draws and measures a clothes dryer with four arms and a parasol, both placed at X, Y and
 * turned by Uhel. Small helpers derive the shape from the stored sizes: DejRamena gives the
 * dryer's arms, and DejStrechu gives the canopy corners that the parasol's plan, distance test and
 * 3D drawing share. Nothing derived is stored, so a changed size takes effect at the next drawing.
 * In 3D the matrix is moved to the ground point and turned first, and all the parts are then built
 * around the local origin.
 */
#include "elements/built/garden_equipment.h"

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
#include "core/file_version.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {
constexpr double kPi = std::numbers::pi;
// Degrees per radian: multiply to get the degrees that glRotated takes, divide to get back to
// radians.
constexpr double kStupen = 180 / kPi;
}  // namespace

// ---- clothes dryer ----

tSusak::tSusak(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Material(std::make_unique<tMaterial>()), BarvaDratuBgra(PaletaBgra[153]) {
    Material->SetBarva(246, 0, 0);
}

tSusak::~tSusak() = default;

void tSusak::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    for (double d : {Vyska, VyskaSloupku, VyskaVzper, Sirka, Delka, PrumerSloupku}) s.WriteDouble(d);
    s.WriteInt16(PocetDratu);
    Material->Put(s);
    WriteInt32ToStream(s, int32_t(BarvaDratuBgra));
}

void tSusak::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    Vyska = s.ReadDouble();
    VyskaSloupku = s.ReadDouble();
    // VyskaVzper came later but sits in the middle of the sizes, so the test has to stand here and
    // not at the end.
    if (v > 3561) VyskaVzper = s.ReadDouble();
    Sirka = s.ReadDouble();
    Delka = s.ReadDouble();
    PrumerSloupku = s.ReadDouble();
    PocetDratu = s.ReadInt16();
    // Files up to 3561 end here for this element; its material and wire colour stay as they are.
    if (v <= 3561) return;
    Material->Get(s);
    // From 5073 on the wire colour is the 32-bit value that Put writes. Versions 3562 to 5072 go
    // through the palette reader instead.
    BarvaDratuBgra = v >= 5073 ? TAlphaColor(ReadInt32FromStream(s)) : ReadPaletteColorFromStream(s);
}

void tSusak::Assign(const tObjektQv* source) {
    if (!source) return;
    // The base part is assigned before the type is checked, so a source of another kind still
    // passes on its common properties and only the dryer's own fields are left alone.
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tSusak*>(source);
    if (!o) return;
    Vyska = o->Vyska, VyskaSloupku = o->VyskaSloupku, VyskaVzper = o->VyskaVzper;
    Sirka = o->Sirka, Delka = o->Delka, PrumerSloupku = o->PrumerSloupku, PocetDratu = o->PocetDratu;
    Material->Assign(o->Material.get());
    BarvaDratuBgra = o->BarvaDratuBgra;
}

void tSusak::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 60, nullptr, 0);
    // The corners go round the rectangle, so 0-2 and 1-3 are the diagonals and k and k + 1 are
    // neighbours. They are turned about the origin and moved to ax, ay only when drawn.
    tBod r[4] = {{-Sirka / 2, Delka / 2}, {Sirka / 2, Delka / 2}, {Sirka / 2, -Delka / 2}, {-Sirka / 2, -Delka / 2}};
    for (tBod& b : r) RotatePoint(b.xx, b.yy, Uhel + au);
    cv->Line(ax + r[0].xx, ay + r[0].yy, ax + r[2].xx, ay + r[2].yy);
    cv->Line(ax + r[1].xx, ay + r[1].yy, ax + r[3].xx, ay + r[3].yy);
    // Three nested rectangles at 1/3, 2/3 and the full size stand for the wires; their number does
    // not depend on PocetDratu.
    for (int j = 1; j <= 3; ++j) {
        const double m = j / 3.0;
        for (int k = 0; k < 4; ++k) {
            const tBod& a = r[k];
            const tBod& b = r[(k + 1) % 4];
            cv->Line(ax + a.xx * m, ay + a.yy * m, ax + b.xx * m, ay + b.yy * m);
        }
    }
}

double tSusak::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// The heights stay, so enlarging the dryer makes DejRamena return longer and flatter arms.
void tSusak::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

uint16_t tSusak::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 60;
        info->Info1 =
            QString::fromUtf8("Sušák %1 x %2 m, výška %3 m").arg(CisloInfa(Sirka), CisloInfa(Delka), CisloInfa(Vyska));
    }
    return kKodSusak;
}

tSusak::tRamena tSusak::DejRamena() const {
    const double stoupani = Vyska - VyskaSloupku;
    return {stoupani, std::sqrt(Sirka * Sirka / 4 + Delka * Delka / 4 + stoupani * stoupani),
            stoupani > 0 ? std::min(VyskaVzper, stoupani) : 0};
}

namespace {
/// Four arms from the current origin towards the rectangle's corners,
/// tilted by the elevation (degrees), each a flat prism.
void CtyriRamena(tPlatno& Kde, double aSmer, double aElevace, double ra, double ta, double La, bool aTextura) {
    // Mirrors one direction into all four quadrants: 53 degrees gives 53, 127, 233 and 307.
    for (double u : {aSmer, 180 - aSmer, 180 + aSmer, 360 - aSmer}) {
        glPushMatrix();
        glRotated(u, 0, 1, 0);
        // GL applies the last rotation first, so the arm is tilted while it still lies along x and
        // then swung round the vertical axis. Swapping the two calls would tilt the arms sideways.
        glRotated(aElevace, 0, 0, 1);
        DrawPrism(Kde, 0, ra, La, ra, La, -ra, 0, -ra, true, -ta / 2, ta / 2, ta / 2, 0, -1, -1, -1, 0, aTextura, 0,
                  false);
        glPopMatrix();
    }
}
}  // namespace

void tSusak::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    const tRamena a = DejRamena();
    // ra is half an arm's width and ta its whole thickness: a post of 0.04 gives arms 0.02 wide
    // and 0.024 thick.
    const double ra = PrumerSloupku / 4, ta = PrumerSloupku * 3 / 5;
    glTranslated(X, Tr.Vyska, -Y);
    glRotated(Uhel * kStupen, 0, 1, 0);
    Material->mglPriprav(Kde);
    const bool textura = Material->JeTextura();
    // The post continues past the arms' joint to 0.08 above the point where the struts start.
    DrawCylinder(Kde, PrumerSloupku / 2, PrumerSloupku / 2, VyskaSloupku + 0.08 + a.Vzpery, false, false, 20, 1);
    // From here on heights count from the arms' joint and no longer from the ground.
    glTranslated(0, VyskaSloupku, 0);
    const double smer = std::atan2(Delka, Sirka) * kStupen;
    // A zero arm length would divide by zero, and the clamp keeps a rounding error from taking
    // asin out of its range.
    const double elevace = a.Delka > 0 ? std::asin(std::clamp(a.Stoupani / a.Delka, -1.0, 1.0)) * kStupen : 0;
    CtyriRamena(Kde, smer, elevace, ra, ta, a.Delka, textura);
    if (a.Stoupani > 0 && VyskaVzper > 0) {
        glPushMatrix();
        glTranslated(0, a.Vzpery, 0);
        // The struts start a.Vzpery above the joint and fall as steeply as the arms rise, so both
        // meet at half that height. With the arm 2.5, rise 1.5 and strut height 0.6 the length is
        // 0.5, where both are 0.3 above the joint.
        CtyriRamena(Kde, smer, -elevace, ra * 0.75, ta * 0.75, a.Delka * a.Vzpery / a.Stoupani / 2, textura);
        glPopMatrix();
    }
    // The wires have a plain colour, so the material's texture must be off before they are drawn.
    EnableTexturing(false);
    if (!Kde.Dratene3D_obrysy) SetGlColourBgra(Kde, BarvaDratuBgra);
    for (int c = 0; c < 4; ++c) {
        // Even sides run along Sirka and odd ones along Delka; druha is the size across, which
        // sets how far from the post the side lies.
        const double delka = c % 2 == 0 ? Sirka : Delka, druha = c % 2 == 0 ? Delka : Sirka;
        for (int k = 1; k <= PocetDratu; ++k) {
            // The factor 0.98 keeps the outermost wire just short of the arm tips. With 5 wires t
            // goes from 0.196 to 0.98. With no wires the loop does not run, so there is no
            // division by zero.
            const double t = k * 0.98 / PocetDratu;
            glPushMatrix();
            glRotated(-90.0 * c, 0, 1, 0);
            // The wire's length, height and distance from the post all scale with the same t, so
            // its ends lie on the centre lines of two neighbouring arms.
            glTranslated(-delka * t / 2, a.Stoupani * t, -druha * t / 2);
            VodorovnaTrubka3D(Kde, 0.003, delka * t, 4);
            glPopMatrix();
        }
    }
}

void tSusak::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

void tSusak::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOOkoli(X, Y, Sirka, Delka);
}

// ---- parasol ----

tSlunecnik::tSlunecnik(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialSlunecniku(std::make_unique<tMaterial>()),
      MaterialSloupku(std::make_unique<tMaterial>()),
      MaterialPodstavce(std::make_unique<tMaterial>()) {
    MaterialSlunecniku->SetBarva(180, 0, 0);
    MaterialSloupku->SetBarva(246, 0, 0);
    MaterialPodstavce->SetTextInt(15);
}

tSlunecnik::~tSlunecnik() = default;

void tSlunecnik::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(Prumer);
    s.WriteDouble(SklonStrechy);
    s.WriteInt16(PocetStran);
    s.WriteDouble(VyskaVolanu);
    MaterialSlunecniku->Put(s);
    s.WriteDouble(PrumerSloupku);
    MaterialSloupku->Put(s);
    s.WriteDouble(VyskaPodstavce);
    s.WriteDouble(PrumerPodstavce);
    s.WriteBool(KulatyPodstavec);
    MaterialPodstavce->Put(s);
}

// Reads in the order of Put with no version test. A field added to both without one would put the
// reading of already saved files out of step.
void tSlunecnik::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Vyska = s.ReadDouble();
    Prumer = s.ReadDouble();
    SklonStrechy = s.ReadDouble();
    PocetStran = s.ReadInt16();
    VyskaVolanu = s.ReadDouble();
    MaterialSlunecniku->Get(s);
    PrumerSloupku = s.ReadDouble();
    MaterialSloupku->Get(s);
    VyskaPodstavce = s.ReadDouble();
    PrumerPodstavce = s.ReadDouble();
    KulatyPodstavec = s.ReadBool();
    MaterialPodstavce->Get(s);
}

void tSlunecnik::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tSlunecnik*>(source);
    if (!o) return;
    Vyska = o->Vyska, Prumer = o->Prumer, SklonStrechy = o->SklonStrechy, PocetStran = o->PocetStran;
    VyskaVolanu = o->VyskaVolanu, PrumerSloupku = o->PrumerSloupku, VyskaPodstavce = o->VyskaPodstavce;
    PrumerPodstavce = o->PrumerPodstavce, KulatyPodstavec = o->KulatyPodstavec;
    MaterialSlunecniku->Assign(o->MaterialSlunecniku.get());
    MaterialSloupku->Assign(o->MaterialSloupku.get());
    MaterialPodstavce->Assign(o->MaterialPodstavce.get());
}

// Prumer is measured across the corners, not the sides. More than 100 sides are cut to 100, and
// fewer than 3 give an empty list, which callers treat as no canopy.
std::vector<tBod> tSlunecnik::DejStrechu(double cx, double cy, double au) const {
    const int32_t n = std::min<int32_t>(PocetStran, 100);
    std::vector<tBod> b;
    if (n < 3) return b;
    for (int32_t i = 0; i < n; ++i) {
        double x = cx + Prumer / 2 * std::cos(2 * kPi * i / n), y = cy + Prumer / 2 * std::sin(2 * kPi * i / n);
        // The extra half step turns a side, not a corner, towards the local x axis. A canopy with
        // 4 sides and Prumer 2 has its first corner at 0.707, 0.707, so its sides run parallel to
        // the axes.
        RotatePointAround(cx, cy, x, y, au + Uhel + kPi / n);
        b.push_back({x, y});
    }
    return b;
}

// The rise of the peak above the rim, with the slope measured along a rib from corner to centre.
// The limit of 85 degrees keeps the tangent from running away near 90. A slope of 45 and Prumer 3
// give 1.5.
double tSlunecnik::DejVzestup() const { return std::tan(std::clamp(SklonStrechy, 0.0, 85.0) / kStupen) * Prumer / 2; }

double tSlunecnik::DejOdsazeniVolanu() const {
    // the drawn number of sides; no canopy below 3
    const int32_t n = std::min<int32_t>(PocetStran, 100);
    if (n < 3) return 0;
    // How far each lower corner of the valance is drawn in: a third of its height, but at most a
    // quarter of the side, so at least half the side remains at the bottom. For Prumer 3, 6 sides
    // and a valance of 0.3 the limit is 0.375 and the result 0.1.
    return std::min(std::max(VyskaVolanu / 3, 0.0), Prumer / 2 * std::sin(kPi / n) / 2);
}

void tSlunecnik::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 63, nullptr, 0);
    const std::vector<tBod> b = DejStrechu(ax, ay, au);
    for (size_t i = 0; i < b.size(); ++i) {
        const tBod& p = b[i];
        const tBod& q = b[(i + 1) % b.size()];
        cv->Line(p.xx, p.yy, q.xx, q.yy);
    }
    for (const tBod& p : b) cv->Line(ax, ay, p.xx, p.yy);
}

// The smallest squared distance to the centre, the canopy's sides and its ribs, that is, to the
// lines Zobraz draws. Segment distances are squared before comparing, because d is already a
// square. Without a canopy the centre alone counts.
double tSlunecnik::HowFar(double ax, double ay) {
    double d = CtverecVzdalenosti(ax, ay, X, Y);
    const std::vector<tBod> b = DejStrechu(X, Y, 0);
    for (size_t i = 0; i < b.size(); ++i) {
        const tBod& p = b[i];
        const tBod& q = b[(i + 1) % b.size()];
        const double s = DistancePointToSegment(p.xx, p.yy, q.xx, q.yy, ax, ay, kSegmentBothEnds);
        const double r = DistancePointToSegment(X, Y, p.xx, p.yy, ax, ay, kSegmentBothEnds);
        d = std::min({d, s * s, r * r});
    }
    return d;
}

void tSlunecnik::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Prumer *= aKoeficient;
}

uint16_t tSlunecnik::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 63;
        info->Info1 = QString::fromUtf8("Výška %1, průměr %2, počet stran %3")
                          .arg(CisloInfa(Vyska), CisloInfa(Prumer))
                          .arg(PocetStran);
    }
    return kKodSlunecnik;
}

void tSlunecnik::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    glPushAttrib(GL_POLYGON_BIT);
    // The canopy and valance are single sheets seen from both sides, so culling must be off. The
    // pushed polygon state brings it back at the end.
    glDisable(GL_CULL_FACE);
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
        glPopAttrib();
    });
    glTranslated(X, Tr.Vyska, -Y);
    glRotated(Uhel * kStupen, 0, 1, 0);
    const double vzestup = DejVzestup();
    // How much the canopy drops from its peak to the post's edge, measured along a rib. With a
    // rise of 0.6, Prumer 3 and a post of 0.05 it is 0.01. The post is shortened by this and a
    // further 0.01 so that it does not poke through the cloth.
    const double orez = Prumer > 0 ? vzestup / Prumer * PrumerSloupku : 0;
    // The matrix is already turned by Uhel and DejStrechu adds it again, so -Uhel cancels the
    // second turn.
    const std::vector<tBod> b = DejStrechu(0, 0, -Uhel);
    if (!b.empty()) {
        const double l = DejOdsazeniVolanu();
        MaterialSlunecniku->mglPriprav(Kde);
        // Turns a plan point into a GL point the given distance below the rim, which lies at
        // Vyska.
        const auto bod = [this](const tBod& p, double dolu) {
            return TVector3f{float(p.xx), float(Vyska - dolu), float(-p.yy)};
        };
        const TVector3f vrchol{0, float(Vyska + vzestup), 0};
        for (size_t i = 0; i < b.size(); ++i) {
            const tBod& p = b[i];
            const tBod& q = b[(i + 1) % b.size()];
            const TVector3f c = bod(p, 0), n = bod(q, 0);
            const TVector3f stred{(c.X + n.X) / 2, c.Y, (c.Z + n.Z) / 2};
            TexGenPlane(stred, c, vrchol, 1);
            const TVector3f trojuhelnik[3] = {c, n, vrchol};
            DrawFace3f(Kde, 3, trojuhelnik, false);
            // Without a valance only the sloping panels are drawn.
            if (VyskaVolanu <= 0) continue;
            const double dx = q.xx - p.xx, dy = q.yy - p.yy, d = std::hypot(dx, dy);
            // A step of length l along the side. The lower corners move towards each other by it,
            // so a side of 1.5 with l 0.1 is 1.3 long at the bottom. The test on d avoids dividing
            // by zero when both corners coincide.
            const double ux = d > 0 ? dx / d * l : 0, uy = d > 0 ? dy / d * l : 0;
            const TVector3f cl = bod({p.xx + ux, p.yy + uy}, VyskaVolanu),
                            nl = bod({q.xx - ux, q.yy - uy}, VyskaVolanu);
            TexGenWall(dx, dy, GlTextureScale, 0);
            const TVector3f volan[4] = {nl, n, c, cl};
            DrawFace3f(Kde, 4, volan, false);
        }
    }
    if (PrumerSloupku > 0) {
        MaterialSloupku->mglPriprav(Kde);
        DrawCylinder(Kde, PrumerSloupku / 2, PrumerSloupku / 2, Vyska + vzestup - orez - 0.01, false,
                     MaterialSloupku->JeTextura(), 20, 1);
    }
    if (PrumerPodstavce > 0 && VyskaPodstavce > 0) {
        MaterialPodstavce->mglPriprav(Kde);
        // PrumerPodstavce is the diameter of a round stand and the side length of a square one.
        // The prism gets no turn of its own because the matrix already has it.
        const double p = PrumerPodstavce / 2;
        if (KulatyPodstavec)
            DrawCylinder(Kde, p, p, VyskaPodstavce, false, MaterialPodstavce->JeTextura(), 20, 1);
        else
            DrawPrism(Kde, -p, -p, -p, p, p, p, p, -p, true, 0, VyskaPodstavce, VyskaPodstavce, 0, -1, -1, -1, 0, true,
                      0, false);
    }
}

void tSlunecnik::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialSlunecniku.get(), MaterialSloupku.get(), MaterialPodstavce.get()},
                                           *PouziteExtTextury);
}

void tSlunecnik::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // All the canopy corners lie on this circle, so the box holds them at any turn and for any
    // number of sides.
    if (Prumer > 0) Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}
