/*
 * Finds or produces grown trees, keyed by definition hash, seed, aspect ratio and crown outline.
 * DejPolozku searches the list in memory; on a miss it constructs an item, whose constructor reads
 * the tree's file or else grows the tree and tries to write it. The list is kept in descending
 * order of Compare, and both binary searches depend on that. The list's mutex is recursive because
 * DejPolozku and PridejPolozku call NajdiPolozku while holding it.
 */
#include "plantlook/computed_tree_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <set>

#include "core/atomic_save.h"
#include "core/byte_utils.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_warnings.h"

namespace {

const char kHlavickaJedince[4] = {'M', 'C', '0', 0x1A};

/// Damaged files already reported in this run.
std::mutex gZamekPoskozenych;
std::set<QString> gOhlasenePoskozene;

// Checking and marking the path are one step under the lock, so two threads cannot both report the
// same file. The lock is released before the warning is shown, so other threads do not wait for
// it.
void OhlasPoskozeny(const QString& cesta) {
    {
        std::lock_guard<std::mutex> z(gZamekPoskozenych);
        if (!gOhlasenePoskozene.insert(cesta).second) return;
    }
    UpozorneniModeluStromu(
        QStringLiteral("Soubor %1 neobsahuje vypočítaný model rostliny, nebo je soubor poškozený.").arg(cesta));
}

}  // namespace

tModelyStromuJedinecCachePolozka::tModelyStromuJedinecCachePolozka(
    const tModelStromuDefinice& aDefinice, const QByteArray& aDefiniceHash, uint32_t aSeminko, int32_t aPomerStran,
    const tTvar& aTvarKoruny, const tModelStromuPripravaJedince_OnProgress& aOnProgress,
    const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni)
    : fDefiniceHash(aDefiniceHash), fSeminko(aSeminko), fPomerStran(aPomerStran), fTvarKoruny(aTvarKoruny) {
    if (NactiZeSouboru()) {
        fVSouboru = true;
        return;
    }
    // An exception from growing leaves the constructor, so there is no item and no file is
    // written. A failed write still gives a usable item, with the tree in fJedinec and fVSouboru
    // false.
    SpocitejJedince(aDefinice, aOnProgress, aTestPreruseni);
    fVSouboru = ZapisDoSouboru();
}

tModelyStromuJedinecCachePolozka::~tModelyStromuJedinecCachePolozka() = default;

// The sign is that of the passed key against this item's key: positive when the passed one is
// larger. When one hash is a prefix of the other, the shorter counts as smaller.
int tModelyStromuJedinecCachePolozka::Compare(const QByteArray& h, uint32_t aSeminko, int32_t aPomerStran,
                                              const tTvar& t) const {
    const int n = std::min(h.size(), fDefiniceHash.size());
    for (int i = 0; i < n; ++i) {
        const int a = static_cast<uint8_t>(h[i]), b = static_cast<uint8_t>(fDefiniceHash[i]);
        if (a != b) return a - b;
    }
    if (h.size() != fDefiniceHash.size()) return h.size() < fDefiniceHash.size() ? -1 : 1;
    // Seeds are ordered as signed numbers: 0xFFFFFFFF counts as -1 and sorts below 0.
    const int32_t s1 = static_cast<int32_t>(aSeminko), s2 = static_cast<int32_t>(fSeminko);
    if (s1 != s2) return s1 < s2 ? -1 : 1;
    if (aPomerStran != fPomerStran) return aPomerStran < fPomerStran ? -1 : 1;
    // Outlines are compared through the first 11 bytes of their serialised form.
    tMemoryStream m1, m2;
    ZapisTvarKoruny(m1, t);
    ZapisTvarKoruny(m2, fTvarKoruny);
    for (int i = 0; i < 11; ++i) {
        const int a = static_cast<uint8_t>(m1.Data()[i]), b = static_cast<uint8_t>(m2.Data()[i]);
        if (a != b) return a - b;
    }
    return 0;
}

// The individual hash is made from seed, ratio and outline without the definition, so the
// definition's folder keeps equal individual hashes of two definitions apart.
QString tModelyStromuJedinecCachePolozka::CestaKSouboru(const QByteArray& aDefiniceHash, const QByteArray& aJedinecHash) {
    return SlozkaDatModelu() + QStringLiteral("Modely-c/") + DigestToGroupedHex(aDefiniceHash) + QLatin1Char('/') +
           DigestToGroupedHex(aJedinecHash) + QStringLiteral(".dat");
}

QString tModelyStromuJedinecCachePolozka::CestaKSouboru() const {
    return CestaKSouboru(fDefiniceHash, tModelStromuJedinec::SpocitejHash(fSeminko, fPomerStran, fTvarKoruny));
}

bool tModelyStromuJedinecCachePolozka::NactiZeSouboru() {
    const QString cesta = CestaKSouboru();
    QFile f(cesta);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    tMemoryStream m(f.readAll());
    // Of these ten bytes only the first four are checked; the other six are skipped, and Get
    // continues behind them.
    char hlavicka[10] = {};
    if (m.ReadSome(hlavicka, 10) < 10 || std::memcmp(hlavicka, kHlavickaJedince, 4) != 0) {
        OhlasPoskozeny(cesta);
        return false;
    }
    auto j = std::make_unique<tModelStromuJedinec>();
    try {
        j->Get(m);
    } catch (const tStreamError&) {
        OhlasPoskozeny(cesta);
        return false;
    }
    // Assigned only after Get has succeeded, so a damaged file leaves fJedinec unchanged.
    fJedinec = std::move(j);
    return true;
}

bool tModelyStromuJedinecCachePolozka::ZapisDoSouboru() const {
    if (!fJedinec) return false;
    const QString cesta = CestaKSouboru();
    try {
        if (!QDir().mkpath(QFileInfo(cesta).absolutePath())) return false;
        tMemoryStream m;
        m.Write(kHlavickaJedince, 4);
        const char nuly[6] = {};
        m.Write(nuly, 6);
        fJedinec->Put(m);
        SaveFileAtomically(cesta, m.Data(), tZaloha::Bez);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void tModelyStromuJedinecCachePolozka::SpocitejJedince(const tModelStromuDefinice& aDefinice,
                                                       const tModelStromuPripravaJedince_OnProgress& aOnProgress,
                                                       const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni) {
    fJedinec.reset();
    auto j = std::make_unique<tModelStromuJedinec>();
    bool preruseno = false;
    {
        tModelStromuPripravaJedince p;
        // The ratio is kept in hundredths: 150 is passed on as 1.5.
        p.PripravCelyModel(aDefinice, *j, fTvarKoruny, float(fPomerStran) / 100, 1.0f, static_cast<int32_t>(fSeminko),
                           aOnProgress, aTestPreruseni);
        preruseno = p.ByloPreruseno;
    }
    if (preruseno) throw tAbort();
    // plain nodes with exactly what a later reading of the file gives
    tMemoryStream m(j->Zaznam());
    auto cisty = std::make_unique<tModelStromuJedinec>();
    cisty->Get(m);
    fJedinec = std::move(cisty);
    fSpocitano = true;
}

// ---- the cache ----

int tModelyStromuJedinecCache::NajdiPolozku(const QByteArray& h, uint32_t s, int32_t p, const tTvar& t) const {
    std::lock_guard<std::recursive_mutex> z(fZamek);
    int lo = 0, hi = static_cast<int>(fPolozky.size()) - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        const int c = fPolozky[m]->Compare(h, s, p, t);
        if (c == 0) return m;
        // A larger key stands further left. With seeds 9, 5, 2 and otherwise equal keys, a search
        // for 9 meets 5 first, gets a positive result and moves on to index 0.
        if (c > 0) hi = m - 1;
        else lo = m + 1;
    }
    return -1;
}

// Takes no lock, so the caller must hold fZamek. Placing seed 7 among 9, 5, 2 tests 5, then 9, and
// returns 1.
int tModelyStromuJedinecCache::MistoProVlozeni(const tModelyStromuJedinecCachePolozka& p) const {
    int lo = 0, hi = static_cast<int>(fPolozky.size());
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (fPolozky[m]->Compare(p) <= 0) lo = m + 1;
        else hi = m;
    }
    return lo;
}

void tModelyStromuJedinecCache::PridejPolozku(std::unique_ptr<tModelyStromuJedinecCachePolozka> p) {
    if (!p) return;
    std::lock_guard<std::recursive_mutex> z(fZamek);
    // For a duplicate key the passed item is destroyed and the old one stays, so pointers to the
    // old one remain valid.
    if (NajdiPolozku(p->DefiniceHash(), p->Seminko(), p->PomerStran(), p->TvarKoruny()) >= 0) return;
    const int i = MistoProVlozeni(*p);
    fPolozky.insert(fPolozky.begin() + i, std::move(p));
}

tModelyStromuJedinecCachePolozka* tModelyStromuJedinecCache::DejPolozku(const tModelStromuDefinice& aDefinice,
                                                                        const QByteArray& aDefiniceHash, uint32_t aSeminko,
                                                                        int32_t aPomerStran, const tTvar& aTvarKoruny,
                                                                        bool aNacist) {
    // Held through reading and growing too: a second thread asking for the same key waits, then
    // finds the item instead of growing it again.
    std::lock_guard<std::recursive_mutex> z(fZamek);
    const int i = NajdiPolozku(aDefiniceHash, aSeminko, aPomerStran, aTvarKoruny);
    if (i >= 0) return fPolozky[i].get();
    if (!aNacist) return nullptr;
    try {
        auto p = std::make_unique<tModelyStromuJedinecCachePolozka>(aDefinice, aDefiniceHash, aSeminko, aPomerStran,
                                                                    aTvarKoruny);
        // Taken before the move empties p. Later insertions shift the owning pointers, not the
        // items, so the result stays valid until Clear.
        tModelyStromuJedinecCachePolozka* vysledek = p.get();
        fPolozky.insert(fPolozky.begin() + MistoProVlozeni(*p), std::move(p));
        return vysledek;
    } catch (const std::exception&) {
        // Nothing was inserted, so the next lookup of this key with aNacist tries again.
        return nullptr;
    }
}

void tModelyStromuJedinecCache::Clear() {
    std::lock_guard<std::recursive_mutex> z(fZamek);
    fPolozky.clear();
}

tModelyStromuJedinecCache& ModelyStromuJedinecCache() {
    static tModelyStromuJedinecCache c;
    return c;
}
