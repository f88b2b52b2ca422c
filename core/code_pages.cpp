#include "core/code_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// Windows-1250, bytes 0x80..0xFF. The unassigned 0x81, 0x83, 0x88, 0x90 and
// 0x98 map to the C1 control of the same code so that they survive a round trip.
constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Kamenický bytes 0x80..0xFF as Windows-1250 bytes. The letters keep their
// meaning; box-drawing, Greek and other signs the Czech text never used
// become a close letter or a space.
constexpr std::array<uint8_t, 128> kKamenickyToWindows1250 = {
    0xC8, 0xFC, 0xE9, 0xEF, 0xE4, 0xCF, 0x8D, 0xE8, 0xEC, 0xCC, 0xC5, 0xCD, 0xBE, 0xE5, 0xC4, 0xC1,  // 80
    0xC9, 0x9E, 0x8E, 0xF4, 0xF6, 0xD3, 0xF9, 0xDA, 0xFD, 0xD6, 0xDC, 0x8A, 0xBC, 0xDD, 0xD8, 0x9D,  // 90
    0xE1, 0xED, 0xF3, 0xFA, 0xF2, 0xD2, 0xD9, 0xD4, 0x9A, 0xF8, 0xE0, 0xC0, 0x20, 0xA7, 0xAB, 0xBB,  // A0
    0xC7, 0xC7, 0xE2, 0x20, 0x20, 0xDF, 0xE7, 0xB3, 0xEB, 0xD5, 0xF5, 0xEE, 0xC6, 0x8C, 0x8F, 0x20,  // B0
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xA4, 0x9C, 0xA3, 0xD7, 0xA5, 0xB9, 0xCA, 0xEA, 0xE6, 0xA1,  // C0
    0x20, 0x20, 0x20, 0xC2, 0xAA, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xB0, 0xA8, 0x20,  // D0
    0xF0, 0xD0, 0xCB, 0xCE, 0x20, 0x9F, 0xDE, 0x20, 0xD1, 0xF1, 0xDB, 0xFE, 0x20, 0x20, 0xB8, 0xA2,  // E0
    0x20, 0xAF, 0xBF, 0xC3, 0xE3, 0x20, 0x20, 0x20, 0x20, 0xB7, 0xFB, 0x20, 0x33, 0x32, 0x20, 0x20,  // F0
};

// Unicode -> Windows-1250 for the upper half, sorted by the character.
struct tReverseEntry {
    char16_t ch;
    uint8_t byte;
};
using tReverseTable = std::array<tReverseEntry, 128>;

const tReverseTable& ReverseTable() {
    static const tReverseTable table = [] {
        tReverseTable t{};
        for (int i = 0; i < 128; ++i) t[i] = {kWindows1250High[i], static_cast<uint8_t>(0x80 + i)};
        std::sort(t.begin(), t.end(), [](const tReverseEntry& a, const tReverseEntry& b) { return a.ch < b.ch; });
        return t;
    }();
    return table;
}

// 0 when the code page lacks the character.
char EncodeExact(char16_t ch) {
    if (ch < 0x80) return static_cast<char>(ch);
    const tReverseTable& t = ReverseTable();
    const auto it = std::lower_bound(t.begin(), t.end(), ch,
                                     [](const tReverseEntry& e, char16_t c) { return e.ch < c; });
    if (it != t.end() && it->ch == ch) return static_cast<char>(it->byte);
    return 0;
}

// Like the system's conversion, a letter the code page lacks falls back to
// its base letter where that one is there (ñ -> n, ø stays "?").
char EncodeChar(char16_t ch) {
    if (const char b = EncodeExact(ch); b != 0 || ch == 0) return b;
    const QString decomposed = QString(QChar(ch)).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1)
        if (const char b = EncodeExact(decomposed[0].unicode()); b != 0) return b;
    return '?';
}

}  // namespace

QString Windows1250ToString(const char* bytes, qsizetype n) {
    if (n <= 0) return {};
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        d[i] = b < 0x80 ? char16_t(b) : kWindows1250High[b - 0x80];
    }
    return out;
}

QString Windows1250ToString(const QByteArray& bytes) { return Windows1250ToString(bytes.constData(), bytes.size()); }

QByteArray StringToWindows1250(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(EncodeChar(ch));
    }
    return out;
}

QByteArray KamenickyToAnsi(const QByteArray& bytes) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        out[i] = static_cast<char>(b < 0x80 ? b : kKamenickyToWindows1250[b - 0x80]);
    }
    return out;
}

QString KamenickyToString(const QByteArray& bytes) { return Windows1250ToString(KamenickyToAnsi(bytes)); }
