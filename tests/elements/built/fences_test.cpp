// Palisades, fences, garden walls, trellises and plot boundaries: the panel
// division of a fence and the stake placement of a palisade (also across a
// corner), the guarded stake count of a zero diameter (also in the oldest
// format), their plan drawing, the wall's band and its 3D pieces (heights
// along the line, slopes), the new boundary and its info, and every record
// byte for byte with its version gates.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/material.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_test_support.h"
#include "elements/built/fences.h"
#include "elements/built/garden_wall.h"
#include "elements/built/trellis.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

void Cara(tLomenice& l, const std::vector<tBod>& body, int32_t typ = 0xF001) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    l.OdstranCary();
    l.VytvorCaru(int32_t(v.size()), v.data(), typ);
}

/// The recorded calls without their pen and brush.
QStringList Souradnice(const QStringList& l) {
    // Keeps the first three fields separated by spaces, the call's name and two points. That is
    // enough for an Ellipse or a Line; a PolyLine of more points would lose the rest, so those are
    // compared whole.
    QStringList r;
    for (const QString& s : l) r << s.section(' ', 0, 2);
    return r;
}

// Length of a panel from its two posts. It is 0 for the closing entry of Pole(), whose two ends
// are the same point.
double Delka(const std::pair<tBod, tBod>& p) { return std::hypot(p.second.xx - p.first.xx, p.second.yy - p.first.yy); }

}  // namespace

TEST(Fence, EveryStraightRunIsDividedIntoEqualPanelsNearestThePreferredWidth) {
    struct tCase {
        double delka, sirka;
        int pole;
        double sirkaPole;
    };
    // The number of panels is the run divided by the preferred width, rounded, but at least one.
    // 11.3 / 2.5 = 4.52 gives 5 panels of 2.26; 0.4 / 2.5 = 0.16 would give none, so a single
    // panel of 0.4 is kept.
    const tCase cases[] = {
        {3, 2.5, 1, 3}, {3, 1.3, 2, 1.5}, {11.3, 2.5, 5, 2.26}, {0.4, 2.5, 1, 0.4}, {10, 2.5, 4, 2.5}};
    for (const tCase& c : cases) {
        tPlot p;
        p.SirkaPole = c.sirka;
        Cara(p, {{0, 0}, {c.delka, 0}});
        const auto pole = p.Pole();
        ASSERT_EQ(int(pole.size()), c.pole + 1) << c.delka << " at " << c.sirka;  // the closing post
        for (int i = 0; i < c.pole; ++i) EXPECT_NEAR(Delka(pole[size_t(i)]), c.sirkaPole, 1e-9) << c.delka;
        EXPECT_NEAR(pole.back().first.xx, c.delka, 1e-9);
        EXPECT_EQ(Delka(pole.back()), 0);
    }
    // panels never bend round a vertex: every run on its own
    tPlot p;
    // Uses the default panel width. The runs give 1 and 5 panels, and one closing post ends the
    // whole line, hence 7 entries. Taken as a single run of 14.3 m the fence would have 6 equal
    // panels and one of them would bend at the corner.
    Cara(p, {{0, 0}, {3, 0}, {3, 11.3}});
    const auto pole = p.Pole();
    ASSERT_EQ(pole.size(), 7u);
    EXPECT_NEAR(Delka(pole[0]), 3, 1e-9);
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(Delka(pole[size_t(i)]), 2.26, 1e-9);
}

TEST(Palisade, StakesTouchAlongTheLineAndAcrossCorners) {
    tPalisada p;
    // 1 / 0.125 is exactly 8 in binary, so the expected count of 8 + 1 stakes does not hang on
    // rounding.
    p.Prumer = 0.125;
    Cara(p, {{0, 0}, {1, 0}}, 0xF003);
    p.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(p.Pocet, 9);
    const auto kuly = p.PoziceKulu();
    ASSERT_EQ(kuly.size(), 9u);
    for (size_t i = 0; i < kuly.size(); ++i) EXPECT_NEAR(kuly[i].xx, 0.125 * double(i), 1e-9);

    // across a corner the first stake after it is one diameter from the last before it
    Cara(p, {{0, 0}, {1.05, 0}, {1.05, 1}}, 0xF003);
    p.Prumer = 0.1;
    // The first run holds 11 stakes, the last at x = 1.0, 0.05 short of the corner. The next must
    // be 0.1 away in a straight line, not along the path: y = sqrt(0.1² - 0.05²) = 0.087, and the
    // last one stands at about 0.987.
    const auto roh = p.PoziceKulu();
    for (size_t i = 1; i < roh.size(); ++i)
        EXPECT_NEAR(std::hypot(roh[i].xx - roh[i - 1].xx, roh[i].yy - roh[i - 1].yy), 0.1, 1e-9) << i;
    // The distances above would also hold for a row that stops at the corner; this makes sure that
    // the stakes go on along the second run.
    EXPECT_GT(roh.back().yy, 0.85);
}

TEST(Palisade, AZeroDiameterCountsOneStakeAlsoInAnOldProject) {
    tPalisada p;
    p.Prumer = 0;
    p.Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(p.Pocet, 1);
    // A value that counting cannot give at diameter 0, so it shows whether a call counted again or
    // left Pocet alone.
    p.Pocet = 5;
    p.Changed(tTypZmeny::chZacinaMenit, 0, 0);  // not counted at the start of a change
    EXPECT_EQ(p.Pocet, 5);
    p.ImportZeStareVerze_Loading();
    EXPECT_EQ(p.Pocet, 1);
    p.Prumer = 0.1;
    p.ImportZeStareVerze_Loading();
    // The palisade still has the line it was constructed with: 31 stakes at 0.1 are 30 steps, a
    // line of 3 m.
    EXPECT_EQ(p.Pocet, 31);
}

TEST(FencePlan, PanelsShowPostsAndInfillMarksAndASelectedFenceItsCentreLine) {
    tRecordingTarget<> z;
    tPlot p;
    Cara(p, {{0, 0}, {2, 0}});
    // As wide as the line is long, so there is one panel with posts at 0 and 2, and its infill
    // mark falls in the middle, at x = 1.
    p.SirkaPole = 2;
    p.PrumerSloupku = 0.2;
    EXPECT_EQ(Souradnice(Zacinajici(z.Kresli(p, 0, 0), "Ellipse")),
              (QStringList{"Ellipse -0.1,-0.1 0.1,0.1", "Ellipse 1.9,-0.1 2.1,0.1"}));
    const QStringList l = Zacinajici(z.Kresli(p, 0, 0), "Line");
    EXPECT_EQ(l, (QStringList{"Line 0,0 2,0", "Line 1,0 1,0.1"}));  // the panel and one slat mark
    // Another infill changes the mark at the middle of the panel from a short line to an open
    // angle, recorded as a PolyLine.
    p.MaterialPole = 1;
    EXPECT_EQ(Zacinajici(z.Kresli(p, 0, 0), "PolyLine"), QStringList{"PolyLine 1.1,0.1 1,0 0.9,0.1"});
    p.Sel = true;
    const QStringList s = z.Kresli(p, 0, 0);
    EXPECT_FALSE(Souradnice(s).contains(QStringLiteral("Ellipse -0.1,-0.1 0.1,0.1")));  // no posts
    EXPECT_TRUE(s.contains(QStringLiteral("Line 0,0 2,0")));

    tPalisada a;
    Cara(a, {{0, 0}, {0.375, 0}}, 0xF003);
    // Set without a call to Changed: the plan places its circles from the line and the diameter,
    // 0.375 / 0.125 = 3 steps and so 4 circles.
    a.Prumer = 0.125;
    EXPECT_EQ(Zacinajici(z.Kresli(a, 0, 0), "Ellipse").size(), 4);
    a.Prumer = 0;                                                   // the plan steps 0.1 then
    EXPECT_EQ(Zacinajici(z.Kresli(a, 0, 0), "Ellipse").size(), 0);  // circles of no size are not drawn
}

TEST(FenceRecords, RoundTripAndOlderFilesKeepDefaults) {
    tPlot p;
    Cara(p, {{0, 0}, {4, 1}});
    // The post's diameter and colour differ from the defaults 0.06 and 8 checked below, so a field
    // left out of the record could not pass by keeping its default.
    p.Vyska = 1.6, p.SirkaPole = 1.8, p.Barva = 12, p.MaterialPole = 3, p.PrumerSloupku = 0.08;
    p.PoleOdSloupku = 0.02, p.PrevyseniSloupku = 0.1, p.BarvaSloupku = 7;
    ExpectRoundTripAndCuts(p);
    const uint16_t kod = 4010;
    ReadAtCode(
        kod,
        [&](tStream& s) {
            tByteBuilder b;
            StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
            // A record of this age ends after the infill kind. The post's fields are not in it,
            // and reading must leave them as the constructor set them.
            b.F64(1.6).F64(1.8).U8(12).U8(3);
            s.WriteBytes(b.Data());
        },
        [](tStream& s) {
            tPlot r;
            r.Get(s);
            EXPECT_EQ(r.PrumerSloupku, 0.06);
            EXPECT_EQ(r.BarvaSloupku, 8);
            EXPECT_EQ(r.MaterialPole, 3);
        });

    tPalisada a;
    a.Vyska1 = 0.8, a.Vyska2 = 1.4, a.Prumer = 0.15, a.VyskyNadTerenem = false, a.Pocet = 21;
    a.Material->SetBarva(12, 0, 0);
    ExpectRoundTripAndCuts(a);
    // Two pairs of codes, each on both sides of a gate. From 3635 a whole material replaces the
    // colour byte, and from 3663 a byte for VyskyNadTerenem follows the count. A gate off by one
    // would read the fields after it from the wrong bytes.
    for (uint16_t kod : {3634, 3635, 3662, 3663}) {
        ReadAtCode(
            kod,
            [&](tStream& s) {
                tByteBuilder b;
                StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
                b.F64(0.8).F64(1.4).F64(0.15);
                if (kod > 3634)
                    StaryMaterial(b, kod);
                else
                    b.U8(12);
                b.I32(21);
                if (kod > 3662) b.U8(0);
                s.WriteBytes(b.Data());
            },
            [&](tStream& s) {
                tPalisada r;
                r.Get(s);
                // The stored count is kept as it is. Counted again from the 1 m line and the
                // diameter of 0.15 it would be 7.
                EXPECT_EQ(r.Pocet, 21);
                EXPECT_EQ(r.VyskyNadTerenem, kod <= 3662) << kod;
            });
    }
}

TEST(GardenWall, TheTopRisesAlongTheLineAndSlopesGiveInsets) {
    tZidka z;
    Cara(z, {{0, 0}, {2, 0}, {4, 0}}, 0xF003);
    // The top rises evenly from 1 to 2 over 4 m, so it is at 1.5 at the middle vertex, where the
    // first piece ends.
    z.VyskaNaZacatku = 1;
    z.VyskaNaKonci = 2;
    const auto u = z.Useky3D(false);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_DOUBLE_EQ(u[0].Vrch1, 1);
    EXPECT_DOUBLE_EQ(u[0].Vrch2, 1.5);
    EXPECT_DOUBLE_EQ(u[1].Vrch2, 2);
    // the band's corners: left is +y walking east
    EXPECT_NEAR(u[0].L1.yy, 0.1, 1e-12);
    EXPECT_NEAR(u[0].P1.yy, -0.1, 1e-12);
    EXPECT_NEAR(u[0].L2.xx, 2, 1e-12);
    // with a terrain the levels of the top are used
    z.Base = 3;
    // Both levels are set to 3 while the heights stay at 1 and 2, so the result tells which pair
    // was used: true takes the levels, false the heights.
    z.BaseNaKonci = 3;
    EXPECT_DOUBLE_EQ(z.Useky3D(true)[1].Vrch2, 3);
    // at a corner the edges meet on the bisector
    Cara(z, {{0, 0}, {2, 0}, {2, 2}}, 0xF003);
    // The line turns left at (2, 0). The left edges meet inside the corner at (1.9, 0.1) and the
    // right ones outside at (2.1, -0.1), half the width of 0.2 from both runs, so neighbouring
    // pieces share their corners without a gap.
    const auto r = z.Useky3D(false);
    EXPECT_NEAR(r[0].L2.xx, 1.9, 1e-12);
    EXPECT_NEAR(r[0].L2.yy, 0.1, 1e-12);
    EXPECT_NEAR(r[1].P1.xx, 2.1, 1e-12);
    EXPECT_NEAR(r[1].P1.yy, -0.1, 1e-12);
    // a single point draws nothing
    Cara(z, {{0, 0}}, 0xF003);
    EXPECT_TRUE(z.Useky3D(false).empty());
}

TEST(GardenWall, PlanShowsTheBandWithSquareEnds) {
    tRecordingTarget<> t;
    tZidka z;
    // A new wall runs north from y = -1.5 to 1.5 and is 0.2 wide. The left side is drawn forwards
    // and the right side backwards, then the two ends; the order of the calls is compared too.
    EXPECT_EQ(t.Kresli(z, 0, 0), (QStringList{"Line -0.1,-1.5 -0.1,1.5", "Line 0.1,1.5 0.1,-1.5",
                                              "Line -0.1,-1.5 0.1,-1.5", "Line 0.1,1.5 -0.1,1.5"}));
    z.Srafovani->NastavPlneSrafovani();
    t.cv.fVyplneJakoSrafy = true;
    EXPECT_EQ(Zacinajici(t.Kresli(z, 0, 0), "Hatch").size(), 1);
    tWhoAmi w;
    EXPECT_EQ(z.WhoAmI(&w, nullptr), 33);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Výška 1.00, šířka 0.20, sklon L=90.00, P=90.00"));
    EXPECT_EQ(w.Info2, QString::fromUtf8("délka 3.00 m"));
}

TEST(GardenWall, RecordRoundTripsAndOlderFilesCopyTheStart) {
    tZidka z;
    z.VyskaNaZacatku = 0.8, z.VyskaNaKonci = 1.2, z.BaseNaKonci = 2.5, z.Sirka = 0.3, z.SklonL = 80, z.SklonP = 95;
    z.Base = 2;
    z.Srafovani->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(z);
    // From 4851 the record holds the height and level at the end, and from 4697 the hatching. The
    // two lower codes also lie below 4851, so they have to copy the values of the start as 4850
    // does.
    for (uint16_t kod : {4850, 4851, 4696, 4697}) {
        ReadAtCode(
            kod,
            [&](tStream& s) {
                tByteBuilder b;
                StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
                b.F64(0.8);
                if (kod >= 4851) b.F64(1.2).F64(2.5);
                b.F64(0.3).F64(80).F64(95);
                StaryMaterial(b, kod);
                StaryMaterial(b, kod);
                if (kod > 4696) StareSrafovani(b, kod);
                s.WriteBytes(b.Data());
            },
            [&](tStream& s) {
                tZidka r;
                r.Get(s);
                EXPECT_EQ(r.VyskaNaKonci, kod >= 4851 ? 1.2 : 0.8) << kod;
                // Compared with r.Base, not with a number, because the level at the start comes
                // from the shared base record.
                EXPECT_EQ(r.BaseNaKonci, kod >= 4851 ? 2.5 : r.Base) << kod;
            });
    }
}

TEST(Trellis, PlanShowsPostsAtEveryPointAndRecordsKeepTheirGates) {
    tRecordingTarget<> t;
    tTrelaz r;
    // Three points give three posts but only two panels, since the line is not closed.
    Cara(r, {{0, 0}, {1, 0}, {1, 1}});
    const QStringList l = t.Kresli(r, 0, 0);
    EXPECT_EQ(Zacinajici(l, "Ellipse").size(), 3);
    EXPECT_EQ(Zacinajici(l, "Line").size(), 2);
    EXPECT_EQ(r.Material->Meritko, 15);
    ExpectRoundTripAndCuts(r);
    const uint16_t kod = 3369;
    ReadAtCode(
        kod,
        [&](tStream& s) {
            tByteBuilder b;
            StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
            b.F64(1.5);
            StaryMaterial(b, 3369);
            s.WriteBytes(b.Data());
        },
        [](tStream& s) {
            tTrelaz n;
            n.Get(s);
            EXPECT_EQ(n.Vyska, 1.5);
            EXPECT_EQ(n.Material->Meritko, 15);
        });
}

TEST(PlotBoundary, ANewBoundaryIsAFiveMetreSquareNamedPozemek) {
    tHranice h;
    tWhoAmi w;
    EXPECT_EQ(h.WhoAmI(&w, nullptr), 28);
    EXPECT_EQ(w.Kat, 11);
    EXPECT_EQ(w.Info1, QString::fromUtf8("Pozemek"));
    // Four sides of 5 m: 5 * 5 = 25 m² and 4 * 5 = 20 m. The plan below draws the same four sides
    // as lines.
    EXPECT_EQ(w.Info2, QString::fromUtf8("plocha 25.00 m², obvod 20.00 m"));
    tRecordingTarget<> t;
    EXPECT_EQ(Zacinajici(t.Kresli(h, 0, 0), "Line").size(), 4);
    h.Jmeno = QStringLiteral("Parcela 12/3");
    h.BarvaMonitorBgra = 0xFF00FF00u;
    h.BarvaTiskarnaBgra = 0x80102030u;
    h.Srafovani->NastavPlneSrafovani();
    ExpectRoundTripAndCuts(h);
    // Up to 5074 the two colours are one byte each, from 5075 they are 32-bit values; the hatching
    // follows from 5238.
    for (uint16_t kod : {5074, 5075, 5237, 5238}) {
        ReadAtCode(
            kod,
            [&](tStream& s) {
                tByteBuilder b;
                StaryZakladLomenice(b, kod, {{0, 0, 0}, {1, 0, 0}}, 0xF001);
                b.Str(QStringLiteral("P"));
                if (kod >= 5075)
                    b.U32(0xFF00FF00u).U32(0);
                else
                    b.U8(10).U8(255);
                if (kod >= 5238) StareSrafovani(b, kod);
                s.WriteBytes(b.Data());
            },
            [&](tStream& s) {
                tHranice n;
                n.Get(s);
                EXPECT_EQ(n.Jmeno, QStringLiteral("P"));
                // The same result is expected on both sides of the gate: the old bytes 10 and 255
                // must be converted to the values that newer records store directly, 0xFF00FF00
                // and 0.
                EXPECT_EQ(n.BarvaMonitorBgra, 0xFF00FF00u) << kod;
                EXPECT_EQ(n.BarvaTiskarnaBgra, 0u) << kod;
            });
    }
}
