// Deleting a layer is one undo step: its elements move into another layer
// or go, every later layer's elements (print layouts and terrains included)
// are renumbered one down and the working layer follows; undo puts the
// layer, its elements and every number back, redo deletes it again.
#include <gtest/gtest.h>

#include "document/layer_editing.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "plantdb/project_plant_services.h"
#include "support/fake_project_services.h"
#include "support/fake_user_interaction.h"
#include "support/test_elements.h"

namespace {

class LayerEditing : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
        while (fP.Vrstvy.Count() < 4) fP.Vrstvy.AddNew()->Nazev = QStringLiteral("V%1").arg(fP.Vrstvy.Count());
        // Plan elements in layers 0, 1, 1, 2, 3; a layout element in layer 3.
        for (int v : {0, 1, 1, 2, 3}) Pridej(fP.VsechnyPrvky, v);
        Pridej(fP.Rozvrzeni, 3);
        Pridej(fP.Rozvrzeni, 1);
        fP.fPracovniVrstva = 2;
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }
    void Pridej(tPrvky& aKam, int aVrstva) {
        auto* b = new tTestBod(&fP);
        b->Vrstva = int16_t(aVrstva);
        bool ok = false;
        fP.PridejPrvek(&aKam, b, true, ok);
        ASSERT_TRUE(ok);
    }
    static std::vector<int> Vrstvy(const tPrvky& s) {
        std::vector<int> r;
        for (const tObjektQv* p : s) r.push_back(p->Vrstva);
        return r;
    }
    QStringList Nazvy() const {
        QStringList r;
        for (int i = 0; i < fP.Vrstvy.Count(); ++i) r << fP.Vrstvy[i]->Nazev;
        return r;
    }

    tTestElementTypes fTypy;
    tProjekt fP;
};

TEST_F(LayerEditing, MovingTheElementsKeepsTheirCountAndRenumbersTheLaterLayersEverywhere) {
    const QStringList pred = Nazvy();
    ASSERT_TRUE(OdstranVrstvu(fP, 1, true, 3));
    EXPECT_EQ(fP.Vrstvy.Count(), 3);
    EXPECT_EQ(Vrstvy(fP.VsechnyPrvky), (std::vector<int>{0, 2, 2, 1, 2}));
    EXPECT_EQ(Vrstvy(fP.Rozvrzeni), (std::vector<int>{2, 2}));
    EXPECT_EQ(fP.PracovniVrstva(), 1);  // the same layer under its new number
    EXPECT_TRUE(fP.Zmeneno());
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);

    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(Nazvy(), pred);
    EXPECT_EQ(Vrstvy(fP.VsechnyPrvky), (std::vector<int>{0, 1, 1, 2, 3}));
    EXPECT_EQ(Vrstvy(fP.Rozvrzeni), (std::vector<int>{3, 1}));
    EXPECT_EQ(fP.PracovniVrstva(), 2);

    fP.UndoProjektu().Redo(fP.StavPudorysu());
    EXPECT_EQ(fP.Vrstvy.Count(), 3);
    EXPECT_EQ(Vrstvy(fP.VsechnyPrvky), (std::vector<int>{0, 2, 2, 1, 2}));
    EXPECT_EQ(fP.PracovniVrstva(), 1);
}

TEST_F(LayerEditing, DeletingTheElementsAndTheWorkingLayerIsUndoneWhole) {
    fP.UndoProjektu().Backup(fP.StavPudorysu(), nullptr, nullptr, false);  // an earlier step stays in the history
    ASSERT_TRUE(OdstranVrstvu(fP, 2, false, -1));
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 4);
    EXPECT_EQ(Vrstvy(fP.VsechnyPrvky), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(fP.PracovniVrstva(), -1);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 2);

    fP.UndoProjektu().Undo(fP.StavPudorysu());
    EXPECT_EQ(fP.Vrstvy.Count(), 4);
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 5);
    std::vector<int> v = Vrstvy(fP.VsechnyPrvky);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{0, 1, 1, 2, 3}));
    EXPECT_EQ(fP.PracovniVrstva(), 2);
    EXPECT_EQ(fP.Vrstvy[2]->Nazev, "V2");
}

TEST_F(LayerEditing, TheFirstLayerAndABadTargetAreRefused) {
    EXPECT_FALSE(OdstranVrstvu(fP, 0, false, -1));
    EXPECT_FALSE(OdstranVrstvu(fP, 2, true, 2));
    EXPECT_FALSE(OdstranVrstvu(fP, 2, true, 9));
    EXPECT_FALSE(OdstranVrstvu(fP, 7, false, -1));
    EXPECT_EQ(fP.Vrstvy.Count(), 4);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
}

}  // namespace
