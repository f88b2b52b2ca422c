/*
 * Keeps the legend's two lists of plant references and photos, stores each as a count followed by
 * its items, and takes part in renumbering plants. Before saving, DejRostlinyKPrevodu enters the
 * references in a tPrevodDrevin; after loading, PrevedRostliny replaces them with their numbers in
 * the current bank. Put and Get must keep the same field order.
 */
#include "plantdb/legend_plant_lists.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "plantdb/plant_table.h"

namespace {

// The one test of equality behind both IndexOf and Delete, so the two agree on which photo is
// meant.
bool Odpovida(const tBlokovanaFotografie& f, int16_t aRostlina, const QString& aSouborSFotografii) {
    return f.fRostlina == aRostlina && f.fSouborSFotografii.compare(aSouborSFotografii, Qt::CaseInsensitive) == 0;
}

}  // namespace

int tRostlinaSeznamCisel::IndexOf(int16_t aRost) const {
    const auto it = std::find(fRostliny.begin(), fRostliny.end(), aRost);
    return it == fRostliny.end() ? -1 : int(it - fRostliny.begin());
}

void tRostlinaSeznamCisel::Remove(int16_t aRost) {
    // Only the first match goes and later duplicates stay, unlike Delete in the photo list, which
    // removes them all.
    const int i = IndexOf(aRost);
    if (i >= 0) fRostliny.erase(fRostliny.begin() + i);
}

void tRostlinaSeznamCisel::Put(tStream& s) const {
    s.WriteInt32(int32_t(fRostliny.size()));
    for (int16_t r : fRostliny) s.WriteInt16(r);
}

void tRostlinaSeznamCisel::Get(tStream& s) {
    // 2 is the size in bytes of one stored reference, the least that each counted item needs in
    // the stream.
    const int32_t n = s.ReadCount(2);
    Clear();
    fRostliny.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) fRostliny.push_back(s.ReadInt16());
}

void tRostlinaSeznamCisel::DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const {
    for (int16_t r : fRostliny) aPrevod.PridejRostlinu(r);
}

void tRostlinaSeznamCisel::PrevedRostliny(const tPrevodDrevin& aPrevod) {
    // The numbers are replaced in place, so a second run would map already mapped numbers again.
    for (int16_t& r : fRostliny) r = int16_t(aPrevod.DejNoveCislo(r));
}

void tSeznamBlokovanychFotografii::Add(int16_t aRostlina, const QString& aSouborSFotografii) {
    fFotky.push_back(std::make_unique<tBlokovanaFotografie>(aRostlina, aSouborSFotografii));
}

int tSeznamBlokovanychFotografii::IndexOf(int16_t aRostlina, const QString& aSouborSFotografii) const {
    for (size_t i = 0; i < fFotky.size(); ++i)
        if (Odpovida(*fFotky[i], aRostlina, aSouborSFotografii)) return int(i);
    return -1;
}

void tSeznamBlokovanychFotografii::Delete(int16_t aRostlina, const QString& aSouborSFotografii) {
    std::erase_if(fFotky, [&](const auto& f) { return Odpovida(*f, aRostlina, aSouborSFotografii); });
}

void tSeznamBlokovanychFotografii::Put(tStream& s) const {
    s.WriteInt32(int32_t(fFotky.size()));
    for (const auto& f : fFotky) {
        s.WriteInt16(f->fRostlina);
        WriteStringToStream(s, f->fSouborSFotografii);
    }
}

void tSeznamBlokovanychFotografii::Get(tStream& s) {
    Clear();
    // the reference and the file name's length
    const int32_t n = s.ReadCount(2 + 4);
    fFotky.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto f = std::make_unique<tBlokovanaFotografie>();
        f->fRostlina = s.ReadInt16();
        // The loaded file decides how the name is decoded, while Put writes one form only.
        f->fSouborSFotografii = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        fFotky.push_back(std::move(f));
    }
}

void tSeznamBlokovanychFotografii::DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const {
    for (const auto& f : fFotky) aPrevod.PridejRostlinu(f->fRostlina);
}

void tSeznamBlokovanychFotografii::PrevedRostliny(const tPrevodDrevin& aPrevod) {
    for (const auto& f : fFotky) f->fRostlina = int16_t(aPrevod.DejNoveCislo(f->fRostlina));
}
