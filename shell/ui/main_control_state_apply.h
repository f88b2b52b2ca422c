#pragma once
// Puts a computed control state (shell/main_control_state.h) into the main
// window's actions, tool bars, icon columns and multi-purpose buttons.
#include "shell/main_control_state.h"

class tMainActions;

/// Sets every property the state gives and leaves the others alone. The
/// layer box is only enabled or disabled here; its items are filled elsewhere.
void UplatniStavOvladacich(tMainActions& aAkce, const tStavOvladacich& aStav);
