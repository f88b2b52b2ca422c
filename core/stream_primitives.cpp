/*
 * Converts strings, arrays, records and palette colours between memory and their stored forms on a
 * tStream. Writers put a count first and the payload after it; readers take the count, compare it
 * with the bytes left and only then allocate and read the payload in one block. Nothing in the
 * stored bytes tells which form they have, so the caller must pick the reader that matches the
 * writer.
 */
#include "core/stream_primitives.h"

#include <cstring>

#include "core/code_pages.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_errors.h"

namespace {

// A stored length of n items of itemSize bytes that must fit in what is left.
void RequireStoredLength(tStream& s, int64_t n, int64_t itemSize) {
    // Division keeps large counts from overflowing. With 9 bytes left and 2 bytes per item, 9 / 2
    // gives 4, so 4 items pass and 5 throw.
    if (n > s.BytesLeft() / itemSize) throw tStreamError(ReadBeyondEndMessage());
}

QString ReadShortField(tStream& s, int capacity, bool kamenicky) {
    if (capacity <= 0) return {};
    const uint8_t used = s.ReadByte();
    // The whole field is read whatever its used length, so that the stream stands at the next
    // field afterwards.
    QByteArray field = s.ReadBytes(capacity);
    // Cut before decoding, so the filler never reaches the text. In a field of 20, a length byte
    // of 5 keeps 5 bytes and one of 200 keeps all 20.
    field.truncate(used < capacity ? used : capacity);
    return kamenicky ? KamenickyToString(field) : Windows1250ToString(field);
}

}  // namespace

void WriteStringToStream(tStream& s, const QString& text) {
    s.WriteInt32(static_cast<int32_t>(text.size()));
    // the characters as they are (utf16() would copy a string that does not
    // own its characters, a literal, just to end it with a null)
    s.Write(text.constData(), int64_t(text.size()) * 2);
}

QString ReadStringFromStream(tStream& s, bool ansi) {
    const int32_t n = s.ReadInt32();
    if (n <= 0) return {};
    if (ansi) {
        // In this form the count is in bytes, one for each character; below it is in UTF-16 units
        // of two bytes.
        RequireStoredLength(s, n, 1);
        const QByteArray bytes = s.ReadBytes(n);
        return Windows1250ToString(bytes);
    }
    RequireStoredLength(s, n, 2);
    QString text(n, Qt::Uninitialized);
    s.Read(text.data(), int64_t(n) * 2);
    return text;
}

void WriteAnsiStringToStream(tStream& s, const QString& text) {
    // Converted first because the stored count is that of the encoded bytes, not of the UTF-16
    // units in the text.
    const QByteArray bytes = StringToWindows1250(text);
    s.WriteInt32(static_cast<int32_t>(bytes.size()));
    s.WriteBytes(bytes);
}

QString ReadShortStringFromStream(tStream& s, int capacity) { return ReadShortField(s, capacity, false); }

QString ReadKamenickyShortStringFromStream(tStream& s, int capacity) { return ReadShortField(s, capacity, true); }

void WriteInt32ToStream(tStream& s, int32_t value) { s.WriteInt32(value); }

int32_t ReadInt32FromStream(tStream& s) { return s.ReadInt32(); }

void WriteDoubleArrayToStream(tStream& s, const std::vector<double>& values) {
    s.WriteInt32(static_cast<int32_t>(values.size()));
    s.Write(values.data(), int64_t(values.size()) * int64_t(sizeof(double)));
}

std::vector<double> ReadDoubleArrayFromStream(tStream& s) {
    const int32_t n = s.ReadInt32();
    if (n <= 0) return {};
    // Must come before the vector is made: a count of 1000 with 80 bytes left throws here, as only
    // 10 values fit.
    RequireStoredLength(s, n, sizeof(double));
    std::vector<double> values(static_cast<size_t>(n));
    // The stream is little-endian and so is every machine the program runs on.
    s.Read(values.data(), int64_t(n) * int64_t(sizeof(double)));
    return values;
}

void WriteByteArrayToStream(tStream& s, const QByteArray& bytes) {
    s.WriteInt32(static_cast<int32_t>(bytes.size()));
    s.WriteBytes(bytes);
}

QByteArray ReadByteArrayFromStream(tStream& s) {
    const int32_t n = s.ReadInt32();
    // Unlike the string and double array readers, which take a negative count as empty, this one
    // treats it as damage.
    if (n < 0) throw tStreamError(QString::fromUtf8("Poškozený záznam: záporná délka pole (%1).").arg(n));
    if (n == 0) return {};
    RequireStoredLength(s, n, 1);
    return s.ReadBytes(n);
}

void SkipInStream(tStream& s, int64_t n) {
    // tStream::Skip would go backwards for a negative n; this test prevents that.
    if (n > 0) s.Skip(n);
}

void ReadResizedRecord(tStream& s, void* buffer, int64_t currentSize, int64_t storedSize) {
    // With no room in the buffer the stored record is still skipped in full.
    if (currentSize < 0) currentSize = 0;
    // Also throws for a negative storedSize, so the sizes below are zero or more.
    s.RequireBytes(storedSize);
    // A buffer of 40 with 32 stored bytes reads 32 and zeroes the last 8; a buffer of 32 with 40
    // stored reads 32 and skips 8.
    const int64_t take = currentSize < storedSize ? currentSize : storedSize;
    s.Read(buffer, take);
    if (storedSize > currentSize) s.Skip(storedSize - currentSize);
    if (currentSize > storedSize)
        std::memset(static_cast<char*>(buffer) + storedSize, 0, static_cast<size_t>(currentSize - storedSize));
}

uint32_t ReadPaletteColorFromStream(tStream& s) {
    const uint8_t b = s.ReadByte();
    switch (b) {
        case 255: return 0;
        case 254: return 1;
        case 253: return 2;
        // Only 0 to 252 index the table, as the three codes above are taken out first.
        default: return PaletaBgra[b];
    }
}
