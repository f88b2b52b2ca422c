// Fences and walls at scale: the plan redraw of 2,000 garden paths (the
// baseline) beside 2,000 fences, palisades, garden walls and fences on a
// plinth laid out the same way, each into a 1920 x 1080 image showing all of
// them, and one 3D frame of the fences and walls into an off-screen surface.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_pixel_format.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "elements/built/fences.h"
#include "elements/built/garden_wall.h"
#include "elements/built/path.h"
#include "elements/built/plinth_fence.h"

namespace {

constexpr int kPocet = 2000, kSloupcu = 50;
constexpr int kW = 1920, kH = 1080;

// The application object is made once and stays alive for the rest of the process. argc and argv
// are static because QGuiApplication keeps references to them for its whole life.
void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "built_elements_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) new QGuiApplication(argc, argv);
}

/// An 8 m line with one corner in cell i of a 50 x 40 grid of 10 m cells.
void Cara(tLomenice& l, int i, int32_t typ) {
    // Cell i = 53 is column 3 of row 1, so x = 30 and y = 10. The corners are (30, 10), (35, 10)
    // and (35, 13): 5 m along and 3 m up.
    const double x = (i % kSloupcu) * 10.0, y = (i / kSloupcu) * 10.0;
    const tVrchol v[3] = {{x, y, 0}, {x + 5, y, 0}, {x + 5, y + 3, 0}};
    l.OdstranCary();
    l.VytvorCaru(3, v, typ);
}

const std::vector<std::unique_ptr<tObjektQv>>& Cesty() {
    static const auto v = [] {
        std::vector<std::unique_ptr<tObjektQv>> p;
        for (int i = 0; i < kPocet; ++i) {
            auto c = std::make_unique<tCesta>();
            Cara(*c, i, 0xF003);
            c->Sirka = 1.2;
            p.push_back(std::move(c));
        }
        return p;
    }();
    return v;
}

// Built on the first call and shared afterwards by the plan and the 3D benchmark, so both draw the
// same objects.
const std::vector<std::unique_ptr<tObjektQv>>& PlotyAZdi() {
    static const auto v = [] {
        std::vector<std::unique_ptr<tObjektQv>> p;
        for (int i = 0; i < kPocet; ++i) {
            std::unique_ptr<tLomenice> e;
            // The kinds alternate from cell to cell, giving 500 of each among the 2,000.
            switch (i % 4) {
                case 0: e = std::make_unique<tPlot>(); break;
                case 1: e = std::make_unique<tPalisada>(); break;
                case 2: e = std::make_unique<tZidka>(); break;
                default: e = std::make_unique<tPodezdenyPlot>(); break;
            }
            Cara(*e, i, 0xF001);
            e->Changed(tTypZmeny::chVlastnosti, 0, 0);
            p.push_back(std::move(e));
        }
        return p;
    }();
    return v;
}

void Prekresli(const std::vector<std::unique_ptr<tObjektQv>>& prvky, QImage& obraz) {
    tPlatno Kde;
    Kde.QuickInit(kW, 520, 250, 200, kW / 2, kH / 2);
    // The grid covers 500 m by 400 m (50 columns and 2000 / 50 = 40 rows of 10 m cells); the
    // limits add 10 m on each side.
    Kde.LimX1 = -10, Kde.LimY1 = -10, Kde.LimX2 = 510, Kde.LimY2 = 410;
    // The canvas is given pointers to both the image and the target, so both must outlive it; it
    // is released below before either goes away.
    Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&obraz, &Kde, obraz.rect()));
    Kde.UniCanvas->BeginDraw();
    Kde.UniCanvas->Clear(0xFFFFFFFF);
    for (const auto& p : prvky) p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
    Kde.UniCanvas->EndDraw();
    Kde.UvolniUniCanvas();
}

void BM_PlanRedrawPaths(benchmark::State& state) {
    ZajistiAplikaci();
    QImage obraz(kW, kH, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Prekresli(Cesty(), obraz);
}
BENCHMARK(BM_PlanRedrawPaths)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_PlanRedrawFencesAndWalls(benchmark::State& state) {
    ZajistiAplikaci();
    // Allocated outside the loop, so no iteration pays for it. Premultiplied ARGB is a format the
    // raster painter handles without converting pixels.
    QImage obraz(kW, kH, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Prekresli(PlotyAZdi(), obraz);
}
BENCHMARK(BM_PlanRedrawFencesAndWalls)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Frame3DFencesAndWalls(benchmark::State& state) {
    ZajistiAplikaci();
    // The library may call this function several times while it settles the iteration count; the
    // surface is created only in the first call. A failed creation leaves null, and each later
    // call then skips as well.
    static std::unique_ptr<tGlOffscreenSurface> povrch = [] {
        auto s = std::make_unique<tGlOffscreenSurface>();
        tGlPixelFormat pfd;
        if (!s->Create({kW, kH}, SetupGlPixelFormat(true, false, false, pfd), nullptr)) s.reset();
        return s;
    }();
    if (!povrch || !povrch->MakeCurrent()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    // The comma expression runs GenTextures once per process. It has to follow MakeCurrent, since
    // GL textures can only be made in a current context.
    static const bool textury = (MglTexturyCache().GenTextures(), true);
    (void)textury;
    tPlatno Kde;
    Kde.Co.Include(tZobrazitCast::zc3D);
    for (auto _ : state) {
        glViewport(0, 0, kW, kH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40, double(kW) / kH, 1, 2000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The eye looks at the middle of the grid, plan point (250, 200), with plan y laid along
        // negative z. The distance is about 510, well inside the far plane of 2000.
        gluLookAt(250, 220, 260, 250, 0, -200, 0, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        for (const auto& p : PlotyAZdi()) p->Zobraz_GL(Kde);
        // Waits until GL has carried out the whole frame; otherwise the loop might time only the
        // queuing of commands.
        glFinish();
    }
}
// Wall time is used because waiting in glFinish need not consume processor time.
BENCHMARK(BM_Frame3DFencesAndWalls)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
