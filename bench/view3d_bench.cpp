// Frames of the perspective view at 1600 x 1000 off screen: a garden of
// 2,000 trees and 500 paved areas and paths (250 of each) on 200 x 200 m,
// with the sun's shadows off and on, beside the baseline of the same view of
// an empty garden (ground and sky only). Frames per second = 1 / time.
// Needs a display with OpenGL (run it under xvfb-run). With
// FLORVANE_BENCH_SNIMKY set to a folder, each scene's last frame is saved
// there as a PNG to look at.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/frame_picture.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/material.h"
#include "document/project.h"
#include "elements/built/path.h"
#include "elements/built/paved_area.h"
#include "plantdb/plant_services.h"
#include "elements/plants/single_plant.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "tests/support/plant_bank_fixture.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

constexpr int kW = 1600, kH = 1000;

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "view3d_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) new QGuiApplication(argc, argv);
}

tGlOffscreenSurface* Povrch() {
    static std::unique_ptr<tGlOffscreenSurface> p = [] {
        ZajistiAplikaci();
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
struct tSluzbyZahrady : iSluzbyRostlin {
    const tDreviny* b = nullptr;
    const tDreviny* Banka() const override { return b; }
};

/// A bank of one tree with a crown and the garden, made once.
struct tZahrada {
    QTemporaryDir dir;
    tSluzbyZahrady sluzby;
    std::unique_ptr<tDreviny> banka;
    tProjekt plna, prazdna;

    tZahrada() {
        tDrevina d = TestPlant(1, 1, "Tilia cordata");
        d.Cha.Vyska = 1400, d.Cha.Sirka = 900, d.Cha.Vek = 20;
        d.Cha.Rust.fill(100);
        d.Cha.Koruna.Pocet = 3;
        d.Cha.Koruna.x = {50, 100, 60, 0, 0};
        d.Cha.Koruna.y = {0, 40, 85, 0, 0};
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        const QString soubor = dir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(soubor, TestBankBytes({d}));
        banka = std::make_unique<tDreviny>(soubor);
        InstalujRostlinneSluzbyProjektu(banka.get());
        sluzby.b = banka.get();
        InstalujSluzbyRostlin(&sluzby);
        InstalujSluzby3D(false);
        for (tProjekt* p : {&plna, &prazdna}) {
            p->Vykres.OblohaTyp = 0;
            p->Stiny = tStiny::Vychozi();
            p->Stiny.Cas.Hodiny = 16;
            p->Vykres.AktMesic = 6, p->Vykres.AktDen = 21;
        }
        bool ok = false;
        for (int i = 0; i < 2000; ++i) {
            auto* t = new tRostlina(&plna);
            t->r->Rost = 0;
            t->X = -100 + (i % 50) * 4 + (i / 50 % 2) * 2;
            t->Y = -100 + (i / 50) * 5;
            plna.PridejPrvek(&plna.VsechnyPrvky, t, true, ok);
            t->Changed(tTypZmeny::chVlastnosti, 0, 0);  // its bounds, so the view does not cull it
        }
        for (int i = 0; i < 250; ++i) {
            auto* a = new tZpevnenaPlocha(&plna);
            a->X = -95 + (i % 25) * 8;
            a->Y = -97.5 + (i / 25) * 20;
            a->Material->SetBarvaBgra(0xFFB8B0A0u, 0, 0);
            plna.PridejPrvek(&plna.VsechnyPrvky, a, true, ok);
            auto* c = new tCesta(&plna);
            const double y = -99 + (i / 25) * 20 + 2.5, x = -100 + (i % 25) * 8;
            const tVrchol osa[3] = {{x, y, 0}, {x + 3, y + 1, 0}, {x + 7, y, 0}};
            c->OdstranCary();
            c->VytvorCaru(3, osa, 0xF003);
            c->Sirka = 1.2;
            plna.PridejPrvek(&plna.VsechnyPrvky, c, true, ok);
        }
    }
};

tZahrada& Zahrada() {
    static tZahrada z;
    return z;
}

void Snimek(benchmark::State& state, bool aPlna, bool aStiny) {
    tGlOffscreenSurface* s = Povrch();
    if (!s) {
        state.SkipWithError("no OpenGL context on this display");
        return;
    }
    s->MakeCurrent();
    tProjekt& pr = aPlna ? Zahrada().plna : Zahrada().prazdna;
    pr.Stiny.Akt = aStiny;
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = -110, p.StredZ = 1.7;
    p.Otoceni = 0;
    p.SetZornyUhel(60);
    tPlatno k;
    k.Projekt = &pr;
    PrepocitejPerspektivu(pr, p);
    NastavPlatno3D(k, p);
    const QRect r(0, 0, kW, kH);
    for (auto _ : state) {
        bool prerusil = false;
        Prekresli_GL_Persp(pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        glFinish();
    }
    UlozSnimekSceny(!aPlna ? "prazdna_zahrada" : aStiny ? "se_stiny" : "bez_stinu", kW, kH);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PerspektivaPrazdnaZahrada(benchmark::State& state) { Snimek(state, false, false); }
void BM_PerspektivaBezStinu(benchmark::State& state) { Snimek(state, true, false); }
void BM_PerspektivaSeStiny(benchmark::State& state) { Snimek(state, true, true); }

}  // namespace

BENCHMARK(BM_PerspektivaPrazdnaZahrada)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaBezStinu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaSeStiny)->Unit(benchmark::kMillisecond)->UseRealTime();
