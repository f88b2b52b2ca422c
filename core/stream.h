#pragma once
// The seekable byte stream every binary file, clipboard payload and undo
// record of the program is written to and read from. Little-endian, no
// padding. Readers throw tStreamError when the stream ends early; counts
// read from a stream are checked against the bytes left before anything is
// allocated (ReadCount).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/errors.h"

/// A read past the end, a hostile count or a failing device.
class tStreamError : public tQuvError {
public:
    using tQuvError::tQuvError;
};

/// The typed little-endian readers over the ReadValue<T> of the reader
/// that derives from it: a stream, or the bytes of one record taken at once
/// (tBajtyZaznamu).
template <class tCtenar>
class tCteniHodnot {
public:
    uint8_t ReadByte() { return Ja().template ReadValue<uint8_t>(); }
    int8_t ReadInt8() { return Ja().template ReadValue<int8_t>(); }
    bool ReadBool() { return Ja().template ReadValue<uint8_t>() != 0; }
    int16_t ReadInt16() { return Ja().template ReadValue<int16_t>(); }
    uint16_t ReadUInt16() { return Ja().template ReadValue<uint16_t>(); }
    int32_t ReadInt32() { return Ja().template ReadValue<int32_t>(); }
    uint32_t ReadUInt32() { return Ja().template ReadValue<uint32_t>(); }
    int64_t ReadInt64() { return Ja().template ReadValue<int64_t>(); }
    float ReadSingle() { return Ja().template ReadValue<float>(); }
    double ReadDouble() { return Ja().template ReadValue<double>(); }

private:
    tCtenar& Ja() { return static_cast<tCtenar&>(*this); }
};

/// Abstract seekable byte stream with typed little-endian readers and writers.
class tStream : public tCteniHodnot<tStream> {
public:
    virtual ~tStream() = default;

    /// Reads up to n bytes, returns how many were read.
    virtual int64_t ReadSome(void* buffer, int64_t n) = 0;
    /// Writes n bytes or throws tStreamError.
    virtual void Write(const void* buffer, int64_t n) = 0;
    virtual int64_t Position() const = 0;
    /// Moves to an absolute position (0..Size()).
    virtual void SetPosition(int64_t position) = 0;
    virtual int64_t Size() const = 0;
    /// Another stream over the same bytes, at their start, that a second
    /// thread may read while this one is read (each keeps its own
    /// position); nil where the stream has none.
    virtual std::unique_ptr<tStream> DruhyCtenar() const { return nullptr; }

    int64_t BytesLeft() const;
    /// Reads exactly n bytes; throws the read-beyond-the-end error (ReadBeyondEndMessage)
    /// Streams over memory take an inline path without a virtual call.
    void Read(void* buffer, int64_t n) {
        if (fMem && n > 0 && n <= fMemSize - fMemPos) {
            std::memcpy(buffer, fMem + fMemPos, static_cast<size_t>(n));
            fMemPos += n;
            return;
        }
        ReadSlow(buffer, n);
    }
    /// Moves past the next n bytes when they are these bytes (true);
    /// otherwise (other bytes, fewer left) the position stays. Streams over
    /// memory take an inline path without a virtual call.
    bool PreskocShodne(const void* bytes, int64_t n) {
        if (fMem && n >= 0 && n <= fMemSize - fMemPos) {
            if (std::memcmp(fMem + fMemPos, bytes, static_cast<size_t>(n)) != 0) return false;
            fMemPos += n;
            return true;
        }
        return PreskocShodnePomalu(bytes, n);
    }
    /// The next n bytes where the stream holds them in memory, the position
    /// moved past them; nullptr (the position stays) where it does not (a
    /// stream over a device, the edge of a window, fewer bytes left).
    const char* BajtyVPameti(int64_t n) {
        if (!fMem || n < 0 || n > fMemSize - fMemPos) return nullptr;
        const char* b = fMem + fMemPos;
        fMemPos += n;
        return b;
    }
    /// Moves n bytes on from the current position (n may be negative); the
    /// position never passes the end.
    void Skip(int64_t n);
    /// Throws unless at least n bytes are left.
    void RequireBytes(int64_t n) const;
    /// Reads an Int32 count of items of itemSize bytes each; a negative count
    /// gives 0, a count whose items cannot fit in the bytes left throws.
    int32_t ReadCount(int64_t itemSize);

    QByteArray ReadBytes(int64_t n);

    void WriteByte(uint8_t v);
    void WriteInt8(int8_t v);
    void WriteBool(bool v);
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);
    void WriteBytes(const QByteArray& bytes);

    /// Reads a little-endian scalar of any arithmetic type.
    template <class T>
    T ReadValue() {
        T v;
        Read(&v, sizeof v);
        return v;  // the program runs on little-endian machines only
    }
    template <class T>
    void WriteValue(T v) {
        Write(&v, sizeof v);
    }

protected:
    /// Memory streams publish their bytes here for the inline read path.
    const char* fMem = nullptr;
    int64_t fMemSize = 0;
    int64_t fMemPos = 0;

private:
    void ReadSlow(void* buffer, int64_t n);
    bool PreskocShodnePomalu(const void* bytes, int64_t n);
};

/// The fixed fields of one record taken apart from its bytes in memory
/// (tStream::BajtyVPameti): the typed readers of tStream, each without a
/// bounds check or a call of its own.
class tBajtyZaznamu : public tCteniHodnot<tBajtyZaznamu> {
public:
    explicit tBajtyZaznamu(const char* aBajty) : fP(aBajty) {}
    template <class T>
    T ReadValue() {
        T v;
        std::memcpy(&v, fP, sizeof v);
        fP += sizeof v;
        return v;
    }
    const char* Pozice() const { return fP; }

private:
    const char* fP;
};

/// Reads a run of n bytes of fixed fields with aCti, a reader of its
/// fields from either a tStream or a tBajtyZaznamu (a generic lambda: the
/// same code, the same checks where each value is read): from the bytes in
/// memory at once where the stream holds all n there, field by field from
/// the stream otherwise, which then throws where the bytes end.
template <class F>
void CtiPevnaPole(tStream& s, int64_t n, F&& aCti) {
    if (const char* b = s.BajtyVPameti(n)) {
        tBajtyZaznamu r(b);
        aCti(r);
        Q_ASSERT(r.Pozice() == b + n);  // the fields fill the run exactly
        return;
    }
    aCti(s);
}

/// A stream over memory; the buffer grows as it is written.
class tMemoryStream final : public tStream {
public:
    tMemoryStream() { Publish(); }
    explicit tMemoryStream(QByteArray data) : fData(std::move(data)), fLen(fData.size()) { Publish(); }
    tMemoryStream(const tMemoryStream&) = delete;
    tMemoryStream& operator=(const tMemoryStream&) = delete;

    int64_t ReadSome(void* buffer, int64_t n) override;
    void Write(const void* buffer, int64_t n) override;
    int64_t Position() const override { return fMemPos; }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return fLen; }

    /// The bytes written so far.
    const QByteArray& Data() const;
    void Clear();

private:
    void Publish() {
        fMem = fData.constData();
        fMemSize = fLen;
    }
    // The buffer runs ahead of the data while writing; Data() trims it.
    mutable QByteArray fData;
    int64_t fLen = 0;
};

/// A stream over a file on disk.
class tFileStream final : public tStream {
public:
    enum class tMode { Read, Create, ReadWrite };
    /// Opens the file; throws tStreamError with the file name when it cannot.
    tFileStream(const QString& fileName, tMode mode);

    int64_t ReadSome(void* buffer, int64_t n) override;
    void Write(const void* buffer, int64_t n) override;
    int64_t Position() const override { return fFile.pos(); }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return fFile.size(); }

    /// Flushes to the device; throws on failure.
    void Flush();
    /// Flushes and waits until the data is on the disk; throws on failure.
    void Sync();
    void Close();
    const QString& FileName() const { return fName; }

private:
    QFile fFile;
    QString fName;
};
