// The per-server download queues: a request is queued once; a server's
// requests run at most 8 at a time in the order they came; a finished
// download reaches the cache on the main thread; a fetch of a request that a
// worker has queued or is downloading waits for it (asleep, not spinning)
// and downloads nothing twice; a failed download leaves its request done and
// no entry; a stopped queue takes nothing; the end drops the waiting
// requests and stops the running ones at once, also on a stalled server.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <chrono>

#include "net/cache/http_cache_queues.h"
#include "platform/main_thread_wait.h"
#include "support/file_bytes.h"
#include "support/http_cache_fixture.h"
#include "support/cpu_time.h"

namespace {

using namespace std::chrono_literals;
using tSteady = std::chrono::steady_clock;
using Z = tHttpCacheZdroj;
using S = tHttpCacheFrontaServeruPolozka::tStav;

class HttpCacheQueues : public tHttpCacheFixture {
protected:
    /// Hands finished downloads over until no request of any server is open.
    bool FinishAll(std::chrono::milliseconds aLimit = 20s) {
        tHttpCacheFrontaServery& f = fCache->FrontaServery();
        return WaitOnMainThread(
            [&] {
                f.PrevezmiDokoncene();
                return !f.MaNezpracovanePozadavky();
            },
            aLimit, &f.Predavka()->Budik);
    }
};

}  // namespace

TEST_F(HttpCacheQueues, TwentyRequestsRunEightAtATimeInTheirOrder) {
    const QString server = fServer.Url(QStringLiteral("/ok?ms=250&"));
    for (int i = 0; i < 20; ++i) fCache->ZajistiStazeniDoCache(server, QStringLiteral("q8=%1").arg(i), Z::HttpcAutomaticky, 14, 365);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("q8=3"), Z::HttpcAutomaticky, 14, 365);  // queued once
    tHttpCacheFrontaServeru* fronta = fCache->FrontaServery().Fronta(server);
    ASSERT_NE(fronta, nullptr);
    EXPECT_EQ(fronta->MaxPocetVlaken(), 8);
    EXPECT_EQ(fronta->PocetBezicich(), 8);
    EXPECT_EQ(fronta->StavPozadavku(QStringLiteral("q8=0")), S::stProbiha);
    EXPECT_EQ(fronta->StavPozadavku(QStringLiteral("q8=8")), S::stCeka);
    ASSERT_TRUE(FinishAll());
    EXPECT_EQ(fServer.MostInFlight(), 8);
    QStringList poradi;
    for (const QString& h : fServer.Hits())
        if (h.contains(QLatin1String("q8="))) poradi << h.section(QLatin1String("q8="), 1);
    ASSERT_EQ(poradi.size(), 20);
    // started in their order, eight at a time: none is served before one that came eight places earlier
    for (int i = 0; i < 20; ++i) EXPECT_LT(std::abs(poradi.indexOf(QString::number(i)) - i), 8) << i;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(fronta->StavPozadavku(QStringLiteral("q8=%1").arg(i)), S::stHotovo);
        EXPECT_TRUE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("q8=%1").arg(i))));
    }
}

TEST_F(HttpCacheQueues, AFetchWaitsForTheWorkerInsteadOfDownloadingAgain) {
    const QString server = fServer.Url(QStringLiteral("/ok?ms=500&"));
    // the first runs; with one worker the second waits in the queue behind it
    fCache->FrontaServery().NastavPocetVlaken(1);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("w=run"), Z::HttpcAutomaticky, 14, 365);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("w=wait"), Z::HttpcAutomaticky, 14, 365);
    EXPECT_EQ(fCache->FrontaServery().Fronta(server)->StavPozadavku(QStringLiteral("w=wait")), S::stCeka);
    const double cpu = ThreadCpuSeconds();
    QByteArray data;
    const auto start = tSteady::now();
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("w=wait"), data, Z::HttpcAutomaticky, 14, 365));
    const auto trvalo = tSteady::now() - start;
    EXPECT_GE(trvalo, 900ms);  // both downloads, one after the other
    EXPECT_LT(ThreadCpuSeconds() - cpu, 0.2) << "CPU seconds of the main thread during a 1 s wait";
    EXPECT_TRUE(data.startsWith("/ok?ms=500&w=wait|"));
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("w=run"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(HitsOf(QStringLiteral("w=wait")), 1);
    EXPECT_EQ(HitsOf(QStringLiteral("w=run")), 1);
}

TEST_F(HttpCacheQueues, AFailedDownloadIsDoneWithoutAnEntry) {
    const QString server = fServer.Url(QStringLiteral("/status?code=404&"));
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("f=1"), Z::HttpcAutomaticky, 14, 365);
    ASSERT_TRUE(FinishAll());
    EXPECT_EQ(fCache->FrontaServery().Fronta(server)->StavPozadavku(QStringLiteral("f=1")), S::stHotovo);
    EXPECT_FALSE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("f=1"))));
    // the fetch that follows removes the finished queue and tries itself
    QByteArray data;
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("f=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(fCache->FrontaServery().Fronta(server), nullptr);
    EXPECT_EQ(HitsOf(QStringLiteral("f=1")), 2);
}

TEST_F(HttpCacheQueues, AFinishedServerIsRemovedAndADeletedFileIsFetchedAgain) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("d=1"), Z::HttpcAutomaticky, 14, 365);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("d=1"), Z::HttpcAutomaticky, 14, 365);
    ASSERT_TRUE(FinishAll());
    const QString cesta = fCache->CestaKPolozce(server, QStringLiteral("d=1"));
    ASSERT_TRUE(QFileInfo::exists(cesta));
    // an entry on disk is not queued again
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("d=1"), Z::HttpcAutomaticky, 14, 365);
    QByteArray data;
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("other=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(fCache->FrontaServery().PocetFront(), 0);
    QFile::remove(cesta);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("d=1"), Z::HttpcAutomaticky, 14, 365);
    ASSERT_TRUE(FinishAll());
    EXPECT_TRUE(QFileInfo::exists(cesta));
    EXPECT_EQ(HitsOf(QStringLiteral("d=1")), 2);
}

TEST_F(HttpCacheQueues, AStoppedQueueTakesNothing) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("stop=1"), Z::HttpcAutomaticky, 14, 365);
    fCache->FrontaServery().UkonciCinnost(false);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("stop=2"), Z::HttpcAutomaticky, 14, 365);
    EXPECT_FALSE(fCache->FrontaServery().Fronta(server)->StavPozadavku(QStringLiteral("stop=2")).has_value());
    // nor does a server that had no queue before the stop
    const QString jiny = fServer.Url(QStringLiteral("/ok?other&"));
    fCache->ZajistiStazeniDoCache(jiny, QStringLiteral("stop=3"), Z::HttpcAutomaticky, 14, 365);
    EXPECT_EQ(fCache->FrontaServery().Fronta(jiny), nullptr);
    ASSERT_TRUE(FinishAll());
    EXPECT_TRUE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("stop=1"))));  // the running one finished
    EXPECT_EQ(HitsOf(QStringLiteral("stop=2")), 0);
    EXPECT_EQ(HitsOf(QStringLiteral("stop=3")), 0);
}

TEST_F(HttpCacheQueues, TheEndStopsStalledDownloadsAtOnceAndDropsWaitingOnes) {
    tHttpOptions dlouhe = ShortDownloadLimits();
    dlouhe.StallTimeout = 60s;
    dlouhe.TotalTimeout = 120s;
    fCache->NastavVolbyStahovani([dlouhe] { return dlouhe; });
    const QString zasekly = fServer.Url(QStringLiteral("/stall?after=10&"));
    for (int i = 0; i < 12; ++i)
        fCache->ZajistiStazeniDoCache(zasekly, QStringLiteral("end=%1").arg(i), Z::HttpcAutomaticky, 14, 365);
    const QString rychly = fServer.Url(QStringLiteral("/ok?"));
    fCache->ZajistiStazeniDoCache(rychly, QStringLiteral("end=fast"), Z::HttpcAutomaticky, 14, 365);
    // wait until the fast one is stored and the stalled ones are under way
    ASSERT_TRUE(WaitOnMainThread(
        [&] {
            fCache->FrontaServery().PrevezmiDokoncene();
            return QFileInfo::exists(fCache->CestaKPolozce(rychly, QStringLiteral("end=fast"))) &&
                   HitsOf(QStringLiteral("/stall?after=10&end=")) >= 8;
        },
        10s, &fCache->FrontaServery().Predavka()->Budik));
    const auto start = tSteady::now();
    fCache.reset();
    EXPECT_LT(tSteady::now() - start, 1s) << "the end waited for stalled downloads";
    EXPECT_EQ(HitsOf(QStringLiteral("/stall?after=10&end=")), 8);  // the four waiting ones never started
}
