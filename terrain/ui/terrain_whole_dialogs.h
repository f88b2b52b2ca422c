#pragma once
// The dialogs of the terrain window's commands over the whole terrain: the
// bulk height change, the rotation and the move of the whole terrain; and
// the commands that open them.
#include <cstdint>

#include "core/ui/base_dialogs.h"

class QLineEdit;
class QRadioButton;
class iOknoProjektu;
class tProjekt;

class TTerenZmenaVyskyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTerenZmenaVyskyForm(QWidget* parent = nullptr);
    /// Offers the selected points only when the project has a selection.
    void Nastav(bool aMaVyber);
    QRadioButton *eBodyVsechny, *eBodyVybrane;
    QLineEdit* eZmena;
    bool vyb_Vsechny = true;
    double vyb_ZmenaVysky = 0;
};

class TTerenOtocitCelyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTerenOtocitCelyForm(QWidget* parent = nullptr);
    /// The centre starts at the first selected terrain point of the project.
    void Nastav(tProjekt& aProjekt);
    QLineEdit *eUhel, *eStredX, *eStredY;
    double vyb_Uhel = 0, vyb_StredX = 0, vyb_StredY = 0;
};

class TTerenPosunoutCelyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTerenPosunoutCelyForm(QWidget* parent = nullptr);
    QLineEdit *ePosunX, *ePosunY;
    double vyb_PosunX = 0, vyb_PosunY = 0;
};

/// What the terrain window's commands do to the whole terrain.
enum class tPrikazCelehoTerenu : uint8_t { PomocneBodyNaPlatne, HromadnaZmenaVysky, OtocCelyTeren, PosunCelyTeren };

/// The command for the window's terrain; false outside a terrain window.
bool PrikazCelehoTerenu(tProjekt& aProjekt, iOknoProjektu* aOkno, tPrikazCelehoTerenu aPrikaz, QWidget* aRodic);
