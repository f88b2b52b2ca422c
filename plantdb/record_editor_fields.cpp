/*
 * Translates between stored codes and the editor's buttons, and finds a number for a new record.
 * Three small code tables drive both directions through one pair of helpers, so showing a code and
 * storing it back cannot drift apart.
 */
#include "plantdb/record_editor_fields.h"

#include <algorithm>
#include <vector>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"

namespace {

/// The button of a code among the codes the buttons name; any other code shows on aJiny.
int Tlacitko(uint8_t aKod, const uint8_t* aKody, int aPocet, int aJiny) {
    for (int i = 0; i < aPocet; ++i)
        if (aKody[i] == aKod) return i;
    return aJiny;
}

uint8_t Kod(int aTlacitko, uint8_t aPuvodni, const uint8_t* aKody, int aPocet, int aJiny) {
    // the unnamed code stays while its button stays chosen
    if (aTlacitko == aJiny && Tlacitko(aPuvodni, aKody, aPocet, -1) < 0) return aPuvodni;
    return aTlacitko >= 0 && aTlacitko < aPocet ? aKody[aTlacitko] : aPuvodni;
}

constexpr uint8_t kTypy[] = {0, 1, 2};
constexpr uint8_t kVzrusty[] = {0, 1, 2};
constexpr uint8_t kSortimenty[] = {1, 2, 4};

}  // namespace

int TlacitkoTypu(uint8_t aTyp) { return Tlacitko(aTyp, kTypy, 3, 0); }
uint8_t KodTypu(int aTlacitko, uint8_t aPuvodni) { return Kod(aTlacitko, aPuvodni, kTypy, 3, 0); }
int TlacitkoVzrustu(uint8_t aVzrust) { return Tlacitko(aVzrust, kVzrusty, 3, 2); }
uint8_t KodVzrustu(int aTlacitko, uint8_t aPuvodni) { return Kod(aTlacitko, aPuvodni, kVzrusty, 3, 2); }
int PolozkaSortimentu(uint8_t aSortiment) { return Tlacitko(aSortiment, kSortimenty, 3, 0); }
uint8_t KodSortimentu(int aPolozka, uint8_t aPuvodni) { return Kod(aPolozka, aPuvodni, kSortimenty, 3, 0); }

uint16_t VolneCisloRostliny(const tDreviny& aBanka) {
    std::vector<bool> obsazeno(0x8000, false);
    int nejvyssi = 0;
    for (int i = 0; i < aBanka.PocetPolozekCelkem(); ++i) {
        // Only the low 15 bits form the number, so values differing just in the top bit count as
        // the same one.
        const int c = aBanka.RStrom_P(i)->Cislo & 0x7FFF;
        obsazeno[size_t(c)] = true;
        nejvyssi = std::max(nejvyssi, c);
    }
    if (nejvyssi < 0x7FFF) return uint16_t(nejvyssi + 1);
    // Reached once 0x7FFF is taken. The search starts at 1, because 0 is the answer when no number
    // is free.
    for (int c = 1; c < 0x8000; ++c)
        if (!obsazeno[size_t(c)]) return uint16_t(c);
    return 0;
}
