#pragma once
// The property dialogs of the cross-section elements: the section line in
// the plan (designation and its font) and the cross-section on a print
// layout sheet (which section line, box, scales, texts, rows and colours).
// Both edit every selected element at once: a control shows a value only
// where all agree, and what the user leaves empty, grayed or untouched keeps
// each element's own value.
#include <QString>
#include <cstdint>
#include <vector>

#include "document/ui/element_dialog_base.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class tBarva;

class tPrurezTerenemForm : public TVecForm {
    Q_OBJECT
public:
    explicit tPrurezTerenemForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eOznaceni = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QComboBox* ePismo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    double fVelikost = 0;
};

class tPrurezTerenemVTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit tPrurezTerenemVTiskuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QComboBox* ePrurezTerenem = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QCheckBox* eRamecek = nullptr;
    tBarva* ePozadiBarva = nullptr;
    tBarva* eVnejsiOkrajBarva = nullptr;
    QLineEdit* eVnejsiOkrajSirka = nullptr;
    QLineEdit* eVnitrniOkraj = nullptr;
    QCheckBox* ePouzitNadmorskouVysku = nullptr;
    QRadioButton* ePevneMeritkoDelka0 = nullptr;
    QRadioButton* ePevneMeritkoDelka1 = nullptr;
    QComboBox* eMeritkoDelka = nullptr;
    QRadioButton* ePevneMeritkoVyska0 = nullptr;
    QRadioButton* ePevneMeritkoVyska1 = nullptr;
    QComboBox* eMeritkoVyska = nullptr;
    QAction* aVMeritko[6] = {};  ///< x 1, 2, 3, 4, 5, 10
    QComboBox* ePismo = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QCheckBox* eTucne = nullptr;
    QCheckBox* eKurziva = nullptr;
    tBarva* eBarvaPismaBgra = nullptr;
    QLineEdit* eNadpis = nullptr;
    QLineEdit* eNadpisVelikostPisma = nullptr;
    QAction* aNadpisZarovnani[3] = {};  ///< left, centre, right
    QCheckBox* eZobrazitKotyTerenu = nullptr;
    QLineEdit* ePopisKotaTerenu = nullptr;
    QCheckBox* eZobrazitSrovnavaciRovinu = nullptr;
    QLineEdit* ePopisSrovnavaciRovina = nullptr;
    QCheckBox* eZobrazitStaniceni = nullptr;
    QLineEdit* ePopisStaniceni = nullptr;
    QCheckBox* eZobrazitSklonVProcentech = nullptr;
    QLineEdit* ePopisSklonVProcentech = nullptr;
    QCheckBox* eZobrazitDelkyUseku = nullptr;
    QLineEdit* ePopisDelkaUseku = nullptr;
    QCheckBox* eZobrazitVyskuNaKoncich = nullptr;
    QCheckBox* eZobrazitBarevnyPrechod = nullptr;
    QLineEdit* ePrechodKryti = nullptr;
    tBarva* eHlavniCaraBarvaBgra = nullptr;
    tBarva* eOstatniCaryBarvaBgra = nullptr;

    /// The section lines of the plan listed, with their element numbers.
    const std::vector<int32_t>& CislaPrurezu() const { return fPrurezyTerenem; }

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    void VMeritku(int aNasobek);
    void PovolMeritka();

    std::vector<int32_t> fPrurezyTerenem;
    bool Programove = false;
    QActionGroup* fZarovnani = nullptr;
    // the numbers read on OK, each with whether its control was filled in
    struct tCislo {
        bool ma = false;
        double v = 0;
    };
    tCislo fSirka, fVyska, fVnejsiOkrajSirka, fVnitrniOkraj, fVelikostPisma, fNadpisVelikostPisma, fPrechodKryti,
        fMeritkoDelka, fMeritkoVyska;
    int32_t fCisloPrurezu = -1;
};

/// Registers both dialogs with the element dialog factory.
void InstalujDialogyRezu();
