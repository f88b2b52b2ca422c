/*
 * Maps the plant indexes stored in a project to references valid in the current banks. Get or
 * ImportZeStareVerze_Get fills the items, NajdiNoveIndexy resolves them by identity, and
 * DejNoveCislo then translates single indexes, so the calls have to come in that order. Items
 * enter only through Pridej, which keeps the hash map in step; the position array is a faster
 * route to the same answer.
 */
#include "plantdb/plant_table.h"

#include <algorithm>
#include <unordered_map>

#include "core/file_version.h"
#include "core/stream.h"
#include "plantdb/plant_databank.h"
#include "plantdb/small_bank.h"

namespace {
const char* const kChybnaTabulka = "Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance.";
// Zadal goes into the high half and Cislo into the low one, each without its top bit: 1 and 5 give
// 0x00010005.
uint32_t Klic(uint16_t zadal, uint16_t cislo) { return (uint32_t(zadal & 0x7FFF) << 16) | (cislo & 0x7FFF); }
}  // namespace

int tPrevodDrevin::NajdiIndex(int32_t index) const {
    if (!fPoradiVRozsahu.empty()) {
        // every item's index lies in the range
        const uint32_t k = uint32_t(int64_t(index) - fPrvniIndex);
        // An index below fPrvniIndex wraps to a huge k, so one comparison rejects both sides: 99
        // with a first index of 100 gives 4294967295.
        return k < fPoradiVRozsahu.size() ? fPoradiVRozsahu[k] : -1;
    }
    auto it = fPodleIndexu.find(index);
    return it == fPodleIndexu.end() ? -1 : it->second;
}

void tPrevodDrevin::Pridej(const tPolozka& p) {
    fPodleIndexu.emplace(p.Index, Count());  // keeps the first item of a repeated index
    fPolozky.push_back(p);
    // The array does not know the new item, and NajdiIndex would trust it and report the item as
    // missing.
    fPoradiVRozsahu.clear();
}

// With neither bank present the result is a default record, whose identity is 0 and 0.
tDrevina tPrevodDrevin::Zaznam(int32_t reference) const {
    tDrevina d;
    if (fBanka)
        fBanka->RStrom(reference, d, fMala);
    else if (fMala)
        fMala->RMStrom(reference, d);
    return d;
}

void tPrevodDrevin::PridejRostlinu(int32_t reference) {
    if (NajdiIndex(reference) >= 0) return;
    const tDrevina d = Zaznam(reference);
    Pridej({reference, int16_t(d.Cislo & 0x7FFF), int16_t(d.Zadal & 0x7FFF), -1});
}

void tPrevodDrevin::Put(tStream& s) const {
    s.WriteUInt16(kZnacka);
    s.WriteInt32(Count());
    for (const tPolozka& p : fPolozky) {
        s.WriteInt32(p.Index);
        s.WriteInt16(p.Cislo);
        s.WriteInt16(p.Zadal);
        s.WriteBytes(Zaznam(p.Index).Bajty());
    }
}

void tPrevodDrevin::Get(tStream& s) {
    Vymaz();
    if (fMala) fMala->Clear();
    if (s.ReadUInt16() != kZnacka) RaiseError(QString::fromUtf8(kChybnaTabulka));
    const bool seZaznamy = LoadedFileVersion() > kVerzeSeZaznamy;
    const int n = s.ReadCount(8 + (seZaznamy ? tDrevina::kVelikost : 0));
    fPolozky.reserve(n);
    for (int i = 0; i < n; ++i) {
        tPolozka p;
        p.Index = s.ReadInt32();
        p.Cislo = s.ReadInt16();
        p.Zadal = s.ReadInt16();
        p.NovyIndex = 0;
        if (seZaznamy) {
            // The record is read even without a small bank, since the stream must move on to the
            // next item.
            const QByteArray rec = s.ReadBytes(tDrevina::kVelikost);
            if (fMala) fMala->PridejPolozku(tDrevina::ZBajtu(rec));
        }
        Pridej(p);
    }
}

void tPrevodDrevin::ImportZeStareVerze_Get(tStream& s) {
    Vymaz();
    // The old format starts with the table's size in bytes, 8 for each item: 80 means 10 items.
    const int n = s.ReadUInt16() / 8;
    s.RequireBytes(int64_t(n) * 8);
    for (int i = 0; i < n; ++i) {
        tPolozka p;
        p.Index = s.ReadInt32();
        p.Cislo = int16_t(s.ReadUInt16() & 0x7FFF);
        p.Zadal = int16_t(s.ReadUInt16() & 0x7FFF);
        p.NovyIndex = 0;
        Pridej(p);
    }
}

void tPrevodDrevin::NajdiNoveIndexy() {
    // Several items may carry one identity, and each of them has to get the reference.
    std::unordered_multimap<uint32_t, int> podleIdentity;
    for (int i = 0; i < Count(); ++i) {
        fPolozky[i].NovyIndex = -1;
        podleIdentity.emplace(Klic(fPolozky[i].Zadal, fPolozky[i].Cislo), i);
    }
    if (fBanka) {
        // Bank order: of several records with one identity the last one wins.
        for (int b = 0; b < fBanka->PocetPolozekCelkem(); ++b) {
            const tDrevina* d = fBanka->RStrom_P(b);
            auto range = podleIdentity.equal_range(Klic(d->Zadal, d->Cislo));
            for (auto it = range.first; it != range.second; ++it) fPolozky[it->second].NovyIndex = b;
        }
    }
    if (fMala)
        for (tPolozka& p : fPolozky)
            if (p.NovyIndex == -1) p.NovyIndex = fMala->Najdi2(uint16_t(p.Zadal), uint16_t(p.Cislo));
    IndexujRozsah();
}

void tPrevodDrevin::IndexujRozsah() {
    fPoradiVRozsahu.clear();
    if (fPolozky.empty()) return;
    const auto [od, po] = std::minmax_element(fPolozky.begin(), fPolozky.end(),
                                              [](const tPolozka& a, const tPolozka& b) { return a.Index < b.Index; });
    // The span is computed in 64 bits because two distant int32 indexes would overflow. Up to 256
    // items the limit is 4096 entries; 1000 items allow 16000.
    const int64_t rozsah = int64_t(po->Index) - od->Index + 1;
    // a table read from a file may name indexes far apart: the map then
    if (rozsah > std::max<int64_t>(kNejmensiRozsah, int64_t(kPolozekNaPolozku) * Count())) return;
    fPrvniIndex = od->Index;
    fPoradiVRozsahu.assign(size_t(rozsah), -1);
    for (int i = 0; i < Count(); ++i) {
        int32_t& k = fPoradiVRozsahu[size_t(int64_t(fPolozky[i].Index) - fPrvniIndex)];
        if (k < 0) k = i;  // the first item of a repeated index, as in the map
    }
}

int32_t tPrevodDrevin::DejNoveCislo(int32_t index) const {
    const int i = NajdiIndex(index);
    if (i < 0) return -3;
    const int32_t n = fPolozky[i].NovyIndex;
    if (n < 0) return -3;
    // The bank is asked before the small bank, the same precedence as in NajdiNoveIndexy; a
    // reference neither of them knows counts as unresolved.
    if (fBanka && fBanka->ExistujeDrevina(n)) return n;
    if (fMala && fMala->ExistujeDrevina(n)) return n;
    return -3;
}
