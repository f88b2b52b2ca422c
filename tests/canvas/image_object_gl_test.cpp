// A picture drawn into OpenGL lands where it belongs, read back from a real
// context: a picture wider than one 512-pixel tile (1000 x 300: two columns,
// the second partial) and one of four full tiles (1024 x 1024) show every
// part of the picture in its place on the quadrilateral, top row along the
// top edge; transparent pixels let the background through; the call leaves
// texturing and the pixel unpacking as they were.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QBuffer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "canvas/image_object.h"
#include "core/stream.h"

namespace {

/// The colour of picture pixel (x, y): the column decides red, the row
/// green, the 512-pixel tile blue; a transparent square where asked.
QRgb Pixel(int x, int y, bool pruhledny) {
    if (pruhledny && x < 64 && y < 64) return qRgba(0, 0, 0, 0);
    return qRgba(x * 255 / 1024, y * 255 / 1024, (x / 512 + 2 * (y / 512)) * 60 + 20, 255);
}

std::unique_ptr<tObrazek> Obrazek(int w, int h, bool pruhledny) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, Pixel(x, y, pruhledny));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    tMemoryStream s(png);
    auto o = std::make_unique<tObrazek>(s);
    o->PrevedNaBGRA();
    return o;
}

class ImageObjectGl : public testing::Test {
protected:
    void SetUp() override {
        fPovrch.create();
        if (!fKontext.create() || !fKontext.makeCurrent(&fPovrch)) GTEST_SKIP() << "no OpenGL context on this display";
        fFbo = std::make_unique<QOpenGLFramebufferObject>(kW, kH);
        fFbo->bind();
        glViewport(0, 0, kW, kH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kW, 0, kH, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 1, 1);  // blue background
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        if (fFbo) fFbo->release();
        fFbo.reset();
        fKontext.doneCurrent();
    }
    /// The frame as a top-down image.
    QImage Snimek() { return fFbo->toImage().convertToFormat(QImage::Format_ARGB32); }

    /// Every 7th frame pixel shows the picture pixel it covers (the frame
    /// is the whole quadrilateral), within a small tolerance.
    void OverCelyObraz(int w, int h, bool pruhledny) {
        const QImage snimek = Snimek();
        int spatne = 0, prusvitne = 0;
        for (int fy = 3; fy < kH; fy += 7)
            for (int fx = 3; fx < kW; fx += 7) {
                const int x = int((fx + 0.5) * w / kW), y = int((fy + 0.5) * h / kH);
                QRgb ocekavana = Pixel(x, y, pruhledny);
                if (qAlpha(ocekavana) == 0) {
                    ocekavana = qRgb(0, 0, 255);
                    ++prusvitne;
                }
                const QRgb c = snimek.pixel(fx, fy);
                if (std::abs(qRed(c) - qRed(ocekavana)) > 3 || std::abs(qGreen(c) - qGreen(ocekavana)) > 3 ||
                    std::abs(qBlue(c) - qBlue(ocekavana)) > 3)
                    ++spatne;
            }
        EXPECT_EQ(spatne, 0);
        if (pruhledny) { EXPECT_GT(prusvitne, 0); }
    }

    static constexpr int kW = 250, kH = 150;
    QOffscreenSurface fPovrch;
    QOpenGLContext fKontext;
    std::unique_ptr<QOpenGLFramebufferObject> fFbo;
};

}  // namespace

TEST_F(ImageObjectGl, TilesOfAWidePictureLandInTheirPlaces) {
    for (bool pruhledny : {false, true}) {
        SCOPED_TRACE(pruhledny);
        glClear(GL_COLOR_BUFFER_BIT);
        auto o = Obrazek(1000, 300, pruhledny);
        ASSERT_TRUE(o->JePlatny());
        EXPECT_EQ(o->Pruhlednost(), pruhledny);
        o->glDraw({0, kH, 0}, {kW, kH, 0}, {0, 0, 0}, {kW, 0, 0});
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        OverCelyObraz(1000, 300, pruhledny);
        GLint delka = -1, preskoc = -1;
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &delka);
        glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &preskoc);
        EXPECT_EQ(delka, 0);
        EXPECT_EQ(preskoc, 0);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    }
}

TEST_F(ImageObjectGl, FourFullTilesAndAnUprightRectangle) {
    auto o = Obrazek(1024, 1024, false);
    o->glDraw({0, kH, 0}, {kW, kH, 0}, {0, 0, 0}, {kW, 0, 0});
    OverCelyObraz(1024, 1024, false);

    // upright on the origin: the picture's top at the given height
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslated(kW / 2.0, 0, 0);
    o->glDrawSvisle(double(kW), double(kH));
    OverCelyObraz(1024, 1024, false);

    // an object that failed to load draws nothing
    glClear(GL_COLOR_BUFFER_BIT);
    tMemoryStream prazdny(QByteArray("not a picture"));
    tObrazek chybny(prazdny);
    EXPECT_TRUE(chybny.Chyba());
    chybny.glDraw({0, kH, 0}, {kW, kH, 0}, {0, 0, 0}, {kW, 0, 0});
    EXPECT_EQ(Snimek().pixel(kW / 2, kH / 2), qRgb(0, 0, 255));
}
