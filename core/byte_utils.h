#pragma once
// Byte comparison, hexadecimal text and SHA-1 digests (texture uids, names
// of cache files).
#include <QByteArray>
#include <QString>
#include <cstdint>

/// Unsigned byte comparison: the first difference decides; a proper prefix
/// is the smaller; equal (also both empty) gives 0. Result -1, 0 or 1.
int CompareByteArrays(const QByteArray& a, const QByteArray& b);
/// The difference of the first differing bytes (unsigned), or 0.
int CompareBytes(const void* p, const void* q, int64_t length);
/// The first min(n, size) bytes as two upper-case hexadecimal digits each.
QString BytesToHex(const QByteArray& bytes, int64_t n);
/// The 20-byte SHA-1 digest; an empty input gives an empty result.
QByteArray Sha1OfBytes(const QByteArray& bytes);
QByteArray Sha1OfBuffer(const void* data, int64_t length);
/// The first min(30, size) bytes in upper-case hexadecimal with "-" after
/// every fifth byte when more follow (a SHA-1 digest gives 4 x 10 digits).
QString DigestToGroupedHex(const QByteArray& digest);
