// Drawing an area's hatching: a solid fill is one polygon in the fill's own
// colour (or the caller's) at its coverage, without an outline; a pattern
// lays its backing first when asked; nothing is drawn for kind 0 or an
// unknown kind; the canvas opacity and pen come back as they were. A
// polyline element hatches its lines as one outline in plan coordinates, so
// a later line is a hole: the hole stays empty in the fill (reference image).
// Only the part of a pattern's lines that can be seen is cut into dashes,
// and dashes far finer than a pixel draw as a line; the lines of a large
// area are counted for the limit only where they can be seen; a pattern of thousands
// of line families draws them in turn up to a limit of work.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/hatch_patterns.h"
#include "canvas/painter_canvas.h"
#include "document/area_hatching.h"
#include "support/cpu_time.h"
#include "support/painter_picture_target.h"
#include "support/recording_canvas.h"
#include "support/reference_image.h"
#include "support/test_elements.h"

namespace {

/// Also notes the opacity each polygon is filled at.
class tKrytiCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    std::vector<float> fKryti;
    void Polygon(const tVectorD2* b, int32_t n) override {
        fKryti.push_back(Opacity());
        tRecordingCanvas::Polygon(b, n);
    }
};

class AreaHatchingDrawing : public testing::Test {
protected:
    void SetUp() override {
        auto cv = std::make_unique<tKrytiCanvas>(&fKde);
        fCv = cv.get();
        fKde.NastavUniCanvas(std::move(cv));
        fCv->fZapisovatPero = true;
    }
    tPlatno fKde;
    tKrytiCanvas* fCv = nullptr;
};

const tVectorD2 kCtverec[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST_F(AreaHatchingDrawing, SolidFillIsOnePolygonInItsColourAndCoverage) {
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlnouBarvu(0xFF3366CCu, 0.5f);
    fCv->XXPen.SetColor(0x000080);
    fCv->SetOpacity(0.8f);
    sr.VysrafujZadanouOblast(fKde, 4, kCtverec, nullptr, 0);
    ASSERT_EQ(fCv->fCalls.size(), 1);
    // The own colour on pen and brush, no outline (style 5), at 0.8 x 0.5.
    EXPECT_EQ(fCv->fCalls[0], "Polygon 0,0 4,0 4,4 0,4 pen ff3366cc w1 s5 brush cc6633");
    EXPECT_FLOAT_EQ(fCv->fKryti.at(0), 0.4f);
    EXPECT_FLOAT_EQ(fCv->Opacity(), 0.8f);             // opacity back
    EXPECT_EQ(fCv->XXPen.GetColor(), TColor(0x000080));  // pen back
    EXPECT_EQ(fCv->XXPen.GetStyle(), tRPen::psSolid);

    // Without an own colour the caller's pen colour fills.
    sr.NastavPlneSrafovani();
    fCv->fCalls.clear();
    sr.VysrafujZadanouOblast(fKde, 4, kCtverec, nullptr, 0);
    ASSERT_EQ(fCv->fCalls.size(), 1);
    EXPECT_TRUE(fCv->fCalls[0].endsWith("s5 brush 000080")) << fCv->fCalls[0].toStdString();

    // Nothing for no hatching, an unknown kind or too few points.
    for (uint8_t typ : {uint8_t(0), uint8_t(2), uint8_t(3), uint8_t(7)}) {
        sr.Typ = typ;
        fCv->fCalls.clear();
        sr.VysrafujZadanouOblast(fKde, 4, kCtverec, nullptr, 0);
        EXPECT_TRUE(fCv->fCalls.isEmpty()) << int(typ);
    }
    sr.NastavPlneSrafovani();
    fCv->fCalls.clear();
    sr.VysrafujZadanouOblast(fKde, 2, kCtverec, nullptr, 0);
    EXPECT_TRUE(fCv->fCalls.isEmpty());
}

TEST_F(AreaHatchingDrawing, ABackingGoesUnderThePatternInTheGivenColour) {
    tSrafovaniVPudoryseObj sr;
    sr.Typ = tSrafovaniVPudoryseObj::kVzor;
    sr.NazevSrafy = QStringLiteral("NEEXISTUJE");
    sr.PodlozeniPouzit = true;
    sr.PodlozeniKryti = 0.25f;
    sr.VysrafujZadanouOblast(fKde, 4, kCtverec, nullptr, 0xFF00FF00u);
    ASSERT_GE(fCv->fCalls.size(), 1);
    EXPECT_EQ(fCv->fCalls[0], "Polygon 0,0 4,0 4,4 0,4 pen ff00ff00 w1 s5 brush 00ff00");
    EXPECT_FLOAT_EQ(fCv->fKryti.at(0), 0.25f);
    // A backing of coverage 0 is left out.
    sr.PodlozeniKryti = 0;
    fCv->fCalls.clear();
    sr.VysrafujZadanouOblast(fKde, 4, kCtverec, nullptr, 0xFF00FF00u);
    for (const QString& s : fCv->fCalls) EXPECT_FALSE(s.startsWith(QLatin1String("Polygon"))) << s.toStdString();
}

/// A white 100 x 100 picture of the plan (0, 0)..(10, 10), being drawn.
struct tObrazPlochy {
    QImage img{100, 100, QImage::Format_ARGB32_Premultiplied};
    tPlatno kde;
    tObrazPlochy() {
        kde.PripravProPainter(&img, img.rect(), true, false);
        kde.fKX = 10;
        kde.fKY = -10;
        kde.LimX2 = kde.LimY2 = 10;
        kde.UniCanvas->BeginDraw();
        kde.UniCanvas->Clear(0xFFFFFFFFu);
    }
};

/// A square area 2..8 with a square hole 4..6, drawn by the element.
std::unique_ptr<tTestLomenice> PlochaSDirou() {
    auto p = std::make_unique<tTestLomenice>(nullptr);
    const int kind = tTypCaryBit::Uzavrena | tTypCaryBit::Editovatelna1 | tTypCaryBit::Editovatelna2;
    const tVrchol venku[4] = {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}};
    const tVrchol dira[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    p->VytvorCaru(4, venku, kind);
    p->VytvorCaru(4, dira, kind);
    p->X = 5;
    p->Y = 5;
    return p;
}

TEST_F(AreaHatchingDrawing, APolylineHatchesItsLinesAsOneOutline) {
    auto p = PlochaSDirou();
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlnouBarvu(0xFF000000u, 1);
    p->VykresliSrafy(fKde, 0, 1, &sr);
    ASSERT_EQ(fCv->fCalls.size(), 1);
    // Each line starts with its closing segment; the hole follows the outline.
    EXPECT_TRUE(fCv->fCalls[0].startsWith("Polygon 2,8 2,2 2,2 8,2 8,2 8,8 8,8 2,8 4,6 4,4 4,4 6,4 6,4 6,6 6,6 4,6 "))
        << fCv->fCalls[0].toStdString();
    // Only the first line: no hole; no hatching: nothing.
    fCv->fCalls.clear();
    p->VykresliSrafy(fKde, 0, 0, &sr);
    EXPECT_TRUE(fCv->fCalls[0].startsWith("Polygon 2,8 2,2 2,2 8,2 8,2 8,8 8,8 2,8 pen")) << fCv->fCalls[0].toStdString();
    fCv->fCalls.clear();
    sr.Typ = 0;
    p->VykresliSrafy(fKde, 0, 1, &sr);
    EXPECT_TRUE(fCv->fCalls.isEmpty());
}

TEST_F(AreaHatchingDrawing, TheHoleStaysEmptyOnAnImage) {
    tObrazPlochy obraz;
    QImage& img = obraz.img;
    tPlatno& kde = obraz.kde;
    auto p = PlochaSDirou();
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlnouBarvu(0xFF2060C0u, 1);
    p->VykresliSrafy(kde, 0, 1, &sr);
    kde.UniCanvas->EndDraw();
    EXPECT_EQ(img.pixel(50, 50), 0xFFFFFFFFu);  // the hole
    EXPECT_EQ(img.pixel(30, 50), 0xFF2060C0u);  // the ring
    EXPECT_EQ(img.pixel(10, 50), 0xFFFFFFFFu);  // outside
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("area_hatching/solid_with_hole.png"), 8));
}

/// A pattern of the program's catalogue for one test.
class tDocasnyVzor {
public:
    explicit tDocasnyVzor(const QStringList& aDefinice) {
        SrafovaniSeznam().NactiDefinice(aDefinice, QStringLiteral("Test"), 1, false);
    }
    ~tDocasnyVzor() { SrafovaniSeznam().Clear(); }
};

QStringList Cary(const QStringList& aVolani) {
    QStringList c;
    for (const QString& s : aVolani)
        if (s.startsWith(QLatin1String("Line"))) c << s;
    return c;
}

TEST_F(AreaHatchingDrawing, PatternLinesSkipTheHoleAndFollowAngleScaleAndDashes) {
    const tDocasnyVzor vzory({"*QUV1,plain", "0, 0,0, 0,1", "*CARKY,dashed", "0, 0,0, 0,2, 1,-1",
                              "*SVISLE,upright", "90, 0,0, 0,2"});
    auto p = PlochaSDirou();  // 2..8 with the hole 4..6
    tSrafovaniVPudoryseObj sr;
    sr.Typ = tSrafovaniVPudoryseObj::kVzor;
    sr.NazevSrafy = QStringLiteral("QUV1");
    p->VykresliSrafy(fKde, 0, 1, &sr);
    // Lines y = 8 .. 3, the top one through the ends of the upright edges;
    // the seam from the outline to the hole splits y = 7 into two touching
    // pieces; y = 4 runs along the hole's lower edge (lower ends do not count).
    EXPECT_EQ(Cary(fCv->fCalls), (QStringList{"Line 2,8 8,8", "Line 2,7 3,7", "Line 3,7 8,7", "Line 2,6 4,6",
                                              "Line 6,6 8,6", "Line 2,5 4,5", "Line 6,5 8,5", "Line 2,4 8,4",
                                              "Line 2,3 8,3"}));

    // A name the catalogue lacks draws the first pattern "QUV1"; scale 2 doubles the spacing.
    sr.NazevSrafy = QStringLiteral("NENI");
    sr.Meritko = 2;
    fCv->fCalls.clear();
    p->VykresliSrafy(fKde, 0, 0, &sr);
    EXPECT_EQ(Cary(fCv->fCalls), (QStringList{"Line 2,8 8,8", "Line 2,6 8,6", "Line 2,4 8,4"}));

    // Dashes 1 on, 1 off from the origin; lines every 2.
    sr.NazevSrafy = QStringLiteral("CARKY");
    sr.Meritko = 1;
    fCv->fCalls.clear();
    p->VykresliSrafy(fKde, 0, 0, &sr);
    EXPECT_EQ(Cary(fCv->fCalls).mid(0, 3), (QStringList{"Line 2,8 3,8", "Line 4,8 5,8", "Line 6,8 7,8"}));

    // Upright lines, and the same by turning the plain pattern by 90 degrees.
    sr.NazevSrafy = QStringLiteral("SVISLE");
    fCv->fCalls.clear();
    p->VykresliSrafy(fKde, 0, 0, &sr);
    const QStringList svisle = Cary(fCv->fCalls);
    EXPECT_EQ(svisle.size(), 3) << svisle.join(" | ").toStdString();
    sr.NazevSrafy = QStringLiteral("QUV1");
    sr.UhelSrafDeg = 90;
    sr.Meritko = 2;
    fCv->fCalls.clear();
    p->VykresliSrafy(fKde, 0, 0, &sr);
    EXPECT_EQ(Cary(fCv->fCalls), svisle);
}

TEST_F(AreaHatchingDrawing, AHatchedAreaWithAHoleOnAnImage) {
    const tDocasnyVzor vzory({"*QUV1,cross", "45, 0,0, 0,0.5", "135, 0,0, 0,0.5"});
    tObrazPlochy obraz;
    QImage& img = obraz.img;
    tPlatno& kde = obraz.kde;
    auto p = PlochaSDirou();
    tSrafovaniVPudoryseObj sr;
    sr.Typ = tSrafovaniVPudoryseObj::kVzor;
    sr.NazevSrafy = QStringLiteral("QUV1");
    sr.VlastniBarva = true;
    sr.BarvaBgra = 0xFF004080u;
    sr.PodlozeniPouzit = true;
    sr.PodlozeniVlastniBarva = true;
    sr.PodlozeniBarvaBgra = 0xFFE0F0C0u;
    sr.PodlozeniKryti = 0.5f;
    p->VykresliSrafy(kde, 0, 1, &sr);
    kde.UniCanvas->EndDraw();
    EXPECT_EQ(img.pixel(50, 50), 0xFFFFFFFFu);  // the hole stays empty
    EXPECT_EQ(img.pixel(10, 50), 0xFFFFFFFFu);  // outside
    // Between the lines of the ring the backing shows at half coverage.
    int podlozeni = 0;
    for (int y = 22; y < 38; ++y)
        for (int x = 22; x < 78; ++x) {
            const QRgb c = img.pixel(x, y);
            podlozeni += std::abs(qRed(c) - 0xF0) <= 2 && std::abs(qGreen(c) - 0xF8) <= 2 && std::abs(qBlue(c) - 0xE0) <= 2;
        }
    EXPECT_GT(podlozeni, 100);
    EXPECT_TRUE(MatchesReference(img, QStringLiteral("area_hatching/pattern_with_hole.png"), 8));
}

// Each scan piece was cut into its dashes along its whole length, seen or
// not: lines 0.1 m apart of dashes 0.1 mm long over a square of 100 m took
// 35 s to draw whole and 5.5 s to draw 1 m of it. Only what can be seen is
// cut, and dashes far finer than a pixel draw as the line they look like.
TEST_F(AreaHatchingDrawing, AFinePatternOverALargeAreaDrawsWhatCanBeSeenWithinASecond) {
    const tDocasnyVzor vzory(
        {"*JEMNY,fine", "0, 0,0, 0,0.101, 0.0001,-0.0001", "*CARKY,dashed", "30, 0,0, 0,0.2, 0.01,-0.01"});
    const tVectorD2 ctverec[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const char* nazev : {"JEMNY", "CARKY"})
        for (double strana : {100.0, 1.0}) {
            tSrafovaniVPudoryseObj sr;
            sr.Typ = tSrafovaniVPudoryseObj::kVzor;
            sr.NazevSrafy = QString::fromLatin1(nazev);
            tCernaNaBilem o(50, 50, strana);
            const tCasProcesoru cas;
            o.kde.UniCanvas->BeginDraw();
            sr.VysrafujZadanouOblast(o.kde, 4, ctverec, nullptr, 0);
            o.kde.UniCanvas->EndDraw();
            EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs) << nazev << " " << strana;
            EXPECT_GT(o.TmavychNaKrizi(), 0) << nazev << " " << strana;  // the lines are there
        }
}

// A hatch needing more than 1000 lines from the top of the area to its
// bottom was not drawn at all: a lawn of 200 m at lines 0.1 m apart stayed
// bare zoomed in to a few metres. The lines are counted within the view.
TEST_F(AreaHatchingDrawing, ALargeFinelyHatchedAreaShowsZoomedIn) {
    const tDocasnyVzor vzory({"*TRAVNIK,lawn", "0, 0,0, 0,0.1", "60, 0,0, 0,0.1, 0.05,-0.05"});
    const tVectorD2 travnik[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    tSrafovaniVPudoryseObj sr;
    sr.Typ = tSrafovaniVPudoryseObj::kVzor;
    sr.NazevSrafy = QStringLiteral("TRAVNIK");
    for (double strana : {8.0, 250.0}) {
        tCernaNaBilem o(120, 80, strana);
        o.kde.UniCanvas->BeginDraw();
        o.kde.UniCanvas->Clear(0xFFFFFFFFu);
        sr.VysrafujZadanouOblast(o.kde, 4, travnik, nullptr, 0);
        o.kde.UniCanvas->EndDraw();
        if (strana < 10)
            EXPECT_GT(o.TmavychNaKrizi(), 100);  // 40 pixels a metre: 4 pixels between lines
        else
            EXPECT_EQ(o.TmavychNaKrizi(), 0);  // 2000 lines in sight: still bare
    }
}

// Every line family of a pattern was drawn, however many: 20,000 families
// (400 kB of pattern text) took 18 s to draw over 10 m. The families are
// drawn in turn until their work passes a limit.
TEST_F(AreaHatchingDrawing, APatternOfThousandsOfFamiliesDrawsWithinASecond) {
    QStringList definice{"*RODINY,many"};
    for (int i = 0; i < 20000; ++i) definice << QStringLiteral("45, 0,%1, 0,0.05, 0.1,-0.1").arg(i * 1e-4);
    const tDocasnyVzor vzory(definice);
    const tVectorD2 ctverec[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    tSrafovaniVPudoryseObj sr;
    sr.Typ = tSrafovaniVPudoryseObj::kVzor;
    sr.NazevSrafy = QStringLiteral("RODINY");
    tCernaNaBilem o(5, 5, 12);
    const tCasProcesoru cas;
    o.kde.UniCanvas->BeginDraw();
    sr.VysrafujZadanouOblast(o.kde, 4, ctverec, nullptr, 0);
    o.kde.UniCanvas->EndDraw();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_LT(qGray(o.img.pixel(160, 120)), 128);  // the families drawn cover the area
}

TEST_F(AreaHatchingDrawing, ThePreviewFillsThePictureInsideItsFrame) {
    QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlnouBarvu(0xFF20A040u, 1);
    sr.VytvorUkazku(&img, 0x000000, 0x0000FF, 0);
    EXPECT_EQ(img.pixel(20, 10), 0xFF20A040u);
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);   // the frame in red (TColor 0x0000FF)
    EXPECT_EQ(img.pixel(39, 19) & 0xFFFFFFu, 0xFF0000u);
    sr.VytvorUkazku(nullptr, 0, 0, 0);  // nothing without a picture
}

}  // namespace
