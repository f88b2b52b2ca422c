/*
 * Supplies the parts of the stream that are not inline: exact reads, comparisons, counts and typed
 * writes built on the virtual ReadSome, Write and SetPosition, and the two backends, memory and
 * file. The memory backend lends its buffer to the base class through Publish, so the inline
 * readers in the header work on it directly and share one position with ReadSome. The file backend
 * leaves that pointer null, so its reads go through ReadSlow to ReadSome. Code that resizes or
 * replaces the memory buffer must publish again before the next read.
 */
#include "core/stream.h"

#include "core/stream_errors.h"
#include "platform/error_causes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString ReadBeyondEndMessage() {
    return QString::fromUtf8("Soubor je zkrácený nebo poškozený: data končí dříve, než mají.");
}

int64_t tStream::BytesLeft() const {
    // A file can be positioned beyond its end, which makes the difference negative; callers then
    // see 0.
    const int64_t left = Size() - Position();
    return left > 0 ? left : 0;
}

void tStream::ReadSlow(void* buffer, int64_t n) {
    if (n <= 0) return;
    // A short read has already moved the position and filled part of the buffer when this throws:
    // with 10 bytes left and 16 asked for, a memory stream copies the 10 and stands at its end.
    if (ReadSome(buffer, n) != n) throw tStreamError(ReadBeyondEndMessage());
}

bool tStream::PreskocShodnePomalu(const void* bytes, int64_t n) {
    // Memory streams also arrive here when n does not fit their window, and get their false from
    // this test before anything is read.
    if (n < 0 || n > BytesLeft()) return false;
    const int64_t pozice = Position();
    // a few bytes at a time: a stream over a file has no window to look into
    char kus[256];
    for (int64_t hotovo = 0; hotovo < n;) {
        // Compares in pieces, so 600 bytes go as 256, 256 and 88 and the buffer stays small
        // whatever n is.
        const int64_t k = std::min<int64_t>(n - hotovo, int64_t(sizeof kus));
        Read(kus, k);
        if (std::memcmp(kus, static_cast<const char*>(bytes) + hotovo, size_t(k)) != 0) {
            // Earlier pieces may have matched and moved the position, so it goes back to where the
            // comparison began, not just to the start of this piece.
            SetPosition(pozice);
            return false;
        }
        hotovo += k;
    }
    return true;
}

void tStream::Skip(int64_t n) {
    int64_t target = Position() + n;
    // Clamps instead of throwing: from position 10 of 50, a skip of -20 lands on 0 and a skip of
    // 100 on 50.
    if (target < 0) target = 0;
    if (target > Size()) target = Size();
    SetPosition(target);
}

void tStream::RequireBytes(int64_t n) const {
    if (n < 0 || n > BytesLeft()) throw tStreamError(ReadBeyondEndMessage());
}

int32_t tStream::ReadCount(int64_t itemSize) {
    const int32_t count = ReadInt32();
    if (count <= 0) return 0;
    // Dividing the bytes left avoids a product that could overflow. With 100 bytes left and items
    // of 8, 100 / 8 gives 12, so a count of 13 throws. An itemSize of 0 or less turns the check
    // off.
    if (itemSize > 0 && static_cast<int64_t>(count) > BytesLeft() / itemSize)
        throw tStreamError(ReadBeyondEndMessage());
    return count;
}


QByteArray tStream::ReadBytes(int64_t n) {
    if (n <= 0) return {};
    RequireBytes(n);
    // The bytes can start uninitialized because Read either fills them all or throws.
    QByteArray out(static_cast<qsizetype>(n), Qt::Uninitialized);
    Read(out.data(), n);
    return out;
}

void tStream::WriteByte(uint8_t v) { WriteValue(v); }
void tStream::WriteInt8(int8_t v) { WriteValue(v); }
void tStream::WriteBool(bool v) { WriteValue<uint8_t>(v ? 1 : 0); }
void tStream::WriteInt16(int16_t v) { WriteValue(v); }
void tStream::WriteUInt16(uint16_t v) { WriteValue(v); }
void tStream::WriteInt32(int32_t v) { WriteValue(v); }
void tStream::WriteUInt32(uint32_t v) { WriteValue(v); }
void tStream::WriteInt64(int64_t v) { WriteValue(v); }
void tStream::WriteSingle(float v) { WriteValue(v); }
void tStream::WriteDouble(double v) { WriteValue(v); }
// Writes no length; a caller that needs one to read the bytes back stores it first.
void tStream::WriteBytes(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }

// ---- tMemoryStream

int64_t tMemoryStream::ReadSome(void* buffer, int64_t n) {
    if (n <= 0) return 0;
    const int64_t left = fLen - fMemPos;
    // At the end of the data this gives 0, which ReadSlow turns into the error.
    const int64_t take = n < left ? n : (left > 0 ? left : 0);
    if (take > 0) std::memcpy(buffer, fData.constData() + fMemPos, static_cast<size_t>(take));
    fMemPos += take;
    return take;
}

void tMemoryStream::Write(const void* buffer, int64_t n) {
    if (n <= 0) return;
    // The write starts at the position, so it may overwrite old bytes, extend the data or do both.
    // When a buffer of 256 must hold 300 bytes it grows to 512.
    const int64_t end = fMemPos + n;
    // Grow geometrically: a record is written in many small pieces.
    if (end > fData.size()) fData.resize(static_cast<qsizetype>(std::max<int64_t>({end, 2 * fData.size(), 256})));
    std::memcpy(fData.data() + fMemPos, buffer, static_cast<size_t>(n));
    fMemPos = end;
    // Overwriting in the middle leaves the length alone; only a write past the old end extends it.
    if (end > fLen) fLen = end;
    Publish();
}

const QByteArray& tMemoryStream::Data() const {
    // The sizes differ only while the buffer runs ahead of the data. The reference returned is to
    // the live buffer, so later writes show through it.
    if (fData.size() != fLen) {
        fData.resize(static_cast<qsizetype>(fLen));
        const_cast<tMemoryStream*>(this)->Publish();  // trimming may have moved the bytes
    }
    return fData;
}

void tMemoryStream::SetPosition(int64_t position) {
    // The position right after the last byte is allowed: appending starts there.
    if (position < 0 || position > fLen)
        throw tStreamError(QString::fromUtf8("Pozice %1 leží mimo data.").arg(position));
    fMemPos = position;
}

void tMemoryStream::Clear() {
    fData.clear();
    fLen = 0;
    fMemPos = 0;
    // Without this the inline readers would keep the old pointer and length.
    Publish();
}

// ---- tFileStream

tFileStream::tFileStream(const QString& fileName, tMode mode) : fFile(fileName), fName(fileName) {
    QIODevice::OpenMode m = QIODevice::ReadOnly;
    // Create empties an existing file and allows no reading; ReadWrite keeps the content.
    if (mode == tMode::Create) m = QIODevice::WriteOnly | QIODevice::Truncate;
    if (mode == tMode::ReadWrite) m = QIODevice::ReadWrite;
    if (!fFile.open(m))
        throw tStreamError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(fileName, PricinaChybySouboru(fFile)));
}

int64_t tFileStream::ReadSome(void* buffer, int64_t n) {
    if (n <= 0) return 0;
    const qint64 got = fFile.read(static_cast<char*>(buffer), n);
    // Only a device error throws here. The end of the file gives fewer bytes or 0, and ReadSlow
    // decides whether that is an error.
    if (got < 0)
        throw tStreamError(QStringLiteral("Chyba čtení souboru \"%1\": %2").arg(fName, PricinaChybySouboru(fFile)));
    return got;
}

void tFileStream::Write(const void* buffer, int64_t n) {
    // A write the disk takes only in part reports no error; the rest, written
    // again, fails with its cause.
    const char* data = static_cast<const char*>(buffer);
    for (int64_t hotovo = 0; hotovo < n;) {
        const qint64 zapsano = fFile.write(data + hotovo, n - hotovo);
        // Zero counts as a failure too, since the loop would otherwise never advance.
        if (zapsano <= 0)
            throw tStreamError(
                QStringLiteral("Chyba zápisu souboru \"%1\": %2").arg(fName, PricinaChybySouboru(fFile)));
        hotovo += zapsano;
    }
}

void tFileStream::SetPosition(int64_t position) {
    if (!fFile.seek(position))
        throw tStreamError(QString::fromUtf8("Pozice %1 leží mimo soubor \"%2\".").arg(position).arg(fName));
}

void tFileStream::Flush() {
    if (!fFile.flush())
        throw tStreamError(QStringLiteral("Chyba zápisu souboru \"%1\": %2").arg(fName, PricinaChybySouboru(fFile)));
}

void tFileStream::Sync() {
    // fsync covers only what the system has already received, so Qt's own buffer must be emptied
    // first.
    Flush();
    if (::fsync(fFile.handle()) != 0)
        throw tStreamError(QStringLiteral("Chyba zápisu souboru \"%1\": %2").arg(fName, PricinaSystemoveChyby(errno)));
}

// Gives no result; a caller that must know whether the data was written calls Flush or Sync before
// it.
void tFileStream::Close() { fFile.close(); }
