#pragma once
// What the plant elements ask of the program around them: the plant
// databank their plant references point into, the library of plan symbols
// (filled by the symbol library at start-up), and the plan settings of the
// configuration they follow. A bare model (and a test) keeps the defaults:
// no databank (plants are not drawn), no library symbols (the built-in
// symbols are drawn), labels without a rotation handle.
#include <cstdint>

class tDreviny;
class tPlatno;
class tSrafovaniVPudoryseObj;

/// The plan symbol library as the plant drawing sees it.
class tKnihovnaZnacekRostlin {
public:
    virtual ~tKnihovnaZnacekRostlin() = default;
    /// True when the library holds a symbol with the id.
    virtual bool Existuje(int16_t aId) const = 0;
    /// May the number label of a plant drawn with the symbol lie inside it?
    virtual bool KotovatDovnitr(int16_t aId) const = 0;
    /// Draws the symbol centred at (sx, sy) with the radius koef.
    virtual void Zobraz(int16_t aId, tPlatno& Kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                        tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) const = 0;
};

struct tSluzbyRostlin {
    const tDreviny* Banka = nullptr;
    const tKnihovnaZnacekRostlin* Znacky = nullptr;
    /// The configuration lets placed labels be turned in the plan (a third label point).
    bool PudorysOtaceniKot = false;
};

/// The program-wide record.
tSluzbyRostlin& SluzbyRostlin();
