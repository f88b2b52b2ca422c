// The pickers that draw their previews with OpenGL, in the real main window:
// "Stará kresba..." on a shrub chooses a vector shape, "Vzhled květiny..." on
// a perennial lists the delivered vector drawings; the chosen ones reach the
// bank file.
#include "shell/ui/plant_drawing_pickers_fixture.h"

#include <set>

#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "support/fake_plant_services.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "support/dialog_test_steps.h"

using namespace plant_drawing_pickers_test;

namespace {

/// The number of different colours of a picture (a drawn preview has many).
int BarevVObrazku(const QImage& aObr) {
    // Samples every second pixel in both directions, so the result is a lower bound: a 100 by 60
    // picture gives 50 x 30 = 1500 samples. A picture of one flat colour gives 1 and an empty one
    // 0, both below what the callers ask for.
    std::set<QRgb> barvy;
    for (int y = 0; y < aObr.height(); y += 2)
        for (int x = 0; x < aObr.width(); x += 2) barvy.insert(aObr.pixel(x, y));
    return int(barvy.size());
}

}  // namespace

// The step for the picker is handed over before the click that opens it, and the flag is checked
// afterwards, because expectations inside a step that never ran would pass unnoticed.
TEST_F(PlantDrawingPickersMainWindow, TheOldVectorShapeIsChosenInTheShapePicker) {
    bool videl = false;
    uint16_t zvoleny = 0;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TVzhledForm>(
            fCasovace,
            [&](TVzhledForm& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vzhled rostliny"));
                // Guards the index 1 used below. A failure here leaves only this step, not the
                // test, and zvoleny then stays 0.
                ASSERT_GE(f.Seznam.size(), 2u);
                EXPECT_FALSE(f.aPouzit->isEnabled());
                // The double click on the second cell both chooses the shape and confirms the
                // picker; aPouzit is never clicked.
                QTest::mouseDClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(1).center());
                zvoleny = f.Seznam[1]->id;
            },
            videl);
        e.aStaraKresba->click();
        // the preview draws the chosen shape
        QApplication::processEvents();
        UlozSnimek(e, QStringLiteral("plant_record_editor_old_shape_gl.png"));
        EXPECT_GT(BarevVObrazku(e.pxTvar->grab().toImage()), 3);
    });
    EXPECT_TRUE(videl);
    // Without this check, a record with no shape (0) would equal an unset zvoleny and the next
    // comparison would pass.
    EXPECT_NE(zvoleny, 0);
    // Read back from the bank file, not from the form: record 0 is the 305 bytes from offset 10.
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
                // The list holds signed ids, so the constant with its top bit set is cast before
                // comparing.
                EXPECT_EQ(f.KresbyId[0], int32_t(0x80000001u));
                // This colour and the next are the ones SetUp gave the perennial, so the picker
                // must have taken them from the edited record.
                EXPECT_EQ(f.BarvaListu, 82);
                EXPECT_EQ(f.BarvaKvetu, 170);
                const int sloupcu = f.grKresby->Sloupcu();
                f.eVelikost->setValue(200);
                // Doubling the size must at least halve the columns: 5 allows at most 2. The max
                // covers a single column, where 1 / 2 would give 0.
                EXPECT_LE(f.grKresby->Sloupcu(), std::max(1, sloupcu / 2));
                f.eVelikost->setValue(100);
                // The cell is located after the size is set back, so the click fits the current
                // layout. Index 3 is the fourth drawing, expected below as 0x80000004.
                QTest::mouseClick(f.grKresby, Qt::LeftButton, {}, f.grKresby->Bunka(3).center());
                f.aOK->click();
            },
            videl);
        e.aVzhledKvetiny->click();
        // the page of the look in 3D draws the chosen drawing's parts
        e.Pages->setCurrentWidget(e.pgTrvVzhled);
        QApplication::processEvents();
        UlozSnimek(e, QStringLiteral("plant_record_editor_pgTrvVzhled_gl.png"));
        EXPECT_TRUE(e.aTrvalkyOdstranitVzhled->isEnabled());
        for (QWidget* b : e.pxTrvalka) EXPECT_GT(BarevVObrazku(b->grab().toImage()), 3) << b->objectName().toStdString();
    });
    EXPECT_TRUE(videl);
    EXPECT_EQ(Zaznam(1).TrvKresba.IdKresby, 0x80000004u);
}

TEST_F(PlantDrawingPickersMainWindow, TheChosenRasterDrawingStandsOnThePlantInThePerspective) {
    bool videl = false;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TNoveKresbyVyberForm>(
            fCasovace,
            [&](TNoveKresbyVyberForm& f) {
                // Looks the drawing up by id, so its position in the list doesn't matter.
                for (size_t i = 0; i < f.Nahledy.size(); ++i)
                    if (f.Nahledy[i].IdKresby == 12) f.Grid->Vyber(int(i));
                f.aPouzit->click();
            },
            videl);
        e.aNovaKresba->click();
    });
    ASSERT_TRUE(videl);
    ASSERT_EQ(Zaznam(0).Tva.NovyLetni3D, 12);
    InstalujPrvkyRostlin();
    InstalujSluzby3D(false);
    FakeRostliny().fBanka = fBanka.get();
    InstalujSluzbyRostlin(&FakeRostliny());
    P().Vykres.OblohaTyp = 0;
    P().Vykres.AktMesic = 6;
    auto* t = new tRostlina(&P());
    t->r->Rost = 0;
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, t, true, ok);
    ASSERT_TRUE(ok);
    t->Changed(tTypZmeny::chVlastnosti, 0, 0);
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
    ASSERT_NE(okno, nullptr);
    tParPerspektivaObj* p = okno->Pohled3D().Persp();
    ASSERT_NE(p, nullptr);
    // Both pictures are taken from this one viewpoint, so a difference between them comes from the
    // drawing and not from the camera.
    p->StredX = 0, p->StredY = -9, p->StredZ = 1.7, p->Otoceni = 0;
    auto snimek = [&](const char* jmeno) {
        okno->Pohled().Prekresli();
        Obnov();
        const QImage s = okno->Snimek();
        UlozSnimek(s, QString::fromLatin1(jmeno));
        return s;
    };
    const QImage kresba = snimek("florvane_main_window_raster_drawing.png");
    // without its drawing the shrub falls back to its shaded crown
    NoveKresbyCache().OdstranVse();
    const QImage bez = snimek("florvane_main_window_no_drawing.png");
    ASSERT_EQ(kresba.size(), bez.size());
    int rozdilnych = 0;
    // Each differing pixel adds 1. The threshold lets a few stray pixels pass as noise; a changed
    // patch of 45 by 45 (2025) is already enough.
    for (int y = 0; y < kresba.height(); ++y)
        for (int x = 0; x < kresba.width(); ++x) rozdilnych += kresba.pixel(x, y) != bez.pixel(x, y);
    EXPECT_GT(rozdilnych, 2000);
    InstalujSluzbyRostlin(nullptr);
    FakeRostliny().fBanka = nullptr;
}
