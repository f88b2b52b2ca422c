#pragma once
// The window "Inventarizace": the inventory table of a project, its sort
// order and whether new planting is listed (both kept in the project's
// inventory settings, which are changed at once without marking the project
// modified), copying the table as text and sending it to the spreadsheet
// program.
#include <memory>

#include "core/ui/base_dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;
class tProjekt;
class tRadkyInventarizace;
class tModelInventarizace;

class TInventarizaceZobrazForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TInventarizaceZobrazForm(QWidget* parent = nullptr);
    ~TInventarizaceZobrazForm() override;

    /// Binds the window to the project and fills it.
    void Nastav(tProjekt* aProjekt);
    const tRadkyInventarizace& Tabulka() const { return *fTabulka; }
    /// Esc closes the window as Zavřít does.
    void reject() override { accept(); }

    QTableView* Grid = nullptr;
    QComboBox* eRazeni = nullptr;
    QCheckBox* eVcetneNoveVysadby = nullptr;
    QAction* aKopirovat = nullptr;
    QAction* aExcel = nullptr;
    QAction* aZavrit = nullptr;
    QPushButton* bKopirovat = nullptr;
    QPushButton* bExcel = nullptr;
    QPushButton* bZavrit = nullptr;

private:
    void Obnov();
    void KopirovatExecute();
    void ExcelExecute();

    tProjekt* fProjekt = nullptr;
    std::unique_ptr<tRadkyInventarizace> fTabulka;
    std::unique_ptr<tModelInventarizace> fModel;
    bool Programove = false;
};
