/*
 * Draws the rotary dryer in plan and 3D and manages its data, including a material it owns.
 * DejRamena derives the arm geometry from the stored sizes, and Zobraz_GL uses it for the post,
 * the arms, the struts and the wires, so these stay joined when a size changes. Put and Get share
 * one field order, and Get skips what older file versions do not hold.
 */
#include "elements/built/clothes_dryer.h"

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
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStupen = 180 / kPi;

}  // namespace

tSusak::tSusak(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Material(std::make_unique<tMaterial>()), BarvaDratuBgra(PaletaBgra[153]) {
    // The material exists from construction on; the other methods dereference it without a null
    // test.
    Material->SetBarva(246, 0, 0);
}

// Defined here because the header only forward-declares tMaterial, and unique_ptr needs the
// complete type to delete it.
tSusak::~tSusak() = default;

void tSusak::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    // Get reads these six in the same order; a change here must be mirrored there.
    for (double d : {Vyska, VyskaSloupku, VyskaVzper, Sirka, Delka, PrumerSloupku}) s.WriteDouble(d);
    s.WriteInt16(PocetDratu);
    Material->Put(s);
    WriteInt32ToStream(s, int32_t(BarvaDratuBgra));
}

void tSusak::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tSusak vychozi(nullptr);
    const uint16_t v = LoadedFileVersion();
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    VyskaSloupku = ReadSizeOr(s, vychozi.VyskaSloupku);
    // Files up to 3561 hold no strut height at this position.
    if (v > 3561) VyskaVzper = ReadSizeOr(s, vychozi.VyskaVzper);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Delka = ReadSizeOr(s, vychozi.Delka);
    PrumerSloupku = ReadSizeOr(s, vychozi.PrumerSloupku);
    // the dialog takes 0 to 100 wires a side; more is no dryer's and takes the default
    const int16_t dratu = s.ReadInt16();
    PocetDratu = dratu >= 0 && dratu <= 100 ? dratu : vychozi.PocetDratu;
    // Older files end here, so material and wire colour keep the values they had.
    if (v <= 3561) return;
    Material->Get(s);
    BarvaDratuBgra = v >= 5073 ? TAlphaColor(ReadInt32FromStream(s)) : ReadPaletteColorFromStream(s);
}

void tSusak::Assign(const tObjektQv* source) {
    if (!source) return;
    // The base part is copied even when the source is another element type; the dryer's own fields
    // follow only from another dryer.
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tSusak*>(source);
    if (!o) return;
    Vyska = o->Vyska, VyskaSloupku = o->VyskaSloupku, VyskaVzper = o->VyskaVzper;
    Sirka = o->Sirka, Delka = o->Delka, PrumerSloupku = o->PrumerSloupku, PocetDratu = o->PocetDratu;
    // Copies the contents, not the pointer, so each dryer keeps its own material.
    Material->Assign(o->Material.get());
    BarvaDratuBgra = o->BarvaDratuBgra;
}

void tSusak::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 60, nullptr, 0);
    tBod r[4] = {{-Sirka / 2, Delka / 2}, {Sirka / 2, Delka / 2}, {Sirka / 2, -Delka / 2}, {-Sirka / 2, -Delka / 2}};
    // The corners are turned about the centre first and moved to (ax, ay) only when drawn.
    for (tBod& b : r) RotatePoint(b.xx, b.yy, Uhel + au);
    // The two diagonals stand for the four arms.
    cv->Line(ax + r[0].xx, ay + r[0].yy, ax + r[2].xx, ay + r[2].yy);
    cv->Line(ax + r[1].xx, ay + r[1].yy, ax + r[3].xx, ay + r[3].yy);
    // Rectangles at one third, two thirds and full size hint at the wires; their number does not
    // depend on PocetDratu.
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

void tSusak::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // Only the footprint scales; heights, post and wire count stay.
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
    // An arm runs from the hub to a corner, so its length is the space diagonal of half width,
    // half length and rise. Defaults give a rise of 0.6 and a length of sqrt(0.81 + 0.81 + 0.36),
    // about 1.41. The strut start is capped at the rise and is zero when the arms do not rise.
    const double stoupani = Vyska - VyskaSloupku;
    return {stoupani, std::sqrt(Sirka * Sirka / 4 + Delka * Delka / 4 + stoupani * stoupani),
            stoupani > 0 ? std::min(VyskaVzper, stoupani) : 0};
}

namespace {
/// Four arms from the current origin towards the rectangle's corners,
/// tilted by the elevation (degrees), each a flat prism.
void CtyriRamena(tPlatno& Kde, double aSmer, double aElevace, double ra, double ta, double La, bool aTextura) {
    // Mirroring one angle reaches all four corners of a rectangle that need not be square: 45
    // degrees gives 45, 135, 225 and 315.
    for (double u : {aSmer, 180 - aSmer, 180 + aSmer, 360 - aSmer}) {
        glPushMatrix();
        // The turn comes before the tilt, so each arm is tilted in its own vertical plane.
        glRotated(u, 0, 1, 0);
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
    // Runs on every way out from here, so texturing and the matrix do not leak into the next
    // element.
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    const tRamena a = DejRamena();
    const double ra = PrumerSloupku / 4, ta = PrumerSloupku * 3 / 5;
    glTranslated(X, Tr.Vyska, -Y);
    glRotated(Uhel * kStupen, 0, 1, 0);
    Material->mglPriprav(Kde);
    const bool textura = Material->JeTextura();
    // The post stands on the ground and ends 0.08 above the strut start: 1.3 + 0.08 + 0.4 = 1.78
    // with the defaults.
    DrawCylinder(Kde, PrumerSloupku / 2, PrumerSloupku / 2, VyskaSloupku + 0.08 + a.Vzpery, false, false, 20, 1);
    // From here on the origin is the hub; arms, struts and wires are all placed from it.
    glTranslated(0, VyskaSloupku, 0);
    const double smer = std::atan2(Delka, Sirka) * kStupen;
    // A zero arm length would divide by zero, and the clamp keeps rounding from leaving the domain
    // of asin. Defaults give about 25 degrees.
    const double elevace = a.Delka > 0 ? std::asin(std::clamp(a.Stoupani / a.Delka, -1.0, 1.0)) * kStupen : 0;
    CtyriRamena(Kde, smer, elevace, ra, ta, a.Delka, textura);
    // The strut length below divides by the rise, so flat or falling arms must not get there.
    if (a.Stoupani > 0 && VyskaVzper > 0) {
        glPushMatrix();
        glTranslated(0, a.Vzpery, 0);
        // A strut falls from its start as steeply as the arm rises from the hub, so they meet at
        // half the start height. That point lies at La * s / rise / 2 along the arm: 1.41 * 0.4 /
        // 0.6 / 2, about 0.47.
        CtyriRamena(Kde, smer, -elevace, ra * 0.75, ta * 0.75, a.Delka * a.Vzpery / a.Stoupani / 2, textura);
        glPopMatrix();
    }
    // The wires have a plain colour, so the material's texture must be off first.
    EnableTexturing(false);
    if (!Kde.Dratene3D_obrysy) SetGlColourBgra(Kde, BarvaDratuBgra);
    for (int c = 0; c < 4; ++c) {
        const double delka = c % 2 == 0 ? Sirka : Delka, druha = c % 2 == 0 ? Delka : Sirka;
        for (int k = 1; k <= PocetDratu; ++k) {
            // The factor 0.98 keeps the outermost wire just short of the arm ends. With PocetDratu
            // zero the loop does not run, so nothing is divided by zero.
            const double t = k * 0.98 / PocetDratu;
            glPushMatrix();
            glRotated(-90.0 * c, 0, 1, 0);
            // Scaling height and offset by the same t keeps each wire's ends on the arms; 9 wires
            // put the first at about 0.11 of the way.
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
