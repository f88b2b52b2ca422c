#pragma once
// The databank's files are opened for reading and writing with exclusive
// use: while the program holds one, a second program cannot open it.
#include <QFile>
#include <QString>

/// Opens an existing file read/write and locks it; raises the user's error
/// when it cannot be opened or another program holds it.
void OtevriVylucne(QFile& file, const QString& fileName);
