#pragma once
// Few bytes of picture that ask a decoder for far more than they hold.
#include <QByteArray>
#include <cstdint>

#include "support/byte_builder.h"

/// A big-endian 32-bit number (the chunk formats' own order).
inline QByteArray Be32(uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

/// 63 bytes of MNG: a 1 x 1 frame, then a chunk that claims 2.3 GB.
inline QByteArray HladovyMng() {
    QByteArray b("\x8AMNG\r\n\x1A\n", 8);
    b += Be32(28) + "MHDR" + Be32(1) + Be32(1) + QByteArray(20, '\0') + Be32(0);
    b += Be32(0x8A000000u) + "IHDR" + QByteArray(7, '\1');
    return b;
}

/// A GIF whose logical screen is 1 x 1 and whose image is 60000 x 60000.
inline QByteArray VelkyGif() {
    tByteBuilder b;
    b.Bytes("GIF89a").U16(1).U16(1).U8(0).U8(0).U8(0);
    b.U8(0x2C).U16(0).U16(0).U16(60000).U16(60000).U8(0).U8(2).U8(2).U8(0x4C).U8(0x01).U8(0).U8(0x3B);
    return b.Data();
}
