// Preparing OpenGL with a material (Mesa under a real display): a colour
// material binds its hatch as a texture with the alpha test its gaps need,
// a texture material binds its picture and sets the repeats the coordinate
// generation uses, the replacement colours where no picture is drawn, the
// white mode, the wire outlines and a pass without textures.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"

namespace {

// Reads the current GL colour back as red, green, blue and alpha from 0 to 255. GL hands back
// fractions, so each is rounded rather than cut; otherwise 200 / 255 could come back as 199.
std::array<int, 4> Barva() {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    return {int(std::lround(c[0] * 255)), int(std::lround(c[1] * 255)), int(std::lround(c[2] * 255)),
            int(std::lround(c[3] * 255))};
}

/// The texels of the bound texture, red first.
std::vector<std::array<uint8_t, 4>> Texely(int& aSirka) {
    GLint w = 0, h = 0;
    // The size comes from level 0 of whatever texture is bound, so the material must be prepared
    // first. With no image the size is 0 and nothing is read. Texels lie row by row: row r, column
    // c is at r * aSirka + c.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    aSirka = w;
    std::vector<std::array<uint8_t, 4>> t(size_t(w) * size_t(h));
    if (!t.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    return t;
}

// Gives each test its own GL context, texture cache and temporary picture folder. The catalogue,
// the texture settings and the Gl... globals are shared by the whole process, so TearDown puts
// them back or clears them.
class MaterialGl : public testing::Test {
protected:
    void SetUp() override {
        // The context comes first, because GenTextures below already needs one.
        fGl = std::make_unique<tObjektOpengl>(8, 8, false, true, false);
        if (!fGl->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        fPuvodni = NastaveniTextur();
        NastaveniTextur().SlozkaTextur = fSlozka.path() + "/";
        NastaveniTextur().SlozkaDat = fSlozka.path() + "/";
        MglTexturyCache().GenTextures();
        // mglPriprav reports its result through these globals, so they start from known values and
        // nothing carries over from another test.
        GlTextureScale = GlTextureScaleT = 1;
        GlTextureRotation = 0;
        GlTexturesOff = false;
    }
    void TearDown() override {
        // The textures go while their context still exists; fGl is released last.
        MglTexturyCache().DeleteTextures();
        Textury().Clear();
        UpraveneTextury().ClearAll();
        NastaveniTextur() = fPuvodni;
        GlTextureScale = GlTextureScaleT = 1;
        GlTextureRotation = 0;
        GlTexturesOff = false;
        fGl.reset();
    }
    /// A 64 x 32 picture of one colour, 2 m wide, at the catalogue index.
    void Textura(int aIndex, QRgb aBarva) {
        // BMP keeps the colour exactly, so the tests can compare texels for equality. The file
        // name is fixed, so a second call would overwrite the first picture.
        QImage img(64, 32, QImage::Format_RGB32);
        img.fill(aBarva);
        ASSERT_TRUE(img.save(fSlozka.filePath("t.bmp"), "BMP"));
        Textury().Pridej3(aIndex, fSlozka.filePath("t.bmp"), "Kov", "T", 2.0, -1);
    }
    tPlatno Kde;
    QTemporaryDir fSlozka;
    tNastaveniTextur fPuvodni;
    std::unique_ptr<tObjektOpengl> fGl;
};

}  // namespace

TEST_F(MaterialGl, AColourMaterialBindsItsHatchAsATexture) {
    // The scale sets k: 10 gives k = 2 and 3 repeats, 0 gives k = 1 and 6 repeats, -10 gives k =
    // 0.5 and 12 repeats. The alpha test is expected only for a hatch whose background is fully
    // transparent.
    const struct {
        const char* co;
        uint8_t srafy;
        TAlphaColor pozadi;
        int8_t meritko;
        double opakovani;  // repeats per metre: 6 / k
        bool alfaTest;
    } pripady[] = {
        {"solid", 0, 0, 10, 3, false},
        {"lines without background", 2, 0, 0, 6, true},
        {"lines on green", 2, 0xFF00FF00u, -10, 12, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        tMaterial m;
        m.SetBarvaBgra(0xFFFF0000u, p.srafy, p.meritko);  // red
        m.Barva2Bgra = p.pozadi;
        m.Natoceni = 30;
        // The cache is kept between the cases, so uploads are counted from here and not from zero.
        const int32_t nahrani = MglTexturyCache().Stat_PocetNahrati();
        m.mglPriprav(Kde);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_EQ(bool(glIsEnabled(GL_ALPHA_TEST)), p.alfaTest);
        EXPECT_DOUBLE_EQ(GlTextureScale, p.opakovani);
        EXPECT_EQ(GlTextureRotation, 30);
        EXPECT_EQ(Barva(), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrani + 1);
        int w = 0;
        const auto t = Texely(w);
        // These two checks stop the test, since the loop below indexes 16 x 16 texels.
        ASSERT_EQ(w, 16);
        ASSERT_EQ(t.size(), 256u);
        int cervene = 0, ostatni = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) {
                const auto& x = t[size_t(r * 16 + c)];
                EXPECT_EQ(x, t[size_t(r * 16)]) << "horizontal lines: one colour per row";
                if (x == std::array<uint8_t, 4>{255, 0, 0, 255})
                    ++cervene;
                else if (x == (p.pozadi ? std::array<uint8_t, 4>{0, 255, 0, 255} : std::array<uint8_t, 4>{0, 0, 0, 0}))
                    ++ostatni;
            }
        // Every texel is either the line colour or the background, so a blended third colour would
        // make the sum fall short of 256.
        EXPECT_EQ(cervene + ostatni, 256);
        EXPECT_EQ(cervene == 256, p.srafy == 0);
        // the same material again is only bound
        m.mglPriprav(Kde);
        EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrani + 1);
    }
}

TEST_F(MaterialGl, WhiteModeWireOutlinesAndAPassWithoutTextures) {
    tMaterial m;
    m.SetBarvaBgra(0xFFFF0000u, 2, 0);
    m.Natoceni = 45;
    Kde.D3_OpenGlRezimBarev = tRezimBarev0::trbBila;
    // Texturing is switched on beforehand, so finding it off shows that mglPriprav did it.
    EnableTexturing(true);
    m.mglPriprav(Kde);
    EXPECT_EQ(Barva(), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
    // The rotation is passed on even though no texture is bound.
    EXPECT_EQ(GlTextureRotation, 45);

    // wire outlines: nothing at all
    Kde.D3_OpenGlRezimBarev = tRezimBarev0::trbStandardni;
    Kde.Dratene3D_obrysy = true;
    // Marker values: if the material were applied, its rotation of 45 would replace the 7.
    glColor4ub(10, 20, 30, 255);
    GlTextureRotation = 7;
    m.mglPriprav(Kde);
    EXPECT_EQ(Barva(), (std::array<int, 4>{10, 20, 30, 255}));
    EXPECT_EQ(GlTextureRotation, 7);
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);

    // a pass without textures loads nothing and switches nothing on
    Kde.Dratene3D_obrysy = false;
    GlTexturesOff = true;
    m.mglPriprav(Kde);
    Textura(3, qRgb(200, 10, 10));
    tMaterial t;
    t.SetTextInt(3);
    t.mglPriprav(Kde);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
    EXPECT_EQ(Barva(), (std::array<int, 4>{200, 10, 10, 255}));  // the picture's colour instead
}

TEST_F(MaterialGl, ATextureMaterialBindsItsPictureAndSetsTheRepeats) {
    Textura(3, qRgb(200, 10, 10));
    tMaterial m;
    m.SetTextInt(3);
    m.Meritko = 10;  // k = 2: one picture of 2 m covers 4 m
    m.Natoceni = 15;
    m.mglPriprav(Kde);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // One repeat in 4 m is 0.25 a metre. The second value is the ratio of width to height, 64 / 32
    // = 2, as the picture is only half as high as it is wide.
    EXPECT_DOUBLE_EQ(GlTextureScale, 0.25);
    EXPECT_DOUBLE_EQ(GlTextureScaleT, 2);  // 64 x 32 pixels
    EXPECT_EQ(GlTextureRotation, 15);
    int w = 0;
    const auto t = Texely(w);
    ASSERT_EQ(w, 64);
    EXPECT_EQ(t[100], (std::array<uint8_t, 4>{200, 10, 10, 255}));
    // the repeats reach the coordinate generation: s grows by 0.25 a metre
    TexGenGround(1, 0, 1, 0);
    GLdouble s[4];
    glGetTexGendv(GL_S, GL_OBJECT_PLANE, s);
    // The length of the plane's normal is the growth of s per metre, whatever the rotation of 15
    // degrees does to its direction.
    EXPECT_NEAR(std::hypot(s[0], s[1], s[2]), 0.25, 1e-9);
    EnableTexturing(false);
}

TEST_F(MaterialGl, WithoutAPictureTheSurfaceTakesAColour) {
    Textura(3, qRgb(200, 10, 10));
    // Index 4 is in the catalogue, but its file is never written.
    Textury().Pridej3(4, fSlozka.filePath("chybi.bmp"), "Kov", "Chybí", 1, -1);
    // The colour mode squeezes each channel into 50 to 200, which shows that the replacement
    // colours pass through it too.
    Kde.Vykres.BarvyOstatni = {tRezimBarev0::trbStandardni, 50, 200};
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    const struct {
        const char* co;
        int16_t index;
        bool barvou;  // textures as colours
        int16_t odstin;
        // A negative first value means the expected colour is asked from the material itself.
        std::array<int, 3> rgb;  // before the colour transform
    } pripady[] = {
        {"no texture at the index", 99, false, 0, {128, 128, 128}},
        {"a picture that cannot be read", 4, false, 0, {128, 128, 128}},
        {"textures as colours", 3, true, 0, {200, 10, 10}},
        {"textures as colours, hue shifted", 3, true, 120, {-1, -1, -1}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Kde.TexturyBarvou = p.barvou;
        tMaterial m;
        m.SetTextInt(p.index);
        m.Odstin = p.odstin;
        EnableTexturing(true);
        m.mglPriprav(Kde);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        std::array<int, 3> rgb = p.rgb;
        if (rgb[0] < 0) {
            // TColor holds red in its lowest byte. The inequality below makes sure the hue shift
            // changed the colour at all.
            const TColor c = m.NahradniBarva();  // the shifted replacement colour
            rgb = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
            EXPECT_NE(rgb, (std::array<int, 3>{200, 10, 10}));
        }
        const auto b = Barva();
        // 151 is 200 - 50 + 1, so 255 still ends at 200. Grey 128 gives 50 + (19328 >> 8) = 125,
        // and 200 gives 50 + 117 = 167.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(b[size_t(i)], 50 + ((151 * rgb[size_t(i)]) >> 8)) << i;
    }
    // Not even the readable picture at index 3 was uploaded, as only its colour was needed.
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 0);
}
