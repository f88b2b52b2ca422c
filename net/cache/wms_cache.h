#pragma once
// Decoded WMS map tiles kept in memory, so a redraw of a plan with a WMS
// underlay does not decode the same image files again. The cache holds at
// most a tenth of the smaller of the free physical memory and the free
// address space (its own tiles counted as free), never more than 1 GiB,
// drops a tile 30 minutes after it came, and frees the least recently used
// tiles first when it needs room. Main thread only (the drawing and the main
// window's 10-second clean-up), no lock.
//
// A tile goes in and out as a QImage: the cache keeps its own copy and hands
// out copies; Qt's implicit sharing makes the copy a reference until either
// side paints into it, so drawing into a handed-out tile never changes the
// cached one and a hit costs no pixel copy.
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/system_memory.h"

struct tWmsCachePolozka {
    QString Soubor;  ///< the key
    QImage Bmp;
    int64_t Velikost = 0;
    QDateTime Vytvoreno;
    QDateTime PosledniPristup;
};

class tWmsCache {
public:
    /// The free memory the limit is computed from; the system's by default.
    using tZdrojPameti = std::function<tVolnaPamet()>;

    static constexpr double kMaxStariPolozekDni = 1.0 / 48.0;     ///< 30 minutes
    static constexpr double kMinStariPolozekDni = 5.0 / 86400.0;  ///< 5 seconds
    static constexpr int64_t kNejvetsiLimit = int64_t(1) << 30;

    explicit tWmsCache(tZdrojPameti aPamet = {});

    /// Removes every tile; used size 0.
    void Clear();
    /// A copy of the cached tile (its last use is now), or nullopt.
    std::optional<QImage> DejPolozku(const QString& aSoubor);
    /// Tries to keep a copy of the tile under the key, making room by age and
    /// by last use; a tile that does not fit is not kept.
    void ZkusPridatPolozku(const QString& aSoubor, const QImage& aBmp);
    /// The periodic clean-up: tiles past the maximum age go, the limit is
    /// computed again and kept.
    void ProvedUklid();
    void OdstranPolozku(const QString& aSoubor);
    /// Frees tiles, least recently used first, until at most aNechatObsazeno
    /// bytes are used; with aRespektovatMinStari tiles younger than 5 seconds stay.
    void UvolniPamet(int64_t aNechatObsazeno, bool aRespektovatMinStari);

    int64_t MaxVelikostCache() const { return fMaxVelikostCache; }
    int64_t ObsazenaVelikost() const { return fObsazenaVelikost; }
    int Pocet() const { return int(fData.size()); }
    bool Obsahuje(const QString& aSoubor) const { return fData.contains(aSoubor); }

    /// The estimated memory of a picture by its pixel format.
    static int64_t OdhadVelikosti(const QImage& aBmp);

private:
    void PridejPolozku(const QString& aSoubor, const QImage& aBmp, int64_t aVelikost);
    void OdstranStarePolozky();
    void PrepocitejObsazenou();
    int64_t DejMaxVelikost() const;

    tZdrojPameti fPamet;
    QHash<QString, std::shared_ptr<tWmsCachePolozka>> fData;
    double fMaxStariPolozekDni = kMaxStariPolozekDni;
    double fMinStariPolozekDni = kMinStariPolozekDni;
    int64_t fMaxVelikostCache = 0;
    int64_t fObsazenaVelikost = 0;
};

/// The program-wide cache, made at the first use and kept until the end.
tWmsCache& WmsCacheProgramu();
