/*
 * Implements two exclusive-or transforms of bytes. The class derives a 4096-byte key stream from a
 * text and lays it over a buffer. The free functions write and read a file form with a 16-byte
 * header, whose body is changed in 32-byte blocks by a fixed table and the block number. In both,
 * the same step scrambles and restores, so the position of a byte must be equal in both
 * directions.
 */
#include "canvas/texture_transform.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/stream.h"

namespace {

// The program's own constants of the texture transform.
constexpr const char* kNahradniKlic = "QuvTextur";  // used for an empty key text
constexpr uint32_t kPevnaHodnota = 0x51565431u;

// The scrambled file form.
constexpr char kMagic[8] = {'c', 'R', 'p', '2', '0', '0', '5', '\x1A'};
// 8 bytes of magic, 2 of the method number, and 6 that are written as zeros and skipped on
// reading.
constexpr int kHlavicka = 16;
constexpr int64_t kBlokCteni = 262144;  // a multiple of the 32-byte scrambling block
constexpr uint8_t kTabulka[64] = {
    0x5B, 0xC1, 0x3E, 0x97, 0x0D, 0x72, 0xE4, 0x28, 0xA9, 0x16, 0x8F, 0x63, 0xD0, 0x4A, 0xB5, 0x39,
    0xF2, 0x07, 0x6C, 0x9E, 0x21, 0xCB, 0x58, 0x84, 0x1F, 0xE7, 0x45, 0xBA, 0x70, 0x0A, 0x93, 0x2D,
    0xC6, 0x61, 0xFD, 0x14, 0x8A, 0x37, 0x5E, 0xA2, 0x09, 0xD8, 0x4C, 0x76, 0xB0, 0x1B, 0xE9, 0x83,
    0x3A, 0xF5, 0x68, 0x02, 0x9C, 0x27, 0xCD, 0x51, 0xAE, 0x44, 0x7B, 0xE0, 0x15, 0x8D, 0x32, 0xBF};

// The bytes are split by hand, so the key does not depend on the byte order of the machine.
void AppendLe32(QCryptographicHash& h, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    h.addData(QByteArrayView(b, 4));
}

/// The scrambling step of one 32-byte block; it is its own inverse.
void PrevedBlok(uint8_t* p, uint64_t blok) {
    // Block 3 adds 21 to its table values, and its byte 31 takes entry (62 + 3) & 63 = 1. The sum
    // is cut to 8 bits.
    for (int i = 0; i < 32; ++i) p[i] ^= uint8_t(kTabulka[(i * 2 + blok) & 63] + uint8_t(blok * 7));
}

/// Runs the step over the whole blocks of a chunk starting at data offset `od`.
void PrevedKus(uint8_t* p, int64_t n, int64_t od) {
    // A tail shorter than 32 bytes stays as it is: of 70 bytes, the last 6 are unchanged. The
    // offset od must be a multiple of 32.
    for (int64_t i = 0; i + 32 <= n; i += 32) PrevedBlok(p + i, uint64_t(od + i) / 32);
}

}  // namespace

tKodovaniDat1::tKodovaniDat1(const QString& aDataProKlic) {
    const QByteArray klic = aDataProKlic.isEmpty() ? QByteArray(kNahradniKlic) : aDataProKlic.toUtf8();
    size_t n = 0;
    // Each SHA-512 digest gives 64 bytes, so 64 rounds fill the key; the counter makes every round
    // differ.
    for (uint32_t c = 0; n < fKlic.size(); ++c) {
        QCryptographicHash h(QCryptographicHash::Sha512);
        AppendLe32(h, c);
        h.addData(klic);
        AppendLe32(h, kPevnaHodnota);
        AppendLe32(h, c);
        const QByteArray d = h.result();
        for (int i = 0; i < d.size() && n < fKlic.size(); ++i) fKlic[n++] = uint8_t(d[i]);
    }
}

void tKodovaniDat1::ProvedTransformaciDat(void* aData, int64_t aDelka) const {
    auto* p = static_cast<uint8_t*>(aData);
    // The key starts again at byte 0 with each call, so data passed in pieces needs pieces of a
    // multiple of 4096 bytes.
    for (int64_t i = 0; i < aDelka; ++i) p[i] ^= fKlic[size_t(i) & 4095];
}

eNeznameSifrovani::eNeznameSifrovani(int method)
    : tQuvError(QStringLiteral("Neznámé šifrování (ID %1)").arg(method)) {}

bool IsScrambledStream(tStream& stream) {
    stream.SetPosition(0);
    bool ano = false;
    if (stream.Size() >= kHlavicka) {
        char hlavicka[8];
        ano = stream.ReadSome(hlavicka, 8) == 8 && std::memcmp(hlavicka, kMagic, 8) == 0;
    }
    stream.SetPosition(0);
    return ano;
}

void UnscrambleStream(tStream& source, tMemoryStream& target) {
    // The guard also runs when an exception leaves the function.
    const auto naZacatek = qScopeGuard([&target] { target.SetPosition(0); });
    source.SetPosition(0);
    std::vector<uint8_t> buffer(static_cast<size_t>(kBlokCteni));
    if (!IsScrambledStream(source)) {
        for (int64_t n; (n = source.ReadSome(buffer.data(), kBlokCteni)) > 0;) target.Write(buffer.data(), n);
        return;
    }
    source.Skip(8);
    const int16_t metoda = source.ReadInt16();
    if (metoda != 0) throw eNeznameSifrovani(metoda);
    // The position moves from byte 10 to the start of the body.
    source.SetPosition(kHlavicka);
    // Whole chunks keep the 32-byte blocks aligned with the data.
    for (int64_t od = 0, n; (n = std::min(kBlokCteni, source.BytesLeft())) > 0; od += n) {
        source.Read(buffer.data(), n);
        PrevedKus(buffer.data(), n, od);
        target.Write(buffer.data(), n);
    }
}

QByteArray ScrambleData(const QByteArray& data) {
    // The zero fill also sets the method number to 0, the one UnscrambleStream accepts.
    QByteArray out(kHlavicka, '\0');
    std::memcpy(out.data(), kMagic, 8);
    QByteArray telo = data;
    // The non-const data() detaches the copy, so the caller's array keeps its bytes.
    PrevedKus(reinterpret_cast<uint8_t*>(telo.data()), telo.size(), 0);
    return out + telo;
}
