#pragma once
// The inventory table: one row per plant element of a project that refers
// to a databank plant and is not left out of plant lists, existing trees
// only unless the project's inventory settings include new planting; 27
// display texts per row. It is built from the elements whenever asked and
// stored nowhere; it is read on screen, copied as tab-separated text or
// sent to the spreadsheet program.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tProjekt;

class tRadekInventarizace {
public:
    int16_t Rost = -1;
    bool NovaVysadba = false;
    QString Kod, Lat, Ces, Vyska, Sirka, Vek, ObvodKmene, PrumerKmene, NasazeniKoruny, PrumerKorunyM,
        FyziologickeStari, SadHodnota, DidHodnota, FunkcniVyznam, EstetickyVyznam, Poskozeni, ProvozniBezpecnost,
        ZdravotniStav, ZdravotniStavPoznamka, PoznamkaKInventarizaci, Zasahy, DoporucenyZasah, GpsPoziceSirka,
        GpsPoziceDelka, PoziceJtskY, PoziceJtskX;

    /// Scientific name, then national name, then code, ordinal and case-sensitive.
    int CompareWith_Nazev(const tRadekInventarizace& aDruhy) const;
    /// Code in natural order (digit runs as numbers), then by name.
    int CompareWith_Kod(const tRadekInventarizace& aDruhy) const;
};

class tRadkyInventarizace {
public:
    static constexpr int kPocetSloupcu = 27;

    /// Rebuilds the rows from the project's elements and sorts them by its setting.
    void SestavInventarizaci(const tProjekt& aProjekt);
    void Pridej(std::unique_ptr<tRadekInventarizace> aRadek) { fRadky.push_back(std::move(aRadek)); }
    int Count() const { return int(fRadky.size()); }
    const tRadekInventarizace* DejRadek(int aIndex) const;
    int DejPocetSloupcu() const { return kPocetSloupcu; }
    /// Row -1 the column header; past the rows or the columns an empty text.
    QString DejHodnotu(int aRadek, int aSloupec) const;
    /// The rows (with the header when asked) as TAB-separated lines, each ended by CR LF.
    QString DejText(bool IHlavicky) const;
    /// Sends the table to the spreadsheet program; saved to aSoubor when it is given.
    void ExportXls(const QString& aSoubor) const;

private:
    std::vector<std::unique_ptr<tRadekInventarizace>> fRadky;
};
