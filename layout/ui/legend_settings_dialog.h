#pragma once
// "Seznam rostlin použitých v projektu": the settings of a plant legend:
// which plants count, the names, what is printed and exported, the photos of
// the printed list and its font.
#include <array>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QFontComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class tLegenda;

class TLegendaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TLegendaForm(QWidget* parent = nullptr);
    /// Remembers the legend and fills every control from it.
    void Nastav2(tLegenda* aLeg, bool aNovy);
    /// Reads every control first (a bad photo height keeps the dialog open
    /// and changes nothing), then writes them all back to the legend.
    void OKClick();

    std::array<QRadioButton*, 3> eRostliny{};
    QCheckBox* eVykacene = nullptr;
    std::array<QRadioButton*, 3> eNazvoslovi{};
    QCheckBox *eNazev = nullptr, *eBezCesty = nullptr;
    QCheckBox *eNove = nullptr, *eStavajici = nullptr, *eCelkem = nullptr, *ePotlacitNulove = nullptr;
    QCheckBox *eTiskPoznamky = nullptr, *eExportPoznamky = nullptr;
    QCheckBox *eExportVysky = nullptr, *eExportSirky = nullptr, *eExportPlochy = nullptr;
    std::array<QCheckBox*, 3> eExportSpecifikace{};
    std::array<QCheckBox*, 3> eExportKomentare{};
    QCheckBox *eTisknoutFotky = nullptr, *eFotoVlastni = nullptr, *eFotoQuv = nullptr, *eFotoJehlicnany = nullptr;
    std::array<QCheckBox*, 9> eFotoTyp{};
    QRadioButton *eLimitVse = nullptr, *eLimitFotek = nullptr, *eLimitRadku = nullptr;
    QSpinBox *eMaxFotek = nullptr, *eMaxRadku = nullptr;
    QLineEdit* eVyskaFotek = nullptr;
    QFontComboBox* ePismo = nullptr;

private:
    void ObnovPovoleni();
    tLegenda* Leg = nullptr;
    QWidget* fVyskaPopis = nullptr;
};
