/*
 * Walks the cache folder twice: the first pass adds file sizes into a table by age, the second
 * deletes what is older than a cutoff worked out from that table. Execute checks the stop flag
 * before each step and both passes check it at each entry. Zamek guards the two result flags but
 * not the size table, which is steady only once the thread has ended.
 */
#include "net/cache/http_cache_cleanup.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/clock.h"

namespace {

constexpr double kMsZaDenUklidu = 86400000.0;
/// An emptied server folder stays until it is this old (days), so a folder
/// that a fetch has just made is not taken from under it.
constexpr double kStariPrazdneSlozky = 0.1;

QFileInfoList Polozky(const QString& aSlozka) {
    return QDir(aSlozka).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

tHttpCacheUklid::tHttpCacheUklid(const QString& aSlozka, int32_t aVelikostMB, int32_t aMaxStariDni)
    : Dnesek(Now()),
      fSlozka(aSlozka),
      fVelikostMB(std::clamp<int32_t>(aVelikostMB, 1, 100000)),
      fMaxStariDni(std::clamp<int32_t>(aMaxStariDni, -1, 3650)) {}

tHttpCacheUklid::~tHttpCacheUklid() {
    Ukonci();
    Pockej();
}

void tHttpCacheUklid::Spust(bool aNizsiPriorita) {
    // A thread that has ended stays joinable until Pockej joins it, so until then a second call
    // does nothing.
    if (fVlakno.joinable()) return;
    fVlakno = std::thread([this, aNizsiPriorita] {
        // Linux gives each thread its own nice value.
        if (aNizsiPriorita) setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
        Execute();
    });
}

void tHttpCacheUklid::Ukonci() { fKonec = true; }

void tHttpCacheUklid::Pockej() {
    if (fVlakno.joinable()) fVlakno.join();
}

bool tHttpCacheUklid::Ukonceno() const {
    std::shared_lock lock(Zamek);
    return fUkonceno;
}

bool tHttpCacheUklid::VseHotovo() const {
    std::shared_lock lock(Zamek);
    return fVseHotovo;
}

void tHttpCacheUklid::Execute() {
    try {
        if (!MaSkoncit()) VynulujVelikosti();
        if (!MaSkoncit()) SectiVelikosti(fSlozka, kHloubka);
        QDateTime hranice;
        if (!MaSkoncit()) hranice = DejHraniciStari();
        if (!MaSkoncit()) SmazStarsi(fSlozka, kHloubka, hranice, false);
        if (!MaSkoncit()) {
            std::unique_lock lock(Zamek);
            fVseHotovo = true;
        }
    } catch (...) {
        // a failed clean-up is tried again at the next maintenance
    }
    // Reached after success, stop and exception alike, and after fVseHotovo is settled, so a
    // poller that sees Ukonceno reads a final VseHotovo.
    std::unique_lock lock(Zamek);
    fUkonceno = true;
}

void tHttpCacheUklid::VynulujVelikosti() { fVelikostiDleStari.assign(size_t(std::max(fMaxStariDni, 1)), 0); }

void tHttpCacheUklid::SectiVelikosti(const QString& aSlozka, int aHloubka) {
    const int64_t posledni = int64_t(fVelikostiDleStari.size()) - 1;
    if (posledni < 0) return;
    for (const QFileInfo& f : Polozky(aSlozka)) {
        if (MaSkoncit()) return;
        if (f.isDir() && !f.isSymLink()) {
            if (aHloubka > 0) SectiVelikosti(f.absoluteFilePath(), aHloubka - 1);
        } else if (f.isFile() && !f.isSymLink()) {
            // a link holds none of the cache's bytes (its target may be any
            // file of the disk, however large)
            // a half to the even day, as the rest of the program rounds
            const double dni = double(f.lastModified().msecsTo(Dnesek)) / kMsZaDenUklidu;
            // 36 hours are 1.5 days and count as 2, 60 hours are 2.5 and also count as 2. A file
            // time after Dnesek falls to 0, and anything older than the table goes into its last
            // slot.
            const int64_t stari = std::clamp<int64_t>(int64_t(std::nearbyint(dni)), 0, posledni);
            fVelikostiDleStari[size_t(stari)] += f.size();
        }
    }
}

// With a limit of 100 MB and 60, 30 and 20 MB at ages 0, 1 and 2, the sum passes the limit at i =
// 2, so the cutoff is two days before Dnesek. If all fits and the maximum age is 30, i ends at 30.
// A maximum of -1 stops at i = 0, which makes every file older than Dnesek go.
QDateTime tHttpCacheUklid::DejHraniciStari() const {
    const int64_t limit = int64_t(fVelikostMB) * 1000000;
    int64_t soucet = 0;
    int64_t i = 0;
    for (;;) {
        if (i > int64_t(fVelikostiDleStari.size()) - 1 || i > fMaxStariDni) break;
        soucet += fVelikostiDleStari[size_t(i)];
        if (soucet > limit) break;
        ++i;
    }
    return Dnesek.addMSecs(-i * int64_t(kMsZaDenUklidu));
}

bool tHttpCacheUklid::SmazStarsi(const QString& aSlozka, int aHloubka, const QDateTime& aHranice,
                                 bool aMuzeSmazatSebe) {
    bool prazdna = true;
    for (const QFileInfo& f : Polozky(aSlozka)) {
        if (MaSkoncit()) {
            prazdna = false;
            break;
        }
        if (f.isDir() && !f.isSymLink()) {
            if (aHloubka <= 0) {
                prazdna = false;
                continue;
            }
            // Taken before the recursion, because deleting entries renews the folder's own
            // modification time.
            const bool stara = double(f.lastModified().msecsTo(Now())) / kMsZaDenUklidu > kStariPrazdneSlozky;
            if (!SmazStarsi(f.absoluteFilePath(), aHloubka - 1, aHranice, stara)) prazdna = false;
        } else if (f.lastModified() < aHranice) {
            // A file that somebody else removed first counts as gone, so it does not keep the
            // folder.
            if (!QFile::remove(f.absoluteFilePath()) && QFileInfo::exists(f.absoluteFilePath())) prazdna = false;
        } else {
            prazdna = false;
        }
    }
    // rmdir refuses a folder that is not empty, so a file added since the listing survives; the
    // false result then keeps the parent too.
    return aMuzeSmazatSebe && prazdna && QDir().rmdir(aSlozka);
}
