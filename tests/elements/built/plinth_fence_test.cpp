// Fences on a plinth: the walk's layout of a straight 10 m fence with and
// without even spacing, no intermediate post on a short run, the corner post
// kinds by the angle and the square right-angled corner for both turns, a
// fence without posts meeting on the bisectors, the plan outline and
// hatching passes, and the record with its gates.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/material.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "elements/built/built_test_support.h"
#include "elements/built/plinth_fence.h"
#include "support/fake_hatching_settings.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

void CaraPodezdivky(tLomenice& l, const std::vector<tBod>& body) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    l.OdstranCary();
    l.VytvorCaru(int32_t(v.size()), v.data(), 0xF001);
}

struct tRozlozeniPodezdivky {
    std::vector<tPodezdeny_Sloupek> sloupky;
    std::vector<tPodezdeny_zidka> zidky;
};

tRozlozeniPodezdivky Rozloz(tPodezdenyPlot& p) {
    tRozlozeniPodezdivky r;
    p.ZobrazUseky(
        nullptr, false, [&](tPlatno*, bool, tPodezdeny_Sloupek& s) { r.sloupky.push_back(s); },
        [&](tPlatno*, bool, tPodezdeny_Sloupek&, tPodezdeny_Sloupek&, tPodezdeny_zidka& z) { r.zidky.push_back(z); },
        false);
    return r;
}

double Sirka(const tPodezdeny_zidka& z) { return std::hypot(z.ox2 - z.ox1, z.oy2 - z.oy1); }

}  // namespace

TEST(PlinthFence, AStraightTenMetreFenceIsLaidOutEvenlyOrByTheWidth) {
    struct tCase {
        bool rovnomerne;
        std::vector<double> pole;
    };
    const tCase cases[] = {{true, {2.25, 2.25, 2.25, 2.25}}, {false, {2.5, 2.5, 2.0, 2.0}}};
    for (const tCase& c : cases) {
        tPodezdenyPlot p;
        p.Rovnomerne = c.rovnomerne;
        CaraPodezdivky(p, {{0, 0}, {10, 0}});
        const tRozlozeniPodezdivky r = Rozloz(p);
        ASSERT_EQ(r.zidky.size(), c.pole.size()) << c.rovnomerne;
        EXPECT_EQ(r.sloupky.size(), c.pole.size() + 1);
        for (size_t i = 0; i < c.pole.size(); ++i) EXPECT_NEAR(Sirka(r.zidky[i]), c.pole[i], 1e-9) << i;
        // the end posts stand inside the line, 0.1 m to each side
        EXPECT_NEAR(r.sloupky.front().q[0].xx, 0, 1e-12);
        EXPECT_NEAR(r.sloupky.front().q[0].yy, 0.1, 1e-12);
        EXPECT_NEAR(r.sloupky[1].q[2].xx, 10, 1e-12);  // the end post comes before the posts between
        EXPECT_NEAR(r.sloupky[1].q[2].yy, -0.1, 1e-12);
    }
    // a free length up to the width + post + 0.15 gets no intermediate post
    tPodezdenyPlot p;
    p.Rovnomerne = false;
    CaraPodezdivky(p, {{0, 0}, {3.25, 0}});
    EXPECT_EQ(Rozloz(p).zidky.size(), 1u);
    CaraPodezdivky(p, {{0, 0}, {3.3, 0}});
    EXPECT_EQ(Rozloz(p).zidky.size(), 2u);
}

TEST(PlinthFence, CornerPostsTakeTheirKindFromTheAngle) {
    struct tCase {
        double stupne;  // the turn, left positive
        uint8_t typ;
    };
    const tCase cases[] = {{0.3, 0}, {-0.3, 0}, {45, 1}, {-45, 1}, {89.5, 2}, {90, 2}, {135, 2}, {-90, 3}, {-135, 3}};
    for (const tCase& c : cases) {
        const double u = c.stupne * M_PI / 180;
        tPodezdenyPlot p;
        CaraPodezdivky(p, {{0, 0}, {5, 0}, {5 + 5 * std::cos(u), 5 * std::sin(u)}});
        const tRozlozeniPodezdivky r = Rozloz(p);
        ASSERT_GE(r.sloupky.size(), 3u) << c.stupne;
        const auto roh = std::find_if(r.sloupky.begin(), r.sloupky.end(), [](const tPodezdeny_Sloupek& s) {
            return std::fabs(s.stx - 5) < 0.3 && std::fabs(s.sty) < 0.3;
        });
        ASSERT_NE(roh, r.sloupky.end()) << c.stupne;
        EXPECT_EQ(roh->typ, c.typ) << c.stupne;
        EXPECT_TRUE(roh->ex) << c.stupne;
    }
}

TEST(PlinthFence, ARightAngledCornerIsASquareReachingOutAndInForBothTurns) {
    for (double smer : {1.0, -1.0}) {
        tPodezdenyPlot p;
        p.SlVnitrni = 0.05;
        p.SlVnejsi = 0.15;
        CaraPodezdivky(p, {{0, 0}, {4, 0}, {4, 4 * smer}});
        const tRozlozeniPodezdivky r = Rozloz(p);
        const auto roh = std::find_if(r.sloupky.begin(), r.sloupky.end(),
                                      [](const tPodezdeny_Sloupek& s) { return s.typ == 2 || s.typ == 3; });
        ASSERT_NE(roh, r.sloupky.end());
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const tBod& q : roh->q) {
            minX = std::min(minX, q.xx), maxX = std::max(maxX, q.xx);
            minY = std::min(minY, q.yy), maxY = std::max(maxY, q.yy);
        }
        EXPECT_NEAR(maxX - minX, 0.2, 1e-9) << smer;
        EXPECT_NEAR(maxY - minY, 0.2, 1e-9) << smer;
        // 0.15 to the left of the incoming run, 0.05 to its right
        EXPECT_NEAR(smer > 0 ? maxY : -minY, smer > 0 ? 0.15 : 0.05, 1e-9) << smer;
        EXPECT_NEAR(smer > 0 ? -minY : maxY, smer > 0 ? 0.05 : 0.15, 1e-9) << smer;
        // every panel of both runs is drawn
        EXPECT_EQ(r.zidky.size(), 4u) << smer;
    }
}

TEST(PlinthFence, WithoutPostsThePanelsMeetOnTheBisector) {
    tPodezdenyPlot p;
    p.SirkaSloupku = 0;
    CaraPodezdivky(p, {{0, 0}, {2, 0}, {2, 2}});
    const tRozlozeniPodezdivky r = Rozloz(p);
    ASSERT_EQ(r.zidky.size(), 2u);
    // the first piece ends on the bisector of the corner, the second starts there
    EXPECT_NEAR(r.zidky[0].r[1].xx, 1.9, 1e-9);
    EXPECT_NEAR(r.zidky[0].r[1].yy, 0.1, 1e-9);
    EXPECT_NEAR(r.zidky[1].r[0].xx, 1.9, 1e-9);
    EXPECT_NEAR(r.zidky[1].r[0].yy, 0.1, 1e-9);
    EXPECT_NEAR(r.zidky[0].r[0].xx, 0, 1e-9);  // square to the line at its start
    for (const tPodezdeny_Sloupek& s : r.sloupky) EXPECT_EQ(s.typ, 4);
}

TEST(PlinthFence, PlanDrawsOutlinesAndHatchesOnlyWhatHasAKind) {
    tRecordingTarget<> t;
    t.cv.fVyplneJakoSrafy = true;
    tPodezdenyPlot p;
    CaraPodezdivky(p, {{0, 0}, {3, 0}});
    QStringList l = t.Kresli(p, 0, 0);
    EXPECT_EQ(Zacinajici(l, "PolyLine").size(), 3);  // two posts and the plinth
    EXPECT_TRUE(Zacinajici(l, "Hatch").isEmpty());
    p.SrafovaniPodezdivka->NastavPlneSrafovani();
    l = t.Kresli(p, 0, 0);
    EXPECT_EQ(Zacinajici(l, "Hatch").size(), 1);
    p.VyskaPodezdivky = 0;  // no plinth: the axis line of each panel
    l = t.Kresli(p, 0, 0);
    EXPECT_EQ(Zacinajici(l, "Line").size(), 1);
    {
        const tSrafyVybranychTestu srafy(false, 1);
        p.VyskaPodezdivky = 0.3;
        p.Sel = true;
        l = t.Kresli(p, 0, 0);
        EXPECT_TRUE(Zacinajici(l, "Hatch").isEmpty());
    }
}

TEST(PlinthFence, RecordRoundTripsAndOlderFilesGetTheirDefaults) {
    tPodezdenyPlot p;
    CaraPodezdivky(p, {{0, 0}, {4, 0}, {4, 3}});
    p.TypPole = 3, p.BarvaPole = 9, p.VyskaPole = 1.2, p.SirkaPole = 2, p.VyskaOblouku = -0.3;
    p.Rovnomerne = false, p.Sikmo = true, p.SloupkyAzKZemi = true;
    p.SrafovaniSloupek->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(p);
    for (uint16_t kod : {4110, 4111, 6102, 6103}) {
        ReadAtCode(
            kod,
            [&](tStream& s) {
                tByteBuilder b;
                StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
                b.U8(1).U8(9);
                for (int i = 0; i < 4; ++i) StaryMaterial(b, kod);
                for (double d : {1.0, 2.5, 0.3, 0.2, 1.4, 0.2, 0.1, 0.1}) b.F64(d);
                b.U8(1).U8(0).F64(0.2);
                if (kod >= 4111) b.U8(0);
                if (kod >= 6103) StareSrafovani(b, kod), StareSrafovani(b, kod);
                s.WriteBytes(b.Data());
            },
            [&](tStream& s) {
                tPodezdenyPlot r;
                r.Get(s);
                EXPECT_EQ(r.SloupkyAzKZemi, kod < 4111) << kod;
                EXPECT_EQ(r.VyskaOblouku, 0.2);
                EXPECT_EQ(r.TypPole, 1);
            });
    }
}
