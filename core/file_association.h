#pragma once
// Registers the program as the opener of one file extension in the user's
// desktop: a shared-mime-info package that gives the extension a MIME type,
// and a desktop entry that opens that type with the program. Both go to the
// user's own data folder; nothing outside it is touched.
#include <QString>

/// Registers the extension (".prj") under the type name ("QUV") with the
/// description ("Florvane"), icon and program path, in $XDG_DATA_HOME (or
/// ~/.local/share). Does nothing when the type's package is already there,
/// so an association the user has changed is kept. Returns true when it
/// wrote the files; a file that cannot be written throws tQuvError. The
/// desktop's caches are refreshed when their tools are installed.
bool RegisterFileAssociation(const QString& extension, const QString& typeName, const QString& description,
                             const QString& icon, const QString& program);

/// The same below a given data folder, without refreshing any cache.
bool RegisterFileAssociationIn(const QString& dataFolder, const QString& extension, const QString& typeName,
                               const QString& description, const QString& icon, const QString& program);

/// The MIME type of a type name: "application/x-" and the name in lower-case
/// letters and digits ("QUV" -> "application/x-quv").
QString FileAssociationMimeType(const QString& typeName);

/// Installs a program's shipped desktop files below the data folder under
/// the stem (applications/<stem>.desktop, mime/packages/<stem>.xml): the
/// entry's Exec line becomes the quoted program followed by the arguments
/// the shipped line gives after its command. The MIME package is written
/// when missing; the entry whenever it differs from the shipped one for
/// this program, so after a move (or an update) the desktop finds the
/// program again. Returns true when it wrote a file;
/// a file that cannot be written throws tQuvError.
bool InstallDesktopFiles(const QString& dataFolder, const QString& stem, const QByteArray& desktopEntry,
                         const QByteArray& mimePackage, const QString& program);
/// The shipped entry with its Exec line pointing at the program.
QByteArray DesktopEntryForProgram(const QByteArray& desktopEntry, const QString& program);
