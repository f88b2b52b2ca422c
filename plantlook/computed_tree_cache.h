#pragma once
// Computed trees kept on disk and in memory. Every individual grown from a
// definition is written to a computed-tree file "MC0" (data folder,
// "Modely-c", the definition hash, the individual hash ".dat") and kept in
// the program-wide cache, keyed by the definition hash, the seed, the
// aspect ratio and the crown outline.
//
// A damaged file is grown again and overwritten, and its warning shows
// once per run; a file that cannot be written (a read-only data folder)
// leaves the grown tree in memory, so it is not grown again at the next
// lookup. The cache takes a lock of its own.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "plantdb/plant_record.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_nodes.h"

class tModelStromuDefinice;

class tModelyStromuJedinecCachePolozka {
public:
    /// Stores the key, then reads the individual from its file; when there
    /// is none (or it is damaged), grows it and writes the file. A growth
    /// stopped by its abort test throws tAbort: no item.
    tModelyStromuJedinecCachePolozka(const tModelStromuDefinice& aDefinice, const QByteArray& aDefiniceHash,
                                     uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvarKoruny,
                                     const tModelStromuPripravaJedince_OnProgress& aOnProgress = {},
                                     const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni = {});
    ~tModelyStromuJedinecCachePolozka();

    const QByteArray& DefiniceHash() const { return fDefiniceHash; }
    uint32_t Seminko() const { return fSeminko; }
    int32_t PomerStran() const { return fPomerStran; }
    const tTvar& TvarKoruny() const { return fTvarKoruny; }
    tModelStromuJedinec* Jedinec() const { return fJedinec.get(); }
    /// Whether the individual came from its file or its file was written.
    bool VSouboru() const { return fVSouboru; }
    /// Whether this item grew its individual.
    bool Spocitano() const { return fSpocitano; }

    int Compare(const QByteArray& aDefiniceHash, uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvar) const;
    int Compare(const tModelyStromuJedinecCachePolozka& p) const {
        return Compare(p.fDefiniceHash, p.fSeminko, p.fPomerStran, p.fTvarKoruny);
    }
    QString CestaKSouboru() const;
    /// True when the file was read; a damaged file warns (once per run) and gives false.
    bool NactiZeSouboru();
    /// Writes the file; false when it cannot be written.
    bool ZapisDoSouboru() const;
    void SpocitejJedince(const tModelStromuDefinice& aDefinice, const tModelStromuPripravaJedince_OnProgress& aOnProgress,
                         const tModelStromuPripravaJedince_TestPreruseni& aTestPreruseni);

    static QString CestaKSouboru(const QByteArray& aDefiniceHash, const QByteArray& aJedinecHash);

private:
    QByteArray fDefiniceHash;
    uint32_t fSeminko = 0;
    int32_t fPomerStran = 0;
    tTvar fTvarKoruny;
    std::unique_ptr<tModelStromuJedinec> fJedinec;
    bool fVSouboru = false;
    bool fSpocitano = false;
};

class tModelyStromuJedinecCache {
public:
    /// The item of the key; a missing one is made with aNacist (read or
    /// grown), otherwise nullptr. Any failure gives nullptr.
    tModelyStromuJedinecCachePolozka* DejPolozku(const tModelStromuDefinice& aDefinice, const QByteArray& aDefiniceHash,
                                                 uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvarKoruny,
                                                 bool aNacist);
    void PridejPolozku(std::unique_ptr<tModelyStromuJedinecCachePolozka> aPolozka);
    int NajdiPolozku(const QByteArray& aDefiniceHash, uint32_t aSeminko, int32_t aPomerStran, const tTvar& aTvar) const;
    int Pocet() const { return static_cast<int>(fPolozky.size()); }
    void Clear();

private:
    int MistoProVlozeni(const tModelyStromuJedinecCachePolozka& p) const;
    std::vector<std::unique_ptr<tModelyStromuJedinecCachePolozka>> fPolozky;
    mutable std::recursive_mutex fZamek;
};

tModelyStromuJedinecCache& ModelyStromuJedinecCache();
