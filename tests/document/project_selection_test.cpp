// Selection commands of the project: the element flag and the selection
// list change together and only through Select; unselecting the element of
// the active vertex deactivates the vertex; a deselect clears the forced
// action; the selections by visibility and working layer skip locked and
// (where asked) hidden layers; the selection by kind selects only the
// checked kinds and layers, and with nothing matching warns and leaves the
// selection as it was.
#include "command_fixture.h"

namespace {

class ProjectSelection : public CommandTest {};

}  // namespace

TEST_F(ProjectSelection, SelectKeepsFlagAndListInStep) {
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    Vyber({a, b, a});
    EXPECT_TRUE(a->Sel);
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{a->IdPrvku(), b->IdPrvku()}));
    EXPECT_GT(fOkno.fPrekresleni, 0);
    EXPECT_EQ(fOkno.fOd, tCastiObrazu::coPrvkyNevybrane);

    fP.Select(a, &fOkno, false);
    EXPECT_FALSE(a->Sel);
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{b->IdPrvku()}));
    EXPECT_FALSE(fP.Zmeneno());  // selecting is no change of the project
}

TEST_F(ProjectSelection, UnselectingTheActiveVertexElementDeactivatesItsVertex) {
    auto* l = new tTestLomenice(&fP);
    const tVrchol v[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    l->VytvorCaru(3, v, tTypCaryLomenice::Editovatelna);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
    Vyber({l});
    l->AktivujBod(0, 1, fOkno.ZaznamOkna(), true);
    ASSERT_EQ(fP.BodPrvek, l);
    fP.Select(l, &fOkno, false);
    EXPECT_EQ(fP.BodPrvek, nullptr);
}

TEST_F(ProjectSelection, DeselectClearsEverythingAndTheForcedAction) {
    tTestBod* a = Bod(1);
    tTestBod* b = Bod(2);
    Vyber({a, b});
    fP.VynutitTypAkce = tTypAkce::aPresun;
    fP.Deselect(&fOkno);
    EXPECT_FALSE(a->Sel);
    EXPECT_FALSE(b->Sel);
    EXPECT_EQ(fP.Vyber.Count(), 0);
    EXPECT_EQ(fP.VynutitTypAkce, tTypAkce::aNic);
}

TEST_F(ProjectSelection, VisibleAndWorkingLayerSelectionsSkipLockedAndHiddenLayers) {
    fP.Vrstvy.AddNew()->Vis = false;  // layer 1 hidden
    fP.Vrstvy.AddNew()->Zamcena = true;  // layer 2 locked
    tTestBod* v0 = Bod(0);
    tTestBod* v1 = Bod(1);
    v1->Vrstva = 1;
    tTestBod* v2 = Bod(2);
    v2->Vrstva = 2;

    fP.Select_Viditelne(&fOkno);
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{v0->IdPrvku()}));

    fP.Deselect(&fOkno);
    fP.fPracovniVrstva = 1;  // the working layer is selected even when hidden
    fP.Select_PracovniVrstvu(&fOkno);
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{v1->IdPrvku()}));
}

TEST_F(ProjectSelection, ByKindSelectsTheCheckedKindsAndWarnsWhenNothingMatches) {
    tTestBod* a = Bod(0);
    auto* l = new tTestLomenice(&fP);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
    Vyber({l});

    tVyberKategorieVstup videno;
    std::set<uint16_t> odpoved{kKodTestBod};
    FakePrikazy().Skript.VyberKategorie = [&](tProjekt&, const tVyberKategorieVstup& v, tVyberKategorieVysledek& r) {
        videno = v;
        r.Kody = odpoved;
        return true;
    };
    fP.Select_PodleKategorie(&fOkno);
    ASSERT_EQ(videno.Radky.size(), 2);
    EXPECT_TRUE(videno.Radky[0].first.endsWith(QStringLiteral(" (1)")));
    EXPECT_EQ(videno.Zaskrtnute, (std::set<uint16_t>{kKodTestLomenice}));
    EXPECT_TRUE(videno.VolbaVrstev);
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{l->IdPrvku(), a->IdPrvku()}));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    fP.Deselect(&fOkno);
    Vyber({a});
    odpoved = {kKodTestChraneny};
    fP.Select_PodleKategorie(&fOkno);
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Žádný prvek nebyl nalezen.")});
    EXPECT_EQ(Ids(fP.Vyber), (std::vector<int32_t>{a->IdPrvku()}));
}

TEST_F(ProjectSelection, CancelledKindDialogChangesNothing) {
    tTestBod* a = Bod(0);
    Vyber({a});
    fP.Select_PodleKategorie(&fOkno);  // no dialog installed: cancelled
    EXPECT_EQ(fP.Vyber.Count(), 1);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(ProjectSelection, WholePlanCommandsStayLinear) {
    // 20,000 elements: a command that searched the selection or the list
    // once per element would take seconds here.
    constexpr int kPocet = 20000;
    for (int i = 0; i < kPocet; ++i) {
        auto* b = new tTestBod(&fP);
        b->X = i;
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, b, true, ok);
    }
    fP.Select_Viditelne(&fOkno);
    ASSERT_EQ(fP.Vyber.Count(), kPocet);
    fP.PrenestDoPozadi(&fOkno);
    EXPECT_EQ(fP.VsechnyPrvky[0]->GetX(), kPocet - 1);
    fP.Deselect(&fOkno);
    EXPECT_EQ(fP.Vyber.Count(), 0);
    fP.Select_PracovniVrstvu(&fOkno);
    fP.ZrusPrvky(&fOkno, &fP.Vyber);
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 0);
    Undo();
    EXPECT_EQ(fP.VsechnyPrvky.Count(), kPocet);
}
