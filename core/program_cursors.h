#pragma once
// The seven editing cursors of the plan view by their slot numbers: the
// picture name of each and its hot spot in the 32 x 32 picture.
#include <cstdint>

struct tKurzorProgramu {
    int Id;             ///< slot 1 to 7 of the screen's cursor table
    const char* Jmeno;  ///< picture name in resources/cursors
    int HotX, HotY;     ///< hot spot in pixels of the 32 x 32 picture
};

/// The cursor of a slot; nullptr for 0 (the default arrow) or an unknown slot.
const tKurzorProgramu* NajdiKurzorProgramu(int aId);
/// All seven, by slot.
const tKurzorProgramu* KurzoryProgramu(int& aPocet);
