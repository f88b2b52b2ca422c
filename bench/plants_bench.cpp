// A full redraw of a plan of 10,000 trees drawn with a fractal symbol of the
// symbol library and 1,000 flower beds, on a 1920 x 1080 image at 10 pixels
// per metre through the painter canvas, with and without number labels, in
// draft and in careful plan quality.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "bench/two_plant_bank.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/random_generator.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/fractal_symbol.h"
#include "plantdb/plant_services.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/symbol_library.h"
#include "plantdb/plant_databank.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kPx = 10;

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "plants_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

/// The plant elements' view of the program: the benchmark's bank.
class tSluzbyRostlinBenchmarku final : public iSluzbyRostlin {
public:
    const tDreviny* Banka() const override { return fBanka; }
    const tDreviny* fBanka = nullptr;
};

/// The plan: a bank of a broadleaf tree and a perennial, the library's
/// fractal symbol, 10,000 trees and 1,000 beds spread over the view.
struct tPlan {
    QTemporaryDir dir;
    std::unique_ptr<tDreviny> bank;
    tSluzbyRostlinBenchmarku fSluzby;
    tProjekt pr;

    tPlan() {
        const QString cesta = dir.filePath(QStringLiteral("Dreviny.dat"));
        ZapisBankuDvouRostlin(cesta);
        bank = std::make_unique<tDreviny>(cesta);
        fSluzby.fBanka = bank.get();
        InstalujSluzbyRostlin(&fSluzby);
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = 1;
        SetRandomSeed(1);
        z->UpravKoef();
        UzivatelskeZnacky().push_back(std::move(z));
        pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
        pr.CislaRostlinProjektu().Cislovani.DruhCislovani = 1;
        pr.CislaRostlinProjektu().Cisla.PridejPolozku(0, 1);
        pr.CislaRostlinProjektu().Cisla.PridejPolozku(1, 2);
        std::mt19937 rnd(7);
        std::uniform_real_distribution<double> x(0, kW / kPx), y(0, kH / kPx);
        bool ok = false;
        for (int i = 0; i < 10000; ++i) {
            auto* t = new tRostlina(&pr);
            t->r->Rost = 0;
            t->r->Znacka = 1;
            t->X = x(rnd);
            t->Y = y(rnd);
            pr.PridejPrvek(&pr.VsechnyPrvky, t, true, ok);
        }
        for (int i = 0; i < 1000; ++i) {
            auto* z = new tZahon(&pr);
            z->r->Rost = 1;
            z->X = x(rnd);
            z->Y = y(rnd);
            pr.PridejPrvek(&pr.VsechnyPrvky, z, true, ok);
            z->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    }
    ~tPlan() {
        UzivatelskeZnacky().clear();
        InstalujSluzbyRostlin(nullptr);
    }
};

void BM_PlantPlanRedraw(benchmark::State& state) {
    ZajistiAplikaci();
    tPlan plan;
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = kPx;
    k.fKY = -kPx;
    k.PlusX = 0;
    k.PlusY = kH;
    k.TransPrjXy(0, kH, k.LimX1, k.LimY1);
    k.TransPrjXy(kW, 0, k.LimX2, k.LimY2);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
    k.Pozadi = 0xFFFFFF;
    k.PovolitCislovaniRostlin = state.range(0) != 0;
    plan.pr.Vykres.NLQ_Pudorys = state.range(1) != 0;
    tUniCanvas& cv = *k.UniCanvas;
    for (auto _ : state) {
        cv.BeginDraw();
        cv.Clear(0xFFFFFFFFu);
        for (tObjektQv* e : plan.pr.VsechnyPrvky) e->Zobraz(k, e->GetX(), e->GetY(), 0);
        cv.EndDraw();
        benchmark::DoNotOptimize(img.constBits());
    }
}

}  // namespace

// arguments: number labels, careful plan quality
BENCHMARK(BM_PlantPlanRedraw)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
