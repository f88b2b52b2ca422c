// Interaction handlers of a plan view, driven by event records: measuring
// reports the distance and the rectangle's area (millimetres and no area on
// a print layout); zooming keeps the paint box's proportions, ignores
// rectangles narrower than 10 pixels and sets the scale truncated to
// thousandths with the rectangle's centre in the middle; panning follows
// the 50 ms timer and the release, leaving the press point under the mouse;
// rectangle selection to the right takes enclosed elements, to the left
// touched ones, and a click within the drag limit takes none. A left press
// on empty space with nothing selected starts the window's next tool.
#include <cmath>

#include "planview/interaction_handlers.h"
#include "view_fixture.h"

namespace {

using Obsluhy = tPohledTest;

TEST_F(Obsluhy, TheLeftButtonWithoutASelectionStartsTheNextTool) {
    O().NovaObsluha = &tMereniVzdalenosti::Vytvor;
    Stisk(0, 0);
    ASSERT_NE(dynamic_cast<tMereniVzdalenosti*>(O().Obsluha.get()), nullptr);
    EXPECT_TRUE(O().ObsluhaAktivni());
    Pohyb(3, 4);
    Uvolni(3, 4);
    EXPECT_FALSE(O().ObsluhaAktivni());
    EXPECT_EQ(O().Obsluha->Stav, tStavObsluhy::Hotovo);
    auto* m = static_cast<tMereniVzdalenosti*>(O().Obsluha.get());
    EXPECT_DOUBLE_EQ(m->Delka, 5);
    EXPECT_DOUBLE_EQ(m->Vymera, 12);
    QString i1, i2;
    m->DejInformace(i1, i2);
    EXPECT_TRUE(i1.startsWith("d = 5")) << i1.toStdString();
    EXPECT_TRUE(i1.endsWith(" m"));
    EXPECT_TRUE(i2.startsWith("S = 12"));
}

TEST_F(Obsluhy, MeasuringOnAPrintLayoutGivesMillimetresOnly) {
    tVyber prazdne;
    O().NastavOkno_RT(7, &prazdne);
    tMereniVzdalenosti m(O());
    m.MouseDown(Qt::LeftButton, {}, 0, 0);
    m.MouseMove({}, 30, 40);
    QString i1, i2;
    m.DejInformace(i1, i2);
    EXPECT_TRUE(i1.startsWith("d = 50")) << i1.toStdString();
    EXPECT_TRUE(i1.endsWith(" mm"));
    EXPECT_TRUE(i2.isEmpty());
}

TEST_F(Obsluhy, ZoomRectangleKeepsTheProportionsAndSetsScaleAndCentre) {
    tZmenaMeritka z(O());
    z.MouseDown(Qt::LeftButton, {}, 0, 0);
    z.MouseMove({}, 1, 4);  // mostly vertical: widened to 4 / 0.75
    EXPECT_NEAR(z.LastX, 4 / 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(z.LastY, 4);
    z.MouseMove({}, 8, -1);  // mostly horizontal: the height follows
    EXPECT_DOUBLE_EQ(z.LastX, 8);
    EXPECT_DOUBLE_EQ(z.LastY, -6);
    z.MouseUp(Qt::LeftButton, {}, 8, -1);
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, 4);
    EXPECT_DOUBLE_EQ(O().Platno.PosunY, -3);
    // 8 m over the paint box's physical width (800 / 1920 of 0.4 m).
    const double w = 800.0 / 1920 * 0.4;
    EXPECT_DOUBLE_EQ(O().Meritko(), std::trunc(8 / w * 1000) / 1000);
}

TEST_F(Obsluhy, AZoomRectangleNarrowerThanTenPixelsIsAClick) {
    tZmenaMeritka z(O());
    z.MouseDown(Qt::LeftButton, {}, 0, 0);
    z.MouseUp(Qt::LeftButton, {}, 9.4 * Px(), 0);
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    tZmenaMeritka z2(O());
    z2.MouseDown(Qt::LeftButton, {}, 0, 0);
    z2.MouseUp(Qt::LeftButton, {}, 10 * Px(), 0);
    EXPECT_LT(O().Meritko(), 100);
}

TEST_F(Obsluhy, PanFollowsTheTimerAndTheRelease) {
    O().NovaObsluha = &tPosunVykresu::Vytvor;
    Stisk(1, 1);
    Pohyb(3, 2);
    EXPECT_EQ(fUi.fCasovac, 50);
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, 0);  // nothing until the mouse rests
    O().OnTimerObsluhy();
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, -2);
    EXPECT_DOUBLE_EQ(O().Platno.PosunY, -1);
    // The press point is under the mouse again: moving on continues from it.
    Pohyb(2, 1);  // one more metre to the right and up in the new view
    Uvolni(2, 1);
    EXPECT_DOUBLE_EQ(O().Platno.PosunX, -3);
    EXPECT_DOUBLE_EQ(O().Platno.PosunY, -1);
}

TEST_F(Obsluhy, RectangleSelectionRightEnclosedLeftTouched) {
    tTestLomenice* dlouha = Lomenice({{0, 0, 0}, {4, 0, 0}}, false);
    tTestLomenice* kratka = Lomenice({{0.5, 0.5, 0}, {1.5, 0.5, 0}}, false);
    O().NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor;
    Stisk(-1, -1);
    Pohyb(2, 2);
    Uvolni(2, 2);
    EXPECT_TRUE(kratka->Sel);
    EXPECT_FALSE(dlouha->Sel);  // it reaches out of the rectangle

    fPP->Deselect(&O());
    Stisk(2, 2);
    Pohyb(-1, -1);
    Uvolni(-1, -1);
    EXPECT_TRUE(kratka->Sel);
    EXPECT_TRUE(dlouha->Sel);  // dragged to the left: touched counts
    EXPECT_EQ(P().Vyber.Count(), 2);

    fPP->Deselect(&O());
    Stisk(0, 0.5);
    Uvolni(0 + Px(), 0.5);
    EXPECT_EQ(P().Vyber.Count(), 0);
}

TEST_F(Obsluhy, TheSettingChoosesTheDefaultTool) {
    EXPECT_EQ(ObsluhaPodleNastaveni(0), &tMereniVzdalenosti::Vytvor);
    EXPECT_EQ(ObsluhaPodleNastaveni(1), &tZmenaMeritka::Vytvor);
    EXPECT_EQ(ObsluhaPodleNastaveni(2), &tPosunVykresu::Vytvor);
    EXPECT_EQ(ObsluhaPodleNastaveni(7), &tObsluhaObdelnikovyVyber::Vytvor);
}

}  // namespace
