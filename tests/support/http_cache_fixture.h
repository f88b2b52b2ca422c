#pragma once
// A fresh HTTP cache in a temporary folder with short download limits, and
// the misbehaving loopback server (one per test suite: python starts slowly).
#include <gtest/gtest.h>
#include <utime.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "net/cache/http_cache.h"
#include "platform/clock.h"
#include "support/fault_http_server.h"

/// Short limits: a stalled server is given up after 0.7 s.
inline tHttpOptions ShortDownloadLimits() {
    using namespace std::chrono_literals;
    tHttpOptions o;
    o.ConnectTimeout = 2000ms;
    o.StallTimeout = 700ms;
    o.TotalTimeout = 5000ms;
    return o;
}

/// Sets the file's (or folder's) last-write time to that many days before the clock's now.
inline bool SetAgeDays(const QString& aCesta, double aDni) {
    const qint64 ms = Now().toMSecsSinceEpoch() - qint64(aDni * 86400000.0);
    utimbuf t{time_t(ms / 1000), time_t(ms / 1000)};
    return utime(aCesta.toLocal8Bit().constData(), &t) == 0;
}

class tHttpCacheFixture : public tFaultHttpServerTest {
protected:
    void SetUp() override {
        tFaultHttpServerTest::SetUp();
        if (IsSkipped()) return;
        fCache = std::make_unique<tHttpCache>(fDir.filePath(QStringLiteral("Http-c")));
        fCache->NastavVolbyStahovani(&ShortDownloadLimits);
    }
    void TearDown() override { fCache.reset(); }

    /// How many requests the server has had whose "path?query" contains the text.
    int HitsOf(const QString& aText) const {
        int n = 0;
        for (const QString& h : fServer.Hits())
            if (h.contains(aText)) ++n;
        return n;
    }

    QTemporaryDir fDir;
    std::unique_ptr<tHttpCache> fCache;
};
