#pragma once
// Whether an element's kind implements an interface (or derives from a
// class), asked of the language once per kind and then remembered: the
// answer depends on the kind alone, and the opening of a plan of a million
// elements asks it of each of them.
#include <typeinfo>
#include <utility>
#include <vector>

#include "document/element_root.h"

template <class I>
bool PrvekMaRozhrani(const tObjektQv& aPrvek) {
    // a few dozen kinds: a short list beats a hash; a kind whose type
    // information two libraries hold twice just takes two entries
    thread_local std::vector<std::pair<const std::type_info*, bool>> druhy;
    const std::type_info* druh = &typeid(aPrvek);
    for (const auto& [d, ma] : druhy)
        if (d == druh) return ma;
    const bool ma = dynamic_cast<const I*>(&aPrvek) != nullptr;
    druhy.emplace_back(druh, ma);
    return ma;
}
