/*
 * Renders a vector plant shape off-screen with OpenGL and paints the resulting image onto a form's
 * canvas. The constructor only stores the shape, crown, size and colours; ZobrazNahled then gets a
 * surface of the right size, clears it, draws the shape, reads the pixels back and hands them to
 * the painter. The surface belongs to the caller and is passed by reference so that later calls
 * can reuse it.
 */
#include "plantdb/vector_shape_preview.h"

#include <GL/gl.h>

#include <QImage>
#include <QPainter>
#include <QSurfaceFormat>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "plantdb/vector_plant_shapes.h"
#include "platform/user_interaction.h"

tDrevinaVdfNahledDataObj::tDrevinaVdfNahledDataObj(tVDFtvar* aVdfTvar, const tTvar& aTvarKoruny, float aSirka,
                                                   float aVyska, uint8_t aBarvaListu, uint8_t aBarvaKury)
    : VdfTvar(aVdfTvar),
      TvarKoruny(aTvarKoruny),
      Sirka(aSirka),
      Vyska(aVyska),
      BarvaListu(aBarvaListu),
      BarvaKury(aBarvaKury) {}

void tDrevinaVdfNahledDataObj::ZobrazNahled(QPainter& aKde, const QRect& aCilRect, uint32_t aBarvaPozadiBgra,
                                            std::unique_ptr<tGlOffscreenSurface>& GlPlatno, int& GlPlatnoSirka,
                                            int& GlPlatnoVyska) {
    const QRect r(QPoint(0, 0), aCilRect.size());
    if (r.isEmpty()) return;
    GlRect = r;
    BarvaPozadi = aBarvaPozadiBgra;
    const QColor pozadi(int((aBarvaPozadiBgra >> 16) & 0xFF), int((aBarvaPozadiBgra >> 8) & 0xFF),
                        int(aBarvaPozadiBgra & 0xFF));
    // A failed creation leaves GlPlatno null, so the next call tries again even at the same size.
    if (!GlPlatno || GlPlatnoSirka != r.width() || GlPlatnoVyska != r.height()) {
        const tCursorHandle kurzor = BeginWaitCursor();
        GlPlatno.reset();
        GlPlatno = VytvorPovrchNahledu(r.size());
        GlPlatnoSirka = r.width();
        GlPlatnoVyska = r.height();
        RestoreCursor(kurzor);
    }
    if (!GlPlatno || !GlPlatno->Activate()) {
        aKde.fillRect(aCilRect, pozadi);
        return;
    }
    const double w = r.width(), h = r.height();
    glViewport(GlRect.left(), 0, r.width(), r.height());
    // Metres per pixel; the larger ratio lets the whole plant fit. A 4 m by 5 m plant in 200 by
    // 100 pixels gives max(0.02, 0.05) = 0.05, a view 10 m wide and 5 m high.
    const double s = std::max(Sirka / w, Vyska / h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-w * s / 2, w * s / 2, 0, h * s, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the scissor test and these write masks, so they are set before it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(float(pozadi.redF()), float(pozadi.greenF()), float(pozadi.blueF()), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (VdfTvar) {
        tPlatno cil;
        DrawVdfShapeInCrown(cil, VdfTvar, TvarKoruny, Sirka / 2, Vyska, BarvaListu, BarvaKury);
    }
    glFinish();
    // The pixels are read before Deactivate, while the surface is still the active one.
    const QImage obraz = GlReadColourImage(r.width(), r.height());
    GlPlatno->Deactivate();
    aKde.drawImage(aCilRect.topLeft(), obraz);
}
