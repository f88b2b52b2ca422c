// Angles by reference: without an active vertex the first selected plan
// element gives its angle and the perpendicular (nothing when its angle is
// fixed); at an active vertex the two sides give the angles, the side
// towards the vertex further left first, a single side always first, a
// closed line's first vertex taking its last vertex as the previous one;
// angles are written reduced into [0, 360) with one decimal.
#include <QFont>
#include <cmath>

#include "planview/angle_reference.h"
#include "view_fixture.h"

namespace {

using UhlyPodlePrvku = tPohledTest;

TEST_F(UhlyPodlePrvku, ARotatedElementGivesItsAngleAndThePerpendicular) {
    tTestBod* b = Bod(1, 1);
    b->Uhel = 0.3;
    Vyber(b);
    tOtaceniPodlePrvku u;
    u.ZjistiUhlyPodlePrvku(&P(), &P().Vyber);
    EXPECT_FALSE(u.PodleBodu);
    ASSERT_TRUE(u.UhlyPlatne[0] && u.UhlyPlatne[1]);
    EXPECT_DOUBLE_EQ(u.UhlyRad[0], 0.3);
    EXPECT_DOUBLE_EQ(u.UhlyRad[1], 0.3 + M_PI / 2);
    EXPECT_EQ(u.DejPopisek(), QString::fromUtf8("Podle prvku:"));

    b->fParam = tParam::PevnyUhel;
    u.ZjistiUhlyPodlePrvku(&P(), &P().Vyber);
    EXPECT_FALSE(u.UhlyPlatne[0] || u.UhlyPlatne[1]);
    fPP->Deselect(&O());
    u.ZjistiUhlyPodlePrvku(&P(), &P().Vyber);
    EXPECT_FALSE(u.UhlyPlatne[0]);
}

TEST_F(UhlyPodlePrvku, AnActiveVertexGivesItsSides) {
    tTestLomenice* l = Lomenice({{0, 0, 0}, {4, 0, 0}, {5, 3, 0}}, true);
    Vyber(l);
    P().BodPrvek = l;
    P().BodCara = 0;
    P().BodBod = 0;
    tOtaceniPodlePrvku u;
    u.ZjistiUhlyPodlePrvku(&P(), &P().Vyber);
    EXPECT_TRUE(u.PodleBodu);
    EXPECT_EQ(u.DejPopisek(), QString::fromUtf8("Podle stran prvku:"));
    ASSERT_TRUE(u.UhlyPlatne[0] && u.UhlyPlatne[1]);
    // The previous side runs to the last vertex (5, 3), the next to (4, 0),
    // which lies further left and so comes first.
    EXPECT_NEAR(u.UhlyRad[0], 0, 1e-12);
    EXPECT_NEAR(u.UhlyRad[1], std::atan2(3, 5), 1e-12);
}

TEST_F(UhlyPodlePrvku, TheFirstVertexOfAnOpenLineHasOnlyTheNextSide) {
    tTestLomenice* l = Lomenice({{0, 0, 0}, {0, 2, 0}, {3, 2, 0}}, false);
    Vyber(l);
    P().BodPrvek = l;
    P().BodCara = 0;
    P().BodBod = 0;
    tOtaceniPodlePrvku u;
    u.ZjistiUhlyPodlePrvku(&P(), &P().Vyber);
    EXPECT_TRUE(u.UhlyPlatne[0]);
    EXPECT_FALSE(u.UhlyPlatne[1]);
    EXPECT_NEAR(u.UhlyRad[0], M_PI / 2, 1e-12);
}

TEST(ObrazkyUhlu, AnglesAreReducedIntoTheCircle) {
    EXPECT_DOUBLE_EQ(UhelDoKruhu(-30), 330);
    EXPECT_DOUBLE_EQ(UhelDoKruhu(390), 30);
    EXPECT_DOUBLE_EQ(UhelDoKruhu(-90), 270);
    EXPECT_EQ(QString::asprintf("%.1f", UhelDoKruhu((2 * M_PI - 0.0001) * 180 / M_PI)), "360.0");
    QList<QImage> seznam;
    AddAngleImage(seznam, QSize(48, 48), QFont(), 0, qRgb(0, 0, 0), 3);
    PadImageList(seznam, QSize(48, 48), 3);
    ASSERT_EQ(seznam.size(), 3);
    EXPECT_EQ(seznam[0].size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(seznam[2].pixel(10, 10)), 0);  // blank pictures are transparent
    EXPECT_EQ(qAlpha(seznam[0].pixel(0, 47)), 0);   // the corner pixel is white, so transparent
}

}  // namespace
