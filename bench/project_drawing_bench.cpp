// A full redraw of a plan of 100,000 mixed simple elements (lines, hatched
// polygons, texts) into a 1920 x 1080 image through the project's 2D
// drawing, against the same primitives drawn with bare painter calls on
// device coordinates; and the time from a key press to the stop of that
// redraw when it runs as a view's interruptible job.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <chrono>
#include <random>
#include <vector>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/hatch_patterns.h"
#include "canvas/painter_canvas.h"
#include "document/area_hatching.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_drawing.h"

namespace {

// Draws one shared random plan in two ways, through the project's canvas and with plain QPainter
// calls, and also times how fast a key press stops the project's redraw. Projekt() creates the Qt
// application and the plan on first use; NastavPlatno() ties a canvas to an image, and Prekresli()
// runs a redraw that reaches the elements through their Zobraz methods. The plain version walks
// the same list and picks its calls by element class. Since the plan is shared, a benchmark that
// alters it has to put it back before returning.
constexpr int kW = 1920, kH = 1080;
// At this scale the image covers 1920 / 10 = 192 by 1080 / 10 = 108 plan metres, the same range
// the element positions are drawn from.
constexpr double kPx = 10;  // pixels per plan metre
constexpr int kPocet = 100000;

void ZajistiAplikaci() {
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of the call.
    static int argc = 1;
    static char name[] = "project_drawing_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        // Qt reads the platform name while the application is constructed, so the variable must be
        // set first; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

/// What every bench element shares: a colour and a ready box.
template <class tZaklad>
class tBenchPrvek : public tZaklad {
public:
    using tZaklad::tZaklad;
    TColor Barva = 0;
    double HowFar(double, double) override { return 0; }
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 60100; }
};

class tBenchCara : public tBenchPrvek<tPrvekPudorysu> {
public:
    using tBenchPrvek::tBenchPrvek;
    // Being relative, the end follows the start: with Konec = (3, -1), drawing at (10, 5) gives a
    // line to (13, 4).
    tVectorD2 Konec;  ///< relative to the position
    void Zobraz(tPlatno& Kde, double ax, double ay, double) override {
        Kde.UniCanvas->XXPen.SetColor(Barva);
        Kde.UniCanvas->Line(ax, ay, ax + Konec.X, ay + Konec.Y);
    }
    void PripravBBox2D() override {
        BBox2D.SetPoint(float(X), float(Y));
        // AddPoint widens the box from the start to the end, so the line may run in any direction,
        // also with a negative Konec.
        BBox2D.AddPoint(float(X + Konec.X), float(Y + Konec.Y));
        BBox2DState = tBoundingBoxState::bbsReady;
    }
};

class tBenchPlocha : public tBenchPrvek<tLomenice> {
public:
    using tBenchPrvek::tBenchPrvek;
    tSrafovaniVPudoryseObj Srafovani;
    // Ignores the position passed in and works from its own X and Y, unlike the line and the text.
    // It needs a first outline with at least five vertices, so VytvorCaru must have run before.
    void Zobraz(tPlatno& Kde, double, double, double) override {
        Kde.UniCanvas->XXPen.SetColor(Barva);
        // The hatching goes first so that the outline, drawn in colour 0, stays visible on top of
        // it.
        VykresliSrafy(Kde, 0, 0, &Srafovani);
        Kde.UniCanvas->XXPen.SetColor(0);
        const auto& v = Cary()[0].Vrcholy;
        tVectorD2 b[6];
        for (size_t i = 0; i < 5; ++i) b[i] = {X + v[i].xx, Y + v[i].yy};
        // The polyline does not close itself; the repeated first point supplies the fifth edge.
        b[5] = b[0];
        Kde.UniCanvas->PolyLine(b, 6);
    }
    void PripravBBox2D() override { PripravBBoxZCar2D(true); }
};

class tBenchText : public tBenchPrvek<tPrvekPudorysu> {
public:
    using tBenchPrvek::tBenchPrvek;
    QString Text;
    void Zobraz(tPlatno& Kde, double ax, double ay, double) override {
        tUniTextLayoutParams p;
        // At 10 pixels per metre the box is 100 by 20 pixels and the font 12 pixels, the sizes the
        // plain painter version uses. Changing one side means changing the other.
        p.x = ax, p.y = ay, p.BoxWidth = 10, p.BoxHeight = 2, p.FontSize = 1.2;
        p.FontFamily = QStringLiteral("Arial");
        p.Text = Text;
        // The layout is created anew on every draw, so its cost is part of the measured redraw;
        // without a layout nothing is drawn.
        if (auto l = Kde.UniCanvas->CreateTextLayout(p)) Kde.UniCanvas->DrawTextLayout(*l, Barva, 1);
    }
    void PripravBBox2D() override {
        // Has to match the box width and height given to the layout in Zobraz.
        BBox2D.SetRectangle_LeftTop(float(X), float(Y), 10, 2);
        BBox2DState = tBoundingBoxState::bbsReady;
    }
};

/// The plan: the same random primitives as the canvas benchmark.
tProjekt& Projekt() {
    // The lambda runs once, on the first call. The project is never deleted, so no element
    // destructors run at program exit.
    static tProjekt* p = [] {
        ZajistiAplikaci();
        auto* pr = new tProjekt;
        // The fixed seed repeats the plan from run to run. The order of the random calls below is
        // part of that: an added or moved call changes every later element.
        std::mt19937 rnd(42);
        std::uniform_real_distribution<double> x(0, kW / kPx), y(0, kH / kPx), d(-3, 3);
        const TColor barvy[4] = {0x000000, 0x0000C0, 0x008000, 0xC00000};
        for (int i = 0; i < kPocet; ++i) {
            // Of every ten elements, 0 to 5 are lines, 6 to 8 polygons and 9 a text, which makes
            // 60,000, 30,000 and 10,000 of them.
            const int k = i % 10;
            // The colour changes after every seven elements, so it does not keep step with the
            // element kind: i = 15 gives 15 / 7 = 2, the third colour.
            const TColor barva = barvy[(i / 7) % 4];
            const double cx = x(rnd), cy = y(rnd);
            tObjektQv* prvek;
            if (k < 6) {
                auto* c = new tBenchCara(pr);
                c->X = cx + d(rnd), c->Y = cy + d(rnd);
                // Picks an end point near the same centre and subtracts the start: with cx = 100,
                // a start at 98 and an end at 102.5 give Konec.X = 4.5. Both ends stay within 3 m
                // of the centre on each axis.
                c->Konec = {cx + d(rnd) - c->X, cy + d(rnd) - c->Y};
                c->Barva = barva;
                prvek = c;
            } else if (k < 9) {
                auto* p = new tBenchPlocha(pr);
                p->X = cx, p->Y = cy;
                tVrchol v[5];
                // Five independent random points, relative to X and Y, so a polygon may cross
                // itself.
                for (tVrchol& q : v) q = {d(rnd), d(rnd), 0};
                p->VytvorCaru(5, v, tTypCaryBit::Uzavrena);
                p->Srafovani.NastavPlnouBarvu(0xFFA0E0A0u, 1);
                p->Barva = barva;
                prvek = p;
            } else {
                auto* t = new tBenchText(pr);
                t->X = cx + d(rnd), t->Y = cy + d(rnd);
                // Only numbers ending in 9 get here, so there are 100 different texts, each used
                // 100 times.
                t->Text = QStringLiteral("Tilia %1").arg(i % 1000);
                t->Barva = barva;
                prvek = t;
            }
            pr->VsechnyPrvky.Add(prvek, true);
        }
        return pr;
    }();
    return *p;
}

void NastavPlatno(tPlatno& k, QImage& img) {
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = kPx;
    // Negative because plan y grows upwards and image y downwards. The scales are set before the
    // limits, which are worked out from them for the lower left and upper right image corners.
    k.fKY = -kPx;
    k.TransPrjXy(0, kH, k.LimX1, k.LimY1);
    k.TransPrjXy(kW, 0, k.LimX2, k.LimY2);
}

/// One full redraw as the view does it; true when interrupted.
bool Prekresli(tProjekt& P, tPlatno& k, QImage& img, bool smi) {
    bool prerusil = false;
    k.UniCanvas->BeginDraw();
    k.UniCanvas->Clear(0xFFFFFFFFu);
    P.PrekresliNove(&k, tCastiObrazu::coPozadi, img.rect(), smi, prerusil, nullptr, true, true, 0, true, false);
    // Runs after an interrupted redraw too, so that every BeginDraw has its EndDraw.
    k.UniCanvas->EndDraw();
    return prerusil;
}

/// Full redraws of the plan for the benchmark's iterations.
void MerPrekresleni(benchmark::State& state, tProjekt& P) {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    // The canvas is set up once for all iterations; each redraw starts by clearing the image, so
    // nothing builds up between them.
    NastavPlatno(k, img);
    for (auto _ : state) {
        Prekresli(P, k, img, false);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPocet);
}

void BM_ProjectRedraw(benchmark::State& state) { MerPrekresleni(state, Projekt()); }

void BM_BarePainterRedraw(benchmark::State& state) {
    // Comes first because it also creates the Qt application, which the QFont below depends on.
    tProjekt& P = Projekt();
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    // Same mapping as the project's canvas, with y turned over: plan point (5, 10) becomes pixel
    // (50, 1080 - 100) = (50, 980).
    auto dev = [](double x, double y) { return QPointF(x * kPx, kH - y * kPx); };
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    auto pero = [](TColor c) {
        QPen pen(QColor(RedOf(c), GreenOf(c), BlueOf(c)), 1);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    // The same colour as the solid fill given to the polygons in Projekt(), so both versions fill
    // alike.
    const QBrush vypln(QColor(0xA0, 0xE0, 0xA0));
    for (auto _ : state) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(img.rect(), Qt::white);
        p.setFont(f);
        for (tObjektQv* o : P.VsechnyPrvky) {
            if (auto* c = dynamic_cast<tBenchCara*>(o)) {
                p.setPen(pero(c->Barva));
                p.drawLine(dev(c->X, c->Y), dev(c->X + c->Konec.X, c->Y + c->Konec.Y));
            } else if (auto* pl = dynamic_cast<tBenchPlocha*>(o)) {
                const auto& v = pl->Cary()[0].Vrcholy;
                QPointF b[6];
                for (size_t i = 0; i < 5; ++i) b[i] = dev(pl->X + v[i].xx, pl->Y + v[i].yy);
                b[5] = b[0];
                p.setPen(Qt::NoPen);
                p.setBrush(vypln);
                // drawPolygon closes the shape itself and takes five points, while drawPolyline
                // below needs the sixth. The pen is off here so that the outline is drawn once.
                p.drawPolygon(b, 5, Qt::OddEvenFill);
                p.setBrush(Qt::NoBrush);
                p.setPen(pero(0));
                p.drawPolyline(b, 6);
            } else if (auto* t = dynamic_cast<tBenchText*>(o)) {
                p.setPen(pero(t->Barva));
                p.drawText(QRectF(dev(t->X, t->Y), QSizeF(100, 20)), Qt::AlignLeft | Qt::AlignTop, t->Text);
            }
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPocet);
}

/// The same plan with the polygons hatched by a crossed line pattern
/// instead of filled (no bare counterpart: the hatch lines are computed).
void BM_ProjectRedrawHatchPatterns(benchmark::State& state) {
    tProjekt& P = Projekt();
    // The benchmark library may call this function several times while it looks for an iteration
    // count, so the pattern is loaded only if it is not there yet.
    if (!SrafovaniSeznam().NajdiPodleJmena(QStringLiteral("BENCH")))
        SrafovaniSeznam().NactiDefinice({"*BENCH,crossed", "45, 0,0, 0,0.5", "135, 0,0, 0,0.5"},
                                        QStringLiteral("Bench"), 1, false);
    auto prepni = [&P](bool vzor) {
        for (tObjektQv* o : P.VsechnyPrvky)
            if (auto* pl = dynamic_cast<tBenchPlocha*>(o)) {
                pl->Srafovani.Typ = vzor ? tSrafovaniVPudoryseObj::kVzor : tSrafovaniVPudoryseObj::kPlne;
                pl->Srafovani.NazevSrafy = QStringLiteral("BENCH");
            }
    };
    prepni(true);
    MerPrekresleni(state, P);
    // The plan is shared and static: left on the pattern, the polygons would make any later
    // benchmark draw hatch lines. Only Typ is switched back; the pattern name stays set and the
    // solid fill returns.
    prepni(false);
}

/// The redraw runs as a view's job; another thread presses a key at a
/// different moment each time. Reported: milliseconds from the press to the
/// return of the stopped redraw.
void BM_KeyPressToStop(benchmark::State& state) {
    tProjekt& P = Projekt();
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    NastavPlatno(k, img);
    QObject okno;
    tUlohaKresleni uloha;
    // The canvas keeps a pointer into the job, through which the redraw learns of a stop, so the
    // job must outlive every redraw on this canvas.
    k.Preruseni = &uloha.Preruseni();
    using hodiny = std::chrono::steady_clock;
    // Written by the pressing thread and read by this one, hence atomic; 0 means no press yet in
    // this iteration.
    std::atomic<int64_t> stisk{0};
    double soucet = 0, nejvic = 0;
    int pocet = 0, i = 0;
    for (auto _ : state) {
        stisk = 0;
        // Gives delays from 20 to 79 ms: 20, 27, 34 and so on, wrapping at i = 9 to 20 + 63 % 60 =
        // 23. As 7 and 60 share no factor, the 30 iterations all get different delays.
        const int zpozdeniMs = 20 + (i++ * 7) % 60;
        std::unique_ptr<QThread> t(QThread::create([&] {
            QThread::msleep(zpozdeniMs);
            // The time is taken before the event is posted, so the result includes the event's way
            // through the queue.
            stisk = hodiny::now().time_since_epoch().count();
            QCoreApplication::postEvent(&okno, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        }));
        t->start();
        bool prerusil = false;
        hodiny::time_point konec;
        uloha.Kresli = [&](tPreruseniKresleni&) {
            prerusil = Prekresli(P, k, img, true);
            konec = hodiny::now();
            return false;  // no restart here: one stop per iteration
        };
        QEventLoop smycka;
        uloha.Hotovo = [&] { smycka.quit(); };
        uloha.Spust();
        smycka.exec();
        // The thread uses this iteration's variables by reference and must end before they go.
        // Waiting also makes sure the press is already posted, so the next line can remove it and
        // it cannot stop the following iteration's redraw.
        t->wait();
        QCoreApplication::processEvents();  // the press, handed over after the stop
        // A redraw that finished before the press has no stopping time and is left out of the mean
        // and the maximum.
        if (prerusil && stisk != 0) {
            const double ms =
                std::chrono::duration<double, std::milli>(konec.time_since_epoch() - hodiny::duration(stisk.load()))
                    .count();
            soucet += ms;
            nejvic = std::max(nejvic, ms);
            ++pocet;
        }
    }
    // With no stopped redraw the mean is -1, which cannot be mistaken for a very quick stop; the
    // maximum then stays 0.
    state.counters["stop_ms_mean"] = pocet ? soucet / pocet : -1;
    state.counters["stop_ms_max"] = nejvic;
    state.counters["stopped"] = pocet;
}

}  // namespace

BENCHMARK(BM_ProjectRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BarePainterRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ProjectRedrawHatchPatterns)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_KeyPressToStop)->Unit(benchmark::kMillisecond)->Iterations(30);
