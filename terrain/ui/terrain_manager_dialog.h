#pragma once
// The manager of a project's terrain models: lists them, creates a new one
// (empty or as a copy), opens one in a terrain window, renames and removes
// them, and chooses the active terrain and the base terrain of cut and
// fill; and the small dialog that asks the name of a new terrain.
#include <functional>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class iOknoProjektu;
class tProjekt;

class TTerenNovyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTerenNovyForm(QWidget* parent = nullptr);
    /// Fills the edits from vyb_Nazev and vyb_NadmorskaVyskaNuly.
    void Zobraz();
    QLineEdit *eNazev, *eNadmorskaVyskaNuly;
    QCheckBox* eNastavitAktivni;
    QString vyb_Nazev;
    bool vyb_NastavitAktivni = true;
    double vyb_NadmorskaVyskaNuly = 0;

private:
    void Potvrd();
};

class TTerenCfgForm : public QDialog {
    Q_OBJECT
public:
    /// How the manager opens a terrain window of the terrain at an index.
    using tOtevriTeren = std::function<void(tProjekt&, int)>;
    explicit TTerenCfgForm(QWidget* parent = nullptr);
    void NASTAV(tProjekt& aProjekt, iOknoProjektu* aOkno, tOtevriTeren aOtevri);

    void aPridatExecute();
    void aUpravitExecute();
    void aPrejmenovatExecute();
    void aAktivniExecute();
    void aOdstranitExecute();

    QListWidget* eSeznam;
    QComboBox* eVychozi;
    QCheckBox* eKopie;
    QPushButton *bPridat, *bUpravit, *bPrejmenovat, *bAktivni, *bOdstranit, *bZavrit;
    /// The new terrain dialog as the manager shows it (replaceable in tests).
    std::function<bool(TTerenNovyForm&)> fUkazNovy;

protected:
    void done(int r) override;

private:
    void Napln();
    void Zaskrtni(int aIndex);
    tProjekt* Projekt = nullptr;
    iOknoProjektu* Okno = nullptr;
    tOtevriTeren fOtevri;
    bool Programove = false;
    bool Zmeneno = false;
    int fAktivni = 0;
};
