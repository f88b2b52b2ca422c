// The automatic triangulation of 10^3, 10^4 and 10^5 terrain points, uniform
// in a square and along contour-like lines, grown from one hand-drawn edge,
// beside the plain run on the same points (every point sorted and every edge
// walked at every step: the run the fast one must equal, whose counters
// "edges", "triangles" and "steps" the fast rows must show too). The plain
// run grows faster than the square of the points: it runs at 10^3, at 10^4
// with FLORVANE_BENCH_PLAIN_LARGE set in the environment, and not at 10^5
// (a day or so);
// 10^6 height queries on a terrain of 10^5 points, at random places and
// walking along lines (each query with the hint of the one before); cut and
// fill of two triangulated terrains of 10^5 points and of a fan of 3000
// triangles round one point; the profile of a section
// line across the 10^5 points. The baseline beside them
// sorts the same points by x and y once, the least any triangulation does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/random_terrain.h"
#include "document/project.h"
#include "terrain/cross_section.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"

namespace {

using bench_terrain::Body;
using bench_terrain::tBody;
using bench_terrain::Teren;

/// One run over the points, fast (aIndexy) or plain, in the terrain's own
/// elements; the counters say what it built.
void Triangulace(benchmark::State& state, bool vrstevnice, bool aIndexy) {
    const tBody b = Body(int(state.range(0)), vrstevnice);
    size_t trojuhelniku = 0, usecek = 0;
    int32_t kroku = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = Teren(b);
        state.ResumeTiming();
        tPrubehPropojeni pr;
        tVolbyPropojeni v;
        v.Vrstevnice = vrstevnice;
        PropojVsechnyBody(*t, v, pr, aIndexy);
        state.PauseTiming();
        trojuhelniku = usecek = 0;
        for (tObjektQv* p : t->Prvky) {
            trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(p) != nullptr;
            usecek += dynamic_cast<tUseckaTerenu*>(p) != nullptr;
        }
        kroku = pr.PocetKroku;
        t.reset();
        state.ResumeTiming();
    }
    state.counters["triangles"] = double(trojuhelniku);
    state.counters["edges"] = double(usecek);
    state.counters["steps"] = double(kroku);
}

void Zaklad(benchmark::State& state) {
    const tBody b = Body(int(state.range(0)), false);
    for (auto _ : state) {
        std::vector<std::pair<double, double>> v;
        v.reserve(b.x.size());
        for (size_t i = 0; i < b.x.size(); ++i) v.emplace_back(b.x[i], b.y[i]);
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
}

tTeren& TerenProDotazy() {
    static std::unique_ptr<tTeren> t = [] {
        auto r = Teren(Body(100000, false));
        tPrubehPropojeni pr;
        PropojVsechnyBody(*r, {}, pr);
        r->SeradTrojuhelniky();
        return r;
    }();
    return *t;
}

void VyskyNahodne(benchmark::State& state) {
    tTeren& t = TerenProDotazy();
    const double strana = std::sqrt(100000.0);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, strana);
    std::vector<std::pair<double, double>> mista(1000000);
    for (auto& m : mista) m = {u(g), u(g)};
    int64_t nalezeno = 0;
    for (auto _ : state) {
        nalezeno = 0;
        for (const auto& [x, y] : mista) {
            bool chyba = true;
            benchmark::DoNotOptimize(t.ZjistiVysku(x, y, nullptr, true, chyba));
            nalezeno += !chyba;
        }
    }
    state.counters["queries/s"] =
        benchmark::Counter(double(mista.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["found"] = double(nalezeno);
}

void VyskyPoCare(benchmark::State& state) {
    tTeren& t = TerenProDotazy();
    const double strana = std::sqrt(100000.0);
    // 1000 lines across the site, 1000 queries each, 0.3 m apart
    int64_t nalezeno = 0;
    for (auto _ : state) {
        nalezeno = 0;
        for (int c = 0; c < 1000; ++c) {
            int32_t hint = -1;
            const double y = strana * (c + 0.5) / 1000;
            for (int k = 0; k < 1000; ++k) {
                bool chyba = true;
                benchmark::DoNotOptimize(t.ZjistiVysku(0.3 * k + 5, y, &hint, true, chyba));
                nalezeno += !chyba;
            }
        }
    }
    state.counters["queries/s"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["found"] = double(nalezeno);
}

/// Two triangulated terrains of 10^5 points each (different points, the
/// second 0.3 m higher on one half and lower on the other) compared in full.
void VykopyDvouTerenu(benchmark::State& state) {
    static tProjekt P;
    static tTeren* N = [] {
        tBody b1 = Body(100000, false), b2 = Body(100001, false);
        b2.x.pop_back();
        b2.y.pop_back();
        b2.z.pop_back();
        for (size_t i = 0; i < b2.z.size(); ++i) b2.z[i] += b2.x[i] < std::sqrt(100000.0) / 2 ? 0.3 : -0.3;
        tTeren* posledni = nullptr;
        for (const tBody* b : {&b1, &b2}) {
            auto t = Teren(*b, &P);
            tPrubehPropojeni pr;
            PropojVsechnyBody(*t, {}, pr);
            t->SetIdPrvku(P.Teren.DejVolneIdPrvku());
            posledni = t.get();
            P.Teren.Add(t.release(), true);
        }
        P.Vykres.VychoziTerenIndex = 0;
        return posledni;
    }();
    for (auto _ : state) {
        N->Vykopy->fPripraveno = false;
        N->Vykopy->Priprav(&P);
    }
    state.counters["wedges"] = double(N->Vykopy->Kliny().size());
    state.counters["cut_m3"] = N->Vykopy->fVysledky_Odkop;
    state.counters["fill_m3"] = N->Vykopy->fVysledky_Nasyp;
}

/// The profile of a section line across the terrain of 10^5 points, as
/// every drawing of a sheet builds it: a straight line and a line of 100
/// segments zigzagging over the whole site.
void PrurezTerenem(benchmark::State& state) {
    tTeren& t = TerenProDotazy();
    const double strana = std::sqrt(100000.0);
    const int segmentu = int(state.range(0));
    std::vector<double> xy;
    for (int i = 0; i <= segmentu; ++i) {
        xy.push_back(strana * i / segmentu);
        xy.push_back(segmentu == 1 ? strana / 2 : (i % 2 ? 0.9 : 0.1) * strana);
    }
    size_t casti = 0;
    for (auto _ : state) casti = size_t(PripravCelyPrurezZBodu(&t, xy)->Casti().Count());
    state.counters["parts"] = double(casti);
}

/// A pond's outline of 3000 points round one middle point, its fan of
/// triangles compared with itself: every triangle meets the cells round the
/// middle.
void VykopyVejire(benchmark::State& state) {
    static tProjekt P;
    static tTeren* T = [] {
        auto t = std::make_unique<tTeren>(&P);
        auto bod = [&](double x, double y, double z) {
            auto* b = new tBodTerenu(&P);
            b->X = x;
            b->Y = y;
            b->Z = z;
            b->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
            t->Prvky.Add(b, true);
            return b;
        };
        constexpr int n = 3000;
        tBodTerenu* s = bod(0, 0, 0);
        std::vector<tBodTerenu*> okraj;
        for (int i = 0; i < n; ++i)
            okraj.push_back(bod(50 * std::cos(i * 2 * M_PI / n), 50 * std::sin(i * 2 * M_PI / n), 1));
        for (int i = 0; i < n; ++i) {
            auto* tr = new tTrojuhelnikTerenu(&P);
            tr->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
            t->Prvky.Add(tr, true);
            tr->MakeNew(s, okraj[size_t(i)], okraj[size_t((i + 1) % n)]);
        }
        t->SetIdPrvku(P.Teren.DejVolneIdPrvku());
        tTeren* r = t.get();
        P.Teren.Add(t.release(), true);
        P.Vykres.VychoziTerenIndex = 0;
        return r;
    }();
    for (auto _ : state) {
        T->Vykopy->fPripraveno = false;
        T->Vykopy->Priprav(&P);
    }
    state.counters["wedges"] = double(T->Vykopy->Kliny().size());
}

const bool kRegistrace = (InstalujPrvkyTerenu(), true);

}  // namespace

BENCHMARK(Zaklad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulace, uniform, false, true)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulace, contours, true, true)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulace, Plain_uniform, false, false)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulace, Plain_contours, true, false)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
// the plain run at 10^4 takes minutes (about ten, uniform): only with FLORVANE_BENCH_PLAIN_LARGE set
const bool kPlnyVelky = [] {
    if (std::getenv("FLORVANE_BENCH_PLAIN_LARGE"))
        for (bool vrstevnice : {false, true})
            benchmark::RegisterBenchmark(vrstevnice ? "Triangulace/Plain_contours" : "Triangulace/Plain_uniform",
                                         [vrstevnice](benchmark::State& s) { Triangulace(s, vrstevnice, false); })
                ->Arg(10000)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();
BENCHMARK(VyskyNahodne)->Unit(benchmark::kMillisecond);
BENCHMARK(VyskyPoCare)->Unit(benchmark::kMillisecond);
BENCHMARK(PrurezTerenem)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(VykopyDvouTerenu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VykopyVejire)->Unit(benchmark::kMillisecond)->Iterations(1);
