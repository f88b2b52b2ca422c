/*
 * Keeps one program-wide list of picture entries and answers lookups by index or id.
 * NaplnVestaveneObrazky empties the list, turns each row of the constant table kObrazky into an
 * entry with a full path, and only then passes the list's address to InstalujVestaveneObrazky. The
 * lookups that return an entry hand out plain pointers still owned by the list, so a refill leaves
 * earlier ones dangling.
 */
#include "elements/built/builtin_pictures.h"

#include <QDir>

namespace vestavene_obrazky {

void tVlozeneObrazky::PridejObrazek(int32_t aID, const QString& aKategorie, const QString& aNazev,
                                    const QString& aSoubor, int64_t aDoporucenaVelikostM) {
    auto o = std::make_unique<tVlozenyObrazek>();
    o->fID = aID;
    o->fKategorie = aKategorie;
    o->fNazev = aNazev;
    o->fSoubor = aSoubor;
    o->fDoporucenaVelikostM = aDoporucenaVelikostM;
    // Entries live on the heap, so pointers handed out earlier survive the vector's growth. Ids
    // are not checked for duplicates here.
    fPolozky.push_back(std::move(o));
}

const tVlozenyObrazek* tVlozeneObrazky::DejItem(int aIndex) const {
    // The range test runs before the cast, because -1 turned into size_t would become a huge
    // index. Null means no such entry.
    return aIndex >= 0 && aIndex < Count() ? fPolozky[size_t(aIndex)].get() : nullptr;
}

const tVlozenyObrazek* tVlozeneObrazky::NajdiPodleIDPolozku(int32_t aID) const {
    // A linear scan in insertion order, so the earliest entry wins if two share an id.
    for (const auto& o : fPolozky)
        if (o->fID == aID) return o.get();
    return nullptr;
}

QString tVlozeneObrazky::NajdiPodleID(int32_t aId) const {
    const tVlozenyObrazek* o = NajdiPodleIDPolozku(aId);
    // Returns the string by value, so the path outlives a later Clear, unlike the entry pointer.
    return o ? o->fSoubor : QString();
}

}  // namespace vestavene_obrazky

namespace {

struct tRadek {
    int32_t Id;
    const char* Soubor;
    char Kategorie;
    int64_t Vyska;  // metres x 10000
};

// S seated, T standing people, Z animals.
constexpr tRadek kObrazky[] = {
    {1, "AA_001.png", 'S', 14000},  {2, "AA_002.png", 'S', 14000},  {3, "AA_003.png", 'T', 17000},
    {4, "AA_004.png", 'T', 17000},  {5, "AB_001.png", 'S', 14000},  {6, "AB_002.png", 'S', 14000},
    {7, "AC_001.png", 'T', 17000},  {8, "AC_002.png", 'S', 14000},  {9, "AC_003.png", 'T', 17000},
    {10, "AC_004.png", 'T', 18000}, {11, "AD_001.png", 'T', 17000}, {12, "AE_001.png", 'T', 16000},
    {13, "AF_001.png", 'T', 16000}, {14, "AF_002.png", 'T', 15000}, {15, "AG_001.png", 'T', 17000},
    {16, "AG_002.png", 'T', 17000}, {17, "AG_003.png", 'S', 14000}, {18, "AG_004.png", 'S', 14000},
    {19, "AH_001.png", 'S', 14000}, {20, "AH_002.png", 'S', 14000}, {21, "AH_003.png", 'T', 17000},
    {22, "AH_004.png", 'T', 17000}, {23, "AH_005.png", 'S', 14000}, {24, "AI_001.png", 'T', 17000},
    {25, "AI_002.png", 'T', 17000}, {26, "AI_003.png", 'S', 14000}, {27, "ZA_001.png", 'Z', 7000},
    {28, "ZA_002.png", 'Z', 13000}, {29, "ZB_001.png", 'Z', 22000}, {30, "ZC_001.png", 'Z', 5500},
    {31, "ZC_002.png", 'Z', 6500},  {32, "ZD_001.png", 'Z', 2400},  {33, "ZD_002.png", 'Z', 4000},
    {34, "ZD_003.png", 'Z', 2400},  {35, "ZE_001.png", 'Z', 3500},  {36, "AJ_001.png", 'S', 5000},
    {37, "AJ_002.png", 'S', 5000},  {38, "AJ_003.png", 'T', 11000}, {39, "AJ_004.png", 'T', 17500},
    {40, "AJ_005.png", 'T', 15500}, {41, "AJ_006.png", 'T', 17000}, {42, "AJ_007.png", 'T', 17000},
    {43, "AJ_008.png", 'T', 12000}, {44, "AJ_009.png", 'T', 17000}, {45, "AJ_010.png", 'S', 8000},
    {46, "AJ_011.png", 'T', 8000},  {47, "AJ_012.png", 'T', 8000},  {48, "AJ_013.png", 'S', 4500},
    {49, "AJ_014.png", 'T', 15500}, {50, "AJ_015.png", 'T', 8000},  {51, "AJ_016.png", 'T', 8000},
    {52, "AJ_017.png", 'T', 6000},  {53, "AJ_018.png", 'S', 4000},  {54, "AJ_019.png", 'T', 6000},
    {55, "AJ_020.png", 'T', 18000},
};

}  // namespace

vestavene_obrazky::tVlozeneObrazky& VlozeneObrazky() {
    // Built on the first call and alive until the program ends, so the address installed by the
    // fill stays valid.
    static vestavene_obrazky::tVlozeneObrazky k;
    return k;
}

void NaplnVestaveneObrazky(const QString& aSlozkaTextur) {
    using namespace vestavene_obrazky;
    tVlozeneObrazky& k = VlozeneObrazky();
    // Emptying first makes a repeated fill replace the entries; without it every id would appear
    // twice.
    k.Clear();
    // The trailing slash is needed because file names are appended directly: folder "tex" gives
    // "tex/Obrazky/AA_001.png".
    const QString slozka = QDir(aSlozkaTextur).filePath(QStringLiteral("Obrazky")) + QLatin1Char('/');
    for (const tRadek& r : kObrazky) {
        // Any letter other than S or T ends up as an animal, so a new category needs its own
        // branch here.
        const char* kat = r.Kategorie == 'S' ? kLideSedici : r.Kategorie == 'T' ? kLideStojici : kZvirata;
        k.PridejObrazek(r.Id, QString::fromUtf8(kat), QString(), slozka + QString::fromLatin1(r.Soubor), r.Vyska);
    }
    InstalujVestaveneObrazky(&k);
}
