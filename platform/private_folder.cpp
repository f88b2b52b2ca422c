/*
 * Builds the user's own folder one level at a time, refusing a level that fails the checks, and
 * looks for file names not yet in use.
 */
#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// aCesta exists (or is made) as a real folder of this user with mode 0700.
bool VlastniSlozka(const QString& aCesta) {
    const QByteArray c = QFile::encodeName(aCesta);
    // EEXIST is no failure here: the checks below decide whether the folder found is acceptable.
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat s {};
    // lstat does not follow links, so a link fails S_ISDIR even when it points to a folder.
    if (::lstat(c.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::getuid()) return false;
    // An existing own folder with mode 0755 is narrowed to 0700 rather than refused.
    return (s.st_mode & 0777) == 0700 || ::chmod(c.constData(), 0700) == 0;
}

}  // namespace

QString SoukromaSlozka(const QString& aNazev) {
    QString zaklad = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (zaklad.isEmpty()) zaklad = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (zaklad.isEmpty() || !QDir().mkpath(zaklad)) return {};
    QString cesta = QDir(zaklad).absoluteFilePath(QStringLiteral("florvane"));
    if (!VlastniSlozka(cesta)) return {};
    if (!aNazev.isEmpty()) {
        cesta += QLatin1Char('/') + aNazev;
        if (!VlastniSlozka(cesta)) return {};
    }
    return cesta + QLatin1Char('/');
}

bool DoSlozkyMuzeZapisovatKdokoli(const QString& aSlozka) {
    struct stat s {};
    // A folder that cannot be examined, a missing one included, gives false.
    if (::stat(QFile::encodeName(aSlozka).constData(), &s) != 0) return false;
    return s.st_uid != ::getuid() || (s.st_mode & S_IWOTH) != 0;
}

QString VolnyNazevSouboru(const QString& aSlozka, const QString& aZaklad, const QString& aPripona) {
    QString zaklad = aZaklad.trimmed();
    for (QChar& z : zaklad)
        if (z == u'/' || z == u'\\' || z == u':' || z == u'*' || z == u'?' || z == u'"' || z == u'<' || z == u'>' ||
            z == u'|' || z.unicode() < 32)
            z = u'-';
    // An empty name becomes "Soubor" and ".x" becomes "Soubor.x", so the file is never hidden.
    if (zaklad.isEmpty() || zaklad.startsWith(QLatin1Char('.'))) zaklad.prepend(QStringLiteral("Soubor"));
    const QDir slozka(aSlozka);
    QString soubor = slozka.filePath(zaklad + aPripona);
    // exists() follows links and is false for a dangling one; isSymLink() makes that name count as
    // taken too.
    for (int n = 2; QFileInfo::exists(soubor) || QFileInfo(soubor).isSymLink(); ++n)
        soubor = slozka.filePath(QStringLiteral("%1 (%2)%3").arg(zaklad).arg(n).arg(aPripona));
    return soubor;
}
