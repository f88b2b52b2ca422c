#pragma once
// What the S-JTSK point import and export wizards share: the pages with their
// step frames, the file of the first page, the columns of a point file, the
// page of the origin ("Nastavení nuly:": from the site's GPS position with
// the convergence, or a shift and flips typed in) with the enabling of its
// controls, and the window, project and terrain the points come from or go to.
#include <QString>
#include <functional>
#include <vector>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class TfrKrokyFrame;
class iOknoProjektu;
class tProjekt;
class tTeren;

class TPruvodceBoduJtskForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TPruvodceBoduJtskForm(QWidget* parent = nullptr);
    ~TPruvodceBoduJtskForm() override;
    /// The page shown (from 1).
    int Stranka() const;

    QStackedWidget* Pages = nullptr;
    std::vector<TfrKrokyFrame*> Kroky;  ///< the step frame of each page
    QLineEdit* eSoubor = nullptr;       ///< the file of the first page
    // the origin page
    QRadioButton *ePosunAutomaticky = nullptr, *ePosunRucne = nullptr;
    QLineEdit *ePocatekVodorovne = nullptr, *ePocatekSvisle = nullptr, *ePocatekVyska = nullptr;
    QCheckBox *ePreklopitVodorovne = nullptr, *ePreklopitSvisle = nullptr;
    QPushButton *aPocatekPodleProjektu = nullptr, *aPocatekNula = nullptr;
    QPushButton* aStorno = nullptr;

protected:
    /// A page with its caption, text and step frame; "Další" runs Dalsi of
    /// the page's number as one step, "Zpět" Zpet. The layout of its controls.
    QVBoxLayout* NovaStranka(const QString& aNazev, const QString& aText, bool aPosledni);
    /// The column edit of a point file (empty for aVychozi 0) with its label, in row r.
    static QLineEdit* Sloupec(QGridLayout* l, int r, const QString& aPopis, int aVychozi, QWidget* aRodic);
    /// The group "Nastavení nuly:" with the labels of Y0, X0 and Z0;
    /// aVlastniTlacitko (may be empty) makes the wizard's own button between
    /// "Podle GPS souřadnic pozemku" and "Lokální souřadnice", which is
    /// enabled with the shift typed in.
    QGroupBox* SkupinaNuly(QWidget* aRodic, const QString (&aPopisky)[3],
                           const std::function<QPushButton*(QWidget*)>& aVlastniTlacitko = nullptr);
    /// Ends the constructor: "Storno", the size and the first page.
    void DokonciPruvodce(int aSirka, int aVyska);
    /// The window, its project and the terrain (not owned).
    void NastavPruvodce(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren);

    void UkazStranku(int aCislo);
    virtual void Dalsi(int aCislo) = 0;
    /// The page before (none before the first).
    virtual void Zpet(int aCislo);
    /// "Další" of the first page needs a file; the automatic origin needs the
    /// site's GPS position, and the typed one the choice of it.
    void ObnovPovoleni();
    /// True when the project has a GPS position.
    bool JePozice() const;

    iOknoProjektu* Okno = nullptr;
    tProjekt* Projekt = nullptr;
    tTeren* Teren = nullptr;
    QString Soubor;

private:
    QPushButton* fVlastniTlacitkoNuly = nullptr;
};
