/*
 * Sends HTTP requests through libcurl and builds the bodies of multipart uploads. HttpGet and
 * HttpPost fill in a request and pass it to the installed client, or to the built-in curl client
 * when none is set. Send checks the address, sets up one transfer and drives it in a loop of its
 * own, so that a stop request or a silent server can end it, while two callbacks gather headers
 * and body. The outcome comes back as a tHttpResult in the response, with a text for the user when
 * it failed.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <mutex>

namespace {

using tSteady = std::chrono::steady_clock;

// curl's global set-up has to come before the first handle. Requests sent from several threads may
// meet here: one does the work and the others wait until it is done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// What the callbacks of one transfer gather.
struct tTransfer {
    tHttpResponse* Response = nullptr;
    qint64 MaxBody = 0;
    bool TooLarge = false;
    tSteady::time_point LastByte;
};

// Called once for each block of the body. The size is checked before the block is added, so Body
// never passes MaxBody: with a limit of 100 and 90 bytes held, a block of 10 fits and one of 11
// ends the transfer. A compressed answer is measured as unpacked.
size_t WriteBody(char* aData, size_t aSize, size_t aCount, void* aUser) {
    auto* t = static_cast<tTransfer*>(aUser);
    const size_t n = aSize * aCount;
    t->LastByte = tSteady::now();
    if (t->Response->Body.size() + qint64(n) > t->MaxBody) {
        t->TooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->Response->Body.append(aData, qsizetype(n));
    return n;
}

// curl hands over one complete header line per call, the status line and the closing blank line
// included. The blank line matches neither branch and is passed over; a return value other than n
// would abort the transfer.
size_t ReadHeader(char* aData, size_t aSize, size_t aCount, void* aUser) {
    auto* t = static_cast<tTransfer*>(aUser);
    const size_t n = aSize * aCount;
    t->LastByte = tSteady::now();
    const QByteArray line = QByteArray(aData, qsizetype(n)).trimmed();
    if (line.startsWith("HTTP/")) {
        // a new answer (after a redirect or a 100 Continue): its own headers
        t->Response->Headers.clear();
        // "HTTP/1.1 404 Not Found" leaves "Not Found", the part after the second space; "HTTP/2
        // 200" has no second space and leaves an empty text.
        const qsizetype mezera = line.indexOf(' ');
        const qsizetype druha = mezera < 0 ? -1 : line.indexOf(' ', mezera + 1);
        t->Response->StatusText = druha < 0 ? QByteArray() : line.mid(druha + 1);
    } else if (const qsizetype dvojtecka = line.indexOf(':'); dvojtecka > 0) {
        // Only the first colon splits the line, so a value such as "10:20:30" keeps its own.
        t->Response->Headers.append({line.left(dvojtecka).trimmed(), line.mid(dvojtecka + 1).trimmed()});
    }
    return n;
}

// A line break inside a value would start a header of its own. A NUL counts as well, because curl
// takes header lines as C strings and would cut the line there.
bool HasLineBreak(const QByteArray& a) { return a.contains('\r') || a.contains('\n') || a.contains('\0'); }

// aConnected splits two of the cases. A bad address or protocol after the connection comes from a
// later step such as a redirect, not from the caller's address, and a time-out before the
// connection means that the server was never reached.
tHttpResult ResultOfCode(CURLcode aCode, bool aConnected) {
    switch (aCode) {
        case CURLE_OK: return tHttpResult::Done;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return aConnected ? tHttpResult::TransferFailed : tHttpResult::UnsafeUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return tHttpResult::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT: return aConnected ? tHttpResult::TimedOut : tHttpResult::ConnectFailed;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED: return tHttpResult::TlsFailed;
        case CURLE_FILESIZE_EXCEEDED: return tHttpResult::TooLarge;
        default: return tHttpResult::TransferFailed;
    }
}

/// Time the transfer proper began (the connection and TLS done), or none yet.
std::optional<tSteady::time_point> TransferStart(CURL* e, tSteady::time_point aStart) {
    curl_off_t us = 0;
    if (curl_easy_getinfo(e, CURLINFO_PRETRANSFER_TIME_T, &us) != CURLE_OK || us <= 0) return std::nullopt;
    // curl counts from the beginning of the request, so 250000 gives the point 250 ms after
    // aStart.
    return aStart + std::chrono::microseconds(us);
}

tCurlHttpClient gCurl;
tHttpClient* gClient = nullptr;

}  // namespace

// The first match in order of arrival wins, whatever the case of its letters. A missing header and
// one with an empty value look the same to the caller.
QByteArray tHttpResponse::Header(const QByteArray& aName) const {
    for (const auto& [name, value] : Headers)
        if (name.compare(aName, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool IsHttpUrl(const QString& aUrl) {
    // The address must be absolute and name a host: "host/path" has no scheme and is refused as
    // relative.
    const QUrl u(aUrl, QUrl::StrictMode);
    if (!u.isValid() || u.isRelative() || u.host().isEmpty()) return false;
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString HttpResultText(tHttpResult aResult) {
    switch (aResult) {
        case tHttpResult::Done: return {};
        case tHttpResult::UnsafeUrl: return QString::fromUtf8("Adresa není platnou adresou http ani https.");
        case tHttpResult::ConnectFailed: return QString::fromUtf8("Nepodařilo se spojit se serverem.");
        case tHttpResult::TlsFailed: return QString::fromUtf8("Zabezpečené spojení se serverem se nepodařilo ověřit.");
        case tHttpResult::TimedOut: return QString::fromUtf8("Server přestal odpovídat (vypršel časový limit).");
        case tHttpResult::TooLarge: return QString::fromUtf8("Odpověď serveru je příliš velká.");
        case tHttpResult::TransferFailed: return QString::fromUtf8("Přenos dat ze serveru se nezdařil.");
        case tHttpResult::Cancelled: return QString::fromUtf8("Stahování bylo přerušeno.");
    }
    return {};
}

tHttpResponse tCurlHttpClient::Send(const tHttpRequest& aRequest) {
    tHttpResponse r;
    const tHttpOptions& o = aRequest.Options;
    // Failures leave through here. The part of the body received so far is dropped, while the
    // status, headers and effective address already gathered stay in the response.
    auto fail = [&](tHttpResult aResult) {
        r.Result = aResult;
        r.Body.clear();
        r.ErrorText = HttpResultText(aResult);
        return r;
    };
    if (!IsHttpUrl(aRequest.Url)) return fail(tHttpResult::UnsafeUrl);
    if (o.Stop.stop_requested()) return fail(tHttpResult::Cancelled);
    InitCurlOnce();

    CURL* e = curl_easy_init();
    // The multi interface serves a single transfer here: curl_easy_perform would block until the
    // end and leave no place to look for a stop request or a stall.
    CURLM* m = curl_multi_init();
    if (!e || !m) {
        if (e) curl_easy_cleanup(e);
        if (m) curl_multi_cleanup(m);
        return fail(tHttpResult::TransferFailed);
    }
    curl_slist* hlavicky = nullptr;
    tTransfer t;
    t.Response = &r;
    t.MaxBody = std::max<qint64>(o.MaxBodyBytes, 0);

    // The address goes out as the caller wrote it (its escapes untouched);
    // only spaces and characters beyond ASCII are encoded.
    const bool prosta = std::all_of(aRequest.Url.begin(), aRequest.Url.end(),
                                    [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
    const QByteArray url = prosta ? aRequest.Url.toLatin1() : QUrl(aRequest.Url).toEncoded();
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request begun over TLS never goes on in the clear: a 307 or 308 would
    // repeat its body (an upload's access token) at the plain address.
    const bool sifrovane = QUrl(aRequest.Url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, sifrovane ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.FollowRedirects ? 1L : 0L);
    // A negative number would mean "no limit" to curl, so it becomes 0, which refuses the first
    // redirect.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(std::max(o.MaxRedirects, 0)));
    // Without this curl may use signals for its time-outs, which does not work in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // To curl 0 means its default here and no limit at all for the total time below. At least 1 ms
    // is passed, so a zero in the options gives up almost at once instead of waiting.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::max<int64_t>(o.ConnectTimeout.count(), 1)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(std::max<int64_t>(o.TotalTimeout.count(), 1)));
    curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // Checking the peer covers only the certificate's chain; the 2 also requires that the
    // certificate was issued for this host.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray duvere = o.TrustedCertificates.toLocal8Bit();
    if (!duvere.isEmpty()) curl_easy_setopt(e, CURLOPT_CAINFO, duvere.constData());
    // Stops early when the server announces a longer body. WriteBody still counts, since the
    // length may be missing or be that of the compressed data; a limit of 0 turns curl's own check
    // off and leaves the refusal to WriteBody.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.MaxBody));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Florvane/6.28");
    if (o.AcceptCompressed) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (o.AllowCookies) curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // in memory, for this request only
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    // Only the program's own proxy setting counts, never the environment's.
    const QByteArray proxy = o.Proxy ? o.Proxy->Host.toUtf8() : QByteArray();
    const QByteArray proxyUser = o.Proxy ? o.Proxy->UserName.toUtf8() : QByteArray();
    const QByteArray proxyHeslo = o.Proxy ? o.Proxy->Password.toUtf8() : QByteArray();
    curl_easy_setopt(e, CURLOPT_PROXY, proxy.constData());
    if (o.Proxy && !proxy.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        curl_easy_setopt(e, CURLOPT_PROXYPORT, long(o.Proxy->Port));
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, proxyHeslo.constData());
        }
    }
    const QByteArray user = o.UserName.toUtf8();
    const QByteArray heslo = o.Password.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(e, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, heslo.constData());
    }
    std::vector<QByteArray> radky;
    // An entry with an empty name, a colon in its name or a line break in either part is left out
    // without an error, and the rest of the request still goes.
    for (const auto& [name, value] : o.Headers)
        if (!name.isEmpty() && !HasLineBreak(name) && !HasLineBreak(value) && !name.contains(':'))
            radky.push_back(name + ": " + value);
    if (aRequest.Method == tHttpMethod::Post) {
        if (!aRequest.ContentType.isEmpty() && !HasLineBreak(aRequest.ContentType))
            radky.push_back("Content-Type: " + aRequest.ContentType);
        radky.push_back("Expect:");  // no wait for a 100 Continue that many servers never send
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(aRequest.Body.size()));
        // curl keeps this pointer and makes no copy; aRequest outlives the transfer because Send
        // returns only after it has ended. The size set above lets the body contain NUL bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, aRequest.Body.constData());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    for (const QByteArray& radek : radky) hlavicky = curl_slist_append(hlavicky, radek.constData());
    if (hlavicky) curl_easy_setopt(e, CURLOPT_HTTPHEADER, hlavicky);

    curl_multi_add_handle(m, e);
    const tSteady::time_point start = tSteady::now();
    t.LastByte = start;
    bool zruseno = false;
    bool zaseklo = false;
    CURLcode kod = CURLE_OK;
    {
        // A stop request wakes the poll below at once.
        std::stop_callback probud(o.Stop, [m] { curl_multi_wakeup(m); });
        // Each round does the work that is ready, then sleeps until there is traffic, a wake-up or
        // a time limit. The stop callback ends with this block, and its destructor waits for a
        // call running in another thread, so no wake-up can reach the multi handle after its
        // clean-up.
        for (;;) {
            if (o.Stop.stop_requested()) {
                zruseno = true;
                break;
            }
            int bezi = 0;
            if (curl_multi_perform(m, &bezi) != CURLM_OK) {
                // A failure of the multi handle brings no result of the transfer, so this code
                // stands in for one and ends as TransferFailed.
                kod = CURLE_RECV_ERROR;
                break;
            }
            if (bezi == 0) {
                int zbyva = 0;
                // No running transfer means finished, well or badly; the code that tells which
                // comes only through this queue.
                while (CURLMsg* msg = curl_multi_info_read(m, &zbyva))
                    if (msg->msg == CURLMSG_DONE) kod = msg->data.result;
                break;
            }
            // The stall clock runs from the end of the connection (its own
            // time-out covers that part) or from the last byte received.
            int cekat = 1000;
            if (const auto zacatek = TransferStart(e, start)) {
                // With the connection ready at 2 s, the last byte at 5 s and a stall time-out of
                // 30 s, the limit is 35 s; before the first byte it would be 32 s. Bytes sent do
                // not move it.
                const auto limit = std::max(*zacatek, t.LastByte) + o.StallTimeout;
                const auto ted = tSteady::now();
                if (ted >= limit) {
                    zaseklo = true;
                    break;
                }
                // The added millisecond makes up for rounding down, so the wait does not end just
                // short of the limit: 249.6 ms left gives 250. The cap of 1000 brings the loop
                // back at least once a second.
                cekat = int(std::clamp<int64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(limit - ted).count() + 1, 1, 1000));
            }
            curl_multi_poll(m, nullptr, 0, cekat, nullptr);
        }
    }
    // Times, status and effective address belong to the easy handle, so they are read, and the
    // address copied, before the clean-up.
    const bool spojeno = TransferStart(e, start).has_value();
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    char* efektivni = nullptr;
    if (curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &efektivni) == CURLE_OK && efektivni)
        r.EffectiveUrl = QString::fromUtf8(efektivni);
    // The easy handle has to leave the multi handle before either is cleaned up. The header list
    // is freed last because the easy handle refers to it until then.
    curl_multi_remove_handle(m, e);
    curl_easy_cleanup(e);
    curl_multi_cleanup(m);
    curl_slist_free_all(hlavicky);

    r.StatusCode = int(status);
    // The order of these checks matters. A stop or a stall leaves kod at CURLE_OK, as no final
    // code was read, and a body over the limit ends as a write error, which ResultOfCode would
    // report as TransferFailed.
    if (zruseno) return fail(tHttpResult::Cancelled);
    if (zaseklo) return fail(tHttpResult::TimedOut);
    if (t.TooLarge) return fail(tHttpResult::TooLarge);
    if (kod != CURLE_OK) return fail(ResultOfCode(kod, spojeno));
    // Done means only that an answer arrived whole: a 404 or 500 ends here too, so callers have to
    // look at StatusCode.
    r.Result = tHttpResult::Done;
    return r;
}

// Only the pointer is kept, so the client must live as long as it is installed; nullptr brings the
// built-in one back.
void SetHttpClient(tHttpClient* aClient) { gClient = aClient; }
tHttpClient& HttpClient() { return gClient ? *gClient : gCurl; }

tHttpResponse HttpGet(const QString& aUrl, const tHttpOptions& aOptions) {
    tHttpRequest r;
    r.Url = aUrl;
    r.Options = aOptions;
    return HttpClient().Send(r);
}

tHttpResponse HttpPost(const QString& aUrl, const QByteArray& aBody, const QByteArray& aContentType,
                       const tHttpOptions& aOptions) {
    tHttpRequest r;
    r.Method = tHttpMethod::Post;
    r.Url = aUrl;
    r.Body = aBody;
    r.ContentType = aContentType;
    r.Options = aOptions;
    return HttpClient().Send(r);
}

namespace {

/// A name or file name inside the quotes of a part's disposition: quotes and
/// line breaks would end it early, so they are percent-encoded as browsers do.
QByteArray QuotedPartText(const QByteArray& a) {
    // a"b becomes a%22b. A percent sign already in the text stays as it is, so the change cannot
    // be undone with certainty.
    QByteArray out;
    for (char c : a) {
        if (c == '"') out += "%22";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}

}  // namespace

// Writes the parts in the order given, each behind a boundary line, and returns the body together
// with the content type that names the boundary. The two belong together: a receiver cannot split
// the body without that header.
tMultipartBody BuildMultipartBody(const std::vector<tMultipartPart>& aParts) {
    QByteArray hranice;
    // A boundary found inside a part would make the receiver cut the part there, so a new random
    // one is drawn until no data or name contains it.
    for (;;) {
        hranice = "----FlorvaneFormBoundary" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        if (std::none_of(aParts.begin(), aParts.end(), [&](const tMultipartPart& p) {
                return p.Data.contains(hranice) || p.Name.contains(hranice);
            }))
            break;
    }
    tMultipartBody b;
    for (const tMultipartPart& p : aParts) {
        b.Body += "--" + hranice + "\r\n";
        b.Body += "Content-Disposition: form-data; name=\"" + QuotedPartText(p.Name) + "\"";
        // IsFile lets a file without a name still go as a file; a plain field gets neither a file
        // name nor a type.
        if (p.IsFile || !p.FileName.isEmpty()) {
            b.Body += "; filename=\"" + QuotedPartText(p.FileName.toUtf8()) + "\"\r\n";
            QByteArray typ = p.ContentType;
            if (typ.isEmpty() || HasLineBreak(typ)) {
                // Only the name's extension counts and the file is not opened: "a.png" gives
                // image/png, while an unknown extension falls back to plain bytes.
                const QMimeType mime = QMimeDatabase().mimeTypeForFile(p.FileName, QMimeDatabase::MatchExtension);
                typ = p.FileName.isEmpty() || mime.isDefault() ? QByteArray("application/octet-stream")
                                                               : mime.name().toUtf8();
            }
            b.Body += "Content-Type: " + typ + "\r\n";
        } else {
            b.Body += "\r\n";
        }
        // The empty line ends the part's headers. The line break after the data belongs to the
        // next boundary, so the receiver does not count it as data.
        b.Body += "\r\n" + p.Data + "\r\n";
    }
    // The two closing dashes mark the end of the body; with no parts this line is all there is.
    b.Body += "--" + hranice + "--\r\n";
    b.ContentType = "multipart/form-data; boundary=" + hranice;
    return b;
}
