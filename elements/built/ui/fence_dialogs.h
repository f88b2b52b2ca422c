#pragma once
// The property dialogs of the line elements that bound a garden: the plot
// boundary (its name, colours in 3D and hatching), the palisade (heights at
// both ends, post diameter and material), the fence (height, panels, posts,
// colours) and the trellis (height and material), each for one element or
// several of its kind at once.
#include <memory>

#include "elements/built/fences.h"
#include "elements/built/trellis.h"
#include "document/ui/element_field_bindings.h"

class THraniceForm : public tFormularVazanychPoli<tHranice> {
    Q_OBJECT
public:
    explicit THraniceForm(QWidget* parent = nullptr);

    QLineEdit* eJmeno = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    tBarva* eMonitor = nullptr;
    tBarva* eTiskarna = nullptr;
};

class TPalisadaForm : public tFormularVazanychPoli<tPalisada> {
    Q_OBJECT
public:
    explicit TPalisadaForm(QWidget* parent = nullptr);

    QLineEdit* eVyska1 = nullptr;
    QLineEdit* eVyska2 = nullptr;
    QLineEdit* ePrumer = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    QCheckBox* eVyskyNadTerenem = nullptr;
    /// The post material; mixed (no kind) when the palisades differ.
    std::unique_ptr<tMaterial> mMaterial;
};

class TPlotForm : public tFormularVazanychPoli<tPlot> {
    Q_OBJECT
public:
    explicit TPlotForm(QWidget* parent = nullptr);

    QLineEdit* eVyska = nullptr;
    QLineEdit* eSirkaPole = nullptr;
    tSkupinaVoleb* eMaterialPole = nullptr;
    tBarva* eBarva = nullptr;
    QLineEdit* ePrumerSloupku = nullptr;
    QLineEdit* ePrevyseniSloupku = nullptr;
    QLineEdit* ePoleOdSloupku = nullptr;
    tBarva* eBarvaSloupku = nullptr;
    QLineEdit* eNadTerenem = nullptr;
};

class TTrelazForm : public tFormularVazanychPoli<tTrelaz> {
    Q_OBJECT
public:
    explicit TTrelazForm(QWidget* parent = nullptr);

    QLineEdit* eVyska = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    std::unique_ptr<tMaterial> Material;
};

/// The four panel fills of fences, in the order of their codes.
QStringList VyplnePoliPlotu();
/// The bound edit of a fence's or wall's height above the terrain hint.
extern const char* const kNapovedaNadTerenem;

/// Registers the dialogs for the codes of the four kinds.
void InstalujDialogyPlotu();
