// WMS underlays from the real main window against a real map server on
// loopback (the map server's CGI program behind the small HTTP server of
// tests/support/wms_test_server.py), serving a generated raster and a
// vector layer, once answering in WMS 1.3.0 with WGS-84 and once in 1.1.1
// with S-JTSK only (projected tiles, turned by the convergence). Through
// "Webová mapová služba (WMS)" the user adds an underlay, connects to the
// server and sees its layer tree; the plan then draws the tiles, which are
// kept on disk and in memory, and draws them again from the caches once the
// server is stopped.
#include <QBuffer>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "document/project_drawing.h"
#include "geodata/position_services.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_map_requests.h"
#include "geodata/wms_servers.h"
#include "running_main_window_fixture.h"
#include "net/cache/http_cache.h"
#include "net/cache/wms_cache.h"
#include "shell/wms_downloads_program.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "wms_dialog_steps.h"

namespace {

const QString kMapserv = QStringLiteral("/usr/lib/cgi-bin/mapserv");

/// The program's drawing of WMS underlays (start-up installs it with the DXF drawing).
class tKresleniWms final : public iPodkladyKresleni {
public:
    void BuildWmsGetMapRequests(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top, int32_t SirkaPx,
                                int32_t VyskaPx, double X, double Y, double Sirka, double Vyska, bool SmiPrerusit,
                                bool& Prerusil, double Faktor) const override {
        KresliWmsPodklady(Kde, Podklady, Left, Top, SirkaPx, VyskaPx, X, Y, Sirka, Vyska, SmiPrerusit, Prerusil, Faktor);
    }
};

struct tVerze {
    const char* verze;
    const char* srs;
};

class WmsMainWindowTest : public tBeziciHlavniOknoTest, public testing::WithParamInterface<tVerze> {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(kMapserv))
            GTEST_SKIP() << "the map server's CGI program (Debian package cgi-mapserver) is not installed; "
                            "scripts/install-deps.sh installs it";
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrevodyGeodat();
        InstalujCteniWms();
        InstalujPodkladyKresleni(&fKresleni);
        Slozky().Data = fDir.path() + QStringLiteral("/data/");
        QDir().mkpath(Slozky().Data);
        NastavSouborDoporucenychWmsServeru(BuildBasePath(QStringLiteral("Data/WmsDoporucene.txt")));
        VytvorWmsServery(Slozky().Data + QStringLiteral("WmsSrvrs.dat"));
        // the program's HTTP cache, as start-up makes it
        fHttpCache = std::make_unique<tHttpCache>(Slozky().Data + QStringLiteral("Http-c"));
        NastavHttpCacheProgramu(fHttpCache.get());
        InstalujStahovaniWmsProgramu(fHttpCache.get());
        WmsCacheProgramu().Clear();
        FakeUser().Reset();
        PripravMapu();
        SpustServer();
    }
    void TearDown() override {
        if (fServer.state() != QProcess::NotRunning) {
            fServer.kill();
            fServer.waitForFinished();
        }
        if (!fOkno) return;
        VytvorWmsServery(QString());
        InstalujStahovaniWmsProgramu(nullptr);
        NastavHttpCacheProgramu(nullptr);
        fHttpCache.reset();
        WmsCacheProgramu().Clear();
        NastavSouborDoporucenychWmsServeru(QString());
        InstalujPodkladyKresleni(nullptr);
        InstalujCteniWmsPodkladu(nullptr);
        OdinstalujPrevodyGeodat();
        tBeziciHlavniOknoTest::TearDown();
    }

    /// A green raster of 0.01 degrees around the site, and a red line a few
    /// metres west of the site across it as the vector layer.
    void PripravMapu() {
        QImage r(100, 100, QImage::Format_RGB32);
        // fields of two greens, 7 metres each, that show where tiles meet
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) r.setPixel(x, y, (x + y) % 2 ? qRgb(40, 160, 70) : qRgb(70, 130, 50));
        ASSERT_TRUE(r.save(fMapa.filePath(QStringLiteral("raster.png"))));
        QFile w(fMapa.filePath(QStringLiteral("raster.pgw")));
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        w.write(QStringLiteral("0.0001\n0\n0\n-0.0001\n%1\n%2\n").arg(14.0 + 0.00005, 0, 'f', 6).arg(50.01 - 0.00005, 0, 'f', 6).toLatin1());
        w.close();
        QFile m(fMapa.filePath(QStringLiteral("mapa.map")));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(QStringLiteral(R"(MAP
  NAME "zahrada"
  EXTENT 13.99 49.99 14.02 50.02
  SIZE 256 256
  UNITS DD
  PROJECTION "init=epsg:4326" END
  WEB METADATA
    "wms_title" "Zkušební mapy zahrady"
    "wms_onlineresource" "http://127.0.0.1/wms?"
    "wms_srs" "%1"
    "wms_enable_request" "*"
  END END
  LAYER NAME "ortofoto" TYPE RASTER STATUS ON DATA "raster.png"
    PROJECTION "init=epsg:4326" END
    METADATA "wms_title" "Ortofoto" "wms_abstract" "Letecký snímek" END
  END
  LAYER NAME "cesty" TYPE LINE STATUS ON
    PROJECTION "init=epsg:4326" END
    METADATA "wms_title" "Cesty" END
    FEATURE POINTS 14.00495 50.0 14.00495 50.01 END END
    CLASS STYLE COLOR 220 0 0 WIDTH 4 END END
  END
END
)").arg(QLatin1String(GetParam().srs)).toUtf8());
        m.close();
        QFile c(fMapa.filePath(QStringLiteral("mapserver.conf")));
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(QStringLiteral("CONFIG\n  ENV\n    MS_MAPFILE \"%1\"\n  END\nEND\n")
                    .arg(fMapa.filePath(QStringLiteral("mapa.map")))
                    .toUtf8());
    }
    void SpustServer() {
        fServer.setProgram(QStringLiteral("python3"));
        fServer.setArguments({TestDataPath(QStringLiteral("../support/wms_test_server.py")), kMapserv,
                              fMapa.filePath(QStringLiteral("mapserver.conf")), fMapa.filePath(QStringLiteral("log.txt")),
                              QLatin1String(GetParam().verze)});
        fServer.start();
        ASSERT_TRUE(fServer.waitForReadyRead(20000)) << fServer.readAllStandardError().toStdString();
        const int port = fServer.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        fAdresa = QStringLiteral("http://127.0.0.1:%1/wms").arg(port);
    }
    QImage Obraz() {
        V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        for (int i = 0; i < 5; ++i) Obnov();
        return Box()->grab().toImage();
    }
    static int Pocet(const QImage& o, const std::function<bool(QColor)>& f) {
        int n = 0;
        for (int y = 0; y < o.height(); y += 2)
            for (int x = 0; x < o.width(); x += 2) n += f(o.pixelColor(x, y));
        return n;
    }
    static bool Zelena(QColor c) { return c.green() > 120 && c.red() < 90 && c.blue() < 120; }
    static bool Cervena(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

    tKresleniWms fKresleni;
    std::unique_ptr<tHttpCache> fHttpCache;
    QTemporaryDir fMapa;
    QProcess fServer;
    QString fAdresa;
    QObject fCasovace;
};

}  // namespace

TEST_P(WmsMainWindowTest, AnUnderlayIsAttachedDrawnCachedAndDrawnAgainWithoutTheServer) {
    P().Vykres.GpsPoziceSirka = 50.005;
    P().Vykres.GpsPoziceDelka = 14.005;
    const QString snimek = QStringLiteral("wms_%1_").arg(QLatin1String(GetParam().verze));
    bool okno = false, dialog = false;
    QStringList vrstvy;
    QString verze;
    int radku = 0;
    // the list window, and in it "Přidat" with the underlay dialog
    PriPridaniPodkladuWms(
        fCasovace,
        [&](ToPripojeneWmsForm& d) {
            d.eWmsServer->setText(fAdresa);
            d.aPripojit->trigger();
            for (QTreeWidgetItemIterator i(d.eVrstvy2); *i; ++i)
                vrstvy << (*i)->text(0) + ((*i)->checkState(0) == Qt::Checked ? QStringLiteral(" +") : QString());
            verze = d.eVerzeWms->text();
            d.Pages->setCurrentWidget(d.pgVrstvy);
            UlozSnimek(d, snimek + QStringLiteral("layers.png"));
            d.Pages->setCurrentWidget(d.pgServerInfo);
            UlozSnimek(d, snimek + QStringLiteral("server.png"));
            d.Pages->setCurrentWidget(d.pgUpresneni);
            UlozSnimek(d, snimek + QStringLiteral("settings.png"));
            d.Pages->setCurrentWidget(d.pgWmsServer);
            d.eDoporuceneServery->setCurrentRow(1);
            UlozSnimek(d, snimek + QStringLiteral("servers.png"));
            d.aOK->trigger();
        },
        [&](TPripojeneWmsFrmForm& f) {
            radku = f.Grid->rowCount();
            UlozSnimek(f, snimek + QStringLiteral("list.png"));
        },
        okno, dialog);
    A("aPripojenePodkladyWms")->trigger();
    Obnov();
    ASSERT_TRUE(okno && dialog);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_EQ(verze, QStringLiteral("WMS ") + QLatin1String(GetParam().verze));
    // the map's own layer and its two layers, all switched on
    ASSERT_EQ(vrstvy.size(), 3) << vrstvy.join('|').toStdString();
    EXPECT_EQ(vrstvy[0], QStringLiteral("Zkušební mapy zahrady; zahrada +"));
    EXPECT_EQ(vrstvy[1], QStringLiteral("Ortofoto; Letecký snímek +"));
    EXPECT_EQ(vrstvy[2], QStringLiteral("Cesty +"));
    EXPECT_EQ(radku, 1);
    ASSERT_EQ(P().PripojeneWms.Count(), 1);
    EXPECT_TRUE(P().PripojeneWms.ZobrazitPodklady);
    tWmsPodklad& p = *P().PripojeneWms.GetItem(0);
    EXPECT_EQ(p.Server(), fAdresa);
    EXPECT_EQ(p.Nazev, QStringLiteral("Zkušební mapy zahrady"));

    // the plan shows the map: the green raster and the red line over it
    const QImage o = Obraz();
    o.save(QDir(tTestEnvironment::Home()).filePath(snimek + QStringLiteral("plan.png")));
    UlozSnimek(*Box(), snimek + QStringLiteral("plan.png"));
    const int zelenych = Pocet(o, Zelena), cervenych = Pocet(o, Cervena);
    EXPECT_GT(zelenych, o.width() * o.height() / 4 / 2) << "green " << zelenych;
    EXPECT_GT(cervenych, 20) << "red " << cervenych;
    EXPECT_FALSE(p.ChybaVKomunikaci);
    // the tiles are on disk
    int souboru = 0;
    for (QDirIterator i(Slozky().Data + QStringLiteral("Http-c"), {QStringLiteral("*.dat")}, QDir::Files,
                        QDirIterator::Subdirectories);
         i.hasNext(); i.next())
        ++souboru;
    EXPECT_GE(souboru, 2);  // the capabilities and at least one tile
    QFile log(fMapa.filePath(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList pozadavky = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList mapy = pozadavky.filter(QStringLiteral("REQUEST=GetMap"));
    ASSERT_FALSE(mapy.isEmpty());
    // a named parent switched on is asked for alone: the server draws its layers
    EXPECT_TRUE(mapy[0].contains(QStringLiteral("LAYERS=zahrada&"))) << mapy[0].toStdString();
    EXPECT_TRUE(mapy[0].contains(QStringLiteral("FORMAT=image%2Fpng"))) << mapy[0].toStdString();

    // without the server: from memory, then from the disk alone
    fServer.kill();
    fServer.waitForFinished();
    const QImage z = Obraz();
    EXPECT_EQ(Pocet(z, Zelena), zelenych);
    EXPECT_EQ(Pocet(z, Cervena), cervenych);
    EXPECT_GT(WmsCacheProgramu().Pocet(), 0);
    WmsCacheProgramu().Clear();
    const QImage d = Obraz();
    EXPECT_EQ(Pocet(d, Zelena), zelenych);
    EXPECT_EQ(Pocet(d, Cervena), cervenych);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("GetMap")), 0);
}

INSTANTIATE_TEST_SUITE_P(Verze, WmsMainWindowTest,
                         testing::Values(tVerze{"1.3.0", "EPSG:4326 EPSG:5514"}, tVerze{"1.1.1", "EPSG:5514"}),
                         [](const testing::TestParamInfo<tVerze>& i) {
                             return std::string(i.param.verze[2] == '3' ? "Wms130Wgs84" : "Wms111Sjtsk");
                         });
