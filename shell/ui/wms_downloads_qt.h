#pragma once
// The downloads of the WMS underlays over the desktop's network access: a
// disk cache in the data folder's "Http-c" (one file per request, named by
// its hash, with the server beside it so a server's files can be removed),
// downloads queued side by side, and a memory cache of decoded tiles. Only
// answers with HTTP status 200 are kept.
#include <QCache>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "geodata/wms_downloads.h"

class QNetworkAccessManager;
class QNetworkReply;

class tStahovaniWmsQt final : public iStahovaniWms {
public:
    /// aSlozka gives the cache folder (asked at each use; created when needed).
    explicit tStahovaniWmsQt(std::function<QString()> aSlozka);
    ~tStahovaniWmsQt() override;

    bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData, tRezimHttpCache aRezim,
                      double aPlatnostOnline, double aPlatnostOffline) override;
    void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tRezimHttpCache aRezim,
                               double aPlatnostOnline, double aPlatnostOffline) override;
    void OdstranPolozku(const QString& aServer, const QString& aPozadavek) override;
    int OdstranCacheServeru(const QString& aServer) override;
    bool CacheExistuje() const override { return true; }
    QImage DejPolozku(const QString& aKlic) override;
    void ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) override;

    /// How long one download may take, in milliseconds.
    int fCasovyLimitMs = 30000;

private:
    QString Soubor(const QString& aServer, const QString& aPozadavek) const;
    /// The cached answer when it is younger than aDni days (negative: any age).
    bool ZCache(const QString& aServer, const QString& aPozadavek, double aDni, QByteArray& aData) const;
    void Uloz(const QString& aServer, const QString& aPozadavek, const QByteArray& aData);
    QNetworkReply* Zacni(const QString& aServer, const QString& aPozadavek);
    /// Waits for the reply; its body when it ended with status 200.
    bool Pockej(QNetworkReply* aOdpoved, QByteArray& aData);

    std::function<QString()> fSlozka;
    std::unique_ptr<QNetworkAccessManager> fSit;
    QHash<QString, QPointer<QNetworkReply>> fBezici;
    QCache<QString, QImage> fPamet;
};
