/*
 * Draws the carousel in plan and in 3D and saves, loads, copies and scales it. Both drawings
 * derive their proportions from Prumer and treat PocetStran below 3 as a round platform with six
 * spokes. Put and Get must keep the same field order, base class first, because the stream holds
 * bare values. The 3D pass finds the ground first and then draws column, spokes and platform
 * upwards from there.
 */
#include "elements/built/carousel.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/shape_drawing.h"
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

}  // namespace

void tKolotoc::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Prumer);
    s.WriteDouble(vyska);
    s.WriteByte(barva);
    s.WriteInt16(PocetStran);
}

void tKolotoc::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tKolotoc vychozi(nullptr);
    // The throwaway default object supplies the fallback, so the defaults stay defined in the
    // header alone.
    Prumer = ReadSizeOr(s, vychozi.Prumer);
    vyska = ReadSizeOr(s, vychozi.vyska);
    barva = s.ReadByte();
    PocetStran = s.ReadInt16();
}

void tKolotoc::Assign(const tObjektQv* source) {
    const auto* k = dynamic_cast<const tKolotoc*>(source);
    // A null source or another element type leaves this object wholly unchanged, its base part
    // included.
    if (!k) return;
    tPrvekPudorysu::Assign(source);
    Prumer = k->Prumer, vyska = k->vyska, barva = k->barva, PocetStran = k->PocetStran;
}

void tKolotoc::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 23, nullptr, 0);
    // Despite its name r holds the diameter, so the outer ring below has radius 0.5 * r. The view
    // test uses 0.6 * r to leave a margin round it.
    const double r = Prumer;
    if (MimoLimityKresleni(Kde, ax, ay, 0.6 * r)) return;
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    KruhNaPlatne(*cv, ax, ay, r / 40);
    // The column dot above is filled; the rings must be hollow or they would cover it.
    cv->Brush.SetStyle(tUniBrush::bsClear);
    int32_t n = PocetStran;
    if (n >= 3) {
        for (double polomer : {0.5 * r, 0.41 * r}) {
            std::vector<tVectorD2> b;
            // The outline starts at the top corner, and k = n comes round to it again, which
            // closes the polyline with n + 1 points.
            b.push_back({ax, ay + polomer});
            for (int32_t k = 1; k <= n; ++k)
                b.push_back({ax + std::sin(2 * kPi * k / n) * polomer, ay + std::cos(2 * kPi * k / n) * polomer});
            KresliLomenou(*cv, b.data(), int32_t(b.size()));
        }
    } else {
        KruhNaPlatne(*cv, ax, ay, 0.5 * r);
        KruhNaPlatne(*cv, ax, ay, 0.41 * r);
        // Changed only after the circles are drawn: n now counts spokes, and a round platform gets
        // six.
        n = 6;
    }
    // Spokes use the same angles as the corners and stop at the inner ring, so on a polygon each
    // one meets a corner.
    for (int32_t k = 0; k < n; ++k)
        cv->Line(ax, ay, ax + std::sin(2 * kPi * k / n) * 0.41 * r, ay + std::cos(2 * kPi * k / n) * 0.41 * r);
}

double tKolotoc::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tKolotoc::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // Only the diameter scales; the column height stays as it was.
    Prumer *= aKoeficient;
}

uint16_t tKolotoc::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 9;
        info->KKat = 23;
        info->Info1 = QString::fromUtf8("Průměr %1").arg(CisloInfa(Prumer));
    }
    return kKodKolotoc;
}

void tKolotoc::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    // Face culling is switched off further down; saving the polygon state lets the scope guard
    // give it back to whatever is drawn next.
    glPushAttrib(GL_POLYGON_BIT);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        glPopAttrib();
    });
    // Plan y points along negative z in 3D, and height is the y axis.
    glTranslated(X, Tr.Vyska, -Y);
    tKuzel3D sloup[2];
    sloup[0].Vyska = vyska;
    sloup[0].rDolni = sloup[0].rHorni = Prumer / 40;
    // The thinner upper post starts where the column ends: with the default height 0.5 it reaches
    // from 0.5 to 1.0.
    sloup[1].NadZemi = vyska;
    sloup[1].Vyska = 0.5;
    sloup[1].rDolni = sloup[1].rHorni = Prumer / 60;
    sloup[0].Barva = sloup[1].Barva = 4;
    DrawCylinderStack(Kde, 2, sloup, false);
    const int32_t n = PocetStran >= 3 ? PocetStran : 6;
    PaletovaBarva3D(Kde, 4);
    for (int32_t k = 0; k < n; ++k) {
        glPushMatrix();
        glTranslated(0, vyska + 0.025, 0);
        glRotated(k * 360.0 / n, 0, 1, 0);
        VodorovnaTrubka3D(Kde, 0.025, 0.48 * Prumer, 5);
        glPopMatrix();
    }
    PaletovaBarva3D(Kde, barva);
    // The platform is a flat sheet without thickness, so culling would make it vanish from one
    // side.
    glDisable(GL_CULL_FACE);
    // A round platform is approximated by 36 sides.
    const int32_t m = PocetStran >= 3 ? PocetStran : 36;
    // Slightly higher than the spokes' axis at vyska + 0.025, so the sheet lies over them.
    const double h = vyska + 0.07;
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3f(0, 1, 0);
    // The step i = m repeats the first pair of vertices and closes the ring: 6 sides take 7 pairs,
    // which make 12 triangles.
    for (int32_t i = 0; i <= m; ++i) {
        const double t = 2 * kPi * i / m, s = std::sin(t), c = std::cos(t);
        glVertex3d(s * 0.41 * Prumer, h, -c * 0.41 * Prumer);
        glVertex3d(s * 0.5 * Prumer, h, -c * 0.5 * Prumer);
    }
    glEnd();
}

void tKolotoc::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The old format holds half the diameter. The other carousel fields are not read and keep
    // their values.
    Prumer = 2 * StaraDelka(s, ii);
}
