#pragma once
// "Databanka rostlin": the window through which the user browses the plant
// databank and through which the rest of the program lets the user pick a
// plant. It lists the plants that pass the kind switches and the filters in
// the bank's name order, selects the first plant whose name (or, with a
// project, whose plan number) begins as the user types, and shows the
// user's own note of the selected plant. There is one window for the
// program, shown modally: in browse mode from the main window's command, in
// choose mode through VyberRostlinu.
#include <QDialog>
#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class tDreviny;
class tDrevinyMale;
class tModelSeznamuDrevin;
class iProjektDialoguPrvku;
class tVlastniUdajeORostlinach;
class TDrevinyVyberTypuPolozkyForm;
class TfrFotografieRostlinyFrame;

/// TDbfDrevinyForm.
class TDrevinyFiltrForm;

class TDreviny1Form;

class TDbfDrevinyForm : public QDialog {
    Q_OBJECT
public:
    /// The bank (not owned) must outlive the window; the user notes may be nil.
    explicit TDbfDrevinyForm(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky = nullptr,
                             QWidget* parent = nullptr);
    ~TDbfDrevinyForm() override;

    /// Choose mode: shows the window modally with the plant of aVychozi (a
    /// bank index, -1 none) selected and only the allowed kinds listed;
    /// the bank index of the selected plant on OK, else -1.
    int VyberRostlinu(iProjektDialoguPrvku* aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky);
    /// The row count follows the listed plants (one empty row when none).
    void NastavGrid();
    /// Selects the row of a bank index and scrolls it to the middle; when it
    /// is not listed and aSmiVypnoutFiltr, switches the filters off and tries again.
    void NajdiTaxon(int aRostlina, bool aSmiVypnoutFiltr);
    /// The bank index of the selected row, -1 when it holds no plant.
    int AktTaxon() const;
    /// The search on every change of the search text.
    void eHledatChange();

    tDreviny* Banka() const { return fBanka; }
    /// The photo and notes panels shown as the settings ask by default
    /// (PlantDbSettings): at creation and when the settings change.
    void NastavVychoziPanely();

    bool vyber = false;
    iProjektDialoguPrvku* pr = nullptr;
    bool Programove = false;
    bool SmiDreviny = true;
    bool SmiTrvalky = true;
    int16_t IhnedNajit = -1;

    QTableView* DrGrid = nullptr;
    QLineEdit* eHledat = nullptr;
    QComboBox* eNazvoslovi = nullptr;
    QCheckBox* eZobrDreviny = nullptr;
    QCheckBox* eZobrTrvalky = nullptr;
    QCheckBox* eFiltrovatDr = nullptr;
    QCheckBox* eFiltrovatTr = nullptr;
    QCheckBox* eFiltrVlastni = nullptr;
    QCheckBox* eFiltrPuvodni = nullptr;
    QCheckBox* ePoznamky = nullptr;
    QCheckBox* eFoto = nullptr;
    QWidget* pPoznamky = nullptr;
    QPlainTextEdit* ePoznamka = nullptr;
    QWidget* pFoto = nullptr;
    TfrFotografieRostlinyFrame* frFotky = nullptr;
    QTimer* tmObnovitFotkyDb = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

    QAction* aUpravit = nullptr;
    QAction* aPridat = nullptr;
    QAction* aObrazky = nullptr;
    QAction* aInformace = nullptr;
    QAction* aFiltrDreviny = nullptr;
    QAction* aFiltrTrvalky = nullptr;
    QAction* aOk = nullptr;
    QAction* aZavrit = nullptr;
    QAction* aStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VyberRadek(int aRadek);
    int AktRadek() const;
    void PrepniFiltryBanky();
    void PovolFiltry();
    void ZmenaFiltru();
    void ObnovAkce();
    void tmObnovitFotkyDbTimer();
    void eNazvosloviChange();
    void ePoznamkyClick();
    void PoklepNaGrid();
    void aPridatExecute();
    void aInformaceExecute();
    void aUpravitExecute();
    /// The filter dialog for woody plants or perennials, then the filter applied.
    void aFiltrExecute(bool aDrevina);

    tDreviny* fBanka;
    tVlastniUdajeORostlinach* fPoznamky;
    tModelSeznamuDrevin* fModel = nullptr;
    TDrevinyVyberTypuPolozkyForm* fVyberTypu = nullptr;
    TDrevinyFiltrForm* FiltrForm = nullptr;  ///< created on first use
    TDreviny1Form* fEditor = nullptr;        ///< the record editor, created on first use
};

/// Installs the program's browser over the bank (nil removes it; the
/// bank must outlive it); the start-up calls it once the bank is loaded.
void InstalujDatabankuRostlin(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky);
/// The window of a plant's photos: its names above the photo strip (or a
/// note that it has none).
void UkazObrazky(const tDreviny* aBanka, const tDrevinyMale* aMala, int aRostlina, QWidget* aRodic);
/// The photo strip window of the plant, shown modally; it opens the first
/// photo at once. Nothing for a plant whose number has the top bit set.
void UkazListuObrazku(const tDreviny* aBanka, const tDrevinyMale* aMala, int aRostlina, QWidget* aRodic);
/// The program's browser; nil without a bank.
TDbfDrevinyForm* DbfDrevinyForm();
/// The choice of a plant in the program's browser: its bank index, -1 when
/// cancelled; without a bank the notice that it is not available and -1.
int VyberRostlinu(iProjektDialoguPrvku* aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky);
