#pragma once
// The stored form shared by the symbol library and a vector symbol's element
// list: an Int32 count, then per entry a kind byte and, for a kind that has a
// class, that object's record (which starts with its kind again). A kind
// without a class (0 for an empty entry, or one this program does not know)
// creates nothing and reads nothing more.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/stream.h"

/// Writes the list; druh gives an object's kind byte, an empty slot is kind 0.
template <class T, class tDruh>
void PutDruhoveZaznamy(tStream& s, const std::vector<std::unique_ptr<T>>& aSeznam, tDruh druh) {
    s.WriteInt32(int32_t(aSeznam.size()));
    for (const auto& z : aSeznam) {
        s.WriteByte(z ? uint8_t(druh(*z)) : uint8_t(0));
        if (z) z->Put(s);
    }
}

/// Empties the list and reads it for a file of version code Verze. Every
/// entry takes at least aMinVelikost bytes, which bounds the count;
/// poDruhu reads what an old layout stores after each kind byte; vytvor
/// makes the object of a kind byte (nullptr for none).
template <class T, class tVytvor, class tPoDruhu>
void GetDruhoveZaznamy(tStream& s, std::vector<std::unique_ptr<T>>& aSeznam, uint16_t Verze, int64_t aMinVelikost,
                       tVytvor vytvor, tPoDruhu poDruhu) {
    aSeznam.clear();
    const int32_t n = s.ReadCount(aMinVelikost);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t druh = s.ReadByte();
        poDruhu();
        std::unique_ptr<T> z = vytvor(druh);
        if (!z) continue;
        z->Get(s, Verze);
        aSeznam.push_back(std::move(z));
    }
}
