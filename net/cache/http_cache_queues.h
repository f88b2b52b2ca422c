#pragma once
// The per-server download queues of the HTTP cache: a prefetch adds its
// request to the queue of its server, and at most 8 worker threads per
// server download the queued requests in the order they arrived. A finished
// download is handed back to the main thread, which stores it as a cache
// entry and marks the request done; a fetch of a request that is still
// queued or running waits for it instead of downloading it again.
//
// Everything here runs on the main thread except the workers' downloads. The
// hand-over goes through a list of finished workers that the main thread
// takes in its event loop (a posted call) or while it waits for a request;
// the waiting thread sleeps until a worker rings, with a limit, so it never
// spins and never hangs on a dead server.
#include <QHash>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/main_thread_wait.h"

class tHttpCache;
class tHttpCacheFrontaServeru;

/// One queued request.
struct tHttpCacheFrontaServeruPolozka {
    enum class tStav : uint8_t { stCeka = 0, stProbiha = 1, stHotovo = 2 };
    QString Pozadavek;
    tStav Stav = tStav::stCeka;
};

/// What workers and the main thread share: the finished workers waiting for
/// the main thread, and the bell that wakes a waiting main thread.
struct tPredavkaStazeni {
    class tHttpCacheFrontaServery* Vlastnik = nullptr;  ///< main thread only; nullptr once it is gone
    std::mutex Zamek;
    std::vector<class tHttpStazeniSouboru*> Dokoncene;
    tMainThreadWake Budik;
    std::atomic<int64_t> PocetDokoncenych{0};  ///< grows with every finished download
};

/// A worker: downloads one request on its own thread into its own data.
class tHttpStazeniSouboru {
public:
    tHttpStazeniSouboru(const QString& aServer, const QString& aPozadavek, int32_t aPoradiVeFronte,
                        tHttpCacheFrontaServeru* aFronta);
    /// Joins the thread (it has ended or ends at once after a stop).
    ~tHttpStazeniSouboru();

    /// Starts the download on a new thread through the cache's routine.
    void Spust(const tHttpCache& aCache, std::shared_ptr<tPredavkaStazeni> aPredavka);
    /// Asks the download to end at once (the program's exit).
    void Zastav() { fStop.request_stop(); }
    void Pockej();

    const QString& Server() const { return fServer; }
    const QString& Pozadavek() const { return fPozadavek; }
    int32_t PoradiVeFronte() const { return fPoradiVeFronte; }
    /// The downloaded bytes, or nullptr after a failure. Read on the main
    /// thread once the worker is in the finished list.
    const QByteArray* Data() const { return fData ? &*fData : nullptr; }
    tHttpCacheFrontaServeru* Fronta() const { return fFronta; }

private:
    QString fServer;
    QString fPozadavek;
    int32_t fPoradiVeFronte = 0;
    tHttpCacheFrontaServeru* fFronta = nullptr;
    std::optional<QByteArray> fData;
    std::stop_source fStop;
    std::thread fVlakno;
};

/// The queue of one server.
class tHttpCacheFrontaServeru {
public:
    tHttpCacheFrontaServeru(tHttpCache& aHttpCache, std::shared_ptr<tPredavkaStazeni> aPredavka,
                            const QString& aServer, int32_t aMaxPocetVlaken);
    /// Drops the waiting requests, stops and joins the running ones.
    ~tHttpCacheFrontaServeru();
    tHttpCacheFrontaServeru(const tHttpCacheFrontaServeru&) = delete;
    tHttpCacheFrontaServeru& operator=(const tHttpCacheFrontaServeru&) = delete;

    /// Adds a waiting request (once: a request text already queued, in any
    /// state, is not added again) and starts workers.
    void PridejPozadavek(const QString& aPozadavek);
    bool MaNezpracovanePozadavky() const;
    /// Once only: stops the queue; with aOdstranitCekajici the waiting
    /// requests are dropped. Running downloads go on.
    void UkonciCinnost(bool aOdstranitCekajici);
    /// Stops the queue if it is not stopped (dropping waiting requests),
    /// asks running downloads to end at once when aPrerusit, and waits for
    /// every worker; the finished ones are handed over.
    void DokonciBeziciVlakna(bool aPrerusit);

    /// The termination step of a worker, on the main thread: stores its data,
    /// marks its request done and starts the next waiting one.
    void VlaknoSkoncilo(tHttpStazeniSouboru* aVlakno);

    const QString& Server() const { return fServer; }
    int32_t MaxPocetVlaken() const { return fMaxPocetVlaken; }
    /// The state of the request, or nullopt when it is not in the queue.
    std::optional<tHttpCacheFrontaServeruPolozka::tStav> StavPozadavku(const QString& aPozadavek) const;
    /// The number of workers running now.
    int PocetBezicich() const;

private:
    int NajdiPozadavek(const QString& aPozadavek) const;
    void SpustCekajici();

    tHttpCache& fHttpCache;
    std::shared_ptr<tPredavkaStazeni> fPredavka;
    bool fUkonceno = false;
    QString fServer;
    int32_t fMaxPocetVlaken = 8;
    mutable std::shared_mutex fZamek;
    std::vector<std::unique_ptr<tHttpCacheFrontaServeruPolozka>> fPolozky;
    std::vector<std::unique_ptr<tHttpStazeniSouboru>> fVlakna;  ///< the slots; empty ones are nullptr
    int32_t fHledatCekajiciOd = 0;
};

/// The queues of all servers, by the exact server text.
class tHttpCacheFrontaServery {
public:
    /// Workers per server.
    static constexpr int32_t kVlakenNaServer = 8;

    explicit tHttpCacheFrontaServery(tHttpCache& aHttpCache);
    /// Drops waiting requests, stops running ones and waits for them.
    ~tHttpCacheFrontaServery();
    tHttpCacheFrontaServery(const tHttpCacheFrontaServery&) = delete;
    tHttpCacheFrontaServery& operator=(const tHttpCacheFrontaServery&) = delete;

    /// Adds the request to its server's queue, made when the server has none;
    /// a stopped set takes nothing (a new queue would never be stopped).
    void PridejDoFronty(const QString& aServer, const QString& aPozadavek);
    /// Blocks the main thread until the request is finished, when its server
    /// has a queue that holds it. The finished workers are handed over
    /// meanwhile, so a finished request's data is in the cache at the end.
    /// The wait ends too when no download of the server has finished for
    /// longer than one download may take (each has its own time-outs).
    void PockejNaPozadavek(const QString& aServer, const QString& aPozadavek);
    /// The same wait, but at most aNejdele; true when the request is
    /// finished (or not queued) at the end.
    bool PockejNaPozadavek(const QString& aServer, const QString& aPozadavek, std::chrono::milliseconds aNejdele);
    /// Removes the queues whose requests are all finished.
    void OdstranZpracovaneServery();
    bool MaNezpracovanePozadavky() const;
    /// Once only: stops every queue (with aOdstranitCekajici, dropping
    /// their waiting requests).
    void UkonciCinnost(bool aOdstranitCekajici);
    /// Stops the set if it is not, and waits for every worker (asking the
    /// running downloads to end at once when aPrerusit).
    void DokonciBeziciVlakna(bool aPrerusit);

    /// Hands the finished workers over on the main thread (also run by a
    /// posted call after each download); elsewhere it does nothing.
    void PrevezmiDokoncene();

    /// The queue of the server, or nullptr.
    tHttpCacheFrontaServeru* Fronta(const QString& aServer) const;
    int PocetFront() const { return int(fFronty.size()); }
    /// The number of workers per server for queues made from now on (1..32).
    void NastavPocetVlaken(int32_t aPocet);
    const std::shared_ptr<tPredavkaStazeni>& Predavka() const { return fPredavka; }

private:
    /// The finished workers handed over; true when the request is finished or not queued.
    bool PozadavekHotov(const QString& aServer, const QString& aPozadavek);

    tHttpCache& fHttpCache;
    std::shared_ptr<tPredavkaStazeni> fPredavka;
    bool fUkonceno = false;
    int32_t fPocetVlaken = kVlakenNaServer;
    std::vector<std::unique_ptr<tHttpCacheFrontaServeru>> fFronty;  ///< in the order made
    QHash<QString, tHttpCacheFrontaServeru*> fPodleServeru;
};
