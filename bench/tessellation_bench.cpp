// Tessellating and drawing 10,000 concave outlines with two holes each into
// an off-screen buffer: through our drawing routines (as elements draw
// their areas, with the polygon state saved per face), and with bare GLU
// tessellator calls on the same points, a tessellator per outline as ours
// makes, and one tessellator reused for all of them. The ratio to the bare
// calls is the cost of our layer. Needs an X display (xvfb-run).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/tessellation.h"

namespace {

constexpr int kPocet = 10000;

struct tPlocha {
    tmglDynAxyz_D obrys;
    tMglDynAxyz_D_List diry;
};

/// A concave star of 24 corners with two square holes, scattered over a
/// 100 m square.
const std::vector<tPlocha>& Plochy() {
    static const std::vector<tPlocha> p = [] {
        std::mt19937 nahoda(7);
        std::uniform_real_distribution<double> poloha(0, 100), polomer(1.5, 3);
        std::vector<tPlocha> v(kPocet);
        for (tPlocha& a : v) {
            const double cx = poloha(nahoda), cy = poloha(nahoda), r = polomer(nahoda);
            for (int i = 0; i < 24; ++i) {
                const double u = 2 * std::numbers::pi * i / 24, q = i % 2 ? 0.55 * r : r;
                a.obrys.LineToXZ(cx + q * std::cos(u), cy + q * std::sin(u));
            }
            for (double dx : {-0.25 * r, 0.1 * r}) {
                auto d = std::make_unique<tmglDynAxyz_D>();
                const double s = 0.12 * r;
                d->LineToXZ(cx + dx, cy), d->LineToXZ(cx + dx, cy + s), d->LineToXZ(cx + dx + s, cy + s);
                d->LineToXZ(cx + dx + s, cy);
                a.diry.push_back(std::move(d));
            }
        }
        return v;
    }();
    return p;
}

/// The application, a context and a 512 x 512 buffer looking down on the
/// 100 m square; false without OpenGL.
bool Pripravit() {
    static bool hotovo = false, ok = false;
    if (hotovo) return ok;
    hotovo = true;
    static int argc = 1;
    static char name[] = "tessellation_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) new QGuiApplication(argc, argv);
    // left to the end of the process: torn down after the application's
    // display connection they would crash on the way out
    auto* povrch = new QOffscreenSurface;
    povrch->create();
    auto* kontext = new QOpenGLContext;
    if (!kontext->create() || !kontext->makeCurrent(povrch)) return false;
    auto* fbo = new QOpenGLFramebufferObject(512, 512);
    fbo->bind();
    glViewport(0, 0, 512, 512);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 100, 0, 100, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glRotated(90, 1, 0, 0);
    ok = true;
    return true;
}

void Kontura(GLUtesselator* t, const tmglDynAxyz_D& c) {
    auto* p = const_cast<TVector3d*>(c.Body());
    gluTessBeginContour(t);
    for (int32_t i = c.PocetBodu() - 1; i >= 0; --i) gluTessVertex(t, &p[i].X, &p[i]);
    gluTessEndContour(t);
}

void Kombinuj(GLdouble c[3], void* [4], GLfloat[4], void** out) { *out = NewTessCombineVertex(c[0], c[1], c[2]); }

GLUtesselator* NovyGlu() {
    GLUtesselator* t = gluNewTess();
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessCallback(t, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&glBegin));
    gluTessCallback(t, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&glEnd));
    gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&glVertex3dv));
    gluTessCallback(t, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(&Kombinuj));
    return t;
}

void PlochaGlu(GLUtesselator* t, const tPlocha& a) {
    glNormal3f(0, 1, 0);
    gluTessBeginPolygon(t, nullptr);
    Kontura(t, a.obrys);
    for (const auto& d : a.diry) Kontura(t, *d);
    gluTessEndPolygon(t);
}

void BM_OurTessellation(benchmark::State& state) {
    if (!Pripravit()) return state.SkipWithError("no OpenGL context (run under xvfb-run)");
    const auto& plochy = Plochy();
    tPlatno k;
    const TVector3f nahoru{0, 1, 0};
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const tPlocha& a : plochy)
            DrawTessPolygonWithHoles(k, a.obrys, nahoru, &a.diry, false, false, nullptr, nullptr, nullptr);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
}
BENCHMARK(BM_OurTessellation)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_BareGluTessellatorPerOutline(benchmark::State& state) {
    if (!Pripravit()) return state.SkipWithError("no OpenGL context (run under xvfb-run)");
    const auto& plochy = Plochy();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const tPlocha& a : plochy) {
            GLUtesselator* t = NovyGlu();
            PlochaGlu(t, a);
            gluDeleteTess(t);
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kPocet);
}
BENCHMARK(BM_BareGluTessellatorPerOutline)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_BareGluOneTessellator(benchmark::State& state) {
    if (!Pripravit()) return state.SkipWithError("no OpenGL context (run under xvfb-run)");
    const auto& plochy = Plochy();
    GLUtesselator* t = NovyGlu();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const tPlocha& a : plochy) PlochaGlu(t, a);
        glFinish();
    }
    gluDeleteTess(t);
    state.SetItemsProcessed(state.iterations() * kPocet);
}
BENCHMARK(BM_BareGluOneTessellator)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
