/*
 * Builds the surface format asked of the driver and afterwards reads back what a created context
 * really provides. SetupGlPixelFormat runs before there is a context and fills a tGlPixelFormat
 * with the wishes; DescribeGlPixelFormat later overwrites them with facts. The remaining functions
 * query the context that is current on the calling thread. The OpenGL error flags are shared state
 * here: they are emptied before a query whose failure matters, so that a later glGetError speaks
 * of that query alone.
 */
#include "canvas/gl_pixel_format.h"

#include <GL/gl.h>
#include <QOpenGLContext>

#include "canvas/drawing_target.h"

namespace {

constexpr GLenum kMajorVersion = 0x821B;
constexpr GLenum kMinorVersion = 0x821C;
constexpr GLenum kNumShadingLanguageVersions = 0x82E9;

// A refused query, or one made without a context, gives a null pointer from glGetString and so an
// empty string here.
QString GlText(GLenum aCo) {
    const auto* s = reinterpret_cast<const char*>(glGetString(aCo));
    return s ? QString::fromLatin1(s) : QString();
}

void ClearGlErrors() {
    // The limit of 16 ends the loop even where glGetError keeps on reporting an error.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

/// The integer version of the current context; 1.1 where the query is refused.
void ReadGlVersion(int32_t& aMajor, int32_t& aMinor) {
    ClearGlErrors();
    GLint ma = 0, mi = 0;
    glGetIntegerv(kMajorVersion, &ma);
    glGetIntegerv(kMinorVersion, &mi);
    // A value still at 0 counts as refused too, in case the driver ignores the query without
    // raising an error.
    if (glGetError() != GL_NO_ERROR || ma <= 0) {
        ClearGlErrors();
        aMajor = aMinor = 1;
        return;
    }
    aMajor = ma;
    aMinor = mi;
}

}  // namespace

QSurfaceFormat SetupGlPixelFormat(bool proOkno, bool dvojityBuffer, bool softwarove, tGlPixelFormat& pouzityPfd) {
    // The reset brings back the template's defaults (depth 32, stencil 8) that are read below.
    // proOkno and softwarove are only recorded; the returned format varies with dvojityBuffer
    // alone.
    pouzityPfd = tGlPixelFormat{};
    pouzityPfd.ProOkno = proOkno;
    pouzityPfd.DvojityBuffer = dvojityBuffer;
    pouzityPfd.Softwarove = softwarove;
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    // A depth of 32 bits is what both templates ask; drivers give the
    // closest they have (24 as a rule).
    f.setDepthBufferSize(pouzityPfd.HloubkoveBity);
    f.setStencilBufferSize(pouzityPfd.StencilBity);
    f.setSwapBehavior(dvojityBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return f;
}

bool IsSoftwareGlRenderer(const QString& aRenderer) {
    // The names are searched as parts of the lower-cased text, so "llvmpipe (LLVM)" matches; an
    // empty text gives false.
    const QString r = aRenderer.toLower();
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
        if (r.contains(QLatin1String(s))) return true;
    return false;
}

void DescribeGlPixelFormat(const QOpenGLContext& aKontext, tGlPixelFormat& pouzityPfd) {
    const QSurfaceFormat f = aKontext.format();
    // QSurfaceFormat reports -1 for a size that is not set; it counts as 0 so that it cannot lower
    // the sum.
    pouzityPfd.BarevneBity = std::max(0, f.redBufferSize()) + std::max(0, f.greenBufferSize()) +
                             std::max(0, f.blueBufferSize());
    pouzityPfd.AlfaBity = std::max(0, f.alphaBufferSize());
    pouzityPfd.HloubkoveBity = std::max(0, f.depthBufferSize());
    pouzityPfd.StencilBity = std::max(0, f.stencilBufferSize());
    // Stays true only if it was asked for and the context does not report a single buffer.
    pouzityPfd.DvojityBuffer = f.swapBehavior() != QSurfaceFormat::SingleBuffer && pouzityPfd.DvojityBuffer;
    // The queries below would describe whichever context is current, so for another one the values
    // from its format stay, and Softwarove remains the wish.
    if (QOpenGLContext::currentContext() != &aKontext) return;
    pouzityPfd.Softwarove = IsSoftwareGlRenderer(GlText(GL_RENDERER));
    // what the bound framebuffer really has (a framebuffer object has
    // buffers of its own, whatever the surface under it)
    ClearGlErrors();
    GLint r = 0, g = 0, b = 0, a = 0, d = 0, st = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    glGetIntegerv(GL_DEPTH_BITS, &d);
    glGetIntegerv(GL_STENCIL_BITS, &st);
    if (glGetError() != GL_NO_ERROR) return;  // a context without the legacy queries
    pouzityPfd.BarevneBity = r + g + b;
    pouzityPfd.AlfaBity = a;
    pouzityPfd.HloubkoveBity = d;
    pouzityPfd.StencilBity = st;
}

void GetOpenGlInfo(tOpenGlInfo& info) {
    // Set aside across the reset, which clears results of an earlier call.
    const tGlPixelFormat pfd = info.UsedPfd;
    info = tOpenGlInfo{};
    info.UsedPfd = pfd;
    info.Verze = GlText(GL_VERSION);
    ReadGlVersion(info.VerzeMajor, info.VerzeMinor);
    info.Vendor = GlText(GL_VENDOR);
    info.Renderer = GlText(GL_RENDERER);
    info.GlslVerze = GlText(GL_SHADING_LANGUAGE_VERSION);
    ClearGlErrors();
    QOpenGLContext* c = QOpenGLContext::currentContext();
    using tGetStringi = const GLubyte* (*)(GLenum, GLuint);
    const auto getStringi = c ? reinterpret_cast<tGetStringi>(c->getProcAddress("glGetStringi")) : nullptr;
    if (!getStringi) return;
    GLint n = 0;
    glGetIntegerv(kNumShadingLanguageVersions, &n);
    if (glGetError() != GL_NO_ERROR) return;  // a driver before the indexed list
    QStringList verze;
    for (GLint i = 0; i < n; ++i) {
        const auto* s = reinterpret_cast<const char*>(getStringi(GL_SHADING_LANGUAGE_VERSION, GLuint(i)));
        const QString t = s ? QString::fromLatin1(s).trimmed() : QString();
        if (!t.isEmpty()) verze << t;
    }
    ClearGlErrors();
    info.GlslSeznam = verze.join(QStringLiteral(", "));
}

void tOpenGlInfo::ZapisDoPlatna(tPlatno* Kde) const {
    if (!Kde) return;
    Kde->D3_OpenGlVendor = Vendor;
    Kde->D3_OpenGlAktSw = UsedPfd.Softwarove;
    // PouzijTexturu reads this flag when the setting for textures with sizes other than powers of
    // two leaves the choice to the driver.
    Kde->D3_HwGenerovaniNpotMipmap = Vendor.toUpper().contains(QLatin1String("NVIDIA"));
}

bool IsGlVersionAtLeast(int32_t major, int32_t minor) {
    int32_t ma = 1, mi = 1;
    ReadGlVersion(ma, mi);
    // The minor number counts only on equal major ones: a 3.1 context satisfies 2.9 but not 3.2.
    return ma > major || (ma == major && mi >= minor);
}
