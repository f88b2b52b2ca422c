/*
 * Two loopback servers share one setup pattern: the constructor binds a system-chosen port, and
 * Port() stays 0 when any step of that fails, so a test checks it before using Adresa(). The
 * answering server then runs an accept loop on its own thread, which reads one connection to its
 * end, records the request, replies and closes. The test thread and that loop meet in the answer
 * and the request list, both guarded by one mutex. Destruction stops and joins the loop before the
 * listening socket is closed. The silent server has no thread and only holds its socket open.
 */
#pragma once
// A loopback HTTP server for the diagnostics upload tests: it listens on
// 127.0.0.1 at a free port on a thread of its own, keeps every request it
// receives (request line, headers, body) and answers each with the status
// and body the test set.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class tDiagnostickyServer {
public:
    struct tPozadavek {
        QByteArray Radek;    ///< "POST /path HTTP/1.1"
        QByteArray Hlavicky;  ///< the header lines as received
        QByteArray Telo;
        /// The value of a header (ASCII case ignored), empty when absent.
        QByteArray Hlavicka(const QByteArray& aJmeno) const {
            // The first matching line wins. For "Content-Length: 12" the colon is at 14, so the
            // name is the first 14 characters and the value "12". Lines without a colon, or
            // starting with one, are skipped.
            for (const QByteArray& r : Hlavicky.split('\n')) {
                const qsizetype d = r.indexOf(':');
                if (d > 0 && r.left(d).trimmed().toLower() == aJmeno.toLower()) return r.mid(d + 1).trimmed();
            }
            return {};
        }
    };

    tDiagnostickyServer() {
        fSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t delka = sizeof a;
        if (fSocket < 0 || bind(fSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fSocket, 8) != 0 ||
            getsockname(fSocket, reinterpret_cast<sockaddr*>(&a), &delka) != 0)
            return;
        // Set before the thread starts and never changed afterwards, so Port() needs no lock.
        fPort = ntohs(a.sin_port);
        fVlakno = std::thread([this] { Obsluhuj(); });
    }
    ~tDiagnostickyServer() {
        fKonec = true;
        if (fVlakno.joinable()) fVlakno.join();
        // Only after the join: the loop polls this descriptor until it ends.
        if (fSocket >= 0) close(fSocket);
    }
    tDiagnostickyServer(const tDiagnostickyServer&) = delete;
    tDiagnostickyServer& operator=(const tDiagnostickyServer&) = delete;

    int Port() const { return fPort; }
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(fPort); }
    /// The answer to every following request.
    void Odpovidej(int aStav, const QByteArray& aTelo) {
        std::lock_guard l(fZamek);
        fStav = aStav;
        fTelo = aTelo;
    }
    QList<tPozadavek> Pozadavky() const {
        std::lock_guard l(fZamek);
        return fPozadavky;
    }

private:
    void Obsluhuj() {
        while (!fKonec) {
            pollfd p{fSocket, POLLIN, 0};
            // The 50 ms limit is what lets an idle loop notice fKonec; without it the destructor's
            // join could wait forever.
            if (poll(&p, 1, 50) <= 0) continue;
            const int spojeni = accept(fSocket, nullptr, nullptr);
            if (spojeni < 0) continue;
            Vyrid(spojeni);
            close(spojeni);
        }
    }

    /// Reads what has arrived until aHotovo says enough, or 5 s pass without a byte.
    static bool Cti(int aSpojeni, QByteArray& aData, const std::function<bool()>& aHotovo) {
        char buf[4096];
        // Tested before the first wait, so data that already satisfies it causes no read. On
        // false, aData keeps whatever arrived.
        while (!aHotovo()) {
            pollfd p{aSpojeni, POLLIN, 0};
            if (poll(&p, 1, 5000) <= 0) return false;
            const ssize_t n = recv(aSpojeni, buf, sizeof buf, 0);
            if (n <= 0) return false;
            aData.append(buf, qsizetype(n));
        }
        return true;
    }

    void Vyrid(int aSpojeni) {
        QByteArray data;
        // A connection that ends before the blank line is neither recorded nor answered.
        if (!Cti(aSpojeni, data, [&] { return data.contains("\r\n\r\n"); })) return;
        const qsizetype konecHlavicek = data.indexOf("\r\n\r\n");
        tPozadavek r;
        const QByteArray hlava = data.left(konecHlavicek);
        const qsizetype prvni = hlava.indexOf("\r\n");
        // "POST / HTTP/1.1\r\nHost: x" has its first break at 15: the request line is 15
        // characters and the headers start at 17.
        r.Radek = prvni < 0 ? hlava : hlava.left(prvni);
        r.Hlavicky = prvni < 0 ? QByteArray() : hlava.mid(prvni + 2);
        r.Hlavicky.replace("\r\n", "\n");
        // A missing or non-numeric length gives 0, hence an empty body.
        const qsizetype delka = r.Hlavicka("Content-Length").toLongLong();
        // Such a client may hold its body back until this interim reply arrives.
        if (r.Hlavicka("Expect").toLower() == "100-continue") {
            static const char pokracuj[] = "HTTP/1.1 100 Continue\r\n\r\n";
            send(aSpojeni, pokracuj, sizeof pokracuj - 1, MSG_NOSIGNAL);
        }
        // The first read may have brought part of the body; with the headers gone, data.size()
        // counts body bytes only.
        data.remove(0, konecHlavicek + 4);
        Cti(aSpojeni, data, [&] { return data.size() >= delka; });
        r.Telo = data.left(delka);
        int stav = 200;
        QByteArray telo;
        {
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in Pozadavky().
            std::lock_guard l(fZamek);
            fPozadavky << r;
            stav = fStav;
            telo = fTelo;
        }
        const QByteArray odpoved = "HTTP/1.1 " + QByteArray::number(stav) + (stav == 200 ? " OK" : " Chyba") +
                                   "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(telo.size()) +
                                   "\r\nConnection: close\r\n\r\n" + telo;
        send(aSpojeni, odpoved.constData(), size_t(odpoved.size()), MSG_NOSIGNAL);
    }

    int fSocket = -1;
    int fPort = 0;
    std::atomic<bool> fKonec{false};
    std::thread fVlakno;
    mutable std::mutex fZamek;
    int fStav = 200;
    // With status 200 this is the accepting answer, so tests that never call Odpovidej() see their
    // upload accepted.
    QByteArray fTelo = "1";
    QList<tPozadavek> fPozadavky;
};

/// A server that takes connections and never answers: a listening socket
/// nobody accepts from (the system completes the connection and keeps what
/// is sent).
class tMlcenlivyServer {
public:
    tMlcenlivyServer() {
        fSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t delka = sizeof a;
        // The port is left 0 in the zeroed address, so getsockname has to read back the one
        // assigned.
        if (fSocket >= 0 && bind(fSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fSocket, 8) == 0 &&
            getsockname(fSocket, reinterpret_cast<sockaddr*>(&a), &delka) == 0)
            fPort = ntohs(a.sin_port);
    }
    ~tMlcenlivyServer() {
        if (fSocket >= 0) close(fSocket);
    }
    tMlcenlivyServer(const tMlcenlivyServer&) = delete;
    tMlcenlivyServer& operator=(const tMlcenlivyServer&) = delete;
    int Port() const { return fPort; }
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(fPort); }

private:
    int fSocket = -1;
    int fPort = 0;
};
