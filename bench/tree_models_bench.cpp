// Tree models: the growth of the default definition and of one with 100,000
// attractors (each beside the plain nearest-node loop, which must give the
// same tree), the batch precomputation of 16 trees with 1 to 8 workers
// (baseline: 1 worker), and frames per second of 2,000 grown trees in the
// perspective view as models and as snapshots (baseline: the empty garden).
// The frames need a display with OpenGL (run it under xvfb-run); with
// FLORVANE_BENCH_SNIMKY set to a folder their last pictures are saved there.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>
#include <thread>

#include "bench/frame_picture.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/texture_catalogue.h"
#include "core/byte_utils.h"
#include "document/project.h"
#include "plantdb/plant_services.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/tree_snapshots.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "shell/builtin_textures.h"
#include "tests/support/plant_bank_fixture.h"
#include "plantlook/computed_tree_cache.h"
#include "view3d/project_3d_drawing.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_batch.h"
#include "plantlook/tree_model_habits.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

// The growth benchmarks turn a definition and this crown outline into a tree record, whose bytes
// serve for comparison, node counts and a digest. The batch benchmark runs the precomputation
// against temporary folders, and the frame benchmarks draw one shared forest on one shared
// off-screen surface. Folder settings, caches and drawing settings are global, so the order of the
// rows matters. The batch resets the folders that the forest sets only once, in its constructor,
// and so has to run before the frames. Each grid row has to run just before its plain counterpart.
tTvar Vejcita() {
    tTvar t;
    t.Pocet = 4;
    t.x = {40, 90, 100, 60, 0};
    t.y = {0, 20, 60, 80, 0};
    return t;
}

// Crown size and seed are fixed and both working objects are new on each call, so the search
// method is the only thing that differs between two calls with the same definition. The returned
// record can then be compared byte by byte.
QByteArray Vypestuj(const tModelStromuDefinice& d, bool mrizka) {
    tModelStromuJedinec j;
    tModelStromuPripravaJedince p;
    p.PouzitMrizku = mrizka;
    p.PripravCelyModel(d, j, Vejcita(), 0.7f, 1.0f, 1, {}, {});
    return j.Zaznam();
}

void Rust(benchmark::State& state, int atraktoru, bool mrizka) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(atraktoru);
    // Only the 100000 rows get these values; with 1000 attractors the definition keeps its own.
    if (atraktoru > 10000) {
        // a fine crown: the growth step and kill distance of a large tree
        d.SetPrirustek(0.004f);
        d.SetOdumreniMin(0.006f);
        d.SetOdumreniMax(0.008f);
        d.SetDosahMin(0.2f);
        d.SetDosahMax(0.4f);
    }
    QByteArray strom;
    for (auto _ : state) strom = Vypestuj(d, mrizka);
    // The node count is worked out from the record's length, taking 31 fixed bytes and 17 per
    // node: 1731 bytes give 100 nodes. It has to follow any change of the record's layout.
    state.counters["nodes"] = double((strom.size() - 31) / 17);
    // Keeps the last grid tree between calls for the plain run to compare with. The plain run must
    // therefore follow a grid run with the same attractor count; if no grid run came before, the
    // comparison is skipped.
    static QByteArray mrizkou;
    if (mrizka) mrizkou = strom;
    else if (!mrizkou.isEmpty() && mrizkou != strom) state.SkipWithError("the grid gave another tree than the plain loop");
}

void BM_RustVychoziDefinice(benchmark::State& s) { Rust(s, 1000, true); }
void BM_RustVychoziDefiniceProstaSmycka(benchmark::State& s) { Rust(s, 1000, false); }
void BM_Rust100000Atraktoru(benchmark::State& s) { Rust(s, 100000, true); }
void BM_Rust100000AtraktoruProstaSmycka(benchmark::State& s) { Rust(s, 100000, false); }

/// The first ten steps of the editor's largest count of attractors, every
/// one of them within reach of the whole crown and awake from the start:
/// each step moves them all from a node to its new child.
void BM_DesetKrokuCeleKoruny(benchmark::State& state) {
    tModelStromuDefinice d;
    d.SetAtraktoryPocet(100000);
    // The crown is 0.8 by 1, with a diagonal of about 1.28, so a reach of 2 spans it from any
    // node.
    d.SetDosahMin(2);
    d.SetDosahMax(2);
    d.SetAtraktoryProbuzeniPodil(0);
    for (auto _ : state) {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince p;
        int kroku = 0;
        // The last argument is the stop callback: it returns false on calls 1 to 10 and true on
        // the eleventh. The counter is declared inside the loop, so each iteration starts again
        // from zero.
        p.PripravCelyModel(d, j, Vejcita(), 0.8f, 1.0f, 7, {}, [&](bool&) { return ++kroku > 10; });
        benchmark::DoNotOptimize(p.PuvodniPocetUzlu);
    }
}

/// The digest of the default definition's tree (seed 1, ovoid crown 0.8 x 1),
/// which the tests of the debug build know: the same tree on both builds.
void BM_OtiskVychozihoStromu(benchmark::State& state) {
    tModelStromuDefinice d;
    QByteArray otisk;
    for (auto _ : state) {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince p;
        // The crown is 0.8 wide here and 0.7 in Vypestuj, so this digest does not belong to the
        // tree of the growth rows.
        p.PripravCelyModel(d, j, Vejcita(), 0.8f, 1.0f, 1, {}, {});
        otisk = Sha1OfBytes(j.Zaznam()).toHex();
    }
    state.SetLabel(otisk.toStdString());
}

void BM_DavkaStromu(benchmark::State& state) {
    const int vlaken = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        // The lambda refers to this iteration's temporary folder, so the setting has to be cleared
        // before the folder goes out of scope.
        SlozkyModeluStromu().SlozkaDat = [&] { return data.path() + QLatin1Char('/'); };
        ModelyStromuDefiniceCache().Clear();
        std::vector<tDrevina> rostliny;
        tModelStromuDefinice d;
        for (uint16_t c = 1; c <= 16; ++c) {
            tDrevina r = TestPlant(c, 0, "Tilia cordata");
            // The widths run from 640 for the first plant to 1240 for the sixteenth, so no two
            // plants are alike.
            r.Cha.Vyska = 1600, r.Cha.Sirka = int16_t(600 + 40 * c);
            r.Cha.Koruna = Vejcita();
            rostliny.push_back(r);
            // The file name takes the two plant numbers in the opposite order to TestPlant: plant
            // (5, 0) is stored under (0, 5).
            d.UlozDoSouboru(data.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(0, c));
        }
        tPripravaModeluStromu::tZdroje z;
        z.PocetRostlin = [&] { return int(rostliny.size()); };
        z.Rostlina = [&](int i, tDrevina& r) {
            r = rostliny[i];
            return true;
        };
        // Reports 2^40 bytes free, so the result does not depend on the disk of the machine.
        z.VolneMisto = [] { return std::optional<int64_t>(int64_t(1) << 40); };
        // Declared after the plant list and the folder, so it is destroyed before the data its
        // callbacks refer to.
        tPripravaModeluStromu p(std::move(z), vlaken, 1);
        state.ResumeTiming();
        // The calling thread then only polls once a millisecond until Krok returns false, which
        // can add about that much to the measured time.
        p.Start();
        while (p.Krok()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.PauseTiming();
        // A batch that made fewer new trees would look faster than it is, so the row is marked as
        // an error instead.
        if (p.PocetNovych != 16) state.SkipWithError("not every tree was computed");
        SlozkyModeluStromu() = {};
        ModelyStromuDefiniceCache().Clear();
        state.ResumeTiming();
    }
    state.counters["trees/s"] = benchmark::Counter(16.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// ---- frames ----

constexpr int kW = 1600, kH = 1000;

// The surface is created on the first call and kept. A failure is kept too: later calls return
// null again without another attempt, and each frame benchmark then skips itself.
tGlOffscreenSurface* Povrch() {
    static std::unique_ptr<tGlOffscreenSurface> p = [] {
        // QGuiApplication keeps references to argc and argv, so they must live as long as the
        // application does.
        static int argc = 1;
        static char name[] = "tree_models_bench";
        static char* argv[] = {name, nullptr};
        if (!qGuiApp) new QGuiApplication(argc, argv);
        QSurfaceFormat f;
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        auto s = std::make_unique<tGlOffscreenSurface>();
        if (!s->Create({kW, kH}, f, nullptr)) s.reset();
        return s;
    }();
    return p.get();
}

/// The plant elements' databank (without it no plant is drawn).
struct tSluzbyLesa : iSluzbyRostlin {
    const tDreviny* b = nullptr;
    const tDreviny* Banka() const override { return b; }
};

// Global settings receive pointers to members of this object and lambdas that capture it, so it
// must stay at one address while frames are drawn; Les() holds it as a static. The folders are
// declared first and so are removed last, after the databank and the projects.
struct tLes {
    QTemporaryDir dir, data, zaklad;
    tSluzbyLesa sluzby;
    std::unique_ptr<tDreviny> banka;
    tProjekt plna, prazdna;
    tLes() {
        NastaveniTextur().SlozkaTextur = QStringLiteral(FLORVANE_BASE_DIR "/Textury/");
        NaplnVestaveneTextury();
        SlozkyModeluStromu().SlozkaDat = [this] { return data.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return zaklad.path() + QLatin1Char('/'); };
        const auto zvyky = NactiZvykyModeluStromu(QStringLiteral(FLORVANE_BASE_DIR "/../../resources/treemodels/habits.tsv"));
        zvyky.at(QStringLiteral("broadleaf"))
            .UlozDoSouboru(zaklad.path() + QStringLiteral("/Modely00/") + tModelStromuDefinice::NazevSouboruSModelem(1, 1));
        tDrevina d = TestPlant(1, 1, "Tilia cordata");
        d.Cha.Vyska = 1400, d.Cha.Sirka = 900, d.Cha.Vek = 20;
        d.Cha.Rust.fill(100);
        d.Cha.Koruna = Vejcita();
        d.Cha.kListy.fill(71);
        d.Cha.Kura = 240;
        const QString soubor = dir.filePath(QStringLiteral("Dreviny.dat"));
        // The databank is read from a file, so the file has to be written before the tDreviny
        // object is built on its path.
        WriteTestFile(soubor, TestBankBytes({d}));
        banka = std::make_unique<tDreviny>(soubor);
        InstalujRostlinneSluzbyProjektu(banka.get());
        sluzby.b = banka.get();
        InstalujSluzbyRostlin(&sluzby);
        InstalujSluzby3D(false);
        // Both projects get the same sky, date and plant style, so the rows differ by the trees
        // and not by the scene around them.
        for (tProjekt* p : {&plna, &prazdna}) {
            p->Vykres.OblohaTyp = 0;
            p->Vykres.AktMesic = 6, p->Vykres.AktDen = 21;
            p->Vykres.KreslitSolitery = tKresleniRostlin::kr_3dModely;
        }
        bool ok = false;
        for (int i = 0; i < 2000; ++i) {
            auto* t = new tRostlina(&plna);
            t->r->Rost = 0;
            // There are 40 rows of 50 trees, 4 apart in X and 5 in Y, with every other row shifted
            // by 2. Tree 51 is the second in the second row: X = -100 + 4 + 2 = -94 and Y = -95.
            t->X = -100 + (i % 50) * 4 + (i / 50 % 2) * 2;
            t->Y = -100 + (i / 50) * 5;
            plna.PridejPrvek(&plna.VsechnyPrvky, t, true, ok);
            t->Changed(tTypZmeny::chVlastnosti, 0, 0);  // its bounds, so the view does not cull it
        }
    }
};

tLes& Les() {
    static tLes l;
    return l;
}

void Snimek(benchmark::State& state, bool aPlna, int aSnimkyOd) {
    tGlOffscreenSurface* s = Povrch();
    if (!s) {
        state.SkipWithError("no OpenGL context on this display");
        return;
    }
    s->MakeCurrent();
    tProjekt& pr = aPlna ? Les().plna : Les().prazdna;
    // Both settings are global and keep the values of the previous row, so they are set on every
    // call. A threshold of 0 gives the row with models only.
    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = aSnimkyOd;
    NastaveniStromu3D().StinovaneMistoModeluOdVelikosti = 0;
    tParPerspektivaObj p;
    // The viewpoint is 10 before the first row of trees, which stands at Y = -100.
    p.StredX = 0, p.StredY = -110, p.StredZ = 1.7;
    p.Otoceni = 0;
    p.SetZornyUhel(60);
    tPlatno k;
    k.Projekt = &pr;
    PrepocitejPerspektivu(pr, p);
    NastavPlatno3D(k, p);
    const QRect r(0, 0, kW, kH);
    bool prerusil = false;
    Prekresli_GL_Persp(pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);  // grows and renders what is missing
    for (auto _ : state) {
        Prekresli_GL_Persp(pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        // Waits until the drawing is finished; otherwise the loop would time only the issuing of
        // commands.
        glFinish();
    }
    // Saved after the loop, so the picture is not part of the measured time.
    UlozSnimekSceny(!aPlna ? "stromy_prazdna_zahrada" : aSnimkyOd ? "stromy_se_snimky" : "stromy_jen_modely", kW, kH);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // These three counts come from caches shared by the whole process, so they can include entries
    // left by earlier rows.
    state.counters["trees"] = ModelyStromuJedinecCache().Pocet();
    state.counters["snapshots"] = SnapshotCache().Pocet();
    state.counters["definitions"] = ModelyStromuDefiniceCache().Pocet();
}

void BM_StromyPrazdnaZahrada(benchmark::State& s) { Snimek(s, false, 384); }
void BM_StromySeSnimky(benchmark::State& s) { Snimek(s, true, 384); }
void BM_StromyJenModely(benchmark::State& s) { Snimek(s, true, 0); }

}  // namespace

// Benchmarks run in the order of registration, which puts each grid row before its plain row and
// the batch before the frames.
BENCHMARK(BM_RustVychoziDefinice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RustVychoziDefiniceProstaSmycka)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rust100000Atraktoru)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Rust100000AtraktoruProstaSmycka)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DesetKrokuCeleKoruny)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OtiskVychozihoStromu)->Unit(benchmark::kMillisecond)->Iterations(1);
// The trees are computed on worker threads, so wall time is measured; the processor time of the
// waiting main thread would say little.
BENCHMARK(BM_DavkaStromu)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StromyPrazdnaZahrada)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StromySeSnimky)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StromyJenModely)->Unit(benchmark::kMillisecond)->UseRealTime();
