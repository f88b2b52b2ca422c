// The painter back-end: lines wholly beyond one limit are dropped while a
// line reaching into the view is drawn whole; the segments of a thin
// polyline and the ellipses wholly beyond the target with the pen's reach
// are left out, and the picture stays the same to the pixel; too short polylines, polygons
// and clips draw or push nothing; the two point buffers flush exactly when
// full and Start drops what a buffer held; the cache switches once and gives
// back its picture; big pictures are cut into 2048-pixel tiles; arcs sweep
// counter-clockwise; text is opaque at any canvas opacity while lines and
// fills follow it; text boxes are aligned in their box; user dashes are
// taken in pairs and measured in pen widths; justified lines fill their box
// and the text's box with them. A shape with a point that is not a finite
// number or lies beyond what the rasteriser takes is dropped. Lines of one
// pen are drawn in batches, and every other call or change of state draws
// the waiting lines first, so the drawing order is kept.
//
// A scene of lines, polygons with holes, texts with boxes and gradients is
// drawn into a QImage and into a PDF page; the PDF page has the size asked
// for, and both pictures match their stored references within a tolerance.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "support/painter_pages.h"
#include "support/painter_picture_target.h"
#include "support/reference_image.h"

namespace {


QImage Obrazek(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

bool Bila(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

tQuvPainterCanvas& Cv(tPlatno& k) { return *static_cast<tQuvPainterCanvas*>(k.UniCanvas); }

/// A white picture of w x h pixels with a target at one pixel per metre and an open pass.
struct tKresba {
    QImage img;
    tPlatno k;
    tQuvPainterCanvas* cv;
    tKresba(int w, int h) : img(Obrazek(w, h)) {
        PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
        cv = &Cv(k);
        cv->BeginDraw();
    }
};

}  // namespace

TEST(PainterCanvas, LinesAgainstTheLimits) {
    tKresba t(40, 20);
    auto& cv = *t.cv;
    QImage& img = t.img;
    cv.XXPen.SetWidth(3);
    cv.Line(-10, 5, -5, 5);   // wholly left of LimX1 = 0
    cv.Line(-10, 15, 35, 15);  // reaches in: drawn whole
    const tVectorD2 jeden[1] = {{10, 10}};
    cv.PolyLine(jeden, 1);
    const tVectorD2 dva[2] = {{10, 10}, {20, 10}};
    cv.Polygon(dva, 2);
    cv.Point5(20, 8);
    cv.ClipSet({{0, 0}, {1, 1}});
    EXPECT_EQ(cv.HloubkaOrezu(), 0);
    cv.ClipReset();  // nothing pushed: nothing happens
    cv.EndDraw();
    EXPECT_TRUE(cv.EndDrawResult);
    EXPECT_TRUE(Bila(img, 2, 15));
    EXPECT_FALSE(Bila(img, 2, 5));
    EXPECT_FALSE(Bila(img, 30, 5));
    EXPECT_TRUE(Bila(img, 15, 10));
    EXPECT_TRUE(Bila(img, 20, 12));
}

TEST(PainterCanvas, WhatLiesWhollyBeyondTheTargetIsLeftOutTheRestDrawnAsBefore) {
    // A zigzag that runs far out on both sides of a 40 x 20 picture, an
    // ellipse whose box ends half a pixel beyond the right edge (its 3-pixel
    // pen reaches in) and one wholly beyond the pen's reach, drawn on a target
    // with the picture's limits and on one whose limits lie far around it
    // (where nothing is left out): the same picture to the pixel, the first
    // with fewer segments batched.
    std::vector<tVectorD2> z;
    for (int i = 0; i <= 60; ++i) z.push_back({-100.0 + i * 4, i % 2 ? 4.0 : 16.0});
    const auto kresli = [&](bool daleko, int& davka) {
        tKresba t(40, 20);
        if (daleko) {
            t.k.LimX1 -= 1000, t.k.LimY1 -= 1000;
            t.k.LimX2 += 1000, t.k.LimY2 += 1000;
        }
        t.cv->PolyLine(z.data(), int32_t(z.size()));
        davka = t.cv->PocetCekajicichCar();
        t.cv->XXPen.SetWidth(3);
        t.cv->Ellipse(40.5, 12, 44, 8);
        t.cv->Ellipse(50, 12, 54, 8);
        t.cv->EndDraw();
        return t.img;
    };
    int vPohledu = 0, vsech = 0;
    const QImage omezene = kresli(false, vPohledu), vse = kresli(true, vsech);
    EXPECT_EQ(vsech, 60);
    EXPECT_GT(vPohledu, 9);  // the ten that cross the picture and those beside it within the pen's reach
    EXPECT_LT(vPohledu, 20);
    EXPECT_TRUE(omezene == vse);
    EXPECT_FALSE(Bila(omezene, 39, 10));  // the pen of the ellipse beyond the edge reaches in
}

TEST(PainterCanvas, AThinDashedPolylineCarriesItsDashesOnFromSegmentToSegment) {
    // A circle of 40 pixels drawn as a polyline of 400 segments of 0.6
    // pixels with a dashed pen of a pixel (a selected outline), once within
    // the picture and once with most of it beyond the picture's edge: the
    // dashes go on along the polyline (begun anew at each segment the circle
    // came out solid), and where the two circles lie in the picture they
    // are dashed alike, whatever the view leaves out.
    std::vector<tVectorD2> kruh;
    for (int i = 0; i <= 400; ++i) {
        const double u = 2 * std::numbers::pi * i / 400;
        kruh.push_back({50 + 40 * std::cos(u), 50 + 40 * std::sin(u)});
    }
    const auto nakresli = [&](double dx) {
        tKresba t(100, 100);
        std::vector<tVectorD2> b = kruh;
        for (tVectorD2& v : b) v.X += dx;
        t.cv->XXPen.SetStyle(tRPen::psDash);
        t.cv->PolyLine(b.data(), int32_t(b.size()));
        t.cv->EndDraw();
        return t.img;
    };
    const QImage cely = nakresli(0), okraj = nakresli(-70);
    int mezer = 0;
    for (int i = 0; i < 360; ++i) {
        // the darkest pixel across the circle's line at this angle
        const double u = i * std::numbers::pi / 180;
        int nejtmavsi = 255;
        for (const double r : {39.0, 39.5, 40.0, 40.5, 41.0})
            nejtmavsi =
                std::min(nejtmavsi, qGray(cely.pixel(int(50.5 + r * std::cos(u)), int(50.5 + r * std::sin(u)))));
        mezer += nejtmavsi > 200;
    }
    EXPECT_GT(mezer, 60) << "of 360 directions";
    EXPECT_TRUE(okraj.copy(5, 0, 16, 100) == cely.copy(75, 0, 16, 100));
}

TEST(PainterCanvas, ShapesWithPointsOutOfRangeAreDropped) {
    // A point that is not a finite number, or one so far off that the
    // rasteriser would overflow or walk it for ever, drops its shape; the
    // same shapes at ordinary points are drawn.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const double zle : {nan, inf, -inf, 1e231, -1e231}) {
        SCOPED_TRACE(zle);
        tKresba t(40, 40);
        auto& cv = *t.cv;
        cv.XXPen.SetWidth(3);
        cv.Brush.SetStyle(tUniBrush::bsSolid);
        cv.Line(5, 5, zle, 30);
        cv.Line(zle, zle, 20, 20);
        const tVectorD2 lomena[3] = {{5, 5}, {30, zle}, {30, 30}};
        cv.PolyLine(lomena, 3);
        cv.Polygon(lomena, 3);
        cv.PolygonWithHoles({lomena}, {3});
        cv.Ellipse(5, 5, zle, 30);
        cv.Ellipse(zle, 5, 30, 30);
        cv.Arc(20, 20, zle, 5, 0, 1);
        cv.Arc(zle, 20, 5, 5, 0, 1);
        cv.FillRectangle(5, 5, zle, 30);
        cv.Point(zle, 20);
        cv.PointBuffered_Start(0x0000FF, false);
        cv.PointBuffered_Point(zle, 20);
        cv.PointBuffered_Point5(20, zle);
        cv.LineBuffered(5, 5, 30, zle);
        cv.PointBuffered_Flush();
        tUniTextLayoutParams p;
        p.x = 5;
        p.y = 30;
        p.FontSize = zle;
        p.Text = QStringLiteral("M");
        EXPECT_EQ(cv.CreateTextLayout(p), nullptr);
        p.FontSize = 10;
        p.x = zle;
        if (std::unique_ptr<tUniCanvasTextLayout> l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, 0, 1);
        cv.EndDraw();
        EXPECT_EQ(t.img.convertToFormat(QImage::Format_RGB32), Obrazek(40, 40).convertToFormat(QImage::Format_RGB32));
    }
    tKresba t(40, 40);
    auto& cv = *t.cv;
    cv.Brush.SetColor(0x000000);
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    const tVectorD2 trojuhelnik[3] = {{5, 5}, {35, 5}, {20, 35}};
    cv.Polygon(trojuhelnik, 3);
    cv.EndDraw();
    EXPECT_FALSE(Bila(t.img, 20, 20));
}

TEST(PainterCanvas, PointBuffers) {
    tKresba t(100, 100);
    auto& cv = *t.cv;
    cv.SetActiveBuffer(0);
    cv.PointBuffered_Start(0x0000FF, false);
    for (int i = 0; i < 400; ++i) cv.PointBuffered_Point(i % 100, 50);
    EXPECT_EQ(cv.PocetBoduVBufferu(0), 800);
    EXPECT_EQ(cv.PocetVyprazdneni(0), 0);
    cv.PointBuffered_Point(1, 1);
    EXPECT_EQ(cv.PocetVyprazdneni(0), 1);
    EXPECT_EQ(cv.PocetBoduVBufferu(0), 2);

    cv.SetActiveBuffer(1);
    cv.PointBuffered_Start(0x00FF00, false);
    cv.PointBuffered_Point5(10, 10);
    cv.LineBuffered(-10, 0, -5, 0);  // rejected like a line
    EXPECT_EQ(cv.PocetBoduVBufferu(1), 4);
    cv.PointBuffered_Start(0x00FF00, false);  // drops without drawing
    EXPECT_EQ(cv.PocetBoduVBufferu(1), 0);
    cv.PointBuffered_Flush();
    EXPECT_EQ(cv.PocetVyprazdneni(1), 0);
    EXPECT_EQ(cv.PocetBoduVBufferu(0), 2);  // the other buffer is independent

    const TColor pero = cv.XXPen.GetColor();
    cv.SetActiveBuffer(0);
    cv.PointBuffered_Flush();
    EXPECT_EQ(cv.XXPen.GetColor(), pero);  // the pen colour is put back
    cv.EndDraw();
}

TEST(PainterCanvas, LinesWaitOnlyUntilTheNextOtherCall) {
    QImage png(2, 2, QImage::Format_ARGB32);
    png.fill(Qt::red);
    tArrayOfDoublePoint ctverec = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    const tVectorD2 tri[3] = {{1, 1}, {4, 1}, {2, 3}};
    tUniTextLayoutParams tp;
    tp.x = 1, tp.y = 9, tp.BoxWidth = 8, tp.BoxHeight = 3, tp.FontSize = 2, tp.Text = "a";
    tGradient g;
    g.push_back({0, 0x0000FF});
    g.push_back({1, 0x00FF00});
    struct tPripad {
        const char* nazev;
        std::function<void(tKresba&)> akce;
    };
    const tPripad pripady[] = {
        {"pen colour", [](tKresba& t) { t.cv->XXPen.SetColor(0x00FF00); }},
        {"pen width", [](tKresba& t) { t.cv->XXPen.SetWidth(3); }},
        {"pen style", [](tKresba& t) { t.cv->XXPen.SetStyle(tRPen::psDash); }},
        {"brush", [](tKresba& t) { t.cv->Brush.SetColor(0x00FF00); }},
        {"opacity", [](tKresba& t) { t.cv->SetOpacity(0.5f); }},
        {"anti-aliasing", [](tKresba& t) { t.cv->VyhlazovaniVypnout(); }},
        {"clip", [&](tKresba& t) { t.cv->ClipSet(ctverec); }},
        {"cache", [](tKresba& t) { t.cv->SetTargetToCache(); }},
        {"gradient", [&](tKresba& t) {
             t.k.PripravKresleniGradientu(g);
             t.cv->ApplyLinearGradientBrush(t.k.GradientBrush.get());
         }},
        {"end of pass", [](tKresba& t) { t.cv->EndDraw(); }},
        {"clear", [](tKresba& t) { t.cv->Clear(0xFFFFFFFFu); }},
        {"point", [](tKresba& t) { t.cv->Point(1, 1); }},
        {"point cloud", [&](tKresba& t) { t.cv->PolyPoints(tri, 3); }},
        {"ellipse", [](tKresba& t) { t.cv->Ellipse(1, 1, 3, 3); }},
        {"arc", [](tKresba& t) { t.cv->Arc(5, 5, 2, 2, 0, 1); }},
        {"polygon", [&](tKresba& t) { t.cv->Polygon(tri, 3); }},
        {"polygon with holes", [&](tKresba& t) { t.cv->PolygonWithHoles({tri}, {3}); }},
        {"filled rectangle", [](tKresba& t) { t.cv->FillRectangle(1, 1, 3, 3); }},
        {"point buffer", [](tKresba& t) {
             t.cv->PointBuffered_Start(0x0000FF, false);
             t.cv->PointBuffered_Point(2, 2);
             t.cv->PointBuffered_Flush();
         }},
        {"text", [&](tKresba& t) {
             auto l = t.cv->CreateTextLayout(tp);
             t.cv->DrawTextLayout(*l, 0, 1);
         }},
        {"bitmap", [&](tKresba& t) { t.cv->DrawBitmap(&png, 1, 3, 2, 2, 0); }},
        {"direct bitmap", [&](tKresba& t) { t.cv->DrawBitmapDirect(&png, 1, 1, 2, 2, 0, 0, 0, 2, 2); }},
        {"tiled picture", [&](tKresba& t) { t.cv->DrawTiledImage(png, 1, 3, 2, 2, 0); }},
        {"painter taken", [](tKresba& t) { t.cv->RenderTarget(); }},
    };
    for (const tPripad& p : pripady) {
        tKresba t(10, 10);
        t.cv->Line(0, 5, 10, 5);
        const tVectorD2 lomena[3] = {{0, 2}, {5, 2}, {10, 3}};
        t.cv->PolyLine(lomena, 3);
        t.cv->DrawSegments(lomena, 1);
        EXPECT_EQ(t.cv->PocetCekajicichCar(), 4) << p.nazev;
        p.akce(t);
        EXPECT_EQ(t.cv->PocetCekajicichCar(), 0) << p.nazev;
        if (t.cv->IsDrawing()) t.cv->EndDraw();
    }
    // Lines before a pass are not drawn into it.
    tKresba t(10, 10);
    t.cv->EndDraw();
    t.cv->Line(0, 5, 10, 5);
    t.cv->BeginDraw();
    EXPECT_EQ(t.cv->PocetCekajicichCar(), 0);
    t.cv->EndDraw();
    EXPECT_TRUE(Bila(t.img, 5, 5));
}

TEST(PainterCanvas, BatchedLinesKeepTheDrawingOrder) {
    // A red line, an opaque green square over it, a blue line over that,
    // then a red line in the clip and one after it outside the clip.
    tKresba t(30, 20);
    auto& cv = *t.cv;
    cv.VyhlazovaniVypnout();
    cv.XXPen.SetColor(0x0000FF);
    cv.XXPen.SetWidth(3);
    cv.Line(0, 10, 20, 10);
    cv.Brush.SetColor(0x00FF00);
    cv.XXPen.SetStyle(tRPen::psClear);
    const tVectorD2 ctverec[4] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    cv.Polygon(ctverec, 4);
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.XXPen.SetColor(0xFF0000);
    cv.Line(10, 0, 10, 20);
    cv.XXPen.SetColor(0x0000FF);
    cv.ClipSet({{22, 0}, {30, 0}, {30, 10}, {22, 10}});
    cv.Line(22, 5, 30, 5);
    cv.ClipReset();
    cv.Line(22, 15, 30, 15);
    cv.EndDraw();
    const QImage& img = t.img;
    EXPECT_EQ(img.pixel(2, 10), qRgb(255, 0, 0));    // the first line outside the square
    EXPECT_EQ(img.pixel(7, 10), qRgb(0, 255, 0));    // covered by the square
    EXPECT_EQ(img.pixel(10, 10), qRgb(0, 0, 255));   // the last line over both
    EXPECT_EQ(img.pixel(10, 2), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(26, 15), qRgb(255, 0, 0));   // in the clip
    EXPECT_EQ(img.pixel(26, 5), qRgb(255, 0, 0));    // after the clip
}

TEST(PainterCanvas, CacheSwitchesOnceAndGivesItsPictureBack) {
    tKresba t(20, 20);
    auto& cv = *t.cv;
    QImage& img = t.img;
    cv.SetTargetToMain();  // without a cache: nothing
    EXPECT_FALSE(cv.DrawingToCache());
    cv.SetTargetToCache();
    QPainter* cache = cv.RenderTarget();
    cv.SetTargetToCache();
    EXPECT_EQ(cv.RenderTarget(), cache);
    EXPECT_TRUE(cv.DrawingToCache());
    cv.Brush.SetColor(0x0000FF);
    cv.FillRectangle(0, 0, 10, 20);
    cv.SetTargetToMain();
    EXPECT_FALSE(cv.DrawingToCache());
    ASSERT_NE(cv.CacheBitmap(), nullptr);
    EXPECT_EQ(cv.CacheBitmap()->pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(cv.CacheBitmap()->pixel(15, 5)), 0);  // transparent where nothing was drawn
    cv.DrawCacheBitmap();
    cv.EndDraw();
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(Bila(img, 15, 5));
    cv.DeleteCache();
    EXPECT_EQ(cv.CacheBitmap(), nullptr);
}

TEST(PainterCanvas, BigPicturesInTiles) {
    QImage img = Obrazek(100, 10);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
    auto& cv = Cv(k);
    QImage velky(5000, 300, QImage::Format_ARGB32_Premultiplied);
    velky.fill(Qt::red);
    cv.BeginDraw();
    k.LimX1 = -1e6, k.LimX2 = 1e6, k.LimY1 = -1e6, k.LimY2 = 1e6;
    EXPECT_EQ(cv.DrawTiledImage(velky, 0, 10, 100, 10, 0), 3);
    QImage maly(10, 10, QImage::Format_ARGB32_Premultiplied);
    maly.fill(Qt::red);
    EXPECT_EQ(cv.DrawTiledImage(maly, 0, 10, 100, 10, 0), 1);
    cv.EndDraw();
    EXPECT_EQ(img.pixel(50, 5), qRgb(255, 0, 0));
}

TEST(PainterCanvas, ArcsSweepCounterClockwise) {
    tKresba t(100, 100);
    auto& cv = *t.cv;
    QImage& img = t.img;
    cv.XXPen.SetWidth(3);
    cv.Arc(50, 50, 40, 40, 3 * std::numbers::pi / 2, std::numbers::pi / 2);  // the right half, through angle 0
    cv.EndDraw();
    EXPECT_FALSE(Bila(img, 90, 50));
    EXPECT_TRUE(Bila(img, 10, 50));
    EXPECT_FALSE(Bila(img, 50, 90));  // angle 3pi/2 is at the bottom of the plan
}

TEST(PainterCanvas, ArcSweepsByTable) {
    // Probes at the four diagonals of a circle about (50, 50), radius 40.
    const double sondy[4] = {std::numbers::pi / 4, 3 * std::numbers::pi / 4, 5 * std::numbers::pi / 4, 7 * std::numbers::pi / 4};
    const struct {
        double start, end;
        bool drawn[4];
    } pripady[] = {
        {3 * std::numbers::pi / 2, std::numbers::pi / 2, {true, false, false, true}},  // pi through angle 0
        {0, 3 * std::numbers::pi / 2, {true, true, true, false}},         // 3pi/2, the large arc
        {std::numbers::pi / 2, 0, {false, true, true, true}},             // negative: 2pi added
        {0, std::numbers::pi / 2, {true, false, false, false}},
    };
    for (const auto& c : pripady) {
        tKresba t(100, 100);
        t.cv->XXPen.SetWidth(3);
        t.cv->Arc(50, 50, 40, 40, c.start, c.end);
        t.cv->EndDraw();
        for (int i = 0; i < 4; ++i) {
            const int x = int(std::lround(50 + 40 * std::cos(sondy[i])));
            const int y = int(std::lround(50 - 40 * std::sin(sondy[i])));
            EXPECT_EQ(!Bila(t.img, x, y), c.drawn[i]) << c.start << ".." << c.end << " probe " << i;
        }
    }
}

TEST(PainterCanvas, TextIsOpaqueWhileLinesFollowTheOpacity) {
    tKresba t(200, 60);
    auto& cv = *t.cv;
    QImage& img = t.img;
    cv.SetOpacity(0.5f);
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(8);
    cv.XXPen.SetDashCapsRounded(false);
    cv.Line(0, 50, 200, 50);
    tUniTextLayoutParams p;
    p.x = 0, p.y = 40, p.BoxWidth = 200, p.BoxHeight = 40, p.FontSize = 40, p.Text = "MMMMMM";
    p.FontFamily = "Arial";
    p.Bold = true;
    auto l = cv.CreateTextLayout(p);
    ASSERT_TRUE(l);
    cv.DrawTextLayout(*l, 0x000000, 0);  // x scale 0: ignored
    cv.EndDraw();
    EXPECT_NEAR(qRed(img.pixel(100, 10)), 128, 2);  // the half transparent line
    int nejtmavsi = 255;
    for (int x = 0; x < 200; ++x) nejtmavsi = std::min(nejtmavsi, qRed(img.pixel(x, 40)));
    EXPECT_EQ(nejtmavsi, 0);  // the text is fully dark
}

TEST(PainterCanvas, TextLayoutsInTheirBox) {
    QImage img = Obrazek(200, 100);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 1);
    auto& cv = Cv(k);
    tUniTextLayoutParams p;
    p.x = 10, p.y = 90, p.BoxWidth = 180, p.BoxHeight = 80, p.FontSize = 20, p.Text = "Lípa";
    p.FontFamily = "Arial";
    EXPECT_EQ(cv.CreateTextLayout(tUniTextLayoutParams{}), nullptr);  // size 0: no layout
    p.HorizontalAlignment = 1;
    p.VerticalAlignment = 2;
    auto l = cv.CreateTextLayout(p);
    ASSERT_TRUE(l);
    const tUniCanvasTextMetrics m = l->Metrics();
    ASSERT_TRUE(m.Ready);
    EXPECT_EQ(m.LineCount, 1);
    EXPECT_NEAR(m.Height, 20, 1e-9);
    EXPECT_NEAR(m.Left - p.x, (p.BoxWidth - m.Width) / 2, 1.0);  // centred across
    EXPECT_NEAR(p.y - m.Top, (p.BoxHeight - m.Height) / 2, 1e-6);  // and down
    p.HorizontalAlignment = 2;
    p.VerticalAlignment = 1;
    const tUniCanvasTextMetrics r = cv.CreateTextLayout(p)->Metrics();
    EXPECT_NEAR(r.Left + r.Width, p.x + p.BoxWidth, 1.0);
    EXPECT_NEAR(r.Top - r.Height, p.y - p.BoxHeight, 1e-6);
    p.Text = "jedna dva tři čtyři pět šest sedm osm devět deset";
    p.BoxWidth = 100;
    p.Zalamovani = zlZalamovat;
    EXPECT_GT(cv.CreateTextLayout(p)->Metrics().LineCount, 1);
    // Justified lines fill the box, so the box of the text is the box's width.
    p.HorizontalAlignment = 3;
    const tUniCanvasTextMetrics j = cv.CreateTextLayout(p)->Metrics();
    EXPECT_NEAR(j.Width, 100, 1e-6);
    EXPECT_NEAR(j.Left, p.x, 1e-6);
    p.Text = "jedna dva\ntři";  // lines that end a paragraph keep their width
    EXPECT_LT(cv.CreateTextLayout(p)->Metrics().Width, 90);
    p.Zalamovani = zlNezalamovat;
    EXPECT_EQ(cv.CreateTextLayout(p)->Metrics().LineCount, 2);
    p.Text = "jedna dva tři čtyři pět šest sedm osm devět deset";
    EXPECT_EQ(cv.CreateTextLayout(p)->Metrics().LineCount, 1);
    // Moving keeps the metrics read before.
    l->MoveTo(0, 0);
    EXPECT_DOUBLE_EQ(l->Metrics().Top, m.Top);
}

TEST(PainterCanvas, AKeptLayoutServesOnlyTheSameTextFontAndBox) {
    // Each case changes one thing of a text the canvas laid out before: its
    // layout must be the one a canvas that never saw the first text makes.
    tUniTextLayoutParams zaklad;
    zaklad.x = 10, zaklad.y = 90, zaklad.BoxWidth = 120, zaklad.BoxHeight = 80, zaklad.FontSize = 16;
    zaklad.Text = QStringLiteral("jedna dva tři čtyři pět šest");
    zaklad.FontFamily = QStringLiteral("Arial");
    zaklad.Zalamovani = zlZalamovat;
    struct tPripad {
        const char* co;
        std::function<void(tUniTextLayoutParams&)> zmen;
    } pripady[] = {
        {"the same", [](tUniTextLayoutParams&) {}},
        {"moved", [](tUniTextLayoutParams& p) { p.x += 7.5, p.y -= 3; }},
        {"text", [](tUniTextLayoutParams& p) { p.Text += QStringLiteral(" sedm"); }},
        {"size", [](tUniTextLayoutParams& p) { p.FontSize = 12; }},
        {"family", [](tUniTextLayoutParams& p) { p.FontFamily = QStringLiteral("Courier New"); }},
        {"bold", [](tUniTextLayoutParams& p) { p.Bold = true; }},
        {"italic", [](tUniTextLayoutParams& p) { p.Italic = true; }},
        {"box width", [](tUniTextLayoutParams& p) { p.BoxWidth = 70; }},
        {"box height", [](tUniTextLayoutParams& p) { p.BoxHeight = 60, p.VerticalAlignment = 1; }},
        {"across", [](tUniTextLayoutParams& p) { p.HorizontalAlignment = 2; }},
        {"down", [](tUniTextLayoutParams& p) { p.VerticalAlignment = 2; }},
        {"breaking", [](tUniTextLayoutParams& p) { p.Zalamovani = zlNezalamovat; }},
        {"spacing", [](tUniTextLayoutParams& p) { p.LineSpacing = 1.5; }},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.co);
        tUniTextLayoutParams p = zaklad;
        c.zmen(p);
        tKresba znal(200, 100), novy(200, 100);
        znal.cv->DrawTextLayout(*znal.cv->CreateTextLayout(zaklad), 0, 1);
        znal.cv->Clear(0xFFFFFFFFu);
        auto a = znal.cv->CreateTextLayout(p);
        auto b = novy.cv->CreateTextLayout(p);
        ASSERT_TRUE(a && b);
        const tUniCanvasTextMetrics ma = a->Metrics(), mb = b->Metrics();
        EXPECT_EQ(ma.LineCount, mb.LineCount);
        EXPECT_DOUBLE_EQ(ma.Left, mb.Left);
        EXPECT_DOUBLE_EQ(ma.Top, mb.Top);
        EXPECT_DOUBLE_EQ(ma.Width, mb.Width);
        EXPECT_DOUBLE_EQ(ma.WidthIncludingWhiteSpace, mb.WidthIncludingWhiteSpace);
        EXPECT_DOUBLE_EQ(ma.Height, mb.Height);
        znal.cv->DrawTextLayout(*a, 0, 1);
        novy.cv->DrawTextLayout(*b, 0, 1);
        znal.cv->EndDraw();
        novy.cv->EndDraw();
        EXPECT_EQ(znal.img, novy.img);
    }
}

TEST(PainterResources, DevicePens) {
    tRPen pen;
    pen.SetStyle(tRPen::psUserStyle);
    pen.SetUserDashes({4, 2, 1});
    QPen p = MakeDevicePen(pen, 0xFF000000u);
    EXPECT_EQ(p.dashPattern(), QList<qreal>({4, 2}));
    pen.SetWidth(2);
    p = MakeDevicePen(pen, 0xFF000000u);
    EXPECT_EQ(p.dashPattern(), QList<qreal>({2, 1}));
    pen.SetUserDashes({3});
    EXPECT_EQ(MakeDevicePen(pen, 0xFF000000u).style(), Qt::SolidLine);
    pen.SetStyle(tRPen::psClear);
    EXPECT_EQ(MakeDevicePen(pen, 0xFF000000u).style(), Qt::NoPen);
    pen.SetStyle(tRPen::psSolid);
    pen.SetDashCapsRounded(false);
    pen.SetLineJoinsRounded(false);
    p = MakeDevicePen(pen, 0x80FF0000u);
    EXPECT_EQ(p.capStyle(), Qt::FlatCap);
    EXPECT_EQ(p.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(p.color(), QColor(255, 0, 0, 128));
}

TEST(PainterResources, FontMetricsAndTint) {
    TRPainterFontMetrics m;
    m.designUnitsPerEm = 0;
    m.ComputeOtherData();
    EXPECT_FLOAT_EQ(m.TotalHeight, 1);
    EXPECT_FLOAT_EQ(m.OffsetForBaseline, 0.5f);
    tPainterFontData& d = SharedFontData();
    TRPainterFontMetrics a;
    ASSERT_TRUE(d.GetMetrics(d.DejNahradniRodinu("Arial", false, false), 400, false, a));
    const int dotazy = d.PocetDotazu();
    ASSERT_TRUE(d.GetMetrics(d.DejNahradniRodinu("arial", false, false).toUpper(), 400, false, a));
    EXPECT_EQ(d.PocetDotazu(), dotazy);  // answered from the dictionary
    EXPECT_GT(a.TotalHeight, 1);
    EXPECT_FALSE(d.GetMetrics("", 400, false, a));
    EXPECT_FALSE(d.DejNahradniRodinu("Neexistující písmo 123", false, false).isEmpty());

    uint32_t px[2] = {0x80FFFFFFu, 0xFF000000u};
    TintBgraPixels(px, 2, 0xFF00FF00u);
    EXPECT_EQ(px[0], 0x8000FF00u);
    EXPECT_EQ(px[1], 0xFF000000u);
}

// ---- reference pictures ----

namespace {

/// The scene in plan metres on 100 x 60: lines, a polygon with a hole, an
/// ellipse and an arc, texts in boxes, and a gradient fill.
void NakresliScenu(tPlatno& k) {
    tUniCanvas& cv = *k.UniCanvas;
    cv.BeginDraw();
    cv.Clear(0xFFFFFFFFu);
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(float(k.TransMonXDouble(0.3)));
    cv.Rectangle(1, 1, 99, 59);
    const float w = float(k.TransMonXDouble(0.6));
    const TColor barvy[3] = {0x0000C0, 0x008000, 0xC00000};
    for (int i = 0; i < 3; ++i) {
        cv.XXPen.SetColor(barvy[i]);
        cv.XXPen.SetWidth(w * float(i + 1));
        cv.XXPen.SetStyle(i == 2 ? tRPen::psDash : tRPen::psSolid);
        cv.Line(5, 10 + 5.0 * i, 45, 20 + 5.0 * i);
    }
    cv.XXPen.SetStyle(tRPen::psSolid);

    // A bed with a pond in it, half transparent over the lines.
    const std::vector<tVectorD2> vnejsi = {{10, 5}, {40, 8}, {45, 30}, {20, 35}, {8, 20}};
    const std::vector<tVectorD2> vnitrni = {{20, 15}, {30, 15}, {30, 25}, {20, 25}};
    cv.Brush.SetColor(0x30A030);
    cv.XXPen.SetColor(0x104010);
    cv.XXPen.SetWidth(w);
    const float predtim = cv.OpacityMultiply(0.6f);
    cv.PolygonWithHoles({vnejsi.data(), vnitrni.data()}, {5, 4});
    cv.SetOpacity(predtim);

    cv.Brush.SetColor(0x60C0FF);
    cv.Ellipse(55, 35, 75, 50);
    cv.XXPen.SetColor(0xFF0000);
    cv.Arc(65, 42.5, 14, 10, 0, 3 * std::numbers::pi / 2);

    // A gradient strip.
    tGradient g;
    g.push_back({0, 0x0000FF});
    g.push_back({0.5f, 0x00FFFF});
    g.push_back({1, 0x00A000});
    k.PripravKresleniGradientu(g);
    k.GradientBrush->ChangeDirection(55, 0, 95, 0);
    cv.ApplyLinearGradientBrush(k.GradientBrush.get());
    const tVectorD2 pas[4] = {{55, 5}, {95, 5}, {95, 15}, {55, 15}};
    cv.XXPen.SetStyle(tRPen::psClear);
    cv.Polygon(pas, 4);
    cv.ApplyLinearGradientBrush(nullptr);
    cv.XXPen.SetStyle(tRPen::psSolid);

    // Texts with boxes: one framed and filled, one turned.
    tUniTextLayoutParams p;
    p.x = 52, p.y = 30, p.BoxWidth = 44, p.BoxHeight = 10, p.FontSize = 5, p.FontFamily = "Arial";
    p.Text = "Tilia cordata";
    p.HorizontalAlignment = 1, p.VerticalAlignment = 2;
    if (auto l = cv.CreateTextLayout(p)) {
        l->Zobraz(0xE0F0FF, true, 0x800000, true, 0.8f);
        cv.DrawTextLayout(*l, 0x000000, 1);
    }
    p.x = 8, p.y = 48, p.BoxWidth = 40, p.BoxHeight = 8, p.Angle = std::numbers::pi / 12;
    p.Bold = true, p.HorizontalAlignment = 0, p.VerticalAlignment = 0, p.Text = "Záhon 12 m²";
    if (auto l = cv.CreateTextLayout(p)) cv.DrawTextLayout(*l, 0x0000A0, 1);
    cv.EndDraw();
}

}  // namespace

TEST(PainterCanvas, SceneIntoAnImage) {
    QImage img(400, 240, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 4);
    NakresliScenu(k);
    EXPECT_TRUE(MatchesReference(img, "canvas/scene.png", 64));
}

TEST(PainterCanvas, SceneIntoAPdfPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scene.pdf");
    {
        QPdfWriter w(pdf);
        w.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setResolution(300);
        tPlatno k;
        const QRect r(0, 0, w.width(), w.height());
        k.Tisk = true;
        PripravPlatnoNaZarizeni(k, &w, r, r.width() / 100.0);  // 1:1000 on paper
        NakresliScenu(k);
        EXPECT_TRUE(Cv(k).EndDrawResult);
    }
    // 100 x 60 mm = 283.46 x 170.08 pt.
    const QSizeF strana = PdfPageSizePts(pdf);
    EXPECT_NEAR(strana.width(), 283.46, 1);
    EXPECT_NEAR(strana.height(), 170.08, 1);
    const QImage page = RenderPdfPage(pdf, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 378, 1);  // 100 mm at 96 dpi
    EXPECT_NEAR(page.height(), 227, 1);
    EXPECT_TRUE(MatchesReference(page, "canvas/scene_pdf.png", 64));
}
