#pragma once
// What the WMS underlays ask of the download cache: the capabilities and
// the map tiles are fetched through the disk cache of downloaded files, the
// tiles queued first so the per-server workers fetch them side by side, and
// the decoded tiles are kept in a memory cache. The program installs the
// cache at start-up; the tests install a fake or a loopback server.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <chrono>

class iPrubehPrace;

/// How a fetch may use the network and the disk cache.
enum class tRezimHttpCache : uint8_t {
    HttpcAutomaticky,               ///< the cached file while it is valid, else the server
    HttpcJenCache,                  ///< only the cache, within the offline validity
    HttpcJenCacheBezKontrolyStari,  ///< only the cache, whatever the age (waits for a queued download)
};

class iStahovaniWms {
public:
    virtual ~iStahovaniWms() = default;
    /// Fetches server + request into aData; false on a network or HTTP error
    /// or when the cache has nothing in a cache-only mode.
    virtual bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                              tRezimHttpCache aRezim, double aPlatnostOnline, double aPlatnostOffline);
    /// As StahniSoubor, telling aPrubeh that the work goes on while the
    /// server is waited for; the download is stopped (false) once it
    /// answers that the user asked to stop.
    virtual bool StahniSouborSPrubehem(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                                       tRezimHttpCache aRezim, double aPlatnostOnline, double aPlatnostOffline,
                                       iPrubehPrace& aPrubeh) {
        return StahniSoubor(aServer, aPozadavek, aData, aRezim, aPlatnostOnline, aPlatnostOffline);
    }
    /// Queues the download of a file that is not in the cache (nothing in
    /// HttpcJenCache); returns at once.
    virtual void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tRezimHttpCache aRezim,
                                       double aPlatnostOnline, double aPlatnostOffline) {}
    /// Waits at most aNejdele for a queued or running download of the request
    /// to end; true when it is still under way (the caller may look for the
    /// user's input and wait again). False when nothing is under way.
    virtual bool StahovaniProbiha(const QString& aServer, const QString& aPozadavek,
                                  std::chrono::milliseconds aNejdele) {
        return false;
    }
    /// Forgets the cached answer of one request (one that proved not to be a map).
    virtual void OdstranPolozku(const QString& aServer, const QString& aPozadavek) {}
    /// Removes the cached files of a server; their number.
    virtual int OdstranCacheServeru(const QString& aServer) { return 0; }
    /// A disk cache is there to be emptied.
    virtual bool CacheExistuje() const { return false; }

    /// The memory cache of decoded tiles: a copy of the image under the key,
    /// a null image when it is not there.
    virtual QImage DejPolozku(const QString& aKlic) { return {}; }
    virtual void ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) {}
};

/// The installed cache; without one every fetch fails with the notice that
/// downloads are not there yet.
iStahovaniWms& StahovaniWms();
void InstalujStahovaniWms(iStahovaniWms* aSluzba);

/// The longest answer taken for a request, in bytes; 0 for no limit of its
/// own. A map tile is a picture of at most a few hundred pixels a side (a
/// few MB even unpacked): a server that sends more is cut off at 32 MB,
/// rather than each of a server's download workers holding the 256 MB any
/// answer may have. Any thread.
qint64 NejvetsiOdpovedWms(const QString& aUrl);

/// Whether a downloaded answer may be kept as what it was asked for: a map
/// tile must be a picture (PNG, JPEG, BMP or WEBP), not a service exception
/// sent with status 200; a capabilities document must be XML. Other
/// requests are always kept. Any thread.
bool OdpovedWmsLzeUlozit(const QString& aUrl, const QByteArray& aTelo);
