/*
 * Compares byte blocks, writes bytes as hexadecimal text and computes SHA-1 digests, with empty
 * input handled before the library calls.
 */
#include "core/byte_utils.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cstring>

namespace {

void AppendHex(QString& out, uint8_t b) {
    static const char kDigits[] = "0123456789ABCDEF";
    out += QLatin1Char(kDigits[b >> 4]);
    out += QLatin1Char(kDigits[b & 0xF]);
}

}  // namespace

int CompareByteArrays(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const int r = n > 0 ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;  // memcmp is unsigned
    // memcmp promises only the sign of its result, so it is reduced to -1 or 1.
    if (r != 0) return r < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Bytes 0x10 and 0x13 give -3; a length of 0 or less compares nothing and gives 0.
int CompareBytes(const void* p, const void* q, int64_t length) {
    const auto* a = static_cast<const uint8_t*>(p);
    const auto* b = static_cast<const uint8_t*>(q);
    for (int64_t i = 0; i < length; ++i)
        if (a[i] != b[i]) return int(a[i]) - int(b[i]);
    return 0;
}

QString BytesToHex(const QByteArray& bytes, int64_t n) {
    // The limit is applied in 64 bits before narrowing, and a negative n gives an empty text.
    const qsizetype count = n < 0 ? 0 : qsizetype(std::min<int64_t>(n, bytes.size()));
    QString out;
    out.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) AppendHex(out, uint8_t(bytes[i]));
    return out;
}

QByteArray Sha1OfBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QByteArray Sha1OfBuffer(const void* data, int64_t length) {
    if (length <= 0) return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView(static_cast<const char*>(data), qsizetype(length)));
    return h.result();
}

QString DigestToGroupedHex(const QByteArray& digest) {
    const qsizetype n = std::min<qsizetype>(30, digest.size());
    QString out;
    for (qsizetype i = 0; i < n; ++i) {
        AppendHex(out, uint8_t(digest[i]));
        // No dash follows the last byte: 20 bytes get dashes after the 5th, 10th and 15th, 43
        // characters in all.
        if ((i + 1) % 5 == 0 && i + 1 < n) out += u'-';
    }
    return out;
}
