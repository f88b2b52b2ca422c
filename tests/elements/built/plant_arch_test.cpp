// The plant arch: its arc (half circle, straight and limited rises), the
// plan's footprint, inner arches and crossbars, its record byte for byte,
// the info text in a Czech locale, the resize and the envelope.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <numbers>

#include "canvas/material.h"
#include "core/stream.h"
#include "elements/built/plant_arch.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

TEST(PlantArch, TheDefaultArcIsAHalfCircleAndSmallRisesAreStraight) {
    const tGeometrieOblouku g = tGeometrieOblouku::Spocitej(1.2, 1.8, 0.6, 0.6);
    EXPECT_FALSE(g.Rovny);
    EXPECT_NEAR(g.r, 0.6, 1e-12);
    EXPECT_NEAR(g.Alfa, std::numbers::pi, 1e-12);
    EXPECT_NEAR(g.Delka, 0.6 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(g.VyskaV(0), 2.4, 1e-12);                                          // the top
    EXPECT_NEAR(g.VyskaV(g.Theta0), 1.8, 1e-12);                                   // the leg tops
    const tGeometrieOblouku vysoky = tGeometrieOblouku::Spocitej(1.2, 1.8, 2, 2);  // limited to half the width
    EXPECT_NEAR(vysoky.h, 0.6, 1e-12);
    EXPECT_NEAR(vysoky.Alfa, std::numbers::pi, 1e-12);
    EXPECT_TRUE(tGeometrieOblouku::Spocitej(1.2, 1.8, 0.001, 0.001).Rovny);
    EXPECT_FALSE(tGeometrieOblouku::Spocitej(1.2, 1.8, 0.002, 0.002).Rovny);
    const tGeometrieOblouku prohnuty = tGeometrieOblouku::Spocitej(1.2, 1.8, -0.2, -0.2);
    EXPECT_TRUE(prohnuty.Prohnuty);
    EXPECT_NEAR(prohnuty.VyskaV(0), 1.6, 1e-12);
    EXPECT_NEAR(prohnuty.VyskaV(prohnuty.Theta0), 1.8, 1e-12);
}

TEST(PlantArch, ThePlanShowsTheFootprintInnerArchesAndTheTopsCrossbars) {
    struct tPripad {
        double rise, spacing;
        int32_t inner;
        int lines;
    };
    // footprint 4; a half circle of length 0.6 pi at 0.4 gives 5 parts (4 bars); a straight
    // top of 1.2 at 0.4 gives 3 parts (2 bars); spacing 0.001 or less: no bars
    // at 0.5 the arc gives 4 parts (3 bars)
    const tPripad pripady[] = {{0.6, 0.4, 0, 4 + 4},       {0.6, 0.4, 2, 4 + 2 + 4}, {0, 0.4, 0, 4 + 2},
                               {0.001, 0.4, 1, 4 + 1 + 2}, {0.6, 0.5, 0, 4 + 3},     {0.6, 0.0009, 0, 4}};
    for (const tPripad& p : pripady) {
        tObloukProRostliny o;
        o.VyskaOblouku = p.rise, o.VzdalenostPricek = p.spacing, o.PocetVnitrnichTrubek = p.inner;
        tRecordingTarget<> t;
        EXPECT_EQ(Zacinajici(t.Kresli(o, 0, 0), "Line").size(), p.lines) << p.rise << " " << p.spacing;
    }
    // the corners, turned with the element: front left, back left, back right, front right
    tObloukProRostliny o;
    o.Uhel = std::numbers::pi / 2;
    const auto r = o.DejRohy(10, 20, 0);
    EXPECT_NEAR(r[0].xx, 10.2, 1e-12);
    EXPECT_NEAR(r[0].yy, 19.4, 1e-12);
    EXPECT_NEAR(r[2].xx, 9.8, 1e-12);
    EXPECT_NEAR(r[2].yy, 20.6, 1e-12);
}

TEST(PlantArch, RecordRoundTripsAndAssignCopiesTheMaterials) {
    tObloukProRostliny o;
    o.X = 3, o.Y = -2, o.Sirka = 1.5, o.Hloubka = 0.6, o.VyskaStran = 2, o.VyskaOblouku = -0.3;
    o.PrumerKrajnichTrubek = 0.02, o.PrumerVnitrnichTrubek = 0.01, o.PrumerVodorovnychPricek = 0.006;
    o.PocetVnitrnichTrubek = 3, o.VyskaSpodniPricky = 0.25, o.VzdalenostPricek = 0.3;
    o.MaterialPricek->SetBarva(40, 0, 0);
    ExpectRoundTripAndCuts(o);
    tObloukProRostliny kopie;
    kopie.Assign(&o);
    EXPECT_EQ(kopie.PocetVnitrnichTrubek, 3);
    EXPECT_EQ(kopie.VyskaOblouku, -0.3);
    EXPECT_FALSE(kopie.MaterialPricek->JeOdlisny(o.MaterialPricek.get()));
    EXPECT_NE(kopie.MaterialPricek.get(), o.MaterialPricek.get());
}

TEST(PlantArch, InfoTextInACzechLocale) {
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tObloukProRostliny o;
    tWhoAmi w;
    EXPECT_EQ(o.WhoAmI(&w, nullptr), 61);
    EXPECT_EQ(w.Kat, 8);
    EXPECT_EQ(w.KKat, 82);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Výška stran 1,80 m, výška oblouku 0,60 m, šířka 1,20 m, hloubka 0,40 m"));
}

TEST(PlantArch, ResizeScalesTheFootprintOnlyAndTheEnvelopeHoldsTheCorners) {
    tObloukProRostliny o;
    o.X = 4, o.Y = 2;
    o.ZmenVelikost(2, false);
    EXPECT_EQ(o.Sirka, 2.4);
    EXPECT_EQ(o.Hloubka, 0.8);
    EXPECT_EQ(o.VyskaStran, 1.8);
    EXPECT_EQ(o.PrumerKrajnichTrubek, 0.015);
    EXPECT_EQ(o.X, 4);
    o.ZmenVelikost(0.5, true);
    EXPECT_EQ(o.X, 2);
    EXPECT_EQ(o.Sirka, 1.2);
    o.ZmenVelikost(-1, true);  // never moves the position
    EXPECT_EQ(o.X, 2);
    o.Sirka = 2, o.Hloubka = 1;
    o.PripravObalku();
    EXPECT_NEAR(o.Obalka.x1, 1, 1e-12);
    EXPECT_NEAR(o.Obalka.y2, 1.5, 1e-12);
    EXPECT_NEAR(o.HowFar(2, 3), 4, 1e-12);
}
