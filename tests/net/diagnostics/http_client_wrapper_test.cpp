// The HTTP client wrapper of the uploads: a multipart POST sends its fields,
// then its file parts with their file names, and the answer comes back whole;
// unequal lists send only their pairs, a missing stream is left out and a
// missing file name is sent empty; a raw POST carries its content type and
// credentials; a transport failure raises the Czech text; the response text
// is cut before an incomplete UTF-8 character; header dumps keep their form.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "net/diagnostics/http_client_wrapper.h"
#include "platform/errors.h"
#include "support/fault_http_server.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace {

class MyHttp : public tFaultHttpServerTest {};

}  // namespace

TEST_F(MyHttp, AMultipartPostSendsFieldsThenFilesAndBringsTheAnswer) {
    const QByteArray zprava("<report/>");
    const QByteArray druhy("second");
    QByteArray odpoved;
    const tHttpResponse r = tMyHttp::OdesliHttpPostSeSoubory(
        fServer.Url(QStringLiteral("/echo")), QStringLiteral("text/plain"),
        {QStringLiteral("verze"), QStringLiteral("bez hodnoty")}, {QStringLiteral("6.28")},
        {QStringLiteral("soubor"), QStringLiteral("chybi"), QStringLiteral("druhy")}, {&zprava, nullptr, &druhy},
        {QStringLiteral("report.xml")}, &odpoved);
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(odpoved, r.Body);
    EXPECT_TRUE(odpoved.contains("Accept: text/plain\n"));
    EXPECT_TRUE(odpoved.contains("Accept-Charset: utf-8\n"));
    const qsizetype pole = odpoved.indexOf("name=\"verze\"\r\n\r\n6.28\r\n");
    const qsizetype soubor = odpoved.indexOf("name=\"soubor\"; filename=\"report.xml\"");
    const qsizetype bezNazvu = odpoved.indexOf("name=\"druhy\"; filename=\"\"");
    EXPECT_GE(pole, 0);
    EXPECT_GT(soubor, pole);
    EXPECT_GT(bezNazvu, soubor);
    EXPECT_TRUE(odpoved.contains("\r\n\r\n<report/>\r\n"));
    EXPECT_FALSE(odpoved.contains("bez hodnoty"));  // no value, not sent
    EXPECT_FALSE(odpoved.contains("chybi"));        // no stream, left out
}

TEST_F(MyHttp, CustomHeadersAndARawPostGoOut) {
    tHttpOptions klient;
    const auto r = tMyHttp::OdesliHttpPostSeSouboryAHlavickami(
        &klient, fServer.Url(QStringLiteral("/echo")), {}, {}, {}, {}, {}, {},
        {QStringLiteral("X-Token"), QStringLiteral("X-Bez")}, {QStringLiteral("abc")});
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->Body.contains("X-Token: abc\n"));
    EXPECT_FALSE(r->Body.contains("X-Bez"));
    EXPECT_EQ(klient.ConnectTimeout, std::chrono::milliseconds(60000));
    QByteArray hlavicky;
    tMyHttp::VypisHlavicky(klient, hlavicky);
    EXPECT_EQ(hlavicky, "Accept-Charset: utf-8\r\nX-Token: abc\r\n");

    QByteArray vystup;
    const tHttpResponse raw = tMyHttp::OdesliHttpRawData(fServer.Url(QStringLiteral("/echo")), {}, QStringLiteral("jan"),
                                                         QStringLiteral("h"), "{\"a\":1}", &vystup,
                                                         QStringLiteral("application/json"));
    EXPECT_TRUE(vystup.contains("Content-Type: application/json\n"));
    EXPECT_TRUE(vystup.contains("Authorization: Basic " + QByteArray("jan:h").toBase64()));
    EXPECT_TRUE(vystup.endsWith("\n{\"a\":1}"));
    EXPECT_FALSE(tMyHttp::OdesliHttpRawData(nullptr, fServer.Url(), {}, {}, {}, {}, nullptr, {}).has_value());
}

TEST_F(MyHttp, ATransportFailureRaisesItsCzechText) {
    try {
        tMyHttp::OdesliHttpPost(QStringLiteral("http://127.0.0.1:1/upload"), {}, {QStringLiteral("a")},
                                {QStringLiteral("b")});
        FAIL() << "no failure raised";
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Nepodařilo se spojit se serverem."));
    }
    // an HTTP error is an answer, not a failure
    const tHttpResponse r = tMyHttp::OdesliHttpPost(fServer.Url(QStringLiteral("/status?code=403")), {}, {}, {});
    EXPECT_EQ(r.StatusCode, 403);
}

TEST(MyHttpText, TheLimitNeverEndsInsideACharacter) {
    tHttpResponse r;
    r.Body = QString::fromUtf8("žluťoučký").toUtf8();  // ž and ť and č and ý take two bytes each
    struct {
        int Limit;
        const char* Text;
    } const pripady[] = {
        {0, "žluťoučký"}, {-3, "žluťoučký"}, {100, "žluťoučký"}, {1, ""}, {2, "ž"}, {3, "žl"},
        {5, "žlu"},       {6, "žluť"},       {13, "žluťoučký"},  {12, "žluťoučk"},
    };
    for (const auto& p : pripady) EXPECT_EQ(tMyHttp::DejTextZOdpovedi(&r, p.Limit), QString::fromUtf8(p.Text)) << p.Limit;
    r.Body = "\xE2\x82\xAC";  // the euro sign, three bytes
    EXPECT_EQ(tMyHttp::DejTextZOdpovedi(&r, 2), QString());
    EXPECT_EQ(tMyHttp::DejTextZOdpovedi(&r, 3), QString::fromUtf8("€"));
    EXPECT_EQ(tMyHttp::DejTextZOdpovedi(nullptr, 5), QString());
}

TEST(MyHttpText, TheReceivedHeadersAreWrittenToAFile) {
    QTemporaryDir dir;
    tHttpResponse r;
    r.StatusCode = 404;
    r.StatusText = "Not Found";
    r.Headers = {{"Content-Type", "text/html"}, {"Server", "x"}};
    const QString soubor = dir.filePath(QStringLiteral("h.txt"));
    ASSERT_TRUE(tMyHttp::VypisPrijateHlavickyDoSouboru(r, soubor));
    EXPECT_EQ(ReadFileBytes(soubor), "HTTP status: 404 (Not Found)\r\n\r\nContent-Type = text/html\r\nServer = x\r\n");
    ASSERT_TRUE(tMyHttp::SaveStreamToFile("abc", soubor));
    EXPECT_EQ(ReadFileBytes(soubor), "abc");
    // a full disk took the first part of a write without an error, and the
    // cut file took the whole one's place
    {
        const tMistoNaDisku misto(100);
        EXPECT_FALSE(tMyHttp::SaveStreamToFile(QByteArray(3000, 'x'), soubor));
    }
    EXPECT_EQ(ReadFileBytes(soubor), "abc");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("h.txt")});
}
