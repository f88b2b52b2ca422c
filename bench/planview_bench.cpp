// The plan view on a plan of 100,000 real elements (drawn lines, free texts,
// garden paths and paved areas on a grid, 4 m apart): a click that selects
// (right press and release on an element), a mouse move over the plan with
// nothing selected (the cursor follows what a press would do), one step of
// dragging a selected element, and a full redraw of the scene at 1920 x 1080
// through the painter back-end, zoomed in (1:100) and with the whole plan in
// view; and the same plan read back from its project record in memory.
// A second plan of 100,000 plants on the same grid (single plants and
// perennials, a quarter of them with a placed number label, and planting
// groups) gives the click on a plant and the click between them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <memory>

#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/stream.h"
#include "document/project.h"
#include "document/project_services.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/path.h"
#include "elements/built/paved_area.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "planview/drawing_services.h"
#include "planview/drag_state.h"
#include "planview/project_view_adapter.h"
#include "planview/view.h"
#include "planview/view_settings_config.h"
#include "plantdb/project_plant_services.h"

namespace {

constexpr int kPrvku = 100000;
constexpr int kSloupcu = 400;
constexpr double kKrok = 4;

/// The plan point of grid cell i.
void Bunka(int i, double& x, double& y) {
    x = (i % kSloupcu) * kKrok;
    y = (i / kSloupcu) * kKrok;
}

/// The element of grid cell i of the plan of real kinds at its point.
tObjektQv* PrvekPlanu(tProjekt* pr, int i, double x, double y) {
    tObjektQv* e = nullptr;
    switch (i % 4) {
        case 0: {
            auto* u = new tKresleniUsecka(pr);
            u->X = x;
            u->Y = y;
            u->ZacatekX = -1.5;
            u->KonecX = 1.5;
            u->KonecY = 1;
            e = u;
            break;
        }
        case 1: {
            auto* t = new tVolnyText(pr);
            t->X = x - 1;
            t->Y = y + 0.5;
            t->MaxSirka = 2.5;
            t->MaxVyska = 1;
            t->Text = QStringLiteral("Text %1").arg(i);
            t->Velikost = 0.4;
            e = t;
            break;
        }
        case 2: {
            auto* c = new tCesta(pr);
            const tVrchol v[5] = {{x - 1.5, y - 1, 0}, {x - 0.5, y, 0}, {x, y + 0.5, 0},
                                  {x + 0.8, y + 0.2, 0}, {x + 1.5, y + 1, 0}};
            c->OdstranCary();
            c->VytvorCaru(5, v, 0xF003);
            c->Sirka = 0.8;
            e = c;
            break;
        }
        default: {
            auto* a = new tZpevnenaPlocha(pr);
            a->X = x - 1;
            a->Y = y - 1;
            e = a;
            break;
        }
    }
    return e;
}

/// The plant of grid cell i of the plan of plants: a single plant, a
/// perennial, another single plant and a planting group (its 3 m outline).
tObjektQv* RostlinaPlanu(tProjekt* pr, int i, double x, double y) {
    switch (i % 4) {
        case 3: {
            auto* s = new tSkupina(pr);
            s->X = x;
            s->Y = y;
            s->NastavVychoziObrys();
            return s;
        }
        case 1: {
            auto* k = new tKvetina(pr);
            k->X = x;
            k->Y = y;
            return k;
        }
        default: {
            auto* r = new tRostlina(pr);
            r->X = x;
            r->Y = y;
            if (i % 8 == 2) {
                r->r->Par |= tRostlinaObj::kVynesenaKota;
                r->r->Kota.ProZapis().x2 = 1.2;
                r->r->Kota.ProZapis().y2 = 0.8;
            }
            return r;
        }
    }
}

/// The application and the element kinds, once for both plans.
void Aplikace() {
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char jmeno[] = "planview_bench";
        static char* argv[] = {jmeno, nullptr};
        auto a = std::make_unique<QGuiApplication>(argc, argv);
        InstalujPopisnePrvky();
        InstalujStavebniPrvky();
        InstalujPrvkyRostlin();
        InstalujSluzbyPudorysu();  // as at the program's start
        InstalujRostlinneSluzbyProjektu(nullptr);
        NastaveniPohledu().SirkaObrazovkyPx = 1920;
        return a;
    }();
}

struct tProstredi {
    explicit tProstredi(tObjektQv* (*aPrvek)(tProjekt*, int, double, double)) {
        Aplikace();
        P = std::make_unique<tProjekt>();
        for (int i = 0; i < kPrvku; ++i) {
            double x, y;
            Bunka(i, x, y);
            tObjektQv* e = aPrvek(P.get(), i, x, y);
            bool ok = false;
            P->PridejPrvek(&P->VsechnyPrvky, e, true, ok);
        }
        PP = std::make_unique<tProjektPohledu>(*P);
        O = std::make_unique<tPohled>(PP.get(), &P->VsechnyPrvky);
        O->SirkaPx = 1920;
        O->VyskaPx = 1080;
        Meritko(100, 800, 500);
    }
    /// Scale and centre of the view.
    void Meritko(double m, double x, double y) {
        O->Okno.Meritko = m;
        O->Platno.PosunX = x;
        O->Platno.PosunY = y;
        O->PrepocitejPlatno(false);
    }
    std::unique_ptr<tProjekt> P;
    std::unique_ptr<tProjektPohledu> PP;
    std::unique_ptr<tPohled> O;
};

tProstredi& Prostredi() {
    static tProstredi p(PrvekPlanu);
    return p;
}

tProstredi& ProstrediRostlin() {
    static tProstredi p(RostlinaPlanu);
    return p;
}

/// The plan point of an element of the kind (0 line, 1 text, 2 path, 3 paved
/// area) near the middle of the plan, right on its drawing.
void BodNaPrvku(int aDruh, int aKolikaty, double& x, double& y) {
    const int i = (kPrvku / 2 + 8 * aKolikaty) / 4 * 4 + aDruh;
    Bunka(i, x, y);
    switch (aDruh) {
        case 0: x += 0; y += 0.5; break;
        case 1: x -= 1; y += 0.2; break;
        case 2: x -= 0.5; break;
        default: x -= 1; y += 0.5; break;
    }
}

void BM_ClickSelect(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    int k = 0, vybrano = 0;
    for (auto _ : state) {
        double x, y;
        BodNaPrvku(k % 4, k % 64, x, y);
        ++k;
        o.MouseDown(o.UdalostVBode(x, y, Qt::RightButton, Qt::RightButton));
        o.MouseUp(o.UdalostVBode(x, y, Qt::RightButton, {}));
        vybrano += env.P->Vyber.Count();
    }
    state.counters["selected"] = double(vybrano) / double(state.iterations());
    env.PP->Deselect(&o);
}
BENCHMARK(BM_ClickSelect)->Unit(benchmark::kMillisecond);

/// A click on a plant of the plan of plants near its middle: on a single
/// plant's position, on a perennial's, on a labelled plant's, on a group's
/// outline.
void BM_ClickSelectPlant(benchmark::State& state) {
    tProstredi& env = ProstrediRostlin();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    int k = 0, vybrano = 0;
    for (auto _ : state) {
        const int druh = k % 4;
        const int i = (kPrvku / 2 + 8 * (k % 64)) / 8 * 8 + druh;  // cell 2 of eight is labelled
        ++k;
        double x, y;
        Bunka(i, x, y);
        if (druh == 3) x -= 1.5;
        o.MouseDown(o.UdalostVBode(x, y, Qt::RightButton, Qt::RightButton));
        o.MouseUp(o.UdalostVBode(x, y, Qt::RightButton, {}));
        vybrano += env.P->Vyber.Count();
    }
    state.counters["selected"] = double(vybrano) / double(state.iterations());
    env.PP->Deselect(&o);
}
BENCHMARK(BM_ClickSelectPlant)->Unit(benchmark::kMillisecond);

/// A click between the plants: nothing is hit.
void BM_ClickEmptyPlants(benchmark::State& state) {
    tProstredi& env = ProstrediRostlin();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    for (auto _ : state) {
        o.MouseDown(o.UdalostVBode(802, 502.2, Qt::RightButton, Qt::RightButton));
        o.MouseUp(o.UdalostVBode(802, 502.2, Qt::RightButton, {}));
    }
}
BENCHMARK(BM_ClickEmptyPlants)->Unit(benchmark::kMillisecond);

/// A point between the elements: nothing is hit, every element is tested.
void BM_ClickEmpty(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    for (auto _ : state) {
        o.MouseDown(o.UdalostVBode(802, 502.2, Qt::RightButton, Qt::RightButton));
        o.MouseUp(o.UdalostVBode(802, 502.2, Qt::RightButton, {}));
    }
}
BENCHMARK(BM_ClickEmpty)->Unit(benchmark::kMillisecond);

void BM_HoverNothingSelected(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    int k = 0;
    for (auto _ : state) {
        double x, y;
        BodNaPrvku(k % 4, k % 64, x, y);
        ++k;
        o.MouseMove(o.UdalostVBode(x + 0.01, y, Qt::NoButton, {}));
    }
}
BENCHMARK(BM_HoverNothingSelected)->Unit(benchmark::kMillisecond);

/// One element of each kind dragged by its drawing: every step moves it
/// and snaps the mouse point to the other elements.
void BM_DragStep(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tPohled& o = *env.O;
    const int druh = int(state.range(0));
    env.PP->Deselect(&o);
    double x, y;
    BodNaPrvku(druh, 3, x, y);
    o.MouseDown(o.UdalostVBode(x, y, Qt::RightButton, Qt::RightButton));
    o.MouseUp(o.UdalostVBode(x, y, Qt::RightButton, {}));
    if (env.P->Vyber.Count() != 1) {
        state.SkipWithError("nothing selected");
        return;
    }
    o.MouseDown(o.UdalostVBode(x, y, Qt::LeftButton, Qt::LeftButton));
    int k = 0;
    for (auto _ : state) {
        const double d = 0.3 + 0.05 * (k++ % 20);
        o.MouseMove(o.UdalostVBode(x + d, y + d, Qt::NoButton, Qt::LeftButton));
    }
    state.counters["dragging"] = Tazeni().Probiha();
    o.MouseUp(o.UdalostVBode(x, y, Qt::LeftButton, {}));
    env.PP->Undo(o);
    env.PP->Deselect(&o);
}
BENCHMARK(BM_DragStep)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

/// The scene as the view window draws it: every visible element, unselected
/// first, into a 1920 x 1080 image.
void Prekresli(tPohled& o, QImage& obraz) {
    tPlatno& Kde = o.Platno;
    Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&obraz, &Kde, obraz.rect()));
    tUniCanvas* c = Kde.UniCanvas;
    c->BeginDraw();
    c->Clear(0xFFFFFFFF);
    tProjektZaklad* zaklad = o.Projekt->Zaklad();
    for (int vybrane = 0; vybrane < 2; ++vybrane)
        for (int i = 0; i < o.Prvky->Count(); ++i) {
            tObjektQv* p = o.Prvky->Items(i);
            if (p->Sel == bool(vybrane) && p->JeViditelny(zaklad, nullptr)) p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
        }
    c->EndDraw();
    Kde.UvolniUniCanvas();
}

void BM_FullRedraw(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tPohled& o = *env.O;
    env.PP->Deselect(&o);
    // 1:100 shows 40 m of the plan; 1:5000 the whole 1600 x 1000 m.
    env.Meritko(double(state.range(0)), 800, 500);
    QImage obraz(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Prekresli(o, obraz);
    env.Meritko(100, 800, 500);
}
BENCHMARK(BM_FullRedraw)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The plan of real kinds (a quarter of them texts, each of which asks
/// for its font) read from its record in memory.
void BM_OpenPlan(benchmark::State& state) {
    tProstredi& env = Prostredi();
    tMemoryStream zaznam;
    env.P->Put(zaznam);
    for (auto _ : state) {
        auto p = std::make_unique<tProjekt>();
        zaznam.SetPosition(0);
        p->Get(zaznam, false);
        benchmark::DoNotOptimize(p->VsechnyPrvky.Count());
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(zaznam.Size()) / 1e6;
}
BENCHMARK(BM_OpenPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
