#pragma once
// The windows that maintain the sprinkler catalogue: the catalogue window
// "Zavlažovací systémy" (a grid with a maker filter and a text search; add,
// copy, edit, delete, each saved to "Zavlahy1.dat" at once), which the
// sprinkler dialog also opens to choose a model, and the entry dialog
// "Postřikovač" that edits and checks one entry.
#include <vector>

#include "core/ui/base_dialogs.h"

#include "core/read_values.h"

class QAction;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QGroupBox;
class tZavlahyDbPostrikovac;
class tZavlahyDbPostrikovace;
class tModelPostrikovacu;

/// The number in the box, typed as an expression; an empty box gives -1
/// (not given). A bad expression, or a number farther from zero than aMez
/// (what the record keeps), focuses the box and raises its message.
double CtiCisloNeboNezadano(QLineEdit* e, double aMez = kNejvetsiRozmerPrvku);
/// A form row "label  od - do" of two narrow number boxes.
void RadekRozsahu(QFormLayout* f, QWidget* rodic, const char* popisek, QLineEdit*& od, QLineEdit*& dokud);

/// The entry dialog.
class TDbfZavlahyPostrikovacForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDbfZavlahyPostrikovacForm(const tZavlahyDbPostrikovace& aKatalog, QWidget* parent = nullptr);

    /// Shows an entry (not owned); OK writes the checked values back into it.
    void Nastav(tZavlahyDbPostrikovac* aPostrikovac);
    /// The checks and the write-back; the dialog stays open on a fault.
    void OKClick();

    tZavlahyDbPostrikovac* Postrikovac = nullptr;
    QComboBox* eVyrobce = nullptr;
    QLineEdit* eModel = nullptr;
    QPlainTextEdit* ePopis = nullptr;
    QRadioButton* eTypKruh = nullptr;
    QRadioButton* eTypObdelnik = nullptr;
    QGroupBox* pgKruh = nullptr;
    QGroupBox* pgObdelnik = nullptr;
    QLineEdit *ePolomerOd = nullptr, *ePolomerDo = nullptr, *eUhelOd = nullptr, *eUhelDo = nullptr;
    QLineEdit *eSirka = nullptr, *eDelka = nullptr;
    QLineEdit *eTlakOd = nullptr, *eTlakDo = nullptr, *ePrutokOd = nullptr, *ePrutokDo = nullptr;
    QLineEdit *eVysuvOd = nullptr, *eVysuvDo = nullptr, *ePrumerPotrubi = nullptr, *eCena = nullptr;
    QComboBox* eZavit = nullptr;

private:
    void UkazStranky();
};

/// The catalogue window.
class TDbfZavlahyForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TDbfZavlahyForm(tZavlahyDbPostrikovace& aKatalog, QWidget* parent = nullptr);

    /// Opens in choice mode; on OK (QDialog::Accepted) the chosen entry is
    /// vyb_PostrikovacIndex in the catalogue.
    int Vyber();
    /// Adds an entry, empty or as a copy of the selected one.
    void PridejPolozku(bool aKopie);
    void Upravit();
    void Odstranit();
    void ZrusitFiltr();
    /// Selects the filtered entries again and refills the grid and the makers.
    void Obnov();
    /// The entry of the selected grid row, nullptr for none.
    tZavlahyDbPostrikovac* Vybrany() const;
    void VyberPolozku(const tZavlahyDbPostrikovac* p);

    bool Vybira = false;
    std::vector<tZavlahyDbPostrikovac*> VybranePostrikovace;
    QString OldCaption;
    int vyb_PostrikovacIndex = -1;

    QComboBox* eVyrobce = nullptr;
    QLineEdit* eHledat = nullptr;
    QPushButton* bZrusitFiltr = nullptr;
    QTableView* grPostrikovace = nullptr;
    QPushButton *bPridat = nullptr, *bPridatKopii = nullptr, *bUpravit = nullptr, *bOdstranit = nullptr;
    /// What the buttons and the grid's pop-up menu run, with their shortcuts.
    QAction *aPridat = nullptr, *aPridatKopii = nullptr, *aUpravit = nullptr, *aOdstranit = nullptr;
    QAction* aFiltrZrusit = nullptr;
    /// The grid's pop-up menu: the four changes and "Zrušit filtr".
    QMenu* pmPostrikovace = nullptr;
    QPushButton *bOk = nullptr, *bStorno = nullptr;
    QTimer* tmObnovit = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    /// The keys of the filter boxes: Enter lists at once and goes to the
    /// grid; the arrows and pages of the search box move the grid's row.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UpravAkce();
    /// Relaxes the filters until the entry is listed, saves and selects it.
    void PoZmene(const tZavlahyDbPostrikovac* p);
    /// Saves the catalogue; a failure is shown and the change stays in memory.
    void Uloz();
    void Ok();

    tZavlahyDbPostrikovace& fKatalog;
    tModelPostrikovacu* fModel = nullptr;
    /// The maker box lists the catalogue's makers as they are.
    bool fVyrobciPlatni = false;
};

/// The main window's "Zavlažovací systémy..." (maintenance mode).
void OtevriKatalogPostrikovacu(QWidget* aRodic);
