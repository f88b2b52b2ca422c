#pragma once
// Small thumbnails of picture files for a grid of pictures (the built-in
// picture chooser): made once per original, size and modification time,
// kept as ".bmp" files in "Img-c" under the data folder and in memory for
// the program run, so that the grid paints at once the next time. The
// clean-up thread that deletes old files from a cache folder ("Img-c" and
// the tree snapshots' "Snimky-c") is here too.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/cache/cache_cleanup_thread.h"

struct FIBITMAP;

/// Frees a FreeImage bitmap.
struct tFreeImageUvolneni {
    void operator()(FIBITMAP* b) const;
};
/// An owned FreeImage bitmap (empty: none).
using tFreeBitmap = std::unique_ptr<FIBITMAP, tFreeImageUvolneni>;

/// One thumbnail: an original at a requested size.
class tMalyObrazekCache {
public:
    tMalyObrazekCache(const QString& aPuvodniSoubor, int32_t aPozadovanaVelikost)
        : fPuvodniSoubor(aPuvodniSoubor), fPozadovanaVelikost(aPozadovanaVelikost) {}

    /// Ordinal comparison of the file with the original's path, then the
    /// size difference; the order the cache keeps.
    int Compare(const QString& aSoubor, int32_t aVelikost) const;
    /// The thumbnail, made or read on the first call (once per run, even when
    /// that fails); null when there is none.
    FIBITMAP* MalyObrazek();

    const QString& PuvodniSoubor() const { return fPuvodniSoubor; }
    int32_t PozadovanaVelikost() const { return fPozadovanaVelikost; }
    bool Inicializovan() const { return fInicializovan; }

    /// The thumbnail's file name: the SHA-1 of original path + "-" + the
    /// modification time's 8 bytes in hexadecimal + "-" + size, grouped by 5
    /// bytes; empty when the original has no modification time.
    static QString DejNazevMiniatury(const QString& aSoubor, int32_t aVelikost);
    /// Data folder + "Img-c/" + name + ".bmp"; empty without a name or a
    /// data folder.
    static QString DejCestuKMiniature(const QString& aSoubor, int32_t aVelikost);
    /// The modification time as the program's date-time number (days since
    /// 30 December 1899, local time, the time of day as the fraction).
    static double DatumJakoCislo(const QDateTime& aCas);

private:
    /// Loads the original, rescales it to the size (bicubic) and saves it.
    /// The thumbnail when it was made but could not be saved (a full disk, a
    /// folder that takes no files), else none.
    tFreeBitmap VytvorSoubor(const QString& aCesta) const;

    QString fPuvodniSoubor;
    int32_t fPozadovanaVelikost = 0;
    tFreeBitmap fMalyObrazek;
    bool fInicializovan = false;
};

/// Every thumbnail asked for during the run, sorted by path and size. Main
/// thread only; nothing is removed while the program runs.
class tMaleObrazkyCache {
public:
    /// Fills aVystup with a copy of the thumbnail of the file at the size.
    /// A size of 0 or less empties aVystup; when no thumbnail can be made,
    /// aVystup stays as it was.
    void DejMalyObrazek(const QString& aPuvodniSoubor, int32_t aPozadovanaVelikost, tFreeBitmap& aVystup);
    tMalyObrazekCache* DejPolozku(int aIndex) const { return fPolozky[size_t(aIndex)].get(); }
    int Pocet() const { return int(fPolozky.size()); }

private:
    std::vector<std::unique_ptr<tMalyObrazekCache>> fPolozky;
};

/// The program-wide thumbnail cache.
tMaleObrazkyCache& MaleObrazkyCache();

/// Deletes the files of a folder last written before the thread was made
/// minus the maximum age (-1: every file); folders stay. With recursion the
/// sub-folders are cleaned the same way.
class tMaleObrazkyCacheUklid final : public tUklidCacheVlakno {
public:
    /// aMaxStariDni is clamped to -1..3650; Dnesek is now (the installed clock).
    tMaleObrazkyCacheUklid(const QString& aSlozka, int32_t aMaxStariDni, bool aMazatRekurzivne);
    ~tMaleObrazkyCacheUklid() override { StopAndWait(); }

    bool GetUkonceno() const { return Ukonceno(); }
    const QDateTime& Dnesek() const { return fDnesek; }
    int32_t MaxStariDni() const { return fMaxStariDni; }

protected:
    void Execute() override;

private:
    void Projdi(const QString& aSlozka, const QDateTime& aHranice);

    QString fSlozka;
    int32_t fMaxStariDni = 0;
    bool fMazatRekurzivne = false;
    QDateTime fDnesek;
};
