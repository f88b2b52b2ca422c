// Drawing a DXF drawing in 3D with OpenGL into an off-screen buffer, seen
// from above, against one reference picture, and in the grey and white
// colour modes of a view; a large insert stops soon after a press.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_extents.h"
#include "dxf_samples.h"
#include "support/press_at_first_check.h"
#include "support/reference_image.h"

namespace {

/// Renders the sample drawing from above on a background of that colour and
/// returns the picture; null when there is no OpenGL context.
QImage Vykresli(tPlatno& k, float pozadi = 1) {
    QOffscreenSurface povrch;
    povrch.create();
    QOpenGLContext kontext;
    if (!kontext.create() || !kontext.makeCurrent(&povrch)) return {};
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(480, 240, f);
    EXPECT_TRUE(fbo.bind());
    glViewport(0, 0, 480, 240);
    glClearColor(pozadi, pozadi, pozadi, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-5, 115, -5, 55, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // the drawing's (x, y, z) reaches OpenGL as (x, z, -y): look down on it
    glRotated(90, 1, 0, 0);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);

    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    d.pZobrazeni.Zobrazovat3D = true;
    k.Co.Include(tZobrazitCast::zc3D);
    bool prerusil = false;
    d.Zobraz_GL(k, nullptr, prerusil);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // the pixel transfer of the colour mode would change the pixels read back
    PrepareGlColourMode(k, GlBarvyOstatni, true);
    QImage img = fbo.toImage().convertToFormat(QImage::Format_ARGB32);
    fbo.release();
    // state saved around the drawing is back
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    return img;
}

}  // namespace

TEST(DxfGl, SampleDrawingFromAbove) {
    tPlatno k;
    const QImage img = Vykresli(k);
    if (img.isNull()) GTEST_SKIP() << "no OpenGL context on this display";
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("dxf/sample_drawing_gl.png"), 64));
}

TEST(DxfGl, EveryEntityFollowsTheColourModeOfTheView) {
    // grey: not one coloured pixel; white on black: nothing but the two
    for (const tRezimBarev0 rezim : {tRezimBarev0::trbSeda, tRezimBarev0::trbBila}) {
        tPlatno k;
        k.Vykres.BarvyOstatni.Rezim = rezim;
        const QImage img = Vykresli(k, rezim == tRezimBarev0::trbBila ? 0 : 1);
        if (img.isNull()) GTEST_SKIP() << "no OpenGL context on this display";
        int nakresleno = 0, jine = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                const bool sedy = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
                if (rezim == tRezimBarev0::trbSeda) {
                    jine += !sedy;
                    nakresleno += qRed(c) != 255;
                } else {
                    jine += c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255);
                    nakresleno += c == qRgb(255, 255, 255);
                }
            }
        EXPECT_GT(nakresleno, 300) << int(rezim);
        EXPECT_EQ(jine, 0) << int(rezim);
    }
}

// In 3D too the drawing checked for a press only between its own entities:
// one insert of a block of a hundred thousand lines drew them all first.
TEST(DxfGl, AnInsertOfALargeBlockStopsSoonAfterAPress) {
    std::string s = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n";
    for (int i = 0; i < 100000; ++i) s += "0\nLINE\n11\n1\n21\n1\n";
    s += "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n0\nENDSEC\n0\nEOF\n";
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    d.pZobrazeni.Zobrazovat3D = true;
    QOffscreenSurface povrch;
    povrch.create();
    QOpenGLContext kontext;
    if (!kontext.create() || !kontext.makeCurrent(&povrch)) GTEST_SKIP() << "no OpenGL context on this display";
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-5, 5, -5, 5, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // the lines drawn are counted in the feedback buffer: a token and two vertices each
    std::vector<GLfloat> zpetna(1'000'000);
    glFeedbackBuffer(GLsizei(zpetna.size()), GL_3D, zpetna.data());
    glRenderMode(GL_FEEDBACK);
    tPlatno k;
    k.Co.Include(tZobrazitCast::zc3D);
    tStiskPriPrvniKontrole stisk;
    bool prerusil = false;
    d.Zobraz_GL(k, &stisk.Preruseni, prerusil);
    const GLint hodnot = glRenderMode(GL_RENDER);
    EXPECT_TRUE(prerusil);
    ASSERT_GT(hodnot, 0);
    const int car = hodnot / 7;
    EXPECT_GT(car, 0);
    EXPECT_LE(car, 2 * tDxfPrubehKresleni::kKrokuMeziKontrolami);
}
