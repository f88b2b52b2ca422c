#pragma once
// The clean-up of the HTTP cache folder on a thread of its own at a lower
// priority: it adds up the cached files by their age in whole days, picks
// the age beyond which files go (the maximum age, or a younger one when the
// newest files alone pass the size limit), deletes the older files and
// removes server folders left empty. The maintenance schedule decides when
// it runs and on which limits, polls Ukonceno and frees it afterwards.
//
// Every age is measured from Dnesek, the moment the object was made, so an
// entry written after that is never deleted by it.
#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <shared_mutex>
#include <thread>
#include <vector>

class tHttpCacheUklid {
public:
    /// Folder levels below the cache folder that are scanned and cleaned.
    static constexpr int kHloubka = 16;

    /// Made suspended: Dnesek is now; the size limit is clamped to
    /// 1..100000 MB (of 1,000,000 bytes) and the maximum age to -1..3650 days.
    tHttpCacheUklid(const QString& aSlozka, int32_t aVelikostMB, int32_t aMaxStariDni);
    /// Asks the thread to end and waits for it.
    ~tHttpCacheUklid();
    tHttpCacheUklid(const tHttpCacheUklid&) = delete;
    tHttpCacheUklid& operator=(const tHttpCacheUklid&) = delete;

    /// Starts the thread (once), below normal priority when asked.
    void Spust(bool aNizsiPriorita = true);
    /// Asks the clean-up to stop between two entries (the program's exit);
    /// VseHotovo then stays false.
    void Ukonci();
    /// Waits until the thread has ended.
    void Pockej();
    /// The clean-up itself, on the calling thread (the thread runs it).
    void Execute();

    /// The work has ended, complete or not. Any thread.
    bool Ukonceno() const;
    /// The clean-up ran to its end. Any thread.
    bool VseHotovo() const;

    const QDateTime Dnesek;
    int32_t VelikostMB() const { return fVelikostMB; }
    int32_t MaxStariDni() const { return fMaxStariDni; }
    /// Bytes by age in whole days after the scan (index 0 the youngest).
    const std::vector<int64_t>& VelikostiDleStari() const { return fVelikostiDleStari; }

    // The steps of Execute, open to the tests.
    void VynulujVelikosti();
    void SectiVelikosti(const QString& aSlozka, int aHloubka);
    QDateTime DejHraniciStari() const;
    bool SmazStarsi(const QString& aSlozka, int aHloubka, const QDateTime& aHranice, bool aMuzeSmazatSebe);

private:
    bool MaSkoncit() const { return fKonec.load(std::memory_order_relaxed); }

    QString fSlozka;
    int32_t fVelikostMB = 0;
    int32_t fMaxStariDni = 0;
    mutable std::shared_mutex Zamek;
    bool fVseHotovo = false;
    bool fUkonceno = false;
    std::atomic<bool> fKonec{false};
    std::vector<int64_t> fVelikostiDleStari;
    std::thread fVlakno;
};
