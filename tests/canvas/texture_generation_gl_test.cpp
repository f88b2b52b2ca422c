// Texture coordinate generation read back from a real context: the planes
// of walls, the ground, general planes and the eye with the scale rule
// (a factor of 1 leaves unit planes), the texture matrices, the switch of
// texturing while textures are off, and the uploads of immediate and
// built-in textures in the colour modes, the matrix mode always as it was.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/texture_generation.h"

namespace {

using tRov = std::array<double, 4>;

class GlTextureGeneration : public testing::Test {
protected:
    void SetUp() override {
        fPovrch.create();
        if (!fKontext.create() || !fKontext.makeCurrent(&fPovrch)) GTEST_SKIP() << "no OpenGL context on this display";
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0, GlTexturesOff = false;
        glMatrixMode(GL_MODELVIEW);
    }
    void TearDown() override {
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0, GlTexturesOff = false, GlTexturingOn = false;
    }

    static tRov Rovina(GLenum souradnice, GLenum druh) {
        tRov r{};
        glGetTexGendv(souradnice, druh, r.data());
        return r;
    }
    static GLint Rezim(GLenum souradnice) {
        GLint m = 0;
        glGetTexGeniv(souradnice, GL_TEXTURE_GEN_MODE, &m);
        return m;
    }
    static std::array<double, 16> TexturovaMatice() {
        std::array<double, 16> m{};
        glGetDoublev(GL_TEXTURE_MATRIX, m.data());
        return m;
    }
    static GLint MaticovyRezim() {
        GLint m = 0;
        glGetIntegerv(GL_MATRIX_MODE, &m);
        return m;
    }
    static void Blizko(const tRov& a, const tRov& b, const char* co) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[size_t(i)], b[size_t(i)], 1e-6) << co << " [" << i << "]";
    }

    QOffscreenSurface fPovrch;
    QOpenGLContext fKontext;
    tPlatno k;
};

}  // namespace

TEST_F(GlTextureGeneration, PlanesOfWallsGroundAndPlanes) {
    const double s2 = std::sqrt(0.5);
    struct tPripad {
        const char* co;
        double meritko;
        void (*nastav)();
        GLint rezim;
        tRov s, t;
    } pripady[] = {
        // a wall running north: s along -Z, t up
        {"wall (0, 1)", 1, [] { TexGenWall(0, 1, 1, 0); }, GL_OBJECT_LINEAR, {0, 0, -1, 0}, {0, 1, 0, 0}},
        // a scale of 0.5 and k = 2 make 1: the planes stay unit length
        {"wall, k' = 1", 0.5, [] { TexGenWall(3, 4, 2, 0); }, GL_OBJECT_LINEAR, {0.6, 0, -0.8, 0}, {0, 1, 0, 0}},
        {"wall, k' = 3", 1, [] { TexGenWall(3, 4, 3, 0); }, GL_OBJECT_LINEAR, {1.8, 0, -2.4, 0}, {0, 3, 0, 0}},
        // the ground: t is the plan direction turned left, (-dy, dx) in plan
        {"ground (1, 0)", 1, [] { TexGenGround(1, 0, 1, 0); }, GL_OBJECT_LINEAR, {1, 0, 0, 0}, {0, 0, -1, 0}},
        {"ground (1, 1), k' = 2",
         2,
         [] { TexGenGround(1, 1, 1, 0); },
         GL_OBJECT_LINEAR,
         {2 * s2, 0, -2 * s2, 0},
         {-2 * s2, 0, -2 * s2, 0}},
        {"plane",
         1,
         [] {
             TexGenPlaneD({10, 1, -10}, {13, 1, -6}, {10, 3, -10}, 1);
         },
         GL_OBJECT_LINEAR,
         {0.6, 0, 0.8, 0},
         {0, 1, 0, 0}},
        {"plane, single",
         1,
         [] {
             TexGenPlane({0, 0, 0}, {0, 0, 2}, {0, 5, 0}, 4);
         },
         GL_OBJECT_LINEAR,
         {0, 0, 4, 0},
         {0, 4, 0, 0}},
        // a zero direction gives a zero plane
        {"zero wall", 1, [] { TexGenWall(0, 0, 1, 0); }, GL_OBJECT_LINEAR, {0, 0, 0, 0}, {0, 1, 0, 0}},
        {"eye XZ", 2, [] { TexGenEyeXZ(1); }, GL_EYE_LINEAR, {2, 0, 0, 0}, {0, 0, 2, 0}},
        {"eye XY", 1, [] { TexGenEyeXY(1); }, GL_EYE_LINEAR, {1, 0, 0, 0}, {0, 1, 0, 0}},
    };
    for (const tPripad& p : pripady) {
        GlTextureScale = p.meritko;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();  // eye planes are stored through the modelview
        p.nastav();
        const GLenum druh = p.rezim == GL_OBJECT_LINEAR ? GL_OBJECT_PLANE : GL_EYE_PLANE;
        EXPECT_EQ(Rezim(GL_S), p.rezim) << p.co;
        EXPECT_EQ(Rezim(GL_T), p.rezim) << p.co;
        Blizko(Rovina(GL_S, druh), p.s, p.co);
        Blizko(Rovina(GL_T, druh), p.t, p.co);
        EXPECT_EQ(MaticovyRezim(), GL_MODELVIEW) << p.co;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlTextureGeneration, TextureMatricesKeepTheMatrixMode) {
    glMatrixMode(GL_PROJECTION);
    // the aspect scales t, the rotation of the texture adds to the wall's
    GlTextureScaleT = 2;
    GlTextureRotation = 60;
    TexGenWall(1, 0, 1, 30);
    auto m = TexturovaMatice();
    // scale (1, 2, 1), then a rotation by 90 degrees about z (column-major)
    EXPECT_NEAR(m[0], 0, 1e-6);
    EXPECT_NEAR(m[1], 2, 1e-6);
    EXPECT_NEAR(m[4], -1, 1e-6);
    EXPECT_NEAR(m[5], 0, 1e-6);
    EXPECT_EQ(MaticovyRezim(), GL_PROJECTION);

    GlTextureScaleT = 1;
    GlTextureRotation = 0;
    GlTextureScale = 0.5;
    TextureMatrixCylinder(2, 3, 4, 0);  // k' = 2
    m = TexturovaMatice();
    EXPECT_NEAR(m[0], 2 * std::numbers::pi * 2, 1e-5);
    EXPECT_NEAR(m[5], 3 * 2, 1e-6);
    EXPECT_NEAR(m[10], 1, 1e-6);
    TextureMatrixDisk(1.5, 0, 0);  // k' = 0 counts as 1
    m = TexturovaMatice();
    EXPECT_NEAR(m[0], 1.5, 1e-6);
    EXPECT_NEAR(m[5], 1.5, 1e-6);
    TextureMatrixScale(4);  // 4 x 0.5, on top of the disk
    m = TexturovaMatice();
    EXPECT_NEAR(m[0], 3, 1e-6);
    EXPECT_NEAR(m[10], 2, 1e-6);
    TextureMatrixRotate(0, 0, 0, 1, true);
    EXPECT_NEAR(TexturovaMatice()[0], 1, 1e-6);
    EXPECT_EQ(MaticovyRezim(), GL_PROJECTION);
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(GlTextureGeneration, TexturingSwitchAndSuppression) {
    EnableTexturing(true);
    EXPECT_TRUE(GlTexturingOn);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D) && glIsEnabled(GL_TEXTURE_GEN_S) && glIsEnabled(GL_TEXTURE_GEN_T));
    glEnable(GL_ALPHA_TEST);
    GlTextureRotation = 45;
    // textures off for the pass: the same as switching off, rotation reset
    GlTexturesOff = true;
    EnableTexturing(true);
    EXPECT_FALSE(GlTexturingOn);
    EXPECT_EQ(GlTextureRotation, 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D) || glIsEnabled(GL_TEXTURE_GEN_S) || glIsEnabled(GL_TEXTURE_GEN_T) ||
                 glIsEnabled(GL_ALPHA_TEST));
    // and nothing is uploaded while they are off
    GlTextureScale = 7;
    const uint8_t bily[4] = {255, 255, 255, 255};
    SetImmediateTexture(k, 1, 1, bily, 2);
    SetBuiltInAlphaTexture(k, 1, 2);
    EXPECT_EQ(GlTextureScale, 7);
}

namespace {

GLint Uroven0(GLenum co) {
    GLint v = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, co, &v);
    return v;
}

}  // namespace

TEST_F(GlTextureGeneration, ImmediateTextureInTheColourModes) {
    std::vector<uint8_t> px = {200, 100, 50, 255, 10, 20, 30, 0};  // two RGBA pixels
    // normal mode: the pixels as they are, the alpha test on
    GlTextureRotation = 30;
    SetImmediateTexture(k, 2, 1, px.data(), 0.25);
    EXPECT_EQ(GlTextureScale, 0.25);
    EXPECT_EQ(GlTextureRotation, 0);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 2);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    GLint i = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &i);
    EXPECT_EQ(i, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &i);
    EXPECT_EQ(i, GL_NEAREST);
    std::vector<uint8_t> zpet(8);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, zpet.data());
    EXPECT_EQ(zpet, px);

    // white mode: an empty picture, the alpha test left as it was
    glDisable(GL_ALPHA_TEST);
    k.D3_OpenGlRezimBarev = tRezimBarev0::trbBila;
    SetImmediateTexture(k, 2, 1, px.data(), 1);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 0);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));

    // grey mode: luminance and alpha, (77 R + 150 G + 29 B) >> 8
    k.D3_OpenGlRezimBarev = tRezimBarev0::trbSeda;
    SetImmediateTexture(k, 2, 1, px.data(), 1);
    EXPECT_GT(Uroven0(GL_TEXTURE_LUMINANCE_SIZE), 0);
    std::vector<uint8_t> la(4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, la.data());
    EXPECT_EQ(la, (std::vector<uint8_t>{uint8_t((77 * 200 + 150 * 100 + 29 * 50) >> 8), 255,
                                        uint8_t((77 * 10 + 150 * 20 + 29 * 30) >> 8), 0}));

    // the brightness range applied in software where the driver's pixel
    // transfer is not trusted: bias + (scale x byte) >> 8, alpha kept
    k.D3_OpenGlRezimBarev = tRezimBarev0::trbStandardni;
    k.D3_OpenGlPixelTransferWorkAround = true;
    k.D3_OpenGlColorBias = 40;
    k.D3_OpenGlColorScale = 128;
    SetImmediateTexture(k, 2, 1, px.data(), 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, zpet.data());
    EXPECT_EQ(zpet, (std::vector<uint8_t>{140, 90, 65, 255, 45, 50, 55, 0}));

    // hostile sizes: nothing copied, an empty picture
    glGetError();
    SetImmediateTexture(k, -5, 3, px.data(), 1);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 0);
    SetImmediateTexture(k, 1 << 30, 1 << 30, px.data(), 1);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 0);
    SetImmediateTexture(k, 2, 1, nullptr, 1);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 0);
    // uploads of padded bitmap rows elsewhere keep their unpack alignment
    GLint zarovnani = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &zarovnani);
    EXPECT_EQ(zarovnani, 4);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlTextureGeneration, BuiltInSeeThroughTextures) {
    SetBuiltInAlphaTexture(k, 1, 0.5);
    EXPECT_EQ(GlTextureScale, 0.5);
    EXPECT_EQ(Uroven0(GL_TEXTURE_WIDTH), 16);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    std::vector<uint8_t> t(16 * 16 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    const auto ocekavana = BuiltInAlphaTexture(1);
    EXPECT_TRUE(std::equal(t.begin(), t.end(), ocekavana.begin()));
    GLint env = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(env, GL_MODULATE);
    // in the wire-outline mode nothing is set
    k.Dratene3D_obrysy = true;
    SetBuiltInAlphaTexture(k, 0, 3);
    EXPECT_EQ(GlTextureScale, 0.5);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
