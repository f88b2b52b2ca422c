#pragma once
// The property dialogs of the waste bin (its size, shape, height above the
// terrain, material and hatching) and of the lamp (street or park lamp,
// height, head diameter, height above the terrain, base cover).
#include <memory>

#include "elements/built/lamp.h"
#include "document/ui/element_field_bindings.h"
#include "elements/built/waste_bin.h"

class TKosForm : public tFormularVazanychPoli<tKos> {
    Q_OBJECT
public:
    explicit TKosForm(QWidget* parent = nullptr);

    /// The length edit is disabled while "kulatý" is chosen (a round bin's width is its diameter).
    void eKulatyClick();

    QLineEdit* eVyska = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eDelka = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    tSkupinaVoleb* eKulaty = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> mMaterial;

protected:
    void showEvent(QShowEvent* e) override;
    void PoNastaveni() override { eKulatyClick(); }
};

class TLampaForm : public tFormularVazanychPoli<tLampa> {
    Q_OBJECT
public:
    explicit TLampaForm(QWidget* parent = nullptr);

    tSkupinaVoleb* eTyp = nullptr;
    QLineEdit* eVyska = nullptr;
    QLineEdit* ePrumer = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    QCheckBox* eSpodek = nullptr;
};

/// Registers the dialogs for the codes of the two kinds.
void InstalujDialogyKosuALamp();
