// A plan of a town park: 100,000 or 1,000,000 mixed elements of the
// program's own kinds (bench/large_plan_file.h) spread over 2 x 2 km for the
// million.
//
// Each benchmark carries its baseline from the same run in its counters:
// - open: the project read from its file against a raw read of the same
//   bytes into memory ("ratio"), and the memory the opening took at its
//   peak against the file size ("peak_ratio": the highest resident memory of
//   a fresh process of this program while it opens the file, less what it
//   held before, see SpickaOtevreni);
// - save: the project's save against a raw write + fsync of the same bytes;
// - redraw at 1:100 (about 40 m in view on 1920 pixels), with nothing of the
//   plan in view, and the whole plan in view;
// - the click and hover hit test and one drag step at 1:100, also as the
//   view drags the selection over the cached picture of the rest.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <malloc.h>
#include <unistd.h>

#include "bench/large_plan_file.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "core/mapped_file_stream.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "document/project.h"
#include "document/project_drawing.h"

namespace {

constexpr int kW = 1920, kH = 1080;

double Sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

std::unique_ptr<tProjekt> OtevriPlan(const QString& soubor);
long StavKb(const char* klic);
/// The variable that makes this program measure the opening of the named
/// file in a fresh process instead of running the benchmarks.
constexpr char kMereniSpicky[] = "FLORVANE_BENCH_OPEN_PEAK";

tProstrediVelkehoPlanu& Prostredi() {
    const QByteArray mereni = qgetenv(kMereniSpicky);
    // the measuring process opens a bank of its own: the bank is locked while open
    static tProstrediVelkehoPlanu p(mereni.isEmpty() ? QStringLiteral("Dreviny.dat")
                                                     : QStringLiteral("DrevinyMereniSpicky.dat"));
    if (!mereni.isEmpty()) {
        // prints the peak (MB) the opening took above the resident memory
        // before it and ends before any benchmark runs
        const long pred = StavKb("VmRSS:");
        auto projekt = OtevriPlan(QString::fromLocal8Bit(mereni));
        const long spicka = StavKb("VmHWM:");
        std::printf("%.3f\n", double(spicka - pred) / 1024.0);
        std::fflush(stdout);
        _exit(0);
    }
    return p;
}

/// The file of the n-element plan, made once and kept in the folder.
QString SouborPlanu(int n) { return SouborVelkehoPlanu(Prostredi().Slozka, n); }

QByteArray CtiSoubor(const QString& jmeno) {
    QFile f(jmeno);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

/// The project opened from its file as the main window opens it.
std::unique_ptr<tProjekt> OtevriPlan(const QString& soubor) {
    auto p = std::make_unique<tProjekt>();
    p->NazevSouboru = soubor;
    p->Loading = true;
    std::unique_ptr<tStream> s = OpenFileInMemory(soubor);
    p->Get(*s, false);
    p->Loading = false;
    return p;
}

/// The opened plan of n elements, kept for the drawing benchmarks.
tProjekt& OtevrenyPlan(int n) {
    static std::map<int, std::unique_ptr<tProjekt>> plany;
    auto& p = plany[n];
    if (!p) p = OtevriPlan(SouborPlanu(n));
    return *p;
}

/// A line of /proc/self/status in kilobytes.
long StavKb(const char* klic) {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& r : f.readAll().split('\n'))
        if (r.startsWith(klic)) return r.mid(int(strlen(klic))).trimmed().split(' ').value(0).toLong();
    return 0;
}

/// The peak memory (MB) that opening the file takes above what a fresh
/// process held before: this program started again to open it alone (a
/// process that opened plans before keeps their freed heap resident).
double SpickaOtevreni(const QString& soubor) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kMereniSpicky), soubor);
    p.setProcessEnvironment(env);
    // any benchmark starts the measurement (Prostredi)
    p.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--benchmark_filter=BM_OpenLargePlan")});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return -1;
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last().toDouble();
}

/// The heap the opened project holds: bytes in use after the opening less
/// before it, per element.
double HaldaNaPrvek(const QString& soubor) {
    const auto vHalde = [] {
        const struct mallinfo2 m = mallinfo2();
        return double(m.uordblks + m.hblkhd);
    };
    const double pred = vHalde();
    auto p = OtevriPlan(soubor);
    return (vHalde() - pred) / std::max(1, p->VsechnyPrvky.Count());
}

void BM_OpenLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString soubor = SouborPlanu(n);
    double surove = 0, projekt = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        QByteArray b = CtiSoubor(soubor);
        benchmark::DoNotOptimize(b.data());
        surove += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        auto p = OtevriPlan(soubor);
        benchmark::DoNotOptimize(p->VsechnyPrvky.Count());
        projekt += Sekund(t0);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    const double mb = double(QFile(soubor).size()) / 1e6;
    state.counters["raw_ms"] = 1000 * surove / double(state.iterations());
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    state.counters["ratio"] = projekt / surove;
    state.counters["file_MB"] = mb;
    const double spicka = SpickaOtevreni(soubor);
    state.counters["peak_MB"] = spicka;
    state.counters["peak_ratio"] = spicka / mb;
    state.counters["heap_B_per_element"] = HaldaNaPrvek(soubor);
    state.counters["file_B_per_element"] = 1e6 * mb / n;
}
BENCHMARK(BM_OpenLargePlan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString zdroj = SouborPlanu(n);
    const QString soubor = Prostredi().Slozka + QStringLiteral("/Ulozeny%1.prj").arg(n);
    const QString surovy = Prostredi().Slozka + QStringLiteral("/Surovy%1.bin").arg(n);
    const QByteArray bajty = CtiSoubor(zdroj);
    auto p = OtevriPlan(zdroj);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    double surove = 0, projekt = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            tFileStream f(surovy, tFileStream::tMode::Create);
            f.WriteBytes(bajty);
            f.Sync();
        }
        surove += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        p->Uloz(false);
        projekt += Sekund(t0);
    }
    state.counters["raw_ms"] = 1000 * surove / double(state.iterations());
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    state.counters["ratio"] = projekt / surove;
    QFile::remove(surovy);
}
BENCHMARK(BM_SaveLargePlan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A 1920 x 1080 view of the plan: pixels per metre and the plan point at
/// the view's lower left corner.
struct tPohledPlanu {
    QImage img{kW, kH, QImage::Format_ARGB32_Premultiplied};
    tPlatno k;
    tPohledPlanu(double pxNaMetr, double x0, double y0) {
        k.PripravProPainter(&img, img.rect(), true, false);
        k.fKX = pxNaMetr;
        k.fKY = -pxNaMetr;
        k.PosunX = x0;
        k.PosunY = y0;
        k.PlusX = 0;
        k.PlusY = kH;
        k.TransPrjXy(0, kH, k.LimX1, k.LimY1);
        k.TransPrjXy(kW, 0, k.LimX2, k.LimY2);
        k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
        k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
        k.Pozadi = 0xFFFFFF;
    }
    void Prekresli(tProjekt& P, tCastiObrazu od = tCastiObrazu::coPozadi) {
        bool prerusil = false;
        k.UniCanvas->BeginDraw();
        k.UniCanvas->Clear(0xFFFFFFFFu);
        P.PrekresliNove(&k, od, img.rect(), false, prerusil, nullptr, true, true, 0, true, false);
        k.UniCanvas->EndDraw();
        benchmark::DoNotOptimize(img.constBits());
    }
};

/// The view of the benchmark's argument: 0 at 1:100 in the middle of the
/// plan, 1 beside the plan with nothing in view, 2 the whole plan.
tPohledPlanu Pohled(int kind, int n) {
    const double strana = StranaPlanu(n);
    switch (kind) {
        case 0: return tPohledPlanu(kW / 40.0, strana / 2, strana / 2);
        case 1: return tPohledPlanu(kW / 40.0, -1000, -1000);
        default: return tPohledPlanu(kH / strana, 0, 0);
    }
}

void BM_RedrawLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    tPohledPlanu v = Pohled(int(state.range(1)), n);
    v.Prekresli(P);  // the first paint prepares what later ones reuse
    for (auto _ : state) v.Prekresli(P);
    // FLORVANE_BENCH_PICTURES=folder keeps the picture of each view to look at
    if (const QByteArray kam = qgetenv("FLORVANE_BENCH_PICTURES"); !kam.isEmpty())
        v.img.save(QStringLiteral("%1/plan_%2_%3.png").arg(QString::fromLocal8Bit(kam)).arg(n).arg(state.range(1)));
    int bezBoxu = 0;
    for (tObjektQv* e : P.VsechnyPrvky) bezBoxu += e->BBox2DState != tBoundingBoxState::bbsReady;
    state.counters["without_box"] = bezBoxu;
}
// arguments: elements, view (0 at 1:100, 1 nothing in view, 2 whole plan)
BENCHMARK(BM_RedrawLargePlan)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({100000, 2})
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

/// The first paint after the opening at 1:100 (what the user waits for
/// after the file is read).
void BM_FirstPaintLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString soubor = SouborPlanu(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto p = OtevriPlan(soubor);
        tPohledPlanu v = Pohled(0, n);
        state.ResumeTiming();
        v.Prekresli(*p);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintLargePlan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

/// The same primitives as the whole-plan view drawn with bare painter calls:
/// what the project's drawing of the whole plan is measured against. The
/// elements' own drawing into a recording-free canvas gives the primitives.
class tSberPrimitiv final : public tUniCanvas {
public:
    explicit tSberPrimitiv(tPlatno* p) : tUniCanvas(p) {}
    std::vector<QLineF> fCary;
    std::vector<QPolygonF> fPolygony;
    void Line(double x1, double y1, double x2, double y2) override { fCary.push_back({Dev(x1, y1), Dev(x2, y2)}); }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        fPolygony.push_back(QPolygonF(QRectF(Dev(x1, y1), Dev(x2, y2))));
    }
    void Arc(double, double, double, double, double, double) override {}
    void PolyLine(const tVectorD2* b, int32_t n) override {
        for (int32_t i = 1; i < n; ++i) fCary.push_back({Dev(b[i - 1].X, b[i - 1].Y), Dev(b[i].X, b[i].Y)});
    }
    void Polygon(const tVectorD2* b, int32_t n) override {
        QPolygonF p;
        for (int32_t i = 0; i < n; ++i) p << Dev(b[i].X, b[i].Y);
        fPolygony.push_back(p);
    }
    void PolygonWithHoles(const std::vector<const tVectorD2*>& b, const std::vector<int32_t>& n) override {
        for (size_t i = 0; i < b.size(); ++i) Polygon(b[i], n[i]);
    }
    void Point(double, double) override {}
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams&) override { return nullptr; }
    void DrawTextLayout(tUniCanvasTextLayout&, TColor, double) override {}

private:
    QPointF Dev(double x, double y) const {
        double dx, dy;
        Platno()->TransMonXyDouble(x, y, dx, dy);
        return {dx, dy};
    }
};

void BM_BarePainterWholePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    tPohledPlanu v = Pohled(2, n);
    tPlatno sber;
    sber.fKX = v.k.fKX, sber.fKY = v.k.fKY, sber.PlusX = v.k.PlusX, sber.PlusY = v.k.PlusY;
    sber.PosunX = v.k.PosunX, sber.PosunY = v.k.PosunY;
    sber.LimX1 = v.k.LimX1, sber.LimY1 = v.k.LimY1, sber.LimX2 = v.k.LimX2, sber.LimY2 = v.k.LimY2;
    sber.BezierNLQ0 = v.k.BezierNLQ0, sber.BezierNLQ1 = v.k.BezierNLQ1;
    tSberPrimitiv cv(&sber);
    sber.UniCanvas = &cv;
    for (tObjektQv* e : P.VsechnyPrvky) e->Zobraz(sber, e->GetX(), e->GetY(), 0);
    sber.UniCanvas = nullptr;
    for (auto _ : state) {
        QPainter p(&v.img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(v.img.rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xA0, 0xE0, 0xA0));
        for (const QPolygonF& q : cv.fPolygony) p.drawPolygon(q);
        p.drawLines(cv.fCary.data(), int(cv.fCary.size()));
        p.end();
        benchmark::DoNotOptimize(v.img.constBits());
    }
    state.counters["lines"] = double(cv.fCary.size());
    state.counters["polygons"] = double(cv.fPolygony.size());
}
BENCHMARK(BM_BarePainterWholePlan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1);

/// The hit tests of the plan view at 1:100: the click (the nearest visible
/// element within 5 pixels) and the hover (the same search on every mouse
/// move), at random points of the plan.
void BM_ClickHitTestLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    std::mt19937 rnd(5);
    std::uniform_real_distribution<double> poloha(0, StranaPlanu(n));
    const double r = 5 / (kW / 40.0);
    int nalezeno = 0;
    for (auto _ : state) {
        int index = -1;
        double d = 0;
        nalezeno += P.VsechnyPrvky.NajdiNejblizsi(poloha(rnd), poloha(rnd), r * r, 0, true, nullptr, true, &P,
                                                  index, d, nullptr);
    }
    state.counters["found"] = double(nalezeno) / double(state.iterations());
}
BENCHMARK(BM_ClickHitTestLargePlan)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// A rectangle selection of 20 x 20 m at 1:100.
void BM_RectangleSelectionLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    std::mt19937 rnd(6);
    std::uniform_real_distribution<double> poloha(0, StranaPlanu(n) - 20);
    tVyber nalezene;
    for (auto _ : state) {
        const double x = poloha(rnd), y = poloha(rnd);
        P.VsechnyPrvky.NajdiPrvkyVOblasti(x, y, x + 20, y + 20, true, nullptr, true, &P, state.range(1) != 0,
                                          &nalezene);
    }
}
BENCHMARK(BM_RectangleSelectionLargePlan)->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond);

/// The element the drags take: the one nearest a point of the view at 1:100.
tObjektQv* TazenyPrvek(tProjekt& P, int n) {
    const double strana = StranaPlanu(n);
    tObjektQv* tazeny = nullptr;
    double best = 1e20;
    for (tObjektQv* e : P.VsechnyPrvky) {
        const double d = std::hypot(e->GetX() - strana / 2 - 20, e->GetY() - strana / 2 - 11);
        if (d < best) best = d, tazeny = e;
    }
    return tazeny;
}

/// One drag step at 1:100: an element moved by a few centimetres, told of
/// the change, and the view redrawn from the elements on.
void BM_DragStepLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    tPohledPlanu v = Pohled(0, n);
    v.Prekresli(P);
    tObjektQv* tazeny = TazenyPrvek(P, n);
    double krok = 0.05;
    for (auto _ : state) {
        tazeny->Changed(tTypZmeny::chZacinaMenit, 0, 0);
        tazeny->Move(tazeny->GetX() + krok, tazeny->GetY());
        tazeny->Changed(tTypZmeny::chPresun, krok, 0);
        krok = -krok;
        v.Prekresli(P, tCastiObrazu::coPrvkyNevybrane);
    }
}
BENCHMARK(BM_DragStepLargePlan)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1);

/// One step of the view's drag of the selection at 1:100: the selected
/// element moved and the view redrawn from the selected elements on, over
/// the cached picture of the others (told of the change when the drag ends).
void BM_DragSelectionStepLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    tPohledPlanu v = Pohled(0, n);
    tObjektQv* tazeny = TazenyPrvek(P, n);
    tazeny->Sel = true;
    P.Select(tazeny);
    v.Prekresli(P, tCastiObrazu::coPrvkyVybrane);  // the cache of the others
    double krok = 0.05;
    for (auto _ : state) {
        tazeny->Move(tazeny->GetX() + krok, tazeny->GetY());
        krok = -krok;
        v.Prekresli(P, tCastiObrazu::coPrvkyVybrane);
    }
    tazeny->Changed(tTypZmeny::chPresun, 0, 0);
    tazeny->Sel = false;
    P.Deselect();
}
BENCHMARK(BM_DragSelectionStepLargePlan)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
