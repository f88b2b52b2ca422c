// Hostile drawings attached to a plan: what a small file makes the program
// draw, measure or count stays bounded, within the CPU time of a hostile
// case from reading to the drawn picture, and the part that can be shown is
// shown, with what was left out among what was not read.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_blocks.h"
#include "dxf/dxf_document.h"
#include "support/cpu_time.h"
#include "support/press_at_first_check.h"
#include "support/painter_picture_target.h"
#include "support/recording_target.h"

namespace {

/// Blocks B0 .. B(hloubka - 1); each holds a line from (0, 0) to (1, 1) and
/// inserts the next block vetveni times; the drawing inserts B0 once.
std::string Vejir(int hloubka, int vetveni) {
    std::string s = "0\nSECTION\n2\nBLOCKS\n";
    for (int i = 0; i < hloubka; ++i) {
        s += "0\nBLOCK\n2\nB" + std::to_string(i) + "\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
        if (i + 1 < hloubka)
            for (int k = 0; k < vetveni; ++k) s += "0\nINSERT\n2\nB" + std::to_string(i + 1) + "\n";
        s += "0\nENDBLK\n";
    }
    return s + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB0\n0\nENDSEC\n0\nEOF\n";
}

/// Car lines from (0, 0) to (1, 1).
std::string Cary(int car) {
    std::string s;
    for (int i = 0; i < car; ++i) s += "0\nLINE\n11\n1\n21\n1\n";
    return s;
}

/// A polyline of the vertices going from (0, 0) to (1, 1) and back.
std::string Lomena(int vrcholu) {
    std::string s = "0\nLWPOLYLINE\n90\n" + std::to_string(vrcholu) + "\n";
    for (int i = 0; i < vrcholu; ++i) s += i % 2 ? "10\n1\n20\n1\n" : "10\n0\n20\n0\n";
    return s;
}

/// A block of the entities, inserted vlozeni times, the i-th insert at (i, 0).
std::string MnohoVlozeni(const std::string& entity, int vlozeni) {
    std::string s =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n" + entity + "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < vlozeni; ++i) s += "0\nINSERT\n2\nB\n10\n" + std::to_string(i) + "\n";
    return s + "0\nENDSEC\n0\nEOF\n";
}

/// A block of the entities, inserted vlozeni times at the scale, the i-th
/// insert at (i mod 100, i div 100) of a grid of a metre.
std::string MrizkaVlozeni(const std::string& entity, int vlozeni, double meritko) {
    const std::string m = std::to_string(meritko);
    std::string s =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n" + entity + "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < vlozeni; ++i)
        s += "0\nINSERT\n2\nB\n10\n" + std::to_string(i % 100) + "\n20\n" + std::to_string(i / 100) + "\n41\n" + m +
             "\n42\n" + m + "\n";
    return s + "0\nENDSEC\n0\nEOF\n";
}

/// Layers "0", "ZAP" (on) and "VYP" (off); a block of three lines on the
/// layer entita, inserted once, tiny, on the layer vlozeni.
std::string MaleVlozeniVeVrstvach(const char* vlozeni, const char* entita) {
    std::string s =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n0\n62\n7\n0\nLAYER\n2\nZAP\n62\n7\n"
        "0\nLAYER\n2\nVYP\n62\n-7\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n";
    for (int i = 0; i < 3; ++i) s += std::string("0\nLINE\n8\n") + entita + "\n11\n1\n21\n1\n";
    return s + "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n" + vlozeni +
           "\n2\nB\n41\n0.001\n42\n0.001\n0\nENDSEC\n0\nEOF\n";
}

}  // namespace

TEST(DxfHostileDrawing, BlocksThatMultiplyTheirEntitiesAreCutToWhatCanBeDrawn) {
    // Ten levels of blocks inserting the next ten times put 10^9 lines in a
    // file of a few hundred lines, forty levels of two 2^40: reading (the
    // layers' counts), measuring and drawing each took hours. The drawing's
    // own inserts multiply a block too: 20,000 inserts of 1,000 lines, or
    // 2,000 of a polyline of 100,000 vertices.
    struct tPripad {
        const char* nazev;
        std::string dxf;
        double x2;  ///< the right edge of what is still drawn
    };
    const tPripad pripady[] = {
        {"10 levels of 10", Vejir(10, 10), 1},
        {"40 levels of 2", Vejir(40, 2), 1},
        // the first 501 inserts draw their half a million lines and the
        // thousand the block holds, the rest nothing
        {"20,000 inserts", MnohoVlozeni(Cary(1000), 20000), 501},
        // a polyline's vertices count: five inserts of 100,001 (2,000 took 400 s)
        {"2,000 inserts of a long polyline", MnohoVlozeni(Lomena(100000), 2000), 5},
    };
    for (const tPripad& c : pripady) {
        const tCasProcesoru cas;
        tDxf d;
        QStringList nenactene;
        d.LoadFromMemory(c.dxf.data(), int64_t(c.dxf.size()), &nenactene);
        tDxfLimitsWithSum l;
        d.GetLimitsWithSum(l);
        QImage img(320, 240, QImage::Format_ARGB32_Premultiplied);
        tPlatno k;
        PripravPlatnoOdRohu(k, img, -0.5, -0.5, 100);
        k.UniCanvas->XXPen.SetColor(0x000000);
        k.UniCanvas->BeginDraw();
        bool prerusil = false;
        d.Zobraz(k, 0, 0, 0, nullptr, prerusil);
        k.UniCanvas->EndDraw();
        EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs) << c.nazev;
        EXPECT_TRUE(nenactene.contains(
            QStringLiteral("INSERT: %1× vynecháno (bloky by se rozvinuly do více než půl milionu entit a vrcholů)")
                .arg(d.Blocks.RefusedForSize())))
            << c.nazev << ": " << nenactene.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(d.Blocks.RefusedForSize(), 0) << c.nazev;
        EXPECT_EQ(l.x1, 0) << c.nazev;
        EXPECT_EQ(l.x2, c.x2) << c.nazev;
        // the line from the origin is there, a quarter of the way along
        int kresleno = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) kresleno += img.pixel(75 + dx, 165 + dy) != QColor(Qt::white).rgb();
        EXPECT_GT(kresleno, 0) << c.nazev;
    }
}

TEST(DxfHostileDrawing, DrawingsTheLimitLeavesAloneAreDrawnWhole) {
    // A drawing that inserts its blocks as often as a survey of a large site
    // would (half a million lines through two levels), and one kept whole in
    // a block inserted once: what the blocks hold themselves draws once
    // beyond the limit.
    struct tPripad {
        const char* nazev;
        std::string dxf;
        double x2;
    };
    const tPripad pripady[] = {
        {"500 inserts of 1,000 lines", MnohoVlozeni(Cary(1000), 500), 500},
        {"700,000 lines in one block inserted once", MnohoVlozeni(Cary(700000), 1), 1},
    };
    for (const tPripad& c : pripady) {
        tDxf d;
        QStringList nenactene;
        d.LoadFromMemory(c.dxf.data(), int64_t(c.dxf.size()), &nenactene);
        EXPECT_EQ(d.Blocks.RefusedForSize(), 0) << c.nazev;
        EXPECT_TRUE(nenactene.isEmpty()) << c.nazev << ": " << nenactene.join(QLatin1Char('|')).toStdString();
        tDxfLimitsWithSum l;
        d.GetLimits(l);
        EXPECT_EQ(l.x2, c.x2) << c.nazev;
    }
}

// The drawing checked for a press only between the drawing's own entities:
// one insert of a block of a hundred thousand lines drew them all first
// (one at the limit of half a million froze the window for seconds).
TEST(DxfHostileDrawing, AnInsertOfALargeBlockStopsSoonAfterAPress) {
    const std::string dxf = MnohoVlozeni(Cary(100000), 1);
    tDxf d;
    d.LoadFromMemory(dxf.data(), int64_t(dxf.size()));
    tRecordingTarget<> z(100, 1000);
    tStiskPriPrvniKontrole stisk;
    bool prerusil = false;
    d.Zobraz(z.kde, 0, 0, 0, &stisk.Preruseni, prerusil);
    EXPECT_TRUE(prerusil);
    EXPECT_GT(z.cv.fCalls.size(), 0);
    EXPECT_LE(z.cv.fCalls.size(), 2 * tDxfPrubehKresleni::kKrokuMeziKontrolami);
}

// Inserts whose whole drawing falls within a pixel drew every entity of
// their blocks: a plan of 500 symbols of a thousand lines seen from afar.
// Now each is a dot of its colour; one seen large, and a block with a
// text (which draws at a size of its own), are drawn whole.
TEST(DxfHostileDrawing, InsertsBelowAPixelAreDotsAndTheOthersDrawWhole) {
    struct tPripad {
        const char* nazev;
        std::string dxf;
        int body, cary;  ///< dots and lines recorded
    } const pripady[] = {
        {"500 tiny inserts of 1,000 lines", MrizkaVlozeni(Cary(1000), 500, 0.001), 500, 0},
        {"one insert seen large", MrizkaVlozeni(Cary(3), 1, 1), 0, 3},
        {"a tiny insert with a text", MrizkaVlozeni(Cary(3) + "0\nTEXT\n40\n1\n1\nA\n", 1, 0.001), 0, 3},
        {"a tiny insert of a block that inserts another",
         "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n" + Cary(2) +
             "0\nENDBLK\n0\nBLOCK\n2\nB\n0\nINSERT\n2\nA\n0\nENDBLK\n0\nENDSEC\n"
             "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n41\n0.001\n42\n0.001\n0\nENDSEC\n0\nEOF\n",
         1, 0},
        // a dot only where something of the block shows, as the layers are set
        {"on a layer that is on", MaleVlozeniVeVrstvach("ZAP", "0"), 1, 0},
        {"on a layer that is off", MaleVlozeniVeVrstvach("VYP", "0"), 0, 0},
        {"of lines on a layer that is off", MaleVlozeniVeVrstvach("ZAP", "VYP"), 0, 0},
    };
    for (const tPripad& c : pripady) {
        const tCasProcesoru cas;
        tDxf d;
        d.LoadFromMemory(c.dxf.data(), int64_t(c.dxf.size()));
        tRecordingTarget<> z(100, 1000);  // a pixel is a centimetre
        bool prerusil = false;
        d.Zobraz(z.kde, 0, 0, 0, nullptr, prerusil);
        EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs) << c.nazev;
        EXPECT_EQ(Zacinajici(z.cv.fCalls, QStringLiteral("Point")).size(), c.body) << c.nazev;
        EXPECT_EQ(Zacinajici(z.cv.fCalls, QStringLiteral("Line")).size(), c.cary) << c.nazev;
    }
    // the dots stand where the inserts' drawings would be, in the pen of the insert
    tCernaNaBilem obraz(2, 0, 4);  // the insert at (2, 0) in the middle
    const std::string dxf = MrizkaVlozeni(Cary(1000), 500, 0.001);
    tDxf d;
    d.LoadFromMemory(dxf.data(), int64_t(dxf.size()));
    obraz.kde.UniCanvas->BeginDraw();
    bool prerusil = false;
    d.Zobraz(obraz.kde, 0, 0, 0, nullptr, prerusil);
    obraz.kde.UniCanvas->EndDraw();
    int kresleno = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) kresleno += obraz.img.pixel(160 + dx, 120 + dy) != QColor(Qt::white).rgb();
    EXPECT_GT(kresleno, 0);
}
