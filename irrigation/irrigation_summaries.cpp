/*
 * Builds sorted summary tables by turning each sprinkler or pipe into a key row and merging it
 * into the row with an equal key. SestavSouhrnZavlah walks the element list and hands each element
 * to its own table and to the section table. The Pridej methods go through Radek, which finds the
 * row by binary search or inserts it in its place, so the tables stay sorted while they fill. The
 * CompareWith methods define both the sorting and what counts as the same row.
 */
#include "irrigation/irrigation_summaries.h"

#include <algorithm>

#include "core/program_collation.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"

namespace {
// Both texts are upper-cased first, so sections a and A fall into one row.
int Text(const QString& a, const QString& b) { return CompareTextProgram(a.toUpper(), b.toUpper()); }
// The comparison is exact: diameters 0.75 and 0.7501 make two rows.
int Cislo(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

// The first differing field decides. The price is part of the key, so one model at two prices
// takes two rows.
int tZavlahySouhrnPostrikovac::CompareWith(const tZavlahySouhrnPostrikovac* aJiny) const {
    if (!aJiny) return 1;
    if (int c = Text(Sekce, aJiny->Sekce)) return c;
    if (int c = Text(Vyrobce, aJiny->Vyrobce)) return c;
    if (int c = Text(Model, aJiny->Model)) return c;
    return Cislo(Cena, aJiny->Cena);
}

// The length is left out of the key, because it is the sum that the row collects.
int tZavlahySouhrnPotrubi::CompareWith(const tZavlahySouhrnPotrubi* aJiny) const {
    if (!aJiny) return 1;
    if (int c = Text(Sekce, aJiny->Sekce)) return c;
    if (int c = Cislo(PrumerPotrubi, aJiny->PrumerPotrubi)) return c;
    return Cislo(CenaZaMetr, aJiny->CenaZaMetr);
}

int tZavlahySouhrnJednaSekce::CompareWith(const tZavlahySouhrnJednaSekce* aJina) const {
    return aJina ? Text(Sekce, aJina->Sekce) : 1;
}

// Flows of 1.2, 0 and -1 give a total of 1.2, three sprinklers and two without a flow.
void tZavlahySouhrnJednaSekce::PripocitejPostrikovac(double aPrutok) {
    fPrutokCelkem += std::max(aPrutok, 0.0);
    ++fPocetPostrikovacuCelkem;
    if (aPrutok <= 0) ++fPocetPostrikovacuBezPrutoku;
}

// Relies on rows sorted by CompareWith. An empty table starts with hi at -1, so the loop does not
// run.
template <class T>
int tZavlahySouhrn<T>::Najdi(const T& aKlic) const {
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = fRadky[size_t(mid)]->CompareWith(&aKlic);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// Needed after a change to the key of a row or to the order, since Najdi and Radek expect sorted
// rows. Rows with equal keys keep their order.
template <class T>
void tZavlahySouhrn<T>::Serad() {
    std::stable_sort(fRadky.begin(), fRadky.end(), [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
        return a->CompareWith(b.get()) < 0;
    });
}

// A new row is a copy of aKlic with its quantities included, and aNovy tells the caller so. The
// rows are held by pointer, so the returned reference survives later insertions.
template <class T>
T& tZavlahySouhrn<T>::Radek(const T& aKlic, bool& aNovy) {
    const int i = Najdi(aKlic);
    aNovy = i < 0;
    if (!aNovy) return *fRadky[size_t(i)];
    // Its place in the sorted rows, after those that do not sort after it:
    // where sorting the table again would put it, without doing so for each
    // new row.
    auto r = std::make_unique<T>(aKlic);
    // Taken before the row is moved into the table, when r becomes empty.
    T* p = r.get();
    const auto kam = std::upper_bound(fRadky.begin(), fRadky.end(), p, [](const T* a, const std::unique_ptr<T>& b) {
        return a->CompareWith(b.get()) < 0;
    });
    fRadky.insert(kam, std::move(r));
    return *p;
}

// The template bodies are in this source file, so each row type used elsewhere must be
// instantiated here or the program will not link.
template class tZavlahySouhrn<tZavlahySouhrnPostrikovac>;
template class tZavlahySouhrn<tZavlahySouhrnPotrubi>;
template class tZavlahySouhrn<tZavlahySouhrnJednaSekce>;

void tZavlahySouhrnPostrikovacu::Pridej(const QString& aSekce, const QString& aVyrobce, const QString& aModel,
                                        double aCena) {
    tZavlahySouhrnPostrikovac k;
    k.Sekce = IgnorovatSekce ? QString() : aSekce;
    k.Vyrobce = aVyrobce;
    k.Model = aModel;
    k.Cena = aCena;
    bool novy;
    tZavlahySouhrnPostrikovac& r = Radek(k, novy);
    // A new row already starts with a count of 1, so only a row found again is raised.
    if (!novy) r.Pripocitej(1);
}

void tZavlahySouhrnVsechPotrubi::Pridej(const QString& aSekce, double aPrumerPotrubi, double aCenaZaMetr,
                                        double aDelka) {
    tZavlahySouhrnPotrubi k;
    k.Sekce = IgnorovatSekce ? QString() : aSekce;
    k.PrumerPotrubi = aPrumerPotrubi;
    k.CenaZaMetr = aCenaZaMetr;
    // The length travels into a new row with the key and is added separately only to an existing
    // row: lengths 5 and 3 give 8, and the 5 is not counted twice.
    k.fDelka = aDelka;
    bool novy;
    tZavlahySouhrnPotrubi& r = Radek(k, novy);
    if (!novy) r.Pripocitej(aDelka);
}

void tZavlahySouhrnVsechSekci::PridejPostrikovac(const QString& aSekce, double aPrutok) {
    tZavlahySouhrnJednaSekce k;
    k.Sekce = IgnorovatSekce ? QString() : aSekce;
    bool novy;
    // A new section row starts at zero, so the sprinkler is added whether or not the row is new.
    Radek(k, novy).PripocitejPostrikovac(aPrutok);
}

void tZavlahySouhrnVsechSekci::PridejPotrubi(const QString& aSekce, double aDelka) {
    tZavlahySouhrnJednaSekce k;
    k.Sekce = IgnorovatSekce ? QString() : aSekce;
    bool novy;
    Radek(k, novy).PripocitejPotrubi(aDelka);
}

double tZavlahySouhrnVsechSekci::DejMaxPrutok() const {
    double m = 0;
    for (const auto& r : fRadky) m = std::max(m, r->PrutokCelkem());
    return m;
}

// The tables are not cleared here: a second call adds to what they already hold.
void SestavSouhrnZavlah(const tPrvky& aPrvky, tZavlahySouhrnPostrikovacu* aSouhrnPostrikovacu,
                        tZavlahySouhrnVsechPotrubi* aSouhrnPotrubi, tZavlahySouhrnVsechSekci* aSouhrnSekci,
                        tViditelnostPrvkuSouhrnu aViditelnostPrvku) {
    tProjektZaklad* pr = aPrvky.Projekt();
    for (tObjektQv* p : aPrvky) {
        auto* r = dynamic_cast<tZavlahaPostrikovac*>(p);
        auto* t = r ? nullptr : dynamic_cast<tZavlahaPotrubi*>(p);
        if (!r && !t) continue;
        // Both filters need a project; for a list without one, every sprinkler and pipe is
        // counted.
        if (pr && aViditelnostPrvku == tViditelnostPrvkuSouhrnu::Viditelne && !p->JeViditelny(pr, nullptr)) continue;
        if (pr && aViditelnostPrvku == tViditelnostPrvkuSouhrnu::PracovniVrstva && p->Vrstva != pr->PracovniVrstva())
            continue;
        if (r) {
            if (aSouhrnPostrikovacu) aSouhrnPostrikovacu->Pridej(r->Sekce, r->Vyrobce, r->Model, r->Cena);
            if (aSouhrnSekci) aSouhrnSekci->PridejPostrikovac(r->Sekce, r->Prutok);
        } else {
            // Measured once for both tables, with connected ends on their elements.
            const double l = t->SpocitejDelku(false);
            // Each pipe gets the price -1, so here the rows differ by section and diameter alone.
            if (aSouhrnPotrubi) aSouhrnPotrubi->Pridej(t->Sekce, t->PrumerPotrubi, -1, l);
            if (aSouhrnSekci) aSouhrnSekci->PridejPotrubi(t->Sekce, l);
        }
    }
}
