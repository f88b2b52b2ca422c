#pragma once
// A download cache for the WMS tests: answers from a table of requests,
// records what was fetched, queued and forgotten, and keeps decoded tiles
// in memory as the program's memory cache does. Installed for its lifetime.
#include <QHash>
#include <QStringList>

#include "geodata/wms_downloads.h"

class tFakeStahovaniWms final : public iStahovaniWms {
public:
    tFakeStahovaniWms() { InstalujStahovaniWms(this); }
    ~tFakeStahovaniWms() override { InstalujStahovaniWms(nullptr); }

    /// The answer of server + request; a missing one fails the fetch.
    QHash<QString, QByteArray> fOdpovedi;
    /// Answers every request of this server (when fOdpovedi has none).
    QHash<QString, QByteArray> fOdpovediServeru;
    QStringList fStazene, fVeFronte, fOdstranene;
    QHash<QString, QImage> fPamet;
    bool fSit = true;

    bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData, tRezimHttpCache aRezim,
                      double, double) override {
        fStazene << aServer + aPozadavek;
        if (!fSit && aRezim == tRezimHttpCache::HttpcAutomaticky) return false;
        auto i = fOdpovedi.find(aServer + aPozadavek);
        if (i == fOdpovedi.end()) i = fOdpovediServeru.find(aServer);
        if (i == fOdpovediServeru.end()) return false;
        aData = *i;
        return true;
    }
    void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tRezimHttpCache aRezim, double,
                               double) override {
        if (aRezim != tRezimHttpCache::HttpcJenCache) fVeFronte << aServer + aPozadavek;
    }
    void OdstranPolozku(const QString& aServer, const QString& aPozadavek) override {
        fOdstranene << aServer + aPozadavek;
    }
    QImage DejPolozku(const QString& aKlic) override { return fPamet.value(aKlic); }
    void ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) override { fPamet.insert(aKlic, aObrazek); }
};
