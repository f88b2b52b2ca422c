// The scoped undo step: a step that is not confirmed, however its scope is
// left (early return, exception, explicit drop), leaves the elements, the
// changed flag and the history exactly as they were, and an older step
// still undoes; a confirmed step undoes and redoes its change, elements
// backed up in several calls included, each back at its place in the
// drawing order; new elements confirmed with the step go on undo and come
// back on redo; a step told not to record touches nothing; a step whose
// record was cleared away meanwhile never drops another step's record.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "command_fixture.h"
#include "core/stream.h"
#include "document/undo_step.h"

namespace {

class UndoStep : public CommandTest {
protected:
    /// The plan's elements as their record.
    QByteArray Zaznam() const {
        tMemoryStream m;
        fP.VsechnyPrvky.Put(m, true);
        return m.Data();
    }
    /// A list of the given elements (not their owner).
    std::unique_ptr<tVyber> Jen(std::initializer_list<tObjektQv*> prvky) {
        auto v = std::make_unique<tVyber>(&fP, nullptr, nullptr);
        for (tObjektQv* p : prvky) v->Add(p, false);
        return v;
    }
};

enum class tKonec { Navrat, Vyjimka, Zruseni };

}  // namespace

TEST_F(UndoStep, UnconfirmedStepLeavesProjectAndHistoryAsTheyWere) {
    for (const tKonec konec : {tKonec::Navrat, tKonec::Vyjimka, tKonec::Zruseni}) {
        SCOPED_TRACE(int(konec));
        fP.VsechnyPrvky.FreeObjectsAndClear();
        fP.UndoProjektu().VymazUndoRedo();
        tTestBod* a = Bod(1);
        tTestBod* b = Bod(2);
        // An older step that must survive the dropped one.
        fP.UndoProjektu().Backup1(fP.StavOkna(&fOkno), b);
        b->Move(7, 0);
        fP.SetZmeneno(false);
        const QByteArray pred = Zaznam();

        auto operace = [&] {
            tUndoKrok krok(fP, &fOkno);
            krok.Zaloha(*Jen({a, b}));
            EXPECT_TRUE(krok.Otevreny());
            EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 2);
            if (konec == tKonec::Vyjimka) throw std::runtime_error("dialog");
            if (konec == tKonec::Zruseni) {
                krok.Zrus();
                EXPECT_FALSE(krok.Otevreny());
            }
        };
        if (konec == tKonec::Vyjimka) EXPECT_THROW(operace(), std::runtime_error);
        else operace();

        EXPECT_EQ(Zaznam(), pred);
        EXPECT_FALSE(fP.Zmeneno());
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 1);
        Undo();  // the older step, not a leftover of the dropped one
        EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 2}));
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.AktPozice, 0);
    }
}

TEST_F(UndoStep, ConfirmedStepUndoesAndRedoesElementsBackedUpInSeveralCalls) {
    tTestBod* a = Bod(1);
    Bod(2);
    tTestBod* c = Bod(3);
    const std::vector<int32_t> ids = Ids(fP.VsechnyPrvky);
    {
        tUndoKrok krok(fP, &fOkno);
        krok.Zaloha(*Jen({c}));
        krok.Zaloha(*Jen({a}));
        a->Move(10, 0);
        c->Move(30, 0);
        krok.Potvrd();
        EXPECT_FALSE(krok.Otevreny());
    }
    ASSERT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
    Undo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Ids(fP.VsechnyPrvky), ids);
    Redo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{10, 2, 30}));
    EXPECT_EQ(Ids(fP.VsechnyPrvky), ids);
    Undo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 2, 3}));
}

TEST_F(UndoStep, NewElementsConfirmedWithTheStepGoOnUndoAndComeBackOnRedo) {
    Bod(1);
    tTestBod* b = Bod(2);
    {
        tUndoKrok krok(fP, &fOkno);
        krok.Zaloha(*Jen({b}));
        b->Move(5, 0);
        tTestBod* novy = Bod(9);
        krok.Potvrd({novy});
    }
    Undo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 2}));
    Redo();
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 5, 9}));
}

TEST_F(UndoStep, StepThatDoesNotRecordTouchesNothing) {
    tTestBod* a = Bod(1);
    tUndoKrok krok(fP, &fOkno, false);
    EXPECT_FALSE(krok.Otevreny());
    krok.Zaloha(*Jen({a}));
    krok.Potvrd();
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
}

TEST_F(UndoStep, StepWhoseRecordWasClearedNeverDropsAnotherOne) {
    tTestBod* a = Bod(1);
    {
        tUndoKrok krok(fP, &fOkno);
        fP.UndoProjektu().VymazUndoRedo();  // e.g. the project was reloaded meanwhile
        // the step's record is gone: its backups and extras go nowhere
        krok.Zaloha(*Jen({a}));
        krok.PridejDalsi([] {}, [] {});
        // a record made now may take the freed record's address; the step
        // still tells it from its own and leaves it
        fP.UndoProjektu().Backup1(fP.StavOkna(&fOkno), a);
    }
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_FALSE(fP.UndoProjektu().Zaznamy.Get(0)->DalsiZpet);
}
