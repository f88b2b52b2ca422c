#pragma once
// The program's HTTP client: one request at a time per client object, over
// http and https only. Every request has a connect time-out, a stall time-out
// (no bytes for that long) and a limit on the whole transfer, so a dead or
// slow server never holds a caller for ever; a stop token ends a request at
// once (the program's exit). TLS is verified (1.2 or later), redirects go to
// http and https only (from https to https only), and a body is bounded in
// size. Failures come back as a
// result with a Czech text; nothing here raises or shows a window.
//
// Any thread may send: each call keeps its own transfer state. The client in
// use is installed once (SetHttpClient); tests install a scripted one.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

/// A proxy every request of a client goes through (an HTTP proxy, no scheme).
struct tHttpProxy {
    QString Host;
    int Port = 3128;
    QString UserName;
    QString Password;
};

/// The limits and settings of one request.
struct tHttpOptions {
    std::chrono::milliseconds ConnectTimeout{15000};  ///< to open the connection (TLS included)
    std::chrono::milliseconds StallTimeout{30000};    ///< longest time without a byte from the server
    std::chrono::milliseconds TotalTimeout{180000};   ///< the whole request, redirects included
    qint64 MaxBodyBytes = qint64(256) << 20;          ///< a longer (decoded) body fails the request
    bool FollowRedirects = true;                      ///< to http and https addresses only
    int MaxRedirects = 8;
    bool AcceptCompressed = true;  ///< ask for and decode every encoding the client knows
    bool AllowCookies = false;     ///< keep the cookies a server sets for the redirects of this request
    /// The certificates trusted instead of the system's (a PEM file); empty:
    /// the system's. Verification itself is never turned off.
    QString TrustedCertificates;
    std::optional<tHttpProxy> Proxy;
    /// Basic credentials sent with the first request (empty name: none).
    QString UserName;
    QString Password;
    /// Extra request headers, name and value; a header whose name or value
    /// holds a line break is left out.
    QList<QPair<QByteArray, QByteArray>> Headers;
    /// Requested: the transfer ends at once with tHttpResult::Cancelled.
    std::stop_token Stop;
};

enum class tHttpMethod : uint8_t { Get, Post };

struct tHttpRequest {
    tHttpMethod Method = tHttpMethod::Get;
    QString Url;
    QByteArray Body;         ///< POST only
    QByteArray ContentType;  ///< POST only; empty: none sent
    tHttpOptions Options;
};

/// How a request ended. Done means the server answered with a status line;
/// whether the status is a success is the caller's (or IsSuccess's) concern.
enum class tHttpResult : uint8_t {
    Done,
    UnsafeUrl,       ///< not an http or https address (or no host)
    ConnectFailed,   ///< name not found, refused, connect time-out, proxy refused
    TlsFailed,       ///< the certificate or the TLS handshake did not hold
    TimedOut,        ///< stalled or over the whole limit after the connection was made
    TooLarge,        ///< the body passed MaxBodyBytes
    TransferFailed,  ///< reset, truncated body, bad answer, redirect refused
    Cancelled,       ///< the stop token was requested
};

struct tHttpResponse {
    tHttpResult Result = tHttpResult::TransferFailed;
    int StatusCode = 0;  ///< of the last answer (after redirects)
    QByteArray StatusText;
    QList<QPair<QByteArray, QByteArray>> Headers;  ///< of the last answer, in order
    QByteArray Body;     ///< decoded; empty unless Result is Done
    QString EffectiveUrl;
    QString ErrorText;   ///< Czech, for the user; empty when Result is Done

    /// Done with a status of 200 to 299.
    bool IsSuccess() const { return Result == tHttpResult::Done && StatusCode >= 200 && StatusCode <= 299; }
    /// The first header of that name (ASCII case ignored), or empty.
    QByteArray Header(const QByteArray& aName) const;
};

/// Sends requests. Send is safe on several threads at once, each call with its
/// own transfer; it returns when the request has ended one way or another.
class tHttpClient {
public:
    virtual ~tHttpClient() = default;
    virtual tHttpResponse Send(const tHttpRequest& aRequest) = 0;
};

/// The client on libcurl (the program's default).
class tCurlHttpClient final : public tHttpClient {
public:
    tHttpResponse Send(const tHttpRequest& aRequest) override;
};

/// Installs the client (not owned) before any request; nullptr puts the
/// libcurl client back.
void SetHttpClient(tHttpClient* aClient);
tHttpClient& HttpClient();

/// A GET through the installed client.
tHttpResponse HttpGet(const QString& aUrl, const tHttpOptions& aOptions = {});
/// A POST through the installed client.
tHttpResponse HttpPost(const QString& aUrl, const QByteArray& aBody, const QByteArray& aContentType,
                       const tHttpOptions& aOptions = {});

/// True for an absolute http or https address with a host.
bool IsHttpUrl(const QString& aUrl);

/// The Czech text of a result (empty for Done).
QString HttpResultText(tHttpResult aResult);

/// One part of a multipart form: a text field, or a file when FileName is set
/// (a file part without a name is sent with an empty file name when IsFile).
struct tMultipartPart {
    QByteArray Name;
    QByteArray Data;
    bool IsFile = false;
    QString FileName;
    QByteArray ContentType;  ///< file parts; empty: chosen from the file name
};

/// A multipart/form-data body of the parts in order, with its content type
/// (the boundary is chosen so that no part contains it).
struct tMultipartBody {
    QByteArray Body;
    QByteArray ContentType;
};
tMultipartBody BuildMultipartBody(const std::vector<tMultipartPart>& aParts);
