#pragma once
// What the plant elements ask of the program around them: the plant
// databank their plant references point into and the plan settings of the
// configuration they follow. A bare model (and a test) keeps the defaults:
// no databank (plants are not drawn), labels without a rotation handle.
#include <cstdint>

class tDreviny;

struct tSluzbyRostlin {
    const tDreviny* Banka = nullptr;
    /// The configuration lets placed labels be turned in the plan (a third label point).
    bool PudorysOtaceniKot = false;
};

/// The program-wide record.
tSluzbyRostlin& SluzbyRostlin();
