// An A0 sheet whose print area shows a plan of 10,000 drawn circles and
// lines, written as a PDF page at 600 dpi through the sheet's PDF output,
// against the same shapes drawn with bare painter calls onto a PDF page of
// the same size. Reports the file size and the process's peak memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <random>
#include <sys/resource.h>

#include "document/element_types.h"
#include "document/project.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/register_annotation_elements.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/pdf_export.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"

namespace {

constexpr int kPocet = 10000;
constexpr double kPlanM = 100;  // the plan is 100 x 140 m, at 1:120 it fills the A0 sheet

// QGuiApplication keeps references to argc and argv for its whole life, so both are static. The
// platform must be in the environment before the constructor reads it.
void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "layout_pdf_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// Linux gives ru_maxrss in KiB. It is the high-water mark of the whole process and never falls, so
// a benchmark that runs later reports at least the peak of those before it.
double PeakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Keeps each shape twice, as an element of the project and as bare numbers in Tvary, so that both
// benchmarks draw the same geometry. The fixed seed repeats it in every run.
struct tPlan {
    tProjekt Projekt;
    tRozvrzeniTisku* List = nullptr;
    std::vector<std::array<double, 4>> Tvary;  ///< x, y, r (0 for a line), length

    tPlan() {
        InstalujPopisnePrvky();
        InstalujPrvkyRozvrzeni();
        std::mt19937 g(7);
        std::uniform_real_distribution<double> x(1, kPlanM - 1), y(1, kPlanM * 1.4 - 1), r(0.2, 1.5);
        for (int i = 0; i < kPocet; ++i) {
            const double px = x(g), py = y(g), pr = r(g);
            if (i % 2) {
                auto* k = new tKresleniKruznice(&Projekt);
                k->X = px;
                k->Y = py;
                k->Polomer = pr;
                // Ids start at 10 and so stay clear of 5, the frame's id, which the print area
                // refers to.
                k->SetIdPrvku(i + 10);
                Projekt.VsechnyPrvky.Add(k, true);
                Tvary.push_back({px, py, pr, 0});
            } else {
                auto* c = new tKresleniUsecka(&Projekt);
                c->X = px;
                c->Y = py;
                c->ZacatekX = -pr;
                c->KonecX = pr;
                c->SetIdPrvku(i + 10);
                Projekt.VsechnyPrvky.Add(c, true);
                Tvary.push_back({px, py, 0, pr});
            }
        }
        auto* ramec = new tRamec(&Projekt);
        ramec->X = 0;
        ramec->Y = kPlanM * 1.4;
        ramec->Sirka = kPlanM;
        ramec->Vyska = kPlanM * 1.4;
        ramec->SetIdPrvku(5);
        Projekt.VsechnyPrvky.Add(ramec, true);
        List = new tRozvrzeniTisku(&Projekt);
        List->Sirka = 841 * kMm4;
        List->Vyska = 1189 * kMm4;
        auto* o = new tOblastTiskuVTisku(&Projekt);
        o->CisloRamce = 5;
        // At 1:120 the 100 x 140 m become about 833 x 1167 mm, just inside the sheet's 841 x 1189
        // mm.
        o->Meritko = 120;
        o->X = -400;
        o->Y = 580;
        List->Prvky.Add(o, true);
        Projekt.Rozvrzeni.Add(List, true);
    }
};

tPlan& Plan() {
    static tPlan p;
    return p;
}

void BM_ListA0DoPdf600Dpi(benchmark::State& state) {
    ZajistiAplikaci();
    tPlan& p = Plan();
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("a0.pdf"));
    tMoznostiExportuPdf m;
    m.vyb_PouzitRozliseni = int(state.range(0));
    for (auto _ : state) {
        QString chyba;
        // Each pass overwrites the same file, so the size reported below is that of the last one.
        if (!ZapisRozvrzeniDoPdf(soubor, {p.List}, &p.Projekt, m, chyba))
            state.SkipWithError(chyba.toUtf8().constData());
    }
    state.counters["soubor_MiB"] = QFileInfo(soubor).size() / 1048576.0;
    state.counters["spicka_MiB"] = PeakMiB();
}
BENCHMARK(BM_ListA0DoPdf600Dpi)->Arg(600)->Arg(2400)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HolyMalirDoPdf(benchmark::State& state) {
    ZajistiAplikaci();
    tPlan& p = Plan();
    for (auto _ : state) {
        QByteArray data;
        QBuffer b(&data);
        b.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&b);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A0));
        QPainter malir(&pdf);
        // A plan metre is 8.33 mm on paper at 23.6 pixels a millimetre, so k is about 196.85.
        const double k = 600 / 25.4 * 1000 / 120;  // pixels a plan metre
        for (const auto& t : p.Tvary) {
            // Plan y grows upwards, page y downwards: y = 139 lands 1 m, about 197 pixels, below
            // the top.
            const QPointF s(t[0] * k, (kPlanM * 1.4 - t[1]) * k);
            // A radius of 0 marks a line; circles start at 0.2, so the two stay distinct.
            if (t[2] > 0)
                malir.drawEllipse(s, t[2] * k, t[2] * k);
            else
                malir.drawLine(s - QPointF(t[3] * k, 0), s + QPointF(t[3] * k, 0));
        }
        // Ending the painter completes the PDF, so data has its final size when it is read.
        malir.end();
        benchmark::DoNotOptimize(data.size());
    }
    state.counters["spicka_MiB"] = PeakMiB();
}
BENCHMARK(BM_HolyMalirDoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
