#pragma once
// "Seznam rostlin použitých v projektu": the properties of a legend table
// placed on a print layout: which plants, the title, fonts, colours and
// margin, the number of parts, what is printed, zero rows, and the order,
// visibility, heading, width and alignment of the 14 column kinds.
#include <array>

#include "document/ui/element_dialog_base.h"
#include "layout/legend_table.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;
class tBarva;

class TVlozenaLegendaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TVlozenaLegendaForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// Moves the selected column entry by aKrok places.
    void PosunSloupec(int aKrok);
    void AktualizujTlacitka();

    QTabWidget* Pages = nullptr;
    QComboBox* eRostliny = nullptr;
    QCheckBox* eVykacene = nullptr;
    std::array<QCheckBox*, tVlozenaLegenda::kKategorii> eKategorie{};
    QLineEdit *eHlavniNadpisText = nullptr, *eHlavniNadpisMezeraPod = nullptr, *eHlavniNadpisVelikostPisma = nullptr;
    QFontComboBox *eHlavniNadpisPismo = nullptr, *ePolozkyPismo = nullptr;
    QLineEdit *ePolozkyVelikostPisma = nullptr, *ePolozkyRadkovaniProcent = nullptr;
    QSpinBox* ePocetCasti = nullptr;
    QCheckBox *eTisknoutNazvyKategorii = nullptr, *eTisknoutNadpisySloupcu = nullptr, *eTisknoutRamecky = nullptr,
              *eTisknoutZkratkyKusu = nullptr;
    QLineEdit* eZkratkaKusu = nullptr;
    tBarva *ePozadiBarva = nullptr, *eVnejsiOkrajBarva = nullptr;
    QLineEdit* eVnejsiOkrajSirka = nullptr;
    QListWidget* eSloupce = nullptr;
    QCheckBox* ePotlacitNulove = nullptr;
    QComboBox* ePotlacitNulovePodlePole = nullptr;
    std::array<QLineEdit*, tVlozenaLegenda::kSloupcu> eNadpisySloupcu{}, eSirkySloupcu{};
    std::array<QComboBox*, tVlozenaLegenda::kSloupcu> eZarovnaniSloupcu{};
    QAction *aPosunNahoru = nullptr, *aPosunDolu = nullptr, *aOdstranitHlavniNadpis = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    void NactiSloupce();
    tVlozenaLegenda* VlozenaLegenda = nullptr;
    /// The values read from the controls, written into the table on OK.
    tVlozenaLegenda fHodnoty;
    int fPocetCasti = 1;
};
