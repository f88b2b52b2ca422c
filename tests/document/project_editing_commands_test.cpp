// Geometric editing commands: every command that changes elements is one
// undo step, which undo and redo exchange byte for byte, and marks the
// project modified; a command whose precondition fails or whose dialog is
// cancelled records nothing; the split leaves the split vertex in neither
// part; hatching angles wrap into 0..360; alignment moves by the edge
// difference and still tells every element; bringing to the front keeps
// the selection order; moving with terrains moves every terrain.
#include "command_fixture.h"

#include <functional>

#include "core/stream.h"
#include "document/commands/selection_property_dialogs.h"
#include "document/commands/transform_dialogs.h"
#include "document/project_undo.h"
#include "test_area_element.h"

namespace {

class ProjectEditing : public CommandTest {
protected:
    // Each dialog is answered by a script that accepts at once, so a command runs to its end
    // without a user. A test that needs another answer replaces the script or changes the member
    // it reads.
    void SetUp() override {
        CommandTest::SetUp();
        auto& sl = FakePrikazy().Skript;
        // The script reads fProcent at the moment of the call, through the captured this, so a
        // test may change the percentage after SetUp. The comma expression assigns it and then
        // returns true, which stands for OK.
        sl.ZmenaVelikosti = [this](double& p) { return (p = fProcent), true; };
        sl.ZmenaVelikostiPrvku = [](tProjekt&, const tPrvky&, tZmenaVelikostiPrvkuHodnoty& h) {
            return (h.Koeficient = 2), true;
        };
        sl.PosunPrvku = [this](tProjekt&, const tPrvky&, tPosunPrvkuHodnoty& h) {
            h = fPosun;
            return true;
        };
        sl.OtoceniPrvku = [](tProjekt&, const tPrvky&, tOtoceniPrvkuHodnoty& h) {
            return (h.UhelStupnu = 90), true;
        };
        // Both the closed and the open vertex list are filled, so the answer serves a closed line
        // as well as an open one.
        sl.PravidelnyTvar = [](tPravidelnyTvarHodnoty& h) {
            h.UzavrenyNoveVrcholy = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
            h.OtevrenyNoveVrcholy = {{0, 0, 0}, {2, 0, 0}};
            h.Otoceni = 90;
            return true;
        };
    }

    /// A hatched open polyline of n vertices (0,0), (1,0) … with both vertex kinds allowed.
    tTestPlocha* Plocha(int n, int32_t typ = tTypCaryLomenice::Editovatelna | tTypCaryLomenice::OstreVrcholy |
                                          tTypCaryLomenice::ObloukoveVrcholy) {
        auto* l = new tTestPlocha(&fP);
        std::vector<tVrchol> v;
        // x equals the vertex index while y alternates between 0 and 1. A test can therefore tell
        // from x alone which original vertex it is looking at, even after a split or a reversal.
        for (int i = 0; i < n; ++i) v.push_back({double(i), double(i % 2), 0});
        l->VytvorCaru(n, v.data(), typ);
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
        // Adding the element is only preparation; the flag is cleared so that a later Zmeneno()
        // reports what the tested command did.
        fP.SetZmeneno(false);
        return l;
    }
    // Writes the whole element list to memory, so two states can be compared as bytes. A
    // difference shows only in what the elements' Put writes; selection and active vertex are
    // checked separately where they matter.
    QByteArray Zaznam() const {
        tMemoryStream m;
        fP.VsechnyPrvky.Put(m, true);
        return m.Data();
    }

    tTestPlochaTyp fTyp;
    // Must differ from 100, because a resize to 100 % changes nothing and records no undo step.
    double fProcent = 150;
    tPosunPrvkuHodnoty fPosun{1, 2, false, false};
};

}  // namespace

TEST_F(ProjectEditing, EveryCommandIsOneUndoStepThatUndoAndRedoExchange) {
    struct tPripad {
        const char* nazev;
        std::function<void(tProjekt&, iOknoProjektu*)> prikaz;
    };
    // The commands share one starting state, so it has to satisfy all of them: an active vertex
    // that can be split off, a hatched line to turn, and two selected elements with different left
    // edges. A command added here must change that state, or the check for a difference fails.
    const std::vector<tPripad> pripady = {
        {"ZmenBod", [](tProjekt& p, iOknoProjektu* o) { p.ZmenBod(o, 1); }},
        {"ZmenBody", [](tProjekt& p, iOknoProjektu* o) { p.ZmenBody(o, 1); }},
        {"VYMAZBOD", [](tProjekt& p, iOknoProjektu* o) { p.VYMAZBOD(o); }},
        {"RozdeleniPrvku", [](tProjekt& p, iOknoProjektu* o) { p.RozdeleniPrvku(o); }},
        {"PretoceniPrvku", [](tProjekt& p, iOknoProjektu* o) { p.PretoceniPrvku(o); }},
        {"PreklopitVodorovne", [](tProjekt& p, iOknoProjektu* o) { p.PreklopitVodorovne(o); }},
        {"PreklopitSvisle", [](tProjekt& p, iOknoProjektu* o) { p.PreklopitSvisle(o); }},
        {"ZmenVelikostPrvku", [](tProjekt& p, iOknoProjektu* o) { ZmenVelikostPrvku(p, o); }},
        {"ZmenaVelikostiPrvku", [](tProjekt& p, iOknoProjektu* o) { ZmenaVelikostiPrvku(p, o); }},
        {"PosunPrvku", [](tProjekt& p, iOknoProjektu* o) { PosunPrvku(p, o); }},
        {"OtoceniPrvku", [](tProjekt& p, iOknoProjektu* o) { OtoceniPrvku(p, o); }},
        {"OtocSrafy", [](tProjekt& p, iOknoProjektu* o) { p.OtocSrafy(o, 20); }},
        {"MnohoUhelnik", [](tProjekt& p, iOknoProjektu* o) { MnohoUhelnik(p, o); }},
        {"ZarovnaniPrvkuNavzajem", [](tProjekt& p, iOknoProjektu* o) { p.ZarovnaniPrvkuNavzajem(o, 0); }},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The selection is dropped before the elements are freed, otherwise it would still refer
        // to deleted objects. Clearing the undo list makes the later count of 1 belong to this
        // command alone.
        fP.Deselect(&fOkno);
        fP.UndoProjektu().VymazUndoRedo();
        fP.VsechnyPrvky.FreeObjectsAndClear();
        tTestPlocha* l = Plocha(6);
        // The line covers x from 0 to 5 and the point lies at 7, so aligning left has a real
        // difference to remove.
        tTestBod* b = Bod(7, 3);
        Vyber({l, b});
        // Vertex 2 of 6 leaves two vertices before it and three after it, enough for both parts of
        // a split.
        l->AktivujBod(0, 2, fOkno.ZaznamOkna(), true);
        // Taken after selecting and activating, so undo is compared with exactly the state the
        // command started from.
        const QByteArray predtim = Zaznam();

        c.prikaz(fP, &fOkno);
        const QByteArray potom = Zaznam();
        // Without this check a command that did nothing would pass the two byte comparisons after
        // undo and redo.
        EXPECT_NE(potom, predtim);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
        EXPECT_TRUE(fP.Zmeneno());
        EXPECT_GT(fOkno.fPrekresleni, 0);

        Undo();
        EXPECT_EQ(Zaznam(), predtim);
        Redo();
        EXPECT_EQ(Zaznam(), potom);
    }
}

TEST_F(ProjectEditing, CommandsWithoutTheirPreconditionRecordNothing) {
    tTestPlocha* l = Plocha(6);
    struct tPripad {
        const char* nazev;
        std::function<void()> prikaz;
        const char* varovani;
    };
    // The order of the cases matters. Nothing is selected until the resize case calls Vyber, so
    // flip, move and align must stay before it. The cancelled shape comes last because it removes
    // its script and needs the selection made by the resize: only the missing answer stops it.
    const std::vector<tPripad> pripady = {
        {"split at 1", [&] { l->AktivujBod(0, 1, fOkno.ZaznamOkna(), true), fP.RozdeleniPrvku(&fOkno); }, nullptr},
        {"split at 4", [&] { l->AktivujBod(0, 4, fOkno.ZaznamOkna(), true), fP.RozdeleniPrvku(&fOkno); }, nullptr},
        {"flip", [&] { fP.PreklopitVodorovne(&fOkno); }, nullptr},
        {"move", [&] { PosunPrvku(fP, &fOkno); }, "Nejsou vybrané žádné prvky."},
        {"align", [&] { fP.ZarovnaniPrvkuNavzajem(&fOkno, 0); }, "Nejsou vybrané alespoň 2 prvky."},
        {"resize 100 %", [&] { Vyber({l}), fProcent = 100, ZmenVelikostPrvku(fP, &fOkno); }, nullptr},
        {"cancelled shape", [&] {
             FakePrikazy().Skript.PravidelnyTvar = nullptr;
             MnohoUhelnik(fP, &fOkno);
         }, nullptr},
    };
    const QByteArray predtim = Zaznam();
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Clears the warnings of the previous case, as the list is compared whole below. A null
        // varovani means that the command must stay silent.
        FakeUser().Reset();
        c.prikaz();
        EXPECT_EQ(Zaznam(), predtim);
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
        EXPECT_EQ(FakeUser().fWarnings, c.varovani ? QStringList{QString::fromUtf8(c.varovani)} : QStringList{});
    }
}

TEST_F(ProjectEditing, SplitLeavesTheSplitVertexInNeitherPart) {
    tTestPlocha* l = Plocha(6);
    l->AktivujBod(0, 2, fOkno.ZaznamOkna(), true);
    fP.RozdeleniPrvku(&fOkno);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 2);
    auto* druhy = dynamic_cast<tTestPlocha*>(fP.VsechnyPrvky[1]);
    ASSERT_NE(druhy, nullptr);
    // Six vertices become 2 + 3: x = 0, 1 stay in the old element, x = 3, 4, 5 go to the new one,
    // and x = 2 disappears.
    ASSERT_EQ(l->DejPocetBodu(0), 2);
    ASSERT_EQ(druhy->DejPocetBodu(0), 3);
    EXPECT_EQ(l->DejBodCary(0, 1).v.xx, 1);
    EXPECT_EQ(druhy->DejBodCary(0, 0).v.xx, 3);
    EXPECT_EQ(druhy->DejBodCary(0, 2).v.xx, 5);
    EXPECT_NE(druhy->IdPrvku(), l->IdPrvku());
    EXPECT_EQ(fP.BodPrvek, nullptr);
    Undo();
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 1);
    // Read through the list and not through l, since undo may have put another object in its
    // place.
    EXPECT_EQ(fP.VsechnyPrvky[0]->DejPocetBodu(0), 6);
}

TEST_F(ProjectEditing, HatchingAnglesWrapIntoTheCircle) {
    struct tPripad {
        double uhel, zmena, vysledek;
    };
    // Traced: 350 + 20 = 370 gives 10, 350 - 400 = -50 gives 310, and 10 - 10 gives 0 and not 360.
    for (const tPripad c : {tPripad{350, 20, 10}, tPripad{350, -400, 310}, tPripad{10, -10, 0}}) {
        tTestPlocha* l = Plocha(3);
        l->fSrafy.UhelSrafDeg = c.uhel;
        // Each round adds another line to the project; deselecting first keeps the turn to the new
        // one.
        fP.Deselect(&fOkno);
        Vyber({l});
        fP.OtocSrafy(&fOkno, c.zmena);
        EXPECT_NEAR(l->fSrafy.UhelSrafDeg, c.vysledek, 1e-9) << c.uhel << " " << c.zmena;
    }
    // Not in 3D windows.
    tTestOkno okno3d(&fP.VsechnyPrvky, tTypOkna::toPerspektiva);
    // The turns above have left their own steps, so the count is compared with its value before
    // the call and not with zero.
    const int kroky = fP.UndoProjektu().Zaznamy.Count();
    fP.OtocSrafy(&okno3d, 20);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), kroky);
}

TEST_F(ProjectEditing, AlignLeftMovesByTheEdgeDifference) {
    tTestBod* a = Bod(0, 0);
    tTestBod* b = Bod(3, 1);
    tTestBod* c = Bod(5, 2);
    tTestBod* d = Bod(1e-7, 3);
    Vyber({a, b, c, d});
    fP.ZarovnaniPrvkuNavzajem(&fOkno, 0);
    // The leftmost edge is at 0, so b moves by -3 and c by -5. The point at 1e-7 stays where it
    // is: so small a difference is not worth a move.
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{0, 0, 0, 1e-7}));
    EXPECT_EQ(b->Y, 1);

    fP.ZarovnaniPrvkuNavzajem(&fOkno, 4);  // align down
    EXPECT_EQ(c->Y, 0);
}

TEST_F(ProjectEditing, BringingToTheFrontKeepsTheSelectionOrder) {
    tTestBod* a = Bod(1);
    Bod(2);
    tTestBod* c = Bod(3);
    Bod(4);
    Vyber({c, a});
    fP.PrenestDoPopredi(&fOkno);
    // The front is the end of the list. Points 3 and 1 go there in the order they were selected,
    // and 2 and 4 keep theirs.
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{2, 4, 3, 1}));
    EXPECT_TRUE(fP.Zmeneno());  // the order is stored: it must not be lost
    fP.PrenestDoPozadi(&fOkno);
    // Sending to the back gives 1, 3 at the start: the result of putting 3 first and then 1 before
    // it, so the selection order comes out reversed.
    EXPECT_EQ(Xs(fP.VsechnyPrvky), (std::vector<double>{1, 3, 2, 4}));
}

TEST_F(ProjectEditing, MovingWithTerrainsMovesEveryTerrain) {
    tTestBod* a = Bod(1);
    auto* t1 = new tTestBod(&fP);
    auto* t2 = new tTestBod(&fP);
    fP.Teren.Add(t1, true);
    fP.Teren.Add(t2, true);
    std::vector<tObjektQv*> posunute;
    FakePrikazy().Skript.PosunCelyTeren0 = [&](tObjektQv* t, double dx, double dy) {
        posunute.push_back(t);
        EXPECT_EQ(dx, 1);
        EXPECT_EQ(dy, 2);
    };
    fPosun.PosunoutTeren = true;
    Vyber({a});
    PosunPrvku(fP, &fOkno);
    // Comparing the whole vector checks that each terrain is moved once and in list order.
    EXPECT_EQ(posunute, (std::vector<tObjektQv*>{t1, t2}));
    EXPECT_EQ(a->X, 2);
    EXPECT_EQ(a->Y, 2);
    EXPECT_EQ(fOkno.fOd, tCastiObrazu::coPozadi);
}

TEST_F(ProjectEditing, PropertyDialogStepIsCompletedOnOkAndDroppedOtherwise) {
    tTestBod* a = Bod(1);
    Vyber({a});
    // Chooses how the dialog ends: 0 cancels, 1 moves the element and confirms, 2 throws. The
    // script holds it by reference, so each run below sees the current value.
    int odpoved = 0;
    FakePrikazy().Skript.DialogPrvku = [&](tProjekt&, iOknoProjektu*, uint16_t, tPrvky& prvky) {
        if (odpoved == 2) throw std::runtime_error("dialog");
        if (odpoved == 1) prvky[0]->Move(5, 5);
        return odpoved;
    };
    SpustDialogPrvku(fP, &fOkno, kKodTestBod, fP.Vyber);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    odpoved = 2;
    EXPECT_THROW(SpustDialogPrvku(fP, &fOkno, kKodTestBod, fP.Vyber), std::runtime_error);
    // The exception reaches the caller, yet no half-finished step may stay behind in the undo
    // list.
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    odpoved = 1;
    SpustDialogPrvku(fP, &fOkno, kKodTestBod, fP.Vyber);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_TRUE(fP.Zmeneno());
    Undo();
    EXPECT_EQ(fP.VsechnyPrvky[0]->GetX(), 1);
}

TEST_F(ProjectEditing, ReversingKeepsTheActiveVertexOnItsPointAndSparesDirectedLines) {
    tTestPlocha* l = Plocha(5);
    const tVrchol drzi[2] = {{0, 0, 0}, {9, 9, 0}};
    // Adds a second line to the same element, which gets index 1; the line from Plocha stays at
    // index 0.
    l->VytvorCaru(2, drzi, tTypCaryLomenice::DrziSmer);
    Vyber({l});
    l->AktivujBod(0, 1, fOkno.ZaznamOkna(), true);
    fP.PretoceniPrvku(&fOkno);
    EXPECT_EQ(l->DejBodCary(0, 0).v.xx, 4);
    EXPECT_EQ(l->DejBodCary(0, 4).v.xx, 0);
    EXPECT_EQ(l->DejBodCary(1, 0).v.xx, 0);  // keeps its direction
    EXPECT_EQ(fP.BodPrvek, l);
    // Of five vertices, index 1 becomes 5 - 1 - 1 = 3, so the active index has to change for x to
    // remain 1.
    EXPECT_EQ(fP.BodBod, 3);  // the same point
    EXPECT_EQ(l->DejBodCary(0, fP.BodBod).v.xx, 1);
}

TEST_F(ProjectEditing, VertexKindFollowsWhatTheLineAllows) {
    // ObloukoveVrcholy is left out, so kind 1 is refused on this line.
    tTestPlocha* l = Plocha(3, tTypCaryLomenice::Editovatelna | tTypCaryLomenice::OstreVrcholy);
    Vyber({l});
    l->AktivujBod(0, 1, fOkno.ZaznamOkna(), true);
    fP.ZmenBod(&fOkno, 1);  // curve points not allowed: nothing changes, so no undo step
    EXPECT_EQ(l->DejBodCary(0, 1).v.zp, 0);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(fP.Zmeneno());
    fP.ZmenBody(&fOkno, 1);
    // Vertex 0 is not the active one, so this looks at a vertex that only the command for several
    // vertices could have reached.
    EXPECT_EQ(l->DejBodCary(0, 0).v.zp, 0);
}
