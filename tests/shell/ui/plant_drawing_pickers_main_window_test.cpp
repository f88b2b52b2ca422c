// The raster drawing picker in the real main window: the Data menu's
// "Databanka rostlin...", "Upravit..." on a shrub, "Nová kresba..." lists
// every delivered raster drawing as a preview of that plant and the chosen
// one reaches the bank file; the current one is preselected and a new
// background rebuilds the previews. The picker is saved as a picture.
#include "shell/ui/plant_drawing_pickers_fixture.h"

#include "core/ui/colour_swatch.h"

using namespace plant_drawing_pickers_test;

TEST_F(PlantDrawingPickersMainWindow, TheRasterDrawingChosenForAShrubReachesTheBank) {
    bool videl = false;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TNoveKresbyVyberForm>(
            fCasovace,
            [&](TNoveKresbyVyberForm& f) {
                // every delivered drawing as a preview, five in a row, the plant's own (none) leaves cell 0
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Nové kresby rostlin"));
                ASSERT_EQ(f.Nahledy.size(), 8u);
                EXPECT_EQ(f.Grid->Radku(), 2);
                EXPECT_EQ(f.Grid->Vybrana(), 0);
                EXPECT_EQ(f.Nahledy[2].IdKresby, 3);
                EXPECT_EQ(f.Nahledy[0].NahledBmp.size(), QSize(192, 192));
                Uloz(f, "florvane_raster_drawing_picker.png");
                QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(2).center());
                EXPECT_TRUE(f.aPouzit->isEnabled());
                // a cell without a preview cannot be chosen
                QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(9).center());
                EXPECT_EQ(f.Grid->Vybrana(), 2);
                f.aPouzit->click();
            },
            videl);
        e.aNovaKresba->click();
        Uloz(e, "florvane_record_editor_new_drawing.png");
    });
    EXPECT_TRUE(videl);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Zaznam(0).Tva.NovyLetni3D, 3);
    EXPECT_EQ(Zaznam(1).TrvKresba.IdKresby, 0u);
}

TEST_F(PlantDrawingPickersMainWindow, ThePickerPreselectsTheCurrentDrawingAndRebuildsOnANewBackground) {
    bool videl = false;
    VEditoru(0, [&](TDreviny1Form& e) {
        e.w.Tva.NovyLetni3D = 12;
        PriModalnimDialogu<TNoveKresbyVyberForm>(
            fCasovace,
            [&](TNoveKresbyVyberForm& f) {
                ASSERT_EQ(f.Nahledy.size(), 8u);
                EXPECT_EQ(f.Nahledy[size_t(f.Grid->Vybrana())].IdKresby, 12);
                const QImage pred = f.Nahledy[0].NahledBmp;
                EXPECT_EQ(pred.pixel(1, 1) & 0xFFFFFF, 0xDDDDDDu);
                f.BarvaPozadi->SetBarvaBgra(0xFF2040A0u);
                EXPECT_EQ(f.Nahledy[0].NahledBmp.pixel(1, 1) & 0xFFFFFF, 0x2040A0u);
                QTest::keyClick(f.Grid, Qt::Key_Escape);
            },
            videl);
        e.aNovaKresba->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_EQ(Zaznam(0).Tva.NovyLetni3D, 12);  // set before the picker, kept after its cancel
}
