#include "core/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_utils.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

std::optional<tSaveFault>& Fault() {
    static std::optional<tSaveFault> fault;
    return fault;
}

/// The injected error of the step, 0 when the step runs normally.
int Injected(tSaveStep step) {
    const std::optional<tSaveFault>& f = Fault();
    return f && f->Step == step ? f->Errno : 0;
}

/// The cause of a failed call as the user reads it.
QString Cause(int err) {
    switch (err) {
        case ENOSPC: return QStringLiteral("na disku není dost místa");
        case EDQUOT: return QStringLiteral("byla překročena kvóta disku");
        case EACCES:
        case EPERM: return QStringLiteral("přístup byl odepřen");
        case EROFS: return QStringLiteral("disk je určen pouze ke čtení");
        case EIO: return QStringLiteral("chyba čtení nebo zápisu na disk");
        case ENOENT: return QStringLiteral("složka neexistuje");
        case ENAMETOOLONG: return QStringLiteral("název souboru je příliš dlouhý");
        default: return QStringLiteral("chyba systému č. %1").arg(err);
    }
}

[[noreturn]] void Fail(const QString& fileName, const QString& what, int err) {
    RaiseError(QStringLiteral("Soubor \"%1\" nelze uložit: %2 (%3). Původní soubor zůstal beze změny.")
                   .arg(QDir::toNativeSeparators(fileName), what, Cause(err)));
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

/// A file descriptor closed on every way out.
class tFd {
public:
    explicit tFd(int fd) : fFd(fd) {}
    ~tFd() {
        if (fFd >= 0) ::close(fFd);
    }
    tFd(const tFd&) = delete;
    tFd& operator=(const tFd&) = delete;
    int Get() const { return fFd; }
    /// Closes now; the error number of a failed close, else 0.
    int Close() {
        const int fd = fFd;
        fFd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fFd;
};

/// Writes all bytes; the error number of a failed write, else 0.
int WriteAll(int fd, const char* data, int64_t size) {
    const std::optional<tSaveFault>& f = Fault();
    int64_t limit = size;
    if (f && f->Step == tSaveStep::Write) limit = std::min<int64_t>(size, std::max<int64_t>(f->AfterBytes, 0));
    int64_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, data + done, size_t(std::min<int64_t>(limit - done, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += n;
    }
    return limit < size ? f->Errno : 0;
}

/// Writes the bytes to a new file (created or emptied) and flushes it to
/// the disk; on failure the file is removed and Fail names saveName.
void WriteNewFile(const QString& path, const QString& saveName, const char* data, int64_t size, mode_t mode) {
    const QByteArray p = Native(path);
    // A stale file of an interrupted save goes first, so the new one gets
    // its own permissions and no link of the stale one is written through.
    ::unlink(p.constData());
    int err = Injected(tSaveStep::CreateTemp);
    tFd fd(err ? -1 : ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!err && fd.Get() < 0) err = errno;
    if (err) Fail(saveName, QStringLiteral("dočasný soubor nelze vytvořit"), err);
    const auto fail = [&](const char* what, int e) {
        fd.Close();
        ::unlink(p.constData());
        Fail(saveName, QString::fromUtf8(what), e);
    };
    if ((err = WriteAll(fd.Get(), data, size))) fail("zápis se nezdařil", err);
    if ((err = Injected(tSaveStep::SyncTemp)) || (::fsync(fd.Get()) != 0 && (err = errno)))
        fail("zápis na disk se nezdařil", err);
    const int closeErr = fd.Close();
    if ((err = Injected(tSaveStep::CloseTemp)) || (err = closeErr)) {
        ::unlink(p.constData());
        Fail(saveName, QStringLiteral("dočasný soubor nelze uzavřít"), err);
    }
}

/// Takes the backup of the existing file under the backup's temporary
/// name: a hard link (or a complete copy). It replaces the previous backup
/// only once the new file is in place (PutBackupInPlace), so a failure
/// anywhere before leaves the previous backup as it was.
QString TakeBackup(const QString& fileName, const QString& backup) {
    const QString temp = backup + QStringLiteral(".~tmp");
    const QByteArray t = Native(temp), f = Native(fileName);
    ::unlink(t.constData());
    int err = Injected(tSaveStep::Backup);
    if (!err && ::link(f.constData(), t.constData()) != 0) {
        // A file system without hard links: a copy.
        QFile source(fileName);
        if (!source.open(QIODevice::ReadOnly)) {
            err = EACCES;
        } else {
            const QByteArray all = source.readAll();
            struct stat st {};
            const mode_t mode = ::stat(f.constData(), &st) == 0 ? (st.st_mode & 07777) : 0644;
            WriteNewFile(temp, fileName, all.constData(), all.size(), mode);
        }
    }
    if (err) {
        ::unlink(t.constData());
        Fail(fileName, QStringLiteral("zálohu \"%1\" nelze vytvořit").arg(QDir::toNativeSeparators(backup)), err);
    }
    return temp;
}

/// The taken backup replaces the previous one. The file is saved already:
/// a failure here only leaves the previous backup and the taken one beside it.
void PutBackupInPlace(const QString& taken, const QString& backup) {
    ::rename(Native(taken).constData(), Native(backup).constData());
}

/// Flushes the folder's entries (the rename) to the disk. A failure here
/// is not reported: the name already points at one complete file.
void SyncFolder(const QString& fileName) {
    if (Injected(tSaveStep::SyncFolder)) return;
    const QByteArray d = Native(QFileInfo(fileName).absolutePath());
    const int fd = ::open(d.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetSaveFault(std::optional<tSaveFault> fault) { Fault() = fault; }

void SaveFileAtomically(const QString& fileName, const QByteArray& bytes, tZaloha zaloha, tPristup pristup) {
    const QString temp = fileName + QStringLiteral(".~tmp");
    const QByteArray f = Native(fileName), t = Native(temp);
    struct stat st {};
    const bool hadOld = ::stat(f.constData(), &st) == 0 && S_ISREG(st.st_mode);
    // A new file takes the permissions of the one it replaces.
    const mode_t mode = pristup == tPristup::JenVlastnik ? 0600 : hadOld ? (st.st_mode & 07777) : 0644;
    WriteNewFile(temp, fileName, bytes.constData(), bytes.size(), mode);
    const QString backup = BackupFileName(fileName, false);
    QString taken;
    if (hadOld && zaloha == tZaloha::Ponechat && backup.compare(fileName, Qt::CaseInsensitive) != 0) {
        try {
            taken = TakeBackup(fileName, backup);
        } catch (...) {
            ::unlink(t.constData());
            throw;
        }
    }
    int err = Injected(tSaveStep::Rename);
    if (!err && ::rename(t.constData(), f.constData()) != 0) err = errno;
    if (err) {
        ::unlink(t.constData());
        if (!taken.isEmpty()) ::unlink(Native(taken).constData());
        Fail(fileName, QStringLiteral("nový soubor nelze přejmenovat"), err);
    }
    if (!taken.isEmpty()) PutBackupInPlace(taken, backup);
    SyncFolder(fileName);
}

void SaveFileAtomically(const QString& fileName, const std::function<void(tStream&)>& writer, tZaloha zaloha,
                        tPristup pristup) {
    tMemoryStream s;
    writer(s);
    SaveFileAtomically(fileName, s.Data(), zaloha, pristup);
}
