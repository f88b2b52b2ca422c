#pragma once
// Helpers for tests of stored records: read a hand-made record under the
// version code of an older file, and round-trip a record byte for byte
// while checking that every cut-off copy of it is refused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>

#include "core/file_version.h"
#include "core/stream.h"


/// Builds a record with `build`, reads it with `read` while the file being
/// read has version code `code`, and expects every byte to be used.
inline void ReadAtCode(uint16_t code, const std::function<void(tStream&)>& build,
                       const std::function<void(tStream&)>& read) {
    tMemoryStream s;
    build(s);
    s.SetPosition(0);
    // codes up to 330 are raw old versions, later ones version * 10 + sub-version
    ASSERT_TRUE(code <= 330 || code > 3300) << "no file has the version code " << code;
    {
        tLoadedFileVersionScope scope(code > 3300 ? uint16_t(code / 10) : code, code > 3300 ? uint8_t(code % 10) : 0);
        read(s);
    }
    EXPECT_EQ(s.BytesLeft(), 0) << "version code " << code;
}

/// The record as Put writes it.
template <class T>
QByteArray PutBytes(const T& o) {
    tMemoryStream s;
    o.Put(s);
    return s.Data();
}

/// Put, read back with `get` into a new object, Put again: the same bytes.
/// Every shorter prefix of the record makes `get` throw tStreamError.
template <class T>
void ExpectRoundTripAndCuts(const T& o, const std::function<void(T&, tStream&)>& get) {
    const QByteArray bytes = PutBytes(o);
    tMemoryStream s(bytes);
    T r;
    get(r, s);
    EXPECT_EQ(s.BytesLeft(), 0);
    EXPECT_EQ(PutBytes(r).toHex(), bytes.toHex());
    for (int cut = 0; cut < bytes.size(); ++cut) {
        tMemoryStream t(bytes.left(cut));
        T c;
        EXPECT_THROW(get(c, t), tStreamError) << "cut at " << cut;
    }
}

/// The same for records whose Get takes only the stream.
template <class T>
void ExpectRoundTripAndCuts(const T& o) {
    ExpectRoundTripAndCuts<T>(o, [](T& r, tStream& s) { r.Get(s); });
}

/// A new T read from a hand-made record of a file with version code `code`.
template <class T>
T ReadRecordAtCode(uint16_t code, const std::function<void(tStream&)>& build) {
    T o;
    ReadAtCode(code, build, [&](tStream& s) { o.Get(s); });
    return o;
}
