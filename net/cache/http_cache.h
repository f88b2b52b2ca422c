#pragma once
// The HTTP download cache: every file the program fetches over HTTP (WMS
// capabilities and map tiles) is kept as an "HTP" entry file in a folder per
// server under the cache folder ("Http-c" in the data folder), so a map
// underlay draws again without the network and a tile is fetched once.
// A fetch goes through the cache (StahniSoubor); a prefetch hands the request
// to the server's background workers (ZajistiStazeniDoCache,
// net/cache/http_cache_queues.h). Failures are silent: a miss or false; the
// caller decides what the user is told.
//
// Main thread only, except StahniUrlDoStreamu. A wait for a download never
// blocks the windows and never spins (platform/main_thread_wait.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "platform/http_client.h"

class iPrubehPrace;
class tHttpCacheFrontaServery;

/// Where a fetch may take the file from (stored as one byte).
enum class tHttpCacheZdroj : uint8_t {
    HttpcAutomaticky = 0,               ///< an entry younger than the online validity, otherwise download
    HttpcJenCache = 1,                  ///< the cache only; an entry older than the offline validity is deleted
    HttpcJenCacheBezKontrolyStari = 2,  ///< the cache only, whatever the entry's age
};

/// The proxy of the program's settings: none for an empty server; a port that
/// is not a number is 3128.
std::optional<tHttpProxy> ProxyZNastaveni(const QString& aServer, const QString& aPort, const QString& aUzivatel,
                                          const QString& aHeslo);

/// Decides on the worker's thread whether an answer is the file asked for
/// (a WMS service exception sent with status 200 is not a tile): false makes
/// the download a failure, so nothing is cached. Any thread; must not touch
/// the main thread's objects.
using tKontrolaOdpovedi = std::function<bool(const QString& aUrl, const tHttpResponse& aOdpoved)>;

/// The longest answer a request may have, in bytes (0: the client's limit
/// alone). Any thread; must not touch the main thread's objects.
using tNejvetsiOdpoved = std::function<qint64(const QString& aUrl)>;

class tHttpCache {
public:
    /// The entry file's signature and the version code written.
    static constexpr int16_t kVerze = 6280;
    /// Entries of this version and later carry their URL and header texts.
    static constexpr int16_t kVerzeSUrl = 5251;
    /// An empty answer is valid this long (days) after its file time.
    static constexpr double kPlatnostPrazdne = 5.0 / 1440.0;
    /// The most bytes of downloads held for want of room on the disk; the
    /// oldest go first.
    static constexpr qint64 kNejviceNeulozenych = qint64(64) << 20;

    /// Keeps the folder (with a trailing "/"), creates it and its parents.
    explicit tHttpCache(const QString& aSlozkaSCache);
    /// Stops the workers: waiting requests are dropped, running ones are
    /// stopped at once (the program's exit is not held up by a slow server).
    ~tHttpCache();
    tHttpCache(const tHttpCache&) = delete;
    tHttpCache& operator=(const tHttpCache&) = delete;

    /// The file's bytes into aVystupData (emptied first); true when it holds
    /// the file. A request a worker has queued or is downloading is waited
    /// for rather than downloaded twice. With aPrubeh, the wait for the
    /// server tells it every 50 ms that the work goes on, and the download
    /// is stopped (false, nothing kept) once it answers that the user asked
    /// to stop.
    bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aVystupData,
                      tHttpCacheZdroj aZdroj, double aPlatnostCacheOnline, double aPlatnostCacheOffline,
                      iPrubehPrace* aPrubeh = nullptr);
    /// Waits at most aNejdele for a queued or running download of the request;
    /// true when one is still under way at the end. A drawing that may be
    /// interrupted waits so in steps and looks for the user's input between
    /// them, since the wait itself holds input back.
    bool StahovaniProbiha(const QString& aServer, const QString& aPozadavek, std::chrono::milliseconds aNejdele);
    /// Makes sure a download of the file is under way or done; returns at once.
    void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tHttpCacheZdroj aZdroj,
                               double aPlatnostCacheOnline, double aPlatnostCacheOffline);
    /// Deletes every ".dat" entry of the server; the count of files deleted.
    void OdstranCacheServeru(const QString& aServer, int32_t& PocetOdstranenych);
    /// Deletes the one entry of the request (a file the caller found damaged).
    void OdstranPolozkuCache(const QString& aServer, const QString& aPozadavek);
    /// Stores downloaded bytes as the entry of the request; nothing for
    /// nullptr. Bytes the disk cannot take (full, read-only) are held in
    /// memory for the next fetch of the request instead (kNejviceNeulozenych).
    void PrevezmiStazenaDataDoCache(const QString& aServer, const QString& aPozadavek, const QByteArray* aData);

    /// Deletes the file when its last-write time is more than the days ago.
    static void OdstranPrestarlySouborCache(const QString& aSouborSCestou, double aOdstranitStarsiNezDni);
    /// The folder name (of the server) and the file name (of the request) of
    /// an entry: the grouped hexadecimal SHA-1 of the UTF-8 text, ".dat" after
    /// the file's.
    static void CestyNaPolozkuCache(const QString& aServer, const QString& aPozadavek, QString& aSlozka,
                                    QString& aSoubor);
    /// The entry's full path under this cache's folder.
    QString CestaKPolozce(const QString& aServer, const QString& aPozadavek) const;
    /// Reads one entry file; true on a hit. On a miss the output is as before.
    static bool NactiPolozkuCache(const QString& aSoubor, QString& aUrl, QStringList* aHlavicka,
                                  QByteArray* aVystup);
    /// Writes one entry file whole (a new file put in place of the old one).
    /// False when it could not be written.
    static bool UlozPolozkuCache(const QString& aSoubor, const QString& aUrl, const QStringList* aHlavicka,
                                 const QByteArray* aData);

    /// What one download needs, taken on the main thread before it starts.
    struct tStahovani {
        tHttpOptions Volby;
        std::shared_ptr<const tKontrolaOdpovedi> Kontrola;
        std::shared_ptr<const tNejvetsiOdpoved> Nejvetsi;
    };
    /// The settings and the answer check of a download now. Main thread.
    tStahovani PripravStahovani() const;
    /// Downloads one URL (status 200 to 299, the answer checked) into aData;
    /// false on any failure, with aData empty. Any thread: each call has its
    /// own client. Ends at once when aStop or the cache's own stop is asked.
    bool StahniUrlDoStreamu(const QString& aUrl, QByteArray& aData, const tStahovani& aJak,
                            std::stop_token aStop = {}) const;

    /// The limits and proxy of a download, asked on the main thread each time
    /// a download starts (the program reads its settings; tests shorten the
    /// limits). Without it, the client's defaults.
    void NastavVolbyStahovani(std::function<tHttpOptions()> aVolby);
    tHttpOptions VolbyStahovani() const;
    /// The answer check of every download (see tKontrolaOdpovedi).
    void NastavKontroluOdpovedi(tKontrolaOdpovedi aKontrola);
    /// The limit of an answer below the client's, by the request (a map tile
    /// is far smaller than a capabilities document).
    void NastavNejvetsiOdpoved(tNejvetsiOdpoved aNejvetsi);

    const QString& HlavniSlozka() const { return fHlavniSlozka; }
    tHttpCacheFrontaServery& FrontaServery() { return *fFrontaServery; }

private:
    bool StahniNaPozadi(const QString& aUrl, QByteArray& aData, iPrubehPrace* aPrubeh);

    /// The bytes of a held download, taken out (nullopt when none is held).
    std::optional<QByteArray> VezmiNeulozena(const QString& aCesta);

    QString fHlavniSlozka;
    /// Downloads whose entry could not be written, by the entry's path,
    /// oldest first: a prefetched tile still reaches the drawing that reads
    /// it from the cache next, once.
    std::deque<std::pair<QString, QByteArray>> fNeulozene;
    qint64 fNeulozeneBajtu = 0;
    std::function<tHttpOptions()> fVolby;
    std::shared_ptr<const tKontrolaOdpovedi> fKontrola;
    std::shared_ptr<const tNejvetsiOdpoved> fNejvetsi;
    std::stop_source fKonec;  ///< asked at the end: every download stops
    std::unique_ptr<tHttpCacheFrontaServery> fFrontaServery;
};

/// The program-wide cache (created at start-up on "Http-c" in the data
/// folder), or nullptr before it and after the end.
tHttpCache* HttpCacheProgramu();
/// Installs the program-wide cache (not owned); nullptr removes it.
void NastavHttpCacheProgramu(tHttpCache* aCache);
