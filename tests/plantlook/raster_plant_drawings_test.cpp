// Raster plant drawings: the parameter record, the picture's rows and shade
// normalisation, composing the tinted parts, the registry and its load size,
// the preview colours of a record, and the delivered drawings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "canvas/tarvel_bitmap.h"
#include "core/stream.h"
#include "plantdb/plant_record.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "plantlook/raster_plant_drawings.h"

namespace raster_drawings_test {

QByteArray Bajty(const tNovaKresbaParametry& p) {
    tMemoryStream m;
    p.Put(m);
    return m.Data();
}

// Reads into a freshly constructed record, so whatever the bytes do not supply shows up as its
// default in the tests below.
tNovaKresbaParametry Precti(const QByteArray& b) {
    tMemoryStream m(b);
    tNovaKresbaParametry p;
    p.Get(m);
    return p;
}

/// A picture of n parts of width w: part k grey 40 + 40 k, opaque over
/// columns 1 .. w - 2 of its rows, transparent elsewhere.
QImage Obrazek(int n, int w = 4) {
    // The square parts are stacked from the top down: Obrazek(5) is 4 wide and 20 high with greys
    // 40, 80, 120, 160 and 200. The number of parts is thus the height divided by the width.
    QImage obr(w, n * w, QImage::Format_ARGB32);
    obr.fill(Qt::transparent);
    for (int k = 0; k < n; ++k)
        for (int y = k * w; y < (k + 1) * w; ++y)
            for (int x = 1; x < w - 1; ++x) obr.setPixel(x, y, qRgba(40 + 40 * k, 40 + 40 * k, 40 + 40 * k, 255));
    return obr;
}

TEST(RasterDrawingParameters, TheRecordIs71BytesAndRoundTripsByteForByte) {
    tNovaKresbaParametry p;
    p.KmenX = 0.45f, p.KorunaSpodek = 0.8f, p.PasyKoruny[3] = 0.27f, p.ObsahujeKmen = false;
    const QByteArray b = Bajty(p);
    // The layout adds up as 2 leading bytes, 20 bytes of floats, a 4-byte count at offset 22, 11
    // bands of 4 bytes from offset 26 and the trunk flag at offset 70: 2 + 20 + 4 + 44 + 1 = 71.
    ASSERT_EQ(b.size(), tNovaKresbaParametry::kVelikostSouboru);
    EXPECT_EQ(b.mid(0, 2), QByteArray("\x01\x00", 2));
    // The explicit length is needed because the zero bytes would otherwise end the literal after
    // its first byte.
    EXPECT_EQ(b.mid(22, 4), QByteArray("\x0B\0\0\0", 4));
    EXPECT_EQ(Bajty(Precti(b)), b);
}

TEST(RasterDrawingParameters, ACountBelowElevenKeepsTheDefaultsAndStillReadsTheTrunkFlag) {
    tNovaKresbaParametry p;
    for (float& v : p.PasyKoruny) v = 0.33f;
    p.ObsahujeKmen = false;
    QByteArray b = Bajty(p);
    // Only the count changes; all eleven bands stay in the bytes. The flag must therefore still be
    // read from offset 70: right after five bands, at 26 + 5 * 4 = 46, lies a non-zero byte of
    // 0.33f, which would read as true.
    b[22] = 5;
    const tNovaKresbaParametry q = Precti(b);
    // Bands 0 to 4 come from the file, the others keep 0.1 + 0.02 i, so band 5 is 0.2 and band 10
    // is 0.3.
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(q.PasyKoruny[size_t(i)], i < 5 ? 0.33f : 0.1f + i * 0.02f) << i;
    EXPECT_FALSE(q.ObsahujeKmen);
}

TEST(RasterDrawingParameters, ACountAboveElevenReadsElevenAndTheFlagFollows) {
    tNovaKresbaParametry p;
    p.ObsahujeKmen = false;
    QByteArray b = Bajty(p);
    // Taking 40 at its word would ask for 160 bytes of bands where 44 are stored, running over the
    // flag and past the end.
    b[22] = 40;
    EXPECT_FALSE(Precti(b).ObsahujeKmen);
}

TEST(RasterDrawingParameters, AFileEndingEarlyKeepsTheDefaultsOfWhatItDoesNotReach) {
    tNovaKresbaParametry p;
    p.KmenX = 0.3f, p.KmenY = 0.7f;
    // Eight bytes hold the 2 leading ones, the whole of KmenX and half of KmenY. The half value
    // must be dropped, not mixed into the default 1.0.
    const tNovaKresbaParametry q = Precti(Bajty(p).left(8));
    EXPECT_FLOAT_EQ(q.KmenX, 0.3f);
    EXPECT_FLOAT_EQ(q.KmenY, 1.0f);
    EXPECT_FLOAT_EQ(q.Polomer, 0.4f);
    EXPECT_TRUE(q.ObsahujeKmen);
    EXPECT_FLOAT_EQ(Precti(QByteArray()).Polomer, 0.4f);
}

TEST(RasterDrawingParameters, ZeroBandWidthsAndRadiusTakeTheirDefaults) {
    // the 3D drawing divides by them
    tNovaKresbaParametry p;
    p.Polomer = 0;
    p.PasyKoruny.fill(0);
    // A negative width is replaced just like a zero one: band 4 comes back as 0.1 + 4 * 0.02 =
    // 0.18.
    p.PasyKoruny[4] = -1;
    const tNovaKresbaParametry q = Precti(Bajty(p));
    EXPECT_FLOAT_EQ(q.Polomer, 0.4f);
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(q.PasyKoruny[size_t(i)], 0.1f + i * 0.02f) << i;
}

TEST(RasterDrawingPicture, OnlyTheCoveredRunOfEachRowIsKeptRowsFromTheBottom) {
    tNovaKresba k;
    k.NactiZObrazku(Obrazek(5));
    EXPECT_EQ(k.Sirka(), 4);
    EXPECT_EQ(k.PocetSlozek(), 5);
    ASSERT_EQ(k.ObrazoveRadky.size(), 20u);
    // Row 0 is the picture's bottom line, y = 19. Its two opaque pixels start at column 1, so the
    // data of row 1 begins at index 2, and 20 rows of 2 pixels make 40.
    EXPECT_EQ(k.ObrazoveRadky[0].PrvniPixel, 1);
    EXPECT_EQ(k.ObrazoveRadky[0].PocetPixelu, 2);
    EXPECT_EQ(k.ObrazoveRadky[1].OdkazNaData, 2);
    EXPECT_EQ(k.ObrazovaData.size(), 40u);
    // a row without cover stores nothing
    QImage o = Obrazek(5);
    for (int x = 0; x < 4; ++x) o.setPixel(x, 19, qRgba(0, 0, 0, 0));
    k.NactiZObrazku(o);
    EXPECT_EQ(k.ObrazoveRadky[0].PocetPixelu, 0);
    EXPECT_EQ(k.ObrazovaData.size(), 38u);
}

TEST(RasterDrawingPicture, ShadesAreStretchedToTheWhiteLevelOfEachGroup) {
    // part 4 (fruits, the bottom rows) is flat grey 200 and stretches to white;
    // parts 0 and 2 (40 and 120) are one group: 120 becomes white, 40 a third of it
    tNovaKresba k;
    k.NactiZObrazku(Obrazek(5));
    // Part 4 is stored first because rows run from the bottom: 4 rows of 2 pixels are the entries
    // 0 to 7. The last entry belongs to part 0 and becomes 40 * 255 / 120 = 85.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(k.ObrazovaData[size_t(i)].Gray, 255) << i;
    EXPECT_EQ(k.ObrazovaData.back().Gray, 40 * 255 / 120);
    QImage o = Obrazek(5);
    for (int x = 1; x < 3; ++x) o.setPixel(x, 19, qRgba(100, 100, 100, 255));  // 2 of 8 fruit pixels darker
    k.NactiZObrazku(o);
    // L = 200: 98 % of the fruit's coverage lies at or below it
    EXPECT_EQ(k.ObrazovaData[0].Gray, 100 * 255 / 200);
    EXPECT_EQ(k.ObrazovaData[2].Gray, 255);
}

TEST(RasterDrawingPicture, ComposingPaintsTheFirstPartAndPutsTheOthersUnder) {
    // Two columns and ten rows give five parts of 2 x 2, part k starting at y = 2 k. The composed
    // bitmap counts rows from the bottom, so the top pixel of a part is read back at (0, 1).
    QImage o(2, 10, QImage::Format_ARGB32);
    o.fill(Qt::transparent);
    // top pixel of every part at x = 0: part 0 half covered, part 2 opaque
    o.setPixel(0, 0, qRgba(255, 255, 255, 128));
    o.setPixel(0, 4, qRgba(255, 255, 255, 255));
    // Parts 1, 3 and 4 are covered in column 1 only and cannot touch the pixel checked in column
    // 0.
    for (int k : {1, 3, 4}) o.setPixel(1, 2 * k, qRgba(255, 255, 255, 255));
    tNovaKresba k;
    k.NactiZObrazku(o);
    const tNovaKresbaBarvySlozek barvy{0x0000FF, 0x00FF00, 0xFF0000, 0, 0};  // red, green, blue as window colours
    tTarvelRGBA px;
    // part 0 alone: red, alpha 128
    tTarvelBitmap b = k.PripravBitmapuZeSlozek2({true, false, false, false, false}, barvy);
    ASSERT_TRUE(b.GetPixel(0, 1, px));
    // The colour stays at full 255 beside alpha 128, so the bitmap holds colours that are not
    // multiplied by their alpha.
    EXPECT_EQ(px, tTarvelRGBA::Create(255, 0, 0, 128));
    // part 2 over part 0: the opaque front part wins
    b = k.PripravBitmapuZeSlozek2({true, false, true, false, false}, barvy);
    ASSERT_TRUE(b.GetPixel(0, 1, px));
    EXPECT_EQ(px, tTarvelRGBA::Create(0, 0, 255, 255));
    // nothing enabled: transparent black
    b = k.PripravBitmapuZeSlozek2({false, false, false, false, false}, barvy);
    ASSERT_TRUE(b.GetPixel(0, 1, px));
    EXPECT_EQ(px, tTarvelRGBA::BlackTransparent());
}

TEST(RasterDrawingPicture, APictureOfFourPartsFailsWithTheRangeError) {
    // loading touches all five parts
    tNovaKresba k;
    try {
        k.NactiZObrazku(Obrazek(4));
        FAIL();
    } catch (const std::out_of_range& e) {
        // Parts are numbered from 0, so number 4 is the fifth part, the one a picture of four
        // parts lacks.
        EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8("Kresba neobsahuje požadovanou složku č. 4"));
    }
    // A failed load leaves the object empty, without a width or pixels of the parts already read.
    EXPECT_EQ(k.Sirka(), 0);
    EXPECT_TRUE(k.ObrazovaData.empty());
}

TEST(RasterDrawingPreview, AnOutlineWithoutHeightLeavesThePreviewAsItWas) {
    tNovaKresba k;
    k.NactiZObrazku(Obrazek(5, 8));
    const tTarvelBitmap s = k.PripravBitmapuZeSlozek2({true, true, true, false, false}, {0xFF, 0xFF, 0xFF, 0, 0});
    tTvar plochy;
    plochy.Pocet = 2;
    plochy.x = {50, 50};
    // Both outline points lie at height 40, so the plant's extent is zero and there is nothing to
    // scale the drawing by; the odd fill colour of n shows whether a pixel was touched.
    plochy.y = {40, 40};
    tTarvelBitmap n(16, 16, tTarvelRGBA::Create(1, 2, 3, 4));
    n.Init();
    tNovaKresbaParametry p;
    p.PasyKoruny.fill(0);  // set in code: no band divides
    tNovaKresba::PripravNahledProTvar2(s, p, plochy, 0, 0, n);
    tTarvelRGBA px;
    ASSERT_TRUE(n.GetPixel(8, 8, px));
    EXPECT_EQ(px, tTarvelRGBA::Create(1, 2, 3, 4));
    // a real outline draws the plant in the middle
    plochy.y = {0, 90};
    tNovaKresba::PripravNahledProTvar2(s, tNovaKresbaParametry(), plochy, 2, 3, n);
    ASSERT_TRUE(n.GetPixel(8, 8, px));
    EXPECT_EQ(px.rgbAlpha, 255);
}

TEST(RasterDrawingPreview, FlowersAndFruitsBothComeFromTheFirstMonthFromJanuary) {
    tDrevina d = TestPlant(1, 0, "Malus sp.");
    d.Cha.kListy[4] = 82;
    d.Cha.Kura = 130;
    d.Cha.kKvety[4] = 14;
    d.Cha.kKvety[5] = 20;
    d.Cha.kPlody[2] = 41;  // a fruit colour kept over winter
    d.Cha.kPlody[9] = 47;
    d.Cha.kPlody[11] = 48;
    tNovaKresbaPovoleneSlozky f;
    tNovaKresbaBarvySlozek b;
    // Index 0 is January. Flowers take 14 from index 4 and not the later 20; fruits take 41 from
    // index 2 even though the autumn colours 47 and 48 are set too.
    BarvyNahleduKresby(d, true, true, true, true, f, b);
    EXPECT_EQ(b[0], BgraToColor(ColourCodeBgra(82)));
    EXPECT_EQ(b[1], BgraToColor(ColourCodeBgra(130)));
    EXPECT_EQ(b[3], BgraToColor(ColourCodeBgra(14)));
    EXPECT_EQ(b[4], BgraToColor(ColourCodeBgra(41)));
    EXPECT_EQ(f, (tNovaKresbaPovoleneSlozky{true, true, true, true, true}));
    // the record editor's preview: flowers and fruits off
    BarvyNahleduKresby(d, true, true, false, false, f, b);
    EXPECT_EQ(f, (tNovaKresbaPovoleneSlozky{true, true, true, false, false}));
    // no colour in any month: only foliage and bark
    d.Cha.kKvety.fill(0);
    d.Cha.kPlody.fill(0);
    // Flowers and fruits are asked for here, yet a colour of 0 in all twelve months switches their
    // parts off.
    BarvyNahleduKresby(d, true, true, true, true, f, b);
    EXPECT_EQ(f, (tNovaKresbaPovoleneSlozky{true, true, true, false, false}));
}

// Each test gets its own cache and folder instead of the shared registry. The folders are made up
// front because saving an image does not create them, and c is declared after fDir so that it is
// destroyed first.
class RasterDrawingCache : public testing::Test {
protected:
    void SetUp() override {
        c.NastavZakladniSlozku(fDir.path());
        QDir(fDir.path()).mkpath(QStringLiteral("Vdn1024"));
        QDir(fDir.path()).mkpath(QStringLiteral("Vdn0512"));
        QDir(fDir.path()).mkpath(QStringLiteral("Vdn"));
    }
    // Writes a picture 4 pixels wide whatever size the folder name tells, together with default
    // parameters; casti = 4 gives a picture that fails to load.
    void Kresba(int n, const char* slozka, int casti) {
        const QString jmeno = QStringLiteral("n%1").arg(n, 2, 10, QLatin1Char('0'));
        Obrazek(casti).save(fDir.filePath(QString::fromLatin1(slozka) + "/" + jmeno + ".png"));
        tNovaKresbaParametry().ZapisDoSouboru(fDir.filePath("Vdn/" + jmeno + ".dat"));
    }
    QTemporaryDir fDir;
    tNoveKresbyCache c;
};

TEST_F(RasterDrawingCache, RegisteringTwiceKeepsOneEntryInNumberOrder) {
    // Entries end up as 3, 7, 12, so number 7 is found at index 1. No picture exists yet:
    // registering does not load anything.
    for (int n : {12, 3, 7, 3}) c.DefinujKresbu(n);
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Items(0)->IdKresby(), 3);
    EXPECT_EQ(c.Items(2)->IdKresby(), 12);
    EXPECT_EQ(c.NajdiKresbu(7), 1);
    EXPECT_EQ(c.NajdiKresbu(8), -1);
    EXPECT_EQ(c.DejKresbu(8, false), nullptr);
    EXPECT_EQ(c.Items(0)->SouborKresba(), fDir.filePath(QStringLiteral("Vdn1024/n03.png")));
    EXPECT_EQ(c.Items(0)->SouborParametry(), fDir.filePath(QStringLiteral("Vdn/n03.dat")));
}

TEST_F(RasterDrawingCache, AFourPartPictureNeverLoadsAndIsNotTriedAgain) {
    Kresba(3, "Vdn1024", 4);
    Kresba(7, "Vdn1024", 5);
    c.DefinujKresbu(3);
    c.DefinujKresbu(7);
    EXPECT_EQ(c.DejKresbu(3, true), nullptr);
    // With false the entry is returned whatever its state, which lets the test look at the error;
    // with true an entry that cannot be loaded gives nullptr.
    EXPECT_TRUE(c.DejKresbu(3, false)->Chyba());
    Kresba(3, "Vdn1024", 5);
    EXPECT_EQ(c.DejKresbu(3, true), nullptr);  // failed: not tried until cleared
    // Clearing the loaded drawings also forgets the failure but keeps the registrations, so 3 can
    // be asked for again without defining it anew.
    c.OdstranNacteneKresby();
    ASSERT_NE(c.DejKresbu(3, true), nullptr);
    ASSERT_NE(c.DejKresbu(7, true), nullptr);
    EXPECT_EQ(c.DejKresbu(7, true)->Kresba()->PocetSlozek(), 5);
}

TEST_F(RasterDrawingCache, TheLoadSizeTakesOnlyTheFourSizesAndSwitchesTheFolder) {
    Kresba(7, "Vdn1024", 5);
    c.DefinujKresbu(7);
    ASSERT_NE(c.DejKresbu(7, true), nullptr);
    // 300 is ignored as a whole: the size stays 1024 and the drawing already loaded is kept. The
    // accepted change to 512 below drops it.
    c.SetNacitatVelikost(300);
    EXPECT_EQ(c.NacitatVelikost(), 1024);
    EXPECT_TRUE(c.DejKresbu(7, false)->Ok());
    c.SetNacitatVelikost(512);
    EXPECT_FALSE(c.DejKresbu(7, false)->Ok());
    EXPECT_EQ(c.Items(0)->SouborKresba(), fDir.filePath(QStringLiteral("Vdn0512/n07.png")));
    EXPECT_EQ(c.DejKresbu(7, true), nullptr);  // not painted at 512
    Kresba(7, "Vdn0512", 5);
    // The failed attempt at 512 is remembered, so the new file is not looked at until this call.
    c.OdstranNacteneKresby();
    EXPECT_NE(c.DejKresbu(7, true), nullptr);
    EXPECT_EQ(tNoveKresbyCache::SlozkaDleVelikosti(256), QStringLiteral("Vdn0256"));
}

TEST_F(RasterDrawingCache, TheTextureKeyTellsNumbersSizesFlagsAndColoursApart) {
    Kresba(7, "Vdn1024", 5);
    c.DefinujKresbu(7);
    c.DefinujKresbu(3);
    tNovaKresbaCache* e = c.DejKresbu(7, true);
    ASSERT_NE(e, nullptr);
    const tNovaKresbaPovoleneSlozky f{true, true, true, false, false};
    const tNovaKresbaBarvySlozek b{1, 2, 1, 0, 0};
    const QString k = e->SestavHash(f, b);
    EXPECT_EQ(k, e->SestavHash(f, b));
    // Drawing 3 was never loaded, yet it can still give a key, and one that differs.
    EXPECT_NE(k, c.DejKresbu(3, false)->SestavHash(f, b));
    EXPECT_NE(k, e->SestavHash({true, true, true, true, false}, b));
    // Part 4 is switched off in f, but its colour still counts in the key. The picture's size is
    // in it as height by width, 20x4.
    EXPECT_NE(k, e->SestavHash(f, {1, 2, 1, 0, 5}));
    EXPECT_TRUE(k.contains(QStringLiteral("20x4")));
}

TEST(DeliveredRasterDrawings, EveryDrawingTheBankNamesLoadsAtEverySize) {
    const QString textury = BuildBasePath(QStringLiteral("Textury"));
    for (int velikost : {256, 512, 1024, 2048}) {
        // A new cache for each size, so nothing loaded at one size can satisfy the next.
        tNoveKresbyCache c;
        c.NastavZakladniSlozku(textury);
        c.SetNacitatVelikost(velikost);
        for (int n : {1, 2, 3, 7, 11, 12, 17, 18}) {
            c.DefinujKresbu(n);
            const tNovaKresbaCache* e = c.DejKresbu(n, true);
            ASSERT_NE(e, nullptr) << n << " " << velikost;
            EXPECT_EQ(e->Kresba()->Sirka(), velikost);
            EXPECT_EQ(e->Kresba()->PocetSlozek(), 5);
            // the crown fits the picture and the bands are positive
            const tNovaKresbaParametry& p = *e->KresbaParametry();
            EXPECT_LT(p.KorunaVrsek, p.KorunaSpodek);
            for (float v : p.PasyKoruny) EXPECT_GT(v, 0);
        }
    }
}

TEST(DeliveredRasterDrawings, EveryDeliveredWoodyPlantHasARegisteredDrawing) {
    QFile f(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    const auto& reg = RegistrovaneNoveKresby();
    int drevin = 0;
    // Records of 305 bytes follow a 10-byte header, at offsets 10, 315, 620 and so on; the
    // condition leaves out an incomplete record at the end.
    for (qsizetype o = 10; o + 305 <= b.size(); o += 305) {
        const tDrevina d = tDrevina::ZBajtu(b.mid(o, 305));
        if (d.JeTrvalka()) {
            // Perennials are checked for a drawing number of their own and skipped, so they do not
            // count among the woody plants.
            EXPECT_NE(d.TrvKresba.IdKresby, 0u) << DrevinaLatinName(d).toStdString();
            continue;
        }
        ++drevin;
        EXPECT_NE(std::find(reg.begin(), reg.end(), d.Tva.NovyLetni3D), reg.end()) << DrevinaLatinName(d).toStdString();
    }
    // Without this a file with few or no records would pass, since the loop would have little to
    // check.
    EXPECT_GT(drevin, 500);
}

}  // namespace raster_drawings_test
