#pragma once
// Small pieces the project's command operations share: the warning of an
// empty selection, the test for a 3D window and the redraw at the end of a
// command's scope.
#include <QScopeGuard>

#include "canvas/uni_canvas.h"
#include "document/project_view_window.h"

class tVyber;

/// The warning of a command that needs a selection.
inline constexpr const char* kZadnyVyber = "Nejsou vybrané žádné prvky.";

/// The selection is empty: the warning, and true.
bool BezVyberu(const tVyber& v);

/// An axonometry or a perspective window.
bool Je3D(iOknoProjektu* okno);

/// Asks the window for a redraw when the scope ends, also when the command
/// fails part-way.
inline auto PrekresliNakonec(iOknoProjektu* okno, tCastiObrazu od) {
    return qScopeGuard([okno, od] {
        if (okno) okno->VyvolejPrekresleni(od);
    });
}
