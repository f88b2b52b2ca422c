// The irrigation network: pipe ends connect to sprinklers and couplings
// within their reach from either side by one rule, copies drop their
// connections, deletion frees the ends, renumbering keeps both sides
// pointing at each other; the sprinkler's limits and handles; and the
// records of the three kinds byte for byte, with their older forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/file_version.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "elements/built/built_test_support.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/record_round_trip.h"
#include "support/test_elements.h"

namespace {

// Builds a small network in memory for a test: a fake project, a list of elements made with it,
// and helpers that add elements and hand back plain pointers, which no test deletes. The project
// is declared before the list that is given its address, so it is built first and destroyed last.
// The tests then edit fields directly and send change notices by hand, which lets them choose the
// side that looks for its partner. The list type is a parameter so that the large network can use
// another one.
template <class tSeznam = tVlastnenePrvky>
struct tSit {
    tFakeProjekt pr;
    tSeznam prvky{&pr, nullptr, nullptr};

    template <class T>
    T* Pridej(double x = 0, double y = 0) {
        auto* e = new T(&pr);
        // The number and the position are set before the element enters the list, so the list
        // never holds it unnumbered or at its default place.
        e->SetIdPrvku(prvky.DejVolneIdPrvku());
        e->X = x;
        e->Y = y;
        prvky.Add(e, true);
        return e;
    }
    /// A straight pipe between two plan points (position at the first).
    tZavlahaPotrubi* Potrubi(double x1, double y1, double x2, double y2) {
        auto* p = Pridej<tZavlahaPotrubi>(x1, y1);
        // The pipe is already in the list with whatever line it was made with; that line goes
        // before the new one is drawn. Points are relative to the position: Potrubi(1.5, 0, 5, 0)
        // stores (0, 0) and (3.5, 0).
        p->OdstranCary();
        const tVrchol v[2] = {{0, 0, 0}, {x2 - x1, y2 - y1, 0}};
        p->VytvorCaru(2, v, 0xF003);
        // Sent last, so that the ends are matched where the finished line has them.
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return p;
    }
};

TEST(SitZavlah, APipeEndConnectsWithinTheReachAndNotBeyond) {
    tSit s;
    auto* k = s.Pridej<tZavlahaSpojka>(0, 0);
    // The end lies exactly 1.5 from the coupling, which still counts as within reach; 1.50001 does
    // not.
    auto* p = s.Potrubi(1.5, 0, 5, 0);
    EXPECT_EQ(p->Propojeni[0], k->IdPrvku());
    EXPECT_EQ(k->Potrubi.Count(), 1);
    // Moved one hundredth of a millimetre beyond the reach: free.
    k->X = -0.00001;
    // Only the coupling is told of its move, yet the pipe's end has to be freed as well.
    k->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(p->Propojeni[0], 0);
    EXPECT_EQ(k->Potrubi.Count(), 0);
    k->X = 0;
    k->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(p->Propojeni[0], k->IdPrvku());
}

TEST(SitZavlah, OneRuleBothWaysWhateverWasEditedLast) {
    // A reach of 12 m and an end 11 m away: both sides connect.
    for (bool poslednaPotrubi : {false, true}) {
        tSit s;
        auto* r = s.Pridej<tZavlahaPostrikovac>(0, 0);
        r->Dosah = 12;
        auto* p = s.Potrubi(11, 0, 20, 0);
        // The notice sent while the pipe was built already joined the two. For the other order
        // both sides are emptied by hand, since an end that still names an element is not free,
        // and then the sprinkler alone looks for its partner.
        if (!poslednaPotrubi) {
            p->Odpojeno(0);
            r->Potrubi.Clear();
            r->Changed(tTypZmeny::chPresun, 0, 0);
        }
        EXPECT_EQ(p->Propojeni[0], r->IdPrvku()) << poslednaPotrubi;
        // Exactly one entry: joining from either side must not list the same end twice.
        EXPECT_EQ(r->Potrubi.Count(), 1) << poslednaPotrubi;
    }
}

// A pipe end asks the list's spatial index for the elements whose reach may
// hold it: a reach widened after the index filed the sprinkler is found.
TEST(SitZavlah, AReachWidenedLaterIsFoundFromThePipe) {
    tSit s;
    auto* r = s.Pridej<tZavlahaPostrikovac>(0, 0);
    auto* p = s.Potrubi(11, 0, 20, 0);
    // Makes sure that the default reach is below 11; otherwise the widening would prove nothing.
    ASSERT_EQ(p->Propojeni[0], 0);
    r->Dosah = 12;
    r->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(p->Propojeni[0], r->IdPrvku());
    // The sprinkler's own notice made this connection. Both sides are emptied so that the pipe has
    // to find the sprinkler by itself.
    p->Odpojeno(0);
    r->Potrubi.Clear();
    p->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(p->Propojeni[0], r->IdPrvku());
    EXPECT_EQ(r->Potrubi.Count(), 1);
}

TEST(SitZavlah, ASprinklerWinsATieAndAConnectedEndIsNotTakenOver) {
    tSit s;
    // Both elements are 1 away from the end at (0, 0). The coupling is added first, so taking the
    // first one found would give the wrong answer.
    auto* k = s.Pridej<tZavlahaSpojka>(-1, 0);
    auto* r = s.Pridej<tZavlahaPostrikovac>(1, 0);
    auto* p = s.Potrubi(0, 0, 0, 5);
    EXPECT_EQ(p->Propojeni[0], r->IdPrvku());
    // The end is within the coupling's reach but taken, so the coupling must neither claim it nor
    // list it.
    k->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(p->Propojeni[0], r->IdPrvku());
    EXPECT_EQ(k->Potrubi.Count(), 0);
}

TEST(SitZavlah, NonSnappingEndsNeverConnect) {
    tSit s;
    auto* p = s.Potrubi(0, 0, 0, 5);
    p->Neprichytavat[1] = true;
    // The sprinkler sits right on the end, so distance cannot be the reason for staying apart. The
    // rule is tried from the sprinkler first and then from the pipe.
    auto* r = s.Pridej<tZavlahaPostrikovac>(0, 5);
    r->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(p->Propojeni[1], 0);
    p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(p->Propojeni[1], 0);
    EXPECT_EQ(r->Potrubi.Count(), 0);
}

TEST(SitZavlah, ConnectedEndsAreMeasuredAndDrawnAtTheElements) {
    tSit s;
    auto* a = s.Pridej<tZavlahaPostrikovac>(0, 0);
    auto* b = s.Pridej<tZavlahaPostrikovac>(10, 0);
    auto* p = s.Potrubi(0.5, 0, 9, 0);
    // The drawn line runs from 0.5 to 9, which is 8.5 long, but the length is taken between the
    // sprinklers at 0 and 10.
    EXPECT_DOUBLE_EQ(p->SpocitejDelku(false), 10);
    // No notice is sent, so the new length shows that the sprinkler's position is looked up at
    // each call and not kept in the pipe.
    b->X = 10.4;
    EXPECT_NEAR(p->SpocitejDelku(false), 10.4, 1e-12);  // the record is unchanged
    // The stored end stays relative to the pipe's position: 9 - 0.5 = 8.5.
    EXPECT_EQ(p->DejRelSouradniceKonce(1).xx, 8.5);
    (void)a;
}

TEST(SitZavlah, CopiesDropTheirConnectionsAndDeletionFreesTheEnds) {
    tSit s;
    auto* k = s.Pridej<tZavlahaSpojka>(0, 0);
    auto* p1 = s.Potrubi(0, 0, 5, 0);
    auto* p2 = s.Potrubi(0, 0, 0, 5);
    ASSERT_EQ(k->Potrubi.Count(), 2);
    tZavlahaSpojka kopie(&s.pr);
    kopie.Assign(k);
    EXPECT_EQ(kopie.Potrubi.Count(), 0);
    // The notice of insertion empties the coupling's own list only. From here the two sides
    // disagree on purpose: the pipes still name the coupling while it lists neither of them.
    k->Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_EQ(k->Potrubi.Count(), 0);
    EXPECT_EQ(p1->Propojeni[0], k->IdPrvku());  // the pipes are not told
    k->Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_EQ(k->Potrubi.Count(), 0);  // their ends are not free
    // Once the ends are free, the same notice that found nothing above picks up both pipes.
    p1->Odpojeno(0);
    p2->Odpojeno(0);
    k->Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_EQ(k->Potrubi.Count(), 2);
    k->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_EQ(p1->Propojeni[0], 0);
    EXPECT_EQ(p2->Propojeni[0], 0);
    // The deletion notice did not take the coupling out of the list, so a pipe can still find it
    // and connect again.
    p2->Changed(tTypZmeny::chPresun, 0, 0);  // reconnects
    ASSERT_EQ(p2->Propojeni[0], k->IdPrvku());
    p2->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_EQ(p2->Propojeni[0], 0);
    EXPECT_EQ(k->Potrubi.Count(), 0);
}

TEST(SitZavlah, RenumberingKeepsBothSidesPointingAtEachOther) {
    tSit s;
    auto* r = s.Pridej<tZavlahaPostrikovac>(0, 0);
    auto* p = s.Potrubi(0, 0, 5, 0);
    // Both numbers are read beforehand, because renumbering changes them in the elements.
    const int32_t staryR = r->IdPrvku(), staryP = p->IdPrvku();
    // The range covers the whole list, so the partner that refers to the old number is reached
    // along with the element that bears it.
    s.prvky.Precisluj(0, s.prvky.Count() - 1, staryR, 100);
    s.prvky.Precisluj(0, s.prvky.Count() - 1, staryP, 101);
    EXPECT_EQ(p->Propojeni[0], 100);
    ASSERT_EQ(r->Potrubi.Count(), 1);
    EXPECT_EQ(r->Potrubi[0].Cislo, 101);
}

TEST(Postrikovac, LimitsOfRadiusAngleAndRectangle) {
    // A limit of -1 means not given. A single given limit sets the value outright: with only 8 as
    // the upper one, a radius of 3 becomes 8. Angles near a full turn, such as 359, 1.5 or 361,
    // become 360, while 725 loses two turns and gives 5, which a lower limit of 20 then raises to
    // 20. Without limits -90 stays.
    struct {
        double polomerOd, polomerDo, uhelOd, uhelDo, polomer, uhel;
        double ocekavanyPolomer, ocekavanyUhel;
    } const pripady[] = {
        {-1, 8, -1, -1, 3, 90, 8, 90},
        {2, -1, -1, -1, 7, 90, 2, 90},
        {-1, -1, -1, -1, 7, 90, 7, 90},
        {-1, -1, -1, -1, 4, 359, 4, 360},
        {-1, -1, -1, -1, 4, 1.5, 4, 360},
        {-1, -1, -1, -1, 4, 361, 4, 360},
        {-1, -1, -1, -1, 4, 725, 4, 5},
        {-1, -1, -1, -1, 4, -90, 4, -90},
        {-1, -1, 20, 360, 4, 725, 4, 20},
        {-1, -1, 20, 360, 4, -90, 4, 20},
        // a model's limits beyond a full circle are a full circle, as the catalogue keeps them
        {-1, -1, 400, 500, 4, 90, 4, 360},
        {-1, -1, -1, 720, 4, 90, 4, 360},
    };
    for (const auto& c : pripady) {
        tZavlahaPostrikovac p;
        p.PolomerOd = c.polomerOd, p.PolomerDo = c.polomerDo, p.UhelOd = c.uhelOd, p.UhelDo = c.uhelDo;
        p.Polomer = c.polomer, p.UhelPostrikovace = c.uhel;
        p.ZkontrolujDataPodleLimitu();
        EXPECT_DOUBLE_EQ(p.Polomer, c.ocekavanyPolomer) << c.polomer;
        EXPECT_DOUBLE_EQ(p.UhelPostrikovace, c.ocekavanyUhel) << c.uhel;
        // The limits are corrected too, not just the angle: 400 is brought down to 360.
        EXPECT_LE(p.UhelOd, 360) << c.uhelOd;
        EXPECT_LE(p.UhelDo, 360) << c.uhelDo;
    }
    tZavlahaPostrikovac r;
    r.Typ = tpPostrikovacObdelnik;
    // A corner dragged almost onto the centre, on the negative side in one direction, leaves sides
    // of 0.01 and never zero or negative ones.
    r.ZmenBodCary(0, 0, {}, {0.001, -0.002, 0});
    EXPECT_EQ(r.Sirka, 0.01);
    EXPECT_EQ(r.Delka, 0.01);
}

TEST(Postrikovac, AFullCircleHasTwoHandlesAndASectorThree) {
    tZavlahaPostrikovac p;
    EXPECT_EQ(p.DejPocetBodu(0), 2);
    p.UhelPostrikovace = 90;
    EXPECT_EQ(p.DejPocetBodu(0), 3);
    EXPECT_NEAR(p.DejBodCary(0, 0).v.yy, 4, 1e-12);
    // The dragged handle ends 5 from the centre, and that distance becomes the radius.
    p.ZmenBodCary(0, 1, {}, {0, 5, 0});
    EXPECT_EQ(p.Polomer, 5);
    EXPECT_EQ(p.DejPocetCar(), 2);
    // The drawn-out label adds a line of its own to the two of the sprinkler.
    p.VynesenaKota = true;
    EXPECT_EQ(p.DejPocetCar(), 3);
}

TEST(ZaznamyZavlah, RecordsRoundTripByteForByte) {
    tZavlahaPostrikovac r;
    r.X = 3, r.Y = 4, r.Dosah = 2, r.Typ = tpPostrikovacObdelnik, r.Vyrobce = QString::fromUtf8("Vodník");
    r.Model = QStringLiteral("VR"), r.Sekce = QStringLiteral("A"), r.Prutok = 0.8, r.VynesenaKota = true;
    r.Kota.Zarovnani = 2;
    // The numbers 7, 5 and 2 used here belong to no element: the objects stand alone without a
    // list, so a record carries its connections as plain numbers.
    r.Potrubi.Pridej(7, 1);
    ExpectRoundTripAndCuts(r);
    tZavlahaPotrubi p;
    p.Propojeni[0] = 5, p.Sekce = QStringLiteral("B"), p.Neprichytavat[1] = true, p.PrumerPotrubi = 1;
    ExpectRoundTripAndCuts(p);
    tZavlahaSpojka k;
    k.Zvyraznit2Potrubi = false, k.Sekce = QStringLiteral("C");
    k.Potrubi.Pridej(2, 0);
    ExpectRoundTripAndCuts(k);
}

TEST(ZaznamyZavlah, OlderRecordsLackTheSectionAndTheLabel) {
    // The sprinkler's own fields after its connectable part, as old files hold them.
    auto postrikovac = [](tByteBuilder& b, uint16_t kod) {
        built_test::StaryZakladPrvku(b, kod);
        b.F64(1.5).I32(0).U8(0).I32(0).I32(0).I32(0).F64(0.75).U8(0);
        // Each of the 13 values equals its place in the row, so a reader that slips by one field
        // shows it: the price must come out as 11.
        for (int i = 0; i < 13; ++i) b.F64(i);
    };
    for (uint16_t kod : {4101, 4105}) {
        tByteBuilder b;
        postrikovac(b, kod);
        // Only the later code holds the section, as a length and 8-bit letters.
        if (kod > 4101) b.I32(1).Bytes("A");
        ReadAtCode(
            kod, [&](tStream& s) { s.WriteBytes(b.Data()); },
            [&](tStream& s) {
                tZavlahaPostrikovac r;
                r.Get(s);
                EXPECT_EQ(r.Sekce, kod > 4101 ? QStringLiteral("A") : QString());
                EXPECT_FALSE(r.VynesenaKota);
                // The record holds no label position, so the one a new sprinkler starts with must
                // remain.
                EXPECT_EQ(r.Kota.x1, 0.5);
                EXPECT_EQ(r.Cena, 11);
            });
    }
    const std::vector<tVrchol> cara = {{0, 0, 0}, {0, 3, 0}};
    {
        tByteBuilder b;
        built_test::StaryZakladLomenice(b, 4106, cara, 0xF003);
        b.F64(1).I32(0).I32(0).I32(1).Bytes("S");
        ReadAtCode(
            4106, [&](tStream& s) { s.WriteBytes(b.Data()); },
            [&](tStream& s) {
                tZavlahaPotrubi r;
                r.Get(s);
                EXPECT_EQ(r.Sekce, QStringLiteral("S"));
                // A pipe record without label fields turns the drawn-out label on, unlike the
                // sprinkler's above, which leaves it off.
                EXPECT_TRUE(r.VynesenaKota);
                EXPECT_EQ(r.Kota.x2, 2);
            });
    }
    {
        tByteBuilder b;
        built_test::StaryZakladLomenice(b, 6100, cara, 0xF003);
        // At this code the section's letter takes two bytes, where 4106 has one.
        b.F64(1).I32(0).I32(0).I32(1).U16('S');
        b.F64(1).F64(1).F64(3).F64(3).U8(1);  // the label position without its alignment
        // The two flags differ, so swapping them on reading would fail the checks below.
        b.U8(0).U8(1);
        ReadAtCode(
            6100, [&](tStream& s) { s.WriteBytes(b.Data()); },
            [&](tStream& s) {
                tZavlahaPotrubi r;
                r.Get(s);
                EXPECT_EQ(r.Sekce, QStringLiteral("S"));
                EXPECT_FALSE(r.VynesenaKota);
                EXPECT_TRUE(r.PotlacitKotu);
                // Nothing in this record speaks of ends that do not snap, so both must read as
                // snapping.
                EXPECT_FALSE(r.Neprichytavat[0]);
                EXPECT_FALSE(r.Neprichytavat[1]);
            });
    }
    {
        tByteBuilder b;
        built_test::StaryZakladPrvku(b, 4102);
        b.F64(1.5).I32(1).I32(9).U8(1).U8(0);
        ReadAtCode(
            4102, [&](tStream& s) { s.WriteBytes(b.Data()); },
            [&](tStream& s) {
                tZavlahaSpojka r;
                r.Get(s);
                EXPECT_TRUE(r.Sekce.isEmpty());
                EXPECT_FALSE(r.Zvyraznit2Potrubi);
                ASSERT_EQ(r.Potrubi.Count(), 1);
                EXPECT_EQ(r.Potrubi[0].Cislo, 9);
            });
    }
}

// Each change notice of a pipe or of a sprinkler walked the whole list for
// its partners: moving a network of 10,000 sprinklers and as many pipes
// took 83 s of CPU under the address checker (0.2 s now).
TEST(SitZavlah, MovingALargeNetworkKeepsItJoinedWithinTheLimit) {
    // (a list with an id index, as the project's)
    tSit<tVlastnenePrvkyOptimalizovane> s;
    // Gives 10,000 sprinklers 5 apart and 99 pipes in each row, 9,900 in all, with each end 0.5
    // from its sprinkler.
    constexpr int kSloupcu = 100, kRad = 100;
    std::vector<tZavlahaPostrikovac*> r;
    for (int j = 0; j < kRad; ++j)
        for (int i = 0; i < kSloupcu; ++i) r.push_back(s.Pridej<tZavlahaPostrikovac>(5.0 * i, 5.0 * j));
    std::vector<tZavlahaPotrubi*> p;
    for (int j = 0; j < kRad; ++j)
        for (int i = 0; i + 1 < kSloupcu; ++i) p.push_back(s.Potrubi(5.0 * i + 0.5, 5.0 * j, 5.0 * i + 4.5, 5.0 * j));
    // Checked before the clock starts, because moving a network that never joined would be quick
    // and prove nothing.
    ASSERT_EQ(p.front()->Propojeni[0], r.front()->IdPrvku());
    const tCasProcesoru cas;
    for (int k = 0; k < s.prvky.Count(); ++k) {
        tObjektQv* e = s.prvky[k];
        // Elements move one at a time, so a pipe end and its sprinkler are up to 2.5 apart (1.5
        // across, 2 up) until both have moved. Connections lost on the way have to be made again
        // by the later notice.
        e->Move(e->GetX() + 1, e->GetY() + 2);
        e->Changed(tTypZmeny::chPresun, 1, 2);
    }
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    for (int j = 0; j < kRad; ++j)
        for (int i = 0; i + 1 < kSloupcu; ++i) {
            // Rows hold 99 pipes but 100 sprinklers, so the indices drift apart: row 2, column 3
            // is pipe 201 between sprinklers 203 and 204.
            const tZavlahaPotrubi* q = p[size_t(j * (kSloupcu - 1) + i)];
            ASSERT_EQ(q->Propojeni[0], r[size_t(j * kSloupcu + i)]->IdPrvku()) << i << " " << j;
            ASSERT_EQ(q->Propojeni[1], r[size_t(j * kSloupcu + i + 1)]->IdPrvku()) << i << " " << j;
        }
    // A sprinkler has at most a pipe on its left and one on its right; a third entry would be a
    // stale or repeated one.
    for (const tZavlahaPostrikovac* x : r) ASSERT_LE(x->Potrubi.Count(), 2);
}

}  // namespace
