#pragma once
// The properties dialog of one terrain model: name, wanted height range,
// contour, grid and cut/fill settings, colours and the fonts of point
// heights and notes.
#include "document/ui/element_dialog_base.h"
#include "terrain/terrain_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class tBarva;

class TTerenForm : public TVecForm {
    Q_OBJECT
public:
    explicit TTerenForm(QWidget* parent = nullptr);
    /// Binds the dialog to the terrain and fills every control from it.
    void Nastav2(tTeren* aTeren, bool aNovy);
    /// The colour ramp of the heights, edited on the form's copy.
    void aBarvyVysekExecute();

    QTabWidget* Stranky;
    QLineEdit *eNazev, *eChceMinZ, *eChceMaxZ, *eKrokVrstevnic, *eKrokCarVykopu, *eKrokMrizky, *eVyskyVelikost,
        *ePoznamkyVelikost;
    QComboBox *eZvyrazneniVrstevnicPo, *eTloustkaVrstevnicZakladni, *eTloustkaVrstevnicZvyraznena, *eVyskyPismo,
        *ePoznamkyPismo;
    tBarva *eBarvaVrstevnice, *eBarvaVrstevniceZvyraznena, *eBarvaOdkop, *eBarvaNasyp, *eBarvaTerenBezeZmeny,
        *eBarvaUsecky3D, *eBarvaDulUsecky3D, *eBarvaMrizka, *ePrvkyBarvaNejtmavsi, *ePrvkyBarvaNejsvetlejsi;
    QCheckBox *ePrvkyPrevadetBarvy, *eVyskyTucne, *eVyskyKurziva, *eVyskyPodtrzene, *eVyskySkrtnute,
        *eVyskyVsechnaVelka, *ePoznamkyTucne, *ePoznamkyKurziva, *ePoznamkyPodtrzene, *ePoznamkySkrtnute,
        *ePoznamkyVsechnaVelka;
    QPushButton* bBarvyVysek;
    QLabel *VyskyUkazka, *PoznamkyUkazka;

    tTeren* Ter = nullptr;
    tBarvyTerenu Barvy{};

protected:
    /// Reads every number first, then writes every field: a bad number
    /// leaves the terrain as it was.
    void PrectiOvladace() override;
};

class iOknoProjektu;
class tProjekt;

/// The properties dialog of the window's terrain, or of the project's active
/// terrain outside a terrain window; true on OK.
bool UpravTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, QWidget* aRodic);
