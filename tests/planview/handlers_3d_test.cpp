// Handlers of the 3D windows on the window's parameters: dragging across
// half the paint box turns the axonometry by 234 degrees and tilts it by 90
// (clamped to 0..90); an axonometric pan moves the centre at release; the
// perspective handler turns with the left button, raises the eye with the
// right (never below 0), tilts with Ctrl+left (-90..90) and moves the
// horizon with Ctrl+right (10..90), always from the parameters at the press.
#include "planview/handlers_3d.h"
#include "view_fixture.h"

namespace {

using Obsluhy3D = tPohledTest;

TEST_F(Obsluhy3D, AxonometryTurnsAndTilts) {
    tParAxonometrie0Obj par;
    par.Otoceni = 10;
    par.SetNadhled(30);
    O().Okno.Info.NastavAxonometrii(&par);
    tOtaceniAxonometrie h(O());
    h.MouseDown(Qt::LeftButton, {}, 400, 300);
    h.MouseMove({}, 800, 150);  // half the width to the right, half the height... a quarter up
    tParAxonometrie0Obj* p = O().Okno.Info.fAxonometrie_ParAxonObj.get();
    EXPECT_DOUBLE_EQ(p->Otoceni, 10 + 234);
    EXPECT_DOUBLE_EQ(p->Nadhled(), 30 + 45);
    h.MouseMove({}, 400, 0);  // up by half the height: 30 + 90, clamped
    EXPECT_DOUBLE_EQ(p->Nadhled(), 90);
    p->RezZapnout = true;
    h.MouseUp(Qt::LeftButton, {}, 400, 0);
    EXPECT_FALSE(h.Aktivni);
    EXPECT_FALSE(p->RezZapnout);
}

TEST_F(Obsluhy3D, AxonometricPanMovesTheCentreAtRelease) {
    tParAxonometrie0Obj par;
    O().Okno.Info.NastavAxonometrii(&par);
    tPosunVykresuAxonometrie h(O());
    h.MouseDown(Qt::MiddleButton, {}, 5, 5);
    h.MouseMove({}, 8, 1);
    tParAxonometrie0Obj* p = O().Okno.Info.fAxonometrie_ParAxonObj.get();
    EXPECT_DOUBLE_EQ(p->StredX, par.StredX);
    h.MouseUp(Qt::MiddleButton, {}, 8, 1);
    EXPECT_DOUBLE_EQ(p->StredX, par.StredX - 3);
    EXPECT_DOUBLE_EQ(p->StredY, par.StredY + 4);
}

TEST_F(Obsluhy3D, PerspectiveButtonsTurnRaiseTiltAndMoveTheHorizon) {
    tParPerspektiva0Obj par;
    par.Otoceni = 350;
    par.StredZ = 2;
    O().Okno.Info.NastavPerspektivu(&par);
    tParPerspektiva0Obj* p = O().Okno.Info.fPerspektiva_ParPerspObj.get();
    const double zorny = p->ZornyUhel();

    tOtaceniPerspektiva otoc(O());
    otoc.MouseDown(Qt::LeftButton, {}, 400, 300);
    otoc.MouseMove({}, 600, 300);
    EXPECT_NEAR(p->Otoceni, std::fmod(350 + 200 * zorny / 800, 360), 1e-9);
    otoc.MouseMove({}, 600, 300.5);
    otoc.MouseMove({}, 600, 300);  // computed from the press, not accumulated
    EXPECT_NEAR(p->Otoceni, std::fmod(350 + 200 * zorny / 800, 360), 1e-9);
    otoc.MouseUp(Qt::LeftButton, {}, 600, 300);
    EXPECT_FALSE(otoc.Aktivni);

    tOtaceniPerspektiva vyska(O());
    vyska.MouseDown(Qt::RightButton, {}, 400, 300);
    vyska.MouseMove({}, 400, 0);
    EXPECT_DOUBLE_EQ(p->StredZ, 7);
    vyska.MouseMove({}, 400, 600);
    EXPECT_DOUBLE_EQ(p->StredZ, 0);  // 2 - 5, never below the ground
    vyska.MouseUp(Qt::RightButton, {}, 400, 600);

    tOtaceniPerspektiva sklon(O());
    sklon.MouseDown(Qt::LeftButton, Qt::ControlModifier, 400, 0);
    sklon.MouseMove(Qt::ControlModifier, 400, 600);  // 600 * 45 / 300 = 90 ... beyond
    EXPECT_EQ(sklon.Typ, tTypOtaceniPerspektivy::topSklonPohledu);
    EXPECT_DOUBLE_EQ(p->SklonPohledu(), 90);
    sklon.MouseUp(Qt::LeftButton, Qt::ControlModifier, 400, 600);

    tOtaceniPerspektiva horizont(O());
    horizont.MouseDown(Qt::RightButton, Qt::ControlModifier, 400, 30);
    EXPECT_DOUBLE_EQ(p->Horizont(), 10);
    horizont.MouseMove(Qt::ControlModifier, 400, 300);
    EXPECT_DOUBLE_EQ(p->Horizont(), 50);
    horizont.MouseMove(Qt::ControlModifier, 400, 599);
    EXPECT_DOUBLE_EQ(p->Horizont(), 90);
}

TEST_F(Obsluhy3D, TheWindowCommandsChooseThe3DTools) {
    tParAxonometrie0Obj par;
    O().Okno.Info.NastavAxonometrii(&par);
    O().WmCommand(1087);
    EXPECT_EQ(O().NovaObsluha, &tOtaceniAxonometrie::Vytvor);
    O().WmCommand(1084);
    EXPECT_EQ(O().NovaObsluha, &tZmenaMeritkaAxonometrie::Vytvor);
    O().WmCommand(1086);
    EXPECT_EQ(O().NovaObsluha, &tPosunVykresuAxonometrie::Vytvor);
    O().WmCommand(1093);  // a perspective tool: not in an axonometry
    EXPECT_EQ(O().NovaObsluha, &tPosunVykresuAxonometrie::Vytvor);
    NastaveniPohledu().Leve3D = 2;
    O().NovaObsluha = nullptr;
    O().KeyDown(Qt::Key_Escape, {});  // Esc takes the configured tool again
    EXPECT_EQ(O().NovaObsluha, &tPosunVykresuAxonometrie::Vytvor);
    O().Okno.Info.NastavPerspektivu(nullptr);
    O().WmCommand(1093);
    EXPECT_EQ(O().NovaObsluha, &tOtaceniPerspektiva::Vytvor);
}

}  // namespace
