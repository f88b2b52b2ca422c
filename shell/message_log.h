#pragma once
// The message log "Hlaseni.log" in the data folder: one line per unexpected
// error that reached the exception boundary and for a few notices, so that
// support can see what went wrong on a user's machine. Only ever appended.
//
// A line: date and time, "QUV=6.28", "ID=" and eight characters of the
// installation's identifier, "OS=" and the system version, the message, and
// "[caption]" of the active window when there is one, separated by tabs and
// ended by CR LF, in Windows-1250.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

/// The caption of the window that is active now; nullopt when none. It may
/// throw when the caption cannot be read ("!" is logged in its place).
using tAktivniOknoLogu = std::function<std::optional<QString>()>;
/// Installed by the main window (the model knows no windows).
void SetMessageLogActiveWindow(tAktivniOknoLogu aZdroj);

/// The eight characters after "ID=": an identifier of this machine and installation.
QString MessageLogInstallationId();
/// The system version as "major.minor.patch" of the running kernel.
QString MessageLogSystemVersion();

/// One line of the log, CR LF included.
QString MessageLogLine(const QDateTime& aKdy, const QString& aId, const QString& aSystem, const QString& aText,
                       const std::optional<QString>& aAktivniOkno);

/// Appends the line for the text; nothing while the data folder is not set
/// yet. A file that cannot be written raises tQuvError (the exception
/// boundary swallows it).
void WriteMessageLog(const QString& aText);
