#pragma once
// The property dialogs of the outlined water and sand features: sandpit,
// pool and fountain.
#include "elements/built/sandpit.h"
#include "document/ui/element_field_bindings.h"
#include "elements/built/water.h"

class TPiskovisteForm : public tFormularVazanychPoli<tPiskoviste> {
    Q_OBJECT
public:
    explicit TPiskovisteForm(QWidget* parent = nullptr);

    QLineEdit *eVyska, *eSirkaOkraje, *eOdKraje, *eBase;
    TfrMaterialUkazkaFrame *MatPlochy, *MatOkraje;

protected:
    /// The sand lies no deeper than the rim is high.
    void ZapisNavic(tPiskoviste& p) override;
};

class TBazenForm : public tFormularVazanychPoli<tBazen> {
    Q_OBJECT
public:
    explicit TBazenForm(QWidget* parent = nullptr);

    QLineEdit* eSirkaOkraje;
    TfrMaterialUkazkaFrame *MatOkraje, *MatPlochy;
};

class TKasnaForm : public tFormularVazanychPoli<tKasna> {
    Q_OBJECT
public:
    explicit TKasnaForm(QWidget* parent = nullptr);

    QLineEdit *eVyska, *eSirkaOkraje, *eOdKraje, *eBase;
    TfrMaterialUkazkaFrame *eMatSteny, *eMatHladina;
};

/// Registers the three dialogs for their type codes.
void InstalujDialogyVodnichPrvku();
