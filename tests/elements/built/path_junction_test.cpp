// Path junctions: a new junction's defaults and info; the lines built from
// the joined path ends (one path: a straight line across its end; crossing
// edges: three vertices through the crossing; parallel edges: the
// four-vertex form), ordered by the arrival angle whatever the join order;
// joining and leaving keep both sides in step; a move beyond the reach drops
// a path and a move back joins it again; the junction keeps angle 0; the
// record with its gates (hatching from 3353, height from 4013) and a
// hostile join count refused before anything is allocated.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/material.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_test_support.h"
#include "support/record_round_trip.h"

using namespace built_test;

namespace {

std::vector<tVrchol> Cara(const tKrizovatka& k, int16_t c) {
    std::vector<tVrchol> v;
    for (int32_t i = 0; i < k.DejPocetBodu(c); ++i) v.push_back(k.DejBodCary(c, i).v);
    return v;
}

void ExpectVrcholy(const std::vector<tVrchol>& v, const std::vector<tBod>& ocekavane) {
    ASSERT_EQ(v.size(), ocekavane.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].xx, ocekavane[i].xx, 1e-12) << i;
        EXPECT_NEAR(v[i].yy, ocekavane[i].yy, 1e-12) << i;
        EXPECT_EQ(v[i].zp, 1) << i;
    }
}

}  // namespace

TEST(PathJunction, NewJunction) {
    tKrizovatka k;
    EXPECT_EQ(k.DejPocetCar(), 0);
    EXPECT_EQ(k.Dosah, 5);
    EXPECT_EQ(k.Vyska, 0);
    EXPECT_EQ(k.Param(), 13);
    EXPECT_EQ(k.Material->Typ, tTypMaterialu::tmBarva);
    tWhoAmi info;
    EXPECT_EQ(k.WhoAmI(&info, nullptr), 12);
    EXPECT_EQ(info.Kat, 3);
    EXPECT_EQ(info.KKat, 22);
    EXPECT_EQ(info.Info1, QStringLiteral("Počet připojených cest: 0"));
    EXPECT_EQ(info.Info2, QStringLiteral("plocha 0.00 m², obvod 0.00 m"));
    k.X = 3;
    k.Y = 4;
    EXPECT_EQ(k.HowFar(0, 0), 25);
    // it keeps no angle of its own
    k.SetU(1);
    k.XXRotate(0, 0, M_PI / 2, false);
    EXPECT_EQ(k.Uhel, 0);
    EXPECT_NEAR(k.X, -4, 1e-12);
}

TEST(PathJunction, WestAndSouthPathsMeetInTwoCurvesThroughTheEdgeCrossings) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(0, 0);
    tCesta* jih = z.Cesta({{0, -6}, {0, -1}});
    tCesta* zapad = z.Cesta({{-6, 0}, {-1, 0}});
    jih->Changed(tTypZmeny::chVlastnosti, 0, 0);  // joined first, sorted second
    zapad->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(k->Cesty.size(), 2u);
    EXPECT_EQ(k->Cesty[0].Cislo, zapad->IdPrvku());
    EXPECT_NEAR(k->Cesty[0].Klic, 0, 1e-12);
    EXPECT_EQ(k->Cesty[1].Cislo, jih->IdPrvku());
    EXPECT_NEAR(k->Cesty[1].Klic, M_PI / 2, 1e-12);
    EXPECT_EQ(zapad->kr[1], k->IdPrvku());
    EXPECT_EQ(jih->kr[1], k->IdPrvku());
    ASSERT_EQ(k->DejPocetCar(), 2);
    EXPECT_EQ(k->DejTypCary(0), 3);
    ExpectVrcholy(Cara(*k, 0), {{-1, -0.5}, {-0.5, -0.5}, {-0.5, -1}});
    ExpectVrcholy(Cara(*k, 1), {{0.5, -1}, {0.5, 0.5}, {-1, 0.5}});
    EXPECT_EQ(k->DejBodCary(0, 0).kat, 2);
    tWhoAmi info;
    k->WhoAmI(&info, nullptr);
    EXPECT_EQ(info.Info1, QStringLiteral("Počet připojených cest: 2"));
    EXPECT_GT(k->SpocitejPlochu(), 0);  // the lines run counter-clockwise
}

TEST(PathJunction, ParallelEdgesTakeTheFourVertexForm) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(0, 0);
    tCesta* zapad = z.Cesta({{-6, 0}, {-1, 0}});
    tCesta* vychod = z.Cesta({{6, 0}, {1, 0}});
    k->Changed(tTypZmeny::chVlastnosti, 0, 0);  // the junction offers itself to every path
    ASSERT_EQ(k->Cesty.size(), 2u);
    EXPECT_EQ(k->Cesty[0].Cislo, zapad->IdPrvku());
    EXPECT_EQ(vychod->kr[1], k->IdPrvku());
    ASSERT_EQ(k->DejPocetCar(), 2);
    ExpectVrcholy(Cara(*k, 0), {{-1, -0.5}, {-0.6, -0.5}, {0.6, -0.5}, {1, -0.5}});
    ExpectVrcholy(Cara(*k, 1), {{1, 0.5}, {0.6, 0.5}, {-0.6, 0.5}, {-1, 0.5}});
}

TEST(PathJunction, OnePathClosesItsEndWithAStraightLine) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(k->DejPocetCar(), 1);
    EXPECT_EQ(k->DejTypCary(0), 1);
    const std::vector<tVrchol> v = Cara(*k, 0);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (tVrchol{-2, 0.5, 0}));   // the left edge looking out of the path into the junction
    EXPECT_EQ(v[1], (tVrchol{-2, -0.5, 0}));
    EXPECT_NEAR(k->HowFar(0, 0), 0, 1e-12);       // the position still counts
    EXPECT_NEAR(k->HowFar(-2, 2), 1.5 * 1.5, 1e-12);
}

TEST(PathJunction, MovingBeyondTheReachDropsAPathAndMovingBackJoinsItAgain) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(k->Cesty.size(), 1u);
    const int prekresleni = z.pr.fPrekresleni;
    k->Move(10, 0);
    k->Changed(tTypZmeny::chPresun, 10, 0);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_EQ(k->DejPocetCar(), 0);
    EXPECT_GT(z.pr.fPrekresleni, prekresleni);
    k->Move(0, 0);
    k->Changed(tTypZmeny::chPresun, -10, 0);
    ASSERT_EQ(k->Cesty.size(), 1u);
    EXPECT_EQ(c->kr[1], k->IdPrvku());

    // a change that begins drops the joins and makes none
    k->Changed(tTypZmeny::chZacinaMenit, 0, 0);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_EQ(c->kr[1], 0);
    // pasting forgets the records and leaves the paths alone
    k->Changed(tTypZmeny::chPresun, 0, 0);
    c->kr[0] = 77;
    k->Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_EQ(c->kr[1], k->IdPrvku());
}

TEST(PathJunction, JoiningTwiceAndLeavingKeepBothSidesInStep) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});
    k->PripojCestu(c->IdPrvku(), 1, c, true);
    k->PripojCestu(c->IdPrvku(), 1, c, true);
    EXPECT_EQ(k->Cesty.size(), 1u);
    EXPECT_EQ(c->kr[1], k->IdPrvku());
    k->OdpojCestu(c->IdPrvku(), 1, c, true);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_EQ(k->DejPocetCar(), 0);
    // a record of a path that no longer exists gives no line
    k->Cesty.push_back({999, 0, 0});
    k->Cesty.push_back({c->IdPrvku(), 1, 1});
    k->Propocti();
    EXPECT_EQ(k->DejPocetCar(), 0);
    k->Precisluj(999, 1000);
    EXPECT_EQ(k->Cesty[0].Cislo, 1000);
}

TEST(PathJunction, RecordRoundTripsAndOlderRecordsKeepDefaults) {
    tKrizovatka k;
    k.X = 2;
    k.Dosah = 7.5;
    k.Vyska = 0.2;
    k.Cesty = {{4, 1, 0.5}, {6, 0, 2.25}};
    const tVrchol v[3] = {{1, 2, 1}, {3, 4, 1}, {5, 6, 1}};
    k.VytvorCaru(3, v, 3);
    k.Material->SetTextInt(3);
    ExpectRoundTripAndCuts(k);

    tMemoryStream s;
    k.Put(s);
    tMemoryStream lomenice, material, srafy;
    k.tLomenice::Put(lomenice);
    k.Material->Put(material);
    k.Srafovani->Put(srafy);
    const QByteArray ocekavane = tByteBuilder()
                                     .Bytes(lomenice.Data()).F64(7.5)
                                     .I32(2).I32(4).U8(1).F64(0.5).I32(6).U8(0).F64(2.25)
                                     .Bytes(material.Data()).Bytes(srafy.Data()).F64(0.2);
    EXPECT_EQ(s.Data().toHex(), ocekavane.toHex());

    struct tCase {
        uint16_t kod;
        bool srafovani, vyska;
    };
    for (const tCase& t : {tCase{3352, false, false}, tCase{3353, true, false}, tCase{4012, true, false},
                           tCase{4013, true, true}}) {
        tByteBuilder b;
        StaryZakladLomenice(b, t.kod, {}, 0);
        b.F64(6).I32(1).I32(8).U8(1).F64(1.5);
        StaryMaterial(b, t.kod);
        if (t.srafovani) StareSrafovani(b, t.kod);
        if (t.vyska) b.F64(0.4);
        auto verze = Verze(t.kod);
        tMemoryStream r(b.Data());
        tKrizovatka n;
        n.Uhel = 1;
        n.Vyska = 9;
        n.Cesty = {{1, 1, 1}};
        n.Get(r);
        EXPECT_EQ(r.BytesLeft(), 0) << t.kod;
        EXPECT_EQ(n.Uhel, 0);
        EXPECT_EQ(n.Dosah, 6);
        ASSERT_EQ(n.Cesty.size(), 1u);
        EXPECT_EQ(n.Cesty[0], (tPripojeniCesty{8, 1, 1.5}));
        EXPECT_EQ(n.Vyska, t.vyska ? 0.4 : 0) << t.kod;
    }
}

TEST(PathJunction, AHostileJoinCountIsRefused) {
    tKrizovatka k;
    tMemoryStream s;
    k.tLomenice::Put(s);
    s.WriteDouble(5);
    s.WriteInt32(100000000);  // 1.3 GB of records in a few bytes
    s.WriteInt32(1);
    s.SetPosition(0);
    tKrizovatka r;
    EXPECT_THROW(r.Get(s), tStreamError);
}

TEST(PathJunction, OldestFormatRecordIsSortedAfterLoading) {
    tZahrada z;
    tCesta* zapad = z.Cesta({{-6, 0}, {-1, 0}});
    tCesta* jih = z.Cesta({{0, -6}, {0, -1}});
    tKrizovatka* k = z.Krizovatka(0, 0);
    tImportInfo ii;
    ii.mul = 10000;
    const QByteArray prvni = tByteBuilder()
                                 .U16(20).U8(0).U8(0).U8(0).I16(0).I16(0)
                                 .I16(0).I16(0).I16(0).I16(2).U8(0).U32(0)
                                 .U32(0).U8(4);
    const QByteArray druha = tByteBuilder()
                                 .U16(0)
                                 .U8(0).I16(0).I16(0).I16(0).Bytes(QByteArray(8, '\0'))
                                 .U8(0).I16(0).I16(0).I16(0).Bytes(QByteArray(8, '\0'))
                                 .U16(0).U16(0)   // the two lines: no vertices
                                 .U16(0)
                                 .U16(uint16_t(zapad->IdPrvku())).U8(2).U16(0)
                                 .U16(uint16_t(jih->IdPrvku())).U8(2).U16(0);
    tMemoryStream a(prvni), b(druha);
    k->ImportZeStareVerze_Get(a, ii);
    k->ImportZeStareVerze_Get2(b, ii);
    EXPECT_EQ(a.BytesLeft(), 0);
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_EQ(k->Material->TextInt, 4);
    ASSERT_EQ(k->Cesty.size(), 2u);
    EXPECT_EQ(k->Cesty[0].Cislo, jih->IdPrvku());  // the stored order reversed
    EXPECT_EQ(k->Cesty[0].Konec, 1);
    k->X = 0;
    k->Y = 0;
    k->ImportZeStareVerze_Loading();
    EXPECT_NEAR(k->Cesty[0].Klic, M_PI / 2, 1e-12);
    EXPECT_EQ(k->DejPocetCar(), 2);
}
