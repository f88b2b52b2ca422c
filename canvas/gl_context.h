#pragma once
// OpenGL contexts and off-screen surfaces. A picture without a window, or
// larger than one, is drawn by a context of its own into a framebuffer
// object on an off-screen surface; the helpers switch contexts and read the
// result back. Contexts are current on the calling (main) thread only
// between GlMakeCurrent and GlReleaseCurrent.
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <cstdint>
#include <memory>

#include "canvas/gl_pixel_format.h"

class QOffscreenSurface;
class QOpenGLFramebufferObject;
class QSurface;

/// Makes the context current on the surface; false when that fails.
bool GlMakeCurrent(QSurface* dc, QOpenGLContext* rc);
/// Makes no context current.
void GlReleaseCurrent();
/// Releases the context when it is current and deletes it; nothing for none.
void GlDeleteContext(std::unique_ptr<QOpenGLContext>& rc);
/// Start and stop hooks of the main window (nothing to do here).
bool GlLibraryStart();
void GlLibraryStop();

/// The name occurs in the space-separated list as a whole word. A name that
/// is empty or holds a space is never found.
bool ExtensionInList(const QByteArray& list, const QString& name);
/// The current context can draw into framebuffer objects (the off-screen
/// buffers every surface here needs); false without a current context.
bool LoadPbufferExtension();

/// The colour buffer of the current framebuffer from (0, 0), w x h pixels,
/// as a picture with its top row first (opaque RGB of the buffer's alpha).
QImage GlReadColourImage(int32_t w, int32_t h);
/// The same into a picture of Format_RGBA8888 whose size gives w and h,
/// straight into its pixel memory.
void GlReadColourInto(QImage& aCil);
/// While it lives, reads from the frame buffer pack rows as OpenGL does by
/// default (4-byte alignment, no skips, the row length of the read), whatever
/// the drawing set; the earlier settings come back after.
class tGlVychoziCteni {
public:
    tGlVychoziCteni();
    ~tGlVychoziCteni();
    tGlVychoziCteni(const tGlVychoziCteni&) = delete;
    tGlVychoziCteni& operator=(const tGlVychoziCteni&) = delete;
};
/// The largest picture one surface of the current context can take:
/// the viewport and render buffer limits.
QSize GlMaxSurfaceSize();

/// The largest hidden surface of a picture for print, export or a snapshot:
/// the screen for the software renderer; for the hardware one the screen
/// without the main window's caption and menu and 10 pixels more.
QSize NejvetsiSkrytyPovrch(bool aSoftwarove);

/// A context of its own that draws into a framebuffer object of a fixed
/// size on an off-screen surface, with depth and stencil buffers.
class tGlOffscreenSurface {
public:
    tGlOffscreenSurface();
    ~tGlOffscreenSurface();
    tGlOffscreenSurface(const tGlOffscreenSurface&) = delete;
    tGlOffscreenSurface& operator=(const tGlOffscreenSurface&) = delete;

    /// Makes the surface, the context and the framebuffer (the size at least
    /// 1 x 1); aShare: a context whose lists and textures the new one shares,
    /// or nullptr. False, with nothing made, when any part fails. The
    /// context is left current with the framebuffer bound.
    bool Create(QSize aSize, const QSurfaceFormat& aFormat, QOpenGLContext* aShare);
    /// Makes the context current with the framebuffer bound, remembering the
    /// context current before; an activation not undone is undone first.
    bool Activate();
    /// Makes the context current with the framebuffer bound, leaving what
    /// Activate remembered as it is.
    bool MakeCurrent();
    /// Makes the context current before Activate current again (or none).
    void Deactivate();
    /// Frees the framebuffer, the context and the surface; the context
    /// current before Activate is current again.
    void Release();

    bool IsValid() const { return fFbo != nullptr; }
    QSize Size() const { return fSize; }
    QOpenGLContext* Context() const { return fContext.get(); }
    QSurface* Surface() const;
    /// The framebuffer object's GL name (0 for none).
    uint32_t FramebufferId() const;

private:
    QSize fSize;
    std::unique_ptr<QOffscreenSurface> fSurface;
    std::unique_ptr<QOpenGLContext> fContext;
    std::unique_ptr<QOpenGLFramebufferObject> fFbo;
    bool fActive = false;
    QSurface* fOldDC = nullptr;
    QPointer<QOpenGLContext> fOldRC;  ///< watched: its owner may free it meanwhile
};

/// A surface for a preview picture of the given size (OpenGL 2.1
/// compatibility, depth and stencil), not left current; nullptr when none
/// can be made.
std::unique_ptr<tGlOffscreenSurface> VytvorPovrchNahledu(QSize aVelikost);

/// An off-screen drawing buffer whose sides are powers of two, kept by its
/// owner for several drawings.
class TPixelBuffer {
public:
    TPixelBuffer() = default;
    ~TPixelBuffer() { Release(); }
    TPixelBuffer(const TPixelBuffer&) = delete;
    TPixelBuffer& operator=(const TPixelBuffer&) = delete;

    /// Makes the buffer of at least w x h pixels with the bit counts asked;
    /// with share the buffer's context shares lists and textures with the
    /// context current now. The previously current context stays current.
    void Init(int32_t w, int32_t h, int32_t ColorBits, int32_t DepthBits, int32_t StencilBits, bool share);
    /// Makes the buffer's context current (nothing unless valid).
    void Activate();
    /// Makes the buffer's context current again, leaving what Activate
    /// remembered as it is; false unless valid.
    bool MakeCurrent() { return m_isValid && fSurface.MakeCurrent(); }
    /// Makes the context current before Activate current again.
    void Deactivate();
    /// Makes the buffer again when its context was lost.
    void Restore();
    /// Deactivates and frees the buffer.
    void Release();

    bool IsValid() const { return m_isValid; }
    /// The next power of two of the size asked (1 for a request <= 0).
    int32_t Width = 0, Height = 0;
    QOpenGLContext* Context() const { return fSurface.Context(); }

private:
    int32_t m_cBits = 0, m_dBits = 0, m_sBits = 0;
    bool m_share = false;
    bool m_isValid = false;
    tGlOffscreenSurface fSurface;
};
