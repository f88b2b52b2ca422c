/*
 * Dalsi copies the controls of each page into the private fields, and Zapis reads them at the end.
 */
#pragma once
// "Export bodů terénu": the points of a terrain written as an S-JTSK point
// list for surveyors, one page at a time.
#include <cstdint>
#include <vector>

#include "geodata/ui/jtsk_point_wizard.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct tVolbyExportuBodu;

class TExportJtskForm : public TPruvodceBoduJtskForm {
    Q_OBJECT
public:
    explicit TExportJtskForm(QWidget* parent = nullptr);
    ~TExportJtskForm() override;
    void Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren);

    QPushButton* aVybratSoubor = nullptr;
    QLineEdit *eJtskCislo = nullptr, *eJtskSloupecY = nullptr, *eJtskSloupecX = nullptr, *eJtskVyska = nullptr;
    QComboBox* eOddelovacPoli = nullptr;
    QComboBox* eOddelovacDesetin = nullptr;
    QCheckBox *ePridatPoznamku = nullptr, *ePouzitCislaBodu = nullptr;

private:
    void Dalsi(int aCislo) override;
    void VybratSoubor();
    void PocatekPodleProjektu();
    void Zapis();

    // Column numbers count from 1, and 0 means the item has no column, which is refused for X and
    // Y. Page 2 overwrites these defaults.
    int32_t PoradiJtskCislo = 1, PoradiJtskSloupecX = 3, PoradiJtskSloupecY = 2, PoradiJtskVyska = 4;
    double PocatekVodorovne = 0, PocatekSvisle = 0, PocatekVyska = 0;
    // Either 1 or -1, where -1 stands for a ticked flip box.
    int SigVodorovne = 1, SigSvisle = 1;
};
