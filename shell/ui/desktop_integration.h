#pragma once
// The program in the user's desktop: its icon in the user's icon theme
// folder and the ".prj" association (a MIME type and a desktop entry),
// written below $XDG_DATA_HOME only.
#include <QString>

/// Registers ".prj" as the program's type "QUV" for the program at aProgram
/// unless the user's desktop already has the type (core/file_association.h),
/// and puts the program's icon in the user's hicolor theme for it. Returns
/// true when it wrote the association. Write failures throw tQuvError.
bool RegistrujPriponuProjektu(const QString& aProgram);
/// The same below a given data folder (tests).
bool RegistrujPriponuProjektuV(const QString& aDataFolder, const QString& aProgram);
