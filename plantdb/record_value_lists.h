#pragma once
// The value lists of a plant record's coded fields, as the record editor
// and the databank filter show them: the item index is the stored code and
// the first item "- ? -" (code 0) means that the value is not stated. Also
// the captions of the bit sets of the site requirements, the properties,
// the 22 uses and the habitat groups of perennials, each with the field or
// position it stands for, so that every form shows the same texts.
#include <QStringList>
#include <cstdint>
#include <vector>

#include "plantdb/plant_record.h"

/// The coded value lists.
enum class tSeznamHodnot {
    Puvod2,       ///< "Rostlina:"
    KvetyVune,    ///< "Květy:"
    Atraktivita,  ///< attractiveness and every other three-level property
    VegSt,        ///< vegetation zone
    HodneCa,      ///< "Hodně vápníku:"
    Rez,          ///< pruning
    OdEmise,
    Okus,
    KorSystem,
    Odnozovani,
    Jedovatost,
    TrvTyp,       ///< kind of perennial (codes 0 to 5, no "not stated" item)
    TrvStalezel,  ///< leaves of a perennial in winter
};

/// The items of a list, in code order.
QStringList HodnotySeznamu(tSeznamHodnot aSeznam);

/// Codes of a three-state box: 0 not stated (grayed), 1 no, 2 yes.
inline constexpr uint8_t kTriNeuvedeno = 0, kTriNe = 1, kTriAno = 2;

/// A set of check boxes over the bits of one byte (box k = bit k).
struct tBitoveBoxy {
    const char* Jmeno;    ///< control name prefix ("nSvetlo": nSvetlo0, nSvetlo1, ...)
    const char* Popisek;  ///< caption of the group
    QStringList Boxy;
};
/// "Světlo:", "Půda:", "Stanoviště:" and "Zásobení živinami:".
const tBitoveBoxy& BoxySvetlo();
const tBitoveBoxy& BoxyPuda();
const tBitoveBoxy& BoxyStanoviste();
const tBitoveBoxy& BoxyZiviny();

/// One property of the page "Vlastnosti": a list or, without one, a three-state box.
struct tVlastnostPole {
    const char* Jmeno;
    const char* Popisek;
    uint8_t tVlastnosti::*Pole;
    bool MaSeznam;
    tSeznamHodnot Seznam;
    bool Zvyrazneno;  ///< the filter passes equal or better values
};
/// The sixteen properties in page order.
const std::vector<tVlastnostPole>& VlastnostiPole();

/// One use: its control name and caption; the index is the two-bit position of tPouziti.
struct tPouzitiPole {
    const char* Jmeno;
    const char* Popisek;
};
/// The 22 uses in byte and bit-pair order.
const std::vector<tPouzitiPole>& PouzitiPole();

/// The control names of the seventeen habitat groups (captions in tStanovisteTrvalky::Nazev).
const char* JmenoOkruhu(int i);
/// The four group labels of the habitat groups, and the first group index under each.
struct tSkupinaOkruhu {
    const char* Popisek;
    int Od;
};
const std::vector<tSkupinaOkruhu>& SkupinyOkruhu();
