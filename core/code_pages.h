#pragma once
// The two 8-bit code pages of the program's older files: Windows-1250 (the
// Central European code page of every 8-bit text the program wrote) and the
// Czech DOS code page of the oldest project files, which is only ever read
// and turned into Windows-1250.
#include <QByteArray>
#include <QString>
#include <QStringView>

/// Decodes Windows-1250 bytes: every byte gives exactly one character (the
/// five unassigned bytes give the control character of the same code).
QString Windows1250ToString(const char* bytes, qsizetype n);
QString Windows1250ToString(const QByteArray& bytes);

/// Encodes text in Windows-1250. A character the code page lacks becomes its
/// base letter when it has one in the code page (ñ -> n), otherwise "?" (a
/// surrogate pair counts as one character).
QByteArray StringToWindows1250(QStringView text);

/// Translates Kamenický bytes to Windows-1250 bytes, byte for byte: bytes
/// below 0x80 are kept, the upper half goes through the translation table.
QByteArray KamenickyToAnsi(const QByteArray& bytes);
/// KamenickyToAnsi, then decoded from Windows-1250.
QString KamenickyToString(const QByteArray& bytes);
