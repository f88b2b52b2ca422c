#pragma once
// The plant numbering of a project: every plant kind used in the plan gets a
// plan number and an abbreviation of its name. The project keeps two such
// lists: the numbering in force (recomputed from the elements) and the
// numbers the user fixed by hand. Both are stored in the project file.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class tStream;

/// One plant's number.
class tCisloRostlinyObj {
public:
    tCisloRostlinyObj() { Clear(); }

    /// Index in the plant databank; beyond the bank the project's own small
    /// bank. -1 after Clear.
    int16_t Rost;
    /// The plan number; 0 = none assigned yet.
    int32_t Cislo;
    /// Plants of this kind in visible elements, and in all elements.
    int32_t PocetViditelnych;
    int32_t PocetCelkem;
    QString Zkratka;

    void Clear();
    /// Clear, then every field of aSource when given.
    void Assign(const tCisloRostlinyObj* aSource);
    void Put(tStream& s) const;
    /// Starts with Clear; the abbreviation is stored from code 3532 on.
    void Get(tStream& s);
};

/// What the numbering order needs to know of the plant databank; the plant
/// databank fills it for the project whose list is sorted.
struct tPoradiCislovaniRostlin {
    /// Number the plants with visible plants first.
    bool NejprveViditelne = false;
    /// Group the plants by category.
    bool PoSkupinach = true;
    /// False when the databank has no record of the plant.
    std::function<bool(int16_t aRost)> MaZaznam;
    /// The plant's category sort key.
    std::function<int(int16_t aRost)> KlicKategorie;
    /// The sort key of the plant's Latin name.
    std::function<QString(int16_t aRost)> KlicLatinskehoNazvu;
};

/// What the manual entry of a fixed number asks of the user and the databank.
struct tRucniCisloRostliny {
    /// The plant the user picks in the databank browser; below 0 when cancelled.
    std::function<int16_t()> VyberRostlinu;
    /// The plant's Latin name for the messages.
    std::function<QString(int16_t aRost)> LatinskyNazev;
    /// Asks for the number ("Zadání čísla rostliny", "Zadejte požadované
    /// číslo:") with a proposed value; false when cancelled.
    std::function<bool(int32_t aNavrh, QString& aOdpoved)> ZadejCislo;
};

/// An owning ordered list of plant numbers.
class tCislaRostlin {
public:
    int Count() const { return int(fSeznam.size()); }
    tCisloRostlinyObj* GetItem(int i) const { return fSeznam[size_t(i)].get(); }
    void Clear() { fSeznam.clear(); }
    void Delete(int i) { fSeznam.erase(fSeznam.begin() + i); }

    void Put(tStream& s) const;
    /// Clears, then reads; an entry that fails to read is dropped and the
    /// error passed on (the entries before it stay).
    void Get(tStream& s);

    void CopyFrom(const tCislaRostlin& aZdroj);
    /// Appends a copy; nothing for nullptr.
    void PridejKopii(const tCisloRostlinyObj* aPolozka);
    void PridejPolozku(int16_t aRost, int32_t aCislo);
    /// Deletes the plant's first entry (unsorted search); nothing when absent.
    void OdstranRostlinu(int16_t aRostlina);

    /// Binary search on Rost; the list must be sorted by Rost. -1 when absent.
    int32_t NajdiPoradi_Setrideno(int16_t aRostlina) const;
    /// The first entry of the plant; -1 when none.
    int32_t NajdiPoradi_Nesetrideno(int16_t aRostlina) const;
    /// The plant's number (sorted search); -1 when it has none.
    int32_t DejCisloRostliny(int16_t aRostlina) const;
    /// The plant's abbreviation (sorted search); "?" when it has none.
    QString DejZkratkuRostliny(int16_t aRostlina) const;
    /// The plant of the first entry with that number; -1 when none.
    int16_t DejRostlinuCislo(int32_t aCis) const;
    /// The largest number; 0 for an empty list or no number above 0.
    int32_t DejNejvyssiCislo() const;

    /// Manual entry of a fixed number for a plant (aCisloRostliny, or the
    /// user's pick when negative): refuses a plant that has a number and a
    /// number that another plant has (a warning, then a silent abort); true
    /// when an entry was added and the list sorted again.
    bool RucniPridaniNovePolozky(const tRucniCisloRostliny& aDialog, const tPoradiCislovaniRostlin& aPoradi,
                                 int32_t aCisloRostliny);

    /// Sorts by Rost ascending (for the sorted lookups).
    void SeradPodleRostliny();
    /// Sorts by plan number ascending (the legend's order).
    void SeradPodleCisla();
    /// Sorts into the order in which numbers are handed out.
    void SeradProCislovani(const tPoradiCislovaniRostlin& aPoradi);

private:
    std::vector<std::unique_ptr<tCisloRostlinyObj>> fSeznam;
};

/// The three orders; nullptr counts as Rost -1 and Cislo -1. Each gives
/// negative, 0 or positive.
int tCisloRostlinyObjComparer_1(const tCisloRostlinyObj* L, const tCisloRostlinyObj* R);
int tCisloRostlinyObjComparer_Cislo(const tCisloRostlinyObj* L, const tCisloRostlinyObj* R);
/// Visible plants first (when asked), then by category (when asked), then
/// by the Latin name case-insensitively, then by the plant reference;
/// entries whose plants the databank lacks come last, by their reference.
int tCisloRostlinyObjComparer_Vse(const tPoradiCislovaniRostlin& aPoradi, const tCisloRostlinyObj* L,
                                  const tCisloRostlinyObj* R);
