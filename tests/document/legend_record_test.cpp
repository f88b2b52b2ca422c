// Plant legend settings: a new legend has the documented defaults; the
// record round-trips; each gate of an older file leaves the fields it lacks
// at their defaults (4611 skips seven bytes, 4672 has no photo settings,
// 4691 the taxon list but not the photo list); the zero-row rule; the photo
// lists match file names whatever their case and convert their references.
#include <gtest/gtest.h>

#include <map>

#include "core/stream_primitives.h"
#include "document/legend_record.h"
#include "support/record_round_trip.h"

namespace {
/// The fields of every code up to and including `code`, with non-default values.
void Zaznam(tStream& s, uint16_t code) {
    if (code < 4612) s.WriteBytes("1234567");
    s.WriteByte(2);      // Rostliny
    s.WriteBool(false);  // Vykacene
    s.WriteByte(0);      // Nazvoslovi
    if (code > 3303) s.WriteBool(false);
    if (code > 6270) for (int i = 0; i < 4; ++i) s.WriteBool(i != 0);
    if (code > 6275) for (int i = 0; i < 6; ++i) s.WriteBool(true);
    if (code > 3363) s.WriteBool(false);
    if (code > 4120) {
        for (int i = 0; i < 3; ++i) s.WriteBool(false);
        if (code > 6072) s.WriteBool(false);
        if (code > 6271) s.WriteByte(3);
        s.WriteBool(false);
    }
    if (code > 4672) {
        s.WriteBytes(QByteArray(4 + 9, '\0'));
        s.WriteByte(1);
        s.WriteUInt32(9);
        s.WriteUInt32(3);
        s.WriteDouble(35);
    }
    if (code > 4690) {
        s.WriteInt32(1);
        s.WriteInt16(44);
    }
    if (code > 4691) {
        s.WriteInt32(1);
        s.WriteInt16(45);
        code < 4900 ? WriteAnsiStringToStream(s, "a.jpg") : WriteStringToStream(s, "a.jpg");
    }
    if (code > 5029) WriteStringToStream(s, "Serif");
}

struct tPrevodTest : tPrevodRostlinRozhrani {
    std::map<int32_t, int32_t> nove;
    std::vector<int32_t> pridane;
    void PridejRostlinu(int32_t r) override { pridane.push_back(r); }
    int32_t DejNoveCislo(int32_t r) const override {
        auto it = nove.find(r);
        return it == nove.end() ? -3 : it->second;
    }
};
}  // namespace

TEST(LegendRecord, RoundTripAndEveryGate) {
    tLegenda n;
    EXPECT_EQ(n.FotoMaxPocetFotek, 5u);
    EXPECT_TRUE(n.DejPovoleneTypyFotek().Contains(tTypyFotek::tfPuvod));
    tLegenda l;
    for (uint16_t code : {6280, 6272, 6271, 6270, 6073, 6072, 5030, 4691, 4690, 4672, 4612, 4611, 4121, 3364, 3304})
        ReadAtCode(code, [code](tStream& s) { Zaznam(s, code); }, [&](tStream& s) { l.Get(s); });
    ExpectRoundTripAndCuts(l);

    // the last read, 3304: only the first four fields
    auto a = ReadRecordAtCode<tLegenda>(3304, [](tStream& s) { Zaznam(s, 3304); });
    EXPECT_EQ(a.Rostliny, tRostlinyVLegende::rvlPracovni);
    EXPECT_FALSE(a.TiskPoznamky);
    EXPECT_TRUE(a.Nazev);
    EXPECT_TRUE(a.TisknoutNove);

    auto b = ReadRecordAtCode<tLegenda>(4672, [](tStream& s) { Zaznam(s, 4672); });
    EXPECT_FALSE(b.TisknoutNove);
    EXPECT_TRUE(b.PotlacitNulove);  // not stored before 6073
    EXPECT_EQ(b.FotoVyskaMm, 20);
    EXPECT_EQ(b.FotoPotlacitTaxony.Count(), 0);

    auto c = ReadRecordAtCode<tLegenda>(4691, [](tStream& s) { Zaznam(s, 4691); });
    EXPECT_EQ(c.FotoVyskaMm, 35);
    EXPECT_FALSE(c.DejPovoleneTypyFotek().Contains(tTypyFotek::tfRuzne));
    EXPECT_EQ(c.FotoPotlacitTaxony.GetItem(0), 44);
    EXPECT_EQ(c.FotoPotlacitFotky.Count(), 0);

    auto d = ReadRecordAtCode<tLegenda>(6272, [](tStream& s) { Zaznam(s, 6272); });
    EXPECT_EQ(d.PotlacitNulovePodlePole, tPotlacitNuloveVLegende::PodleCelkem);
    EXPECT_TRUE(d.ExportSirky);
    EXPECT_FALSE(d.ExportNakupniSpecifikaceNove);  // not before 6276
    EXPECT_EQ(d.Pismo, "Serif");
}

TEST(LegendRecord, ZeroRowRule) {
    tLegenda l;
    l.TisknoutStavajici = l.TisknoutCelkem = false;  // only new plants shown
    EXPECT_FALSE(l.MaRadek(0, 3));
    EXPECT_TRUE(l.MaRadek(2, 0));
    l.TisknoutNove = false;  // nothing shown: as without hiding
    EXPECT_TRUE(l.MaRadek(0, 3));
    EXPECT_FALSE(l.MaRadek(0, 0));
    l.PotlacitNulove = false;
    EXPECT_TRUE(l.MaRadek(0, 3));
    l.PotlacitNulove = true;
    l.PotlacitNulovePodlePole = tPotlacitNuloveVLegende::PodleStavajicich;
    EXPECT_FALSE(l.MaRadek(4, 0));
}

TEST(LegendRecord, PhotoLists) {
    tSeznamBlokovanychFotografii f;
    f.Add(3, QString::fromUtf8("Kůra.JPG"));
    f.Add(4, QString::fromUtf8("kůra.jpg"));
    f.Add(3, QString::fromUtf8("KŮRA.jpg"));
    EXPECT_EQ(f.IndexOf(3, QString::fromUtf8("kůra.jpg")), 0);
    EXPECT_EQ(f.IndexOf(5, QString::fromUtf8("kůra.jpg")), -1);
    f.Delete(3, QString::fromUtf8("kůra.jpg"));
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.GetItem(0).fRostlina, 4);

    tLegenda l;
    l.FotoPotlacitTaxony.Add(7);
    l.FotoPotlacitTaxony.Add(8);
    l.FotoPotlacitFotky.Add(7, "x");
    tPrevodTest p;
    l.DejRostlinyKPrevodu(p);
    EXPECT_EQ(p.pridane, (std::vector<int32_t>{7, 8, 7}));
    p.nove[7] = 70;
    l.PrevedRostliny(p);
    EXPECT_EQ(l.FotoPotlacitTaxony.GetItem(0), 70);
    EXPECT_EQ(l.FotoPotlacitTaxony.GetItem(1), -3);  // lost, kept
    EXPECT_EQ(l.FotoPotlacitFotky.GetItem(0).fRostlina, 70);
    l.FotoPotlacitTaxony.Remove(70);
    EXPECT_EQ(l.FotoPotlacitTaxony.IndexOf(70), -1);
}
