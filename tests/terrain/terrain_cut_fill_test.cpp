// Cut and fill against the base terrain: the volumes of raised, lowered and
// crossing terrains, the lazy recomputation, the missing base and the bound
// on the quadtree's depth.
#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "support/cpu_time.h"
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

// ---- volumes worked out by hand ----

namespace rucne {

/// A terrain given by its points (x, y, z) and its edges (point indices);
/// the triangles close as the user draws the edges.
struct tSit {
    std::vector<std::array<double, 3>> body;
    std::vector<std::pair<int, int>> hrany;
    std::vector<bool> pomocne;  // auxiliary points, when given
};

/// A square of side a at (x0, y0) with the heights of its corners given by
/// a function; the diagonal from the lower left corner, or the other one.
template <class F>
tSit Ctverec(double x0, double y0, double a, F z, bool druhaUhlopricka = false) {
    tSit s;
    for (auto [x, y] : {std::pair{x0, y0}, {x0 + a, y0}, {x0 + a, y0 + a}, {x0, y0 + a}})
        s.body.push_back({x, y, z(x, y)});
    s.hrany = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    s.hrany.push_back(druhaUhlopricka ? std::pair{1, 3} : std::pair{0, 2});
    return s;
}

/// The square with a centre point: four triangles meeting at the centre.
template <class F>
tSit CtverecSeStredem(double x0, double y0, double a, F z) {
    tSit s = Ctverec(x0, y0, a, z);
    s.hrany.pop_back();
    const double sx = x0 + a / 2, sy = y0 + a / 2;
    s.body.push_back({sx, sy, z(sx, sy)});
    for (int i = 0; i < 4; ++i) s.hrany.push_back({i, 4});
    return s;
}

/// A 10 m square with a 4 m square hole in its middle, eight triangles round it.
template <class F>
tSit Ramecek(F z) {
    tSit s;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {3., 3.}, {7., 3.}, {7., 7.}, {3., 7.}})
        s.body.push_back({x, y, z(x, y)});
    for (int i = 0; i < 4; ++i) {
        s.hrany.push_back({i, (i + 1) % 4});
        s.hrany.push_back({4 + i, 4 + (i + 1) % 4});
        s.hrany.push_back({i, 4 + i});
        s.hrany.push_back({i, 4 + (i + 1) % 4});
    }
    return s;
}

}  // namespace rucne

class VykopyRucne : public TerenFixture {
public:
    static void Postav(tTeren& t, const rucne::tSit& s) {
        std::vector<tBodTerenu*> b;
        for (size_t i = 0; i < s.body.size(); ++i)
            b.push_back(Bod(t, s.body[i][0], s.body[i][1], s.body[i][2], i < s.pomocne.size() && s.pomocne[i]));
        for (auto [p, q] : s.hrany) Usecka(t, b[size_t(p)], b[size_t(q)]);
    }
    /// A project of its own with the base terrain and the compared one; the
    /// comparison made.
    struct tPorovnani {
        std::unique_ptr<tProjekt> projekt = std::make_unique<tProjekt>();
        tTeren* vychozi = nullptr;
        tTeren* novy = nullptr;
    };
    static tPorovnani Porovnej(const rucne::tSit& vychozi, const rucne::tSit& novy) {
        InstalujPrvkyTerenu();
        tPorovnani r;
        for (tTeren** t : {&r.vychozi, &r.novy}) {
            auto u = std::make_unique<tTeren>(r.projekt.get());
            *t = u.get();
            u->SetIdPrvku(r.projekt->Teren.DejVolneIdPrvku());
            r.projekt->Teren.Add(u.release(), true);
        }
        Postav(*r.vychozi, vychozi);
        Postav(*r.novy, novy);
        r.projekt->Vykres.VychoziTerenIndex = 0;
        r.novy->Vykopy->Priprav(r.projekt.get());
        return r;
    }
};

TEST_F(VykopyRucne, VolumesOfSimpleShapesMatchTheirFormulas) {
    using namespace rucne;
    const auto rovina = [](double z) { return [z](double, double) { return z; }; };
    struct tPripad {
        const char* co;
        tSit vychozi, novy;
        double nasyp, odkop;
    };
    const double X = -700000.5, Y = -1100000.25;  // a national grid's coordinates
    const tPripad pripady[] = {
        // 10 x 10 x 1, the two terrains triangulated across different diagonals
        {"raised 1 m", Ctverec(0, 0, 10, rovina(0)), Ctverec(0, 0, 10, rovina(1), true), 100, 0},
        // a prism: half of 10 x 10 x 1
        {"tilted", Ctverec(0, 0, 10, rovina(0)), Ctverec(0, 0, 10, [](double x, double) { return x / 10; }), 50, 0},
        // a pyramid 2 m deep: a third of 100 x 2
        {"pit", Ctverec(0, 0, 10, rovina(5)),
         CtverecSeStredem(0, 0, 10, [](double x, double y) { return x == 5 && y == 5 ? 3.0 : 5.0; }), 0, 200.0 / 3},
        {"pit on the grid", Ctverec(X, Y, 10, rovina(305.25)),
         CtverecSeStredem(X, Y, 10, [=](double x, double y) { return x == X + 5 && y == Y + 5 ? 303.25 : 305.25; }), 0,
         200.0 / 3},
        // the new terrain reaches halfway over the base
        {"half over", Ctverec(0, 0, 10, rovina(0)), Ctverec(5, 0, 10, rovina(1)), 50, 0},
        {"half over on the grid", Ctverec(X, Y, 10, rovina(200)), Ctverec(X + 5, Y, 10, rovina(201)), 50, 0},
        // the hole of 16 m2 counts for nothing, wherever it is
        {"hole in the new", Ctverec(0, 0, 10, rovina(0)), Ramecek(rovina(1)), 84, 0},
        {"hole in the base", Ramecek(rovina(1)), Ctverec(0, 0, 10, rovina(0)), 0, 84},
        // crossing the base at x = 4, away from every edge: the integral of x/4 - 1
        {"crossing", Ctverec(0, 0, 10, rovina(0)), Ctverec(0, 0, 10, [](double x, double) { return x / 4 - 1; }), 45,
         20},
        {"crossing on the grid", Ctverec(X, Y, 10, rovina(250)),
         Ctverec(
             X, Y, 10, [=](double x, double) { return 250 + (x - X) / 4 - 1; }, true),
         45, 20},
        // crossing along the diagonal x + y = 10: two tetrahedra of 50 / 3
        {"crossing on the diagonal", Ctverec(0, 0, 10, rovina(0)),
         Ctverec(
             0, 0, 10, [](double x, double y) { return (x + y) / 10 - 1; }, true),
         50.0 / 3, 50.0 / 3},
        // a centimetre raised by a centimetre, ten kilometres raised by a metre
        {"very small", Ctverec(0, 0, 0.01, rovina(0)), Ctverec(0, 0, 0.01, rovina(0.01), true), 1e-6, 0},
        {"very large", Ctverec(X, Y, 10000, rovina(0)), Ctverec(X, Y, 10000, rovina(-1), true), 0, 1e8},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.co);
        tPorovnani r = Porovnej(p.vychozi, p.novy);
        const tTerenVykopy& v = *r.novy->Vykopy;
        ASSERT_FALSE(v.fChyba);
        const double tol = 1e-9 * std::max(1.0, p.nasyp + p.odkop);
        EXPECT_NEAR(v.fVysledky_Nasyp, p.nasyp, tol);
        EXPECT_NEAR(v.fVysledky_Odkop, p.odkop, tol);
    }
}

TEST_F(VykopyRucne, TrianglesWithoutAreaAndAuxiliaryPointsChangeNeitherVolumesNorTheRangeOfChange) {
    using namespace rucne;
    // The base 100 m up, the new terrain a metre above it; added to the new
    // terrain afterwards, a triangle of three points on one line, one
    // standing upright (two points over one plan position) and an auxiliary
    // point of no triangle.
    tPorovnani r = Porovnej(Ctverec(0, 0, 10, [](double, double) { return 100.0; }),
                            Ctverec(
                                0, 0, 10, [](double, double) { return 101.0; }, true));
    std::vector<tBodTerenu*> b;
    for (auto [x, y, z] : {std::array{2., 5., 0.}, {4., 5., 300.}, {8., 5., 0.}, {6., 6., 0.}, {6., 6., 400.}})
        b.push_back(Bod(*r.novy, x, y, z));
    Bod(*r.novy, 3, 2, 500, true);
    for (std::array<int, 3> v : {std::array{0, 1, 2}, {3, 4, 0}, {2, 0, 1}}) {
        auto* t = new tTrojuhelnikTerenu(r.projekt.get());
        t->SetIdPrvku(r.novy->Prvky.DejVolneIdPrvku());
        r.novy->Prvky.Add(t, true);
        t->MakeNew(b[size_t(v[0])]->IdPrvku(), b[size_t(v[1])]->IdPrvku(), b[size_t(v[2])]->IdPrvku());
    }
    ++r.projekt->CisloPosledniOperace;
    const tTerenVykopy& v = *r.novy->Vykopy;
    r.novy->Vykopy->Priprav(r.projekt.get());
    ASSERT_FALSE(v.fChyba);
    EXPECT_NEAR(v.fVysledky_Nasyp, 100, 1e-9);
    EXPECT_NEAR(v.fVysledky_Odkop, 0, 1e-12);
    EXPECT_NEAR(v.fZmenaMax, 1, 1e-9);
    EXPECT_DOUBLE_EQ(v.fZmenaMin, -0.01);
}

TEST_F(VykopyTest, AFanOfAThousandTrianglesRoundOnePointIsComparedQuickly) {
    // A pond's outline of 1000 points with one point in its middle: every
    // triangle reaches the cells round the middle, which keep them all at
    // the quadtree's depth limit, and each long thin triangle's envelope
    // spans thousands of cells it never meets.
    constexpr int n = 1000;
    tBodTerenu* s = Bod(0, 0, 0);
    std::vector<tBodTerenu*> okraj;
    for (int i = 0; i < n; ++i)
        okraj.push_back(
            Bod(50 * std::cos(i * 2 * std::numbers::pi / n), 50 * std::sin(i * 2 * std::numbers::pi / n), 1));
    for (int i = 0; i < n; ++i) {
        auto* t = new tTrojuhelnikTerenu(&P);
        t->SetIdPrvku(T->Prvky.DejVolneIdPrvku());
        T->Prvky.Add(t, true);
        t->MakeNew(s, okraj[size_t(i)], okraj[size_t((i + 1) % n)]);
    }
    P.Vykres.VychoziTerenIndex = 0;
    const tCasProcesoru cas;
    T->Vykopy->Priprav(&P);
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    EXPECT_FALSE(T->Vykopy->fChyba);
    EXPECT_EQ(T->Vykopy->fVysledky_Nasyp, 0.0);
    EXPECT_EQ(T->Vykopy->fVysledky_Odkop, 0.0);
    EXPECT_GE(T->Vykopy->Kliny().size(), size_t(n));
}

}  // namespace
