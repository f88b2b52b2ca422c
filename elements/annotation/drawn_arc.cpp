/*
 * Stores, edits and draws an arc that runs counterclockwise from its start angle to its end angle,
 * in degrees measured from the element's own rotation Uhel, which is in radians. A vertex drag is
 * a small protocol: Changed takes a snapshot, ZmenBodCary rebuilds the circle from that snapshot
 * for each move, and Changed then settles the angles and drops it. Between those calls
 * ProhoditKonce may say that the arc runs the other way, and both DejBodCary and the plan drawing
 * take it into account.
 */
#include "elements/annotation/drawn_arc.h"

#include <algorithm>
#include <array>
#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_tools_3d.h"

namespace {

constexpr double kPi = std::numbers::pi;

/// Degrees reduced into [0, 360) as v - Int(v / 360) * 360, plus 360 when negative.
double RedukujStupne(double v) {
    double r = v - std::trunc(v / 360) * 360;
    // trunc rounds towards zero, so a negative input leaves a negative remainder: -45 stays -45
    // and becomes 315, while 405 is already 45.
    if (r < 0) r += 360;
    return r;
}

}  // namespace

tKresleniKruhovyOblouk::tKresleniKruhovyOblouk(tProjektZaklad* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

void tKresleniKruhovyOblouk::VratitVychoziTvar() {
    Polomer = 1.5;
    PocatecniUhelDeg = 45;
    KoncovyUhelDeg = 135;
}

void tKresleniKruhovyOblouk::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    const auto* o = dynamic_cast<const tKresleniKruhovyOblouk*>(source);
    // A source of another class gives null here, and only the base part is taken over. The drag
    // data is not copied.
    if (!o) return;
    Polomer = o->Polomer;
    PocatecniUhelDeg = o->PocatecniUhelDeg;
    KoncovyUhelDeg = o->KoncovyUhelDeg;
    ZobrazitVe3D = o->ZobrazitVe3D;
    Barva3DBgra = o->Barva3DBgra;
}

// Get reads the values back in exactly this order, so a change here needs the same change there.
void tKresleniKruhovyOblouk::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Polomer);
    s.WriteDouble(PocatecniUhelDeg);
    s.WriteDouble(KoncovyUhelDeg);
    s.WriteBool(ZobrazitVe3D);
    s.WriteUInt32(Barva3DBgra);
}

void tKresleniKruhovyOblouk::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a radius or angle not a number or beyond any arc's takes the default
    const tKresleniKruhovyOblouk vychozi(nullptr);
    Polomer = ReadSizeOr(s, vychozi.Polomer);
    // The angles have their own bound of 1e6 degrees and are not reduced to one turn on reading.
    PocatecniUhelDeg = ReadSizeOr(s, vychozi.PocatecniUhelDeg, kNejvetsiUhelOblouku);
    KoncovyUhelDeg = ReadSizeOr(s, vychozi.KoncovyUhelDeg, kNejvetsiUhelOblouku);
    ZobrazitVe3D = s.ReadBool();
    Barva3DBgra = ReadBarva3D(s);
}

tBodCary tKresleniKruhovyOblouk::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    tBod p{0, 0};
    const tKresleniKruhovyObloukTmpData* t = Tazeni();
    switch (poradi) {
        case 1:
            // While the start or end point is dragged, the middle point stays where the snapshot
            // has it. It is converted back from the plan because X and Y move with each step.
            if (t && t->TazenyBod != 1) {
                p = Otoc(t->OrigBody[0].xx - X, t->OrigBody[0].yy - Y, -Uhel);
            } else {
                double stred = (PocatecniUhelDeg + KoncovyUhelDeg) / 2;
                const bool a = PocatecniUhelDeg > KoncovyUhelDeg, c = t && t->ProhoditKonce;
                // The plain average is wrong when the arc passes through zero: 315 to 45 averages
                // 180, and the half turn brings it to 360. A reversed drag shape also needs the
                // half turn, and when both hold they cancel out: 45 to 315 really has its middle
                // at 180.
                if (a != c) stred += 180;
                p = Otoc(Polomer, 0, stred * kPi / 180);
            }
            break;
        case 2: p = Otoc(Polomer, 0, PocatecniUhelDeg * kPi / 180); break;
        case 3: p = Otoc(Polomer, 0, KoncovyUhelDeg * kPi / 180); break;
        default: break;
    }
    b.v.xx = p.xx;
    b.v.yy = p.yy;
    return b;
}

void tKresleniKruhovyOblouk::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    if (Poradi == 0) {
        // The centre is the origin of the element frame, so the new position is also the
        // displacement; it only has to be turned into plan directions.
        const tBod d = Otoc(NewV.xx, NewV.yy, Uhel);
        X += d.xx;
        Y += d.yy;
        return;
    }
    tKresleniKruhovyObloukTmpData* t = Tazeni();
    if (!t || Poradi < 1 || Poradi > 3) return;
    const tBod d = Otoc(NewV.xx, NewV.yy, Uhel);
    t->TazenyBod = Poradi;
    // Each step starts from the snapshot, not from the previous step, so the two points not being
    // dragged stay fixed and rounding does not build up.
    std::array<tBod, 3> b = t->OrigBody;
    b[size_t(Poradi - 1)] = {X + d.xx, Y + d.yy};
    double cx, cy, r;
    // When no circle is found, the arc keeps the shape of the last step that had one.
    if (!CircleThroughThreePoints(b[0].xx, b[0].yy, b[1].xx, b[1].yy, b[2].xx, b[2].yy, cx, cy, r)) return;
    Polomer = r;
    X = cx;
    Y = cy;
    // The two angles alone fit two arcs. The side of the start-end chord on which the middle point
    // lies picks the one that passes through it.
    const double strana = PointSideOfLine(b[1].xx, b[1].yy, b[2].xx, b[2].yy, b[0].xx, b[0].yy);
    PocatecniUhelDeg = RedukujStupne((VectorAngle(b[1].xx - cx, b[1].yy - cy) - Uhel) * 180 / kPi);
    KoncovyUhelDeg = RedukujStupne((VectorAngle(b[2].xx - cx, b[2].yy - cy) - Uhel) * 180 / kPi);
    // The ends are only flagged here, not exchanged, so points 2 and 3 keep their meaning for the
    // rest of the drag.
    t->ProhoditKonce = strana > 0;
}

void tKresleniKruhovyOblouk::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    if (TypZmeny == tTypZmeny::chZacinaMenit) {
        // Cleared before the points are captured, since DejBodCary would otherwise answer from an
        // earlier drag.
        DocasnaData.reset();
        auto t = std::make_unique<tKresleniKruhovyObloukTmpData>();
        t->StredX = X;
        t->StredY = Y;
        for (int i = 0; i < 3; ++i) t->OrigBody[size_t(i)] = DejAbsBodCary(0, i + 1);
        t->Polomer = Polomer;
        t->Uhel = Uhel;
        t->PocatecniUhelDeg = PocatecniUhelDeg;
        t->KoncovyUhelDeg = KoncovyUhelDeg;
        DocasnaData = std::move(t);
        return;
    }
    if (TypZmeny == tTypZmeny::chPresunBodu) {
        const tKresleniKruhovyObloukTmpData* t = Tazeni();
        // Makes the reversal permanent, so that the stored arc again runs from start to end. It
        // must happen before the snapshot holding the flag is released.
        if (t && t->ProhoditKonce) std::swap(PocatecniUhelDeg, KoncovyUhelDeg);
    }
    DocasnaData.reset();
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tKresleniKruhovyOblouk::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // Takes in the whole circle, which can be larger than the arc itself.
    Obalka.ZvetsiOKruh(X, Y, Polomer);
}

// Mirroring reverses the direction of travel, so the mirrored end becomes the new start. With a =
// 180, an arc from 30 to 100 becomes 80 to 150. The element's rotation changes sign as well, and a
// rotation of 0 comes back as 0 through the last test.
void tKresleniKruhovyOblouk::ZrcadliUhly(double a) {
    const double s = RedukujStupne(a - PocatecniUhelDeg);
    PocatecniUhelDeg = RedukujStupne(a - KoncovyUhelDeg);
    KoncovyUhelDeg = s;
    Uhel = 2 * kPi - Uhel;
    if (Uhel >= 2 * kPi) Uhel -= 2 * kPi;
}

void tKresleniKruhovyOblouk::PreklopPrvekVodorovne(double aStredX, double) {
    if (Param() & tParam::NezrcadlitPrvek) return;
    ZrcadliUhly(180);
    X = 2 * aStredX - X;
}

void tKresleniKruhovyOblouk::PreklopPrvekSvisle(double, double aStredY) {
    if (Param() & tParam::NezrcadlitPrvek) return;
    ZrcadliUhly(360);
    Y = 2 * aStredY - Y;
}

// Returns a squared distance: to the circle when the point lies within the arc's angles, otherwise
// to the nearer end point.
double tKresleniKruhovyOblouk::HowFar(double ax, double ay) {
    const tBod p = Otoc(ax - X, ay - Y, -Uhel);
    const double smer = VectorAngle(p.xx, p.yy) * 180 / kPi;
    if (AngleInArc(smer, PocatecniUhelDeg, KoncovyUhelDeg)) {
        const double d = std::hypot(p.xx, p.yy) - Polomer;
        return d * d;
    }
    auto vzd2 = [&](int bod) {
        const tBod b = DejAbsBodCary(0, bod);
        return (ax - b.xx) * (ax - b.xx) + (ay - b.yy) * (ay - b.yy);
    };
    return std::min(vzd2(2), vzd2(3));
}

uint16_t tKresleniKruhovyOblouk::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 16;
        info->KKat = 80;
        info->Info1 = FormatujHodnoty("Poloměr: %.2n m, počáteční úhel: %.2n°, koncový úhel: %.2n°",
                                      {Polomer, PocatecniUhelDeg, KoncovyUhelDeg});
        info->Info2.clear();
    }
    return kKodKresleniKruhovyOblouk;
}

void tKresleniKruhovyOblouk::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || !(Polomer > 0)) return;
    UniBarvaBgra(Kde, 80, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    double a1 = PocatecniUhelDeg * kPi / 180, a2 = KoncovyUhelDeg * kPi / 180;
    const tKresleniKruhovyObloukTmpData* t = Tazeni();
    // Only the local copies are exchanged; the fields wait for the end of the drag.
    if (t && t->ProhoditKonce) std::swap(a1, a2);
    cv->Arc(ax, ay, Polomer, Polomer, au + Uhel + a1, au + Uhel + a2);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKresleniKruhovyOblouk::Zobraz_GL(tPlatno& Kde) {
    KresliCaruNastroje3D(Kde, ZobrazitVe3D, Barva3DBgra, X, Base, Y, 0, [this] {
        const double f0 = PocatecniUhelDeg * M_PI / 180 + Uhel;
        double rozsah = (KoncovyUhelDeg - PocatecniUhelDeg) * M_PI / 180;
        // An arc from 315 to 45 gives -270 and becomes a sweep of 90 degrees. Equal angles give a
        // full circle.
        if (KoncovyUhelDeg <= PocatecniUhelDeg) rozsah += 2 * M_PI;
        // 128 segments need 129 points, because the strip includes both ends.
        std::array<double, 129 * 3> v;
        for (int i = 0; i <= 128; ++i) {
            const double t = f0 + rozsah * i / 128;
            v[size_t(i) * 3] = Polomer * std::cos(t), v[size_t(i) * 3 + 1] = 0,
                          v[size_t(i) * 3 + 2] = -Polomer * std::sin(t);
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_DOUBLE, 0, v.data());
        glDrawArrays(GL_LINE_STRIP, 0, 129);
        glDisableClientState(GL_VERTEX_ARRAY);
    });
}
