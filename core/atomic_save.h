#pragma once
// Putting a newly written data file in place of the old one without ever
// leaving a half-written file under the real name.
#include <QByteArray>
#include <QString>

/// Writes the bytes to a temporary file beside fileName ("<name>.~tmp"),
/// keeps an existing file as its ".bak" backup (BackupFileName) and renames the new file into
/// place; when that rename fails the backup is put back. Throws tQuvError
/// with the file name when the file cannot be saved; the previous file is
/// then where it was.
void SaveFileAtomically(const QString& fileName, const QByteArray& bytes);
