#include "shell/ui/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_association.h"

namespace {

const char kTypProjektu[] = "QUV";
const char kIkona[] = "florvane";

QString DataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg;
}

// The program icon as the application icon and as the icon of its file type.
void UlozIkony(const QString& aDataFolder) {
    const QString icons = aDataFolder + QStringLiteral("/icons/hicolor/scalable");
    const QString cile[] = {icons + QStringLiteral("/apps/florvane.svg"),
                            icons + QStringLiteral("/mimetypes/application-x-quv.svg")};
    for (const QString& cil : cile) {
        if (QFile::exists(cil)) continue;
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(QStringLiteral(":/desktop/florvane.svg"), cil);
        QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

}  // namespace

bool RegistrujPriponuProjektuV(const QString& aDataFolder, const QString& aProgram) {
    const bool zapsano = RegisterFileAssociationIn(aDataFolder, QStringLiteral(".prj"), QLatin1String(kTypProjektu),
                                                   QStringLiteral("Florvane"), QLatin1String(kIkona), aProgram);
    if (zapsano) UlozIkony(aDataFolder);
    return zapsano;
}

bool RegistrujPriponuProjektu(const QString& aProgram) {
    const bool zapsano = RegisterFileAssociation(QStringLiteral(".prj"), QLatin1String(kTypProjektu),
                                                 QStringLiteral("Florvane"), QLatin1String(kIkona), aProgram);
    if (zapsano) UlozIkony(DataFolder());
    return zapsano;
}
