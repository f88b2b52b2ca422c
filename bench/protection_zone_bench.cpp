// Plant elements added to a plan one by one, as an import of surveyed trees
// adds them (each added to the plan's list and told it moved, which checks a
// plant against the protective zones of the utility lines near it): 10,000
// or 100,000 trees, perennials, shrub groups, flower beds and hedges at the
// density of the town park of the large-plan benchmarks
// (bench/large_plan_file.h), in a plan that holds a utility line per 1,000
// of them. The elements come in the order of a survey (strips across the
// plan) or in a random one.
//
// Each run carries its baseline: the same adds into the same plan with the
// drawing's marking of faulty plants off, so that no plant is checked
// ("baseline_us"), and the ratio of the two. "us_per_element" is the time
// of one add with the check on; "faulty" counts the plants the check found
// in a zone (the same every run).
//
// Also the imported plants duplicated at once (as a paste of many plants
// brings them), against the same duplication with the check off, and a
// utility line moved in the plan the import made, which checks again the
// plants near where it was and where it is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "bench/large_plan_file.h"
#include "document/project_clipboard.h"
#include "elements/plants/row_planting.h"
#include "irrigation/utility_line.h"

namespace {

tProstrediVelkehoPlanu& Prostredi() {
    static tProstrediVelkehoPlanu p(QStringLiteral("DrevinyPasma.dat"));
    return p;
}

/// A plan of the park's size for n elements holding only its utility lines
/// (one per 1,000 elements, 40 to 120 m long, of every kind), and the n
/// elements to add to it in the given order.
struct tImport {
    std::unique_ptr<tProjekt> pr;
    std::vector<std::unique_ptr<tObjektQv>> prvky;
};

tImport PripravImport(int n, bool aNahodne, bool aKontrola) {
    tImport im;
    im.pr = std::make_unique<tProjekt>();
    tProjekt& pr = *im.pr;
    pr.Vykres.OdlisitChybne = aKontrola;
    const double strana = StranaPlanu(n);
    std::mt19937 rnd(23);
    std::uniform_real_distribution<double> poloha(0, strana), delka(40, 120), uhel(0, 6.283);
    bool ok = false;
    for (int i = 0; i < std::max(n / 1000, 1); ++i) {
        auto* s = new tIngSite(&pr);
        s->OdstranCary();
        const double d = delka(rnd), u = uhel(rnd);
        const tVrchol osa[3] = {{0, 0, 0}, {d / 2 * std::cos(u), d / 2 * std::sin(u), 0}, {d * std::cos(u), d * std::sin(u) + 5, 0}};
        s->VytvorCaru(3, osa, 0xF001);
        s->Typ = uint8_t(1 + i % 7);
        s->Move(poloha(rnd), poloha(rnd));
        pr.PridejPrvek(&pr.VsechnyPrvky, s, true, ok);
        s->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    // What an import or a paste of a planting plan brings: trees, perennials,
    // shrub groups, flower beds and hedges.
    static const uint16_t kDruhy[10] = {kKodRostlina, kKodRostlina, kKodRostlina, kKodRostlina, kKodRostlina,
                                        kKodKvetina,  kKodKvetina,  kKodSkupina,  kKodZahon,    kKodRadovaVysadba};
    struct tMisto {
        double x, y;
    };
    std::vector<tMisto> mista(static_cast<size_t>(n));
    for (tMisto& m : mista) m = {poloha(rnd), poloha(rnd)};
    if (!aNahodne) {
        // strips 20 m wide, each walked along x
        std::sort(mista.begin(), mista.end(), [](const tMisto& a, const tMisto& b) {
            const int pa = int(a.y / 20), pb = int(b.y / 20);
            return pa != pb ? pa < pb : a.x < b.x;
        });
    }
    im.prvky.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kDruhy[i % 10], &pr);
        e->VratitVychoziTvar();
        if (auto* r = dynamic_cast<tRostlina*>(e.get())) r->r->Rost = 0;
        if (auto* k = dynamic_cast<tKvetina*>(e.get())) k->r->Rost = 1;
        if (auto* z = dynamic_cast<tZahon*>(e.get())) z->r->Rost = 1;
        if (auto* s = dynamic_cast<tSkupina*>(e.get())) s->r->Rost = 0;
        if (auto* h = dynamic_cast<tRadovaVysadba*>(e.get())) h->r->Rost = 0;
        e->Move(mista[size_t(i)].x, mista[size_t(i)].y);
        im.prvky.push_back(std::move(e));
    }
    return im;
}

/// Adds the elements one by one as the import does; seconds taken.
double Pridej(tImport& im) {
    tProjekt& pr = *im.pr;
    bool ok = false;
    const auto t0 = std::chrono::steady_clock::now();
    for (std::unique_ptr<tObjektQv>& e : im.prvky) {
        tObjektQv* p = e.release();
        pr.PridejPrvek(&pr.VsechnyPrvky, p, true, ok);
        p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int Chybnych(const tProjekt& pr) {
    int n = 0;
    for (const tObjektQv* p : pr.VsechnyPrvky)
        if (const auto* c = dynamic_cast<const tRostlinneCasti*>(p); c && (c->r->Par & tRostlinaObj::kKontrolaSelhala))
            ++n;
    return n;
}

/// aKrok timed with the check on, beside the same with the check off, on
/// the plan of n elements in the order given (aPoImportu: once they were
/// added one by one): each time per element, their ratio and the faulty
/// plants the check found.
void Porovnej(benchmark::State& state, int n, bool aNahodne, double (*aKrok)(tImport&), bool aPoImportu) {
    Prostredi();
    double s = 0, zaklad = 0;
    int chybnych = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            tImport bez = PripravImport(n, aNahodne, false);
            if (aPoImportu) Pridej(bez);
            zaklad += aKrok(bez);
        }
        tImport im = PripravImport(n, aNahodne, true);
        if (aPoImportu) Pridej(im);
        state.ResumeTiming();
        s += aKrok(im);
        state.PauseTiming();
        chybnych = Chybnych(*im.pr);
        im.pr.reset();
        state.ResumeTiming();
    }
    const double it = double(state.iterations());
    state.counters["us_per_element"] = 1e6 * s / it / n;
    state.counters["baseline_us"] = 1e6 * zaklad / it / n;
    state.counters["ratio"] = s / zaklad;
    state.counters["faulty"] = chybnych;
}

void BM_AddElementsWithZoneCheck(benchmark::State& state) {
    Porovnej(state, int(state.range(0)), state.range(1) != 0, Pridej, false);
}
// arguments: elements, order (0 a survey's strips, 1 random)
BENCHMARK(BM_AddElementsWithZoneCheck)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The imported plants duplicated at once, as a paste brings many plants:
/// the copies go into the list together and each is told it was inserted
/// (and checked at its place). Its baseline: the same duplication with the
/// marking of faulty plants off.
double Zdvoj(tImport& im) {
    tProjekt& pr = *im.pr;
    pr.Vyber.Clear();
    for (tObjektQv* p : pr.VsechnyPrvky)
        if (!dynamic_cast<tIngSite*>(p)) pr.Vyber.Add(p, false);
    const auto t0 = std::chrono::steady_clock::now();
    pr.SchrankaProjektu().Duplikovat(nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DuplicatePlantsWithZoneCheck(benchmark::State& state) {
    Porovnej(state, int(state.range(0)), true, Zdvoj, true);
}
// (10,000 alone: the renaming of the copies' ids visits every copy for each
// of them, 0.04 ms per element at 10,000 and 1 ms at 100,000 with the check off)
BENCHMARK(BM_DuplicatePlantsWithZoneCheck)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A utility line moved in the plan the import made: the project checks
/// again the plants the plan's index finds near where the line was and where
/// it is, each against the lines near it. Its baseline: the check of the
/// whole plan's elements with the marking of faulty plants off
/// ("baseline_ms").
void BM_UtilityLineMovedChecksThePlan(benchmark::State& state) {
    Prostredi();
    const int n = int(state.range(0));
    tImport im = PripravImport(n, true, true);
    Pridej(im);
    tProjekt& pr = *im.pr;
    tIngSite* s = nullptr;
    for (tObjektQv* p : pr.VsechnyPrvky)
        if ((s = dynamic_cast<tIngSite*>(p))) break;
    double krok = 1;
    for (auto _ : state) {
        s->Move(s->X + krok, s->Y);
        krok = -krok;
        s->Changed(tTypZmeny::chPresun, 0, 0);
    }
    if (krok < 0) {
        // back where the import found it: the faults are the import's
        s->Move(s->X - 1, s->Y);
        s->Changed(tTypZmeny::chPresun, 0, 0);
    }
    state.counters["faulty"] = Chybnych(pr);
    pr.Vykres.OdlisitChybne = false;
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int kOpakovani = 5;
    for (int k = 0; k < kOpakovani; ++k) pr.ZkontrolujVsechnyPrvky();
    const double zaklad = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kOpakovani;
    state.counters["baseline_ms"] = 1e3 * zaklad;
    state.counters["lines"] = std::max(n / 1000, 1);
}
BENCHMARK(BM_UtilityLineMovedChecksThePlan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
