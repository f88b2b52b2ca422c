// Irrigation labelling: the record round-trips; older files (4108 no
// section colours, 4692 no reach switch, 5085 palette colours, 6104 no
// hatching) keep the defaults of what they lack; section colours are found
// whatever the letter case, replaced rather than duplicated, and sorted
// even when the file stored them out of order; a font size the labelling
// dialog does not keep is read as one it does.
#include <gtest/gtest.h>

#include <limits>

#include "core/palette.h"
#include "core/stream_primitives.h"
#include "document/irrigation_labelling.h"
#include "support/record_round_trip.h"

TEST(IrrigationLabelling, DefaultsAndSwitches) {
    tOznaceniZavlah o;
    EXPECT_TRUE(o.PostrikovacPopisky());
    EXPECT_TRUE(o.PotrubiPopisky());
    EXPECT_EQ(o.Pismo, "Arial");
    EXPECT_EQ(o.PostrikovacSrafovani.Typ, tSrafovaniVPudoryseObj::kPlne);
    o.PostrikovacModel = false;
    EXPECT_FALSE(o.PostrikovacPopisky());  // the reach alone is no label
    EXPECT_TRUE(o.PostrikovacDosah);
}

TEST(IrrigationLabelling, SectionColours) {
    tOznaceniZavlah o;
    o.PridejBarvuSekce(QString::fromUtf8("Sekce č. 2"), 0xFF0000FFu);
    o.PridejBarvuSekce("A", 0xFF00FF00u);
    o.PridejBarvuSekce(QString::fromUtf8("SEKCE Č. 2"), 0xFFFF0000u);
    EXPECT_EQ(o.PocetBarevSekci(), 2);
    EXPECT_EQ(o.DejBarvuSekceBgra(QString::fromUtf8("sekce č. 2")), 0xFFFF0000u);
    EXPECT_EQ(o.DejBarvuSekceBgra("B"), 0u);
    EXPECT_EQ(o.DejJmenaSekciSBarvou().front(), "A");
    EXPECT_EQ(o.SekceZavlahCara("A").BarvaBgra, 0xFF00FF00u);
    o.ZobrazitBarvySekci = false;
    EXPECT_EQ(o.SekceZavlahCara("A").BarvaBgra, tCaraBgra().BarvaBgra);
    EXPECT_EQ(o.BarvaSekceZavlahBgra("A"), 0u);
    ExpectRoundTripAndCuts(o);
    tOznaceniZavlah k;
    k.Assign(&o);
    EXPECT_EQ(PutBytes(k), PutBytes(o));
}

TEST(IrrigationLabelling, OlderFiles) {
    // 4108: no section part; 8-bit strings
    tOznaceniZavlah a;
    a.PridejBarvuSekce("X", 5);
    ReadAtCode(
        4108,
        [](tStream& s) {
            for (int i = 0; i < 4; ++i) s.WriteBool(i == 0);
            for (int i = 0; i < 3; ++i) s.WriteBool(false);
            WriteAnsiStringToStream(s, "Times");
            s.WriteDouble(1.5);
        },
        [&](tStream& s) { a.Get(s); });
    EXPECT_TRUE(a.PostrikovacSekce);
    EXPECT_TRUE(a.PostrikovacDosah);
    EXPECT_FALSE(a.PotrubiDelka);
    EXPECT_EQ(a.Pismo, "Times");
    EXPECT_EQ(a.PocetBarevSekci(), 1);

        // 5084: reach switch and sections with palette colours, stored unsorted
    auto b = ReadRecordAtCode<tOznaceniZavlah>(5084, [](tStream& s) {
        for (int i = 0; i < 4; ++i) s.WriteBool(false);
        s.WriteBool(false);  // reach
        for (int i = 0; i < 3; ++i) s.WriteBool(false);
        WriteStringToStream(s, "");
        s.WriteDouble(1);
        s.WriteBool(true);
        s.WriteInt32(2);
        WriteStringToStream(s, "Z");
        s.WriteByte(255);
        WriteStringToStream(s, "B");
        s.WriteByte(9);
    });
    EXPECT_FALSE(b.PostrikovacDosah);
    EXPECT_FALSE(b.PostrikovacVysrafovat);
    EXPECT_EQ(b.DejBarvuSekceBgra("B"), PaletaBgra[9]);
    EXPECT_EQ(b.DejIndexSekce("Z"), 1);
    EXPECT_EQ(b.DejBarvuSekceBgra("Z"), 0u);
}

// A font size not a number showed as "nan" in the labelling dialog, whose OK
// then refused it; 1e300 came back as typed, though the dialog takes no more
// than 100 km; zero and negative sizes, which the dialog makes 0.01, stayed.
TEST(IrrigationLabelling, AFontSizeTheDialogDoesNotKeepIsReadAsOneItDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> pripady[] = {{nan, 0.7}, {inf, 0.7}, {-inf, 0.7}, {1e300, 0.7},  {2e5, 0.7},
                                                 {1e5, 1e5}, {0, 0.01},  {-3, 0.01},  {0.005, 0.01}, {1.5, 1.5}};
    for (const auto& [ulozena, prectena] : pripady) {
        tOznaceniZavlah o;
        o.VelikostPisma = ulozena;
        tMemoryStream s;
        o.Put(s);
        s.SetPosition(0);
        tOznaceniZavlah r;
        r.Get(s);
        EXPECT_EQ(s.BytesLeft(), 0);
        EXPECT_EQ(r.VelikostPisma, prectena) << ulozena;
    }
}
