// The legend's photo exclusion lists: references and blocked photos
// round-trip byte for byte, counts the stream cannot hold are refused, a
// photo is matched by plant and case-insensitive file name, Delete removes
// every duplicate, and both lists map their references through the plant
// table (a lost plant becomes -3 and stays listed).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/code_pages.h"
#include "core/stream.h"
#include "plantdb/legend_plant_lists.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_table.h"
#include "support/byte_builder.h"
#include "support/plant_bank_fixture.h"
#include "support/record_round_trip.h"

// The stream form is a 32-bit count followed by one 16-bit value per reference, in list order with
// duplicates kept, so these four take 12 bytes.
TEST(LegendPlantLists, ReferencesRoundTripAndLookUp) {
    tRostlinaSeznamCisel l;
    for (int16_t r : {12, -1, 20003, 12}) l.Add(r);
    EXPECT_EQ(PutBytes(l).toHex(), QByteArray(tByteBuilder().I32(4).I16(12).I16(-1).I16(20003).I16(12)).toHex());
    ExpectRoundTripAndCuts(l);
    EXPECT_EQ(l.IndexOf(12), 0);
    EXPECT_EQ(l.IndexOf(5), -1);
    // Remove drops only the first match: 12, -1, 20003, 12 becomes -1, 20003, 12, so the later 12
    // is now at index 2.
    l.Remove(12);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(2), 12);
    // Removing a value that is not listed leaves the list as it is.
    l.Remove(5);
    EXPECT_EQ(l.Count(), 3);
    l.SetItem(0, 7);
    EXPECT_EQ(l.IndexOf(7), 0);

    // Get replaces the old contents: the list still holds three references here, and a count of
    // zero must empty it.
    tMemoryStream zero(tByteBuilder().I32(0));
    l.Get(zero);
    EXPECT_EQ(l.Count(), 0);
    // The count claims 2^30 references, but only two bytes follow.
    tMemoryStream hostile(tByteBuilder().I32(1 << 30).I16(1));
    EXPECT_THROW(l.Get(hostile), tStreamError);
}

TEST(LegendPlantLists, BlockedPhotosMatchByPlantAndFileNameIgnoringCase) {
    tSeznamBlokovanychFotografii l;
    l.Add(3, QString::fromUtf8("Fotky/Buk_Č1.jpg"));
    l.Add(4, QString::fromUtf8("Fotky/Buk_Č1.jpg"));
    l.Add(3, QString::fromUtf8("FOTKY/buk_č1.JPG"));
    // A default-constructed item names plant 1 and is appended at index 3, after the three named
    // photos.
    l.Add(std::make_unique<tBlokovanaFotografie>());
    EXPECT_EQ(l.GetItem(3)->fRostlina, 1);
    // Items 0 and 2 both match here, and the lower index is returned.
    EXPECT_EQ(l.IndexOf(3, QString::fromUtf8("fotky/BUK_č1.jpg")), 0);
    EXPECT_EQ(l.IndexOf(4, QString::fromUtf8("FOTKY/BUK_Č1.JPG")), 1);
    EXPECT_EQ(l.IndexOf(5, QString::fromUtf8("Fotky/Buk_Č1.jpg")), -1);
    // Items 0 and 2 go; the same file name under plant 4 stays and moves to index 0, ahead of the
    // default item.
    l.Delete(3, QString::fromUtf8("fotky/buk_č1.jpg"));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0)->fRostlina, 4);
}

TEST(LegendPlantLists, BlockedPhotosRoundTripAndOlderStrings) {
    tSeznamBlokovanychFotografii l;
    l.Add(3, QString::fromUtf8("Habitus květ.jpg"));
    // The lost-plant reference -3 with an empty name is still a full item: its string is just a
    // zero length.
    l.Add(-3, QString());
    EXPECT_EQ(PutBytes(l).toHex(),
              QByteArray(tByteBuilder().I32(2).I16(3).Str(QString::fromUtf8("Habitus květ.jpg")).I16(-3).I32(0)).toHex());
    ExpectRoundTripAndCuts(l);

    // At stream code 4899 the name is stored as Windows-1250 bytes, with the length counting
    // bytes: 8 for this name.
    const QByteArray name = StringToWindows1250(u"Kůra.jpg");
    const auto old = ReadRecordAtCode<tSeznamBlokovanychFotografii>(4899, [&](tStream& s) {
        s.WriteBytes(tByteBuilder().I32(1).I16(9).I32(int32_t(name.size())).Bytes(name));
    });
    ASSERT_EQ(old.Count(), 1);
    EXPECT_EQ(old.GetItem(0)->fRostlina, 9);
    EXPECT_EQ(old.GetItem(0)->fSouborSFotografii, QString::fromUtf8("Kůra.jpg"));

    tMemoryStream hostile(tByteBuilder().I32(INT32_MAX).I16(1).I32(0));
    EXPECT_THROW(l.Get(hostile), tStreamError);
    // a file name cut off: the half-read item is dropped with the error
    tMemoryStream cut(tByteBuilder().I32(1).I16(1).I32(50).Str("ab"));
    EXPECT_THROW(l.Get(cut), tStreamError);
}

TEST(LegendPlantLists, ReferencesFollowTheBankAndLostOnesBecomeMinusThree) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dat"));
    const QString b = dir.filePath(QStringLiteral("b.dat"));
    WriteTestFile(a, TestBankBytes({TestPlant(10, 0, "Acer campestre"), TestPlant(11, 0, "Fagus sylvatica"),
                                    TestPlant(12, 0, "Tilia cordata")}));
    // Tilia moves from 2 to 0, Fagus stays at 1 and Acer is gone.
    WriteTestFile(b, TestBankBytes({TestPlant(12, 0, "Tilia cordata"), TestPlant(11, 0, "Fagus sylvatica")}));

    tRostlinaSeznamCisel taxony;
    for (int16_t r : {2, 0, 2}) taxony.Add(r);
    tSeznamBlokovanychFotografii fotky;
    fotky.Add(1, QStringLiteral("x.jpg"));
    tMemoryStream table;
    {
        tDreviny bank(a);
        tPrevodDrevin t(&bank, nullptr);
        taxony.DejRostlinyKPrevodu(t);
        fotky.DejRostlinyKPrevodu(t);
        // The references 2, 0, 2 and 1 name three different plants, so the repeated 2 adds no
        // second entry.
        EXPECT_EQ(t.Count(), 3);
        t.Put(table);
    }
    tDreviny bank(b);
    tPrevodDrevin t(&bank, nullptr);
    // Put left the position at the end, so Get needs the stream rewound.
    table.SetPosition(0);
    t.Get(table);
    // The new indexes must be found after the table is read and before the lists are converted
    // through it.
    t.NajdiNoveIndexy();
    taxony.PrevedRostliny(t);
    fotky.PrevedRostliny(t);
    ASSERT_EQ(taxony.Count(), 3);
    EXPECT_EQ(taxony.GetItem(0), 0);
    EXPECT_EQ(taxony.GetItem(1), -3);
    EXPECT_EQ(taxony.GetItem(2), 0);
    EXPECT_EQ(fotky.GetItem(0)->fRostlina, 1);
}
