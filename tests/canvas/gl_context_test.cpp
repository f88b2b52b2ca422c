// The parts of the OpenGL layer that need no context: the extension list
// search and the vendor facts written into a drawing target.
#include <gtest/gtest.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_pixel_format.h"

// Feeds fixed strings, structs and flags to the helpers and checks what comes back, so the tests
// share no state and can run in any order.
TEST(GlContext, ExtensionInListFindsWholeWordsOnly) {
    const struct {
        const char* seznam;
        const char* jmeno;
        bool najde;
    } pripady[] = {
        {"WGL_ARB_pbuffer WGL_ARB_pixel_format", "WGL_ARB_pbuffer", true},        // at the start
        {"WGL_EXT_a WGL_ARB_pixel_format WGL_ARB_pbuffer", "WGL_ARB_pbuffer", true},  // at the end
        {"WGL_ARB_pbufferX WGL_ARB_pixel_format", "WGL_ARB_pbuffer", false},      // a longer name only
        {"WGL_ARB_pbufferX WGL_ARB_pbuffer", "WGL_ARB_pbuffer", true},            // the longer one first
        {"XWGL_ARB_pbuffer", "WGL_ARB_pbuffer", false},                           // inside a word
        {"WGL_ARB_pbuffer WGL_ARB_pixel_format", "WGL_ARB_pbuffer WGL_ARB_pixel_format", false},  // a space
        {"WGL_ARB_pbuffer", "", false},
        {"", "WGL_ARB_pbuffer", false},
    };
    // The streamed list and name identify the failing row, since the loop carries on after a
    // mismatch.
    for (const auto& p : pripady)
        EXPECT_EQ(ExtensionInList(QByteArray(p.seznam), QString::fromLatin1(p.jmeno)), p.najde)
            << p.seznam << " / " << p.jmeno;
}

TEST(GlPixelFormat, VendorFactsInTheDrawingTarget) {
    const struct {
        const char* vendor;
        // The first three rows differ in letter case and in what follows the name, and all must
        // count; an empty vendor must not.
        bool npot;
    } pripady[] = {{"NVIDIA Corporation", true}, {"nvidia", true}, {"nVidia GmbH", true},
                   {"Mesa", false}, {"AMD", false}, {"", false}};
    for (const auto& p : pripady) {
        tPlatno k;
        // Starts from the opposite of the expected value, so a call that wrote nothing would fail:
        // "Mesa" starts at true and must end at false.
        k.D3_HwGenerovaniNpotMipmap = !p.npot;
        tOpenGlInfo info;
        info.Vendor = QString::fromLatin1(p.vendor);
        // Varies with the row, so the flag checked in the target has to come out both true and
        // false.
        info.UsedPfd.Softwarove = !p.npot;
        info.ZapisDoPlatna(&k);
        EXPECT_EQ(k.D3_HwGenerovaniNpotMipmap, p.npot) << p.vendor;
        EXPECT_EQ(k.D3_OpenGlAktSw, !p.npot);
        EXPECT_EQ(k.D3_OpenGlVendor, info.Vendor);
    }
}

TEST(GlPixelFormat, TemplatesAskForALegacyContext) {
    tGlPixelFormat pfd;
    const QSurfaceFormat okno = SetupGlPixelFormat(true, true, false, pfd);
    EXPECT_TRUE(pfd.ProOkno);
    EXPECT_TRUE(pfd.DvojityBuffer);
    EXPECT_FALSE(pfd.Softwarove);
    EXPECT_EQ(okno.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_EQ(okno.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    // These sizes are only what the format requests; a driver may grant others.
    EXPECT_EQ(okno.depthBufferSize(), 32);
    EXPECT_EQ(okno.stencilBufferSize(), 8);
    // Reuses pfd, so flags left over from the window call would show: ProOkno must drop to false
    // and Softwarove rise to true.
    const QSurfaceFormat bitmapa = SetupGlPixelFormat(false, false, true, pfd);
    EXPECT_FALSE(pfd.ProOkno);
    EXPECT_TRUE(pfd.Softwarove);
    EXPECT_EQ(bitmapa.swapBehavior(), QSurfaceFormat::SingleBuffer);
    // Only the total is fixed, for instance 8 + 8 + 8; channels left unset are -1 each in Qt and
    // would give -3.
    EXPECT_EQ(bitmapa.redBufferSize() + bitmapa.greenBufferSize() + bitmapa.blueBufferSize(), 24);
    EXPECT_TRUE(IsSoftwareGlRenderer(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)")));
    EXPECT_FALSE(IsSoftwareGlRenderer(QStringLiteral("NVIDIA GeForce RTX 3060/PCIe/SSE2")));
}
