// The download cache: 200 map tiles from a loopback server that answers
// each after 10 ms, prefetched and then fetched in order as the WMS drawing
// does, through 8 workers per server against 1; the hit paths of the memory
// cache of decoded tiles (the aim: below 50 us a tile) and of the disk cache.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "net/cache/http_cache.h"
#include "net/cache/http_cache_queues.h"
#include "net/cache/wms_cache.h"

namespace {

// Times a tile's way through the caches: downloads by tHttpCache from a child process serving
// loopback HTTP, then hits in tWmsCache and on disk. BM_TileDownloads alone starts that process,
// through Server; the hit benchmarks fill their cache before the clock starts and then read its
// entries in a circle.
constexpr int kDlazdic = 200;

/// The tests' loopback server, started once for the run.
class tServer {
public:
    tServer() {
        p.start(QStringLiteral("python3"), {QStringLiteral(FLORVANE_SOURCE_DIR "/tests/support/fault_http_server.py")});
        p.waitForStarted(10000);
        // Lines already buffered need no further wait, hence canReadLine first. The wait ends
        // after 10 s or when the process is gone; port then stays 0, which BM_TileDownloads takes
        // as no server.
        while (p.canReadLine() || p.waitForReadyRead(10000)) {
            const QByteArray radek = p.readLine().trimmed();
            if (radek.startsWith("PORT ")) {
                port = radek.mid(5).toInt();
                break;
            }
        }
    }
    ~tServer() {
        p.closeWriteChannel();
        // Gives the child 3 s to leave once its input is closed, then kills it; the second wait
        // lets the kill take effect before p is destroyed.
        if (!p.waitForFinished(3000)) p.kill();
        p.waitForFinished(3000);
    }
    QProcess p;
    int port = 0;
};

tServer& Server() {
    static tServer s;
    return s;
}

void BM_TileDownloads(benchmark::State& state) {
    const int vlaken = int(state.range(0));
    if (Server().port == 0) {
        state.SkipWithError("python3 is needed for the loopback server");
        return;
    }
    const QString server = QStringLiteral("http://127.0.0.1:%1/ok?ms=10&size=20000&").arg(Server().port);
    int beh = 0;
    for (auto _ : state) {
        // Each round starts with an empty folder, so no earlier tile can be a hit. The cache is
        // declared after it and is therefore destroyed first, before the files are removed.
        QTemporaryDir dir;
        tHttpCache cache(dir.filePath(QStringLiteral("Http-c")));
        cache.FrontaServery().NastavPocetVlaken(vlaken);
        const QString sada = QStringLiteral("run=%1&").arg(++beh);
        // Requests every tile before fetching the first, so that several workers can load while
        // the loop below waits for one.
        for (int i = 0; i < kDlazdic; ++i)
            cache.ZajistiStazeniDoCache(server, sada + QStringLiteral("tile=%1").arg(i), tHttpCacheZdroj::HttpcAutomaticky, 14, 365);
        QByteArray data;
        int mame = 0;
        for (int i = 0; i < kDlazdic; ++i)
            mame += cache.StahniSoubor(server, sada + QStringLiteral("tile=%1").arg(i), data,
                                       tHttpCacheZdroj::HttpcAutomaticky, 14, 365);
        if (mame != kDlazdic) state.SkipWithError("a tile did not arrive");
    }
    state.counters["tiles/s"] = benchmark::Counter(double(kDlazdic) * double(state.iterations()), benchmark::Counter::kIsRate);
}
// If each worker waits out one request at a time, 200 tiles take at least 2 s with one worker and
// 250 ms with eight.
BENCHMARK(BM_TileDownloads)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MemoryCacheHit(benchmark::State& state) {
    tWmsCache cache;
    QStringList klice;
    for (int i = 0; i < kDlazdic; ++i) {
        QImage dlazdice(256, 256, QImage::Format_ARGB32_Premultiplied);
        dlazdice.fill(QColor(i, 100, 50));
        klice << QStringLiteral("https://geo.example.cz/wms?SERVICE=WMS&REQUEST=GetMap&LAYERS=ortofoto&BBOX=%1").arg(i);
        cache.ZkusPridatPolozku(klice.back(), dlazdice);
    }
    int i = 0;
    for (auto _ : state) {
        std::optional<QImage> d = cache.DejPolozku(klice[i]);
        benchmark::DoNotOptimize(d->constBits());
        i = (i + 1) % kDlazdic;
    }
}
BENCHMARK(BM_MemoryCacheHit)->Unit(benchmark::kMicrosecond);

void BM_DiskCacheHit(benchmark::State& state) {
    QTemporaryDir dir;
    tHttpCache cache(dir.filePath(QStringLiteral("Http-c")));
    const QString server = QStringLiteral("https://geo.example.cz/wms?");
    // Filler bytes are enough because this benchmark decodes nothing; the size equals that of the
    // tiles asked of the loopback server.
    const QByteArray png(20000, 'p');
    for (int i = 0; i < kDlazdic; ++i) cache.PrevezmiStazenaDataDoCache(server, QStringLiteral("tile=%1").arg(i), &png);
    int i = 0;
    QByteArray data;
    for (auto _ : state) {
        cache.StahniSoubor(server, QStringLiteral("tile=%1").arg(i), data, tHttpCacheZdroj::HttpcJenCacheBezKontrolyStari, 0, 0);
        benchmark::DoNotOptimize(data.constData());
        i = (i + 1) % kDlazdic;
    }
}
BENCHMARK(BM_DiskCacheHit)->Unit(benchmark::kMicrosecond);

}  // namespace

// An application object, as in the program: the fetches wait in its event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags out of argv: with --benchmark_filter=BM_DiskCacheHit the loopback
    // server is never started.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
