/*
 * Supplies the fixed Czech texts and field descriptions for the forms of a plant record: value
 * lists, groups of check boxes, properties, uses and the habitat circles of perennials. Value
 * lists are built anew on each call, while the descriptions are built on first use and handed out
 * by reference for the rest of the program. The order of entries matters throughout, since the
 * tables refer to texts and circles by position.
 */
#include "plantdb/record_value_lists.h"

namespace {

QStringList Texty(std::initializer_list<const char*> t) {
    QStringList s;
    // The literals are read as UTF-8, so this source has to be compiled with that encoding or the
    // accented letters break.
    for (const char* x : t) s << QString::fromUtf8(x);
    return s;
}

}  // namespace

QStringList HodnotySeznamu(tSeznamHodnot aSeznam) {
    // An entry's position in its list is its index, so a text inserted in the middle shifts those
    // after it. New texts belong at the end.
    switch (aSeznam) {
        // Index 0 is the unknown value here, as in the other lists that begin with a question
        // mark.
        case tSeznamHodnot::Puvod2: return Texty({"- ? -", "domácí", "zdomácnělá", "cizí", "hybrid"});
        case tSeznamHodnot::KvetyVune: return Texty({"- ? -", "vonné", "bez vůně", "páchnoucí"});
        case tSeznamHodnot::Atraktivita: return Texty({"- ? -", "nízká", "střední", "vysoká"});
        case tSeznamHodnot::VegSt: return Texty({"- ? -", "dubový", "bukový", "smrkový", "klečový"});
        case tSeznamHodnot::HodneCa: return Texty({"- ? -", "vyžaduje", "snáší", "nesnáší", "neutrální"});
        case tSeznamHodnot::Rez: return Texty({"- ? -", "nevyžaduje", "pravidelný", "každoroční"});
        case tSeznamHodnot::OdEmise: return Texty({"- ? -", "velmi odolný", "odolný", "citlivý", "velmi citlivý"});
        case tSeznamHodnot::Okus: return Texty({"- ? -", "netrpí", "trpí", "velmi trpí"});
        case tSeznamHodnot::KorSystem: return Texty({"- ? -", "mělký", "kombinovaný", "hluboký"});
        case tSeznamHodnot::Odnozovani: return Texty({"- ? -", "žádné", "střední", "silné"});
        case tSeznamHodnot::Jedovatost:
            return Texty({"- ? -", "nejedovatý", "mírně jedovatý", "středně jedovatý", "prudce jedovatý"});
        case tSeznamHodnot::TrvTyp:
            // This list has no unknown entry: index 0 is already a real type. The first five texts
            // run in the order of the recognition test's perennial switches, and the sixth, at
            // index 5, lies past them and counts there among the other plants.
            return Texty({"trvalka", "travina", "cibulovina/hlíznatá", "kapradina", "vodní/bahenní", "jiná"});
        case tSeznamHodnot::TrvStalezel: return Texty({"?", "není stálezelené", "v zimě zelené", "stálezelené"});
    }
    // Reached only for a value that none of the cases names; the caller then gets an empty list.
    return {};
}

const tBitoveBoxy& BoxySvetlo() {
    // Built once, on the first call, so the reference stays valid and callers may keep it. The
    // texts give the order of the boxes.
    static const tBitoveBoxy b{"nSvetlo", "Světlo:", Texty({"Plné slunce", "Polostín", "Stín"})};
    return b;
}
const tBitoveBoxy& BoxyPuda() {
    // The soils run from the lightest to the heaviest; a new box in between would move the
    // positions of the heavier ones.
    static const tBitoveBoxy b{"nPuda",
                               "Půda:", Texty({"Velmi lehká", "Lehká", "Středně těžká", "Těžká", "Velmi těžká"})};
    return b;
}
const tBitoveBoxy& BoxyStanoviste() {
    static const tBitoveBoxy b{"nStan", "Stanoviště:", Texty({"Suché", "Běžné", "Vlhké", "Mokřina", "Vodní"})};
    return b;
}
const tBitoveBoxy& BoxyZiviny() {
    static const tBitoveBoxy b{"nZiviny", "Zásobení živinami:", Texty({"Chudé půdy", "Střední", "Bohaté"})};
    return b;
}

const std::vector<tVlastnostPole>& VlastnostiPole() {
    using S = tSeznamHodnot;
    using V = tVlastnosti;
    // Each row ties a control name and a caption to a member of the properties through a member
    // pointer, so one loop can handle all the fields without naming them. Rows whose values are
    // simply low, medium or high share the list Atraktivita, so a change to its texts shows in all
    // of them.
    static const std::vector<tVlastnostPole> p = {
        {"vEmise", "Odolnost k emisím:", &V::OdEmise, true, S::OdEmise, true},
        {"vZasoleni", "Odolnost k zasolení:", &V::OdZasoleni, true, S::Atraktivita, true},
        {"vCHS", "Odolnost k ch. a šk.:", &V::OdChAS, true, S::Atraktivita, true},
        {"vZver", "Okusem zvěře:", &V::Okus, true, S::Okus, true},
        {"vVyvraty", "Odolnost k vývratům:", &V::OdVyvraty, true, S::Atraktivita, true},
        {"vKoreny", "Kořenový systém:", &V::KorSystem, true, S::KorSystem, false},
        {"vOdnozovani", "Odnožování:", &V::Odnozovani, true, S::Odnozovani, false},
        {"vRegen", "Regenerační schopnost:", &V::RegSchopnost, true, S::Atraktivita, true},
        {"vRez", "Snášenlivost k řezu:", &V::SnasRezu, true, S::Atraktivita, true},
        {"vPresaz", "Přesazovatelnost:", &V::Presaz, true, S::Atraktivita, true},
        {"vKrehkost", "Křehkost větví:", &V::Krehkost, true, S::Atraktivita, true},
        {"vAler", "Produkce alergenů:", &V::Alergeny, true, S::Atraktivita, true},
        {"vJed", "Jedovatost:", &V::Jedovatost, true, S::Jedovatost, true},
        {"vJedAtr", "Atraktivita jedov. částí:", &V::AtraktJed, true, S::Atraktivita, true},
        {"vTrnitost", "Trnitost", &V::Trnitost, false, S::Atraktivita, false},
        {"vLecivy", "Léčivé účinky", &V::Lecivy, false, S::Atraktivita, false},
    };
    return p;
}

const std::vector<tPouzitiPole>& PouzitiPole() {
    // The names carry a prefix of their own: pRez here and vRez among the properties differ only
    // in the first letter, so it must be kept when rows are added.
    static const std::vector<tPouzitiPole> p = {
        {"pSolit", "Solitérní"},
        {"pSkupiny", "Do skupin"},
        {"pZP", "Stříhané živé ploty"},
        {"pZS", "Živé stěny"},
        {"pPokryvy", "Pokryvy"},
        {"pLem", "Lemování"},
        {"pUzke", "Úzké ulice"},
        {"pSiroke", "Široké ulice"},
        {"pSkalky", "Skalky"},
        {"pNadoby", "Nádoby"},
        {"pStrechy", "Střešní zahrady"},
        {"pKosterni", "Kosterní"},
        {"pDocasna", "Dočasná"},
        {"pBariery", "Do bariér"},
        {"pStinna", "Stinná"},
        {"pOvocna", "Ovocná"},
        {"pRez", "K řezu"},
        {"pSuseni", "K sušení"},
        {"pZahrady", "Do zahrad"},
        {"pRekultiv", "Rekultivace"},
        {"pVresoviste", "Vřesoviště"},
        {"pBrehy", "Břehy, svahy"},
    };
    return p;
}

const char* JmenoOkruhu(int i) {
    // The array takes its size from kPocet. A surplus name does not compile, but a missing one
    // would leave a null pointer at the end, so both have to change together.
    static const char* const kJmena[tStanovisteTrvalky::kPocet] = {
        "eStanG",  "eStanGR", "eStanFr1", "eStanFr2", "eStanFr3", "eStanSH", "eStanH",  "eStanFS", "eStanM",
        "eStanSF", "eStanA",  "eStanB",   "eStanWR1", "eStanWR2", "eStanW1", "eStanW2", "eStanW3"};
    // An index outside the range gives an empty string and not null, so the result can be used as
    // text without a check.
    return i >= 0 && i < tStanovisteTrvalky::kPocet ? kJmena[i] : "";
}

const std::vector<tSkupinaOkruhu>& SkupinyOkruhu() {
    // The number is the index of the circle at which the group starts, counted as in JmenoOkruhu:
    // 2 is eStanFr1, 7 eStanFS, 12 eStanWR1 and 14 eStanW1. Circles 0 and 1 come before the first
    // heading. Inserting a circle means moving the numbers after it.
    static const std::vector<tSkupinaOkruhu> s = {
        {"Fr - VOLNÉ PLOCHY [Freiflächen]", 2},
        {"St - STANOVIŠTĚ SE ZÁKLADY KAMENŮ [Steinanlagen]", 7},
        {"WR - OKRAJ VODY [Wasserrand]", 12},
        {"W - VODA [Wasser]", 14},
    };
    return s;
}
