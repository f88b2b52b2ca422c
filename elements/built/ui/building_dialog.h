#pragma once
// The property dialog of buildings: wall height, roof pitch and kind, the
// base and terrain heights, the roof's overhang and thickness, the four
// materials, the plan hatching, and (for one building) the windows and
// doors on its walls, edited in their own dialog on a working copy that
// reaches the building only when this dialog is confirmed.
#include <memory>
#include <vector>

#include "document/ui/element_field_bindings.h"
#include "elements/built/building.h"
#include "elements/built/ui/wall_owner_dialog_support.h"

class QAction;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tMaterial;
class tObjektyNaZdi;

class TStavbaForm : public tFormularSObjektyNaZdi<tStavba> {
    Q_OBJECT
public:
    explicit TStavbaForm(QWidget* parent = nullptr);
    ~TStavbaForm() override;

    QLineEdit* eVyska = nullptr;
    QLineEdit* eSklonStrechy = nullptr;
    tSkupinaVoleb* eTypStrechy = nullptr;
    QLineEdit* eBase = nullptr;
    QLineEdit* ePresahStrechy = nullptr;
    QLineEdit* eTloustkaStrechy = nullptr;
    QLineEdit* eNadTerenem = nullptr;
    TfrMaterialUkazkaFrame* MatSten = nullptr;
    TfrMaterialUkazkaFrame* MatStrechy = nullptr;
    TfrMaterialUkazkaFrame* MatPodbiti = nullptr;
    TfrMaterialUkazkaFrame* MatPodlahy = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;

protected:
    void VyskyStran(double& aVyska, double& aSnizenaVyska) const override;
    /// The roof pitch within its range.
    void Zkontroluj() override;
};

/// Registers the dialogs of the building, the pergola, the other building and the gazebo.
void InstalujDialogyBudov();
