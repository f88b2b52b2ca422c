#pragma once
// The dialog "Import podkladů z inventarizace": open a spreadsheet, assign
// its columns to the inventory fields (most are recognised from the header
// texts), import its rows as plant elements and read the protocol. One
// dialog imports one file once; it ends with OK when an import has run.
#include <array>
#include <memory>

#include "core/ui/base_dialogs.h"
#include "inventory/inventory_import.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class iOknoProjektu;
class tExcelImport;
class tProjekt;

class TImportInventarizaceForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TImportInventarizaceForm(QWidget* parent = nullptr);
    ~TImportInventarizaceForm() override;

    /// Binds the dialog to the window and its project.
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno);
    void reject() override;

    void aOtevritExecute();
    void aImportovatExecute();

    int AktKrok = 1;
    bool Nacetl = false;
    QTabWidget* pcStranky = nullptr;
    QLineEdit* eSoubor = nullptr;
    QAction* aProchazet = nullptr;
    QAction* aOtevrit = nullptr;
    QAction* aImportovat = nullptr;
    QAction* aStorno = nullptr;
    QPushButton* bProchazet = nullptr;
    QPushButton* bOtevrit = nullptr;
    QPushButton* bImportovat = nullptr;
    QPushButton* bStorno = nullptr;
    /// The column choosers in the order of the inventory fields.
    std::array<QComboBox*, kPocetPoliInventarizace> eSloupce{};
    QComboBox* eObvodCiPrumer = nullptr;
    QComboBox* eVrstva = nullptr;
    QComboBox* eKladnaX = nullptr;
    QComboBox* eObdelniky = nullptr;
    QLabel* ePocetRadku = nullptr;
    QLabel* eGpsVarovani = nullptr;
    QProgressBar* ePrubeh = nullptr;
    QPlainTextEdit* eProtokol = nullptr;

private:
    void NastavKrok(int aKrok);
    void PovolAkce();

    QGroupBox* fKrok1 = nullptr;
    QGroupBox* fKrok2 = nullptr;
    QGroupBox* fKrok3 = nullptr;
    tProjekt* pProjekt = nullptr;
    iOknoProjektu* pOkno = nullptr;
    std::unique_ptr<tExcelImport> Excel;
};
