#include "net/cache/http_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <thread>

#include "core/byte_utils.h"
#include "core/file_utils.h"
#include "core/work_progress.h"
#include "net/cache/http_cache_queues.h"
#include "platform/clock.h"
#include "platform/main_thread_wait.h"

namespace {

constexpr char kPodpis[4] = {'H', 'T', 'P', 0x1A};
constexpr qint64 kHlavickaSouboru = 10;
constexpr double kMsZaDen = 86400000.0;

tHttpCache* gProgramova = nullptr;

/// Age of the file in days by its last-write time (negative for a file from
/// the clock's future); nullopt when it does not exist.
std::optional<double> StariSouboru(const QString& aSoubor) {
    const QFileInfo info(aSoubor);
    if (!info.exists() || !info.isFile()) return std::nullopt;
    return double(info.lastModified().msecsTo(Now())) / kMsZaDen;
}

bool CtiInt32(QFile& f, int32_t& aHodnota) {
    char b[4];
    if (f.read(b, 4) != 4) return false;
    aHodnota = qFromLittleEndian<int32_t>(b);
    return true;
}

void PisInt32(QByteArray& aCil, int32_t aHodnota) {
    char b[4];
    qToLittleEndian<int32_t>(aHodnota, b);
    aCil.append(b, 4);
}

}  // namespace

namespace {

/// Reads an entry file up to its data: the URL and header texts (skipped
/// where no place is given) and the length of the data, which is checked
/// against the bytes left. Every length is checked so before it is read; a
/// length of 0 or below is an empty text. Nothing for a foreign or cut file.
std::optional<int32_t> CtiZacatekPolozky(QFile& f, int16_t& aVerze, QByteArray* aUrl, QByteArray* aHlavicky) {
    const qint64 velikost = f.size();
    char hlavicka[kHlavickaSouboru];
    if (f.read(hlavicka, kHlavickaSouboru) != kHlavickaSouboru || memcmp(hlavicka, kPodpis, 4) != 0)
        return std::nullopt;
    aVerze = qFromLittleEndian<int16_t>(hlavicka + 4);
    const auto zbyva = [&] { return velikost - f.pos(); };
    const auto ctiText = [&](QByteArray* aBajty) {
        int32_t delka = 0;
        if (!CtiInt32(f, delka) || delka > zbyva()) return false;
        if (delka <= 0) {
            if (aBajty) aBajty->clear();
            return true;
        }
        if (!aBajty) return f.seek(f.pos() + delka);
        *aBajty = f.read(delka);
        return aBajty->size() == delka;
    };
    if (!ctiText(aUrl) || !ctiText(aHlavicky)) return std::nullopt;
    int32_t ld = 0;
    if (!CtiInt32(f, ld) || ld > zbyva() || ld < 0) return std::nullopt;
    return ld;
}

/// The file holds a whole entry by its lengths (its data is not read).
bool PolozkaCela(const QString& aSoubor) {
    QFile f;
    int16_t verze = 0;
    return OpenRegularFileForReading(f, aSoubor) && CtiZacatekPolozky(f, verze, nullptr, nullptr).has_value();
}

}  // namespace

std::optional<tHttpProxy> ProxyZNastaveni(const QString& aServer, const QString& aPort, const QString& aUzivatel,
                                          const QString& aHeslo) {
    if (aServer.trimmed().isEmpty()) return std::nullopt;
    bool cislo = false;
    const int port = aPort.trimmed().toInt(&cislo);
    return tHttpProxy{aServer.trimmed(), cislo ? port : 3128, aUzivatel, aHeslo};
}

tHttpCache::tHttpCache(const QString& aSlozkaSCache) {
    fHlavniSlozka = QDir::fromNativeSeparators(aSlozkaSCache);
    if (!fHlavniSlozka.endsWith(QLatin1Char('/'))) fHlavniSlozka += QLatin1Char('/');
    QDir().mkpath(fHlavniSlozka);
    fFrontaServery = std::make_unique<tHttpCacheFrontaServery>(*this);
}

tHttpCache::~tHttpCache() {
    fKonec.request_stop();
    fFrontaServery.reset();
}

void tHttpCache::NastavVolbyStahovani(std::function<tHttpOptions()> aVolby) { fVolby = std::move(aVolby); }

tHttpOptions tHttpCache::VolbyStahovani() const { return fVolby ? fVolby() : tHttpOptions{}; }

void tHttpCache::NastavKontroluOdpovedi(tKontrolaOdpovedi aKontrola) {
    fKontrola = aKontrola ? std::make_shared<const tKontrolaOdpovedi>(std::move(aKontrola)) : nullptr;
}

void tHttpCache::CestyNaPolozkuCache(const QString& aServer, const QString& aPozadavek, QString& aSlozka,
                                     QString& aSoubor) {
    aSlozka = DigestToGroupedHex(Sha1OfBytes(aServer.toUtf8()));
    aSoubor = DigestToGroupedHex(Sha1OfBytes(aPozadavek.toUtf8())) + QStringLiteral(".dat");
}

QString tHttpCache::CestaKPolozce(const QString& aServer, const QString& aPozadavek) const {
    QString slozka, soubor;
    CestyNaPolozkuCache(aServer, aPozadavek, slozka, soubor);
    return fHlavniSlozka + slozka + QLatin1Char('/') + soubor;
}

bool tHttpCache::StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aVystupData,
                              tHttpCacheZdroj aZdroj, double aPlatnostCacheOnline, double aPlatnostCacheOffline,
                              iPrubehPrace* aPrubeh) {
    aVystupData.clear();
    fFrontaServery->OdstranZpracovaneServery();
    fFrontaServery->PockejNaPozadavek(aServer, aPozadavek);

    const QString cesta = CestaKPolozce(aServer, aPozadavek);
    if (aZdroj == tHttpCacheZdroj::HttpcAutomaticky) OdstranPrestarlySouborCache(cesta, aPlatnostCacheOnline);
    else if (aZdroj == tHttpCacheZdroj::HttpcJenCache) OdstranPrestarlySouborCache(cesta, aPlatnostCacheOffline);

    if (std::optional<QByteArray> drzena = VezmiNeulozena(cesta)) {
        aVystupData = std::move(*drzena);
        return true;
    }
    QString url;
    if (QFileInfo::exists(cesta) && NactiPolozkuCache(cesta, url, nullptr, &aVystupData)) return true;
    if (aZdroj != tHttpCacheZdroj::HttpcAutomaticky) return false;

    QByteArray data;
    if (!StahniNaPozadi(aServer + aPozadavek, data, aPrubeh)) return false;
    aVystupData = data;
    PrevezmiStazenaDataDoCache(aServer, aPozadavek, &data);
    return true;
}

bool tHttpCache::StahniNaPozadi(const QString& aUrl, QByteArray& aData, iPrubehPrace* aPrubeh) {
    // The download runs on a thread of its own while the main thread waits,
    // so the windows repaint meanwhile; the client's time-outs end it, and the
    // wait has its own limit above them in case they do not.
    struct tBeh {
        std::atomic<bool> Hotovo{false};
        bool Uspech = false;
        QByteArray Data;
        tMainThreadWake Budik;
        std::stop_source Stop;
    };
    auto beh = std::make_shared<tBeh>();
    const tStahovani jak = PripravStahovani();
    const tHttpOptions& volby = jak.Volby;
    std::thread vlakno([this, beh, aUrl, jak] {
        beh->Uspech = StahniUrlDoStreamu(aUrl, beh->Data, jak, beh->Stop.get_token());
        beh->Hotovo = true;
        beh->Budik.Ring();
    });
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(volby.ConnectTimeout + volby.TotalTimeout) +
                       std::chrono::seconds(5);
    const auto hotovo = [&] { return beh->Hotovo.load(); };
    // With progress, in steps told to it: a stop asked for there ends the
    // transfer at once.
    const tKonecCekani konec = WaitOnMainThreadInSteps(hotovo, limit, &beh->Budik, PokracovaniCekani(aPrubeh));
    if (konec != tKonecCekani::Hotovo) beh->Stop.request_stop();
    vlakno.join();
    if (konec == tKonecCekani::Zastaveno) return false;
    if (!beh->Uspech) return false;
    aData = std::move(beh->Data);
    return true;
}

bool tHttpCache::StahovaniProbiha(const QString& aServer, const QString& aPozadavek,
                                  std::chrono::milliseconds aNejdele) {
    return !fFrontaServery->PockejNaPozadavek(aServer, aPozadavek, aNejdele);
}

void tHttpCache::ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tHttpCacheZdroj aZdroj,
                                       double aPlatnostCacheOnline, double aPlatnostCacheOffline) {
    Q_UNUSED(aPlatnostCacheOffline);  // a prefetch only ever asks for the online validity
    if (aZdroj != tHttpCacheZdroj::HttpcAutomaticky) return;
    const QString cesta = CestaKPolozce(aServer, aPozadavek);
    OdstranPrestarlySouborCache(cesta, aPlatnostCacheOnline);
    // An entry another program cut short or wrote over is no entry: its
    // download is queued and writes over it, so the drawing that follows
    // finds the file instead of a miss it would take for a failed server.
    const bool drzena =
        std::any_of(fNeulozene.begin(), fNeulozene.end(), [&](const auto& n) { return n.first == cesta; });
    if (!drzena && (!QFileInfo::exists(cesta) || !PolozkaCela(cesta)))
        fFrontaServery->PridejDoFronty(aServer, aPozadavek);
}

void tHttpCache::OdstranCacheServeru(const QString& aServer, int32_t& PocetOdstranenych) {
    PocetOdstranenych = 0;
    QString slozka, soubor;
    CestyNaPolozkuCache(aServer, QString(), slozka, soubor);
    if (slozka.isEmpty() || fHlavniSlozka.size() < 4) return;
    const QString cesta = fHlavniSlozka + slozka + QLatin1Char('/');
    std::erase_if(fNeulozene, [&](const auto& n) { return n.first.startsWith(cesta); });
    fNeulozeneBajtu = 0;
    for (const auto& n : fNeulozene) fNeulozeneBajtu += n.second.size();
    // A server folder that is a link leads out of the cache: what lies behind
    // it (the data folder, say) holds no entries of the server.
    if (QFileInfo(fHlavniSlozka + slozka).isSymLink()) return;
    const QDir dir(fHlavniSlozka + slozka);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.suffix().toUpper() == QLatin1String("DAT") && QFile::remove(f.absoluteFilePath())) ++PocetOdstranenych;
}

void tHttpCache::OdstranPolozkuCache(const QString& aServer, const QString& aPozadavek) {
    const QString cesta = CestaKPolozce(aServer, aPozadavek);
    VezmiNeulozena(cesta);
    QFile::remove(cesta);
}

std::optional<QByteArray> tHttpCache::VezmiNeulozena(const QString& aCesta) {
    const auto it =
        std::find_if(fNeulozene.begin(), fNeulozene.end(), [&](const auto& n) { return n.first == aCesta; });
    if (it == fNeulozene.end()) return std::nullopt;
    QByteArray data = std::move(it->second);
    fNeulozeneBajtu -= data.size();
    fNeulozene.erase(it);
    return data;
}

void tHttpCache::PrevezmiStazenaDataDoCache(const QString& aServer, const QString& aPozadavek, const QByteArray* aData) {
    if (!aData) return;
    QString slozka, soubor;
    CestyNaPolozkuCache(aServer, aPozadavek, slozka, soubor);
    const QString cesta = fHlavniSlozka + slozka + QLatin1Char('/') + soubor;
    VezmiNeulozena(cesta);  // an older download of the request is outdated
    QDir().mkpath(fHlavniSlozka + slozka);
    if (UlozPolozkuCache(cesta, aServer + aPozadavek, nullptr, aData) || aData->size() > kNejviceNeulozenych) return;
    // The disk had no room (or the folder takes no files): the bytes wait in
    // memory for the fetch that follows the prefetch, which would otherwise
    // find no entry and take the server for failed.
    while (!fNeulozene.empty() && fNeulozeneBajtu + aData->size() > kNejviceNeulozenych) {
        fNeulozeneBajtu -= fNeulozene.front().second.size();
        fNeulozene.pop_front();
    }
    fNeulozene.emplace_back(cesta, *aData);
    fNeulozeneBajtu += aData->size();
}

void tHttpCache::OdstranPrestarlySouborCache(const QString& aSouborSCestou, double aOdstranitStarsiNezDni) {
    const auto stari = StariSouboru(aSouborSCestou);
    if (stari && *stari > aOdstranitStarsiNezDni) QFile::remove(aSouborSCestou);
}

bool tHttpCache::NactiPolozkuCache(const QString& aSoubor, QString& aUrl, QStringList* aHlavicka, QByteArray* aVystup) {
    aUrl.clear();
    // whatever else lies at the place (a pipe, a folder) is a miss
    QFile f;
    if (!OpenRegularFileForReading(f, aSoubor)) return false;
    int16_t verze = 0;
    QByteArray url, hlavicky;
    const std::optional<int32_t> delka = CtiZacatekPolozky(f, verze, &url, &hlavicky);
    if (!delka || !aVystup) return false;
    const int32_t ld = *delka;
    if (verze < kVerzeSUrl) {  // older entries carry no texts worth reading
        url.clear();
        hlavicky.clear();
    }
    if (ld == 0) {
        const QDateTime cas = QFileInfo(aSoubor).lastModified();
        if (!cas.isValid()) return false;
        f.close();
        if (double(cas.msecsTo(Now())) / kMsZaDen > kPlatnostPrazdne) {
            QFile::remove(aSoubor);
            return false;
        }
        aVystup->clear();
    } else {
        QByteArray data = f.read(ld);
        if (data.size() != ld) return false;
        *aVystup = std::move(data);
    }
    aUrl = QString::fromUtf8(url);
    if (aHlavicka) *aHlavicka = hlavicky.isEmpty() ? QStringList() : QString::fromUtf8(hlavicky).split(QStringLiteral("\r\n"));
    return true;
}

bool tHttpCache::UlozPolozkuCache(const QString& aSoubor, const QString& aUrl, const QStringList* aHlavicka,
                                  const QByteArray* aData) {
    QByteArray b(kPodpis, 4);
    char verze[2];
    qToLittleEndian<int16_t>(kVerze, verze);
    b.append(verze, 2);
    PisInt32(b, 0);
    const QByteArray url = aUrl.toUtf8();
    PisInt32(b, int32_t(url.size()));
    b += url;
    const QByteArray hlavicka = aHlavicka ? aHlavicka->join(QStringLiteral("\r\n")).toUtf8() : QByteArray();
    PisInt32(b, int32_t(hlavicka.size()));
    b += hlavicka;
    const qsizetype ld = aData ? aData->size() : 0;
    if (ld > INT32_MAX - b.size() - 4) return false;
    PisInt32(b, int32_t(ld));
    // The entry is written beside its place and put there whole: a reader (or
    // the clean-up) never meets half an entry, and a failed write leaves none.
    // A full disk takes part of a write without an error, so the file's own
    // length decides: a cut entry is never put in place.
    QSaveFile f(aSoubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (f.write(b) != b.size()) return false;
    if (ld > 0 && f.write(*aData) != ld) return false;
    if (f.size() != b.size() + ld) return false;
    return f.commit();
}

void tHttpCache::NastavNejvetsiOdpoved(tNejvetsiOdpoved aNejvetsi) {
    fNejvetsi = aNejvetsi ? std::make_shared<const tNejvetsiOdpoved>(std::move(aNejvetsi)) : nullptr;
}

tHttpCache::tStahovani tHttpCache::PripravStahovani() const { return {VolbyStahovani(), fKontrola, fNejvetsi}; }

bool tHttpCache::StahniUrlDoStreamu(const QString& aUrl, QByteArray& aData, const tStahovani& aJak,
                                    std::stop_token aStop) const {
    aData.clear();
    // The caller's stop and the cache's end both end the transfer.
    std::stop_source stop;
    std::stop_callback odVolajiciho(aStop, [&stop] { stop.request_stop(); });
    std::stop_callback odKonce(fKonec.get_token(), [&stop] { stop.request_stop(); });
    tHttpRequest r;
    r.Url = aUrl;
    r.Options = aJak.Volby;
    r.Options.Stop = stop.get_token();
    if (aJak.Nejvetsi && *aJak.Nejvetsi)
        if (const qint64 nejvetsi = (*aJak.Nejvetsi)(aUrl); nejvetsi > 0)
            r.Options.MaxBodyBytes = std::min(r.Options.MaxBodyBytes, nejvetsi);
    tHttpResponse odpoved = HttpClient().Send(r);
    if (!odpoved.IsSuccess()) return false;
    if (aJak.Kontrola && *aJak.Kontrola && !(*aJak.Kontrola)(aUrl, odpoved)) return false;
    aData = std::move(odpoved.Body);
    return true;
}

tHttpCache* HttpCacheProgramu() { return gProgramova; }
void NastavHttpCacheProgramu(tHttpCache* aCache) { gProgramova = aCache; }
