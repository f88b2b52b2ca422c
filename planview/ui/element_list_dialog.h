#pragma once
// "Seznam prvků v projektu": the table of the project's elements, chosen by
// selection, working layer, visible layers or all, sorted by kind or by
// position; the choice is kept in the project on OK.
#include <memory>

#include "core/ui/base_dialogs.h"
#include "document/element_overview.h"

class QRadioButton;
class QTableView;

class TSeznamVsechPrvkuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    static constexpr int kSloupcu = 15;
    explicit TSeznamVsechPrvkuForm(QWidget* parent = nullptr);
    ~TSeznamVsechPrvkuForm() override;
    void Nastav(tProjekt* aProjekt);
    /// Reads the radio buttons, builds the rows and fills the grid.
    void Obnov();
    void aOkExecute();
    void aExcelExecute();

    /// The text of a cell of list row aRadek (headers for -1).
    QString TextBunky(int aRadek, int aSloupec) const;

    QRadioButton *eZpracovatVybrane, *eZpracovatViditelne, *eZpracovatVsechny, *eZpracovatPracovniVrstva;
    QRadioButton *eRazeniPodleAbecedy, *eRazeniPodleSouradnic;
    QTableView* GrSeznamVsechPrvku = nullptr;
    tSeznamPrvku_Nastaveni Nastaveni;
    std::unique_ptr<tSeznamVsechPrvku> Prehled;

protected:
    void showEvent(QShowEvent* e) override;

private:
    class tModelRadku;
    void NactiVolby();
    bool Programove = false;
    tProjekt* fProjekt = nullptr;
    std::unique_ptr<tModelRadku> fRadky;
};
