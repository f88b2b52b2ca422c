// Furniture, play and garden equipment and the picture standing in 3D in a
// real OpenGL context: a bench, a playground (carousel, seesaw, climbing
// frame), a waste bin and lamps, a clothes dryer and a parasol, each
// compared with its reference picture within a tolerance and a budget of
// pixels; nothing is drawn in a ground-surface pass or off the terrain, and
// the GL state comes back as it was.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "elements/built/built_services.h"
#include "elements/built/bench.h"
#include "elements/built/lamp.h"
#include "elements/built/waste_bin.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/parasol.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "elements/built/standing_picture.h"
#include "elements/built/built_gl_scene.h"
#include "support/reference_image.h"

namespace {

using namespace built_gl;

/// A built-in picture list of one picture: a figure drawn here.
class tJedenObrazek : public iVestaveneObrazky {
public:
    // Paints a head as a circle of radius 10 around (20, 12), which fills rows 3 to 21, and a body
    // from row 23 down to 99 across columns 9 to 31, changing colour at row 60. Everything else
    // stays transparent, so the reference picture also shows how the element treats the background
    // of its image.
    tJedenObrazek() {
        QImage o(40, 100, QImage::Format_ARGB32);
        o.fill(Qt::transparent);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool hlava = (x - 20) * (x - 20) + (y - 12) * (y - 12) < 100;
                const bool telo = y > 22 && y < 100 && x > 8 && x < 32;
                if (hlava)
                    o.setPixel(x, y, qRgb(230, 190, 160));
                else if (telo)
                    o.setPixel(x, y, y < 60 ? qRgb(40, 90, 170) : qRgb(60, 60, 60));
            }
        fSoubor = fSlozka.filePath(QStringLiteral("postava.png"));
        o.save(fSoubor);
    }
    // Id 7 is the one id served; another id gets an empty path.
    QString NajdiPodleID(int32_t aId) const override { return aId == 7 ? fSoubor : QString(); }
    // Removes its folder when destroyed, so the PNG exists just as long as this object. Keep the
    // object alive while an element may still load the picture.
    QTemporaryDir fSlozka;
    QString fSoubor;
};

// googletest builds a new fixture for each test, so neither the canvas nor the offscreen object
// carries state from one test to the next.
class PointElementsGl : public testing::Test {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(kSirka, kVyska, false, false, false);
        // GTEST_SKIP returns from SetUp here, and the test body is not run. TearDown still is,
        // with no textures generated, which is why it asks Pripraveno again before deleting them.
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        // These are globals that outlive a test, so they are set here to keep the texture mapping
        // equal to that of the reference pictures whatever ran before.
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
    }
    void TearDown() override {
        InstalujTerenStaveb(nullptr);
        InstalujVestaveneObrazky(nullptr);
        // The textures belong to the GL context, so they have to go before fObjekt is reset.
        if (fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
    }
    QImage Precti() {
        // Waits until the queued GL commands have completed, so that the pixels read are those of
        // the finished picture.
        glFinish();
        return GlReadColourImage(kSirka, kVyska);
    }
    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
};

TEST_F(PointElementsGl, ABenchLooksLikeItsReference) {
    Scena(0, 0, 0.4, 4, {.nad = 0.45, .jih = 0.7});
    tLavicka l;
    l.Uhel = 0.3;
    l.Zobraz_GL(k);
    // A second bench, moved aside in Y, shorter than the default 2 m and without a back, so one
    // picture covers both shapes.
    tLavicka bez;
    bez.Y = -1.2;
    bez.Delka = 1.2;
    bez.Operatko = false;
    bez.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_bench.png"), 10, 300));
}

TEST_F(PointElementsGl, APlaygroundLooksLikeItsReference) {
    Scena(0.5, 0.5, 0.6, 11, {.nad = 0.45, .jih = 0.7});
    tKolotoc kolotoc;
    kolotoc.X = -2;
    kolotoc.Zobraz_GL(k);
    tHoupacka houpacka;
    houpacka.X = 1.5, houpacka.Y = 2.5, houpacka.Uhel = 1.2, houpacka.Barva = 12;
    houpacka.Zobraz_GL(k);
    tProlezacka prolezacka;
    prolezacka.X = 2, prolezacka.Y = -1.5;
    prolezacka.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_playground.png"), 10, 400));
}

TEST_F(PointElementsGl, ABinLampsADryerAParasolAndAPictureLookLikeTheirReference) {
    tJedenObrazek obrazky;
    // Has to be installed before the picture element is drawn, since its id is looked up in this
    // list.
    InstalujVestaveneObrazky(&obrazky);
    Scena(0.5, 0.5, 1.2, 13, {.nad = 0.45, .jih = 0.7});
    tKos kos;
    kos.X = -1.5, kos.Y = 1.5;
    kos.Zobraz_GL(k);
    tKos hranaty;
    hranaty.X = -1.5, hranaty.Y = 2.5, hranaty.Kulaty = false;
    hranaty.Zobraz_GL(k);
    tLampa parkova;
    parkova.X = -3, parkova.Y = 2;
    parkova.Zobraz_GL(k);
    tLampa ulicni;
    // The lamp before keeps the default kind, which ends in a globe; Typ 0 ends in a cone with
    // equal radii instead.
    ulicni.X = -3, ulicni.Y = -0.5, ulicni.Typ = 0;
    ulicni.Zobraz_GL(k);
    tSusak susak;
    susak.X = 2.5, susak.Y = 2;
    susak.Zobraz_GL(k);
    tSlunecnik slunecnik;
    slunecnik.X = 2.5, slunecnik.Y = -2;
    slunecnik.Zobraz_GL(k);
    tVlozenyObrazek3D obrazek;
    obrazek.X = -0.5, obrazek.Y = 0.5, obrazek.ObrazekInterniId = 7;
    // 0.7 by 1.75 has the same 0.4 ratio as the 40 by 100 pixel image, so the figure is not
    // stretched. Turning toward the viewer is switched off so that the picture stands at its own
    // angle of 0.6.
    obrazek.Sirka = 0.7, obrazek.Vyska = 1.75, obrazek.OtacetKPozorovateli = false, obrazek.Uhel = 0.6;
    obrazek.Zobraz_GL(k);
    // Nothing in the test loads the picture explicitly, so this shows that Zobraz_GL did it.
    EXPECT_TRUE(obrazek.NactenyObrazek);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_garden_equipment.png"), 10, 400));
}

TEST_F(PointElementsGl, NothingIsDrawnInAGroundPassOrOffTheTerrainAndTheStateComesBack) {
    Scena(0, 0, 0.6, 8, {.nad = 0.45, .jih = 0.7});
    // The scene before any element is drawn is the yardstick for both passes that must leave no
    // trace.
    const QImage prazdny = Precti();
    GLdouble pred[16], po[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, pred);
    tKos kos;
    tLampa lampa;
    tLavicka lavicka;
    tKolotoc kolotoc;
    tHoupacka houpacka;
    tProlezacka prolezacka;
    tSusak susak;
    tSlunecnik slunecnik;
    const std::initializer_list<tObjektQv*> vse = {&kos,      &lampa,      &lavicka, &kolotoc,
                                                   &houpacka, &prolezacka, &susak,   &slunecnik};
    // This canvas asks for the ground surface, where the fixture's k asks for the 3D part.
    tPlatno zem;
    zem.Co.Include(tZobrazitCast::zcPovrch);
    for (tObjektQv* e : vse) e->Zobraz_GL(zem);
    EXPECT_TRUE(ImagesMatch(Precti(), prazdny, QStringLiteral("point_elements_ground_pass"), 0));
    tSikmyTeren teren;
    teren.Okraj = -10;  // every element off the terrain
    InstalujTerenStaveb(&teren);
    k.AktTeren = reinterpret_cast<tTeren*>(&teren);  // only handed back to the service
    for (tObjektQv* e : vse) e->Zobraz_GL(k);
    EXPECT_TRUE(ImagesMatch(Precti(), prazdny, QStringLiteral("point_elements_off_terrain"), 0));
    // The last pass runs without a terrain on the 3D canvas, so the state checks below cover the
    // drawing code itself and not just the early exits.
    k.AktTeren = nullptr;
    for (tObjektQv* e : vse) e->Zobraz_GL(k);
    glGetDoublev(GL_MODELVIEW_MATRIX, po);
    // Compared exactly: a matrix restored from the stack has the same bits, while one undone by
    // opposite transformations would keep rounding errors.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pred[i], po[i]);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
