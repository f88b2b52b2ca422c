#pragma once
// File and system helpers: the backup copy made before a data file is
// overwritten, free disk space, the program's embedded data and the power
// state.
#include <QString>
#include <cstdint>

class QFile;
class tStream;

/// The backup name of a file: its extension replaced by ".bak", or in tilde
/// mode by the extension with "~" after the dot (".prj" -> ".~prj"; ".~"
/// without an extension).
QString BackupFileName(const QString& fileName, bool tildeMode);

/// Copies a file to its backup before a saver overwrites it. Nothing happens
/// when the file does not exist, is empty, or is its own backup name
/// (compared case-insensitively). An older backup is replaced only once the
/// new copy is complete. A failure is shown in the standard error box and
/// logged; with abortOnError the operation then ends silently (tAbort).
void BackupFile(const QString& fileName, bool abortOnError, bool tildeMode);

/// Opens a regular file (a link to one counts) for reading, never waiting:
/// a named pipe, a device or a folder at the place is not opened, since a
/// pipe's open and read wait for a writer for ever. False when it is not a
/// regular file or cannot be opened; f then stays closed.
bool OpenRegularFileForReading(QFile& f, const QString& fileName);

/// Bytes available to the user on the file system of an absolute path (the
/// nearest existing folder of it); 0 for a relative or empty path or when
/// the query fails.
int64_t FreeDiskSpace(const QString& path);

/// Writes the program's embedded data resource of that name (":/rcdata/<name>")
/// into the stream at its position; an unknown name throws tQuvError.
void ReadRcDataResource(const QString& name, tStream& s);

/// True when the system has a mains supply and none of them is online.
bool RunsOnBattery();
/// The same over a given power-supply folder (the layout of
/// /sys/class/power_supply), for tests.
bool RunsOnBattery(const QString& powerSupplyFolder);
