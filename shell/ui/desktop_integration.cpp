/*
 * Registers the program and its file type for the current user from files compiled in as Qt
 * resources. The outer function picks the data folder, has the inner one write the entry, the type
 * and the icons, and then refreshes the desktop's caches if something was written.
 */
#include "shell/ui/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/file_association.h"
#include "platform/errors.h"

namespace {

/// The stem of the desktop files: "quv.desktop" and "quv.xml".
const char kKmen[] = "quv";

// An empty XDG_DATA_HOME counts as unset: for the home /home/u the result is /home/u/.local/share.
QString DataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg;
}

QByteArray Zdroj(const QString& aJmeno) {
    QFile f(aJmeno);
    if (!f.open(QIODevice::ReadOnly)) RaiseError(QString::fromUtf8("Soubor %1 programu chybí.").arg(aJmeno));
    return f.readAll();
}

// The program icon as the application icon and as the icon of its file type.
void UlozIkony(const QString& aDataFolder) {
    const QString icons = aDataFolder + QStringLiteral("/icons/hicolor/scalable");
    const QString cile[] = {icons + QStringLiteral("/apps/florvane.svg"),
                            icons + QStringLiteral("/mimetypes/application-x-quv.svg")};
    for (const QString& cil : cile) {
        // An icon already in place is kept, even if it differs from the shipped one.
        if (QFile::exists(cil)) continue;
        // QFile::copy does not create missing folders.
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(QStringLiteral(":/desktop/florvane.svg"), cil);
        // A file copied out of Qt resources is read-only, so the owner gets write access back.
        QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// Waits for the tool to finish and ignores its exit code. The folder is passed as a separate
// argument, so spaces in it do no harm.
void SpustJeLiNainstalovan(const QString& aNastroj, const QString& aSlozka) {
    const QString cesta = QStandardPaths::findExecutable(aNastroj);
    if (!cesta.isEmpty()) QProcess::execute(cesta, {aSlozka});
}

}  // namespace

QByteArray DodanyDesktopovySoubor() { return Zdroj(QStringLiteral(":/desktop/quv.desktop")); }
QByteArray DodanyTypSouboru() { return Zdroj(QStringLiteral(":/desktop/quv.xml")); }

// The result speaks for the desktop entry and the type; a newly copied icon alone does not make it
// true.
bool RegistrujPriponuProjektuV(const QString& aDataFolder, const QString& aProgram) {
    const bool zapsano = InstallDesktopFiles(aDataFolder, QLatin1String(kKmen), DodanyDesktopovySoubor(),
                                             DodanyTypSouboru(), aProgram);
    UlozIkony(aDataFolder);
    return zapsano;
}

bool RegistrujPriponuProjektu(const QString& aProgram) {
    const QString data = DataFolder();
    const bool zapsano = RegistrujPriponuProjektuV(data, aProgram);
    // Without a new file the caches still hold, so repeated registration starts no tools.
    if (zapsano) {
        // the desktop's caches, when their tools are there
        SpustJeLiNainstalovan(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
        SpustJeLiNainstalovan(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"));
    }
    return zapsano;
}
