// Project settings records: each round-trips byte-identical; the grid reads
// its older forms at every gate (palette colours below 5082, two skipped
// bytes below 6088, 277, 329, 4500, 6076); the other records at theirs
// (4112, 5235, 6191); stored counts beyond what the object holds are read and
// dropped; hostile counts and cut-off records throw.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/line_style.h"
#include "document/pins.h"
#include "document/project_settings.h"
#include "support/record_round_trip.h"

namespace {

// The tests write settings records to memory streams and read them back, either in the current
// form or as an older file version would have stored them. This sample gives its fields values
// other than the defaults, and the colours and print sizes differ from each other. A field that
// Get loses or swaps with a neighbour therefore changes the bytes of the second writing.
tRastrObj SampleGrid() {
    tRastrObj r;
    r.Zobr = 3;
    r.Prichyt = false;
    r.Velikost = 0.5;
    r.BarvaBgra = 0xFF010203u;
    r.Barva2Bgra = 0xFF040506u;
    r.Odlisit = 1;
    r.PlusX = 10;
    r.PlusY = -4;
    r.OtoceniStupne = 15;
    r.OdlisitVelikosti = true;
    r.TiskBarvaBgra = 0xFF070809u;
    r.TiskBarva2Bgra = 0xFF0A0B0Cu;
    r.TiskPrumerTecek = 1;
    r.TiskPrumerTecek2 = 2;
    r.TiskTloustkaCaryMikron = 3;
    r.TiskTloustkaCary2Mikron = 4;
    r.ZobrazitVPopredi = true;
    r.Kryti = 0.5f;
    return r;
}

// Writes the fields that open the grid record in all the forms tested here. Only the colours
// differ: one palette byte each in older files, four bytes each in newer ones.
void GridHead(tStream& s, bool palette) {
    s.WriteByte(2);
    s.WriteBool(false);
    s.WriteDouble(1.5);
    if (palette) {
        // 9 is an ordinary palette index, while 254 is expected back as the plain value 1. The two
        // bytes thus cover both ways of reading a colour.
        s.WriteByte(9);
        s.WriteByte(254);
    } else {
        s.WriteUInt32(0xFF112233u);
        s.WriteUInt32(0xFF445566u);
    }
}

}  // namespace

// Fields are moved off their defaults before the check, since a record full of defaults would hide
// a field that is never read.
TEST(ProjectSettings, RecordsRoundTrip) {
    ExpectRoundTripAndCuts(SampleGrid());
    tRezimBarev rb;
    rb.Rezim = tRezimBarev0::trbBila;
    rb.Min = 7;
    ExpectRoundTripAndCuts(rb);
    tZaokrouhlovaniRostlin z;
    z.Zaokrouhlovat = true;
    ExpectRoundTripAndCuts(z);
    tOchrannaPasma o;
    o.NastavSirkuPasma(7, 9.25);
    ExpectRoundTripAndCuts(o);
    tInventarizaceNastaveni inv;
    inv.Razeni = 3;
    ExpectRoundTripAndCuts(inv);
    tPodkladyProRozpocet_Nastaveni pr;
    pr.Ztratne = true;
    pr.Razeni = 2;
    ExpectRoundTripAndCuts(pr);
    tPrehledKveteni_Nastaveni pk;
    pk.ZnakKveteni = QStringLiteral("✿");
    pk.Razeni = tPrehledKveteni_Nastaveni::tRazeni::rPodlePocatku;
    ExpectRoundTripAndCuts(pk);
    tSeznamPrvku_Nastaveni sp;
    sp.Razeni = tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic;
    ExpectRoundTripAndCuts(sp);
    tRostlinyFiltr f;
    f.VekDo = 40;
    // 0 and 255 are the ends of the set, so its first and last stored bytes both take part.
    f.SadHodnoty.set(0);
    f.SadHodnoty.set(255);
    f.DidHodnoty.set(9);
    f.Nazvy = QStringLiteral("Acer\nBetula");
    ExpectRoundTripAndCuts(f);
    tSpendlikyProjektu p;
    p.KotaBezVynaseci.SetZapnuty(true);
    p.KotaBezVynaseci.fMinulaHodnota = 2;
    p.KotaZarovnani.fMinulaHodnotaItemIndex = 5;
    ExpectRoundTripAndCuts(p);
}

TEST(ProjectSettings, GridDefaults) {
    const tRastrObj r;
    EXPECT_EQ(r.BarvaBgra, 0xFF777777u);  // palette grey 119
    EXPECT_EQ(r.Odlisit, 2);
    EXPECT_TRUE(r.Prichyt);
    EXPECT_EQ(r.TiskPrumerTecek2, 500);
    EXPECT_EQ(r.TiskTloustkaCary2Mikron, 180);
    EXPECT_EQ(r.Kryti, 1.0f);
    tRastrObj z;
    // A display mode alone does not switch the grid on; the size has a say too.
    z.Zobr = 3;
    EXPECT_FALSE(z.JeZapnuty());
    // NaN counts as switched on. Rewriting the test in JeZapnuty as a plain greater-than
    // comparison would change this, because such a comparison is false for NaN.
    z.Velikost = std::nan("");
    EXPECT_TRUE(z.JeZapnuty());
}

TEST(ProjectSettings, GridOlderForms) {
    // 5081: palette colours and the two retired bytes; no print line widths
    const tRastrObj a = ReadRecordAtCode<tRastrObj>(5081, [](tStream& s) {
        GridHead(s, true);
        // The value is not zero on purpose: if these two bytes were not skipped, Odlisit would
        // read as 0x77 and all later fields would shift.
        s.WriteInt16(0x7777);  // retired
        s.WriteByte(1);
        s.WriteDouble(3);
        s.WriteDouble(4);
        s.WriteBool(true);
        s.WriteByte(12);
        s.WriteByte(253);
        s.WriteInt16(11);
        s.WriteInt16(22);
        // The rotation follows the two dot diameters directly, as this form has no line widths
        // between them.
        s.WriteDouble(30);
    });
    EXPECT_EQ(a.BarvaBgra, PaletaBgra[9]);
    EXPECT_EQ(a.Barva2Bgra, 1u);
    EXPECT_EQ(a.Odlisit, 1);
    EXPECT_EQ(a.PlusY, 4);
    EXPECT_EQ(a.TiskBarvaBgra, PaletaBgra[12]);
    EXPECT_EQ(a.TiskBarva2Bgra, 2u);
    EXPECT_EQ(a.TiskPrumerTecek2, 22);
    // The record has no such field, so the value of a new object stays.
    EXPECT_EQ(a.TiskTloustkaCaryMikron, 100);
    EXPECT_EQ(a.OtoceniStupne, 30);
    EXPECT_EQ(a.Kryti, 1.0f);

    // 6088: four-byte colours, no retired bytes, print line widths
    const tRastrObj b = ReadRecordAtCode<tRastrObj>(6088, [](tStream& s) {
        GridHead(s, false);
        // Odlisit comes straight after the colours here, with no bytes to skip.
        s.WriteByte(0);
        s.WriteDouble(3);
        s.WriteDouble(4);
        s.WriteBool(false);
        s.WriteUInt32(0xFF000001u);
        s.WriteUInt32(0xFF000002u);
        s.WriteInt16(11);
        s.WriteInt16(22);
        // The two line widths sit between the dot diameters and the rotation. Reading them at 5081
        // would consume the rotation instead.
        s.WriteInt16(33);
        s.WriteInt16(44);
        s.WriteDouble(30);
        s.WriteBool(true);
        s.WriteSingle(0.25f);
    });
    EXPECT_EQ(b.Barva2Bgra, 0xFF445566u);
    EXPECT_EQ(b.TiskBarva2Bgra, 0xFF000002u);
    EXPECT_EQ(b.TiskTloustkaCary2Mikron, 44);
    EXPECT_TRUE(b.ZobrazitVPopredi);
    EXPECT_EQ(b.Kryti, 0.25f);

    // 277: ends after the origin; 329 likewise with the emphasis size flag
    const auto oldest = [](bool flag) {
        // The flag is captured by value because the returned function is used after the outer call
        // has ended.
        return [flag](tStream& s) {
            GridHead(s, true);
            s.WriteInt16(0);
            s.WriteByte(0);
            s.WriteDouble(3);
            s.WriteDouble(4);
            if (flag) s.WriteBool(true);
        };
    };
    // The stream ends after the origin, so reading even one later field would run past its end.
    // The emphasis flag and the print fields keep their defaults.
    const tRastrObj c = ReadRecordAtCode<tRastrObj>(277, oldest(false));
    EXPECT_FALSE(c.OdlisitVelikosti);
    EXPECT_EQ(c.TiskPrumerTecek, 300);
    const tRastrObj d = ReadRecordAtCode<tRastrObj>(329, oldest(true));
    EXPECT_TRUE(d.OdlisitVelikosti);
    EXPECT_EQ(d.TiskBarvaBgra, kBarvaCerna);

    // 4500 has no rotation, 6076 no foreground and opacity
    const auto middle = [](bool rotation) {
        return [rotation](tStream& s) {
            // One parameter selects the whole form: true writes 6076 with four-byte colours and a
            // rotation, false writes 4500 with palette bytes and none.
            GridHead(s, !rotation);  // 4500 still has palette colours
            // Both versions lie below 6088, so both still hold the two skipped bytes.
            s.WriteInt16(0);
            s.WriteByte(0);
            s.WriteDouble(3);
            s.WriteDouble(4);
            s.WriteBool(true);
            if (rotation) {
                s.WriteUInt32(1);
                s.WriteUInt32(2);
            } else {
                s.WriteByte(1);
                s.WriteByte(2);
            }
            s.WriteInt16(11);
            s.WriteInt16(22);
            if (rotation) s.WriteDouble(45);
        };
    };
    EXPECT_EQ(ReadRecordAtCode<tRastrObj>(4500, middle(false)).OtoceniStupne, 0);
    EXPECT_EQ(ReadRecordAtCode<tRastrObj>(6076, middle(true)).OtoceniStupne, 45);
}

TEST(ProjectSettings, RoundingOfPlantCounts) {
    tZaokrouhlovaniRostlin z;
    EXPECT_EQ(z.Zaokrouhli(51), 51);  // switched off
    z.Zaokrouhlovat = true;
    // Rounding goes up and its step grows with the count. 49 is left alone, 51 becomes 55 although
    // 50 is nearer, and 200.5 becomes 210 although 200 is nearer. Negative counts pass unchanged.
    EXPECT_EQ(z.Zaokrouhli(49), 49);
    EXPECT_EQ(z.Zaokrouhli(51), 55);
    EXPECT_EQ(z.Zaokrouhli(200.5), 210);
    EXPECT_EQ(z.Zaokrouhli(-3), -3);

    tZaokrouhlovaniRostlin other;
    other.Zaokrouhlovat = true;
    EXPECT_TRUE(z.JeStejny(other));
    // NaN never equals NaN, so two records with NaN in the same place count as different.
    other.Nastaveni[2].HodnotaOd = std::nan("");
    z.Nastaveni[2].HodnotaOd = std::nan("");
    EXPECT_FALSE(z.JeStejny(other));

    // a record with two entries leaves the third zero; one with five drops two
    const auto record = [](int count) {
        // An entry is a lower limit, a direction byte and a multiple. The limits are 10, 20, 30
        // and so on, which shows which entry ended up where.
        return [count](tStream& s) {
            s.WriteBool(true);
            s.WriteInt32(count);
            for (int i = 0; i < count; ++i) {
                s.WriteDouble(10.0 * (i + 1));
                s.WriteByte(2);
                s.WriteInt64(10000 * (i + 1));
            }
        };
    };
    // The missing third entry becomes zero and does not keep the default of a new object.
    const tZaokrouhlovaniRostlin two = ReadRecordAtCode<tZaokrouhlovaniRostlin>(6280, record(2));
    EXPECT_EQ(two.Nastaveni[1].HodnotaOd, 20);
    EXPECT_EQ(two.Nastaveni[2].HodnotaOd, 0);
    EXPECT_EQ(two.Nastaveni[2].Zaokrouhlovani.NaNasobky, 0);
    // Entries four and five are still read from the stream, so that whatever follows the record is
    // found in its place. The third keeps its own limit, 10 * 3 = 30.
    const tZaokrouhlovaniRostlin five = ReadRecordAtCode<tZaokrouhlovaniRostlin>(6280, record(5));
    EXPECT_EQ(five.Nastaveni[2].HodnotaOd, 30);
    EXPECT_EQ(five.Nastaveni[2].Zaokrouhlovani.Smer, tSmerZaokrouhlovani::szDolu);
}

TEST(ProjectSettings, ProtectionZones) {
    tOchrannaPasma o;
    // Indexes outside the table give 1.0 and do not fail; 0 and 8 are the neighbours of the valid
    // range.
    EXPECT_EQ(o.DejSirkuPasma(0), 1.0);
    EXPECT_EQ(o.DejSirkuPasma(8), 1.0);
    EXPECT_EQ(o.DejSirkuPasma(6), 2.5);
    o.NastavSirkuPasma(8, 5);
    EXPECT_TRUE(o.JeStejny(&o));
    EXPECT_FALSE(o.JeStejny(nullptr));
    const tOchrannaPasma nine = ReadRecordAtCode<tOchrannaPasma>(6280, [](tStream& s) {
        s.WriteInt32(9);
        // Zones are numbered from 1, so zone 7 takes the entry with i = 6, which is 6.5. The
        // surplus widths must be consumed too, or the flag after them would be read from the
        // middle of a number.
        for (int i = 0; i < 9; ++i) s.WriteDouble(i + 0.5);
        s.WriteBool(true);
    });
    EXPECT_EQ(nine.DejSirkuPasma(7), 6.5);
    EXPECT_TRUE(nine.ZobrazitOchrannaPasma);
    // The first four bytes are the count 2147483647 in little-endian order, with a single byte
    // behind it. Get has to fail with a stream error.
    tMemoryStream hostile(QByteArray::fromHex("FFFFFF7F00"));
    EXPECT_THROW(o.Get(hostile), tStreamError);
}

TEST(ProjectSettings, SmallRecordGates) {
    const tInventarizaceNastaveni inv = ReadRecordAtCode<tInventarizaceNastaveni>(5235, [](tStream& s) { s.WriteBool(true); });
    EXPECT_TRUE(inv.VcetneNoveVysadby);
    EXPECT_EQ(inv.Razeni, 0);

    const tPodkladyProRozpocet_Nastaveni pr = ReadRecordAtCode<tPodkladyProRozpocet_Nastaveni>(4112, [](tStream& s) {
        // Nazev is not among these eight flags, so it keeps its default true while Cisla is read
        // as false.
        for (int i = 0; i < 8; ++i) s.WriteBool(false);
        s.WriteInt32(4);
        s.WriteBool(false);
    });
    EXPECT_TRUE(pr.Nazev);
    EXPECT_FALSE(pr.Cisla);
    EXPECT_EQ(pr.Razeni, 4);
    EXPECT_FALSE(pr.RaditSkupiny);

    // the flowering mark is UTF-16 also in files with 8-bit strings
    const tPrehledKveteni_Nastaveni pk = ReadRecordAtCode<tPrehledKveteni_Nastaveni>(4000, [](tStream& s) {
        s.WriteByte(1);
        for (int i = 0; i < 5; ++i) s.WriteBool(false);
        s.WriteByte(2);
        s.WriteUInt32(1);
        s.WriteUInt32(2);
        WriteStringToStream(s, QStringLiteral("Ž"));
    });
    EXPECT_EQ(pk.ZnakKveteni, QStringLiteral("Ž"));
    EXPECT_EQ(pk.Zpracovat, tPrehledKveteni_Nastaveni::tZpracovat::zPracovniVrstva);

    // Three pairs of switch and remembered value are stored. KotaZarovnani has no pair at this
    // version and stays off with index 0, while a pin that is off, KotaBezVynaseci, still keeps
    // its value 2.
    const tSpendlikyProjektu p = ReadRecordAtCode<tSpendlikyProjektu>(6191, [](tStream& s) {
        s.WriteBool(true);
        s.WriteByte(1);
        s.WriteBool(false);
        s.WriteByte(2);
        s.WriteBool(true);
        s.WriteByte(0);
    });
    EXPECT_TRUE(p.KotaVynesena.Zapnuty());
    EXPECT_EQ(p.KotaBezVynaseci.fMinulaHodnota, 2);
    EXPECT_TRUE(p.KotaBezPodtrzeni.Zapnuty());
    EXPECT_FALSE(p.KotaZarovnani.Zapnuty());
    EXPECT_EQ(p.KotaZarovnani.fMinulaHodnotaItemIndex, 0);

    const tRostlinyFiltr f = ReadRecordAtCode<tRostlinyFiltr>(4899, [](tStream& s) {
        // Each number equals its position, so VekDo = 5 proves that it is the sixth field.
        for (int i = 0; i < 6; ++i) s.WriteInt16(int16_t(i));
        QByteArray sets(64, '\0');
        // Two sets of 32 bytes follow each other, lowest bit first. 0x81 has bits 0 and 7 set;
        // 0x80 in byte 63 is bit 7 of the second set's byte 31, so 31 * 8 + 7 = 255.
        sets[0] = char(0x81);  // grades 0 and 7
        sets[63] = char(0x80); // didactic grade 255
        s.WriteBytes(sets);
        WriteAnsiStringToStream(s, QStringLiteral("Jeřáb"));
    });
    EXPECT_EQ(f.VekDo, 5);
    EXPECT_TRUE(f.SadHodnoty[0]);
    EXPECT_TRUE(f.SadHodnoty[7]);
    EXPECT_EQ(f.SadHodnoty.count(), 2u);
    EXPECT_TRUE(f.DidHodnoty[255]);
    EXPECT_EQ(f.Nazvy, QStringLiteral("Jeřáb"));
}

TEST(ProjectSettings, MemoryOnlyRecords) {
    tExportTerenu_Nastaveni e;
    EXPECT_TRUE(e.ExportovatBody && e.ExportovatUsecky && e.ExportovatTrojuhelniky && e.ExportovatVrstevnice &&
                e.PouzitJtsk && e.PouzitNadmorskeVysky);
    tSeznamKategoriiPrvku k;
    EXPECT_EQ(k.PrvniKategorie(), -1);
    // The higher index is filled first, so the result 3 shows that the lowest index wins and not
    // the earliest entry.
    k[17] = 2;
    k[3] = 1;
    EXPECT_EQ(k.PrvniKategorie(), 3);
}

TEST(ProjectSettings, GridMatricesTurnAboutTheOriginThenShift) {
    tRastrObj r;
    r.OtoceniStupne = 90;
    r.PlusX = 10;
    r.PlusY = 5;
    TMatrix4f toProject, toGrid;
    r.PripravMatice(toProject, toGrid);
    // Turning (2, 0) by 90 degrees gives (0, 2), and the shift by (10, 5) gives (10, 7). Shifting
    // first would end at (-5, 12).
    const TVector3f p = Vector3fTransformAffine(TVector3f{2, 0, 0}, toProject);
    EXPECT_NEAR(p.X, 10, 1e-5);
    EXPECT_NEAR(p.Y, 7, 1e-5);
    const TVector3f back = Vector3fTransformAffine(p, toGrid);
    EXPECT_NEAR(back.X, 2, 1e-5);
    EXPECT_NEAR(back.Y, 0, 1e-5);
    TMatrix4f single;
    r.PripravMaticiProjekt2Rastr(single);
    // Compared without a tolerance: the single matrix has to match the one from PripravMatice
    // exactly.
    EXPECT_EQ(single, toGrid);
}

TEST(ProjectSettings, UnknownEnumerationBytesReadAsDefaults) {
    tRezimBarev rb;
    // Set to something other than the default beforehand, so the result shows that Get itself
    // falls back and does not merely leave the field alone.
    rb.Rezim = tRezimBarev0::trbSeda;
    tMemoryStream s(QByteArray::fromHex("090102"));
    rb.Get(s);
    EXPECT_EQ(rb.Rezim, tRezimBarev0::trbStandardni);
    // The last byte still arrives as Max, so an unknown mode neither stops the reading nor shifts
    // it.
    EXPECT_EQ(rb.Max, 2);
    tSeznamPrvku_Nastaveni sp;
    // Both bytes are unknown, and each field falls back to its own default.
    tMemoryStream t(QByteArray::fromHex("07FF"));
    sp.Get(t);
    EXPECT_EQ(sp.Zpracovat, tSeznamPrvku_Nastaveni::tZpracovat::szVsechnyVProjektu);
    EXPECT_EQ(sp.Razeni, tSeznamPrvku_Nastaveni::tRazeni::srPodleAbecedy);
}
