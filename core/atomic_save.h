#pragma once
// Putting a newly written data file in place of the old one without ever
// leaving a half-written file under the real name.
#include <QByteArray>
#include <QString>
#include <functional>

class tStream;

/// Writes the bytes to a temporary file beside fileName ("<name>.~tmp"),
/// keeps an existing file as its ".bak" backup (BackupFileName) and renames the new file into
/// place; when that rename fails the backup is put back. Throws tQuvError
/// with the file name when the file cannot be saved; the previous file is
/// then where it was.
void SaveFileAtomically(const QString& fileName, const QByteArray& bytes);

/// The points of SaveStreamKeepingPrevious at which a test can make the save
/// fail (the fault hook throws there).
enum class tSaveStep : uint8_t {
    CreateTemp,   ///< before the temporary file is created
    Written,      ///< after the writer ran, before the temporary file is closed
    MoveAside,    ///< before the previous file is moved to "<file>.~tmp-orig"
    MoveIn        ///< before the temporary file is renamed to the file
};

/// Writes a file through a stream so that the previous file is never lost:
/// the writer fills "<fileName>.~tmp" (the whole name with ".~tmp" appended),
/// the previous file is copied to its ".bak" backup (a failing copy is
/// reported and the save goes on), moved aside to "<fileName>.~tmp-orig"
/// (a stale one of an interrupted save is deleted first), the temporary file
/// takes its name and the moved-aside copy is deleted. A failing writer
/// removes the temporary file; a failing rename puts the previous file back
/// when nothing holds the name. The failure then propagates.
void SaveStreamKeepingPrevious(const QString& fileName, const std::function<void(tStream&)>& writer);

/// Installs a hook that SaveStreamKeepingPrevious calls at each tSaveStep
/// (tests make it throw to simulate a failing disk); an empty one removes it.
void SetSaveFaultHook(std::function<void(tSaveStep)> hook);
