#include "core/program_cursors.h"

#include <iterator>

namespace {

// The cross-hairs have their hot spot at the crossing; the move and rotate
// cursors at the centre of their arrows; the hand at the tip of its finger.
constexpr tKurzorProgramu kKurzory[] = {
    {1, "KRIZ", 15, 15},
    {2, "KRIZPLUS", 11, 11},
    {3, "KRIZPRESUN", 11, 11},
    {4, "PRESUNAKT", 15, 15},
    {5, "OTOCAKT", 15, 15},
    {6, "RUKA", 13, 3},
    {7, "SELECTKRIZPLUS", 11, 11},
};

}  // namespace

const tKurzorProgramu* NajdiKurzorProgramu(int aId) {
    for (const auto& k : kKurzory)
        if (k.Id == aId) return &k;
    return nullptr;
}

const tKurzorProgramu* KurzoryProgramu(int& aPocet) {
    aPocet = int(std::size(kKurzory));
    return kKurzory;
}
