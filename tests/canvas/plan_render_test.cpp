// One plan drawn through the painter canvas with everything the canvas
// offers: lines of several widths and styles, polygons with holes, a swatch
// of every delivered hatch file, patterned lines, every coded line type,
// texts with boxes, gradients and a JPEG, a PNG and a WebP picture (made
// here), both as image objects and through the program's readers. The plan
// goes into a QImage and onto a PDF page of the plan's size at 1:1000; both
// match their stored references within a tolerance, and the PDF page has the
// size asked for. Drawing order is kept: a line, a polygon over it and a line
// over that overlap as drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/hatch_patterns.h"
#include "canvas/image_files.h"
#include "canvas/image_object.h"
#include "canvas/line_types.h"
#include "canvas/painter_canvas.h"
#include "canvas/patterned_line.h"
#include "core/stream.h"
#include "support/band_comparison.h"
#include "support/hatch_fill.h"
#include "support/painter_pages.h"
#include "support/painter_picture_target.h"
#include "support/reference_image.h"
#include "support/test_environment.h"

namespace {

constexpr double kSirkaPlanu = 200, kVyskaPlanu = 130;  // metres

/// A small procedural picture: a diagonal colour ramp with a disc that is
/// half transparent (the alpha survives only in PNG and WebP).
QImage Predloha() {
    QImage img(48, 32, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool kruh = (x - 30) * (x - 30) + (y - 16) * (y - 16) < 100;
            img.setPixel(x, y, kruh ? qRgba(250, 200, 0, 128) : qRgba(x * 5, 80 + y * 4, 200 - x * 3, 255));
        }
    return img;
}

QByteArray Zakoduj(const QImage& img, const char* format) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, 90);
    return b;
}

/// The three encoded pictures: JPEG, PNG, WebP.
std::array<QByteArray, 3> Obrazky() {
    const QImage p = Predloha();
    tMemoryStream webp;
    SaveWebpToStream(p, webp, true, 0);
    return {Zakoduj(p.convertToFormat(QImage::Format_RGB32), "JPG"), Zakoduj(p, "PNG"), webp.Data()};
}

/// The first pattern of a delivered file, as the file lists it.
const tSrafovaniKompletni* PrvniVzorSouboru(const tSrafovaniSeznam& s, const QString& soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(^\*([^,\r\n]+))"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? s.NajdiPodleJmena(m.captured(1).trimmed()) : nullptr;
}

/// The scale that shows a pattern in a 10 m swatch: its longest repeat
/// about 2.5 m, its closest lines no closer than 0.5 m (2.5 pixels), but the
/// longest repeat no longer than the swatch.
double MeritkoUkazky(const tSrafovaniKompletni& vzor) {
    double opakovani = 0, nejbliz = 1e300;
    for (int i = 0; i < vzor.Count(); ++i) {
        const tSrafovaniJednaCara& c = *vzor.GetItem(i);
        opakovani = std::max({opakovani, c.DeltaY, c.DelkaCarek()});
        if (c.DeltaY > 0) nejbliz = std::min(nejbliz, c.DeltaY);
    }
    if (opakovani <= 0) return 1;
    const double m = 2.5 / opakovani;
    return nejbliz * m < 0.5 ? std::min(0.5 / nejbliz, 10 / opakovani) : m;
}

/// A tick across each piece of a patterned line: a fence.
void Plot(tPlatno* k, void*, int Poradi, double x1, double y1, double x2, double y2) {
    tUniCanvas& cv = *k->UniCanvas;
    cv.Line(x1, y1, x2, y2);
    if (Poradi < 0) return;  // the rest of a piece continued on the next segment
    const double d = std::hypot(x2 - x1, y2 - y1);
    if (d <= 0) return;
    const double nx = -(y2 - y1) / d * 0.8, ny = (x2 - x1) / d * 0.8;
    cv.Line(x1 - nx, y1 - ny, x1 + nx, y1 + ny);
}

/// A small circle on every other piece: a row planting.
void Rada(tPlatno* k, void*, int Poradi, double x1, double y1, double x2, double y2) {
    if (Poradi <= 0) return;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    k->UniCanvas->Ellipse(cx - 0.9, cy - 0.9, cx + 0.9, cy + 0.9);
}

void Text(tUniCanvas& cv, double x, double y, double w, double h, double size, const QString& text, double angle,
          int alignX, int alignY, bool box) {
    tUniTextLayoutParams p;
    p.x = x, p.y = y, p.BoxWidth = w, p.BoxHeight = h, p.FontSize = size, p.FontFamily = "Arial";
    p.Text = text, p.Angle = angle, p.HorizontalAlignment = alignX, p.VerticalAlignment = alignY;
    p.Zalamovani = zlZalamovat;
    if (auto l = cv.CreateTextLayout(p)) {
        if (box) l->Zobraz(0xF0F8FF, true, 0x604020, true, 0.9f);
        cv.DrawTextLayout(*l, 0x202020, 1);
    }
}

/// The whole plan, 200 x 130 m.
void NakresliPlan(tPlatno& k) {
    tUniCanvas& cv = *k.UniCanvas;
    const auto px = [&k](double m) { return float(k.TransMonXDouble(m)); };
    cv.BeginDraw();
    cv.Clear(0xFFFFFFFFu);

    // Frame.
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(px(0.5));
    cv.Rectangle(0.5, 0.5, kSirkaPlanu - 0.5, kVyskaPlanu - 0.5);

    // A swatch of every delivered hatch file: 8 columns, 6 rows of 10 m.
    tSrafovaniSeznam srafy;
    NactiStandardniSrafy(srafy, BuildBasePath("Textury/"));
    cv.XXPen.SetWidth(px(0.12));
    for (size_t i = 0; i < SouborySraf.size(); ++i) {
        const double x = 3 + double(i % 8) * 12, y = kVyskaPlanu - 13 - double(i / 8) * 12;
        const tSrafovaniKompletni* vzor =
            PrvniVzorSouboru(srafy, BuildBasePath("Textury/Srafy/") + QString::fromLatin1(SouborySraf[i].soubor));
        ASSERT_NE(vzor, nullptr) << SouborySraf[i].soubor;
        cv.XXPen.SetColor(0x303030);
        HatchFill(k, *vzor, {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}}, MeritkoUkazky(*vzor));
        cv.XXPen.SetColor(0x000000);
        cv.Rectangle(x, y, x + 10, y + 10);
    }

    // Every coded line type, with its code.
    tDruhyCarSeznam cary;
    NactiStandardniDruhyCar(cary, BuildBasePath("Textury/"));
    for (size_t i = 0; i < StandardniKodyDruhuCar.size(); ++i) {
        const tDruhyCar_Zaklad* t = cary.NajdiPodleCiselnehoKodu(StandardniKodyDruhuCar[i].kod);
        ASSERT_NE(t, nullptr) << StandardniKodyDruhuCar[i].kod;
        std::vector<float> carky;
        for (float c : t->Carky()) carky.push_back(float(c * 6 * k.fKX));  // at a line-type scale of 6
        cv.XXPen.SetColor(i % 2 ? 0x800000 : 0x000080);
        cv.XXPen.SetWidth(px(0.2));
        cv.XXPen.SetUserDashes(carky);
        cv.XXPen.SetStyle(tRPen::psUserStyle);
        const double y = kVyskaPlanu - 4 - double(i) * 4;
        cv.Line(112, y, 196, y);
        cv.XXPen.SetStyle(tRPen::psSolid);
        Text(cv, 102, y + 1.5, 9, 3, 2.4, QString::number(StandardniKodyDruhuCar[i].kod), 0, 2, 2, false);
    }

    // Lines of three widths and a dashed one under a half-transparent bed
    // with a pond; a line on top of the bed.
    const TColor barvy[3] = {0x0000C0, 0x008000, 0xC00000};
    for (int i = 0; i < 3; ++i) {
        cv.XXPen.SetColor(barvy[i]);
        cv.XXPen.SetWidth(px(0.3 * (i + 1)));
        cv.Line(4, 8 + 6.0 * i, 60, 20 + 6.0 * i);
    }
    cv.XXPen.SetStyle(tRPen::psDash);
    cv.Line(4, 40, 60, 44);
    cv.XXPen.SetStyle(tRPen::psSolid);
    const std::vector<tVectorD2> zahon = {{8, 4}, {50, 6}, {58, 34}, {26, 44}, {6, 26}};
    const std::vector<tVectorD2> jezirko = {{20, 14}, {36, 14}, {38, 26}, {22, 28}};
    const std::vector<tVectorD2> ostruvek = {{27, 18}, {31, 18}, {31, 22}, {27, 22}};
    cv.Brush.SetColor(0x30A030);
    cv.XXPen.SetColor(0x104010);
    cv.XXPen.SetWidth(px(0.4));
    const float predtim = cv.OpacityMultiply(0.6f);
    cv.PolygonWithHoles({zahon.data(), jezirko.data(), ostruvek.data()}, {5, 4, 4});
    cv.SetOpacity(predtim);
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(px(0.8));
    cv.Line(4, 30, 60, 6);

    // Drawing order: a line, an opaque square over it, a line over that.
    cv.XXPen.SetColor(0x0000FF);
    cv.XXPen.SetWidth(px(1));
    cv.Line(64, 6, 84, 6);
    cv.Brush.SetColor(0x00C0C0);
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(px(0.2));
    cv.FillRotatedRect(74, 6, 70, 2, 78, 10, 0);
    cv.XXPen.SetColor(0x0000FF);
    cv.XXPen.SetWidth(px(1));
    cv.Line(74, 0.5, 74, 12);

    // Patterned lines: a fence and a row planting.
    tVlnLine w;
    cv.XXPen.SetColor(0x404040);
    cv.XXPen.SetWidth(px(0.2));
    w.Init(&k, true, 64, 18, Plot, Plot, false, false, false, 2.5, 0, nullptr);
    w.LineTo(80, 24);
    w.LineTo(96, 18);
    w.LineTo(110, 30);
    w.Close();
    cv.Brush.SetColor(0x40B040);
    cv.XXPen.SetColor(0x205020);
    w.Init(&k, true, 64, 36, Rada, nullptr, false, false, false, 2.5, 0, nullptr);
    w.LineTo(90, 42);
    w.LineTo(110, 38);

    // An ellipse and an arc.
    cv.Brush.SetColor(0x60C0FF);
    cv.XXPen.SetColor(0x004080);
    cv.Ellipse(114, 4, 136, 18);
    cv.XXPen.SetColor(0xFF0000);
    cv.XXPen.SetWidth(px(0.5));
    cv.Arc(125, 11, 14, 9, 0, 3 * std::numbers::pi / 2);

    // Gradient strips, one under a polygon outline.
    tGradient g;
    g.push_back({0, 0x0000FF});
    g.push_back({0.5f, 0x00FFFF});
    g.push_back({1, 0x00A000});
    k.PripravKresleniGradientu(g);
    k.GradientBrush->ChangeDirection(140, 0, 196, 0);
    cv.ApplyLinearGradientBrush(k.GradientBrush.get());
    cv.XXPen.SetStyle(tRPen::psClear);
    const tVectorD2 pas[4] = {{140, 4}, {196, 4}, {196, 10}, {140, 10}};
    cv.Polygon(pas, 4);
    k.GradientBrush->ChangeDirection(0, 12, 0, 20);
    cv.ApplyLinearGradientBrush(k.GradientBrush.get());
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.XXPen.SetColor(0x000000);
    cv.XXPen.SetWidth(px(0.2));
    const tVectorD2 klin[3] = {{140, 12}, {196, 12}, {168, 20}};
    cv.Polygon(klin, 3);
    cv.ApplyLinearGradientBrush(nullptr);

    // Texts with boxes: a framed label, a turned one, a wrapped paragraph.
    Text(cv, 114, 48, 40, 8, 4, QStringLiteral("Tilia cordata"), 0, 1, 2, true);
    Text(cv, 160, 46, 36, 8, 3, QStringLiteral("Záhon 12 m²"), std::numbers::pi / 12, 0, 0, true);
    Text(cv, 114, 36, 40, 10, 2.4, QStringLiteral("Trávník parkový, výsev 25 g/m², sečení 6× ročně"), 0, 3, 0, true);

    // The three pictures as image objects (one turned), then through the readers.
    const auto data = Obrazky();
    for (size_t i = 0; i < data.size(); ++i) {
        tMemoryStream s(data[i]);
        tObrazek o(s);
        EXPECT_TRUE(o.JePlatny()) << i << o.ChybaText().toStdString();
        const double x = 112 + 14 * double(i);
        cv.DrawImage2(&o, x, 61, 12, 8, i == 2 ? std::numbers::pi / 18 : 0);
        tMemoryStream s2(data[i]);
        const tNactenyObrazek n = LoadImageFromStream(s2, 0, 0);
        EXPECT_FALSE(n.Bitmap.isNull()) << i;
        cv.DrawBitmap(&n.Bitmap, x + 42, 61, 12, 8, 0);
    }
    Text(cv, 112, 52.5, 84, 3, 2.4, QStringLiteral("JPEG, PNG, WebP: image objects, then the readers"), 0, 0, 0,
         false);
    cv.EndDraw();
}

}  // namespace

TEST(PlanRender, IntoAnImage) {
    QImage img(1000, 650, QImage::Format_ARGB32_Premultiplied);  // 5 pixels a metre
    img.fill(Qt::transparent);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &img, img.rect(), 5);
    NakresliPlan(k);
    // Drawing order: the olive square covers the first red line, the last red line crosses it.
    const auto bod = [&](double x, double y) { return img.pixel(int(x * 5), int(650 - y * 5)); };
    EXPECT_EQ(bod(71, 6), qRgb(0xC0, 0xC0, 0x00));
    EXPECT_EQ(bod(66, 6), qRgb(0xFF, 0x00, 0x00));
    EXPECT_EQ(bod(74.1, 8), qRgb(0xFF, 0x00, 0x00));
    EXPECT_TRUE(MatchesReference(img, "canvas/plan_render.png", 64));
}

TEST(PlanRender, PlayedInBandsAsDrawnDirectly) {
    // The plan drawn directly and kept to be played into 2, 3 and 4 bands of
    // the picture on as many threads: the same picture to the pixel (hatches,
    // texts in boxes and turned, pictures turned, rows of marks, gradients).
    OverPruhyProtiPrimemu([](bool& vPruzich) {
        QImage img(1000, 650, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        tPlatno k;
        PripravPlatnoNaZarizeni(k, &img, img.rect(), 5);
        auto& cv = dynamic_cast<tQuvPainterCanvas&>(*k.UniCanvas);
        cv.BeginDraw();
        vPruzich = cv.KresliVPruzich();
        cv.EndDraw();
        NakresliPlan(k);
        return img;
    });
}

TEST(PlanRender, IntoAPdfPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plan.pdf");
    {
        QPdfWriter w(pdf);
        w.setPageSize(QPageSize(QSizeF(kSirkaPlanu, kVyskaPlanu), QPageSize::Millimeter));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setResolution(300);
        tPlatno k;
        const QRect r(0, 0, w.width(), w.height());
        k.Tisk = true;
        PripravPlatnoNaZarizeni(k, &w, r, r.width() / kSirkaPlanu);  // 1:1000 on paper
        NakresliPlan(k);
        EXPECT_TRUE(static_cast<tQuvPainterCanvas*>(k.UniCanvas)->EndDrawResult);
    }
    // 200 x 130 mm = 566.93 x 368.50 pt; the PDF writer keeps whole points.
    const QSizeF strana = PdfPageSizePts(pdf);
    EXPECT_NEAR(strana.width(), 566.93, 1);
    EXPECT_NEAR(strana.height(), 368.50, 1);
    const QImage page = RenderPdfPage(pdf, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 756, 1);  // 200 mm at 96 dpi
    EXPECT_NEAR(page.height(), 491, 1);
    EXPECT_TRUE(MatchesReference(page, "canvas/plan_render_pdf.png", 64));
}
