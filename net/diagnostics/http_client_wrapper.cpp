/*
 * Turns lists of fields and files, or raw bytes, into one POST through the platform's HTTP client.
 * Each operation first adjusts the caller's settings in PripravFormular, then builds a request
 * from them, and Odesli sends it, so transport failures are raised in a single place. The
 * overloads without a client make a temporary one and call the overload that takes a pointer.
 * Settings written to a caller's client stay there and carry over to its next call.
 */
#include "net/diagnostics/http_client_wrapper.h"

#include <algorithm>
#include <exception>

#include "core/atomic_save.h"
#include "platform/errors.h"

namespace {

using namespace std::chrono_literals;

/// Sets or replaces a custom header of the client.
void NastavHlavicku(tHttpOptions& aKlient, const QByteArray& aNazev, const QByteArray& aHodnota) {
    // Header names are compared without regard to case, so a client used repeatedly does not
    // collect duplicates: setting "Accept" where "accept" exists replaces the value and keeps the
    // old spelling.
    for (auto& [nazev, hodnota] : aKlient.Headers)
        if (nazev.compare(aNazev, Qt::CaseInsensitive) == 0) {
            hodnota = aHodnota;
            return;
        }
    aKlient.Headers.append({aNazev, aHodnota});
}

void PripravFormular(tHttpOptions& aKlient, const QString& aAccept, std::chrono::milliseconds aLimit) {
    aKlient.AllowCookies = true;
    aKlient.FollowRedirects = true;
    // With an empty aAccept, an "Accept" header left by an earlier call stays on the client.
    if (!aAccept.isEmpty()) NastavHlavicku(aKlient, "Accept", aAccept.toUtf8());
    NastavHlavicku(aKlient, "Accept-Charset", "utf-8");
    // These two limits replace whatever the caller had set.
    aKlient.ConnectTimeout = aLimit;
    aKlient.StallTimeout = aLimit;
    // The total limit is raised but not lowered: 30 s gives at least 120 s, and a caller's 300 s
    // stays. After a 60 s operation, a reused client keeps at least 240 s.
    aKlient.TotalTimeout = std::max<std::chrono::milliseconds>(aKlient.TotalTimeout, 4 * aLimit);
}

/// Sends and hands the body to the caller's stream; a transport failure raises.
tHttpResponse Odesli(const tHttpRequest& aPozadavek, QByteArray* aOdpoved) {
    // Cleared before sending, so a raised failure leaves an empty body and not the one of an
    // earlier call.
    if (aOdpoved) aOdpoved->clear();
    tHttpResponse r = HttpClient().Send(aPozadavek);
    // Just the transport is judged here; an answer such as 404 is returned normally.
    if (r.Result != tHttpResult::Done) RaiseError(r.ErrorText);
    if (aOdpoved) *aOdpoved = r.Body;
    return r;
}

tHttpResponse PostFormulare(const tHttpOptions& aKlient, const QString& aUrl, const QStringList& aPoleNazvy,
                            const QStringList& aPoleHodnoty, const QStringList& aSouboryPole,
                            const std::vector<const QByteArray*>& aSouboryData, const QStringList& aSouboryNazvy,
                            QByteArray* aOdpoved) {
    std::vector<tMultipartPart> casti;
    // Surplus names or values are ignored: three names with two values send two fields.
    const qsizetype poli = std::min(aPoleNazvy.size(), aPoleHodnoty.size());
    for (qsizetype i = 0; i < poli; ++i) casti.push_back({aPoleNazvy[i].toUtf8(), aPoleHodnoty[i].toUtf8(), false, {}, {}});
    const qsizetype souboru = std::min<qsizetype>(aSouboryPole.size(), qsizetype(aSouboryData.size()));
    for (qsizetype i = 0; i < souboru; ++i) {
        // Skipping leaves the index alone, so the later files still match their field and file
        // names.
        if (!aSouboryData[size_t(i)]) continue;
        casti.push_back({aSouboryPole[i].toUtf8(), *aSouboryData[size_t(i)], true,
                         i < aSouboryNazvy.size() ? aSouboryNazvy[i] : QString(), {}});
    }
    const tMultipartBody telo = BuildMultipartBody(casti);
    tHttpRequest r;
    r.Method = tHttpMethod::Post;
    r.Url = aUrl;
    r.Body = telo.Body;
    r.ContentType = telo.ContentType;
    r.Options = aKlient;
    return Odesli(r, aOdpoved);
}

}  // namespace

std::optional<tHttpResponse> tMyHttp::OdesliHttpPostSeSoubory(
    tHttpOptions* aKlient, const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
    const QStringList& aPoleHodnoty, const QStringList& aSouboryPole, const std::vector<const QByteArray*>& aSouboryData,
    const QStringList& aSouboryNazvy, QByteArray* aOdpoved) {
    // No client means that nothing is sent, and the empty result tells the caller so.
    if (!aKlient) return std::nullopt;
    PripravFormular(*aKlient, aAccept, 30000ms);
    return PostFormulare(*aKlient, aUrl, aPoleNazvy, aPoleHodnoty, aSouboryPole, aSouboryData, aSouboryNazvy, aOdpoved);
}

tHttpResponse tMyHttp::OdesliHttpPostSeSoubory(const QString& aUrl, const QString& aAccept,
                                               const QStringList& aPoleNazvy, const QStringList& aPoleHodnoty,
                                               const QStringList& aSouboryPole,
                                               const std::vector<const QByteArray*>& aSouboryData,
                                               const QStringList& aSouboryNazvy, QByteArray* aOdpoved) {
    tHttpOptions klient;
    // Dereferencing is valid because the empty result belongs to a null client and &klient is not
    // null; a failure raises instead.
    return *OdesliHttpPostSeSoubory(&klient, aUrl, aAccept, aPoleNazvy, aPoleHodnoty, aSouboryPole, aSouboryData,
                                    aSouboryNazvy, aOdpoved);
}

std::optional<tHttpResponse> tMyHttp::OdesliHttpPostSeSouboryAHlavickami(
    tHttpOptions* aKlient, const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
    const QStringList& aPoleHodnoty, const QStringList& aSouboryPole, const std::vector<const QByteArray*>& aSouboryData,
    const QStringList& aSouboryNazvy, const QStringList& aHlavickyNazvy, const QStringList& aHlavickyHodnoty,
    QByteArray* aOdpoved) {
    if (!aKlient) return std::nullopt;
    PripravFormular(*aKlient, aAccept, 60000ms);
    const qsizetype n = std::min(aHlavickyNazvy.size(), aHlavickyHodnoty.size());
    // Set after PripravFormular, so a caller's own "Accept" or "Accept-Charset" replaces the value
    // put there.
    for (qsizetype i = 0; i < n; ++i) NastavHlavicku(*aKlient, aHlavickyNazvy[i].toUtf8(), aHlavickyHodnoty[i].toUtf8());
    return PostFormulare(*aKlient, aUrl, aPoleNazvy, aPoleHodnoty, aSouboryPole, aSouboryData, aSouboryNazvy, aOdpoved);
}

std::optional<tHttpResponse> tMyHttp::OdesliHttpPost(tHttpOptions* aKlient, const QString& aUrl, const QString& aAccept,
                                                     const QStringList& aPoleNazvy, const QStringList& aPoleHodnoty,
                                                     QByteArray* aOdpoved) {
    // With no file parts the body is still built as multipart, not as a URL-encoded form.
    return OdesliHttpPostSeSoubory(aKlient, aUrl, aAccept, aPoleNazvy, aPoleHodnoty, {}, {}, {}, aOdpoved);
}

tHttpResponse tMyHttp::OdesliHttpPost(const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
                                      const QStringList& aPoleHodnoty, QByteArray* aOdpoved) {
    tHttpOptions klient;
    return *OdesliHttpPost(&klient, aUrl, aAccept, aPoleNazvy, aPoleHodnoty, aOdpoved);
}

std::optional<tHttpResponse> tMyHttp::OdesliHttpRawData(tHttpOptions* aKlient, const QString& aUrl,
                                                        const QString& aAccept, const QString& aUserName,
                                                        const QString& aPassword, const QByteArray& aDataKOdeslani,
                                                        QByteArray* aDataVystup, const QString& aContentType) {
    if (!aKlient) return std::nullopt;
    PripravFormular(*aKlient, aAccept, 60000ms);
    // Stays switched on in the caller's client, also for later form posts made with it.
    aKlient->AcceptCompressed = true;
    NastavUserNameAndPassword(*aKlient, aUrl, aUserName, aPassword);
    tHttpRequest r;
    r.Method = tHttpMethod::Post;
    r.Url = aUrl;
    // The bytes become the body directly, without the multipart wrapping of the form posts.
    r.Body = aDataKOdeslani;
    r.ContentType = aContentType.toUtf8();
    r.Options = *aKlient;
    return Odesli(r, aDataVystup);
}

tHttpResponse tMyHttp::OdesliHttpRawData(const QString& aUrl, const QString& aAccept, const QString& aUserName,
                                         const QString& aPassword, const QByteArray& aDataKOdeslani,
                                         QByteArray* aDataVystup, const QString& aContentType) {
    tHttpOptions klient;
    return *OdesliHttpRawData(&klient, aUrl, aAccept, aUserName, aPassword, aDataKOdeslani, aDataVystup, aContentType);
}

QString tMyHttp::DejTextZOdpovedi(const tHttpResponse* aOdpoved, int aMaxDelka) {
    if (!aOdpoved || aOdpoved->Body.isEmpty()) return {};
    qsizetype n = aOdpoved->Body.size();
    // The limit counts bytes, not characters; zero or a negative number takes the whole body.
    if (aMaxDelka > 0 && aMaxDelka < n) n = aMaxDelka;
    QByteArray b = aOdpoved->Body.left(n);
    // An incomplete character at the end: its lead byte and the continuation
    // bytes that came with it go.
    qsizetype zacatek = b.size();
    while (zacatek > 0 && (uchar(b[zacatek - 1]) & 0xC0) == 0x80 && b.size() - zacatek < 3) --zacatek;
    if (zacatek > 0) {
        // The byte before the trailing continuation bytes should be the lead of the last
        // character. Cutting 41 C5 BE ("Až") to 2 bytes leaves 41 C5: the lead C5 asks for 2
        // bytes, 1 is there, so the text becomes "A".
        const uchar lead = uchar(b[zacatek - 1]);
        // The high bits of the lead byte give the length: 110 means 2, 1110 means 3, 11110 means
        // 4. Anything else counts as 1 and is not cut.
        const int delka = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
        if (delka > 1 && b.size() - (zacatek - 1) < delka) b.truncate(zacatek - 1);
    }
    return QString::fromUtf8(b);
}

void tMyHttp::NastavUserNameAndPassword(tHttpOptions& aKlient, const QString& aUrl, const QString& aUserName,
                                        const QString& aPassword) {
    Q_UNUSED(aUrl);  // the credentials belong to the one request this client sends
    // An empty name changes nothing, so credentials set earlier remain on a reused client.
    if (aUserName.isEmpty()) return;
    aKlient.UserName = aUserName;
    aKlient.Password = aPassword;
}

bool tMyHttp::SaveStreamToFile(const QByteArray& aVstup, const QString& aSoubor) {
    // the program's atomic save checks every write: a full disk takes part
    // of a buffered one without an error
    try {
        SaveFileAtomically(aSoubor, aVstup, tZaloha::Bez);
        return true;
    } catch (const std::exception&) {
        // The reason for the failure is dropped; the caller learns just that the file was not
        // written.
        return false;
    }
}

void tMyHttp::VypisHlavicky(const tHttpOptions& aKlient, QByteArray& aCil) {
    // Appends to aCil, keeping what it already holds.
    for (const auto& [nazev, hodnota] : aKlient.Headers) aCil += nazev + ": " + hodnota + "\r\n";
}

bool tMyHttp::VypisPrijateHlavickyDoSouboru(const tHttpResponse& aOdpoved, const QString& aSoubor) {
    // Status 200 with the text "OK" gives "HTTP status: 200 (OK)" and an empty line before the
    // headers.
    QByteArray b = "HTTP status: " + QByteArray::number(aOdpoved.StatusCode) + " (" + aOdpoved.StatusText + ")\r\n\r\n";
    for (const auto& [nazev, hodnota] : aOdpoved.Headers) b += nazev + " = " + hodnota + "\r\n";
    return SaveStreamToFile(b, aSoubor);
}
