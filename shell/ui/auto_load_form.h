#pragma once
// The recovery dialog of autosave copies ("Obnova souborů automatického
// ukládání"): after a run that did not end properly the user chooses which
// copies to open, may delete single ones, or cancels.
#include <QDialog>

#include "shell/autosave_recovery.h"

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

class TAutoLoadForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoLoadForm(QWidget* parent = nullptr);

    /// Takes the offer list (not owned); every item is checked when chosen.
    void Nastav(tNabidkyObnovy* aZdroj);

    /// "Pokračovat": asks, marks the checked items as chosen and closes with OK.
    void aPokracovatExecute();
    /// "Označený soubor vymazat": asks, deletes the selected file and its item.
    void aVymazatExecute();
    /// The two commands follow the selection and the checks.
    void ObnovStav();

    QListWidget* eSeznam = nullptr;
    QLabel* eSlozka = nullptr;
    QPushButton* btPokracovat = nullptr;
    QPushButton* btVymazat = nullptr;
    QPushButton* btStorno = nullptr;

private:
    tNabidkyObnovy* Zdroj = nullptr;
};
