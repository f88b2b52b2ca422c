// Paths and stepping stones: a new path's shape, outline, area, perimeter
// and info texts; the edge ends and the switch between axis and two-edge
// shaping; stone layout (zig-zag, rows, counts, irregular shapes seeded
// from their place and leaving the program's generator as it was); the
// record with every version gate (no-join flags from 3302, hatching from
// 3353, height from 4012, rows from 6252, a step below 0.1 read as 0.1) and
// cut records refused; joins to junctions and paved areas decided by the
// nearer partner, refused for stones, flagged ends and partners behind the
// end, kept by many paths moved among many other elements within a second;
// degenerate paths give finite values; the rough box holds what every
// shape draws, joined or not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "canvas/material.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/import_info.h"
#include "elements/built/built_test_support.h"
#include "elements/built/fences.h"
#include "support/cpu_time.h"
#include "support/record_round_trip.h"

using namespace built_test;

namespace {

std::vector<tVectorD2> Obrys(const tKomunikace0& c) {
    std::vector<tVectorD2> b;
    c.DejCelyObrys(nullptr, b);
    return b;
}

struct tSlapak {
    double x, y;
};

/// The centres of the stones of one straight piece sequence, as the layout
/// lays them: pieces of one step along +y from the origin.
std::vector<tSlapak> StredyNaOseY(const tCesta& c, int kusu) {
    tPomCesta pom;
    pom.Init(const_cast<tCesta*>(&c));
    std::vector<tSlapak> r;
    std::vector<tVectorD2> body;
    for (int k = 0; k < kusu; ++k)
        for (int rada = 0; rada < c.SlapPocetRad; ++rada) {
            double sx, sy;
            int32_t n;
            c.PripravSlapak(0, k * c.SlapRoztec, 0, (k + 1) * c.SlapRoztec, pom, rada, true, body, sx, sy, n);
            r.push_back({sx, sy});
        }
    return r;
}

/// Whether the rough box holds the measured one, with at most aNavic
/// metres more on its four sides together.
testing::AssertionResult DrziBox(const tBoundingBox& h, const tBoundingBox& b, double aNavic) {
    if (!(h.x1 <= b.x1 && h.y1 <= b.y1 && h.x2 >= b.x2 && h.y2 >= b.y2))
        return testing::AssertionFailure() << "the rough box " << h.x1 << " " << h.y1 << " " << h.x2 << " " << h.y2
                                           << " leaves out part of the box " << b.x1 << " " << b.y1 << " " << b.x2
                                           << " " << b.y2;
    const double navic = b.x1 - h.x1 + h.x2 - b.x2 + b.y1 - h.y1 + h.y2 - b.y2;
    if (navic >= aNavic) return testing::AssertionFailure() << "the rough box is " << navic << " m larger";
    return testing::AssertionSuccess();
}

}  // namespace

TEST(Path, NewPathIsA1By3MetreRectangleWithTheDefaults) {
    tCesta c;
    ASSERT_EQ(c.DejPocetCar(), 1);
    EXPECT_EQ(c.DejTypCary(0), 0xF003);
    ASSERT_EQ(c.DejPocetBodu(0), 2);
    EXPECT_EQ(c.DejBodCary(0, 0).v, (tVrchol{0, -1.5, 1}));
    EXPECT_EQ(c.DejBodCary(0, 1).v, (tVrchol{0, 1.5, 1}));
    EXPECT_EQ(c.Sirka, 1);
    EXPECT_FALSE(c.DveStrany);
    EXPECT_EQ(c.kr[0], 0);
    EXPECT_EQ(c.kr[1], 0);
    EXPECT_EQ(c.Typ, tCesta::kSouvisla);
    EXPECT_EQ(c.SlapSirka, 0.5);
    EXPECT_EQ(c.SlapDelka, 0.5);
    EXPECT_EQ(c.SlapVyoseni, 0.15);
    EXPECT_EQ(c.SlapRoztec, 0.65);
    EXPECT_EQ(c.SlapPocetRad, 1);
    EXPECT_EQ(c.SlapRoztecRad, 0.6);
    EXPECT_EQ(c.Material->Typ, tTypMaterialu::tmBarva);  // palette colour 6 without a project

    const std::vector<tVectorD2> o = Obrys(c);
    const std::vector<tVectorD2> ocekavany = {{-0.5, -1.5}, {-0.5, 1.5}, {0.5, 1.5}, {0.5, -1.5}};
    EXPECT_EQ(o, ocekavany);
    EXPECT_DOUBLE_EQ(c.SpocitejPlochu(), 3);
    EXPECT_DOUBLE_EQ(c.SpocitejDelku(false), 8);
    EXPECT_DOUBLE_EQ(c.SpocitejDelku(true), 3);

    tWhoAmi info;
    EXPECT_EQ(c.WhoAmI(&info, nullptr), 7);
    EXPECT_EQ(info.Kat, 3);
    EXPECT_EQ(info.KKat, 18);
    EXPECT_EQ(info.Info1, QStringLiteral("plocha 3.00 m², obvod 8.00 m"));
    EXPECT_EQ(info.Info2, QStringLiteral("délka 3.00 m"));
    EXPECT_EQ(c.Param(), 3);
}

TEST(Path, InfoOfStonesCountsThemAndTwoEdgePathsShowNoLength) {
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    tWhoAmi info;
    c.WhoAmI(&info, nullptr);
    EXPECT_EQ(info.Info1, QStringLiteral("Počet šlapáků: 4"));
    EXPECT_EQ(info.Info2, QStringLiteral("délka 3.00 m"));

    tCesta d;
    d.ZMENASTRAN(true);
    tWhoAmi i2;
    i2.Info2 = QStringLiteral("untouched");
    d.WhoAmI(&i2, nullptr);
    EXPECT_EQ(i2.Info1, QStringLiteral("plocha 3.00 m², obvod 8.00 m"));
    EXPECT_EQ(i2.Info2, QStringLiteral("untouched"));
}

TEST(Path, EdgeEndsFollowTheLookingOutTable) {
    // axis along +x from (0, 0) to (4, 0), turned by 90 degrees and moved to (10, 20)
    tCesta c;
    tZahrada::NastavOsu(c, {{0, 0}, {4, 0}});
    c.Sirka = 2;
    c.X = 10;
    c.Y = 20;
    c.Uhel = M_PI / 2;
    struct tCase {
        uint8_t kon;
        bool levy;
        double ex, ey, ix, iy;  // before the turn and shift
    };
    // at the start looking out (towards -x), the left hand is at -y: the right edge
    const tCase cases[] = {
        {0, false, 0, 1, 4, 1},   // start: the left edge (+y)
        {0, true, 0, -1, 4, -1},  // start: the right edge
        {1, false, 4, -1, 0, -1}, // end: the right edge
        {1, true, 4, 1, 0, 1},    // end: the left edge
    };
    for (const tCase& t : cases) {
        double x1, y1, x2, y2;
        ASSERT_TRUE(c.DejKonecKomunikace(t.kon, t.levy, x1, y1, x2, y2));
        EXPECT_NEAR(x1, 10 - t.ey, 1e-12) << int(t.kon) << t.levy;
        EXPECT_NEAR(y1, 20 + t.ex, 1e-12);
        EXPECT_NEAR(x2, 10 - t.iy, 1e-12);
        EXPECT_NEAR(y2, 20 + t.ix, 1e-12);
    }
    // the two-edge form gives the same ends
    c.ZMENASTRAN(true);
    for (const tCase& t : cases) {
        double x1, y1, x2, y2;
        ASSERT_TRUE(c.DejKonecKomunikace(t.kon, t.levy, x1, y1, x2, y2));
        EXPECT_NEAR(x1, 10 - t.ey, 1e-12);
        EXPECT_NEAR(y1, 20 + t.ex, 1e-12);
    }
    EXPECT_NEAR(c.DEJUHEL(1, 100, 20 + 4), 0, 1e-12);
    EXPECT_NEAR(c.DEJUHEL(0, 10, 0), 3 * M_PI / 2, 1e-12);
}

TEST(Path, SwitchingToTwoEdgesAndBackKeepsAxisAndWidth) {
    tCesta c;
    tZahrada::NastavOsu(c, {{0, 0}, {5, 0}, {5, 5}});
    c.Sirka = 2;
    c.ZMENASTRAN(true);
    ASSERT_TRUE(c.DveStrany);
    ASSERT_EQ(c.DejPocetCar(), 2);
    EXPECT_EQ(c.DejTypCary(1), 0xF003);
    EXPECT_NEAR(c.DejBodCary(0, 0).v.yy, -1, 1e-12);  // line 0: the right edge
    EXPECT_NEAR(c.DejBodCary(1, 0).v.yy, 1, 1e-12);   // line 1: the left edge
    EXPECT_NEAR(c.SpocitejPlochu(), 2 * 10, 1e-6);  // the offset corners are computed in single precision
    c.ZMENASTRAN(false);
    EXPECT_FALSE(c.DveStrany);
    ASSERT_EQ(c.DejPocetCar(), 1);
    ASSERT_EQ(c.DejPocetBodu(0), 3);
    EXPECT_NEAR(c.DejBodCary(0, 1).v.xx, 5, 1e-12);
    EXPECT_NEAR(c.DejBodCary(0, 1).v.yy, 0, 1e-12);
    EXPECT_EQ(c.Sirka, 2.28);  // the corner's mitre counts in the mean edge distance
    c.ZMENASTRAN(false);  // no change
    EXPECT_EQ(c.DejPocetCar(), 1);

    tCesta rovna;
    tZahrada::NastavOsu(rovna, {{0, 0}, {7, 3}});
    rovna.Sirka = 2;
    rovna.ZMENASTRAN(true);
    rovna.ZMENASTRAN(false);
    EXPECT_EQ(rovna.Sirka, 2.00);
    EXPECT_NEAR(rovna.DejBodCary(0, 1).v.xx, 7, 1e-12);
    EXPECT_NEAR(rovna.DejBodCary(0, 1).v.yy, 3, 1e-12);
}

TEST(Path, BackToAxisMatchesTheShorterEdgeByVertexIndex) {
    tCesta c;
    c.DveStrany = true;
    c.OdstranCary();
    const tVrchol prava[5] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {4, 0, 0}};
    const tVrchol leva[3] = {{0, 2, 0}, {8, 2, 0}, {16, 2, 0}};
    c.VytvorCaru(5, prava, 0xF003);
    c.VytvorCaru(3, leva, 0xF003);
    c.ZMENASTRAN(false);
    ASSERT_EQ(c.DejPocetBodu(0), 5);
    // parameters 0, 0.5, 1, 1.5 and the last vertex: x = 0, 4, 8, 12, 16 on the left edge
    const double ocekavaneX[5] = {0, 2.5, 5, 7.5, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c.DejBodCary(0, i).v.xx, ocekavaneX[i], 1e-12) << i;
        EXPECT_NEAR(c.DejBodCary(0, i).v.yy, 1, 1e-12);
        EXPECT_EQ(c.DejBodCary(0, i).v.zp, prava[i].zp);  // the base edge's curve flags
    }
    // the mean distance sqrt(0+4)... rounded to centimetres
    double soucet = 0;
    for (int i = 0; i < 5; ++i) soucet += std::hypot(prava[i].xx - 4 * i, 2);
    EXPECT_EQ(c.Sirka, std::nearbyint(100 * soucet / 5) / 100);
}

TEST(Path, RepairReturnsATwoEdgePathWithoutItsSecondLineToAxisMode) {
    tCesta c;
    c.DveStrany = true;
    bool opravil = false, odstranil = false;
    c.Oprav(opravil, odstranil);
    EXPECT_FALSE(c.DveStrany);
    EXPECT_TRUE(opravil);
    EXPECT_FALSE(odstranil);
}

TEST(Path, AssignCopiesShapeSettingsButNotJoins) {
    tCesta a;
    a.Sirka = 2.5;
    a.DveStrany = true;
    a.Neprichytavat[1] = true;
    a.kr[0] = 44;
    a.Material->SetTextInt(12);
    a.Srafovani->NastavPlneSrafovani();
    a.Typ = tCesta::kNepravidelne;
    a.SlapPocetRad = 3;
    a.Vyska = 0.1;
    tCesta b;
    b.Assign(&a);
    EXPECT_EQ(b.Sirka, 2.5);
    EXPECT_TRUE(b.DveStrany);
    EXPECT_TRUE(b.Neprichytavat[1]);
    EXPECT_EQ(b.kr[0], 0);
    EXPECT_EQ(b.Material->TextInt, 12);
    EXPECT_EQ(b.Srafovani->Typ, a.Srafovani->Typ);
    EXPECT_EQ(b.Typ, tCesta::kNepravidelne);
    EXPECT_EQ(b.SlapPocetRad, 3);
    EXPECT_EQ(b.Vyska, 0.1);
    EXPECT_EQ(b.DejPocetBodu(0), 2);  // its own lines stay
}

TEST(Path, ResizeScalesTheWidthAndRenumberingKeepsJoins) {
    tCesta c;
    c.ZmenVelikost(2, false);
    EXPECT_EQ(c.Sirka, 2);
    c.kr[0] = 5;
    c.kr[1] = 6;
    c.Precisluj(6, 60);
    EXPECT_EQ(c.kr[0], 5);
    EXPECT_EQ(c.kr[1], 60);
    c.Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_EQ(c.kr[0], 0);
    EXPECT_EQ(c.kr[1], 0);
}

// ---- stones ----

TEST(Path, RectangularStonesZigZagOnePerStep) {
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    EXPECT_EQ(c.DejPocetSlapaku(), 4);  // 3 m / 0.65 m: four whole steps
    const std::vector<tSlapak> s = StredyNaOseY(c, 4);
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_NEAR(s[i].x, i % 2 == 0 ? 0.075 : -0.075, 1e-12) << i;  // right, left, right, left
        EXPECT_NEAR(s[i].y, 0.325 + 0.65 * double(i), 1e-12);
    }
    // the rectangle: across 0.5, along 0.5, in the expected corner order
    tPomCesta pom;
    pom.Init(&c);
    std::vector<tVectorD2> b;
    double sx, sy;
    int32_t n;
    c.PripravSlapak(0, 0, 0, 0.65, pom, 0, false, b, sx, sy, n);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(b[0].X, 0.075 + 0.25, 1e-12);
    EXPECT_NEAR(b[0].Y, 0.325 + 0.25, 1e-12);
    EXPECT_NEAR(b[1].X, 0.075 - 0.25, 1e-12);
    EXPECT_NEAR(b[2].Y, 0.325 - 0.25, 1e-12);
}

TEST(Path, RowsLieSideBySideAroundTheZigZagOffset) {
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    c.SlapPocetRad = 3;
    EXPECT_EQ(c.DejPocetSlapaku(), 12);
    const std::vector<tSlapak> s = StredyNaOseY(c, 2);
    // first position: c = -0.075 (the left normal of +y is -x, so x = -c)
    const double ocekavane[6] = {0.075 - 0.6, 0.075, 0.075 + 0.6, -0.075 - 0.6, -0.075, -0.075 + 0.6};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[size_t(i)].x, ocekavane[i], 1e-12) << i;
}

TEST(Path, RoundStonesHavePointsOnlyWhenAskedFor) {
    tCesta c;
    c.Typ = tCesta::kKulate;
    tPomCesta pom;
    pom.Init(&c);
    std::vector<tVectorD2> b;
    double sx, sy;
    int32_t n;
    c.PripravSlapak(0, 0, 0, 0.65, pom, 0, false, b, sx, sy, n);
    EXPECT_EQ(n, 0);
    c.PripravSlapak(0, 0, 0, 0.65, pom, 0, true, b, sx, sy, n);
    ASSERT_EQ(n, 45);
    for (const tVectorD2& p : b) EXPECT_NEAR(std::hypot(p.X - sx, p.Y - sy), 0.25, 1e-12);
    EXPECT_NEAR(b[0].X - sx, 0.25 * std::cos(88 * M_PI / 45), 1e-12);
    EXPECT_NEAR(b[0].Y - sy, -0.25 * std::sin(88 * M_PI / 45), 1e-12);
}

TEST(Path, IrregularStonesAreSeededByTheirPlaceAndRestoreTheGenerator) {
    tCesta c;
    c.Typ = tCesta::kNepravidelne;
    auto kamen = [&](double x) {
        tPomCesta pom;
        pom.Init(&c);
        std::vector<tVectorD2> b;
        double sx, sy;
        int32_t n;
        c.PripravSlapak(x, 0, x, 0.65, pom, 0, true, b, sx, sy, n);
        EXPECT_EQ(n, int32_t(b.size()));
        return b;
    };
    SetRandomSeed(12345);
    const std::vector<tVectorD2> a = kamen(1);
    EXPECT_EQ(RandomSeed(), 12345u);
    RandomNext();  // an unrelated draw elsewhere
    const std::vector<tVectorD2> b = kamen(1);
    EXPECT_EQ(a, b);
    EXPECT_GE(a.size(), 5u);
    EXPECT_LE(a.size(), 10u);
    EXPECT_NE(kamen(2), a);

    // bit-exact against the generator: seed = low 32 bits of the centre sum's bit pattern
    const double cx = 1 + 0.075, cy = 0.325;
    const double soucet = cx + cy;
    uint64_t bity;
    std::memcpy(&bity, &soucet, sizeof bity);
    const tRandomSeedScope seed{static_cast<uint32_t>(bity)};
    const int32_t n = 5 + RandomInt(6);
    ASSERT_EQ(int32_t(a.size()), n);
    for (int32_t i = 0; i < n; ++i) {
        const double u = i * 2 * M_PI / n + (M_PI / (n + 1)) * (RandomReal() - 0.5);
        const double f = 0.5 - RandomReal() * 0.1;
        EXPECT_EQ(a[size_t(i)].X, cx + 0.5 * std::cos(float(u)) * f) << i;
        EXPECT_EQ(a[size_t(i)].Y, cy + 0.5 * std::sin(float(u)) * f) << i;
    }
}

TEST(Path, ContinuousAndDegeneratePathsCountNoStones) {
    tCesta c;
    EXPECT_EQ(c.DejPocetSlapaku(), 0);
    c.Typ = tCesta::kObdelnikove;
    tZahrada::NastavOsu(c, {{1, 1}, {1, 1}});
    EXPECT_EQ(c.DejPocetSlapaku(), 0);
    c.OdstranCary();
    EXPECT_EQ(c.DejPocetSlapaku(), 0);
}

TEST(Path, ZeroLengthPathHasFiniteOutlineAreaAndNoJoins) {
    tZahrada z;
    tCesta* c = z.Cesta({{2, 2}, {2, 2}});
    z.Krizovatka(2.5, 2);
    z.Plocha(3, 2);
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    for (const tVectorD2& p : Obrys(*c)) {
        EXPECT_TRUE(std::isfinite(p.X));
        EXPECT_TRUE(std::isfinite(p.Y));
    }
    EXPECT_EQ(c->SpocitejPlochu(), 0);
    EXPECT_TRUE(std::isfinite(c->SpocitejDelku(false)));
    EXPECT_TRUE(std::isfinite(c->DEJUHEL(0, 5, 5)));
    c->ZMENASTRAN(true);
    c->ZMENASTRAN(false);
    EXPECT_TRUE(std::isfinite(c->Sirka));
    tCesta d;
    d.OdstranCary();
    EXPECT_EQ(d.SpocitejPlochu(), 0);
    EXPECT_EQ(d.SpocitejDelku(false), 0);
    double x1, y1, x2, y2;
    EXPECT_FALSE(d.DejKonecKomunikace(0, true, x1, y1, x2, y2));
}

// ---- record ----

TEST(Path, RecordRoundTripsAndRefusesCutCopies) {
    tCesta c;
    tZahrada::NastavOsu(c, {{0, 0}, {3, 1}, {4, 5}});
    c.ZMENASTRAN(true);
    c.Sirka = 1.25;
    c.kr[0] = 9;
    c.kr[1] = 11;
    c.Neprichytavat[1] = true;
    c.Material->SetTextInt(7);
    c.Srafovani->NastavPlneSrafovani();
    c.Typ = tCesta::kKulate;
    c.Vyska = 0.12;
    c.SlapSirka = 0.4;
    c.SlapDelka = 0.3;
    c.SlapVyoseni = 0.2;
    c.SlapRoztec = 0.7;
    c.SlapPocetRad = 2;
    c.SlapRoztecRad = 0.55;
    ExpectRoundTripAndCuts(c);

    // the path's own fields follow the polyline record in this order
    tMemoryStream s;
    c.Put(s);
    tMemoryStream lomenice;
    c.tLomenice::Put(lomenice);
    tMemoryStream material, srafy;
    c.Material->Put(material);
    c.Srafovani->Put(srafy);
    const QByteArray ocekavane = tByteBuilder()
                                     .Bytes(lomenice.Data())
                                     .U8(1).F64(1.25).I32(9).I32(11).U8(0).U8(1)
                                     .Bytes(material.Data()).Bytes(srafy.Data())
                                     .U8(2).F64(0.4).F64(0.3).F64(0.2).F64(0.7).F64(0.12).I32(2).F64(0.55);
    EXPECT_EQ(s.Data().toHex(), ocekavane.toHex());
}

TEST(Path, OlderRecordsKeepTheDefaultsOfMissingFields) {
    const std::vector<tVrchol> osa = {{0, 0, 1}, {0, 4, 1}};
    struct tCase {
        uint16_t kod;
        bool neprichytavat, srafovani, vyska, rady;
    };
    const tCase cases[] = {
        {3301, false, false, false, false}, {3302, true, false, false, false}, {3352, true, false, false, false},
        {3353, true, true, false, false},   {4011, true, true, false, false},  {4012, true, true, true, false},
        {6251, true, true, true, false},    {6252, true, true, true, true},    {6280, true, true, true, true},
    };
    for (const tCase& t : cases) {
        tByteBuilder b;
        StaryZakladLomenice(b, t.kod, osa, 0xF003);
        b.U8(0).F64(2).I32(3).I32(4);
        if (t.neprichytavat) b.U8(1).U8(1);
        StaryMaterial(b, t.kod);
        if (t.srafovani) {
            tByteBuilder h;
            StareSrafovani(h, t.kod);
            h.Data();
            b.Bytes(QByteArray(h.Data()).replace(0, 1, QByteArray(1, char(4))));  // a solid hatching
        }
        b.U8(1).F64(0.5).F64(0.5).F64(0.15).F64(0.05);
        if (t.vyska) b.F64(0.3);
        if (t.rady) b.I32(4).F64(0.8);
        auto verze = Verze(t.kod);
        tMemoryStream s(b.Data());
        tCesta c;
        c.SlapPocetRad = 7;
        c.SlapRoztecRad = 9;
        c.Vyska = 5;
        c.Get(s);
        EXPECT_EQ(s.BytesLeft(), 0) << t.kod;
        EXPECT_EQ(c.Sirka, 2);
        EXPECT_EQ(c.kr[0], 3);
        EXPECT_EQ(c.kr[1], 4);
        EXPECT_EQ(c.Neprichytavat[0], t.neprichytavat) << t.kod;
        EXPECT_EQ(c.Srafovani->Typ, t.srafovani ? 4 : 0) << t.kod;
        EXPECT_EQ(c.Typ, 1);
        EXPECT_EQ(c.SlapRoztec, 0.1) << "a step of 0.05 reads as 0.1";
        EXPECT_EQ(c.Vyska, t.vyska ? 0.3 : 0) << t.kod;
        EXPECT_EQ(c.SlapPocetRad, t.rady ? 4 : 1) << t.kod;
        EXPECT_EQ(c.SlapRoztecRad, t.rady ? 0.8 : 0.6) << t.kod;
    }
}

TEST(Path, HostileRowCountsAndStepsAreBounded) {
    tCesta c;
    c.Typ = tCesta::kObdelnikove;
    tMemoryStream s;
    c.Put(s);
    QByteArray d = s.Data();
    const int64_t konec = d.size();
    // the last fields: the row count (Int32) and the row distance (Double)
    const int32_t obrovsky = 0x7FFFFFFF;
    std::memcpy(d.data() + konec - 12, &obrovsky, 4);
    const double nan = std::nan("");
    std::memcpy(d.data() + konec - 12 - 8 - 8, &nan, 8);  // the step
    tMemoryStream t(d);
    tCesta r;
    r.Get(t);
    EXPECT_EQ(r.SlapPocetRad, tCesta::kMaxRad);
    EXPECT_EQ(r.SlapRoztec, 0.1);
    EXPECT_EQ(r.DejPocetSlapaku(), 29 * tCesta::kMaxRad);
}

// ---- joins ----

TEST(Path, EndJoinsTheNearerOfAJunctionAndAPavedArea) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);          // its left side at x = -1.5
    tKrizovatka* k = z.Krizovatka(-1, 0);         // 2 m ahead of the end, reach 5 m
    tCesta* c = z.Cesta({{-10, 0}, {-3, 0}});     // the end 1.5 m before the area
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(c->kr[1], p->IdPrvku());
    EXPECT_EQ(c->kr[0], 0);
    ASSERT_EQ(p->Cesty.size(), 1u);
    EXPECT_EQ(p->Cesty[0].Cislo, c->IdPrvku());
    EXPECT_EQ(p->Cesty[0].Konec, 1);
    EXPECT_TRUE(k->Cesty.empty());
    EXPECT_GT(z.pr.fPrekresleni, 0);

    // moved so that the junction is nearer: the join moves to the junction
    k->X = -2.5;
    c->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(c->kr[1], k->IdPrvku());
    EXPECT_TRUE(p->Cesty.empty());
    ASSERT_EQ(k->Cesty.size(), 1u);
    EXPECT_EQ(k->DejPocetCar(), 1);  // one line across the path's end

    // deleting the path lets the junction go
    c->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_TRUE(k->Cesty.empty());
}

// A path's ends looked for their junctions and areas among everything the
// plan's grid answers near them (a tree is fifty metres wide there), and an
// area for its paths likewise: moving 2,000 joined paths and areas among
// 5,000 fences running across the garden took 1.7 s.
TEST(Path, ManyJoinedPathsMovedAmongLongFencesKeepTheirJoinsWithinASecond) {
    tZahrada z;
    std::vector<std::pair<tCesta*, tZpevnenaPlocha*>> dvojice;
    for (int i = 0; i < 2000; ++i) {
        const double x = (i % 50) * 12, y = (i / 50) * 12;
        tZpevnenaPlocha* p = z.Plocha(x, y);
        dvojice.emplace_back(z.Cesta({{x - 10, y}, {x - 3, y}}), p);
    }
    for (int i = 0; i < 5000; ++i) {
        auto* f = z.Pridej<tPlot>();
        const tVrchol v[2] = {{-20, i * 0.096, 0}, {600, 480 - i * 0.096, 0}};
        f->OdstranCary();
        f->VytvorCaru(2, v, 0xF003);
    }
    for (tObjektQv* p : z.prvky) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    // each path joins its area and starts at the area before it
    const auto spoje = [&] {
        std::vector<int32_t> s;
        for (const auto& [c, p] : dvojice) s.insert(s.end(), {c->kr[0], c->kr[1], int32_t(p->Cesty.size())});
        return s;
    };
    const std::vector<int32_t> predtim = spoje();
    for (const auto& [c, p] : dvojice) ASSERT_EQ(c->kr[1], p->IdPrvku());

    const tCasProcesoru cas;
    for (tObjektQv* p : z.prvky) p->Move(p->GetX() + 1, p->GetY() + 2);
    for (tObjektQv* p : z.prvky) p->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(spoje(), predtim);
}

TEST(Path, RefusedJoins) {
    struct tCase {
        const char* co;
        std::function<void(tCesta&, tKrizovatka&)> uprav;
    };
    const tCase cases[] = {
        {"a junction behind the end", [](tCesta&, tKrizovatka& k) { k.X = -4; }},
        {"beyond the reach", [](tCesta&, tKrizovatka& k) { k.Dosah = 1.5; }},
        {"the end flagged", [](tCesta& c, tKrizovatka&) { c.Neprichytavat[1] = true; }},
        {"stepping stones", [](tCesta& c, tKrizovatka&) { c.Typ = tCesta::kObdelnikove; }},
        {"an end cut obliquely past the junction",
         [](tCesta& c, tKrizovatka& k) {
             c.ZMENASTRAN(true);
             // the left edge ends 3 m further than the right one: the junction lies behind it
             c.Cara(1)->Vrcholy.back().xx = 1;
             k.X = -1;
             k.Y = 0;
         }},
    };
    for (const tCase& t : cases) {
        tZahrada z;
        tKrizovatka* k = z.Krizovatka(-1, 0);
        tCesta* c = z.Cesta({{-10, 0}, {-3, 0}});
        t.uprav(*c, *k);
        c->Changed(tTypZmeny::chVlastnosti, 0, 0);
        EXPECT_EQ(c->kr[1], 0) << t.co;
        EXPECT_TRUE(k->Cesty.empty()) << t.co;
    }
}

TEST(Path, AStonePathLetsItsPartnerGoAtItsNextChange) {
    tZahrada z;
    tKrizovatka* k = z.Krizovatka(-2, 0);
    tCesta* c = z.Cesta({{-10, 0}, {-3, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(c->kr[1], k->IdPrvku());
    c->Typ = tCesta::kKulate;
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    EXPECT_EQ(c->kr[1], 0);
    EXPECT_TRUE(k->Cesty.empty());
}

TEST(Path, OutlineRunsIntoAPavedAreaJoinedAtTheStart) {
    tZahrada z;
    tZpevnenaPlocha* p = z.Plocha(0, 0);
    // the path starts 0.5 m right of the area's right side and runs away along +x
    tCesta* c = z.Cesta({{2, 0}, {6, 0}});
    c->Changed(tTypZmeny::chVlastnosti, 0, 0);
    ASSERT_EQ(c->kr[0], p->IdPrvku());
    const std::vector<tVectorD2> o = Obrys(*c);
    // from the boundary along the left edge, across the far end, back and into the area again
    const std::vector<tVectorD2> ocekavany = {{1.5, 0.5}, {2, 0.5}, {6, 0.5}, {6, -0.5}, {2, -0.5}, {1.5, -0.5}};
    ASSERT_EQ(o.size(), ocekavany.size());
    for (size_t i = 0; i < o.size(); ++i) {
        EXPECT_NEAR(o[i].X, ocekavany[i].X, 1e-12) << i;
        EXPECT_NEAR(o[i].Y, ocekavany[i].Y, 1e-12) << i;
    }
    EXPECT_NEAR(c->SpocitejPlochu(), 4.5, 1e-12);
    EXPECT_NEAR(c->SpocitejDelku(false), 2 * 4.5 + 2, 1e-12);
    // a path kind that hatches only its own outline: the extension is not hatched
    tProdlouzeniKomunikace e;
    c->DEJPRODLOUZENI(e, uint16_t(c->tKomunikace0::Srafy_ProdluzujiciPrvek()));
    for (const tProdlouzeniHrany& h : e) EXPECT_FALSE(h.Prodlouzeno);
    c->DEJPRODLOUZENI(e, kKodZpevnenaPlocha);
    EXPECT_TRUE(e[0].Prodlouzeno);
    EXPECT_TRUE(e[2].Prodlouzeno);
    EXPECT_FALSE(e[1].Prodlouzeno);
    tKomunikace0::UpravProdlouzeni(e, 1, 0, 0);
    EXPECT_NEAR(e[0].x2, 2.5, 1e-12);
}

TEST(Path, OldestFormatRecord) {
    tImportInfo ii;
    ii.mul = 500;  // 0.05 m per old unit
    ii.OpeningVer = 141;
    const QByteArray prvni = tByteBuilder()
                                 .U16(12).U8(3).U8(0).U8(0).I16(100).I16(40)   // plan element part
                                 .I16(90).I16(7).I16(-7).I16(1).U8(2).U32(0)    // angle, sx, sy, lines, kind, skip
                                 .I16(-3).I16(14)                               // joins
                                 .U8(9)                                         // built-in texture
                                 .I16(10).I16(12).I16(3).I16(13);               // stone sizes in old units
    const QByteArray druha = tByteBuilder()
                                 .U16(0)
                                 .U8(0).I16(2).I16(20).I16(-20).Bytes(QByteArray(8, '\0'))
                                 .U16(0).I16(10).I16(20).U8(1).I16(-10).I16(0).U8(1);
    tCesta c;
    tMemoryStream a(prvni), b(druha);
    c.ImportZeStareVerze_Get(a, ii);
    c.ImportZeStareVerze_Get2(b, ii);
    EXPECT_EQ(a.BytesLeft(), 0);
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_EQ(c.kr[0], -3);
    EXPECT_EQ(c.kr[1], 14);
    EXPECT_EQ(c.Typ, 1);  // the old kind counted from 1
    EXPECT_EQ(c.Material->Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(c.Material->TextInt, 9);
    EXPECT_DOUBLE_EQ(c.SlapSirka, 0.5);
    EXPECT_DOUBLE_EQ(c.SlapDelka, 0.6);
    EXPECT_DOUBLE_EQ(c.SlapVyoseni, 0.15);
    EXPECT_DOUBLE_EQ(c.SlapRoztec, 0.65);
    EXPECT_DOUBLE_EQ(c.Sirka, 2);  // the two offsets of the old line record
    EXPECT_EQ(c.DejPocetBodu(0), 2);

    // files up to version 140 have no stone sizes
    ii.OpeningVer = 140;
    tCesta d;
    tMemoryStream a2(prvni.left(prvni.size() - 8));
    d.ImportZeStareVerze_Get(a2, ii);
    EXPECT_EQ(a2.BytesLeft(), 0);
    EXPECT_EQ(d.SlapSirka, 0.5);
}

TEST(Path, RoughBoxHoldsTheMeasuredBoxOfEveryShapeAndTheRunsIntoJoinedAreas) {
    // The index's workers file a path under its rough box until a drawing
    // measures it: the sides' points with their mitres, the stones around the
    // axis.
    struct tPripad {
        const char* nazev;
        std::vector<tVrchol> osa;
        uint8_t typ;
        bool dveStrany;
        int32_t rad;
        double uhel;
        double navic;  ///< how much larger the rough box may be, its four sides together
    };
    const std::vector<tVrchol> ostry = {{0, 0, 0}, {8, 0.5, 0}, {0, 1, 0}};  // the mitre swings far out
    const std::vector<tVrchol> oblouky = {{0, 0, 0}, {4, 3, 1}, {8, 0, 1}, {12, 4, 0}};
    const tPripad pripady[] = {
        {"straight", {{0, 0, 0}, {0, 3, 0}}, tCesta::kSouvisla, false, 1, 0, 0.01},
        {"sharp corner", ostry, tCesta::kSouvisla, false, 1, 0.3, 0.01},
        // a curve's box is its control points'
        {"curves", oblouky, tCesta::kSouvisla, false, 1, 0, 1},
        {"two edges", oblouky, tCesta::kSouvisla, true, 1, 0.7, 1},
        // the stones' reach is a few stones at most
        {"rectangular stones in rows", ostry, tCesta::kObdelnikove, false, 3, 0.3, 8},
        {"round stones", oblouky, tCesta::kKulate, false, 1, 0, 8},
        {"irregular stones", oblouky, tCesta::kNepravidelne, false, 2, 1.1, 8},
    };
    for (const bool srafy : {false, true})
        for (const tPripad& p : pripady) {
            SCOPED_TRACE(testing::Message() << p.nazev << (srafy ? ", hatched" : ""));
            tZahrada g;
            tCesta* c = g.Pridej<tCesta>();
            c->OdstranCary();
            c->VytvorCaru(int32_t(p.osa.size()), p.osa.data(), 0xF003);
            c->Sirka = 1.4;
            c->X = 20;
            c->Y = -7;
            c->Uhel = p.uhel;
            if (p.dveStrany) c->ZMENASTRAN(true);
            c->Typ = p.typ;
            c->SlapPocetRad = p.rad;
            if (srafy) c->Srafovani->NastavPlneSrafovani();
            c->Changed(tTypZmeny::chVlastnosti, 0, 0);
            tBoundingBox hruby;
            ASSERT_TRUE(c->HrubyBBox2D(hruby));
            EXPECT_EQ(c->BBox2DState, tBoundingBoxState::bbsNull);
            c->PripravBBox2D();
            ASSERT_EQ(c->BBox2DState, tBoundingBoxState::bbsReady);
            EXPECT_TRUE(DrziBox(hruby, c->BBox2D, p.navic));
        }
    // joined at both ends, its sides (and the hatching) run on to the areas' boundaries
    for (const bool srafy : {false, true}) {
        SCOPED_TRACE(srafy ? "joined, hatched" : "joined");
        tZahrada g;
        g.Plocha(0, 0);
        g.Plocha(-9, 1);
        tCesta* c = g.Cesta({{-7, 0.5}, {-2, 0}}, 1.2);
        if (srafy) c->Srafovani->NastavPlneSrafovani();
        c->Changed(tTypZmeny::chVlastnosti, 0, 0);
        ASSERT_NE(c->kr[0], 0);
        ASSERT_NE(c->kr[1], 0);
        tBoundingBox hruby;
        ASSERT_TRUE(c->HrubyBBox2D(hruby));
        c->PripravBBox2D();
        ASSERT_EQ(c->BBox2DState, tBoundingBoxState::bbsReady);
        EXPECT_TRUE(DrziBox(hruby, c->BBox2D, 0.01));
        // the runs into the areas reach past the axis' ends
        EXPECT_LT(c->BBox2D.x1, -7.4);
        EXPECT_GT(c->BBox2D.x2, -1.6);
    }
}
