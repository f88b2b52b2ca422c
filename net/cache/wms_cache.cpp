/*
 * Keeps decoded tiles in a hash and tracks their estimated bytes in a running total that must
 * change with each insert and erase. Adding a tile first recomputes the limit from the free
 * memory, then evicts by age and by last use, and inserts only if the tile then fits. A lookup
 * renews the last use, which decides the eviction order, but not the creation time, which decides
 * expiry. The periodic clean-up applies the same limits without a new tile.
 */
#include "net/cache/wms_cache.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace {

constexpr int64_t kMsZaDenWms = 86400000;

QDateTime PredDny(double aDni) { return Now().addMSecs(-int64_t(aDni * double(kMsZaDenWms))); }

}  // namespace

tWmsCache::tWmsCache(tZdrojPameti aPamet) : fPamet(aPamet ? std::move(aPamet) : tZdrojPameti(&VolnaPametPocitace)) {
    fMaxVelikostCache = DejMaxVelikost();
}

// Pixels times depth, without row padding: 256 x 256 at 32 bits counts as 262144 bytes, at 1 bit
// as 8192.
int64_t tWmsCache::OdhadVelikosti(const QImage& aBmp) {
    const int64_t px = int64_t(aBmp.width()) * int64_t(aBmp.height());
    switch (aBmp.depth()) {
        case 1: return px / 8;
        case 4: return px / 2;
        case 8: return px;
        case 15:
        case 16: return px * 2;
        case 24: return px * 3;
        case 32: return px * 4;
        default: return px * ((aBmp.depth() + 7) / 8);  // 48 and 64 bits: the bytes they take
    }
}

int64_t tWmsCache::DejMaxVelikost() const {
    const tVolnaPamet p = fPamet();
    const int64_t u = std::max<int64_t>(fObsazenaVelikost, 0);
    // The cache's own bytes are added back, or the limit would shrink as the cache fills. With
    // 3000 MB physical free, more address space and 200 MB used, the limit is 320 MB.
    const int64_t volno = std::min(p.AdresniProstor + u, p.Fyzicka + u);
    return std::min<int64_t>(volno * 10 / 100, kNejvetsiLimit);
}

void tWmsCache::Clear() {
    fData.clear();
    fObsazenaVelikost = 0;
}

std::optional<QImage> tWmsCache::DejPolozku(const QString& aSoubor) {
    const auto it = fData.constFind(aSoubor);
    if (it == fData.cend()) return std::nullopt;
    (*it)->PosledniPristup = Now();
    return (*it)->Bmp;
}

void tWmsCache::ZkusPridatPolozku(const QString& aSoubor, const QImage& aBmp) {
    if (aBmp.isNull() || aBmp.width() <= 0 || aBmp.height() <= 0) return;
    const int64_t s = OdhadVelikosti(aBmp);
    fMaxVelikostCache = DejMaxVelikost();
    const int64_t limit = fMaxVelikostCache;
    // Free memory may have dropped since the last call, so tiles already held can exceed the new
    // limit; here even the youngest may go.
    if (limit < fObsazenaVelikost) UvolniPamet(limit, false);
    if (limit < fObsazenaVelikost + s) OdstranStarePolozky();
    if (limit < fObsazenaVelikost + s) UvolniPamet(limit - s, true);
    if (limit < fObsazenaVelikost) UvolniPamet(limit, false);
    if (fObsazenaVelikost + s <= limit) PridejPolozku(aSoubor, aBmp, s);
}

void tWmsCache::PridejPolozku(const QString& aSoubor, const QImage& aBmp, int64_t aVelikost) {
    // Replacing a key must first subtract the old tile's bytes, or the total would count both.
    OdstranPolozku(aSoubor);
    auto p = std::make_shared<tWmsCachePolozka>();
    p->Soubor = aSoubor;
    p->Bmp = aBmp;
    p->Velikost = aVelikost;
    p->Vytvoreno = p->PosledniPristup = Now();
    fData.insert(aSoubor, std::move(p));
    fObsazenaVelikost += aVelikost;
}

void tWmsCache::OdstranPolozku(const QString& aSoubor) {
    const auto it = fData.find(aSoubor);
    if (it == fData.end()) return;
    fObsazenaVelikost -= (*it)->Velikost;
    fData.erase(it);
}

void tWmsCache::UvolniPamet(int64_t aNechatObsazeno, bool aRespektovatMinStari) {
    std::vector<std::shared_ptr<tWmsCachePolozka>> kandidati;
    const QDateTime mez = PredDny(fMinStariPolozekDni);
    for (const auto& p : std::as_const(fData))
        if (!aRespektovatMinStari || p->Vytvoreno < mez) kandidati.push_back(p);
    std::sort(kandidati.begin(), kandidati.end(),
              [](const auto& a, const auto& b) { return a->PosledniPristup < b->PosledniPristup; });
    // The candidates share ownership, so the key passed by reference outlives the erase from the
    // hash.
    for (const auto& p : kandidati) {
        if (fObsazenaVelikost <= aNechatObsazeno) break;
        OdstranPolozku(p->Soubor);
    }
}

void tWmsCache::OdstranStarePolozky() {
    const QDateTime mez = PredDny(fMaxStariPolozekDni);
    for (auto it = fData.begin(); it != fData.end();) {
        // Age counts from creation, so even a tile in constant use expires and has to be added
        // again.
        if ((*it)->Vytvoreno <= mez) {
            fObsazenaVelikost -= (*it)->Velikost;
            it = fData.erase(it);
        } else {
            ++it;
        }
    }
}

void tWmsCache::PrepocitejObsazenou() {
    fObsazenaVelikost = 0;
    for (const auto& p : std::as_const(fData)) fObsazenaVelikost += p->Velikost;
}

void tWmsCache::ProvedUklid() {
    OdstranStarePolozky();
    fMaxVelikostCache = DejMaxVelikost();
    PrepocitejObsazenou();
    if (fMaxVelikostCache < fObsazenaVelikost) UvolniPamet(fMaxVelikostCache, false);
}

tWmsCache& WmsCacheProgramu() {
    static tWmsCache cache;
    return cache;
}
