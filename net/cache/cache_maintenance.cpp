/*
 * Decides on each call which cache clean-ups are due, starts them and keeps the time of each
 * completed one in an ini file. ProvedUdrzbu starts a worker thread, whose end is posted to the
 * main thread and lands in VyridKonec. A completed run goes on to ZaznamenejUklid, which writes
 * the time and has NactiPristiUklid work out the next one from the file. The per-cache state in
 * fStav has no lock, so worker threads leave it alone and only post.
 */
#include "net/cache/cache_maintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <stdexcept>
#include <optional>

#include "core/atomic_save.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "net/cache/cache_cleanup_thread.h"
#include "net/cache/http_cache_cleanup.h"
#include "net/cache/thumbnail_cache.h"
#include "platform/clock.h"
#include "platform/main_thread_dispatcher.h"

namespace {

constexpr std::array kCache = {tCacheUdrzby::Http, tCacheUdrzby::Obrazky, tCacheUdrzby::Snimky};
const QString kKlic = QStringLiteral("MinulyUklid");
/// Thumbnails and snapshots older than two years go.
constexpr int32_t kStariMiniaturDni = 730;
constexpr qint64 kNejvetsiIni = 1 << 20;

/// The download cache's own clean-up run on the schedule's thread.
class tUklidHttpCache final : public tUklidCacheVlakno {
public:
    tUklidHttpCache(const QString& aSlozka, int32_t aVelikostMB, int32_t aMaxStariDni)
        : fUklid(aSlozka, aVelikostMB, aMaxStariDni) {}
    // Has to stop here: by the time the base destructor runs, fUklid is gone and the call would
    // reach the base's empty PriUkonceni.
    ~tUklidHttpCache() override { StopAndWait(); }

protected:
    // A normal return counts as completed in the base class, so a partial run is turned into an
    // exception, which the base swallows.
    void Execute() override {
        fUklid.Execute();
        if (!fUklid.VseHotovo()) throw std::runtime_error("the download cache's clean-up did not complete");
    }
    // fUklid does not see the thread's Terminated(), so the stop request is handed to it directly.
    void PriUkonceni() override { fUklid.Ukonci(); }

private:
    tHttpCacheUklid fUklid;
};

}  // namespace

QString NazevSlozkyCache(tCacheUdrzby aCache) {
    switch (aCache) {
        case tCacheUdrzby::Http: return QStringLiteral("Http-c");
        case tCacheUdrzby::Obrazky: return QStringLiteral("Img-c");
        case tCacheUdrzby::Snimky: return QStringLiteral("Snimky-c");
    }
    return {};
}

QString SekceCache(tCacheUdrzby aCache) {
    switch (aCache) {
        case tCacheUdrzby::Http: return QStringLiteral("Http");
        case tCacheUdrzby::Obrazky: return QStringLiteral("ObrazkyCache");
        case tCacheUdrzby::Snimky: return QStringLiteral("ModelStromuSnimkyCache");
    }
    return {};
}

// The text carries whole seconds and no zone offset, so CasZIni reads it back as local time.
QString CasProIni(const QDateTime& aCas) { return aCas.toLocalTime().toString(Qt::ISODate); }

// Each format is tried only while the earlier ones have failed, with ISO first because CasProIni
// writes it.
QDateTime CasZIni(const QString& aText) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) return {};
    QDateTime c = QDateTime::fromString(t, Qt::ISODate);
    if (!c.isValid()) c = QLocale::system().toDateTime(t, QLocale::ShortFormat);
    if (!c.isValid()) c = QLocale::system().toDateTime(t, QLocale::LongFormat);
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm"})
        if (!c.isValid()) c = QDateTime::fromString(t, QLatin1String(f));
    return c;
}

QByteArray NastavHodnotuIni(const QByteArray& aText, const QString& aSekce, const QString& aKlic,
                            const QString& aHodnota) {
    QStringList radky = QString::fromUtf8(aText).split(QLatin1Char('\n'));
    // Text ending in a newline splits into a last empty piece; without dropping it, each save
    // would add a blank line. Empty text becomes an empty list.
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    const QString nova = aKlic + QLatin1Char('=') + aHodnota;
    int sekce = -1, konecSekce = int(radky.size());
    for (int i = 0; i < radky.size(); ++i) {
        const QString r = radky[i].trimmed();
        if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
            // The first header after the matching section closes it, so a second section of the
            // same name is not searched.
            if (sekce >= 0) {
                konecSekce = i;
                break;
            }
            if (r.mid(1, r.size() - 2).trimmed().compare(aSekce, Qt::CaseInsensitive) == 0) sekce = i;
            continue;
        }
        if (sekce < 0) continue;
        const qsizetype rovna = r.indexOf(QLatin1Char('='));
        // The first match is replaced as a whole line. A line such as "; MinulyUklid=x" does not
        // match, since its left part includes the semicolon.
        if (rovna > 0 && r.left(rovna).trimmed().compare(aKlic, Qt::CaseInsensitive) == 0) {
            radky[i] = nova;
            return (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        }
    }
    if (sekce < 0) {
        if (!radky.isEmpty() && !radky.last().trimmed().isEmpty()) radky << QString();
        radky << QLatin1Char('[') + aSekce + QLatin1Char(']') << nova;
    } else {
        // after the section's last non-empty line
        int kam = konecSekce;
        while (kam > sekce + 1 && radky[kam - 1].trimmed().isEmpty()) --kam;
        // For the lines "[Http]", "a=1", "" and "[X]" the section ends at 3, kam steps back to 2,
        // and the blank line stays in front of "[X]".
        radky.insert(kam, nova);
    }
    return (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

TdmUdrzba::TdmUdrzba(const iNastaveniUdrzby& aNastaveni)
    : fNastaveni(aNastaveni), fZiva(std::make_shared<TdmUdrzba*>(this)) {
    Init();
}

// The flag keeps ProvedUdrzbu from starting anything more. Each thread is joined before VyridKonec
// reads its final flags, and freed only after that.
TdmUdrzba::~TdmUdrzba() {
    fUkoncujeSe = true;
    *fZiva = nullptr;  // completions still queued find nobody
    for (tCacheUdrzby c : kCache) {
        tStav& s = fStav[size_t(c)];
        if (!s.Uklid) continue;
        try {
            s.Uklid->StopAndWait();
            VyridKonec(c);  // one that completed before the stop counts
        } catch (...) {
        }
        s.Uklid.reset();
    }
}

QString TdmUdrzba::SouborUdrzby() const {
    const QString data = fNastaveni.SlozkaDat();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Udrzba.ini"));
}

void TdmUdrzba::Init() {
    for (tCacheUdrzby c : kCache) NactiPristiUklid(c);
}

// The next time is the later of the last clean-up plus its interval and the program start plus a
// delay. With a start at 8:00 and a 24-hour interval, a download cache cleaned yesterday at 10:00
// is due at 10:00, one cleaned two days ago at 8:05.
void TdmUdrzba::NactiPristiUklid(tCacheUdrzby aCache) {
    QDateTime minuly;
    const QString soubor = SouborUdrzby();
    // a file that cannot be read, one far larger than the three lines it
    // holds, or anything but a file there (a pipe) counts as never cleaned
    if (QFile f; !soubor.isEmpty() && OpenRegularFileForReading(f, soubor) && f.size() <= kNejvetsiIni)
        minuly = CasZIni(tIniFile::FromBytes(f.readAll()).ReadString(SekceCache(aCache), kKlic));
    const QDateTime start = fNastaveni.ProgramSpusten();
    const QDateTime nejdrive = start.addSecs(aCache == tCacheUdrzby::Snimky ? 6 * 60 : 5 * 60);
    QDateTime dalsi;
    if (minuly.isValid()) {
        // The hours are widened to 64 bits first, as 600 hours in milliseconds already exceed a
        // 32-bit integer.
        if (aCache == tCacheUdrzby::Http)
            dalsi = minuly.addMSecs(int64_t(fNastaveni.HttpCacheIntervalUkliduHodiny()) * 3600 * 1000);
        else
            dalsi = minuly.addDays(14);
    }
    fStav[size_t(aCache)].PristiUklid = dalsi.isValid() && dalsi > nejdrive ? dalsi : nejdrive;
}

void TdmUdrzba::ZaznamenejUklid(tCacheUdrzby aCache) {
    const QString soubor = SouborUdrzby();
    if (!soubor.isEmpty()) {
        try {
            QByteArray text;
            // A missing file leaves the text empty, and the save then creates one with just this
            // section.
            if (QFile f; OpenRegularFileForReading(f, soubor) && f.size() <= kNejvetsiIni) text = f.readAll();
            SaveFileAtomically(soubor, NastavHodnotuIni(text, SekceCache(aCache), kKlic, CasProIni(Now())), tZaloha::Bez);
        } catch (const std::exception&) {
            // not written: the next time is read from what the file holds
        }
    }
    NactiPristiUklid(aCache);
}

// Reached from the posted completion, the next ProvedUdrzbu and the destructor; Vyrizeno lets only
// the first of them record. A late completion that meets a newer, still running thread does
// nothing.
void TdmUdrzba::VyridKonec(tCacheUdrzby aCache) {
    tStav& s = fStav[size_t(aCache)];
    if (!s.Uklid || s.Vyrizeno || !s.Uklid->Ukonceno()) return;
    s.Vyrizeno = true;
    if (s.Uklid->VseHotovo()) ZaznamenejUklid(aCache);
}

std::unique_ptr<tUklidCacheVlakno> TdmUdrzba::VytvorUklid(tCacheUdrzby aCache, const QString& aSlozka) {
    switch (aCache) {
        case tCacheUdrzby::Http:
            // The limits are read at creation, so changed settings apply from the next clean-up.
            return std::make_unique<tUklidHttpCache>(aSlozka, fNastaveni.HttpCacheVelikostMB(), fNastaveni.HttpCacheMaxStariDni());
        case tCacheUdrzby::Obrazky: return std::make_unique<tMaleObrazkyCacheUklid>(aSlozka, kStariMiniaturDni, false);
        case tCacheUdrzby::Snimky: return std::make_unique<tMaleObrazkyCacheUklid>(aSlozka, kStariMiniaturDni, true);
    }
    return nullptr;
}

void TdmUdrzba::ProvedUdrzbu(bool aProvestIhned) {
    const QString data = fNastaveni.SlozkaDat();
    if (data.isEmpty() || fUkoncujeSe) return;
    std::optional<bool> naBaterii;  // asked once, and only when needed
    const auto baterie = [&] {
        if (!naBaterii) naBaterii = fNastaveni.NaBaterii();
        return *naBaterii;
    };
    for (tCacheUdrzby c : kCache) {
        tStav& s = fStav[size_t(c)];
        // Done before the due test, because recording moves PristiUklid and freeing the slot lets
        // the same pass start a new run.
        if (s.Uklid && s.Uklid->Ukonceno()) {
            VyridKonec(c);
            s.Uklid.reset();
        }
        if (s.Uklid) continue;
        bool spustit = aProvestIhned;
        if (!spustit && Now() > s.PristiUklid)
            spustit = c == tCacheUdrzby::Http ? fNastaveni.HttpCacheUklidPriPraciNaBaterii() || !baterie() : !baterie();
        if (!spustit) continue;
        const QString slozka = QDir(data).filePath(NazevSlozkyCache(c));
        if (!QFileInfo(slozka).isDir()) {
            // Recorded like a completed run, so a missing folder is not looked for again until the
            // next interval has passed.
            ZaznamenejUklid(c);  // nothing to clean
            continue;
        }
        std::unique_ptr<tUklidCacheVlakno> uklid = VytvorUklid(c, slozka);
        if (!uklid) continue;
        // Cleared before the start, or the new thread's end would be taken as already handled.
        s.Vyrizeno = false;
        s.Uklid = std::move(uklid);
        std::weak_ptr<TdmUdrzba*> ziva = fZiva;
        try {
            // The callback runs on the worker thread and may outlive the module, so it carries a
            // weak pointer and checks it on the main thread.
            s.Uklid->Spust([ziva, c] {
                PostToMainThread([ziva, c] {
                    if (const auto z = ziva.lock(); z && *z) (*z)->VyridKonec(c);
                });
            });
        } catch (...) {
            // An emptied slot lets a later call try again; the caches after this one are not
            // visited in this pass.
            s.Uklid.reset();
            throw;
        }
    }
}
