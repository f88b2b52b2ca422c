// The OpenGL texture cache in a real context: the number of slots follows
// the setting within 2..1000; a hit binds the same name again, a miss
// overwrites the least recently used slot (A, B, A, C with two slots puts C
// where B was, 25 % hits); the uploaded pixels arrive bottom row first,
// mipmapped for opaque images and with nearest filtering and the alpha cut
// for transparent ones; different shifts of one texture are two keys; a
// texture without a picture binds a grey 4 x 4 image; the texture scale
// follows the loaded size; snapshot places are reused by their time of use;
// the names are deleted when the frame ends.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include "canvas/drawing_target.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"
#include "support/fake_clock.h"

namespace {

class GlTextureCache : public testing::Test {
protected:
    void SetUp() override {
        fPovrch.create();
        if (!fKontext.create() || !fKontext.makeCurrent(&fPovrch)) GTEST_SKIP() << "no OpenGL context on this display";
        fPuvodni = NastaveniTextur();
        Kde.D3_OpenGlColorScale = 256;
    }
    void TearDown() override {
        MglTexturyCache().DeleteTextures();
        fCache.DeleteTextures();
        NastaveniTextur() = fPuvodni;
        UpraveneTextury().ClearAll();
        UpraveneTextury().SetMaxSize(8000000);
    }
    static tMipMapId Klic(int index, int16_t h = 0) {
        tTexturaId id;
        id.SetInterniTexturaId(index);
        return tMipMapId(id, 0, 256, h, 0, 0, 2, 2);
    }
    static GLint Vazana() {
        GLint n = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &n);
        return n;
    }
    static GLint Parametr(GLenum p) {
        GLint v = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, p, &v);
        return v;
    }
    /// A 2 x 2 image in the catalogue's byte order: red first, top row first.
    static QImage Obraz24() {
        QImage img(2, 2, QImage::Format_BGR888);
        const uchar horni[] = {10, 20, 30, 40, 50, 60};
        const uchar dolni[] = {70, 80, 90, 100, 110, 120};
        std::memcpy(img.scanLine(0), horni, 6);
        std::memcpy(img.scanLine(1), dolni, 6);
        return img;
    }

    QOffscreenSurface fPovrch;
    QOpenGLContext fKontext;
    tNastaveniTextur fPuvodni;
    tPlatno Kde;
    tMglTexturyCache fCache{GL_TEXTURE_2D};
};

TEST_F(GlTextureCache, SlotCountFollowsTheSetting) {
    for (auto [nastaveni, pocet] : {std::pair{0, 2}, {1, 2}, {7, 7}, {5000, 1000}}) {
        NastaveniTextur().OpenGL_TextureCacheCount = nastaveni;
        fCache.GenTextures();
        EXPECT_EQ(fCache.PocetSlotu(), pocet) << nastaveni;
        EXPECT_EQ(fCache.Stat_Uspesnost(), 100);
        EXPECT_TRUE(glIsTexture(fCache.Slot(0)->Name()) || fCache.Slot(0)->Name() != 0);
    }
}

TEST_F(GlTextureCache, TheLeastRecentlyUsedSlotIsReloaded) {
    NastaveniTextur().OpenGL_TextureCacheCount = 2;
    fCache.GenTextures();
    const QImage img = Obraz24();
    fCache.PouzijTexturu(Kde, Klic(1), &img);  // A: load
    const GLint jmenoA = Vazana();
    fCache.PouzijTexturu(Kde, Klic(2), &img);  // B: load
    const GLint jmenoB = Vazana();
    EXPECT_NE(jmenoA, jmenoB);
    fCache.PouzijTexturu(Kde, Klic(1), nullptr);  // A: hit, no image needed
    EXPECT_EQ(Vazana(), jmenoA);
    fCache.PouzijTexturu(Kde, Klic(3), &img);  // C: into B's slot
    EXPECT_EQ(Vazana(), jmenoB);
    EXPECT_TRUE(fCache.TexturaPripravena(Klic(1)));
    EXPECT_FALSE(fCache.TexturaPripravena(Klic(2)));
    EXPECT_TRUE(fCache.TexturaPripravena(Klic(3)));
    EXPECT_EQ(fCache.Stat_PocetNahrati(), 3);
    EXPECT_EQ(fCache.Stat_PocetZasahu(), 1);
    EXPECT_DOUBLE_EQ(fCache.Stat_Uspesnost(), 25);
    // the slots stay in key order
    EXPECT_LT(fCache.Slot(0)->MmId()->Compare(*fCache.Slot(1)->MmId()), 0);
    // a miss without an image binds nothing new and loads nothing
    glBindTexture(GL_TEXTURE_2D, 0);
    fCache.PouzijTexturu(Kde, Klic(4), nullptr);
    EXPECT_EQ(Vazana(), 0);
    EXPECT_EQ(fCache.Stat_PocetNahrati(), 3);
}

TEST_F(GlTextureCache, PixelsArriveBottomRowFirstAndMipmapped) {
    fCache.GenTextures();
    const QImage img = Obraz24();
    fCache.PouzijTexturu(Kde, Klic(1), &img);
    uchar px[12] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    const uchar cekane[] = {70, 80, 90, 100, 110, 120, 10, 20, 30, 40, 50, 60};
    EXPECT_EQ(0, std::memcmp(px, cekane, 12));
    EXPECT_EQ(Parametr(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(Parametr(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(Parametr(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    GLint w1 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
    EXPECT_EQ(w1, 1);  // the next level exists

    NastaveniTextur().OpenGL_Mipmap = false;
    fCache.PouzijTexturu(Kde, Klic(2), &img);
    EXPECT_EQ(Parametr(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
}

TEST_F(GlTextureCache, TransparentImagesAreCutAtHalfAlphaWithoutMipmaps) {
    fCache.GenTextures();
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(QColor(1, 2, 3, 200));
    fCache.PouzijTexturu(Kde, Klic(1), &img);
    EXPECT_EQ(Parametr(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(Parametr(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    GLint f = 0;
    GLfloat ref = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &f);
    glGetFloatv(GL_ALPHA_TEST_REF, &ref);
    EXPECT_EQ(f, GL_GREATER);
    EXPECT_FLOAT_EQ(ref, 0.5f);
    GLint w1 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
    EXPECT_EQ(w1, 0);
}

TEST_F(GlTextureCache, GreyModeUploadsLuminance) {
    fCache.GenTextures();
    Kde.D3_OpenGlRezimBarev = tRezimBarev0::trbSeda;
    const QImage img = Obraz24();
    fCache.PouzijTexturu(Kde, Klic(1), &img);
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_TRUE(format == GL_LUMINANCE || format == GL_LUMINANCE8) << format;
}

TEST_F(GlTextureCache, CatalogueTexturesBindThroughTheProgramCache) {
    QTemporaryDir dir;
    NastaveniTextur().SlozkaTextur = dir.path() + "/";
    NastaveniTextur().SlozkaDat = dir.path() + "/";
    QImage src(64, 32, QImage::Format_BGR888);
    src.fill(QColor(200, 10, 10));
    ASSERT_TRUE(src.save(dir.filePath("t.bmp")));
    tTextura t(5, "t.bmp", "Kov", "T", 2.0, -1);
    tTextura chybi(6, "nic.bmp", "Kov", "N", 0.5, -1);
    MglTexturyCache().GenTextures();

    t.mglNahraj(Kde, 0, 0, 0, 1.5);
    EXPECT_DOUBLE_EQ(GlTextureScale, 1 / 3.0);
    EXPECT_DOUBLE_EQ(GlTextureScaleT, 2.0);
    t.mglNahraj(Kde, 30, 0, 0, 1.5);  // another hue: another key, another slot
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 2);
    EXPECT_EQ(UpraveneTextury().Count(), 1);
    t.mglNahraj(Kde, 0, 0, 0, 0);
    EXPECT_EQ(MglTexturyCache().Stat_PocetZasahu(), 1);
    EXPECT_DOUBLE_EQ(GlTextureScale, 1);

    chybi.mglNahraj(Kde, 0, 0, 0, 1);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, 4);
    uchar px[48];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 128);
    EXPECT_EQ(px[47], 128);

    // white mode: an opaque texture binds no image at all
    const int nahrani = MglTexturyCache().Stat_PocetNahrati();
    Kde.D3_OpenGlRezimBarev = tRezimBarev0::trbBila;
    t.mglNahraj(Kde, 0, 0, 0, 1);
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), nahrani);
}

TEST_F(GlTextureCache, SnapshotPlacesAreReusedByTheirTimeOfUse) {
    NastaveniTextur().OpenGL_TextureCacheCount = 2;
    fCache.GenTextures();
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 0, 255));
    auto jmeno = [&](const QByteArray& h) {
        fCache.PouzijTexturu_ModelStromuSnimky(Kde, h, img);
        FakeClock().Advance(1000);
        return Vazana();
    };
    const GLint a = jmeno("a");
    const GLint b = jmeno("b");
    EXPECT_NE(a, b);
    EXPECT_EQ(jmeno("a"), a);  // hit
    EXPECT_EQ(jmeno("c"), b);  // b was used longest ago
    EXPECT_EQ(fCache.Stat_PocetNahrati(), 3);
    EXPECT_EQ(fCache.Stat_PocetZasahu(), 1);
    uchar px[16];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);  // red stays red
    EXPECT_EQ(px[2], 0);
}

TEST_F(GlTextureCache, TheEndOfTheFrameDeletesTheNames) {
    fCache.GenTextures();
    const QImage img = Obraz24();
    fCache.PouzijTexturu(Kde, Klic(1), &img);
    const GLuint n = GLuint(Vazana());
    ASSERT_TRUE(glIsTexture(n));
    fCache.DeleteTextures();
    EXPECT_FALSE(glIsTexture(n));
    EXPECT_EQ(fCache.PocetSlotu(), 0);
    EXPECT_FALSE(fCache.TexturaPripravena(Klic(1)));
}

}  // namespace
