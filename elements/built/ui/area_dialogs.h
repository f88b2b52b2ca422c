#pragma once
// The property dialogs of the pond (its water surface and hatching) and of
// the paved area (snap distance for paths, height, surface, hatching, and
// its use as a mulched bed with the name of the mulch material). A paved
// area's mulch name offers the built-in names and those of the project;
// choosing a built-in name sets the matching surface.
#include <QString>
#include <memory>

#include "elements/built/paved_area.h"
#include "document/ui/element_field_bindings.h"
#include "elements/built/water.h"

class QAction;
class QToolButton;
class QPushButton;

class TJezirkoForm : public tFormularVazanychPoli<tJezirko> {
    Q_OBJECT
public:
    explicit TJezirkoForm(QWidget* parent = nullptr);

    TfrMaterialUkazkaFrame* MatPlochy = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> MaterialPlochy;
};

class TZpevnenaPlochaForm : public tFormularVazanychPoli<tZpevnenaPlocha> {
    Q_OBJECT
public:
    explicit TZpevnenaPlochaForm(QWidget* parent = nullptr);

    /// The name list and the fine-bark action follow the mulch box (checked
    /// or grayed); the last-material action also needs a last name.
    void NastavPovoleni();
    /// A built-in name chosen from the list sets its surface.
    void DoplnTexturuPodleNazvuMulcovani();
    void aTexturaMulcovaniExecute();
    void aPouzitMinuleMulcovaniExecute();

    QLineEdit* eDosah = nullptr;
    QLineEdit* eVyska = nullptr;
    QCheckBox* eMulcovani = nullptr;
    QComboBox* eMulcovaniNazevMaterialu = nullptr;
    QAction* aPouzitMinuleMulcovani = nullptr;
    QAction* aTexturaMulcovani = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;
    /// The project's last mulch material when the dialog was filled.
    QString MinulyMulcovaciMaterial;

protected:
    void showEvent(QShowEvent* e) override;
    void PoNastaveni() override;
    void PoZapisu() override;
};

/// Registers the dialogs for the codes of the two kinds.
void InstalujDialogyPloch();
