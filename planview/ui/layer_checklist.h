#pragma once
// The project's layers with a check box each, for dialogs that ask for a
// subset of layers (hidden and locked layers cannot be checked), with the
// visibility and the lock toggled in place; and the dialog of the selection
// by element kind that uses it.
#include <QDialog>
#include <QWidget>
#include <set>

#include "document/layers.h"

class QAction;
class QLabel;
class QTimer;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class tProjekt;

/// TfrVrstvyFrame.
class TfrVrstvyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrVrstvyFrame(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, const tViditelnostVrstev* aViditelnostVrstev);
    /// The indexes of the checked layers, in the list's order.
    std::vector<int> DejVybraneVrstvy() const;
    /// A click in a column of the layer's row (2 visibility, 3 lock).
    void KlikNaSloupec(int aVrstva, int aSloupec);
    QTreeWidgetItem* Polozka(int aVrstva) const;

    QTreeWidget* vstVrstvy = nullptr;
    QAction *aVybratVse = nullptr, *aVybratNic = nullptr;
    /// Shown with the typed text while the tree is searched by layer name.
    QWidget* pHledani = nullptr;
    QLabel* eHledani = nullptr;

protected:
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void Hledej();
    void UkonciHledani();
    QString fHledany;
    QTimer* fKonecHledani = nullptr;
    void NastavPolozku(QTreeWidgetItem* aPolozka, bool aZaskrtnout);
    tProjekt* fProjekt = nullptr;
    const tViditelnostVrstev* fViditelnostVrstev = nullptr;
    tVrstvySeznamSerazeny SeznamVrstev;
};

/// "Výběr prvků podle kategorie".
class TVyberKategoriiPrvkuForm : public QDialog {
    Q_OBJECT
public:
    explicit TVyberKategoriiPrvkuForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, bool aVybiratVrstvy, const tViditelnostVrstev* aViditelnostVrstev);
    void aOKExecute();

    std::set<uint16_t> fVybraneKategorie;
    std::vector<int> fVybraneVrstvy;
    QListWidget* eSeznam = nullptr;
    QWidget* pVrstvy = nullptr;
    TfrVrstvyFrame* frVrstvy = nullptr;
    QPushButton* bOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PovolOK();
    bool fVybiratVrstvy = false;
};
