// Windows, doors and openings of the delivered archive set into a house in
// 3D: casement, French and sliding windows with their muntins, an entrance
// door, a garage door and a plain opening, each in its own hole of the
// walls, compared with a reference picture within a tolerance.
#include <GL/gl.h>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "elements/built/building.h"
#include "elements/built/built_gl_scene.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "support/dialog_test_steps.h"

namespace {

class ArchiveWindowsGl : public testing::Test {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(built_gl::kSirka, built_gl::kVyska, false, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
        fArchiv.NactiZeSouboru(BuildBasePath(QStringLiteral("Textury/Onz1.dat")));
    }
    void TearDown() override {
        if (fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
    }
    /// The archive entry of the name on side aBod at x along it (sill from the entry unless y >= 0).
    void Osad(tStavba& b, const char* aNazev, int32_t aBod, double x, double y) {
        for (int32_t i = 0; i < fArchiv.Count(); ++i) {
            const tObjektNaZdi& z = *fArchiv.Items(i)->fObjektNaZdi;
            if (z.Nazev != QString::fromUtf8(aNazev)) continue;
            auto o = std::make_unique<tObjektNaZdi>();
            o->Assign(z);
            o->Bod = aBod;
            o->LevyDolniX = x;
            o->LevyDolniY = y;
            b.ObjektyNaZdi->Pridej(std::move(o));
            return;
        }
        ADD_FAILURE() << "no archive entry " << aNazev;
    }
    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
    tObjektyNaZdiArchiv fArchiv;
};

}  // namespace

TEST_F(ArchiveWindowsGl, AHouseWithArchiveWindowsAndDoorsLooksLikeItsReference) {
    built_gl::Scena(0, 0, 1.6, 15, {.blizko = 0.5});
    k.Perspektiva = true;
    tStavba b;
    const tVrchol v[4] = {{-4, -2.5, 0}, {-4, 2.5, 0}, {4, 2.5, 0}, {4, -2.5, 0}};
    b.OdstranCary();
    b.VytvorCaru(4, v, 0xF00B);
    b.Vyska = 2.8;
    b.MaterialSten->SetBarva(16 + 36 * 5 + 6 * 5 + 4, 0, 0);
    // the south side (3) from its west end: garage, entrance, window, French window
    Osad(b, "Garážová vrata sekční 250 × 212", 3, 0.4, 0);
    Osad(b, "Dveře vchodové prosklené 110 × 210", 3, 3.3, 0);
    Osad(b, "Okno dvoukřídlé 120 × 150", 3, 5, 0.9);
    Osad(b, "Francouzské okno 80 × 220", 3, 6.9, 0);
    // the east side (2) from its south end: a sliding window, an opening and a transom window
    Osad(b, "Okno posuvné 180 × 150", 2, 0.4, 0.9);
    Osad(b, "Otvor průchozí 90 × 210", 2, 2.6, 0);
    Osad(b, "Okno s nadsvětlíkem 120 × 180", 2, 3.7, 0.6);
    b.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glFinish();
    const QImage obraz = GlReadColourImage(built_gl::kSirka, built_gl::kVyska);
    UlozSnimek(obraz, "florvane_archive_house_gl.png");
    EXPECT_TRUE(MatchesReference(obraz, QStringLiteral("built/gl_building_archive.png"), 10, 400));
}

TEST_F(ArchiveWindowsGl, AMuntinCountBeyondWhatFitsIsDrawnWithoutReadingPastItsPanes) {
    built_gl::Scena(0, 0, 1.6, 15, {.blizko = 0.5});
    tStavba b;
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = 2;
    o->PrickyPocetSvislych = 50000;  // as a damaged file or clipboard may carry
    o->PrickyPocetVodorovnych = 20000;
    b.ObjektyNaZdi->Pridej(std::move(o));
    b.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
