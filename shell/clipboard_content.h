#pragma once
// What the clipboard offers the paste action: a picture, text, the
// program's own elements.
#include "shell/main_action_table.h"

/// The clipboard's content as the paste action and its enabled rule read it.
tObsahSchranky ObsahSchrankyProgramu();
