// The upload of the diagnostics report to a loopback server: one multipart
// POST to "/zakaznik/diagnostika.php" carrying first the access token of the
// settings ("QuvAuthorization", the program's default when the user has set
// none) and then the report as the file "Data.xml" in the field "Soubor";
// the answer "1" means accepted, anything else or nothing not; an error
// status, an unreachable server and a plain-http address of another
// computer are errors with a Czech text, and in the last case nothing leaves
// the program; a stop asked for while a server keeps the upload waiting
// ends it at once.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "diagnostics_test_server.h"
#include "net/diagnostics/computer_information.h"
#include "net/diagnostics/diagnostics_upload.h"
#include "platform/errors.h"
#include "platform/settings_store.h"
#include "support/stopping_progress.h"

namespace {

class OdeslaniDiagnostiky : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(fServer.Port(), 0);
        Nastav(kHodnotaServerDiagnostiky, fServer.Adresa());
    }
    static void Nastav(const char16_t* aHodnota, const QString& aText) {
        SettingsStore().WriteString(QString::fromUtf16(kKlicDiagnostiky), QString::fromUtf16(aHodnota), aText);
    }
    /// The text of the error an upload raises (empty when none).
    static QString Chyba(const QByteArray& aXml) {
        try {
            OdesliDiagnostickaData(aXml);
        } catch (const tQuvError& e) {
            return e.Message();
        }
        return {};
    }

    tDiagnostickyServer fServer;
};

TEST_F(OdeslaniDiagnostiky, TheTokenAndTheReportGoAsOneMultipartPost) {
    tInformaceOPocitaci info;
    info.ZjistiInformace();
    info.NastavProdukt("6.28");
    fServer.Odpovidej(200, "1");
    EXPECT_EQ(OdesliInformace(&info), tVysledekOdeslani::Prijato);
    const auto r = fServer.Pozadavky();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Radek, "POST /zakaznik/diagnostika.php HTTP/1.1");
    EXPECT_EQ(r[0].Hlavicka("Accept-Charset"), "utf-8");
    const QByteArray typ = r[0].Hlavicka("Content-Type");
    ASSERT_TRUE(typ.startsWith("multipart/form-data; boundary=")) << typ.toStdString();
    const QByteArray hranice = "--" + typ.mid(typ.indexOf("boundary=") + 9);
    const QByteArray telo = r[0].Telo;
    // the token field first, then the file
    const qsizetype klic = telo.indexOf("Content-Disposition: form-data; name=\"QuvAuthorization\"");
    const qsizetype soubor = telo.indexOf("Content-Disposition: form-data; name=\"Soubor\"; filename=\"Data.xml\"");
    ASSERT_GE(klic, 0) << telo.left(400).toStdString();
    ASSERT_GT(soubor, klic);
    EXPECT_TRUE(telo.startsWith(hranice));
    EXPECT_TRUE(telo.contains("\r\n\r\n" + PristupovyKlicDiagnostiky().toUtf8() + "\r\n" + hranice));
    // the program's default token has the agreed form
    EXPECT_TRUE(QRegularExpression("^[a-z]{11}[0-9]{3}[a-z]{16}$").match(PristupovyKlicDiagnostiky()).hasMatch());
    tMemoryStream xml;
    info.DejHodnotyXml(&xml);
    EXPECT_TRUE(telo.contains(xml.Data()));
}

TEST_F(OdeslaniDiagnostiky, TheTokenComesFromTheSettings) {
    Nastav(kHodnotaKlicDiagnostiky, "jinyklicxyz123abcdefghijklmnop");
    EXPECT_EQ(OdesliDiagnostickaData("<Export/>"), tVysledekOdeslani::Prijato);
    ASSERT_EQ(fServer.Pozadavky().size(), 1);
    EXPECT_TRUE(fServer.Pozadavky()[0].Telo.contains("\r\n\r\njinyklicxyz123abcdefghijklmnop\r\n"));
}

TEST_F(OdeslaniDiagnostiky, OnlyTheAnswerOneIsAcceptance) {
    for (const QByteArray& odpoved : {QByteArray("0"), QByteArray(), QByteArray("OK"), QByteArray("10")}) {
        fServer.Odpovidej(200, odpoved);
        EXPECT_EQ(OdesliDiagnostickaData("<Export/>"),
                  odpoved.startsWith('1') ? tVysledekOdeslani::Prijato : tVysledekOdeslani::Neprijato)
            << odpoved.toStdString();
    }
}

TEST_F(OdeslaniDiagnostiky, FailuresAreErrorsWithACzechText) {
    fServer.Odpovidej(500, "oops");
    EXPECT_EQ(Chyba("<Export/>"), QString::fromUtf8("Diagnostické informace se nepodařilo odeslat: server odpověděl chybou 500."));
    // nobody listens there
    int volny = 0;
    {
        tDiagnostickyServer docasny;
        volny = docasny.Port();
    }
    Nastav(kHodnotaServerDiagnostiky, QStringLiteral("http://127.0.0.1:%1").arg(volny));
    EXPECT_TRUE(Chyba("<Export/>").startsWith(QString::fromUtf8("Diagnostické informace se nepodařilo odeslat: ")));
}

TEST_F(OdeslaniDiagnostiky, AStopAskedForWhileTheServerIsSilentEndsTheUploadAtOnce) {
    // its wait would be half a minute
    tMlcenlivyServer mlcenlivy;
    ASSERT_GT(mlcenlivy.Port(), 0);
    Nastav(kHodnotaServerDiagnostiky, mlcenlivy.Adresa());
    tPrubehZastavenyPo prubeh(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(OdesliDiagnostickaData("<Export/>", &prubeh), tVysledekOdeslani::Preruseno);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_GE(prubeh.Hlaseni, 4);
}

TEST_F(OdeslaniDiagnostiky, PlainHttpGoesNowhereButToThisComputer) {
    for (const char* adresa : {"http://example.org", "http://127.example.org", "ftp://127.0.0.1", "soubor"}) {
        Nastav(kHodnotaServerDiagnostiky, QString::fromLatin1(adresa));
        EXPECT_TRUE(Chyba("<Export/>").contains("https")) << adresa;
    }
    EXPECT_TRUE(fServer.Pozadavky().isEmpty());
    // with no setting the maker's https server is the address
    SettingsStore().DeleteValue(QString::fromUtf16(kKlicDiagnostiky), QString::fromUtf16(kHodnotaServerDiagnostiky));
    EXPECT_TRUE(AdresaOdeslaniDiagnostiky().startsWith("https://"));
    EXPECT_TRUE(AdresaOdeslaniDiagnostiky().endsWith("/zakaznik/diagnostika.php"));
}

}  // namespace
