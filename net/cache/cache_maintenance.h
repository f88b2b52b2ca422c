#pragma once
// When the three disk caches of the data folder are cleaned: the download
// cache "Http-c", the thumbnails "Img-c" and the tree snapshots "Snimky-c".
// The main window's maintenance timer asks every minute; a clean-up that is
// due starts on a thread of its own at a lower priority, not in the first
// minutes after the program's start and, by default, not on battery power.
// The time of each completed clean-up is kept in "Udrzba.ini" in the data
// folder. A clean-up that was stopped (the program's exit) or broken off by
// an error is not recorded, so it runs again at the next chance.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class tUklidCacheVlakno;

/// The caches, in the order they are looked after.
enum class tCacheUdrzby : uint8_t { Http = 0, Obrazky = 1, Snimky = 2 };

/// What the schedule reads of the program's configuration, folders and
/// computer, at each use; the program installs its own, tests a fake.
class iNastaveniUdrzby {
public:
    virtual ~iNastaveniUdrzby() = default;
    /// The data folder; empty: nothing is done.
    virtual QString SlozkaDat() const = 0;
    virtual int32_t HttpCacheVelikostMB() const = 0;
    virtual int32_t HttpCacheMaxStariDni() const = 0;
    virtual int32_t HttpCacheIntervalUkliduHodiny() const = 0;
    virtual bool HttpCacheUklidPriPraciNaBaterii() const = 0;
    /// The moment the program started.
    virtual QDateTime ProgramSpusten() const = 0;
    /// The computer runs on battery (no mains supply on line).
    virtual bool NaBaterii() const = 0;
};

/// The folder name of a cache ("Http-c", "Img-c", "Snimky-c").
QString NazevSlozkyCache(tCacheUdrzby aCache);
/// The section of a cache in "Udrzba.ini" ("Http", "ObrazkyCache", "ModelStromuSnimkyCache").
QString SekceCache(tCacheUdrzby aCache);

/// The text a time is kept as in "Udrzba.ini" (ISO 8601, local time).
QString CasProIni(const QDateTime& aCas);
/// A kept time back: ISO 8601, or the date and time as the user's locale or
/// the Czech convention writes them; an invalid time when none fits.
QDateTime CasZIni(const QString& aText);
/// The ini text with the key of the section set to the value; every other
/// line stays as it was (the section is appended when missing).
QByteArray NastavHodnotuIni(const QByteArray& aText, const QString& aSekce, const QString& aKlic,
                            const QString& aHodnota);

class TdmUdrzba {
public:
    /// The settings are not owned and outlive the module. Init runs here.
    explicit TdmUdrzba(const iNastaveniUdrzby& aNastaveni);
    /// Stops the running clean-ups, waits for them and frees them; a stopped
    /// one is not recorded as done.
    virtual ~TdmUdrzba();
    TdmUdrzba(const TdmUdrzba&) = delete;
    TdmUdrzba& operator=(const TdmUdrzba&) = delete;

    /// Reads the three next times from "Udrzba.ini" (at creation and after
    /// the settings dialog was confirmed).
    void Init();
    /// Frees the clean-ups that have finished and starts those that are due;
    /// with aProvestIhned every cache without a running clean-up starts,
    /// whatever the time and the power. The timer passes false, the settings
    /// dialog's "Spustit úklid dočasných souborů" true. A thread whose
    /// priority cannot be lowered is freed and the error raised.
    void ProvedUdrzbu(bool aProvestIhned);

    QDateTime PristiUklid(tCacheUdrzby aCache) const { return fStav[size_t(aCache)].PristiUklid; }
    /// A clean-up of the cache exists (running or finished, not yet freed).
    bool UklidExistuje(tCacheUdrzby aCache) const { return fStav[size_t(aCache)].Uklid != nullptr; }
    /// The file "Udrzba.ini" of the data folder (empty without one).
    QString SouborUdrzby() const;

protected:
    /// A new clean-up thread of the cache's folder, not started.
    virtual std::unique_ptr<tUklidCacheVlakno> VytvorUklid(tCacheUdrzby aCache, const QString& aSlozka);

private:
    struct tStav {
        std::unique_ptr<tUklidCacheVlakno> Uklid;
        bool Vyrizeno = false;  ///< its end has been looked at
        QDateTime PristiUklid;
    };

    void NactiPristiUklid(tCacheUdrzby aCache);
    /// Writes now as the last clean-up of the cache, then reads its next time.
    void ZaznamenejUklid(tCacheUdrzby aCache);
    /// The end of the cache's clean-up: recorded when it completed. Once per thread.
    void VyridKonec(tCacheUdrzby aCache);

    const iNastaveniUdrzby& fNastaveni;
    bool fUkoncujeSe = false;
    std::array<tStav, 3> fStav;
    /// Lets a completion posted by a thread find out that the module is gone.
    std::shared_ptr<TdmUdrzba*> fZiva;
};
