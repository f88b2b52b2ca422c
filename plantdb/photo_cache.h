#pragma once
// Photos decoded once at a required size, by file path: the list of an
// element's photos redraws every visible row on each paint and asks here.
// Large JPEGs are decoded reduced by the decoder (1/2, 1/4 or 1/8 while the
// result stays at least the required size), then scaled down to fit. A file
// that is missing or unreadable is remembered as none and not tried again
// until the cache is cleared; a change of the required size clears it.
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

/// One cached photo: its size before reduction (0 when not known) and the
/// decoded picture, null for a missing or unreadable file.
struct tFotoCachePolozka {
    int32_t fPuvodniSirka = 0;
    int32_t fPuvodniVyska = 0;
    QImage fBmp;
};

class tFotoCache {
public:
    tFotoCache() { Clear(); }
    /// Empties the cache; required size 16 x 16 with reduction on.
    void Clear();
    /// Stores the required size; a change of any of the three clears the cache.
    void PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane);
    /// The photo of the file, or nullptr when it is missing or unreadable.
    /// The cache keeps the picture; it stays valid until the cache is cleared.
    const QImage* DejNactenouFotku(const QString& aSoubor);
    /// The cached entry of the file, nullptr before it was asked for.
    const tFotoCachePolozka* Polozka(const QString& aSoubor) const;
    int Pocet() const { return int(fData.size()); }
    int32_t PozadovanaSirka() const { return fPozadovanaSirka; }
    int32_t PozadovanaVyska() const { return fPozadovanaVyska; }

private:
    QHash<QString, std::shared_ptr<tFotoCachePolozka>> fData;
    int32_t fPozadovanaSirka = 16;
    int32_t fPozadovanaVyska = 16;
    bool fZmensovat = true;
};
