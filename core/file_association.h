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
