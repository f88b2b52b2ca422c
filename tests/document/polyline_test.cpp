// The polyline walker and the polyline element base: segment order and
// indices of closed and open lines with curve points, the parallel offset,
// the signed area and the length accumulators, hit distances, orientation of
// closed outlines (with the active vertex following), adding, removing and
// merging vertices, and the snapping targets of an element; the record reads
// the same from memory (its vertices taken straight from the bytes) as from a
// file, vertex blocks of any length, and every cut of it is refused; the
// lines behave as a vector of them whichever line is removed or added.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <random>

#include "canvas/drawing_target.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "document/snapping.h"
#include "platform/user_interaction.h"
#include "support/fake_user_interaction.h"
#include "support/record_round_trip.h"
#include "support/test_elements.h"

namespace {

struct tSegment {
    int poradi;
    double x1, y1, x2, y2;
};

void Zaznamenej(tPlatno*, void* ctx, int poradi, double x1, double y1, double x2, double y2) {
    static_cast<std::vector<tSegment>*>(ctx)->push_back({poradi, x1, y1, x2, y2});
}

std::vector<tSegment> Projdi(std::vector<tVrchol> v, int typ, double tolerance = 1e9) {
    std::vector<tSegment> r;
    WalkPolyline(nullptr, &r, 0, 0, 0, 0, int(v.size()), v.data(), typ, 0, false, false, Zaznamenej, tolerance);
    return r;
}

tTestLomenice* Ctverec(bool protismeru, int typ = 0x3008) {
    auto* l = new tTestLomenice(nullptr);
    std::vector<tVrchol> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    if (!protismeru) std::reverse(v.begin(), v.end());
    l->VytvorCaru(4, v.data(), typ);
    return l;
}

}  // namespace

TEST(PolylineWalker, ClosedLineStartsWithItsClosingSegment) {
    const auto s = Projdi({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 8);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].poradi, 2);
    EXPECT_EQ(s[0].x1, 4);
    EXPECT_EQ(s[0].y1, 3);
    EXPECT_EQ(s[0].x2, 0);
    EXPECT_EQ(s[1].poradi, 0);
    EXPECT_EQ(s[2].poradi, 1);
    EXPECT_TRUE(Projdi({{1, 1, 0}}, 8).empty());
}

TEST(PolylineWalker, CurvePoints) {
    // with a huge tolerance every curve is one chord, so the ends show
    auto s = Projdi({{0, 0, 0}, {2, 2, 1}, {4, 0, 0}}, 0);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].x2, 4);
    s = Projdi({{0, 0, 0}, {2, 2, 1}, {4, 2, 1}, {6, 0, 0}}, 0);  // two curves meet at (3, 2)
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].x2, 3);
    EXPECT_EQ(s[0].y2, 2);
    EXPECT_EQ(s[1].poradi, 1);  // the second curve starts at vertex 1's midpoint
    s = Projdi({{0, 0, 0}, {5, 0, 1}}, 0);  // an open line ends straight at a curve point
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].x2, 5);
    s = Projdi({{0, 0, 1}, {4, 0, 0}, {4, 4, 0}, {0, 4, 1}}, 8);  // closed, first and last curved
    EXPECT_EQ(s.front().x1, 0);
    EXPECT_EQ(s.front().y1, 2);
    EXPECT_EQ(s.back().x2, 0);
    EXPECT_EQ(s.back().y2, 2);
    // a fine tolerance flattens into many chords, within a bounded number
    s = Projdi({{0, 0, 0}, {1e6, 1e6, 1}, {2e6, 0, 0}}, 0, 1e-9);
    EXPECT_GT(s.size(), 100u);
    EXPECT_LE(s.size(), 1024u);
}

TEST(PolylineWalker, OffsetAndAccumulators) {
    const tVrchol p[] = {{0, 0, 0}, {10, 0, 0}};
    const auto o = OffsetPolyline(p, 2, 0, 1, false);
    EXPECT_NEAR(double(o[0].xx), 0, 1e-12);
    EXPECT_NEAR(double(o[0].yy), 1, 1e-12);
    EXPECT_NEAR(double(o[1].xx), 10, 1e-12);
    EXPECT_NEAR(double(o[1].yy), 1, 1e-12);
    const tVrchol vlasenka[] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(double(OffsetPolyline(vlasenka, 3, 0, 1, false)[1].xx), 10);  // a hairpin vertex stays

    // The offset's vertices found without angles are OffsetPolyline's, also
    // at a hairpin, a repeated vertex, vertical sides and a closed line.
    const std::vector<std::vector<tVrchol>> cary = {
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 5, 0}, {0, 5, 0}, {3, 9, 1}, {-2, 4, 0}},
        {{0, 0, 0}, {8, 0.5, 0}, {0, 1, 0}, {4, -6, 0}},
        {{1, 1, 0}},
    };
    for (const auto& cara : cary)
        for (const int druh : {0, 8})
            for (const double posun : {0.075, -1.5}) {
                const auto presne = OffsetPolyline(cara.data(), int(cara.size()), druh, posun, false);
                std::vector<tBod> body;
                ProjdiVrcholyPosunu(cara.data(), int(cara.size()), druh, posun,
                                    [&](double x, double y) { body.push_back({x, y}); });
                for (const tVrchol& v : presne) {
                    double nejblizsi = 1e9;
                    for (const tBod& b : body) nejblizsi = std::min(nejblizsi, std::hypot(b.xx - v.xx, b.yy - v.yy));
                    EXPECT_LT(nejblizsi, 2e-6 * std::fabs(posun)) << v.xx << " " << v.yy << " kind " << druh;
                }
            }

    tVypocetPlochy a;
    const tVrchol ctverec[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    WalkPolyline(nullptr, &a, 0, 0, 0, 0, 4, ctverec, 8, 0, false, false, LineSegmentToArea, 0);
    EXPECT_DOUBLE_EQ(a.DEJPLOCHU(), -1);
    tVypocetPlochy b;
    WalkPolyline(nullptr, &b, 0, 0, 0, 0, 4, ctverec, 8, 0, true, false, LineSegmentToArea, 0);
    EXPECT_DOUBLE_EQ(b.DEJPLOCHU(), 1);

    tVypocetDelky d;
    d.Neuzavirat = true;
    WalkPolyline(nullptr, &d, 0, 0, 0, 0, 4, ctverec, 0, 0, false, false, LineSegmentToLength, 0);
    EXPECT_DOUBLE_EQ(d.DEJDELKU(), 3);
}

// The chords of a walk are WalkPolyline's with an infinite tolerance to the
// last bit, and the area with curves flattened lies within the bounds about
// them: lines open and closed, of straight pieces and curves (at their ends
// too), chained one after the other as an outline's lines are.
TEST(PolylineWalker, ChordsAndCurveBoundsOnOneWalk) {
    std::mt19937 rnd(5);
    int sKrivkami = 0;
    for (int kolo = 0; kolo < 400; ++kolo) {
        const double meritko = std::pow(10.0, std::uniform_real_distribution<double>(-3, 6)(rnd));
        std::uniform_real_distribution<double> souradnice(-meritko, meritko);
        std::vector<std::vector<tVrchol>> cary(1 + rnd() % 3);
        for (auto& cara : cary) {
            cara.resize(1 + rnd() % 8);
            for (tVrchol& v : cara) v = {souradnice(rnd), souradnice(rnd), uint8_t(rnd() % 2)};
        }
        const int druh = kolo % 3 == 0 ? 0 : 8;
        tMezePlochyKrivek meze;
        tVypocetPlochy tetivy, spolu, presne;
        for (const auto& c : cary) {
            WalkPolyline(nullptr, &tetivy, 0, 0, 0, 0, int(c.size()), c.data(), druh, 0, false, false,
                         LineSegmentToArea, std::numeric_limits<double>::infinity());
            WalkPolyline(nullptr, &presne, 0, 0, 0, 0, int(c.size()), c.data(), druh, 0, false, false,
                         LineSegmentToArea, 1e-12 * meritko * meritko);
            PridejTetivyAMezePlochy(int(c.size()), c.data(), druh, spolu, meze);
        }
        const double t = tetivy.DEJPLOCHU(), p = presne.DEJPLOCHU();
        ASSERT_EQ(spolu.DEJPLOCHU(), t) << "round " << kolo;
        const double okraj = 1e-9 * meritko * meritko;
        EXPECT_GE(p, t + meze.Dolni - okraj) << "round " << kolo;
        EXPECT_LE(p, t + meze.Horni + okraj) << "round " << kolo;
        EXPECT_LE(meze.Meritko, meritko);
        sKrivkami += meze.Dolni < 0 || meze.Horni > 0;
    }
    EXPECT_GT(sKrivkami, 200);
}

// The sense of an outline told from its chords and the bounds of its curves
// is the sense of its area walked with the curves flattened, and the chords
// on their own walk sum to the last bit as a walk that takes every curve as
// its chord: outlines straight and curved, either way round, with holes,
// degenerate, touching themselves, far from the origin and near overflow.
TEST(Polyline, OutlineSenseAsTheFlattenedWalkTellsIt) {
    using tCara = std::vector<tVrchol>;
    const auto otoc = [](tCara c) {
        std::reverse(c.begin(), c.end());
        return c;
    };
    const auto posun = [](tCara c, double d) {
        for (tVrchol& v : c) {
            v.xx += d;
            v.yy += d;
        }
        return c;
    };
    const tCara ctverec = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const tCara kruh = {{0, -1, 1}, {1, 0, 1}, {0, 1, 1}, {-1, 0, 1}};
    const tCara oblouk = {{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}};
    const tCara cocka = {{0, 0, 0}, {2, 1, 1}, {4, 0, 0}};  // chords enclose nothing
    const tCara primka = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}};
    const tCara osmicka = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}};  // two equal lobes
    const tCara kriva_osmicka = {{0, 0, 0}, {3, 3, 0}, {3, 0, 0}, {0, 2, 0}};
    const tCara dotyk = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}, {1, 1, 0}};
    const tCara diera = {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}};
    const tCara zubata = {{0, 0, 1}, {4, 0, 0}, {4, 4, 1}, {2, 5, 1}, {0, 4, 0}};
    const struct {
        const char* nazev;
        std::vector<tCara> cary;
        bool zaporna;
    } pripady[] = {
        {"square anticlockwise", {ctverec}, true},
        {"square clockwise", {otoc(ctverec)}, false},
        {"circle of curve points", {kruh}, true},
        {"circle clockwise", {otoc(kruh)}, false},
        {"one curved corner", {oblouk}, true},
        {"one curved corner clockwise", {otoc(oblouk)}, false},
        {"lens", {cocka}, false},
        {"lens the other way", {otoc(cocka)}, true},
        {"points on a line", {primka}, false},
        {"two points", {{{0, 0, 0}, {5, 5, 0}}}, false},
        {"one point", {{{3, 3, 0}}}, false},
        {"figure eight", {osmicka}, false},
        {"uneven figure eight", {kriva_osmicka}, false},
        {"uneven figure eight clockwise", {otoc(kriva_osmicka)}, true},
        {"touching itself", {dotyk}, true},
        {"square with a hole", {ctverec, diera}, true},
        {"hole bigger than the outline", {otoc(diera), otoc(ctverec)}, false},
        {"curves and corners", {zubata}, true},
        {"curves and corners clockwise", {otoc(zubata)}, false},
        {"far from the origin", {posun(ctverec, 1e7)}, true},
        {"far and clockwise", {posun(otoc(kruh), 1e7)}, false},
        {"area beyond the doubles", {{{0, 0, 0}, {2e299, 0, 0}, {2e299, 2e299, 0}, {0, 2e299, 0}}}, true},
        {"near overflow", {posun(otoc(ctverec), 1e300)}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        tTestLomenice l(nullptr);
        tMezePlochyKrivek meze;
        tVypocetPlochy tetivy, bezKrivek, plocha;
        for (const tCara& c : p.cary) {
            l.VytvorCaru(int32_t(c.size()), c.data(), 0x1008);
            PridejTetivyAMezePlochy(int(c.size()), c.data(), 8, tetivy, meze);
            WalkPolyline(nullptr, &bezKrivek, 0, 0, 0, 0, int(c.size()), c.data(), 8, 0, false, false,
                         LineSegmentToArea, std::numeric_limits<double>::infinity());
            WalkPolyline(nullptr, &plocha, 0, 0, 0, 0, int(c.size()), c.data(), 8, 0, false, false,
                         LineSegmentToArea, 0);
        }
        const double t = tetivy.DEJPLOCHU(), b = bezKrivek.DEJPLOCHU();
        if (std::isnan(b))
            EXPECT_TRUE(std::isnan(t));
        else
            EXPECT_EQ(t, b);
        EXPECT_EQ(l.ZapornaPlocha(), plocha.DEJPLOCHU() < 0);
        EXPECT_EQ(l.ZapornaPlocha(), p.zaporna);
    }
}

TEST(Polyline, AreaLengthAndHitDistances) {
    std::unique_ptr<tTestLomenice> l(Ctverec(true, 0x1008));  // no outline bits: no reorientation
    EXPECT_DOUBLE_EQ(l->SpocitejPlochu(), -1);
    EXPECT_DOUBLE_EQ(l->SpocitejDelku(false), 4);
    l->X = 10;
    l->Uhel = M_PI / 2;
    int16_t c;
    int32_t b;
    EXPECT_NEAR(l->HowFarCary(9.5, 2, c, b, 0, false), 1, 1e-6);  // 1 m from the edge x=0..1 turned
    EXPECT_EQ(c, 0);
    EXPECT_NEAR(l->HowFar(10, 0), 0, 1e-12);
    EXPECT_EQ(l->HOWFARSUB(9, 1, c, b, false), 0);
    EXPECT_EQ(b, 2);
    tTestBod bod(nullptr);
    EXPECT_EQ(bod.HOWFARSUB(0, 0, c, b, false), 1e20);
    EXPECT_EQ(c, -1);

    std::unique_ptr<tTestLomenice> otevrena(new tTestLomenice(nullptr));
    const tVrchol v[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    otevrena->VytvorCaru(3, v, 0);
    EXPECT_DOUBLE_EQ(otevrena->SpocitejDelku(false), 7);
}

TEST(Polyline, ClosedOutlinesEndCounterClockwiseFree) {
    for (bool protismeru : {true, false}) {
        tFakeProjekt pr;
        tPrvky seznam(&pr, nullptr, nullptr);
        std::unique_ptr<tTestLomenice> l(Ctverec(protismeru));
        seznam.Add(l.get(), true);
        pr.BodPrvek = l.get();
        pr.BodCara = 0;
        pr.BodBod = 1;
        const tVrchol aktivni = l->DejBodCary(0, 1).v;
        l->Changed(tTypZmeny::chPresunBodu, 0, 0);
        EXPECT_GE(l->SpocitejPlochu(), 0) << protismeru;
        const tVrchol po = l->DejBodCary(0, pr.BodBod).v;
        EXPECT_EQ(double(po.xx), double(aktivni.xx));
        EXPECT_EQ(double(po.yy), double(aktivni.yy));
        EXPECT_EQ(pr.fPrekresleni, protismeru ? 1 : 0);
        seznam.Clear();
    }
}

TEST(Polyline, AddingAVertex) {
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    l.VytvorCaru(3, v, 0x1000);
    int16_t c;
    int32_t b;
    l.PridejBod(13, 10 + 1e-7, c, b);  // just past the end: appended
    EXPECT_EQ(b, 3);
    EXPECT_EQ(l.DejPocetBodu(0), 4);
    l.PridejBod(5, 1, c, b);  // near the first segment: inserted after vertex 0
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(l.DejBodCary(0, 1).v.xx, 5);
    l.PridejBod(-3, 0, c, b);  // before the start
    EXPECT_EQ(b, 0);
    EXPECT_EQ(l.DejBodCary(0, 0).v.xx, -3);

    tTestLomenice zamcena(nullptr);
    zamcena.VytvorCaru(3, v, 0);  // no editable line
    zamcena.PridejBod(5, 1, c, b);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(b, -1);
}

TEST(Polyline, RemovingAndMergingVertices) {
    tFakeUserInteraction& ui = FakeUser();
    ui.Reset();
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    l.VytvorCaru(3, v, 0x8000 | 0x1000);
    int16_t c;
    int32_t b;
    l.OdstranBod(0, 0, c, b);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 0);
    l.OdstranBod(0, 1, c, b);  // two left: refused with the beep
    EXPECT_EQ(c, -1);
    EXPECT_EQ(ui.fBeeps, 1);
    EXPECT_EQ(l.DejPocetBodu(0), 2);

    tTestLomenice m(nullptr);
    const tVrchol w[] = {{0, 0, 0}, {10, 0, 0}, {10.001, 0, 0}, {10, 10, 0}};
    m.VytvorCaru(4, w, 0x8000 | 0x1000);
    tPlatno kde;
    kde.fKX = 100;  // 100 pixels per metre
    EXPECT_TRUE(m.ZmenilBod(&kde, 0, 2));
    EXPECT_EQ(m.DejPocetBodu(0), 3);
    // the position moved to the mean of the merging line's vertices
    EXPECT_NEAR(m.X, 20.0 / 3, 1e-12);
    EXPECT_NEAR(m.DejAbsBodCary(0, 2).xx, 10, 1e-12);
    tTestLomenice n(nullptr);
    n.VytvorCaru(4, w, 0x1000);
    EXPECT_FALSE(n.ZmenilBod(&kde, 0, 2));
}

TEST(Snapping, TargetsOfAnElement) {
    std::unique_ptr<tTestLomenice> l(Ctverec(true));
    l->X = 10;
    tPrichytavani jenCary(false);
    jenCary.SetPrichytavatVrcholy(false);
    jenCary.SetPrichytavatOblouky(false);
    jenCary.SetPrichytavatBodyVlozeni(false);
    double x = 0, y = 0, min = 1.6;
    tPrichytavaniCil cil = tPrichytavaniCil::pcNic;
    l->PrichytKPrvku(&jenCary, 10.5, -1, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcCara);
    EXPECT_DOUBLE_EQ(x, 10.5);
    EXPECT_DOUBLE_EQ(y, 0);
    min = 1.4;  // not clearly nearer than the best so far
    cil = tPrichytavaniCil::pcNic;
    l->PrichytKPrvku(&jenCary, 10.5, -1, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);

    tTestLomenice k(nullptr);
    const tVrchol v[] = {{0, 0, 2}, {5, 0, 1}, {5, 5, 0}};
    k.VytvorCaru(3, v, 0);
    tPrichytavani vrcholyACary(false);
    vrcholyACary.SetPrichytavatOblouky(false);
    min = 1;
    cil = tPrichytavaniCil::pcNic;
    // the kind-2 vertex is no target, and no segment touching a curve point is
    k.PrichytKPrvku(&vrcholyACary, 0.1, 0.1, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);
    k.PrichytKPrvku(&vrcholyACary, 2.5, 0.1, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);
    tPrichytavani vse(false);
    min = 100;
    k.PrichytKPrvku(&vse, 5, 0.2, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcOblouk);

    tTestBod bod(nullptr);
    bod.fParam = 0;
    min = 100;
    cil = tPrichytavaniCil::pcNic;
    bod.PrichytKPrvku(&vse, 0, 0, x, y, min, cil);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);

    const tPrichytavani presun(true);
    EXPECT_TRUE(presun.PrichytavatVrcholy());
    EXPECT_FALSE(presun.PrichytavatBodyVlozeni());
    EXPECT_FALSE(presun.PrichytavatCaru());
}

TEST(Polyline, BoundingBoxOverLongLinesAndEnvelope) {
    tTestLomenice l(nullptr);
    std::vector<tVrchol> v;
    for (int i = 0; i < 5000; ++i) v.push_back({double(i) * 0.01, (i == 3000) ? 7.0 : 0.0, 0});
    l.VytvorCaru(int32_t(v.size()), v.data(), 0);
    const tVrchol jeden{-2, -1, 0};
    l.VytvorCaru(1, &jeden, 0);
    l.X = 100;
    l.Y = 50;
    l.PripravBBoxZCar2D(true);
    EXPECT_EQ(l.BBox2DState, tBoundingBoxState::bbsReady);
    EXPECT_FLOAT_EQ(l.BBox2D.x1, 98);
    EXPECT_FLOAT_EQ(l.BBox2D.y1, 49);
    EXPECT_FLOAT_EQ(l.BBox2D.x2, 149.99f);
    EXPECT_FLOAT_EQ(l.BBox2D.y2, 57);
    l.PripravObalku();
    EXPECT_DOUBLE_EQ(l.Obalka.x1, 98);
    EXPECT_DOUBLE_EQ(l.Obalka.y2, 57);
    tTestLomenice prazdna(nullptr);
    prazdna.PripravBBoxZCar2D(true);
    EXPECT_EQ(prazdna.BBox2DState, tBoundingBoxState::bbsUnableToCompute);
    l.Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(l.BBox2DState, tBoundingBoxState::bbsNull);
}

TEST(Polyline, DamagedRecordsReportTheirFaultInReadableCzech) {
    // A line or vertex count beyond the record stops the read with the
    // element's own message, its Czech letters intact.
    tTestLomenice vzor(nullptr);
    vzor.OdstranCary();
    tMemoryStream zaznam;
    vzor.Put(zaznam);
    struct tPripad {
        QByteArray konec;  ///< what replaces the line count (the record's last two bytes)
        const char* zprava;
    };
    const tPripad pripady[] = {
        {QByteArray::fromHex("FF7F"), "Poškozený záznam prvku: počet čar přesahuje záznam."},
        {QByteArray::fromHex("FFFF"), "Poškozený záznam prvku: záporný počet čar."},
        {QByteArray::fromHex("0100") + QByteArray::fromHex("FFFFFF7F") + QByteArray(20, '\0'),
         "Poškozený záznam prvku: počet vrcholů přesahuje záznam."},
    };
    for (const tPripad& c : pripady) {
        tMemoryStream s(zaznam.Data().chopped(2) + c.konec);
        tTestLomenice r(nullptr);
        try {
            r.Get(s);
            ADD_FAILURE() << c.zprava;
        } catch (const tStreamError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.zprava));
        }
    }
}

TEST(Polyline, RecordReadsAlikeFromMemoryAndFromAFile) {
    // lines without vertices, with a few, and with more than one block of
    // the field-by-field read; curve points and sharp ones
    tTestLomenice vzor(nullptr);
    vzor.OdstranCary();
    for (int n : {1, 3, 600}) {
        std::vector<tVrchol> v;
        for (int i = 0; i < n; ++i) v.push_back({i * 0.5, std::sin(i * 0.1) * 40, uint8_t(i % 3 == 0)});
        vzor.VytvorCaru(n, v.data(), 0x1003);
    }
    vzor.OdstranCaru(0, false);  // a line left without vertices
    const auto put = [](const tTestLomenice& l) {
        tMemoryStream m;
        l.Put(m);
        return m.Data();
    };
    const QByteArray bajty = put(vzor);
    ASSERT_EQ(vzor.DejPocetCar(), 3);
    ASSERT_EQ(vzor.DejPocetBodu(0), 0);

    tMemoryStream m(bajty);
    tTestLomenice zPameti(nullptr);
    zPameti.Get(m);
    EXPECT_EQ(m.BytesLeft(), 0);
    EXPECT_EQ(put(zPameti).toHex(), bajty.toHex());

    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("lomenice.bin"));
    {
        tFileStream f(soubor, tFileStream::tMode::Create);
        f.WriteBytes(bajty);
    }
    tFileStream f(soubor, tFileStream::tMode::Read);
    tTestLomenice zeSouboru(nullptr);
    zeSouboru.Get(f);
    EXPECT_EQ(f.BytesLeft(), 0);
    EXPECT_EQ(put(zeSouboru).toHex(), bajty.toHex());

    for (int cut = 0; cut < bajty.size(); cut += 3) {  // every offset within a vertex
        tMemoryStream c(bajty.left(cut));
        tTestLomenice r(nullptr);
        EXPECT_THROW(r.Get(c), tStreamError) << "cut at " << cut;
        EXPECT_EQ(r.DejPocetCar(), 0) << "cut at " << cut;
    }
}

TEST(Polyline, LinesBehaveAsAVectorOfThem) {
    // The same random steps on the element's lines and on a plain vector:
    // the first line (held apart from the further ones) moves up, goes and
    // comes back like any other, and a removed line takes its vertices.
    std::mt19937 rnd(5);
    const auto cara = [&rnd](int n) {
        tLomenaCara c;
        c.tCary = int32_t(rnd() % 0x10000);
        c.Shift1 = double(rnd() % 100);
        for (int i = 0; i < n; ++i) c.Vrcholy.push_back({double(rnd() % 1000), double(i), uint8_t(i % 2)});
        return c;
    };
    const auto stejne = [](const tCaryLomenice& a, const std::vector<tLomenaCara>& b) {
        if (a.size() != b.size() || a.empty() != b.empty()) return false;
        size_t k = 0;
        for (const tLomenaCara& c : a) {  // the walk and the index agree
            const tLomenaCara& d = b[k];
            if (&c != &a[k] || c.tCary != d.tCary || c.Shift1 != d.Shift1 || c.Vrcholy != d.Vrcholy) return false;
            ++k;
        }
        return k == b.size() && (b.empty() || (a.front().Vrcholy == b.front().Vrcholy && a.back().Vrcholy == b.back().Vrcholy));
    };
    tCaryLomenice cary;
    std::vector<tLomenaCara> vzor;
    for (int krok = 0; krok < 2000; ++krok) {
        switch (rnd() % 6) {
            case 0:
            case 1: {
                const tLomenaCara c = cara(int(rnd() % 5));
                cary.push_back(c);
                vzor.push_back(c);
                break;
            }
            case 2:
                if (!vzor.empty()) {
                    const size_t i = rnd() % vzor.size();
                    const auto kam = cary.erase(cary.begin() + std::ptrdiff_t(i));
                    vzor.erase(vzor.begin() + std::ptrdiff_t(i));
                    ASSERT_EQ(kam - cary.begin(), std::ptrdiff_t(i));
                }
                break;
            case 3: {
                const size_t n = rnd() % 4;
                cary.resize(n);
                vzor.resize(n);
                break;
            }
            case 4: {
                tCaryLomenice kopie = cary;  // a copy of its own
                if (!kopie.empty()) kopie.front().Vrcholy.push_back({1, 2, 0});
                ASSERT_TRUE(stejne(cary, vzor)) << "step " << krok;
                kopie.swap(cary);
                kopie.swap(cary);
                break;
            }
            default:
                if (rnd() % 8 == 0) {
                    cary.clear();
                    vzor.clear();
                }
        }
        ASSERT_TRUE(stejne(cary, vzor)) << "step " << krok;
        ASSERT_GE(cary.capacity(), cary.size());
    }
    // emptied, the first line comes back empty, without the vertices it had
    cary.clear();
    cary.push_back(cara(3));
    cary.resize(0);
    cary.resize(1);
    EXPECT_TRUE(cary.front().Vrcholy.empty());
    EXPECT_EQ(cary.front().tCary, 0);
}
