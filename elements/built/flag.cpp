/*
 * Stores, edits and draws a pole with a rectangular flag: a circle and a line in the plan, a
 * cylinder and a flat face in 3D. While the free end is dragged, ZmenBodCary sets the width and
 * keeps the turn in u1, with Uhel untouched; ZmenilBod then moves u1 into Uhel. VolnyKonec turns
 * that state into a plan point, from which both the distance test and the envelope work.
 */
#include "elements/built/flag.h"

#include <GL/gl.h>

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"

tPraporek::tPraporek(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), MaterialTyce(std::make_unique<tMaterial>()), MaterialPraporku(std::make_unique<tMaterial>()) {
    MaterialTyce->SetBarva(7, 0, 0);
    MaterialPraporku->SetBarva(12, 0, 0);
}

// Defined here because the header only declares tMaterial, and unique_ptr needs the complete type
// to delete it.
tPraporek::~tPraporek() = default;

void tPraporek::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    // The values carry no tags, so Get has to read them in exactly this order. The drag turn u1 is
    // not written.
    for (double d : {VyskaTyce, PrumerTyce, VyskaPraporku, SirkaPraporku}) s.WriteDouble(d);
    MaterialTyce->Put(s);
    MaterialPraporku->Put(s);
    s.WriteDouble(NadZemi);
}

void tPraporek::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or one the dialog does not take reads as the default
    tVychoziPrvek<tPraporek> v;
    VyskaTyce = ReadInRangeOrElse(
        s, [&] { return v->VyskaTyce; }, 0, 100);
    PrumerTyce = ReadInRangeOrElse(
        s, [&] { return v->PrumerTyce; }, 0, 2);
    VyskaPraporku = ReadInRangeOrElse(
        s, [&] { return v->VyskaPraporku; }, 0, 100);
    SirkaPraporku = ReadInRangeOrElse(
        s, [&] { return v->SirkaPraporku; }, 0, 100);
    MaterialTyce->Get(s);
    MaterialPraporku->Get(s);
    NadZemi = ReadSizeOrElse(s, [&] { return v->NadZemi; });
}

void tPraporek::Assign(const tObjektQv* source) {
    if (!source) return;
    // The base part is copied from a source of another type too; the sizes and materials need a
    // tPraporek.
    tPrvekPudorysu::Assign(source);
    const auto* p = dynamic_cast<const tPraporek*>(source);
    if (!p) return;
    VyskaTyce = p->VyskaTyce, PrumerTyce = p->PrumerTyce, VyskaPraporku = p->VyskaPraporku;
    SirkaPraporku = p->SirkaPraporku, NadZemi = p->NadZemi;
    MaterialTyce->Assign(p->MaterialTyce.get());
    MaterialPraporku->Assign(p->MaterialPraporku.get());
}

void tPraporek::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialTyce.get(), MaterialPraporku.get()}, *PouziteExtTextury);
}

uint16_t tPraporek::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 8;
        info->KKat = 68;
        const QLocale l;
        info->Info1 = QString::fromUtf8("Praporek - tyč %1 m, praporek %2 x %3 m")
                          .arg(l.toString(VyskaTyce, 'f', 2), l.toString(VyskaPraporku, 'f', 2),
                               l.toString(SirkaPraporku, 'f', 2));
    }
    return kKodPraporek;
}

// The point is in element coordinates, hence turned by u1 alone; VolnyKonec adds Uhel and the
// position.
tBodCary tPraporek::DejBodCary(int16_t, int32_t) const {
    double x = PrumerTyce / 2 + SirkaPraporku, y = 0;
    RotatePoint(x, y, u1);
    tBodCary b;
    b.v = {x, y, 0};
    b.kat = 1;
    return b;
}

tBod tPraporek::VolnyKonec() const {
    double x = PrumerTyce / 2 + SirkaPraporku, y = 0;
    RotatePoint(x, y, Uhel + u1);
    return {X + x, Y + y};
}

void tPraporek::ZmenBodCary(int16_t, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Poradi != 0) return;
    // The width is measured from the pole's surface, not its centre. With a 0.013 pole, a drag to
    // (0.3, 0.4) is 0.5 from the centre and gives 0.5 - 0.0065 = 0.4935. A drag inside the pole
    // gives 0.
    SirkaPraporku = std::clamp(std::hypot(NewV.xx, NewV.yy) - PrumerTyce / 2, 0.0, 100.0);
    u1 = NormalizeAngleRad(VectorAngle(NewV.xx, NewV.yy));
}

bool tPraporek::ZmenilBod(tPlatno*, int16_t, int32_t Bod) {
    if (Bod == 0) {
        // Adding u1 and clearing it belong together: the drawn direction Uhel + u1 stays the same,
        // and a second call changes nothing.
        Uhel = NormalizeAngleRad(Uhel + u1);
        u1 = 0;
    }
    return false;
}

double tPraporek::HowFar(double ax, double ay) {
    const tBod k = VolnyKonec();
    const double d = DistancePointToSegment(X, Y, k.xx, k.yy, ax, ay, kSegmentBothEnds);
    // The result is the square of the distance, so a point 0.5 away gives 0.25.
    return d * d;
}

void tPraporek::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const tBod k = VolnyKonec();
    Obalka.ZvetsiOBod(k.xx, k.yy);
}

void tPraporek::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 68, nullptr, 0);
    if (PrumerTyce > 0) {
        cv->Brush.SetStyle(tUniBrush::bsClear);
        const double r = PrumerTyce / 2;
        cv->Ellipse(ax - r, ay - r, ax + r, ay + r);
    }
    if (SirkaPraporku > 0) {
        double x1 = PrumerTyce / 2, y1 = 0, x2 = PrumerTyce / 2 + SirkaPraporku, y2 = 0;
        RotatePoint(x1, y1, Uhel + au + u1);
        RotatePoint(x2, y2, Uhel + au + u1);
        cv->Line(ax + x1, ay + y1, ax + x2, ay + y2);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tPraporek::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    if (MaTeren(Kde)) {
        double h;
        // Leaving here needs no cleanup, as the matrix is not pushed yet.
        if (!VyskaTerenu(Kde, X, Y, Tr, h)) return;  // off the terrain
        Tr.Vyska = h + 0.01;
    } else {
        Tr.Vyska = 0;
    }
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        EnableTexturing(false);
    });
    MaterialTyce->mglPriprav(Kde);
    // Plan y becomes negative z in the 3D scene, and height is the GL y axis.
    glTranslated(X, NadZemi + Tr.Vyska, -Y);
    if (PrumerTyce > 0 && VyskaTyce > 0)
        DrawCylinder(Kde, PrumerTyce / 2, PrumerTyce / 2, VyskaTyce, false, GlTexturingOn, 20, 1);
    if (VyskaPraporku > 0 && SirkaPraporku > 0) {
        glRotated(Uhel * 180 / M_PI, 0, 1, 0);
        // The flag's top meets the pole's top: pole 2 and flag 0.3 put the lower edge at 1.7. A
        // flag taller than the pole starts at the foot and rises above the pole.
        glTranslated(PrumerTyce / 2, std::max(VyskaTyce - VyskaPraporku, 0.0), 0);
        MaterialPraporku->mglPriprav(Kde);
        TexGenWall(1, 0, 1, 0);
        const TVector3f v[4] = {{0, float(VyskaPraporku), 0},
                                {float(SirkaPraporku), float(VyskaPraporku), 0},
                                {float(SirkaPraporku), 0, 0},
                                {0, 0, 0}};
        DrawFace3f(Kde, 4, v, false);
    }
}
