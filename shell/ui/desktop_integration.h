#pragma once
// The program in the user's desktop: the desktop entry and the ".prj" file
// type shipped in resources/desktop (compiled into the program), the
// program's icon in the user's icon theme folder, all written below
// $XDG_DATA_HOME only.
#include <QByteArray>
#include <QString>

/// The shipped desktop entry and file type description.
QByteArray DodanyDesktopovySoubor();
QByteArray DodanyTypSouboru();

/// Installs the shipped desktop entry (its Exec pointing at aProgram) and
/// the file type for this user, and the program's icon. Installing again
/// after the program moved updates the entry's Exec; the file type is
/// written only when missing, so a type the user changed is kept. Returns
/// true when it wrote a file. Write failures throw tQuvError.
bool RegistrujPriponuProjektu(const QString& aProgram);
/// The same below a given data folder, without refreshing the desktop's caches (tests).
bool RegistrujPriponuProjektuV(const QString& aDataFolder, const QString& aProgram);
