#pragma once
// Puts a computed control state (shell/main_control_state.h) into the main
// window's actions, tool bars, icon columns and multi-purpose buttons.
#include "shell/main_control_state.h"

class tMainActions;
class tPohled;
class tProjekt;

/// The left-button handler chosen in the view (the class its next press creates).
tObsluhaLevehoTlacitka ObsluhaPohledu(const tPohled& aPohled);

/// Sets every property the state gives and leaves the others alone. The
/// layer box is only enabled or disabled here; its items are filled elsewhere.
void UplatniStavOvladacich(tMainActions& aAkce, const tStavOvladacich& aStav);

/// The whole control-state pass for a view window (aPohled and its project,
/// or nullptr for none): gathers the facts, the clipboard's content and the
/// floating panels' switches from the actions, computes and applies the state
/// and returns it (the caller shows the floating panels and the hints).
tStavOvladacich NastavOvladaciPrvky(tMainActions& aAkce, const tPohled* aPohled, const tProjekt* aProjekt,
                                    bool aGpsPozice);

class tVrstvyComboBox;
/// Fills the layer box with the project's layers in their display order
/// (empty and disabled without a project); the item's data is the layer's
/// number, the box's tag tells whether some layer has a colour marking.
void NaplnSeznamVrstev(tVrstvyComboBox& aBox, const tProjekt* aProjekt);
/// Shows the layer that the selected elements share on light green (none
/// when they share none), or the working layer on light red without a
/// selection; the window colour without a project.
void UkazVrstvy(tVrstvyComboBox& aBox, const tProjekt* aProjekt);
/// Both; the box sends no command meanwhile.
void NaplnVrstvy(tVrstvyComboBox& aBox, const tProjekt* aProjekt);
