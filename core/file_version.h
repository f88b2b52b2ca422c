#pragma once
// The version code of the file being read, and the 10-byte header that all of
// the program's own data files start with.
//
// Record readers decide which fields a file holds by comparing
// LoadedFileVersion() with their gates. The code of version v with
// sub-version s is v * 10 + s from version 330 on (330 with sub-version 0
// stays 330) and the raw v below 330, so gates below 330 compare raw old
// versions and gates from 3301 on compare codes. The value is per thread,
// since worker threads read files too; it holds the current code 6280
// whenever no file is being read.
#include <QByteArray>
#include <QString>
#include <cstdint>

class tStream;

/// The version and sub-version this program writes, and their code.
inline constexpr uint16_t kCurrentFileVersion = 628;
inline constexpr uint8_t kCurrentFileSubVersion = 0;
inline constexpr uint16_t kCurrentFileVersionCode = 6280;
/// Files below this code hold 8-bit Windows-1250 strings, from it on UTF-16.
inline constexpr uint16_t kFirstUnicodeStringVersionCode = 4900;

/// The code of version v with sub-version s by the rule above.
uint16_t FileVersionCode(uint16_t version, uint8_t subVersion);

/// The value behind LoadedFileVersion (set through SetLoadedFileVersion and
/// tLoadedFileVersionScope only). Inline: every gated field of a large file
/// asks for it.
extern thread_local constinit uint16_t LoadedFileVersionOfThread;

/// The version code of the file this thread is reading (6280 otherwise).
inline uint16_t LoadedFileVersion() { return LoadedFileVersionOfThread; }
void SetLoadedFileVersion(uint16_t version, uint8_t subVersion);
/// Back to the current code 6280.
void ResetLoadedFileVersion();
/// True for codes of files with 8-bit strings (below 4900).
inline bool IsAnsiStringVersion(uint16_t code) { return code < kFirstUnicodeStringVersionCode; }
/// IsAnsiStringVersion(LoadedFileVersion()): the flag for ReadStringFromStream.
inline bool LoadedFileHasAnsiStrings() { return IsAnsiStringVersion(LoadedFileVersion()); }

/// The fields whose stored form changed with the version, read in the form
/// of the file being read: a string (ANSI below 4900), and a colour stored
/// as BGRA (UInt32) from the code aBgraOd on and as the old palette byte
/// (ReadPaletteColorFromStream) before it.
QString ReadLoadedFileString(tStream& s);
uint32_t ReadLoadedFileColour(tStream& s, uint16_t aBgraOd);

/// The 10-byte header: three signature letters, 0x1A, UInt16 version,
/// Byte sub-version, three zero bytes.
struct tFileHeader {
    static constexpr int kSize = 10;
    QByteArray signature;  ///< the first three bytes as stored
    uint8_t marker = 0;    ///< byte 3, 0x1A in a file of the program
    uint16_t version = 0;
    uint8_t subVersion = 0;

    /// True when the first four bytes are the three letters and 0x1A.
    bool HasSignature(const char* letters) const;
    uint16_t VersionCode() const { return FileVersionCode(version, subVersion); }
};

/// Reads the 10 header bytes; throws tStreamError when fewer are left.
/// Bytes 7..9 are not looked at.
tFileHeader ReadFileHeader(tStream& s);
/// Writes the header of the current version 628, sub-version 0.
void WriteFileHeader(tStream& s, const char* letters);

/// Sets LoadedFileVersion for the body of one file and puts the previous
/// value back on every way out of the scope, exceptions included. The
/// previous value is 6280 unless reads are nested, and a nested read leaves
/// the outer file's gates intact.
class tLoadedFileVersionScope {
public:
    tLoadedFileVersionScope(uint16_t version, uint8_t subVersion);
    explicit tLoadedFileVersionScope(const tFileHeader& header);
    ~tLoadedFileVersionScope();
    tLoadedFileVersionScope(const tLoadedFileVersionScope&) = delete;
    tLoadedFileVersionScope& operator=(const tLoadedFileVersionScope&) = delete;

private:
    uint16_t fPrevious;
};
