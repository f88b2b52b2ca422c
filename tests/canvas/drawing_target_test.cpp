// The drawing target: plan and device coordinates round-trip within half a
// pixel with y up in the plan; preparing on a device puts the origin at the
// bottom-left corner with the limits of the rectangle; the line-width table
// follows the scale and the project's threshold; width codes give thick
// lines only with a project that wants them; point classification works per
// axis; drawing errors are recorded on one line each; the stored part is the
// shift; a copy made by Assign draws on the source's canvas without owning it.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QImage>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "core/stream.h"
#include "support/recording_canvas.h"

namespace {
tProjektZaklad* NejakyProjekt() { return reinterpret_cast<tProjektZaklad*>(uintptr_t(16)); }
}  // namespace

TEST(DrawingTarget, TransformsRoundTrip) {
    tPlatno k;
    k.fKX = 37.5;
    k.fKY = -37.5;
    k.PosunX = 100.25;
    k.PosunY = -20;
    k.PlusX = 400;
    k.PlusY = 300;
    const double body[][2] = {{100.25, -20}, {101.3, -19.01}, {-5.5, 33.3}, {1e4, -1e4}};
    for (const auto& b : body) {
        int32_t nx, ny;
        k.TransMonXy(b[0], b[1], nx, ny);
        double x, y;
        k.TransPrjXy(nx, ny, x, y);
        EXPECT_NEAR(x, b[0], 0.5 / 37.5);
        EXPECT_NEAR(y, b[1], 0.5 / 37.5);
    }
    int32_t nx, ny;
    k.TransMonXy(100.25, -19, nx, ny);  // above PosunY: above PlusY on the device
    EXPECT_LT(ny, 300);
    EXPECT_EQ(k.TransMon(0.02), 1);  // 0.75 rounds to 1
    k.fKX = 2;
    EXPECT_EQ(k.TransMon(1.25), 2);  // 2.5: halves to even
    EXPECT_EQ(k.TransMon(1.75), 4);  // 3.5
    k.dpiX = 254;
    EXPECT_DOUBLE_EQ(k.TransMmNaPrj(10), 50);  // 10 mm at 254 dpi = 100 px = 50 plan units
}

TEST(DrawingTarget, PreparedOnADevice) {
    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    k.PosunX = 7;
    k.PripravProPainter(&img, img.rect(), true, false);
    ASSERT_NE(dynamic_cast<tQuvPainterCanvas*>(k.UniCanvas), nullptr);
    EXPECT_EQ(k.PlusX, 0);
    EXPECT_EQ(k.PlusY, 100);
    EXPECT_EQ(k.fKX, 1);
    EXPECT_EQ(k.fKY, -1);
    EXPECT_EQ(k.PosunX, 0);
    EXPECT_DOUBLE_EQ(k.LimX1, 0);
    EXPECT_DOUBLE_EQ(k.LimY1, 0);
    EXPECT_DOUBLE_EQ(k.LimX2, 200);
    EXPECT_DOUBLE_EQ(k.LimY2, 100);
    EXPECT_DOUBLE_EQ(k.BezierNLQ0, 9);
    EXPECT_EQ(k.Pozadi, 0xFFFFFF);
    k.PripravProPainter(&img, img.rect(), true, true);
    EXPECT_EQ(k.PlusX, 100);
    EXPECT_EQ(k.PlusY, 50);
    EXPECT_DOUBLE_EQ(k.LimX1, -100);
    EXPECT_DOUBLE_EQ(k.LimY2, 50);
}

TEST(DrawingTarget, LineWidthTable) {
    auto& n = NastaveniKresleni();
    const bool predtim = n.Vyhlazovani2D;
    tPlatno k;
    k.fKX = 1000;
    k.Projekt = NejakyProjekt();
    k.Vykres.SilneCaryNepouzivatPod = 200;
    const struct {
        double meritko;
        bool vyhlazovani;
        float entry1;
    } cases[] = {{100, true, float(9 * std::sqrt(2.0) / 2)}, {100, false, 6}, {400, true, 18}, {400, false, 18}};
    for (const auto& c : cases) {
        n.Vyhlazovani2D = c.vyhlazovani;
        k.Meritko = c.meritko;
        k.SpocitejTloustkyCar(false, 0);
        EXPECT_NEAR(k.AktWideTab[0], c.entry1, 1e-4) << c.meritko << " " << c.vyhlazovani;
    }
    n.Vyhlazovani2D = true;
    k.SpocitejTloustkyCar(false, 100);  // the given scale wins
    EXPECT_NEAR(k.AktWideTab[11], 400 * std::sqrt(2.0) / 2, 1e-3);
    k.fKX = 10;
    k.SpocitejTloustkyCar(true, 0);  // print layout: hundredths of a millimetre at 10 px/mm
    EXPECT_FLOAT_EQ(k.AktWideTab[0], 0.9f);
    n.Vyhlazovani2D = predtim;
}

TEST(DrawingTarget, WidthCodesGiveThickLinesOnlyWhereWanted) {
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    for (size_t i = 0; i < 12; ++i) k.AktWideTab[i] = float(i + 2);
    const struct {
        bool projekt, tisk, obr, prn;
        int kod;
        float sirka;
    } cases[] = {
        {true, false, true, false, 3, 4}, {true, false, true, false, 0, 1}, {true, false, true, false, 13, 1},
        {true, false, false, true, 3, 1}, {true, true, false, true, 3, 4},  {false, false, true, true, 3, 1},
    };
    for (const auto& c : cases) {
        k.Projekt = c.projekt ? NejakyProjekt() : nullptr;
        k.Tisk = c.tisk;
        k.Vykres.SilneCaryObr = c.obr;
        k.Vykres.SilneCaryPrn = c.prn;
        k.UseWide(c.kod);
        EXPECT_FLOAT_EQ(cv.XXPen.GetWidth(), c.sirka) << c.kod << c.projekt << c.tisk;
    }
    k.Projekt = NejakyProjekt();
    k.Tisk = false;
    k.Vykres.SilneCaryObr = true;
    k.UseAbsWide(2.5f);
    EXPECT_FLOAT_EQ(cv.XXPen.GetWidth(), 2.5f);
    k.UniCanvas = nullptr;
}

TEST(DrawingTarget, CircleSegmentsAndClassification) {
    tPlatno k;
    k.fKX = 1;
    EXPECT_EQ(k.DejPocetPotrebnychSegmentuKruznice(1), 20);
    EXPECT_EQ(k.DejPocetPotrebnychSegmentuKruznice(10000), 5000);
    EXPECT_EQ(k.DejPocetPotrebnychSegmentuKruznice(100), 200);
    k.LimX1 = 0, k.LimY1 = 0, k.LimX2 = 10, k.LimY2 = 10;
    const struct {
        std::vector<tVectorD2> body;
        int16_t x, y;
    } cases[] = {
        {{{-1, 20}, {5, 30}}, 0, 1},    // crosses the left limit, all above
        {{{-1, 2}, {-3, 30}}, -1, 0},   // all left
        {{{11, -1}, {12, -5}}, 1, -1},  // right and below
        {{{5, 5}}, 0, 0},
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        const tKlasifikaceBodu r = k.KlasifikujBody(c.body.data(), int32_t(c.body.size()));
        EXPECT_EQ(r.X, c.x);
        EXPECT_EQ(r.Y, c.y);
        EXPECT_EQ(r.Celkova() == 0, c.x == 0 && c.y == 0);
    }
    EXPECT_TRUE(k.ObdelnikJeMimoLimity(11, 1, 12, 5));
    EXPECT_FALSE(k.ObdelnikJeMimoLimity(12, 1, -1, 5));
    EXPECT_TRUE(k.ObdelnikMinMaxJeMimoLimity(-5, 0, -1, 5));
    EXPECT_TRUE(k.BodJeMimoLimity(10.001, 5));
}

TEST(DrawingTarget, DrawingErrors) {
    tPlatnoChybyPriVykreslovani e;
    e.PoznamenejChybu("Obrázek\r\nnelze načíst");
    e.PoznamenejChybu("");
    e.PoznamenejChybu("a\rb\nc");
    EXPECT_EQ(e, QStringList({"Obrázek nelze načíst", "a b c"}));
    EXPECT_EQ(e.TextProZobrazeni(), "Obrázek nelze načíst\r\n\r\na b c");
    tPlatnoChybyPriVykreslovani f;
    f.append("  jen tohle  ");
    f.append("   ");
    EXPECT_EQ(f.TextProZobrazeni(), "jen tohle");
}

TEST(DrawingTarget, StoredShiftAndCopy) {
    tPlatno k;
    k.PosunX = 1.5;
    k.PosunY = -2.25;
    tMemoryStream s;
    k.Put(s);
    EXPECT_EQ(s.Size(), 16);
    s.SetPosition(0);
    tPlatno l;
    l.Get(s);
    EXPECT_EQ(l.PosunX, 1.5);
    EXPECT_EQ(l.PosunY, -2.25);

    QImage img(50, 50, QImage::Format_ARGB32_Premultiplied);
    k.PripravProPainter(&img, img.rect(), false, false);
    {
        tPlatno kopie;
        kopie.Assign(&k);
        EXPECT_EQ(kopie.UniCanvas, k.UniCanvas);
        EXPECT_EQ(kopie.PlusY, 50);
        EXPECT_EQ(kopie.LimX2, 0);  // limits are not copied
    }
    // The copy did not free the source's canvas.
    k.UniCanvas->SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(k.UniCanvas->Opacity(), 0.5f);
}

TEST(DrawingTarget, ThreeDHelpers) {
    tPlatno k;
    EXPECT_TRUE(k.SmiKresleneTvary());
    tPar3D0Obj par;
    k.Par3D = &par;
    k.Hodnoty3D.Druh = tPlatnoHodnoty3D::tDruh::Axonometrie;
    k.Hodnoty3D.Nadhled = 60;
    EXPECT_FALSE(k.SmiKresleneTvary());
    k.Hodnoty3D.Nadhled = 59.9;
    EXPECT_TRUE(k.SmiKresleneTvary());
    k.Hodnoty3D.Druh = tPlatnoHodnoty3D::tDruh::Perspektiva;
    k.Hodnoty3D.SklonPohledu = -50;
    EXPECT_FALSE(k.SmiKresleneTvary());
    // A quarter turn of the plan with the ground seen edge-on: the turned
    // depth (-2) moves the point down from its height 5.
    k.Hodnoty3D.Sin3D = 1, k.Hodnoty3D.Cos3D = 0;
    double x = 2, y = 0, z = 5;
    k._OTOC_AXON(x, y, z);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 3, 1e-12);
}
