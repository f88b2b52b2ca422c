// The WMS underlays drawn through the program's own downloads (the HTTP
// cache and its workers) against a loopback server that misbehaves: a view
// that may be interrupted stops at the user's input while a server keeps a
// tile waiting, and the tile is then neither a failure nor a message, and so
// it does while the server keeps its capabilities waiting (the underlay is
// read again at a later drawing); a map tile is cut off far below the limit
// of any other answer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <mutex>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_map_requests.h"
#include "net/cache/wms_cache.h"
#include "shell/wms_downloads_program.h"
#include "support/fake_user_interaction.h"
#include "support/http_cache_fixture.h"
#include "support/recording_canvas.h"

namespace {

using namespace std::chrono_literals;

class tProjektSPolohou : public tProjektZaklad {
public:
    const tVykres* VykresProjektu() const override { return &fVykres; }
    tVykres fVykres;
};

const QByteArray kSchopnosti =
    "<WMS_Capabilities version=\"1.3.0\"><Capability><Request><GetMap><Format>image/png</Format></GetMap>"
    "</Request><Layer><Name>mapa</Name><CRS>EPSG:4326</CRS></Layer></Capability></WMS_Capabilities>";

class WmsStahovaniProgramu : public tHttpCacheFixture {
protected:
    void SetUp() override {
        tHttpCacheFixture::SetUp();
        if (IsSkipped()) return;
        // limits of a real server: a silent one is given up only after 20 s
        fCache->NastavVolbyStahovani([] {
            tHttpOptions o = ShortDownloadLimits();
            o.StallTimeout = 20s;
            o.TotalTimeout = 30s;
            return o;
        });
        NastavHttpCacheProgramu(fCache.get());
        InstalujStahovaniWmsProgramu(fCache.get());
        InstalujCteniWms();
        WmsCacheProgramu().Clear();
        FakeUser().Reset();
        fKde.NastavUniCanvas(std::make_unique<tRecordingCanvas>(&fKde));
        fKde.Projekt = &fProjekt;
        fProjekt.fVykres.GpsPoziceSirka = 50;
        fProjekt.fVykres.GpsPoziceDelka = 15;
    }
    void TearDown() override {
        InstalujCteniWmsPodkladu(nullptr);
        InstalujStahovaniWmsProgramu(nullptr);
        NastavHttpCacheProgramu(nullptr);
        WmsCacheProgramu().Clear();
        tHttpCacheFixture::TearDown();
    }
    /// An underlay of the server, whose capabilities are in the cache already
    /// when aSeSchopnostmi.
    tWmsPodklad& Pridej(const QString& aServer, bool aSeSchopnostmi = true) {
        if (aSeSchopnostmi)
            fCache->PrevezmiStazenaDataDoCache(aServer + QStringLiteral("?"),
                                               QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities"),
                                               &kSchopnosti);
        auto p = std::make_unique<tWmsPodklad>();
        p->SetServer(aServer);
        fPodklady.Add(std::move(p));
        fPodklady.ZobrazitPodklady = true;
        return *fPodklady.GetItem(fPodklady.Count() - 1);
    }

    /// Draws the underlays in a view that may be interrupted, the user
    /// pressing a key 0.3 s after the drawing began: whether the drawing
    /// stopped, and the ms it held the view.
    std::pair<bool, qint64> KresliSeVstupemPo300Ms() {
        QElapsedTimer hodiny;
        tPreruseniKresleni preruseni;
        preruseni.Odevzdej = [&] {
            if (hodiny.elapsed() >= 300) preruseni.PoznamenejVstup();
        };
        fKde.Preruseni = &preruseni;
        bool prerusil = false;
        hodiny.start();
        KresliWmsPodklady(fKde, fPodklady, 0, 0, 100, 100, 0, 10, 10, 10, true, prerusil, 1);
        fKde.Preruseni = nullptr;
        return {prerusil, hodiny.elapsed()};
    }

    tPlatno fKde;
    tProjektSPolohou fProjekt;
    tWmsPodklady fPodklady;
};

TEST_F(WmsStahovaniProgramu, AViewThatMayBeInterruptedStopsAtInputWhileTheServerIsSilent) {
    tWmsPodklad& p = Pridej(fServer.Url(QStringLiteral("/silent")));
    const auto [prerusil, ms] = KresliSeVstupemPo300Ms();
    EXPECT_LT(ms, 3000) << "ms the drawing held the view";
    EXPECT_TRUE(prerusil);
    ASSERT_TRUE(p.Pripraven);
    EXPECT_EQ(HitsOf(QStringLiteral("REQUEST=GetMap")), 1);
    // an unfinished tile is no failed communication
    EXPECT_FALSE(p.ChybaVKomunikaci);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

/// Ends every request at once as too large and notes the limit of its body.
class tLimityPozadavku final : public tHttpClient {
public:
    tLimityPozadavku() { SetHttpClient(this); }
    ~tLimityPozadavku() override { SetHttpClient(nullptr); }
    tHttpResponse Send(const tHttpRequest& aPozadavek) override {
        const std::lock_guard zamek(fZamek);
        fLimity[aPozadavek.Url] = aPozadavek.Options.MaxBodyBytes;
        tHttpResponse r;
        r.Result = tHttpResult::TooLarge;
        r.ErrorText = HttpResultText(r.Result);
        return r;
    }
    qint64 Limit(const QString& aUrl) {
        const std::lock_guard zamek(fZamek);
        return fLimity.value(aUrl, -1);
    }

private:
    std::mutex fZamek;
    QHash<QString, qint64> fLimity;
};

TEST_F(WmsStahovaniProgramu, AViewThatMayBeInterruptedStopsAtInputWhileTheCapabilitiesWait) {
    tWmsPodklad& p = Pridej(fServer.Url(QStringLiteral("/silent")), false);
    const auto [prerusil, ms] = KresliSeVstupemPo300Ms();
    EXPECT_LT(ms, 3000) << "ms the drawing held the view";
    EXPECT_TRUE(prerusil);
    EXPECT_EQ(HitsOf(QStringLiteral("REQUEST=GetCapabilities")), 1);
    // not read, and no failed connection either: the next drawing asks again
    EXPECT_FALSE(p.Pripraven);
    EXPECT_FALSE(p.Inicializovan);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

TEST_F(WmsStahovaniProgramu, AMapTileIsCutOffFarBelowTheLimitOfOtherAnswers) {
    // each of a server's workers held up to 256 MB of an endless tile
    tLimityPozadavku klient;
    const QString server = QStringLiteral("http://mapy.example/wms?");
    const QString dlazdice = QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&LAYERS=a&WIDTH=512&HEIGHT=512");
    const QString schopnosti = QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities");
    QByteArray data;
    for (const QString& pozadavek : {dlazdice, schopnosti})
        EXPECT_FALSE(fCache->StahniSoubor(server, pozadavek, data, tHttpCacheZdroj::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(klient.Limit(server + dlazdice), qint64(32) << 20);
    EXPECT_EQ(klient.Limit(server + schopnosti), ShortDownloadLimits().MaxBodyBytes);
}

}  // namespace
