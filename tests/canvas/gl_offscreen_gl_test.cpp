// Off-screen OpenGL: surfaces and contexts, the tiled renderer, the
// off-screen object with its stencil alpha, the transform snapshot, the
// driver facts and the colour modes, drawn with Mesa under a real display.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstring>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_pixel_format.h"
#include "canvas/gl_tiled_renderer.h"
#include "canvas/gl_transform_snapshot.h"
#include "canvas/tarvel_bitmap.h"
#include "platform/errors.h"
#include "support/fake_user_interaction.h"
#include "support/reference_image.h"

namespace {

/// A quad with a colour in each corner on white, seen straight on.
void KresliBarevnyCtverec(const tPlatno& k) {
    glMatrixMode(GL_PROJECTION);
    // The matrix is multiplied onto the current projection, so the caller loads the identity
    // first. In a picture of 160 x 120 the lower corners then fall at x 16 and 144, y 18 from the
    // bottom, and the upper ones at x 32 and 128, y 102.
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    // Smooth shading blends the four corner colours over the quad; flat shading would give it a
    // single colour.
    glShadeModel(GL_SMOOTH);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    SetGlColourRgb(k, 255, 0, 0);
    glVertex2d(-0.8, -0.7);
    SetGlColourRgb(k, 0, 160, 0);
    glVertex2d(0.8, -0.7);
    SetGlColourRgb(k, 0, 0, 255);
    glVertex2d(0.6, 0.7);
    SetGlColourRgb(k, 255, 220, 0);
    glVertex2d(-0.6, 0.7);
    glEnd();
}

/// A unit box with a flat colour per face, in perspective from above right,
/// on a pale background; the projection matrix is current and prepared.
void KresliKrabici(const tPlatno& k, double aPomer) {
    // Multiplied onto what the caller has put there: a tile's matrix then acts on the result of
    // the perspective. Loading the identity here would draw the whole picture into each tile.
    gluPerspective(35, aPomer, 1, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(2.6, 2.2, 3.4, 0, 0, 0, 0, 1, 0);
    // The eye is on the positive side of all three axes and sees only the faces with strana 1.
    // Each opposite face is drawn after its visible partner, so without the depth test it would
    // paint over it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClearColor(0.9f, 0.93f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    struct tStena {
        // Red is in the lowest byte: 0x2020D0 is red 0xD0, green 0x20, blue 0x20.
        TColor barva;
        int osa;  // 0 x, 1 y, 2 z
        // 1 or -1: the face lies at plus or minus 0.5 on its axis.
        double strana;
    };
    const tStena steny[] = {{0x2020D0, 0, 1}, {0x208020, 0, -1}, {0xD08020, 1, 1},
                            {0x606060, 1, -1}, {0x20C0E0, 2, 1}, {0xA020A0, 2, -1}};
    glBegin(GL_QUADS);
    for (const tStena& s : steny) {
        SetGlColour(k, s.barva);
        // The corners go round the square in order; GL_QUADS would make a crossed shape of them in
        // any order that jumps over the diagonal.
        const double r[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
        for (const auto& uv : r) {
            double p[3];
            // The face's own axis is fixed and the two others, found cyclically, take the corner.
            // For osa 2 and strana 1 the first corner is p[2] = 0.5, p[0] = -0.5, p[1] = -0.5.
            p[s.osa] = 0.5 * s.strana;
            p[(s.osa + 1) % 3] = uv[0];
            p[(s.osa + 2) % 3] = uv[1];
            glVertex3dv(p);
        }
    }
    glEnd();
    glDisable(GL_DEPTH_TEST);
}

/// The box as a tiled renderer's procedure draws it: the tile first, then
/// the projection of the whole picture.
void KresliKrabiciDlazdice(const tPlatno& k, const tGlDlazdice& d) {
    // KresliKrabici does not select the projection matrix before its perspective, so this mode
    // must still be in force when it is called.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    d.NasobProjekci();
    // The aspect is that of the whole picture, not of the tile, so that the tiles share one
    // perspective and fit together: 320 x 200 gives 1.6 for every tile. The cast keeps the
    // division from being cut to 1.
    KresliKrabici(k, double(d.Obraz.width()) / d.Obraz.height());
}

/// The raster of the off-screen object (bottom row first, bytes R G B A) as a picture.
QImage JakoObrazek(const tTarvelBitmap& b) {
    // This format fixes the byte order as R, G, B, A in memory, which is the raster's own order,
    // so rows are copied without touching the channels.
    QImage img(b.Width(), b.Height(), QImage::Format_RGBA8888);
    for (int y = 0; y < b.Height(); ++y)
        memcpy(img.scanLine(b.Height() - 1 - y), b.Data() + size_t(y) * b.Width(), size_t(b.Width()) * 4);
    return img;
}

// Draws the box through a tGlCanvas into a new picture. An empty aDlazdice sets no tile size of
// the test's own, and a picture of 320 x 200 then comes out as one tile. aMaximum, if given,
// receives the total passed to the progress callback and stays as it was if that callback is never
// called.
QImage VykresliDlazdicemi(const QSize& aVelikost, QSize aDlazdice, int32_t* aMaximum = nullptr) {
    tPlatno k;
    QImage img(aVelikost, QImage::Format_RGB32);
    // Black occurs nowhere in the scene's background, so a strip that no tile covered would stand
    // out in the comparison.
    img.fill(Qt::black);
    QPainter p(&img);
    const QRect r(QPoint(0, 0), aVelikost);
    tGlCanvas gl(r, 8, aDlazdice);
    gl.Vykresli(
        p, 0, 0, 1, r, r,
        [&](int32_t, int32_t m) {
            if (aMaximum) *aMaximum = m;
        },
        [&](void*, const tGlDlazdice& d) { KresliKrabiciDlazdice(k, d); }, nullptr);
    return img;
}

// Checks that a context can be had at all and skips the test otherwise. The context is left not
// current, so a test that wants an earlier context to be restored makes fKontext current itself,
// and the others start with none.
class GlOffscreen : public testing::Test {
protected:
    void SetUp() override {
        fPovrch.create();
        if (!fKontext.create() || !fKontext.makeCurrent(&fPovrch)) GTEST_SKIP() << "no OpenGL context on this display";
        fKontext.doneCurrent();
    }
    // Runs before the members are destroyed, so neither the surface nor the context is current
    // when it goes.
    void TearDown() override { GlReleaseCurrent(); }
    // Declared before the context and so destroyed after it.
    QOffscreenSurface fPovrch;
    QOpenGLContext fKontext;
};

}  // namespace

TEST_F(GlOffscreen, ColouredQuadAndBoxMatchTheirReferences) {
    tPlatno k;
    {
        // The object lives only in this block; the second picture starts with an object of its own
        // and default GL state.
        tObjektOpengl o(160, 120, false, false, false);
        ASSERT_TRUE(o.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        KresliBarevnyCtverec(k);
        // The content does not matter yet: the download below sets both the size and the pixels.
        tTarvelBitmap b = tTarvelBitmap::CreateUninitialized();
        o.StahniVysledekRgba(b, false);
        EXPECT_TRUE(MatchesReference(JakoObrazek(b), QStringLiteral("canvas/gl_coloured_quad.png"), 6, 40));
    }
    {
        tObjektOpengl o(160, 120, false, false, false);
        ASSERT_TRUE(o.Pripraveno());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        KresliKrabici(k, 160.0 / 120.0);
        // GL keeps an error until it is asked for, so this one check covers the matrix set-up and
        // the drawing together.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        tTarvelBitmap b = tTarvelBitmap::CreateUninitialized();
        o.StahniVysledekRgba(b, false);
        EXPECT_TRUE(MatchesReference(JakoObrazek(b), QStringLiteral("canvas/gl_box.png"), 6, 40));
    }
}

TEST_F(GlOffscreen, TiledRenderEqualsOneLargeRender) {
    int32_t dlazdic = 0, jedna = 0;
    const QImage poDilech = VykresliDlazdicemi({320, 200}, {100, 70}, &dlazdic);
    const QImage vcelku = VykresliDlazdicemi({320, 200}, {}, &jedna);
    // 320 in steps of 100 makes four columns, the last 20 wide; 200 in steps of 70 makes three
    // rows, the last 60 high.
    EXPECT_EQ(dlazdic, 4 * 3);
    EXPECT_EQ(jedna, 1);
    EXPECT_TRUE(ImagesMatch(poDilech, vcelku, QStringLiteral("gl_tiles"), 3, 30));
    // the picture in one piece is the box, not a blank: its reference is the box's
    EXPECT_TRUE(MatchesReference(vcelku, QStringLiteral("canvas/gl_box_320.png"), 6, 60));
}

TEST_F(GlOffscreen, TilesCoverThePictureOnceAndScaleToTheirPlace) {
    // 1000 x 500 in tiles of at most 800 x 600: two tiles, 800 and 200 wide
    std::vector<QRect> casti;
    int32_t maximum = 0;
    QImage img(1000, 500, QImage::Format_RGB32);
    {
        QPainter p(&img);
        tGlCanvas gl(QRect(0, 0, 1000, 500), 0, QSize(800, 600));
        const QRect r(0, 0, 1000, 500);
        gl.Vykresli(p, 0, 0, 1, r, r, [&](int32_t, int32_t m) { maximum = m; },
                    [&](void*, const tGlDlazdice& d) { casti.push_back(d.Cast); }, nullptr);
    }
    EXPECT_EQ(maximum, 2);
    ASSERT_EQ(casti.size(), 2u);
    EXPECT_EQ(casti[0], QRect(0, 0, 800, 500));
    EXPECT_EQ(casti[1], QRect(800, 0, 200, 500));
    // No context was current before the render, and none is left current after it.
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

    // twice as large at (10, 6) of a grey page: the one-piece picture scaled, the rest untouched
    const QImage vcelku = VykresliDlazdicemi({80, 50}, {});
    QImage stranka(200, 120, QImage::Format_RGB32);
    stranka.fill(QColor(128, 128, 128));
    {
        tPlatno k;
        // The painter ends with this block, before the page's pixels are read.
        QPainter p(&stranka);
        const QRect r(0, 0, 80, 50);
        // Tiles of 30 x 20 cut the 80 x 50 picture into three columns and three rows, so the
        // comparison below also covers the joints between scaled tiles.
        tGlCanvas gl(r, 0, QSize(30, 20));
        gl.Vykresli(
            p, 10, 6, 2, r, r, nullptr, [&](void*, const tGlDlazdice& d) { KresliKrabiciDlazdice(k, d); }, nullptr);
    }
    // Scaled by 2 from (10, 6), the picture takes x 10 to 169 and y 6 to 105; this point lies
    // before that area and the next one beyond it.
    EXPECT_EQ(stranka.pixel(5, 3), qRgb(128, 128, 128));
    EXPECT_EQ(stranka.pixel(175, 110), qRgb(128, 128, 128));
    // QImage::scaled takes the nearest pixel by default, so at exactly twice the size each source
    // pixel becomes a block of 2 x 2.
    EXPECT_TRUE(ImagesMatch(stranka.copy(10, 6, 160, 100), vcelku.scaled(160, 100), QStringLiteral("gl_scaled"), 3,
                            30));
}

TEST_F(GlOffscreen, AnEmptyPictureIsRefusedWithItsMessage) {
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    tGlCanvas gl(QRect(0, 0, 0, 40), 0);
    // The width is 0 and the height is not: one empty side is enough. The drawing callback is
    // null, so the refusal has to come before any tile is drawn.
    EXPECT_THROW(gl.Vykresli(p, 0, 0, 1, {}, QRect(0, 0, 0, 40), nullptr, nullptr, nullptr), tAbort);
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QString::fromUtf8("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy).")});
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST_F(GlOffscreen, StencilGivesTheAlphaAndTheEarlierContextComesBack) {
    // Made current first, so that there is an earlier context for the object to put back when it
    // is destroyed.
    ASSERT_TRUE(fKontext.makeCurrent(&fPovrch));
    {
        tObjektOpengl o(40, 20, true, true, true);
        ASSERT_TRUE(o.Pripraveno());
        EXPECT_NE(QOpenGLContext::currentContext(), &fKontext);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, so the rectangles below cover exactly 20 columns each.
        glOrtho(0, 40, 0, 20, -1, 1);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        // The stencil starts at 0 everywhere, so only what is drawn with reference 1 becomes
        // opaque in the download.
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // The test passes for every pixel and the depth test is off, so the third operation
        // applies: it writes the reference value of glStencilFunc, 1 for the left half and 0 for
        // the right.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColor3ub(200, 10, 30);  // left half: drawn with the stencil set
        glRecti(0, 0, 20, 20);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glColor3ub(10, 220, 40);  // right half: coloured, stencil 0
        glRecti(20, 0, 40, 20);
        glDisable(GL_STENCIL_TEST);
        tTarvelBitmap b = tTarvelBitmap::CreateUninitialized();
        o.StahniVysledekRgba(b, true);
        ASSERT_EQ(b.Width(), 40);
        ASSERT_EQ(b.Height(), 20);
        // The left half was drawn with 200, 10, 30 and is expected as 30, 10, 200: read through
        // tTarvelRGBA, red and blue of this raster are exchanged. Stencil 1 becomes alpha 255,
        // stencil 0 alpha 0.
        tTarvelRGBA l, r;
        ASSERT_TRUE(b.GetPixel(5, 3, l));
        ASSERT_TRUE(b.GetPixel(35, 15, r));
        // the buffer's bytes as they are: red first
        EXPECT_EQ(l, tTarvelRGBA::Create(30, 10, 200, 255));
        EXPECT_EQ(r, tTarvelRGBA::Create(40, 220, 10, 0));
        // glColor3ub sets alpha to full, so the colour buffer holds 255 in the right half although
        // the clear colour had 0.
        o.StahniVysledekRgba(b, false);
        ASSERT_TRUE(b.GetPixel(35, 15, r));
        EXPECT_EQ(r.rgbAlpha, 255);  // without the stencil: the alpha the colour buffer holds
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);
}

TEST_F(GlOffscreen, APictureLargerThanTheScreenIsCutToIt) {
    // software: the screen; hardware: the screen less the caption, the menu and 10 pixels
    tNastaveniKresleni& n = NastaveniKresleni();
    // The settings are shared by the whole program, so a copy is kept and put back at the end for
    // the tests that follow.
    const tNastaveniKresleni puvodni = n;
    n.VyskaTitulkuAMenuPx = 45;
    const QSize obrazovka = QGuiApplication::primaryScreen()->size();
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "software" : "hardware");
        // 55 is the 45 set above plus the 10 pixels: a screen 768 high leaves 713.
        const int vyska = software ? obrazovka.height() : obrazovka.height() - 55;
        tObjektOpengl o(100000, 100000, false, software, false);
        ASSERT_TRUE(o.Pripraveno());
        EXPECT_EQ(o.GlRect, QRect(0, 0, obrazovka.width(), vyska));
        // Each side is cut separately: the width is limited to the screen, while the height of 50
        // already fits and stays.
        tObjektOpengl uzky(100000, 50, false, software, false);
        EXPECT_EQ(uzky.GlRect, QRect(0, 0, obrazovka.width(), 50));
        // tGlCanvas takes the choice of software or hardware from the shared settings, not from an
        // argument as tObjektOpengl does, so it must be set before the canvas is made.
        n.OpenGL_Bitmap = software;
        tGlCanvas gl(QRect(0, 0, 5000, 5000), 0);
        EXPECT_EQ(gl.GlRect, QRect(0, 0, obrazovka.width(), vyska));
    }
    n = puvodni;
}

TEST_F(GlOffscreen, ThePixelBufferDrawsTheSamePictureOnlyWhenAllowed) {
    tNastaveniKresleni& n = NastaveniKresleni();
    const tNastaveniKresleni puvodni = n;
    tPlatno k;
    // The canvas comes by reference and outlives the call, so that a second render with it can
    // show whether its buffer is kept; the picture is new each time.
    auto vykresli = [&](tGlCanvas& gl) {
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        const QRect r(0, 0, 120, 80);
        gl.Vykresli(p, 0, 0, 1, r, r, nullptr, [&](void*, const tGlDlazdice& d) { KresliKrabiciDlazdice(k, d); },
                    nullptr);
        return img;
    };
    n.OpenGL_SmiPBuffer = false;
    tGlCanvas bez(QRect(0, 0, 120, 80), 8);
    const QImage naPovrchu = vykresli(bez);
    EXPECT_EQ(bez.PBuffer(), nullptr);  // never made
    n.OpenGL_SmiPBuffer = true;
    tGlCanvas s(QRect(0, 0, 120, 80), 8);
    const QImage doBufferu = vykresli(s);
    // Fatal on failure, because the lines below go through the pointer.
    ASSERT_NE(s.PBuffer(), nullptr);
    EXPECT_TRUE(s.PBuffer()->IsValid());
    EXPECT_EQ(s.PBuffer()->Width, 128);  // the next power of two of the tile
    const TPixelBuffer* prvni = s.PBuffer();
    const QImage podruhe = vykresli(s);
    EXPECT_EQ(s.PBuffer(), prvni);  // kept for the next render
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_TRUE(ImagesMatch(doBufferu, naPovrchu, QStringLiteral("gl_pbuffer"), 2, 10));
    EXPECT_TRUE(ImagesMatch(podruhe, naPovrchu, QStringLiteral("gl_pbuffer2"), 2, 10));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    // the off-screen object draws into its own buffer only when allowed
    for (const bool smi : {false, true}) {
        tObjektOpengl o(120, 80, true, false, smi);
        ASSERT_TRUE(o.Pripraveno());
        EXPECT_EQ(o.PixelBuffer() != nullptr, smi);
        if (smi) {
            // With a buffer of its own the object makes the buffer's context current, so the
            // drawing that follows lands there.
            EXPECT_EQ(QOpenGLContext::currentContext(), o.PixelBuffer()->Context());
        }
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        KresliKrabici(k, 120.0 / 80.0);
        tTarvelBitmap b = tTarvelBitmap::CreateUninitialized();
        o.StahniVysledekRgba(b, false);
        // The conversion to RGB32 drops the alpha, leaving the same format as the picture drawn by
        // the canvas. No tile matrix is used here: the canvas drew its picture as one whole, so
        // the plain projection must give the same view.
        QImage img = JakoObrazek(b).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(ImagesMatch(img, naPovrchu, QStringLiteral("gl_pbuffer_object"), 3, 20));
    }
    n = puvodni;
}

TEST_F(GlOffscreen, ABufferTheDriverCannotMakeIsNoError) {
    ASSERT_TRUE(fKontext.makeCurrent(&fPovrch));
    const QSize max = GlMaxSurfaceSize();
    TPixelBuffer b;
    // Init rounds each side up to a power of two, so one pixel over the limit is enough: with a
    // limit of 16384, a width of 16385 becomes 32768.
    b.Init(max.width() + 1, 4, 24, 24, 0, false);  // twice the largest side the driver allows
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);
    b.Activate();  // nothing to activate
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(GlOffscreen, PixelBufferSizesAndActivation) {
    ASSERT_TRUE(fKontext.makeCurrent(&fPovrch));
    TPixelBuffer b;
    // 300 is rounded up to 512, and a height of 0 becomes 1, the smallest power of two.
    b.Init(300, 0, 24, 24, 8, true);
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(b.Width, 512);
    EXPECT_EQ(b.Height, 1);
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);  // Init leaves the caller's context
    // The new context shares its objects with the one that was current when Init was called.
    EXPECT_TRUE(b.Context()->shareContext() == &fKontext);
    b.Activate();
    EXPECT_EQ(QOpenGLContext::currentContext(), b.Context());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(GlReadColourImage(4, 1).pixel(3, 0), qRgb(0, 255, 0));
    // If the first activation were not undone, the buffer's own context would be remembered as the
    // earlier one, and Deactivate would return to it instead of fKontext.
    b.Activate();  // a second activation undoes the first one first
    b.Deactivate();
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);
    b.Release();
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(QOpenGLContext::currentContext(), &fKontext);  // freeing it leaves the caller's context
    // The answer depends on a current context: fKontext is current here, and after the release
    // below the same call says no.
    EXPECT_TRUE(LoadPbufferExtension());
    GlReleaseCurrent();
    EXPECT_FALSE(LoadPbufferExtension());
}

TEST_F(GlOffscreen, TransformSnapshotProjectsAndTakesBack) {
    tObjektOpengl o(200, 100, false, false, false);
    ASSERT_TRUE(o.Pripraveno());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 20, 0, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(1, 2, 0);
    // The two matrices and the viewport are read when the object is constructed, so it has to be
    // made after they are set and while the context is current.
    const tOpenglTransformace t;
    glLoadIdentity();  // later changes do not reach the snapshot
    glViewport(0, 0, 10, 10);
    EXPECT_EQ(t.MereniViewPort, (std::array<int32_t, 4>{0, 0, 200, 100}));
    TVector3f w;
    ASSERT_TRUE(t.Transformuj(TVector3f{4, 3, 0}, w));
    EXPECT_NEAR(w.X, 50, 1e-4);  // (4 + 1) of 20 over 200 pixels
    EXPECT_NEAR(w.Y, 50, 1e-4);  // (3 + 2) of 10 over 100 pixels
    // The depth range runs from -10 to 10, so z 0 is in its middle.
    EXPECT_NEAR(w.Z, 0.5, 1e-6);
    TVector3d zpet;
    // Backwards: 150 of 200 pixels is 15 of 20, less the shift of 1 gives 14; 25 of 100 is 2.5 of
    // 10, less 2 gives 0.5, counted from the bottom. Depth 0.25 is -0.5 in the range -1 to 1, and
    // since glOrtho turns the z axis round, that is z = 5.
    ASSERT_TRUE(t.ZpetnaTransformace(TVector3d{150, 25, 0.25}, zpet));
    EXPECT_NEAR(zpet.X, 14, 1e-5);
    EXPECT_NEAR(zpet.Y, 0.5, 1e-5);
    EXPECT_NEAR(zpet.Z, 5, 1e-5);
    tOpenglTransformace t2;
    EXPECT_EQ(t2.MereniViewPort, (std::array<int32_t, 4>{0, 0, 10, 10}));
}

TEST_F(GlOffscreen, DriverFactsOfTheContext) {
    tObjektOpengl o(16, 16, false, false, false);
    ASSERT_TRUE(o.Pripraveno());
    tOpenGlInfo info;
    // The pixel format is handed over by the caller and must be there before the canvas is filled
    // in, where it decides D3_OpenGlAktSw.
    info.UsedPfd = o.UsedPfd;
    GetOpenGlInfo(info);
    EXPECT_FALSE(info.Verze.isEmpty());
    EXPECT_FALSE(info.Vendor.isEmpty());
    EXPECT_FALSE(info.Renderer.isEmpty());
    EXPECT_FALSE(info.GlslVerze.isEmpty());
    EXPECT_TRUE(info.Verze.startsWith(QStringLiteral("%1.%2").arg(info.VerzeMajor).arg(info.VerzeMinor)))
        << info.Verze.toStdString();
    EXPECT_TRUE(IsGlVersionAtLeast(info.VerzeMajor, info.VerzeMinor));
    EXPECT_FALSE(IsGlVersionAtLeast(info.VerzeMajor, info.VerzeMinor + 1));
    // A higher major version with minor 0 must fail too, so the minor number alone cannot decide:
    // for 4.5, both 4.6 and 5.0 are refused.
    EXPECT_FALSE(IsGlVersionAtLeast(info.VerzeMajor + 1, 0));
    // The list of supported GLSL versions can be queried only from OpenGL 4.3 on; an older context
    // may leave it empty.
    if (IsGlVersionAtLeast(4, 3)) { EXPECT_FALSE(info.GlslSeznam.isEmpty()); }
    EXPECT_FALSE(info.GlslSeznam.startsWith(QStringLiteral(", ")));
    // Mesa's llvmpipe is the software renderer, and so the pixel format says
    EXPECT_EQ(o.UsedPfd.Softwarove, IsSoftwareGlRenderer(info.Renderer));
    EXPECT_GE(o.UsedPfd.HloubkoveBity, 16);
    EXPECT_GE(o.UsedPfd.StencilBity, 8);
    tPlatno k;
    info.ZapisDoPlatna(&k);
    EXPECT_EQ(k.D3_OpenGlVendor, info.Vendor);
    EXPECT_EQ(k.D3_OpenGlAktSw, o.UsedPfd.Softwarove);
    // A null canvas is accepted.
    info.ZapisDoPlatna(nullptr);
}

TEST_F(GlOffscreen, ColourModesChangeTheGlColourAndThePixelTransfer) {
    tObjektOpengl o(4, 4, false, false, false);
    ASSERT_TRUE(o.Pripraveno());
    // GL's current colour as bytes, rounded, so that it can be compared exactly with whole
    // numbers.
    auto barva = [] {
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return std::array<int, 4>{int(std::lround(c[0] * 255)), int(std::lround(c[1] * 255)),
                                  int(std::lround(c[2] * 255)), int(std::lround(c[3] * 255))};
    };
    auto prenos = [](GLenum co) {
        GLfloat v = 0;
        glGetFloatv(co, &v);
        return v;
    };
    tNastaveniKresleni& n = NastaveniKresleni();
    const tNastaveniKresleni puvodni = n;
    // Both flags are off, so PrepareGlColourMode sets the pixel transfer whichever kind of
    // renderer is running.
    n.OpenGL_WrongPixelTransferSw = n.OpenGL_WrongPixelTransferHw = false;
    tPlatno k;
    k.Vykres.BarvyOstatni = {tRezimBarev0::trbStandardni, 50, 200};
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    EXPECT_TRUE(k.D3_OpenGlColorTrans);
    // 200 - 50 + 1. The extra 1 makes up for the shift by 8: 255 gives 50 + (151 * 255 >> 8) =
    // 200, the very top of the range, and 128 gives 125.
    EXPECT_EQ(k.D3_OpenGlColorScale, 151);
    SetGlColourRgb(k, 255, 0, 128);
    EXPECT_EQ(barva(), (std::array<int, 4>{200, 50, 50 + (151 * 128 >> 8), 255}));
    EXPECT_NEAR(prenos(GL_RED_BIAS), 50 / 255.0, 1e-6);
    // GL scales values from 0 to 1, where full is exactly 1, so the scale here is 150 and not 151.
    EXPECT_NEAR(prenos(GL_BLUE_SCALE), 150 / 255.0, 1e-6);
    // The same range applied to a packed pixel with alpha in the top byte: 0xFF becomes 200 =
    // 0xC8, 0 becomes 50 = 0x32, and the alpha 0x80 is kept.
    EXPECT_EQ(ApplyGlColourTransform(k, 0x80FF0000u), 0x80C83232u);

    // white: half-transparent red becomes half-transparent white
    k.Vykres.BarvyRostliny = {tRezimBarev0::trbBila, 0, 255};
    PrepareGlColourMode(k, GlBarvyRostliny, false);
    SetGlColourBgra(k, 0x800000FFu);
    EXPECT_EQ(barva(), (std::array<int, 4>{255, 255, 255, 128}));
    // Unlike the GL colour just set, which keeps alpha 128, the packed pixel comes out fully
    // opaque in this mode.
    EXPECT_EQ(ApplyGlColourTransform(k, 0x800000FFu), 0xFFFFFFFFu);

    // grey: one value for the three channels, by the two rules
    PrepareGlColourMode(k, GlBarvySede, false);
    // Red weighs 0.299 in the grey: 255 * 0.299 is about 76, which is 0x4C in the packed pixel
    // below. Here red is the lowest byte, there it is the one under the alpha.
    SetGlColour(k, 0x0000FF);  // red
    EXPECT_EQ(barva(), (std::array<int, 4>{76, 76, 76, 255}));
    EXPECT_EQ(ApplyGlColourTransform(k, 0xFFFF0000u), 0xFF4C4C4Cu);

    // forced standard: no change, and the pixel transfer back to 0 and 1
    k.Vykres.BarvyTeren = {tRezimBarev0::trbSeda, 20, 100};
    // The grey mode is set first, so that the forced standard mode after it has a changed state to
    // take back.
    PrepareGlColourMode(k, GlBarvyTeren, false);
    PrepareGlColourMode(k, GlBarvyTeren, true);
    EXPECT_FALSE(k.D3_OpenGlColorTrans);
    EXPECT_EQ(prenos(GL_GREEN_BIAS), 0.f);
    EXPECT_EQ(prenos(GL_GREEN_SCALE), 1.f);
    // The bytes are alpha, red, green, blue from the top, and they reach GL unchanged.
    SetGlColourBgra(k, 0x40123456u);
    EXPECT_EQ(barva(), (std::array<int, 4>{0x12, 0x34, 0x56, 0x40}));

    // a renderer whose pixel transfer is not trusted keeps it untouched
    n.OpenGL_WrongPixelTransferSw = true;
    // The canvas says which renderer is in use, and that picks the flag that counts: the software
    // one here, the hardware one, still off, once this is false.
    k.D3_OpenGlAktSw = true;
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    EXPECT_TRUE(k.D3_OpenGlPixelTransferWorkAround);
    // The range of 50 to 200 would set the bias to 50 / 255; it stays at the 0 left by the forced
    // standard mode.
    EXPECT_EQ(prenos(GL_RED_BIAS), 0.f);
    k.D3_OpenGlAktSw = false;
    PrepareGlColourMode(k, GlBarvyOstatni, false);
    EXPECT_FALSE(k.D3_OpenGlPixelTransferWorkAround);
    n = puvodni;
}
