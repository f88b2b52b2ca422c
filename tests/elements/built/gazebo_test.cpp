// The gazebo's record at its version gates and its info text, and the wall
// objects' naming, their muntin positions as text in a Czech locale and the
// pane layout.
#include <gtest/gtest.h>

#include <QLocale>

#include "canvas/material.h"
#include "core/stream.h"
#include "elements/built/built_test_support.h"
#include "elements/built/gazebo.h"
#include "elements/built/wall_objects.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"

using namespace built_test;

// Writes a gazebo in the current format and reads it back, then builds records by hand for codes
// on either side of two gates. Code 278 has no overhang, so the constructor's 0.3 must stay; 279
// reads 0.45. Code 4032 has no wall object list; 6280 has one with a single object.
TEST(Gazebo, RecordRoundTripsAndOlderFilesKeepTheOverhangAndHaveNoWallObjects) {
    tAltan a;
    a.Vyska = 2.8, a.VyskaSten = 0.7, a.PresahStrechy = 0.45;
    a.MaterialPodlahy->SetBarva(30, 0, 0);
    a.ObjektyNaZdi->Pridej(std::make_unique<tObjektNaZdi>());
    ExpectRoundTripAndCuts(a);

    struct tCase {
        uint16_t kod;
        double presah;
        int objektu;
    };
    const std::vector<tVrchol> ctverec = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
    for (const tCase& c : {tCase{278, 0.3, 0}, tCase{279, 0.45, 0}, tCase{4032, 0.45, 0}, tCase{6280, 0.45, 1}}) {
        ReadAtCode(
            c.kod,
            [&](tStream& s) {
                // The bytes must follow the order in which Get reads them: the base part, two
                // heights, three materials, then what the gates add.
                tByteBuilder z;
                StaryZakladLomenice(z, c.kod, ctverec, 0xF009);
                z.F64(2.8).F64(0.7);
                for (int i = 0; i < 3; ++i) StaryMaterial(z, c.kod);
                if (c.kod > 278) z.F64(0.45);
                // The hand-made bytes have to be in the stream before the list below, which writes
                // itself straight to it.
                s.WriteBytes(z.Data());
                if (c.kod >= 4033) {
                    tObjektyNaZdi o;
                    if (c.objektu) o.Pridej(std::make_unique<tObjektNaZdi>());
                    o.Put(s);
                }
            },
            [&](tStream& s) {
                tAltan n;
                n.Get(s);
                // Exact equality holds because the doubles are stored and read without arithmetic.
                EXPECT_EQ(n.VyskaSten, 0.7) << c.kod;
                EXPECT_EQ(n.PresahStrechy, c.presah) << c.kod;
                EXPECT_EQ(n.ObjektyNaZdi->Count(), c.objektu) << c.kod;
            });
    }
}

// A default gazebo has a 3 m square outline: 3 × 3 = 9.00 and 4 × 3 = 12.00.
TEST(Gazebo, InfoAndAssign) {
    tAltan a;
    tWhoAmi w;
    EXPECT_EQ(a.WhoAmI(&w, nullptr), 25);
    EXPECT_EQ(w.Kat, 5);
    EXPECT_EQ(w.KKat, 37);
    EXPECT_EQ(w.Info1, QString::fromUtf8("plocha 9.00 m², obvod 12.00 m"));
    // Zero is a real value here, and Assign has to copy it like any other.
    a.VyskaSten = 0;
    a.ObjektyNaZdi->Pridej(std::make_unique<tObjektNaZdi>());
    tAltan b;
    b.Assign(&a);
    EXPECT_EQ(b.VyskaSten, 0);
    EXPECT_EQ(b.ObjektyNaZdi->Count(), 1);
    // The lists own their objects, so the copy needs an object of its own, not the same pointer.
    EXPECT_NE(b.ObjektyNaZdi->Items(0), a.ObjektyNaZdi->Items(0));
}

// The next number is the highest in use plus one, whatever the letter case: "okno 7" gives 8.
// "Oknoxy" has no number and does not count, a kind without names starts at 1, and kind 7 falls
// back to "Objekt".
TEST(WallObjects, ANewObjectTakesTheNextNumberOfItsKind) {
    tObjektyNaZdi l;
    for (const char* n : {"Okno 2", "okno 7", "Oknoxy", "Dveře 12"}) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Nazev = QString::fromUtf8(n);
        l.Pridej(std::move(o));
    }
    struct tCase {
        int druh;
        const char* nazev;
    };
    for (const tCase& c : {tCase{0, "Okno 8"}, tCase{1, "Dveře 13"}, tCase{2, "Pruh 1"}, tCase{7, "Objekt 1"}}) {
        // This object stays out of the list, so every case sees the same four names.
        tObjektNaZdi o;
        l.ZmenNazevPodleDruhu(o, c.druh);
        EXPECT_EQ(o.Nazev, QString::fromUtf8(c.nazev));
    }
    l.Pridej(std::make_unique<tObjektNaZdi>(), 0);  // an unnamed one is named as it is added
    EXPECT_EQ(l.Items(4)->Nazev, QString::fromUtf8("Okno 8"));
}

TEST(WallObjects, SortingGoesBySideThenAlongThenUp) {
    tObjektyNaZdi l;
    // The first tuple fixes the element type for the braced ones after it. The order is the exact
    // reverse of the sorted one, so an unsorted list fails.
    for (auto [bod, x, y] : {std::tuple{2, 1.0, 0.0}, {0, 3.0, 0.0}, {0, 1.0, 2.0}, {0, 1.0, 0.5}}) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Bod = bod, o->LevyDolniX = x, o->LevyDolniY = y;
        l.Pridej(std::move(o));
    }
    l.Serad();
    EXPECT_EQ(l.Items(0)->LevyDolniY, 0.5);
    EXPECT_EQ(l.Items(1)->LevyDolniY, 2.0);
    EXPECT_EQ(l.Items(2)->LevyDolniX, 3.0);
    EXPECT_EQ(l.Items(3)->Bod, 2);
}

TEST(WallObjects, MuntinPositionsAsTextInACzechLocale) {
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tObjektNaZdi o;
    o.PrickyPoziceSvisle = {33.3, 66.7};
    EXPECT_EQ(o.PrickyPoziceSvisleText(), QString::fromUtf8("33,3; 66,7"));
    EXPECT_EQ(o.PrickyPoziceVodorovneText(), QString());
    // The comma is the decimal sign, so the semicolon separates. Each piece is evaluated as an
    // expression: 40+10 gives 50.
    o.SetPrickyPoziceVodorovneText(QString::fromUtf8(" 12,5 ; 40+10 "));
    EXPECT_EQ(o.PrickyPoziceVodorovne, (std::vector<double>{12.5, 50}));
    o.SetPrickyPoziceVodorovneText(QString::fromUtf8("25;"));  // a separator adds a value
    EXPECT_EQ(o.PrickyPoziceVodorovne, (std::vector<double>{25, 0}));
    o.SetPrickyPoziceVodorovneText(QString::fromUtf8("x;30"));  // what does not evaluate is 0
    EXPECT_EQ(o.PrickyPoziceVodorovne, (std::vector<double>{0, 30}));
    // Empty text clears the list instead of leaving one 0, unlike the empty piece after "25;".
    o.SetPrickyPoziceVodorovneText(QString());
    EXPECT_TRUE(o.PrickyPoziceVodorovne.empty());
}

TEST(WallObjects, PaneEndsSpreadTheMuntinsEvenlyOrAtTheirPercentages) {
    struct tCase {
        double len;
        int32_t n;
        double w;
        std::vector<double> p, konce;
    };
    // The muntins' widths come off the length first: 1.2 - 2 × 0.1 leaves 1.0 for three panes.
    // Muntin i ends its pane at its share of that plus i widths, and one without a percentage
    // keeps its even place. Sorting comes last: 90 gives 0.9, 10 gives 0.1 + 0.1, so 0.2 goes
    // first.
    const tCase pripady[] = {
        {1.0, 0, 0.1, {}, {1.0}},
        {1.1, 1, 0.1, {}, {0.5, 1.1}},
        {1.2, 2, 0.1, {}, {1.0 / 3, 0.1 + 2.0 / 3, 1.2}},
        {1.2, 2, 0.1, {50}, {0.5, 0.1 + 2.0 / 3, 1.2}},
        {1.1, 1, 0.1, {150}, {1.0, 1.1}},                // a percentage beyond 100 is 100
        {1.1, -3, 0.1, {}, {1.1}},                       // a negative count is none
        {1.2, 2, 0.1, {90, 10}, {0.1 + 0.1, 0.9, 1.2}},  // sorted
    };
    for (const tCase& c : pripady) {
        const std::vector<double> e = PaneEnds(c.len, c.n, c.w, c.p);
        // Stops here on a wrong count, as the loop would index past the expected ends.
        ASSERT_EQ(e.size(), c.konce.size()) << c.len << " " << c.n;
        for (size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(e[i], c.konce[i], 1e-12) << c.n << " " << i;
    }
}
