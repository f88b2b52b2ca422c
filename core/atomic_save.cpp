#include "core/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "core/file_utils.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

QString Sibling(const QString& fileName, const QString& extension) {
    const QFileInfo fi(fileName);
    return QDir(fi.path()).filePath(fi.completeBaseName() + extension);
}

[[noreturn]] void Fail(const QString& fileName, const QString& why) {
    RaiseError(QStringLiteral("Soubor \"%1\" nelze uložit: %2").arg(QDir::toNativeSeparators(fileName), why));
}

std::function<void(tSaveStep)>& FaultHook() {
    static std::function<void(tSaveStep)> hook;
    return hook;
}

void Step(tSaveStep step) {
    if (FaultHook()) FaultHook()(step);
}

}  // namespace

void SetSaveFaultHook(std::function<void(tSaveStep)> hook) { FaultHook() = std::move(hook); }

void SaveStreamKeepingPrevious(const QString& fileName, const std::function<void(tStream&)>& writer) {
    const QString temp = fileName + QStringLiteral(".~tmp");
    const QString aside = fileName + QStringLiteral(".~tmp-orig");

    Step(tSaveStep::CreateTemp);
    try {
        tFileStream f(temp, tFileStream::tMode::Create);
        writer(f);
        Step(tSaveStep::Written);
        f.Flush();
        f.Sync();
        f.Close();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }

    BackupFile(fileName, false, false);

    const bool hadOld = QFileInfo::exists(fileName);
    try {
        if (hadOld) {
            if (QFileInfo::exists(aside) && !QFile::remove(aside))
                Fail(fileName, QStringLiteral("soubor \"%1\" nelze smazat").arg(QDir::toNativeSeparators(aside)));
            Step(tSaveStep::MoveAside);
            if (!QFile::rename(fileName, aside))
                Fail(fileName, QStringLiteral("původní soubor nelze přejmenovat"));
        }
        Step(tSaveStep::MoveIn);
        if (!QFile::rename(temp, fileName)) Fail(fileName, QStringLiteral("nový soubor nelze přejmenovat"));
    } catch (...) {
        if (hadOld && !QFileInfo::exists(fileName)) QFile::rename(aside, fileName);  // roll back
        QFile::remove(temp);
        throw;
    }
    QFile::remove(aside);
}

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
