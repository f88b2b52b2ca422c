/*
 * Each call copies one field's raw bytes to the end of a single buffer and returns the builder, so
 * a fixture is one chain of calls in field order, with no padding between fields.
 */
#pragma once
// Builds hand-made binary fixtures field by field (little-endian).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

class tByteBuilder {
public:
    template <class T>
    tByteBuilder& Value(T v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        fData.append(b, qsizetype(sizeof v));
        return *this;
    }
    tByteBuilder& U8(uint8_t v) { return Value(v); }
    tByteBuilder& I16(int16_t v) { return Value(v); }
    tByteBuilder& U16(uint16_t v) { return Value(v); }
    tByteBuilder& I32(int32_t v) { return Value(v); }
    tByteBuilder& U32(uint32_t v) { return Value(v); }
    tByteBuilder& F32(float v) { return Value(v); }
    tByteBuilder& F64(double v) { return Value(v); }
    /// The current string form: Int32 count of UTF-16 units, then the text.
    tByteBuilder& Str(const QString& s) {
        // The count is in units but the append is in bytes, hence the doubling: "ab" gives 02 00
        // 00 00 61 00 62 00, with no terminator.
        I32(int32_t(s.size()));
        fData.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        return *this;
    }
    tByteBuilder& Bytes(const QByteArray& b) {
        fData.append(b);
        return *this;
    }
    const QByteArray& Data() const { return fData; }
    operator QByteArray() const { return fData; }

private:
    QByteArray fData;
};
