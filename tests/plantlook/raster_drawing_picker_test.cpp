// The raster drawing picker without the main window: eleven loadable
// drawings fill three rows (5, 5, 1); a perennial or no record gives an empty
// grid in which "Použít" does nothing; the record editor's preview shows the
// plain background for a plant without a drawing and the plant otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/ui/drawing_picker_grid.h"
#include "plantlook/ui/raster_drawing_picker.h"

namespace raster_picker_test {

// Fixture for a picker that works from the shared drawing cache: SetUp fills a temporary folder
// and registers its drawings, TearDown empties the cache while the folder still exists, so no
// entry outlives its files or reaches the next test.
class RasterDrawingPicker : public testing::Test {
protected:
    void SetUp() override {
        d = TestPlant(1, 0, "Cornus mas");
        d.Cha.Vyska = 300, d.Cha.Sirka = 200;
        d.Cha.Koruna.Pocet = 3;
        d.Cha.Koruna.x = {50, 100, 60, 0, 0};
        d.Cha.Koruna.y = {0, 40, 85, 0, 0};
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        // eleven drawings: the delivered eight and copies of three of them
        const QString textury = BuildBasePath(QStringLiteral("Textury/"));
        for (const char* s : {"Vdn", "Vdn0256"}) QDir(fDir.path()).mkpath(QString::fromLatin1(s));
        int n = 0;
        for (int cil : {1, 2, 3, 7, 11, 12, 17, 18, 19, 20, 21}) {
            // The two lists run in step through n, so target 19 is a copy of source 1, 20 of 2 and
            // 21 of 3; a new target needs a source at the same place.
            const int zdroj = std::array{1, 2, 3, 7, 11, 12, 17, 18, 1, 2, 3}[size_t(n++)];
            const QString a = QStringLiteral("n%1").arg(zdroj, 2, 10, QLatin1Char('0'));
            const QString b = QStringLiteral("n%1").arg(cil, 2, 10, QLatin1Char('0'));
            QFile::copy(textury + "Vdn0256/" + a + ".png", fDir.filePath("Vdn0256/" + b + ".png"));
            QFile::copy(textury + "Vdn/" + a + ".dat", fDir.filePath("Vdn/" + b + ".dat"));
        }
        // The size has to match Vdn0256, the one picture folder filled above.
        PripravNoveKresby(fDir.path(), 256);
    }
    void TearDown() override { NoveKresbyCache().OdstranVse(); }
    QTemporaryDir fDir;
    tDrevina d;
};

TEST_F(RasterDrawingPicker, ElevenDrawingsFillThreeRowsAndAMissingCurrentOneLeavesTheFirst) {
    TNoveKresbyVyberForm f;
    // 33 is not among the eleven numbers, so the selection falls back to cell 0. Cells run from 0
    // to 10: 11 is refused and 10 yields the last number, 21.
    f.Nastav(33, -1, &d);
    f.show();
    ASSERT_EQ(f.Nahledy.size(), 11u);
    EXPECT_EQ(f.Grid->Radku(), 3);
    EXPECT_EQ(f.Grid->Vybrana(), 0);
    EXPECT_FALSE(f.Grid->Vyber(11));
    f.Grid->Vyber(10);
    f.aPouzit->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_id, 21);
}

TEST_F(RasterDrawingPicker, APerennialOrNoRecordGivesAnEmptyGrid) {
    const tDrevina t = TestPlant(2, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
    // The cast gives both list elements one type; with a bare nullptr the list would not compile.
    for (const tDrevina* r : {&t, static_cast<const tDrevina*>(nullptr)}) {
        TNoveKresbyVyberForm f;
        f.Nastav(1, -1, r);
        f.show();
        EXPECT_TRUE(f.Nahledy.empty());
        EXPECT_EQ(f.Grid->Radku(), 1);
        EXPECT_FALSE(f.aPouzit->isEnabled());
        // A disabled button ignores click(), so the handler is called directly to show that it
        // refuses by itself.
        f.aPouzitExecute();
        EXPECT_TRUE(f.isVisible());
    }
}

TEST_F(RasterDrawingPicker, TheRecordEditorsPreviewShowsThePlantOrThePlainBackground) {
    QLabel l;
    l.resize(120, 120);
    auto pozadi = [&] {
        const QImage o = l.pixmap().toImage();
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) n += (o.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu;
        return n;
    };
    d.Tva.NovyLetni3D = 0;
    DrawRasterPlantDrawingPreview(&d, &l, true, true, false, false, 0xFFFFFF);
    EXPECT_EQ(pozadi(), 120 * 120);
    d.Tva.NovyLetni3D = 12;
    DrawRasterPlantDrawingPreview(&d, &l, true, true, false, false, 0xFFFFFF);
    // 14400 - 1500 = 12900, so more than 1500 pixels must differ from pure white.
    EXPECT_LT(pozadi(), 120 * 120 - 1500);
    // The copy still carries drawing 12, so only the perennial type can turn the preview plain
    // again.
    tDrevina t = d;
    t.TypPolozky = tDrevina::kTrvalka;
    DrawRasterPlantDrawingPreview(&t, &l, true, true, false, false, 0xFFFFFF);
    EXPECT_EQ(pozadi(), 120 * 120);
    DrawRasterPlantDrawingPreview(nullptr, &l, true, true, false, false, 0xFFFFFF);
    EXPECT_EQ(pozadi(), 120 * 120);
}

}  // namespace raster_picker_test
