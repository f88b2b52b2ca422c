#pragma once
// The program's pictures compiled into the program: action icons (the
// desktop theme's icon where a standard one exists, our own drawing
// otherwise), the five view icons and the seven editing cursors.
#include <QCursor>
#include <QIcon>
#include <QString>

#include "core/shared_types.h"

/// The icon of an action picture name (the names of the main window's action table); an empty
/// icon for "" or a name without a picture. Standard names (document-open,
/// edit-undo ...) come from the desktop theme when it has them.
QIcon IkonaAkce(const QString& aIkona);
/// True for the picture names that the desktop theme may supply.
bool JeStandardniIkona(const QString& aIkona);

/// Loads the five view icons once at start-up; a picture that cannot be read
/// leaves its kind without an icon and the others still load.
void NactiIkonyOken();
/// The icon of a view kind (empty before NactiIkonyOken or when it failed).
QIcon IkonaOkna(tTypOkna aTyp);
/// The picture name of a view kind ("IkonaPudorys" ...).
QString JmenoIkonyOkna(tTypOkna aTyp);

/// The cursor of a slot 1 to 7 ("KRIZ" ... "SELECTKRIZPLUS"); the default
/// arrow for 0, an unknown slot or a picture that cannot be read.
QCursor KurzorProgramu(int aId);
