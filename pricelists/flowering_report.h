#pragma once
// "Přehled kvetení": the flowering overview of a project's plants bound to
// the project document, its printed report and its spreadsheet.
#include <QString>

#include "canvas/report_bands.h"
#include "plantdb/flowering_overview.h"

class tProjekt;

/// What the overview asks of the project: its elements by the choice, its numbering.
class tPrehledKveteniProjektu : public tPrehledKveteniProjekt {
public:
    explicit tPrehledKveteniProjektu(tProjekt& aProjekt) : fProjekt(aProjekt) {}
    const tPrehledKveteni_Nastaveni* PrehledKveteni() const override;
    const tDrevinyMale* DrevinyMale() const override;
    void ZapisBarvyKveteni(tPrehledKveteni& prehled, tPrehledKveteni_Nastaveni::tZpracovat zpracovat, bool dreviny,
                           bool kvetiny) override;
    int32_t DejCisloRostliny(int16_t rost) const override;
    QString DejZkratkuRostliny(int16_t rost) const override;
    bool PouzivatZkratky() const override;

private:
    tProjekt& fProjekt;
};

/// Month m (1..12) is a flowering month of the row's plant: a perennial's
/// monthly flag, a woody plant's flower colour of the month (with or without
/// a main colour to show).
bool KveteVMesiciZaznamu(const tPrehledKveteniZaznam& z, int m);

/// The printed overview: number, name, height, habitat codes and the twelve
/// months, each flowering month framed and filled with its main colour and the mark.
tSestava SestavaPrehleduKveteni(const tPrehledKveteni& aPrehled, const tPrehledKveteni_Nastaveni& aNastaveni,
                                const tProjekt* aProjekt);
/// The overview as a spreadsheet, saved to aSoubor or shown when it is empty; throws tQuvError.
void ExportPrehleduKveteni(const tPrehledKveteni& aPrehled, const tPrehledKveteni_Nastaveni& aNastaveni,
                           const QString& aSoubor = QString());
