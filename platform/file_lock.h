#pragma once
// Advisory file locks in the place of exclusive file sharing: a file being
// written is locked exclusively, a file being read may be locked shared, and
// every copy of the program that asks sees the other's lock. Linux locks are
// advisory: a program that does not ask is not stopped.
#include <QString>

/// A lock on a file (flock), held from construction to destruction. Taking it
/// never waits: IsLocked tells whether it was granted. Each object is a lock
/// of its own, so two objects on one file conflict also within one process.
class tFileLock {
public:
    enum class tMode { Shared, Exclusive };

    /// Shared: the file must exist. Exclusive: a missing file is created empty.
    tFileLock(const QString& path, tMode mode);
    ~tFileLock();
    tFileLock(const tFileLock&) = delete;
    tFileLock& operator=(const tFileLock&) = delete;

    /// True when the lock was granted (the file could be opened and no other
    /// lock forbids it).
    bool IsLocked() const { return fFd >= 0; }

private:
    int fFd = -1;
};

/// The lock file of a file that is saved by putting a new file in its place
/// (a lock on the file itself would stay with the replaced one): the name
/// with ".lock" added.
QString LockFileName(const QString& path);
