// The line style record: its 13-byte file form and the older forms at the
// colour (5089) and line type (6090) gates, the merge of a multi-selection
// and the application of a pattern style.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/line_style.h"

namespace {

// The arguments run colour, type, scale, width, whereas the file puts the width first.
tCaraBgra Style(TAlphaColor barva, int32_t typ, float meritko, uint8_t tloustka) {
    tCaraBgra c;
    c.BarvaBgra = barva;
    c.TypCary = typ;
    c.TypCaryMeritko = meritko;
    c.Tloustka = tloustka;
    return c;
}

}  // namespace

TEST(LineStyle, FileFormIsThirteenBytesWidthFirst) {
    tMemoryStream s;
    Style(0xFF112233u, 7, 2.5f, 253).Put(s);
    // Width 253 is FD, then come the colour and type 7, both low byte first, and 2.5 as the float
    // 00002040: 1 + 4 + 4 + 4 = 13 bytes.
    EXPECT_EQ(s.Data(), QByteArray::fromHex("FD332211FF07000000" "00002040"));
    EXPECT_EQ(s.Size(), tCaraBgra::kVelikostVSouboru);
    s.SetPosition(0);
    tCaraBgra c;
    c.Get(s);
    EXPECT_EQ(c, Style(0xFF112233u, 7, 2.5f, 253));
}

TEST(LineStyle, OlderFormsAtTheGates) {
    struct tCase {
        uint16_t version;
        uint8_t sub;
        QByteArray bytes;
        tCaraBgra expected;
    };
    // Type 42 and scale 3.0 occur in none of the records below, so finding them after a read
    // proves that the read left them alone.
    const tCaraBgra before = Style(0, 42, 3.0f, 0);
    const tCase cases[] = {
        // 5088: one palette byte; type and scale keep what the object had
        {508, 8, QByteArray::fromHex("05FE"), Style(kBarvaVrstvy, 42, 3.0f, 5)},
        {508, 8, QByteArray::fromHex("05FD"), Style(kBarvaKategorie, 42, 3.0f, 5)},
        {508, 8, QByteArray::fromHex("05FF"), Style(0, 42, 3.0f, 5)},
        {508, 8, QByteArray::fromHex("0509"), Style(PaletaBgra[9], 42, 3.0f, 5)},
        // 5089 and 6089: four colour bytes, still no type
        {508, 9, QByteArray::fromHex("0544332211"), Style(0x11223344u, 42, 3.0f, 5)},
        {608, 9, QByteArray::fromHex("0544332211"), Style(0x11223344u, 42, 3.0f, 5)},
        // 6090: the whole record
        {609, 0, QByteArray::fromHex("05443322110400000000000040"), Style(0x11223344u, 4, 2.0f, 5)},
    };
    for (const tCase& c : cases) {
        // The scope lives for one pass of the loop, so each case is read under its own code, for
        // example 508 and 8 as 5088.
        tLoadedFileVersionScope scope(c.version, c.sub);
        tMemoryStream s(c.bytes);
        tCaraBgra r = before;
        r.Get(s);
        EXPECT_EQ(r, c.expected) << c.version << "/" << int(c.sub);
        EXPECT_EQ(s.BytesLeft(), 0);
    }
}

TEST(LineStyle, TruncatedRecordThrows) {
    // Eight bytes hold the width, the colour and three of the four bytes of the line type, so the
    // cut falls inside a field.
    tMemoryStream s(QByteArray::fromHex("0544332211040000"));
    tCaraBgra c;
    EXPECT_THROW(c.Get(s), tStreamError);
}

TEST(LineStyle, CombineAndApplyPattern) {
    tCaraBgra a = Style(0xFF0000FFu, 5, 1.0f, 3);
    // A field that differs turns into its undecided value, which is 0 for the scale; equal fields
    // stay as they are.
    a.Kombinuj(Style(0xFF0000FFu, 5, 2.0f, 3));
    EXPECT_EQ(a, Style(0xFF0000FFu, 5, 0.0f, 3));  // only the scale differs

    tCaraBgra b = Style(0xFF00FF00u, 9, 4.0f, 1);
    b.NastavPodleVzoru(a);
    EXPECT_EQ(b, Style(0xFF0000FFu, 5, 4.0f, 3));  // scale 0 is not applied

    tCaraBgra all = Style(1, 1, 1.0f, 254);
    all.Kombinuj(Style(2, 2, 1.5f, 253));
    // All four fields differ here, so each ends up undecided.
    EXPECT_EQ(all, Style(kBarvaNevim, kTypCaryNevim, 0.0f, kTloustkaNevim));

    tCaraBgra n;
    // An undecided field in a pattern changes nothing, so a wholly undecided pattern leaves the
    // target as it was.
    n.Init_Nevim();
    tCaraBgra keep = Style(0xFF123456u, 8, 2.0f, 4);
    keep.NastavPodleVzoru(n);
    EXPECT_EQ(keep, Style(0xFF123456u, 8, 2.0f, 4));
}

TEST(LineStyle, InitsAndOldPaletteIndex) {
    tCaraBgra c;
    c.Init_BarvaBgra(0xFFABCDEFu);
    // Only the colour is decided, so this style used as a pattern recolours a line and keeps its
    // type, scale and width.
    EXPECT_EQ(c, Style(0xFFABCDEFu, kTypCaryNevim, 0.0f, kTloustkaNevim));
    c.Init();
    EXPECT_EQ(c, Style(kBarvaCerna, kTypCaryPlna, 1.0f, kTloustkaVlasova));
    // 254 and 253 are special values and must be caught before the palette lookup; 12 goes through
    // the table.
    c.NastavIndexBarvy(254);
    EXPECT_EQ(c.BarvaBgra, kBarvaVrstvy);
    c.NastavIndexBarvy(253);
    EXPECT_EQ(c.BarvaBgra, kBarvaKategorie);
    c.NastavIndexBarvy(12);
    EXPECT_EQ(c.BarvaBgra, PaletaBgra[12]);
}

TEST(LineStyle, WidthTableAndPercentScaling) {
    EXPECT_EQ(TloustkaCaryVSetinachMm(1), 9);
    EXPECT_EQ(TloustkaCaryVSetinachMm(12), 400);
    // Codes 0 and 253 have no width of their own in the table and give 0.
    EXPECT_EQ(TloustkaCaryVSetinachMm(0), 0);
    EXPECT_EQ(TloustkaCaryVSetinachMm(253), 0);
    // 400 percent is a factor of 4 with root 2, so 10 becomes 5.
    EXPECT_DOUBLE_EQ(DivideBySqrtOfPercent(10, 400), 5.0);
    // Zero and negative percentages return the value unchanged, which avoids a division by zero or
    // the root of a negative number.
    EXPECT_DOUBLE_EQ(DivideBySqrtOfPercent(10, 0), 10.0);
    EXPECT_DOUBLE_EQ(DivideBySqrtOfPercent(10, -5), 10.0);
}
