#pragma once
// The plan of a town park the large-plan benchmarks share: 100,000 or
// 1,000,000 mixed elements of the program's own kinds (trees, perennials,
// group plantings, flower beds, paths, paved areas, free texts, dimensions,
// drawn lines) spread at a density of 0.25 per square metre, made once and
// kept as a project file in the folder "florvane_large_plan_bench" of the
// temporary folder (the million takes a while to make; FLORVANE_BENCH_PLAN_FOLDER
// names a folder that keeps them between runs: empty it when the plans made
// here change). Its variant with row plantings has a row (an avenue, a free
// or a clipped hedge, climbers along a fence) in place of every tree,
// everything else where it was.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <random>

#include "bench/two_plant_bank.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/project.h"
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
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "platform/heap_settings.h"

inline void ZajistiAplikaciVelkehoPlanu() {
    static int argc = 1;
    static char name[] = "large_plan_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

/// Everything the plans share: the registered kinds, the bank (in a file of
/// the given name: a process that measures alongside the benchmark opens its
/// own, the bank being locked while open), the folder of the files.
struct tProstrediVelkehoPlanu {
    explicit tProstrediVelkehoPlanu(const QString& aBanka = QStringLiteral("Dreviny.dat")) {
        NastavHalduProgramu();
        ZajistiAplikaciVelkehoPlanu();
        InstalujPopisnePrvky();
        InstalujStavebniPrvky();
        InstalujPrvkyRostlin();
        Slozka = qEnvironmentVariableIsSet("FLORVANE_BENCH_PLAN_FOLDER") ? qEnvironmentVariable("FLORVANE_BENCH_PLAN_FOLDER")
                                                                      : fDocasna.path();
        const QString cesta = Slozka + QLatin1Char('/') + aBanka;
        ZapisBankuDvouRostlin(cesta);
        Sluzby.fBanka = std::make_unique<tDreviny>(cesta);
        InstalujSluzbyRostlin(&Sluzby);
        // the plans' table of plants writes each plant's record from the bank
        // and finds it there again on opening (without it every plant came
        // back as a record of no size, and the plans drew no crowns or hedges)
        InstalujRostlinneSluzbyProjektu(Sluzby.fBanka.get());
    }
    QTemporaryDir fDocasna;  // of this process alone
    QString Slozka;
    tSluzbyDvouRostlin Sluzby;
};

/// Side of the square plan for n elements: 0.25 elements per square metre.
inline double StranaPlanu(int n) { return std::sqrt(n / 0.25); }

/// A row planting of the plan with rows: the kind by i, an axis of three
/// vertices (two segments of 6 to 14 m, the middle one a curve point in
/// every third row), the hedges with marks of their single plants.
inline void NastavRadu(tRadovaVysadba& rada, int i, std::mt19937& rnd) {
    std::uniform_real_distribution<double> delka(6, 14), smer(0, 2 * M_PI);
    const double a = smer(rnd), b = a + smer(rnd) / 4 - M_PI / 4, d1 = delka(rnd), d2 = delka(rnd);
    const tVrchol v[3] = {{0, 0, 0},
                          {d1 * std::cos(a), d1 * std::sin(a), uint8_t((i / 10) % 3 == 0 ? 1 : 0)},
                          {d1 * std::cos(a) + d2 * std::cos(b), d1 * std::sin(a) + d2 * std::sin(b), 0}};
    rada.OdstranCary();
    rada.VytvorCaru(3, v, 0xF003);
    rada.Typ = uint8_t(1 + (i / 10 + i % 10) % 4);
    if (rada.Typ == 1) {
        rada.Spon = 800;  // an avenue of the bank's tree, 6 m wide
        return;
    }
    rada.Spon = 60;
    rada.r->OmezenaVyska = 300;  // a hedge 1.5 m wide
    rada.OmezSirka = 80;         // clipped to 0.8 m
    rada.JednotliveRostliny = int8_t(1 + (i / 40) % 6);
}

/// A new project of n mixed elements, the same for every run; with rows, a
/// row planting in place of every tree.
inline std::unique_ptr<tProjekt> VytvorPlan(int n, bool aRady = false) {
    auto pr = std::make_unique<tProjekt>();
    std::mt19937 rnd(11), rndRady(12);  // the rows' shapes leave the positions as in the plan without rows
    const double strana = StranaPlanu(n);
    std::uniform_real_distribution<double> poloha(0, strana), d(-3, 3);
    static const uint16_t kDruhy[10] = {kKodRostlina, kKodRostlina,      kKodRostlina,  kKodKvetina,
                                        kKodKvetina,  kKodSkupina,       kKodZahon,     kKodCesta,
                                        kKodVolnyText, kKodKresleniUsecka};
    bool ok = false;
    for (int i = 0; i < n; ++i) {
        uint16_t kod = kDruhy[i % 10];
        // every other path a paved area, every other drawn line a dimension
        if (kod == kKodCesta && (i / 10) % 2) kod = kKodZpevnenaPlocha;
        if (kod == kKodKresleniUsecka && (i / 10) % 2) kod = kKodKotaVykresu;
        if (aRady && kod == kKodRostlina) kod = kKodRadovaVysadba;
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, pr.get());
        e->VratitVychoziTvar();
        if (auto* rada = dynamic_cast<tRadovaVysadba*>(e.get())) {
            rada->r->Rost = 0;
            NastavRadu(*rada, i, rndRady);
        }
        if (auto* r = dynamic_cast<tRostlina*>(e.get())) r->r->Rost = 0;
        if (auto* k = dynamic_cast<tKvetina*>(e.get())) k->r->Rost = 1;
        if (auto* z = dynamic_cast<tZahon*>(e.get())) z->r->Rost = 1;
        if (auto* s = dynamic_cast<tSkupina*>(e.get())) s->r->Rost = 0;
        if (auto* t = dynamic_cast<tVolnyText*>(e.get())) t->Text = QStringLiteral("Tilia cordata %1").arg(i % 997);
        e->Move(poloha(rnd), poloha(rnd));
        tObjektQv* p = e.release();
        pr->PridejPrvek(&pr->VsechnyPrvky, p, true, ok);
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    return pr;
}

/// The file of the n-element plan in aSlozka (with rows: of its variant with
/// row plantings), made once and kept.
inline QString SouborVelkehoPlanu(const QString& aSlozka, int n, bool aRady = false) {
    const QString soubor = aSlozka + (aRady ? QStringLiteral("/PlanRady%1.prj") : QStringLiteral("/Plan%1.prj")).arg(n);
    if (!QFile::exists(soubor)) {
        auto pr = VytvorPlan(n, aRady);
        tMemoryStream s;
        pr->Put(s);
        QFile f(soubor + QStringLiteral(".tmp"));
        f.open(QIODevice::WriteOnly);
        f.write(s.Data());
        f.close();
        QFile::rename(soubor + QStringLiteral(".tmp"), soubor);
    }
    return soubor;
}
