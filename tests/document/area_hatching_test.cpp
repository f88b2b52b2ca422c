// Area hatching and the used-hatchings file: the record's size and round
// trip, every older form at its gate (6043 angle, 4814 scale and old kinds,
// 4805 own colour, 5093 palette colour, 6010 coverage, 6172 backing), the
// comparison and merge of multi-selections, the newest-first list of at most
// 41 entries, and "Srafy.dat": byte-identical round trip, a foreign file read
// as an empty list, damaged files refused with an error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/area_hatching.h"
#include "document/used_hatchings.h"
#include "support/file_bytes.h"

namespace {

tSrafovaniVPudoryseObj Sample() {
    tSrafovaniVPudoryseObj h;
    h.Typ = tSrafovaniVPudoryseObj::kVzor;
    h.NazevSrafy = QStringLiteral("Dlažba ×");
    h.Cara = 3;
    h.UhelSrafDeg = 33.5;
    h.Meritko = 0.25;
    h.VlastniBarva = true;
    h.BarvaBgra = 0xFF123456u;
    h.Kryti = 0.75f;
    h.PodlozeniPouzit = true;
    h.PodlozeniVlastniBarva = true;
    h.PodlozeniBarvaBgra = 0x80ABCDEFu;
    h.PodlozeniKryti = 0.5f;
    return h;
}

// Reads one record as if it came from a file of the given version; 481 and 3 stand for code 4813.
// The scope has to exist before Get, which picks its gates by the loaded version. The caller
// checks that left is 0, since a gate on the wrong side would leave bytes over or run past the
// end.
tSrafovaniVPudoryseObj Read(uint16_t version, uint8_t sub, const QByteArray& bytes, int64_t* left) {
    tLoadedFileVersionScope scope(version, sub);
    tMemoryStream s(bytes);
    tSrafovaniVPudoryseObj h;
    h.Get(s);
    *left = s.BytesLeft();
    return h;
}

// Compares two hatchings by the bytes Put writes for them, so it covers just the stored fields.
// Hex text keeps a failure message readable.
void ExpectSame(const tSrafovaniVPudoryseObj& a, const tSrafovaniVPudoryseObj& b) {
    tMemoryStream sa, sb;
    a.Put(sa);
    b.Put(sb);
    EXPECT_EQ(sa.Data().toHex(), sb.Data().toHex());
}

}  // namespace

TEST(AreaHatching, RecordSizeAndRoundTrip) {
    const tSrafovaniVPudoryseObj h = Sample();
    tMemoryStream s;
    h.Put(s);
    const int n = h.NazevSrafy.size();
    // The terms follow the order of writing: kind, angle, scale, own-colour flag, colour, line,
    // name, coverage, then the backing's two flags, colour and coverage. The name takes a 4-byte
    // length and 2 bytes for each character, so the 8 characters here give 20 bytes and the whole
    // record 57.
    EXPECT_EQ(s.Size(), 1 + 8 + 8 + 1 + 4 + 1 + (4 + 2 * n) + 4 + 1 + 1 + 4 + 4);
    s.SetPosition(0);
    tSrafovaniVPudoryseObj r;
    r.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    ExpectSame(r, h);
}

// Below the gate at 4814 the record has no name or line. The old kind number is turned into a
// pattern name, 2 into "QUV2", and the scale is doubled, 0.5 into 1.0.
TEST(AreaHatching, Code4813OldKindBecomesNamedPattern) {
    tMemoryStream s;
    s.WriteByte(2);        // old kind 2
    s.WriteInt16(-30);     // whole degrees
    s.WriteDouble(0.5);    // old unit
    s.WriteBool(true);     // own colour
    s.WriteByte(9);        // palette byte
    int64_t left = -1;
    const tSrafovaniVPudoryseObj h = Read(481, 3, s.Data(), &left);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(h.Typ, tSrafovaniVPudoryseObj::kVzor);
    EXPECT_EQ(h.NazevSrafy, "QUV2");
    EXPECT_EQ(h.Meritko, 1.0);
    EXPECT_EQ(h.UhelSrafDeg, -30.0);
    EXPECT_TRUE(h.VlastniBarva);
    EXPECT_EQ(h.BarvaBgra, PaletaBgra[9]);
    EXPECT_EQ(h.Cara, 1);
    EXPECT_EQ(h.Kryti, 1.0f);
}

TEST(AreaHatching, OldKindsAndTheOwnColourGate) {
    // Each tuple holds the stored kind, the expected name and the expected new kind. Kinds 1 and 3
    // turn into named patterns, while 4 and 0 keep their number and get no name.
    for (const auto& [kind, name, typ] : {std::tuple{1, "QUV1", 1}, {3, "QUV3", 1}, {4, "", 4}, {0, "", 0}}) {
        tMemoryStream s;
        s.WriteByte(uint8_t(kind));
        s.WriteInt16(0);
        s.WriteDouble(1.0);
        int64_t left = -1;
        const tSrafovaniVPudoryseObj h = Read(480, 5, s.Data(), &left);  // 4805: no colour yet
        EXPECT_EQ(left, 0);
        EXPECT_EQ(h.Typ, typ);
        EXPECT_EQ(h.NazevSrafy, name);
        // The doubling of the old unit applies to all four kinds, also to those that end up
        // without a pattern name.
        EXPECT_EQ(h.Meritko, 2.0);
        EXPECT_FALSE(h.VlastniBarva);
    }
}

TEST(AreaHatching, GatesOfTheNewerFields) {
    // The flags say which form a record of that code has. The codes come in pairs around a gate,
    // the last one with the old form and the first with the new, so a gate moved by one step
    // fails.
    struct tCase {
        uint16_t version;
        uint8_t sub;
        bool int16Angle, paletteColour, coverage, backing;
    };
    const tCase cases[] = {
        {509, 2, true, true, false, false},   // 5092: one palette byte
        {509, 3, true, false, false, false},  // 5093: four colour bytes
        {601, 0, true, false, false, false},  // 6010: no coverage
        {601, 1, true, false, true, false},   // 6011
        {604, 2, true, false, true, false},   // 6042: Int16 angle
        {604, 3, false, false, true, false},  // 6043: Double angle
        {617, 2, false, false, true, false},  // 6172: no backing
        {617, 3, false, false, true, true},   // 6173
    };
    for (const tCase& c : cases) {
        tMemoryStream s;
        s.WriteByte(1);
        // The two angles differ on purpose: whole degrees cannot hold 45.25, so the value read
        // back shows which form was used.
        if (c.int16Angle)
            s.WriteInt16(45);
        else
            s.WriteDouble(45.25);
        s.WriteDouble(3.0);
        s.WriteBool(true);
        if (c.paletteColour)
            s.WriteByte(12);
        else
            s.WriteUInt32(0xFF010203u);
        s.WriteByte(5);
        WriteStringToStream(s, "ANSI31");
        if (c.coverage) s.WriteSingle(0.25f);
        if (c.backing) {
            s.WriteBool(true);
            // The backing's colour is stored even when its own-colour flag is false, and it must
            // still be read, or the coverage after it would be taken from the wrong bytes.
            s.WriteBool(false);
            s.WriteUInt32(0xFF0000FFu);
            s.WriteSingle(0.5f);
        }
        int64_t left = -1;
        const tSrafovaniVPudoryseObj h = Read(c.version, c.sub, s.Data(), &left);
        // Failures below are labelled with the code, for example 604 * 10 + 3 = 6043.
        SCOPED_TRACE(c.version * 10 + c.sub);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(h.UhelSrafDeg, c.int16Angle ? 45.0 : 45.25);
        EXPECT_EQ(h.Meritko, 3.0);
        EXPECT_EQ(h.BarvaBgra, c.paletteColour ? PaletaBgra[12] : 0xFF010203u);
        EXPECT_EQ(h.Cara, 5);
        EXPECT_EQ(h.NazevSrafy, "ANSI31");
        EXPECT_EQ(h.Kryti, c.coverage ? 0.25f : 1.0f);
        EXPECT_EQ(h.PodlozeniPouzit, c.backing);
        // Records without backing keep the defaults, opaque black and full coverage.
        EXPECT_EQ(h.PodlozeniBarvaBgra, c.backing ? 0xFF0000FFu : 0xFF000000u);
        EXPECT_EQ(h.PodlozeniKryti, c.backing ? 0.5f : 1.0f);
    }
}

TEST(AreaHatching, CompareAndSolidFills) {
    tSrafovaniVPudoryseObj a, b;
    // JeOdlisne answers true for different. Two hatchings of kind kZadne count as different
    // although their fields are equal, so an empty hatching never matches another one.
    EXPECT_TRUE(a.JeOdlisne(&b));  // two empty hatchings
    EXPECT_TRUE(a.JeOdlisne(nullptr));
    a.NastavPlneSrafovani();
    b.NastavPlneSrafovani();
    a.Kryti = 0.5f;
    // Coverage is compared with a tolerance: a difference of 0.000005 is ignored, one of 0.1 is
    // not.
    b.Kryti = 0.500005f;
    EXPECT_FALSE(a.JeOdlisne(&b));
    b.Kryti = 0.6f;
    EXPECT_TRUE(a.JeOdlisne(&b));

    tSrafovaniVPudoryseObj p = Sample(), q = Sample();
    EXPECT_FALSE(p.JeOdlisne(&q));
    // The angle has a much tighter tolerance than the coverage. A relative change of 1e-13, about
    // 3e-12 degrees here, is rounding noise, but 1e-9 degrees already counts as a difference.
    q.UhelSrafDeg = p.UhelSrafDeg * (1 + 1e-13);
    EXPECT_FALSE(p.JeOdlisne(&q));
    q.UhelSrafDeg = p.UhelSrafDeg + 1e-9;
    EXPECT_TRUE(p.JeOdlisne(&q));
    q = Sample();
    // Names are compared with regard to case, so the same name in capitals is another hatching.
    q.NazevSrafy = p.NazevSrafy.toUpper();
    EXPECT_TRUE(p.JeOdlisne(&q));
    q = Sample();
    q.PodlozeniPouzit = false;
    EXPECT_TRUE(p.JeOdlisne(&q));
    p.PodlozeniPouzit = false;
    p.PodlozeniKryti = 0.1f;  // not compared without backing
    EXPECT_FALSE(p.JeOdlisne(&q));
    q = Sample();
    p = Sample();
    p.VlastniBarva = q.VlastniBarva = false;
    p.BarvaBgra = 1;  // not compared without own colour
    EXPECT_FALSE(p.JeOdlisne(&q));

    tSrafovaniVPudoryseObj c;
    // The coverage is clamped to 0 to 1, so 1.7 becomes 1 and the -1 further down becomes 0. The
    // call also switches the kind to solid and turns the own colour on.
    c.NastavPlnouBarvu(0xFF00FF00u, 1.7f);
    EXPECT_EQ(c.Typ, tSrafovaniVPudoryseObj::kPlne);
    EXPECT_TRUE(c.VlastniBarva);
    EXPECT_EQ(c.Kryti, 1.0f);
    c.NastavPlnouBarvuRGB(0x11, 0x22, 0x33, -1.0f);
    EXPECT_EQ(c.BarvaBgra, 0xFF112233u);
    EXPECT_EQ(c.Kryti, 0.0f);
    // The line style made from a fill carries only its colour; width and line type get the
    // constants for an undetermined value.
    EXPECT_EQ(c.DejCaraBgra().BarvaBgra, 0xFF112233u);
    EXPECT_EQ(c.DejCaraBgra().Tloustka, kTloustkaNevim);
    EXPECT_EQ(c.DejCaraBgra().TypCary, kTypCaryNevim);
}

// Kombinuj compares its two arguments and copies from the second only the fields that differ. The
// rest of the target stays untouched, so shown keeps its own default coverage of 1 and not the
// 0.75 of the sample.
TEST(AreaHatching, CombineTakesTheFieldsThatDiffer) {
    const tSrafovaniVPudoryseObj first = Sample();
    tSrafovaniVPudoryseObj next = Sample();
    next.Meritko = 9.0;
    next.Kryti = first.Kryti + 1e-6f;  // within the tolerance: not taken
    next.NazevSrafy = "other";
    tSrafovaniVPudoryseObj shown;
    shown.Kombinuj(first, next);
    EXPECT_EQ(shown.Meritko, 9.0);
    EXPECT_EQ(shown.NazevSrafy, "other");
    EXPECT_EQ(shown.Kryti, 1.0f);
    EXPECT_EQ(shown.Typ, tSrafovaniVPudoryseObj::kZadne);  // equal kinds: left as it was
}

TEST(UsedHatchings, NewestFirstWithoutRepeatsAtMost41) {
    tPouziteSrafy l;
    tSrafovaniVPudoryseObj h = Sample();
    l.PridejPouziteSrafy(&h);
    // The same object is changed and passed again. Reaching a count of 2 relies on the list
    // holding its own copy of the values, not the pointer.
    h.Meritko = 2;
    l.PridejPouziteSrafy(&h);
    l.PridejPouziteSrafy(&h);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0)->Meritko, 2.0);
    l.PridejPouziteSrafy(nullptr);
    EXPECT_EQ(l.Count(), 2);
    // The 45 scales run from 10 to 54 and all differ. With the two earlier entries that makes 47,
    // of which the newest 41 stay, so the first is 54.
    for (int i = 0; i < 45; ++i) {
        h.Meritko = 10 + i;
        l.PridejPouziteSrafy(&h);
    }
    EXPECT_EQ(l.Count(), 41);
    EXPECT_EQ(l.GetItem(0)->Meritko, 54.0);
}

TEST(UsedHatchings, FileRoundTripsByteIdenticalAndKeepsABackup) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Srafy.dat");
    tPouziteSrafy l;
    tSrafovaniVPudoryseObj h = Sample();
    l.PridejPouziteSrafy(&h);
    h.NastavPlnouBarvu(0xFF00FF00u, 0.3f);
    l.PridejPouziteSrafy(&h);
    l.TryToWrite(file);
    const QByteArray bytes = ReadFileBytes(file);
    // The header is the letters "SSr", the byte 1A and the version as a little-endian word, 0x0274
    // = 628, followed by zeros.
    EXPECT_EQ(bytes.left(10).toHex(), "5353721a740200000000");

    tPouziteSrafy r;
    r.TryToRead(file);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.GetItem(0)->Typ, tSrafovaniVPudoryseObj::kPlne);
    // Writing over an existing file keeps the previous content as Srafy.bak. Both writes produce
    // the same bytes, so the backup can be compared with the first file.
    r.TryToWrite(file);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(ReadFileBytes(dir.filePath("Srafy.bak")), bytes);
    EXPECT_FALSE(QFile::exists(dir.filePath("Srafy.dat.~tmp")));
}

TEST(UsedHatchings, MissingForeignAndDamagedFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Srafy.dat");
    tPouziteSrafy l;
    tSrafovaniVPudoryseObj h = Sample();
    l.PridejPouziteSrafy(&h);

    l.TryToRead(dir.filePath("none.dat"));
    EXPECT_EQ(l.Count(), 0);

    // The cases are wrong letters, a file shorter than the header and a wrong byte after the
    // letters. The explicit length of 14 is needed because a plain literal would end at its first
    // zero byte.
    for (const QByteArray& foreign : {QByteArray("SBa\x1a\x74\x02\0\0\0\0\0\0\0\0", 14), QByteArray("SSr"),
                                      QByteArray("SSr!\x74\x02\0\0\0\0\0\0\0\0", 14)}) {
        ASSERT_TRUE(WriteFileBytes(file, foreign));
        // An entry is put in before each read, so a count of 0 proves that the read emptied the
        // list.
        l.PridejPouziteSrafy(&h);
        l.TryToRead(file);
        EXPECT_EQ(l.Count(), 0);
    }

    l.PridejPouziteSrafy(&h);
    l.TryToWrite(file);
    const QByteArray good = ReadFileBytes(file);
    // The record ends with a 4-byte coverage, so taking off 3 bytes cuts through the last field.
    ASSERT_TRUE(WriteFileBytes(file, good.left(good.size() - 3)));
    EXPECT_THROW(l.TryToRead(file), tStreamError);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);

    // A valid header is followed by a count of 0x7FFFFFFF and no records. The count has to be
    // refused with an error, and the list must end up empty.
    QByteArray hostile = good.left(10);
    hostile.append(QByteArray::fromHex("FFFFFF7F"));
    ASSERT_TRUE(WriteFileBytes(file, hostile));
    EXPECT_THROW(l.TryToRead(file), tStreamError);
    EXPECT_EQ(l.Count(), 0);
}

TEST(UsedHatchings, FailedWriteIsSilentAndLeavesNothingBehind) {
    QTemporaryDir dir;
    tPouziteSrafy l;
    l.TryToWrite(dir.filePath("missing-folder/Srafy.dat"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Code 4850 lies past the gate of the old kinds, so kind 1 and the scale are taken as they are,
// but the colour is still a palette byte and the angle whole degrees.
TEST(AreaHatching, NameOfFilesBefore4900IsEightBit) {
    tMemoryStream s;
    s.WriteByte(1);
    s.WriteInt16(0);
    s.WriteDouble(1.0);
    s.WriteBool(false);
    s.WriteByte(0);
    s.WriteByte(2);
    WriteAnsiStringToStream(s, QStringLiteral("Štěrk"));
    int64_t left = -1;
    const tSrafovaniVPudoryseObj h = Read(485, 0, s.Data(), &left);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(h.NazevSrafy, QStringLiteral("Štěrk"));
    EXPECT_EQ(h.Cara, 2);
}

namespace {

// Stands in for the real buffer with the members DashHatchSegment works with. It records each dash
// as "from-to" and each dot as one number, and checks that the pieces stay horizontal.
struct tFakeHatchBuffer {
    std::vector<double> fCarky;
    double fDelkaCarek = 0;
    double fAktOriginX = 0;
    QStringList fKusy;
    void PridejUseckuDoBufferu(double x1, double y1, double x2, double y2) {
        EXPECT_EQ(y1, y2);
        fKusy << QStringLiteral("%1-%2").arg(x1).arg(x2);
    }
    void PridejBodDoBufferu(double x, double y) { fKusy << QStringLiteral("%1").arg(x); }
};

QStringList Dashes(std::vector<double> carky, double L, double o, double x1, double x2) {
    tFakeHatchBuffer b;
    b.fCarky = std::move(carky);
    b.fDelkaCarek = L;
    b.fAktOriginX = o;
    DashHatchSegment(b, x1, 0, x2);
    return b.fKusy;
}

}  // namespace

TEST(AreaHatching, DashHatchSegmentCutsTheScanPiece) {
    // dash 2, gap 1, dot, gap 1: pattern length 4
    const std::vector<double> p = {2, -1, 0, -1};
    // Repeats start at 0, 4 and 8. The dash 0 to 2 is cut at the start to 1-2, and the dash 8 to
    // 10 at the end to 8-9, while the dots fall on 3 and 7.
    EXPECT_EQ(Dashes(p, 4, 0, 1, 9), (QStringList{"1-2", "3", "4-6", "7", "8-9"}));
    // origin shifts the pattern; a start left of the origin steps one pattern back
    EXPECT_EQ(Dashes(p, 4, 0.5, -3, 1), (QStringList{"-3--1.5", "-0.5", "0.5-1"}));
    // Without a usable pattern the piece is drawn whole. NaN needs its own case, as ordinary
    // comparisons with it are false and a check such as length <= 0 would let it through.
    EXPECT_EQ(Dashes({}, 4, 0, 1, 9), QStringList{"1-9"});
    EXPECT_EQ(Dashes(p, 0, 0, 1, 9), QStringList{"1-9"});
    EXPECT_EQ(Dashes(p, std::nan(""), 0, 1, 9), QStringList{"1-9"});
    // a pattern far too fine for the piece is drawn solid rather than hanging
    EXPECT_EQ(Dashes(p, 1e-12, 0, 0, 1000), QStringList{"0-1000"});
}
