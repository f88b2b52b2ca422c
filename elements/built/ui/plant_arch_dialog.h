#pragma once
// The property dialog of plant arches: the arch's size in metres, the
// number of inner arches, the crossbars and the three materials, for one
// arch or several at once (a value shows only where all of them agree, and
// only what is filled in is written).
#include <memory>

#include "document/ui/element_field_bindings.h"
#include "elements/built/plant_arch.h"

class QLineEdit;
class TfrMaterialUkazkaFrame;
class tMaterial;

class TObloukProRostlinyForm : public tFormularVazanychPoli<tObloukProRostliny> {
    Q_OBJECT
public:
    explicit TObloukProRostlinyForm(QWidget* parent = nullptr);
    ~TObloukProRostlinyForm() override;

    QLineEdit* eVyskaStran = nullptr;
    QLineEdit* eVyskaOblouku = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eHloubka = nullptr;
    QLineEdit* ePrumerKrajnichTrubek = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    QLineEdit* ePocetVnitrnichTrubek = nullptr;
    QLineEdit* ePrumerVnitrnichTrubek = nullptr;
    QLineEdit* eVzdalenostPricek = nullptr;
    QLineEdit* eVyskaSpodniPricky = nullptr;
    QLineEdit* ePrumerVodorovnychPricek = nullptr;
    TfrMaterialUkazkaFrame* MatMaterialKrajnichTrubek = nullptr;
    TfrMaterialUkazkaFrame* MatMaterialVnitrnichTrubek = nullptr;
    TfrMaterialUkazkaFrame* MatMaterialPricek = nullptr;

    /// The working materials the frames edit; a mixed one (no kind) is not written.
    std::unique_ptr<tMaterial> mMaterialKrajnichTrubek;
    std::unique_ptr<tMaterial> mMaterialVnitrnichTrubek;
    std::unique_ptr<tMaterial> mMaterialPricek;
};

/// Registers the dialog for the plant arch's type code.
void InstalujDialogRostlinnehoOblouku();
