#pragma once
// The welcome screen: one scrolling list of large buttons offering a new
// empty project, the projects opened last and the sample projects the
// program carries, and the choice whether the screen shows at every start.
// It only returns the choice; the caller opens what was chosen.
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "shell/sample_projects.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

/// The settings key of the screen ("Enabled": show it at start).
inline constexpr char kKlicUvodniObrazovky[] = "SOFTWARE\\QUV\\WelcomeScreen";

class TUvodniObrazovkaForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TUvodniObrazovkaForm(QWidget* parent = nullptr);

    /// Which groups to offer; before showing.
    void Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky);
    /// (Re)loads the sample archive and the sample list.
    void ZkusNacistUkazky();

    bool SmiNovy = true, SmiNedavne = true, SmiUkazky = true;
    bool Programove = false;
    /// 0 new project, 1 open VysledekSoubor, 2 open the sample VysledekData.
    int Vysledek = 0;
    QString VysledekSoubor;
    QByteArray VysledekData;
    /// The entry name of the chosen sample (for 2), whose photos the archive holds beside it.
    QString VysledekUkazka;

    QByteArray fUkazkyZip;
    std::vector<tUvodniObrazovkaUkazka> fUkazkySeznam;
    /// The button items, each with its picture index (0 recent, 1 new, 2 sample).
    QHash<QPushButton*, int> fTlacitka;

    QCheckBox* eZobrazovatPoSpusteni = nullptr;
    QPushButton* btnZavrit = nullptr;
    QPushButton* btnNovyProjekt = nullptr;
    QLabel* eWeb = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QWidget* Nadpis(const QString& aText);
    QPushButton* Polozka(const QString& aTitulek, const QString& aPopis, const QString& aTlacitko, int aObrazek);
    void NastavIkony();

    QWidget* fSeznam = nullptr;
    QVBoxLayout* fSeznamLayout = nullptr;
    QWidget* fNadpisNovy = nullptr;
    QWidget* fPolozkaNovy = nullptr;
    std::vector<QWidget*> fPridane;
    std::vector<QIcon> imgObrazkyUvodni;
    bool fSledujeObrazovku = false;
};
