#pragma once
// "Podklady pro rozpočet": the new plantings of one project as a tree, one
// parent per plant and a child per plant element with the price the price
// lists give it; fixes an element's pricing, finds elements in the plan and
// sends the budget to the spreadsheet, the clipboard or the printed report.
// Modeless, on top, one per project; rebuilt when the project's operation
// counter moves (polled every 100 ms).
#include <QPointer>
#include <QWidget>

#include "core/ui/dock_panel.h"
#include "document/project_settings.h"
#include <functional>

#include "pricelists/budget_commands.h"
#include "pricelists/price_lists.h"

class QAction;
class QButtonGroup;
class QHBoxLayout;
class QCheckBox;
class QRadioButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class tProjekt;
class tObjektQv;
class iOknoProjektu;
class TDbfCenikyForm;

class TfrPodkladyProRozpocetFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrPodkladyProRozpocetFrame(QWidget* parent = nullptr);

    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno);
    void NastavParametry(const tPodkladyProRozpocet_Nastaveni& n);
    void ZiskejParametry(tPodkladyProRozpocet_Nastaveni& n) const;
    void SestavStrom();
    void TestujZmeny();

    void aPridatExecute();
    void aZobrazitExecute();
    void aNajitExecute();
    void aKopirovatExecute();
    void aTiskFRExecute();
    /// The budget to the spreadsheet: saved to aSoubor, shown when empty.
    void aExcelExecute(const QString& aSoubor = QString());

    tProjekt* Projekt = nullptr;
    iOknoProjektu* Okno = nullptr;
    /// False once the view window it was opened from has closed.
    bool OknoTrva() const;
    tPodkladyProRozpocet_Nastaveni PracNastaveni;
    int32_t PosledniOp = -1;
    /// The price-list browser of aPridat; tests hand their own in (not owned).
    std::function<bool(int aCenik, int16_t aRost, int16_t aSpec, int16_t aVyska, tPolozkaCeniku* aNova, int& vybCenik,
                       int& vybIndex)>
        VyberZCeniku;

    QTabWidget* Stranky = nullptr;
    QButtonGroup* eVelikosti = nullptr;
    QCheckBox *eCesky, *eCeniky, *eHmotnosti, *eCisla, *eNazev, *eRozlisitTypy;
    QCheckBox* eZtratne = nullptr;
    QButtonGroup* ePorizovaciNaklady = nullptr;
    QButtonGroup* eRaditPodle = nullptr;
    QCheckBox *eRaditSkupiny, *eJenViditelne;
    QTreeWidget* eTree = nullptr;
    QTimer* Timer = nullptr;
    QAction *aPridat, *aZobrazit, *aRozbalitVse, *aSbalitVse, *aDock, *aVykres, *aNajit, *aTiskFR, *aExcel, *aKopirovat;
    QHBoxLayout *fTlacitka1 = nullptr, *fTlacitka2 = nullptr;  ///< the two bottom button panels

private:
    /// The view window as signed in with the project (compared, never
    /// followed, once the window may be gone).
    const iOknoProjektu* fPrihlaseneOkno = nullptr;
    tObjektQv* PrvekUzlu(QTreeWidgetItem* u) const;
    void VyplnUzel(QTreeWidgetItem* u, tObjektQv* p);
};

class TPodkladyProRozpocetForm : public QWidget {
    Q_OBJECT
public:
    explicit TPodkladyProRozpocetForm(QWidget* parent = nullptr);
    ~TPodkladyProRozpocetForm() override;
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno);
    bool StejneOkno(iOknoProjektu* aOkno) const { return frPodklady->Okno == aOkno; }
    /// Ctrl+D: into the main window's bottom panel, or floating again.
    void aDockExecute();

    TfrPodkladyProRozpocetFrame* frPodklady = nullptr;
    tDokovani Dokovani{this};

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    /// Spacing and margins of the floating or the docked window.
    void NastavOkraje();
};

/// The project's budget window, when one is open.
TPodkladyProRozpocetForm* OknoPodkladuProjektu(const tProjekt* aProjekt);
/// Closes and frees the project's budget window (its options stored in the
/// project first); the project calls it as it goes.
void ZavriOknoPodkladu(const tProjekt* aProjekt);

/// The main window's part of the budget command.
class tDialogyRozpoctuUi : public iDialogyRozpoctu {
public:
    explicit tDialogyRozpoctuUi(QWidget* aHlavni) : fHlavni(aHlavni) {}
    void OknoPodkladu(tProjekt& aProjekt, iOknoProjektu* aOkno) const override;
    void SeznamZavlah(tProjekt& aProjekt) const override;
    bool OznaceniZavlah(tProjekt& aProjekt) const override;
    void PrehledKveteni(tProjekt& aProjekt) const override;

private:
    QPointer<QWidget> fHlavni;
};
