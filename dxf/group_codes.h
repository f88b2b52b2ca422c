#pragma once
// Group-code/value pairs of DXF files: the readers of ASCII and binary files,
// which deliver one pair at a time straight from the file's bytes in memory,
// and the writer of ASCII files.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/errors.h"

class tDxf;
class tDxfObject;
class tStream;
class tDxfEntity;
class tDxfLayer;

/// The DXF versions in order; comparisons use the order.
enum class tDxfVersion : uint8_t {
    DxfR09, DxfR10, DxfR12, DxfR13, DxfR14, Dxf2000, Dxf2004, Dxf2007, Dxf2010, Dxf2013, Dxf2018
};

/// A failure of DXF reading or writing, with its Czech text.
class tDxfError : public tQuvError {
public:
    using tQuvError::tQuvError;
};

/// How the value of a group code is stored.
enum class tDxfValueKind : uint8_t { String, Double, Int16, Int32, Int64, Boolean, Bytes, One };
tDxfValueKind DxfValueKind(int32_t aGroupCode);

/// The first 22 bytes of a binary DXF file.
inline constexpr char DxfBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
inline constexpr int DxfBinarySentinelLength = 22;

/// One reader per file: delivers the pairs of the file one at a time.
/// Strings stay bytes of the file until a consumer asks for text.
class tDxfReader {
public:
    /// Opens the file and maps it into memory. Files of 2 GiB or more are refused.
    tDxfReader(const QString& aSoubor, tDxf* aParentDXF);
    /// Reads from bytes the caller keeps alive (fuzzing, tests).
    tDxfReader(const char* aData, int64_t aSize, tDxf* aParentDXF);
    /// Releases the mapping and the file.
    virtual ~tDxfReader();
    tDxfReader(const tDxfReader&) = delete;
    tDxfReader& operator=(const tDxfReader&) = delete;

    int16_t GroupCode() const { return fGroupCode; }
    bool Eof() const { return fEof; }
    tDxfValueKind Kind() const { return fKind; }

    /// Advances to the next pair.
    virtual void ReadNextValue() = 0;
    /// Line number of the current position (0 where lines do not apply).
    virtual int32_t GetCurrentLine() const { return 0; }
    /// The next ReadNextValue delivers the current pair once more.
    void Back() { fNemusiCist = true; }

    /// Byte offset of the read position from the start of the file.
    int64_t Position() const { return fPtr - fStart; }
    /// Bytes not read yet: the bound of every count read from the file.
    int64_t Remaining() const { return fEnd - fPtr; }
    /// The raw bytes of a string value (empty for numbers).
    std::string_view RawValue() const { return {fStr, size_t(fStrLen)}; }
    /// The string value equals the ASCII text exactly.
    bool ValueIs(std::string_view s) const { return fKind == tDxfValueKind::String && RawValue() == s; }
    /// The value as text, decoded by the document's encoding.
    QString ValueAsString() const;
    double ValueAsDouble() const;
    int32_t ValueAsInteger() const;
    int64_t ValueAsInt64() const;
    bool ValueAsBoolean() const;
    /// The text of a number value was a number (always so in binary files).
    bool ValueIsNumber() const { return fCisloOk; }
    /// Leading hexadecimal digits of the text (after blanks); 0 for none.
    uint64_t ValueAsHandle() const;
    /// The value as the count of the items that follow it in the file: never
    /// below 0, nor above what the bytes left could hold.
    int32_t ValueAsCount() const { return int32_t(std::clamp<int64_t>(ValueAsInteger(), 0, Remaining() / 4 + 1)); }

    /// Decodes bytes of the file by the document's encoding.
    QString Decode(std::string_view bytes) const;

    /// The entity named by the current group-0 value, or nullptr (unknown
    /// names are noted in UnknownEntities).
    std::unique_ptr<tDxfEntity> CreateEntity(tDxfObject* aParent);
    void AddUnknownEntity(const QString& aName) { fUnknown.insert(aName); }
    /// Sorted, each name once.
    QStringList UnknownEntities() const;

    /// Reads the pairs of one object after its group 0 into its ProcessValue;
    /// after a group 101 nothing more is passed on. Stops at the next group 0,
    /// which is delivered again by the next read.
    void ReadWholeObject(tDxfObject& aObject);

    /// The layer of the document named by the raw bytes, created when missing
    /// (looked up once per distinct name).
    tDxfLayer* LayerByRawName(std::string_view aName);

    tDxf* Dxf;

protected:
    void SetEndOfData();
    /// The start of every ReadNextValue: true when no pair is to be read (a
    /// pair put back is delivered again; past the end comes the end marker).
    bool NicNovehoKeCteni();

    const char* fStart = nullptr;
    const char* fPtr = nullptr;
    const char* fEnd = nullptr;
    bool fNemusiCist = false;
    bool fEof = false;

    int16_t fGroupCode = 0;
    tDxfValueKind fKind = tDxfValueKind::One;
    const char* fStr = "";
    int32_t fStrLen = 0;
    double fDouble = 0;
    int64_t fInt = 0;
    bool fCisloOk = true;

private:
    struct tHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unique_ptr<QFile> fFile;
    QByteArray fKopie;
    std::set<QString> fUnknown;
    std::unordered_map<std::string, tDxfLayer*, tHash, std::equal_to<>> fVrstvy;
};

/// The element i of an array filled item by item while reading, or nullptr
/// when i lies outside it (values beyond an announced count are dropped).
template <class T>
T* DxfItemAt(std::vector<T>& aPole, int32_t i) {
    return i >= 0 && i < int32_t(aPole.size()) ? &aPole[size_t(i)] : nullptr;
}

/// The element i of an array the file announced aCount items for, or nullptr
/// when i lies outside them. The array grows to the item only when the file
/// reaches it: a count is bounded by the bytes left in the whole file, and
/// arrays made at their counts took memory for the rest of the file in every
/// entity of a few bytes that announced a huge count.
template <class T, class... tVypln>
T* DxfAnnouncedItem(std::vector<T>& aPole, int32_t i, int32_t aCount, const tVypln&... aFill) {
    if (i < 0 || i >= aCount) return nullptr;
    if (size_t(i) >= aPole.size()) aPole.resize(size_t(i) + 1, aFill...);
    return &aPole[size_t(i)];
}

/// At the end of an object aBytes long: an array that got fewer items than
/// announced is filled up to its count, as long as the object could have
/// held that many (the bound of ValueAsCount, by the object's own bytes).
template <class T, class... tVypln>
void DxfFillAnnounced(std::vector<T>& aPole, int64_t aCount, int64_t aBytes, const tVypln&... aFill) {
    if (aCount > int64_t(aPole.size()) && aCount <= aBytes / 4 + 1) aPole.resize(size_t(aCount), aFill...);
}

/// The reader of ASCII DXF files.
class tDxfAsciiReader : public tDxfReader {
public:
    using tDxfReader::tDxfReader;
    /// Group-code line (trimmed, an integer) and value line (as it stands).
    void ReadNextValue() override;
    int32_t GetCurrentLine() const override { return fCurrentLine; }

private:
    bool CtiRadek(const char*& s, int32_t& n, std::string& scratch);
    int32_t fCurrentLine = 0;
    std::string fScratchKod, fScratchHodnota;
};

/// The reader of binary DXF files (after the 22-byte sentinel).
class tDxfBinaryReader : public tDxfReader {
public:
    tDxfBinaryReader(const QString& aSoubor, tDxf* aParentDXF);
    tDxfBinaryReader(const char* aData, int64_t aSize, tDxf* aParentDXF);
    void ReadNextValue() override;
    /// Group codes are two bytes wide.
    bool Groupcode2B = false;

private:
    void Zacni();
};

/// One writer per file written.
class tDxfWriter {
public:
    tDxfWriter(tDxf* aParentDXF, tDxfVersion aDxfVersion) : Dxf(aParentDXF), fDxfVersion(aDxfVersion) {}
    /// Nothing: the output is finished by its owner.
    virtual ~tDxfWriter() = default;
    tDxfWriter(const tDxfWriter&) = delete;
    tDxfWriter& operator=(const tDxfWriter&) = delete;

    tDxfVersion DxfVersion() const { return fDxfVersion; }
    tDxf* Dxf;

    /// One pair with a whole number.
    virtual void WriteInteger(int16_t GroupCode, int32_t Value) = 0;
    /// One pair with a real number.
    virtual void WriteDouble(int16_t GroupCode, double Value) = 0;
    /// One pair with a text.
    virtual void WriteString(int16_t GroupCode, const QString& Value) = 0;
    /// Upper-case hexadecimal, for versions later than R12 only.
    virtual void TryWriteHandle(int16_t GroupCode, uint64_t Value);
    /// Group 100, for versions later than R12 only.
    virtual void TryWriteSubclassMarker(const char* Value);
    /// Group 100, for 2004 and later only.
    virtual void TryWriteSubclassMarker_2004(const char* Value);

    void Kod_Section() { WriteString(0, QStringLiteral("SECTION")); }
    void Kod_EndSec() { WriteString(0, QStringLiteral("ENDSEC")); }

protected:
    tDxfVersion fDxfVersion;
};

/// Writes ASCII DXF into memory; Finish puts the file in place. Given a
/// stream, it writes there by pieces instead (Vyprazdni the rest at the
/// end): a large drawing's text is never held whole.
class tAsciiDxfWriter : public tDxfWriter {
public:
    tAsciiDxfWriter(const QString& aSoubor, tDxf* aParentDXF, tDxfVersion aDxfVersion);
    tAsciiDxfWriter(tStream& aCil, tDxf* aParentDXF, tDxfVersion aDxfVersion);
    void WriteInteger(int16_t GroupCode, int32_t Value) override;
    void WriteDouble(int16_t GroupCode, double Value) override;
    void WriteString(int16_t GroupCode, const QString& Value) override;
    /// Writes the file (atomically: the previous file stays until the new one is complete).
    void Finish();
    QByteArray Bytes() const { return QByteArray(fData.data(), qsizetype(fData.size())); }
    /// Writes what is left to the stream (with one).
    void Vyprazdni();

    /// The real-number text of a value (15 significant digits, "." always).
    static void FormatDouble(double v, std::string& out);
    /// The 8-bit form of a text: Windows-1250 with "\U+XXXX" for characters
    /// the code page lacks, or UTF-8 when aUtf8.
    static QByteArray EncodeText(const QString& aText, bool aUtf8);

private:
    void Kod(int16_t GroupCode);
    /// The text of FormatDouble into b (64 bytes); returns its end.
    static char* FormatujDouble(double v, char* b);
    /// After each pair: a full piece goes to the stream.
    void Dopsano() {
        if (fCil && fData.size() >= kKus) Vyprazdni();
    }
    static constexpr size_t kKus = size_t(1) << 20;
    QString fSoubor;
    tStream* fCil = nullptr;
    // a standard string: its append is a plain copy, where a byte array's
    // handles the general insert and costs a tenth of a large export
    std::string fData;
};
