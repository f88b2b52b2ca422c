/*
 * Switches between OpenGL contexts, reads the colour buffer back into pictures, and keeps
 * off-screen surfaces that each own a context and a framebuffer object. Create or Activate
 * remembers the context current before, and Deactivate brings it back, so the two must be paired
 * around the drawing. TPixelBuffer wraps such a surface, adding rounded sizes and the parameters
 * needed to build it again. A reading acts on whatever framebuffer is bound at that moment, so it
 * belongs between activation and deactivation.
 */
#include "canvas/gl_context.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "canvas/canvas_settings.h"

#include "core/plane_geometry.h"

namespace {

constexpr GLenum kMaxRenderbufferSize = 0x84E8;

}  // namespace

bool GlMakeCurrent(QSurface* dc, QOpenGLContext* rc) { return dc && rc && rc->makeCurrent(dc); }

void GlReleaseCurrent() {
    if (QOpenGLContext* c = QOpenGLContext::currentContext()) c->doneCurrent();
}

void GlDeleteContext(std::unique_ptr<QOpenGLContext>& rc) {
    if (!rc) return;
    if (QOpenGLContext::currentContext() == rc.get()) rc->doneCurrent();
    rc.reset();
}

bool GlLibraryStart() { return true; }

void GlLibraryStop() {}

bool ExtensionInList(const QByteArray& list, const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char(' '))) return false;
    const QByteArray n = name.toLatin1();
    // A hit inside a longer word does not end the search. Looking for GL_EXT_texture in
    // "GL_EXT_texture3D GL_EXT_texture", the hit at 0 is followed by '3' and rejected; the one at
    // 17 ends with the list and counts.
    for (qsizetype i = list.indexOf(n); i >= 0; i = list.indexOf(n, i + 1)) {
        const bool zacatek = i == 0 || list[i - 1] == ' ';
        const qsizetype konec = i + n.size();
        if (zacatek && (konec == list.size() || list[konec] == ' ')) return true;
    }
    return false;
}

bool LoadPbufferExtension() {
    return QOpenGLContext::currentContext() && QOpenGLFramebufferObject::hasOpenGLFramebufferObjects();
}

tGlVychoziCteni::tGlVychoziCteni() {
    // The push and the pop in the destructor act on the current context's own stack, so the same
    // context must be current at both ends of the object's life.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
}

tGlVychoziCteni::~tGlVychoziCteni() { glPopClientAttrib(); }

void GlReadColourInto(QImage& aCil) {
    const int w = aCil.width(), h = aCil.height();
    // GL writes four bytes per pixel straight into the image, so another format could have rows of
    // a different length. With this one a row is 4 * w bytes, which the 4-byte packing leaves
    // without padding.
    if (w <= 0 || h <= 0 || aCil.format() != QImage::Format_RGBA8888) return;
    {
        const tGlVychoziCteni cteni;
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, aCil.bits());
    }
    // the buffer's rows come bottom first; the picture is opaque
    aCil.mirror(false, true);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = aCil.scanLine(y);
        for (int x = 0; x < w; ++x) p[4 * x + 3] = 255;
    }
}

QImage GlReadColourImage(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return {};
    QImage img(w, h, QImage::Format_RGBA8888);
    if (img.isNull()) return {};
    GlReadColourInto(img);
    return img.convertToFormat(QImage::Format_RGB32);
}

QSize GlMaxSurfaceSize() {
    GLint vp[2] = {0, 0}, rb = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, vp);
    glGetIntegerv(kMaxRenderbufferSize, &rb);
    // A context that does not know this limit raises an error and leaves rb at 0. The larger
    // viewport side then stands in, so the minimum below returns the viewport limits unchanged.
    if (glGetError() != GL_NO_ERROR || rb <= 0) rb = std::max(vp[0], vp[1]);
    return {std::min<int>(vp[0], rb), std::min<int>(vp[1], rb)};
}

QSize NejvetsiSkrytyPovrch(bool aSoftwarove) {
    const QScreen* s = QGuiApplication::primaryScreen();
    QSize v = s ? s->size() : QSize(2048, 2048);
    if (!aSoftwarove) v.rheight() -= NastaveniKresleni().VyskaTitulkuAMenuPx + 10;
    // Keeps the height from going negative on a screen lower than the deduction.
    return v.expandedTo(QSize(0, 0));
}

// ---- tGlOffscreenSurface ----

tGlOffscreenSurface::tGlOffscreenSurface() = default;

tGlOffscreenSurface::~tGlOffscreenSurface() { Release(); }

QSurface* tGlOffscreenSurface::Surface() const { return fSurface.get(); }

uint32_t tGlOffscreenSurface::FramebufferId() const { return fFbo ? fFbo->handle() : 0; }

bool tGlOffscreenSurface::Create(QSize aSize, const QSurfaceFormat& aFormat, QOpenGLContext* aShare) {
    Release();
    fSize = aSize.expandedTo(QSize(1, 1));
    fSurface = std::make_unique<QOffscreenSurface>();
    fSurface->setFormat(aFormat);
    fSurface->create();
    fContext = std::make_unique<QOpenGLContext>();
    fContext->setFormat(aFormat);
    if (aShare) fContext->setShareContext(aShare);
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    f.setInternalTextureFormat(GL_RGBA8);
    if (fSurface->isValid() && fContext->create()) {
        // Remembered before the switch, and fActive set with it, so that Release can return to the
        // caller's context even when a later step here fails.
        fOldRC = QOpenGLContext::currentContext();
        fOldDC = fOldRC ? fOldRC->surface() : nullptr;
        fActive = true;
        if (fContext->makeCurrent(fSurface.get())) {
            auto fbo = std::make_unique<QOpenGLFramebufferObject>(fSize, f);
            if (fbo->isValid() && fbo->bind()) fFbo = std::move(fbo);
        }
    }
    // fFbo is set only after every step has succeeded, so it alone tells whether the surface is
    // usable. The other methods test it in the same way.
    if (fFbo) return true;
    Release();
    return false;
}

bool tGlOffscreenSurface::Activate() {
    if (!fFbo) return false;
    // Without this a second Activate would remember the surface's own context as the previous one,
    // and the way back to the caller's would be lost.
    if (fActive) Deactivate();
    fOldRC = QOpenGLContext::currentContext();
    fOldDC = fOldRC ? fOldRC->surface() : nullptr;
    fActive = true;
    return fContext->makeCurrent(fSurface.get()) && fFbo->bind();
}

bool tGlOffscreenSurface::MakeCurrent() {
    return fFbo && fContext->makeCurrent(fSurface.get()) && fFbo->bind();
}

void tGlOffscreenSurface::Deactivate() {
    if (!fActive) return;
    fActive = false;
    // Null when the remembered context was deleted meanwhile. Its surface pointer is not watched,
    // so it is used only together with a living context; otherwise the own context is just
    // released.
    QOpenGLContext* old = fOldRC.data();
    QSurface* oldDC = fOldDC;
    fOldRC = nullptr;
    fOldDC = nullptr;
    if (old == fContext.get()) return;
    if (old && oldDC) {
        old->makeCurrent(oldDC);
    } else if (fContext && QOpenGLContext::currentContext() == fContext.get()) {
        fContext->doneCurrent();
    }
}

void tGlOffscreenSurface::Release() {
    if (fFbo) {
        // the framebuffer belongs to the context: it is freed with it current,
        // and the context current before comes back after
        QOpenGLContext* pred = QOpenGLContext::currentContext();
        QSurface* predDC = pred ? pred->surface() : nullptr;
        if (fContext->makeCurrent(fSurface.get())) fFbo->release();
        fFbo.reset();
        // Only for a release outside an activation. During one, the context to return to is the
        // remembered one, and Deactivate below switches to it.
        if (!fActive && pred && pred != fContext.get() && predDC) pred->makeCurrent(predDC);
    }
    if (fActive) {
        Deactivate();
    } else if (fContext && QOpenGLContext::currentContext() == fContext.get()) {
        fContext->doneCurrent();
    }
    // The context goes before the surface it may have been current on.
    GlDeleteContext(fContext);
    fSurface.reset();
    fSize = {};
}

// ---- TPixelBuffer ----

void TPixelBuffer::Init(int32_t w, int32_t h, int32_t ColorBits, int32_t DepthBits, int32_t StencilBits, bool share) {
    Release();
    // The sides are rounded up, so 800 x 600 becomes 1024 x 1024; drawing code must take the size
    // from Width and Height, not from its request.
    Width = NextPowerOfTwo(w);
    Height = NextPowerOfTwo(h);
    m_cBits = ColorBits;
    m_dBits = DepthBits;
    m_sBits = StencilBits;
    m_share = share;
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    // An equal share per channel: 24 bits give 8 each, 32 give 10. These counts shape the surface
    // and context formats only; the framebuffer object has RGBA8 colour and a combined depth and
    // stencil buffer regardless.
    const int kanal = std::max(1, ColorBits / 3);
    f.setRedBufferSize(kanal);
    f.setGreenBufferSize(kanal);
    f.setBlueBufferSize(kanal);
    f.setDepthBufferSize(DepthBits);
    f.setStencilBufferSize(std::max(0, StencilBits));
    // Has to be read before Create, which makes the new context current.
    QOpenGLContext* sdilet = share ? QOpenGLContext::currentContext() : nullptr;
    m_isValid = fSurface.Create(QSize(Width, Height), f, sdilet);
    // Create leaves its context current on success, so the caller's is brought back here. After a
    // failure nothing is active and the call does nothing.
    fSurface.Deactivate();
}

void TPixelBuffer::Activate() {
    if (m_isValid) fSurface.Activate();
}

void TPixelBuffer::Deactivate() { fSurface.Deactivate(); }

void TPixelBuffer::Restore() {
    // The validity flag is tested first because an invalid buffer may have no context to ask. A
    // shared buffer is built again sharing with the context current at this call, which need not
    // be the one from the first Init.
    if (!m_isValid || fSurface.Context()->isValid()) return;
    const int32_t w = Width, h = Height;
    Release();
    Init(w, h, m_cBits, m_dBits, m_sBits, m_share);
}

void TPixelBuffer::Release() {
    fSurface.Release();
    m_isValid = false;
}

std::unique_ptr<tGlOffscreenSurface> VytvorPovrchNahledu(QSize aVelikost) {
    auto platno = std::make_unique<tGlOffscreenSurface>();
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    if (!platno->Create(aVelikost, f, nullptr)) return nullptr;
    platno->Deactivate();
    return platno;
}
