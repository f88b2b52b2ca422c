#pragma once
// "Přehled rostlin použitých v projektu": a modeless tool window (one for the
// program, following the active view window) over one project's plant elements (filtered by the project's plant filter), which
// follows the project's changes, selects the listed elements in the plan and
// copies the list; and "Nastavení filtru rostlin", the dialog of that filter.
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/ui/dock_panel.h"
#include "inventory/plant_overview.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class QAction;
class QTimer;
class tRostlinyFiltr;

class TRostlinyFiltrForm : public QDialog {
    Q_OBJECT
public:
    /// aSlozkaFiltru: the folder of the prepared name lists ("*.txt").
    explicit TRostlinyFiltrForm(const QString& aSlozkaFiltru, QWidget* parent = nullptr);
    /// Fills the dialog from the project's filter; OK writes it back.
    void Nastav(tProjekt* aProjekt);
    void OkClick();
    void VymazatClick();
    void VyberPripravenySeznam(const QString& aNazev);

    QLineEdit *eVyskaOd, *eVyskaDo, *eSirkaOd, *eSirkaDo, *eVekOd, *eVekDo;
    QListWidget *eSadHodnoty, *eDidHodnoty;
    QPlainTextEdit* eNazvy;
    QComboBox* ePripravene;
    QCheckBox* ePridavat;
    QWidget* pnPripravene;

private:
    QString fSlozka;
    tProjekt* fProjekt = nullptr;
};

class TRostlinyPrehledForm : public QWidget {
    Q_OBJECT
public:
    TRostlinyPrehledForm(const QString& aSlozkaFiltru, QWidget* parent = nullptr);
    /// Brings the selected elements into the view window's sight (the main window's part).
    std::function<void(iOknoProjektu*)> UkazVybraneVOkne;
    ~TRostlinyPrehledForm() override;

    /// Binds the window to a view window and its project and builds the list.
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno);
    bool StejneOkno(iOknoProjektu* aOkno) const { return pOkno == aOkno; }
    tProjekt* Projekt() const { return pProjekt; }

    void Sestav();
    /// Rebuilds when the project's last operation changed.
    void Sleduj();
    void ZobrazAktualni();
    void ZobrazVsechny();
    void Kopirovat();
    void NastavitFiltr();
    /// Ctrl+D: into the main window's bottom panel, or floating again.
    void Dokuj();

    const tPrehledRostlinProjektu& Prehled() const { return fPrehled; }

    QTableWidget* Grid;
    QCheckBox* eFiltrovat;
    QLabel* eProslo;
    QLabel *lVek, *lObvod, *lSadHodnota, *lDidHodnota;
    QAction* aDock;
    tDokovani Dokovani{this};

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    /// The bound view window is still open (none bound counts as open).
    bool OknoTrva() const;
    void UkazPrvky(bool aJenAktualni);
    void UkazDetaily();

    QString fSlozka;
    tProjekt* pProjekt = nullptr;
    iOknoProjektu* pOkno = nullptr;
    int32_t PosledniOp = -1;
    tPrehledRostlinProjektu fPrehled;
    QTimer* fTimer;
    bool Stavajici = false;  ///< the first showing has happened
};

/// The overview window of a project, when one is open.
TRostlinyPrehledForm* PrehledRostlinProjektu(const tProjekt* aProjekt);
/// Closes and frees the project's overview window; the project calls it as it goes.
void ZavriPrehledRostlin(const tProjekt* aProjekt);
/// The overview follows the active view window: another project's window made active
/// binds it to that window and lists that project's plants.
void PrehledRostlinNaAktivniOkno(tProjekt* aProjekt, iOknoProjektu* aOkno);

/// The main window's part of the overview command.
class tOknoPrehleduRostlinUi : public iOknoPrehleduRostlin {
public:
    /// aSlozkaFiltru gives the folder of the prepared name lists at each opening;
    /// aUkazVybrane brings a view window's selection into sight.
    tOknoPrehleduRostlinUi(QWidget* aHlavni, std::function<QString()> aSlozkaFiltru,
                           std::function<void(iOknoProjektu*)> aUkazVybrane = {})
        : fHlavni(aHlavni), fSlozka(std::move(aSlozkaFiltru)), fUkazVybrane(std::move(aUkazVybrane)) {}
    void Otevri(tProjekt& aProjekt, iOknoProjektu* aOkno) const override;

private:
    QPointer<QWidget> fHlavni;
    std::function<QString()> fSlozka;
    std::function<void(iOknoProjektu*)> fUkazVybrane;
};
