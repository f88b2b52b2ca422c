/*
 * Sets up a windowless GL context for one picture and reads the pixels back. The constructor
 * remembers the current context, makes the hidden surface, optionally puts a pixel buffer in front
 * of it, and marks the object prepared only at the very end. Reading makes whichever of the two
 * draws current again, and the destructor returns the thread to the remembered context.
 */
#include "canvas/gl_offscreen_object.h"

#include <GL/gl.h>
#include <vector>

#include "canvas/tarvel_bitmap.h"
#include "platform/user_interaction.h"

tObjektOpengl::tObjektOpengl(int32_t aPozadovanaSirka, int32_t aPozadovanaVyska, bool aPozadujeStiny,
                             bool aPouzitSoftwaroveOpenGl, bool aSmiPBuffer) {
    // Must be read before Create, which makes another context current.
    Old_RC = QOpenGLContext::currentContext();
    Old_DC = Old_RC ? Old_RC->surface() : nullptr;
    const QSize nejvetsi = NejvetsiSkrytyPovrch(aPouzitSoftwaroveOpenGl);
    GlWidth = std::min(aPozadovanaSirka, nejvetsi.width());
    GlHeight = std::min(aPozadovanaVyska, nejvetsi.height());
    // A negative size becomes an empty rectangle. GlRect may be cut down again below, while
    // GlWidth and GlHeight keep this first limit.
    GlRect = QRect(0, 0, std::max(0, GlWidth), std::max(0, GlHeight));
    QSurfaceFormat f =
        SetupGlPixelFormat(!aPouzitSoftwaroveOpenGl, !aPouzitSoftwaroveOpenGl, aPouzitSoftwaroveOpenGl, UsedPfd);
    if (!aPozadujeStiny) f.setStencilBufferSize(0);  // the framebuffer keeps its stencil all the same
    if (!fPovrch.Create(GlRect.size(), f, nullptr)) return;  // unprepared, silently
    // Describes the format actually obtained, whose colour and depth bits the pixel buffer then
    // asks for.
    DescribeGlPixelFormat(*fPovrch.Context(), UsedPfd);
    const QSize max = GlMaxSurfaceSize();
    GlRect = GlRect.intersected(QRect(0, 0, max.width(), max.height()));
    if (GlRect.isEmpty())
        ShowWarningAndAbort(QString::fromUtf8("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
    if (aSmiPBuffer && LoadPbufferExtension()) {
        try {
            PBuffer = std::make_unique<TPixelBuffer>();
            PBuffer->Init(GlRect.width(), GlRect.height(), UsedPfd.BarevneBity, UsedPfd.HloubkoveBity,
                          aPozadujeStiny ? 1 : 0, false);
            if (PBuffer->IsValid()) PBuffer->Activate();
            // Being valid is not enough: the buffer's context must also have become current, or
            // drawing would land elsewhere.
            if (!PBuffer->IsValid() || QOpenGLContext::currentContext() != PBuffer->Context()) PBuffer.reset();
        } catch (const std::exception&) {
            PBuffer.reset();  // the surface draws, silently
        }
        // The failed attempt may have changed the current context.
        if (!PBuffer) fPovrch.MakeCurrent();
    }
    glViewport(0, 0, GlRect.width(), GlRect.height());
    fPripraveno = true;
}

// Both surfaces are released explicitly, before the old context returns; left to the members' own
// destructors, that would happen after it. Old_RC turns null if that context died meanwhile, and
// then none is left current.
tObjektOpengl::~tObjektOpengl() {
    PBuffer.reset();
    fPovrch.Release();
    if (Old_RC && Old_DC)
        Old_RC->makeCurrent(Old_DC);
    else
        GlReleaseCurrent();
}

void tObjektOpengl::StahniVysledekRgba(tTarvelBitmap& Cil, bool PouzitStencilProPruhlednost) {
    if (!fPripraveno || !(PBuffer ? PBuffer->MakeCurrent() : fPovrch.MakeCurrent())) return;
    glFlush();
    glFinish();
    const int w = GlRect.width(), h = GlRect.height();
    Cil.SetSize(w, h);
    const tGlVychoziCteni cteni;
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, Cil.Data());
    if (PouzitStencilProPruhlednost) {
        // GL's default row alignment is 4, so a row 5 pixels wide takes 8 bytes of stencil. RGBA
        // rows are multiples of 4 already.
        const int radek = (w + 3) & ~3;  // rows padded to 4 bytes
        std::vector<uint8_t> stencil(size_t(radek) * size_t(h));
        glReadPixels(0, 0, w, h, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
        tTarvelRGBA* p = Cil.Data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[size_t(y) * w + x].rgbAlpha = stencil[size_t(y) * radek + x] ? 255 : 0;
    }
}
