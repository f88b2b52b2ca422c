// Plant numbering settings: the project record, a style and an element
// override round-trip byte for byte; older layouts read at each gate
// (6196 display switch, 6144 two-byte gaps, 4694 one old style for both,
// 4651 short strings, 3533 abbreviation rules); the element override only
// changes what it sets; the last of two entries of a category wins.
#include <gtest/gtest.h>

#include "core/palette.h"
#include "core/stream_primitives.h"
#include "document/plant_numbering_settings.h"
#include "support/record_round_trip.h"

namespace {
// Writes the style field by field instead of using its Put, so the test fixes the byte order
// itself. Any change in the order of these lines shifts what the reader sees.
void Styl(tStream& s, bool paletove) {
    s.WriteBool(true);
    WriteStringToStream(s, "[*]");
    paletove ? s.WriteByte(9) : s.WriteUInt32(0xFF112233u);
    s.WriteBool(true);
    s.WriteBool(false);
    s.WriteBool(true);
    s.WriteBool(false);
    // The second colour is the line colour, which the test of 6195 and 6144 expects back as
    // 0xFF445566.
    paletove ? s.WriteByte(255) : s.WriteUInt32(0xFF445566u);
    s.WriteDouble(0.8);
    WriteStringToStream(s, "Liberation Sans");
}
// The length byte is followed by a field of fixed size, so capacity 15 takes 16 bytes. The rest is
// filled with x, which would show up in the text if the reader went past the length. The text must
// not be longer than the capacity, or the field would outgrow its size.
void ShortString(tStream& s, const QByteArray& text, int capacity) {
    s.WriteByte(uint8_t(text.size()));
    s.WriteBytes(text + QByteArray(capacity - text.size(), 'x'));
}
}  // namespace

TEST(PlantNumberingSettings, Defaults) {
    tCislovaniRostlin c;
    EXPECT_FALSE(c.JeCislovaniAktivni());
    EXPECT_TRUE(c.PoSkupinach);
    EXPECT_EQ(c.DruhCislovani, 1);
    EXPECT_EQ(c.CislovaniStavajici.fOznaceni, "*'s");
    EXPECT_EQ(c.CislovaniNove.fOznaceni, "*");
    EXPECT_EQ(c.CislovaniNove.fPismo, "Arial");
    EXPECT_TRUE(c.ZkratkyNarodniDoplnitOKultivary);
    tCislovaniRostlinUPrvku u;
    // An override starts with nothing set: null for a switch and 0 for a colour both leave the
    // style's own value in force.
    EXPECT_TRUE(u.fTucne.IsNull());
    EXPECT_EQ(u.fBarvaPismaBgra, 0u);
}

TEST(PlantNumberingSettings, RoundTrips) {
    tCislovaniRostlin c;
    c.NejprveViditelne = true;
    c.PovolitZobrazeni = true;
    c.DruhCislovani = 3;
    c.ZkratkyPotlacitMezery = true;
    c.CislovaniNove.fTucne = true;
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    styl->fZapnuto = true;
    // Category 81 is entered before 2, so the round trip also meets categories added out of
    // ascending order. The list takes over the style, and styl is empty after the move.
    c.CislovaniUpresneni.ZapisPolozku(81, std::move(styl));
    c.CislovaniUpresneni.ZapisPolozku(2, std::make_unique<tCislovaniRostlinUpresneni0>());
    ExpectRoundTripAndCuts(c);

    tCislovaniRostlinUPrvku u;
    // A false that is set differs from null and must survive the round trip as such.
    u.fPodtrzene = tNullableBoolean(false);
    u.fPismo = "X";
    ExpectRoundTripAndCuts(u);
}

TEST(PlantNumberingSettings, Version6195And6144) {
    // no display switch, kind 0; 6144 has two ignored bytes before each style
    for (uint16_t code : {6195, 6144}) {
        auto c = ReadRecordAtCode<tCislovaniRostlin>(code, [code](tStream& s) {
            s.WriteBool(false);
            s.WriteBool(true);
            s.WriteInt32(4);
            s.WriteBool(true);  // VlastniCislovani
            s.WriteByte(0);     // DruhCislovani
            // The six bytes alternate between 0 and 1.
            for (int i = 0; i < 6; ++i) s.WriteByte(uint8_t(i & 1));  // quantity, abbreviations, four lengths
            for (bool b : {true, true, false, true, false, true, true}) s.WriteBool(b);
            // The gap stands only before the two main styles; the per-category styles further down
            // have none, even at 6144.
            if (code <= 6144) s.WriteInt16(0);
            Styl(s, false);
            if (code <= 6144) s.WriteInt16(0);
            Styl(s, false);
            // Two entries follow, both for category 5. Each is a two-byte category number and then
            // a style.
            s.WriteInt32(2);
            s.WriteInt16(5);
            Styl(s, false);
            s.WriteInt16(5);
            tCislovaniRostlinUpresneni0 druhy;
            druhy.fPismo = "second";
            // This entry is written by the type's own Put, so the form Put writes has to be one
            // that the reader accepts at both codes.
            druhy.Put(s);
        });
        EXPECT_FALSE(c.PovolitZobrazeni);
        // The record holds kind 0, which is read as kind 1 with the display switched off.
        EXPECT_EQ(c.DruhCislovani, 1);
        EXPECT_EQ(c.CislovatOd, 4);
        EXPECT_TRUE(c.ZkratkyPotlacitMezery);
        EXPECT_EQ(c.CislovaniNove.fBarvaCaryBgra, 0xFF445566u);
        // The second entry replaces the first instead of being added beside it, so one remains of
        // the two.
        EXPECT_EQ(c.CislovaniUpresneni.Count(), 1);
        EXPECT_EQ(c.CislovaniUpresneni.DejCislovaniProKategorii(5)->fPismo, "second");
        // A category without its own style gives nullptr, so a caller has to test the result
        // before using it.
        EXPECT_EQ(c.CislovaniUpresneni.DejCislovaniProKategorii(6), nullptr);
    }
}

TEST(PlantNumberingSettings, OldLayoutOneStyle) {
    // code 4650: short strings, old colours, the two ignored bytes, no
    // national-name switches, no per-category styles
    auto c = ReadRecordAtCode<tCislovaniRostlin>(4650, [](tStream& s) {
        s.WriteBool(false);
        s.WriteBool(false);
        s.WriteInt32(1);
        ShortString(s, "*.", 15);
        ShortString(s, "(*)", 15);
        s.WriteBool(false);
        s.WriteByte(2);
        // The four palette bytes alternate between the two styles: text colour of existing and new
        // plants, then line colour of existing and new.
        s.WriteByte(9);
        s.WriteByte(10);
        s.WriteByte(11);
        s.WriteByte(12);
        // The size and the font name are stored once here and serve both styles.
        s.WriteDouble(1.25);
        ShortString(s, "Times", 30);
        s.WriteBool(true);
        s.WriteBool(true);
        s.WriteByte(4);
        s.WriteByte(3);
        s.WriteByte(5);
        s.WriteBool(true);
        s.WriteBool(false);
        // The two ignored bytes are not zero here, so a reader that took them for a value would
        // not get an empty one.
        s.WriteInt16(0x7777);
    });
    // No display switch is stored at this code. Kind 2 turns the display on, where kind 0 in the
    // test above left it off.
    EXPECT_TRUE(c.PovolitZobrazeni);
    EXPECT_EQ(c.DruhCislovani, 2);
    EXPECT_EQ(c.ZkratkyDelka1, 4);
    EXPECT_EQ(c.ZkratkyDelkaDalsi, 1);  // not stored before 5033
    EXPECT_EQ(c.ZkratkyPridatZnaku, 5);
    EXPECT_EQ(c.CislovaniStavajici.fOznaceni, "*.");
    EXPECT_EQ(c.CislovaniNove.fOznaceni, "(*)");
    EXPECT_EQ(c.CislovaniStavajici.fBarvaPismaBgra, PaletaBgra[9]);
    EXPECT_EQ(c.CislovaniNove.fBarvaPismaBgra, PaletaBgra[10]);
    EXPECT_EQ(c.CislovaniStavajici.fBarvaCaryBgra, PaletaBgra[11]);
    EXPECT_EQ(c.CislovaniNove.fBarvaCaryBgra, PaletaBgra[12]);
    EXPECT_EQ(c.CislovaniNove.fVelikostPisma, 1.25);
    EXPECT_EQ(c.CislovaniStavajici.fPismo, "Times");
    EXPECT_FALSE(c.CislovaniNove.fZapnuto);

    // below 3533 the abbreviation rules are the fixed ones
    auto d = ReadRecordAtCode<tCislovaniRostlin>(3532, [](tStream& s) {
        // Six zero bytes fill the two switches and the four-byte starting number.
        s.WriteBytes(QByteArray(6, '\0'));
        ShortString(s, "", 15);
        ShortString(s, "", 15);
        s.WriteBool(false);
        s.WriteByte(1);
        // One zero palette byte for each of the four colours.
        s.WriteBytes(QByteArray(4, '\0'));
        s.WriteDouble(0.5);
        ShortString(s, "", 30);
        // The length is passed because the bytes contain zeros, at which a plain string would end.
        // The three 09 bytes lie where code 4650 keeps its abbreviation numbers; they are read
        // over, and the fixed 2, 1 and 2 come out instead of 9.
        s.WriteBytes(QByteArray{"\0\0\x09\x09\x09\0\0", 7});
        s.WriteInt16(0);
    });
    EXPECT_EQ(d.ZkratkyDelka1, 2);
    EXPECT_EQ(d.ZkratkyDelka2, 1);
    EXPECT_EQ(d.ZkratkyPridatZnaku, 2);
}

TEST(PlantNumberingSettings, ElementOverride) {
    tCislovaniRostlinUpresneni0 styl;
    styl.fPodtrzene = true;
    tCislovaniRostlinUPrvku u;
    u.fZapnuto = true;
    u.fPodtrzene = tNullableBoolean(false);
    // A value of 2 is neither false nor true and counts as not set, so the result keeps the
    // style's own fTucne.
    u.fTucne.fValue = 2;  // not set
    // The override works on a copy, because the unchanged style is needed again for the second
    // run.
    tCislovaniRostlinUpresneni0 vysledek = styl;
    vysledek.UpravPodleCislovaniUPrvku(&u);
    EXPECT_FALSE(vysledek.fPodtrzene);
    EXPECT_EQ(vysledek.fOznaceni, styl.fOznaceni);
    EXPECT_EQ(vysledek.fBarvaPismaBgra, styl.fBarvaPismaBgra);
    EXPECT_EQ(vysledek.fVelikostPisma, styl.fVelikostPisma);
    EXPECT_FALSE(vysledek.fTucne);
    // With its main switch off the override is skipped as a whole, although its fPodtrzene is
    // still set to false.
    u.fZapnuto = false;
    vysledek = styl;
    vysledek.UpravPodleCislovaniUPrvku(&u);
    EXPECT_TRUE(vysledek.fPodtrzene);

    // merging a selection: fields in which the next differs from the first take its value
    tCislovaniRostlinUPrvku prvni, dalsi, c;
    dalsi.fPismo = "Y";
    dalsi.fTucne = tNullableBoolean(true);
    // Kombinuj compares its two arguments with each other, not with c. The fonts of prvni and
    // dalsi differ, so this earlier value gives way to "Y".
    c.fPismo = "kept?";
    c.Kombinuj(prvni, dalsi);
    EXPECT_EQ(c.fPismo, "Y");
    EXPECT_TRUE(c.fTucne.IsTrue());
    // fKurziva is null in both arguments, so there is no difference to take over and c keeps its
    // null.
    EXPECT_TRUE(c.fKurziva.IsNull());
}
