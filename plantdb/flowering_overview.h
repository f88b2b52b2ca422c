#pragma once
// The flowering overview of a project: one row per plant (and, for
// perennials, per flower colour shown) with the months in which it flowers
// and the colour of its flowers, gathered from the project's plant elements,
// sorted, and laid out as the spreadsheet table the export writes.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/project_settings.h"
#include "plantdb/plant_record.h"

class tDreviny;
class tDrevinyMale;
class tPrehledKveteni;

/// What the overview uses of its project; the project document implements it.
class tPrehledKveteniProjekt {
public:
    virtual ~tPrehledKveteniProjekt() = default;
    /// The project's own overview settings; nullptr when it has none.
    virtual const tPrehledKveteni_Nastaveni* PrehledKveteni() const = 0;
    /// The project's small bank, for plant references beyond the databank.
    virtual const tDrevinyMale* DrevinyMale() const = 0;
    /// Calls ZapisBarvyKveteni(prehled, dreviny, kvetiny) of every element
    /// the choice takes: the selection, the working layer, the visible or
    /// all elements.
    virtual void ZapisBarvyKveteni(tPrehledKveteni& prehled, tPrehledKveteni_Nastaveni::tZpracovat zpracovat,
                                   bool dreviny, bool kvetiny) = 0;
    /// The plant's number in the project's numbering, -1 when none.
    virtual int32_t DejCisloRostliny(int16_t rost) const = 0;
    /// The plant's name abbreviation in the project's numbering.
    virtual QString DejZkratkuRostliny(int16_t rost) const = 0;
    /// The numbering uses abbreviations instead of numbers.
    virtual bool PouzivatZkratky() const = 0;
};

/// One row of the overview.
struct tPrehledKveteniZaznam {
    int32_t Cislo = 0;
    QString Zkratka;
    int16_t KveteOdMesice = 0;
    int16_t Rost = -1;
    uint8_t TypPolozky = 0;
    QString Lat, Ces;
    int16_t VyskaOdCm = 0, VyskaDoCm = 0;
    std::array<uint32_t, 5> TrvalkaBarvyKvetu{};
    std::array<uint8_t, 5> TrvalkaVahyKvetu{};
    tStanovisteTrvalky TrvalkaStanoviste;
    tMesiceBoolean TrvalkaKveteVMesicich{};
    std::array<uint32_t, 12> DrevinaBarvyKvetuProMesice{};

    void Nuluj() { *this = tPrehledKveteniZaznam(); }
    /// Fills the row from the plant's record (a reference beyond the bank
    /// is looked up in the small bank).
    void NastavRostlinu(const tDreviny* bank, const tDrevinyMale* mala, int16_t aRost);
    /// The perennial's shown colour as the only flower colour (weight 100).
    void TrvalkaNastavBarvuKvetu(uint32_t aBarva);
    /// Number and abbreviation from the project, first month from the record.
    void DoplnUdajePodleProjektu(const tDreviny* bank, const tPrehledKveteniProjekt* projekt);
    bool JeDrevina() const { return TypPolozky == 0 || TypPolozky == 1; }
    bool JeTrvalka() const { return TypPolozky == tDrevina::kTrvalka; }
    /// The same plant shown the same way (one row for several elements).
    bool JeStejny(const tPrehledKveteniZaznam& aDruhy) const;
    /// A hash of what JeStejny compares: equal for rows it finds the same.
    uint64_t Otisk() const;
    /// BGRA of the month's main flower colour (1..12), 0 when none.
    uint32_t HlavniBarvaKvetuBgra(int aMesic) const;
    bool KveteVMesici(int aMesic) const;
    tMesiceBoolean DejMesiceKveteni() const;
    /// "30-45 cm", "45 cm" for a perennial, "2,50 m" for a woody plant.
    QString VyskaProExport() const;
};

/// One cell side of the exported table.
struct tPrehledKveteniOkraj {
    enum tTloustka : uint8_t { Zadna, Tenka, Stredni };
    tTloustka Tloustka = Zadna;
    uint32_t BarvaBgra = 0;
};

/// One cell of the exported table.
struct tPrehledKveteniBunka {
    QString Text;
    bool Cislo = false;        ///< written as a number, not as text
    uint32_t BarvaBgra = 0;    ///< fill colour, 0 none
    tPrehledKveteniOkraj Levy, Horni, Pravy, Dolni;
};

/// The table the spreadsheet export writes: a header row, then one row per
/// overview row; the month columns are the last twelve.
struct tPrehledKveteniTabulka {
    QStringList Hlavicka;
    int SloupecCisla = -1;    ///< the number column (right-aligned), -1 none
    int PrvniMesic = 0;       ///< column of January (the month columns are centred, of one width)
    std::vector<std::vector<tPrehledKveteniBunka>> Radky;
};

class tPrehledKveteni {
public:
    tPrehledKveteni(tDreviny* bank, tPrehledKveteniProjekt* projekt) : fBanka(bank), fProjekt(projekt) {}

    int Count() const { return static_cast<int>(fList.size()); }
    const tPrehledKveteniZaznam& operator[](int i) const { return *fList[i]; }

    /// Rebuilds the rows; without settings the project's own apply.
    void SestavPrehled(const tPrehledKveteni_Nastaveni* aNastaveni = nullptr);
    /// Add a row for a woody plant / a perennial with its shown colour,
    /// unless an equal row exists.
    void ZapisDataDreviny(int16_t aRostlina);
    void ZapisDataKvetiny(int16_t aRostlina, uint32_t aBarvaKvetuBgra);
    /// The first row of that plant, nullptr when none.
    const tPrehledKveteniZaznam* DejZaznamProRostlinu(int16_t aRostlina) const;
    int IndexStejnehoZaznam(const tPrehledKveteniZaznam& aZaznam) const;
    /// The layout of the spreadsheet export of the current rows.
    tPrehledKveteniTabulka DejTabulkuExportu(const tPrehledKveteni_Nastaveni* aNastaveni = nullptr) const;

private:
    void Pridej(std::unique_ptr<tPrehledKveteniZaznam> z);
    const tDrevinyMale* Mala() const;
    const tPrehledKveteni_Nastaveni* Nastaveni(const tPrehledKveteni_Nastaveni* aNastaveni) const;

    /// Indexes the rows anew after they moved.
    void ObnovRejstrik();

    tDreviny* fBanka;
    tPrehledKveteniProjekt* fProjekt;
    std::vector<std::unique_ptr<tPrehledKveteniZaznam>> fList;
    /// The rows' positions by their Otisk, each list ascending: an element
    /// finds its equal row without going through them all (a hundred
    /// thousand elements of two thousand plants were matched row by row).
    std::unordered_map<uint64_t, std::vector<int>> fRejstrik;
};
