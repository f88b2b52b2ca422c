/*
 * Holds the lock through an open descriptor; fFd stays -1 unless both the open and the flock
 * succeed.
 */
#include "platform/file_lock.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

tFileLock::tFileLock(const QString& path, tMode mode) {
    const QByteArray name = QFile::encodeName(path);
    const bool exclusive = mode == tMode::Exclusive;
    // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and keep the lock
    // after the destructor.
    const int fd = exclusive ? ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                             : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fFd = fd;
}

tFileLock::~tFileLock() {
    if (fFd >= 0) ::close(fFd);  // closing releases the lock
}

QString LockFileName(const QString& path) { return path + QStringLiteral(".lock"); }
