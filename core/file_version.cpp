/*
 * Keeps a version code per thread that tells field readers which stored form to expect, and reads
 * and writes the header that code comes from. ReadFileHeader takes the ten bytes as they are, so
 * the signature test is a separate step for the caller. A tLoadedFileVersionScope made from the
 * header then sets the code, and the string and colour readers choose their form by it until the
 * scope ends.
 */
#include "core/file_version.h"

#include <QtGlobal>
#include <cstring>

#include "core/stream.h"
#include "core/stream_primitives.h"

thread_local constinit uint16_t LoadedFileVersionOfThread = kCurrentFileVersionCode;

uint16_t FileVersionCode(uint16_t version, uint8_t subVersion) {
    // The sub-version is dropped below 330: version 329 with sub-version 5 gives 329, while 330
    // with 1 gives 3301.
    if (version < 330 || (version == 330 && subVersion == 0)) return version;
    // Version 6553 and up would not fit; no file of the program carries one,
    // and a foreign file's nonsense must not wrap around to a small code.
    const uint32_t code = uint32_t(version) * 10 + subVersion;
    return code > 0xFFFF ? uint16_t(0xFFFF) : uint16_t(code);
}

void SetLoadedFileVersion(uint16_t version, uint8_t subVersion) {
    LoadedFileVersionOfThread = FileVersionCode(version, subVersion);
}

void ResetLoadedFileVersion() { SetLoadedFileVersion(kCurrentFileVersion, kCurrentFileSubVersion); }

bool tFileHeader::HasSignature(const char* letters) const {
    return signature.size() == 3 && std::strlen(letters) == 3 && std::memcmp(signature.constData(), letters, 3) == 0 &&
           marker == 0x1A;
}

tFileHeader ReadFileHeader(tStream& s) {
    uint8_t raw[tFileHeader::kSize];
    s.Read(raw, sizeof raw);
    tFileHeader h;
    h.signature = QByteArray(reinterpret_cast<const char*>(raw), 3);
    h.marker = raw[3];
    // Built low byte first whatever the host's byte order: 0x74, 0x02 gives 628.
    h.version = uint16_t(raw[4] | (raw[5] << 8));
    h.subVersion = raw[6];
    return h;
}

void WriteFileHeader(tStream& s, const char* letters) {
    Q_ASSERT(std::strlen(letters) == 3);
    uint8_t raw[tFileHeader::kSize] = {};
    std::memcpy(raw, letters, 3);
    raw[3] = 0x1A;
    raw[4] = uint8_t(kCurrentFileVersion & 0xFF);
    raw[5] = uint8_t(kCurrentFileVersion >> 8);
    raw[6] = kCurrentFileSubVersion;
    s.Write(raw, sizeof raw);
}

tLoadedFileVersionScope::tLoadedFileVersionScope(uint16_t version, uint8_t subVersion)
    : fPrevious(LoadedFileVersion()) {
    SetLoadedFileVersion(version, subVersion);
}

tLoadedFileVersionScope::tLoadedFileVersionScope(const tFileHeader& header)
    : tLoadedFileVersionScope(header.version, header.subVersion) {}

// fPrevious is already a code, so it goes back directly; SetLoadedFileVersion would turn 6280 into
// 62800.
tLoadedFileVersionScope::~tLoadedFileVersionScope() { LoadedFileVersionOfThread = fPrevious; }

QString ReadLoadedFileString(tStream& s) { return ReadStringFromStream(s, LoadedFileHasAnsiStrings()); }

uint32_t ReadLoadedFileColour(tStream& s, uint16_t aBgraOd) {
    return LoadedFileVersion() >= aBgraOd ? s.ReadUInt32() : ReadPaletteColorFromStream(s);
}
