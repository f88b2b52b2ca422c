#pragma once
// The plant table a project stores beside its elements: every bank index the
// project uses with the plant's identity and a copy of its record, so that
// after loading on another machine each index can be mapped to the same plant
// in the current bank, or to the project's small bank when the bank lacks it.
#include <unordered_map>
#include <vector>

#include "plantdb/plant_record.h"

class tStream;
class tDreviny;
class tDrevinyMale;

class tPrevodDrevin {
public:
    static constexpr uint16_t kZnacka = 903;
    /// Files above this code carry the full record of each item.
    static constexpr uint16_t kVerzeSeZaznamy = 3393;

    struct tPolozka {
        int32_t Index = 0;      ///< the bank index as the project's elements store it
        int16_t Cislo = 0;      ///< identity, 15 bits
        int16_t Zadal = 0;      ///< identity, 15 bits
        int32_t NovyIndex = -1; ///< resolved reference; -1 while unresolved
    };

    /// The bank and the project's small bank the table works with (either may
    /// be missing: no bank resolves nothing, no small bank keeps no copies).
    tPrevodDrevin(const tDreviny* bank, tDrevinyMale* mala) : fBanka(bank), fMala(mala) {}

    void Vymaz() {
        fPolozky.clear();
        fPodleIndexu.clear();
        fPoradiVRozsahu.clear();
    }
    int Count() const { return static_cast<int>(fPolozky.size()); }
    const tPolozka& Polozka(int i) const { return fPolozky[i]; }

    /// Position of the item with that stored index, -1 when none.
    int NajdiIndex(int32_t index) const;
    /// Adds a reference not yet in the table, with the identity of its record.
    void PridejRostlinu(int32_t reference);

    void Put(tStream& s) const;
    /// Reads the table; refills the small bank from the records when present.
    void Get(tStream& s);
    void ImportZeStareVerze_Get(tStream& s);

    /// Resolves every item against the bank, then the small bank.
    void NajdiNoveIndexy();
    /// The new reference of a stored index; -3 when it cannot be resolved.
    int32_t DejNoveCislo(int32_t index) const;

private:
    /// Entries of fPoradiVRozsahu at most: this many, or so many for each item.
    static constexpr int64_t kNejmensiRozsah = 4096;
    static constexpr int kPolozekNaPolozku = 16;

    tDrevina Zaznam(int32_t reference) const;
    /// Makes fPoradiVRozsahu where the indexes allow it.
    void IndexujRozsah();
    void Pridej(const tPolozka& p);

    const tDreviny* fBanka;
    tDrevinyMale* fMala;
    std::vector<tPolozka> fPolozky;
    std::unordered_map<int32_t, int> fPodleIndexu;  ///< stored index -> first item
    /// The same for the stored indexes from fPrvniIndex on, one entry each
    /// (-1: no item), made by NajdiNoveIndexy when the indexes lie close
    /// together: an opening converts every plant of its elements through
    /// the table, a hash and a division each through the map. Empty
    /// otherwise, and once an item is added after it was made.
    std::vector<int32_t> fPoradiVRozsahu;
    int32_t fPrvniIndex = 0;
};
