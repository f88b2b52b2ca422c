// Snapping of the mouse point in a plan view: with Alt and grid snapping on
// a dragged point goes to the grid (every grid-factor node, turned with the
// grid) whatever lies nearer; otherwise the points of unselected elements
// within the snapping distance win, and only when none is near do the
// guide lines catch it, an intersection of two lines winning over a nearer
// line; a new vertex takes the nearer of an element point and a guide line;
// the element being moved never snaps to itself.
#include <cmath>

#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "document/project_settings.h"
#include "planview/snapping_service.h"
#include "view_fixture.h"

namespace {

class Prichytavani : public tPohledTest {
protected:
    Prichytavani() {
        auto h = NewGuideLine(0);
        h->NastavStred(0, 5);
        static_cast<tVodiciCaraVodorovnaPrimka*>(h.get())->ObeStrany = false;
        P().VodiciCaryProjektu().Cary.Add(std::move(h));
        auto v = NewGuideLine(1);
        v->NastavStred(5, 0);
        static_cast<tVodiciCaraSvislaPrimka*>(v.get())->ObeStrany = false;
        P().VodiciCaryProjektu().Cary.Add(std::move(v));
        P().Rastr.Zobr = 1;
        P().Rastr.Velikost = 1;
        P().Rastr.Prichyt = true;
    }
    /// The dragged point after snapping.
    tBod Tazeny(double x, double y, bool aAlt = false) {
        tSluzbaPrichytavani s(O());
        s.PriTazeni(x, y, aAlt);
        return {x, y};
    }
};

TEST_F(Prichytavani, TheGridWithAltWinsOverEverything) {
    Bod(5.05, 5.05);
    const tBod b = Tazeny(5.3, 4.8, true);
    EXPECT_NEAR(b.xx, 5, 1e-6);
    EXPECT_NEAR(b.yy, 5, 1e-6);
    const tBod c = Tazeny(2.4, 7.6, true);
    EXPECT_NEAR(c.xx, 2, 1e-6);
    EXPECT_NEAR(c.yy, 8, 1e-6);
}

TEST_F(Prichytavani, TheGridTurnsWithItsRotationAndUsesTheFactor) {
    P().Rastr.OtoceniStupne = 90;
    O().Platno.RastrKrat = 2;  // the window's grid factor
    const tSluzbaPrichytavani s(O());
    double x = 1.4, y = 0.6;
    ASSERT_TRUE(s.KRastru(x, y));
    EXPECT_NEAR(x, 2, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
    P().Rastr.Prichyt = false;
    x = 1.4;
    EXPECT_FALSE(s.KRastru(x, y));
    EXPECT_DOUBLE_EQ(x, 1.4);
}

TEST_F(Prichytavani, AnElementPointWinsOverTheGuideLines) {
    Bod(5.1, 4.9);
    const double d = 5 * Px();  // well inside the 12-pixel snapping distance
    const tBod b = Tazeny(5.1 + d, 4.9 + d);
    EXPECT_NEAR(b.xx, 5.1, 1e-9);
    EXPECT_NEAR(b.yy, 4.9, 1e-9);
}

TEST_F(Prichytavani, WithoutElementsTheIntersectionWinsOverANearerLine) {
    const double d = 4 * Px();
    // 4 pixels from the vertical line, 8 from the intersection: the intersection.
    const tBod b = Tazeny(5 + d, 5 + std::sqrt(48.0) * Px());
    EXPECT_NEAR(b.xx, 5, 1e-9);
    EXPECT_NEAR(b.yy, 5, 1e-9);
    // Far from the intersection only the line catches it.
    const tBod c = Tazeny(5 + d, 20);
    EXPECT_NEAR(c.xx, 5, 1e-9);
    EXPECT_NEAR(c.yy, 20, 1e-9);
    // Beyond the snapping distance nothing does.
    const tBod e = Tazeny(5 + 13 * Px(), 20);
    EXPECT_NEAR(e.xx, 5 + 13 * Px(), 1e-9);
}

TEST_F(Prichytavani, GuideLinesSnapNothingWhenTheirSnappingIsOff) {
    P().VodiciCaryProjektu().Cary.Prichytavat = false;
    const tBod c = Tazeny(5 + 4 * Px(), 20);
    EXPECT_NEAR(c.xx, 5 + 4 * Px(), 1e-12);
}

TEST_F(Prichytavani, ANewVertexTakesTheNearerOfAnElementPointAndAGuideLine) {
    tTestLomenice* l = Lomenice({{0, 0, 0}, {2, 0, 0}}, false);
    Bod(5.2, 8, tParam::BodVlozeni);
    Vyber(l);
    // 3 pixels from the vertical guide line, far from the point: onto the line.
    Stisk(5 + 3 * Px(), 12);
    Uvolni(5 + 3 * Px(), 12);
    ASSERT_EQ(l->DejPocetBodu(0), 3);
    tBod novy = l->DejAbsBodCary(P().BodCara, P().BodBod);
    EXPECT_NEAR(novy.xx, 5, 1e-9);
    EXPECT_NEAR(novy.yy, 12, 1e-9);
    // Nearer the point than the line: the point.
    Stisk(5.2 - 2 * Px(), 8);
    Uvolni(5.2 - 2 * Px(), 8);
    ASSERT_EQ(l->DejPocetBodu(0), 4);
    novy = l->DejAbsBodCary(P().BodCara, P().BodBod);
    EXPECT_NEAR(novy.xx, 5.2, 1e-9);
    EXPECT_NEAR(novy.yy, 8, 1e-9);
}

TEST_F(Prichytavani, AMovedElementSnapsToOthersButNotToItself) {
    tTestBod* a = Bod(0, 0, tParam::BodVlozeni);
    Bod(10, 10, tParam::BodVlozeni);
    Vyber(a);
    Stisk(0, 0);
    Pohyb(10 + 3 * Px(), 10 - 2 * Px());
    EXPECT_NEAR(a->X, 10, 1e-9);
    EXPECT_NEAR(a->Y, 10, 1e-9);
    Pohyb(3, 3);
    EXPECT_NEAR(a->X, 3, 1e-9);
    Uvolni(3, 3);
}

}  // namespace
