#pragma once
// "Seznam rostlin použitých v projektu": the project's plant legend as a
// grid of plants with their numbers, names and counts, with its settings,
// printing, the spreadsheet export and a copy to the clipboard.
#include <QDialog>

class QAction;
class QPushButton;
class QTableWidget;
class tLegenda;
class tProjekt;

class TLegendaZobrazForm : public QDialog {
    Q_OBJECT
public:
    explicit TLegendaZobrazForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, tLegenda* aLeg, bool aSmiMenitNastaveni);
    /// Fills the grid from the legend's rows and updates the actions.
    void Aktualizuj();

    QTableWidget* Mrizka = nullptr;
    QAction *aVlastnosti = nullptr, *aTisk = nullptr, *aExcel = nullptr, *aKopirovat = nullptr, *aZavrit = nullptr;
    /// Saving to a text file and the hand-over to an outside program are not
    /// offered: both stay disabled and no control shows them.
    QAction *aUlozit = nullptr, *aPlantsData = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    tProjekt* Pr = nullptr;
    tLegenda* Leg = nullptr;
    bool SmiMenitNastaveni = false;
};

#include "layout/legend_commands.h"

/// The legend's windows as the program shows them.
class tDialogyLegendyUi final : public iDialogyLegendy {
public:
    explicit tDialogyLegendyUi(QWidget* aRodic) : fRodic(aRodic) {}
    void OknoLegendy(tProjekt& aProjekt, tLegenda& aLegenda) const override;
    bool VlastnostiLegendy(tLegenda& aLegenda) const override;

private:
    QWidget* fRodic;
};
