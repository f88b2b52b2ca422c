#pragma once
// Project-wide display settings that the drawing settings dialog leaves
// alone: the standard widths of the protection zones of engineering
// networks, the marking of plants by their value grade, and the user plan
// symbols that stand in for the built-in ones per plant category. Each
// works on a copy and writes it back on OK.
#include <QWidget>
#include <array>

#include "core/ui/base_dialogs.h"
#include "document/project_settings.h"
#include "document/view_settings.h"

class QCheckBox;
class QPainter;
class QLineEdit;
class QTableWidget;
class tProjekt;

/// "Ochranná pásma sítí technického vybavení".
class TOchrannaPasmaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TOchrannaPasmaForm(QWidget* parent = nullptr);
    void Nastav(tOchrannaPasma* aOchrannaPasma);
    /// A bad width keeps the dialog open with its message and stores nothing.
    void aOkExecute();

    std::array<QLineEdit*, tOchrannaPasma::kPocet> eSit{};
    QCheckBox* eZobrazitOchrannaPasma = nullptr;

private:
    tOchrannaPasma* OchrannaPasma = nullptr;
};

/// The display text of value grade 0..9: "- ? -", then "5" down to "1".
QString TextSadHodnoty(int aStupen);

/// "Sadovnické hodnoty".
class TSadHodnotyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSadHodnotyForm(QWidget* parent = nullptr);
    /// aVychozi: the grade whose row is selected (none outside 0..9).
    void Nastav(tProjekt* aPr, int aVychozi);
    /// Opens the line settings of the selected grade.
    void aUpravitExecute();
    /// Only the ten line styles return to the program's own.
    void aTovarniNastaveniExecute();
    void aOkExecute();
    void ObnovGrid();
    /// One grid cell: the value text, the colour swatch, the widths at 1:100 and 1:200.
    void KresliBunku(QPainter& p, const QRect& r, int aRadek, int aSloupec) const;

    tSadHodnotyObj PracovniHodnoty;
    QCheckBox *eZobrazit = nullptr, *eZobrazitIProNezadanyStupen = nullptr;
    QTableWidget* Grid = nullptr;

private:
    void ObnovPovoleni();
    tProjekt* pr = nullptr;
};

/// The plant categories whose symbol the project may set, entries 0..9.
QString KategorieStdZnacky(int aIndex);

/// "Standardní značky rostlin v projektu".
class TZnackyStandardniForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPocet = 10;
    explicit TZnackyStandardniForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr);
    /// The library chooses a symbol for the entry.
    void VyberZnacku(int aIndex);
    /// The entry goes back to the built-in symbol.
    void PouzijVestavenou(int aIndex);
    void aOkExecute();

    std::array<int16_t, 40> Prac{};
    std::array<QWidget*, kPocet> Nahled{};
    std::array<QWidget*, kPocet> bVestavena{};

private:
    tProjekt* Pr = nullptr;
};
