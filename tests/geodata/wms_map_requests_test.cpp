// The GetMap requests of WMS underlays and the drawing of their tiles: the
// tile grid anchored at the origin, the tile size capped by the server, the
// request text (joiner, version, layers and format encoded, the box in the
// order of the version, the background colour), the projected systems whose
// picture is the box turned by the convergence and is placed turned back
// over its tile, the messages once per underlay, and the tiles that are no
// pictures or damaged ones, which are neither drawn nor kept in the caches.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <cmath>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "core/xml_utils.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "geodata/utm_conversion.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_map_requests.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"
#include "support/fake_wms_downloads.h"
#include "support/recording_canvas.h"

namespace {

// One recorded picture: w and h are its own pixels, the doubles its place on the canvas in metres
// and its angle in radians, stred the colour of its middle pixel, by which the tests see the
// brightness applied.
struct tNakresleny {
    int w, h;
    double x1, y1, sirka, vyska, uhel;
    float kryti;
    QRgb stred;
};

class tObrazkyCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    void DrawBitmap(const QImage* b, double x1, double y1, double s, double v, double u) override {
        // The values are copied during the call: the picture need not live any longer, and the
        // opacity is put back to 1 once the tile is drawn.
        fObrazky.push_back({b->width(), b->height(), x1, y1, s, v, u, Opacity(), b->pixel(b->width() / 2, b->height() / 2)});
    }
    std::vector<tNakresleny> fObrazky;
};

// Gives the drawing its site position; the tests change fVykres to move the site or to take the
// position away.
class tProjektSPoloho : public tProjektZaklad {
public:
    const tVykres* VykresProjektu() const override { return &fVykres; }
    tVykres fVykres;
};

// Builds capabilities with one layer. The systems go into CRS for version 1.3.0 and into SRS for
// others, since the reading looks only at the element of its version. The last parameter is ready
// XML put into Service, such as a MaxWidth.
QString Schopnosti(const char* verze, const char* crs, const char* formaty, const char* max = "") {
    const bool nova = QByteArray(verze) == "1.3.0";
    return QStringLiteral("<WMS_Capabilities version=\"%1\"><Service><Title>T</Title>%5</Service><Capability><Request>"
                          "<GetMap>%2</GetMap></Request><Layer><Name>mapa a</Name><%3>%4</%3></Layer></Capability>"
                          "</WMS_Capabilities>")
        .arg(QLatin1String(verze), QLatin1String(formaty), nova ? QStringLiteral("CRS") : QStringLiteral("SRS"),
             QLatin1String(crs), QLatin1String(max));
}

QByteArray Png(QColor barva, int w = 4, int h = 4) {
    QImage i(w, h, QImage::Format_ARGB32);
    i.fill(barva);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

class MapoveDlazdice : public ::testing::Test {
protected:
    MapoveDlazdice() {
        InstalujCteniWms();
        auto c = std::make_unique<tObrazkyCanvas>(&fKde);
        // The plain pointer is taken before the canvas is handed over to fKde, which owns it from
        // then on; it is valid as long as fKde keeps that canvas.
        fCanvas = c.get();
        fKde.NastavUniCanvas(std::move(c));
        fKde.Projekt = &fProjekt;
        fKde.Pozadi = 0x563412;  // red 12, green 34, blue 56
        // Longitude 15 is the central meridian of UTM zone 33. A test that needs a turned grid has
        // to move the site.
        fProjekt.fVykres.GpsPoziceSirka = 50;
        fProjekt.fVykres.GpsPoziceDelka = 15;
        // The recorded warnings are shared by all tests, so those of an earlier test must go
        // before any are counted.
        FakeUser().Reset();
    }
    ~MapoveDlazdice() override {
        InstalujCteniWmsPodkladu(nullptr);
    }
    tWmsPodklad& Pridej(const QString& server, const QString& schopnosti) {
        auto p = std::make_unique<tWmsPodklad>();
        p->SetServer(server);
        QString s = server.trimmed();
        // The answer has to be stored under the very text the program will ask for. An address
        // without "?" gets one, an address ending in "&" gets nothing, and any other gets "&",
        // even one that ends in "?".
        s += !s.contains(QLatin1Char('?')) ? QStringLiteral("?") : s.endsWith(QLatin1Char('&')) ? QString() : QStringLiteral("&");
        fSit.fOdpovedi[s + QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities")] = schopnosti.toUtf8();
        fPodklady.Add(std::move(p));
        fPodklady.ZobrazitPodklady = true;
        // The underlay belongs to fPodklady, so the reference is valid only until the list is
        // cleared.
        return *fPodklady.GetItem(fPodklady.Count() - 1);
    }
    /// 100 x 100 pixels over 10 x 10 metres from (0, 10).
    void Kresli(bool smiPrerusit = false) {
        bool prerusil = false;
        // The scale is 10 pixels to a metre, so a tile of 512 pixels covers 51.2 metres and this
        // whole view lies in a single tile.
        KresliWmsPodklady(fKde, fPodklady, 0, 0, 100, 100, 0, 10, 10, 10, smiPrerusit, prerusil, 1);
    }
    // The queue may hold other requests as well; only those for maps are counted.
    QStringList Mapy() const { return fSit.fVeFronte.filter(QStringLiteral("GetMap")); }

    tPlatno fKde;
    tObrazkyCanvas* fCanvas = nullptr;
    tProjektSPoloho fProjekt;
    tWmsPodklady fPodklady;
    tFakeStahovaniWms fSit;
};

}  // namespace

TEST(WmsDlazdice, AGridAnchoredAtTheOrigin) {
    const auto d = DlazdiceWms(-1, 3, 4, 2, 2, 2);  // x -1..3, y 1..3
    ASSERT_EQ(d.size(), 6u);  // columns -1, 0, 1; rows 0, 1
    EXPECT_EQ(d[0].x0, -2);
    EXPECT_EQ(d[0].y0, 0);
    // c is counted from the first column returned, not from the origin: the columns -1, 0, 1 have
    // c 0, 1, 2, and the last one covers x from 2 to 4.
    EXPECT_EQ(d[5].c, 2);
    EXPECT_EQ(d[5].r, 1);
    EXPECT_EQ(d[5].x1, 4);
    // The number of tiles would be 1e300 / 1e-300, which overflows to infinity. The result must be
    // empty, without a conversion of such a value to a whole number.
    EXPECT_TRUE(DlazdiceWms(0, 0, 1e300, 1e300, 1e-300, 1e-300).empty());
}

TEST(WmsDlazdice, BrightnessTable) {
    const auto j50 = TabulkaJasuWms(50);
    // At 50 black moves half the way to white: 255 / 2 = 127.5, rounded to 128. White cannot go
    // higher and stays 255.
    EXPECT_EQ(j50[0], 128);
    EXPECT_EQ(j50[255], 255);
    // At -100 every value ends at black; it is enough to check that the largest is 0.
    const auto j100 = TabulkaJasuWms(-100);
    EXPECT_EQ(*std::max_element(j100.begin(), j100.end()), 0);
    const auto j0 = TabulkaJasuWms(0);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(j0[size_t(i)], i);
}

// A tile's picture of a single colour, 6,000 pixels a side, is a few kB
// as PNG and 144 MB decoded: it is no tile and is refused before decoding;
// a tile as the program asks for them still decodes.
TEST(WmsDlazdice, APictureFarLargerThanATileIsNotDecoded) {
    const auto png = [](int aStrana) {
        QImage obr(aStrana, aStrana, QImage::Format_Grayscale8);
        obr.fill(200);
        QByteArray data;
        QBuffer b(&data);
        b.open(QIODevice::WriteOnly);
        obr.save(&b, "PNG");
        return data;
    };
    const QByteArray velka = png(6000);
    // the limit of the image library as the program raises it once a picture was read
    const int limit = QImageReader::allocationLimit();
    // With 1024 MB allowed the image library would decode the large picture, so the null result
    // can come only from the check made by the function itself. The limit is one for the whole
    // process, which is why it is put back at the end.
    QImageReader::setAllocationLimit(1024);
    EXPECT_TRUE(DekodujDlazdiciWms(velka).isNull());
    EXPECT_EQ(DekodujDlazdiciWms(png(512)).width(), 512);
    QImageReader::setAllocationLimit(limit);
}

TEST(WmsDlazdice, NumbersOfTheBox) {
    EXPECT_EQ(CisloWms(14.5), QStringLiteral("14.5"));
    EXPECT_EQ(CisloWms(-740000.25), QStringLiteral("-740000.25"));
    // Fifteen significant digits are written, without trailing zeros, so 3 stays "3".
    EXPECT_EQ(CisloWms(1.0 / 3), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(CisloWms(3), QStringLiteral("3"));
}

TEST_F(MapoveDlazdice, RequestTextsByVersionJoinerLayersFormatAndBackground) {
    // The cases cover the three joiners and the choice of the format. With both formats on offer
    // the automatic choice is PNG and a wish for JPEG is met; a wish for PNG gives way when the
    // server has JPEG only.
    struct {
        const char* server;
        const char* verze;
        const char* formaty;
        tWmsFormatDat preference;
        const char* zacatek;
        const char* format;
        const char* system;
    } const pripady[] = {
        {"http://a.example/wms", "1.3.0", "<Format>image/png</Format><Format>image/jpeg</Format>",
         tWmsFormatDat::WmsAutomaticky, "http://a.example/wms?SERVICE=WMS&VERSION=1.3.0", "image%2Fpng", "&CRS=EPSG:4326"},
        {"http://a.example/wms?map=x&", "1.1.1", "<Format>image/jpeg</Format>", tWmsFormatDat::WmsPng,
         "http://a.example/wms?map=x&SERVICE=WMS&VERSION=1.1.1", "image%2Fjpeg", "&SRS=EPSG:4326"},
        {"http://a.example/wms?map=x", "1.1.1", "<Format>image/png</Format><Format>image/jpeg</Format>",
         tWmsFormatDat::WmsJpeg, "http://a.example/wms?map=x&SERVICE", "image%2Fjpeg", "&SRS="},
        {"http://a.example/wms?", "1.3.0", "<Format>image/png</Format>", tWmsFormatDat::WmsAutomaticky,
         "http://a.example/wms?&SERVICE", "image%2Fpng", "&CRS="},
    };
    for (const auto& p : pripady) {
        // The underlays and the queue of the previous case must go, or the first request found
        // would be the old one.
        fPodklady.Clear();
        fSit.fVeFronte.clear();
        Pridej(QString::fromLatin1(p.server), Schopnosti(p.verze, "EPSG:4326", p.formaty)).FormatDat = p.preference;
        Kresli();
        ASSERT_FALSE(Mapy().isEmpty()) << p.server;
        const QString q = Mapy().first();
        EXPECT_TRUE(q.startsWith(QLatin1String(p.zacatek))) << q.toStdString();
        // The blank in "mapa a" is sent as "+" and the slash of the format as %2F. STYLES is sent
        // although it is empty.
        EXPECT_TRUE(q.contains(QStringLiteral("&REQUEST=GetMap&LAYERS=mapa+a&WIDTH=512&HEIGHT=512&FORMAT=") +
                               QLatin1String(p.format) + QStringLiteral("&STYLES=&")))
            << q.toStdString();
        EXPECT_TRUE(q.contains(QLatin1String(p.system))) << q.toStdString();
        // Pozadi keeps red in its lowest byte, while the request wants red first: 0x563412 becomes
        // 0x123456.
        EXPECT_TRUE(q.endsWith(QStringLiteral("&TRANSPARENT=true&BGCOLOR=0x123456"))) << q.toStdString();
        EXPECT_FALSE(q.contains(QStringLiteral("EXCEPTIONS"))) << q.toStdString();
    }
}

TEST_F(MapoveDlazdice, TheBoxOrderOfEachVersionForWgs84) {
    Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    Pridej(QStringLiteral("http://b.example/wms"), Schopnosti("1.1.1", "EPSG:4326", "<Format>image/png</Format>"));
    // one tile: 512 pixels are 51.2 metres here
    Kresli();
    ASSERT_EQ(Mapy().size(), 2);
    double latN, lonW, latS, lonE;
    // The tile spans 0 to 51.2 metres both ways from the site, so its north-west corner is (0,
    // 51.2) and its south-east corner (51.2, 0).
    ASSERT_TRUE(MetresToGpsPosition(50, 15, 0, 51.2, latN, lonW));
    ASSERT_TRUE(MetresToGpsPosition(50, 15, 51.2, 0, latS, lonE));
    // For EPSG:4326 version 1.3.0 puts latitude first (south, west, north, east), while 1.1.1 puts
    // longitude first (west, south, east, north). Mixing them up would ask for a map of another
    // place.
    const QString b130 = QStringList{CisloWms(latS), CisloWms(lonW), CisloWms(latN), CisloWms(lonE)}.join(',');
    const QString b111 = QStringList{CisloWms(lonW), CisloWms(latS), CisloWms(lonE), CisloWms(latN)}.join(',');
    EXPECT_TRUE(Mapy()[0].contains(QStringLiteral("&BBOX=") + b130 + QStringLiteral("&"))) << Mapy()[0].toStdString();
    EXPECT_TRUE(Mapy()[1].contains(QStringLiteral("&BBOX=") + b111 + QStringLiteral("&"))) << Mapy()[1].toStdString();
}

TEST_F(MapoveDlazdice, TheServersMaximumCapsTheTilesOfAllUnderlays) {
    Pridej(QStringLiteral("http://a.example/wms"),
           Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>", "<MaxWidth>256</MaxWidth><MaxHeight>0</MaxHeight>"));
    Pridej(QStringLiteral("http://b.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    Kresli();
    // 256 pixels are 25.6 m: one column of tiles, one row of 51.2 m
    ASSERT_EQ(Mapy().size(), 2);
    // The second server sets no maximum, yet gets the width of 256 too, because all underlays
    // share one grid. The MaxHeight of 0 is not taken as a limit, so the height stays 512.
    for (const QString& q : Mapy()) EXPECT_TRUE(q.contains(QStringLiteral("&WIDTH=256&HEIGHT=512&"))) << q.toStdString();
}

TEST_F(MapoveDlazdice, NothingWithoutASitePositionAndNothingQueuedWhenInterruptedInTheFirstPass) {
    Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    fProjekt.fVykres.GpsPoziceSirka = 0;
    Kresli();
    // A latitude of 0 means that the site has no position. The drawing ends before even the
    // capabilities are asked for.
    EXPECT_TRUE(fSit.fStazene.isEmpty());
    fProjekt.fVykres.GpsPoziceSirka = 50;
    tPreruseniKresleni preruseni;
    preruseni.Hodiny = [] { return int64_t(0); };
    preruseni.PoznamenejVstup();
    fKde.Preruseni = &preruseni;
    // The input is noted before the drawing begins and this call may be interrupted, so it gives
    // way before any tile is queued.
    Kresli(true);
    EXPECT_TRUE(Mapy().isEmpty());
}

TEST_F(MapoveDlazdice, NoCommonSystemIsToldOnceAndStopsTheCommunication) {
    tWmsPodklad& p = Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:3857", "<Format>image/png</Format>"));
    bool prerusil = false;
    KresliWmsPodklady(fKde, fPodklady, 0, 0, 100, 100, 0, 10, 200, 200, false, prerusil, 1);  // many tiles
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QStringLiteral("Stažení podkladů z WMS serveru http://a.example/wms se "
                                                      "nezdařilo, nebyly nalezeny žádné společné souřadnicové systémy."));
    // The flag stops further requests to this server; the capabilities were read, but no tile
    // could be asked for in a system known to both sides.
    EXPECT_TRUE(p.ChybaVKomunikaci);
    EXPECT_TRUE(Mapy().isEmpty());
}

TEST_F(MapoveDlazdice, UnsafeAddressesAreNotAsked) {
    Pridej(QStringLiteral("ftp://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    Kresli();
    // Not even the capabilities are fetched: the scheme is checked before the first request, and
    // the user is told which address is expected.
    EXPECT_TRUE(fSit.fStazene.isEmpty());
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("http://")));
}

TEST_F(MapoveDlazdice, TilesAreDrawnWithOpacityAndKeptInMemory) {
    tWmsPodklad& p = Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    p.SetKryti(0.5f);
    p.Jas = 50;
    // This answer is set for the server as a whole, so the test need not know the exact text of
    // the GetMap request.
    fSit.fOdpovediServeru[QStringLiteral("http://a.example/wms")] = Png(QColor(0, 0, 0));
    Kresli();
    ASSERT_EQ(fCanvas->fObrazky.size(), 1u);
    const tNakresleny& o = fCanvas->fObrazky[0];
    EXPECT_EQ(o.x1, 0);
    // The place given to the canvas is the upper left corner of the tile, with y growing upwards.
    // The picture of 4 x 4 pixels is stretched over the full 51.2 metres.
    EXPECT_DOUBLE_EQ(o.y1, 51.2);
    EXPECT_DOUBLE_EQ(o.sirka, 51.2);
    EXPECT_EQ(o.uhel, 0);
    EXPECT_FLOAT_EQ(o.kryti, 0.5f);
    EXPECT_EQ(qRed(o.stred), 128);  // brightened
    // The opacity must be back at 1 after the tile, or whatever is drawn next would be half
    // transparent.
    EXPECT_EQ(fCanvas->Opacity(), 1.0f);
    EXPECT_EQ(fSit.fPamet.size(), 1);
    // the next drawing takes it from memory
    fSit.fStazene.clear();
    Kresli();
    EXPECT_TRUE(fSit.fStazene.filter(QStringLiteral("GetMap")).isEmpty());
    EXPECT_EQ(fCanvas->fObrazky.size(), 2u);
}

TEST_F(MapoveDlazdice, ErrorDocumentsAndDamagedPicturesAreNotKept) {
    Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    const QByteArray png = Png(QColor(10, 20, 30), 64, 64);
    // The first answer is text in place of a picture. The second is a PNG cut in half, which
    // begins correctly, so only the decoding can tell that it is damaged.
    for (const QByteArray& odpoved :
         {QByteArray("<ServiceExceptionReport><ServiceException>bad</ServiceException></ServiceExceptionReport>"),
          png.left(png.size() / 2)}) {
        fSit.fOdpovediServeru[QStringLiteral("http://a.example/wms")] = odpoved;
        fSit.fOdstranene.clear();
        Kresli();
        EXPECT_TRUE(fCanvas->fObrazky.empty());
        EXPECT_TRUE(fSit.fPamet.isEmpty());
        // The answer is also removed from the download cache; otherwise the bad tile would come
        // back from there at each drawing.
        ASSERT_EQ(fSit.fOdstranene.size(), 1);
        EXPECT_TRUE(fSit.fOdstranene[0].contains(QStringLiteral("GetMap")));
        // Such a tile is left out silently, unlike a failed download, which is reported.
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    }
}

TEST_F(MapoveDlazdice, AFailedTileIsToldOnceAndLaterOnlyTheCacheIsAsked) {
    tWmsPodklad& p = Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>"));
    bool prerusil = false;
    // No answer is set for the tiles, so their download fails. The larger view must still give a
    // single warning.
    KresliWmsPodklady(fKde, fPodklady, 0, 0, 100, 100, 0, 10, 200, 200, false, prerusil, 1);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral("Při komunikaci s WMS serverem došlo k chybě.")));
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("\r\rPodrobnosti:\rServer: http://a.example/wms\r\rPožadavek: http://a.example/wms?SERVICE=WMS")));
    EXPECT_TRUE(p.ChybaVKomunikaci);
    fSit.fVeFronte.clear();
    Kresli();
    EXPECT_TRUE(Mapy().isEmpty());  // only the cache
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
}

TEST_F(MapoveDlazdice, ProjectedTilesAskTheTurnedBoxAndArePlacedTurnedBack) {
    // S-JTSK at this site turns its grid by several degrees against the plan
    fProjekt.fVykres.GpsPoziceSirka = 50.08;
    fProjekt.fVykres.GpsPoziceDelka = 14.42;
    Pridej(QStringLiteral("http://a.example/wms"), Schopnosti("1.3.0", "EPSG:5514", "<Format>image/png</Format>"));
    fSit.fOdpovediServeru[QStringLiteral("http://a.example/wms")] = Png(QColor(0, 0, 0));
    Kresli();
    ASSERT_EQ(Mapy().size(), 1);
    const QString q = Mapy()[0];
    // The 7 and 8 are the lengths of "&WIDTH=" and "&HEIGHT="; the number runs up to the next "&".
    const int w = QStringView(q).mid(q.indexOf(QStringLiteral("&WIDTH=")) + 7).split(u'&')[0].toInt();
    const int h = QStringView(q).mid(q.indexOf(QStringLiteral("&HEIGHT=")) + 8).split(u'&')[0].toInt();
    // The box that encloses a turned tile is larger than the tile. At 0.1 radian its side is 512 x
    // (cos 0.1 + sin 0.1), about 561 pixels.
    EXPECT_GT(w, 512);
    EXPECT_GT(h, 512);
    ASSERT_EQ(fCanvas->fObrazky.size(), 1u);
    const tNakresleny& o = fCanvas->fObrazky[0];
    EXPECT_NE(o.uhel, 0);
    // The angle is in radians: 0.05 to 0.2 is about 3 to 11 degrees. Either sign is accepted here;
    // the centre computed below checks the direction.
    EXPECT_GT(std::fabs(o.uhel), 0.05);
    EXPECT_LT(std::fabs(o.uhel), 0.2);
    // the turned picture covers the tile: its centre is the tile's centre
    const double c = std::cos(o.uhel), s = std::sin(o.uhel);
    // From the upper left corner the centre lies half the width along (cos, sin) and half the
    // height along (sin, -cos). At angle 0 this is x1 + width / 2, y1 - height / 2. A wrong sign
    // of the angle would move it off 25.6, the middle of the tile.
    const double sx = o.x1 + o.sirka / 2 * c + o.vyska / 2 * s, sy = o.y1 + o.sirka / 2 * s - o.vyska / 2 * c;
    EXPECT_NEAR(sx, 25.6, 1e-6);
    EXPECT_NEAR(sy, 25.6, 1e-6);
    // The larger box gets more pixels in the same proportion, so one pixel remains 0.1 metre and
    // the map is as sharp as an unturned tile.
    EXPECT_NEAR(o.sirka / w, 51.2 / 512, 0.002);  // the tile's resolution
    // The turned picture reaches past the edges of its tile, so it is clipped once, for the one
    // tile drawn.
    EXPECT_TRUE(fCanvas->fCalls.filter(QStringLiteral("ClipSet")).size() == 1);
    // on the central meridian of zone 33 (15 E) UTM is not turned: the tile's own box
    fPodklady.Clear();
    fCanvas->fObrazky.clear();
    fSit.fVeFronte.clear();
    fProjekt.fVykres.GpsPoziceSirka = 49;
    fProjekt.fVykres.GpsPoziceDelka = 15;
    Pridej(QStringLiteral("http://b.example/wms"), Schopnosti("1.3.0", "EPSG:32633", "<Format>image/png</Format>"));
    fSit.fOdpovediServeru[QStringLiteral("http://b.example/wms")] = Png(QColor(0, 0, 0));
    Kresli();
    ASSERT_EQ(Mapy().size(), 1);
    EXPECT_TRUE(Mapy()[0].contains(QStringLiteral("&WIDTH=512&HEIGHT=512&"))) << Mapy()[0].toStdString();
    ASSERT_EQ(fCanvas->fObrazky.size(), 1u);
    EXPECT_NEAR(fCanvas->fObrazky[0].uhel, 0, 1e-3);
}

TEST(WmsOdpovedi, OnlyPicturesAreKeptAsTilesAndOnlyXmlAsCapabilities) {
    // The name of the parameter is in small letters here: the kind of request has to be recognised
    // without regard to case.
    const QString mapa = QStringLiteral("http://a/wms?SERVICE=WMS&request=GetMap&LAYERS=x");
    EXPECT_TRUE(OdpovedWmsLzeUlozit(mapa, Png(QColor(1, 2, 3))));
    // The first bytes of a JPEG are enough; the picture is not decoded at this point.
    EXPECT_TRUE(OdpovedWmsLzeUlozit(mapa, QByteArray("\xFF\xD8\xFF\xE0rest")));
    EXPECT_FALSE(OdpovedWmsLzeUlozit(mapa, QByteArray("<?xml version=\"1.0\"?><ServiceExceptionReport/>")));
    EXPECT_FALSE(OdpovedWmsLzeUlozit(mapa, QByteArray()));
    const QString schopnosti = QStringLiteral("http://a/wms?SERVICE=WMS&REQUEST=GetCapabilities");
    // A byte order mark and blanks may stand before the first "<"; plain text without a tag is
    // refused.
    EXPECT_TRUE(OdpovedWmsLzeUlozit(schopnosti, QByteArray("\xEF\xBB\xBF  <WMS_Capabilities/>")));
    EXPECT_FALSE(OdpovedWmsLzeUlozit(schopnosti, QByteArray("Service unavailable")));
    // A request that is neither for a map nor for capabilities has no expected content, so any
    // answer to it may be kept.
    EXPECT_TRUE(OdpovedWmsLzeUlozit(QStringLiteral("http://a/jine"), QByteArray("cokoli")));
}

TEST_F(MapoveDlazdice, LayerNamesAreEncodedAndAnUnreachableServerIsToldOnce) {
    QString xml = Schopnosti("1.3.0", "EPSG:4326", "<Format>image/png</Format>");
    xml.replace(QStringLiteral("<Name>mapa a</Name>"), QStringLiteral("<Name>a&amp;b=c ď</Name>"));
    Pridej(QStringLiteral("http://a.example/wms"), xml);
    Kresli();
    ASSERT_EQ(Mapy().size(), 1);
    // The name is "a&b=c ď" once the XML is read. Sent as it is, its "&" would end the parameter;
    // it goes as %26, "=" as %3D, the blank as "+" and "ď" as its two UTF-8 bytes.
    EXPECT_TRUE(Mapy()[0].contains(QStringLiteral("&LAYERS=a%26b%3Dc+%C4%8F&"))) << Mapy()[0].toStdString();

    fPodklady.Clear();
    FakeUser().Reset();  // the tile that could not be fetched
    tWmsPodklad& p = Pridej(QStringLiteral("http://b.example/wms"), xml);
    // Adding the underlay has just stored its capabilities, so they are removed again to make the
    // server unreachable.
    fSit.fOdpovedi.clear();
    Kresli();
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    FakeClock().Advance(tWmsPodklad::kOpakovaniCteniMs);
    Kresli();  // tried again, not told again
    // There is one attempt for each of the two drawings. The second comes only because the clock
    // has passed the pause, and it adds no warning.
    EXPECT_EQ(fSit.fStazene.filter(QStringLiteral("b.example")).size(), 2);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_FALSE(p.Pripraven);
}
