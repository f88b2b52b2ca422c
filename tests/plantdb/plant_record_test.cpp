// The plant record: every field sits at its offset of the 305-byte image,
// bytes without a field survive a read and write, names are cut and coded in
// Windows-1250, and the identity, key text and category rules hold.
#include <gtest/gtest.h>

#include "plantdb/plant_record.h"

namespace {

// Since 37 is odd, 256 neighbouring bytes all differ (11, 48, 85, ...), so a shifted, swapped or
// dropped byte shows up in the comparison.
QByteArray Pattern() {
    QByteArray b(tDrevina::kVelikost, '\0');
    for (int i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return b;
}

}  // namespace

TEST(PlantRecord, AnyImageRoundTripsByteForByteInBothViews) {
    QByteArray b = Pattern();
    // Byte 10 is the item type and decides whether the bytes from 155 on are seen as a woody plant
    // or a perennial. Flag bytes must survive too: byte 174, the perennial's first flowering
    // month, holds 49 here and may not come back as 1.
    for (uint8_t typ : {uint8_t(0), uint8_t(10)}) {
        b[10] = static_cast<char>(typ);
        const tDrevina d = tDrevina::ZBajtu(b);
        EXPECT_EQ(d.Bajty(), b) << "item type " << int(typ);
    }
}

TEST(PlantRecord, WoodyFieldsSitAtTheirOffsets) {
    tDrevina d;
    d.TypPolozky = 0;
    d.Cislo = 0x1234;
    d.Zadal = 0x0102;
    d.Cha.Vyska = 2500;
    d.Cha.Rust = StandardGrowthCurve();
    d.Cha.kKvety[4] = 9;
    d.Nar.PhDo = 750;
    d.Vla.Trnitost = 2;
    d.Pou.Nastav(21, 2);
    d.Tva.Letni3D = 7;
    const QByteArray b = d.Bajty();
    ASSERT_EQ(b.size(), 305);
    EXPECT_EQ(uint8_t(b[0]), 0x34);
    EXPECT_EQ(uint8_t(b[1]), 0x12);
    EXPECT_EQ(uint8_t(b[2]), 0x02);
    // Offset 155 is where Cha starts, and words are stored low byte first: 2500 is 0x09C4, so byte
    // 160 holds 0xC4 and byte 161 holds 0x09.
    EXPECT_EQ(uint8_t(b[155 + 5]) | (uint8_t(b[155 + 6]) << 8), 2500);
    EXPECT_EQ(uint8_t(b[155 + 85]), 21);
    EXPECT_EQ(uint8_t(b[155 + 94]), 100);
    EXPECT_EQ(uint8_t(b[155 + 51 + 4]), 9);
    EXPECT_EQ(uint8_t(b[250 + 25]) | (uint8_t(b[250 + 26]) << 8), 750);
    EXPECT_EQ(uint8_t(b[277 + 15]), 2);
    // Each use takes two bits, four uses to a byte: 21 = 5 * 4 + 1 gives the second pair of byte
    // 5, and "yes" (2) shifted by two is 8.
    EXPECT_EQ(uint8_t(b[293 + 5]), 2 << 2);  // use 21: byte 5, bits 2-3
    EXPECT_EQ(uint8_t(b[302]), 7);
}

TEST(PlantRecord, PerennialFieldsSitAtTheirOffsets) {
    tDrevina d;
    NewDrevina(d, tDrevina::kTrvalka, 3);
    d.TrvCha.KvetyMesice[5] = true;
    d.TrvStan.Okruh[3] = true;
    d.TrvKresba.IdKresby = 0x01020304;
    const QByteArray b = d.Bajty();
    EXPECT_EQ(uint8_t(b[10]), 10);
    // The heights and the colour are not set by the test; they are defaults that NewDrevina gives
    // a perennial.
    EXPECT_EQ(uint8_t(b[155 + 4]), 20);   // VyskaOd
    EXPECT_EQ(uint8_t(b[155 + 6]), 40);   // VyskaDo
    EXPECT_EQ(uint8_t(b[155 + 13]), 14);  // first flower colour
    EXPECT_EQ(uint8_t(b[155 + 19 + 5]), 1);
    EXPECT_EQ(uint8_t(b[205 + 3]), 1);
    // The drawing number is four bytes, lowest first, so 0x01020304 begins with 4 at byte 241 and
    // ends with 1 at byte 244.
    EXPECT_EQ(uint8_t(b[241]), 4);
    EXPECT_EQ(uint8_t(b[244]), 1);
    EXPECT_EQ(d.TrvCha.KveteOdMesice(), 6);
}

TEST(PlantRecord, NamesAreCutAndCodedInWindows1250) {
    tDrevina d;
    const QString longName = QString(60, QLatin1Char('a'));
    SetDrevinaLatinName(d, longName);
    // Byte 0 of the stored name is its length. The 60 letters are cut to 50, the most the field
    // holds; the author's name is cut at 20 in the same way.
    EXPECT_EQ(d.Lat_Win1250[0], 50);
    EXPECT_EQ(DrevinaLatinName(d), QString(50, QLatin1Char('a')));
    SetDrevinaNationalName(d, QStringLiteral("javor mléč"));
    EXPECT_EQ(DrevinaNationalName(d), QStringLiteral("javor mléč"));
    // In UTF-8 the same name would take 12 bytes, as "é" and "č" need two each.
    EXPECT_EQ(d.Ces_Win1250[0], 10);  // one byte a character
    SetDrevinaAuthor(d, QString(25, QLatin1Char('L')));
    EXPECT_EQ(DrevinaAuthor(d).size(), 20);
    const tDrevina back = tDrevina::ZBajtu(d.Bajty());
    EXPECT_EQ(DrevinaNationalName(back), QStringLiteral("javor mléč"));
}

TEST(PlantRecord, IdentityIgnoresBit15AndKeyTextUses15Bits) {
    tDrevina a, b;
    a.Cislo = 0x8005;
    a.Zadal = 3;
    b.Cislo = 5;
    b.Zadal = 3;
    EXPECT_TRUE(a.StejnaRostlina(b));
    EXPECT_EQ(PlantRecordKeyText(a), QStringLiteral("00030005"));
    // The author comes first and the number second, each as four hex digits with the top bit
    // cleared: 0xFFFF gives 7FFF and 0xABCD gives 2BCD.
    EXPECT_EQ(PlantKeyText(0xFFFF, 0xABCD), QStringLiteral("7FFF2BCD"));
}

TEST(PlantRecord, CategoriesAndSortKeys) {
    struct Case {
        uint8_t typPolozky, typ, vzrust;
        int category, sortKey;
    };
    // The sort key rises by 32 with each Typ (47, 79, 111) and by 8 or 12 for Vzrust 1 or 2. With
    // Vzrust 2 both Typ values share category 4 but keep different keys, 59 and 91, so the key
    // cannot be derived from the category. A perennial gets 128, after all the woody rows.
    const Case cases[] = {
        {0, 1, 1, 1, 87}, {0, 0, 0, 2, 47}, {0, 1, 0, 0, 79}, {0, 0, 1, 3, 55},
        {0, 0, 2, 4, 59}, {0, 1, 2, 4, 91}, {0, 2, 0, 5, 111}, {10, 0, 0, 6, 128},
    };
    for (const Case& c : cases) {
        tDrevina d;
        d.TypPolozky = c.typPolozky;
        d.Cha.Typ = c.typ;
        d.Cha.Vzrust = c.vzrust;
        EXPECT_EQ(PlantCategoryIndex(d), c.category) << int(c.typ) << "/" << int(c.vzrust);
        EXPECT_EQ(PlantCategorySortKey(d), c.sortKey) << int(c.typ) << "/" << int(c.vzrust);
    }
    EXPECT_EQ(PlantCategoryName(1), QStringLiteral("Listnaté keře"));
    // The report language is a global setting, so it is put back below; otherwise later tests
    // would see Slovak names.
    PlantDbSettings().JazykSestavy = 1;
    EXPECT_EQ(PlantCategoryName(1), QStringLiteral("Listnaté kry"));
    PlantDbSettings().JazykSestavy = 0;
    EXPECT_EQ(PlantCategoryName(7), QString());
}

TEST(PlantRecord, FloweringHelpersIgnoreNoColourCodes) {
    tDrevina d;
    // Codes 0 and 255 both mean "no flower colour". Index 2 with 255 must not count as flowering
    // in March, so the first month stays 0 until index 4 gets a real colour and gives month 5.
    d.Cha.kKvety.fill(0);
    d.Cha.kKvety[2] = 255;
    EXPECT_EQ(d.Cha.KveteOdMesice(), 0);
    EXPECT_EQ(d.Cha.DejHlavniBarvuKveteniBgra(), 0u);
    d.Cha.kKvety[4] = 15;
    EXPECT_EQ(d.Cha.KveteOdMesice(), 5);
    EXPECT_NE(d.Cha.DejHlavniBarvuKveteniBgra(), 0u);
}

TEST(PlantRecord, HabitatAbbreviationsInFixedOrder) {
    tStanovisteTrvalky s;
    EXPECT_EQ(s.OkruhyZkratkami(), QString());
    // The flags are set in reverse on purpose: the text follows the fixed order of the groups, not
    // the order of setting.
    s.Okruh[14] = true;  // W1
    s.Okruh[3] = true;   // Fr2
    EXPECT_EQ(s.OkruhyZkratkami(), QStringLiteral("Fr2, W1"));
}

TEST(PlantRecord, NewWoodyRecordDefaults) {
    // The user number has bit 15 set to show that a new record stores it whole, although
    // comparisons of identity ignore that bit. The setting is global and is put back to 1 at the
    // end.
    PlantDbSettings().usernr = 0x8123;
    tDrevina d;
    NewDrevina(d, 0, 42);
    EXPECT_EQ(d.Cislo, 42);
    EXPECT_EQ(d.Zadal, 0x8123);  // the whole word
    EXPECT_EQ(d.Cha.Typ, 1);
    EXPECT_EQ(d.Cha.Sortiment, 2);
    EXPECT_EQ(d.Cha.Koruna, DefaultCrownOutline());
    EXPECT_EQ(d.Cha.Plnost, 50);
    EXPECT_EQ(d.Cha.Rust, StandardGrowthCurve());
    PlantDbSettings().usernr = 1;
}

TEST(PlantRecord, DateWordPacksDayMonthYear) {
    // The day takes the lowest five bits, the month the next four and the years since 1980 the
    // rest, so 1 January 1980 is 1 + 32 + 0 = 33.
    EXPECT_EQ(DateWord(QDate(1980, 1, 1)), 1 + 32);
    EXPECT_EQ(DateWord(QDate(2026, 12, 15)), 15 + 32 * 12 + 512 * 46);
    // Checks the way back as well: 31 + 32 * 7 + 512 * 21 = 11007 unpacks to the same date, with
    // the day at its largest value.
    EXPECT_EQ(DateFromWord(DateWord(QDate(2001, 7, 31))), QDate(2001, 7, 31));
}
