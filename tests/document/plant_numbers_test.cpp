// Plant numbers: the entry record round-trips, entries of files up to code
// 3531 have no abbreviation; the lookups answer -1 / "?" for absent plants,
// the unsorted search finds the first duplicate; the numbering order puts
// visible plants first and orders plants the databank lacks last, by reference.
#include <gtest/gtest.h>

#include "core/stream_primitives.h"
#include "platform/errors.h"
#include "support/fake_user_interaction.h"
#include "document/plant_numbers.h"
#include "support/record_round_trip.h"

namespace {
// Each pair is a plant reference and its number. Entries go in through PridejPolozku in the order
// given and nothing sorts them, so an index used in a test is the position in the braces.
tCislaRostlin Seznam(std::initializer_list<std::pair<int16_t, int32_t>> polozky) {
    tCislaRostlin l;
    for (auto [r, c] : polozky) l.PridejPolozku(r, c);
    return l;
}
}  // namespace

TEST(PlantNumbers, RecordRoundTripAndOldEntries) {
    tCislaRostlin l = Seznam({{3, 1}, {-2, 7}});
    l.GetItem(0)->Zkratka = "Ac p";
    l.GetItem(1)->PocetCelkem = 12;
    ExpectRoundTripAndCuts(l);
    // Four bytes of count, 18 for each of the two entries and 8 for the four characters of "Ac p"
    // make 48; the empty abbreviation of the second entry adds none to its 18.
    EXPECT_EQ(PutBytes(l).size(), 4 + 2 * 18 + 8);

    // The values 5, 9, 2 and 3 all differ, so fields read in a wrong order show up as a wrong
    // number below.
    auto old = ReadRecordAtCode<tCislaRostlin>(3531, [](tStream& s) {
        s.WriteInt32(1);
        s.WriteInt16(5);
        s.WriteInt32(9);
        s.WriteInt32(2);
        s.WriteInt32(3);
    });
    ASSERT_EQ(old.Count(), 1);
    EXPECT_EQ(old.GetItem(0)->Cislo, 9);
    EXPECT_EQ(old.GetItem(0)->PocetCelkem, 3);
    EXPECT_EQ(old.GetItem(0)->Zkratka, "");
    // At code 4890 an ANSI abbreviation follows the same fields. The letter ř lies outside ASCII,
    // so it survives only if the bytes are decoded as they were encoded.
    auto ansi = ReadRecordAtCode<tCislaRostlin>(4890, [](tStream& s) {
        s.WriteInt32(1);
        s.WriteInt16(5);
        s.WriteInt32(9);
        s.WriteInt32(2);
        s.WriteInt32(3);
        WriteAnsiStringToStream(s, QString::fromUtf8("Bř"));
    });
    EXPECT_EQ(ansi.GetItem(0)->Zkratka, QString::fromUtf8("Bř"));

    // a hostile count is refused before anything is allocated
    tMemoryStream h;
    h.WriteInt32(0x7FFFFFFF);
    // Writing left the position at the end. Without the return to 0 the read would fail for want
    // of bytes and the count would not be tested at all.
    h.SetPosition(0);
    EXPECT_THROW(l.Get(h), tStreamError);
}

TEST(PlantNumbers, Lookups) {
    tCislaRostlin l = Seznam({{2, 5}, {4, 0}, {9, 3}, {9, 8}});
    EXPECT_EQ(l.DejCisloRostliny(2), 5);
    EXPECT_EQ(l.DejCisloRostliny(3), -1);
    EXPECT_EQ(l.DejZkratkuRostliny(3), "?");
    // Plant 9 stands at indices 2 and 3, with the numbers 3 and 8.
    EXPECT_EQ(l.NajdiPoradi_Nesetrideno(9), 2);
    EXPECT_EQ(l.DejRostlinuCislo(8), 9);
    EXPECT_EQ(l.DejRostlinuCislo(6), -1);
    EXPECT_EQ(l.DejNejvyssiCislo(), 8);
    // The highest number does not fall below 0: an empty list gives 0, and so does one whose only
    // number is -4.
    EXPECT_EQ(tCislaRostlin().DejNejvyssiCislo(), 0);
    EXPECT_EQ(Seznam({{1, -4}}).DejNejvyssiCislo(), 0);
    // One call takes out one entry: (9, 3) goes, and (9, 8) moves down to index 2.
    l.OdstranRostlinu(9);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(2)->Cislo, 8);

    // the sorted search compares signed 16-bit values
    tCislaRostlin s = Seznam({{300, 1}, {-5, 2}, {7, 3}});
    // NajdiPoradi_Setrideno needs this order first: -5, 7, 300. Compared as unsigned, -5 would be
    // 65531 and come last.
    s.SeradPodleRostliny();
    EXPECT_EQ(s.GetItem(0)->Rost, -5);
    EXPECT_EQ(s.NajdiPoradi_Setrideno(300), 2);
    s.SeradPodleCisla();
    EXPECT_EQ(s.GetItem(0)->Rost, 300);
}

TEST(PlantNumbers, NumberingOrder) {
    tCislaRostlin l = Seznam({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    l.GetItem(0)->PocetViditelnych = 0;  // only in hidden elements, name "A"
    for (int i = 1; i < 4; ++i) l.GetItem(i)->PocetViditelnych = 1;
    tPoradiCislovaniRostlin p;
    p.NejprveViditelne = true;
    p.PoSkupinach = true;
    p.MaZaznam = [](int16_t r) { return r != 99; };
    // Plant 4 alone has category 0, so it leads despite its name "z". Then "B" puts 3 before 2,
    // and plant 1 ends last for having nothing visible, although "a" would be first by name.
    p.KlicKategorie = [](int16_t r) { return r == 4 ? 0 : 1; };
    p.KlicLatinskehoNazvu = [](int16_t r) { return QStringList{"", "a", "c", "B", "z"}[r]; };
    l.SeradProCislovani(p);
    std::vector<int16_t> order;
    for (int i = 0; i < 4; ++i) order.push_back(l.GetItem(i)->Rost);
    EXPECT_EQ(order, (std::vector<int16_t>{4, 3, 2, 1}));

    // Plants the databank lacks come after the others, by their reference,
    // the same in every run.
    p.MaZaznam = [](int16_t r) { return r < 90; };
    tCisloRostlinyObj a, b, c;
    // References 98 and 99 have no slot in the five-name list above, so the comparison has to
    // settle them without asking for their names.
    a.Rost = 98;
    b.Rost = 99;
    c.Rost = 4;
    EXPECT_LT(tCisloRostlinyObjComparer_Vse(p, &a, &b), 0);
    EXPECT_GT(tCisloRostlinyObjComparer_Vse(p, &b, &a), 0);
    EXPECT_GT(tCisloRostlinyObjComparer_Vse(p, &a, &c), 0);
    EXPECT_EQ(tCisloRostlinyObjComparer_Vse(p, &a, &a), 0);
}

TEST(PlantNumbers, ManualEntry) {
    // The warnings are read below by index, 0 and 1, so none may be left from an earlier test.
    FakeUser().Reset();
    tCislaRostlin l = Seznam({{5, 1}, {8, 4}});
    tPoradiCislovaniRostlin poradi;
    poradi.MaZaznam = [](int16_t) { return true; };
    poradi.PoSkupinach = false;
    poradi.KlicLatinskehoNazvu = [](int16_t r) { return QString::number(r); };
    QString odpoved;
    int32_t navrh = 0;
    tRucniCisloRostliny d;
    d.LatinskyNazev = [](int16_t r) { return QStringLiteral("Plant%1").arg(r); };
    // Stands in for the number dialog: it notes the suggested number and hands back the current
    // odpoved, an empty one meaning cancel. The capture is by reference, so setting odpoved steers
    // the next call.
    d.ZadejCislo = [&](int32_t n, QString& a) {
        navrh = n;
        a = odpoved;
        return !odpoved.isEmpty();
    };
    d.VyberRostlinu = [] { return int16_t(-1); };
    EXPECT_FALSE(l.RucniPridaniNovePolozky(d, poradi, -1));  // cancelled in the browser

    EXPECT_THROW(l.RucniPridaniNovePolozky(d, poradi, 8), tAbort);
    EXPECT_EQ(FakeUser().fWarnings.value(0), QString::fromUtf8("Rostlina Plant8 již má přidělené číslo 4."));

    odpoved = "4";
    EXPECT_THROW(l.RucniPridaniNovePolozky(d, poradi, 3), tAbort);
    // The suggestion is one above the highest number in use, here 4 + 1.
    EXPECT_EQ(navrh, 5);
    EXPECT_EQ(FakeUser().fWarnings.value(1), QString::fromUtf8("Číslo 4 je již použito pro rostlinu Plant8."));
    odpoved = "x";
    EXPECT_THROW(l.RucniPridaniNovePolozky(d, poradi, 3), tQuvError);
    // The leading space is accepted and the number read as 9.
    odpoved = " 9";
    EXPECT_TRUE(l.RucniPridaniNovePolozky(d, poradi, 3));
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(0)->Rost, 3);  // sorted in the numbering order
    EXPECT_EQ(l.GetItem(0)->Cislo, 9);
    odpoved.clear();
    EXPECT_FALSE(l.RucniPridaniNovePolozky(d, poradi, 2));
}
