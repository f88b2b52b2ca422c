#include "core/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_utils.h"
#include "core/stream.h"
#include "platform/error_causes.h"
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

/// How a failure of a new file is told: as the failed save of the user's
/// file, or as a file of a set that could not be written.
enum class tZprava : uint8_t { Ulozeni, Zapis };

[[noreturn]] void Fail(const QString& fileName, const QString& what, int err, tZprava zprava = tZprava::Ulozeni) {
    if (zprava == tZprava::Zapis)
        RaiseError(QStringLiteral("Soubor \"%1\" nelze zapsat: %2.")
                       .arg(QDir::toNativeSeparators(fileName), PricinaSystemoveChyby(err)));
    RaiseError(QStringLiteral("Soubor \"%1\" nelze uložit: %2 (%3). Původní soubor zůstal beze změny.")
                   .arg(QDir::toNativeSeparators(fileName), what, PricinaSystemoveChyby(err)));
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

/// A new file (created or emptied) being written: the content goes in with
/// Write, Finish flushes it to the disk and closes it. Any failure removes
/// the file and throws the error that names saveName; so does the end of its
/// life without Finish (a writer that threw), without a word.
class tNovySoubor {
public:
    tNovySoubor(const QString& path, const QString& saveName, mode_t mode, tZprava zprava = tZprava::Ulozeni)
        : fPath(Native(path)), fSaveName(saveName), fZprava(zprava) {
        // A stale file of an interrupted save goes first, so the new one gets
        // its own permissions and no link of the stale one is written through.
        ::unlink(fPath.constData());
        int err = Injected(tSaveStep::CreateTemp);
        // read and write: a writer may read back what it has written
        fFd = err ? -1 : ::open(fPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (!err && fFd < 0) err = errno;
        if (err) Fail(fSaveName, QStringLiteral("dočasný soubor nelze vytvořit"), err, fZprava);
    }
    ~tNovySoubor() { Discard(); }
    tNovySoubor(const tNovySoubor&) = delete;
    tNovySoubor& operator=(const tNovySoubor&) = delete;

    int Fd() const { return fFd; }

    /// Writes all bytes at the file's position. A failure is final: every
    /// later write and Finish fail too, so a writer that swallows the error
    /// cannot make a partial file look whole.
    void Write(const char* data, int64_t size) {
        if (fFd < 0) Fail(fSaveName, QStringLiteral("zápis se nezdařil"), fErr ? fErr : EIO, fZprava);
        const std::optional<tSaveFault>& f = Fault();
        int64_t limit = size;
        if (f && f->Step == tSaveStep::Write)
            limit = std::min<int64_t>(size, std::max<int64_t>(f->AfterBytes - fWritten, 0));
        int64_t done = 0;
        while (done < limit) {
            const ssize_t n = ::write(fFd, data + done, size_t(std::min<int64_t>(limit - done, 1 << 20)));
            if (n < 0) {
                if (errno == EINTR) continue;
                FailWith("zápis se nezdařil", errno);
            }
            done += n;
        }
        fWritten += done;
        if (limit < size) FailWith("zápis se nezdařil", f->Errno);
    }

    /// Flushes the file to the disk and closes it.
    void Finish() {
        if (fFd < 0) Fail(fSaveName, QStringLiteral("zápis se nezdařil"), fErr ? fErr : EIO, fZprava);
        int err;
        if ((err = Injected(tSaveStep::SyncTemp)) || (::fsync(fFd) != 0 && (err = errno)))
            FailWith("zápis na disk se nezdařil", err);
        const int fd = fFd;
        fFd = -1;
        const int closeErr = ::close(fd) == 0 ? 0 : errno;
        if ((err = Injected(tSaveStep::CloseTemp)) || (err = closeErr)) {
            ::unlink(fPath.constData());
            fErr = err;
            Fail(fSaveName, QStringLiteral("dočasný soubor nelze uzavřít"), err, fZprava);
        }
        fFinished = true;
    }

private:
    [[noreturn]] void FailWith(const char* what, int err) {
        fErr = err;
        Discard();
        Fail(fSaveName, QString::fromUtf8(what), err, fZprava);
    }
    /// Closes and removes the file unless it was finished.
    void Discard() {
        if (fFd >= 0) {
            ::close(fFd);
            fFd = -1;
        }
        if (!fFinished && !fRemoved) {
            ::unlink(fPath.constData());
            fRemoved = true;
        }
    }

    QByteArray fPath;
    QString fSaveName;
    tZprava fZprava;
    int fFd = -1;
    int fErr = 0;
    int64_t fWritten = 0;
    bool fFinished = false;
    bool fRemoved = false;
};

/// The stream a writer fills the new file through: its bytes gather in a
/// buffer that goes to the file whenever it is full, on a move of the
/// position and at the end, so the content never has to fit in memory.
class tProudNovehoSouboru final : public tStream {
public:
    explicit tProudNovehoSouboru(tNovySoubor& aSoubor) : fSoubor(aSoubor), fBuffer(kBuffer) {}

    int64_t ReadSome(void* buffer, int64_t n) override {
        Flush();
        if (n <= 0) return 0;
        const ssize_t got = ::pread(fSoubor.Fd(), buffer, size_t(n), fStart);
        if (got < 0) throw tStreamError(QStringLiteral("Chyba čtení ukládaného souboru."));
        fStart += got;
        ::lseek(fSoubor.Fd(), fStart, SEEK_SET);
        return got;
    }
    void Write(const void* buffer, int64_t n) override {
        if (n <= 0) return;
        if (n <= int64_t(fBuffer.size()) - fUsed) {
            std::memcpy(fBuffer.data() + fUsed, buffer, size_t(n));
            fUsed += n;
            return;
        }
        Flush();
        if (n >= int64_t(fBuffer.size())) {
            fSoubor.Write(static_cast<const char*>(buffer), n);
            fStart += n;
            fSize = std::max(fSize, fStart);
            return;
        }
        std::memcpy(fBuffer.data(), buffer, size_t(n));
        fUsed = n;
    }
    int64_t Position() const override { return fStart + fUsed; }
    void SetPosition(int64_t position) override {
        if (position < 0 || position > Size())
            throw tStreamError(QString::fromUtf8("Pozice %1 leží mimo ukládaný soubor.").arg(position));
        Flush();
        if (::lseek(fSoubor.Fd(), position, SEEK_SET) < 0)
            throw tStreamError(QString::fromUtf8("Pozice %1 leží mimo ukládaný soubor.").arg(position));
        fStart = position;
    }
    int64_t Size() const override { return std::max(fSize, Position()); }

    /// Writes what the buffer holds.
    void Flush() {
        if (fUsed == 0) return;
        fSoubor.Write(fBuffer.data(), fUsed);
        fStart += fUsed;
        fUsed = 0;
        fSize = std::max(fSize, fStart);
    }

private:
    static constexpr size_t kBuffer = size_t(1) << 18;
    tNovySoubor& fSoubor;
    std::vector<char> fBuffer;
    int64_t fUsed = 0;   ///< bytes in the buffer, to go at fStart
    int64_t fStart = 0;  ///< the file position of the buffer's first byte
    int64_t fSize = 0;   ///< the bytes the file holds
};

/// Writes the bytes to a new file (created or emptied) and flushes it to
/// the disk; on failure the file is removed and Fail names saveName.
void WriteNewFile(const QString& path, const QString& saveName, const char* data, int64_t size, mode_t mode) {
    tNovySoubor f(path, saveName, mode);
    f.Write(data, size);
    f.Finish();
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
void SyncFolder(const QString& fileName) { SyncFolderEntries(QFileInfo(fileName).absolutePath()); }

}  // namespace

void SyncFolderEntries(const QString& folder) {
    if (Injected(tSaveStep::SyncFolder)) return;
    const QByteArray d = Native(folder);
    const int fd = ::open(d.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void WriteFileToDisk(const QString& path, const QByteArray& bytes, const QString& shownName) {
    tNovySoubor f(path, shownName, 0644, tZprava::Zapis);
    f.Write(bytes.constData(), bytes.size());
    f.Finish();
}

void SetSaveFault(std::optional<tSaveFault> fault) { Fault() = fault; }

namespace {

/// The save with the content given by fill, which writes the new file.
void SaveAtomically(const QString& fileName, tZaloha zaloha, tPristup pristup,
                    const std::function<void(tNovySoubor&)>& fill) {
    const QString temp = fileName + QStringLiteral(".~tmp");
    const QByteArray f = Native(fileName), t = Native(temp);
    struct stat st {};
    const bool hadOld = ::stat(f.constData(), &st) == 0 && S_ISREG(st.st_mode);
    {
        // A new file takes the permissions of the one it replaces.
        const mode_t mode = pristup == tPristup::JenVlastnik ? 0600 : hadOld ? (st.st_mode & 07777) : 0644;
        tNovySoubor novy(temp, fileName, mode);
        fill(novy);
        novy.Finish();
    }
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

}  // namespace

void SaveFileAtomically(const QString& fileName, const QByteArray& bytes, tZaloha zaloha, tPristup pristup) {
    SaveAtomically(fileName, zaloha, pristup,
                   [&bytes](tNovySoubor& f) { f.Write(bytes.constData(), bytes.size()); });
}

void SaveFileAtomically(const QString& fileName, const std::function<void(tStream&)>& writer, tZaloha zaloha,
                        tPristup pristup) {
    // The writer's stream goes straight to the temporary file.
    SaveAtomically(fileName, zaloha, pristup, [&writer](tNovySoubor& f) {
        tProudNovehoSouboru s(f);
        writer(s);
        s.Flush();
    });
}
