// Version code rules (v * 10 + s from 330 on, 330/0 stays 330, raw below),
// the 4900 boundary of 8-bit strings, the 10-byte header's exact bytes, and
// that the scope puts the code back on every exit path, also per thread.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "core/file_version.h"
#include "core/old_format_readers.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

TEST(FileVersion, CodeRule) {
    struct Case {
        uint16_t version;
        uint8_t sub;
        uint16_t code;
    };
    const Case cases[] = {{628, 0, 6280}, {628, 1, 6281}, {330, 0, 330}, {330, 1, 3301},
                          {330, 5, 3305}, {329, 0, 329},  {329, 7, 329}, {265, 0, 265},
                          {490, 0, 4900}, {489, 9, 4899}, {65535, 255, 65535}};
    for (const Case& c : cases) {
        EXPECT_EQ(FileVersionCode(c.version, c.sub), c.code) << c.version << "/" << int(c.sub);
        SetLoadedFileVersion(c.version, c.sub);
        EXPECT_EQ(LoadedFileVersion(), c.code);
    }
    ResetLoadedFileVersion();
    EXPECT_EQ(LoadedFileVersion(), 6280);
}

TEST(FileVersion, AnsiStringsBelow4900) {
    EXPECT_TRUE(IsAnsiStringVersion(4899));
    EXPECT_FALSE(IsAnsiStringVersion(4900));
    EXPECT_TRUE(IsAnsiStringVersion(330));
    {
        tLoadedFileVersionScope scope(489, 9);
        EXPECT_TRUE(LoadedFileHasAnsiStrings());
        tMemoryStream s(QByteArray::fromHex("020000008A9A"));
        EXPECT_EQ(ReadStringFromStream(s, LoadedFileHasAnsiStrings()), QStringLiteral("Šš"));
    }
    EXPECT_FALSE(LoadedFileHasAnsiStrings());
}

// The fields whose form changed with the version are read in the loaded file's form.
TEST(FileVersion, StringsAndColoursAreReadInTheFormOfTheLoadedFile) {
    struct tPripad {
        uint16_t verze;
        uint8_t podverze;
        const char* data;  // hex: a string "Šš", then a colour whose BGRA form starts at code 5084
        uint32_t barva;
    };
    // ANSI and a palette byte; UTF-16 and still a palette byte ("no colour"); UTF-16 and BGRA from the gate on
    const tPripad pripady[] = {
        {489, 9, "020000008A9A07", PaletaBgra[7]},
        {508, 3, "0200000060016101FF", 0},
        {508, 4, "020000006001610178563412", 0x12345678u},
    };
    for (const tPripad& p : pripady) {
        tLoadedFileVersionScope scope(p.verze, p.podverze);
        tMemoryStream s(QByteArray::fromHex(p.data));
        EXPECT_EQ(ReadLoadedFileString(s), QString::fromUtf8("Šš")) << p.verze;
        EXPECT_EQ(ReadLoadedFileColour(s, 5084), p.barva) << p.verze;
        EXPECT_EQ(s.Position(), s.Size()) << p.verze;
    }
}

TEST(FileVersion, HeaderBytesAndSignature) {
    tMemoryStream s;
    WriteFileHeader(s, "SSr");
    EXPECT_EQ(s.Data(), QByteArray::fromHex("5353721A740200000000"));
    s.SetPosition(0);
    const tFileHeader h = ReadFileHeader(s);
    EXPECT_TRUE(h.HasSignature("SSr"));
    EXPECT_FALSE(h.HasSignature("PRJ"));
    EXPECT_EQ(h.version, 628);
    EXPECT_EQ(h.subVersion, 0);
    EXPECT_EQ(h.VersionCode(), 6280);
    EXPECT_EQ(s.Position(), 10);
}

TEST(FileVersion, HeaderReadsSubVersionFromByte6AloneAndChecksTheMarker) {
    tMemoryStream s(QByteArray::fromHex("50524A1A4A0105FFFFFF"));  // 330, sub 5, junk in the zero bytes
    const tFileHeader h = ReadFileHeader(s);
    EXPECT_TRUE(h.HasSignature("PRJ"));
    EXPECT_EQ(h.VersionCode(), 3305);
    tMemoryStream noMarker(QByteArray::fromHex("50524A00740200000000"));
    EXPECT_FALSE(ReadFileHeader(noMarker).HasSignature("PRJ"));
    tMemoryStream shortFile(QByteArray::fromHex("50524A1A74"));
    EXPECT_THROW(ReadFileHeader(shortFile), tStreamError);
}

TEST(FileVersion, ScopeResetsOnEveryExitPath) {
    tMemoryStream s(QByteArray::fromHex("50524A1A4A0101000000"));
    try {
        tLoadedFileVersionScope scope(ReadFileHeader(s));
        EXPECT_EQ(LoadedFileVersion(), 3301);
        ReadStringFromStream(s, false);  // nothing left: throws
        FAIL() << "expected a stream error";
    } catch (const tStreamError&) {
    }
    EXPECT_EQ(LoadedFileVersion(), 6280);
    {
        tLoadedFileVersionScope outer(400, 0);
        {
            tLoadedFileVersionScope inner(628, 3);
            EXPECT_EQ(LoadedFileVersion(), 6283);
        }
        EXPECT_EQ(LoadedFileVersion(), 4000);  // a nested read leaves the outer gates intact
    }
    EXPECT_EQ(LoadedFileVersion(), 6280);
}

TEST(FileVersion, EachThreadHasItsOwnCode) {
    tLoadedFileVersionScope scope(330, 2);
    uint16_t seenByWorker = 0;
    std::thread([&] { seenByWorker = LoadedFileVersion(); }).join();
    EXPECT_EQ(seenByWorker, 6280);
    EXPECT_EQ(LoadedFileVersion(), 3302);
}

TEST(OldFormatReaders, FieldsAndShortStrings) {
    tMemoryStream s(QByteArray::fromHex("FEFF" "FEFF" "FEFFFFFF" "07" "02" "00" "03" "9E6591" "03" "8A6162" "AABB"));
    EXPECT_EQ(ImportReadSmallInt(s), -2);
    EXPECT_EQ(ImportReadWord(s), 0xFFFE);
    EXPECT_EQ(ImportReadInt32(s), -2);
    EXPECT_EQ(ImportReadByte(s), 7);
    EXPECT_TRUE(ImportReadBoolean(s));
    EXPECT_EQ(ImportReadShortString(s, true), QString());  // length 0 consumes one byte
    EXPECT_EQ(s.Position(), 11);
    EXPECT_EQ(ImportReadShortString(s, true), QStringLiteral("Řež"));
    EXPECT_EQ(ImportReadShortString(s, false), QStringLiteral("Šab"));
    ImportSkip(s, -4);
    ImportSkip(s, 1);
    EXPECT_EQ(ImportReadByte(s), 0xBB);
    ImportSkip(s, 100);
    EXPECT_EQ(s.BytesLeft(), 0);
}

TEST(OldFormatReaders, TruncatedShortStringThrows) {
    tMemoryStream s(QByteArray::fromHex("FF4142"));
    EXPECT_THROW(ImportReadShortString(s, false), tStreamError);
}
