// Buildings and their wall objects: the record byte for byte and its version
// gates, a hostile wall-object count refused, the info texts, an Assign from
// another kind changing nothing, the openings a window cuts into its side
// (and none for a side beyond the outline or touching a curve point), the
// plan line of a window, a pergola's record, and a flag's drag, hit test
// and record.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "elements/built/building.h"
#include "elements/built/built_test_support.h"
#include "elements/built/flag.h"
#include "elements/built/pergola.h"
#include "elements/built/wall_objects.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

std::unique_ptr<tObjektNaZdi> Okno(int32_t bod) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = bod;
    o->Nazev = QStringLiteral("Okno 1");
    o->PrickyPoziceSvisle = {33.3, 66.7};
    o->PudorysZpusobOteviraniDveri = tZpusobOteviraniDveri::zodOtocneDverePrave;
    return o;
}

}  // namespace

TEST(Building, RecordRoundTripsWithItsWallObjectsAndOlderFilesKeepDefaults) {
    tStavba b;
    b.Vyska = 3.1, b.SklonStrechy = 40, b.TypStrechy = 1, b.PresahStrechy = 0.7, b.TloustkaStrechy = 0.12;
    b.ObjektyNaZdi->Pridej(Okno(1));
    b.ObjektyNaZdi->Pridej(Okno(3));
    b.Srafovani->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(b);

    struct tCase {
        uint16_t kod;
        double presah, tloustka;
        int objektu;
    };
    const std::vector<tVrchol> ctverec = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
    for (const tCase& c : {tCase{278, 0.3, 0, 0}, tCase{3510, 0.7, 0, 0}, tCase{4530, 0.7, 0, 0},
                           tCase{4531, 0.7, 0.12, 0}, tCase{6280, 0.7, 0.12, 1}}) {
        ReadAtCode(
            c.kod,
            [&](tStream& s) {
                tByteBuilder z;
                StaryZakladLomenice(z, c.kod, ctverec, 0xF00B);
                z.F64(3.1).F64(40).U8(1);
                if (c.kod > 328) {
                    StaryMaterial(z, c.kod);
                    StaryMaterial(z, c.kod);
                } else {
                    z.U8(4).U8(7);
                }
                if (c.kod > 278) z.F64(0.7);
                if (c.kod >= 4531) z.F64(0.12);
                s.WriteBytes(z.Data());
                if (c.kod >= 3511) {
                    // the current file with one object, older ones with none (their material records differ)
                    tObjektyNaZdi o;
                    if (c.objektu) o.Pridej(Okno(0));
                    o.Put(s);
                }
                tByteBuilder k;
                if (c.kod >= 3523) StaryMaterial(k, c.kod);
                if (c.kod >= 4662) StaryMaterial(k, c.kod);
                if (c.kod >= 5252) StareSrafovani(k, c.kod);
                s.WriteBytes(k.Data());
            },
            [&](tStream& s) {
                tStavba n;
                n.Get(s);
                EXPECT_EQ(n.PresahStrechy, c.presah) << c.kod;
                EXPECT_EQ(n.TloustkaStrechy, c.tloustka) << c.kod;
                EXPECT_EQ(n.ObjektyNaZdi->Count(), c.objektu) << c.kod;
            });
    }
}

TEST(Building, AHostileWallObjectCountIsRefused) {
    tMemoryStream s;
    s.WriteInt32(0x7FFFFFFF);
    s.SetPosition(0);
    tObjektyNaZdi o;
    EXPECT_THROW(o.Get(s), tStreamError);
}

TEST(Building, InfoCountsTheWallObjectsAndAnotherKindIsNotTakenOver) {
    tStavba b;
    tWhoAmi w;
    EXPECT_EQ(b.WhoAmI(&w, nullptr), 5);
    EXPECT_EQ(w.Info1, QString::fromUtf8("plocha 9.00 m², obvod 12.00 m"));
    EXPECT_EQ(w.Info2, QString::fromUtf8("Objekty na stěnách: 0"));
    b.ObjektyNaZdi->Pridej(Okno(0));
    b.WhoAmI(&w, nullptr);
    EXPECT_EQ(w.Info2, QString::fromUtf8("Objekty na stěnách: 1"));
    tPergola p;
    p.X = 9;
    b.Assign(&p);
    EXPECT_EQ(b.X, 0);
    tStavba kopie;
    kopie.Assign(&b);
    ASSERT_EQ(kopie.ObjektyNaZdi->Count(), 1);
    EXPECT_NE(kopie.ObjektyNaZdi->Items(0), b.ObjektyNaZdi->Items(0));  // a copy of its own
    EXPECT_EQ(kopie.ObjektyNaZdi->Items(0)->Nazev, QStringLiteral("Okno 1"));
}

TEST(WallObjects, AWindowCutsItsCopiesThatFitTheSide) {
    tObjektNaZdi o;
    o.PocetX = 3;  // the third copy at 5 m does not fit a 6 m side
    tMglDynAxyz_D_List diry;
    o.PripravOtvory(diry, {0, 0}, {6, 0}, 0, 0, 2.5);
    ASSERT_EQ(diry.size(), 2u);
    const TVector3d* b = diry[0]->Body();
    EXPECT_DOUBLE_EQ(b[0].X, 2.2);
    EXPECT_DOUBLE_EQ(b[0].Y, 0.8);
    EXPECT_DOUBLE_EQ(b[1].Y, 2.2);
    EXPECT_DOUBLE_EQ(b[3].X, 1.0);
    o.LevyDolniY = 1.5;  // above the wall top
    diry.clear();
    o.PripravOtvory(diry, {0, 0}, {6, 0}, 0, 0, 2.5);
    EXPECT_TRUE(diry.empty());
}

TEST(WallObjects, AnObjectBeyondTheOutlineOrOnACurvedSideHasNoSide) {
    tStavba b;
    tBod A, B;
    EXPECT_TRUE(StranaObjektu(b, 3, A, B));  // the closing side
    EXPECT_DOUBLE_EQ(B.xx, -1.5);
    EXPECT_FALSE(StranaObjektu(b, 4, A, B));
    EXPECT_FALSE(StranaObjektu(b, -1, A, B));
    b.Cara(0)->Vrcholy[1].zp = 1;
    EXPECT_FALSE(StranaObjektu(b, 0, A, B));
    // drawn in the plan as nothing, not read out of the outline
    b.ObjektyNaZdi->Pridej(Okno(7));
    tRecordingTarget<> t;
    EXPECT_NO_THROW(t.Kresli(b, 0, 0));
}

TEST(WallObjects, AWindowShowsItsOpeningAlongTheSideInThePlan) {
    tStavba b;
    b.TypStrechy = 0;
    auto o = Okno(1);  // the north side, from (-1.5, 1.5) to (1.5, 1.5)
    o->LevyDolniX = 0.5;
    o->Sirka = 1;
    b.ObjektyNaZdi->Pridej(std::move(o));
    tRecordingTarget<> t;
    const QStringList l = Zacinajici(t.Kresli(b, 0, 0), "Line");
    EXPECT_TRUE(l.contains(QStringLiteral("Line 1,1.5 0,1.5"))) << l.join('|').toStdString();
}

TEST(Pergola, RecordRoundTrips) {
    tPergola p;
    p.Vyska = 2.2;
    p.BarvaStrechy = 40;
    p.BarvaKonstrukce = 9;
    ExpectRoundTripAndCuts(p);
    tWhoAmi w;
    EXPECT_EQ(p.WhoAmI(&w, nullptr), 26);
    EXPECT_EQ(w.KKat, 38);
}

TEST(Flag, DraggingTheFreeEndSetsTheWidthAndTurnsTheFlag) {
    tPraporek f;
    f.ZmenBodCary(0, 0, {}, {1, 0, 0});
    EXPECT_NEAR(f.SirkaPraporku, 0.9935, 1e-12);
    f.ZmenBodCary(0, 0, {}, {-0.5, 0, 0});  // behind the pole
    EXPECT_NEAR(f.u1, M_PI, 1e-12);
    f.ZmenilBod(nullptr, 0, 0);
    EXPECT_NEAR(f.Uhel, M_PI, 1e-12);
    EXPECT_EQ(f.u1, 0);
    f.ZmenBodCary(0, 0, {}, {0, 0, 0});  // onto the pole
    EXPECT_EQ(f.SirkaPraporku, 0);
    tRecordingTarget<> t;
    EXPECT_TRUE(Zacinajici(t.Kresli(f, 0, 0), "Line").isEmpty());
    // hit testing counts near the flag line, not only near the pole
    f.ZmenilBod(nullptr, 0, 0);
    f.Uhel = 0;
    f.SirkaPraporku = 2;
    EXPECT_NEAR(f.HowFar(1.5, 0.1), 0.01, 1e-12);
}

TEST(Flag, RecordRoundTrips) {
    tPraporek f;
    f.VyskaTyce = 3, f.PrumerTyce = 0.02, f.VyskaPraporku = 0.5, f.SirkaPraporku = 0.7, f.NadZemi = 3;
    f.MaterialPraporku->SetBarva(10, 0, 0);
    ExpectRoundTripAndCuts(f);
    tWhoAmi w;
    EXPECT_EQ(f.WhoAmI(&w, nullptr), 48);
    EXPECT_EQ(w.KKat, 68);
}
