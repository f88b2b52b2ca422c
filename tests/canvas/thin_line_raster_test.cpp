// Thin solid lines written straight into a picture: the pixels the painter
// makes for the same lines, to a level of a channel, over a table of lines
// (no length, a third of a pixel, a pixel, long; every direction; ends on
// pixel centres, on pixel edges and between; cut by the picture's edge and
// by a clip rectangle; opaque and translucent colours on premultiplied and
// opaque pictures; flat and round caps). What the straight way cannot do as
// the painter does goes to the painter: other devices and formats,
// transforms, clips of a path, wide, dashed or gradient pens; and through
// the canvas, drawn directly or in bands, a polygonal clip keeps the lines
// inside it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "canvas/thin_line_raster.h"
#include "support/band_comparison.h"
#include "support/painter_picture_target.h"

namespace {

/// The largest difference of a channel between two 32-bit pictures of one size.
int NejvetsiRozdil(const QImage& a, const QImage& b) {
    int m = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* u = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* v = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (u[x] != v[x])
                for (int k = 0; k < 32; k += 8)
                    m = std::max(m, std::abs(int(u[x] >> k & 0xff) - int(v[x] >> k & 0xff)));
    }
    return m;
}

/// The lines of the table, in a picture of 40 x 30 pixels.
std::vector<QLineF> TabulkaCar() {
    std::vector<QLineF> cary;
    const QPointF zacatky[] = {{12.5, 14.5}, {12, 14}, {12.37, 14.81}, {12.5, 14}};  // centre, corner, between, edge
    const double delky[] = {0.3, 1, 6.75, 17};
    for (const QPointF& z : zacatky) {
        cary.emplace_back(z, z);        // no length: a whole pixel
        for (int u = 0; u < 32; ++u) {  // every 11.25 degrees: level, steep, both diagonals, every octant
            const double uhel = u * std::numbers::pi / 16;
            for (double d : delky) cary.emplace_back(z, z + d * QPointF(std::cos(uhel), std::sin(uhel)));
        }
    }
    // ends that the painter takes for one point, and ones a step apart
    cary.emplace_back(20.2, 10.7, 20.2 + 8e-13, 10.7 - 2e-13);
    cary.emplace_back(20.2, 10.7, 20.2 + 3e-12, 10.7);
    cary.emplace_back(20.3, 10.7, 20.31, 10.71);
    // cut by the picture's edges, along them and out of it on both sides
    cary.emplace_back(-3.2, 5.3, 9.6, 7.1);
    cary.emplace_back(35.5, -2.25, 41.75, 12.6);
    cary.emplace_back(0, 0, 40, 30);
    cary.emplace_back(0, 0.5, 40, 0.5);
    cary.emplace_back(39.5, -1, 39.5, 31);
    cary.emplace_back(7.4, 28.9, 11.2, 33.6);
    // across the clip rectangle's edges (5, 4)-(34, 25)
    cary.emplace_back(2.3, 10.6, 8.8, 11.9);
    cary.emplace_back(30.1, 20.2, 37.4, 27.7);
    cary.emplace_back(16.6, 1.2, 17.9, 6.6);
    cary.emplace_back(5, 4, 34, 4);
    return cary;
}

}  // namespace

TEST(ThinLineRaster, MatchesThePainterOverATableOfLines) {
    const std::vector<QLineF> cary = TabulkaCar();
    const QRect orez(5, 4, 30, 22);
    int rovnou = 0, malirem = 0;
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const QColor barva : {QColor(20, 90, 40), QColor(200, 40, 160, 120), QColor(255, 255, 255, 30)})
            for (Qt::PenCapStyle konce : {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap})
                for (bool sOrezem : {false, true}) {
                    QImage pozadi(40, 30, format);
                    pozadi.fill(QColor(230, 215, 120, format == QImage::Format_RGB32 ? 255 : 160));
                    QPen pero(barva, konce == Qt::SquareCap ? 0 : 1);  // (a cosmetic pen too)
                    pero.setCapStyle(konce);
                    for (const QLineF& c : cary) {
                        QImage malir = pozadi.copy(), primo = pozadi.copy();
                        {
                            QPainter p(&malir);
                            p.setRenderHint(QPainter::Antialiasing);
                            if (sOrezem) p.setClipRect(orez);
                            p.setPen(pero);
                            p.drawLines(&c, 1);
                        }
                        std::vector<QLineF> zbyle;
                        {
                            QPainter p(&primo);
                            p.setRenderHint(QPainter::Antialiasing);
                            if (sOrezem) p.setClipRect(orez);
                            p.setPen(pero);
                            tCilTenkychCar cil;
                            ASSERT_TRUE(CilTenkychCar(p, sOrezem ? &orez : nullptr, cil));
                            KresliTenkeCary(cil, &c, 1, zbyle);
                            if (!zbyle.empty()) p.drawLines(zbyle.data(), int(zbyle.size()));
                        }
                        // only a line with an end beyond the picture is left to the painter
                        const bool uvnitr =
                            QRectF(0, 0, 40, 30).contains(c.p1()) && QRectF(0, 0, 40, 30).contains(c.p2());
                        EXPECT_FALSE(uvnitr && !zbyle.empty())
                            << c.x1() << "," << c.y1() << " " << c.x2() << "," << c.y2();
                        (zbyle.empty() ? rovnou : malirem)++;
                        EXPECT_LE(NejvetsiRozdil(malir, primo), 1)
                            << c.x1() << "," << c.y1() << " " << c.x2() << "," << c.y2() << " format " << format
                            << " colour " << barva.name(QColor::HexArgb).toStdString() << " caps " << konce << " clip "
                            << sOrezem;
                    }
                }
    EXPECT_GT(rovnou, 5 * malirem);
}

TEST(ThinLineRaster, LeavesToThePainterWhatItCannotDrawAsThePainterDoes) {
    QImage img(40, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    const QRect r(0, 0, 40, 30);
    struct tPripad {
        const char* Co;
        std::function<void(QPainter&)> Nastav;
        bool SObdelnikem = true;
        bool Rovnou = false;
    };
    const QPen tenke(QColor(20, 90, 40), 1);
    const std::vector<tPripad> pripady = {
        {"a pen of a pixel", [](QPainter&) {}, true, true},
        {"a cosmetic pen, round caps",
         [](QPainter& p) {
             QPen q(Qt::red, 0);
             q.setCapStyle(Qt::RoundCap);
             p.setPen(q);
         },
         true, true},
        {"no clip said", [](QPainter&) {}, false, true},
        {"no anti-aliasing", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }},
        {"a wide pen", [](QPainter& p) { p.setPen(QPen(Qt::red, 2)); }},
        {"a pen of half a pixel", [](QPainter& p) { p.setPen(QPen(Qt::red, 0.5)); }},
        {"a dashed pen", [](QPainter& p) { p.setPen(QPen(Qt::red, 1, Qt::DashLine)); }},
        {"a gradient pen", [](QPainter& p) { p.setPen(QPen(QBrush(QLinearGradient(0, 0, 40, 0)), 1)); }},
        {"a translation", [](QPainter& p) { p.translate(0.5, 0); }},
        {"a turn", [](QPainter& p) { p.rotate(10); }},
        {"opacity", [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"a clip the caller does not know", [](QPainter& p) { p.setClipRect(QRect(2, 2, 10, 10)); }, false},
    };
    for (const tPripad& c : pripady) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(tenke);
        c.Nastav(p);
        tCilTenkychCar cil;
        EXPECT_EQ(CilTenkychCar(p, c.SObdelnikem ? &r : nullptr, cil), c.Rovnou) << c.Co;
    }
    // pictures of other formats or ratios, and a PDF page
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_RGB16, QImage::Format_RGBA8888_Premultiplied,
                             QImage::Format_Grayscale8}) {
        QImage jiny(40, 30, f);
        jiny.fill(Qt::white);
        QPainter p(&jiny);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(tenke);
        tCilTenkychCar cil;
        EXPECT_FALSE(CilTenkychCar(p, &r, cil)) << f;
    }
    QImage ostry(80, 60, QImage::Format_ARGB32_Premultiplied);
    ostry.setDevicePixelRatio(2);
    ostry.fill(Qt::white);
    {
        QPainter p(&ostry);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(tenke);
        tCilTenkychCar cil;
        EXPECT_FALSE(CilTenkychCar(p, &r, cil));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter pdf(dir.filePath(QStringLiteral("cary.pdf")));
    QPainter p(&pdf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tenke);
    tCilTenkychCar cil;
    EXPECT_FALSE(CilTenkychCar(p, &r, cil));
}

TEST(ThinLineRaster, ACanvasClipOfAPolygonKeepsTheLinesInsideIt) {
    // a fan of thin lines over the whole picture, a triangle clipping the
    // first half, the pass's rectangle the second; drawn directly and in bands
    for (int pruhu : {1, 2}) {
        const tPruhy p(pruhu);
        QImage img(200, 160, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        tPlatno k;
        PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
        auto& cv = dynamic_cast<tQuvPainterCanvas&>(*k.UniCanvas);
        cv.BeginDraw();
        EXPECT_EQ(cv.KresliVPruzich(), pruhu > 1);
        cv.XXPen.SetColor(0x000000);
        cv.XXPen.SetWidth(1);
        cv.XXPen.SetDashCapsRounded(true);
        const auto vejir = [&cv](double y0, double y1) {
            for (int i = 0; i <= 60; ++i) cv.Line(2, y0 + i * (y1 - y0) / 60, 198, y1 - i * (y1 - y0) / 60);
        };
        // the plan's y goes up: the triangle over the picture's lower half
        cv.ClipSet({{20, 5}, {180, 5}, {100, 75}});
        vejir(2, 78);
        cv.ClipReset();
        cv.OrizniPruchod(QRect(30, 10, 140, 60));
        vejir(82, 158);
        cv.EndDraw();
        const QPolygonF trojuhelnik({QPointF(20, 155), QPointF(180, 155), QPointF(100, 85)});
        int vTrojuhelniku = 0, vObdelniku = 0, mimo = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool bila = img.pixel(x, y) == qRgb(255, 255, 255);
                const QPointF s(x + 0.5, y + 0.5);
                const bool vDolni = y >= 80;
                // a pixel's anti-aliased edge reaches a pixel beyond the triangle
                const bool uTrojuhelniku = trojuhelnik.containsPoint(s, Qt::OddEvenFill) ||
                                           trojuhelnik.containsPoint(s + QPointF(1, 1), Qt::OddEvenFill) ||
                                           trojuhelnik.containsPoint(s - QPointF(1, 1), Qt::OddEvenFill) ||
                                           trojuhelnik.containsPoint(s + QPointF(1, -1), Qt::OddEvenFill) ||
                                           trojuhelnik.containsPoint(s - QPointF(1, -1), Qt::OddEvenFill);
                if (bila) continue;
                ++(vDolni ? vTrojuhelniku : vObdelniku);
                if (vDolni ? !uTrojuhelniku : !QRect(30, 10, 140, 60).contains(x, y)) ++mimo;
            }
        EXPECT_EQ(mimo, 0) << pruhu << " bands: pixels drawn outside the clip";
        EXPECT_GT(vTrojuhelniku, 1500) << pruhu;
        EXPECT_GT(vObdelniku, 3000) << pruhu;
    }
}
