#pragma once
// "Přehled kvetení": which plants of the project flower in which months and
// colours, with the options of the overview, printed and sent to the
// spreadsheet; the options go to the project on OK.
#include <memory>

#include "core/ui/base_dialogs.h"
#include "pricelists/flowering_report.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QTableWidget;
class tBarva;
class tProjekt;

class TPrehledKveteniForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TPrehledKveteniForm(QWidget* parent = nullptr);
    ~TPrehledKveteniForm() override;
    void Nastav(tProjekt* aProjekt);
    /// The controls into Nastaveni.
    void ZiskejNastaveni();
    /// Builds the overview again from the controls.
    void Sestav();
    void aTiskExecute();
    void aExcelExecute(const QString& aSoubor = QString());
    void aOkExecute();

    tProjekt* fProjekt = nullptr;
    tPrehledKveteni_Nastaveni Nastaveni;
    std::unique_ptr<tPrehledKveteniProjektu> fZdroj;
    std::unique_ptr<tPrehledKveteni> Prehled;
    bool ZobrazitZkratky = false;
    bool Programove = false;

    QButtonGroup* eZpracovat = nullptr;
    QCheckBox *eZahrnoutDreviny, *eZahrnoutKvetiny;
    QButtonGroup* eRazeni = nullptr;
    QCheckBox *eUvadetCislo, *eUvadetVysku, *eUvadetStanovistniOkruhy;
    QComboBox* eZnakKveteni = nullptr;
    tBarva *eBarvaTabulky, *eBarvaOhraniceni;
    QTableWidget* GrPrehledKveteni = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
