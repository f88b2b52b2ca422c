#pragma once
// The property dialogs of the other building (a shed, a cold frame) and of
// the gazebo: their sizes, roof and materials, and (for one element) the
// windows, doors and openings on their walls, edited in their own dialog
// on a working copy that reaches the element only when the property dialog
// is confirmed.
#include <memory>
#include <vector>

#include "document/ui/element_field_bindings.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/ui/wall_owner_dialog_support.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tMaterial;
class tObjektyNaZdi;

class TJinaStavbaForm : public tFormularSObjektyNaZdi<tJinaStavba> {
    Q_OBJECT
public:
    explicit TJinaStavbaForm(QWidget* parent = nullptr);
    ~TJinaStavbaForm() override;

    QLineEdit *eSirka = nullptr, *eDelka = nullptr, *eVyska1 = nullptr, *eVyska2 = nullptr;
    tSkupinaVoleb* eTyp = nullptr;
    QLineEdit *eBase = nullptr, *eSirkaOkna = nullptr, *ePresahPodelny1 = nullptr, *ePresahPodelny2 = nullptr;
    QLineEdit *ePresah1 = nullptr, *ePresah2 = nullptr, *eTloustkaStrechy = nullptr, *eNadTerenem = nullptr;
    QCheckBox* eZobrazitPresahVPudorysu = nullptr;
    TfrMaterialUkazkaFrame *MatSten = nullptr, *MatStrechy = nullptr, *MatPodbiti = nullptr, *MatPodlahy = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;

protected:
    void VyskyStran(double& aVyska, double& aSnizenaVyska) const override;
    void ZapisNavic(tJinaStavba& s) override;

private:
    /// A real field shown and read with the thousands grouped.
    void VazSTisici(QLineEdit* e, double tJinaStavba::*aPole);
};

class TAltanForm : public tFormularSObjektyNaZdi<tAltan> {
    Q_OBJECT
public:
    explicit TAltanForm(QWidget* parent = nullptr);
    ~TAltanForm() override;

    QLineEdit *eVyska = nullptr, *eVyskaSten = nullptr, *eBase = nullptr, *ePresahStrechy = nullptr;
    TfrMaterialUkazkaFrame *MatSten = nullptr, *MatStrechy = nullptr, *MatPodlahy = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodlahy;

protected:
    void VyskyStran(double& aVyska, double& aSnizenaVyska) const override;
    void ZapisNavic(tAltan& a) override;
};

void InstalujDialogyOstatnichStaveb();
