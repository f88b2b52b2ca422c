/*
 * Ties a file type to a program on a freedesktop desktop by writing two files under a data folder:
 * a ".desktop" entry and a MIME package. RegisterFileAssociation builds both texts from its
 * arguments in the user's data folder and, when they were written, starts the tools that refresh
 * the desktop's databases. InstallDesktopFiles takes ready-made texts instead and changes only the
 * command in the entry. Both write the entry before the package, and a failed write raises an
 * error.
 */
#include "core/file_association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

// Keeps only ASCII letters and digits, as the result serves as a file name and as part of a MIME
// type: "Plán 2" gives "pln2". Type names that differ only in dropped characters share one stem,
// and so one pair of files.
QString FileStem(const QString& typeName) {
    QString stem;
    for (QChar c : typeName.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) stem += c;
    return stem.isEmpty() ? QStringLiteral("type") : stem;
}

// Double quotes are escaped as well as angle brackets and ampersands, so the result fits both the
// comment element and the quoted pattern attribute.
QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// A desktop-entry value: line breaks and backslashes escaped.
QString DesktopValue(const QString& text) {
    QString out;
    for (QChar c : text) {
        // Each character is handled once, so the backslash of an escape just added is not escaped
        // again.
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else out += c;
    }
    return out;
}

// The program as a quoted argument of Exec: inside the quotes a double
// quote, backtick, dollar or backslash takes a backslash before it; the
// value escaping then doubles every backslash.
QString ExecProgram(const QString& program) {
    QString quoted;
    for (QChar c : program) {
        // The program /opt/a$b becomes "/opt/a\$b" here and "/opt/a\\$b" after DesktopValue; a
        // backslash in the path ends up as four.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    return DesktopValue(QStringLiteral("\"") + quoted + QStringLiteral("\""));
}

void WriteWhole(const QString& fileName, const QByteArray& content) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any
    // step leaves an earlier file of that name as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        RaiseError(QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(fileName, PricinaChybySouboru(f)));
}

void MakeFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) RaiseError(QStringLiteral("Složku \"%1\" nelze vytvořit.").arg(folder));
}

// A tool that is not found is passed over silently. The process is started without waiting for it,
// and the folder goes as one argument without a shell, so spaces in it do no harm.
void RunIfInstalled(const QString& tool, const QString& folder) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (!path.isEmpty()) QProcess::startDetached(path, {folder});
}

QString UserDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg;
}

}  // namespace

// Built on the same stem as the file names, so the entry, the package and the type agree: "Plán 2"
// gives "application/x-pln2".
QString FileAssociationMimeType(const QString& typeName) {
    return QStringLiteral("application/x-") + FileStem(typeName);
}

bool RegisterFileAssociationIn(const QString& dataFolder, const QString& extension, const QString& typeName,
                               const QString& description, const QString& icon, const QString& program) {
    const QString stem = FileStem(typeName);
    const QString mimeType = FileAssociationMimeType(typeName);
    const QString packages = dataFolder + QStringLiteral("/mime/packages");
    const QString package = packages + QLatin1Char('/') + stem + QStringLiteral(".xml");
    // An existing package ends the call before the entry is looked at, so a changed program or
    // icon is not written. If the entry was written but the package failed, no package exists and
    // the next call repeats both.
    if (QFileInfo::exists(package)) return false;

    // ".abc" and "abc" both give the pattern "*.abc".
    const QString ext = extension.startsWith(u'.') ? extension.mid(1) : extension;
    const QString applications = dataFolder + QStringLiteral("/applications");
    MakeFolder(applications);
    MakeFolder(packages);
    // One arg call with all four texts replaces the markers in a single pass, so a "%1" inside a
    // description stays as typed; chained calls would substitute it. "%f" has no digit and is left
    // for the desktop to fill in.
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=%1\n"
                              "Exec=%2 %f\n"
                              "Icon=%3\n"
                              "MimeType=%4;\n"
                              "Terminal=false\n")
                              .arg(DesktopValue(description), ExecProgram(program), DesktopValue(icon), mimeType);
    WriteWhole(applications + QLatin1Char('/') + stem + QStringLiteral(".desktop"), entry.toUtf8());
    const QString xml = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"%1\">\n"
                            "    <comment>%2</comment>\n"
                            "    <glob pattern=\"*.%3\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n")
                            .arg(mimeType, XmlEscaped(description), XmlEscaped(ext));
    // The package goes last: it is what marks the association as made.
    WriteWhole(package, xml.toUtf8());
    return true;
}

bool RegisterFileAssociation(const QString& extension, const QString& typeName, const QString& description,
                             const QString& icon, const QString& program) {
    const QString data = UserDataFolder();
    if (!RegisterFileAssociationIn(data, extension, typeName, description, icon, program)) return false;
    // The tool takes the folder above "packages", not the one the package was written to.
    RunIfInstalled(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
    RunIfInstalled(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"));
    return true;
}

// Replaces the command in each line that begins with "Exec=", leaving the others, "TryExec="
// included, as they are. With /opt/app, "Exec=app %f" becomes Exec="/opt/app" %f.
QByteArray DesktopEntryForProgram(const QByteArray& desktopEntry, const QString& program) {
    QStringList lines = QString::fromUtf8(desktopEntry).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (!line.startsWith(QLatin1String("Exec="))) continue;
        // the arguments after the shipped command (its field codes) stay
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // The old command ends at the first space, so the command in the given entry must contain
        // none itself. The space is kept as part of the arguments.
        const QString arguments = space < 0 ? QString() : line.mid(space);
        line = QStringLiteral("Exec=") + ExecProgram(program) + arguments;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

bool InstallDesktopFiles(const QString& dataFolder, const QString& stem, const QByteArray& desktopEntry,
                         const QByteArray& mimePackage, const QString& program) {
    const QString applications = dataFolder + QStringLiteral("/applications");
    const QString packages = dataFolder + QStringLiteral("/mime/packages");
    const QString entryFile = applications + QLatin1Char('/') + stem + QStringLiteral(".desktop");
    const QString packageFile = packages + QLatin1Char('/') + stem + QStringLiteral(".xml");
    bool wrote = false;
    const QByteArray entry = DesktopEntryForProgram(desktopEntry, program);
    QFile old(entryFile);
    // Compared after the program's path was put in, so a moved program rewrites the entry while a
    // repeated call with the same input writes nothing. A file that cannot be opened, such as a
    // missing one, counts as different.
    if (!old.open(QIODevice::ReadOnly) || old.readAll() != entry) {
        MakeFolder(applications);
        WriteWhole(entryFile, entry);
        wrote = true;
    }
    // The package is written only when absent; unlike the entry, its content is not compared.
    if (!QFileInfo::exists(packageFile)) {
        MakeFolder(packages);
        WriteWhole(packageFile, mimePackage);
        wrote = true;
    }
    // True when either file was written. The database tools are not started here, so the caller
    // learns from this that something changed.
    return wrote;
}
