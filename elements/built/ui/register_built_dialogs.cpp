#include "elements/built/ui/register_built_dialogs.h"

#include "elements/built/ui/playground_dialogs.h"

void RegisterBuiltDialogs() {
    RegisterPlaygroundDialogs();
}
