#include "plantdb/exclusive_file.h"

#include <sys/file.h>

#include "platform/errors.h"

void OtevriVylucne(QFile& file, const QString& fileName) {
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(fileName, file.errorString()));
    // Linux locks are advisory: every opener of these files takes the lock.
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0) {
        file.close();
        RaiseError(QStringLiteral("Soubor \"%1\" používá jiný program.").arg(fileName));
    }
}
