// The HTTP download cache: an entry file is written byte for byte in the
// "HTP" layout and read back (older versions without their URL text); a
// damaged, truncated or foreign file is a miss that leaves the caller's
// output alone (a pipe or a folder there is never opened, so nothing
// waits); a fetch stores what it downloads and is found again in the
// cache-only modes; the online and offline validities and the five minutes
// of an empty answer hold; HTTP errors, stalls, resets and truncated bodies
// against the loopback server leave no entry and end within their time-outs
// while the main thread sleeps;
// a wait with progress tells it every 50 ms and a stop asked for there ends
// a silent server's download at once (its time-outs would be half a minute);
// an answer the caller's check refuses is not cached; a server's entries can
// be removed, never through a link that leads out of the cache.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>

#include "core/byte_utils.h"
#include "net/cache/http_cache.h"
#include "net/cache/http_cache_queues.h"
#include "platform/clock.h"
#include "support/byte_builder.h"
#include "support/fault_http_server.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/http_cache_fixture.h"
#include "support/pipe_watch.h"
#include "support/stopping_progress.h"
#include "support/cpu_time.h"

namespace {

using namespace std::chrono_literals;
using tSteady = std::chrono::steady_clock;
using Z = tHttpCacheZdroj;

QByteArray Entry(int16_t aVerze, const QByteArray& aUrl, const QByteArray& aHlavicka, const QByteArray& aData) {
    return tByteBuilder()
        .Bytes(QByteArray("HTP\x1A", 4))
        .I16(aVerze)
        .I32(0)
        .I32(int32_t(aUrl.size()))
        .Bytes(aUrl)
        .I32(int32_t(aHlavicka.size()))
        .Bytes(aHlavicka)
        .I32(int32_t(aData.size()))
        .Bytes(aData);
}

}  // namespace

TEST(HttpCacheEntry, IsWrittenByteForByteAndReadBack) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("e.dat"));
    const QByteArray data("\x00\x01tile\xff", 7);
    ASSERT_TRUE(tHttpCache::UlozPolozkuCache(soubor, QString::fromUtf8("https://mapy.cz/wms?VRSTVA=Č"), nullptr, &data));
    EXPECT_EQ(ReadFileBytes(soubor), Entry(6280, QString::fromUtf8("https://mapy.cz/wms?VRSTVA=Č").toUtf8(), {}, data));
    QString url;
    QStringList hlavicka{QStringLiteral("stare")};
    QByteArray vystup;
    ASSERT_TRUE(tHttpCache::NactiPolozkuCache(soubor, url, &hlavicka, &vystup));
    EXPECT_EQ(url, QString::fromUtf8("https://mapy.cz/wms?VRSTVA=Č"));
    EXPECT_TRUE(hlavicka.isEmpty());
    EXPECT_EQ(vystup, data);
    // a header list goes in as CR LF lines and comes back
    const QStringList radky{QStringLiteral("A: 1"), QStringLiteral("B: 2")};
    ASSERT_TRUE(tHttpCache::UlozPolozkuCache(soubor, QStringLiteral("u"), &radky, &data));
    EXPECT_EQ(ReadFileBytes(soubor), Entry(6280, "u", "A: 1\r\nB: 2", data));
    ASSERT_TRUE(tHttpCache::NactiPolozkuCache(soubor, url, &hlavicka, &vystup));
    EXPECT_EQ(hlavicka, radky);
}

TEST(HttpCacheEntry, AnOldVersionDeliversItsDataWithoutItsUrl) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("e.dat"));
    ASSERT_TRUE(WriteFileBytes(soubor, Entry(5250, "http://x/y", "H: 1", "bytes")));
    QString url = QStringLiteral("before");
    QStringList hlavicka{QStringLiteral("before")};
    QByteArray vystup;
    ASSERT_TRUE(tHttpCache::NactiPolozkuCache(soubor, url, &hlavicka, &vystup));
    EXPECT_EQ(vystup, "bytes");
    EXPECT_TRUE(url.isEmpty());
    EXPECT_TRUE(hlavicka.isEmpty());
    ASSERT_TRUE(WriteFileBytes(soubor, Entry(5251, "http://x/y", {}, "bytes")));
    ASSERT_TRUE(tHttpCache::NactiPolozkuCache(soubor, url, nullptr, &vystup));
    EXPECT_EQ(url, QStringLiteral("http://x/y"));
}

TEST(HttpCacheEntry, DamagedFilesAreMissesThatLeaveTheOutputAlone) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("e.dat"));
    const QByteArray dobry = Entry(6280, "http://x/y", {}, "0123456789");
    QByteArray zlyUrl = dobry;
    zlyUrl[10] = '\x7f';  // LU far past the end
    QByteArray zaporne = Entry(6280, "u", {}, {});
    zaporne.chop(4);
    zaporne += tByteBuilder().I32(-5).Data();
    const std::pair<const char*, QByteArray> pripady[] = {
        {"empty", QByteArray()},
        {"shorter than the header", QByteArray("HTP\x1A\x88\x18", 6)},
        {"foreign signature", QByteArray("PNG\x1A") + dobry.mid(4)},
        {"no 0x1A", QByteArray("HTPX") + dobry.mid(4)},
        {"url length past the end", zlyUrl},
        {"negative data length", zaporne},
        {"data cut short", dobry.left(dobry.size() - 3)},
        {"header length missing", dobry.left(14 + 10 + 2)},
    };
    for (const auto& [co, bajty] : pripady) {
        SCOPED_TRACE(co);
        ASSERT_TRUE(WriteFileBytes(soubor, bajty));
        QString url;
        QByteArray vystup("kept");
        EXPECT_FALSE(tHttpCache::NactiPolozkuCache(soubor, url, nullptr, &vystup));
        EXPECT_EQ(vystup, "kept");
    }
    QString url;
    QByteArray vystup;
    EXPECT_FALSE(tHttpCache::NactiPolozkuCache(dir.filePath(QStringLiteral("none.dat")), url, nullptr, &vystup));
    // without an output stream nothing is a hit
    ASSERT_TRUE(WriteFileBytes(soubor, dobry));
    EXPECT_FALSE(tHttpCache::NactiPolozkuCache(soubor, url, nullptr, nullptr));
}

TEST(HttpCacheEntry, AnEntryTheDiskHasNoRoomForIsNotPutInPlace) {
    // a full disk took part of the entry without an error, and the cut file
    // was put in the place of the whole one
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("e.dat"));
    const QByteArray stara(500, 'o');
    ASSERT_TRUE(tHttpCache::UlozPolozkuCache(cesta, QStringLiteral("http://h/?old"), nullptr, &stara));
    const QByteArray puvodni = ReadFileBytes(cesta);
    const QByteArray nova(3000, 'n');
    {
        const tMistoNaDisku misto(1000);
        EXPECT_FALSE(tHttpCache::UlozPolozkuCache(cesta, QStringLiteral("http://h/?new"), nullptr, &nova));
    }
    EXPECT_EQ(ReadFileBytes(cesta), puvodni);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("e.dat")});
}

TEST(HttpCacheEntry, PathsAreGroupedDigestsOfServerAndRequest) {
    QString slozka, soubor;
    tHttpCache::CestyNaPolozkuCache(QStringLiteral("https://geo.example.cz/wms?"), QStringLiteral("SERVICE=WMS"),
                                    slozka, soubor);
    EXPECT_EQ(slozka, DigestToGroupedHex(Sha1OfBytes("https://geo.example.cz/wms?")));
    EXPECT_EQ(slozka.size(), 43);
    EXPECT_EQ(slozka.count(QLatin1Char('-')), 3);
    EXPECT_EQ(soubor, DigestToGroupedHex(Sha1OfBytes("SERVICE=WMS")) + QStringLiteral(".dat"));
    tHttpCache::CestyNaPolozkuCache(QString(), QString(), slozka, soubor);
    EXPECT_TRUE(slozka.isEmpty());
    EXPECT_EQ(soubor, QStringLiteral(".dat"));
}

TEST(HttpCacheEntry, TheProxyComesFromTheSettings) {
    EXPECT_FALSE(ProxyZNastaveni(QStringLiteral("  "), QStringLiteral("8080"), {}, {}).has_value());
    const auto p = ProxyZNastaveni(QStringLiteral("proxy.firma.cz"), QStringLiteral("8080"), QStringLiteral("jan"),
                                   QStringLiteral("heslo"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Host, QStringLiteral("proxy.firma.cz"));
    EXPECT_EQ(p->Port, 8080);
    EXPECT_EQ(p->UserName, QStringLiteral("jan"));
    EXPECT_EQ(ProxyZNastaveni(QStringLiteral("p"), QStringLiteral("osmdesát"), {}, {})->Port, 3128);
    EXPECT_EQ(ProxyZNastaveni(QStringLiteral("p"), QString(), {}, {})->Port, 3128);
}

class HttpCache : public tHttpCacheFixture {};

TEST_F(HttpCache, AFetchedFileIsFoundAgainInTheCacheWithTheSameBytes) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    const QString pozadavek = QStringLiteral("size=300&tile=1");
    QByteArray data;
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(data.size(), 300);
    const QString cesta = fCache->CestaKPolozce(server, pozadavek);
    EXPECT_EQ(ReadFileBytes(cesta), Entry(6280, (server + pozadavek).toUtf8(), {}, data));
    QByteArray znovu;
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, znovu, Z::HttpcJenCacheBezKontrolyStari, 0, 0));
    EXPECT_EQ(znovu, data);
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, znovu, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(HitsOf(QStringLiteral("tile=1")), 1);  // the second automatic fetch came from the disk
    // a request that was never fetched is a miss in the cache-only modes
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("size=1&tile=2"), znovu, Z::HttpcJenCache, 14, 365));
    EXPECT_TRUE(znovu.isEmpty());
    EXPECT_EQ(HitsOf(QStringLiteral("tile=2")), 0);
}

TEST_F(HttpCache, TheValiditiesDecideWhatIsTooOld) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    const QString pozadavek = QStringLiteral("tile=age");
    QByteArray data;
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
    const QString cesta = fCache->CestaKPolozce(server, pozadavek);
    SetAgeDays(cesta, 20);
    // cache only: only the offline validity counts
    EXPECT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCache, 14, 365));
    EXPECT_FALSE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCache, 14, 10));
    EXPECT_FALSE(QFileInfo::exists(cesta));  // deleted as too old
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(HitsOf(pozadavek), 2);
    // automatic: older than the online validity is downloaded again
    SetAgeDays(cesta, 20);
    EXPECT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCacheBezKontrolyStari, 0, 0));
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(HitsOf(pozadavek), 3);
}

TEST_F(HttpCache, AnEmptyAnswerIsValidForFiveMinutes) {
    const QString server = fServer.Url(QStringLiteral("/empty?"));
    QByteArray data("x");
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("a=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_TRUE(data.isEmpty());
    const QString cesta = fCache->CestaKPolozce(server, QStringLiteral("a=1"));
    EXPECT_EQ(ReadFileBytes(cesta), Entry(6280, (server + QStringLiteral("a=1")).toUtf8(), {}, {}));
    SetAgeDays(cesta, 4.0 / 1440);
    EXPECT_TRUE(fCache->StahniSoubor(server, QStringLiteral("a=1"), data, Z::HttpcJenCache, 14, 365));
    SetAgeDays(cesta, 6.0 / 1440);
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("a=1"), data, Z::HttpcJenCache, 14, 365));
    EXPECT_FALSE(QFileInfo::exists(cesta));
    EXPECT_EQ(HitsOf(QStringLiteral("a=1")), 1);
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("a=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_EQ(HitsOf(QStringLiteral("a=1")), 2);
}

TEST_F(HttpCache, FaultsOfTheServerLeaveNoEntryAndEndInTime) {
    const char* pripady[] = {"/status?code=404&", "/status?code=304&", "/status?code=500&", "/stall?after=10&",
                             "/silent?",          "/reset?",           "/truncated?size=50&",
                             "/redirect?to=file:///etc/passwd&"};
    for (const char* cesta : pripady) {
        SCOPED_TRACE(cesta);
        const QString server = fServer.Url(QString::fromLatin1(cesta));
        QByteArray data("kept");
        const auto start = tSteady::now();
        const double cpu = ThreadCpuSeconds();
        EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("tile=x"), data, Z::HttpcAutomaticky, 14, 365));
        EXPECT_LT(tSteady::now() - start, 3s);
        EXPECT_LT(ThreadCpuSeconds() - cpu, 0.15) << "the main thread spun while the server stalled";
        EXPECT_TRUE(data.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("tile=x"))));
    }
}

TEST_F(HttpCache, AStopAskedForWhileTheServerIsSilentEndsTheDownloadAtOnce) {
    fCache->NastavVolbyStahovani([] { return tHttpOptions{}; });  // the program's half-minute limits
    const QString server = fServer.Url(QStringLiteral("/silent?"));
    QByteArray data("kept");
    tPrubehZastavenyPo prubeh(300ms);
    const auto start = tSteady::now();
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("REQUEST=GetCapabilities"), data, Z::HttpcAutomaticky, 14,
                                      365, &prubeh));
    EXPECT_LT(tSteady::now() - start, 3s);
    EXPECT_GE(prubeh.Hlaseni, 4);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("REQUEST=GetCapabilities"))));

    // progress that never stops changes nothing of a download
    const QString ok = fServer.Url(QStringLiteral("/ok?"));
    tPrubehZastavenyPo nikdy(1h);
    ASSERT_TRUE(fCache->StahniSoubor(ok, QStringLiteral("a=2"), data, Z::HttpcAutomaticky, 14, 365, &nikdy));
    EXPECT_FALSE(data.isEmpty());
    EXPECT_GE(nikdy.Hlaseni, 1);
}

TEST_F(HttpCache, AnAnswerTheCheckRefusesIsNotCached) {
    fCache->NastavKontroluOdpovedi([](const QString&, const tHttpResponse& r) { return !r.Body.contains("BAD"); });
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    QByteArray data;
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("BAD=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_FALSE(QFileInfo::exists(fCache->CestaKPolozce(server, QStringLiteral("BAD=1"))));
    EXPECT_TRUE(fCache->StahniSoubor(server, QStringLiteral("good=1"), data, Z::HttpcAutomaticky, 14, 365));
}

TEST_F(HttpCache, AForeignFileAtAnEntrysPlaceIsAMiss) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    const QString cesta = fCache->CestaKPolozce(server, QStringLiteral("f=1"));
    QDir().mkpath(QFileInfo(cesta).path());
    ASSERT_TRUE(WriteFileBytes(cesta, "GIF89a not an entry"));
    QByteArray data;
    EXPECT_FALSE(fCache->StahniSoubor(server, QStringLiteral("f=1"), data, Z::HttpcJenCache, 14, 365));
    EXPECT_EQ(ReadFileBytes(cesta), "GIF89a not an entry");  // stays in the cache-only modes
    ASSERT_TRUE(fCache->StahniSoubor(server, QStringLiteral("f=1"), data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_TRUE(ReadFileBytes(cesta).startsWith("HTP\x1A"));  // replaced by the download
}

TEST_F(HttpCache, APipeOrFolderAtAnEntrysPlaceIsNeverOpenedAndTheDownloadStillComes) {
    // a named pipe opened for reading waits for a writer for ever: the
    // drawing's fetch or prefetch held the program so
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    for (const char* druh : {"pipe", "folder"}) {
        SCOPED_TRACE(druh);
        const QString pozadavek = QStringLiteral("size=40&place=") + QString::fromLatin1(druh);
        const QString cesta = fCache->CestaKPolozce(server, pozadavek);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
        if (QByteArray(druh) == "pipe")
            ASSERT_EQ(mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkpath(cesta));
        tHlidacRoury hlidac(cesta);
        QByteArray data;
        EXPECT_FALSE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCacheBezKontrolyStari, 14, 365));
        fCache->ZajistiStazeniDoCache(server, pozadavek, Z::HttpcAutomaticky, 14, 365);
        ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
        EXPECT_EQ(data.size(), 40);
        EXPECT_FALSE(hlidac.Cekalo());
    }
    // the pipe was replaced by the downloaded entry, which is found again
    const QString pozadavek = QStringLiteral("size=40&place=pipe");
    EXPECT_TRUE(QFileInfo(fCache->CestaKPolozce(server, pozadavek)).isFile());
    QByteArray znovu;
    EXPECT_TRUE(fCache->StahniSoubor(server, pozadavek, znovu, Z::HttpcJenCacheBezKontrolyStari, 14, 365));
    EXPECT_EQ(znovu.size(), 40);
}

TEST_F(HttpCache, ADownloadThatTheFullDiskCannotKeepStillReachesTheDrawing) {
    // the drawing prefetches its tiles and reads them in a cache-only mode:
    // an entry the disk had no room for was a miss there, told to the user
    // as a failed server, and the underlay was turned off
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    const QString pozadavek = QStringLiteral("size=3000&disk=full");
    QByteArray data;
    {
        const tMistoNaDisku misto(1000);
        fCache->ZajistiStazeniDoCache(server, pozadavek, Z::HttpcAutomaticky, 14, 365);
        ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCacheBezKontrolyStari, 14, 365));
        EXPECT_EQ(data.size(), 3000);
        // a fetch of its own gets the download too
        QByteArray primo;
        ASSERT_TRUE(
            fCache->StahniSoubor(server, QStringLiteral("size=2000&disk=full"), primo, Z::HttpcAutomaticky, 14, 365));
        EXPECT_EQ(primo.size(), 2000);
    }
    // nothing was left on the disk, not even half an entry
    const QString slozka = QFileInfo(fCache->CestaKPolozce(server, pozadavek)).path();
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(HitsOf(pozadavek), 1);
    // with room again the next download is kept as usual
    ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
    EXPECT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcJenCacheBezKontrolyStari, 14, 365));
    EXPECT_EQ(HitsOf(pozadavek), 2);
}

TEST_F(HttpCache, ThePrefetchFetchesAgainAnEntryAnotherProgramCutOrWroteOver) {
    // the drawing reads its tiles in a cache-only mode after the prefetch:
    // an entry the prefetch took for whole was a miss there, told to the
    // user as a failed server
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    struct tPripad {
        const char* Pozadavek;
        std::function<QByteArray(const QByteArray&)> Zmena;
        int Stazeni;
    };
    const tPripad pripady[] = {
        {"size=3000&entry=whole", [](const QByteArray& b) { return b; }, 1},
        {"size=3000&entry=cut", [](const QByteArray& b) { return b.left(b.size() / 2); }, 2},
        {"size=3000&entry=header", [](const QByteArray& b) { return b.left(12); }, 2},
        {"size=3000&entry=foreign", [](const QByteArray&) { return QByteArray("GIF89a not an entry"); }, 2},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.Pozadavek);
        const QString pozadavek = QString::fromLatin1(p.Pozadavek);
        QByteArray data;
        ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, data, Z::HttpcAutomaticky, 14, 365));
        const QString cesta = fCache->CestaKPolozce(server, pozadavek);
        ASSERT_TRUE(WriteFileBytes(cesta, p.Zmena(ReadFileBytes(cesta))));
        fCache->ZajistiStazeniDoCache(server, pozadavek, Z::HttpcAutomaticky, 14, 365);
        QByteArray znovu;
        ASSERT_TRUE(fCache->StahniSoubor(server, pozadavek, znovu, Z::HttpcJenCacheBezKontrolyStari, 14, 365));
        EXPECT_EQ(znovu, data);
        EXPECT_EQ(HitsOf(pozadavek), p.Stazeni);
    }
}

TEST_F(HttpCache, ThePrefetchOfACacheOnlyModeQueuesNothing) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("p=1"), Z::HttpcJenCache, 14, 365);
    fCache->ZajistiStazeniDoCache(server, QStringLiteral("p=1"), Z::HttpcJenCacheBezKontrolyStari, 14, 365);
    EXPECT_EQ(fCache->FrontaServery().PocetFront(), 0);
    EXPECT_EQ(HitsOf(QStringLiteral("p=1")), 0);
}

TEST_F(HttpCache, AServersEntriesCanBeRemoved) {
    const QString server = fServer.Url(QStringLiteral("/ok?"));
    QByteArray data;
    for (const char* p : {"r=1", "r=2", "r=3"})
        ASSERT_TRUE(fCache->StahniSoubor(server, QString::fromLatin1(p), data, Z::HttpcAutomaticky, 14, 365));
    const QString slozka = QFileInfo(fCache->CestaKPolozce(server, QStringLiteral("r=1"))).path();
    ASSERT_TRUE(WriteFileBytes(slozka + QStringLiteral("/notes.txt"), "keep"));
    int32_t pocet = -1;
    fCache->OdstranCacheServeru(QString(), pocet);
    EXPECT_EQ(pocet, 0);
    fCache->OdstranCacheServeru(server, pocet);
    EXPECT_EQ(pocet, 3);
    EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("/notes.txt")));
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    // a server folder that is a link leads out of the cache: the files
    // behind it (the program's own data files) are not the server's entries
    QTemporaryDir jinde;
    ASSERT_TRUE(WriteFileBytes(jinde.filePath(QStringLiteral("Dreviny.dat")), "plants"));
    const QString jiny = fServer.Url(QStringLiteral("/jiny?"));
    const QString odkaz = QFileInfo(fCache->CestaKPolozce(jiny, QStringLiteral("r=1"))).path();
    ASSERT_TRUE(QFile::link(jinde.path(), odkaz));
    fCache->OdstranCacheServeru(jiny, pocet);
    EXPECT_EQ(pocet, 0);
    EXPECT_EQ(ReadFileBytes(jinde.filePath(QStringLiteral("Dreviny.dat"))), "plants");
    // a root folder text shorter than four characters deletes nothing
    tHttpCache kratka(QStringLiteral("c"));
    kratka.OdstranCacheServeru(server, pocet);
    EXPECT_EQ(pocet, 0);
    QDir(QStringLiteral("c")).removeRecursively();
}
