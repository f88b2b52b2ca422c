// Cut and fill against the base terrain: the volumes of raised, lowered and
// crossing terrains, the lazy recomputation, the missing base and the bound
// on the quadtree's depth.
#include <gtest/gtest.h>

#include <numbers>

#include "terrain/terrain_cut_fill.h"
#include "terrain_fixture.h"

namespace {

class VykopyTest : public TerenFixture {
public:
    /// A second terrain in the project, the first being the base.
    tTeren* DalsiTeren() {
        auto t = std::make_unique<tTeren>(&P);
        tTeren* r = t.get();
        r->SetIdPrvku(P.Teren.DejVolneIdPrvku());
        P.Teren.Add(t.release(), true);
        return r;
    }
    /// A 10 m x 10 m square of two triangles with the given corner heights.
    static void Ctverec(tTeren& t, double z00, double z10, double z11, double z01, double posun = 0) {
        tBodTerenu* a = Bod(t, posun, 0, z00);
        tBodTerenu* b = Bod(t, 10 + posun, 0, z10);
        tBodTerenu* c = Bod(t, 10 + posun, 10, z11);
        tBodTerenu* d = Bod(t, posun, 10, z01);
        Usecka(t, a, b);
        Usecka(t, b, c);
        Usecka(t, c, d);
        Usecka(t, d, a);
        Usecka(t, a, c);
    }
};

TEST_F(VykopyTest, RaisedHalfAMetreOverAHundredSquareMetresIsFiftyCubicMetresOfFill) {
    Ctverec(*T, 1, 1, 1, 1);
    tTeren* N = DalsiTeren();
    Ctverec(*N, 1.5, 1.5, 1.5, 1.5);
    P.Vykres.VychoziTerenIndex = 0;
    N->Vykopy->Priprav(&P);
    EXPECT_FALSE(N->Vykopy->fChyba);
    EXPECT_NEAR(N->Vykopy->fVysledky_Nasyp, 50.0, 1e-9);
    EXPECT_NEAR(N->Vykopy->fVysledky_Odkop, 0.0, 1e-12);
    EXPECT_NEAR(N->Vykopy->fZmenaMax, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(N->Vykopy->fZmenaMin, -0.01);
    QString a, b;
    N->Vykopy->TextyInformaci(a, b);
    // in the user's number format, three decimals
    EXPECT_TRUE(a.startsWith(QStringLiteral("Odkop: 0")) && a.endsWith(QStringLiteral("000 m3"))) << a.toStdString();
    EXPECT_TRUE(b.startsWith(QString::fromUtf8("Násyp: 50")) && b.endsWith(QStringLiteral("000 m3")))
        << b.toStdString();
}

TEST_F(VykopyTest, ATerrainAgainstItselfHasNeitherCutNorFill) {
    Ctverec(*T, 0, 1, 3, 2);
    P.Vykres.VychoziTerenIndex = 0;
    T->Vykopy->Priprav(&P);
    EXPECT_FALSE(T->Vykopy->fChyba);
    EXPECT_FALSE(T->Vykopy->Kliny().empty());
    EXPECT_EQ(T->Vykopy->fVysledky_Nasyp, 0.0);
    EXPECT_EQ(T->Vykopy->fVysledky_Odkop, 0.0);
}

TEST_F(VykopyTest, ATiltedTerrainCrossingTheBaseSplitsIntoCutAndFill) {
    // Base flat at 0; the new terrain from -1 at x = 0 to +1 at x = 10, over
    // a different triangulation shifted by nothing but with the other diagonal.
    Ctverec(*T, 0, 0, 0, 0);
    tTeren* N = DalsiTeren();
    tBodTerenu* a = Bod(*N, 0, 0, -1);
    tBodTerenu* b = Bod(*N, 10, 0, 1);
    tBodTerenu* c = Bod(*N, 10, 10, 1);
    tBodTerenu* d = Bod(*N, 0, 10, -1);
    Usecka(*N, a, b);
    Usecka(*N, b, c);
    Usecka(*N, c, d);
    Usecka(*N, d, a);
    Usecka(*N, b, d);
    P.Vykres.VychoziTerenIndex = 0;
    N->Vykopy->Priprav(&P);
    // Half the square 0.5 m deep on average either way: 25 m3 each.
    EXPECT_NEAR(N->Vykopy->fVysledky_Nasyp, 25.0, 1e-9);
    EXPECT_NEAR(N->Vykopy->fVysledky_Odkop, 25.0, 1e-9);
    for (const auto& k : N->Vykopy->Kliny()) EXPECT_FALSE(k->ProtnutNulovouCarou());
}

TEST_F(VykopyTest, WithoutAValidBaseTerrainItSaysThereIsNothingToCompare) {
    Ctverec(*T, 0, 0, 0, 0);
    for (int16_t index : {int16_t(-1), int16_t(1)}) {
        P.Vykres.VychoziTerenIndex = index;
        T->Vykopy->Priprav(&P);
        EXPECT_TRUE(T->Vykopy->fChyba);
        EXPECT_TRUE(T->Vykopy->Kliny().empty());
        QString a, b;
        T->Vykopy->TextyInformaci(a, b);
        EXPECT_FALSE(a.contains(QStringLiteral("0,000")));
        EXPECT_FALSE(b.contains(QStringLiteral("0,000")));
        EXPECT_TRUE(b.contains(QString::fromUtf8("výchozí terén")));
    }
}

TEST_F(VykopyTest, AnUnchangedProjectIsNotRecomputedAndAnEditIs) {
    Ctverec(*T, 1, 1, 1, 1);
    tTeren* N = DalsiTeren();
    Ctverec(*N, 2, 2, 2, 2);
    P.Vykres.VychoziTerenIndex = 0;
    N->Vykopy->Priprav(&P);
    const auto* prvni = N->Vykopy->Kliny().front().get();
    N->Vykopy->Priprav(&P);
    EXPECT_EQ(N->Vykopy->Kliny().front().get(), prvni);  // the same wedges
    ++P.CisloPosledniOperace;
    N->Vykopy->fVysledky_Nasyp = -1;
    N->Vykopy->Priprav(&P);
    EXPECT_NEAR(N->Vykopy->fVysledky_Nasyp, 100.0, 1e-9);
}

TEST(VykopyKlin, ChangesWithinTheToleranceAreNotSplit) {
    tTerenVykopyKlin k;
    const tTerenVykopyKlin::tBodKlinu b[3] = {{0, 0}, {1, 0}, {0, 1}};
    const tTerenVykopyKlin::tVyskyKlinu v[3] = {{0, 1e-9}, {0, -1e-9}, {0, 0}};
    k.NastavBody(3, b, v);
    std::unique_ptr<tTerenVykopyKlin> druhy;
    k.OddelJednuCast(druhy);
    EXPECT_FALSE(druhy);
    EXPECT_EQ(k.PocetBodu, 3);
}

TEST(VykopyTrojuhelnik, MeetsARectangleWhenItsClippedPartHasAnArea) {
    tTrojuhelnikTerenu tr(nullptr);
    tr.BodyCache = {tBod3{0, 0, 0}, tBod3{10, 0, 0}, tBod3{0, 10, 0}};
    struct tPripadObdelnika {
        double x1, y1, x2, y2;
        bool zasahuje;
    };
    const tPripadObdelnika pripady[] = {
        {1, 1, 2, 2, true},        // inside the triangle
        {-5, -5, 20, 20, true},    // around the whole triangle
        {4, 4, 8, 8, true},        // over the long side
        {6, 6, 8, 8, false},       // beyond the long side, inside the triangle's box
        {11, 0, 12, 5, false},     // beside it
        {-3, -3, -1, 12, false},   // on the other side
        {-1, 2, 1, 3, true},       // across the left side
        {2, -1, 3, 1e-9, true},    // a sliver along the bottom side
    };
    for (const tPripadObdelnika& p : pripady)
        EXPECT_EQ(tr.ZasahujeDoObdelnika(p.x1, p.y1, p.x2, p.y2), p.zasahuje)
            << p.x1 << " " << p.y1 << " " << p.x2 << " " << p.y2;
}

TEST_F(VykopyTest, ManyTrianglesAroundOneVertexDoNotSplitTheQuadtreeWithoutEnd) {
    // A fan of 40 triangles around the origin: every cell around it, however
    // small, is reached by more than ten of them.
    tBodTerenu* s = Bod(0, 0, 0);
    std::vector<tBodTerenu*> okraj;
    for (int i = 0; i < 40; ++i)
        okraj.push_back(
            Bod(10 * std::cos(i * 2 * std::numbers::pi / 40), 10 * std::sin(i * 2 * std::numbers::pi / 40), 1));
    for (int i = 0; i < 40; ++i) Usecka(s, okraj[size_t(i)]);
    for (int i = 0; i < 40; ++i) Usecka(okraj[size_t(i)], okraj[size_t((i + 1) % 40)]);
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 40u);
    T->SeradTrojuhelniky();
    tTerenQuadTree strom;
    strom.Init(-10, -10, 10, 10);
    for (tTrojuhelnikTerenu* t : Prvky<tTrojuhelnikTerenu>(*T)) strom.PridejTrojuhelnik(t);
    EXPECT_LE(strom.Hloubka(), tTerenQuadTree::kMaxHloubka);
    std::vector<tTrojuhelnikTerenu*> v;
    strom.DejKolidujiciTrojuhelniky(Prvky<tTrojuhelnikTerenu>(*T).front(), v);
    EXPECT_FALSE(v.empty());
    // And the whole comparison of the fan with itself ends, with no change.
    P.Vykres.VychoziTerenIndex = 0;
    T->Vykopy->Priprav(&P);
    EXPECT_EQ(T->Vykopy->fVysledky_Nasyp, 0.0);
}

}  // namespace
