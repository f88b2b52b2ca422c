// Used colours: adding moves a colour to the front without duplicates and
// keeps at most 21; "Barvy.dat" has the exact byte layout and round-trips
// byte for byte; a foreign, missing, truncated or hostile file never gives
// more than what is there, and the version code is reset after every read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/used_colours.h"

namespace {

// Tests the colour list in memory and through its file. The file tests build their bytes by hand
// with Header and Int32Bytes, so reader and writer cannot drift away from the layout together. A
// file is a 10-byte header (three letters, 0x1A, the version with its low byte first, the
// sub-version, three zeros), a 32-bit count and 32-bit colours from the front of the list; version
// 628 becomes the bytes 74 02. Each file test has its own temporary folder, but the loaded version
// lives outside the list, so a read must not leave it changed.
QByteArray Header(const char* letters, uint16_t version = 628, uint8_t sub = 0) {
    QByteArray h(letters, 3);
    h.append('\x1A');
    h.append(char(version & 0xFF)).append(char(version >> 8)).append(char(sub));
    h.append(3, '\0');
    return h;
}

// The low byte comes first whatever the machine's own order, so 0x80102030 becomes 30 20 10 80.
QByteArray Int32Bytes(uint32_t v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i)));
    return b;
}

class UsedColoursFile : public testing::Test {
protected:
    QString Path(const QString& name = QStringLiteral("Barvy.dat")) const { return dir.filePath(name); }
    // The file is closed when f goes out of scope, so the bytes are on disk before a list reads
    // them. A failed assertion leaves only this method, not the test.
    void WriteRaw(const QByteArray& bytes) const {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // expected bytes.
    QByteArray ReadRaw(const QString& name = QStringLiteral("Barvy.dat")) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

}  // namespace

TEST(UsedColours, AddingMovesToTheFrontAndKeepsEachColourOnce) {
    tPouziteBarvy list;
    for (uint32_t c = 1; c <= 8; ++c) list.PridejBarvu(TAlphaColor(0xFF000000u | c));
    ASSERT_EQ(list.Dej(5), 0xFF000003u);
    // The newest colour stands first, so 3 was at position 5 behind 8, 7, 6, 5 and 4. Adding it
    // again moves it to 0 and 8 to 1, while 1 stays last at 7.
    list.PridejBarvu(TAlphaColor(0xFF000003u));
    EXPECT_EQ(list.Count(), 8);
    EXPECT_EQ(list.Dej(0), 0xFF000003u);
    EXPECT_EQ(list.Dej(1), 0xFF000008u);
    EXPECT_EQ(list.NajdiBarvu(0xFF000003u), 0);
    EXPECT_EQ(list.NajdiBarvu(0xFF000001u), 7);
    EXPECT_EQ(list.NajdiBarvu(0x12345678u), -1);
    // An index outside the list gives 0, which is also a colour that can be stored, so only Count
    // tells the two apart.
    EXPECT_EQ(list.Dej(-1), 0u);
    EXPECT_EQ(list.Dej(8), 0u);
}

TEST(UsedColours, KeepsAtMost21) {
    tPouziteBarvy list;
    for (uint32_t c = 1; c <= 22; ++c) list.PridejBarvu(TAlphaColor(c));
    EXPECT_EQ(list.Count(), 21);
    // Of 22 colours the oldest, 1, falls out, which leaves 2 at the last position, 20.
    EXPECT_EQ(list.Dej(0), 22u);
    EXPECT_EQ(list.Dej(20), 2u);
    EXPECT_EQ(list.NajdiBarvu(1), -1);
}

TEST(UsedColours, PaletteIndexAndWindowColourForms) {
    tPouziteBarvy list;
    // The cast selects the overload for a palette index. Index 255 becomes colour 0, so adding
    // TAlphaColor(0) next finds it already there and the count stays 1.
    list.PridejBarvu(uint8_t(255));
    list.PridejBarvu(TAlphaColor(0));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Dej(0), 0u);
    list.PridejBarvu(uint8_t(12));
    EXPECT_EQ(list.Dej(0), 0xFFFF0000u);
    list.PridejBarvu(RGBColor(0x11, 0x22, 0x33));
    EXPECT_EQ(list.Dej(0), 0xFF112233u);
    list.PridejBarvu(clWindow);
    // The window colour depends on the system, so the expected value is worked out at run time.
    EXPECT_EQ(list.Dej(0), ColorToBgra(ColorToRGB(clWindow)));
}

TEST_F(UsedColoursFile, WritesTheExactLayoutAndRoundTripsByteForByte) {
    tPouziteBarvy list;
    // The colours are added in the reverse of the order in which the file must hold them.
    list.PridejBarvu(TAlphaColor(0x80102030u));
    list.PridejBarvu(TAlphaColor(0));
    list.PridejBarvu(TAlphaColor(0xFFFF0000u));
    list.TryToWrite(Path());
    const QByteArray expected = Header("SBa") + Int32Bytes(3) + Int32Bytes(0xFFFF0000u) + Int32Bytes(0) +
                                Int32Bytes(0x80102030u);
    ASSERT_EQ(ReadRaw(), expected);

    tPouziteBarvy loaded;
    loaded.TryToRead(Path());
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.Dej(0), 0xFFFF0000u);
    EXPECT_EQ(loaded.Dej(1), 0u);
    EXPECT_EQ(loaded.Dej(2), 0x80102030u);
    loaded.TryToWrite(Path(QStringLiteral("again.dat")));
    EXPECT_EQ(ReadRaw(QStringLiteral("again.dat")), expected);
    // The first file was replaced by the second write, its predecessor kept.
    loaded.PridejBarvu(TAlphaColor(7));
    loaded.TryToWrite(Path());
    EXPECT_EQ(ReadRaw(QStringLiteral("Barvy.bak")), expected);
}

TEST_F(UsedColoursFile, OlderVersionLoadsAsStoredCutTo21AndResetsTheVersion) {
    QByteArray bytes = Header("SBa", 500, 3) + Int32Bytes(30);
    // Even positions hold their own index and odd ones hold 5. Loading must neither merge nor
    // reorder them as PridejBarvu would, so position 20, the last one kept, still holds 20.
    for (uint32_t i = 0; i < 30; ++i) bytes += Int32Bytes(i % 2 ? 5u : i);  // duplicates stay
    WriteRaw(bytes);
    tPouziteBarvy list;
    list.TryToRead(Path());
    EXPECT_EQ(list.Count(), 21);
    EXPECT_EQ(list.Dej(1), 5u);
    EXPECT_EQ(list.Dej(3), 5u);
    EXPECT_EQ(list.Dej(20), 20u);
    // The value that goes with version 628 and sub-version 0; the 500 and 3 of this file must not
    // linger.
    EXPECT_EQ(LoadedFileVersion(), 6280);
}

TEST_F(UsedColoursFile, ForeignSignatureLoadsEmptyAndIsOverwritten) {
    // Apart from its letters the file is well formed, so the signature alone makes it foreign.
    const QByteArray foreign = Header("SSr") + Int32Bytes(1) + Int32Bytes(0xFF00FF00u);
    WriteRaw(foreign);
    tPouziteBarvy list;
    // A colour already in the list shows that reading replaces the contents even when nothing is
    // loaded.
    list.PridejBarvu(TAlphaColor(9));
    list.TryToRead(Path());
    EXPECT_EQ(list.Count(), 0);
    list.PridejBarvu(TAlphaColor(0xFF0000FFu));
    list.TryToWrite(Path());
    EXPECT_EQ(ReadRaw(), Header("SBa") + Int32Bytes(1) + Int32Bytes(0xFF0000FFu));
    // The foreign file is not lost when it is overwritten, but kept as the backup.
    EXPECT_EQ(ReadRaw(QStringLiteral("Barvy.bak")), foreign);
}

TEST_F(UsedColoursFile, MissingFileLoadsEmpty) {
    tPouziteBarvy list;
    list.PridejBarvu(TAlphaColor(9));
    list.TryToRead(Path(QStringLiteral("none.dat")));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(UsedColoursFile, TruncatedOrHostileCountsKeepWhatIsThere) {
    struct tCase {
        uint32_t count;
        int stored;
        int expected;
    };
    // A count of 5 with 2 colours stored gives 2, and the largest signed value gives the 3 that
    // exist. 0x80000000 is negative as a signed number and loads nothing, and a count of 0 leaves
    // the stored colours unread.
    const tCase cases[] = {{5, 2, 2}, {0x7FFFFFFFu, 3, 3}, {0x80000000u, 3, 0}, {0, 3, 0}};
    for (const tCase& c : cases) {
        QByteArray bytes = Header("SBa") + Int32Bytes(c.count);
        for (int i = 0; i < c.stored; ++i) bytes += Int32Bytes(uint32_t(100 + i));
        bytes += QByteArray("\x01\x02", 2);  // half a colour at the end
        WriteRaw(bytes);
        tPouziteBarvy list;
        list.TryToRead(Path());
        EXPECT_EQ(list.Count(), c.expected) << std::hex << c.count;
        if (c.expected > 0) {
            // The colours run up from 100, so with 2 kept the last one is 101.
            EXPECT_EQ(list.Dej(c.expected - 1), uint32_t(100 + c.expected - 1));
        }
    }
}

TEST_F(UsedColoursFile, ReadErrorsReachTheCallerAndTheVersionIsReset) {
    // The header is complete and names version 400, but the count has two of its four bytes.
    // Missing colours are tolerated, a missing count is not, and the version must be reset on this
    // path too.
    WriteRaw(Header("SBa", 400, 1) + QByteArray("\x01\x00", 2));  // count cut off
    tPouziteBarvy list;
    EXPECT_THROW(list.TryToRead(Path()), tStreamError);
    EXPECT_EQ(LoadedFileVersion(), 6280);
    WriteRaw(QByteArray("SBa", 3));  // shorter than the header
    EXPECT_THROW(list.TryToRead(Path()), tStreamError);
}

TEST_F(UsedColoursFile, WriteErrorsAreSwallowed) {
    tPouziteBarvy list;
    list.PridejBarvu(TAlphaColor(1));
    // Unlike reading, writing into a folder that does not exist must not throw.
    EXPECT_NO_THROW(list.TryToWrite(dir.filePath(QStringLiteral("no/such/folder/Barvy.dat"))));
}
