#pragma once
// The property dialogs of the garden wall (heights at both ends, relative
// top heights, thickness, slopes of both faces, wall and coping materials)
// and of the fence on a plinth wall (panels, plinth, posts, four materials
// and two hatchings). A new element's materials, once confirmed, become the
// project's materials for the next new element of its kind.
#include <memory>

#include "elements/built/garden_wall.h"
#include "elements/built/plinth_fence.h"
#include "document/ui/element_field_bindings.h"

class QAction;

class TZidkaForm : public tFormularVazanychPoli<tZidka> {
    Q_OBJECT
public:
    explicit TZidkaForm(QWidget* parent = nullptr);

    /// Copies the start texts unevaluated into the end fields.
    void aVyskaKopirovatExecute();
    void aBaseKopirovatExecute();

    QLineEdit* eVyskaNaZacatku = nullptr;
    QLineEdit* eVyskaNaKonci = nullptr;
    QLineEdit* eBase = nullptr;
    QLineEdit* eBaseNaKonci = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eSklonL = nullptr;
    QLineEdit* eSklonP = nullptr;
    TfrMaterialUkazkaFrame* MatZidky = nullptr;
    TfrMaterialUkazkaFrame* MatVrsku = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    QAction* aVyskaKopirovat = nullptr;
    QAction* aBaseKopirovat = nullptr;
    std::unique_ptr<tMaterial> MaterialZidky;
    std::unique_ptr<tMaterial> MaterialVrsku;

protected:
    void Zkontroluj() override;
    void PoZapisu() override;
};

class TPodezdenyPlotForm : public tFormularVazanychPoli<tPodezdenyPlot> {
    Q_OBJECT
public:
    explicit TPodezdenyPlotForm(QWidget* parent = nullptr);

    QLineEdit* eVyskaPole = nullptr;
    QLineEdit* eSirkaPole = nullptr;
    QLineEdit* eVyskaOblouku = nullptr;
    tSkupinaVoleb* eTypPole = nullptr;
    tBarva* eBarvaPole = nullptr;
    QLineEdit* eVyskaPodezdivky = nullptr;
    QLineEdit* eSirkaPodezdivky = nullptr;
    QCheckBox* eSikmo = nullptr;
    QLineEdit* eVyskaSloupku = nullptr;
    QLineEdit* eSirkaSloupku = nullptr;
    QLineEdit* eSlVnejsi = nullptr;
    QLineEdit* eSlVnitrni = nullptr;
    QCheckBox* eRovnomerne = nullptr;
    QCheckBox* eSloupkyAzKZemi = nullptr;
    TfrMaterialUkazkaFrame* MatZdi = nullptr;
    TfrMaterialUkazkaFrame* VrZdi = nullptr;
    TfrMaterialUkazkaFrame* MatSloupku = nullptr;
    TfrMaterialUkazkaFrame* VrSloupku = nullptr;
    TfrSrafovaniFrame* frSrafovaniPodezdivka = nullptr;
    TfrSrafovaniFrame* frSrafovaniSloupek = nullptr;
    std::unique_ptr<tMaterial> MaterialZdi;
    std::unique_ptr<tMaterial> VrsekZdi;
    std::unique_ptr<tMaterial> MaterialSloupku;
    std::unique_ptr<tMaterial> VrsekSloupku;

protected:
    void PoZapisu() override;
};

/// Registers the dialogs for the codes of the two kinds.
void InstalujDialogyZidek();
