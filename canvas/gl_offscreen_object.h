#pragma once
// The surface of a picture drawn with OpenGL without any window (the
// snapshots of tree models): a context of its own on an off-screen
// framebuffer, current while the object lives, and the read-back of the
// result into a 32-bit raster whose alpha may come from the stencil buffer.
#include <QOpenGLContext>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>

#include "canvas/gl_context.h"
#include "canvas/gl_pixel_format.h"

class tTarvelBitmap;

class tObjektOpengl {
public:
    /// Makes the surface (no larger than the largest hidden surface of the
    /// renderer asked for) and its context and makes it current with a
    /// viewport of the whole picture. Without a context the object stays
    /// unprepared, silently; a surface the driver allows no pixel of gives a
    /// warning and aborts. With aSmiPBuffer the picture is drawn into an
    /// off-screen buffer of its own (with one stencil bit for shadows) when
    /// one can be made, else on the surface, silently.
    tObjektOpengl(int32_t aPozadovanaSirka, int32_t aPozadovanaVyska, bool aPozadujeStiny,
                  bool aPouzitSoftwaroveOpenGl, bool aSmiPBuffer);
    /// Frees everything; the context current before the object is current again.
    ~tObjektOpengl();
    tObjektOpengl(const tObjektOpengl&) = delete;
    tObjektOpengl& operator=(const tObjektOpengl&) = delete;

    bool Pripraveno() const { return fPripraveno; }
    /// Reads the picture into Cil (resized to it): the bytes red, green,
    /// blue, alpha of every pixel, bottom row first, as the buffer holds
    /// them (turning red and blue is the caller's business). With
    /// PouzitStencilProPruhlednost a pixel is opaque where the stencil is
    /// set and transparent elsewhere. Nothing unless prepared.
    void StahniVysledekRgba(tTarvelBitmap& Cil, bool PouzitStencilProPruhlednost);

    /// The usable rectangle from (0, 0): its width and height are the picture's.
    QRect GlRect;
    tGlPixelFormat UsedPfd;
    int32_t GlWidth = 0, GlHeight = 0;
    /// The buffer the picture is drawn into; nullptr when the surface draws.
    const TPixelBuffer* PixelBuffer() const { return PBuffer.get(); }

private:
    bool fPripraveno = false;
    tGlOffscreenSurface fPovrch;
    std::unique_ptr<TPixelBuffer> PBuffer;
    QPointer<QOpenGLContext> Old_RC;
    QSurface* Old_DC = nullptr;
};
