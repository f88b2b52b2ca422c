#pragma once
// "Tloušťka, barva a typ čáry": one line style (colour, line type and its
// scale, thickness; each may come from the layer or the category), with
// the pickers of line types and of line endings; and "Kategorie prvků", the
// line styles of the element categories with their scheme file.
#include <QComboBox>
#include <QDialog>
#include <functional>

#include "core/ui/base_dialogs.h"
#include "document/category_line_styles.h"
#include "document/line_style.h"

class QAction;
class QLabel;
class QRadioButton;
class QTableWidget;
class tBarva;
class tProjekt;

/// TfrTypCary: "Plná čára" first, then the bound line types by comment and name.
class TfrTypCary : public QWidget {
    Q_OBJECT
public:
    explicit TfrTypCary(QWidget* parent = nullptr);
    void Nastav(int32_t aCiselnyKod);
    /// The code of the chosen item, -1 for none.
    int32_t DejHodnotu() const;
    QComboBox* eTypCary = nullptr;
Q_SIGNALS:
    void Zvoleno();
};

/// TfrZakonceniCary: the twenty end markers; the item index is the code.
class TfrZakonceniCary : public QWidget {
    Q_OBJECT
public:
    explicit TfrZakonceniCary(QWidget* parent = nullptr);
    QComboBox* eZakonceniCary = nullptr;
};

/// TNastaveniCaryForm.
class TNastaveniCaryForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TNastaveniCaryForm(QWidget* parent = nullptr);
    void Nastav(tCaraBgra* aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary);
    void aObnovitExecute();
    /// A bad scale keeps the dialog open with the conversion error.
    void aOKExecute();
    /// The colour panel's chooser ended with OK on aBarva.
    void NastavBarvu(TAlphaColor aBarva);
    /// The line type last chosen in the program run (0 at start).
    static int32_t& PosledniTypCary();

    tCaraBgra CaraPracovni;
    QRadioButton *eTloustkaDleVrstvy, *eTloustkaDleKategorie, *eTloustkaVlastni;
    QRadioButton *eBarvaDleVrstvy, *eBarvaDleKategorie, *eBarvaVlastni;
    QRadioButton *eTypCaryDleVrstvy, *eTypCaryDleKategorie, *eTypCaryVlastni;
    QComboBox *tl50, *tl100, *tl200, *tl500;
    QWidget* tloustky = nullptr;
    QPushButton* bCary = nullptr;
    TfrTypCary* frTypCary = nullptr;
    QComboBox* eTypCaryMeritko = nullptr;
    QLabel* lTypCaryMeritkoInfo = nullptr;
    QLabel* lTypCaryMeritko = nullptr;

private:
    void Napln(bool aMeritko);
    void Zmena(std::function<void()> aZmena);
    tCaraBgra* Cil = nullptr;
    tCaraBgra CaraKopie;
    bool Programove = false;
};

/// "Kategorie prvků".
class TKategorieForm : public QDialog {
    Q_OBJECT
public:
    explicit TKategorieForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, int16_t aVychozi);
    /// The selected category (1..83), 0 for none.
    int Vybrana() const;
    void Obnov();
    void aUpravitExecute();
    void aNacistExecute(const QString& aSoubor);
    void aUlozitExecute(const QString& aSoubor);
    void aTovarniExecute();
    void aCernobileExecute();
    void aOKExecute();

    tCaryKategoriiObj Pracovni;
    QTableWidget* Grid = nullptr;
    /// Asks for a file name to load (true) or save; empty on Cancel. Tests replace it.
    std::function<QString(bool aNacist)> fDialogSouboru;

private:
    tProjekt* pr = nullptr;
};
