/*
 * Holds the project's layers, the set of visible layer numbers, and a sorted view of the layers
 * with element counts. The list owns its layers, and a layer's number is its index there, so
 * inserting or deleting shifts the numbers after it. The sorted view borrows pointers and
 * remembers the original indexes: it is filled first, then sorted, searched or given counts, and
 * has to be filled again once the list has changed. Recording the order writes through those
 * pointers into the list's own layers.
 */
#include "document/layers.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "core/text_utils.h"

namespace {

// Files before this code hold the oldest layer record.
constexpr uint16_t kPrvniNovyZaznamVrstvy = 260;
// Smallest layer record of the newer form: empty name, two flags and the
// shortest line style (width and palette byte).
constexpr int64_t kNejmensiZaznamVrstvy = 4 + 1 + 1 + 2;

/// Names sort in the program's language, ignoring case.
QCollator CollatorNazvu() {
    QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

}  // namespace

// ---------------------------------------------------------------- tVrstvaObj

tVrstvaObj::tVrstvaObj() {
    CaraBgra.BarvaBgra = kBarvaKategorie;
    CaraBgra.TypCary = kTypCaryKategorie;
    CaraBgra.TypCaryMeritko = 1.0f;
    CaraBgra.Tloustka = kTloustkaKategorie;
}

void tVrstvaObj::Assign(const tVrstvaObj* aSource) {
    if (!aSource) return;
    Nazev = aSource->Nazev;
    Vis = aSource->Vis;
    Zamcena = aSource->Zamcena;
    Uspana = aSource->Uspana;
    CaraBgra = aSource->CaraBgra;
    Poradi = aSource->Poradi;
    BarevneOdliseni = aSource->BarevneOdliseni;
}

void tVrstvaObj::Put(tStream& s) const {
    WriteStringToStream(s, Nazev);
    s.WriteBool(Vis);
    s.WriteBool(Zamcena);
    s.WriteBool(Uspana);
    CaraBgra.Put(s);
    s.WriteInt32(Poradi);
    s.WriteByte(BarevneOdliseni);
}

// Fields that the file's version does not hold keep the values the layer had before the call,
// those of the constructor for a layer made by the list's Get.
void tVrstvaObj::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    if (v < kPrvniNovyZaznamVrstvy) {
        // the oldest record: a 30-character name and four bytes
        Nazev = ReadShortStringFromStream(s, 30);
        Vis = s.ReadBool();
        Zamcena = s.ReadBool();
        CaraBgra.Tloustka = s.ReadByte();
        CaraBgra.NastavIndexBarvy(s.ReadByte());
        return;
    }
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    Vis = s.ReadBool();
    Zamcena = s.ReadBool();
    if (v > 6223) Uspana = s.ReadBool();
    CaraBgra.Get(s);
    if (v > 5050) {
        Poradi = s.ReadInt32();
        BarevneOdliseni = s.ReadByte();
    }
}

// ------------------------------------------------------------- tVrstvySeznam

tVrstvaObj* tVrstvySeznam::Vrstva(int i) const {
    return i >= 0 && i < Count() ? fVrstvy[size_t(i)].get() : nullptr;
}

tVrstvaObj* tVrstvySeznam::Add(std::unique_ptr<tVrstvaObj> aVrstva) {
    fVrstvy.push_back(std::move(aVrstva));
    return fVrstvy.back().get();
}

// Positions outside the list are pulled in: in a list of 3, -1 inserts at the front and 9 at the
// end.
tVrstvaObj* tVrstvySeznam::Vloz(int i, std::unique_ptr<tVrstvaObj> aVrstva) {
    const auto kam = fVrstvy.begin() + std::clamp<ptrdiff_t>(i, 0, ptrdiff_t(fVrstvy.size()));
    return fVrstvy.insert(kam, std::move(aVrstva))->get();
}

tVrstvaObj* tVrstvySeznam::AddNew() {
    return Add(std::make_unique<tVrstvaObj>());
}

void tVrstvySeznam::Delete(int i) {
    if (i >= 0 && i < Count()) fVrstvy.erase(fVrstvy.begin() + i);
}

int tVrstvySeznam::NajdiPodleNazvu(const QString& aNazev) const {
    for (int i = 0; i < Count(); ++i)
        if (fVrstvy[size_t(i)]->Nazev.compare(aNazev, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString tVrstvySeznam::NazevVrstvy(int aIndex) const {
    const tVrstvaObj* v = Vrstva(aIndex);
    return v ? v->Nazev : QString();
}

// If "Trees" is taken and the addition is " copy", the next try is "Trees copy", then "Trees copy
// 2", "Trees copy 3" and so on. Names are compared case-folded, so "trees" counts as taken as
// well. An addition that the name already contains is not added again.
QString tVrstvySeznam::VytvorJedinecnyNazev(const QString& aNazev, const QString& aDoplnekNazvu) const {
    QSet<QString> pouzite;
    for (const auto& v : fVrstvy) pouzite.insert(v->Nazev.toCaseFolded());
    const auto volny = [&](const QString& n) { return !pouzite.contains(n.toCaseFolded()); };

    QString nazev = aNazev;
    if (volny(nazev)) return nazev;
    if (!aDoplnekNazvu.isEmpty() && !nazev.contains(aDoplnekNazvu)) {
        nazev += aDoplnekNazvu;
        if (volny(nazev)) return nazev;
    }
    for (int i = 2; i <= 10000; ++i) {
        // From the second round on, nazev still ends with the number tried before, which must come
        // off before the next is added.
        nazev = StripTrailingNumber(nazev) + u' ' + QString::number(i);
        if (volny(nazev)) break;
    }
    return nazev;
}

void tVrstvySeznam::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& v : fVrstvy) v->Put(s);
}

void tVrstvySeznam::Get(tStream& s) {
    Clear();
    const int32_t n = s.ReadCount(kNejmensiZaznamVrstvy);
    for (int32_t i = 0; i < n; ++i) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Get(s);  // a failure frees the half-read layer
        Add(std::move(v));
    }
}

// --------------------------------------------------------- tViditelnostVrstev

bool tViditelnostVrstev::JeViditelna(int32_t aCisloVrstvy) const {
    return std::binary_search(fViditelne.begin(), fViditelne.end(), aCisloVrstvy);
}

// Keeps fViditelne ascending and without duplicates, as the binary search needs. With 1, 4, 7
// stored, showing 5 finds the place of 7 and inserts before it; showing 4 again changes nothing.
void tViditelnostVrstev::NastavViditelnost(int32_t aCisloVrstvy, bool aViditelna) {
    const auto it = std::lower_bound(fViditelne.begin(), fViditelne.end(), aCisloVrstvy);
    const bool je = it != fViditelne.end() && *it == aCisloVrstvy;
    if (aViditelna && !je)
        fViditelne.insert(it, aCisloVrstvy);
    else if (!aViditelna && je)
        fViditelne.erase(it);
}

// The old visibility is read first because the next step erases it. A hidden old layer leaves the
// new one as it was, and the same number given for both ends up unchanged.
void tViditelnostVrstev::NahradVrstvu(int32_t aPuvodniVrstva, int32_t aNovaVrstva) {
    const bool byla = JeViditelna(aPuvodniVrstva);
    NastavViditelnost(aPuvodniVrstva, false);
    if (byla) NastavViditelnost(aNovaVrstva, true);
}

void tViditelnostVrstev::Assign(const tViditelnostVrstev* aZdroj) {
    Clear();
    if (aZdroj) fViditelne = aZdroj->fViditelne;
}

void tViditelnostVrstev::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (int32_t c : fViditelne) s.WriteInt32(c);
}

void tViditelnostVrstev::Get(tStream& s) {
    Clear();
    const int32_t n = s.ReadCount(4);
    fViditelne.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) fViditelne.push_back(s.ReadInt32());
    // The binary search must not depend on the order in the file. Sorting comes before unique,
    // which drops only equal neighbours.
    std::sort(fViditelne.begin(), fViditelne.end());
    fViditelne.erase(std::unique(fViditelne.begin(), fViditelne.end()), fViditelne.end());
}

// ---------------------------------------------------------- tVrstvyPocetPrvku

bool tVrstvyPocetPrvku::TryGetValue(int16_t aKey, int64_t& aPocet) const {
    const auto it = fPocty.constFind(aKey);
    // aPocet is left as it was when the layer has no entry.
    if (it == fPocty.cend()) return false;
    aPocet = it.value();
    return true;
}

// ------------------------------------------------------ tVrstvySeznamSerazeny

void tVrstvySeznamSerazeny::PripravSeznam(const tVrstvySeznam& aZdroj, bool aOpacneRazeni) {
    fPolozky.clear();
    fPolozky.reserve(size_t(aZdroj.Count()));
    for (int i = 0; i < aZdroj.Count(); ++i) fPolozky.push_back({i, 0, aZdroj[i]});
    Serad(aOpacneRazeni);
}

// Poradi decides first, the sleeping flag only between layers of equal Poradi, and the original
// number last. With equal Poradi throughout and layer 1 of 0 to 3 asleep, the order is 0, 2, 3, 1,
// and the opposite one 3, 2, 0, 1, which is not the first read backwards.
void tVrstvySeznamSerazeny::Serad(bool aOpacneRazeni) {
    // false before true: awake layers first in both directions
    if (aOpacneRazeni)
        std::stable_sort(fPolozky.begin(), fPolozky.end(), [](const tRazeniVrstvaObj& a, const tRazeniVrstvaObj& b) {
            if (a.Vrstva->Poradi != b.Vrstva->Poradi) return a.Vrstva->Poradi > b.Vrstva->Poradi;
            if (a.Vrstva->Uspana != b.Vrstva->Uspana) return !a.Vrstva->Uspana;
            return a.PuvodniCisloVrstvy > b.PuvodniCisloVrstvy;
        });
    else
        std::stable_sort(fPolozky.begin(), fPolozky.end(), [](const tRazeniVrstvaObj& a, const tRazeniVrstvaObj& b) {
            if (a.Vrstva->Poradi != b.Vrstva->Poradi) return a.Vrstva->Poradi < b.Vrstva->Poradi;
            if (a.Vrstva->Uspana != b.Vrstva->Uspana) return !a.Vrstva->Uspana;
            return a.PuvodniCisloVrstvy < b.PuvodniCisloVrstvy;
        });
}

// Sleeping layers come last in both directions, since that test ignores aSestupne. The comparisons
// are strict, so equal names count as equivalent and keep their present order.
void tVrstvySeznamSerazeny::SeradAbecedne(bool aSestupne) {
    const QCollator collator = CollatorNazvu();
    std::stable_sort(fPolozky.begin(), fPolozky.end(), [&](const tRazeniVrstvaObj& a, const tRazeniVrstvaObj& b) {
        if (a.Vrstva->Uspana != b.Vrstva->Uspana) return !a.Vrstva->Uspana;
        const int c = collator.compare(a.Vrstva->Nazev, b.Vrstva->Nazev);
        return aSestupne ? c > 0 : c < 0;
    });
}

// Both groups keep their inner order: A, B asleep, C becomes A, C, B. Unlike Serad, this puts
// sleeping layers last whatever their Poradi.
void tVrstvySeznamSerazeny::DejUspaneNaKonec() {
    std::stable_partition(fPolozky.begin(), fPolozky.end(),
                          [](const tRazeniVrstvaObj& p) { return !p.Vrstva->Uspana; });
}

// The result is the position in this sorted view, not the layer number.
int tVrstvySeznamSerazeny::NajdiVrstvu(int32_t aCisloVrstvy) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)].PuvodniCisloVrstvy == aCisloVrstvy) return i;
    return -1;
}

int tVrstvySeznamSerazeny::NajdiVrstvu(const tVrstvaObj* aVrstva) const {
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)].Vrstva == aVrstva) return i;
    return -1;
}

int32_t tVrstvySeznamSerazeny::NejvyssiPoradi() const {
    int32_t m = 0;
    for (const auto& p : fPolozky) m = std::max(m, p.Vrstva->Poradi);
    return m;
}

// Gives the layers the distinct values 0, 1, 2 and so on in the present order, so a later
// ascending Serad brings the same arrangement back.
void tVrstvySeznamSerazeny::PoznamenejPoradi() {
    for (int i = 0; i < Count(); ++i) fPolozky[size_t(i)].Vrstva->Poradi = i;
}

bool tVrstvySeznamSerazeny::ObsahujeBarevneOdliseni() const {
    return std::any_of(fPolozky.begin(), fPolozky.end(),
                       [](const tRazeniVrstvaObj& p) { return p.Vrstva->BarevneOdliseni != tVrstvaObj::kBezOdliseni; });
}

void tVrstvySeznamSerazeny::DoplnPoctyPrvku(const tVrstvyPocetPrvku* aZdroj) {
    if (!aZdroj) return;
    for (auto& p : fPolozky) {
        int64_t n = 0;
        // A layer without an entry gets 0, which also replaces a count left from an earlier call.
        // The keys are 16-bit, hence the conversion.
        p.PocetPrvku = aZdroj->TryGetValue(int16_t(p.PuvodniCisloVrstvy), n) ? n : 0;
    }
}
