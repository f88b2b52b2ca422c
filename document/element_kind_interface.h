#pragma once
// Whether an element's kind implements an interface (or derives from a
// class), asked of the language once per kind and then remembered: the
// answer depends on the kind alone, and the opening of a plan of a million
// elements asks it of each of them.
#include <array>
#include <cstdint>
#include <typeinfo>

#include "document/element_root.h"

template <class I>
bool PrvekMaRozhrani(const tObjektQv& aPrvek) {
    // A few dozen kinds, each answer in a slot found from its kind's type
    // information (a few slots tried from there), so that a question costs a
    // look or two instead of a walk along a list; a kind whose type
    // information two libraries hold twice just takes two slots.
    struct tOdpoved {
        const std::type_info* Druh = nullptr;
        bool Ma = false;
    };
    constexpr int kSlotu = 256, kZkousek = 4;
    thread_local std::array<tOdpoved, kSlotu> odpovedi{};
    const std::type_info* druh = &typeid(aPrvek);
    const auto h = int((uint64_t(reinterpret_cast<std::uintptr_t>(druh)) * 0x9E3779B97F4A7C15ull) >> 56);
    for (int i = 0; i < kZkousek; ++i) {
        tOdpoved& o = odpovedi[size_t((h + i) % kSlotu)];
        if (o.Druh == druh) return o.Ma;
        if (!o.Druh) {
            o = {druh, dynamic_cast<const I*>(&aPrvek) != nullptr};
            return o.Ma;
        }
    }
    // every slot tried holds another kind: this one takes the first
    tOdpoved& o = odpovedi[size_t(h)];
    o = {druh, dynamic_cast<const I*>(&aPrvek) != nullptr};
    return o.Ma;
}
