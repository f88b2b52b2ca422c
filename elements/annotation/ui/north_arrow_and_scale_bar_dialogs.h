#pragma once
// The property dialogs of the north arrow (its size, design, font, north
// label, turning with the print area, and the project's north direction) and
// of the scale bar (length, text size and font, label placement, smallest
// division, double line, coloured first ten fields, and in a print layout
// the scale it shows). Sizes are in metres in the plan and in millimetres in
// a print layout.
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "document/ui/element_field_bindings.h"

class QListWidget;

class TSeverkaForm : public tFormularVazanychPoli<tSeverka> {
    Q_OBJECT
public:
    explicit TSeverkaForm(QWidget* parent = nullptr);

    QLabel* lVelikost = nullptr;
    QLineEdit* ePrumer = nullptr;
    QListWidget* eTyp = nullptr;
    QComboBox* ePismo = nullptr;
    QCheckBox* eZobrazitOznaceniSeveru = nullptr;
    QLineEdit* eOznaceniSeveru = nullptr;
    QCheckBox* eRozvrzeniTiskuPrizpusobitSmer = nullptr;
    QLineEdit* eUhel = nullptr;
    QLabel* eVarovaniUhel = nullptr;
    /// The project's north direction when the dialog was filled.
    double MinulySever = 0;

protected:
    void PoNastaveni() override;
    void Zkontroluj() override;
    void PoZapisu() override;

private:
    double fUhel = 0;
    /// The angle as shown when the dialog was filled (rounded to hundredths).
    QString fZobrazenyUhel;
};

class TMeritkoForm : public tFormularVazanychPoli<tMeritko> {
    Q_OBJECT
public:
    explicit TMeritkoForm(QWidget* parent = nullptr);

    QLabel* lSirka = nullptr;
    QLineEdit* eSirka = nullptr;
    QLabel* lVelikostPisma = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QComboBox* ePismo = nullptr;
    tSkupinaVoleb* eUmisteni = nullptr;
    QLabel* lNejmensiDilek = nullptr;
    QLineEdit* eNejmensiDilek = nullptr;
    QCheckBox* eDvojitaCara = nullptr;
    QCheckBox* eVybarvitPrvnich10 = nullptr;
    QLabel* lPouzitMeritko = nullptr;
    QLineEdit* ePouzitMeritko = nullptr;

protected:
    void PoNastaveni() override;
};

/// Registers the dialogs for the codes of the two kinds.
void InstalujDialogySeveruAMeritka();
