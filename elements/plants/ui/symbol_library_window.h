#pragma once
// "Uživatelské značky dřevin": the user's plan symbol library as a grid of
// drawn symbols, where symbols are added, copied, described and removed. In
// choose mode the same window picks a symbol for a plant or a category of
// plants and hands back its id. The kind of a new symbol and the description
// of a symbol are two small dialogs of their own.
#include <QWidget>
#include <cstdint>
#include <memory>

#include "core/ui/base_dialogs.h"
#include "elements/plants/plan_symbol.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class TZnackyForm;

/// "Výběr typu značky": the kind of a new symbol.
class TZnackaVyberTypuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZnackaVyberTypuForm(QWidget* aRodic = nullptr);
    /// Set by OK from the selected button.
    tTypZnacky vyb_typ = tTypZnacky::zn_Normalni;
    QRadioButton *xNormalni, *xFraktalni, *xObrazkova;

protected:
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void aOkExecute();
};

/// "Popis uživatelské značky": name and use of a symbol.
class TZnackaPopisForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZnackaPopisForm(QWidget* aRodic = nullptr);
    void NASTAV(tZnacka* aZn);
    QLineEdit* eNazev;
    QCheckBox *xJehlicnany, *xListnace, *xStromy, *xKere, *xPopinave, *xKotovatDovnitr, *xZobrazitStred;

private:
    void aOkExecute();
    tZnacka* fZn = nullptr;
};

/// The grid of the symbols: cells of 100 x 100 pixels, as many columns as
/// fit the width, one cell the selection.
class tMrizkaZnacek : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBunka = 100, kCara = 1;
    explicit tMrizkaZnacek(TZnackyForm* aForm);
    int Sloupcu = 1, Radku = 1;
    int Radek = 0, Sloupec = 0;  ///< the selected cell
    /// The symbol index of the selected cell; -1 when the cell is empty.
    int VybranyIndex() const;
    QRect Bunka(int aIndex) const;
    /// Draws cell aIndex (a symbol or nothing) into its rectangle.
    void KresliBunku(QPainter& p, int aIndex);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Vyber(int aRadek, int aSloupec);
    TZnackyForm* fForm;
};

class TZnackyForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackyForm(QWidget* aRodic = nullptr);

    /// Choose mode with the symbol aLastID preselected; the caller then
    /// shows the window modally and reads vyb_ID after OK.
    void Vyber(int16_t LastID);
    /// The id chosen by "&Použít".
    int32_t vyb_ID = 0;
    /// The library changed while the window was shown.
    bool ProvedenaZmena = false;

    /// Fits the column count to the grid's width, keeping the selected symbol.
    void PrizpusobMrizku();
    /// The actions' states and the description for the selected cell.
    void ObnovAkce();

    void aPridatExecute();
    void aPridatKopiiExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aPopisExecute();
    void aPouzitExecute();

    QAction *aPridat, *aPridatKopii, *aUpravit, *aOdstranit, *aPopis, *aPouzit, *aZavrit;
    tMrizkaZnacek* Grid;
    QScrollArea* Svitek;
    QLabel* ePopis;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    /// Adds PomZn under a new id after its description (and its editor) ended with OK.
    void Pridej(std::unique_ptr<tZnacka> PomZn, bool aKopie);
    /// The symbol's editor, made on first use and kept; true on OK.
    bool UpravZnacku(tZnacka& aZnacka);
    void Zmeneno();
    class TZnackaNormForm* fNorm = nullptr;
    class TZnackaFraktForm* fFrakt = nullptr;
    class TZnackaObrazkovaForm* fObrazkova = nullptr;
    int32_t ChceID = 0;
    bool Vybira = false;
};

/// The library window on its own, as the main window's command opens it;
/// true when the library changed meanwhile (the views are then redrawn).
bool UkazUzivatelskeZnacky(QWidget* aRodic);
/// The library in choose mode with aID preselected; after OK aID holds the
/// chosen symbol and the result is true. aZmeneno, when given, tells whether
/// the library changed meanwhile (so that the views are redrawn).
bool VyberUzivatelskouZnacku(QWidget* aRodic, int16_t& aID, bool* aZmeneno = nullptr);
/// Whether the editor of a symbol kind is in the program.
bool JeEditorZnacky(tTypZnacky aTyp);
