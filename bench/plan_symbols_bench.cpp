// A redraw of 10,000 trees drawn with the default fractal symbol (crown
// radius 3 m) spread over a 1920 x 1080 image at 10 pixels per metre, each
// seeded from its position as the plant drawing does: once through a canvas
// that draws nothing (the cost of the branching itself) and once through the
// painter canvas; in draft and in careful drawing. The painter runs also
// draw 1,000 flower beds of the program's own kind among the trees.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/random_generator.h"
#include "bench/two_plant_bank.h"
#include "document/element_types.h"
#include "document/project.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/fractal_symbol.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "plantdb/project_plant_services.h"
#include "elements/plants/symbol_image_cache.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kPx = 10;

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "plan_symbols_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

/// Counts the calls and draws nothing.
class tPocitadlo final : public tUniCanvas {
public:
    tPocitadlo() : tUniCanvas(nullptr) {}
    int64_t fN = 0;
    void Line(double, double, double, double) override { ++fN; }
    void Ellipse(double, double, double, double) override { ++fN; }
    void Arc(double, double, double, double, double, double) override { ++fN; }
    void PolyLine(const tVectorD2*, int32_t) override { ++fN; }
    void Polygon(const tVectorD2*, int32_t) override { ++fN; }
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>&) override { ++fN; }
    void Point(double, double) override { ++fN; }
    void Point5(double, double) override { ++fN; }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams&) override { return nullptr; }
    void DrawTextLayout(tUniCanvasTextLayout&, TColor, double) override {}
};

const std::vector<tVectorD2>& Polohy() {
    static const std::vector<tVectorD2> p = [] {
        std::mt19937 rnd(7);
        std::uniform_real_distribution<double> x(0, kW / kPx), y(0, kH / kPx);
        std::vector<tVectorD2> v(10000);
        for (tVectorD2& b : v) b = {x(rnd), y(rnd)};
        return v;
    }();
    return p;
}

/// 1,000 flower beds of perennials spread over the view, in a project.
struct tZahony {
    tZahony() {
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(nullptr);
        const QString slozka = fDocasna.path();
        ZapisBankuDvouRostlin(slozka + QStringLiteral("/Dreviny.dat"));
        sluzby.fBanka = std::make_unique<tDreviny>(slozka + QStringLiteral("/Dreviny.dat"));
        InstalujSluzbyRostlin(&sluzby);
        std::mt19937 rnd(9);
        std::uniform_real_distribution<double> x(0, kW / kPx), y(0, kH / kPx);
        for (int i = 0; i < 1000; ++i) {
            std::unique_ptr<tObjektQv> e = CreateElementByType(kKodZahon, projekt.get());
            e->VratitVychoziTvar();
            static_cast<tZahon*>(e.get())->r->Rost = 1;
            e->Move(x(rnd), y(rnd));
            e->Changed(tTypZmeny::chVlastnosti, 0, 0);
            prvky.push_back(std::move(e));
        }
    }
    QTemporaryDir fDocasna;  // of this process alone
    tSluzbyDvouRostlin sluzby;
    std::unique_ptr<tProjekt> projekt = std::make_unique<tProjekt>();
    std::vector<std::unique_ptr<tObjektQv>> prvky;
};

tZahony& Zahony() {
    static tZahony z;
    return z;
}

void Nakresli(tPlatno& k, tFraktalniZnacka& z, bool NLQ) {
    for (const tVectorD2& b : Polohy()) {
        SetRandomSeed(uint32_t(int64_t(b.X * b.Y * 1.123436)));
        z.Zobraz(k, b.X, b.Y, 3, NLQ, true, nullptr, true, 0);
    }
}

void NastavMeritko(tPlatno& k) {
    k.fKX = kPx;
    k.fKY = -kPx;
    k.PlusX = 0;
    k.PlusY = kH;
    k.TransPrjXy(0, kH, k.LimX1, k.LimY1);
    k.TransPrjXy(kW, 0, k.LimX2, k.LimY2);
}

void BM_FractalTreesBranching(benchmark::State& state) {
    tPlatno k;
    tPocitadlo cv;
    k.UniCanvas = &cv;
    NastavMeritko(k);
    tFraktalniZnacka z;
    for (auto _ : state) Nakresli(k, z, state.range(0) != 0);
    state.counters["calls"] = double(cv.fN) / double(state.iterations());
}

void BM_FractalTreesPainter(benchmark::State& state) {
    ZajistiAplikaci();
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    Zahony();
    tPlatno k;
    k.PripravProPainter(&img, img.rect(), true, false);
    NastavMeritko(k);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
    tFraktalniZnacka z;
    tUniCanvas& cv = *k.UniCanvas;
    const auto prekresli = [&] {
        cv.BeginDraw();
        cv.Clear(0xFFFFFFFFu);
        cv.XXPen.SetColor(0x008000);
        Nakresli(k, z, state.range(0) != 0);
        for (const auto& e : Zahony().prvky) e->Zobraz(k, e->GetX(), e->GetY(), 0);
        cv.EndDraw();
        benchmark::DoNotOptimize(img.constBits());
    };
    // the first redraw prepares what later ones reuse, as the plan window's first paint does
    tObrazkyZnacek::Programu().Vyprazdni();
    tObrazkyZnacek::Povolen() = state.range(1) != 0;
    const auto t0 = std::chrono::steady_clock::now();
    prekresli();
    state.counters["first_ms"] = 1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (auto _ : state) prekresli();
    state.counters["cache_MB"] = double(tObrazkyZnacek::Programu().Bajtu()) / 1e6;
    // FLORVANE_BENCH_PICTURES=folder keeps the picture of each run to look at
    if (const QByteArray kam = qgetenv("FLORVANE_BENCH_PICTURES"); !kam.isEmpty())
        img.save(QStringLiteral("%1/trees_%2_%3.png").arg(QString::fromLocal8Bit(kam)).arg(state.range(0)).arg(state.range(1)));
    tObrazkyZnacek::Povolen() = true;
}

}  // namespace

BENCHMARK(BM_FractalTreesBranching)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
// arguments: careful drawing, pictures of the symbols kept
BENCHMARK(BM_FractalTreesPainter)->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->MinTime(1);
