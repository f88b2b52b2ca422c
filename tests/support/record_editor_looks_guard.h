#pragma once
// The appearance models' part of the databank record editor, as the main
// window installs it, for the editor's tests without a main window; the
// service before goes back at the end.
#include "plantlook/ui/record_editor_looks_ui.h"

class tVzhledRostlinEditoruGuard {
public:
    tVzhledRostlinEditoruGuard() { InstalujVzhledRostlinEditoru(&fVzhled); }
    ~tVzhledRostlinEditoruGuard() { InstalujVzhledRostlinEditoru(nullptr); }
    tVzhledRostlinEditoruGuard(const tVzhledRostlinEditoruGuard&) = delete;
    tVzhledRostlinEditoruGuard& operator=(const tVzhledRostlinEditoruGuard&) = delete;

private:
    tVzhledRostlinEditoruUi fVzhled;
};
