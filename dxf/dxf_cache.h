#pragma once
// The compact binary cache of a loaded drawing ("DIS" files): packed
// integers, 4-byte reals, the layer table, blocks, model space and the
// display settings. Every primitive checks the end of the data; counts are
// bounded by the bytes left.
#include <QString>
#include <memory>

#include "core/colour_conversions.h"
#include "dxf/dxf_transforms.h"
#include "dxf/group_codes.h"

class tStream;
class tDxfEntity;
class tDxfObject;
class tDxfZobrazeni;

/// The version code the writer puts into the header. From this version on
/// a cache may hold HATCH and MESH records with their whole content.
inline constexpr uint16_t DxfCacheVersion = 6280;

/// An entity code the cache reader has no class for.
class tDxfInternalReadUnknownEntity : public tDxfError {
public:
    using tDxfError::tDxfError;
};

/// Reads a cache from a stream into a document.
class tDxfInternalReader {
public:
    tDxfInternalReader(tStream& aVstup, tDxf* aDxf) : fVstup(aVstup), fDxf(aDxf) {}
    /// Nothing owned.
    virtual ~tDxfInternalReader() = default;

    /// 1 to 5 bytes: sign and magnitude in 6 + 7 + 7 ... bits.
    virtual int32_t ReadPackedInteger();
    /// One byte, non-zero is true.
    virtual bool ReadBoolean();
    /// One byte.
    virtual uint8_t ReadByte();
    /// A packed integer kept as 16 bits.
    virtual int16_t ReadSmallint();
    /// A packed integer.
    virtual int32_t ReadInteger();
    /// A real number.
    virtual double ReadNumber() = 0;
    /// Three real numbers.
    virtual tDxfVector ReadVector() = 0;
    /// Packed length and Windows-1250 bytes ("\U+XXXX" for other characters).
    virtual QString ReadString();
    /// Four bytes in BGRA order.
    virtual TAlphaColor ReadAlphaColor();
    /// A palette index; 255 is no colour.
    virtual TAlphaColor ReadBarva2AlphaColor();
    /// A packed entity code.
    virtual int32_t ReadEntityType() { return ReadPackedInteger(); }
    /// The 10-byte header; keeps the version code.
    virtual void ReadAndCheckFileSignature() = 0;

    /// An empty entity of the code, or nullptr.
    std::unique_ptr<tDxfEntity> CreateEntity(int32_t aCode, tDxfObject* aParent, tDxf* aDxf);
    /// A count of items of at least aMinBytes each, checked against the bytes left.
    int32_t ReadCount(int32_t aMinBytes);
    int64_t Remaining() const;
    /// Raises "Soubor neobsahuje očekávaná data".
    [[noreturn]] void Fail() const;

    tStream& fVstup;
    tDxf* fDxf;
    uint16_t fNacitanaVerze = 0;
    int16_t fMinuleCisloVrstvy = 0;

protected:
    void Cti(void* aCil, int64_t n);
};

/// The reader of caches with 4-byte reals.
class tSingleDxfInternalReader : public tDxfInternalReader {
public:
    using tDxfInternalReader::tDxfInternalReader;
    double ReadNumber() override;
    tDxfVector ReadVector() override;
    void ReadAndCheckFileSignature() override;
};

/// Writes a cache of a document into a stream.
class tDxfInternalWriter {
public:
    tDxfInternalWriter(tStream& aVystup, tDxf* aDxf) : fVystup(aVystup), fDxf(aDxf) {}
    /// Nothing owned.
    virtual ~tDxfInternalWriter() = default;
    virtual void WritePackedInteger(int32_t v);
    virtual void WriteBoolean(bool v);
    virtual void WriteByte(uint8_t v);
    virtual void WriteSmallint(int16_t v) { WritePackedInteger(v); }
    virtual void WriteInteger(int32_t v) { WritePackedInteger(v); }
    virtual void WriteNumber(double v) = 0;
    virtual void WriteVector(const tDxfVector& v) = 0;
    virtual void WriteString(const QString& v);
    virtual void WriteAlphaColor(TAlphaColor v);
    virtual void WriteEntityType(int32_t v) { WritePackedInteger(v); }
    virtual void WriteFileSignature() = 0;

    tStream& fVystup;
    tDxf* fDxf;
    int16_t fMinuleCisloVrstvy = 0;
};

/// The writer mirroring tSingleDxfInternalReader.
class tSingleDxfInternalWriter : public tDxfInternalWriter {
public:
    using tDxfInternalWriter::tDxfInternalWriter;
    void WriteNumber(double v) override;
    void WriteVector(const tDxfVector& v) override;
    /// "DIS", 0x1A, the current version code, four zero bytes.
    void WriteFileSignature() override;
};

/// The display settings record of a cache (gates on the cache's version code).
void DxfZobrazeniInternalRead(tDxfZobrazeni& z, tDxfInternalReader& r);
void DxfZobrazeniInternalWrite(const tDxfZobrazeni& z, tDxfInternalWriter& w);
