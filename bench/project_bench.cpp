// Opening and saving a project of 100,000 elements (half single-point
// elements, half outlines of five vertices) beside a raw read and a raw
// write of the same bytes: the counters "ratio" give how many times longer
// the project takes than moving its bytes to or from the disk.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "core/stream.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_services.h"
#include "plantdb/project_plant_services.h"
#include "platform/heap_settings.h"

namespace {

// Builds one large project in memory, writes it to a temporary directory, and measures reading it,
// reading its element list alone, and saving it. All the benchmarks get their shared data from
// Prostredi(), whose constructor registers the element factories and fills both the file and the
// in-memory copy before any loop starts. The disk benchmarks add up their own clock readings in
// seconds, so one iteration can be split into raw, project and release time, and turn the sums
// into means per iteration at the end.
constexpr int kPrvku = 100000;
// WhoAmI and the factory registration must use the same code for a class, or a saved element could
// not be created again as the class that wrote it.
constexpr uint16_t kKodBod = 60101;
constexpr uint16_t kKodObrys = 60102;

class tBenchBod : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    // Returns the squared distance, without a root: from an element at (1, 2) to the point (4, 6)
    // it gives 9 + 16 = 25, not 5.
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodBod; }
};

class tBenchObrys : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodObrys; }
};

// Lives as one static object, because QTemporaryDir deletes its directory when destroyed and the
// benchmarks need the file until the end.
struct tProstredi {
    tProstredi() {
        NastavHalduProgramu();  // as the program does at start
        RegisterElementFactory(kKodBod, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tBenchBod>(pr);
        });
        RegisterElementFactory(kKodObrys, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tBenchObrys>(pr);
        });
        InstalujRostlinneSluzbyProjektu(nullptr);
        Soubor = Dir.filePath(QStringLiteral("Velky.prj"));
        Surovy = Dir.filePath(QStringLiteral("Surovy.bin"));
        tProjekt p;
        for (int i = 0; i < kPrvku; ++i) {
            tObjektQv* e;
            // Even numbers become points at (i, -i), so i = 4 lies at (4, -4); odd ones become
            // outlines that share one shape and differ in X.
            if (i % 2 == 0) {
                auto* b = new tBenchBod(&p);
                b->X = i;
                b->Y = -i;
                e = b;
            } else {
                auto* o = new tBenchObrys(&p);
                const tVrchol v[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 2, 0}};
                o->VytvorCaru(5, v, 8);
                o->X = i;
                e = o;
            }
            bool ok = false;
            p.PridejPrvek(&p.VsechnyPrvky, e, true, ok);
        }
        tMemoryStream s;
        p.Put(s);
        Bajty = s.Data();
        QFile f(Soubor);
        f.open(QIODevice::WriteOnly);
        // The QFile destructor flushes and closes the file when the constructor ends, so it is
        // complete before a benchmark opens it.
        f.write(Bajty);
    }
    QTemporaryDir Dir;
    QString Soubor, Surovy;
    QByteArray Bajty;
};

tProstredi& Prostredi() {
    // Built on the first call only. The benchmarks call this ahead of their loops, which keeps the
    // building out of the measured time.
    static tProstredi p;
    return p;
}

double Sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

QByteArray CtiSoubor(const QString& jmeno) {
    QFile f(jmeno);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Raw read of the file, then the project read from the bytes.
void BM_OpenProject(benchmark::State& state) {
    tProstredi& env = Prostredi();
    double surove = 0, projekt = 0, uvolneni = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        QByteArray b = CtiSoubor(env.Soubor);
        benchmark::DoNotOptimize(b.data());
        surove += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        auto p = std::make_unique<tProjekt>();
        p->NazevSouboru = env.Soubor;
        // The file is read a second time so that the project's time holds both the disk read and
        // the parsing; the ratio therefore compares read plus parse with read alone.
        tMemoryStream s(CtiSoubor(env.Soubor));
        p->Get(s, false);
        benchmark::DoNotOptimize(p->VsechnyPrvky.Count());
        projekt += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        // Released explicitly under its own clock; left to the end of the scope, the cost of
        // freeing the elements would appear in no counter.
        p.reset();
        uvolneni += Sekund(t0);
    }
    state.counters["free_ms"] = 1000 * uvolneni / double(state.iterations());
    state.counters["raw_ms"] = 1000 * surove / double(state.iterations());
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    // Both sums cover the same iterations, so their quotient equals that of the means: 400 ms over
    // 50 ms gives 8.
    state.counters["ratio"] = projekt / surove;
    state.counters["MB"] = double(env.Bajty.size()) / 1e6;
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(5);

// The element list alone, read from memory: how much of the opening the
// elements themselves take.
void BM_ReadElementListOnly(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tProjekt zdroj;
    {
        tMemoryStream s(env.Bajty);
        zdroj.Get(s, false);
    }
    tMemoryStream prvky;
    // Writes the loaded list into a stream of its own, so the loop parses nothing of the project
    // but its elements.
    zdroj.VsechnyPrvky.Put(prvky, true);
    for (auto _ : state) {
        tProjekt p;
        // The stream is left at its end by the write above and by each read, so every pass has to
        // rewind it.
        prvky.SetPosition(0);
        p.VsechnyPrvky.Get(prvky);
        benchmark::DoNotOptimize(p.VsechnyPrvky.Count());
        state.PauseTiming();
        // Freed while the timer is paused, so that the iteration counts creating the elements and
        // not destroying them.
        p.VsechnyPrvky.FreeObjectsAndClear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadElementListOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// Raw write of the same bytes beside the project's save (temporary file,
// backup copy, renames).
void BM_SaveProject(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tProjekt p;
    p.NazevSouboru = env.Soubor;
    {
        tMemoryStream s(env.Bajty);
        p.Get(s, false);
    }
    p.ZadalNazevSouboru = true;
    double surove = 0, projekt = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            // The inner block closes the stream before the clock is read, so the raw time includes
            // creating, writing, syncing and closing. It writes to a separate file and leaves the
            // project's own alone.
            tFileStream f(env.Surovy, tFileStream::tMode::Create);
            f.WriteBytes(env.Bajty);
            f.Sync();
        }
        surove += Sekund(t0);
        t0 = std::chrono::steady_clock::now();
        p.Uloz(false);
        projekt += Sekund(t0);
    }
    state.counters["raw_ms"] = 1000 * surove / double(state.iterations());
    state.counters["project_ms"] = 1000 * projekt / double(state.iterations());
    state.counters["ratio"] = projekt / surove;
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
