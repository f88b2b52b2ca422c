// Paved areas and the area base: the default square and its info; the
// crossing of a path's edge rays with the boundary; one joined path cuts the
// boundary into one piece from its left crossing round to its right one,
// two paths into two pieces; a selected area keeps its whole boundary; a
// stream-like path or stepping stones never join; an area moved away drops
// its joins and the paths lose their extensions; a rotated area gives the
// same pieces turned with it; mulch volume; the record with its gates
// (hatching from 3352, height and mulch flag from 3661, mulch name from
// 4572, 8-bit below 4900) and a hostile join count refused.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/material.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "elements/built/built_test_support.h"
#include "support/record_round_trip.h"

using namespace built_test;

namespace {

/// A linear element of the path base that is not a garden path (as a stream is).
class tJinaKomunikace : public tKomunikace0 {
public:
    using tKomunikace0::tKomunikace0;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodPotok; }
};

std::vector<tBod> Body(const tLomenice& l, int16_t c) {
    std::vector<tBod> v;
    for (int32_t i = 0; i < l.DejPocetBodu(c); ++i) v.push_back({l.DejBodCary(c, i).v.xx, l.DejBodCary(c, i).v.yy});
    return v;
}

void ExpectBody(const std::vector<tBod>& v, const std::vector<tBod>& o) {
    ASSERT_EQ(v.size(), o.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].xx, o[i].xx, 1e-9) << i;
        EXPECT_NEAR(v[i].yy, o[i].yy, 1e-9) << i;
    }
}

}  // namespace

TEST(PavedArea, NewAreaIsAThreeMetreSquare) {
    tZpevnenaPlocha p;
    ASSERT_EQ(p.DejPocetCar(), 1);
    EXPECT_EQ(p.DejTypCary(0), 0xF00B);
    ExpectBody(Body(p, 0), {{-1.5, -1.5}, {-1.5, 1.5}, {1.5, 1.5}, {1.5, -1.5}});
    EXPECT_EQ(p.Dosah, 5);
    EXPECT_TRUE(p.Cesty.empty());
    EXPECT_DOUBLE_EQ(p.SpocitejPlochu(), 9);
    EXPECT_DOUBLE_EQ(p.SpocitejDelku(false), 12);
    tWhoAmi info;
    EXPECT_EQ(p.WhoAmI(&info, nullptr), 29);
    EXPECT_EQ(info.Kat, 3);
    EXPECT_EQ(info.KKat, 41);
    EXPECT_EQ(p.DejKategorii(), 41);
    EXPECT_EQ(info.Info1, QStringLiteral("plocha 9.00 m², obvod 12.00 m"));
    EXPECT_EQ(p.Material->Typ, tTypMaterialu::tmBarva);
}

TEST(PavedArea, CrossingOfAnEdgeRayWithTheBoundary) {
    tZpevnenaPlocha p;
    p.X = 10;
    p.Uhel = M_PI / 2;  // the square turned: its first side now runs along -x at y = -1.5
    tVrchol x;
    int32_t poradi;
    double t;
    ASSERT_TRUE(p.PRUSECIKSPLOCHOU({10, -3, 0}, {10, -4, 0}, x, poradi, t));
    EXPECT_NEAR(x.xx, 10, 1e-12);
    EXPECT_NEAR(x.yy, -1.5, 1e-12);
    EXPECT_EQ(poradi, 0);
    EXPECT_NEAR(t, 0.5, 1e-12);
    // pointing away, or a crossing behind the end point, is no crossing
    EXPECT_FALSE(p.PRUSECIKSPLOCHOU({10, -4, 0}, {10, -3, 0}, x, poradi, t));
    EXPECT_FALSE(p.PRUSECIKSPLOCHOU({20, -4, 0}, {20, -5, 0}, x, poradi, t));
    // from inside: the nearest crossing ahead
    ASSERT_TRUE(p.PRUSECIKSPLOCHOU({10, 0.5, 0}, {10, 0, 0}, x, poradi, t));
    EXPECT_NEAR(x.yy, 1.5, 1e-12);
}

TEST(PavedArea, OneJoinedPathLeavesAGapInTheBoundary) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});  // ends 0.5 m before the middle of the left side
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(c->kr[1], p->IdPrvku());
    ASSERT_EQ(p->Cesty.size(), 1u);
    EXPECT_NEAR(p->Cesty[0].Klic, 1.0 / 3, 1e-12);  // the right edge meets side 0 a third up
    ASSERT_EQ(p->DejPocetCar(), 2);
    EXPECT_EQ(p->DejTypCary(1), 3);
    EXPECT_EQ(p->DejBodCary(1, 0).kat, 2);
    EXPECT_EQ(p->DejBodCary(0, 0).kat, 0);
    ExpectBody(Body(*p, 1), {{-1.5, 0.5}, {-1.5, 1.5}, {1.5, 1.5}, {1.5, -1.5}, {-1.5, -1.5}, {-1.5, -0.5}});
    double lx, ly, px, py;
    ASSERT_TRUE(p->JEKOMUNIKACEPRODLOUZENA(c->IdPrvku(), 1, lx, ly, px, py));
    EXPECT_NEAR(lx, -1.5, 1e-12);
    EXPECT_NEAR(ly, 0.5, 1e-12);
    EXPECT_NEAR(py, -0.5, 1e-12);
    EXPECT_FALSE(p->JEKOMUNIKACEPRODLOUZENA(c->IdPrvku(), 0, lx, ly, px, py));
    // the area with a chord across the mouth is still the square's
    EXPECT_NEAR(p->SpocitejPlochu(), 9, 1e-12);
    EXPECT_NEAR(p->SpocitejDelku(false), 12, 1e-12);
    // the path's outline reaches the boundary: 4 m of path plus 0.5 m of extension
    EXPECT_NEAR(c->SpocitejPlochu(), 4.5, 1e-12);
}

TEST(PavedArea, TwoPathsGiveTwoPiecesBetweenTheirMouths) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    tCesta* zapad = z.Cesta({{-6, 0}, {-2, 0}});
    tCesta* sever = z.Cesta({{0, 6}, {0, 2}});
    p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(p->Cesty.size(), 2u);
    EXPECT_EQ(p->Cesty[0].Cislo, zapad->IdPrvku());  // side 0 comes before side 1
    EXPECT_EQ(sever->kr[1], p->IdPrvku());
    ASSERT_EQ(p->DejPocetCar(), 3);
    // from the west path's left crossing to the north path's right crossing, and on round
    ExpectBody(Body(*p, 1), {{-1.5, 0.5}, {-1.5, 1.5}, {-0.5, 1.5}});
    ExpectBody(Body(*p, 2), {{0.5, 1.5}, {1.5, 1.5}, {1.5, -1.5}, {-1.5, -1.5}, {-1.5, -0.5}});
    EXPECT_NEAR(p->SpocitejPlochu(), 9, 1e-12);
}

TEST(PavedArea, OnlyGardenPathsJoin) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    tJinaKomunikace* potok = z.Pridej<tJinaKomunikace>();
    tZahrada::NastavOsu(*potok, {{-6, 0}, {-2, 0}});
    tCesta* kameny = z.Cesta({{6, 0}, {2, 0}});
    kameny->Typ = tCesta::kObdelnikove;
    p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_TRUE(p->Cesty.empty());
    EXPECT_EQ(potok->kr[1], 0);
    EXPECT_EQ(kameny->kr[1], 0);
    EXPECT_FALSE(p->SmiPripojit(potok));
    EXPECT_TRUE(p->SmiPripojit(kameny));
}

TEST(PavedArea, MovedAwayItDropsTheJoinAndThePathLosesItsExtension) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_NEAR(c->SpocitejPlochu(), 4.5, 1e-12);
    p->Move(0, 20);
    p->Changed(tTypZmeny::chPresun, 0, 20);
    EXPECT_TRUE(p->Cesty.empty());
    EXPECT_EQ(p->DejPocetCar(), 1);
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_NEAR(c->SpocitejPlochu(), 4, 1e-12);
    // deleting an area drops every join and makes none
    p->Move(0, 0);
    p->Changed(tTypZmeny::chPresun, 0, -20);
    ASSERT_EQ(c->kr[1], p->IdPrvku());
    p->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_TRUE(p->Cesty.empty());
}

TEST(PavedArea, ARotatedAreaGivesTheSamePiecesTurnedWithIt) {
    auto postav = [](double uhel, tZahrada& z) {
        tZpevnenaPlocha* p = z.Plocha(1, 2);
        p->Uhel = uhel;
        // the path ends 0.5 m before the middle of side 0, turned with the area
        double ax = -6, ay = 0, bx = -2, by = 0;
        RotatePoint(ax, ay, uhel);
        RotatePoint(bx, by, uhel);
        tCesta* c = z.Cesta({{ax + 1, ay + 2}, {bx + 1, by + 2}});
        c->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return std::make_pair(p, c);
    };
    tZahrada z1, z2;
    const auto [p1, c1] = postav(0, z1);
    const auto [p2, c2] = postav(0.7, z2);
    ASSERT_EQ(p1->DejPocetCar(), 2);
    ASSERT_EQ(p2->DejPocetCar(), 2);
    ExpectBody(Body(*p2, 1), Body(*p1, 1));  // the pieces are in the area's own coordinates
    EXPECT_NEAR(c2->SpocitejPlochu(), c1->SpocitejPlochu(), 1e-9);
    tProdlouzeniKomunikace e1, e2;
    c1->DEJPRODLOUZENI(e1, kKodZpevnenaPlocha);
    c2->DEJPRODLOUZENI(e2, kKodZpevnenaPlocha);
    tKomunikace0::UpravProdlouzeni(e1, -1, -2, 0.7);
    tKomunikace0::UpravProdlouzeni(e2, -1, -2, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e1[size_t(i)].Prodlouzeno, e2[size_t(i)].Prodlouzeno);
        EXPECT_NEAR(e1[size_t(i)].x2, e2[size_t(i)].x2, 1e-9);
        EXPECT_NEAR(e1[size_t(i)].y2, e2[size_t(i)].y2, 1e-9);
    }
}

TEST(PavedArea, MulchVolume) {
    tZpevnenaPlocha p;
    const tVrchol v[4] = {{0, 0, 0}, {0, 5, 0}, {2, 5, 0}, {2, 0, 0}};
    p.OdstranCary();
    p.VytvorCaru(4, v, 0xF00B);
    p.Mulcovani = true;
    p.MulcovaniNazevMaterialu = QStringLiteral("kůra");
    p.Vyska = 0.05;
    QString nazev;
    double plocha = -1, objem = -1;
    p.DejVlastnostiMulce(nazev, plocha, objem);
    EXPECT_EQ(nazev, QStringLiteral("kůra"));
    EXPECT_DOUBLE_EQ(plocha, 10);
    EXPECT_DOUBLE_EQ(objem, 0.5);
    p.Vyska = 0;
    p.DejVlastnostiMulce(nazev, plocha, objem);
    EXPECT_TRUE(nazev.isEmpty());
    EXPECT_EQ(objem, 0);
}

TEST(PavedArea, RecordRoundTripsAndOlderRecordsKeepDefaults) {
    tZpevnenaPlocha p;
    p.Dosah = 3;
    p.Cesty = {{7, 0, 0.25}};
    p.Vyska = 0.1;
    p.Mulcovani = true;
    p.MulcovaniNazevMaterialu = QStringLiteral("štěrk");
    p.Srafovani->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(p);

    tMemoryStream s;
    p.Put(s);
    tMemoryStream lomenice, material, srafy;
    p.tLomenice::Put(lomenice);
    p.Material->Put(material);
    p.Srafovani->Put(srafy);
    const QByteArray ocekavane = tByteBuilder()
                                     .Bytes(lomenice.Data()).F64(3).I32(1).I32(7).U8(0).F64(0.25)
                                     .Bytes(material.Data()).Bytes(srafy.Data())
                                     .F64(0.1).U8(1).Str(QStringLiteral("štěrk"));
    EXPECT_EQ(s.Data().toHex(), ocekavane.toHex());

    struct tCase {
        uint16_t kod;
        bool srafovani, vyska, nazev;
    };
    const tCase cases[] = {{3351, false, false, false}, {3352, true, false, false}, {3660, true, false, false},
                           {3661, true, true, false},   {4571, true, true, false},  {4572, true, true, true},
                           {4900, true, true, true}};
    const std::vector<tVrchol> ctverec = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (const tCase& t : cases) {
        tByteBuilder b;
        StaryZakladLomenice(b, t.kod, ctverec, 0xF00B);
        b.F64(4).I32(0);
        StaryMaterial(b, t.kod);
        if (t.srafovani) StareSrafovani(b, t.kod);
        if (t.vyska) b.F64(0.2).U8(1);
        if (t.nazev) {
            if (t.kod < 4900)
                b.I32(3).U8(0x9A).U8('t').U8('k');  // "štk" in code page 1250
            else
                b.Str(QStringLiteral("štk"));
        }
        auto verze = Verze(t.kod);
        tMemoryStream r(b.Data());
        tZpevnenaPlocha n;
        n.Get(r);
        EXPECT_EQ(r.BytesLeft(), 0) << t.kod;
        EXPECT_EQ(n.Dosah, 4);
        EXPECT_EQ(n.Vyska, t.vyska ? 0.2 : 0) << t.kod;
        EXPECT_EQ(n.Mulcovani, t.vyska) << t.kod;
        EXPECT_EQ(n.MulcovaniNazevMaterialu, t.nazev ? QStringLiteral("štk") : QString()) << t.kod;
    }
}

TEST(PavedArea, AHostileJoinCountIsRefused) {
    tZpevnenaPlocha p;
    tMemoryStream s;
    p.tLomenice::Put(s);
    s.WriteDouble(5);
    s.WriteInt32(0x7FFFFFFF);
    s.SetPosition(0);
    tZpevnenaPlocha r;
    EXPECT_THROW(r.Get(s), tStreamError);
}

TEST(PavedArea, ARepeatedJoinRecordCountsOnce) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    tCesta* c = z.Cesta({{-6, 0}, {-2, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(p->Cesty.size(), 1u);
    const tPripojeniCesty zaznam = p->Cesty.front();
    p->Cesty.assign(1000, zaznam);  // as a crafted file could hold it
    p->PROPOCTI();
    EXPECT_EQ(p->Cesty.size(), 1u);
    EXPECT_EQ(p->DejPocetCar(), 2);
}
