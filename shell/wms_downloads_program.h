#pragma once
// The WMS underlays' downloads as the program makes them: the program-wide
// HTTP cache (its per-server workers and "HTP" entries) and the memory
// cache of decoded tiles.
#include "geodata/wms_downloads.h"

class tStahovaniWmsProgramu final : public iStahovaniWms {
public:
    bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData, tRezimHttpCache aRezim,
                      double aPlatnostOnline, double aPlatnostOffline) override;
    bool StahniSouborSPrubehem(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                               tRezimHttpCache aRezim, double aPlatnostOnline, double aPlatnostOffline,
                               iPrubehPrace& aPrubeh) override;
    void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tRezimHttpCache aRezim,
                               double aPlatnostOnline, double aPlatnostOffline) override;
    bool StahovaniProbiha(const QString& aServer, const QString& aPozadavek,
                          std::chrono::milliseconds aNejdele) override;
    void OdstranPolozku(const QString& aServer, const QString& aPozadavek) override;
    int OdstranCacheServeru(const QString& aServer) override;
    bool CacheExistuje() const override;
    QImage DejPolozku(const QString& aKlic) override;
    void ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) override;
};

/// Gives the HTTP cache the check that keeps a WMS answer only when it is
/// what was asked for, and installs the underlays' downloads over the
/// program-wide cache; nullptr takes them out again.
class tHttpCache;
void InstalujStahovaniWmsProgramu(tHttpCache* aCache);
