#pragma once
// "Seznam rostlin použitých v projektu": the project's plant legend as a
// grid of plants with their numbers, names and counts and a strip of the
// selected plant's photos, with its settings, printing, the spreadsheet
// export and a copy to the clipboard. Clicks on a plant's photo cell or on a
// single photo keep them out of the printed list, or let them in again.
#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTimer;
class TfrFotografieRostlinyFrame;
struct tFotka;
class tLegenda;
class tProjekt;

class TLegendaZobrazForm : public QDialog {
    Q_OBJECT
public:
    explicit TLegendaZobrazForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, tLegenda* aLeg, bool aSmiMenitNastaveni);
    /// Fills the grid from the legend's rows and updates the actions.
    void Aktualizuj();
    /// The plant of the selected row (a bank index), -1 for none.
    int VybranaRostlina() const;
    /// Sets the blocked mark on every photo of the strip the legend keeps out of print.
    void ObnovZnackyFotek();

    QTableWidget* Mrizka = nullptr;
    QAction *aVlastnosti = nullptr, *aTisk = nullptr, *aExcel = nullptr, *aKopirovat = nullptr, *aZavrit = nullptr;
    /// Saving to a text file and the hand-over to an outside program are not
    /// offered: both stay disabled and no control shows them.
    QAction *aUlozit = nullptr, *aPlantsData = nullptr;
    QSplitter* Deleni = nullptr;
    QWidget* pFoto = nullptr;
    TfrFotografieRostlinyFrame* frFotky = nullptr;
    QCheckBox* cbPanelFotek = nullptr;
    QTimer* TimerFoto = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void KliknutiNaFotku(const tFotka* aFotka);
    void NastavZnacku(QLabel* aZnacka, const tFotka* aFotka);
    void NactiFotky();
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
