// The diagnostics' OpenGL context on a real display (Mesa): the pixel
// format template, contexts of the versions under test with their driver
// facts, the errors the report records, and the swap interval switch.
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWindow>
#include <cstdlib>

#include "canvas/gl_diagnostics_context.h"
#include "canvas/gl_pixel_format.h"

namespace {

QString Chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const rglOpenGlException& e) {
        return e.Message();
    }
    return {};
}

class GlDiagnostika : public testing::Test {
protected:
    void SetUp() override {
        QOffscreenSurface s;
        s.create();
        QOpenGLContext c;
        if (!c.create() || !c.makeCurrent(&s)) GTEST_SKIP() << "no OpenGL context on this display";
        c.doneCurrent();
    }
    void TearDown() override {
        if (QOpenGLContext* c = QOpenGLContext::currentContext()) c->doneCurrent();
        SwapIntervalExt = nullptr;
    }
};

}  // namespace

TEST_F(GlDiagnostika, EachVersionGivesACurrentContextWithItsDriverFacts) {
    const struct {
        int32_t major, minor;
        bool kompatibilni;
        bool ladeni;
    } pripady[] = {{0, 0, true, false}, {2, 1, true, false}, {3, 3, false, false}, {3, 2, false, true},
                   {3, 0, true, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.major << "." << p.minor);
        QWindow w;
        tGlPixelFormat pfd;
        EXPECT_EQ(rglSetPixelFormat(&w, true, pfd), 1);
        EXPECT_TRUE(pfd.DvojityBuffer);
        EXPECT_EQ(pfd.BarevneBity, 24);
        EXPECT_EQ(pfd.HloubkoveBity, 24);
        std::unique_ptr<QOpenGLContext> c;
        try {
            c = rglCreateContext(&w, p.major, p.minor, nullptr, p.kompatibilni, p.ladeni);
        } catch (const rglOpenGlException& e) {
            FAIL() << e.Message().toStdString();
        }
        ASSERT_TRUE(c);
        EXPECT_EQ(QOpenGLContext::currentContext(), c.get());
        EXPECT_EQ(c->surface(), &w);
        tOpenGlInfo info;
        GetOpenGlInfo(info);
        EXPECT_FALSE(info.Vendor.isEmpty());
        EXPECT_FALSE(info.Renderer.isEmpty());
        EXPECT_TRUE(IsGlVersionAtLeast(std::max(p.major, 1), p.minor)) << info.Verze.toStdString();
        if (p.major >= 3 && !p.kompatibilni) {
            EXPECT_EQ(c->format().profile(), QSurfaceFormat::CoreProfile);
        }
        if (p.ladeni) {
            EXPECT_TRUE(c->format().testOption(QSurfaceFormat::DebugContext));
        }
        tGlPixelFormat skutecny = pfd;
        DescribeGlPixelFormat(*c, skutecny);
        EXPECT_GE(skutecny.BarevneBity, 24);
        EXPECT_GE(skutecny.HloubkoveBity, 24);
        c->doneCurrent();
    }
}

TEST_F(GlDiagnostika, FailuresCarryTheTextsOfTheReport) {
    EXPECT_EQ(Chyba([] { rglSetPixelFormatDefault(nullptr, true); }), QStringLiteral("ChoosePixelFormat failed."));
    {
        // a window already made with another format cannot take the template
        QWindow w;
        w.setSurfaceType(QSurface::OpenGLSurface);
        w.create();
        EXPECT_EQ(Chyba([&] { rglSetPixelFormatDefault(&w, true); }), QStringLiteral("SetPixelFormat failed."));
    }
    {
        // a version no driver has: no context is left current on the window
        QWindow w;
        rglSetPixelFormatDefault(&w, true);
        EXPECT_EQ(Chyba([&] { rglCreateContext(&w, 9, 9, nullptr, true, false); }),
                  QStringLiteral("Error: Could not create OpenGL 9.9 context."));
        EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    }
    {
        // the same template twice is no change
        QWindow w;
        rglSetPixelFormatDefault(&w, false);
        auto c = rglCreateContext(&w, 2, 1, nullptr, true, false);
        EXPECT_EQ(rglSetPixelFormatDefault(&w, false), 1);
    }
}

TEST_F(GlDiagnostika, ADriverWithoutVersionedContextsSaysSo) {
    // run as its own test with the driver held at version 2.1 (see tests/CMakeLists.txt)
    if (!std::getenv("MESA_GL_VERSION_OVERRIDE")) GTEST_SKIP() << "needs a driver held at version 2.1";
    QWindow w;
    rglSetPixelFormatDefault(&w, true);
    EXPECT_EQ(Chyba([&] { rglCreateContext(&w, 3, 3, nullptr, true, false); }),
              QStringLiteral("Error: There is no OpenGL 3+ context support (wglCreateContextAttribsARB missing)."));
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // the legacy context still comes
    auto c = rglCreateContext(&w, 0, 0, nullptr, true, false);
    EXPECT_EQ(QOpenGLContext::currentContext(), c.get());
}

TEST_F(GlDiagnostika, TheSwapIntervalGoesThroughTheWindowsFormat) {
    LoadWglSwapIntervalExt();
    EXPECT_FALSE(SwapIntervalExt);  // no current context
    {
        QOffscreenSurface s;
        rglSetPixelFormatDefault(&s, true);
        auto c = rglCreateContext(&s, 2, 1, nullptr, true, false);
        LoadWglSwapIntervalExt();
        EXPECT_FALSE(SwapIntervalExt);  // nothing is shown, nothing to wait for
        c->doneCurrent();
    }
    QWindow w;
    rglSetPixelFormatDefault(&w, true);
    auto c = rglCreateContext(&w, 0, 0, nullptr, true, false);
    LoadWglSwapIntervalExt();
    ASSERT_TRUE(SwapIntervalExt);
    EXPECT_TRUE(SwapIntervalExt(0));
    EXPECT_EQ(w.format().swapInterval(), 0);
    EXPECT_EQ(QOpenGLContext::currentContext(), c.get());
    EXPECT_EQ(c->surface(), &w);
    EXPECT_TRUE(SwapIntervalExt(0));  // already so
    c->doneCurrent();
    c.reset();
    EXPECT_FALSE(SwapIntervalExt(1));  // the context is gone
}
