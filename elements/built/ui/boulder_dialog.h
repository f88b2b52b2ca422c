#pragma once
// The property dialog of stones: height, material, the random surface
// (deviation range, mean deviation, smoothing and the seed), the top and
// bottom profiles with the place of the widest cut, the 3D edges and the
// plan hatching.
#include "elements/built/boulder.h"
#include "document/ui/element_field_bindings.h"

class QAction;
class QComboBox;
class QToolButton;

class TKamenForm : public tFormularVazanychPoli<tKamen> {
    Q_OBJECT
public:
    explicit TKamenForm(QWidget* parent = nullptr);

    /// Puts a new random seed from 0 to 999 999 into the seed field.
    void aVymysletRndSeedExecute();

    QLineEdit *eVyska, *eNadTerenem;
    TfrMaterialUkazkaFrame* Mat;
    tTrackBar *eRndRozsah, *eRndBase, *eVyhlazeni;
    QLineEdit* eRndSeed;
    QAction* aVymysletRndSeed;
    QToolButton* bVymysletRndSeed;
    QComboBox *eProfilHorni, *eProfilDolni;
    tTrackBar* eRelUmisteniStredu;
    QCheckBox* ePovolitDratene3D;
    TfrSrafovaniFrame* frSrafovani;
};

/// The 16 x 12 picture of a stone profile (0 "elipsa" .. 4 "jehlan").
QPixmap ObrazekProfiluKamene(int aProfil);

/// Registers the dialog for the stone's type code.
void InstalujDialogBalvanu();
