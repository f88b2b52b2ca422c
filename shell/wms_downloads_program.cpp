/*
 * Passes the calls of the WMS underlays on to the program-wide HTTP cache, and those for decoded
 * images to the separate WMS memory cache. The HTTP cache is looked up at every call and may be
 * absent: downloads then report failure and removals count nothing, while calls for decoded images
 * still go through. InstalujStahovaniWmsProgramu sets up the cache's checks and then registers the
 * single object kept here, which holds no data of its own.
 */
#include "shell/wms_downloads_program.h"

#include "net/cache/http_cache.h"
#include "net/cache/wms_cache.h"

namespace {

tHttpCacheZdroj Zdroj(tRezimHttpCache r) {
    switch (r) {
        case tRezimHttpCache::HttpcAutomaticky: return tHttpCacheZdroj::HttpcAutomaticky;
        case tRezimHttpCache::HttpcJenCache: return tHttpCacheZdroj::HttpcJenCache;
        case tRezimHttpCache::HttpcJenCacheBezKontrolyStari: return tHttpCacheZdroj::HttpcJenCacheBezKontrolyStari;
    }
    // A value outside the enumeration is treated as the cache-only mode.
    return tHttpCacheZdroj::HttpcJenCache;
}

tStahovaniWmsProgramu gStahovani;

}  // namespace

bool tStahovaniWmsProgramu::StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                                         tRezimHttpCache aRezim, double aPlatnostOnline, double aPlatnostOffline) {
    tHttpCache* c = HttpCacheProgramu();
    return c && c->StahniSoubor(aServer, aPozadavek, aData, Zdroj(aRezim), aPlatnostOnline, aPlatnostOffline);
}

bool tStahovaniWmsProgramu::StahniSouborSPrubehem(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                                                  tRezimHttpCache aRezim, double aPlatnostOnline,
                                                  double aPlatnostOffline, iPrubehPrace& aPrubeh) {
    tHttpCache* c = HttpCacheProgramu();
    return c && c->StahniSoubor(aServer, aPozadavek, aData, Zdroj(aRezim), aPlatnostOnline, aPlatnostOffline, &aPrubeh);
}

void tStahovaniWmsProgramu::ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek,
                                                  tRezimHttpCache aRezim, double aPlatnostOnline,
                                                  double aPlatnostOffline) {
    if (tHttpCache* c = HttpCacheProgramu())
        c->ZajistiStazeniDoCache(aServer, aPozadavek, Zdroj(aRezim), aPlatnostOnline, aPlatnostOffline);
}

bool tStahovaniWmsProgramu::StahovaniProbiha(const QString& aServer, const QString& aPozadavek,
                                             std::chrono::milliseconds aNejdele) {
    tHttpCache* c = HttpCacheProgramu();
    return c && c->StahovaniProbiha(aServer, aPozadavek, aNejdele);
}

void tStahovaniWmsProgramu::OdstranPolozku(const QString& aServer, const QString& aPozadavek) {
    if (tHttpCache* c = HttpCacheProgramu()) c->OdstranPolozkuCache(aServer, aPozadavek);
    // Runs even without an HTTP cache. It finds the image only if ZkusPridatPolozku was given the
    // server and request, joined in this order, as the key.
    WmsCacheProgramu().OdstranPolozku(aServer + aPozadavek);
}

int tStahovaniWmsProgramu::OdstranCacheServeru(const QString& aServer) {
    // Stays 0 when there is no HTTP cache to count removed entries.
    int32_t n = 0;
    if (tHttpCache* c = HttpCacheProgramu()) c->OdstranCacheServeru(aServer, n);
    return n;
}

bool tStahovaniWmsProgramu::CacheExistuje() const { return HttpCacheProgramu() != nullptr; }

QImage tStahovaniWmsProgramu::DejPolozku(const QString& aKlic) {
    // A miss becomes a null image, which callers can tell by isNull.
    return WmsCacheProgramu().DejPolozku(aKlic).value_or(QImage());
}

void tStahovaniWmsProgramu::ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) {
    WmsCacheProgramu().ZkusPridatPolozku(aKlic, aObrazek);
}

void InstalujStahovaniWmsProgramu(tHttpCache* aCache) {
    if (!aCache) {
        InstalujStahovaniWms(nullptr);
        return;
    }
    // Both the check and the size limit are set before the installation below, so the first
    // underlay download already passes through them.
    aCache->NastavKontroluOdpovedi(
        [](const QString& aUrl, const tHttpResponse& aOdpoved) { return OdpovedWmsLzeUlozit(aUrl, aOdpoved.Body); });
    aCache->NastavNejvetsiOdpoved(&NejvetsiOdpovedWms);
    InstalujStahovaniWms(&gStahovani);
}
