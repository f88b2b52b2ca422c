// Layers: the layer record round-trips and reads every older form into the
// values of a new layer (gates 260, 5050, 6223); a hostile count or a cut-off
// record throws; unique names, visibility sets and the sorted view keep
// their fixed orders.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/layers.h"

namespace {

// The name goes through WriteStringToStream, so the hand-made records below need to spell out only
// the bytes that follow it.
QByteArray Utf16(const QString& t) {
    tMemoryStream s;
    WriteStringToStream(s, t);
    return s.Data();
}

// The file code is version times ten plus sub, so 622 and 3 mean 6223. The scope has to be open
// before Get, which chooses the record form by it. The layer starts as a new one, so fields the
// record lacks keep their defaults. A left of 0 shows that the reader took exactly the record,
// neither short nor past its end.
tVrstvaObj ReadLayer(uint16_t version, uint8_t sub, const QByteArray& bytes, int64_t* left = nullptr) {
    tLoadedFileVersionScope scope(version, sub);
    tMemoryStream s(bytes);
    tVrstvaObj v;
    v.Get(s);
    if (left) *left = s.BytesLeft();
    return v;
}

}  // namespace

// The tests of older records lean on these values: what an old form does not store must come back
// as it is here, for instance Poradi 0 and BarevneOdliseni 255.
TEST(Layers, NewLayerDefaults) {
    tVrstvaObj v;
    EXPECT_TRUE(v.Nazev.isEmpty());
    EXPECT_TRUE(v.Vis);
    EXPECT_FALSE(v.Zamcena);
    EXPECT_FALSE(v.Uspana);
    EXPECT_EQ(v.CaraBgra.BarvaBgra, kBarvaKategorie);
    EXPECT_EQ(v.CaraBgra.TypCary, kTypCaryKategorie);
    EXPECT_EQ(v.CaraBgra.TypCaryMeritko, 1.0f);
    EXPECT_EQ(v.CaraBgra.Tloustka, kTloustkaKategorie);
    EXPECT_EQ(v.Poradi, 0);
    EXPECT_EQ(v.BarevneOdliseni, 255);
}

TEST(Layers, ListRoundTripsByteIdentical) {
    tVrstvySeznam l;
    tVrstvaObj* a = l.AddNew();
    a->Nazev = QStringLiteral("Stromy – čeština");
    a->Uspana = true;
    a->Poradi = 7;
    a->BarevneOdliseni = 12;
    a->CaraBgra.BarvaBgra = 0xFF102030u;
    // The pointer a is read again after this second AddNew, so growing the list must not move the
    // layers it already holds.
    l.AddNew()->Zamcena = true;

    tMemoryStream s;
    l.Put(s);
    s.SetPosition(0);
    tVrstvySeznam r;
    r.AddNew();  // Get empties first
    r.Get(s);
    // The count would be 3 if Get appended to the layer already in r.
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r[0]->Nazev, a->Nazev);
    EXPECT_TRUE(r[0]->Uspana);
    EXPECT_TRUE(r[1]->Zamcena);
    tMemoryStream again;
    r.Put(again);
    // Comparing the bytes also covers the fields not checked one by one above, such as Poradi,
    // BarevneOdliseni and the line colour.
    EXPECT_EQ(again.Data(), s.Data());
}

TEST(Layers, RecordOfCode5000KeepsOrderAndMarkingDefaults) {
    // name, visible, locked, the line style of that time (width, palette
    // byte); no sleep flag, no order, no marking
    const QByteArray bytes = Utf16("A") + QByteArray::fromHex("0001" "05" "0C");
    int64_t left = -1;
    const tVrstvaObj v = ReadLayer(500, 0, bytes, &left);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(v.Nazev, "A");
    EXPECT_FALSE(v.Vis);
    EXPECT_TRUE(v.Zamcena);
    EXPECT_EQ(v.CaraBgra.Tloustka, 5);
    // The last byte, 0C, is 12 and indexes the palette.
    EXPECT_EQ(v.CaraBgra.BarvaBgra, PaletaBgra[12]);
    EXPECT_EQ(v.Poradi, 0);
    EXPECT_EQ(v.BarevneOdliseni, 255);
}

TEST(Layers, SleepFlagOnlyAbove6223) {
    // In order: width 5, colour 0x11223344 with the low byte first, line type 4, scale 1.0, order
    // 9 and marking 3.
    const QByteArray tail = QByteArray::fromHex("05" "44332211" "04000000" "0000803F" "09000000" "03");
    const QByteArray at6223 = Utf16("") + QByteArray::fromHex("0100") + tail;
    // The third byte is the sleep flag. If it were also expected at 6223, the width byte 05 would
    // be taken for it and each later field would shift by one byte, which the checks of left and
    // Poradi would show.
    const QByteArray at6224 = Utf16("") + QByteArray::fromHex("010001") + tail;
    int64_t left = -1;
    tVrstvaObj v = ReadLayer(622, 3, at6223, &left);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(v.Uspana);
    EXPECT_EQ(v.Poradi, 9);
    v = ReadLayer(622, 4, at6224, &left);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(v.Uspana);
    EXPECT_EQ(v.BarevneOdliseni, 3);
}

TEST(Layers, OldestRecordBelow260) {
    QByteArray bytes;
    // The length byte limits the name to "Cest", but the name field still takes its full 30 bytes,
    // so the flags start at the same place for any name.
    bytes.append(char(4));
    bytes.append(QByteArray("Cesta").leftJustified(30, 'x'));  // 30-byte field, 4 characters used
    bytes.append(QByteArray::fromHex("0101" "06" "FE"));          // visible, locked, width, by layer
    int64_t left = -1;
    tVrstvaObj v = ReadLayer(259, 0, bytes, &left);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(v.Nazev, "Cest");
    EXPECT_TRUE(v.Vis);
    EXPECT_TRUE(v.Zamcena);
    EXPECT_EQ(v.CaraBgra.Tloustka, 6);
    EXPECT_EQ(v.CaraBgra.BarvaBgra, kBarvaVrstvy);
    EXPECT_EQ(v.CaraBgra.TypCary, kTypCaryKategorie);  // not in the old record
    // The last byte is the palette byte. 254 gave the by-layer colour above, while 9 is an
    // ordinary index into the palette.
    bytes[bytes.size() - 1] = char(9);
    v = ReadLayer(259, 0, bytes);
    EXPECT_EQ(v.CaraBgra.BarvaBgra, PaletaBgra[9]);
}

TEST(Layers, HostileAndTruncatedInputThrows) {
    {
        // The count is 2147483647 with only four bytes behind it. Get must throw and leave the
        // list empty.
        tMemoryStream s(QByteArray::fromHex("FFFFFF7F" "00000000"));
        tVrstvySeznam l;
        EXPECT_THROW(l.Get(s), tStreamError);
        EXPECT_EQ(l.Count(), 0);
    }
    {
        tVrstvySeznam l;
        l.AddNew()->Nazev = "x";
        tMemoryStream s;
        l.Put(s);
        // A cut of 4 leaves the count alone, with nothing of its one layer. The loop stops one
        // byte short of the full size, because the whole record has to read.
        for (int cut = 4; cut < s.Size(); ++cut) {
            tMemoryStream t(s.Data().left(cut));
            tVrstvySeznam r;
            EXPECT_THROW(r.Get(t), tStreamError) << cut;
        }
    }
    {
        tMemoryStream s(QByteArray::fromHex("FFFFFF7F"));
        tViditelnostVrstev v;
        EXPECT_THROW(v.Get(s), tStreamError);
    }
}

TEST(Layers, UniqueNames) {
    tVrstvySeznam l;
    l.AddNew()->Nazev = "Trees";
    l.AddNew()->Nazev = "Trees 2";
    // Both "Trees" and "Trees 2" are taken, so the search goes on to 3.
    EXPECT_EQ(l.VytvorJedinecnyNazev("Trees", ""), "Trees 3");
    // The clash with "Trees" is found without regard to case, but the result keeps the spelling
    // that was passed in. With a suffix, the first name tried has no number.
    EXPECT_EQ(l.VytvorJedinecnyNazev("trees", " copy"), "trees copy");
    // A free name comes back as it is, without the suffix.
    EXPECT_EQ(l.VytvorJedinecnyNazev("Water", " copy"), "Water");
    l.AddNew()->Nazev = "Trees copy";
    EXPECT_EQ(l.VytvorJedinecnyNazev("Trees", " copy"), "Trees copy 2");
    EXPECT_EQ(l.NajdiPodleNazvu("TREES 2"), 1);
    EXPECT_EQ(l.NajdiPodleNazvu("nothing"), -1);
    // With three layers the valid indices are 0 to 2. One on either side gives an empty name
    // instead of an error.
    EXPECT_EQ(l.NazevVrstvy(-1), "");
    EXPECT_EQ(l.NazevVrstvy(3), "");
}

TEST(Layers, VisibilitySet) {
    // A count of 3, then layers 5, 2 and 5. Reading sorts them and drops the duplicate.
    tMemoryStream s(QByteArray::fromHex("03000000" "05000000" "02000000" "05000000"));
    tViditelnostVrstev v;
    v.Get(s);
    EXPECT_EQ(v.Cisla(), (std::vector<int32_t>{2, 5}));
    v.NastavViditelnost(3, true);
    v.NastavViditelnost(3, true);
    v.NastavViditelnost(2, false);
    EXPECT_EQ(v.Cisla(), (std::vector<int32_t>{3, 5}));
    // Layer 1 replaces 5 but goes to its sorted place, before 3.
    v.NahradVrstvu(5, 1);
    v.NahradVrstvu(7, 8);  // 7 was not visible: 8 is not added
    EXPECT_EQ(v.Cisla(), (std::vector<int32_t>{1, 3}));
    tMemoryStream o;
    v.Put(o);
    EXPECT_EQ(o.Data(), QByteArray::fromHex("02000000" "01000000" "03000000"));
}

TEST(Layers, SortedViewOrders) {
    tVrstvySeznam l;
    const struct { const char* nazev; int32_t poradi; bool spi; } def[] = {
        {"b", 1, false}, {"A", 0, true}, {"č", 1, false}, {"c", 0, false}, {"d", 1, true}};
    for (const auto& d : def) {
        tVrstvaObj* v = l.AddNew();
        v->Nazev = QString::fromUtf8(d.nazev);
        v->Poradi = d.poradi;
        v->Uspana = d.spi;
    }
    const auto cisla = [](const tVrstvySeznamSerazeny& s) {
        std::vector<int32_t> r;
        for (int i = 0; i < s.Count(); ++i) r.push_back(s[i].PuvodniCisloVrstvy);
        return r;
    };
    tVrstvySeznamSerazeny s;
    s.PripravSeznam(l, false);
    // Layers of Poradi 0 come first, c before the sleeping A, then those of Poradi 1: b, č and the
    // sleeping d.
    EXPECT_EQ(cisla(s), (std::vector<int32_t>{3, 1, 0, 2, 4}));
    s.Serad(true);
    // This is not the plain reverse of the list above: Poradi now descends, yet within one Poradi
    // the sleeping layer still comes last.
    EXPECT_EQ(cisla(s), (std::vector<int32_t>{2, 0, 4, 3, 1}));
    s.SeradAbecedne(false);
    EXPECT_EQ(cisla(s), (std::vector<int32_t>{0, 3, 2, 1, 4}));  // b, c, č; then sleeping A, d
    s.SeradAbecedne(true);
    // Only the names turn round within each group, giving č, c, b and then d, A. The sleeping
    // layers stay at the end.
    EXPECT_EQ(cisla(s), (std::vector<int32_t>{2, 3, 0, 4, 1}));

    s.PripravSeznam(l, true);  // 2 0 4 3 1
    // Sleeping d moves behind c. Otherwise the layers keep the order they had.
    s.DejUspaneNaKonec();
    EXPECT_EQ(cisla(s), (std::vector<int32_t>{2, 0, 3, 4, 1}));
    EXPECT_EQ(s.NejvyssiPoradi(), 1);
    // The result is a position in the view, not a layer number: layer 4 now stands at position 3.
    EXPECT_EQ(s.NajdiVrstvu(4), 3);
    EXPECT_EQ(s.NajdiVrstvu(l[3]), 2);
    EXPECT_EQ(s.NajdiVrstvu(99), -1);
    EXPECT_FALSE(s.ObsahujeBarevneOdliseni());
    // The view is not prepared again after this change, so it must look at the list's own layers.
    // 255 means no marking, while 0 already counts as one.
    l[1]->BarevneOdliseni = 0;
    EXPECT_TRUE(s.ObsahujeBarevneOdliseni());
    // Each layer gets its position in the view as its new Poradi: layer 2 stands first and gets 0,
    // layer 1 stands last and gets 4.
    s.PoznamenejPoradi();
    EXPECT_EQ(l[2]->Poradi, 0);
    EXPECT_EQ(l[1]->Poradi, 4);

    tVrstvyPocetPrvku pocty;
    pocty.PridejPrvek(3);
    pocty.PridejPrvek(3);
    // Counts are matched by original layer number: the two elements of layer 3 appear at position
    // 2, where that layer stands.
    s.DoplnPoctyPrvku(&pocty);
    EXPECT_EQ(s[2].PocetPrvku, 2);
    EXPECT_EQ(s[0].PocetPrvku, 0);
}
