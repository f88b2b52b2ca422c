/*
 * Turns the primitive values of a drawing cache into bytes and back, and makes the empty entities
 * that a reading caller then fills. Values are read through Cti, which throws when the stream
 * gives fewer bytes than asked, so a caller does not go on with half a value. The signature has to
 * be read first: it sets fNacitanaVerze, by which CreateEntity and the display settings decide
 * what the data may hold. The bytes carry no mark of their type, so reader and writer must go
 * through the same values in the same order.
 */
#include "dxf/dxf_cache.h"

#include <cstring>

#include "core/code_pages.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/attached_dxf_list.h"
#include "dxf/dxf_blocks.h"
#include "dxf/dxf_draw_order.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_splines.h"
#include "dxf/dxf_texts.h"

namespace {

/// "\U+XXXX" escapes back to their characters.
QString RozbalEscape(const QString& s) {
    if (!s.contains(QLatin1String("\\U+"))) return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The escape takes seven characters, so the last digit at i + 6 must still lie inside the
        // text; a cut-off or non-hexadecimal escape stays as it is written.
        if (s[i] == QLatin1Char('\\') && i + 6 < s.size() + 0 && s.mid(i, 3) == QLatin1String("\\U+")) {
            bool ok = false;
            const uint v = s.mid(i + 3, 4).toUInt(&ok, 16);
            if (ok) {
                // One escape gives one UTF-16 unit, "\U+0159" the unit 0x0159; a character beyond
                // 16 bits takes two escapes in a row, which join here as a surrogate pair.
                r += QChar(char16_t(v));
                // Six here and one from the loop step over the seven characters.
                i += 6;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

}  // namespace

// ---- reader ----

void tDxfInternalReader::Fail() const { throw tDxfError(QStringLiteral("Soubor neobsahuje očekávaná data")); }

int64_t tDxfInternalReader::Remaining() const { return fVstup.Size() - fVstup.Position(); }

void tDxfInternalReader::Cti(void* aCil, int64_t n) {
    // A zero or negative length leaves the target untouched.
    if (n <= 0) return;
    if (fVstup.ReadSome(aCil, n) != n) Fail();
}

int32_t tDxfInternalReader::ReadPackedInteger() {
    uint8_t b = 0;
    Cti(&b, 1);
    // The first byte holds the low six bits, the sign in 0x40 and the "more follows" mark in 0x80;
    // later bytes add seven bits each. So 100 is A4 01: 0x24 is 36, plus 1 << 6; -100 is E4 01.
    const bool zaporne = b & 0x40;
    uint32_t v = b & 0x3F;
    int posun = 6;
    while (b & 0x80) {
        // The shifts run 6, 13, 20, 27; a sixth byte would shift by 34, beyond the 32 bits, so the
        // data is refused.
        if (posun > 27) Fail();
        Cti(&b, 1);
        v |= uint32_t(b & 0x7F) << posun;
        posun += 7;
    }
    return zaporne ? -int32_t(v) : int32_t(v);
}

bool tDxfInternalReader::ReadBoolean() { return ReadByte() != 0; }

uint8_t tDxfInternalReader::ReadByte() {
    uint8_t b = 0;
    Cti(&b, 1);
    return b;
}

// The low 16 bits are taken as signed, so a stored 65535 reads as -1.
int16_t tDxfInternalReader::ReadSmallint() { return int16_t(uint16_t(uint32_t(ReadPackedInteger()) & 0xFFFF)); }

int32_t tDxfInternalReader::ReadInteger() { return ReadPackedInteger(); }

QString tDxfInternalReader::ReadString() {
    const int32_t n = ReadPackedInteger();
    if (n <= 0) return {};
    // Tested before the buffer is allocated, so a damaged length cannot ask for memory the data
    // could not fill.
    if (n > Remaining()) Fail();
    QByteArray b(n, Qt::Uninitialized);
    Cti(b.data(), n);
    return RozbalEscape(Windows1250ToString(b));
}

TAlphaColor tDxfInternalReader::ReadAlphaColor() {
    uint32_t v = 0;
    Cti(&v, 4);
    return v;
}

TAlphaColor tDxfInternalReader::ReadBarva2AlphaColor() {
    const uint8_t b = ReadByte();
    return b == 255 ? 0 : PaletaBgra[b];
}

int32_t tDxfInternalReader::ReadCount(int32_t aMinBytes) {
    const int32_t n = ReadInteger();
    // The product is made in 64 bits so that a large count cannot wrap round and pass; an item
    // size below 1 counts as 1.
    if (n < 0 || int64_t(n) * std::max(aMinBytes, 1) > Remaining()) Fail();
    return n;
}

std::unique_ptr<tDxfEntity> tDxfInternalReader::CreateEntity(int32_t aCode, tDxfObject* aParent, tDxf* aDxf) {
    switch (aCode) {
        case dxfLine: return std::make_unique<tDxfLine>(aParent, aDxf);
        case dxfCircle: return std::make_unique<tDxfCircle>(aParent, aDxf);
        case dxfEllipse: return std::make_unique<tDxfEllipse>(aParent, aDxf);
        case dxfSolid: return std::make_unique<tDxfSolid>(aParent, aDxf);
        case dxfPoint: return std::make_unique<tDxfPoint>(aParent, aDxf);
        case dxfLwPolyLine: return std::make_unique<tDxfLwPolyLine>(aParent, aDxf);
        case dxfText: return std::make_unique<tDxfText>(aParent, aDxf);
        case dxfMtext: return std::make_unique<tDxfMtext>(aParent, aDxf);
        case dxfAttrib: return std::make_unique<tDxfAttrib>(aParent, aDxf);
        case dxfInsert: return std::make_unique<tDxfInsert>(aParent, aDxf);
        case dxf3DFace: return std::make_unique<tDxf3DFace>(aParent, aDxf);
        case dxfSpline: return std::make_unique<tDxfSpline>(aParent, aDxf);
        case dxfVertex: return std::make_unique<tDxfVertex>(aParent, aDxf);
        case dxfPolyLine: return std::make_unique<tDxfPolyLine>(aParent, aDxf);
        case dxfArc: return std::make_unique<tDxfArc>(aParent, aDxf);
        case dxfHatch:
            // A hatch or mesh code in a cache of a lower version is answered like an unknown code,
            // with nullptr, which the caller has to handle.
            if (fNacitanaVerze >= DxfCacheVersion) return std::make_unique<tDxfHatch>(aParent, aDxf);
            return nullptr;
        case dxfMesh:
            if (fNacitanaVerze >= DxfCacheVersion) return std::make_unique<tDxfMesh>(aParent, aDxf);
            return nullptr;
        default: return nullptr;
    }
}

double tSingleDxfInternalReader::ReadNumber() {
    float f = 0;
    Cti(&f, 4);
    return f;
}

tDxfVector tSingleDxfInternalReader::ReadVector() {
    float f[3] = {0, 0, 0};
    Cti(f, 12);
    return {f[0], f[1], f[2]};
}

void tSingleDxfInternalReader::ReadAndCheckFileSignature() {
    uint8_t h[10];
    if (fVstup.ReadSome(h, 10) != 10 || std::memcmp(h, "DIS\x1a", 4) != 0) Fail();
    // Low byte first: 88 18 gives 0x1888, which is 6280. The last four bytes of the header are
    // read but not examined.
    fNacitanaVerze = uint16_t(h[4] | (h[5] << 8));
}

// ---- writer ----

void tDxfInternalWriter::WritePackedInteger(int32_t v) {
    const bool zaporne = v < 0;
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart in 32 bits.
    uint32_t m = zaporne ? uint32_t(-int64_t(v)) : uint32_t(v);
    uint8_t b[6];
    int n = 0;
    b[n] = uint8_t((m & 0x3F) | (zaporne ? 0x40 : 0));
    m >>= 6;
    while (m) {
        // The mark goes on the previous byte once another is known to follow, so a value up to 63
        // takes a single byte. n stays the index of the last byte, hence n + 1 below.
        b[n++] |= 0x80;
        b[n] = uint8_t(m & 0x7F);
        m >>= 7;
    }
    fVystup.Write(b, n + 1);
}

void tDxfInternalWriter::WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }

void tDxfInternalWriter::WriteByte(uint8_t v) { fVystup.Write(&v, 1); }

void tDxfInternalWriter::WriteString(const QString& v) {
    const QByteArray b = tAsciiDxfWriter::EncodeText(v, false);
    // The length counts the encoded bytes, escapes included, not the characters of the text; the
    // reader takes that many bytes before decoding.
    WritePackedInteger(int32_t(b.size()));
    fVystup.Write(b.constData(), b.size());
}

void tDxfInternalWriter::WriteAlphaColor(TAlphaColor v) { fVystup.Write(&v, 4); }

void tSingleDxfInternalWriter::WriteNumber(double v) {
    // Narrowing to 4 bytes keeps about seven significant digits, so large coordinates come back
    // rounded.
    const float f = float(v);
    fVystup.Write(&f, 4);
}

void tSingleDxfInternalWriter::WriteVector(const tDxfVector& v) {
    const float f[3] = {float(v.x), float(v.y), float(v.z)};
    fVystup.Write(f, 12);
}

void tSingleDxfInternalWriter::WriteFileSignature() {
    const uint8_t h[10] = {'D', 'I', 'S', 0x1A, uint8_t(DxfCacheVersion & 0xFF), uint8_t(DxfCacheVersion >> 8), 0, 0, 0, 0};
    fVystup.Write(h, 10);
}

// ---- display settings ----

void DxfZobrazeniInternalRead(tDxfZobrazeni& z, tDxfInternalReader& r) {
    z.PosunX = r.ReadNumber();
    z.PosunY = r.ReadNumber();
    z.PosunZ = r.ReadNumber();
    z.Delitel = r.ReadNumber();
    z.Rotace = r.ReadNumber();
    z.Zobrazovat2D = r.ReadBoolean();
    z.Zobrazovat3D = r.ReadBoolean();
    z.PotlacitBarvy2D = r.ReadBoolean();
    z.PotlacitBarvy3D = r.ReadBoolean();
    // Older caches hold a one-byte palette index here, later ones four bytes; the wrong choice
    // would shift every field after it.
    if (r.fNacitanaVerze < 5092) {
        z.Barva2DBgra = r.ReadBarva2AlphaColor();
        z.Barva3DBgra = r.ReadBarva2AlphaColor();
    } else {
        z.Barva2DBgra = r.ReadAlphaColor();
        z.Barva3DBgra = r.ReadAlphaColor();
    }
    // A field the cache is too old to have is not read, and z keeps the value it came with.
    if (r.fNacitanaVerze > 4870) z.ZobrazitVPoprediVe2D = r.ReadBoolean();
    if (r.fNacitanaVerze > 6233) z.MinTloustkaCary2D = r.ReadByte();
}

void DxfZobrazeniInternalWrite(const tDxfZobrazeni& z, tDxfInternalWriter& w) {
    // Writes the newest layout with no version test, so it belongs after a signature with
    // DxfCacheVersion, which passes every gate of the reader. A new field needs a gate there and
    // its place at the same position here.
    w.WriteNumber(z.PosunX);
    w.WriteNumber(z.PosunY);
    w.WriteNumber(z.PosunZ);
    w.WriteNumber(z.Delitel);
    w.WriteNumber(z.Rotace);
    w.WriteBoolean(z.Zobrazovat2D);
    w.WriteBoolean(z.Zobrazovat3D);
    w.WriteBoolean(z.PotlacitBarvy2D);
    w.WriteBoolean(z.PotlacitBarvy3D);
    w.WriteAlphaColor(z.Barva2DBgra);
    w.WriteAlphaColor(z.Barva3DBgra);
    w.WriteBoolean(z.ZobrazitVPoprediVe2D);
    w.WriteByte(z.MinTloustkaCary2D);
}
