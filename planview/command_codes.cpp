/*
 * Looks up what a command code means by joining two tables: the insertion rows held here, and the
 * general command rows reached through NajdiPrikaz. An insertion code resolves to an element type
 * only in a plan or layout window, and its row decides which of the two. The enabled rule and the
 * window kinds of a code are asked from the general table first, then from the insertion rows, so
 * a code present in both would take the general answer. Nothing here changes state; the tables are
 * constant, and a code found in neither gives 0 or nullopt.
 */
#include "planview/command_codes.h"

#include <algorithm>
#include <iterator>

namespace {
// Plan and layout, plan only, layout only; sorted by code.
const tVlozeniTabulky kVlozeni[] = {
    {2000, 2, tVlozeniOkna::Pudorys},  // tKos
    {2001, 1, tVlozeniOkna::Pudorys},  // tRostlina
    {2002, 3, tVlozeniOkna::Pudorys},  // tLampa
    {2003, 17, tVlozeniOkna::Pudorys},  // tIngSite
    {2004, 21, tVlozeniOkna::Pudorys},  // tZahon
    {2005, 19, tVlozeniOkna::Pudorys},  // tRadovaVysadba
    {2006, 16, tVlozeniOkna::Pudorys},  // tSkupina
    {2007, 4, tVlozeniOkna::Pudorys},  // tLavicka
    {2008, 13, tVlozeniOkna::Pudorys},  // tKolotoc
    {2009, 14, tVlozeniOkna::Pudorys},  // tHoupacka
    {2010, 6, tVlozeniOkna::Pudorys},  // tPiskoviste
    {2011, 15, tVlozeniOkna::Pudorys},  // tProlezacka
    {2012, 28, tVlozeniOkna::Pudorys},  // tHranice
    {2013, 31, tVlozeniOkna::Pudorys},  // tPalisada
    {2014, 27, tVlozeniOkna::Pudorys},  // tTrelaz
    {2015, 30, tVlozeniOkna::Pudorys},  // tJinaStavba
    {2016, 20, tVlozeniOkna::Pudorys},  // tPlot
    {2017, 33, tVlozeniOkna::Pudorys},  // tZidka
    {2018, 34, tVlozeniOkna::Pudorys},  // tBazen
    {2019, 10, tVlozeniOkna::Pudorys},  // tKasna
    {2020, 900, tVlozeniOkna::Pudorys},  // tRamec
    {2021, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2022, 11, tVlozeniOkna::PudorysARozvrzeni},  // tSeverka
    {2023, 24, tVlozeniOkna::PudorysARozvrzeni},  // tMeritko
    {2024, 5, tVlozeniOkna::Pudorys},  // tStavba
    {2025, 26, tVlozeniOkna::Pudorys},  // tPergola
    {2026, 25, tVlozeniOkna::Pudorys},  // tAltan
    {2027, 7, tVlozeniOkna::Pudorys},  // tCesta
    {2028, 29, tVlozeniOkna::Pudorys},  // tZpevnenaPlocha
    {2029, 12, tVlozeniOkna::Pudorys},  // tKrizovatka
    {2030, 899, tVlozeniOkna::Rozvrzeni, kPovolitV | kRozvrzeni},  // tOblastTiskuVTisku
    {2031, 8, tVlozeniOkna::PudorysARozvrzeni},  // tPopisovePole
    {2032, 18, tVlozeniOkna::Pudorys},  // tPotok
    {2033, 9, tVlozeniOkna::Pudorys},  // tJezirko
    {2034, 32, tVlozeniOkna::Pudorys},  // tPodezdenyPlot
    {2035, 35, tVlozeniOkna::Pudorys},  // tKamen
    {2036, 23, tVlozeniOkna::Pudorys},  // tPohledPerspektiva
    {2037, 36, tVlozeniOkna::Pudorys},  // tPohledAxonometrie
    {2038, 894, tVlozeniOkna::Rozvrzeni, kPovolitV | kRozvrzeni},  // tPohledVTisku
    {2039, 37, tVlozeniOkna::Pudorys},  // tMustek
    {2040, 38, tVlozeniOkna::Pudorys},  // tSchody
    {2041, 39, tVlozeniOkna::Pudorys},  // tMerickaPrimka
    {2042, 40, tVlozeniOkna::Pudorys},  // tSusak
    {2043, 41, tVlozeniOkna::Pudorys},  // tKotaVykresu
    {2044, 42, tVlozeniOkna::PudorysARozvrzeni, kPovolitV | kPudorys | kRozvrzeni},  // tObrazekVProjektu
    {2045, 43, tVlozeniOkna::Pudorys},  // tKvetina
    {2046, 44, tVlozeniOkna::Pudorys},  // tSlunecnik
    {2047, 45, tVlozeniOkna::Pudorys},  // tZavlahaPostrikovac
    {2048, 46, tVlozeniOkna::Pudorys},  // tZavlahaPotrubi
    {2049, 47, tVlozeniOkna::Pudorys},  // tZavlahaSpojka
    {2050, 48, tVlozeniOkna::Pudorys},  // tPraporek
    {2052, 49, tVlozeniOkna::Pudorys},  // tVlozenyObrazek3D
    {2053, 50, tVlozeniOkna::PudorysARozvrzeni},  // tVlozenaLegenda
    {2054, 42, tVlozeniOkna::PudorysARozvrzeni},  // tObrazekVProjektu
    {2055, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2056, 51, tVlozeniOkna::Pudorys},  // tPrurezTerenem
    {2057, 52, tVlozeniOkna::Rozvrzeni},  // tPrurezTerenemVTisku
    {2058, 54, tVlozeniOkna::Pudorys},  // tVlozenyPrvekDxf_Velmaro
    {2059, 55, tVlozeniOkna::Pudorys},  // tVlozenyPodkladShp
    {2060, 56, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniUsecka
    {2061, 57, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKruznice
    {2062, 58, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKrivka
    {2063, 42, tVlozeniOkna::PudorysARozvrzeni, kPovolitV | kPudorys | kRozvrzeni},  // tObrazekVProjektu
    {2064, 59, tVlozeniOkna::Pudorys},  // tVlozenyPrvekDxf_Brisko
    {2065, 60, tVlozeniOkna::PudorysARozvrzeni},  // tKresleniKruhovyOblouk
    {2066, 22, tVlozeniOkna::PudorysARozvrzeni},  // tVolnyText
    {2067, 893, tVlozeniOkna::Pudorys},  // tRamecNepravidelny
    {2068, 61, tVlozeniOkna::Pudorys},  // tObloukProRostliny
    {2069, 62, tVlozeniOkna::Pudorys},  // tSrafovaniSvahu
};
}  // namespace

// Turns the single window kind into its bit, so that it can be tested with & against the Okna of a
// command row or the kind bits of an enabled rule. A terrain window gives 4, which is inside k2D
// (1 + 2 + 4 = 7) but not inside kA | kS (24).
uint8_t OknoJakoMnozina(tTypOkna aTyp) {
    switch (aTyp) {
        case tTypOkna::toPudorys: return kP;
        case tTypOkna::toRozvrzeniTisku: return kL;
        case tTypOkna::toTeren: return kT;
        case tTypOkna::toAxonometrie: return kA;
        case tTypOkna::toPerspektiva: return kS;
    }
    // Reached by a kind without a case above. An empty set matches no row, so a new window kind
    // gets no commands until it has a bit and a case here.
    return 0;
}

uint16_t KodTypuProVlozeni(uint32_t aKod, tTypOkna aTyp) {
    // This test has to come before the loop. The comparison below knows only plan and not plan, so
    // a terrain or 3D window would otherwise pass as a layout and be given its element types.
    if (aTyp != tTypOkna::toPudorys && aTyp != tTypOkna::toRozvrzeniTisku) return 0;
    for (const tVlozeniTabulky& v : kVlozeni) {
        if (v.Kod != aKod) continue;
        // The second part is true when both sides agree: a plan row in a plan, or a layout row in
        // a layout. Code 2000 in a layout compares true with false and gives 0, while 2057 in a
        // layout compares false with false and gives 52.
        const bool plati = v.Okna == tVlozeniOkna::PudorysARozvrzeni ||
                           (v.Okna == tVlozeniOkna::Pudorys) == (aTyp == tTypOkna::toPudorys);
        return plati ? v.KodTypu : 0;
    }
    // Unknown codes end here, including gaps in the numbering such as 2051. Type code 0 therefore
    // has to stay unused by the rows, since callers read it as nothing to create.
    return 0;
}

const tVlozeniTabulky* VlozeniTabulky(int& aPocet) {
    // The array has no end marker, so the count is the only limit a caller has for walking the
    // returned rows.
    aPocet = int(std::size(kVlozeni));
    return kVlozeni;
}

std::optional<uint16_t> PovoleniPrikazu(uint32_t aKod) {
    // A rule of 0 is a real answer meaning always enabled, as for code 1009, so a found row must
    // be told from a missing one by the pointer and not by the value of its rule.
    if (const tPrikazTabulky* p = NajdiPrikaz(aKod)) return p->Povoleni;
    // Rows that name no rule carry the default 0. Code 2000 thus returns 0, and 2030 returns
    // kPovolitV | kRozvrzeni, which is 32 + 2 = 34.
    for (const tVlozeniTabulky& v : kVlozeni)
        if (v.Kod == aKod) return v.Povoleni;
    // Keeps an unknown code apart from one that is always enabled; returning 0 here would merge
    // the two.
    return std::nullopt;
}

uint8_t OknaPrikazu(uint32_t aKod) {
    // The bits in a general row are already a set and are returned as they stand; only the
    // insertion rows need translating.
    if (const tPrikazTabulky* p = NajdiPrikaz(aKod)) return p->Okna;
    for (const tVlozeniTabulky& v : kVlozeni) {
        if (v.Kod != aKod) continue;
        // Maps the three placements to window bits, in agreement with the test in
        // KodTypuProVlozeni: 2021 gives 1 + 2 = 3, 2000 gives 1 and 2057 gives 2. A new placement
        // value needs a case here and a matching condition there.
        switch (v.Okna) {
            case tVlozeniOkna::PudorysARozvrzeni: return kP | kL;
            case tVlozeniOkna::Pudorys: return kP;
            case tVlozeniOkna::Rozvrzeni: return kL;
        }
    }
    // An empty set means that the code does nothing in any window kind.
    return 0;
}
