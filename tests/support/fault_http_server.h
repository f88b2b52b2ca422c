#pragma once
// The misbehaving loopback HTTP server of the download tests
// (tests/support/fault_http_server.py), one process per fixture: slow
// answers, stalls, resets, HTTP errors, truncated bodies, redirects.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/http_client.h"
#include "support/test_environment.h"

class tFaultHttpServer {
public:
    /// With a certificate and its key, the server answers over TLS too.
    explicit tFaultHttpServer(const QString& aCertificate = {}, const QString& aKey = {}) {
        QStringList args{TestDataPath(QStringLiteral("../support/fault_http_server.py"))};
        if (!aCertificate.isEmpty()) args << QStringLiteral("--tls") << aCertificate << aKey;
        fProces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fProces.start(QStringLiteral("python3"), args);
        if (!fProces.waitForStarted(10000)) return;
        const int radku = aCertificate.isEmpty() ? 1 : 3;
        for (int precteno = 0; precteno < radku && (fProces.canReadLine() || fProces.waitForReadyRead(10000));) {
            if (!fProces.canReadLine()) continue;
            const QByteArray radek = fProces.readLine().trimmed();
            ++precteno;
            if (radek.startsWith("PORT ")) fPort = radek.mid(5).toInt();
            if (radek.startsWith("TLSPORT ")) fTlsPort = radek.mid(8).toInt();
            if (radek.startsWith("OLDTLSPORT ")) fOldTlsPort = radek.mid(11).toInt();
        }
    }
    ~tFaultHttpServer() {
        fProces.closeWriteChannel();
        if (!fProces.waitForFinished(3000)) {
            fProces.kill();
            fProces.waitForFinished(3000);
        }
    }
    tFaultHttpServer(const tFaultHttpServer&) = delete;
    tFaultHttpServer& operator=(const tFaultHttpServer&) = delete;

    bool Runs() const { return fPort > 0; }
    int Port() const { return fPort; }
    /// "https://127.0.0.1:<tls port>" followed by the path (0 without TLS).
    QString TlsUrl(const QString& aPath = {}) const {
        return QStringLiteral("https://127.0.0.1:%1").arg(fTlsPort) + aPath;
    }
    int TlsPort() const { return fTlsPort; }
    /// The port that speaks only TLS 1.0 and 1.1 (0 when none could be opened).
    int OldTlsPort() const { return fOldTlsPort; }
    /// "http://127.0.0.1:<port>" followed by the path.
    QString Url(const QString& aPath = {}) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(fPort) + aPath;
    }
    /// The requests served so far, "path?query" each, in arrival order.
    QStringList Hits() const {
        QStringList out = Log();
        out.removeIf([](const QString& s) { return s.startsWith(QLatin1String("max ")); });
        return out;
    }
    /// The most requests the server had in flight at once.
    int MostInFlight() const {
        for (const QString& s : Log())
            if (s.startsWith(QLatin1String("max "))) return s.mid(4).toInt();
        return -1;
    }

private:
    QStringList Log() const {
        const tHttpResponse r = HttpGet(Url(QStringLiteral("/hits")));
        return QString::fromUtf8(r.Body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QProcess fProces;
    int fPort = 0;
    int fTlsPort = 0;
    int fOldTlsPort = 0;
};

/// A fixture with one server for the whole suite (starting python takes
/// longer than most tests); a test skips when python3 is missing.
class tFaultHttpServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { gServer = new tFaultHttpServer; }
    static void TearDownTestSuite() {
        delete gServer;
        gServer = nullptr;
    }
    void SetUp() override {
        if (!fServer.Runs()) GTEST_SKIP() << "python3 is needed for the loopback server";
    }
    static inline tFaultHttpServer* gServer = nullptr;
    tFaultHttpServer& fServer = *gServer;
};
