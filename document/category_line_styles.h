#pragma once
// The project's line style of every element category 0..100. Elements whose
// style says "from the category" draw with the entry of their category.
#include <array>
#include <cstdint>

#include "document/line_style.h"

class tStream;

class tCaryKategoriiObj {
public:
    static constexpr int kPocet = 101;

    tCaryKategoriiObj() { Nuluj(); }

    std::array<tCaraBgra, kPocet> Cary;

    /// The built-in category styles: palette colours and widths, solid,
    /// scale 0; categories 0 and 84..100 all zero.
    void Nuluj();
    void Assign(const tCaryKategoriiObj* aSource);
    /// The category's colour; opaque black outside 0..100.
    TAlphaColor DejBarvuBgra(int32_t aKategorie) const;

    /// Int32 101, then the entries in category order.
    void Put(tStream& s) const;
    /// Resets, then reads entries into aPrvniPolozka, aPrvniPolozka + 1 ...;
    /// entries outside 0..100 are read and dropped. The count is
    /// aPouzitVelikost / 2 when that is not negative, else it is stored
    /// (files before 5088 store twice the count).
    void Get(tStream& s, int32_t aPrvniPolozka = 0, int32_t aPouzitVelikost = -1);
};
