// The painter canvas's pass kept and played into bands of its picture: the
// pixels of direct drawing through whatever the pass does between the
// plays (nested clips, a clip of the pass, the off-screen cache, the painter
// taken in the middle, more lines than one play takes), and the targets that
// are drawn directly.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "canvas/banded_drawing.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "support/band_comparison.h"
#include "support/painter_picture_target.h"

namespace {

tQuvPainterCanvas& Cv(tPlatno& k) { return dynamic_cast<tQuvPainterCanvas&>(*k.UniCanvas); }

/// A pass of a 400 x 300 picture (a pixel a metre) that changes the state
/// between plays: the picture it makes.
QImage Pruchod(bool& vPruzich) {
    QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
    tQuvPainterCanvas& cv = Cv(k);
    cv.BeginDraw();
    vPruzich = cv.KresliVPruzich();
    cv.Clear(0xFFF0F0F0u);
    cv.OrizniPruchod(QRect(5, 3, 390, 290));
    // a clip on which more lines are drawn than one play takes
    cv.ClipSet({{10, 10}, {390, 40}, {300, 290}, {20, 250}});
    cv.XXPen.SetColor(0x204080);
    cv.XXPen.SetWidth(1);
    for (int i = 0; i < 150000; ++i) {
        const double t = i * 0.013;
        cv.Line(200 + 190 * std::cos(t), 150 + 140 * std::sin(1.3 * t), 200 + 180 * std::cos(t + 0.02),
                150 + 130 * std::sin(1.3 * t + 0.03));
    }
    // thin polylines in and across the bands: zigzags of short segments,
    // solid and dashed, some running out of the picture
    for (int j = 0; j < 60; ++j) {
        std::vector<tVectorD2> klikata;
        for (int i = 0; i <= 300; ++i)
            klikata.push_back({-40 + i * 1.6, 20 + j * 4.7 + 6 * std::sin(i * 0.9 + j) + i * 0.3 * (j % 3 - 1)});
        cv.XXPen.SetStyle(j % 4 == 1 ? tRPen::psDash : tRPen::psSolid);
        cv.PolyLine(klikata.data(), int32_t(klikata.size()));
    }
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.Brush.SetColor(0x30C030);
    cv.Ellipse(150, 100, 260, 210);
    // a nested clip, a dashed wide outline and an arc
    cv.ClipSet({{100, 0}, {400, 0}, {400, 300}, {100, 300}});
    cv.XXPen.SetWidth(5);
    cv.XXPen.SetStyle(tRPen::psDash);
    const tVectorD2 lomena[] = {{0, 290}, {390, 10}, {60, 60}, {350, 280}};
    cv.PolyLine(lomena, 4);
    cv.Arc(200, 150, 120, 80, 0.3, 4.0);
    cv.ClipReset();
    // the painter taken in the middle of the pass: what it draws comes after what went before
    cv.RenderTarget()->fillRect(QRectF(30, 30, 20, 200), QColor(200, 40, 40, 160));
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.XXPen.SetWidth(2);
    cv.Brush.SetColor(0xC0C000);
    const tVectorD2 mnohouhelnik[] = {{40, 250}, {140, 280}, {120, 180}};
    cv.Polygon(mnohouhelnik, 3);
    cv.ClipReset();
    tUniTextLayoutParams tp;
    tp.x = 60, tp.y = 120, tp.BoxWidth = 200, tp.BoxHeight = 40, tp.FontSize = 18, tp.FontFamily = "Arial";
    tp.Text = QStringLiteral("Žluťoučký kůň v pruzích"), tp.Angle = 0.4;
    if (auto l = cv.CreateTextLayout(tp)) cv.DrawTextLayout(*l, 0x202020, 1);
    // a part drawn into the cache and put back
    cv.SetTargetToCache();
    cv.XXPen.SetColor(0x800080);
    for (int i = 0; i < 40; ++i) cv.Line(10 + i * 9, 290, 390 - i * 9, 10);
    cv.SetTargetToMain();
    cv.DrawCacheBitmap();
    QImage obr(30, 20, QImage::Format_ARGB32);
    obr.fill(QColor(0, 120, 200, 180));
    cv.SetOpacity(0.6f);
    cv.DrawBitmap(&obr, 300, 60, 60, 40, 0.5);
    cv.SetOpacity(1);
    cv.EndDraw();
    return img;
}

/// Two lists that give every band of a 512-row picture, one after another,
/// paths and dashed pens none has drawn with yet: a path's vector form and
/// a pen's dash pattern are made on first use, by whichever band comes
/// first, and the bands, close behind each other, come at once.
QImage SdileneCestyAPera(int pruhu, int kolo) {
    const tPruhy p(pruhu);
    QImage img(160, 512, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    tKresbaVPruzich k;
    tKresbaVPruzich::tStav stav;
    stav.Vyhlazovani = true;
    k.Zacni(stav);
    const Qt::PenStyle styly[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    for (int i = 0; i < 600; ++i) {
        // a long path of which nothing is drawn: only its form is made
        QPainterPath dlouha(QPointF(0, 0));
        for (int j = 0; j < 300; ++j) dlouha.lineTo(j % 160, (j * 7 + i) % 512);
        k.Pero(QPen(Qt::NoPen));
        k.Stetec(Qt::NoBrush);
        k.Cesta(dlouha);
        if (i % 4 == 0) {  // a curve through every band, a wide dashed pen
            QPainterPath tah(QPointF(5, 2 + i % 7));
            tah.cubicTo(150, 100 + i % 50, 10, 400 - i % 60, 155, 508);
            const QColor barva = QColor::fromHsv((i * 37 + kolo * 11) % 360, 200, 100);
            k.TahCesty(tah, QPen(barva, 2 + i % 3, styly[(i / 4) % 4]));
        }
    }
    k.Prehraj(img);
    // thin dashed lines through every band (each band draws each whole,
    // clipped), each of a pen of its own
    for (int i = 0; i < 2000; ++i) {
        k.Pero(QPen(QColor::fromHsv((i * 53 + kolo * 7) % 360, 220, 140), 1, styly[i % 4]));
        const QLineF cara(i % 150, 0, 150 - i % 150, 511);
        k.Cary(&cara, 1);
    }
    k.Prehraj(img);
    return img;
}

}  // namespace

TEST(BandedDrawing, ThePassPlayedInBandsHasThePixelsOfDirectDrawing) {
    OverPruhyProtiPrimemu(Pruchod);
}

TEST(BandedDrawing, BandsSharingFreshPathsAndDashedPensDrawAsOne) {
    // Several rounds, each of its own paths and pens: the bands meet at
    // their first use many times over.
    for (int kolo = 0; kolo < 3; ++kolo) {
        const QImage prime = SdileneCestyAPera(1, kolo);
        ASSERT_TRUE(SdileneCestyAPera(4, kolo) == prime) << "round " << kolo;
    }
}

TEST(BandedDrawing, OnlyPicturesOfTheCanvasOwnPainterArePlayedInBands) {
    const tPruhy p(4);
    struct tPripad {
        const char* nazev;
        QImage::Format format;
        int vyska;
        bool vPruzich;
    };
    const tPripad pripady[] = {
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, 300, true},
        {"opaque", QImage::Format_RGB32, 300, true},
        {"16-bit", QImage::Format_RGB16, 300, false},
        {"too low for two bands", QImage::Format_ARGB32_Premultiplied, 100, false},
    };
    for (const tPripad& c : pripady) {
        QImage img(200, c.vyska, c.format);
        tPlatno k;
        PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
        Cv(k).BeginDraw();
        EXPECT_EQ(Cv(k).KresliVPruzich(), c.vPruzich) << c.nazev;
        Cv(k).EndDraw();
        EXPECT_FALSE(Cv(k).KresliVPruzich()) << c.nazev;
    }
    // a painter the caller opened (a printed or exported page) is drawn on directly
    QImage img(200, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter malir(&img);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
    k.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&malir, &k));
    Cv(k).BeginDraw();
    EXPECT_FALSE(Cv(k).KresliVPruzich());
    Cv(k).EndDraw();
    // the bands are a third of the picture's rows each
    EXPECT_EQ(tKresbaVPruzich::PocetPruhu(QImage(10, 200, QImage::Format_RGB32)), 3);
}
