#pragma once
// The databank's files are kept for exclusive use: while the program holds
// one, a second program cannot open it. Since every save puts a new file in
// the place of the old one, the lock is on a lock file of its own beside it
// (a lock on the file itself would stay with the replaced file).
#include <QString>
#include <memory>

class tFileLock;

/// Locks the file for this program until the lock is freed; raises the
/// user's error when another program holds it or the lock file cannot be
/// made.
std::unique_ptr<tFileLock> ZamkniVylucne(const QString& fileName);
