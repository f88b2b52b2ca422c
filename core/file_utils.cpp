#include "core/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/stream.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"

namespace {

constexpr qint64 kCopyBlock = 1 << 20;

// The extension as the program has always taken it: from the last dot of the
// name part on, the dot included; empty when the name part has no dot.
qsizetype ExtensionStart(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > slash ? dot : -1;
}

void CopyToBackup(const QString& fileName, const QString& backupName) {
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(fileName, PricinaChybySouboru(source)));
    if (source.size() == 0) return;
    // The copy goes to a temporary file that replaces the old backup only
    // when complete, so a failed copy leaves the previous backup intact. (A
    // full disk takes part of a buffered write without an error: each block
    // goes to the file at once and the copy's own length decides.)
    QSaveFile backup(backupName);
    if (!backup.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseError(
            QStringLiteral("Záložní soubor \"%1\" nelze vytvořit: %2").arg(backupName, PricinaChybySouboru(backup)));
    QByteArray block;
    while (!source.atEnd()) {
        block = source.read(kCopyBlock);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            RaiseError(QStringLiteral("Chyba čtení souboru \"%1\": %2").arg(fileName, PricinaChybySouboru(source)));
        // (a part of the block written without an error: the disk is full)
        if (const qint64 n = backup.write(block); n != block.size())
            RaiseError(QStringLiteral("Chyba zápisu souboru \"%1\": %2")
                           .arg(backupName, n >= 0 ? PricinaSystemoveChyby(ENOSPC) : PricinaChybySouboru(backup)));
    }
    if (backup.size() != source.size())
        RaiseError(QStringLiteral("Chyba zápisu souboru \"%1\": %2").arg(backupName, PricinaSystemoveChyby(ENOSPC)));
    if (!backup.commit())
        RaiseError(QStringLiteral("Chyba zápisu souboru \"%1\": %2").arg(backupName, PricinaChybySouboru(backup)));
}

QString ReadFirstLine(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readLine(64)).trimmed();
}

}  // namespace

QString BackupFileName(const QString& fileName, bool tildeMode) {
    const qsizetype start = ExtensionStart(fileName);
    const QString base = start < 0 ? fileName : fileName.left(start);
    if (!tildeMode) return base + QStringLiteral(".bak");
    const QString ext = start < 0 ? QString() : fileName.mid(start + 1);
    return base + QStringLiteral(".~") + ext;
}

void BackupFile(const QString& fileName, bool abortOnError, bool tildeMode) {
    if (!QFileInfo(fileName).isFile()) return;
    const QString backupName = BackupFileName(fileName, tildeMode);
    if (backupName.compare(fileName, Qt::CaseInsensitive) == 0) return;
    try {
        CopyToBackup(fileName, backupName);
    } catch (const std::exception&) {
        HandleCurrentException();  // shown in the standard error box and logged
        if (abortOnError) throw tAbort();
    }
}

bool OpenRegularFileForReading(QFile& f, const QString& fileName) {
    // O_NONBLOCK makes the open of a pipe return at once; a regular file
    // reads the same with it.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    f.setFileName(fileName);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

int64_t FreeDiskSpace(const QString& path) {
    if (path.isEmpty() || QDir::isRelativePath(path)) return 0;
    std::filesystem::path p = QDir::cleanPath(path).toStdString();
    std::error_code ec;
    while (!std::filesystem::exists(p, ec) && p.has_parent_path() && p.parent_path() != p) p = p.parent_path();
    const std::filesystem::space_info info = std::filesystem::space(p, ec);
    if (ec) return 0;
    return int64_t(info.available);
}

void ReadRcDataResource(const QString& name, tStream& s) {
    QFile f(QStringLiteral(":/rcdata/") + name);
    if (name.isEmpty() || !f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Prostředek \"%1\" nebyl nalezen.").arg(name));
    s.WriteBytes(f.readAll());
}

bool RunsOnBattery() { return RunsOnBattery(QStringLiteral("/sys/class/power_supply")); }

bool RunsOnBattery(const QString& powerSupplyFolder) {
    const QDir dir(powerSupplyFolder);
    bool hasMains = false;
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString folder = dir.filePath(entry);
        if (ReadFirstLine(folder + QStringLiteral("/type")) != QStringLiteral("Mains")) continue;
        hasMains = true;
        if (ReadFirstLine(folder + QStringLiteral("/online")) == QStringLiteral("1")) return false;
    }
    return hasMains;
}
