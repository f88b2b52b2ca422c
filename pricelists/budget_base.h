#pragma once
// "Podklady pro rozpočet": the purchase list of a project, computed on
// demand from its newly planted plants (rows of equal plant, price list,
// delivery form, plan number and size, each priced from the price lists)
// and the totals of its mulching material, and its outputs as text and as a
// spreadsheet.
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "document/project_settings.h"
#include "pricelists/price_lists.h"
#include "plantdb/plant_data.h"

class tProjekt;
class tObjektQv;
struct tDrevina;

/// One row of the budget.
class tPolozkaPodkladu {
public:
    tRostlinaObj fRostlinaObj;  ///< plant data of the row's first element
    tPolozkaCeniku ZCeniku;     ///< the item that prices the row; zero when none
    int16_t Cislo = -1;
    QString Zkratka;
    int32_t Pocet = 0;
    bool Ocenen = false;
};

class tMulcovaniPolozka {
public:
    explicit tMulcovaniPolozka(const QString& aMaterial, double aPlocha, double aObjem)
        : fMaterial(aMaterial), fPlocha(aPlocha), fObjem(aObjem) {}
    void Pricti(double aPlocha, double aObjem) {
        fPlocha += aPlocha;
        fObjem += aObjem;
        ++fPocet;
    }
    int32_t Pocet() const { return fPocet; }
    const QString& Material() const { return fMaterial; }
    double Plocha() const { return fPlocha; }
    double Objem() const { return fObjem; }

private:
    int32_t fPocet = 1;
    QString fMaterial;
    double fPlocha = 0, fObjem = 0;
};

class tMulcovaniPolozky {
public:
    /// The entry whose name equals aMaterial with the letters a to z case-folded.
    const tMulcovaniPolozka* NajdiMaterial(const QString& aMaterial) const;
    void Pridej(const QString& aMaterial, double aPlocha, double aObjem);
    int Count() const { return int(fList.size()); }
    const tMulcovaniPolozka& Dej(int i) const { return fList[size_t(i)]; }
    void Clear() {
        fList.clear();
        fPodleNazvu.clear();
    }

private:
    std::vector<tMulcovaniPolozka> fList;
    /// Each entry's position by its case-folded name: a project of many
    /// materials looked each element's up through all of them.
    QHash<QString, int> fPodleNazvu;
};

class tPolozkyPodkladu {
public:
    tProjekt* Projekt = nullptr;
    bool PorizNaklady = false, Ztratne = false, CenikoveVelikosti = false;
    bool Cisla = true, Cesky = true, Cenik = true, Hmotnosti = true, Nazev = true;
    int32_t Razeni = 0;
    bool RaditSkupiny = true;
    bool JenViditelne = false;
    tMulcovaniPolozky Mulcovani;

    void Nastav(tProjekt* aProjekt, const tPodkladyProRozpocet_Nastaveni& aNastaveni);
    void Clear();
    /// Rebuilds the rows and the mulch totals from the project.
    void Priprav();
    int Count() const { return int(fRadky.size()); }
    const tPolozkaPodkladu& Dej(int i) const { return *fRadky[size_t(i)]; }
    void Pridej(std::unique_ptr<tPolozkaPodkladu> aPolozka) { fRadky.push_back(std::move(aPolozka)); }
    /// Priprav, then the budget as tab-separated lines ended by CR LF.
    QString GetAsString();

    // ---- the values of a row, as every output shows them
    const tDrevina* Zaznam(const tPolozkaPodkladu& r) const;
    bool PouzivatZkratky() const;
    /// The abbreviation when the numbering uses them, else the number.
    QString CisloText(const tPolozkaPodkladu& r) const;
    QString Velikost(const tPolozkaPodkladu& r) const;
    /// The waste fraction that applies to the row (0 without the option).
    double Ztrata(const tPolozkaPodkladu& r) const;
    double Mnozstvi(const tPolozkaPodkladu& r) const { return r.Pocet * (1 + Ztrata(r)); }
    /// The row's price list; nullptr when unpriced or not found.
    const tCenik* CenikRadku(const tPolozkaPodkladu& r) const;
    QString CenikText(const tPolozkaPodkladu& r) const;
    /// Unit price in currency, with acquisition costs when asked.
    double JednotkovaCena(const tPolozkaPodkladu& r) const;

private:
    std::vector<std::unique_ptr<tPolozkaPodkladu>> fRadky;
};

/// The plant elements that enter a budget (new plantings), in the budget's
/// row order: plant group (when asked), number or abbreviation (when sorted
/// by number), Latin name, height, delivery form, element type, element id.
std::vector<tObjektQv*> RostlinyProRozpocet(tProjekt& aProjekt, bool aJenViditelne, bool aRaditSkupiny,
                                            bool aPodleCisla);

/// The currency text of a value ("1 234,50 Kč").
QString MenaText(double aHodnota);

/// The prepared budget as a spreadsheet of 11 columns with the totals row
/// (formulas), saved to aSoubor or shown to the user when it is empty.
/// Throws tQuvError in Czech.
void ExportPodkladuDoExcelu(const tPolozkyPodkladu& aPodklady, const QString& aSoubor = QString());
