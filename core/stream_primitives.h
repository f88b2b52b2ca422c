#pragma once
// The stored forms of strings, arrays and skipped or resized records on the
// program's byte stream (little-endian, no padding):
//   string        Int32 N = UTF-16 code units, then N * 2 bytes; N = 0: nothing
//   ANSI string   Int32 N = bytes, then N Windows-1250 bytes (files below 4900)
//   short string  1 byte L, then exactly C bytes (C fixed by the record);
//                 the value is the first min(L, C) characters
//   double array  Int32 count, then count * 8 bytes
//   byte array    Int32 count, then count bytes
// Readers never trust a stored length: one that does not fit in the bytes
// left throws tStreamError before anything is allocated, and a length field
// that is itself cut off throws the read-beyond-the-end error (ReadBeyondEndMessage).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class tStream;

void WriteStringToStream(tStream& s, const QString& text);
/// Reads the current form, or the ANSI form when ansi is set (callers pass
/// LoadedFileHasAnsiStrings() for file records). N <= 0 gives "" and reads
/// only the four length bytes.
QString ReadStringFromStream(tStream& s, bool ansi);
/// The text in Windows-1250 ("?" for what the code page lacks), ANSI form.
void WriteAnsiStringToStream(tStream& s, const QString& text);

/// A short string field of capacity C; C <= 0 reads nothing and gives "".
QString ReadShortStringFromStream(tStream& s, int capacity);
/// The same for a field in the Kamenický code page.
QString ReadKamenickyShortStringFromStream(tStream& s, int capacity);

void WriteInt32ToStream(tStream& s, int32_t value);
int32_t ReadInt32FromStream(tStream& s);

/// The old one-byte palette colour as BGRA: 255 no colour (0), 254 by layer
/// (1), 253 by element kind (2), any other byte the palette entry.
uint32_t ReadPaletteColorFromStream(tStream& s);

void WriteDoubleArrayToStream(tStream& s, const std::vector<double>& values);
/// A stored count <= 0 gives an empty array.
std::vector<double> ReadDoubleArrayFromStream(tStream& s);
void WriteByteArrayToStream(tStream& s, const QByteArray& bytes);
/// A stored count 0 gives an empty array; a negative count is an error.
QByteArray ReadByteArrayFromStream(tStream& s);

/// Moves n bytes forward when n > 0 (never past the end); otherwise nothing.
void SkipInStream(tStream& s, int64_t n);

/// Reads a fixed-size record stored with storedSize bytes into a buffer of
/// currentSize bytes: min of both is read, a longer stored record is skipped
/// to its end, a shorter one leaves the rest of the buffer zero. Throws
/// before reading when the stored record does not fit in the bytes left.
void ReadResizedRecord(tStream& s, void* buffer, int64_t currentSize, int64_t storedSize);
