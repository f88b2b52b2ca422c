// The other building: its record at every version gate, the info texts in a
// Czech locale, the roof's lines and division in the plan, the overhang
// drawn dashed, the corner drag, the hit test and the gable outlines the
// curved roof is swept between.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "elements/built/built_test_support.h"
#include "elements/built/other_building.h"
#include "elements/built/wall_objects.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

using namespace built_test;

TEST(OtherBuilding, RecordRoundTripsAndOlderFilesKeepTheirDefaults) {
    tJinaStavba j;
    j.Sirka = 2, j.Delka = 4, j.Vyska1 = 1, j.Vyska2 = 1.8, j.SirkaOkna = 0.8, j.Typ = 3;
    j.PresahPodelny1 = 0.2, j.PresahPodelny2 = 0.4, j.Presah1 = 0.1, j.Presah2 = 0.3, j.TloustkaStrechy = 0.08;
    j.ZobrazitPresahVPudorysu = false;
    j.ObjektyNaZdi->Pridej(std::make_unique<tObjektNaZdi>());
    j.Srafovani->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(j);

    struct tCase {
        uint16_t kod;
        int objektu;
        double podelny1, podelny2, tloustka;
        bool presahVPudorysu;
    };
    for (const tCase& c :
         {tCase{3340, 0, 0, 0, 0.05, true}, tCase{3531, 0, 0, 0, 0.05, true}, tCase{3634, 0, 0.3, 0.3, 0.05, true},
          tCase{6000, 0, 0.3, 0.3, 0.12, false}, tCase{6233, 1, 0.3, 0.5, 0.12, false}}) {
        ReadAtCode(
            c.kod,
            [&](tStream& s) {
                tByteBuilder z;
                StaryZakladPrvku(z, c.kod);
                z.F64(4).F64(2).F64(1).F64(1.8).F64(0.8);
                if (c.kod >= 3341) {
                    StaryMaterial(z, c.kod);
                    StaryMaterial(z, c.kod);
                } else {
                    z.U8(4).U8(9);
                }
                z.U8(1);
                s.WriteBytes(z.Data());
                if (c.kod >= 3531) {
                    tObjektyNaZdi o;
                    if (c.objektu) o.Pridej(std::make_unique<tObjektNaZdi>());
                    o.Put(s);
                }
                tByteBuilder k;
                if (c.kod >= 3634) {
                    k.F64(0.3);
                    if (c.kod >= 6233) k.F64(0.5);
                    k.F64(0.1).F64(0.2);
                }
                if (c.kod >= 4110) {
                    StaryMaterial(k, c.kod);
                    k.F64(0.12);
                }
                if (c.kod >= 4672) StaryMaterial(k, c.kod);
                if (c.kod >= 4695) k.U8(0);
                if (c.kod >= 6232) StareSrafovani(k, c.kod);
                s.WriteBytes(k.Data());
            },
            [&](tStream& s) {
                tJinaStavba n;
                n.Get(s);
                EXPECT_EQ(n.Delka, 4) << c.kod;
                EXPECT_EQ(n.Typ, 1) << c.kod;
                EXPECT_EQ(n.ObjektyNaZdi->Count(), c.objektu) << c.kod;
                EXPECT_EQ(n.PresahPodelny1, c.podelny1) << c.kod;
                EXPECT_EQ(n.PresahPodelny2, c.podelny2) << c.kod;
                EXPECT_EQ(n.TloustkaStrechy, c.tloustka) << c.kod;
                EXPECT_EQ(n.ZobrazitPresahVPudorysu, c.presahVPudorysu) << c.kod;
            });
    }
}

TEST(OtherBuilding, InfoInACzechLocaleAndLines) {
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tJinaStavba j;
    tWhoAmi w;
    EXPECT_EQ(j.WhoAmI(&w, nullptr), 30);
    EXPECT_EQ(w.KKat, 42);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Délka 6,00, šířka 1,50, výšky 0,50 a 0,65"));
    EXPECT_EQ(w.Info2, QString::fromUtf8("plocha 9,00 m², obvod 15,00 m"));  // one format in both lines
    EXPECT_EQ(j.DejPocetCar(), 2);
    j.Typ = 2;  // no roof: only the walls' outline
    EXPECT_EQ(j.DejPocetCar(), 1);
    EXPECT_EQ(j.DejTypCary(0), 16393);
    j.Presah1 = 0.5;
    EXPECT_EQ(j.DejBodCary(1, 0).v, j.DejBodCary(0, 0).v);
    j.Typ = 0;
    EXPECT_EQ(j.DejBodCary(1, 0).v.xx, -1.25);
    EXPECT_EQ(j.DejBodCary(1, 0).kat, 2);
}

TEST(OtherBuilding, ThePlanShowsRoofMarksDivisionAndTheDashedOverhang) {
    struct tCase {
        uint8_t typ;
        double sirkaOkna, delka, presahPodelny2;
        int car;
    };
    // the rectangle is one polygon; the mono-pitch one mark, the saddle two, curved one, none without a
    // roof; 2.5 / 1 rounds to 2 (halves to even): one division line; the rear overhang alone gives
    // its line and its two closing lines
    const tCase pripady[] = {{0, 0, 6, 0, 1},   {1, 0, 6, 0, 2},   {3, 0, 6, 0, 1},       {2, 0, 6, 0, 0},
                             {2, 1, 2.5, 0, 1}, {2, 1, 3.5, 0, 3}, {0, 0, 6, 0.4, 1 + 3}, {2, 0, 6, 0.4, 0}};
    for (const tCase& c : pripady) {
        tJinaStavba j;
        j.Typ = c.typ, j.SirkaOkna = c.sirkaOkna, j.Delka = c.delka, j.PresahPodelny2 = c.presahPodelny2;
        tRecordingTarget<> t;
        EXPECT_EQ(Zacinajici(t.Kresli(j), "Line").size(), c.car) << int(c.typ) << " " << c.delka;
    }
}

TEST(OtherBuilding, DraggingACornerPastTheOppositeOneKeepsATinyRectangleAtTheFixedCorner) {
    tJinaStavba j;
    j.X = 10, j.Y = 5;
    j.ZmenBodCary(0, 1, {}, {1.75, 4, 0});  // the rear corner of wall 2 out by 1 and 1
    EXPECT_NEAR(j.Sirka, 2.5, 1e-12);
    EXPECT_NEAR(j.Delka, 7, 1e-12);
    EXPECT_NEAR(j.X, 10.5, 1e-12);
    EXPECT_NEAR(j.Y, 5.5, 1e-12);
    j.ZmenBodCary(0, 2, {}, {-5, 8, 0});  // far past the opposite corner
    EXPECT_EQ(j.Sirka, 0.01);
    EXPECT_EQ(j.Delka, 0.01);
    EXPECT_NEAR(j.X, 10.5 - 1.25 + 0.005, 1e-12);  // at the fixed corner (vertex 0)
    EXPECT_NEAR(j.Y, 5.5 + 3.5 - 0.005, 1e-12);
    tJinaStavba k;
    k.Uhel = M_PI / 2;
    EXPECT_NEAR(k.HowFar(0.5, 0), 0.25, 1e-12);    // inside: nearer the position than any wall
    EXPECT_NEAR(k.HowFar(3.1, 0.5), 0.01, 1e-12);  // beside the front gable, turned to plan east
}

TEST(OtherBuilding, GableOutlinesHoldTheCurvesTheRoofIsSweptBetween) {
    tJinaStavba j;
    j.Typ = 3, j.Sirka = 2, j.Vyska1 = 1, j.Vyska2 = 2;
    tmglDynAxyz_D r;
    j.DejPopisStranyBody(0, 0, r, 0, 0, true);
    ASSERT_EQ(r.PocetBodu(), 2 + 35);
    EXPECT_NEAR(r.Body()[3].X, 1, 1e-12);       // the curve starts at the eave beyond vertex 1
    EXPECT_NEAR(r.Body()[3 + 16].Y, 2, 1e-12);  // the crown
    j.Typ = 4;
    j.Vyska2 = 1;  // a circular segment without rise has no curve points
    j.DejPopisStranyBody(0, 0, r, 0, 0, false);
    EXPECT_EQ(r.PocetBodu(), 2);
    j.Typ = 0;  // mono-pitch: the walls' two heights, no gable top
    j.Vyska2 = 1.5;
    j.DejPopisStranyBody(0, 1, r, 0.5, 0, false);
    ASSERT_EQ(r.PocetBodu(), 2);
    EXPECT_EQ(r.Body()[0].Y, 2);
    EXPECT_EQ(r.Body()[1].Y, 2);
    j.Typ = 1;
    j.DejPopisStranyBody(0, 2, r, 0, 0, false);
    ASSERT_EQ(r.PocetBodu(), 3);
    EXPECT_EQ(r.Body()[1].Y, 1.5);  // the ridge
}

TEST(OtherBuilding, OverhangCornersGrowTheWallCornersOnlyUnderARoof) {
    tJinaStavba j;
    j.Sirka = 2, j.Delka = 4, j.Presah1 = 0.1, j.Presah2 = 0.3, j.PresahPodelny1 = 0.2, j.PresahPodelny2 = 0.4;
    auto r = j.DejRohy(true, false);
    j.PosunRohyDlePresahu(r);
    const tBod cekane[4] = {{-1.1, -2.2}, {-1.1, 2.4}, {1.3, 2.4}, {1.3, -2.2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r[size_t(i)].xx, cekane[i].xx, 1e-12) << i;
        EXPECT_NEAR(r[size_t(i)].yy, cekane[i].yy, 1e-12) << i;
    }
    j.Typ = 2;
    auto bez = j.DejRohy(true, false);
    j.PosunRohyDlePresahu(bez);
    EXPECT_EQ(bez[0].xx, -1);
}
