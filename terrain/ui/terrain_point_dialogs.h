#pragma once
// The property dialogs of terrain points and terrain edges. The point dialog
// also sets the terrain window's options of point entry.
#include "document/ui/element_dialog_base.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tTeren;

class TBodTerenuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TBodTerenuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// Puts the terrain's height under a new point into the height edit.
    void eAktClick();

    QLineEdit *eX, *eY, *eVyska, *eCisloBodu, *ePoznamka;
    QPushButton* eAkt;
    QCheckBox *ePomocny, *ePtatNaVysku, *eAutoPropojit;
    QRadioButton *eAutoPropojitHrana, *eAutoPropojitVyhladit;
    double AktVyska = 0;
    bool AktVyskaEx = false;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void PoZapisu() override;

private:
    void ObnovPovoleni();
    tTeren* TerenOkna() const;
    QString oEAktCaption;
    int32_t fCislo = 0;
    double fX = 0, fY = 0, fZ = 0;
};

class TUseckaTerenuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TUseckaTerenuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QRadioButton *eVyhladitNe, *eVyhladitAno;

protected:
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
};

/// Registers both dialogs with the element dialog registry.
void InstalujDialogyTerenu();
