/*
 * Keeps two lists of plant references, bare numbers and plant-plus-file pairs, and stores each as
 * an Int32 count followed by its entries. For a reference conversion, DejRostlinyKPrevodu hands
 * every stored reference to the table, and PrevedRostliny later overwrites each in place with the
 * number the table returns, so the order and number of entries survive.
 */
#include "document/legend_photo_lists.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/program_collation.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

int tRostlinaSeznamCisel::IndexOf(int16_t aRost) const {
    const auto it = std::find(fSeznam.begin(), fSeznam.end(), aRost);
    return it == fSeznam.end() ? -1 : int(it - fSeznam.begin());
}

void tRostlinaSeznamCisel::Remove(int16_t aRost) {
    const int i = IndexOf(aRost);
    if (i >= 0) fSeznam.erase(fSeznam.begin() + i);
}

void tRostlinaSeznamCisel::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (int16_t r : fSeznam) s.WriteInt16(r);
}

void tRostlinaSeznamCisel::Get(tStream& s) {
    // The 2 matches the two bytes Put writes per Int16. The count is read before Clear, so if that
    // read throws, the old entries remain.
    const int32_t n = s.ReadCount(2);
    Clear();
    fSeznam.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) fSeznam.push_back(s.ReadInt16());
}

void tRostlinaSeznamCisel::DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const {
    for (int16_t r : fSeznam) aPrevod.PridejRostlinu(r);
}

void tRostlinaSeznamCisel::PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod) {
    // A lost reference becomes -3 and stays in the list, so several lost plants turn into
    // duplicates.
    for (int16_t& r : fSeznam) r = int16_t(aPrevod.DejNoveCislo(r));
}

void tSeznamBlokovanychFotografii::Add(int16_t aRostlina, const QString& aSouborSFotografii) {
    auto p = std::make_unique<tBlokovanaFotografie>();
    p->fRostlina = aRostlina;
    p->fSouborSFotografii = aSouborSFotografii;
    Add(std::move(p));
}

void tSeznamBlokovanychFotografii::Add(std::unique_ptr<tBlokovanaFotografie> aPolozka) {
    // Dropping a null pointer here keeps every stored entry dereferenceable; the other methods
    // rely on that and do not check.
    if (aPolozka) fSeznam.push_back(std::move(aPolozka));
}

int tSeznamBlokovanychFotografii::IndexOf(int16_t aRostlina, const QString& aSouborSFotografii) const {
    for (int i = 0; i < Count(); ++i) {
        const tBlokovanaFotografie& f = *fSeznam[size_t(i)];
        if (f.fRostlina == aRostlina && CompareTextProgram(f.fSouborSFotografii, aSouborSFotografii) == 0) return i;
    }
    return -1;
}

void tSeznamBlokovanychFotografii::Delete(int16_t aRostlina, const QString& aSouborSFotografii) {
    // Uses the same match as IndexOf but removes all hits, because Add accepts duplicates.
    std::erase_if(fSeznam, [&](const auto& f) {
        return f->fRostlina == aRostlina && CompareTextProgram(f->fSouborSFotografii, aSouborSFotografii) == 0;
    });
}

void tSeznamBlokovanychFotografii::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& f : fSeznam) {
        s.WriteInt16(f->fRostlina);
        WriteStringToStream(s, f->fSouborSFotografii);
    }
}

void tSeznamBlokovanychFotografii::Get(tStream& s) {
    Clear();
    const int32_t n = s.ReadCount(2 + 4);
    for (int32_t i = 0; i < n; ++i) {
        // The item joins the list only once both fields are read, so a read that throws frees it
        // and leaves only complete items behind.
        auto f = std::make_unique<tBlokovanaFotografie>();
        f->fRostlina = s.ReadInt16();
        f->fSouborSFotografii = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        fSeznam.push_back(std::move(f));
    }
}

void tSeznamBlokovanychFotografii::DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const {
    for (const auto& f : fSeznam) aPrevod.PridejRostlinu(f->fRostlina);
}

void tSeznamBlokovanychFotografii::PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod) {
    for (const auto& f : fSeznam) f->fRostlina = int16_t(aPrevod.DejNoveCislo(f->fRostlina));
}
