// One off-screen 1600 x 1000 frame of 10,000 textured boxes on a 100 x 100
// grid, lit, depth-tested, with a brick texture on wall and ground texture
// planes: drawn box by box through DrawBox3D as elements draw them, and by
// two bare OpenGL loops from precomputed vertices: one that sends each face
// with its texture planes, one that sends the texture coordinates those
// planes give. The ratio to the second is the cost of the 3D routines.
// Needs a display with OpenGL (run it under xvfb-run).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_pixel_format.h"

namespace {

// Three benchmarks draw the same boxes into one shared off-screen surface and differ in who issues
// the OpenGL calls. Krabice supplies the boxes; one loop hands them to DrawBox3D, the others send
// faces that StenyBezRutin worked out before timing began. Each frame starts with PripravSnimek,
// which resets camera, light and texture state, and ends with glFinish. Surface and texture name
// live in function statics, so the context must be current before a benchmark's first frame.
constexpr int kW = 1600, kH = 1000;
constexpr int kStrana = 100;  // boxes along each side of the grid
constexpr double kRozestup = 3, kDelka = 2, kHloubka = 1.4;

// The argument count and array are static because QGuiApplication refers to them for its whole
// life, and it is never deleted here.
void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "gl_drawing_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) new QGuiApplication(argc, argv);  // the display's platform: OpenGL needs it
}

/// The surface of the frame, made once; nullptr without OpenGL.
tGlOffscreenSurface* Povrch() {
    // The lambda runs once, so a failed creation is remembered as null and later benchmarks skip
    // at once instead of trying again.
    static std::unique_ptr<tGlOffscreenSurface> p = [] {
        ZajistiAplikaci();
        auto s = std::make_unique<tGlOffscreenSurface>();
        tGlPixelFormat pfd;
        if (!s->Create({kW, kH}, SetupGlPixelFormat(true, false, false, pfd), nullptr)) s.reset();
        return s;
    }();
    return p.get();
}

/// Plan corners of box i, clockwise, and its heights.
struct tKrabice {
    tBod b[4];
    double vyska1, vyska2, tloustka;
};

const std::vector<tKrabice>& Krabice() {
    static const std::vector<tKrabice> v = [] {
        std::vector<tKrabice> k;
        const double x0 = -kStrana * kRozestup / 2, y0 = -kStrana * kRozestup / 2;
        for (int i = 0; i < kStrana; ++i)
            for (int j = 0; j < kStrana; ++j) {
                const double x = x0 + i * kRozestup, y = y0 + j * kRozestup;
                // Varies the base height in steps of 0.3 from 0 to 1.2: i = 2, j = 3 gives (14 +
                // 9) % 5 = 3, so 0.9; the thickness is then 0.6 + 0.1 * 5 = 1.1 and the top lies
                // at 2.0.
                const double h = 0.3 * ((i * 7 + j * 3) % 5);
                k.push_back({{{x, y}, {x, y + kHloubka}, {x + kDelka, y + kHloubka}, {x + kDelka, y}},
                             h,
                             h,
                             0.6 + 0.1 * ((i + j) % 7)});
            }
        return k;
    }();
    return v;
}

/// Clears the frame and sets the camera, the light and the texture.
void PripravSnimek() {
    static GLuint textura = 0;
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, double(kW) / kH, 5, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(130, 190, 230, 0, 0, 0, 0, 1, 0);
    glClearColor(0.86f, 0.9f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat smer[4] = {0.5f, 1.0f, 0.3f, 0};
    // The fourth component of 0 makes this a direction, not a place. OpenGL transforms it by the
    // current modelview matrix, so it has to come after gluLookAt for the light to stay fixed to
    // the boxes.
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    if (!textura) {
        QImage img(64, 64, QImage::Format_RGBA8888);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Rows are 8 pixels high with a joint in their first line; upright joints come
                // every 32 pixels, moved by half a brick in odd rows: at y = 1 they fall on x = 0
                // and 32, at y = 9 on 16 and 48.
                const bool spara = y % 8 == 0 || (x + (y / 8 % 2) * 16) % 32 == 0;
                img.setPixel(x, y, spara ? qRgb(222, 214, 196) : qRgb(170 + (x * y) % 30, 70, 45));
            }
        glGenTextures(1, &textura);
        glBindTexture(GL_TEXTURE_2D, textura);
        // Only level 0 is uploaded, and the default minifying filter wants mipmaps; without this
        // line the texture would be incomplete and not applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.constBits());
    }
    glBindTexture(GL_TEXTURE_2D, textura);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glColor3ub(255, 255, 255);
}

void Dokonci(benchmark::State& state) {
    glFinish();
    state.counters["snimku_za_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BoxesThroughTheRoutines(benchmark::State& state) {
    tGlOffscreenSurface* p = Povrch();
    if (!p || !p->MakeCurrent()) return state.SkipWithError("no OpenGL context");
    tPlatno k;
    auto snimek = [&] {
        PripravSnimek();
        for (const tKrabice& b : Krabice())
            DrawBox3D(k, b.b[0], b.b[1], b.b[2], b.b[3], 0, b.vyska1, b.vyska2, b.tloustka, b.tloustka, true, true,
                      true, true, true, true, true);
        // Waits until the frame is really drawn; otherwise the clock could stop with commands
        // still queued.
        glFinish();
    };
    snimek();  // the driver's first frame of a kind compiles its shaders and fills its buffers
    for (auto _ : state) snimek();
    Dokonci(state);
}
// a single slow first batch must not stand for the frame rate
BENCHMARK(BM_BoxesThroughTheRoutines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

/// One face of the bare loop: its texture planes, normal and corners.
struct tStena {
    GLdouble s[4], t[4];
    GLfloat n[3];
    GLfloat v[4][3];
};

std::vector<tStena> StenyBezRutin() {
    std::vector<tStena> steny;
    for (const tKrabice& b : Krabice()) {
        // Plan y becomes -z and the height becomes y, which keeps the axes right-handed.
        auto gl = [](const tBod& p, double h) { return std::array<GLfloat, 3>{GLfloat(p.xx), GLfloat(h), GLfloat(-p.yy)}; };
        const auto A = gl(b.b[3], b.vyska1), B = gl(b.b[2], b.vyska2), C = gl(b.b[1], b.vyska2), D = gl(b.b[0], b.vyska1);
        auto nad = [&](std::array<GLfloat, 3> v) { return v[1] += GLfloat(b.tloustka), v; };
        const auto Ah = nad(A), Bh = nad(B), Ch = nad(C), Dh = nad(D);
        // Corners a, bb, c, d must run counter-clockwise seen from outside: otherwise culling
        // drops the face and the normal below points inward. The texture's s axis runs from u to
        // w; zeme picks the ground form of t.
        auto stena = [&](std::array<GLfloat, 3> a, std::array<GLfloat, 3> bb, std::array<GLfloat, 3> c,
                         std::array<GLfloat, 3> d, std::array<GLfloat, 3> u, std::array<GLfloat, 3> w, bool zeme) {
            tStena s{};
            // Takes the horizontal distance alone, so u and w must differ in plan; l = 0 would
            // leave the face without a usable direction.
            const double dx = w[0] - u[0], dz = w[2] - u[2], l = std::hypot(dx, dz);
            const double sx = dx / l, sz = dz / l;
            const GLdouble ps[4] = {sx, 0, sz, 0};
            // On a wall t is the height. On the ground it runs at right angles to s: for a top
            // face u to w points along -z, so sx = 0 and sz = -1, and the planes give s = -z, t =
            // -x.
            const GLdouble pt[4] = {zeme ? sz : 0, zeme ? 0.0 : 1.0, zeme ? -sx : 0, 0};
            std::copy(ps, ps + 4, s.s);
            std::copy(pt, pt + 4, s.t);
            const std::array<GLfloat, 3>* v[4] = {&a, &bb, &c, &d};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 3; ++j) s.v[i][j] = (*v[i])[j];
            // Cross product of two edges from the first three corners, so the face has to be flat.
            // A top face gives (0, 0, 1.4) x (2, 0, 0) = (0, 2.8, 0), which scales to straight up.
            const double ux = a[0] - bb[0], uy = a[1] - bb[1], uz = a[2] - bb[2];
            const double vx = bb[0] - c[0], vy = bb[1] - c[1], vz = bb[2] - c[2];
            double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            s.n[0] = GLfloat(nx / nl), s.n[1] = GLfloat(ny / nl), s.n[2] = GLfloat(nz / nl);
            steny.push_back(s);
        };
        stena(A, Ah, Dh, D, A, D, false);
        stena(B, C, Ch, Bh, B, C, false);
        stena(Ah, Bh, Ch, Dh, Ah, Bh, true);
        stena(D, C, B, A, D, C, true);
        stena(A, B, Bh, Ah, A, B, false);
        stena(C, D, Dh, Ch, C, D, false);
    }
    return steny;
}

void BM_BoxesBareOpenGl(benchmark::State& state) {
    tGlOffscreenSurface* p = Povrch();
    if (!p || !p->MakeCurrent()) return state.SkipWithError("no OpenGL context");
    const std::vector<tStena> steny = StenyBezRutin();
    auto snimek = [&] {
        PripravSnimek();
        for (const tStena& s : steny) {
            // Generation planes cannot be changed between glBegin and glEnd, so every face needs a
            // glBegin of its own.
            glTexGendv(GL_S, GL_OBJECT_PLANE, s.s);
            glTexGendv(GL_T, GL_OBJECT_PLANE, s.t);
            glBegin(GL_QUADS);
            glNormal3fv(s.n);
            for (const auto& v : s.v) glVertex3fv(v);
            glEnd();
        }
        glFinish();
    };
    snimek();
    for (auto _ : state) snimek();
    Dokonci(state);
}
BENCHMARK(BM_BoxesBareOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

// The sum OpenGL itself forms for GL_OBJECT_LINEAR: the plane (-1, 0, 0, 0) turns a corner at x =
// 5 into -5.
double Souradnice(const GLdouble (&r)[4], const GLfloat (&v)[3]) {
    return r[0] * v[0] + r[1] * v[1] + r[2] * v[2] + r[3];
}

void BM_BoxesBareOpenGlTexCoords(benchmark::State& state) {
    tGlOffscreenSurface* p = Povrch();
    if (!p || !p->MakeCurrent()) return state.SkipWithError("no OpenGL context");
    struct tVrchol {
        GLfloat st[2], v[3];
    };
    struct tPlocha {
        GLfloat n[3];
        tVrchol v[4];
    };
    std::vector<tPlocha> plochy;
    for (const tStena& s : StenyBezRutin()) {
        tPlocha f{};
        std::copy(s.n, s.n + 3, f.n);
        for (int i = 0; i < 4; ++i) {
            f.v[i].st[0] = GLfloat(Souradnice(s.s, s.v[i])), f.v[i].st[1] = GLfloat(Souradnice(s.t, s.v[i]));
            std::copy(s.v[i], s.v[i] + 3, f.v[i].v);
        }
        plochy.push_back(f);
    }
    auto snimek = [&] {
        PripravSnimek();
        // PripravSnimek has just enabled generation, and generated coordinates would replace those
        // sent by glTexCoord2fv.
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        for (const tPlocha& f : plochy) {
            glBegin(GL_QUADS);
            glNormal3fv(f.n);
            for (const tVrchol& v : f.v) {
                glTexCoord2fv(v.st);
                glVertex3fv(v.v);
            }
            glEnd();
        }
        glFinish();
    };
    snimek();
    for (auto _ : state) snimek();
    Dokonci(state);
}
BENCHMARK(BM_BoxesBareOpenGlTexCoords)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace
