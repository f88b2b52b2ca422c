// Reading and writing of group-code/value pairs, ASCII and binary.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "dxf/dxf_document.h"
#include "dxf/dxf_texts.h"
#include "dxf/group_codes.h"
#include "support/locale_guard.h"

namespace {

// One pair with its value as text, whatever type the group code implies. The defaulted comparison
// lets whole vectors of pairs be compared in one check.
struct tPar {
    int kod;
    QString hodnota;
    bool operator==(const tPar&) const = default;
};

// Reads pairs until the data ends. The bound of 1000 stops the loop if a reader never reports the
// end, so longer data would be cut off.
std::vector<tPar> VsechnyPary(tDxfReader& r) {
    std::vector<tPar> v;
    for (int i = 0; i < 1000; ++i) {
        r.ReadNextValue();
        // The end shows in two ways. Code 10000 means no further pair was there, so nothing is
        // stored; any other code with `Eof` set is a real last pair, such as 0/EOF, and is kept
        // before leaving.
        if (r.Eof() && r.GroupCode() == 10000) break;
        v.push_back({r.GroupCode(), r.ValueAsString()});
        if (r.Eof()) break;
    }
    return v;
}

std::vector<tPar> Ascii(const std::string& s) {
    tDxf d;
    tDxfAsciiReader r(s.data(), int64_t(s.size()), &d);
    return VsechnyPary(r);
}

}  // namespace

// The group code "  2" also shows that blanks before a code are accepted.
TEST(DxfAsciiReader, LineEndsOfEveryKindReadTheSamePairs) {
    const std::vector<tPar> ocekavane = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "EOF"}};
    for (const char* konec : {"\n", "\r", "\r\n"}) {
        std::string s;
        for (const char* radek : {"0", "SECTION", "  2", "ENTITIES", "0", "EOF"}) s += std::string(radek) + konec;
        EXPECT_EQ(Ascii(s), ocekavane) << "line end " << int(konec[0]);
    }
}

TEST(DxfAsciiReader, EndOfDataCases) {
    struct tPripad {
        const char* nazev;
        std::string data;
        std::vector<tPar> pary;
    };
    // In the first case the code 1 is complete but its value "B" has no line end, so the whole
    // pair is dropped. In the second, Ctrl-Z cuts the line "c" short in the same way, leaving only
    // the pair before it. In the third, "EOF " counts as an ordinary value, and only the exact
    // word stops the reading before 1/y.
    const tPripad pripady[] = {
        {"last line without break is not delivered", std::string("0\nA\n1\nB"), {{0, "A"}}},
        {"tab dropped, Ctrl-Z ends the data", std::string("1\na\tb\n1\nc\x1a\n1\nd\n"), {{1, "ab"}}},
        {"EOF with a blank does not end", std::string("0\nEOF \n1\nx\n0\nEOF\n1\ny\n"), {{0, "EOF "}, {1, "x"}, {0, "EOF"}}},
        {"empty file", std::string(), {}},
    };
    for (const auto& p : pripady) EXPECT_EQ(Ascii(p.data), p.pary) << p.nazev;
    tDxf d;
    const std::string s = "0\nA\n1\nB";
    tDxfAsciiReader r(s.data(), int64_t(s.size()), &d);
    // The second read finds the incomplete pair. It leaves code 10000 and an empty value, the
    // state by which `VsechnyPary` recognises the end.
    r.ReadNextValue();
    r.ReadNextValue();
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.GroupCode(), 10000);
    EXPECT_EQ(r.ValueAsString(), QString());
}

TEST(DxfAsciiReader, NumbersByGroupCodeWhateverTheLocale) {
    // Czech writes decimals with a comma, so a conversion that followed the locale would not read
    // "1.5" as 1.5.
    tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Real numbers take a point or a comma and ignore blanks around them. Text that isn't wholly a
    // number gives 0, as "abc" and "1x" show, while a handle is read up to its first
    // non-hexadecimal character: "1AZ" gives 26. The value under code 160 doesn't fit into 32
    // bits.
    const std::string s = "40\n1.5\n40\nabc\n41\n 2,25 \n70\n  12\n70\n1x\n290\n1\n290\n0\n160\n123456789012\n999\nnote\n5\n1AZ\n";
    tDxf d;
    tDxfAsciiReader r(s.data(), int64_t(s.size()), &d);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsDouble(), 1.5);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsDouble(), 0);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsDouble(), 2.25);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsInteger(), 12);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsInteger(), 0);
    r.ReadNextValue();
    EXPECT_TRUE(r.ValueAsBoolean());
    r.ReadNextValue();
    EXPECT_FALSE(r.ValueAsBoolean());
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsInt64(), 123456789012LL);
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsString(), QStringLiteral("note"));
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsHandle(), 26u);
}

TEST(DxfAsciiReader, BackDeliversThePairOnceMore) {
    const std::string s = "1\na\n1\nb\n";
    tDxf d;
    tDxfAsciiReader r(s.data(), int64_t(s.size()), &d);
    r.ReadNextValue();
    // `Back` affects only the next read, which gives "a" again; the read after that moves on to
    // "b".
    r.Back();
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsString(), QStringLiteral("a"));
    r.ReadNextValue();
    EXPECT_EQ(r.ValueAsString(), QStringLiteral("b"));
}

TEST(DxfAsciiReader, HandleTexts) {
    // Handles are hexadecimal: 1A is 16 + 10 = 26 and 400 is 4 · 256 = 1024. Without any leading
    // hexadecimal digit the result is 0.
    const std::pair<const char*, uint64_t> pripady[] = {{"1A", 26}, {"1AZ", 26}, {"xyz", 0}, {"  400", 1024}, {"", 0}};
    for (const auto& [text, h] : pripady) {
        const std::string s = std::string("5\n") + text + "\n";
        tDxf d;
        tDxfAsciiReader r(s.data(), int64_t(s.size()), &d);
        r.ReadNextValue();
        EXPECT_EQ(r.ValueAsHandle(), h) << text;
    }
}

TEST(DxfAsciiReader, GroupCodeThatIsNoNumberFailsTheLoadWithPosition) {
    const std::string s = "0\nSECTION\n2\nENTITIES\nxx\nLINE\n0\nENDSEC\n0\nEOF\n";
    tDxf d;
    try {
        d.LoadFromMemory(s.data(), int64_t(s.size()));
        FAIL() << "no error";
    } catch (const tDxfError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Při načítání DXF došlo k chybě (")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("řádek 6."))) << e.Message().toStdString();
    }
    EXPECT_FALSE(d.Loaded());
}

TEST(DxfAsciiReader, RandomBytesAreNotEchoedInTheMessage) {
    // bytes that are no text where the first group code should be
    std::string s = "\x89\x01\xfe\x07garbage\x1b[2J\nLINE\n0\nEOF\n";
    tDxf d;
    try {
        d.LoadFromMemory(s.data(), int64_t(s.size()));
        FAIL() << "no error";
    } catch (const tDxfError& e) {
        // When the very first code is unreadable, the message says the data is no DXF drawing
        // instead of quoting it. The escape character in particular must stay out, since a
        // terminal would act on it.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("není výkres ve formátu DXF"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("garbage"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QChar(0x1b)));
    }
    // a readable wrong code is still named, so the user can find it
    const std::string t = "0\nSECTION\nxx\nLINE\n";
    // Here a valid pair comes first, so the data is recognised as DXF and the message quotes the
    // wrong code.
    try {
        tDxf d2;
        d2.LoadFromMemory(t.data(), int64_t(t.size()));
        FAIL() << "no error";
    } catch (const tDxfError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("„xx“ není platná celočíselná hodnota")))
            << e.Message().toStdString();
    }
}

namespace {

// Builds binary DXF data: the sentinel, then each code followed by its value bytes as given.
// Two-byte codes are stored low byte first, so 1001 (0x3E9) becomes E9 03. In the one-byte form
// codes below 255 take a single byte, and larger ones follow a 255 marker: FF E9 03.
std::string Binarni(bool dvoubajtove, const std::vector<std::pair<int, std::string>>& pary) {
    std::string s(DxfBinarySentinel, DxfBinarySentinelLength);
    for (const auto& [kod, hodnota] : pary) {
        if (dvoubajtove) {
            s += char(kod & 0xFF);
            s += char(kod >> 8);
        } else if (kod < 255) {
            s += char(kod);
        } else {
            s += char(255);
            s += char(kod & 0xFF);
            s += char(kod >> 8);
        }
        s += hodnota;
    }
    return s;
}

// Strings in binary DXF end with a zero byte. `B` below copies a number's bytes as they lie in
// memory, so the argument's type must have the width that belongs to the group code, for example
// `int16_t` for 70 and `int32_t` for 90.
std::string Z(const char* t) { return std::string(t) + '\0'; }
template <class T>
std::string B(T v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

TEST(DxfBinaryReader, OneAndTwoByteGroupCodesStayInStep) {
    for (bool dva : {false, true}) {
        // Values carry no common length, so a wrong width for any code would shift everything
        // after it. The row mixes strings, one-byte flags, integers of two widths, a double, and a
        // chunk whose first byte gives its length.
        const std::string s = Binarni(dva, {{0, Z("SECTION")},
                                            {1001, Z("APP")},
                                            {430, Z("colour book")},
                                            {290, std::string(1, '\1')},
                                            {291, std::string(1, '\0')},
                                            {40, B(2.5)},
                                            {70, B(int16_t(-3))},
                                            {90, B(int32_t(70000))},
                                            {310, std::string("\x03\x01\x02\x03", 4)},
                                            {0, Z("EOF")}});
        tDxf d;
        tDxfBinaryReader r(s.data(), int64_t(s.size()), &d);
        // The constructor already works out the width of the codes, before any pair is read.
        EXPECT_EQ(r.Groupcode2B, dva);
        r.ReadNextValue();
        EXPECT_TRUE(r.ValueIs("SECTION"));
        r.ReadNextValue();
        EXPECT_EQ(r.GroupCode(), 1001);
        EXPECT_EQ(r.ValueAsString(), QStringLiteral("APP"));
        r.ReadNextValue();
        EXPECT_EQ(r.GroupCode(), 430);
        EXPECT_EQ(r.ValueAsString(), QStringLiteral("colour book"));
        r.ReadNextValue();
        EXPECT_TRUE(r.ValueAsBoolean());
        r.ReadNextValue();
        EXPECT_FALSE(r.ValueAsBoolean());
        r.ReadNextValue();
        EXPECT_EQ(r.ValueAsDouble(), 2.5);
        r.ReadNextValue();
        EXPECT_EQ(r.ValueAsInteger(), -3);
        r.ReadNextValue();
        EXPECT_EQ(r.ValueAsInteger(), 70000);
        r.ReadNextValue();
        // The length byte is not part of the value: 4 bytes are stored and 3 delivered.
        EXPECT_EQ(r.RawValue().size(), 3u);
        r.ReadNextValue();
        EXPECT_TRUE(r.ValueIs("EOF"));
        EXPECT_TRUE(r.Eof());
    }
}

TEST(DxfBinaryReader, ShortValuesGiveZeroAndEndTheData) {
    // Code 40 needs 8 bytes and only 3 follow. Unlike an incomplete ASCII pair, this one is still
    // delivered with its code, but with the value 0 and the end reported.
    const std::string s = Binarni(false, {{0, Z("SECTION")}, {40, std::string("\1\2\3", 3)}});
    tDxf d;
    tDxfBinaryReader r(s.data(), int64_t(s.size()), &d);
    r.ReadNextValue();
    r.ReadNextValue();
    EXPECT_EQ(r.GroupCode(), 40);
    EXPECT_EQ(r.ValueAsDouble(), 0);
    EXPECT_TRUE(r.Eof());
}

TEST(DxfReader, FilesOfTwoGibibytesAreRefused) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("velky.dxf"));
    const int fd = ::open(soubor.toLocal8Bit().constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Extending the file by its length alone writes no data, so the test needs hardly any disk
    // space. The size is 2^31 = 2147483648 bytes, and the cast comes before the shift because a
    // 32-bit `int` can't hold that value.
    if (::ftruncate(fd, off_t(1) << 31) != 0) {
        ::close(fd);
        GTEST_SKIP() << "the file system cannot hold a sparse 2 GiB file";
    }
    ::close(fd);
    tDxf d;
    try {
        d.LoadFromFile(soubor, nullptr, false);
        FAIL() << "no error";
    } catch (const tDxfError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("2 GiB"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(d.ErrorLoading());
}

TEST(DxfAsciiWriter, PairsAsLines) {
    tDxf d;
    tAsciiDxfWriter w(QString(), &d, tDxfVersion::Dxf2000);
    w.WriteInteger(70, -12);
    w.WriteDouble(40, 0.5);
    w.WriteDouble(40, 100);
    w.WriteString(1, QStringLiteral("a\r\nb\rc\nd"));
    w.WriteString(1, QString::fromUtf8("Žluťoučký kůň ✓"));
    // A line break inside a value would split the pair, so each becomes one blank, with CR LF
    // counting as a single break. Letters in Windows-1250 take one byte each, such as 8E for Ž;
    // the check mark is not in that code page and is written as \U+2713.
    EXPECT_EQ(w.Bytes(), QByteArray("70\r\n-12\r\n40\r\n0.5\r\n40\r\n100\r\n1\r\na b c d\r\n1\r\n") +
                             QByteArray("\x8e" "lu\x9d" "ou\xe8k\xfd k\xf9\xf2 \\U+2713\r\n"));
}

TEST(DxfAsciiWriter, RealNumbers) {
    // Numbers have at most 15 significant digits, as 1/3 shows. Plain notation holds down to
    // 0.00001 and up to 15 digits before the point; beyond that an exponent of at least two digits
    // is used.
    const std::pair<double, const char*> pripady[] = {
        {0, "0"},          {0.5, "0.5"},         {100, "100"},           {-2.25, "-2.25"},
        {0.00001, "0.00001"}, {0.000001, "1E-06"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},   {1.0 / 3, "0.333333333333333"}};
    for (const auto& [v, text] : pripady) {
        std::string s;
        tAsciiDxfWriter::FormatDouble(v, s);
        EXPECT_EQ(s, text) << v;
    }
}

TEST(DxfAsciiWriter, TextsSurviveEveryVersionLosslessly) {
    // a text outside Windows-1250 is escaped for the 8-bit versions and kept as
    // UTF-8 for 2007 and later; either way it reads back as written
    const QString text = QString::fromUtf8("Čeština, русский, 漢字 ✓ 😀");
    // The versions lie on both sides of the change of encoding at 2007. The emoji takes two UTF-16
    // units in a `QString`, so the escaped form must bring back both halves.
    for (tDxfVersion v : {tDxfVersion::DxfR12, tDxfVersion::Dxf2004, tDxfVersion::Dxf2007, tDxfVersion::Dxf2018}) {
        tDxf d;
        d.Header.SetDxfVersion(v);
        auto t = std::make_unique<tDxfText>(&d.Entities, &d);
        t->Text = text;
        d.Entities.Add(std::move(t));
        const QByteArray b = d.SaveToBytes(v);
        tDxf zpet;
        zpet.LoadFromMemory(b.constData(), b.size());
        ASSERT_EQ(zpet.Entities.Count(), 1) << int(v);
        EXPECT_EQ(static_cast<tDxfText*>(zpet.Entities.GetItem(0))->Text, text) << int(v);
    }
}

TEST(DxfAsciiWriter, HandlesAndMarkersByVersion) {
    struct tPripad {
        tDxfVersion v;
        bool handle, marker, marker2004;
    };
    const tPripad pripady[] = {{tDxfVersion::DxfR12, false, false, false},
                               {tDxfVersion::DxfR13, true, true, false},
                               {tDxfVersion::Dxf2000, true, true, false},
                               {tDxfVersion::Dxf2004, true, true, true}};
    for (const auto& p : pripady) {
        tDxf d;
        tAsciiDxfWriter w(QString(), &d, p.v);
        // The handle is written in hexadecimal, 1024 as 400. For a version without handles or
        // markers the calls write nothing, so callers need not check the version themselves.
        w.TryWriteHandle(5, 1024);
        EXPECT_EQ(w.Bytes().contains("5\r\n400\r\n"), p.handle);
        w.TryWriteSubclassMarker("AcDbEntity");
        EXPECT_EQ(w.Bytes().contains("100\r\nAcDbEntity"), p.marker);
        w.TryWriteSubclassMarker_2004("AcDbX");
        EXPECT_EQ(w.Bytes().contains("AcDbX"), p.marker2004);
    }
}
