// A full redraw of 100,000 mixed simple primitives (lines, polygons, texts)
// into a 1920 x 1080 image: through the drawing target and the painter
// canvas, as elements draw, and with bare painter calls on device
// coordinates computed the same way. The ratio of the two is the cost of the
// canvas layer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kPx = 10;  // pixels per plan metre

// All kinds share one record: a line uses the first two points, a polygon all five, and a text the
// first as its anchor. The string stays empty except for texts.
struct tPrimitiva {
    enum tDruh { Usecka, Mnohouhelnik, Text } druh;
    TColor barva;
    tVectorD2 body[5];
    QString text;
};

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        // Must be set before the application is constructed, because Qt picks its platform plugin
        // there. With the offscreen one no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// The fixed seed and the single shared list give both benchmarks identical input, without which
// their ratio would mean nothing.
const std::vector<tPrimitiva>& Primitivy() {
    static const std::vector<tPrimitiva> p = [] {
        std::mt19937 rnd(42);
        // Centres fall anywhere in the 192 x 108 m view and each vertex lies up to 3 m (30 px)
        // from its centre, so shapes near an edge can reach outside the image.
        std::uniform_real_distribution<double> x(0, kW / kPx), y(0, kH / kPx), d(-3, 3);
        const TColor barvy[4] = {0x000000, 0x0000C0, 0x008000, 0xC00000};
        std::vector<tPrimitiva> v(100000);
        for (size_t i = 0; i < v.size(); ++i) {
            tPrimitiva& q = v[i];
            const int k = int(i % 10);
            // Of every ten primitives six are lines, three polygons and one a text: 60,000, 30,000
            // and 10,000 in all.
            q.druh = k < 6 ? tPrimitiva::Usecka : (k < 9 ? tPrimitiva::Mnohouhelnik : tPrimitiva::Text);
            // The colour holds for seven primitives in a row: 0 to 6 take the first, 7 to 13 the
            // second, and 28 returns to the first.
            q.barva = barvy[(i / 7) % 4];
            const double cx = x(rnd), cy = y(rnd);
            // Braces guarantee left to right evaluation, so x takes its random number before y.
            for (tVectorD2& b : q.body) b = {cx + d(rnd), cy + d(rnd)};
            // Texts sit only at indices ending in 9, so the remainder takes 100 values (9, 19 to
            // 999) and each string occurs 100 times.
            if (q.druh == tPrimitiva::Text) q.text = QStringLiteral("Tilia %1").arg(i % 1000);
        }
        return v;
    }();
    return p;
}

void BM_CanvasRedraw(benchmark::State& state) {
    ZajistiAplikaci();
    const auto& prim = Primitivy();
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = kPx;
    // Negative because plan y grows upwards while device y grows downwards.
    k.fKY = -kPx;
    // Done after both scales are set, as the conversion depends on them. The bottom left pixel
    // gives the lower limits and the top right one the upper.
    k.TransPrjXy(0, kH, k.LimX1, k.LimY1);
    k.TransPrjXy(kW, 0, k.LimX2, k.LimY2);
    tUniCanvas& cv = *k.UniCanvas;
    for (auto _ : state) {
        cv.BeginDraw();
        cv.Clear(0xFFFFFFFFu);
        cv.Brush.SetColor(0xA0E0A0);
        for (const tPrimitiva& q : prim) {
            cv.XXPen.SetColor(q.barva);
            switch (q.druh) {
                case tPrimitiva::Usecka: cv.Line(q.body[0].X, q.body[0].Y, q.body[1].X, q.body[1].Y); break;
                case tPrimitiva::Mnohouhelnik: cv.Polygon(q.body, 5); break;
                case tPrimitiva::Text: {
                    tUniTextLayoutParams p;
                    // In pixels this is a 100 x 20 box with 12 px type, the same figures the bare
                    // painter version uses.
                    p.x = q.body[0].X, p.y = q.body[0].Y, p.BoxWidth = 10, p.BoxHeight = 2, p.FontSize = 1.2;
                    p.FontFamily = QStringLiteral("Arial");
                    p.Text = q.text;
                    // The layout is built anew for each text in each redraw, so its cost is part
                    // of the result; a null layout is skipped.
                    if (auto l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, q.barva, 1);
                    break;
                }
            }
        }
        cv.EndDraw();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(prim.size()));
}

void BM_BarePainterRedraw(benchmark::State& state) {
    ZajistiAplikaci();
    const auto& prim = Primitivy();
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    // Plan to device by hand: (96, 54) becomes (960, 540), and the origin lands at the bottom
    // left, (0, 1080).
    auto dev = [](const tVectorD2& b) { return QPointF(b.X * kPx, kH - b.Y * kPx); };
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    for (auto _ : state) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(img.rect(), Qt::white);
        p.setBrush(QColor(0xA0, 0xE0, 0xA0));
        p.setFont(f);
        // No primitive has this colour, so the first one always sets the pen. After that the pen
        // is rebuilt only when the colour changes, once in seven primitives.
        TColor barva = -1;
        for (const tPrimitiva& q : prim) {
            if (q.barva != barva) {
                barva = q.barva;
                QPen pen(QColor(RedOf(barva), GreenOf(barva), BlueOf(barva)), 1);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                p.setPen(pen);
            }
            switch (q.druh) {
                case tPrimitiva::Usecka: p.drawLine(dev(q.body[0]), dev(q.body[1])); break;
                case tPrimitiva::Mnohouhelnik: {
                    QPointF b[5];
                    for (int i = 0; i < 5; ++i) b[i] = dev(q.body[i]);
                    p.drawPolygon(b, 5, Qt::OddEvenFill);
                    break;
                }
                case tPrimitiva::Text:
                    p.drawText(QRectF(dev(q.body[0]), QSizeF(100, 20)), Qt::AlignLeft | Qt::AlignTop, q.text);
                    break;
            }
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    // Counted in primitives, as in the canvas version, so the two rates can be divided directly.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(prim.size()));
}

}  // namespace

BENCHMARK(BM_CanvasRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BarePainterRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);
