/*
 * Keeps one line style per category in a fixed table that can be reset, looked up and stored. A
 * reset gives every entry a plain style and then lays the built-in ranges over it. Reading begins
 * with that reset, so entries the stream does not supply hold built-in values. It accepts shorter,
 * longer or shifted runs of entries, whereas writing emits the whole table.
 */
#include "document/category_line_styles.h"

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"

namespace {

// Both bounds are inclusive: {3, 4, 2, 5} gives categories 3 and 4 the colour PaletaBgra[2] and
// width code 5.
struct tVychoziKategorie {
    uint8_t od, po, barva, tloustka;  // categories od..po: palette entry, width code
};

// Categories 0 and 84..100 have no style of their own.
constexpr tVychoziKategorie kVychozi[] = {
    {1, 2, 2, 6},    {3, 4, 2, 5},    {5, 6, 10, 6},   {7, 10, 10, 5},  {11, 11, 7, 4},  {12, 12, 91, 5},
    {13, 13, 7, 4},  {14, 15, 13, 4}, {16, 16, 0, 8},  {17, 17, 13, 6}, {18, 18, 6, 5},  {19, 19, 3, 6},
    {20, 20, 9, 7},  {21, 21, 0, 6},  {22, 22, 6, 5},  {23, 25, 5, 5},  {26, 31, 0, 3},  {32, 32, 3, 5},
    {33, 33, 0, 6},  {34, 34, 13, 5}, {35, 35, 14, 5}, {36, 36, 8, 5},  {37, 39, 0, 6},  {40, 40, 0, 5},
    {41, 41, 6, 5},  {42, 42, 0, 6},  {43, 43, 0, 3},  {44, 44, 0, 4},  {45, 46, 0, 5},  {47, 47, 9, 6},
    {48, 49, 0, 3},  {50, 50, 14, 3}, {51, 51, 11, 3}, {52, 52, 7, 3},  {53, 53, 0, 1},  {54, 55, 0, 4},
    {56, 56, 0, 2},  {57, 58, 0, 4},  {59, 60, 7, 4},  {61, 61, 0, 3},  {62, 62, 0, 4},  {63, 63, 7, 4},
    {64, 64, 39, 5}, {65, 65, 39, 6}, {66, 66, 39, 5}, {67, 67, 0, 3},  {68, 68, 13, 5}, {69, 70, 0, 2},
    {71, 71, 0, 4},  {72, 72, 0, 2},  {73, 73, 0, 4},  {74, 74, 5, 5},  {75, 75, 8, 4},  {76, 78, 0, 4},
    {79, 79, 5, 5},  {80, 80, 0, 4},  {81, 81, 13, 5}, {82, 82, 7, 4},  {83, 83, 0, 3},
};

// The shortest stored entry: width and palette byte of the oldest form.
constexpr int64_t kNejmensiZaznam = 2;

}  // namespace

void tCaryKategoriiObj::Nuluj() {
    for (tCaraBgra& c : Cary) {
        c.BarvaBgra = 0;
        c.TypCary = kTypCaryPlna;
        c.TypCaryMeritko = 0;
        c.Tloustka = kTloustkaVlasova;
    }
    for (const tVychoziKategorie& k : kVychozi)
        for (int i = k.od; i <= k.po; ++i) {
            Cary[size_t(i)].BarvaBgra = PaletaBgra[k.barva];
            Cary[size_t(i)].Tloustka = k.tloustka;
        }
}

void tCaryKategoriiObj::Assign(const tCaryKategoriiObj* aSource) {
    if (aSource) Cary = aSource->Cary;
}

TAlphaColor tCaryKategoriiObj::DejBarvuBgra(int32_t aKategorie) const {
    return aKategorie >= 0 && aKategorie < kPocet ? Cary[size_t(aKategorie)].BarvaBgra : kBarvaCerna;
}

void tCaryKategoriiObj::Put(tStream& s) const {
    s.WriteInt32(kPocet);
    for (const tCaraBgra& c : Cary) c.Put(s);
}

void tCaryKategoriiObj::Get(tStream& s, int32_t aPrvniPolozka, int32_t aPouzitVelikost) {
    Nuluj();
    int32_t n;
    // A caller's size replaces the stored count, so no count is read from the stream: 202 means
    // 101 entries, and 0 means none.
    if (aPouzitVelikost >= 0)
        n = aPouzitVelikost / 2;
    else if (LoadedFileVersion() > 5087)
        n = s.ReadInt32();
    else
        n = s.ReadInt32() / 2;  // older files store twice the count
    // A negative count is taken as an empty table, which leaves the built-in styles.
    if (n < 0) n = 0;
    // The product is formed in 64 bits because twice a large n would overflow 32 bits.
    s.RequireBytes(int64_t(n) * kNejmensiZaznam);
    tCaraBgra zahozena;
    for (int32_t i = 0; i < n; ++i) {
        // Entries outside the table must still be read, or the following ones would start at the
        // wrong byte. With aPrvniPolozka 99 and four entries, the first two fill 99 and 100 and
        // the other two are dropped.
        const int64_t k = int64_t(aPrvniPolozka) + i;
        (k >= 0 && k < kPocet ? Cary[size_t(k)] : zahozena).Get(s);
    }
    // older files had no style of their own for category 81: it drew as 34
    if (LoadedFileVersion() < 5222) Cary[81] = Cary[34];
}
