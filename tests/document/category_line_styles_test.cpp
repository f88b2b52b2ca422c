// The category line styles: the built-in table, the byte-identical round
// trip, the stored count (twice the count before 5088) or a given start and
// size, entries beyond category 100 read and dropped, the copy of category
// 34 to 81 for files before 5222, hostile counts and cut-off tables refused.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/category_line_styles.h"
#include "support/record_round_trip.h"

namespace {

void OldCategoryStyle(tStream& s, uint8_t width, uint8_t palette) {
    s.WriteByte(width);
    s.WriteByte(palette);
}

}  // namespace

TEST(CategoryLineStyles, DefaultsAndColourLookup) {
    const tCaryKategoriiObj k;
    EXPECT_EQ(k.Cary[0], (tCaraBgra{0, 0, 0.0f, 0}));
    EXPECT_EQ(k.Cary[100], (tCaraBgra{0, 0, 0.0f, 0}));
    EXPECT_EQ(k.Cary[1], (tCaraBgra{PaletaBgra[2], 0, 0.0f, 6}));
    EXPECT_EQ(k.Cary[12], (tCaraBgra{PaletaBgra[91], 0, 0.0f, 5}));
    EXPECT_EQ(k.Cary[53], (tCaraBgra{PaletaBgra[0], 0, 0.0f, 1}));
    EXPECT_EQ(k.Cary[65], (tCaraBgra{PaletaBgra[39], 0, 0.0f, 6}));
    EXPECT_EQ(k.Cary[83], (tCaraBgra{PaletaBgra[0], 0, 0.0f, 3}));
    EXPECT_EQ(k.Cary[84], (tCaraBgra{0, 0, 0.0f, 0}));
    EXPECT_EQ(k.DejBarvuBgra(101), 0xFF000000u);
    EXPECT_EQ(k.DejBarvuBgra(-1), 0xFF000000u);
    EXPECT_EQ(k.DejBarvuBgra(20), PaletaBgra[9]);
}

TEST(CategoryLineStyles, RoundTripAndCounts) {
    tCaryKategoriiObj k;
    k.Cary[81].BarvaBgra = 0xFF445566u;
    k.Cary[7].TypCary = 12;
    ExpectRoundTripAndCuts<tCaryKategoriiObj>(k, [](tCaryKategoriiObj& o, tStream& s) { o.Get(s); });
    EXPECT_EQ(PutBytes(k).size(), 4 + 101 * 13);

    // 120 entries from entry 0: 0..100 filled, the rest read and dropped
    tCaryKategoriiObj r;
    ReadAtCode(
        6280,
        [](tStream& s) {
            s.WriteInt32(120);
            for (int i = 0; i < 120; ++i) tCaraBgra{0xFF000000u + uint32_t(i), 0, 1.0f, 1}.Put(s);
        },
        [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Cary[100].BarvaBgra, 0xFF000064u);

    // given start entry and size; the stream holds no count then
    ReadAtCode(
        6280, [](tStream& s) { for (int i = 0; i < 3; ++i) tCaraBgra{7, 0, 1.0f, 9}.Put(s); },
        [&](tStream& s) { r.Get(s, 99, 6); });
    EXPECT_EQ(r.Cary[99].BarvaBgra, 7u);
    EXPECT_EQ(r.Cary[100].BarvaBgra, 7u);
    EXPECT_EQ(r.Cary[1].BarvaBgra, PaletaBgra[2]);  // reset first

    tMemoryStream hostile(QByteArray::fromHex("FFFFFF7F"));
    EXPECT_THROW(r.Get(hostile), tStreamError);
}

TEST(CategoryLineStyles, OlderForms) {
    // 5087: twice the count is stored; before 5222 entry 81 takes entry 34
    tCaryKategoriiObj r;
    ReadAtCode(
        5087,
        [](tStream& s) {
            s.WriteInt32(2 * 40);
            for (int i = 0; i < 40; ++i) OldCategoryStyle(s, 2, uint8_t(i));
        },
        [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Cary[34].BarvaBgra, PaletaBgra[34]);
    EXPECT_EQ(r.Cary[81], r.Cary[34]);
    EXPECT_EQ(r.Cary[39].Tloustka, 2);
    EXPECT_EQ(r.Cary[40].Tloustka, 5);  // not stored: default

    // 5222: entry 81 stays its own; the style has its four-byte colour but no type yet
    ReadAtCode(
        5222,
        [](tStream& s) {
            s.WriteInt32(1);
            s.WriteByte(4);
            s.WriteUInt32(1);
        },
        [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Cary[0].BarvaBgra, 1u);
    EXPECT_EQ(r.Cary[81].BarvaBgra, PaletaBgra[13]);
}
