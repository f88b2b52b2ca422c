// Shapefile underlays in the model: the placement of file coordinates, the
// parts numbered as the element's lines, the hit test and envelope, the
// point symbols drawn, the stored record (also of an older file), hostile
// files that show nothing, and the terrain import of a line and a point
// shapefile with its points and edges.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "core/palette.h"
#include "document/project.h"
#include "geodata/cadastral_parcel.h"
#include "core/esri_display.h"
#include "geodata/shapefile_terrain_import.h"
#include "geodata/shapefile_underlay.h"
#include "elements/annotation/annotation_test_support.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"

namespace {

// Each inner list goes in as one part through its own PridejBody call, so {{{0, 0}, {1, 0}}, {{2,
// 0}, {3, 0}}} gives a shape of two lines. The result is two-dimensional; tests that need heights
// build a tEsriPolylineZ themselves.
std::unique_ptr<tEsriPolyline> Cara(int32_t aPoradi, std::vector<std::vector<tEsriBodXY>> aCasti) {
    auto l = std::make_unique<tEsriPolyline>(aPoradi);
    for (const auto& c : aCasti) l->PridejBody(c);
    return l;
}

std::unique_ptr<tEsriPoint> Bod(int32_t aPoradi, double x, double y) {
    auto b = std::make_unique<tEsriPoint>(aPoradi);
    b->CoordX = x;
    b->CoordY = y;
    return b;
}

// The helper returns void because ASSERT_TRUE needs that. A failed open leaves just this function,
// and the calling test goes on. The QFile closes on return, so the bytes are on disk before an
// underlay opens the same path.
void ZapisSouborSadyShp(const QString& aSoubor, const QByteArray& aObsah) {
    QFile f(aSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
}

}  // namespace

// The shift is subtracted first and the turn follows: (101, 200) less (100, 200) is (1, 0), which
// a clockwise quarter turn takes to (0, -1). The tolerance is there because the cosine of 90
// degrees does not come out as exactly zero in floating point.
TEST(ShapefilePlacement, AQuarterTurnClockwiseAboutTheShiftedOrigin) {
    double x, y;
    EsriUmisteni(100, 200, 0, 90).Transformuj(101, 200, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    double z;
    // Without a turn the result is compared exactly: 103 - 100, 204 - 200 and, for the height, 7 -
    // 5.
    EsriUmisteni(100, 200, 5, 0).Transformuj(103, 204, 7, x, y, z);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 2);
}

TEST(ShapefileLines, PartsAreNumberedAcrossTheShapes) {
    tEsriShp shp;
    shp.Pridej(Bod(0, 1, 2), true);                        // 1 line
    shp.Pridej(std::make_unique<tEsriPolyline>(1), true);  // no part: 0 lines
    shp.Pridej(Cara(2, {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}, {4, 0}}, {{5, 5}, {6, 6}}}), true);
    EXPECT_EQ(shp.DejPocetCar(), 4);
    EXPECT_EQ(shp.TvarCary(0), shp.Shapes(0));
    int32_t k = -1;
    EXPECT_EQ(shp.TvarCary(2, &k), shp.Shapes(2));
    EXPECT_EQ(k, 1);
    EXPECT_EQ(shp.DejPocetBodu(2), 3);
    EXPECT_EQ(shp.DejTypCary(0), 0x7800);
    EXPECT_EQ(shp.DejTypCary(3), 0x7008);
    const tBodCary b = shp.DejBodCary(0, 0, 0, 0, 3, 1);
    EXPECT_EQ(b.v.xx, 6);
    EXPECT_EQ(b.v.yy, 6);
    // Four is one past the last line and -1 lies below the first. Both must give neutral answers
    // instead of reaching into the shapes.
    for (int32_t mimo : {4, -1}) {
        EXPECT_EQ(shp.TvarCary(mimo), nullptr) << mimo;
        EXPECT_EQ(shp.DejPocetBodu(mimo), 0);
        EXPECT_EQ(shp.DejTypCary(mimo), 0x0800);
        EXPECT_EQ(shp.DejBodCary(0, 0, 0, 0, mimo, 0), tBodCary{});
    }
}

// A part's length is the distance from its start to the next part's start, and the last part runs
// to the end of the points: 5 - 0 = 5 and 8 - 5 = 3. A part index past the last has no points.
TEST(ShapefileLines, APolygonsPartsSplitItsPoints) {
    tEsriPolygon p(0);
    p.NumParts = 2;
    p.NumPoints = 8;
    p.PartsStart = {0, 5};
    p.Points.resize(8);
    EXPECT_EQ(p.DejPocetCar(), 2);
    EXPECT_EQ(p.DejPocetBodu(0), 5);
    EXPECT_EQ(p.DejPocetBodu(1), 3);
    EXPECT_EQ(p.DejPocetBodu(2), 0);
    // Parts of a foreign file never reach points outside.
    p.PartsStart = {6, 2};  // starts out of order: the first part starts at 0 whatever it says
    // The first part runs from 0 to the second start, 2, and the second from 2 to the end at 8, so
    // the two still cover the 8 points once.
    EXPECT_EQ(p.DejPocetBodu(0), 2);
    EXPECT_EQ(p.DejPocetBodu(1), 6);
    p.PartsStart = {0, 9};  // a start beyond the points: the first part ends at the last point
    // The start 9 is held to the point count: the first part gets 0 to 8 and nothing is left for
    // the second. Without that limit the first part would read a ninth point that does not exist.
    EXPECT_EQ(p.DejPocetBodu(0), 8);
    EXPECT_EQ(p.DejPocetBodu(1), 0);
}

// The value 1e20 stands for "nothing near". A part of one point has no segment to measure against,
// so even a query exactly on (3, 3) is far.
TEST(ShapefileHitTest, EmptyAndOnePointShapesAreFar) {
    tEsriShp prazdny;
    EXPECT_EQ(prazdny.HowFar(0, 0, 0, 0, 1, 1), 1e20);
    tEsriShp jeden;
    auto l = std::make_unique<tEsriPolyline>(0);
    l->PartsStart = {0};
    l->NumParts = 1;
    l->NumPoints = 1;
    l->Points = {{3, 3}};
    jeden.Pridej(std::move(l), false);
    EXPECT_EQ(jeden.HowFar(0, 0, 0, 0, 3, 3), 1e20);
    tEsriShp cara;
    cara.Pridej(Cara(0, {{{10, 0}, {20, 0}}}), true);
    // The result is the squared distance: the query lies 2 from the line, which gives 4.
    EXPECT_DOUBLE_EQ(cara.HowFar(10, 0, 0, 0, 5, 2), 4);  // (15, 0) in the file is (5, 0) in the plan
}

// After the shift the ranges are 0 to 10 and 0 to 4. The quarter turn maps (x, y) to (y, -x), so x
// becomes 0 to 4 and y becomes -10 to 0; the ends of y change places and must be ordered again.
// Without a placement the x2 that comes back is 0, not 110.
TEST(ShapefileEnvelope, TheHeaderRangesPlaced) {
    tEsriShp shp;
    shp.Pridej(Cara(0, {{{100, 200}, {110, 204}}}), true);
    tEsriZobrazeni p;
    p.PosunX = 100;
    p.PosunY = 200;
    p.Rotace = 90;
    const tObalka o = shp.DejObalku(&p);
    EXPECT_NEAR(o.x1, 0, 1e-9);
    EXPECT_NEAR(o.x2, 4, 1e-9);
    EXPECT_NEAR(o.y1, -10, 1e-9);
    EXPECT_NEAR(o.y2, 0, 1e-9);
    EXPECT_EQ(shp.DejObalku(nullptr).x2, 0);
}

TEST(ShapefileCollector, HeightsAtMost1e8CountAsNone) {
    tEsriShp shp;
    auto l = std::make_unique<tEsriPolylineZ>(0);
    // The first height sits exactly on the limit and counts as none, while 0.0001 is already a
    // height. That gives two points with a height and one without, though all three are counted.
    l->PridejBody({{0, 0, 0.00000001, 0}, {1, 0, 0.0001, 0}, {2, 0, 250, 0}});
    shp.Pridej(std::move(l), true);
    EXPECT_TRUE(shp.ProImportPoskytujeBody());
    EXPECT_TRUE(shp.ProImportPoskytujeUsecky());
    tEsriZobrazeni p;
    tEsriPoskytnuteBodyJenInfo info;
    shp.PoskytniBody(info, p);
    EXPECT_EQ(info.Count(), 3u);
    EXPECT_EQ(info.GetPocetBoduSVyskou(), 2u);
    EXPECT_EQ(info.fPocetBoduBezVysky, 1u);
    EXPECT_EQ(info.MaxZ, 250);
    EXPECT_EQ(info.MaxX, 2);
    // A plain point has no height to offer, so the set does not present itself as a source of
    // points.
    tEsriShp body2D;
    body2D.Pridej(Bod(0, 1, 1), true);
    EXPECT_FALSE(body2D.ProImportPoskytujeBody());
}

TEST(ShapefileDrawing, PointSymbolsAndDots) {
    struct tPripad {
        uint8_t druh;
        int32_t px;
        QString prvni;
    };
    // 100 pixels a metre: 20 px is 0.2 m, a half size of 0.1.
    const tPripad pripady[] = {{2, 20, "Line 0.9,2 1.1,2"},
                               {1, 20, "Ellipse 0.9,1.9 1.1,2.1"},
                               {5, 20, "PolyLine 0.9,2.1 1.1,2.1"},
                               {2, 1, "Point 1,2"},
                               {0, 20, "Point 1,2"}};
    // The shift brings the point (11, 22) to (1, 2), the centre of each expected symbol. A size of
    // one pixel falls back to a dot, and so does kind 0 at any size tried here.
    for (const tPripad& c : pripady) {
        tRecordingTarget<> t;
        tEsriShp shp;
        shp.Pridej(Bod(0, 11, 22), true);
        tEsriZobrazeni p;
        p.PosunX = 10;
        p.PosunY = 20;
        p.SymbolBodu = c.druh;
        p.SymbolBodu2DVelikostPx = c.px;
        shp.Zobraz(t.kde, &p, 0, 0, 0);
        // This has to stop the test, because front() on an empty list is undefined.
        ASSERT_FALSE(t.cv.fCalls.isEmpty()) << int(c.druh);
        // Just the start of the first call is compared, so later strokes of a symbol are not
        // checked here.
        EXPECT_TRUE(t.cv.fCalls.front().startsWith(c.prvni)) << t.cv.fCalls.front().toStdString();
    }
}

// Most of the values set differ from the defaults of a new underlay (kind 4 against 2, 9 pixels
// against 7, 0.5 m against 1), so a field lost in the record would show up as a difference. The
// path and the note also carry characters outside ASCII.
TEST(ShapefileUnderlay, RecordRoundTripsAndEveryCutIsRefused) {
    tVlozenyPodkladShp e;
    e.Soubor = QStringLiteral("/data/gis/Zahrada – parcely.shp");
    e.PoznamkaKPodkladu = QStringLiteral("Katastr Líšně");
    e.Zobrazit3D = true;
    e.PosunX = -598000.5;
    e.PosunY = -1160000.25;
    e.PosunZ = 230;
    e.Rotace = -7.5;
    e.Barva2DBgra = 0xFF112233u;
    e.Barva3DBgra = 0xFF445566u;
    e.SymbolBodu = 4;
    e.SymbolBodu2DVelikostPx = 9;
    e.SymbolBodu3DVelikostM = 0.5;
    e.KodovaniZnakuVDbf = 1;
    ExpectRoundTripAndCuts(e);
}

TEST(ShapefileUnderlay, ANewUnderlayHasTheDefaults) {
    tVlozenyPodkladShp e;
    EXPECT_TRUE(e.Zobrazit2D);
    EXPECT_FALSE(e.Zobrazit3D);
    EXPECT_EQ(e.SymbolBodu, 2);
    EXPECT_EQ(e.SymbolBodu2DVelikostPx, 7);
    EXPECT_EQ(e.SymbolBodu3DVelikostM, 1.0);
    EXPECT_EQ(e.Barva2DBgra, PaletaBgra[0]);
    EXPECT_EQ(e.Param(), 21);
    // Both pointers may be null when just the code is wanted.
    EXPECT_EQ(e.WhoAmI(nullptr, nullptr), 55);
}

TEST(ShapefileUnderlay, AFileBefore5074HoldsPaletteColours) {
    // The head is built for the same code that ReadAtCode later reads with; the two must agree, or
    // the fields after the head would be read from the wrong place.
    tByteBuilder b = PlanElementHead(5073);
    b.Str(QStringLiteral("a.shp")).Str(QString()).U8(1).U8(0).F64(0).F64(0).F64(0).F64(0);
    b.U8(1).U8(2);  // palette entries
    b.U8(3).I32(5).F64(2).U8(0);
    const QByteArray zaznam(b);
    tVlozenyPodkladShp r;
    // The first lambda puts the hand-made bytes in place of a normal write, and the second reads
    // them as a file of code 5073. The colour bytes 1 and 2 must come back as the full colours of
    // those palette entries.
    ReadAtCode(
        5073, [&](tStream& s) { s.WriteBytes(zaznam); }, [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Barva2DBgra, PaletaBgra[1]);
    EXPECT_EQ(r.Barva3DBgra, PaletaBgra[2]);
    EXPECT_EQ(r.Soubor, QStringLiteral("a.shp"));
    EXPECT_EQ(r.SymbolBodu, 3);
    EXPECT_EQ(r.SymbolBodu2DVelikostPx, 5);
}

TEST(ShapefileUnderlay, AShiftTurnOrSymbolSizeThatIsNoNumberOrOutOfReachReadsAsTheDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tPripad {
        double posun, rotace, symbol3D;
        int32_t symbol2D;
    };
    // The three cases are values that are no number, finite values beyond the limits, and infinite
    // or negative ones. Every comparison with NaN is false, so a test of the form "below the
    // minimum or above the maximum" would let it through; the value has to be accepted for lying
    // inside the range instead.
    for (const tPripad& p : {tPripad{nan, nan, nan, -1}, tPripad{2e9, 1e7, 1001, 1001},
                             tPripad{-std::numeric_limits<double>::infinity(), -1e7, -0.5, 1 << 30}}) {
        tByteBuilder b = PlanElementHead(5073);
        b.Str(QStringLiteral("a.shp")).Str(QString()).U8(1).U8(0).F64(p.posun).F64(p.posun).F64(p.posun).F64(p.rotace);
        b.U8(1).U8(2);  // palette entries
        b.U8(3).I32(p.symbol2D).F64(p.symbol3D).U8(0);
        const QByteArray zaznam(b);
        tVlozenyPodkladShp r;
        ReadAtCode(
            5073, [&](tStream& s) { s.WriteBytes(zaznam); }, [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.PosunX, 0) << p.posun;
        EXPECT_EQ(r.PosunY, 0) << p.posun;
        EXPECT_EQ(r.PosunZ, 0) << p.posun;
        EXPECT_EQ(r.Rotace, 0) << p.rotace;
        EXPECT_EQ(r.SymbolBodu2DVelikostPx, 7) << p.symbol2D;
        EXPECT_EQ(r.SymbolBodu3DVelikostM, 1.0) << p.symbol3D;
    }
}

TEST(ShapefileUnderlay, HostileOrMissingFilesShowNothing) {
    QTemporaryDir d;
    // Headers that claim more than the record holds, a length that wraps in
    // 32 bits, a file cut inside the header.
    QByteArray hlavicka(100, '\0');
    qToBigEndian<int32_t>(9994, hlavicka.data());
    qToLittleEndian<int32_t>(3, hlavicka.data() + 32);
    // The length in the record header is big-endian and counts 16-bit words, while the fields of
    // the body are little-endian. The body here is 44 bytes, so 22 words is the true length; the
    // part count lies at byte 36 of the body and the point count at byte 40.
    const auto zaznam = [](uint32_t delkaSlov, int32_t typ, int32_t casti, int32_t bodu) {
        QByteArray z(8 + 44, '\0');
        qToBigEndian<uint32_t>(delkaSlov, z.data() + 4);
        qToLittleEndian<int32_t>(typ, z.data() + 8);
        qToLittleEndian<int32_t>(casti, z.data() + 8 + 36);
        qToLittleEndian<int32_t>(bodu, z.data() + 8 + 40);
        return z;
    };
    // The first two records have a true length but impossible counts. The length 0xFFFFFFFF
    // doubled to bytes wraps to 0xFFFFFFFE in 32 bits, and 0x7FFFFFFF doubled gives the same bits,
    // which is -2 when signed. The fourth file ends at byte 60 of the 100-byte header.
    const QByteArray soubory[] = {hlavicka + zaznam(22, 3, 0x7FFFFFFF, 0x7FFFFFFF), hlavicka + zaznam(22, 13, 1, -5),
                                  hlavicka + zaznam(0xFFFFFFFFu, 3, 1, 1), hlavicka.left(60),
                                  hlavicka + zaznam(0x7FFFFFFFu, 18, 0, 0x40000000)};
    for (int i = 0; i < int(std::size(soubory)); ++i) {
        const QString s = d.filePath(QStringLiteral("h%1.shp").arg(i));
        ZapisSouborSadyShp(s, soubory[i]);
        tVlozenyPodkladShp e;
        e.Soubor = s;
        EXPECT_EQ(e.DejPocetCar(), 0) << i;
        EXPECT_EQ(e.DejPocetBodu(0), 0) << i;
        EXPECT_GE(e.HowFar(0, 0), 1e20) << i;
        tRecordingTarget<> t;
        e.Zobraz(t.kde, 0, 0, 0);
        // Other drawing calls are allowed; the check is that no line comes out of the file.
        for (const QString& c : t.cv.fCalls) EXPECT_FALSE(c.startsWith(QStringLiteral("PolyLine"))) << i;
    }
    tVlozenyPodkladShp chybi;
    chybi.Soubor = d.filePath(QStringLiteral("neni.shp"));
    // A file that does not exist gives a null set, and the queries must cope with it: the line
    // type is the one that a number out of range gets.
    EXPECT_EQ(chybi.ZajistiNacteniPodkladu(), nullptr);
    EXPECT_EQ(chybi.DejTypCary(0), 0x0800);
}

// The two switches differ. The project's switch stops the drawing and leaves the hit test working,
// while Zobrazit2D set to false also makes the underlay unreachable for the hit test.
TEST(ShapefileUnderlay, HiddenUnderlaysDrawNothingButTheProjectSwitchKeepsTheHitTest) {
    QTemporaryDir d;
    tEsriShp shp;
    shp.Pridej(Cara(0, {{{100, 200}, {110, 200}}}), true);
    const QString s = d.filePath(QStringLiteral("c.shp"));
    shp.ZapisDoSouboru(s, {});
    tProjekt p;
    tVlozenyPodkladShp e(&p);
    e.Soubor = s;
    e.PosunX = 100;
    e.PosunY = 200;
    tRecordingTarget<> t;
    t.kde.Projekt = &p;
    // Nothing loads the file beforehand; the underlay does so itself when it is first drawn. The
    // shift turns the file's (100, 200) to (110, 200) into 0,0 to 10,0.
    e.Zobraz(t.kde, 0, 0, 0);
    EXPECT_TRUE(t.cv.fCalls.filter(QStringLiteral("PolyLine 0,0 10,0")).size() == 1)
        << t.cv.fCalls.join('\n').toStdString();
    p.PripojeneGisZobrazit = false;
    // The target keeps adding to its list, so the line of the first drawing would otherwise still
    // be found.
    t.cv.fCalls.clear();
    e.Zobraz(t.kde, 0, 0, 0);
    EXPECT_TRUE(t.cv.fCalls.filter(QStringLiteral("PolyLine")).isEmpty());
    EXPECT_DOUBLE_EQ(e.HowFar(5, 1), 1);
    e.Zobrazit2D = false;
    EXPECT_EQ(e.HowFar(5, 1), 1e20);
}

namespace {

class ShapefileTerrainImport : public ::testing::Test {
protected:
    // The element types of both modules are registered before any element is made. The terrain
    // gets a free id from the list it is about to join, then release() hands it over, so T is a
    // borrowed pointer that must not be deleted.
    void SetUp() override {
        InstalujPrvkyTerenu();
        InstalujPrvkyGeodat();
        auto t = std::make_unique<tTeren>(&fP);
        T = t.get();
        T->Nazev = QStringLiteral("Zaměření");
        T->SetIdPrvku(fP.Teren.DejVolneIdPrvku());
        fP.Teren.Add(t.release(), true);
    }
    // The elements keep the order of the terrain's list, which the tests rely on when they index
    // the points and edges.
    template <class X>
    std::vector<X*> Prvky() const {
        std::vector<X*> v;
        for (tObjektQv* p : T->Prvky)
            if (auto* x = dynamic_cast<X*>(p)) v.push_back(x);
        return v;
    }
    /// An underlay of the set, shifted so that the file point (1000, 2000) is the plan origin.
    std::unique_ptr<tVlozenyPodkladShp> Podklad(tEsriShp& aShp) {
        // The counter gives each call its own file name, so a second set in the same test would
        // not overwrite the first.
        const QString s = fDir.filePath(QStringLiteral("teren%1.shp").arg(++fSouboru));
        aShp.ZapisDoSouboru(s, {});
        auto e = std::make_unique<tVlozenyPodkladShp>(&fP);
        e->Soubor = s;
        e->PosunX = 1000;
        e->PosunY = 2000;
        return e;
    }
    QTemporaryDir fDir;
    int fSouboru = 0;
    tProjekt fP;
    tTeren* T = nullptr;
};

}  // namespace

TEST_F(ShapefileTerrainImport, LinesGiveTheirPointsOnceAndAnEdgePerSegment) {
    tEsriShp shp;
    auto l = std::make_unique<tEsriPolylineZ>(0);
    l->PridejBody({{1000, 2000, 250, 0}, {1010, 2000, 251, 0}, {1010, 2010, 252, 0}});
    l->PridejBody({{1010, 2010, 252, 0}, {1000, 2010, 0, 0}});  // a shared vertex, a point without height
    shp.Pridej(std::move(l), true);
    const auto podklad = Podklad(shp);

    const tStatistikaPodkladuShp s = StatistikaPodkladuShp(*podklad);
    EXPECT_TRUE(s.PoskytujeBody);
    EXPECT_TRUE(s.PoskytujeUsecky);
    // The statistics count every vertex, so the shared one at (1010, 2010) counts twice: 250, 251,
    // 252 and 252 are four heights. The import below merges the two and makes three normal points.
    EXPECT_EQ(s.Info.GetPocetBoduSVyskou(), 4u);
    EXPECT_EQ(s.Info.fPocetBoduBezVysky, 1u);

    tVolbyImportuZShp volby;
    // The zero height is subtracted from the heights of the file: 250 becomes 10 and 252 becomes
    // 12. The auxiliary point stays at 0 and does not drop to -240.
    volby.VyskaNuly = 240;
    const tVysledekImportuZShp v = ImportujTerenZeShp(fP, nullptr, *T, *podklad, volby);
    EXPECT_TRUE(v.Chyba.isEmpty()) << v.Chyba.toStdString();
    EXPECT_EQ(v.Normalnich, 3);
    EXPECT_EQ(v.Pomocnych, 1);
    EXPECT_EQ(v.Usecek, 2);  // the segment to the auxiliary point makes no edge
    const auto body = Prvky<tBodTerenu>();
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0]->X, 0);
    EXPECT_EQ(body[0]->Y, 0);
    EXPECT_EQ(body[0]->Z, 10);
    EXPECT_EQ(body[2]->Z, 12);
    EXPECT_TRUE(body[3]->Pomocny);
    EXPECT_EQ(body[3]->Z, 0);
    const auto usecky = Prvky<tUseckaTerenu>();
    ASSERT_EQ(usecky.size(), 2u);
    // The edges refer to the imported point objects themselves, not to copies, so the pointers are
    // compared.
    EXPECT_EQ(usecky[0]->Bod1, body[0]);
    EXPECT_EQ(usecky[0]->Bod2, body[1]);
    EXPECT_EQ(usecky[1]->Bod2, body[2]);
}

TEST_F(ShapefileTerrainImport, TheChoicesDecideWhatComes) {
    tEsriShp shp;
    auto l = std::make_unique<tEsriPolylineZ>(0);
    l->PridejBody({{1000, 2000, 250, 0}, {1010, 2000, 0, 0}, {1020, 2000, 252, 0}});
    shp.Pridej(std::move(l), true);
    auto m = std::make_unique<tEsriMultiPointZ>(1);
    m->PridejBody({{1005, 2005, 249, 0}});
    shp.Pridej(std::move(m), true);
    const auto podklad = Podklad(shp);
    struct tPripad {
        bool body, usecky, nulove, vsechny;
        int normalnich, pomocnych, usecek;
    };
    // The file holds three line vertices, the middle one without height, and one separate point.
    // Both segments touch the middle vertex, so as soon as it is auxiliary no edge is left, even
    // when edges are asked for, as in the third row.
    const tPripad pripady[] = {
        {true, true, false, false, 4, 0, 2},   // the point without height is a normal point at 0
        {true, false, true, false, 3, 1, 0},   // no edges asked
        {false, true, true, false, 2, 1, 0},   // only the line's points; the middle one is auxiliary
        {true, true, true, true, 0, 4, 0},     // all auxiliary: no edges
        {false, false, true, false, 0, 0, 0},  // nothing asked
    };
    for (const tPripad& c : pripady) {
        // The loop walks a copy because Remove changes the list itself. Remove does not free the
        // element, so it is deleted here; without this clearing, points of the previous case would
        // still be in the terrain.
        for (tObjektQv* p : std::vector<tObjektQv*>(T->Prvky.begin(), T->Prvky.end())) {
            T->Prvky.Remove(p);
            delete p;
        }
        // The options are filled by position, so this line and the columns of the table depend on
        // the order of the fields in tVolbyImportuZShp. The last value is the zero height.
        tVolbyImportuZShp volby{c.body, c.usecky, c.nulove, c.vsechny, 240};
        const tVysledekImportuZShp v = ImportujTerenZeShp(fP, nullptr, *T, *podklad, volby);
        EXPECT_EQ(v.Normalnich, c.normalnich) << c.body << c.usecky << c.nulove << c.vsechny;
        EXPECT_EQ(v.Pomocnych, c.pomocnych) << c.body << c.usecky << c.nulove << c.vsechny;
        EXPECT_EQ(v.Usecek, c.usecek) << c.body << c.usecky << c.nulove << c.vsechny;
    }
}

// Points without a height dimension are not taken over as auxiliary points at zero: the import
// leaves the terrain empty, although the file holds a point and a segment.
TEST_F(ShapefileTerrainImport, ATwoDimensionalFileGivesNothing) {
    tEsriShp shp;
    shp.Pridej(Bod(0, 1000, 2000), true);
    shp.Pridej(Cara(1, {{{1000, 2000}, {1010, 2000}}}), true);
    const auto podklad = Podklad(shp);
    EXPECT_FALSE(StatistikaPodkladuShp(*podklad).PoskytujeBody);
    tVolbyImportuZShp volby;
    volby.VyskaNuly = 240;
    const tVysledekImportuZShp v = ImportujTerenZeShp(fP, nullptr, *T, *podklad, volby);
    EXPECT_EQ(v.Normalnich + v.Pomocnych + v.Usecek, 0);
    EXPECT_EQ(T->Prvky.Count(), 0);
}
