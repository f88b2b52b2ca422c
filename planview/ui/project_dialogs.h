#pragma once
// Small dialogs of the plan editing commands: the read-only summary of the
// project, the search for a text in the elements, and the text that is put
// next to each selected element.
#include <QDialog>

#include "core/shared_types.h"
#include "core/ui/base_dialogs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class tProjekt;

/// The version of the program that last saved a project, as the summary
/// shows it: "6.28 (Win)", "6.28.3 (Win)", "2.50 (DOS)".
QString VerzeProgramuSlovne(int aVerze, int aVerzeSub);

/// "Informace o projektu".
class TInfoOProjektuForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoOProjektuForm(QWidget* parent = nullptr);
    void Nastav(tProjekt& aProjekt);

    QLabel *xNazev = nullptr, *xCesta = nullptr, *xPocetPrvku = nullptr, *xPocetRozvrzeni = nullptr;
    QLabel *xPocetVrstev = nullptr, *xPocetTerenu = nullptr, *xVerze = nullptr;
};

/// "Najít text": the search text and what is searched.
class TNajitTextForm : public QDialog {
    Q_OBJECT
public:
    explicit TNajitTextForm(QWidget* parent = nullptr);
    void FormShow();
    void aNajitDalsiExecute();

    tNajitTextData vyb_Data;
    QLineEdit* eNajit = nullptr;
    QCheckBox *eRozlisovatMalaAVelka = nullptr, *eHledatText = nullptr, *eHledatInventarizacniKody = nullptr;
    QCheckBox *eHledatKomentare = nullptr, *eHledatNakupniSpecifikace = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

/// "Text k označeným prvkům".
class TTextKPrvkumForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTextKPrvkumForm(QWidget* parent = nullptr);
    void aOkExecute();

    QString vyb_Text;
    double vyb_VelikostPisma = 1;
    QLineEdit* eText = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
};

class QPlainTextEdit;

/// "Poznámky k projektu": the notes read-only, with a copy to the clipboard.
class TPoznamkyKProjektuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TPoznamkyKProjektuForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt);
    void aKopirovatExecute();
    QPlainTextEdit* ePoznamky = nullptr;
};

class QListWidget;

/// "Výběr prvků pro úpravu": the kinds of a mixed selection with their
/// counts; the caller fills Seznam (each item's data the kind's key) and
/// reads VybranyDruh after OK.
class TVyberEditovanehoForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberEditovanehoForm(QWidget* parent = nullptr);
    void aOkExecute();
    /// Every way of confirming takes the selected item.
    void accept() override;

    QListWidget* Seznam = nullptr;
    /// The key of the chosen item, -1 for none.
    int32_t VybranyDruh = -1;

protected:
    void showEvent(QShowEvent* e) override;
};
