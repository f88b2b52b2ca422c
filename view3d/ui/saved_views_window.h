#pragma once
// The saved-views window ("Pohledy"): the project's saved 3D views in their
// stored order with a rendered preview of the selected one; opens a view in
// a 3D window, edits, deletes, reorders and exports views, starts the batch
// export, creates new views and saves the camera of the 3D window it was
// opened from. What needs the view window (opening a view, inserting an
// element with its dialog) is left to the caller after the window closed:
// the window says what was chosen.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "document/project_windows.h"
#include "document/view_settings.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class iOknoProjektu;
class tObjektQv;
class tProjekt;
class tUlozenyPohled;

class TPohledyForm : public QDialog {
    Q_OBJECT
public:
    explicit TPohledyForm(QWidget* parent = nullptr);
    ~TPohledyForm() override;

    /// The project's saved views in list order; aTypOkna is the kind of the
    /// window it was opened from, aOkno that window (may be nullptr).
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tTypOkna aTypOkna);
    void NastavAktAxon(const tParAxonometrie0Obj& aAxon);
    void NastavAktPersp(const tParPerspektiva0Obj& aPersp);

    /// The view of the row (from 0), nullptr for none.
    tUlozenyPohled* PohledRadku(int aRadek) const;
    tUlozenyPohled* VybranyPohled() const;
    const std::vector<tUlozenyPohled*>& SeznamPohledu() const { return fSeznamPohledu; }
    void VyberPohled(const tUlozenyPohled* aPohled);
    /// The action states for the selection and the current camera.
    void NastavAkce();
    /// Renders the preview of the selected view (forced: even when it is shown already).
    void ObnovNahled(bool aVynutit);
    /// The preview check box as the configuration sets it (no update follows).
    void NastavNahledPovolen(bool aPovolen);

    // ---- what the window chose, for the caller to do after it closed ----
    /// aZobrazit: the view to open in a new 3D window.
    tUlozenyPohled* vyb_Zobrazit = nullptr;
    /// aNovyPerspektiva / aNovyAxonometrie: the command for the view window (2036, 2037).
    uint32_t vyb_Prikaz = 0;
    /// aNovyAktualni...: the new saved view with the current camera, to be
    /// inserted with an undo step and its dialog.
    std::unique_ptr<tObjektQv> vyb_NovyPrvek;
    bool Zmenil = false;

    /// Opens a view's property dialog; the default opens the element dialog
    /// of its kind. True on OK.
    std::function<bool(tUlozenyPohled&)> fUpravit;
    /// Exports a view to a picture file; nothing when unset.
    std::function<void(tUlozenyPohled&)> fExportovat;
    /// Opens the batch export; nothing when unset.
    std::function<void()> fHromadnyExport;

    QTableWidget* Grid = nullptr;
    QLabel* eNahled = nullptr;
    QCheckBox* eNahledPovolen = nullptr;
    QProgressBar* eExProgress = nullptr;
    QTimer* Timer = nullptr;
    QPushButton* bNovyAktualni = nullptr;

    QAction* aZobrazit = nullptr;
    QAction* aUpravit = nullptr;
    QAction* aOdstranit = nullptr;
    QAction* aExportovat = nullptr;
    QAction* aHromadnyExport = nullptr;
    QAction* aZavrit = nullptr;
    QAction* aZmenit = nullptr;
    QAction* aNovyPerspektiva = nullptr;
    QAction* aNovyAxonometrie = nullptr;
    QAction* aNovyAktualniPerspektiva = nullptr;
    QAction* aNovyAktualniAxonometrie = nullptr;
    QAction* aSeraditAbecedne = nullptr;
    QAction* aPosunoutNahoru = nullptr;
    QAction* aPosunoutDolu = nullptr;

    void aZobrazitExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aZmenitExecute();
    void aNovyExecute(bool aPerspektiva);
    void aNovyAktualniExecute(bool aPerspektiva);
    void aPosunExecute(int aSmer);
    void aSeraditAbecedneExecute();
    /// A row dragged from row aOdkud to row aKam (from 0): the view moves
    /// there in the list and stays selected.
    void GridRowMoved(int aOdkud, int aKam);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void NaplnGrid();
    tProjekt* pProjekt = nullptr;
    iOknoProjektu* pOkno = nullptr;
    tTypOkna fTypOkna = tTypOkna::toPudorys;
    std::vector<tUlozenyPohled*> fSeznamPohledu;
    tParPerspektiva0Obj AktPerspObj;
    tParAxonometrie0Obj AktAxonObj;
    /// 0 no current camera, 1 axonometric, 2 perspective.
    uint8_t ExAkt = 0;
    const tUlozenyPohled* LastNahled = nullptr;
    bool NahledObnovit = false;
    QString OrgNahledHint;
    bool Programove = false;
    bool fNovy = false;
    /// The row a drag in the grid started on (-1 none) and where.
    int fTazenyRadek = -1;
    QPoint fStartTazeni;
};
