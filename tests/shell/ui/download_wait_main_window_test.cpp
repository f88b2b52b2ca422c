// While a fetch of the download cache waits for a stalled server, the real
// main window keeps painting (the wait runs the event loop) and the main
// thread sleeps; the fetch ends at the stall time-out with no entry.
#include <QPaintEvent>
#include <QTemporaryDir>
#include <chrono>

#include "net/cache/http_cache.h"
#include "running_main_window_fixture.h"
#include "support/fault_http_server.h"
#include "support/http_cache_fixture.h"
#include "support/cpu_time.h"

namespace {

/// Counts the paint events of one widget.
class tPocitadloKresleni : public QObject {
public:
    int Pocet = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Pocet;
        return false;
    }
};

class tCekaniNaStazeni : public tBeziciHlavniOknoTest {};

}  // namespace

TEST_F(tCekaniNaStazeni, TheWindowPaintsWhileAFetchWaitsForAStalledServer) {
    tFaultHttpServer server;
    if (!server.Runs()) GTEST_SKIP() << "python3 is needed for the loopback server";
    QTemporaryDir dir;
    tHttpCache cache(dir.filePath(QStringLiteral("Http-c")));
    cache.NastavVolbyStahovani(&ShortDownloadLimits);
    tPocitadloKresleni pocitadlo;
    Box()->installEventFilter(&pocitadlo);
    // a repaint asked for while the fetch waits
    QTimer::singleShot(200, Box(), [this] { Box()->update(); });
    const double cpu = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    QByteArray data;
    EXPECT_FALSE(cache.StahniSoubor(server.Url(QStringLiteral("/stall?after=10&")), QStringLiteral("LAYERS=ortofoto"),
                                    data, tHttpCacheZdroj::HttpcAutomaticky, 14, 365));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_GT(pocitadlo.Pocet, 0) << "the window did not paint during the wait";
    EXPECT_LT(ThreadCpuSeconds() - cpu, 0.3);
    Box()->removeEventFilter(&pocitadlo);
}
