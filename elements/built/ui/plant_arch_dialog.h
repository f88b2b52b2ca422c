#pragma once
// The property dialog of plant arches: the arch's size in metres, the
// number of inner arches, the crossbars and the three materials, for one
// arch or several at once (a value shows only where all of them agree, and
// only what is filled in is written).
#include <array>
#include <memory>

#include "document/ui/element_dialog_base.h"

class QLineEdit;
class TfrMaterialUkazkaFrame;
class tMaterial;

class TObloukProRostlinyForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObloukProRostlinyForm(QWidget* parent = nullptr);
    ~TObloukProRostlinyForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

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

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    /// The real edits in the order of their fields.
    std::array<QLineEdit*, 10> Edity() const;
    /// The values read from the edits (a real edit's value by its place in the edit table).
    double fHodnoty[10] = {};
    int32_t fPocetVnitrnichTrubek = 0;
};

/// Registers the dialog for the plant arch's type code.
void RegisterPlantArchDialog();
