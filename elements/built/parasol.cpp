/*
 * Stores, measures and draws a parasol whose shape is computed from a few sizes each time it is
 * needed. DejStrechu gives the canopy corners that the plan drawing, the hit distance and the 3D
 * drawing share, and it adds the element's own angle itself, so callers pass only an extra one.
 * DejVzestup and DejOdsazeniVolanu give the 3D view its apex and its valance. Put and Get have to
 * keep the same order of fields, as the stream carries no names.
 */
#include "elements/built/parasol.h"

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
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Degrees in one radian: multiplying by it turns radians into degrees, dividing turns degrees into
// radians.
constexpr double kStupen = 180 / kPi;

}  // namespace

// The three materials exist from construction on, since Put, Get, Assign and the drawing
// dereference them without a test. A null project has to work here, because Get builds such an
// instance to read the default sizes from.
tSlunecnik::tSlunecnik(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialSlunecniku(std::make_unique<tMaterial>()),
      MaterialSloupku(std::make_unique<tMaterial>()),
      MaterialPodstavce(std::make_unique<tMaterial>()) {
    MaterialSlunecniku->SetBarva(180, 0, 0);
    MaterialSloupku->SetBarva(246, 0, 0);
    MaterialPodstavce->SetTextInt(15);
}

// Defined here because the header only forward-declares tMaterial, and unique_ptr needs the
// complete type to delete it.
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

void tSlunecnik::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tSlunecnik vychozi(nullptr);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    Prumer = ReadSizeOr(s, vychozi.Prumer);
    SklonStrechy = ReadSizeOr(s, vychozi.SklonStrechy);
    // The number of sides is taken as stored; DejStrechu and DejOdsazeniVolanu limit it where it
    // is used.
    PocetStran = s.ReadInt16();
    VyskaVolanu = ReadSizeOr(s, vychozi.VyskaVolanu);
    MaterialSlunecniku->Get(s);
    PrumerSloupku = ReadSizeOr(s, vychozi.PrumerSloupku);
    MaterialSloupku->Get(s);
    VyskaPodstavce = ReadSizeOr(s, vychozi.VyskaPodstavce);
    PrumerPodstavce = ReadSizeOr(s, vychozi.PrumerPodstavce);
    KulatyPodstavec = s.ReadBool();
    MaterialPodstavce->Get(s);
}

void tSlunecnik::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tSlunecnik*>(source);
    // A source of another class still hands over what the base class copies; the parasol's own
    // values then stay as they were.
    if (!o) return;
    Vyska = o->Vyska, Prumer = o->Prumer, SklonStrechy = o->SklonStrechy, PocetStran = o->PocetStran;
    VyskaVolanu = o->VyskaVolanu, PrumerSloupku = o->PrumerSloupku, VyskaPodstavce = o->VyskaPodstavce;
    PrumerPodstavce = o->PrumerPodstavce, KulatyPodstavec = o->KulatyPodstavec;
    // The contents are assigned and not the pointers, so both parasols keep their own material
    // objects.
    MaterialSlunecniku->Assign(o->MaterialSlunecniku.get());
    MaterialSloupku->Assign(o->MaterialSloupku.get());
    MaterialPodstavce->Assign(o->MaterialPodstavce.get());
}

// Places the corners on a circle of radius Prumer / 2 and turns them by half a step, so that a
// side and not a corner lies across the starting direction. With 4 sides, diameter 3 and no
// rotation the corners are at 1.06 from both axes, a square parallel to them.
std::vector<tBod> tSlunecnik::DejStrechu(double cx, double cy, double au) const {
    const int32_t n = std::min<int32_t>(PocetStran, 100);
    std::vector<tBod> b;
    if (n < 3) return b;
    for (int32_t i = 0; i < n; ++i) {
        double x = cx + Prumer / 2 * std::cos(2 * kPi * i / n), y = cy + Prumer / 2 * std::sin(2 * kPi * i / n);
        RotatePointAround(cx, cy, x, y, au + Uhel + kPi / n);
        b.push_back({x, y});
    }
    return b;
}

// The slope is held to 85 degrees because the tangent grows without bound towards 90. With the
// defaults, tan 20° times 1.5 gives a rise of about 0.546.
double tSlunecnik::DejVzestup() const { return std::tan(std::clamp(SklonStrechy, 0.0, 85.0) / kStupen) * Prumer / 2; }

double tSlunecnik::DejOdsazeniVolanu() const {
    // the drawn number of sides; no canopy below 3
    const int32_t n = std::min<int32_t>(PocetStran, 100);
    if (n < 3) return 0;
    // The second limit is a quarter of a side, so the two lower corners together take away at most
    // half of it. By default the first limit decides: 0.15 / 3 = 0.05 against about 0.287.
    return std::min(std::max(VyskaVolanu / 3, 0.0), Prumer / 2 * std::sin(kPi / n) / 2);
}

void tSlunecnik::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 63, nullptr, 0);
    const std::vector<tBod> b = DejStrechu(ax, ay, au);
    for (size_t i = 0; i < b.size(); ++i) {
        const tBod& p = b[i];
        // The remainder joins the last corner to the first; with no corners the loop is not
        // entered, so there is no division by zero.
        const tBod& q = b[(i + 1) % b.size()];
        cv->Line(p.xx, p.yy, q.xx, q.yy);
    }
    for (const tBod& p : b) cv->Line(ax, ay, p.xx, p.yy);
}

// Works in squared distances, hence s * s and r * r. The centre is measured first, so a parasol
// with too few sides for a canopy can still be picked; with a canopy its rim and spokes count too.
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
    // Scaling in plan changes only the canopy's diameter here; the heights, the pole and the base
    // keep their sizes.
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
    // Both tests come before any push, so this return leaves the GL stacks as they were. The
    // second one also has to run before Tr.Vyska is used below.
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    glPushAttrib(GL_POLYGON_BIT);
    // The canopy is a single layer of faces that is also looked at from below, so culling is off;
    // the polygon bits saved above include it.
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
    // How far the canopy has dropped from its apex at the pole's radius, so that the pole's edge
    // does not pierce it. By default this is 0.546 / 3 * 0.05, about 0.009, and the pole ends near
    // 2.527.
    const double orez = Prumer > 0 ? vzestup / Prumer * PrumerSloupku : 0;
    // The matrix already turns by Uhel and DejStrechu adds Uhel again, so the negative angle
    // cancels one of them.
    const std::vector<tBod> b = DejStrechu(0, 0, -Uhel);
    if (!b.empty()) {
        const double l = DejOdsazeniVolanu();
        MaterialSlunecniku->mglPriprav(Kde);
        const auto bod = [this](const tBod& p, double dolu) {
            return TVector3f{float(p.xx), float(Vyska - dolu), float(-p.yy)};
        };
        const TVector3f vrchol{0, float(Vyska + vzestup), 0};
        for (size_t i = 0; i < b.size(); ++i) {
            const tBod& p = b[i];
            const tBod& q = b[(i + 1) % b.size()];
            const TVector3f c = bod(p, 0), n = bod(q, 0);
            const TVector3f stred{(c.X + n.X) / 2, c.Y, (c.Z + n.Z) / 2};
            // The texture plane is set for each face from its rim and the apex, so the pattern
            // runs up every slope alike.
            TexGenPlane(stred, c, vrchol, 1);
            const TVector3f trojuhelnik[3] = {c, n, vrchol};
            DrawFace3f(Kde, 3, trojuhelnik, false);
            if (VyskaVolanu <= 0) continue;
            const double dx = q.xx - p.xx, dy = q.yy - p.yy, d = std::hypot(dx, dy);
            // The lower corners move towards each other along the side, so the valance narrows
            // downwards: a default side of about 1.148 becomes 1.048 at the bottom. The test on d
            // covers corners that coincide, as with a zero diameter.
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
        // Half the size serves as the radius of a round base or as half the side of a square one,
        // so both are PrumerPodstavce wide.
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
    // The circle holds all the canopy's corners at any rotation and number of sides, so the box
    // does not depend on Uhel.
    if (Prumer > 0) Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}
