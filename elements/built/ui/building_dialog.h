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

class TStavbaForm : public tFormularVazanychPoli<tStavba> {
    Q_OBJECT
public:
    explicit TStavbaForm(QWidget* parent = nullptr);
    ~TStavbaForm() override;

    /// Opens the windows-and-doors dialog on the working list (one building only).
    void aOknaExecute();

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
    QAction* aOkna = nullptr;
    QPushButton* bOkna = nullptr;

    std::unique_ptr<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
    /// The working copy of the one selected building's wall objects.
    std::unique_ptr<tObjektyNaZdi> PracObjektyNaZdi;

protected:
    /// The working list of the one selected building, the action enabled for one only.
    void PoNastaveni() override;
    /// The roof pitch within its range.
    void Zkontroluj() override;
    /// The edited wall objects (one building only).
    void ZapisNavic(tStavba& s) override;
};

/// Registers the dialogs of the building, the pergola, the other building and the gazebo.
void RegisterBuildingDialogs();
