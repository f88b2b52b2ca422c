/*
 * Takes the exclusive lock that guards a file and hands it to the caller, or raises one of two
 * errors.
 */
#include "plantdb/exclusive_file.h"

#include <QFileInfo>

#include "platform/errors.h"
#include "platform/file_lock.h"

std::unique_ptr<tFileLock> ZamkniVylucne(const QString& fileName) {
    // Linux locks are advisory: every opener of these files takes the lock.
    const QString zamek = LockFileName(fileName);
    auto lock = std::make_unique<tFileLock>(zamek, tFileLock::tMode::Exclusive);
    if (lock->IsLocked()) return lock;
    // No lock file after the failed attempt means it could not be created; otherwise another
    // holder is reported.
    if (!QFileInfo::exists(zamek))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít pro zápis (soubor \"%2\" nelze vytvořit).")
                       .arg(fileName, zamek));
    RaiseError(QStringLiteral("Soubor \"%1\" používá jiný program.").arg(fileName));
}
