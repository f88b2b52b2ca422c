// The colour modes of 3D views: the transform each kind of content sets on
// the drawing target, the colours that reach OpenGL through it and the GL
// pixel transfer that textures get, read back from a real context.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"

namespace {

class GlColourModes : public testing::Test {
protected:
    void SetUp() override {
        fPovrch.create();
        if (!fKontext.create() || !fKontext.makeCurrent(&fPovrch)) GTEST_SKIP() << "no OpenGL context on this display";
        fPuvodni = NastaveniKresleni();
    }
    void TearDown() override { NastaveniKresleni() = fPuvodni; }

    /// The current GL colour as bytes, red first.
    static std::array<int, 4> Barva() {
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return {int(c[0] * 255 + 0.5f), int(c[1] * 255 + 0.5f), int(c[2] * 255 + 0.5f), int(c[3] * 255 + 0.5f)};
    }
    static float Prenos(GLenum co) {
        GLfloat v = -1;
        glGetFloatv(co, &v);
        return v;
    }

    QOffscreenSurface fPovrch;
    QOpenGLContext fKontext;
    tNastaveniKresleni fPuvodni;
    tPlatno k;
};

TEST_F(GlColourModes, EachKindTakesItsOwnRecord) {
    k.Vykres.BarvyRostliny = {tRezimBarev0::trbSeda, 10, 20};
    k.Vykres.BarvyTeren = {tRezimBarev0::trbBila, 30, 40};
    k.Vykres.BarvyOstatni = {tRezimBarev0::trbStandardni, 50, 200};
    struct tPripad {
        int32_t druh;
        bool vynutit;
        int bias, scale;
        tRezimBarev0 rezim;
    };
    const tPripad pripady[] = {
        {GlBarvyRostliny, false, 10, 11, tRezimBarev0::trbSeda},
        {GlBarvyTeren, false, 30, 11, tRezimBarev0::trbBila},
        {GlBarvyOstatni, false, 50, 151, tRezimBarev0::trbStandardni},
        {7, false, 50, 151, tRezimBarev0::trbStandardni},  // any other kind is "everything else"
        {GlBarvySede, false, 0, 256, tRezimBarev0::trbSeda},
        {GlBarvyRostliny, true, 0, 256, tRezimBarev0::trbStandardni},
    };
    for (const auto& p : pripady) {
        PrepareGlColourMode(k, p.druh, p.vynutit);
        EXPECT_EQ(k.D3_OpenGlColorBias, p.bias) << p.druh << p.vynutit;
        EXPECT_EQ(k.D3_OpenGlColorScale, p.scale) << p.druh << p.vynutit;
        EXPECT_EQ(k.D3_OpenGlRezimBarev, p.rezim) << p.druh << p.vynutit;
        EXPECT_EQ(k.D3_OpenGlColorTrans, p.bias != 0 || p.scale != 256 || p.rezim != tRezimBarev0::trbStandardni);
    }
}

TEST_F(GlColourModes, BrightnessRangeGreyAndWhiteReachTheGlColour) {
    k.Vykres.BarvyOstatni = {tRezimBarev0::trbStandardni, 50, 200};
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    SetGlColourRgb(k, 255, 0, 128);
    // 50 + (151 x 255 >> 8) = 200, 0 gives 50, 128 gives 50 + 75
    EXPECT_EQ(Barva(), (std::array<int, 4>{200, 50, 125, 255}));

    k.Vykres.BarvyOstatni = {tRezimBarev0::trbSeda, 0, 255};
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    SetGlColour(k, RGBColor(255, 0, 0));
    EXPECT_EQ(Barva(), (std::array<int, 4>{76, 76, 76, 255}));  // (30 x 255) / 100
    // the luminance of colours that do not go through GL
    EXPECT_EQ(ApplyGlColourTransform(k, 0xFFFF0000u), 0xFF4C4C4Cu);

    k.Vykres.BarvyOstatni = {tRezimBarev0::trbBila, 0, 255};
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    SetGlColourBgra(k, 0x80FF0000u);  // half-transparent red: half-transparent white
    EXPECT_EQ(Barva(), (std::array<int, 4>{255, 255, 255, 128}));
    EXPECT_EQ(ApplyGlColourTransform(k, 0x80FF0000u), 0xFFFFFFFFu);

    PrepareGlColourMode(k, GlBarvyOstatni, true);
    SetGlColour(k, RGBColor(1, 2, 3));
    EXPECT_EQ(Barva(), (std::array<int, 4>{1, 2, 3, 255}));
}

TEST_F(GlColourModes, TexturesGetThePixelTransferUnlessItIsNotTrusted) {
    NastaveniKresleni().OpenGL_WrongPixelTransferHw = false;
    k.D3_OpenGlAktSw = false;
    k.Vykres.BarvyRostliny = {tRezimBarev0::trbStandardni, 51, 204};
    PrepareGlColourMode(k, GlBarvyRostliny, false);
    EXPECT_FALSE(k.D3_OpenGlPixelTransferWorkAround);
    EXPECT_NEAR(Prenos(GL_RED_BIAS), 0.2f, 1e-6);
    EXPECT_NEAR(Prenos(GL_BLUE_SCALE), 0.6f, 1e-6);

    k.Vykres.BarvyRostliny.Rezim = tRezimBarev0::trbBila;
    PrepareGlColourMode(k, GlBarvyRostliny, false);
    EXPECT_EQ(Prenos(GL_GREEN_SCALE), 0);
    EXPECT_EQ(Prenos(GL_GREEN_BIAS), 1);

    // a renderer whose pixel transfer is wrong keeps the last one untouched
    NastaveniKresleni().OpenGL_WrongPixelTransferSw = true;
    k.D3_OpenGlAktSw = true;
    k.Vykres.BarvyRostliny = {tRezimBarev0::trbStandardni, 0, 100};
    PrepareGlColourMode(k, GlBarvyRostliny, false);
    EXPECT_TRUE(k.D3_OpenGlPixelTransferWorkAround);
    EXPECT_EQ(Prenos(GL_GREEN_BIAS), 1);
    // plain colours need no work-around and reset the transfer
    PrepareGlColourMode(k, GlBarvyRostliny, true);
    EXPECT_FALSE(k.D3_OpenGlPixelTransferWorkAround);
    EXPECT_EQ(Prenos(GL_GREEN_BIAS), 0);
    EXPECT_EQ(Prenos(GL_GREEN_SCALE), 1);
}

}  // namespace
