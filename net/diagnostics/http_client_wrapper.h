#pragma once
// The program's uses of the HTTP client for sending data to a web server: a
// multipart form POST with text fields and file parts, a raw POST of a
// stream, and helpers for credentials, response text and header dumps. The
// diagnostics upload sends its report through the multipart POST.
//
// The "client" of these operations is the request settings of
// platform/http_client.h (its custom headers, credentials and limits), kept
// by the caller across calls or made for one call. No state of its own; any
// thread, as long as one client's settings are not shared.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/http_client.h"

class tMyHttp {
public:
    /// A multipart form POST: the fields (as many as both lists have), then
    /// the file parts whose data is given (nullptr: left out), each with the
    /// file name at its index or an empty one. Sets "Accept" (when not empty)
    /// and "Accept-Charset: utf-8" on the client, follows redirects, keeps
    /// cookies, 30 s to connect and 30 s without an answer. The response
    /// body goes to aOdpoved too when given. No response without a client.
    /// A transport failure or a time-out raises tQuvError with its Czech
    /// text; the status code is the caller's to judge.
    static std::optional<tHttpResponse> OdesliHttpPostSeSoubory(
        tHttpOptions* aKlient, const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
        const QStringList& aPoleHodnoty, const QStringList& aSouboryPole,
        const std::vector<const QByteArray*>& aSouboryData, const QStringList& aSouboryNazvy,
        QByteArray* aOdpoved = nullptr);
    /// The same with a client made for the call.
    static tHttpResponse OdesliHttpPostSeSoubory(const QString& aUrl, const QString& aAccept,
                                                 const QStringList& aPoleNazvy, const QStringList& aPoleHodnoty,
                                                 const QStringList& aSouboryPole,
                                                 const std::vector<const QByteArray*>& aSouboryData,
                                                 const QStringList& aSouboryNazvy, QByteArray* aOdpoved = nullptr);
    /// As OdesliHttpPostSeSoubory, with each header name and value pair
    /// (as many as both lists have) set on the client and 60 s limits.
    static std::optional<tHttpResponse> OdesliHttpPostSeSouboryAHlavickami(
        tHttpOptions* aKlient, const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
        const QStringList& aPoleHodnoty, const QStringList& aSouboryPole,
        const std::vector<const QByteArray*>& aSouboryData, const QStringList& aSouboryNazvy,
        const QStringList& aHlavickyNazvy, const QStringList& aHlavickyHodnoty, QByteArray* aOdpoved = nullptr);
    /// A form POST without file parts.
    static std::optional<tHttpResponse> OdesliHttpPost(tHttpOptions* aKlient, const QString& aUrl,
                                                       const QString& aAccept, const QStringList& aPoleNazvy,
                                                       const QStringList& aPoleHodnoty, QByteArray* aOdpoved = nullptr);
    static tHttpResponse OdesliHttpPost(const QString& aUrl, const QString& aAccept, const QStringList& aPoleNazvy,
                                        const QStringList& aPoleHodnoty, QByteArray* aOdpoved = nullptr);
    /// A POST of the bytes as they are, with "Content-Type" when given,
    /// credentials when a user name is given, 60 s limits and compressed
    /// answers accepted. Failures as above.
    static std::optional<tHttpResponse> OdesliHttpRawData(tHttpOptions* aKlient, const QString& aUrl,
                                                          const QString& aAccept, const QString& aUserName,
                                                          const QString& aPassword, const QByteArray& aDataKOdeslani,
                                                          QByteArray* aDataVystup, const QString& aContentType);
    static tHttpResponse OdesliHttpRawData(const QString& aUrl, const QString& aAccept, const QString& aUserName,
                                           const QString& aPassword, const QByteArray& aDataKOdeslani,
                                           QByteArray* aDataVystup, const QString& aContentType);

    /// The body as text: at most aMaxDelka bytes when that is positive, an
    /// incomplete UTF-8 character at the end dropped. Empty without a response.
    static QString DejTextZOdpovedi(const tHttpResponse* aOdpoved, int aMaxDelka);
    /// With a user name: the credentials go with the first request.
    static void NastavUserNameAndPassword(tHttpOptions& aKlient, const QString& aUrl, const QString& aUserName,
                                          const QString& aPassword);
    /// Writes the bytes to the file whole (a new file put in its place);
    /// false when it could not be written.
    static bool SaveStreamToFile(const QByteArray& aVstup, const QString& aSoubor);
    /// "Name: value" CR LF for each custom header of the client, in UTF-8.
    static void VypisHlavicky(const tHttpOptions& aKlient, QByteArray& aCil);
    /// "HTTP status: <code> (<text>)" CR LF CR LF, then "name = value" CR LF
    /// for each header of the answer, in UTF-8; false when not written.
    static bool VypisPrijateHlavickyDoSouboru(const tHttpResponse& aOdpoved, const QString& aSoubor);
};
