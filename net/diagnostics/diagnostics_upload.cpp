/*
 * Sends the report on a worker thread while the main thread waits, then turns the outcome into a
 * result or a raised error. The address is checked before the thread starts. The worker leaves
 * either a response or an exception in locals of OdesliDiagnostickaData, which are read after the
 * join.
 */
#include "net/diagnostics/diagnostics_upload.h"

#include <QRegularExpression>
#include <QUrl>
#include <atomic>
#include <exception>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/stream.h"
#include "core/work_progress.h"
#include "net/diagnostics/computer_information.h"
#include "platform/errors.h"
#include "net/diagnostics/http_client_wrapper.h"
#include "platform/http_client.h"
#include "platform/main_thread_wait.h"
#include "platform/user_interaction.h"

namespace {

/// https anywhere, plain http only to this computer.
bool BezpecnaAdresa(const QUrl& aUrl) {
    if (!aUrl.isValid() || aUrl.host().isEmpty()) return false;
    if (aUrl.scheme() == QLatin1String("https")) return true;
    if (aUrl.scheme() != QLatin1String("http")) return false;
    const QString h = aUrl.host().toLower();
    return h == QLatin1String("localhost") || h == QLatin1String("::1") || QRegularExpression(QStringLiteral("^127(\\.\\d{1,3}){3}$")).match(h).hasMatch();
}

}  // namespace

tVysledekOdeslani OdesliDiagnostickaData(const QByteArray& aXml, iPrubehPrace* aPrubeh) {
    const QString adresa = AdresaOdeslaniDiagnostiky();
    const QString klic = PristupovyKlicDiagnostiky();
    if (!BezpecnaAdresa(QUrl(adresa)))
        RaiseError(QStringLiteral("Diagnostické informace lze odeslat jen zabezpečeně (https); adresa serveru \"%1\" "
                                  "to neumožňuje.")
                       .arg(ServerDiagnostiky()));
    // The request runs on a thread of its own while the main thread waits
    // with the windows painting (no input reaches them meanwhile).
    const tWaitCursor cekani;
    std::stop_source zastavit;
    tHttpOptions klient;
    klient.Stop = zastavit.get_token();
    klient.MaxBodyBytes = 1 << 20;
    // The form takes the address of this array, so it has to live until the join, like the other
    // locals the thread captures by reference.
    const QByteArray xml = aXml;
    tMainThreadWake buzeni;
    std::atomic<bool> hotovo{false};
    std::optional<tHttpResponse> odpoved;
    std::exception_ptr chyba;
    std::thread prenos([&] {
        try {
            odpoved = tMyHttp::OdesliHttpPostSeSoubory(&klient, adresa, QString(), {QStringLiteral("QuvAuthorization")},
                                                       {klic}, {QStringLiteral("Soubor")}, {&xml},
                                                       {QStringLiteral("Data.xml")});
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over to the calling thread.
            chyba = std::current_exception();
        }
        // Set after the result is stored and before the ring, so a woken wait finds the flag
        // already true.
        hotovo = true;
        buzeni.Ring();
    });
    const auto hotova = [&] { return hotovo.load(); };
    constexpr auto kNejdele = std::chrono::minutes(3);
    const tKonecCekani konec = WaitOnMainThreadInSteps(hotova, kNejdele, &buzeni, PokracovaniCekani(aPrubeh));
    // After a stop or the 3 minutes the transfer is asked to end; otherwise the join could go on
    // waiting for the server.
    if (konec != tKonecCekani::Hotovo) zastavit.request_stop();
    prenos.join();
    // Returns before chyba is looked at, so an error left by the cancelled transfer is not
    // reported to a user who asked for the stop.
    if (konec == tKonecCekani::Zastaveno) return tVysledekOdeslani::Preruseno;
    try {
        // Rethrown here so that a tQuvError gets the Czech introduction; other exceptions pass on
        // unchanged.
        if (chyba) std::rethrow_exception(chyba);
    } catch (const tQuvError& e) {
        RaiseError(QStringLiteral("Diagnostické informace se nepodařilo odeslat: %1").arg(e.Message()));
    }
    if (!odpoved || odpoved->Result != tHttpResult::Done)
        RaiseError(QStringLiteral("Diagnostické informace se nepodařilo odeslat: %1")
                       .arg(odpoved ? odpoved->ErrorText : HttpResultText(tHttpResult::Cancelled)));
    if (!odpoved->IsSuccess())
        RaiseError(QStringLiteral("Diagnostické informace se nepodařilo odeslat: server odpověděl chybou %1.")
                       .arg(odpoved->StatusCode));
    // the first byte of the answer; an empty answer counts as "0"
    return !odpoved->Body.isEmpty() && odpoved->Body.at(0) == '1' ? tVysledekOdeslani::Prijato
                                                                  : tVysledekOdeslani::Neprijato;
}

tVysledekOdeslani OdesliInformace(const tInformaceOPocitaci* aInfo, iPrubehPrace* aPrubeh) {
    if (!aInfo) return tVysledekOdeslani::Neprijato;
    tMemoryStream xml;
    aInfo->DejHodnotyXml(&xml);
    return OdesliDiagnostickaData(xml.Data(), aPrubeh);
}
