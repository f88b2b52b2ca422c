// Vector symbols: elements are drawn in list order through scaling by the
// crown radius, the turn and the move to the plant; element line colours
// apply only with own colours, element hatching colours always, and both are
// restored after each element; hatched circles fill 20- to 5000-gons, hatched
// polylines and curves fill only when closed; curves run through the
// midpoints of their control polygon, and are not split where they run out
// of sight; a symbol off the visible area draws nothing. The editing operations: hit distances, clicks that add
// vertices at the nearer end, dragging and merging, degenerate and closed tests, snapping with its preference for
// vertices, and the list's snapping.
#include <gtest/gtest.h>

#include <cmath>

#include "document/area_hatching.h"
#include "elements/plants/vector_symbol.h"
#include "support/cpu_time.h"
#include "support/painter_picture_target.h"
#include "symbol_test_target.h"

namespace {

class VectorSymbol : public testing::Test {
protected:
    void SetUp() override {
        p.cv.fVyplneStranou = true;  // the fills are listed apart from the calls
        fSrafy.Typ = tSrafovaniVPudoryseObj::kPlne;
        fSrafy.BarvaBgra = 0xFF123456u;
    }

    template <class T>
    T& Pridej(tNormalniZnacka& z) {
        z.Elementy.push_back(std::make_unique<T>());
        return static_cast<T&>(*z.Elementy.back());
    }

    tZnackyTestPlatno p;
    tSrafovaniVPudoryseObj fSrafy;
};

}  // namespace

TEST_F(VectorSymbol, UnitCircleBecomesTheCrownWhateverTheAngle) {
    tNormalniZnacka z;
    Pridej<tElementKruznice>(z).Data = {0, 0, 1};
    for (double uhel : {0.0, 0.7, -2.0}) {
        p.Volani().clear();
        z.Zobraz(p.kde, 10, 5, 2, true, true, nullptr, true, uhel);
        ASSERT_EQ(p.Volani().size(), 1);
        EXPECT_TRUE(p.Volani()[0].startsWith("Ellipse 8,7 12,3 ")) << p.Volani()[0].toStdString();
        EXPECT_TRUE(p.Volani()[0].endsWith(" s0 brush ffffff clear")) << p.Volani()[0].toStdString();
    }
}

TEST_F(VectorSymbol, ElementsAreScaledTurnedAndMovedInListOrder) {
    tNormalniZnacka z;
    Pridej<tElementCara>(z).Body = {{1, 0}, {0, 1}};
    Pridej<tElementKruznice>(z).Data = {1, 0, 0.5};
    z.Zobraz(p.kde, 1, 1, 2, true, true, nullptr, true, M_PI / 2);
    EXPECT_EQ(p.Volani()[0], "PolyLine 1,3 -1,1");
    EXPECT_TRUE(p.Volani()[1].startsWith("Ellipse 0,4 2,2 ")) << p.Volani()[1].toStdString();
}

TEST_F(VectorSymbol, OwnLineColoursOnlyWithOwnColoursAndAlwaysRestored) {
    tNormalniZnacka z;
    Pridej<tElementKruznice>(z).CaraBarva = 0xFF00FF00u;
    Pridej<tElementKruznice>(z);
    p.cv.XXPen.SetColorBgra(0xFF0000FFu);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, true, 0);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, false, 0);
    ASSERT_EQ(p.Volani().size(), 4);
    EXPECT_TRUE(p.Volani()[0].contains("pen ff00ff00"));
    EXPECT_TRUE(p.Volani()[1].contains("pen ff0000ff"));
    EXPECT_TRUE(p.Volani()[2].contains("pen ff0000ff"));
    EXPECT_EQ(p.cv.XXPen.GetColorBgra(), 0xFF0000FFu);
}

TEST_F(VectorSymbol, HatchingColoursApplyWithoutOwnColoursAndAreRestored) {
    tNormalniZnacka z;
    auto& k = Pridej<tElementKruznice>(z);
    k.Srafovat = 1;
    k.SrafovaniBarva = 0xFF00FF00u;
    k.CaraBarva = 0xFFFF0000u;
    Pridej<tElementKruznice>(z).Srafovat = 1;
    Pridej<tElementKruznice>(z);  // not hatched
    p.cv.SetOpacity(0.5f);
    z.Zobraz(p.kde, 0, 0, 1, true, true, &fSrafy, false, 0);
    EXPECT_EQ(p.cv.fVyplne, QStringList({"fill 21 points colour ff00ff00 opacity 0.5", "fill 21 points colour ff000000 opacity 0.5"}));
    EXPECT_EQ(fSrafy.BarvaBgra, 0xFF123456u);
    EXPECT_FALSE(fSrafy.VlastniBarva);
    EXPECT_FLOAT_EQ(p.cv.Opacity(), 0.5f);
    for (const QString& v : p.Volani()) EXPECT_FALSE(v.contains("ffff0000")) << v.toStdString();
}

TEST_F(VectorSymbol, HatchedCirclesAreFilledAs20To5000Gons) {
    const struct {
        double r;
        int body;
    } pripady[] = {{0.01, 21}, {1, 201}, {1000, 5001}};
    for (const auto& c : pripady) {
        p.cv.fVyplne.clear();
        tElementKruznice k;
        k.Data = {0, 0, c.r};
        k.Srafovat = 1;
        k.Zobraz(p.kde, tMatrixD3::Identity(), true, &fSrafy, -1);
        EXPECT_EQ(p.cv.fVyplne, QStringList{QStringLiteral("fill %1 points colour ff000000 opacity 1").arg(c.body)}) << c.r;
    }
    p.cv.fVyplne.clear();
    fSrafy.Typ = tSrafovaniVPudoryseObj::kZadne;
    tElementKruznice k;
    k.Srafovat = 1;
    k.Zobraz(p.kde, tMatrixD3::Identity(), true, &fSrafy, -1);
    EXPECT_TRUE(p.cv.fVyplne.isEmpty());
}

TEST_F(VectorSymbol, PolylinesFillOnlyWhenClosed) {
    tElementCara c;
    c.Srafovat = 1;
    c.Body = {{0, 0}, {1, 0}, {1, 1}, {0, 1.0002}};
    c.Zobraz(p.kde, tMatrixD3::Identity(), true, &fSrafy, -1);
    EXPECT_TRUE(p.cv.fVyplne.isEmpty());
    c.Body.back() = {0, 0.00009};
    c.Zobraz(p.kde, tMatrixD3::Identity(), true, &fSrafy, -1);
    EXPECT_EQ(p.cv.fVyplne, QStringList{"fill 4 points colour ff000000 opacity 1"});
    EXPECT_EQ(p.Volani().back(), "PolyLine 0,0 1,0 1,1 0,9e-05");
}

TEST_F(VectorSymbol, CurvesRunThroughTheMidpointsOfTheirControlPolygon) {
    tElementKrivka k;
    k.Body = {{0, 0}, {2, 0}};
    k.Zobraz(p.kde, tMatrixD3::Identity(), true, nullptr, -1);
    EXPECT_EQ(p.Volani(), QStringList{"Line 0,0 2,0"});  // two vertices: a straight line

    // open: starts at the first vertex, ends at the last
    k.Body = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    const auto open = k.Zplostit(p.kde, tMatrixD3::Identity());
    ASSERT_GE(open.size(), 3u);
    EXPECT_EQ(open.front(), (tVectorD2{0, 0}));
    EXPECT_EQ(open.back(), (tVectorD2{3, 1}));
    EXPECT_TRUE(std::any_of(open.begin(), open.end(), [](const tVectorD2& b) { return b == tVectorD2{1.5, 0.5}; }));

    // closed triangle: a smooth loop through the side midpoints, never through a corner
    k.Body = {{0, 0}, {2, 0}, {1, 2}, {0, 0}};
    const auto loop = k.Zplostit(p.kde, tMatrixD3::Identity());
    ASSERT_GE(loop.size(), 10u);
    EXPECT_EQ(loop.front(), (tVectorD2{0.5, 1}));
    EXPECT_EQ(loop.back(), (tVectorD2{0.5, 1}));
    for (tVectorD2 m : {tVectorD2{1, 0}, tVectorD2{1.5, 1}})
        EXPECT_TRUE(std::any_of(loop.begin(), loop.end(), [&](const tVectorD2& b) { return b == m; }));
    for (const tVectorD2& b : loop)
        for (size_t i = 0; i < 3; ++i) EXPECT_GT(std::hypot(b.X - k.Body[i].X, b.Y - k.Body[i].Y), 0.1);

    // hatched: the collected outline is filled and drawn as one polyline
    k.Srafovat = 1;
    p.Volani().clear();
    k.Zobraz(p.kde, tMatrixD3::Identity(), true, &fSrafy, -1);
    EXPECT_EQ(p.cv.fVyplne, QStringList{QStringLiteral("fill %1 points colour ff000000 opacity 1").arg(loop.size())});
    ASSERT_EQ(p.Volani().size(), 1);
    EXPECT_TRUE(p.Volani()[0].startsWith("PolyLine 0.5,1 "));
}

// A curve was cut into chords of a pixel wherever it ran: 200,000 vertices
// zigzagging a thousand kilometres beyond a plant of 1 m (3.2 MB of the
// library) took 3.1 s to draw for each plant. Pieces out of sight are not
// split.
TEST(VectorSymbolDrawing, ACurveReachingFarBeyondWhatIsSeenDrawsWithinASecond) {
    tNormalniZnacka z;
    auto k = std::make_unique<tElementKrivka>();
    for (int i = 0; i < 200000; ++i) k->Body.push_back({i % 2 ? 1e6 : -1e6, i % 4 < 2 ? 1e6 : -1e6});
    z.Elementy.push_back(std::move(k));
    tCernaNaBilem o(0, 0, 10);
    const tCasProcesoru cas;
    o.kde.UniCanvas->BeginDraw();
    z.Zobraz(o.kde, 0, 0, 1, true, true, nullptr, false, 0);
    o.kde.UniCanvas->EndDraw();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_GT(o.TmavychNaKrizi(), 0);  // the curve crosses what is seen
}

TEST_F(VectorSymbol, HandlesWhileEditing) {
    tElementKruznice k;
    k.Data = {1, 2, 0.5};
    k.Zobraz(p.kde, tMatrixD3::Identity(), true, nullptr, 0);
    ASSERT_EQ(p.Volani().size(), 3);
    EXPECT_TRUE(p.Volani()[1].startsWith("Ellipse 0.95,2.05 1.05,1.95"));
    EXPECT_TRUE(p.Volani()[2].startsWith("Ellipse 1.45,2.05 1.55,1.95"));
}

TEST_F(VectorSymbol, SymbolOffTheVisibleAreaDrawsNothing) {
    tNormalniZnacka z;
    z.ZobrazitStred = true;
    Pridej<tElementKruznice>(z).Data = {0, 0, 1};
    z.Zobraz(p.kde, 12.5, 0, 2, true, true, nullptr, true, 0);
    EXPECT_TRUE(p.Volani().isEmpty());
    z.Zobraz(p.kde, 10.2, 0, 2, true, true, nullptr, true, 0);  // both squares reach into view
    EXPECT_EQ(p.Volani().size(), 2);
}

TEST_F(VectorSymbol, CentreMarks) {
    tNormalniZnacka z;
    z.ZobrazitStred = true;
    z.Zobraz(p.kde, 0, 0, 6, true, true, nullptr, true, 0);
    z.Zobraz(p.kde, 0, 0, 6, true, false, nullptr, true, 0);
    ASSERT_EQ(p.Volani().size(), 2);
    EXPECT_TRUE(p.Volani()[0].startsWith("Ellipse -0.5,0.5 0.5,-0.5 ")) << p.Volani()[0].toStdString();
    EXPECT_TRUE(p.Volani()[0].endsWith("clear"));
    EXPECT_EQ(p.Volani()[1], "PolyLine -0.5,-0.28867 0.5,-0.28867 0,0.57734 -0.5,-0.28867");
}

TEST(VectorSymbolElements, CircleHitsAndDrags) {
    tElementKruznice k;
    int32_t bod = -5;
    k.InitData(1, 1, bod);
    EXPECT_EQ(bod, 2);
    EXPECT_TRUE(k.JeDegenerovany());
    k.Tahne(4, 5, bod);
    EXPECT_DOUBLE_EQ(k.Data.r, 5);
    EXPECT_FALSE(k.JeDegenerovany());
    EXPECT_DOUBLE_EQ(k.DejVzdalenostSqr(1.5, 1, false, bod), 0.25);
    EXPECT_EQ(bod, 1);
    EXPECT_DOUBLE_EQ(k.DejVzdalenostSqr(7, 1, false, bod), 1);
    EXPECT_EQ(bod, 2);
    k.Kliknul(1, 3.5, 0.1, bod);
    EXPECT_EQ(bod, 0);  // 2.5 from both the centre and the circle
    k.Kliknul(1, 5.9, 0.1, bod);
    EXPECT_EQ(bod, 2);
    bod = 1;
    k.Tahne(0, 0, bod);
    EXPECT_EQ(k.Data.xx, 0);
    EXPECT_DOUBLE_EQ(k.Data.r, 5);
}

TEST(VectorSymbolElements, ChainClicksExtendTheNearerEnd) {
    tElementCara c;
    int32_t bod = 0;
    c.InitData(0, 0, bod);
    EXPECT_EQ(bod, 2);
    EXPECT_TRUE(c.JeDegenerovany());
    c.Tahne(1, 0, bod);
    c.Kliknul(2, 0, 0.01, bod);  // away from both vertices, nearer the last
    EXPECT_EQ(bod, 3);
    c.Kliknul(-1, 0, 0.01, bod);  // nearer the first
    EXPECT_EQ(bod, 1);
    EXPECT_EQ(c.Body, (std::vector<tVectorD2>{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}));
    c.Kliknul(1.05, 0, 0.01, bod);  // on a vertex: picks it
    EXPECT_EQ(bod, 3);
    EXPECT_EQ(c.PocetBodu(), 4);
    // the segment distance names the segment's end vertex
    EXPECT_DOUBLE_EQ(c.DejVzdalenostSqr(0.5, 1, false, bod), 1);
    EXPECT_EQ(bod, 3);
    EXPECT_DOUBLE_EQ(c.DejVzdalenostSqr(0.5, 1, true, bod), 1.25);
    EXPECT_EQ(bod, 2);
    tElementCara prazdna;
    EXPECT_EQ(prazdna.DejVzdalenostSqr(0, 0, false, bod), kDalekyBod);
}

TEST(VectorSymbolElements, VertexDroppedOntoItsNeighbourMerges) {
    tElementCara c;
    c.Body = {{0, 0}, {1, 0}, {2, 0}};
    int32_t bod = 2;
    c.Tahne(1.95, 0, bod);
    c.DokoncilTazeni(2, 0.01);
    EXPECT_EQ(c.Body, (std::vector<tVectorD2>{{0, 0}, {2, 0}}));
    c.DokoncilTazeni(2, 1);  // 4 from its neighbour: stays
    EXPECT_EQ(c.PocetBodu(), 2);
    c.DokoncilTazeni(7, 100);
    EXPECT_EQ(c.PocetBodu(), 2);
}

TEST(VectorSymbolElements, VertexListEdits) {
    tElementKrivka k;
    k.PridejBody(2);
    k.VlozBody(1, 1);
    k.Body[1] = {5, 5};
    EXPECT_EQ(k.Body, (std::vector<tVectorD2>{{0, 0}, {5, 5}, {0, 0}}));
    k.VlozBody(4, 1);  // beyond the end: nothing
    k.OdstranBod(0);
    k.OdstranBod(2);
    EXPECT_EQ(k.Body, (std::vector<tVectorD2>{{0, 0}, {0, 0}}));
    k.PripravPrazdneBody();
    EXPECT_EQ(k.PocetBodu(), 0);
}

TEST(VectorSymbolElements, ClosedAndDegenerateChains) {
    tElementCara c;
    c.Body = {{0, 0}, {1, 0}, {0, 0.0001}};
    EXPECT_TRUE(c.JeUzavreny());
    c.Body = {{0, 0}, {0, 0.0001}};
    EXPECT_FALSE(c.JeUzavreny());
    EXPECT_FALSE(c.JeDegenerovany());
    c.Body = {{0, 0}, {0, 0.00001}, {0.00001, 0}};
    EXPECT_TRUE(c.JeDegenerovany());
}

TEST(VectorSymbolElements, Snapping) {
    tElementCara c;
    c.Body = {{0, 0}, {3, 0}};
    struct {
        double x, y;
        int32_t vynechat;
        tVectorD2 vysledek;
    } pripady[] = {
        {1.5, 0.3, -1, {1.5, 0}},  // a segment point more than three times nearer than a vertex wins
        {1.5, 1, -1, {0, 0}},      // otherwise the vertex
        {0.5, 0.2, -1, {0, 0}},   // a vertex wins otherwise
        {0.5, 0.2, 1, {3, 0}},    // the segment ends in the excluded vertex: only the other vertex
    };
    for (const auto& p : pripady) {
        double x = p.x, y = p.y;
        c.PrichytBod(x, y, p.vynechat);
        EXPECT_NEAR(x, p.vysledek.X, 1e-12) << p.x << "," << p.y;
        EXPECT_NEAR(y, p.vysledek.Y, 1e-12) << p.x << "," << p.y;
    }
    tElementKrivka k;
    k.Body = {{0, 0}, {1, 5}, {3, 0}};
    double x = 2, y = 0.5;
    k.PrichytBod(x, y, -1);
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{3, 0}));
    x = 2, y = 0.5;
    k.PrichytBod(x, y, 3);
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{0, 0}));

    tElementKruznice kr;
    kr.Data = {0, 0, 2};
    x = 0, y = 0;
    kr.PrichytBod(x, y, 1);  // from the centre: the point straight above
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{0, 2}));
    x = 3, y = 0;
    kr.PrichytBod(x, y, -1);
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{2, 0}));

    tElementy el;
    el.push_back(std::make_unique<tElementKruznice>());
    static_cast<tElementKruznice&>(*el.back()).Data = {0, 0, 1};
    el.push_back(std::make_unique<tElementCara>());
    static_cast<tElementCara&>(*el.back()).Body = {{2.5, -1}, {2.5, 0}, {2.5, 1}};
    x = 2.6, y = 0;
    EXPECT_TRUE(el.PrichytBod(x, y, nullptr, -1));
    EXPECT_NEAR(x, 2.5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // the dragged vertex of the edited element does not attract itself
    x = 2.5, y = 1;
    EXPECT_TRUE(el.PrichytBod(x, y, nullptr, -1));
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{2.5, 1}));
    EXPECT_TRUE(el.PrichytBod(x, y, el[1].get(), 3));
    EXPECT_NEAR(x, 2.5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    tElementy prazdny;
    x = 1, y = 1;
    EXPECT_FALSE(prazdny.PrichytBod(x, y, nullptr, -1));
    EXPECT_EQ((tVectorD2{x, y}), (tVectorD2{1, 1}));
}

TEST(VectorSymbolElements, AssignCopiesThroughTheRecord) {
    tElementy a;
    a.push_back(std::make_unique<tElementKrivka>());
    static_cast<tElementKrivka&>(*a.back()).Body = {{1, 2}, {3, 4}};
    a.back()->CaraBarva = 0xFF010203u;
    tElementy b;
    b.Assign(&a);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->TypElementu(), tTypElementu::ElemKrivka);
    EXPECT_EQ(b[0]->CaraBarva, 0xFF010203u);
    EXPECT_EQ(static_cast<tElementKrivka&>(*b[0]).Body, (std::vector<tVectorD2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(b[0]->DejNazevElementu(), QStringLiteral("Křivka"));
    b.Assign(nullptr);
    EXPECT_TRUE(b.empty());
}
