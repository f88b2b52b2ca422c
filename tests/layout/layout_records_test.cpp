// The records of sheets, plan print areas and print areas on sheets: byte
// for byte round trips that refuse every cut-off copy, the version gates of
// older files, and counts that cannot ask for more than the bytes left.
#include <gtest/gtest.h>

#include "core/stream.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/north_arrow.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "support/record_round_trip.h"

namespace {

// The tests get their records in two ways: by writing out an object, or field by field as a file
// of a given code holds them. Get then reads the bytes into an object, and the test compares its
// fields or expects a tStreamError. Hand-built records must follow the reader's field order
// exactly, because the values stand bare, one after another. The fixture installs the sheet
// elements before each test and sets four factories back to null after it.
class LayoutRecords : public ::testing::Test {
protected:
    void SetUp() override { InstalujPrvkyRozvrzeni(); }
    void TearDown() override {
        for (uint16_t k : {kKodRozvrzeniTisku, kKodOblastTiskuVTisku, kKodRamec, kKodRamecNepravidelny})
            RegisterElementFactory(k, nullptr);
    }
    // As a member it is built before SetUp runs and destroyed after TearDown, so it spans both
    // factory changes.
    tAnnotationTypes fTypy;
};

TEST_F(LayoutRecords, NovyListMaVychoziHodnoty) {
    tRozvrzeniTisku r;
    EXPECT_EQ(r.Nazev, QString::fromUtf8("Rozvržení tisku"));
    // Lengths are in ten-thousandths of a millimetre: 2000000 is 200 mm and 50000 is 5 mm.
    EXPECT_EQ(r.Sirka, 2000000);
    EXPECT_EQ(r.Vyska, 2500000);
    EXPECT_EQ(r.MinLevy, 50000);
    EXPECT_EQ(r.PresahX, 50000);
    EXPECT_TRUE(r.TisknoutRamecek);
    EXPECT_TRUE(r.TisknoutHraniceA4);
    EXPECT_TRUE(r.PresahZnacky);
    EXPECT_EQ(r.PresahZnackyBarvaBgra, 0xFFFF0000u);
    EXPECT_EQ(r.BarevneOdliseni, 255);
    // 200 mm of sheet, the default 5 mm on the left and 7 mm on the right make 212; with
    // AzKeKrajum the margins drop out and 200 remains.
    r.MinPravy = 7 * kMm4;
    EXPECT_EQ(r.MinimalniSirka(), 212 * kMm4);
    r.AzKeKrajum = true;
    EXPECT_EQ(r.MinimalniSirka(), 200 * kMm4);
}

TEST_F(LayoutRecords, ListSPrvkySeZapiseAPrectePoBajtech) {
    tRozvrzeniTisku r;
    // Values unlike the defaults are needed, since a field that the reader skips would otherwise
    // still compare equal.
    r.Nazev = QString::fromUtf8("Návrh zahrady");
    r.Sirka = 4200000;
    r.ZarovnaniX = 1;
    r.Poradi = 3;
    r.Oznaceno = true;
    r.BarevneOdliseni = 12;
    r.ViditelneVrstvyPouzit = true;
    r.ViditelneVrstvy.NastavViditelnost(2, true);
    auto* o = new tOblastTiskuVTisku;
    o->CisloRamce = 5;
    o->Uhel = 0.5;
    o->TypMeritka = tTypMeritka::tmAutomatickyMaximalni;
    // placed elements carry their ids (the reader renumbers ids of 0)
    o->SetIdPrvku(r.Prvky.DejVolneIdPrvku());
    r.Prvky.Add(o, true);
    auto* s = new tSeverka;
    s->X = 20;
    // Asked for only after the first element is in the list, so that its id already counts as
    // taken.
    s->SetIdPrvku(r.Prvky.DejVolneIdPrvku());
    r.Prvky.Add(s, true);
    ExpectRoundTripAndCuts<tRozvrzeniTisku>(r);
}

TEST_F(LayoutRecords, OblastiVPudorysuSeZapisiAPrectou) {
    tRamec a;
    a.Nazev = QStringLiteral("Jih");
    a.Sirka = 37;
    ExpectRoundTripAndCuts<tRamec>(a);
    tRamecNepravidelny b;
    b.Nazev = QStringLiteral("Sever");
    b.X = 100;
    ExpectRoundTripAndCuts<tRamecNepravidelny>(b);
    tOblastTiskuVTisku c;
    c.PozadiBarvaBgra = 0x80FFFFFF;
    c.TisknoutSrafovaniVlastni = true;
    c.TisknoutSrafovani = -1;
    ExpectRoundTripAndCuts<tOblastTiskuVTisku>(c);
}

/// A sheet record as a file of the version code stores it.
QByteArray ListPriKodu(uint16_t code) {
    tByteBuilder b = PlanElementHead(code);
    StrAt(b, code, QString::fromUtf8("Plán"));
    b.Value<int64_t>(3000000).Value<int64_t>(2000000);
    // A colour takes one byte before 5079 and four from 5079 on, so a wrong gate would shift all
    // the fields behind the first colour.
    auto barva = [&](uint32_t c) {
        if (code < 5079)
            b.U8(1);  // palette entry
        else
            b.U32(c);
    };
    b.U8(0);
    barva(0xFF112233);
    b.U8(1);
    barva(0xFF000000);
    // The zero turns ZobrazithraniceA4 off; a record of 269 or older has no such byte and leaves
    // it on.
    if (code > 269) b.U8(0);
    for (int i = 0; i < 4; ++i) b.Value<int64_t>(60000);
    b.U8(2).U8(1);
    b.Value<int64_t>(70000).Value<int64_t>(80000);
    b.U8(1);
    barva(0xFFFF0000);
    b.U8(0);
    if (code > 255) b.U8(0);
    if (code > 4601) b.U8(1).I32(1).I32(3);
    if (code > 4610) b.I32(0);  // no guide line
    b.I32(0);                   // no element
    if (code > 6170) b.I32(4);
    if (code > 6171) b.U8(1);
    // This gate is lower than the two above it although the byte comes last. A record of 6100
    // therefore ends with this byte alone, and one of 6280 with all three fields, 4 + 1 + 1 = 6
    // bytes.
    if (code > 6088) b.U8(9);
    return b;
}

TEST_F(LayoutRecords, BranyVerziListu) {
    // 255, 269 and 4601 are the last codes without the field their gate adds, 5078 and 5079 lie on
    // both sides of the colour change, 6100 falls between the gates 6088 and 6170, and 6280 passes
    // every gate.
    for (uint16_t code : {255, 269, 4601, 5078, 5079, 6100, 6280}) {
        const QByteArray data = ListPriKodu(code);
        tRozvrzeniTisku r;
        ReadAtCode(
            code, [&](tStream& s) { s.WriteBytes(data); }, [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.Nazev, QString::fromUtf8("Plán")) << code;
        EXPECT_EQ(r.Sirka, 3000000) << code;
        EXPECT_EQ(r.ZarovnaniX, 2) << code;
        EXPECT_EQ(r.ZobrazithraniceA4, code <= 269) << code;
        EXPECT_EQ(r.ZobrazitPrvkyVykresu, code <= 255) << code;
        EXPECT_EQ(r.ViditelneVrstvyPouzit, code > 4601) << code;
        EXPECT_EQ(r.Poradi, code > 6170 ? 4 : 0) << code;
        EXPECT_EQ(r.Oznaceno, code > 6171) << code;
        EXPECT_EQ(r.BarevneOdliseni, code > 6088 ? 9 : 255) << code;
        // Older records hold a palette entry, not this colour, so there is nothing equal to
        // compare.
        if (code >= 5079) { EXPECT_EQ(r.RamecekBarvaBgra, 0xFF112233u) << code; }
    }
}

TEST_F(LayoutRecords, JmenoObdelnikuStarehoSouboruJeOsmibitove) {
    for (uint16_t code : {4800, 6280}) {
        tByteBuilder b = PlanElementHead(code);
        // The accented letter matters: plain ASCII would read the same in most encodings and hide
        // a wrong choice.
        StrAt(b, code, QString::fromUtf8("Zámek"));
        b.F64(20).F64(10);
        const QByteArray data = b;
        tRamec r;
        ReadAtCode(
            code, [&](tStream& s) { s.WriteBytes(data); }, [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.Nazev, QString::fromUtf8("Zámek")) << code;
        EXPECT_EQ(r.Sirka, 20) << code;
    }
}

/// The record with the Int32 count at aPozice replaced.
QByteArray SPoctem(QByteArray data, int aPozice, int32_t aPocet) {
    // Four bytes replace four, so the size and all later positions stay. The count goes in with
    // the byte order of the machine, and the caller's array is untouched because data is a copy.
    data.replace(aPozice, 4, QByteArray(reinterpret_cast<const char*>(&aPocet), 4));
    return data;
}

TEST_F(LayoutRecords, ObrovskyPocetPrvkuNeboVrstevSeOdmitneBezAlokace) {
    tRozvrzeniTisku r;
    QByteArray data = PutBytes(r);
    // the element count is the Int32 before the three trailing fields (order, mark, colour)
    tMemoryStream s(SPoctem(data, data.size() - 6 - 4, 0x7FFFFFFF));
    tRozvrzeniTisku c;
    // Another exception, such as a failed allocation, would fail this check too: the count has to
    // be refused before memory is asked for.
    EXPECT_THROW(c.Get(s), tStreamError);
    EXPECT_EQ(c.Prvky.Count(), 0);
}

TEST_F(LayoutRecords, ObrovskyPocetVrstevOblastiSeOdmitne) {
    tOblastTiskuVTisku o;
    // 0x40000000 times four is 2^32, which wraps to 0 in 32-bit arithmetic, so a size check made
    // in 32 bits would let such a count of four-byte entries pass.
    QByteArray data = PutBytes(o);
    // the visibility count comes before the last 1 + 4 + 1 + 4 bytes
    tMemoryStream s(SPoctem(data, data.size() - 10 - 4, 0x40000000));
    tOblastTiskuVTisku c;
    EXPECT_THROW(c.Get(s), tStreamError);
}

}  // namespace
