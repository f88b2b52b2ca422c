#pragma once
// The property dialog of the drawing dimension ("Kóta na výkrese"): the
// kind, the number format and unit of the value, the text (font, size,
// prefix, suffix, its gap and placement), the end marks and the extension
// and dimension lines. Typing the exact value resizes the dimension (or
// moves a coordinate dimension) so that it shows that value. Several
// dimensions are edited at once: what they share is shown, the rest stays
// empty, grayed or unselected and is left alone on OK.
#include <QString>

#include "document/ui/element_dialog_base.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

/// TKotaVykresuForm (code 41).
class TKotaVykresuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKotaVykresuForm(QWidget* parent = nullptr);

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    /// The kind chosen: slope switches the unit to percent (shown), a kind
    /// of 0 to 7 switches percent back to metres; then the value edit is
    /// enabled for the kinds whose value can be set.
    void eDruhChange();
    /// The value edit is enabled only for a chosen kind of 0 to 5.
    void PovolHodnotu();

    QComboBox* eDruh = nullptr;
    QLineEdit* ePocetDesetinnychMist = nullptr;
    QCheckBox* ePonechatKoncoveNuly = nullptr;
    QComboBox* eJednotka = nullptr;
    QCheckBox* eUvadetJednotku = nullptr;
    QLineEdit* eHodnota = nullptr;
    QComboBox* ePismo = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QLineEdit* ePredponaTextu = nullptr;
    QLineEdit* ePriponaTextu = nullptr;
    QLineEdit* eOdsazeniTextu = nullptr;
    QComboBox* eZarovnaniHorizontalni = nullptr;
    QComboBox* eZarovnaniVertikalni = nullptr;
    QComboBox* frSipka1 = nullptr;
    QComboBox* frSipka2 = nullptr;
    QLineEdit* eVelikostSipky = nullptr;
    QCheckBox* eVynaseciCara1 = nullptr;
    QCheckBox* eVynaseciCara2 = nullptr;
    QCheckBox* eKotovaciCara = nullptr;
    QLineEdit* ePresahVynaseciCary = nullptr;
    QLineEdit* eOdsazeniVynaseciCary = nullptr;

    /// The prefix, suffix and value texts as Nastav left them.
    QString oPredponaTextu, oPriponaTextu, oHodnotaPuvodni;

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    QList<QCheckBox*> Zaskrtavatka() const;
    bool Programove = false;
    /// The numbers read by PrectiOvladace.
    double fHodnota = 0, fVelikostPisma = 0, fVelikostSipky = 0, fPresah = 0, fOdsazeniVynaseci = 0, fOdsazeniTextu = 0;
    int16_t fPocetDesetinnychMist = 0;
};
