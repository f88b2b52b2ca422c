#pragma once
// The dialogs of plantings of one taxon, built on the plant dialog: the row
// planting ("Řadová výsadba": an alley, a hedge or climbers along a line,
// with its spacing linked to the plants per metre) and the plant group
// ("Skupinová výsadba": an area planted at a square or triangular spacing,
// linked to the plants per square metre, or drawn as ground cover).
#include <optional>

#include "elements/plants/ui/plant_dialog.h"

class QHBoxLayout;
class QRadioButton;

/// What both planting dialogs add to the plant dialog: the spacing and its
/// density, the quantity switch and the plan drawing options.
class TVysadbaFormBase : public TRostlinaForm {
    Q_OBJECT
public:
    explicit TVysadbaFormBase(QWidget* parent = nullptr);

    QLineEdit* eSpon = nullptr;
    QComboBox* eSpon2 = nullptr;
    QCheckBox* eNeuvadetMnozstvi = nullptr;

protected:
    /// The density of a spacing in metres, and back; nothing outside their ranges.
    virtual std::optional<double> HustotaZeSponu(double aSpon) const = 0;
    virtual std::optional<double> SponZHustoty(double aHustota) const = 0;
    void eSponChange();
    void eSpon2Change();
    /// The plant data, then the row's common fields of the selection.
    void NastavVysadbu();
    void PrectiOvladace() override;
    /// The plant data and the fields every planting has.
    void ZapisVysadbu(tObjektQv& aPrvek);
    QHBoxLayout* Panel3 = nullptr;
    bool Programove = false;
    std::optional<int16_t> fSpon;
};

/// TRadovaVysadbaForm.
class TRadovaVysadbaForm : public TVysadbaFormBase {
    Q_OBJECT
public:
    explicit TRadovaVysadbaForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// The taxon choice, then the type that its growth form suggests.
    void VyberTaxonNovehoPrvku() override;

    QComboBox* eTypVysadby = nullptr;
    QLineEdit* eOmezSirka = nullptr;

protected:
    std::optional<double> HustotaZeSponu(double aSpon) const override;
    std::optional<double> SponZHustoty(double aHustota) const override;
    QString OtazkaMulcovani() const override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    std::optional<int16_t> fOmezSirka;
};

/// TSkupinaForm.
class TSkupinaForm : public TVysadbaFormBase {
    Q_OBJECT
public:
    explicit TSkupinaForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QRadioButton* eTroj1 = nullptr;
    QRadioButton* eTroj0 = nullptr;
    QCheckBox* ePokryv = nullptr;

protected:
    std::optional<double> HustotaZeSponu(double aSpon) const override;
    std::optional<double> SponZHustoty(double aHustota) const override;
    QString OtazkaMulcovani() const override { return {}; }
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
};
