/*
 * Answers WMS requests from files on disk or from the network, and keeps decoded images in memory.
 * The server text joined with the request is the identity throughout: it is hashed into the file
 * name, fetched as the URL and used as the key of the running downloads. StahniSoubor picks
 * between ZCache and a download by mode. Zacni starts or joins the download, its finished handler
 * leaves the body on the reply and on disk, and Pockej waits for that handler. The running
 * downloads have no lock, so calls must stay on the network manager's thread.
 */
#include "shell/ui/wms_downloads_qt.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "core/atomic_save.h"

namespace {
constexpr const char* kKoncovka = ".htc";
// OdstranCacheServeru finds a server's files by this text, since the hash in the name cannot be
// reversed.
constexpr const char* kServer = ".srv";
}  // namespace

// The memory limit is in kilobytes, the unit ZkusPridatPolozku counts in: 64 * 1024 makes 64 MB.
tStahovaniWmsQt::tStahovaniWmsQt(std::function<QString()> aSlozka)
    : fSlozka(std::move(aSlozka)), fSit(std::make_unique<QNetworkAccessManager>()), fPamet(64 * 1024) {}

tStahovaniWmsQt::~tStahovaniWmsQt() {
    for (auto& r : fBezici)
        if (r) r->abort();
}

QString tStahovaniWmsQt::Soubor(const QString& aServer, const QString& aPozadavek) const {
    const QByteArray h = QCryptographicHash::hash((aServer + aPozadavek).toUtf8(), QCryptographicHash::Sha1).toHex();
    // A hash starting with 3f goes into the subfolder 3f, which spreads the files over at most 256
    // folders.
    return QDir(fSlozka()).filePath(QString::fromLatin1(h.left(2)) + QLatin1Char('/') + QString::fromLatin1(h));
}

bool tStahovaniWmsQt::ZCache(const QString& aServer, const QString& aPozadavek, double aDni, QByteArray& aData) const {
    const QString f = Soubor(aServer, aPozadavek) + QLatin1String(kKoncovka);
    const QFileInfo i(f);
    if (!i.exists()) return false;
    if (aDni >= 0 && i.lastModified().msecsTo(QDateTime::currentDateTime()) > aDni * 86400000.0) return false;
    QFile s(f);
    if (!s.open(QIODevice::ReadOnly)) return false;
    aData = s.readAll();
    return true;
}

void tStahovaniWmsQt::Uloz(const QString& aServer, const QString& aPozadavek, const QByteArray& aData) {
    const QString f = Soubor(aServer, aPozadavek);
    QDir().mkpath(QFileInfo(f).path());
    try {
        // Written first: if this save throws, the answer is not stored without the server text
        // that removal by server needs.
        SaveFileAtomically(f + QLatin1String(kServer), aServer.toUtf8(), tZaloha::Bez);
        SaveFileAtomically(f + QLatin1String(kKoncovka), aData, tZaloha::Bez);
    } catch (const std::exception&) {
        // a cache that cannot be written only costs the next download
    }
}

QNetworkReply* tStahovaniWmsQt::Zacni(const QString& aServer, const QString& aPozadavek) {
    const QString klic = aServer + aPozadavek;
    if (QNetworkReply* r = fBezici.value(klic)) return r;
    QNetworkRequest q(QUrl(klic, QUrl::StrictMode));
    q.setTransferTimeout(fCasovyLimitMs);
    q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* r = fSit->get(q);
    fBezici.insert(klic, r);
    QObject::connect(r, &QNetworkReply::finished, r, [this, r, aServer, aPozadavek, klic] {
        if (r->error() == QNetworkReply::NoError && r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
            const QByteArray d = r->readAll();
            // readAll empties the reply, so the body is kept as a property for every waiting
            // caller to read.
            r->setProperty("telo", d);
            Uloz(aServer, aPozadavek, d);
            r->setProperty("ok", true);
        }
        if (fBezici.value(klic) == r) fBezici.remove(klic);
        // The reply is still emitting its signal here and must not be deleted directly.
        r->deleteLater();
    });
    return r;
}

bool tStahovaniWmsQt::Pockej(QNetworkReply* r, QByteArray& aData) {
    QPointer<QNetworkReply> p(r);
    if (!r->isFinished()) {
        QEventLoop smycka;
        // Connected after the handler made in Zacni, so the properties are set before the loop
        // quits.
        QObject::connect(r, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
        QObject::connect(r, &QObject::destroyed, &smycka, &QEventLoop::quit);
        // The extra second lets the reply's own timeout come first. When this timer ends the wait,
        // the download goes on and may still fill the disk cache.
        QTimer::singleShot(fCasovyLimitMs + 1000, &smycka, &QEventLoop::quit);
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!p || !p->property("ok").toBool()) return false;
    aData = p->property("telo").toByteArray();
    return true;
}

bool tStahovaniWmsQt::StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aData,
                                   tRezimHttpCache aRezim, double aPlatnostOnline, double aPlatnostOffline) {
    switch (aRezim) {
        case tRezimHttpCache::HttpcJenCache: return ZCache(aServer, aPozadavek, aPlatnostOffline, aData);
        case tRezimHttpCache::HttpcJenCacheBezKontrolyStari: {
            // Waits for a download that already runs, but starts none.
            if (QNetworkReply* r = fBezici.value(aServer + aPozadavek)) {
                QByteArray d;
                if (Pockej(r, d)) {
                    aData = d;
                    return true;
                }
            }
            return ZCache(aServer, aPozadavek, -1, aData);
        }
        case tRezimHttpCache::HttpcAutomaticky:
            if (ZCache(aServer, aPozadavek, aPlatnostOnline, aData)) return true;
            if (Pockej(Zacni(aServer, aPozadavek), aData)) return true;
            // With limits of 1 and 30 days, a file 3 days old is downloaded again, and served from
            // disk when that fails.
            return ZCache(aServer, aPozadavek, aPlatnostOffline, aData);
    }
    return false;
}

void tStahovaniWmsQt::ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tRezimHttpCache aRezim,
                                            double aPlatnostOnline, double) {
    if (aRezim == tRezimHttpCache::HttpcJenCache) return;
    QByteArray d;
    const QString f = Soubor(aServer, aPozadavek) + QLatin1String(kKoncovka);
    const QFileInfo i(f);
    if (i.exists() && i.lastModified().msecsTo(QDateTime::currentDateTime()) <= aPlatnostOnline * 86400000.0) return;
    Zacni(aServer, aPozadavek);
}

void tStahovaniWmsQt::OdstranPolozku(const QString& aServer, const QString& aPozadavek) {
    const QString f = Soubor(aServer, aPozadavek);
    QFile::remove(f + QLatin1String(kKoncovka));
    QFile::remove(f + QLatin1String(kServer));
    fPamet.remove(aServer + aPozadavek);
}

int tStahovaniWmsQt::OdstranCacheServeru(const QString& aServer) {
    int n = 0;
    QDirIterator i(fSlozka(), {QStringLiteral("*") + QLatin1String(kServer)}, QDir::Files, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString s = i.next();
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly) || QString::fromUtf8(f.readAll()) != aServer) continue;
        f.close();
        const QString zaklad = s.chopped(int(strlen(kServer)));
        if (QFile::remove(zaklad + QLatin1String(kKoncovka))) ++n;
        QFile::remove(s);
    }
    const QStringList klice = fPamet.keys();
    for (const QString& k : klice)
        if (k.startsWith(aServer)) fPamet.remove(k);
    return n;
}

QImage tStahovaniWmsQt::DejPolozku(const QString& aKlic) {
    // The cache still owns this image and may drop it at a later insert, so a copy is returned.
    const QImage* i = fPamet.object(aKlic);
    return i ? *i : QImage();
}

void tStahovaniWmsQt::ZkusPridatPolozku(const QString& aKlic, const QImage& aObrazek) {
    // A 256 x 256 tile of 4 bytes a pixel costs 256, so 256 of them fit; the least cost is 1. The
    // cache owns the new image.
    fPamet.insert(aKlic, new QImage(aObrazek), int(std::max<qsizetype>(aObrazek.sizeInBytes() / 1024, 1)));
}
