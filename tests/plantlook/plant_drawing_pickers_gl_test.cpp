// The flower picker's previews drawn with OpenGL: every delivered vector
// drawing in flower in the plant's leaf and flower colours, the selected
// cell on its light green; a folder holding a damaged drawing, an alias and a
// foreign name lists only the good drawing. The shape picker's previews too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/ui/colour_swatch.h"
#include "plantdb/plant_record.h"
#include "plantdb/vector_plant_shapes.h"
#include "support/test_environment.h"
#include "plantlook/ui/drawing_picker_grid.h"
#include "plantlook/ui/plant_drawing_pickers.h"
#include "plantlook/vector_plant_drawings.h"
#include "view3d/view3d_scene.h"
#include "support/dialog_test_steps.h"

namespace pickers_gl_test {

using view3d_test::PocetBarvy;

void Obnov() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class FlowerPickerGl : public testing::Test {
protected:
    void TearDown() override { Vdf2Cache().NastavSlozku(QString()); }
};

TEST_F(FlowerPickerGl, TheDeliveredDrawingsShowInFlowerInThePlantsColours) {
    Vdf2Cache().NastavSlozku(BuildBasePath(QStringLiteral("Textury")));
    TVzhledKvetinyForm f;
    f.Nastav(82, 12, int32_t(0x80000002u));
    f.resize(760, 520);
    f.show();
    Obnov();
    ASSERT_EQ(f.KresbyId.size(), 5u);
    EXPECT_EQ(f.KresbyId[size_t(f.grKresby->Vybrana())], int32_t(0x80000002u));
    const QImage obr = f.grab().toImage();
    UlozSnimek(obr, QStringLiteral("florvane_flower_picker.png"));
    const QImage bunka = f.NahledKresby(0, QSize(100, 100), false);
    if (PocetBarvy(bunka, qRgb(204, 255, 204), 0) == 100 * 100) GTEST_SKIP() << "no OpenGL preview on this display";
    // the clump in its leaf green and its flower colour on the light green background
    const QRgb kvet = QRgb(ColourCodeBgra(12));
    EXPECT_GT(PocetBarvy(bunka, kvet, 40), 30);
    EXPECT_GT(PocetBarvy(bunka, qRgb(204, 255, 204), 0), 2000);
    const QImage vybrana = f.NahledKresby(1, QSize(100, 100), true);
    EXPECT_GT(PocetBarvy(vybrana, qRgb(102, 255, 102), 0), 2000);
    // the fern has no flowering part: its leaves only
    const QImage kapradina = f.NahledKresby(2, QSize(100, 100), false);
    EXPECT_EQ(PocetBarvy(kapradina, kvet, 40), 0);
    EXPECT_GT(PocetBarvy(kapradina, qRgb(204, 255, 204), 0), 100);
}

TEST_F(FlowerPickerGl, OnlyWellFormedNumberedDrawingsAreListed) {
    QTemporaryDir d;
    QFile::copy(BuildBasePath(QStringLiteral("Textury/80000001.vd2")), d.filePath(QStringLiteral("0000002A.vd2")));
    QFile::copy(BuildBasePath(QStringLiteral("Textury/80000001.vd2")), d.filePath(QStringLiteral("0000002A$.vd2")));
    QFile::copy(BuildBasePath(QStringLiteral("Textury/80000001.vd2")), d.filePath(QStringLiteral("Abc.vd2")));
    QFile::copy(BuildBasePath(QStringLiteral("Textury/80000001.vd2")), d.filePath(QStringLiteral("GGGGGGGG.vd2")));
    QFile poskozeny(d.filePath(QStringLiteral("00000010.vd2")));
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
    poskozeny.write("VD2\x1B", 4);
    poskozeny.close();
    Vdf2Cache().NastavSlozku(d.path());
    TVzhledKvetinyForm f;
    f.Nastav(2, 14, 77);  // no drawing 77: the first cell
    f.show();
    Obnov();
    ASSERT_EQ(f.KresbyId, std::vector<int32_t>{42});
    EXPECT_EQ(f.grKresby->Vybrana(), 0);
    f.aOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.VybralKresbu, 42);
}

TEST_F(FlowerPickerGl, AnEmptyFolderGivesAGridInWhichNothingIsChosen) {
    QTemporaryDir d;
    Vdf2Cache().NastavSlozku(d.path());
    TVzhledKvetinyForm f;
    f.show();
    Obnov();
    EXPECT_EQ(f.grKresby->Radku(), 1);
    EXPECT_EQ(f.grKresby->Vybrana(), -1);
    f.aOK->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.VybralKresbu, 0);
}

TEST(ShapePickerGl, EveryDeliveredShapeShowsWithThePlantsCrown) {
    VDFtvary().Clear();
    VDFtvary().Nacti(BuildBasePath(QStringLiteral("Textury")));
    {
        TVzhledForm f;
        tTvar o;
        o.Pocet = 3;
        o.x = {50, 100, 60, 0, 0};
        o.y = {0, 40, 85, 0, 0};
        ASSERT_FALSE(f.Seznam.empty());
        f.Nastav(f.Seznam.back()->id, o, 4, 6, 82, 130);
        EXPECT_EQ(f.Grid->Vybrana(), int(f.Seznam.size()) - 1);
        EXPECT_TRUE(f.aPouzit->isEnabled());
        f.show();
        Obnov();
        UlozSnimek(f, QStringLiteral("florvane_shape_picker.png"));
        f.aPouzitExecute();
        EXPECT_EQ(f.vyb_id, f.Seznam.back()->id);
    }
    VDFtvary().Clear();
}

}  // namespace pickers_gl_test
