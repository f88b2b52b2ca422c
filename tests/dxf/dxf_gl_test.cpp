// Drawing a DXF drawing in 3D with OpenGL into an off-screen buffer, seen
// from above, against one reference picture.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "canvas/drawing_target.h"
#include "dxf/dxf_document.h"
#include "dxf_samples.h"
#include "support/reference_image.h"

TEST(DxfGl, SampleDrawingFromAbove) {
    QOffscreenSurface povrch;
    povrch.create();
    QOpenGLContext kontext;
    if (!kontext.create() || !kontext.makeCurrent(&povrch)) GTEST_SKIP() << "no OpenGL context on this display";
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(480, 240, f);
    ASSERT_TRUE(fbo.bind());
    glViewport(0, 0, 480, 240);
    glClearColor(1, 1, 1, 1);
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
    tPlatno k;
    k.Co.Include(tZobrazitCast::zc3D);
    bool prerusil = false;
    d.Zobraz_GL(k, nullptr, prerusil);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const QImage img = fbo.toImage().convertToFormat(QImage::Format_ARGB32);
    fbo.release();
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("dxf/sample_drawing_gl.png"), 64));
    // state saved around the drawing is back
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}
