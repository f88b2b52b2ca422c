// Flat ground surfaces in real OpenGL contexts: each context keeps its
// surfaces' tessellated lists within its own bound, so two 3D views drawn in
// turn, each with more surfaces than half of that bound, make no surface
// again after their first frames and draw the same pictures.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/point_buffers.h"
#include "elements/built/built_gl_scene.h"
#include "elements/built/built_services.h"

namespace {

using namespace built_gl;

/// A 65 x 65 grid of 0.2 m squares flat on the ground, looked at from above.
QImage MrizkaPloch(tGlOffscreenSurface& s) {
    EXPECT_TRUE(s.MakeCurrent());
    Scena(0, 0, 0, 30);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glColor3ub(200, 120, 40);
    tPlatno k;
    k.Co.Include(tZobrazitCast::zcPovrch);
    for (int i = 0; i < 65; ++i)
        for (int j = 0; j < 65; ++j) {
            tmglDynAxyz_D b;
            const double x = (i - 32) * 0.3, y = (j - 32) * 0.3;
            b.LineToXZ(x, y), b.LineToXZ(x + 0.2, y), b.LineToXZ(x + 0.2, y + 0.2), b.LineToXZ(x, y + 0.2);
            KresliPlochuZeme3D(k, nullptr, b, 0, 1, 0);
        }
    glFinish();
    return GlReadColourImage(kSirka, kVyska);
}

QSurfaceFormat FormatPloch() {
    QSurfaceFormat f;
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    return f;
}

}  // namespace

TEST(GroundSurfacesGl, TwoContextsDrawnInTurnKeepTheirSurfacesFromFrameToFrame) {
    static_assert(65 * 65 > 8192 / 2 && 65 * 65 < 8192);
    tGlOffscreenSurface a, b;
    ASSERT_TRUE(a.Create(QSize(kSirka, kVyska), FormatPloch(), nullptr));
    ASSERT_TRUE(b.Create(QSize(kSirka, kVyska), FormatPloch(), nullptr));
    const QImage prvniA = MrizkaPloch(a), prvniB = MrizkaPloch(b);
    EXPECT_EQ(prvniB, prvniA);
    int ploch = 0;  // the squares' pixels
    for (int y = 0; y < kVyska; ++y)
        for (int x = 0; x < kSirka; ++x) ploch += prvniA.pixel(x, y) != prvniA.pixel(0, 0);
    EXPECT_GT(ploch, kSirka * kVyska / 20);
    const size_t udelano = PocetUdelanychSeznamuPloch();
    EXPECT_GE(udelano, size_t(2 * 65 * 65));
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_EQ(MrizkaPloch(a), prvniA);
        EXPECT_EQ(MrizkaPloch(b), prvniB);
    }
    EXPECT_EQ(PocetUdelanychSeznamuPloch(), udelano);
}
