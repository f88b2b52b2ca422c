// Whether OpenGL windows can be shown: never on the platforms that compose
// their windows in memory, although a context may be created there.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/opengl_windows.h"

namespace {

TEST(OknaOpenGL, PlatformsComposingInMemoryShowNone) {
    const struct {
        const char* jmeno;
        bool bez;
    } pripady[] = {{"offscreen", true}, {"Offscreen", true}, {"minimal", true},  {"linuxfb", true}, {"vnc", true},
                   {"", true},          {"xcb", false},      {"wayland", false}, {"eglfs", false}};
    for (const auto& p : pripady) EXPECT_EQ(PlatformaBezOkenOpenGL(QString::fromLatin1(p.jmeno)), p.bez) << p.jmeno;
}

TEST(OknaOpenGL, TheTestPlatformHasNoneAndTheMessageSaysWhy) {
    // the tests of this folder run on the offscreen platform
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(OknaOpenGLMozna());
    EXPECT_TRUE(ZpravaOknaOpenGLNelze().contains(QStringLiteral("OpenGL")));
    EXPECT_TRUE(ZpravaOknaOpenGLNelze().startsWith(QString::fromUtf8("Okno 3D pohledu nelze otevřít")));
}

}  // namespace
