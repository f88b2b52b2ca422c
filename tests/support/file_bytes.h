#pragma once
// Whole-file reads and writes for tests of file formats.
#include <QByteArray>
#include <QFile>
#include <QString>

/// The file's bytes; "<missing>" when it cannot be opened.
inline QByteArray ReadFileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// Replaces the file with the bytes; false when it cannot be written.
inline bool WriteFileBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
