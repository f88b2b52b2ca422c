// A plan of a town park: 100,000 or 1,000,000 mixed elements of the
// program's own kinds (bench/large_plan_file.h) spread over 2 x 2 km for the
// million.
//
// Each benchmark carries its baseline from the same run in its counters:
// - open: the project read from its file against the fastest raw read of
//   the same bytes into memory ("ratio"; the raw reads into a new and into
//   an already touched buffer are counters of their own; the process's
//   first open, "project_first_ms", is one too), the heap the
//   opened project holds against its file ("heap_ratio"), and the memory the opening took at its
//   peak against the file size ("peak_ratio": the highest resident memory of
//   a fresh process of this program while it opens the file, less what it
//   held before, see SpickaOtevreni);
// - save: the project's save against a raw write + fsync of the same bytes;
// - redraw at 1:100 (about 40 m in view on 1920 pixels), with nothing of the
//   plan in view, and the whole plan in view;
// - the click and hover hit test at 1:100, an element changed in place and
//   the view drawn again, a step of the view's drag of the selection over
//   the cached picture of the rest, and a step of the drag of a tree as the
//   user does it in the program's plan window (mouse events, the window's
//   drawing job and its paint);
// - the whole plan in view against the same primitives drawn with bare
//   painter calls (same pens, brushes, shapes and texts, in the same order);
// - the 1:100 view of the plan with row plantings against the bare painter
//   calls of its own primitives and against the same view of the plan
//   without rows, each measured in turn with the redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "bench/large_plan_file.h"
#include "bench/random_terrain.h"
#include "bench/two_plant_bank.h"
#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "canvas/painter_resources.h"
#include "core/colour_conversions.h"
#include "core/mapped_file_stream.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "document/project_base.h"
#include "document/element_memory.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_export.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/path_base.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "planview/drag_state.h"
#include "planview/drawing_services.h"
#include "planview/interaction_handlers.h"
#include "planview/project_view_adapter.h"
#include "planview/ui/view_window.h"
#include "planview/view_settings_config.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "platform/heap_settings.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "large_plan_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

double Sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

std::unique_ptr<tProjekt> OtevriPlan(const QString& soubor);
long StavKb(const char* klic);
/// The variable that makes this program measure the opening of the named
/// file in a fresh process instead of running the benchmarks.
constexpr char kMereniSpicky[] = "FLORVANE_BENCH_OPEN_PEAK";

tProstrediVelkehoPlanu& Prostredi() {
    ZajistiAplikaci();  // the drag in the plan window needs the widgets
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

/// The file of the n-element plan (with rows: its variant with row
/// plantings), made once and kept in the folder.
QString SouborPlanu(int n, bool aRady = false) { return SouborVelkehoPlanu(Prostredi().Slozka, n, aRady); }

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

/// The opened plan of n elements (with rows: its variant with row
/// plantings), kept for the drawing benchmarks.
tProjekt& OtevrenyPlan(int n, bool aRady = false) {
    // kept to the end of the process and never freed: freed among the
    // statics, a project would outlive the texture catalogue it asks
    static auto& plany = *new std::map<std::pair<int, bool>, std::unique_ptr<tProjekt>>;
    auto& p = plany[{n, aRady}];
    if (!p) p = OtevriPlan(SouborPlanu(n, aRady));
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
/// before it, per element; the elements' blocks count what their elements
/// take.
double HaldaNaPrvek(const QString& soubor) {
    const auto vHalde = [] {
        const struct mallinfo2 m = mallinfo2();
        return double(m.uordblks + m.hblkhd) + double(tPametPrvku::Stav().BajtuPrvku);
    };
    const double pred = vHalde();
    auto p = OtevriPlan(soubor);
    return (vHalde() - pred) / std::max(1, p->VsechnyPrvky.Count());
}

/// The file's bytes read into memory at aKam (room for the whole file) with
/// plain reads; the bytes read.
qint64 CtiDo(const QString& jmeno, char* aKam, qint64 aMisto) {
    const int fd = ::open(QFile::encodeName(jmeno).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    qint64 n = 0;
    while (n < aMisto) {
        const ssize_t r = ::read(fd, aKam + n, size_t(aMisto - n));
        if (r <= 0) break;
        n += r;
    }
    ::close(fd);
    return n;
}

/// The fastest plain read of the file's bytes into memory, each way taken a
/// few times: into a buffer allocated for the read (as a program reads a
/// file whole: pages the heap may first have to take from the system) and
/// into a buffer whose pages were touched before (what the copy from the
/// file's cache costs alone). Keeps the best of each in ms.
struct tSurovaCteni {
    double Novy = 1e30, Dotceny = 1e30;
    double Nejlepsi() const { return std::min(Novy, Dotceny); }

    explicit tSurovaCteni(qint64 aVelikost) : fVelikost(aVelikost) {
        // outside the heap, so that it changes nothing of what the opening finds there
        void* m = mmap(nullptr, size_t(fVelikost), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        fDotceny = m == MAP_FAILED ? nullptr : static_cast<char*>(m);
        if (fDotceny) std::memset(fDotceny, 1, size_t(fVelikost));
    }
    ~tSurovaCteni() {
        if (fDotceny) munmap(fDotceny, size_t(fVelikost));
    }
    tSurovaCteni(const tSurovaCteni&) = delete;
    tSurovaCteni& operator=(const tSurovaCteni&) = delete;

    void Mer(const QString& soubor, int aKolikrat) {
        for (int i = 0; i < aKolikrat; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            {
                QByteArray b = CtiSoubor(soubor);
                benchmark::DoNotOptimize(b.data());
            }
            Novy = std::min(Novy, 1000 * Sekund(t0));
            if (!fDotceny) continue;
            t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(CtiDo(soubor, fDotceny, fVelikost));
            benchmark::ClobberMemory();
            Dotceny = std::min(Dotceny, 1000 * Sekund(t0));
        }
    }

private:
    qint64 fVelikost;
    char* fDotceny = nullptr;
};

/// One round of an opening: the raw reads first (not timed), then the
/// opening with aPo on the project (timed), the project freed (not timed).
/// The opening's seconds.
template <class F>
double KoloOtevreni(benchmark::State& state, const QString& soubor, tSurovaCteni& surove, F&& aPo) {
    state.PauseTiming();
    surove.Mer(soubor, 3);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    auto p = OtevriPlan(soubor);
    aPo(*p);
    const double t = Sekund(t0);
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
    return t;
}

void BM_OpenLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString soubor = SouborPlanu(n);
    tSurovaCteni surove(QFile(soubor).size());
    double projekt = 0, nejlepsi = 1e30, prvni = -1;
    for (auto _ : state) {
        const double t =
            KoloOtevreni(state, soubor, surove, [](tProjekt& p) { benchmark::DoNotOptimize(p.VsechnyPrvky.Count()); });
        projekt += t;
        nejlepsi = std::min(nejlepsi, t);
        if (prvni < 0) prvni = t;
    }
    const double mb = double(QFile(soubor).size()) / 1e6;
    // the opening's mean against the fastest raw read: the honest ratio
    state.counters["raw_fresh_ms"] = surove.Novy;
    state.counters["raw_touched_ms"] = surove.Dotceny;
    state.counters["raw_ms"] = surove.Nejlepsi();
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    state.counters["project_best_ms"] = 1000 * nejlepsi;
    // the process's first open, as a user's first open after the start
    state.counters["project_first_ms"] = 1000 * prvni;
    state.counters["ratio"] = 1000 * projekt / double(state.iterations()) / surove.Nejlepsi();
    state.counters["file_MB"] = mb;
    const double spicka = SpickaOtevreni(soubor);
    state.counters["peak_MB"] = spicka;
    state.counters["peak_ratio"] = spicka / mb;
    const double halda = HaldaNaPrvek(soubor);
    state.counters["heap_B_per_element"] = halda;
    state.counters["file_B_per_element"] = 1e6 * mb / n;
    // the heap the opened project holds against the bytes of its file
    state.counters["heap_ratio"] = halda / (1e6 * mb / n);
}
// more rounds of the smaller plan, whose times vary more
BENCHMARK(BM_OpenLargePlan)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenLargePlan)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The file of a project whose terrain holds n points in a square of about
/// one point per square metre, triangulated; made once and kept in the folder.
QString SouborTerenu(int n) {
    InstalujPrvkyTerenu();
    const QString soubor = Prostredi().Slozka + QStringLiteral("/Teren%1.prj").arg(n);
    if (QFile::exists(soubor)) return soubor;
    tProjekt P;
    auto t = bench_terrain::Teren(bench_terrain::Body(n, false), &P);
    tPrubehPropojeni prubeh;
    PropojVsechnyBody(*t, {}, prubeh);
    t->SetIdPrvku(P.Teren.DejVolneIdPrvku());
    P.Teren.Add(t.release(), true);
    P.Vykres.VychoziTerenIndex = 0;
    P.NazevSouboru = soubor;
    P.ZadalNazevSouboru = true;
    P.Uloz(false);
    return soubor;
}

/// Opening a project of one large triangulated terrain (its points, edges
/// and triangles, repaired and indexed after reading) against the raw read.
void BM_OpenTerrainProject(benchmark::State& state) {
    const QString soubor = SouborTerenu(int(state.range(0)));
    tSurovaCteni surove(QFile(soubor).size());
    double projekt = 0;
    int prvku = 0;
    for (auto _ : state)
        projekt += KoloOtevreni(state, soubor, surove, [&](tProjekt& p) {
            const auto* t = p.Teren.Count() > 0 ? dynamic_cast<const tTeren*>(p.Teren[0]) : nullptr;
            prvku = t ? t->Prvky.Count() : 0;
        });
    state.counters["elements"] = prvku;
    state.counters["file_MB"] = double(QFile(soubor).size()) / 1e6;
    state.counters["raw_ms"] = surove.Nejlepsi();
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    state.counters["ratio"] = 1000 * projekt / double(state.iterations()) / surove.Nejlepsi();
}
BENCHMARK(BM_OpenTerrainProject)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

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

/// The DXF export of the plan with the export dialog's defaults: the
/// drawing filled from the elements, then written (its size, the entities
/// and the peak of the process's memory, which is the export's when the
/// row runs alone).
void BM_ExportLargePlanDxf(benchmark::State& state) {
    const int n = int(state.range(0));
    auto p = OtevriPlan(SouborPlanu(n));
    const QString soubor = Prostredi().Slozka + QStringLiteral("/Export%1.dxf").arg(n);
    double naplneni = 0, zapis = 0;
    int entit = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        tDxf d;
        d.CreateStandardValues();
        d.Header.SetDxfVersion(tDxfVersion::Dxf2007);
        PridejVrstvyProjektu(d, p->Vrstvy);
        NaplnDxfProjektu(*p, nullptr, tMoznostiExportuDxf{}, d);
        naplneni += Sekund(t0);
        entit = d.Entities.Count();
        t0 = std::chrono::steady_clock::now();
        ZapisDxfAtomicky(d, soubor, tDxfVersion::Dxf2007);
        zapis += Sekund(t0);
    }
    state.counters["fill_ms"] = 1000 * naplneni / double(state.iterations());
    state.counters["write_ms"] = 1000 * zapis / double(state.iterations());
    state.counters["file_MB"] = double(QFile(soubor).size()) / 1e6;
    state.counters["entities"] = entit;
    state.counters["peak_MB"] = double(StavKb("VmHWM:")) / 1024;
    QFile::remove(soubor);
}
BENCHMARK(BM_ExportLargePlanDxf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
/// after the file is read), of the plan or of its variant with rows; and how
/// many elements it measured by drawing them ("measured": those without a
/// rough box, or near the view).
void BM_FirstPaintLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString soubor = SouborPlanu(n, state.range(1) != 0);
    int merenych = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = OtevriPlan(soubor);
        tPohledPlanu v = Pohled(0, n);
        state.ResumeTiming();
        v.Prekresli(*p);
        state.PauseTiming();
        merenych = 0;
        for (tObjektQv* e : p->VsechnyPrvky) merenych += e->BBox2DState == tBoundingBoxState::bbsReady;
        p.reset();
        state.ResumeTiming();
    }
    state.counters["measured"] = merenych;
}
// arguments: elements, rows (1: the plan with rows)
BENCHMARK(BM_FirstPaintLargePlan)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

/// The first paint's spatial index alone: the opened plan's first query of
/// the view at 1:100, which makes the grid (the rough boxes on the threads
/// the benchmark's cores allow, or on the main thread alone), against the
/// rough boxes found one by one on the main thread ("rough_ms", the boxes of
/// kinds without one prepared instead) and their time per element of the
/// slowest kinds.
void BM_IndexBuildLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString soubor = SouborPlanu(n);
    const int vlaken = tProstorovyIndex::Vlaken();
    tProstorovyIndex::Vlaken() = int(state.range(1));
    double hrube = 0;
    std::map<uint16_t, std::pair<double, int>> druhy;  // per kind: seconds, elements
    for (auto _ : state) {
        state.PauseTiming();
        auto p = OtevriPlan(soubor);
        const tPohledPlanu v = Pohled(0, n);
        tBoundingBox r;
        r.SetPoint(float(v.k.LimX1), float(v.k.LimY1));
        r.AddPoint(float(v.k.LimX2), float(v.k.LimY2));
        state.ResumeTiming();
        benchmark::DoNotOptimize(p->VsechnyPrvky.NajdiVOblasti(r).size());
        state.PauseTiming();
        auto q = OtevriPlan(soubor);
        const auto t0 = std::chrono::steady_clock::now();
        for (tObjektQv* e : q->VsechnyPrvky) {
            const auto t1 = std::chrono::steady_clock::now();
            tBoundingBox b;
            // a kind without a rough box prepares its box on the main thread
            if (!e->HrubyBBox2D(b)) e->PripravBBox2D();
            auto& [s, pocet] = druhy[e->WhoAmI(nullptr, nullptr)];
            s += Sekund(t1);
            ++pocet;
        }
        hrube += Sekund(t0);
        p.reset();
        q.reset();
        state.ResumeTiming();
    }
    tProstorovyIndex::Vlaken() = vlaken;
    state.counters["rough_ms"] = 1000 * hrube / double(state.iterations());
    const std::pair<uint16_t, const char*> sledovane[] = {
        {kKodVolnyText, "text"},  {kKodKotaVykresu, "dimension"}, {kKodSkupina, "group"},
        {kKodZahon, "bed"},       {kKodCesta, "path"},            {kKodZpevnenaPlocha, "paved_area"},
        {kKodKresleniUsecka, "line"}, {kKodRostlina, "plant"},    {kKodKvetina, "perennial"}};
    for (const auto& [kod, nazev] : sledovane)
        if (const auto& [s, pocet] = druhy[kod]; pocet > 0)
            state.counters[std::string("rough_ns_") + nazev] = 1e9 * s / pocet;
}
// arguments: elements, threads of the rough boxes (0 the machine's, 1 the main thread alone)
BENCHMARK(BM_IndexBuildLargePlan)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

/// The same primitives as the whole-plan view drawn with bare painter calls:
/// what the project's drawing of the whole plan is measured against. The
/// elements draw once onto a canvas that records each primitive in device
/// pixels with the pen and brush it was drawn with, and each text with its
/// font, lines and colour; the benchmark then draws them in the same order
/// with plain painter calls (a pen or brush set only when it changes, lines
/// of one pen in one call, as the program's canvas batches them).
class tSberPrimitiv final : public tUniCanvas {
public:
    enum class tDruh : uint8_t { Cary, Lomena, Mnohouhelnik, Elipsa, Oblouk, Text };
    struct tZaznam {
        tDruh Druh;
        uint32_t Pero, Stetec;
        uint32_t Od, Pocet;  // lines, points or text lines
        QRectF Obdelnik;     // ellipse, arc
        double Zacatek = 0, Rozsah = 0;
    };
    struct tRadekTextu {
        QString Text;
        QFont Pismo;
        QPointF Pata;
        QColor Barva;
        QPointF Otoceni;  // the pivot
        double Uhel = 0;
    };
    explicit tSberPrimitiv(tPlatno* p) : tUniCanvas(p) {
        XXPen.OnChange = [this] { fPeroPlati = false; };
        Brush.OnChange = [this] { fStetecPlati = false; };
    }
    std::vector<tZaznam> fZaznamy;
    std::vector<QLineF> fCary;
    std::vector<QPointF> fBody;
    std::vector<tRadekTextu> fTexty;
    std::vector<QPen> fPera;
    std::vector<QBrush> fStetce;

    void Line(double x1, double y1, double x2, double y2) override {
        PridejCaru(QLineF(Dev(x1, y1), Dev(x2, y2)));
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        const QPointF c = Dev((x1 + x2) / 2, (y1 + y2) / 2);
        const double rx = std::fabs((x2 - x1) / 2 * Platno()->fKX), ry = std::fabs((y2 - y1) / 2 * Platno()->fKY);
        tZaznam& z = Novy(tDruh::Elipsa);
        z.Obdelnik = QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    }
    void Arc(double cx, double cy, double rx, double ry, double a0, double a1) override {
        const QPointF c = Dev(cx, cy);
        rx = std::fabs(rx * Platno()->fKX), ry = std::fabs(ry * Platno()->fKY);
        tZaznam& z = Novy(tDruh::Oblouk);
        z.Obdelnik = QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
        double sweep = a1 - a0;
        if (sweep < 0) sweep += 2 * M_PI;
        z.Zacatek = a0 * 180 / M_PI;
        z.Rozsah = sweep * 180 / M_PI;
    }
    void PolyLine(const tVectorD2* b, int32_t n) override {
        if (!b || n < 2) return;
        if (Pero().widthF() > 1.5) {  // a wide pen: one polyline with its joins
            tZaznam& z = Novy(tDruh::Lomena);
            z.Od = uint32_t(fBody.size());
            for (int32_t i = 0; i < n; ++i) fBody.push_back(Dev(b[i].X, b[i].Y));
            z.Pocet = uint32_t(n);
            return;
        }
        for (int32_t i = 1; i < n; ++i) PridejCaru(QLineF(Dev(b[i - 1].X, b[i - 1].Y), Dev(b[i].X, b[i].Y)));
    }
    void Polygon(const tVectorD2* b, int32_t n) override {
        if (!b || n < 3) return;
        tZaznam& z = Novy(tDruh::Mnohouhelnik);
        z.Od = uint32_t(fBody.size());
        for (int32_t i = 0; i < n; ++i) fBody.push_back(Dev(b[i].X, b[i].Y));
        z.Pocet = uint32_t(n);
    }
    void PolygonWithHoles(const std::vector<const tVectorD2*>& b, const std::vector<int32_t>& n) override {
        for (size_t i = 0; i < b.size() && i < n.size(); ++i) Polygon(b[i], n[i]);
    }
    void Point(double x, double y) override { PridejCaru(QLineF(Dev(x, y), Dev(x, y) + QPointF(1, 0))); }
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        return std::make_unique<tUniCanvasTextLayout_Painter>(Platno(), p, &fZarizeni);
    }
    void DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double) override {
        auto* l = dynamic_cast<tUniCanvasTextLayout_Painter*>(&aTextLayout);
        if (!l) return;
        const QPointF o = Dev(l->X1, l->Y1);
        tZaznam& z = Novy(tDruh::Text);
        z.Od = uint32_t(fTexty.size());
        const QTextLayout& t = l->TextLayout();
        for (int i = 0; i < t.lineCount(); ++i) {
            const QTextLine r = t.lineAt(i);
            fTexty.push_back({t.text().mid(r.textStart(), r.textLength()), t.font(),
                              o + r.position() + QPointF(0, r.ascent()), BgraToQColor(ColorToBgra(Barva)), o,
                              -l->UhelRad * 180 / M_PI});
        }
        z.Pocet = uint32_t(fTexty.size()) - z.Od;
    }

    /// Draws what was recorded, in its order.
    void Nakresli(QPainter& p) const {
        uint32_t pero = UINT32_MAX, stetec = UINT32_MAX;
        for (const tZaznam& z : fZaznamy) {
            if (z.Pero != pero) p.setPen(fPera[pero = z.Pero]);
            if (z.Stetec != stetec) p.setBrush(fStetce[stetec = z.Stetec]);
            switch (z.Druh) {
                case tDruh::Cary: p.drawLines(fCary.data() + z.Od, int(z.Pocet)); break;
                case tDruh::Lomena: p.drawPolyline(fBody.data() + z.Od, int(z.Pocet)); break;
                case tDruh::Mnohouhelnik: p.drawPolygon(fBody.data() + z.Od, int(z.Pocet), Qt::OddEvenFill); break;
                case tDruh::Elipsa: p.drawEllipse(z.Obdelnik); break;
                case tDruh::Oblouk: p.drawArc(z.Obdelnik, int(z.Zacatek * 16), int(z.Rozsah * 16)); break;
                case tDruh::Text:
                    for (uint32_t i = z.Od; i < z.Od + z.Pocet; ++i) {
                        const tRadekTextu& t = fTexty[i];
                        p.setFont(t.Pismo);
                        p.setPen(t.Barva);
                        if (t.Uhel != 0) {
                            p.save();
                            p.translate(t.Otoceni);
                            p.rotate(t.Uhel);
                            p.translate(-t.Otoceni);
                        }
                        p.drawText(t.Pata, t.Text);
                        if (t.Uhel != 0) p.restore();
                    }
                    pero = UINT32_MAX;
                    break;
            }
        }
    }

private:
    QPointF Dev(double x, double y) const {
        double dx, dy;
        Platno()->TransMonXyDouble(x, y, dx, dy);
        return {dx, dy};
    }
    const QPen& Pero() {
        if (!fPeroPlati) {
            fPera.push_back(MakeDevicePen(XXPen, XXPen.GetColorBgra()));
            fPeroPlati = true;
        }
        return fPera.back();
    }
    tZaznam& Novy(tDruh d) {
        Pero();
        if (!fStetecPlati) {
            fStetce.push_back(Brush.GetStyle() == tUniBrush::bsClear
                                  ? QBrush(Qt::NoBrush)
                                  : QBrush(BgraToQColor(ColorToBgraWithOpacity(Brush.GetColor(), 1))));
            fStetecPlati = true;
        }
        fZaznamy.push_back({d, uint32_t(fPera.size() - 1), uint32_t(fStetce.size() - 1), 0, 0, {}, 0, 0});
        return fZaznamy.back();
    }
    void PridejCaru(const QLineF& c) {
        Pero();
        if (fZaznamy.empty() || fZaznamy.back().Druh != tDruh::Cary || !fPeroPlati || !fStetecPlati ||
            fZaznamy.back().Pero != fPera.size() - 1) {
            tZaznam& z = Novy(tDruh::Cary);
            z.Od = uint32_t(fCary.size());
        }
        fCary.push_back(c);
        ++fZaznamy.back().Pocet;
    }
    bool fPeroPlati = false, fStetecPlati = false;
    QImage fZarizeni{1, 1, QImage::Format_ARGB32_Premultiplied};  // texts laid out at the screen's resolution
};

void BM_BarePainterWholePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    tPohledPlanu v = Pohled(2, n);
    tPlatno sber;
    sber.Assign(&v.k);
    sber.LimX1 = v.k.LimX1, sber.LimY1 = v.k.LimY1, sber.LimX2 = v.k.LimX2, sber.LimY2 = v.k.LimY2;
    tSberPrimitiv cv(&sber);
    sber.UniCanvas = &cv;
    for (tObjektQv* e : P.VsechnyPrvky) e->Zobraz(sber, e->GetX(), e->GetY(), 0);
    sber.UniCanvas = nullptr;
    for (auto _ : state) {
        QPainter p(&v.img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(v.img.rect(), Qt::white);
        cv.Nakresli(p);
        p.end();
        benchmark::DoNotOptimize(v.img.constBits());
    }
    if (const QByteArray kam = qgetenv("FLORVANE_BENCH_PICTURES"); !kam.isEmpty())
        v.img.save(QStringLiteral("%1/bare_%2.png").arg(QString::fromLocal8Bit(kam)).arg(n));
    state.counters["lines"] = double(cv.fCary.size());
    state.counters["shapes"] = double(cv.fZaznamy.size());
    state.counters["text_lines"] = double(cv.fTexty.size());
    state.counters["pens"] = double(cv.fPera.size());
}
BENCHMARK(BM_BarePainterWholePlan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1);

/// The 1:100 view of the plan with row plantings (an avenue, a hedge or
/// climbers in place of every tree), the time of its redraw; in turn
/// with each redraw, in the same run, its baselines: the primitives that the
/// elements in view drew (recorded once) drawn with bare painter calls
/// ("bare_ms", "ratio_bare"), and the same view of the plan without rows
/// ("plain_ms", "ratio_plain"); with the counts of the recorded segments,
/// of those with an end near the view, and of the ellipses.
void BM_RedrawLargePlanRows(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n, true);
    tProjekt& Q = OtevrenyPlan(n, false);
    tPohledPlanu v = Pohled(0, n), w = Pohled(0, n);
    v.Prekresli(P);
    w.Prekresli(Q);
    tPlatno sber;
    sber.Assign(&v.k);
    sber.LimX1 = v.k.LimX1, sber.LimY1 = v.k.LimY1, sber.LimX2 = v.k.LimX2, sber.LimY2 = v.k.LimY2;
    tSberPrimitiv cv(&sber);
    sber.UniCanvas = &cv;
    tBoundingBox oblast;
    oblast.SetPoint(float(v.k.LimX1), float(v.k.LimY1));
    oblast.AddPoint(float(v.k.LimX2), float(v.k.LimY2));
    int rad = 0;
    for (int32_t i : P.VsechnyPrvky.NajdiVOblasti(oblast)) {
        tObjektQv* e = P.VsechnyPrvky[i];
        if (e->BBox2DState == tBoundingBoxState::bbsReady && !e->BBox2D.HasIntersection(oblast)) continue;
        rad += e->WhoAmI(nullptr, nullptr) == kKodRadovaVysadba;
        e->Zobraz(sber, e->GetX(), e->GetY(), 0);
    }
    sber.UniCanvas = nullptr;
    QImage holy(kW, kH, QImage::Format_ARGB32_Premultiplied);
    double T[3] = {0, 0, 0};  // the redraw, the bare calls, the plan without rows
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        v.Prekresli(P);
        const double t = Sekund(t0);
        T[0] += t;
        state.SetIterationTime(t);
        t0 = std::chrono::steady_clock::now();
        {
            QPainter p(&holy);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.fillRect(holy.rect(), Qt::white);
            cv.Nakresli(p);
        }
        benchmark::DoNotOptimize(holy.constBits());
        T[1] += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        w.Prekresli(Q);
        T[2] += Sekund(t0);
    }
    if (const QByteArray kam = qgetenv("FLORVANE_BENCH_PICTURES"); !kam.isEmpty()) {
        v.img.save(QStringLiteral("%1/plan_rows_%2.png").arg(QString::fromLocal8Bit(kam)).arg(n));
        holy.save(QStringLiteral("%1/bare_rows_%2.png").arg(QString::fromLocal8Bit(kam)).arg(n));
    }
    const double k = 1000.0 / double(state.iterations());
    state.counters["redraw_ms"] = T[0] * k;
    state.counters["bare_ms"] = T[1] * k;
    state.counters["plain_ms"] = T[2] * k;
    state.counters["ratio_bare"] = T[0] / T[1];
    state.counters["ratio_plain"] = T[0] / T[2];
    state.counters["rows_in_view"] = rad;
    // What the painter is given: its thin segments cost about the same
    // whatever their length, so their count is what the redraw costs.
    const QRectF blizko = QRectF(v.img.rect()).adjusted(-3, -3, 3, 3);
    state.counters["lines"] = double(cv.fCary.size());
    state.counters["lines_near_view"] = double(std::count_if(cv.fCary.begin(), cv.fCary.end(), [&](const QLineF& c) {
        return blizko.contains(c.p1()) || blizko.contains(c.p2());
    }));
    state.counters["ellipses"] = double(std::count_if(
        cv.fZaznamy.begin(), cv.fZaznamy.end(), [](const auto& z) { return z.Druh == tSberPrimitiv::tDruh::Elipsa; }));
}
BENCHMARK(BM_RedrawLargePlanRows)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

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

/// The element the drags take: the one nearest a point of the view at 1:100
/// (of the kind given, 0: of any kind).
tObjektQv* TazenyPrvek(tProjekt& P, int n, uint16_t aKod = 0) {
    const double strana = StranaPlanu(n);
    tObjektQv* tazeny = nullptr;
    double best = 1e20;
    for (tObjektQv* e : P.VsechnyPrvky) {
        if (aKod != 0 && e->WhoAmI(nullptr, nullptr) != aKod) continue;
        const double d = std::hypot(e->GetX() - strana / 2 - 20, e->GetY() - strana / 2 - 11);
        if (d < best) best = d, tazeny = e;
    }
    return tazeny;
}

/// An element that is not selected changed in place at 1:100 (moved by a
/// few centimetres and told of the change), and the view redrawn from the
/// elements on: what an edit of the plan outside a drag costs. The user's
/// drag goes the other way (the selection over the cached picture of the
/// others): BM_DragSelectionStepLargePlan and, in the program's window,
/// BM_WindowDragStepLargePlan.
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

/// One step of a drag as the user does it in the program's plan window at
/// 1:100 (1920 x 1080 pixels): the element selected, the left button
/// pressed on it, then each step a mouse move of two pixels (there and back)
/// handed to the window, whose drawing job draws the view and whose paint
/// shows it; the time of a step is from the move to the painted picture.
void BM_WindowDragStepLargePlan(benchmark::State& state) {
    const int n = int(state.range(0));
    tProjekt& P = OtevrenyPlan(n);
    InstalujSluzbyPudorysu();
    NastaveniPohledu().SirkaObrazovkyPx = kW;
    NastaveniKresleni().SirkaMonitoru = 400;  // 48 pixels a metre at 1:100, as the other views
    tObjektQv* tazeny = TazenyPrvek(P, n, kKodRostlina);  // a press on a tree's centre grabs it
    tProjektPohledu pp(P);
    {
        TZobrazeniForm okno(&pp, &P.VsechnyPrvky);
        okno.show();
        QApplication::processEvents();
        okno.resize(okno.width() - okno.PaintBox->width() + kW, okno.height() - okno.PaintBox->height() + kH);
        QApplication::processEvents();
        tPohled& v = okno.Pohled();
        v.NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor;
        v.Okno.Meritko = 100;
        v.Platno.PosunX = tazeny->GetX();
        v.Platno.PosunY = tazeny->GetY();
        v.PrepocitejPlatno(true);
        const auto dokonciUlohu = [&] {
            do QApplication::processEvents();
            while (okno.Uloha().Bezi() || v.PrekreslitOdCasti != tCastiObrazu::coPopredi);
        };
        const auto dokresli = [&] {
            dokonciUlohu();
            QApplication::processEvents();  // the paint of the finished picture
        };
        const auto mys = [&](QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons drzi) {
            QMouseEvent e(t, p, okno.PaintBox->mapToGlobal(p), b, drzi, Qt::NoModifier);
            QApplication::sendEvent(okno.PaintBox, &e);
        };
        dokresli();
        pp.Select(tazeny, &v, true);
        dokresli();
        double px, py;
        v.PixelZBodu(tazeny->GetX(), tazeny->GetY(), px, py);
        const QPointF stisk(px, py);
        mys(QEvent::MouseButtonPress, stisk, Qt::LeftButton, Qt::LeftButton);
        // beyond the few pixels a press may wander before it drags
        mys(QEvent::MouseMove, stisk + QPointF(20, 0), Qt::NoButton, Qt::LeftButton);
        dokresli();
        if (Tazeni().Tahne != tTypTazeni::taTahne || !Tazeni().Pohnul) {
            state.SkipWithError("the press did not grab the tree");
            return;
        }
        const int behu = okno.Uloha().PocetBehu();
        double krok = 2;  // there and back
        double T[3] = {0, 0, 0};  // the mouse move handled, the drawing job, the paint
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            mys(QEvent::MouseMove, stisk + QPointF(20 + krok, 0), Qt::NoButton, Qt::LeftButton);
            T[0] += Sekund(t0);
            t0 = std::chrono::steady_clock::now();
            dokonciUlohu();
            T[1] += Sekund(t0);
            t0 = std::chrono::steady_clock::now();
            QApplication::processEvents();
            T[2] += Sekund(t0);
            krok = 2 - krok;
        }
        state.counters["move_ms"] = 1000 * T[0] / state.iterations();
        state.counters["job_ms"] = 1000 * T[1] / state.iterations();
        state.counters["paint_ms"] = 1000 * T[2] / state.iterations();
        state.counters["redraws_per_step"] = double(okno.Uloha().PocetBehu() - behu) / double(state.iterations());
        // the tree goes back where it was
        mys(QEvent::MouseMove, stisk, Qt::NoButton, Qt::LeftButton);
        mys(QEvent::MouseButtonRelease, stisk, Qt::LeftButton, Qt::NoButton);
        dokresli();
        // FLORVANE_BENCH_PICTURES=folder keeps the window's picture after the drag
        if (const QByteArray kam = qgetenv("FLORVANE_BENCH_PICTURES"); !kam.isEmpty())
            okno.PaintBox->grab().save(QStringLiteral("%1/window_drag_%2.png").arg(QString::fromLocal8Bit(kam)).arg(n));
        pp.Deselect(&v);
        dokresli();
    }
    InstalujPomuckyKresleni(nullptr);
    InstalujSluzbyPrvku(nullptr);
}
BENCHMARK(BM_WindowDragStepLargePlan)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
