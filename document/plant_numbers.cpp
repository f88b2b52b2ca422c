/*
 * Keeps the list that gives plants their numbers, counts and abbreviations, with each entry owned
 * by the list. Entries are appended unsorted, and the three sort methods put the list in order by
 * plant, by number or for numbering. Looking up a plant's number or abbreviation uses a binary
 * search, so SeradPodleRostliny must have run since the last addition or other sort. The remaining
 * searches go through the entries one by one and work in any order.
 */
#include "document/plant_numbers.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/program_collation.h"
#include "core/sorting.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

// -1 stands for no plant and 0 for no number yet; RucniPridaniNovePolozky treats only numbers
// above 0 as assigned.
void tCisloRostlinyObj::Clear() {
    Rost = -1;
    Cislo = 0;
    PocetViditelnych = 0;
    PocetCelkem = 0;
    Zkratka.clear();
}

// The self test must come before Clear, which would otherwise wipe the source. A null source
// leaves a cleared entry.
void tCisloRostlinyObj::Assign(const tCisloRostlinyObj* aSource) {
    if (aSource == this) return;
    Clear();
    if (!aSource) return;
    Rost = aSource->Rost;
    Cislo = aSource->Cislo;
    PocetViditelnych = aSource->PocetViditelnych;
    PocetCelkem = aSource->PocetCelkem;
    Zkratka = aSource->Zkratka;
}

void tCisloRostlinyObj::Put(tStream& s) const {
    s.WriteInt16(Rost);
    s.WriteInt32(Cislo);
    s.WriteInt32(PocetViditelnych);
    s.WriteInt32(PocetCelkem);
    WriteStringToStream(s, Zkratka);
}

// Clearing first leaves the abbreviation empty for files up to 3531, which do not store one.
void tCisloRostlinyObj::Get(tStream& s) {
    Clear();
    Rost = s.ReadInt16();
    Cislo = s.ReadInt32();
    PocetViditelnych = s.ReadInt32();
    PocetCelkem = s.ReadInt32();
    if (LoadedFileVersion() > 3531) Zkratka = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tCislaRostlin::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& p : fSeznam) p->Put(s);
}

void tCislaRostlin::Get(tStream& s) {
    Clear();
    // 14 bytes are the plant (2) and three 32-bit values (12); the abbreviation is left out
    // because the oldest files lack it.
    const int32_t n = s.ReadCount(14);  // the smallest entry
    fSeznam.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tCisloRostlinyObj>();
        p->Get(s);
        fSeznam.push_back(std::move(p));
    }
}

// Copies the entries themselves, so later changes to one list do not reach the other.
void tCislaRostlin::CopyFrom(const tCislaRostlin& aZdroj) {
    if (&aZdroj == this) return;
    Clear();
    fSeznam.reserve(aZdroj.fSeznam.size());
    for (const auto& p : aZdroj.fSeznam) PridejKopii(p.get());
}

void tCislaRostlin::PridejKopii(const tCisloRostlinyObj* aPolozka) {
    if (!aPolozka) return;
    auto p = std::make_unique<tCisloRostlinyObj>();
    p->Assign(aPolozka);
    fSeznam.push_back(std::move(p));
}

// Appends without looking for an existing entry of the plant and leaves the counts at their
// initial values.
void tCislaRostlin::PridejPolozku(int16_t aRost, int32_t aCislo) {
    auto p = std::make_unique<tCisloRostlinyObj>();
    p->Rost = aRost;
    p->Cislo = aCislo;
    fSeznam.push_back(std::move(p));
}

// Removes the first match only; an unknown plant changes nothing.
void tCislaRostlin::OdstranRostlinu(int16_t aRostlina) {
    const int32_t i = NajdiPoradi_Nesetrideno(aRostlina);
    if (i >= 0) Delete(i);
}

// Needs ascending Rost. Searching 9 in 3, 7, 9, 12 probes index 1 (7, too small), then index 2 and
// returns 2. An empty list starts with hi at -1 and returns -1.
int32_t tCislaRostlin::NajdiPoradi_Setrideno(int16_t aRostlina) const {
    int32_t lo = 0, hi = Count() - 1;
    while (hi >= lo) {
        const int32_t mid = (lo + hi) / 2;
        const int16_t r = fSeznam[size_t(mid)]->Rost;
        if (r == aRostlina) return mid;
        if (r < aRostlina) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

int32_t tCislaRostlin::NajdiPoradi_Nesetrideno(int16_t aRostlina) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (fSeznam[size_t(i)]->Rost == aRostlina) return i;
    return -1;
}

// -1 means that the plant is not listed, while 0 can come from an entry without a number.
int32_t tCislaRostlin::DejCisloRostliny(int16_t aRostlina) const {
    const int32_t i = NajdiPoradi_Setrideno(aRostlina);
    return i < 0 ? -1 : fSeznam[size_t(i)]->Cislo;
}

QString tCislaRostlin::DejZkratkuRostliny(int16_t aRostlina) const {
    const int32_t i = NajdiPoradi_Setrideno(aRostlina);
    return i < 0 ? QStringLiteral("?") : fSeznam[size_t(i)]->Zkratka;
}

int16_t tCislaRostlin::DejRostlinuCislo(int32_t aCis) const {
    for (const auto& p : fSeznam)
        if (p->Cislo == aCis) return p->Rost;
    return -1;
}

// Starting from 0 makes an empty list return 0, so the first number offered is 1.
int32_t tCislaRostlin::DejNejvyssiCislo() const {
    int32_t m = 0;
    for (const auto& p : fSeznam) m = std::max(m, p->Cislo);
    return m;
}

bool tCislaRostlin::RucniPridaniNovePolozky(const tRucniCisloRostliny& aDialog, const tPoradiCislovaniRostlin& aPoradi,
                                            int32_t aCisloRostliny) {
    // The argument holds a plant reference, not a label number; a negative one lets the user
    // choose the plant.
    int16_t rost = int16_t(aCisloRostliny);
    if (aCisloRostliny < 0) {
        rost = aDialog.VyberRostlinu ? aDialog.VyberRostlinu() : int16_t(-1);
        if (rost < 0) return false;
    }
    auto nazev = [&](int16_t r) { return aDialog.LatinskyNazev ? aDialog.LatinskyNazev(r) : QString(); };
    const int32_t i = NajdiPoradi_Nesetrideno(rost);
    if (i >= 0 && GetItem(i)->Cislo > 0)
        ShowWarningAndAbort(QString::fromUtf8("Rostlina %1 již má přidělené číslo %2.").arg(nazev(rost)).arg(GetItem(i)->Cislo));
    // Gaps are not filled: with 1, 2 and 5 in use, 6 is offered.
    QString odpoved = QString::number(DejNejvyssiCislo() + 1);
    if (!aDialog.ZadejCislo || !aDialog.ZadejCislo(DejNejvyssiCislo() + 1, odpoved)) return false;
    bool ok = false;
    const int32_t cislo = odpoved.trimmed().toInt(&ok);
    if (!ok) RaiseError(QString::fromUtf8("'%1' není platné celé číslo.").arg(odpoved));
    // Compared with all entries, so that no two plants share a number entered by hand.
    const int16_t jina = DejRostlinuCislo(cislo);
    if (jina >= 0)
        ShowWarningAndAbort(QString::fromUtf8("Číslo %1 je již použito pro rostlinu %2.").arg(cislo).arg(nazev(jina)));
    PridejPolozku(rost, cislo);
    // The list is now in numbering order, so it must be sorted by plant before the next binary
    // search.
    SeradProCislovani(aPoradi);
    return true;
}

namespace {
// Comparing instead of subtracting cannot overflow, and 64 bits hold both plant references and
// numbers.
int Porovnej(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// The program's own quicksort: it stays inside the list even when an order
// is not consistent (entries whose plants the databank lacks).
template <class Cmp>
class tRazeniCisel final : public tSortObject {
public:
    tRazeniCisel(std::vector<std::unique_ptr<tCisloRostlinyObj>>& v, Cmp cmp) : fV(v), fCmp(cmp) {}
    // The pivot is kept as a pointer to the entry, not as an index: swaps move only the owning
    // pointers, so it stays valid while its position changes.
    void SelectPivot(int i) override { fPivot = fV[size_t(i)].get(); }
    int CompareWith(int i) override { return fCmp(fV[size_t(i)].get(), fPivot); }
    void SwapItems(int i, int j) override { std::swap(fV[size_t(i)], fV[size_t(j)]); }

private:
    std::vector<std::unique_ptr<tCisloRostlinyObj>>& fV;
    Cmp fCmp;
    const tCisloRostlinyObj* fPivot = nullptr;
};

template <class Cmp>
void SeradSeznam(std::vector<std::unique_ptr<tCisloRostlinyObj>>& v, Cmp cmp) {
    tRazeniCisel<Cmp> r(v, cmp);
    r.Sort(0, int(v.size()) - 1);
}
}  // namespace

void tCislaRostlin::SeradPodleRostliny() { SeradSeznam(fSeznam, tCisloRostlinyObjComparer_1); }

void tCislaRostlin::SeradPodleCisla() { SeradSeznam(fSeznam, tCisloRostlinyObjComparer_Cislo); }

void tCislaRostlin::SeradProCislovani(const tPoradiCislovaniRostlin& aPoradi) {
    SeradSeznam(fSeznam, [&aPoradi](const tCisloRostlinyObj* a, const tCisloRostlinyObj* b) {
        return tCisloRostlinyObjComparer_Vse(aPoradi, a, b);
    });
}

int tCisloRostlinyObjComparer_1(const tCisloRostlinyObj* L, const tCisloRostlinyObj* R) {
    // A missing entry counts as -1, the value of an entry without a plant.
    return Porovnej(L ? L->Rost : -1, R ? R->Rost : -1);
}

int tCisloRostlinyObjComparer_Cislo(const tCisloRostlinyObj* L, const tCisloRostlinyObj* R) {
    // Equal numbers compare as equal; there is no second criterion.
    return Porovnej(L ? L->Cislo : -1, R ? R->Cislo : -1);
}

int tCisloRostlinyObjComparer_Vse(const tPoradiCislovaniRostlin& aPoradi, const tCisloRostlinyObj* L,
                                  const tCisloRostlinyObj* R) {
    // The criteria apply in turn: visibility, presence in the databank, category, Latin name,
    // reference. With visible plants first, a visible plant without a record still precedes a
    // hidden one that has one.
    if (L == R) return 0;
    if (aPoradi.NejprveViditelne) {
        const bool lv = L && L->PocetViditelnych != 0;
        const bool rv = R && R->PocetViditelnych != 0;
        if (lv != rv) return lv ? -1 : 1;
    }
    const int16_t lr = L ? L->Rost : -1;
    const int16_t rr = R ? R->Rost : -1;
    // Without a MaZaznam function every plant counts as lacking, and the reference alone decides
    // from here on.
    const bool maL = L && aPoradi.MaZaznam && aPoradi.MaZaznam(lr);
    const bool maR = R && aPoradi.MaZaznam && aPoradi.MaZaznam(rr);
    // Plants the databank lacks come last, by their reference, so that
    // every run numbers them alike.
    if (!maL || !maR) {
        if (maL != maR) return maL ? -1 : 1;
        return Porovnej(lr, rr);
    }
    if (aPoradi.PoSkupinach && aPoradi.KlicKategorie) {
        // Both plants have a record at this point, so the key functions are never asked about one
        // the databank lacks.
        const int k = Porovnej(aPoradi.KlicKategorie(lr), aPoradi.KlicKategorie(rr));
        if (k != 0) return k;
    }
    const int n = aPoradi.KlicLatinskehoNazvu
                      ? CompareTextProgram(aPoradi.KlicLatinskehoNazvu(lr), aPoradi.KlicLatinskehoNazvu(rr))
                      : 0;
    // The reference settles equal names, so two different plants never compare as equal.
    return n != 0 ? n : Porovnej(lr, rr);
}
