/*
 * Gives a surface its pixel format, creates a legacy or versioned OpenGL context on it, and
 * installs a function that changes the swap interval. The order matters: the format is set before
 * the platform surface exists, rglCreateContext then makes that surface and leaves the new context
 * current, and LoadWglSwapIntervalExt needs a context current on a window. Failures in the first
 * two steps are thrown as rglOpenGlException, while the swap interval function reports them by
 * returning false.
 */
#include "canvas/gl_diagnostics_context.h"

#include <QOffscreenSurface>
#include <QPointer>
#include <QWindow>

// Empty unless the last load found a context current on a window, so it has to be tested before it
// is called.
tSwapIntervalExt SwapIntervalExt;

namespace {

QSurfaceFormat SablonaDiagnostiky(bool aDoubleBuffer) {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(0);
    f.setSwapBehavior(aDoubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return f;
}

/// Makes the surface when it is not yet; false when that fails.
bool VytvorPovrch(QSurface* dc) {
    // The surface class decides which cast is valid. A window has no handle until its platform
    // window is created, while an off-screen surface reports the same through isValid.
    if (dc->surfaceClass() == QSurface::Window) {
        auto* w = static_cast<QWindow*>(dc);
        if (!w->handle()) w->create();
        return w->handle() != nullptr;
    }
    auto* o = static_cast<QOffscreenSurface*>(dc);
    if (!o->isValid()) o->create();
    return o->isValid();
}

QSurfaceFormat FormatPovrchu(QSurface* dc) {
    // The format asked for, not the one the platform granted, so the context is requested with the
    // same values as the surface.
    if (dc->surfaceClass() == QSurface::Window) return static_cast<QWindow*>(dc)->requestedFormat();
    return static_cast<QOffscreenSurface*>(dc)->requestedFormat();
}

/// A context of the format on dc; nullptr when the driver makes none.
std::unique_ptr<QOpenGLContext> NovyKontext(const QSurfaceFormat& aFormat, QOpenGLContext* aShare) {
    auto c = std::make_unique<QOpenGLContext>();
    c->setFormat(aFormat);
    if (aShare) c->setShareContext(aShare);
    if (!c->create()) return nullptr;
    return c;
}

/// Leaves no context current on dc.
void UvolniZPovrchu(QSurface* dc) {
    QOpenGLContext* c = QOpenGLContext::currentContext();
    // A context current on another surface is left alone.
    if (c && c->surface() == dc) c->doneCurrent();
}

bool VerzeAlespon(const QSurfaceFormat& f, int32_t aMajor, int32_t aMinor) {
    // A higher major version is enough whatever its minor: for 3.3 asked, 4.0 passes and 3.2 does
    // not.
    return f.majorVersion() > aMajor || (f.majorVersion() == aMajor && f.minorVersion() >= aMinor);
}

}  // namespace

int32_t rglSetPixelFormat(QSurface* dc, bool aDoubleBuffer, tGlPixelFormat& pfd) {
    if (!dc) throw rglOpenGlException(QStringLiteral("ChoosePixelFormat failed."));
    QSurfaceFormat f = SablonaDiagnostiky(aDoubleBuffer);
    if (dc->surfaceClass() == QSurface::Window) {
        auto* w = static_cast<QWindow*>(dc);
        // Qt applies a format when the platform window is created, so an existing window is
        // accepted only if it already asked for this one. The test precedes the setters, which
        // leaves a refused window unchanged.
        if (w->handle() && (w->requestedFormat() != f || w->surfaceType() != QSurface::OpenGLSurface))
            throw rglOpenGlException(QStringLiteral("SetPixelFormat failed."));
        w->setSurfaceType(QSurface::OpenGLSurface);
        w->setFormat(f);
    } else {
        auto* o = static_cast<QOffscreenSurface*>(dc);
        if (o->isValid() && o->requestedFormat() != f) throw rglOpenGlException(QStringLiteral("SetPixelFormat failed."));
        o->setFormat(f);
    }
    // Filled only once the surface has accepted the format; after an exception the caller's
    // structure is as it was.
    pfd = tGlPixelFormat{};
    pfd.ProOkno = true;
    pfd.DvojityBuffer = aDoubleBuffer;
    pfd.BarevneBity = 24;
    pfd.HloubkoveBity = 24;
    pfd.StencilBity = 0;
    return 1;
}

int32_t rglSetPixelFormatDefault(QSurface* dc, bool aDoubleBuffer) {
    tGlPixelFormat pfd;
    return rglSetPixelFormat(dc, aDoubleBuffer, pfd);
}

std::unique_ptr<QOpenGLContext> rglCreateContext(QSurface* dc, int32_t aMajor, int32_t aMinor,
                                                 QOpenGLContext* aShare, bool aCompatibility, bool aDebug) {
    // A null dc or a surface that cannot be made gives false here and ends in the same exceptions
    // as a context that cannot be made.
    const bool povrch = dc && VytvorPovrch(dc);
    QSurfaceFormat f = povrch ? FormatPovrchu(dc) : QSurfaceFormat();
    // a legacy context: no version and no profile asked, the driver's own
    f.setVersion(2, 0);
    f.setProfile(QSurfaceFormat::NoProfile);
    f.setOption(QSurfaceFormat::DebugContext, false);
    // For major version 2 or less, the minor version, the profile and the debug flag are ignored,
    // and whatever version the driver gives is accepted.
    if (aMajor <= 2) {
        std::unique_ptr<QOpenGLContext> c = povrch ? NovyKontext(f, aShare) : nullptr;
        if (!c || !c->makeCurrent(dc)) {
            if (povrch) UvolniZPovrchu(dc);
            throw rglOpenGlException(QStringLiteral("Error: Could not create an OpenGL legacy rendering context"));
        }
        return c;
    }
    // the temporary legacy context: the platform can make a context at all
    std::unique_ptr<QOpenGLContext> docasny = povrch ? NovyKontext(f, nullptr) : nullptr;
    if (!docasny || !docasny->makeCurrent(dc)) {
        if (povrch) UvolniZPovrchu(dc);
        throw rglOpenGlException(
            QStringLiteral("Error: Could not create an OpenGL temporary legacy rendering context"));
    }
    // Throws on every call, so the code after a failed test can rely on c being set. The surface
    // is released and the temporary context deleted before the exception leaves.
    auto selhani = [&](const QString& aText) {
        UvolniZPovrchu(dc);
        docasny.reset();
        throw rglOpenGlException(aText);
    };
    f.setVersion(aMajor, aMinor);
    f.setProfile(aCompatibility ? QSurfaceFormat::CompatibilityProfile : QSurfaceFormat::CoreProfile);
    f.setOption(QSurfaceFormat::DebugContext, aDebug);
    docasny->doneCurrent();
    std::unique_ptr<QOpenGLContext> c = NovyKontext(f, aShare);
    const QString neniVerze =
        QStringLiteral("Error: Could not create OpenGL %1.%2 context.").arg(aMajor).arg(aMinor);
    if (!c) selhani(neniVerze);
    // A driver without versioned contexts gives its legacy one instead.
    if (c->format().majorVersion() < 3) {
        c.reset();
        selhani(QStringLiteral("Error: There is no OpenGL 3+ context support (wglCreateContextAttribsARB missing)."));
    }
    // Creation can succeed with a lower version than asked, so the format really obtained is
    // compared: a 3.1 context for a request of 3.3 is refused, a 4.6 one is kept.
    if (!VerzeAlespon(c->format(), aMajor, aMinor) || !c->makeCurrent(dc)) {
        c.reset();
        selhani(neniVerze);
    }
    docasny.reset();
    return c;
}

void LoadWglSwapIntervalExt() {
    // Cleared first, so that an early return does not leave a function bound to an earlier window.
    SwapIntervalExt = nullptr;
    QOpenGLContext* c = QOpenGLContext::currentContext();
    QSurface* s = c ? c->surface() : nullptr;
    if (!s || s->surfaceClass() != QSurface::Window) return;
    // Both are held by watched pointers: the function may outlive the window or the context, and
    // then returns false instead of touching them.
    SwapIntervalExt = [okno = QPointer<QWindow>(static_cast<QWindow*>(s)),
                       kontext = QPointer<QOpenGLContext>(c)](int32_t aInterval) {
        if (!okno || !kontext) return false;
        // Saves destroying and making the window's surface again when the interval is already in
        // force.
        if (okno->format().swapInterval() == aInterval) return true;
        QSurfaceFormat f = okno->requestedFormat();
        f.setSwapInterval(aInterval);
        okno->setFormat(f);
        if (okno->handle()) {
            // the interval is part of the surface's format: the window's
            // surface is made again with it
            const bool videt = okno->isVisible();
            // The context lets go of the surface before it is destroyed. Visibility was read
            // earlier because destroying the window also hides it.
            UvolniZPovrchu(okno);
            okno->destroy();
            okno->create();
            if (videt) okno->setVisible(true);
        }
        // The new surface needs the context made current again, and its format tells the interval
        // actually granted, so a platform that ignores the request yields false.
        return kontext->makeCurrent(okno) && okno->format().swapInterval() == aInterval;
    };
}
