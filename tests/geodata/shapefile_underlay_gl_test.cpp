// A shapefile underlay in a real OpenGL context: its lines and point
// symbols drawn in its 3D colour at the ground, nothing when it is not shown
// in 3D, when the project's GIS underlays are switched off, or in a pass
// that is not a line pass.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "document/project.h"
#include "elements/built/built_gl_scene.h"
#include "geodata/shapefile_underlay.h"

namespace {

using namespace built_gl;

class ShapefileUnderlayGl : public testing::Test {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(kSirka, kVyska, false, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        tEsriShp shp;
        auto l = std::make_unique<tEsriPolyline>(0);
        l->PridejBody({{98, 198}, {102, 198}, {102, 202}, {98, 202}, {98, 198}});
        shp.Pridej(std::move(l), true);
        auto b = std::make_unique<tEsriPoint>(1);
        b->CoordX = 100, b->CoordY = 200;
        shp.Pridej(std::move(b), true);
        fSoubor = fDir.filePath(QStringLiteral("ctverec.shp"));
        shp.ZapisDoSouboru(fSoubor, {});
        k.Projekt = &fP;
    }
    void TearDown() override { fObjekt.reset(); }
    /// The red pixels of a drawing of the underlay in a pass of the part.
    int Cervenych(tVlozenyPodkladShp& e, tZobrazitCast aCast) {
        k.Co = {};
        k.Co.Include(aCast);
        Scena(0, 0, 0, 12, {.nad = 0.8, .jih = 0.5});
        glDisable(GL_LIGHTING);
        e.Zobraz_GL(k);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glFinish();
        const QImage o = GlReadColourImage(kSirka, kVyska);
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                const QColor c = o.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return n;
    }
    std::unique_ptr<tObjektOpengl> fObjekt;
    QTemporaryDir fDir;
    QString fSoubor;
    tProjekt fP;
    tPlatno k;
};

}  // namespace

TEST_F(ShapefileUnderlayGl, LinesAndSymbolsInTheirColourOnlyWhenShown) {
    tVlozenyPodkladShp e(&fP);
    e.Soubor = fSoubor;
    e.PosunX = 100;
    e.PosunY = 200;
    e.Barva3DBgra = 0xFFE01010u;
    e.Zobrazit3D = true;
    e.SymbolBodu = 5;
    EXPECT_GT(Cervenych(e, tZobrazitCast::zc3D), 40);
    EXPECT_EQ(Cervenych(e, tZobrazitCast::zcPovrch), 0);
    fP.PripojeneGisZobrazit = false;
    EXPECT_EQ(Cervenych(e, tZobrazitCast::zc3D), 0);
    fP.PripojeneGisZobrazit = true;
    e.Zobrazit3D = false;
    EXPECT_EQ(Cervenych(e, tZobrazitCast::zc3D), 0);
}
