// The pickers that draw their previews with OpenGL, in the real main window:
// "Stará kresba..." on a shrub chooses a vector shape, "Vzhled květiny..." on
// a perennial lists the delivered vector drawings; the chosen ones reach the
// bank file.
#include "shell/ui/plant_drawing_pickers_fixture.h"

using namespace plant_drawing_pickers_test;

TEST_F(PlantDrawingPickersMainWindow, TheOldVectorShapeIsChosenInTheShapePicker) {
    bool videl = false;
    uint16_t zvoleny = 0;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TVzhledForm>(
            fCasovace,
            [&](TVzhledForm& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vzhled rostliny"));
                ASSERT_GE(f.Seznam.size(), 2u);
                EXPECT_FALSE(f.aPouzit->isEnabled());
                QTest::mouseDClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(1).center());
                zvoleny = f.Seznam[1]->id;
            },
            videl);
        e.aStaraKresba->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_NE(zvoleny, 0);
    EXPECT_EQ(Zaznam(0).Tva.Letni3D, zvoleny);
}

TEST_F(PlantDrawingPickersMainWindow, APerennialTakesTheVectorDrawingChosenInTheFlowerPicker) {
    bool videl = false;
    VEditoru(1, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TVzhledKvetinyForm>(
            fCasovace,
            [&](TVzhledKvetinyForm& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vzhled květiny"));
                ASSERT_EQ(f.KresbyId.size(), 5u);
                EXPECT_EQ(f.KresbyId[0], int32_t(0x80000001u));
                EXPECT_EQ(f.BarvaListu, 82);
                EXPECT_EQ(f.BarvaKvetu, 170);
                const int sloupcu = f.grKresby->Sloupcu();
                f.eVelikost->setValue(200);
                EXPECT_LE(f.grKresby->Sloupcu(), std::max(1, sloupcu / 2));
                f.eVelikost->setValue(100);
                QTest::mouseClick(f.grKresby, Qt::LeftButton, {}, f.grKresby->Bunka(3).center());
                f.aOK->click();
            },
            videl);
        e.aVzhledKvetiny->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_EQ(Zaznam(1).TrvKresba.IdKresby, 0x80000004u);
}
