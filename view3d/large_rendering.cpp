/*
 * Renders a 3D view of any size in tiles and enlarges them onto a QImage. Export_GL picks a whole
 * enlargement factor, sets the scale of an axonometric view and passes the entire picture to
 * VykresliVelke_GL. That function makes one off-screen surface, prepares one drawing target and
 * has Prekresli_GL_Persp or Prekresli_GL_Axon draw each tile as a section of the same projection.
 * Each tile is read back and painted before the next one overwrites the surface.
 */
#include "view3d/large_rendering.h"

#include <GL/gl.h>

#include <QPainter>
#include <QSurfaceFormat>
#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "document/project.h"
#include "platform/errors.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/view_parameters.h"

void VykresliVelke_GL(tProjekt& aProjekt, QImage& aCil, int aPlusX, int aPlusY, int aKoef, const QRect& aRect,
                      double aSirkaM, const QRect& aNyni, tPar3D0Obj& aPar3D, bool aBezPozadi, bool aPerspektiva,
                      const tViditelnostVrstev* aViditelnost, const std::function<void(int, int)>& aKrok) {
    // Filled with the program's own limit first, so the minimum taken below still holds if the
    // query leaves the array alone.
    GLint maxViewport[2] = {kNejvetsiDlazdice, kNejvetsiDlazdice};
    const int tw = std::min(kNejvetsiDlazdice, aNyni.width()), th = std::min(kNejvetsiDlazdice, aNyni.height());
    tGlOffscreenSurface povrch;
    QSurfaceFormat f;
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(aProjekt.Stiny.Akt ? 8 : 0);
    if (tw <= 0 || th <= 0 || !povrch.Create(QSize(tw, th), f, nullptr))
        throw tQuvError(QString::fromUtf8("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    const int sirka = std::min(tw, int(maxViewport[0])), vyska = std::min(th, int(maxViewport[1]));
    tPlatno k;
    k.Projekt = &aProjekt;
    k.Tisk = true;
    k.fKoef = 300 / 25.4;
    k.TexturyBarvou = aProjekt.Vykres.TexturyBarvou;  // as the windows draw them
    auto* axon = dynamic_cast<tParAxonometrieObj*>(&aPar3D);
    auto* persp = dynamic_cast<tParPerspektivaObj*>(&aPar3D);
    if (axon) {
        PrepocitejAxon(aProjekt, *axon);
        NastavPlatno3D(k, *axon);
        k.Meritko = axon->Meritko();
    } else if (persp) {
        PrepocitejPerspektivu(aProjekt, *persp);
        NastavPlatno3D(k, *persp);
    }
    // Rounds up without floating point: a width of 2500 with tiles of 1024 gives 2499 / 1024 + 1 =
    // 3 columns, and a width of exactly 1024 gives 1.
    const int sloupcu = (aNyni.width() - 1) / sirka + 1, radku = (aNyni.height() - 1) / vyska + 1;
    int hotovo = 0;
    QPainter p(&aCil);
    for (int y = aNyni.top(); y < aNyni.top() + aNyni.height(); y += vyska)
        for (int x = aNyni.left(); x < aNyni.left() + aNyni.width(); x += sirka) {
            const QRect dlazdice(x, y, std::min(sirka, aNyni.left() + aNyni.width() - x),
                                 std::min(vyska, aNyni.top() + aNyni.height() - y));
            // Both rectangles are shifted so that the tile starts at 0, 0 of the surface. For the
            // tile at x = 1024 the whole picture then starts at -1024, and from that offset the
            // renderer finds its section of the projection.
            const QRect celek = aRect.translated(-x, -y), akt = dlazdice.translated(-x, -y);
            const QRect gl(0, 0, sirka, vyska);
            bool prerusil = false;
            if (aPerspektiva && persp)
                Prekresli_GL_Persp(aProjekt, k, gl, celek, akt, *persp, false, prerusil, 24, aViditelnost, aBezPozadi);
            else if (axon)
                Prekresli_GL_Axon(aProjekt, k, gl, celek, aSirkaM, akt, *axon, false, prerusil, 24, aViditelnost,
                                  aBezPozadi);
            glFinish();
            // the tile lies in the surface's upper left corner
            const QImage obraz = GlReadColourImage(sirka, vyska).copy(0, 0, dlazdice.width(), dlazdice.height());
            p.drawImage(QRect(aPlusX + aKoef * dlazdice.left(), aPlusY + aKoef * dlazdice.top(),
                              aKoef * dlazdice.width(), aKoef * dlazdice.height()),
                        obraz);
            if (aKrok) aKrok(++hotovo, sloupcu * radku);
        }
}

void Export_GL(tProjekt& aProjekt, tPar3D0Obj& aPar3D, QImage& aObrazek, double aSirkaSkut, bool aBezPozadi,
               bool aPerspektiva, const tViditelnostVrstev* aViditelnost, const std::function<void(int, int)>& aKrok,
               int aNejvetsiStrana) {
    int w = aObrazek.width(), h = aObrazek.height();
    int k = 1;
    if (std::max(w, h) > aNejvetsiStrana) {
        // With a limit of 4000, a picture of 9000 x 6000 gives k = 9000 / 4000 + 1 = 3 and is
        // rendered at 3000 x 2000.
        k = std::max(w, h) / aNejvetsiStrana + 1;
        w /= k, h /= k;
    }
    // Taken at 300 pixels per inch, the same density as fKoef above: 3000 pixels are 254 mm, so
    // 0.254 m.
    const double sirkaM = w / 300.0 * 25.4 / 1000;
    // To show 25.4 m on 0.254 m the scale becomes 100. It must be set before the call below, which
    // copies it to the drawing target, and it stays set on the caller's view.
    if (auto* a = dynamic_cast<tParAxonometrieObj*>(&aPar3D); a && !aPerspektiva && sirkaM > 0)
        a->SetMeritko(aSirkaSkut / sirkaM);
    const QRect r(0, 0, w, h);
    VykresliVelke_GL(aProjekt, aObrazek, 0, 0, k, r, sirkaM, r, aPar3D, aBezPozadi, aPerspektiva, aViditelnost, aKrok);
}
