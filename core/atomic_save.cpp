#include "core/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "core/file_utils.h"
#include "platform/errors.h"

namespace {

QString Sibling(const QString& fileName, const QString& extension) {
    const QFileInfo fi(fileName);
    return QDir(fi.path()).filePath(fi.completeBaseName() + extension);
}

[[noreturn]] void Fail(const QString& fileName, const QString& why) {
    RaiseError(QStringLiteral("Soubor \"%1\" nelze uložit: %2").arg(QDir::toNativeSeparators(fileName), why));
}

}  // namespace

void SaveFileAtomically(const QString& fileName, const QByteArray& bytes) {
    const QString temp = Sibling(fileName, QStringLiteral(".~tmp"));
    const QString backup = BackupFileName(fileName, false);

    {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail(fileName, f.errorString());
        const bool written = f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
        const QString why = f.errorString();
        f.close();
        if (!written) {
            QFile::remove(temp);
            Fail(fileName, why);
        }
    }

    const bool hadOld = QFileInfo::exists(fileName);
    if (hadOld) {
        QFile::remove(backup);
        if (!QFile::rename(fileName, backup)) {
            QFile::remove(temp);
            Fail(fileName, QStringLiteral("zálohu \"%1\" nelze vytvořit").arg(QDir::toNativeSeparators(backup)));
        }
    }
    if (!QFile::rename(temp, fileName)) {
        if (hadOld) QFile::rename(backup, fileName);  // roll back
        QFile::remove(temp);
        Fail(fileName, QStringLiteral("nový soubor nelze přejmenovat"));
    }
}
