// The tree-inventory assessment a plant holds apart travels with the plant:
// undo of a change brings back each plant's assessment as it was (a plant
// that had none again without one) and redo the changed one; a plant copied
// through the clipboard into another project or duplicated carries a copy of
// its own, and a plant without one pastes without one.
#include "document/command_fixture.h"
#include "document/project_clipboard.h"
#include "document/undo_step.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "support/record_round_trip.h"

namespace {

// Fixture for trees that live in a project's element list. The tests tell "no assessment" from "an
// empty one" by looking at the Inventarizace pointer itself, and compare whole records by their
// saved bytes.
class PlantInventoryCopies : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        InstalujPrvkyRostlin();
    }
    // The new tree is handed to the project's list and the caller gets a plain pointer for access
    // only. The changed flag is cleared afterwards, so building the scene does not count as an
    // edit.
    tRostlina* Strom(double x, tProjekt& pr) {
        auto* r = new tRostlina(&pr);
        r->X = x;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, r, true, ok);
        pr.SetZmeneno(false);
        return r;
    }
    // Gives nullptr both when no element has the id and when the element found is not a single
    // plant, so callers assert on the result before using it.
    static tRostlina* Najdi(tProjekt& pr, int32_t aId) {
        return dynamic_cast<tRostlina*>(pr.VsechnyPrvky.NajdiPrvek(aId));
    }
    /// A surveyed tree: a trunk, a damage and an intervention.
    static void Zmer(tRostlina& r) {
        // Writing goes through InventarizaceProZapis and ZasahyProZapis, so a tree on which this
        // is never called keeps a null Inventarizace.
        r.r->InventarizaceProZapis().ObvodKmene = QStringLiteral("64;80");
        r.r->InventarizaceProZapis().PoskozeniKmene = true;
        auto z = std::make_unique<tRostlinaInventarizaceZasah>();
        z->ZasahKod = 4;
        z->Poznamka = QStringLiteral("zdravotní řez");
        r.r->ZasahyProZapis().Add(std::move(z));
    }
};

}  // namespace

TEST_F(PlantInventoryCopies, UndoAndRedoBringBackEachPlantsAssessment) {
    tRostlina* zmereny = Strom(1, fP);
    tRostlina* bez = Strom(2, fP);
    Zmer(*zmereny);
    // Ids are kept because the pointers are not relied on after an undo or redo; each tree is
    // looked up again by its id.
    const int32_t idZmereny = zmereny->IdPrvku(), idBez = bez->IdPrvku();
    const QByteArray predZmereny = PutBytes(*zmereny->r), predBez = PutBytes(*bez->r);
    Vyber({zmereny, bez});
    {
        tUndoKrok krok(fP, &fOkno);
        // The backup has to precede the edits and Potvrd has to follow them. The edits cover three
        // cases: a changed text, an emptied intervention list and an assessment that did not exist
        // before.
        krok.Zaloha(fP.Vyber);
        zmereny->r->InventarizaceProZapis().ObvodKmene = QStringLiteral("90");
        zmereny->r->ZasahyProZapis().Clear();
        bez->r->InventarizaceProZapis().InvKod = QStringLiteral("B-2");
        krok.Potvrd();
    }
    const QByteArray poZmereny = PutBytes(*zmereny->r), poBez = PutBytes(*bez->r);

    Undo();
    zmereny = Najdi(fP, idZmereny);
    bez = Najdi(fP, idBez);
    ASSERT_NE(zmereny, nullptr);
    ASSERT_NE(bez, nullptr);
    EXPECT_EQ(PutBytes(*zmereny->r).toHex(), predZmereny.toHex());
    ASSERT_NE(zmereny->r->DejInventarizaci().Zasahy, nullptr);
    EXPECT_EQ(zmereny->r->DejInventarizaci().Zasahy->Count(), 1);
    EXPECT_EQ(PutBytes(*bez->r).toHex(), predBez.toHex());
    // Equal bytes alone would not name the cause; this checks that the assessment created inside
    // the step is gone, not merely blank.
    EXPECT_EQ(bez->r->Inventarizace, nullptr);

    Redo();
    zmereny = Najdi(fP, idZmereny);
    bez = Najdi(fP, idBez);
    ASSERT_NE(zmereny, nullptr);
    ASSERT_NE(bez, nullptr);
    EXPECT_EQ(PutBytes(*zmereny->r).toHex(), poZmereny.toHex());
    EXPECT_EQ(PutBytes(*bez->r).toHex(), poBez.toHex());
    EXPECT_EQ(bez->r->DejInventarizaci().InvKod, QStringLiteral("B-2"));
}

TEST_F(PlantInventoryCopies, ClipboardAndDuplicationCarryTheAssessment) {
    tRostlina* zmereny = Strom(1, fP);
    tRostlina* bez = Strom(2, fP);
    Zmer(*zmereny);
    const QByteArray zaznamZmereny = PutBytes(*zmereny->r), zaznamBez = PutBytes(*bez->r);
    Vyber({zmereny, bez});
    fP.SchrankaProjektu().CopyToClipboard();

    tProjekt druhy;
    tTestOkno okno2(&druhy.VsechnyPrvky);
    druhy.SchrankaProjektu().PasteFromClipboard(&okno2);
    ASSERT_EQ(druhy.VsechnyPrvky.Count(), 2);
    // Pasted elements are expected in the order of the source, so index 0 is the surveyed tree and
    // index 1 the one without an assessment.
    auto* vlozenyZmereny = dynamic_cast<tRostlina*>(druhy.VsechnyPrvky[0]);
    auto* vlozenyBez = dynamic_cast<tRostlina*>(druhy.VsechnyPrvky[1]);
    ASSERT_NE(vlozenyZmereny, nullptr);
    ASSERT_NE(vlozenyBez, nullptr);
    ASSERT_NE(vlozenyZmereny->r->Inventarizace, nullptr);
    EXPECT_EQ(PutBytes(*vlozenyZmereny->r).toHex(), zaznamZmereny.toHex());
    EXPECT_EQ(vlozenyBez->r->Inventarizace, nullptr);
    EXPECT_EQ(PutBytes(*vlozenyBez->r).toHex(), zaznamBez.toHex());

    fOkno.fBezPlatna = true;
    // The selection still holds both trees, so two originals become four elements, with the copies
    // at indexes 2 and 3.
    fP.SchrankaProjektu().Duplikovat(&fOkno);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 4);
    auto* kopie = dynamic_cast<tRostlina*>(fP.VsechnyPrvky[2]);
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie->r->Inventarizace, nullptr);
    // Matching bytes would also result from two plants sharing one assessment, so the addresses
    // are compared too.
    EXPECT_NE(kopie->r->Inventarizace.get(), zmereny->r->Inventarizace.get());
    EXPECT_EQ(PutBytes(*kopie->r).toHex(), zaznamZmereny.toHex());
    // the copy is its own: changing the source leaves it
    zmereny->r->ZasahyProZapis().Clear();
    EXPECT_EQ(kopie->r->DejInventarizaci().Zasahy->Count(), 1);
    EXPECT_EQ(dynamic_cast<tRostlina*>(fP.VsechnyPrvky[3])->r->Inventarizace, nullptr);
}
