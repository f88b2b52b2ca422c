// The HTTP client against a misbehaving loopback server: every fault ends in
// its own result within its time-out (nothing hangs), a stalled transfer
// sleeps instead of spinning, a stop request ends a transfer at once, only
// http and https are fetched (also after a redirect, and a request begun
// over https goes on over https only), TLS is verified, the
// body is bounded, and the multipart form and the query strings are built
// so that no value can break out of its part or parameter.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/http_client.h"
#include "platform/url_query.h"
#include "support/fault_http_server.h"
#include "support/outside_program.h"
#include "support/cpu_time.h"

namespace {

using namespace std::chrono_literals;
using tSteady = std::chrono::steady_clock;

tHttpOptions ShortLimits() {
    tHttpOptions o;
    o.ConnectTimeout = 2000ms;
    o.StallTimeout = 700ms;
    o.TotalTimeout = 5000ms;
    return o;
}

class HttpClient : public tFaultHttpServerTest {};

}  // namespace

TEST_F(HttpClient, AGetBringsTheBodyStatusAndHeaders) {
    const tHttpResponse r = HttpGet(fServer.Url(QStringLiteral("/ok?size=5000")), ShortLimits());
    ASSERT_EQ(r.Result, tHttpResult::Done) << r.ErrorText.toStdString();
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(r.StatusText, "OK");
    EXPECT_EQ(r.Body.size(), 5000);
    EXPECT_TRUE(r.Body.startsWith("/ok?size=5000|"));
    EXPECT_EQ(r.Header("content-length"), "5000");
    EXPECT_TRUE(r.ErrorText.isEmpty());
}

TEST_F(HttpClient, EveryFaultEndsInItsResultWithinItsLimit) {
    // The stalls end by the stall limit of 0.7 s. The whole limit is a minute
    // and the server holds a stall for two: a stall the client failed to see
    // would run past the bound below, which leaves a loaded machine under the
    // address checks many seconds for what takes well under one.
    struct tPripad {
        const char* Cesta;
        tHttpResult Vysledek;
        int Status;
        bool PoLimituTicha;  ///< ends by the stall limit, not before it
    };
    const tPripad pripady[] = {
        {"/status?code=404", tHttpResult::Done, 404, false},
        {"/status?code=304", tHttpResult::Done, 304, false},
        {"/status?code=503", tHttpResult::Done, 503, false},
        {"/slow?ms=300", tHttpResult::Done, 200, false},
        {"/stall?after=10", tHttpResult::TimedOut, 200, true},  // half a body, then silence
        {"/silent", tHttpResult::TimedOut, 0, true},            // connected, never answers
        {"/reset", tHttpResult::TransferFailed, 0, false},
        {"/truncated?size=100", tHttpResult::TransferFailed, 200, false},
        {"/redirect?to=file:///etc/passwd", tHttpResult::TransferFailed, 302, false},
        {"/redirect?to=ftp://127.0.0.1/x", tHttpResult::TransferFailed, 302, false},
        {"/ok?size=3000", tHttpResult::TooLarge, 200, false},
    };
    constexpr auto kNejdele = 20000ms;  // well above the stall limit, well below the whole one
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.Cesta);
        tHttpOptions o = ShortLimits();
        o.TotalTimeout = 60000ms;
        o.MaxBodyBytes = 2000;
        const auto start = tSteady::now();
        const tHttpResponse r = HttpGet(fServer.Url(QString::fromLatin1(p.Cesta)), o);
        const auto trvalo = tSteady::now() - start;
        EXPECT_LT(trvalo, kNejdele);
        if (p.PoLimituTicha) {
            EXPECT_GE(trvalo, o.StallTimeout / 2);
        }
        EXPECT_EQ(r.Result, p.Vysledek) << r.ErrorText.toStdString();
        EXPECT_EQ(r.StatusCode, p.Status);
        if (r.Result != tHttpResult::Done) {
            EXPECT_TRUE(r.Body.isEmpty());  // nothing half-fetched reaches a caller
            EXPECT_FALSE(r.ErrorText.isEmpty());
            EXPECT_FALSE(r.IsSuccess());
        }
    }
}

TEST_F(HttpClient, TheWholeLimitHoldsForASlowAnswer) {
    // The answer comes after 30 s and the stall limit is a minute: a client
    // that missed the whole limit of 0.6 s would wait the 30 s, far above the
    // bound, which leaves a loaded machine many seconds.
    tHttpOptions o = ShortLimits();
    o.StallTimeout = 60000ms;
    o.TotalTimeout = 600ms;
    const auto start = tSteady::now();
    const tHttpResponse r = HttpGet(fServer.Url(QStringLiteral("/slow?ms=30000")), o);
    EXPECT_LT(tSteady::now() - start, 10000ms);
    EXPECT_EQ(r.Result, tHttpResult::TimedOut);
}

TEST_F(HttpClient, AClosedPortFailsToConnectAtOnce) {
    // nothing listens on port 1 of the loopback
    const tHttpResponse r = HttpGet(QStringLiteral("http://127.0.0.1:1/x"), ShortLimits());
    EXPECT_EQ(r.Result, tHttpResult::ConnectFailed);
    EXPECT_EQ(r.ErrorText, QString::fromUtf8("Nepodařilo se spojit se serverem."));
}

TEST_F(HttpClient, ARedirectToHttpIsFollowed) {
    const QString cil = fServer.Url(QStringLiteral("/ok?size=10"));
    const tHttpResponse r =
        HttpGet(fServer.Url(QStringLiteral("/redirect?to=") + PercentEncode(cil)), ShortLimits());
    ASSERT_TRUE(r.IsSuccess()) << r.ErrorText.toStdString();
    EXPECT_EQ(r.EffectiveUrl, cil);
    EXPECT_EQ(r.Body, "/ok?size=1");
}

TEST_F(HttpClient, OnlyHttpAndHttpsAddressesAreFetched) {
    const qsizetype pred = fServer.Hits().size();
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "/relative/path",
                            "http://", "", "javascript:alert(1)", "dict://127.0.0.1:11211/"}) {
        SCOPED_TRACE(url);
        const tHttpResponse r = HttpGet(QString::fromLatin1(url), ShortLimits());
        EXPECT_EQ(r.Result, tHttpResult::UnsafeUrl);
        EXPECT_FALSE(IsHttpUrl(QString::fromLatin1(url)));
    }
    EXPECT_TRUE(IsHttpUrl(QStringLiteral("HTTPS://example.org/wms?")));
    EXPECT_EQ(fServer.Hits().size(), pred);
}

TEST_F(HttpClient, CompressedBodiesArriveDecoded) {
    const tHttpResponse r = HttpGet(fServer.Url(QStringLiteral("/gzip?size=100000")), ShortLimits());
    ASSERT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.Body, QByteArray(100000, 'z'));
    // the limit counts the decoded bytes: a small packed body cannot blow up
    tHttpOptions o = ShortLimits();
    o.MaxBodyBytes = 50000;
    EXPECT_EQ(HttpGet(fServer.Url(QStringLiteral("/gzip?size=100000")), o).Result, tHttpResult::TooLarge);
}

TEST_F(HttpClient, AStalledTransferSleepsAndAStopEndsItAtOnce) {
    std::stop_source stop;
    tHttpOptions o = ShortLimits();
    o.StallTimeout = 60000ms;
    o.TotalTimeout = 60000ms;
    o.Stop = stop.get_token();
    std::thread zastavit([&] {
        std::this_thread::sleep_for(1500ms);
        stop.request_stop();
    });
    const double cpu = ThreadCpuSeconds();
    const auto start = tSteady::now();
    const tHttpResponse r = HttpGet(fServer.Url(QStringLiteral("/stall?after=10")), o);
    const auto trvalo = tSteady::now() - start;
    const double spotrebovano = ThreadCpuSeconds() - cpu;
    zastavit.join();
    EXPECT_EQ(r.Result, tHttpResult::Cancelled);
    EXPECT_EQ(r.ErrorText, QString::fromUtf8("Stahování bylo přerušeno."));
    EXPECT_GE(trvalo, 1400ms);
    EXPECT_LT(trvalo, 1900ms);   // the stop wakes the transfer, it does not wait for a poll round
    EXPECT_LT(spotrebovano, 0.15) << "CPU seconds spent while the server stalled for 1.5 s";
    // a request whose stop was asked before it began does not start
    EXPECT_EQ(HttpGet(fServer.Url(QStringLiteral("/ok")), o).Result, tHttpResult::Cancelled);
}

TEST_F(HttpClient, PostSendsTheBodyAndOnlySafeHeaders) {
    tHttpOptions o = ShortLimits();
    o.Headers = {{"X-Vrstva", "Ortofoto"}, {"X-Zly", "a\r\nX-Vlozena: 1"}, {"Bad:Name", "x"}};
    const tHttpResponse r = HttpPost(fServer.Url(QStringLiteral("/echo")), "ahoj=svete", "text/plain", o);
    ASSERT_TRUE(r.IsSuccess());
    EXPECT_TRUE(r.Body.startsWith("POST /echo\n"));
    EXPECT_TRUE(r.Body.contains("X-Vrstva: Ortofoto\n"));
    EXPECT_TRUE(r.Body.contains("Content-Type: text/plain\n"));
    EXPECT_FALSE(r.Body.contains("X-Vlozena"));
    EXPECT_FALSE(r.Body.contains("X-Zly"));
    EXPECT_TRUE(r.Body.endsWith("\nahoj=svete"));
}

TEST_F(HttpClient, CredentialsGoAsBasicAuthorisation) {
    tHttpOptions o = ShortLimits();
    o.UserName = QStringLiteral("uzivatel");
    o.Password = QStringLiteral("heslo");
    const tHttpResponse r = HttpGet(fServer.Url(QStringLiteral("/echo")), o);
    EXPECT_TRUE(r.Body.contains("Authorization: Basic " + QByteArray("uzivatel:heslo").toBase64() + "\n"));
}

TEST_F(HttpClient, AProxyOfTheSettingsCarriesTheRequest) {
    // the loopback server acts as the proxy: it receives the absolute address
    tHttpOptions o = ShortLimits();
    o.Proxy = tHttpProxy{QStringLiteral("127.0.0.1"), fServer.Port(), {}, {}};
    const tHttpResponse r = HttpGet(QStringLiteral("http://mapy.example.invalid/echo"), o);
    ASSERT_EQ(r.Result, tHttpResult::Done);
    EXPECT_TRUE(fServer.Hits().contains(QStringLiteral("http://mapy.example.invalid/echo")));
}

namespace {

/// A loopback server that answers over TLS too, with a certificate of
/// 127.0.0.1 made for the test (`fCert`); skipped without openssl or ssl.
class HttpClientTls : public testing::Test {
protected:
    void SetUp() override {
        fCert = fDir.filePath(QStringLiteral("cert.pem"));
        const QString key = fDir.filePath(QStringLiteral("key.pem"));
        RunOutsideProgram(
            QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
             QStringLiteral("-keyout"), key, QStringLiteral("-out"), fCert});
        if (!QFile::exists(fCert)) GTEST_SKIP() << "openssl is needed to make a certificate";
        fServer = std::make_unique<tFaultHttpServer>(fCert, key);
        if (fServer->TlsPort() == 0) GTEST_SKIP() << "python3 with ssl is needed for the loopback TLS server";
    }
    QTemporaryDir fDir;
    QString fCert;
    std::unique_ptr<tFaultHttpServer> fServer;
};

}  // namespace

TEST_F(HttpClientTls, OnlyATrustedCertificateOverTls12OrLaterIsAccepted) {
    const tFaultHttpServer& server = *fServer;
    const QString& cert = fCert;
    const tHttpResponse r = HttpGet(server.TlsUrl(QStringLiteral("/ok")), ShortLimits());
    EXPECT_EQ(r.Result, tHttpResult::TlsFailed);
    EXPECT_EQ(r.ErrorText, QString::fromUtf8("Zabezpečené spojení se serverem se nepodařilo ověřit."));
    // the plain port does not speak TLS: https there fails the handshake
    EXPECT_EQ(HttpGet(QStringLiteral("https://127.0.0.1:%1/ok").arg(server.Port()), ShortLimits()).Result,
              tHttpResult::TlsFailed);
    // trusted, the same server answers; over TLS older than 1.2 it is refused all the same
    tHttpOptions o = ShortLimits();
    o.TrustedCertificates = cert;
    const tHttpResponse duvera = HttpGet(server.TlsUrl(QStringLiteral("/ok?size=7")), o);
    EXPECT_TRUE(duvera.IsSuccess()) << duvera.ErrorText.toStdString();
    EXPECT_EQ(duvera.Body, "/ok?siz");
    if (server.OldTlsPort() == 0) GTEST_SKIP() << "the TLS library offers no TLS 1.1 server to refuse";
    EXPECT_EQ(HttpGet(QStringLiteral("https://127.0.0.1:%1/ok").arg(server.OldTlsPort()), o).Result,
              tHttpResult::TlsFailed);
}

TEST_F(HttpClientTls, ARedirectNeverTakesAnHttpsRequestOnInTheClear) {
    // a 307 repeats the POST with its body (an upload's access token) at the
    // new address: from https it goes on over https only
    const tFaultHttpServer& server = *fServer;
    tHttpOptions o = ShortLimits();
    o.TrustedCertificates = fCert;
    for (const QString& kam :
         {server.Url(QStringLiteral("/echo?over=plain")), server.TlsUrl(QStringLiteral("/echo?over=tls"))}) {
        SCOPED_TRACE(kam.toStdString());
        const tHttpResponse r = HttpPost(server.TlsUrl(QStringLiteral("/redirect?code=307&to=") + PercentEncode(kam)),
                                         "QuvAuthorization=tajny", "application/x-www-form-urlencoded", o);
        if (kam.startsWith(QLatin1String("https:"))) {
            ASSERT_TRUE(r.IsSuccess()) << r.ErrorText.toStdString();
            EXPECT_TRUE(r.Body.endsWith("QuvAuthorization=tajny"));
        } else {
            EXPECT_EQ(r.Result, tHttpResult::TransferFailed);
            EXPECT_EQ(r.ErrorText, QString::fromUtf8("Přenos dat ze serveru se nezdařil."));
        }
    }
    EXPECT_FALSE(server.Hits().contains(QStringLiteral("/echo?over=plain")));
    EXPECT_TRUE(server.Hits().contains(QStringLiteral("/echo?over=tls")));
}

TEST(MultipartBody, FieldsThenFilesWithNamesThatCannotBreakOut) {
    const tMultipartBody b = BuildMultipartBody({
        {"jmeno", "Zahrada", false, {}, {}},
        {"zly\"\r\nX: 1", "v", false, {}, {}},
        {"soubor", "<xml/>", true, QString::fromUtf8("zpráva.xml"), {}},
        {"bez", "abc", true, {}, {}},
    });
    ASSERT_TRUE(b.ContentType.startsWith("multipart/form-data; boundary="));
    const QByteArray hranice = "--" + b.ContentType.mid(b.ContentType.indexOf('=') + 1);
    EXPECT_EQ(b.Body.count(hranice), 5);
    EXPECT_TRUE(b.Body.endsWith(hranice + "--\r\n"));
    const qsizetype jmeno = b.Body.indexOf("name=\"jmeno\"\r\n\r\nZahrada\r\n");
    const qsizetype soubor = b.Body.indexOf("name=\"soubor\"; filename=\"zpráva.xml\"\r\nContent-Type: ");
    EXPECT_GE(jmeno, 0);
    EXPECT_GT(soubor, jmeno);
    EXPECT_TRUE(b.Body.contains("name=\"zly%22%0D%0AX: 1\"\r\n"));
    EXPECT_TRUE(b.Body.contains("name=\"bez\"; filename=\"\"\r\nContent-Type: application/octet-stream\r\n\r\nabc\r\n"));
    EXPECT_TRUE(b.Body.contains("filename=\"zpráva.xml\"\r\nContent-Type: application/xml\r\n") ||
                b.Body.contains("filename=\"zpráva.xml\"\r\nContent-Type: text/xml\r\n"));
}

TEST(UrlQuery, EveryNameAndValueIsPercentEncoded) {
    struct {
        const char* Hodnota;
        const char* Zakodovano;
    } const pripady[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"EPSG:5514", "EPSG%3A5514"},
        {"image/png", "image%2Fpng"},
        {"x#y?z", "x%23y%3Fz"},
        {"čeština", "%C4%8De%C5%A1tina"},
        {"100%", "100%25"},
        {"a+b", "a%2Bb"},
        {"\r\n", "%0D%0A"},
        {"", ""},
    };
    for (const auto& p : pripady) EXPECT_EQ(PercentEncode(QString::fromUtf8(p.Hodnota)), QString::fromLatin1(p.Zakodovano));
    tUrlQuery q;
    EXPECT_TRUE(q.IsEmpty());
    q.Add(QStringLiteral("SERVICE"), QStringLiteral("WMS")).Add(QStringLiteral("LAYERS"), QStringLiteral("a,b&c=1"));
    q.Add(QStringLiteral("x y"), QString());
    EXPECT_EQ(q.Text(), QStringLiteral("SERVICE=WMS&LAYERS=a%2Cb%26c%3D1&x%20y="));
}

TEST(UrlQuery, TheServerAddressIsReadyForItsQuery) {
    const std::pair<const char*, const char*> pripady[] = {
        {"https://geo.example.cz/wms", "https://geo.example.cz/wms?"},
        {"https://geo.example.cz/wms?", "https://geo.example.cz/wms?"},
        {"https://geo.example.cz/cgi?map=/x.map", "https://geo.example.cz/cgi?map=/x.map&"},
        {"https://geo.example.cz/cgi?map=/x.map&", "https://geo.example.cz/cgi?map=/x.map&"},
        {" https://geo.example.cz/wms#top ", "https://geo.example.cz/wms?"},
    };
    for (const auto& [adresa, ocekavano] : pripady)
        EXPECT_EQ(AddressBeforeQuery(QString::fromLatin1(adresa)), QString::fromLatin1(ocekavano));
}
