#pragma once
// The plant legend of a project: the user's legend settings (stored after
// the project record) and the rows of the last build, one per plant of the
// plant numbering with its names, counts, purchase notes and
// comments. Building the rows walks the project's elements and lives with
// the project; this file holds the settings, their record and the rows.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/counted_items.h"
#include "core/shared_types.h"
#include "document/legend_photo_lists.h"

class tStream;

/// Which plant elements count.
enum class tRostlinyVLegende : uint8_t { rvlVsechny, rvlViditelne, rvlPracovni };
/// Which names are given.
enum class tNazvosloviLegendy : uint8_t { nlVedecke, nlCeske, nlOboji };
/// Which quantity decides whether a row with zero plants is hidden.
enum class tPotlacitNuloveVLegende : uint8_t { PodleZobrazenych, PodleNovych, PodleStavajicich, PodleCelkem };

/// One plant of the legend.
class tRadekLegendyObj {
public:
    int32_t Cislo = 0;
    QString Zkratka;
    int16_t Rost = 0;
    QString Lat;
    QString Ces;
    int64_t Stavajici = 0;
    int64_t Nove = 0;
    tPocitanePolozkyInt64List NakupniSpecifikaceNove, NakupniSpecifikaceStavajici, NakupniSpecifikaceCelkem;
    tPocitanePolozkyInt64List KomentareNove, KomentareStavajici, KomentareCelkem;

    int64_t Celkem() const { return Nove + Stavajici; }
    /// The three lists by count, largest first.
    void SeradNakupniSpecifikace();
    void SeradKomentare();
};

using tRadkyLegendy = std::vector<std::unique_ptr<tRadekLegendyObj>>;

class tLegenda {
public:
    tRostlinyVLegende Rostliny = tRostlinyVLegende::rvlVsechny;
    /// Include felled plants.
    bool Vykacene = true;
    bool TiskPoznamky = true;
    bool ExportPoznamky = true;
    bool ExportVysky = false;
    bool ExportSirky = false;
    bool ExportPlochyKoruny = false;
    bool ExportNakupniSpecifikaceNove = false, ExportNakupniSpecifikaceStavajici = false,
         ExportNakupniSpecifikaceCelkem = false;
    bool ExportKomentareNove = false, ExportKomentareStavajici = false, ExportKomentareCelkem = false;
    /// Print the project name and the time of printing.
    bool Nazev = true;
    tNazvosloviLegendy Nazvoslovi = tNazvosloviLegendy::nlOboji;
    bool TisknoutNove = true, TisknoutStavajici = true, TisknoutCelkem = true;
    bool PotlacitNulove = true;
    tPotlacitNuloveVLegende PotlacitNulovePodlePole = tPotlacitNuloveVLegende::PodleZobrazenych;
    bool NazevProjektuBezCesty = true;
    bool TisknoutFotky = false;
    bool FotoVlastni = true;
    bool FotoQuv = true;
    bool FotoJehlicnany = true;
    /// Photo kinds allowed, in the order of tTypyFotek.
    std::array<bool, 9> FotoTyp{true, true, true, true, true, true, true, true, true};
    /// 0 all photos, 1 at most FotoMaxPocetFotek photos, 2 at most FotoMaxPocetRadku rows.
    uint8_t FotoTypLimitu = 2;
    uint32_t FotoMaxPocetFotek = 5;
    uint32_t FotoMaxPocetRadku = 1;
    double FotoVyskaMm = 20;
    tRostlinaSeznamCisel FotoPotlacitTaxony;
    tSeznamBlokovanychFotografii FotoPotlacitFotky;
    /// Font of the printed list; empty keeps the standard font.
    QString Pismo;
    /// The rows of the last build (never stored).
    tRadkyLegendy Radky;

    /// The settings record; every field written, each read behind its gate.
    void Put(tStream& s) const;
    void Get(tStream& s);

    void DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const;
    void PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod);
    /// Bit i set when FotoTyp[i] is set.
    tTypyFotekSet DejPovoleneTypyFotek() const;

    /// Whether a plant with these counts gets a row (the zero-row rule).
    bool MaRadek(int64_t aNove, int64_t aStavajici) const;
};
