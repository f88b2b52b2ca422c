// Undo and redo of a project: one exchange serves both; an undone or redone
// step puts every element back at its place in the drawing order (a moved
// element does not jump to the top of the drawing); deleted elements come
// back with their ids and are selected; an inserted element goes and comes
// back; at most 50 steps are kept and a new step drops the redo tail; a step
// of another window is refused with its message and keeps the position;
// nothing to undo only beeps.
#include <gtest/gtest.h>

#include "document/project.h"
#include "document/project_services.h"
#include "document/project_undo.h"
#include "plantdb/project_plant_services.h"
#include "platform/errors.h"
#include "support/fake_user_interaction.h"
#include "support/test_elements.h"
#include "support/fake_project_services.h"

namespace {

// Puts three elements with x values 1, 2 and 3 into a project, so that a single vector comparison
// shows both where they lie and in which order they are drawn. The cases that change something
// record a step first, edit the element or the list directly, then run Undo and Redo with a window
// state and compare x values, ids, selection and step position. The fakes are reached through
// global accessors, so SetUp and TearDown bracket every test with installing and removing them.
class ProjectUndo : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        // Clears what earlier tests left behind, since later checks compare exact numbers of beeps
        // and the exact list of warnings.
        FakeUser().Reset();
        for (double x : {1.0, 2.0, 3.0}) {
            auto* b = new tTestBod(&fP);
            b->X = x;
            bool ok = false;
            fP.PridejPrvek(&fP.VsechnyPrvky, b, true, ok);
        }
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }

    /// The x of the elements in drawing order, and their ids.
    std::vector<double> Xs() const {
        std::vector<double> r;
        for (const tObjektQv* p : fP.VsechnyPrvky) r.push_back(p->GetX());
        return r;
    }
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> r;
        for (const tObjektQv* p : fP.VsechnyPrvky) r.push_back(p->IdPrvku());
        return r;
    }

    // Declared before fP, so it is constructed before the project and destroyed after it.
    tTestElementTypes fTypy;
    tProjekt fP;
};

}  // namespace

TEST_F(ProjectUndo, MovedElementReturnsToItsPlaceInTheDrawingOrder) {
    tObjektQv* b = fP.VsechnyPrvky[1];
    const std::vector<int32_t> ids = Ids();
    // The step holds the state found at this call, x = 2, so it must be taken before Move; taken
    // afterwards, it would hold 20 and Undo would change nothing.
    fP.UndoProjektu().Backup1(fP.StavPudorysu(), b);
    // Move takes the new position, not an offset: x goes from 2 to 20, not to 22.
    b->Move(20, 0);
    ASSERT_EQ(Xs(), (std::vector<double>{1, 20, 3}));

    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Ids(), ids);
    ASSERT_EQ(fP.Vyber.Count(), 1);
    EXPECT_EQ(fP.Vyber[0], fP.VsechnyPrvky[1]);
    // AktPozice counts the steps currently applied: 1 after the backup, 0 once undone, 1 again
    // after Redo.
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 0);
    EXPECT_EQ(fP.VsechnyPrvky.NajdiPrvek(ids[1]), fP.VsechnyPrvky[1]);  // the id index follows

    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 20, 3}));
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 1);
}

TEST_F(ProjectUndo, DeletedElementsComeBackWithTheirIdsAtTheirPlaces) {
    const std::vector<int32_t> ids = Ids();
    tVyber smazat(&fP, nullptr, nullptr);
    smazat.Add(fP.VsechnyPrvky[0], false);
    smazat.Add(fP.VsechnyPrvky[2], false);
    // Recorded while both elements are still in the list, because their places, first and third,
    // can no longer be read from it after the removal.
    fP.UndoProjektu().Backup(fP.StavPudorysu(), &smazat, nullptr, false);
    fP.VsechnyPrvky.RemoveItemsInList(&smazat);
    // Frees the objects only after the list has let go of them. The step therefore cannot rely on
    // these pointers: Undo has to supply the elements from what it stored itself.
    smazat.FreeObjectsAndClear();
    ASSERT_EQ(Xs(), (std::vector<double>{2}));

    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(fP.Vyber.Count(), 2);

    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{2}));
    // A second Undo after the Redo shows that the exchange leaves the step usable in both
    // directions, not just for one round.
    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
}

TEST_F(ProjectUndo, InsertedElementGoesAndComesBack) {
    // An insertion has nothing to store beforehand, so the step starts without elements;
    // BACKUP_DOPLNJEDEN adds the new one once it is in the list.
    fP.UndoProjektu().Backup(fP.StavPudorysu(), nullptr, nullptr, false);
    auto* d = new tTestBod(&fP);
    d->X = 4;
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, d, true, ok);
    fP.UndoProjektu().BACKUP_DOPLNJEDEN(d);

    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
    // This Undo only takes an element away and brings none back, so nothing is left selected.
    EXPECT_EQ(fP.Vyber.Count(), 0);
    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(ProjectUndo, TwoStepsUndoneAndRedoneInTurnKeepTheOrder) {
    tObjektQv* a = fP.VsechnyPrvky[0];
    fP.UndoProjektu().Backup1(fP.StavPudorysu(), a);
    a->Move(10, 0);
    tObjektQv* c = fP.VsechnyPrvky[2];
    fP.UndoProjektu().Backup1(fP.StavPudorysu(), c);
    c->Move(30, 0);
    // Steps are undone last first: c returns from 30 to 3, then a from 10 to 1. Redo runs the
    // other way, a before c.
    fP.UndoProjektu().Undo(fP.StavPudorysu());
    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 3}));
    fP.UndoProjektu().Redo(fP.StavPudorysu());
    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(Xs(), (std::vector<double>{10, 2, 30}));
}

TEST_F(ProjectUndo, AtMostFiftyStepsAndANewStepDropsTheRedoTail) {
    tObjektQv* a = fP.VsechnyPrvky[0];
    for (int i = 0; i < 55; ++i) {
        fP.UndoProjektu().Backup1(fP.StavPudorysu(), a);
        a->Move(100 + i, 0);
    }
    // The 55 backups exceed the limit by five, so the steps of i = 0 to 4 are dropped and the
    // position stays at the end, 50.
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 50);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 50);
    // The oldest step kept is that of i = 5, recorded when x was 104 from the move of i = 4. Fifty
    // undos reach it without a beep; one more finds nothing.
    for (int i = 0; i < 50; ++i) fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_DOUBLE_EQ(fP.VsechnyPrvky[0]->GetX(), 104);  // the five oldest steps are gone
    EXPECT_EQ(FakeUser().fBeeps, 0);
    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(FakeUser().fBeeps, 1);

    fP.UndoProjektu().Redo(fP.StavPudorysu());
    // After one Redo the position is 1. The new step goes in there and replaces the 49 steps that
    // could still be redone, which leaves two.
    fP.UndoProjektu().Backup1(fP.StavPudorysu(), fP.VsechnyPrvky[0]);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 2);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 2);
    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(FakeUser().fBeeps, 2);
}

TEST_F(ProjectUndo, CancelledStepIsRemoved) {
    fP.UndoProjektu().Backup(fP.StavPudorysu(), nullptr, nullptr, false);
    // Takes back the step just recorded, count and position alike, as for a command given up
    // before it changed anything.
    fP.UndoProjektu().BACKUP_CANCEL();
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 0);
}

TEST_F(ProjectUndo, StepOfAnotherWindowIsRefused) {
    fP.UndoProjektu().Backup1(fP.StavPudorysu(), fP.VsechnyPrvky[0]);
    fP.VsechnyPrvky[0]->Move(9, 0);
    tStavOknaUndo teren;
    teren.Info.NastavTeren(5);
    // This state differs from the recorded one in both its window kind and its element list,
    // terrain 5 instead of the plan.
    teren.Prvky = &fP.Teren;
    EXPECT_THROW(fP.UndoProjektu().Undo(teren), tAbort);
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QStringLiteral("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně "
                                         "(půdorys). Prosím přepněte se nejprve do tohoto okna.")});
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 1);
    // The refusal comes before any exchange: the element keeps its moved x of 9 and the step can
    // still be undone from the plan.
    EXPECT_DOUBLE_EQ(fP.VsechnyPrvky[0]->GetX(), 9);
}

TEST_F(ProjectUndo, WindowKindsInWords) {
    tStavOknaUndo s;
    s.Info.NastavRozvrzeniTisku(3);
    EXPECT_EQ(s.DejTypOknaSlovne(), QStringLiteral("rozvržení"));
    s.NazevZobrazeneho = QStringLiteral("A3");
    EXPECT_EQ(s.DejTypOknaSlovne(), QStringLiteral("rozvržení A3"));
    tStavOknaUndo jiny;
    jiny.Info.NastavRozvrzeniTisku(4);
    EXPECT_FALSE(s.JeStejne(jiny));
    jiny.Info.NastavRozvrzeniTisku(3);
    // Kind and number decide, 3 against 3; the name A3 is set only on s and does not make the two
    // differ.
    EXPECT_TRUE(s.JeStejne(jiny));
}
