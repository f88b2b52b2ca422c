#pragma once
// The facts of the control state that the view window's kind and its
// project give (shell/main_control_state.h).
#include "shell/main_control_state.h"

class tProjekt;
enum class tTypOkna : uint8_t;
enum class tZadavaniTerenu : uint8_t;

/// The kind bit of a view kind.
uint8_t DruhOknaMenu(tTypOkna aTyp);
/// Fills V, the kind, S, M, P and the project's settings from a view of
/// that kind showing aProjekt; the view's own facts (sheet, handler,
/// terrain) and the main window's switches are left to the caller.
void NactiFaktaProjektu(tFaktaOvladacich& aFakta, tTypOkna aTyp, const tProjekt& aProjekt);
/// The check mark of the terrain tools for the input mode of the window's terrain.
tZadavaniTerenuMenu ZadavaniTerenuMenu(tZadavaniTerenu aZadavani);
