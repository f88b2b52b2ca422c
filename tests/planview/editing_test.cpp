// The editing state machine of a plan view, driven by event records without
// a window: a right click selects (Shift adds, Ctrl steps to the next
// element under the mouse, the only selected element opens its
// properties); a left drag moves the selection only once the mouse left the
// 2-pixel drag circle, and then with one undo step and one end step; a
// selected tree grabbed beside its centre jumps under the mouse at once; a
// middle drag rotates, with Shift in 15-degree steps from the grid's
// rotation; a vertex drag records its step at the press and with Shift
// lines the vertex up with its neighbours; keys scroll and zoom; commands
// arriving during a drag or an active handler are dropped without the end
// step; a failure while closing a drag still ends the drag and the operation.
#include <cmath>

#include "document/project_settings.h"
#include "document/project_undo.h"
#include "platform/errors.h"
#include "planview/interaction_handlers.h"
#include "view_fixture.h"

namespace {

using Editace = tPohledTest;

TEST_F(Editace, RightClickSelectsShiftAddsAndEmptySpaceClears) {
    tTestBod* a = Bod(1, 1);
    tTestBod* b = Bod(3, 1);
    Stisk(1.1, 1, Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_TRUE(a->Sel);
    EXPECT_DOUBLE_EQ(P().OznacilX, 1.1);

    Stisk(3.1, 1, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(P().Vyber.Count(), 2);
    EXPECT_TRUE(b->Sel);

    Stisk(3.1, 1, Qt::RightButton);  // without Shift: the selection becomes this one
    EXPECT_EQ(P().Vyber.Count(), 1);
    EXPECT_FALSE(a->Sel);

    Stisk(20, 20, Qt::RightButton);
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_FALSE(b->Sel);
}

TEST_F(Editace, RightClickOnTheOnlySelectedElementOpensItsPropertiesAndCtrlStepsToTheNext) {
    tTestBod* a = Bod(1, 1);
    tTestBod* b = Bod(1.2, 1);
    Stisk(1.05, 1, Qt::RightButton);
    ASSERT_TRUE(a->Sel);

    // The properties command opens the dialog of the element's kind for the selection.
    iOknoProjektu* okno = nullptr;
    std::vector<tObjektQv*> upravovane;
    FakePrikazy().Skript.DialogPrvku = [&](tProjekt&, iOknoProjektu* o, uint16_t, tPrvky& v) {
        okno = o;
        upravovane.assign(v.begin(), v.end());
        return 0;
    };
    Stisk(1.05, 1, Qt::RightButton);
    EXPECT_EQ(okno, static_cast<iOknoProjektu*>(&O()));
    EXPECT_EQ(upravovane, std::vector<tObjektQv*>{a});
    EXPECT_TRUE(a->Sel);

    Stisk(1.05, 1, Qt::RightButton, Qt::ControlModifier);
    EXPECT_FALSE(a->Sel);
    EXPECT_TRUE(b->Sel);
}

TEST_F(Editace, MoveStartsOnlyBeyondTheTwoPixelLimitWithOneUndoStep) {
    tTestBod* a = Bod(2, 2, 0);  // no insertion point: grabbed where pressed
    Vyber(a);
    const int32_t operace = P().CisloPosledniOperace;
    Stisk(2.5, 2);
    Pohyb(2.5 + 1.5 * Px(), 2);
    EXPECT_DOUBLE_EQ(a->X, 2);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);

    Pohyb(2.5 + 3 * Px(), 2);
    EXPECT_NEAR(a->X, 2 + 3 * Px(), 1e-9);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    Pohyb(3.5, 3);
    Uvolni(3.5, 3);
    EXPECT_NEAR(a->X, 3, 1e-9);
    EXPECT_NEAR(a->Y, 3, 1e-9);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_EQ(P().CisloPosledniOperace, operace + 1);
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_FALSE(Tazeni().Probiha());

    fPP->Undo(O());
    EXPECT_DOUBLE_EQ(P().VsechnyPrvky[0]->GetX(), 2);
}

/// An element that fails when told that it was moved.
class tVadnyBod : public tTestBod {
public:
    using tTestBod::tTestBod;
    void Changed(tTypZmeny t, double dx, double dy) override {
        tTestBod::Changed(t, dx, dy);
        if (t == tTypZmeny::chPresun) RaiseError("vadný");
    }
};

TEST_F(Editace, AFailureWhileClosingAMoveStillEndsTheDragAndTheOperation) {
    auto* b = new tVadnyBod(&P());
    b->fParam = 0;
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, b, true, ok);
    Vyber(b);
    const int32_t operace = P().CisloPosledniOperace;
    Stisk(0, 0);
    Pohyb(1, 1);
    EXPECT_THROW(Uvolni(1, 1), tQuvError);
    EXPECT_FALSE(Tazeni().Probiha());
    EXPECT_EQ(P().CisloPosledniOperace, operace + 1);
    EXPECT_TRUE(P().Zmeneno());
}

TEST_F(Editace, AClickWithoutTravelChangesNothing) {
    tTestBod* a = Bod(2, 2, 0);
    Vyber(a);
    P().SetZmeneno(false);
    Stisk(2.5, 2);
    Uvolni(2.5, 2);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_FALSE(Tazeni().Probiha());
}

TEST_F(Editace, ATreeGrabbedBesideItsCentreJumpsUnderTheMouse) {
    tTestBod* strom = Bod(5, 5);
    Vyber(strom);
    Stisk(5 + 10 * Px(), 5);
    EXPECT_NEAR(strom->X, 5 + 10 * Px(), 1e-9);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    Uvolni(5 + 10 * Px(), 5);
}

TEST_F(Editace, ALeftDragFarFromTheSelectionStillMovesIt) {
    tTestBod* a = Bod(0, 0, 0);
    Vyber(a);
    Stisk(6, 4);
    Pohyb(7, 5);
    Uvolni(7, 5);
    EXPECT_NEAR(a->X, 1, 1e-9);
    EXPECT_NEAR(a->Y, 1, 1e-9);
}

struct tOtoceni {
    double StupnuMysi;   ///< direction of the mouse from the centre, 0 towards +y, anticlockwise
    bool Shift;
    bool Rastr;          ///< grid shown with 5 degrees of rotation
    double Ocekavano;    ///< the element's angle afterwards, degrees
};

class Otaceni : public tPohledTest, public ::testing::WithParamInterface<tOtoceni> {};

TEST_P(Otaceni, MiddleDragRotatesAndShiftSnapsToFifteenDegreeSteps) {
    const tOtoceni c = GetParam();
    if (c.Rastr) {
        P().Rastr.Zobr = 1;
        P().Rastr.Velikost = 1;
        P().Rastr.OtoceniStupne = 5;
    }
    tTestBod* a = Bod(0, 0);
    Vyber(a);
    Stisk(0, 2, Qt::MiddleButton);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);  // the rotation records its step at the press
    const double u = c.StupnuMysi * M_PI / 180;
    const Qt::KeyboardModifiers m = c.Shift ? Qt::ShiftModifier : Qt::NoModifier;
    Pohyb(-2 * std::sin(u), 2 * std::cos(u), Qt::MiddleButton, m);
    Uvolni(-2 * std::sin(u), 2 * std::cos(u), Qt::MiddleButton, {}, m);
    EXPECT_NEAR(a->Uhel * 180 / M_PI, c.Ocekavano, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kroky, Otaceni,
                         ::testing::Values(tOtoceni{28, false, false, 28}, tOtoceni{28, true, false, 30},
                                           tOtoceni{37, true, false, 30}, tOtoceni{28, true, true, 35},
                                           tOtoceni{19, true, true, 20}));

TEST_F(Editace, ARightPressDuringAMoveTurnsItIntoARotation) {
    tTestBod* a = Bod(0, 0);
    Vyber(a);
    Stisk(0, 0);
    Stisk(0, 0, Qt::RightButton);
    EXPECT_EQ(Tazeni().Tahne, tTypTazeni::taOtaci);
    Pohyb(-2, 0, Qt::LeftButton | Qt::RightButton);
    Uvolni(-2, 0, Qt::LeftButton, Qt::RightButton);  // the right button is still held
    EXPECT_TRUE(Tazeni().Probiha());
    Uvolni(-2, 0, Qt::RightButton);
    EXPECT_FALSE(Tazeni().Probiha());
    EXPECT_NEAR(a->Uhel, M_PI / 2, 1e-9);
}

TEST_F(Editace, VertexDragRecordsAtThePressAndShiftLinesItUpWithTheNeighbours) {
    tTestLomenice* l = Lomenice({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, true);
    Vyber(l);
    Stisk(4.05, 3);
    ASSERT_EQ(Tazeni().Tahne, tTypTazeni::taTahneBod);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_EQ(P().BodPrvek, l);

    // Near the corner of both neighbours: the corner.
    Pohyb(4.1, 3.05, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.xx, 4, 1e-9);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.yy, 3, 1e-9);
    // Farther away: in line with the neighbour of the nearer axis.
    Pohyb(5, 3.1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.xx, 5, 1e-9);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.yy, 3, 1e-9);
    // Without Shift the vertex follows the mouse.
    Pohyb(5.2, 3.3);
    Uvolni(5.2, 3.3);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.xx, 5.2, 1e-9);
    EXPECT_NEAR(l->DejBodCary(0, 2).v.yy, 3.3, 1e-9);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
}

TEST_F(Editace, APressBesideAPolylineAddsAVertex) {
    tTestLomenice* l = Lomenice({{0, 0, 0}, {4, 0, 0}}, false);
    Vyber(l);
    int16_t cara;
    int32_t bod;
    tObjektQv* prvek;
    EXPECT_EQ(O().DejTypAkce({}, 8, 8, cara, bod, prvek), tTypAkce::aBodNovy);
    EXPECT_EQ(O().DejTypAkce({}, 4.01, 0, cara, bod, prvek), tTypAkce::aBodPresun);
    EXPECT_EQ(O().DejTypAkce({}, 2, 0.01, cara, bod, prvek), tTypAkce::aPresun);
}

TEST_F(Editace, ArrowKeysScrollByTheSmallStepAndShiftByATenth) {
    const double krok = O().Horiz.MalaZmena / 100.0;
    ASSERT_GT(krok, 0);
    EXPECT_TRUE(O().KeyDown(Qt::Key_Right, {}));
    EXPECT_NEAR(O().Platno.PosunX, krok, 1e-9);
    EXPECT_TRUE(O().KeyDown(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_NEAR(O().Platno.PosunX, krok - (O().Horiz.MalaZmena / 10) / 100.0, 1e-9);
    EXPECT_TRUE(O().KeyDown(Qt::Key_Up, {}));
    EXPECT_NEAR(O().Platno.PosunY, O().Vert.MalaZmena / 100.0, 1e-9);  // up shows more of +y
    EXPECT_TRUE(O().KeyDown(Qt::Key_Home, {}));
    EXPECT_DOUBLE_EQ(O().Meritko(), 50);
    EXPECT_TRUE(O().KeyDown(Qt::Key_End, {}));
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    EXPECT_FALSE(O().KeyDown(Qt::Key_Left, Qt::ControlModifier));
}

TEST_F(Editace, CommandsArrivingDuringADragOrAnActiveHandlerAreDropped) {
    tTestBod* a = Bod(2, 2, 0);
    Vyber(a);
    Stisk(2.5, 2);
    Pohyb(3, 2);
    const int32_t operace = P().CisloPosledniOperace;
    O().WmCommand(1004);
    O().WmCommand(1027);
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    EXPECT_TRUE(a->Sel);
    EXPECT_EQ(P().CisloPosledniOperace, operace);
    Uvolni(3, 2);

    fPP->Deselect(&O());
    O().NovaObsluha = &tZmenaMeritka::Vytvor;
    Stisk(1, 1);
    ASSERT_TRUE(O().ObsluhaAktivni());
    const int32_t operace2 = P().CisloPosledniOperace;
    O().WmCommand(1004);
    O().Kolecko(120, 400, 300, {});
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    EXPECT_EQ(P().CisloPosledniOperace, operace2);
    Uvolni(1, 1);
    O().WmCommand(1004);
    EXPECT_DOUBLE_EQ(O().Meritko(), 150);
    EXPECT_EQ(P().CisloPosledniOperace, operace2 + 1);
}

TEST_F(Editace, ForcedActionKeysAndEscapeClearsTheSelection) {
    tTestBod* a = Bod(2, 2);
    Vyber(a);
    EXPECT_TRUE(O().KeyPress(QChar('p'), {}));
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aPresun);
    EXPECT_TRUE(O().KeyDown(Qt::Key_Escape, {}));
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aNic);
}

}  // namespace
