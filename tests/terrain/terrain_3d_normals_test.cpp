// The normals of a terrain's 3D surface at a vertex: a flat fan of
// smoothing edges gives exactly the common normal; a closed fan on a
// pyramid gives the upright normal; smoothing edges broken by plain edges
// split the fan, each part leaning its own way; a triangle without
// smoothing edges keeps its own normal.
#include "terrain/terrain_drawing.h"
#include "terrain/terrain_fixture.h"

namespace {

class TerrainNormalsTest : public TerenFixture {
protected:
    /// Four triangles around (0, 0, h) inside the square of side 2; the
    /// spokes to the corners NE and SW smoothing as asked, the others always.
    void Pyramida(double h, bool vsechnyVyhladit) {
        stred = Bod(0, 0, h);
        tBodTerenu* r[4] = {Bod(1, 1, 0), Bod(-1, 1, 0), Bod(-1, -1, 0), Bod(1, -1, 0)};
        for (int i = 0; i < 4; ++i) Usecka(r[i], r[(i + 1) % 4]);
        for (int i = 0; i < 4; ++i) Usecka(stred, r[i], vsechnyVyhladit || i % 2 == 1);
        T->SpocitejSousedy();
    }
    /// The normal at the centre of the triangle whose other vertices are the corners (x1, y1) and (x2, y2).
    tVektorF VeStredu(double x1, double y1, double x2, double y2) {
        for (auto* t : Prvky<tTrojuhelnikTerenu>(*T)) {
            int i = -1;
            bool a = false, b = false;
            for (int k = 0; k < 3; ++k) {
                const tBodTerenu* p = t->Bodyp[size_t(k)];
                if (p == stred) i = k;
                a |= p->X == x1 && p->Y == y1;
                b |= p->X == x2 && p->Y == y2;
            }
            if (i >= 0 && a && b) return NormalaVrcholu(*t, i);
        }
        ADD_FAILURE() << "no such triangle";
        return {};
    }
    tBodTerenu* stred = nullptr;
};

TEST_F(TerrainNormalsTest, AFlatFanOfSmoothingEdgesGivesTheCommonNormal) {
    Pyramida(0, true);
    ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 4u);
    const tVektorF n = VeStredu(1, 1, -1, 1);
    EXPECT_FLOAT_EQ(n[0], 0);
    EXPECT_FLOAT_EQ(n[1], 1);
    EXPECT_FLOAT_EQ(n[2], 0);
}

TEST_F(TerrainNormalsTest, AClosedFanOnAPyramidStandsUpright) {
    Pyramida(1, true);
    for (const tVektorF& n : {VeStredu(1, 1, -1, 1), VeStredu(-1, -1, 1, -1)}) {
        EXPECT_NEAR(n[0], 0, 1e-6);
        EXPECT_NEAR(n[1], 1, 1e-6);
        EXPECT_NEAR(n[2], 0, 1e-6);
    }
}

TEST_F(TerrainNormalsTest, PlainEdgesSplitTheFanAndATriangleWithoutSmoothingKeepsItsNormal) {
    Pyramida(1, false);
    // north and west faces together lean north-west: GL x < 0, GL z = -plan y < 0
    const tVektorF nz = VeStredu(1, 1, -1, 1);
    EXPECT_LT(nz[0], -0.1);
    EXPECT_LT(nz[2], -0.1);
    EXPECT_NEAR(nz[0], nz[2], 1e-6);
    EXPECT_GT(nz[1], 0.5);
    // south and east lean south-east
    const tVektorF jv = VeStredu(-1, -1, 1, -1);
    EXPECT_GT(jv[0], 0.1);
    EXPECT_GT(jv[2], 0.1);
    // a triangle whose edges are all plain keeps its own normal
    auto *a = Bod(5, 0, 0), *b = Bod(7, 0, 1), *c = Bod(6, 2, 0);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    T->SpocitejSousedy();
    for (auto* t : Prvky<tTrojuhelnikTerenu>(*T))
        if (t->Bodyp[0]->X >= 5) {
            const tVektorF n = NormalaVrcholu(*t, 0);
            EXPECT_EQ(n, t->Normala());
        }
}

}  // namespace
