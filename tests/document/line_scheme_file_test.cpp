// The line scheme file: a saved scheme is 1327 bytes and reads back byte for
// byte; a hand-made file of version 5000 (two-byte entries without a count)
// sets only thickness and colour, its palette byte 254 means by layer, and
// category 81 copies 34; a file without the signature is refused whole; a
// line-type scale the line dialog does not take reads as 1.
#include <QTemporaryDir>
#include <cmath>
#include <iterator>
#include <gtest/gtest.h>

#include "core/palette.h"
#include "document/category_line_styles.h"
#include "document/line_scheme_file.h"
#include "platform/errors.h"
#include "support/byte_builder.h"
#include "support/file_bytes.h"

namespace {

TEST(SchemaCar, ASavedSchemeIs1327BytesAndReadsBackByteForByte) {
    QTemporaryDir d;
    tCaryKategoriiObj s;
    s.Cary[5].TypCary = 12;
    s.Cary[5].TypCaryMeritko = 2.5f;
    s.Cary[100].BarvaBgra = 0xFF123456u;
    const QString soubor = d.path() + "/moje.sch";
    UlozSchemaCar(soubor, s);
    const QByteArray bajty = ReadFileBytes(soubor);
    ASSERT_EQ(bajty.size(), 1327);
    EXPECT_EQ(bajty.left(10), QByteArray("SCH\x1A\x74\x02\0\0\0\0", 10));
    EXPECT_EQ(bajty.mid(10, 4), QByteArray("\x65\0\0\0", 4));

    tCaryKategoriiObj zpet;
    zpet.Cary[5].TypCary = 0;
    NactiSchemaCar(soubor, zpet);
    EXPECT_EQ(zpet.Cary[5].TypCary, 12);
    EXPECT_EQ(zpet.Cary[100].BarvaBgra, 0xFF123456u);
    const QString znovu = d.path() + "/znovu.sch";
    UlozSchemaCar(znovu, zpet);
    EXPECT_EQ(ReadFileBytes(znovu), bajty);
}

TEST(SchemaCar, AnOldFileHasTwoByteEntriesWithPaletteColours) {
    QTemporaryDir d;
    tByteBuilder b;
    b.Bytes("SCH\x1A").U16(500).U16(0).U8(0).U8(0);  // version 500: code 5000
    // Categories 0..40: thickness 7, colour by layer for category 1, palette 9 otherwise.
    for (int k = 0; k <= 40; ++k) b.U8(7).U8(k == 1 ? 254 : 9);
    const QString soubor = d.path() + "/stare.sch";
    ASSERT_TRUE(WriteFileBytes(soubor, b.Data()));
    tCaryKategoriiObj s;
    NactiSchemaCar(soubor, s);
    const tCaryKategoriiObj tovarni;
    EXPECT_EQ(s.Cary[1].BarvaBgra, 1u);
    EXPECT_EQ(s.Cary[34].Tloustka, 7);
    EXPECT_EQ(s.Cary[34].BarvaBgra, 0xFF000000u | PaletaBgra[9]);
    EXPECT_EQ(s.Cary[34].TypCary, tovarni.Cary[34].TypCary);
    EXPECT_EQ(s.Cary[81].Tloustka, 7);                          // copied from 34
    EXPECT_EQ(s.Cary[60].Tloustka, tovarni.Cary[60].Tloustka);  // beyond the short file
}

// A scheme from elsewhere with an infinite line-type scale showed "INF" in the
// line dialog, whose OK then refused it ("\"INF\" není platné desetinné
// číslo."), also for a category, where the scale field is off: the category's
// line could not be changed at all. The scales read are what the dialog takes.
TEST(SchemaCar, AScaleTheLineDialogDoesNotTakeIsReadAsOne) {
    const struct {
        float Meritko, Precteno;
    } pripady[] = {
        {INFINITY, 1}, {-INFINITY, 1}, {NAN, 1},     {-0.5f, 1}, {2e6f, 1},  // refused
        {0, 0},        {0.25f, 0.25f}, {1e6f, 1e6f},                         // kept
    };
    QTemporaryDir d;
    tByteBuilder b;
    b.Bytes("SCH\x1A").U16(628).U16(0).U8(0).U8(0).I32(101);
    for (int k = 0; k <= 100; ++k) {
        const float m = k < int(std::size(pripady)) ? pripady[k].Meritko : 1;
        b.U8(3).U32(0xFF102030u).I32(10).F32(m);
    }
    const QString soubor = d.path() + "/cizi_meritka.sch";
    ASSERT_TRUE(WriteFileBytes(soubor, b.Data()));
    tCaryKategoriiObj s;
    NactiSchemaCar(soubor, s);
    for (size_t k = 0; k < std::size(pripady); ++k) {
        SCOPED_TRACE(pripady[k].Meritko);
        EXPECT_EQ(s.Cary[k].TypCaryMeritko, pripady[k].Precteno);
        EXPECT_EQ(s.Cary[k].TypCary, 10);  // the rest of the entry as it was
        EXPECT_EQ(s.Cary[k].Tloustka, 3);
    }
}

TEST(SchemaCar, AFileWithoutTheSignatureOrCutShortIsRefusedOrKeepsTheBuiltInValues) {
    QTemporaryDir d;
    const QString cizi = d.path() + "/cizi.sch";
    ASSERT_TRUE(WriteFileBytes(cizi, QByteArray("PRJ\x1A\x74\x02\0\0\0\0\x65\0\0\0", 14)));
    tCaryKategoriiObj s;
    s.Cary[3].Tloustka = 11;
    try {
        NactiSchemaCar(cizi, s);
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Soubor 'cizi.sch' neobsahuje schéma čar (definici barev a tlouštěk čar)."));
    }
    EXPECT_EQ(s.Cary[3].Tloustka, 11);

    // A count far beyond the bytes: the entries there are read, the rest stay built-in.
    tByteBuilder b;
    b.Bytes("SCH\x1A").U16(628).U16(0).U8(0).U8(0).I32(1000000);
    for (int k = 0; k < 3; ++k) b.U8(9).U32(0xFF00FF00u).I32(0).F32(1);
    const QString kratky = d.path() + "/kratky.sch";
    ASSERT_TRUE(WriteFileBytes(kratky, b.Data()));
    NactiSchemaCar(kratky, s);
    EXPECT_EQ(s.Cary[2].Tloustka, 9);
    EXPECT_EQ(s.Cary[3].Tloustka, tCaryKategoriiObj().Cary[3].Tloustka);
}

}  // namespace
