#pragma once
// The databank filter: the criteria a plant must meet to stay in the index
// list (name words, sizes, colours by month, site requirements, properties,
// uses; for perennials kind, size, colours, months and habitat groups), and
// the test of one record against them. A criterion left at 0 asks nothing.
#include <QString>

#include "plantdb/plant_record.h"

/// Woody characteristics asked for.
struct tCharaktFiltr {
    uint8_t Sortiment = 0;  ///< bits 1, 2, 4 as in the record
    uint8_t Puvod2 = 0;
    uint8_t Typ = 0;        ///< bits: 1 conifer, 2 broadleaf, 4 other plant
    uint8_t Stalezel = 0;
    uint8_t Vzrust = 0;     ///< bits: 1 tree, 2 shrub, 4 climber
    int16_t VyskaOd = 0, VyskaDo = 0, SirkaOd = 0, SirkaDo = 0, VekOd = 0, VekDo = 0;
    tMesice kListy{}, kKvety{}, kPlody{};
    uint8_t Kura = 0, aListy = 0, aKvety = 0, aPlody = 0, aKura = 0, KvetyVune = 0;
    int16_t KvetyOd = 0, BorkaOd = 0;
    bool operator==(const tCharaktFiltr&) const = default;
};

/// Site conditions the plant must tolerate: one value against the record's range.
struct tNarokyFiltr {
    int16_t Nadm = 0, RocniT = 0, MinT = 0, RocniS = 0;
    uint8_t VegSt = 0, Svetlo = 0, ZimniPrikr = 0, Rez = 0, Puda = 0, Stanoviste = 0, Ziviny = 0, HodneCa = 0;
    int16_t Ph = 0;
    bool operator==(const tNarokyFiltr&) const = default;
};

/// Perennial characteristics asked for.
struct tCharaktTrvalkyFiltr {
    uint8_t Typ = 0;  ///< bit k: perennial type k allowed (k = 0..5)
    uint8_t Stalezel = 0;
    int16_t VyskaOd = 0, VyskaDo = 0, KsMOd = 0, KsMDo = 0;
    uint8_t BarvaOlisteni = 0, BarvaKvetu = 0;
    tMesiceBoolean KvetyMesice{};
    bool operator==(const tCharaktTrvalkyFiltr&) const = default;
};

struct tDrevinaFiltr {
    bool AktivniDr = false;  ///< on for woody records (TypPolozky other than 10)
    bool AktivniTr = false;  ///< on for perennials
    bool Nejiste = false;    ///< a value not stated in the record passes its criterion
    int16_t ToleranceBarev = 0;  ///< -40..160
    QString Lat, Ces;        ///< words the names must contain
    tCharaktFiltr Cha;
    tNarokyFiltr Nar;
    tVlastnosti Vla;
    tPouziti Pou;
    tCharaktTrvalkyFiltr TrvCha;
    tStanovisteTrvalky TrvStan;
};

/// Whether the filter asks anything at all (the switches, Nejiste and the
/// colour tolerance do not count).
bool DrevinaFiltrNastaven(const tDrevinaFiltr& f);
/// Whether the record passes the filter; a kind the filter is off for passes.
bool DrevinaSplnujeFiltr(const tDrevina& d, const tDrevinaFiltr& f);
