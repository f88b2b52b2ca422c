// A perennial in 3D: a clump of its leaf colour that grows in spring and, in
// its flowering months, carries flowers of its flower colour on top; gone in
// winter unless evergreen.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/texture_generation.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "document/project_sun.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/plant_symbols.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"
#include "plantlook/vector_plant_drawings.h"
#include "elements/plants/woody_plant_3d.h"

void DrawPerennialGL(tPlatno& Kde, int aMesic, double sx, double sy, TAlphaColor aListy, TAlphaColor aKvety, bool,
                     const tDrevina* d, bool aZima) {
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    EnableTexturing(false);
    // Colour 0 stands for "not set" and takes a fixed default; a flower colour of 0 means no
    // flowers at all.
    SetGlColourBgra(Kde, aListy ? aListy : 0xFF3C8228u);
    glPushMatrix();
    // The sphere has diameter 1, so sx and sy are the clump's full width and height. The flowers
    // are drawn under the same scale and stretch with it.
    glScaled(sx, sx, sy);
    gluSphere(q, 0.5, 12, 8);
    // flowers on the top of the clump (model -z is up after the caller's turn)
    const bool kvete = !aZima && aKvety != 0 && (!d || d->TrvCha.KvetyMesice[std::clamp(aMesic, 1, 12) - 1]);
    if (kvete) {
        SetGlColourBgra(Kde, aKvety);
        for (int i = 0; i < 7; ++i) {
            // The first flower sits in the middle and a little higher; the other six stand at
            // radius 0.28, each turned a further 2.4 radians.
            const double u = i * 2.3998277, r = i == 0 ? 0 : 0.28;
            glPushMatrix();
            glTranslated(r * std::cos(u), r * std::sin(u), -0.38 + (i == 0 ? -0.1 : 0));
            gluSphere(q, 0.13, 8, 6);
            glPopMatrix();
        }
    }
    glPopMatrix();
    gluDeleteQuadric(q);
}

bool DrawPerennialDrawingGL(tPlatno& Kde, const tVdf2Kresba& aKresba, double x, double y, double aSirka, double aVyska,
                            bool aKvete, TAlphaColor aListy, TAlphaColor aKvety) {
    const int cast = aKvete ? tVdf2Kresba::cKvet : tVdf2Kresba::cOlisteni;
    const tVdf2Tvar* t = aKresba.Cast(cast);
    // Both failing returns come before the matrix is pushed, so the caller can go on and draw the
    // clump from an unchanged matrix.
    if (!t) return false;
    const double sw = t->MaxX - t->MinX, sh = t->MaxY - t->MinY;
    // Written as negations so that not-a-number is refused too, before the divisions below.
    if (!(sw > 0) || !(sh > 0)) return false;
    glPushMatrix();
    TurnBillboardToViewer(Kde, x, y);
    glScaled(aSirka / sw, aVyska / sh, 1);
    // This applies to the points first: it centres the drawing and puts its lowest edge at 0, then
    // scaling and turning follow. With x from 10 to 30 and a width of 0.5 m, x = 30 moves to 10
    // and then scales to 0.25.
    glTranslated(-(t->MinX + t->MaxX) / 2, -t->MinY, 0);
    // shadows take the current colour
    aKresba.GlVykresliBgra(cast, aListy ? aListy : 0xFF3C8228u, aKvety ? aKvety : 0xFF3050E0u,
                           !Kde.Co.Contains(tZobrazitCast::zcStin));
    glPopMatrix();
    return true;
}

void tKvetina::Zobraz_GL(tPlatno& Kde) {
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return;
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (JeVykacena(p, *r)) return;
    double zaklad = 0;
    if (Kde.AktTeren) {
        const auto& vyska = TerenPlochy3D().ZjistiVysku;
        // A plant outside the terrain is left out, mulch included.
        if (!vyska || !vyska(Kde, X, Y, zaklad)) return;
        // Lifts the plant 1 cm above the terrain surface.
        zaklad += 0.01;
    }
    // Drawn before the season test, so the mulch disc stays in winter when the plant itself is
    // gone. The thickness is divided by 1000 to give metres.
    if (r->MulcovaniTloustka > 0) {
        PrepareMulchMaterialGL(Kde, &r->DejMulcovaniMaterial());
        DrawGroundDiscGL(Kde, X, Y, r->MulcovaniTloustka / 1000.0, r->MulcovaniPolomer);
        EnableTexturing(false);
    }
    // Without view settings June is assumed.
    const int mesic = v ? v->AktMesic : 6;
    const bool zima = JeZima(mesic);
    if ((zima && !Stalezeleny) || !d) return;
    PrepareGlColourMode(Kde, 0, false);
    const double H = r->Vyska / 100.0, f = PerennialSpringGrowth(d, mesic, Stalezeleny), D = DejPrumerRostliny(d);
    // A growth factor of 0 or less, as before or in February for a later-flowering plant, ends the
    // drawing here.
    if (!(H > 0) || !(f > 0)) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(X, NadTerenem + zaklad, -Y);
    // the plant's vector drawing standing upright and facing the viewer, in
    // flower in its flowering months; a plant without one is a clump
    if (const tVdf2Kresba* k = Vdf2Cache().DejKresbu(r->Rost, DejProjekt())) {
        const bool kvete = !zima && d->TrvCha.KvetyMesice[size_t(std::clamp(mesic, 1, 12) - 1)];
        // On false the matrix is as it was, and the clump below is drawn from the same foot point.
        if (DrawPerennialDrawingGL(Kde, *k, X, Y, f * D, H * f, kvete, BarvaListuBgra, BarvaKvetuBgra)) {
            glPopMatrix();
            return;
        }
    }
    // Raises the centre by half the height so that the clump stands on the ground instead of
    // sinking into it.
    glTranslated(0, H * f / 2, 0);
    glScaled(f * D, H * f, f * D);
    // Turns model -z to GL up, which brings the flowers to the top. Size is already applied by the
    // scale above, so DrawPerennialGL gets 1 and 1.
    glRotated(90, 1, 0, 0);
    DrawPerennialGL(Kde, mesic, 1, 1, BarvaListuBgra, BarvaKvetuBgra, true, d, zima);
    glPopMatrix();
}
