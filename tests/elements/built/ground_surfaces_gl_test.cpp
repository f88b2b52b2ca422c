// Flat ground surfaces in real OpenGL contexts: each context keeps its
// surfaces' tessellated lists within its own bound, so two 3D views drawn in
// turn, each with more surfaces than half of that bound, make no surface
// again after their first frames and draw the same pictures; a surface
// wholly outside the view is neither kept nor sent.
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

/// A 65 x 65 grid of 0.2 m squares flat on the ground, looked at from above,
/// all of them in the view.
QImage MrizkaPloch(tGlOffscreenSurface& s) {
    EXPECT_TRUE(s.MakeCurrent());
    Scena(0, 0, 0, 36);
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

namespace {

/// One flat surface under the scene's view: drawn through its kept list, or
/// (aPrimo) as it is drawn inside a list being compiled, where nothing is
/// left out.
QImage JednaPlocha(double x0, double y0, double x1, double y1, bool aPrimo) {
    Scena(0, 0, 0, 30);
    glDisable(GL_CULL_FACE);
    glColor3ub(40, 160, 90);
    tPlatno k;
    k.Co.Include(tZobrazitCast::zcPovrch);
    tmglDynAxyz_D b;
    b.LineToXZ(x0, y0), b.LineToXZ(x1, y0), b.LineToXZ(x1, y1), b.LineToXZ(x0, y1);
    const GLuint seznam = aPrimo ? glGenLists(1) : 0;
    if (aPrimo) glNewList(seznam, GL_COMPILE_AND_EXECUTE);
    KresliPlochuZeme3D(k, nullptr, b, 0, 1, 0);
    if (aPrimo) {
        glEndList();
        glDeleteLists(seznam, 1);
    }
    glFinish();
    return GlReadColourImage(kSirka, kVyska);
}

}  // namespace

TEST(GroundSurfacesGl, SurfacesWhollyOutsideTheViewAreNotSentAndTheRestDrawAsBefore) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(kSirka, kVyska), FormatPloch(), nullptr));
    ASSERT_TRUE(s.MakeCurrent());
    // the eye stands at plan (16.5, -20.4), 15 m up, looking at the origin
    const struct {
        const char* nazev;
        double x0, y0, x1, y1;
        bool vPohledu;
    } pripady[] = {
        {"in the middle", -1, -1, 1, 1, true},
        {"beyond the middle", -1, 20, 1, 22, true},
        {"across the left edge into the middle", -500, -0.5, 0, 0.5, true},
        {"across the bottom edge from behind the eye", 10, -60, 12, 0, true},
        {"behind the eye", 45, -65, 55, -55, false},
        {"beyond the far plane", -5, 300, 5, 310, false},
        {"far off to the side", 400, 300, 410, 310, false},
    };
    Scena(0, 0, 0, 30);
    glFinish();
    const QImage prazdna = GlReadColourImage(kSirka, kVyska);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QImage primo = JednaPlocha(p.x0, p.y0, p.x1, p.y1, true);
        const size_t udelano = PocetUdelanychSeznamuPloch();
        EXPECT_EQ(JednaPlocha(p.x0, p.y0, p.x1, p.y1, false), primo);
        EXPECT_EQ(PocetUdelanychSeznamuPloch() - udelano, p.vPohledu ? 1u : 0u);
        EXPECT_EQ(primo != prazdna, p.vPohledu);
    }
}
