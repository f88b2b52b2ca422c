// Water, stones, bridges and stairs in a real OpenGL context with the
// built-in textures: a pond with a fountain, a pool and a sandpit on a lawn,
// a boulder, and a footbridge over a stream beside stairs, each compared
// with its reference picture within a tolerance and a budget of pixels; the
// flat water shows only in the ground pass and the basins only in the body
// pass, the GL state comes back as it was, and a boulder looks the same on
// every drawing.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QDir>
#include <QImage>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"
#include "core/random_generator.h"
#include "elements/built/boulder.h"
#include "elements/built/footbridge.h"
#include "elements/built/sandpit.h"
#include "elements/built/stairs.h"
#include "elements/built/stream.h"
#include "elements/built/water.h"
#include "elements/built/built_gl_scene.h"
#include "shell/builtin_textures.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "support/dialog_test_steps.h"

namespace {

using namespace built_gl;

// Removes the element's existing lines first, so the points given become its whole outline. They
// are relative to the element's X and Y. Here the areas pass 0xF00B, while the stream, footbridge
// and stairs pass 0xF003 with the points of an axis.
void Obrys(tLomenice& l, const std::vector<tVrchol>& body, int32_t typ) {
    l.OdstranCary();
    l.VytvorCaru(int32_t(body.size()), body.data(), typ);
}

/// The scene of the built references over a lawn a little below the ground surfaces.
void ScenaNaTravniku(double cx, double cy, double h, double vzdalenost) {
    // The plan's y runs along negative z in the scene. With cx = 1 and cy = 1 the lawn below spans
    // x from -39 to 41 and z from 39 to -41, centred on z = -1. Its corners run counter-clockwise
    // seen from above, in agreement with the upward normal.
    Scena(cx, cy, h, vzdalenost, {.pozadi = {0.78f, 0.86f, 0.95f}, .okoli = 0.45f});
    glColor3f(0.42f, 0.6f, 0.3f);
    glNormal3f(0, 1, 0);
    glBegin(GL_QUADS);
    glVertex3d(cx - 40, -0.02, -cy + 40);
    glVertex3d(cx + 40, -0.02, -cy + 40);
    glVertex3d(cx + 40, -0.02, -cy - 40);
    glVertex3d(cx - 40, -0.02, -cy - 40);
    glEnd();
}

// Gives each test its own offscreen context and a canvas, k, that asks for both the ground and the
// body parts, so one Zobraz_GL call draws the whole element.
class WaterStonesGl : public testing::Test {
protected:
    void SetUp() override {
        // the catalogue takes its pictures from the folder set when it is filled
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
        // Created before the skip, because TearDown also runs after a skipped SetUp and
        // dereferences fObjekt.
        fObjekt = std::make_unique<tObjektOpengl>(kSirka, kVyska, false, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        // Neutral scale and rotation keep the pictures independent of values an earlier test may
        // have left in these shared variables.
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
        k.Co.Include(tZobrazitCast::zcPovrch);
    }
    // The textures belong to the GL context, so they are deleted before fObjekt is reset. The
    // folder setting is cleared even when the test was skipped.
    void TearDown() override {
        NastaveniTextur().SlozkaTextur.clear();
        if (fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
    }
    // Reads the picture without clearing it, so successive calls show everything drawn so far on
    // the same scene.
    QImage Precti(const char* nazev) {
        glFinish();
        QImage o = GlReadColourImage(kSirka, kVyska);
        UlozSnimek(o, QString::fromUtf8(nazev) + QStringLiteral(".png"));
        return o;
    }
    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
};

TEST_F(WaterStonesGl, APondWithAFountainAPoolAndASandpitLookLikeTheirReference) {
    ScenaNaTravniku(1, 1, 0.3, 13);
    tJezirko jezirko;
    Obrys(jezirko, {{-4, -1, 1}, {-4, 2.5, 1}, {-0.5, 3.5, 1}, {0.5, 0, 1}, {-1.5, -2, 1}}, 0xF00B);
    jezirko.Zobraz_GL(k);
    tKasna kasna;
    // Its square covers x from -2.5 to -1.1 and y from 0.1 to 1.5, which puts the fountain inside
    // the pond.
    kasna.X = -1.8, kasna.Y = 0.8;
    Obrys(kasna, {{-0.7, -0.7, 0}, {-0.7, 0.7, 0}, {0.7, 0.7, 0}, {0.7, -0.7, 0}}, 0xF00B);
    kasna.Vyska = 0.6;
    kasna.SirkaOkraje = 0.25;
    kasna.MaterialSten->SetTextInt(15);
    kasna.MaterialHladiny->SetTextInt(10);
    kasna.Zobraz_GL(k);
    tBazen bazen;
    bazen.X = 3.5, bazen.Y = 2.5;
    bazen.Zobraz_GL(k);
    tPiskoviste piskoviste;
    piskoviste.X = 3.5, piskoviste.Y = -2;
    Obrys(piskoviste, {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, 0xF00B);
    piskoviste.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti("florvane_gl_water"), QStringLiteral("built/gl_water.png"), 12, 600));
}

TEST_F(WaterStonesGl, ABoulderLooksLikeItsReferenceOnEveryDrawing) {
    tKamen kamen;  // draws its seed
    // Taken after the constructor, which advances the shared generator itself; from here on only
    // drawing could change the state.
    const uint32_t stav = RandomSeed();
    // A fixed seed replaces the drawn one, since a shape that differed between runs could not
    // match a stored picture.
    kamen.RndSeed = 20261217;
    Obrys(kamen, {{-0.9, -0.6, 1}, {-0.8, 0.6, 1}, {0.4, 0.9, 1}, {1.0, 0.0, 1}, {0.5, -0.8, 1}}, 0xF00B);
    kamen.Vyska = 0.9;
    ScenaNaTravniku(0, 0, 0.3, 5);
    kamen.Zobraz_GL(k);
    const QImage prvni = Precti("florvane_gl_boulder");
    // Drawing must work from the boulder's own seed and leave the shared generator where it was.
    EXPECT_EQ(RandomSeed(), stav);
    // The scene is set up again so that the second picture starts from the same state as the
    // first; the two are then compared with no tolerance.
    ScenaNaTravniku(0, 0, 0.3, 5);
    kamen.Zobraz_GL(k);
    EXPECT_TRUE(ImagesMatch(Precti("florvane_gl_boulder2"), prvni, QStringLiteral("boulder_again"), 0));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(prvni, QStringLiteral("built/gl_boulder.png"), 12, 600));
}

TEST_F(WaterStonesGl, AFootbridgeOverAStreamAndStairsLookLikeTheirReference) {
    ScenaNaTravniku(1.5, 0.5, 0.5, 11);
    tPotok potok;
    Obrys(potok, {{-3, -2, 1}, {-1, 0, 1}, {2, 1, 1}, {5, 0.5, 1}}, 0xF003);
    potok.Sirka = 1.6;
    potok.Zobraz_GL(k);
    tMustek mustek;
    // The bridge's midpoint is (0.45, 0.4), and the straight line between the stream's middle
    // points passes x = 0.45 at about y = 0.48, so the bridge crosses the water.
    Obrys(mustek, {{0.2, -1.4, 0}, {0.7, 2.2, 0}}, 0xF003);
    mustek.SirkaMustku = 1.2;
    mustek.SirkaMezery = 0.03;
    mustek.VyskaOblouku = 0.35;
    mustek.ZabradliVlevo = 2;
    mustek.ZabradliVpravo = 2;
    mustek.Zobraz_GL(k);
    tSchody schody;
    Obrys(schody, {{3.5, 2.5, 0}, {3.5, 5.0, 0}}, 0xF003);
    schody.NadZemiKonec = 0.9;
    schody.ZabradliVpravo = 1;
    schody.SirkaSchoduNaKonci = 1.4;
    schody.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(
        MatchesReference(Precti("florvane_gl_bridge_stairs"), QStringLiteral("built/gl_bridge_stairs.png"), 12, 600));
}

TEST_F(WaterStonesGl, FlatWaterShowsOnlyInTheGroundPassAndBasinsOnlyInTheBodyPass) {
    tBazen bazen;
    tJezirko jezirko;
    jezirko.X = 4;
    tPotok potok;
    potok.X = -4;
    tKasna kasna;
    kasna.Y = 4;
    // Keeps its default height and so counts as a body, while the sandpit with Vyska = 0 below
    // counts as a flat surface.
    tPiskoviste vyvyseny;
    vyvyseny.Y = -4;
    tPiskoviste plochy;
    plochy.Vyska = 0;
    plochy.X = 4, plochy.Y = 4;
    tKamen kamen;
    tMustek mustek;
    tSchody schody;
    schody.NadZemiKonec = 1;
    const auto kresli = [&](tPlatno& p, std::initializer_list<tObjektQv*> prvky) {
        for (tObjektQv* e : prvky) e->Zobraz_GL(p);
    };
    // Unlike k, each of these canvases asks for one part only, which separates the two passes.
    tPlatno zem;
    zem.Co.Include(tZobrazitCast::zcPovrch);
    tPlatno telesa;
    telesa.Co.Include(tZobrazitCast::zc3D);
    ScenaNaTravniku(0, 0, 0, 16);
    const QImage prazdny = Precti("florvane_gl_empty");
    // The elements go to the wrong pass first, while the lawn is still bare: any pixel they drew
    // would differ from the empty picture. Drawing them in their proper passes has to wait until
    // both comparisons are done.
    kresli(zem, {&kasna, &vyvyseny, &kamen, &mustek, &schody});
    EXPECT_TRUE(ImagesMatch(Precti("florvane_gl_empty_a"), prazdny, QStringLiteral("bodies_in_ground_pass"), 0));
    kresli(telesa, {&bazen, &jezirko, &potok, &plochy});
    EXPECT_TRUE(ImagesMatch(Precti("florvane_gl_empty_b"), prazdny, QStringLiteral("surfaces_in_body_pass"), 0));
    GLdouble pred[16], po[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, pred);
    kresli(zem, {&bazen, &jezirko, &potok, &plochy});
    kresli(telesa, {&kasna, &vyvyseny, &kamen, &mustek, &schody});
    glGetDoublev(GL_MODELVIEW_MATRIX, po);
    // Compared exactly: a matrix that is saved and restored comes back bit for bit, whereas
    // undoing a move by the opposite move could leave rounding errors.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pred[i], po[i]);
    // Texturing left on would also affect later untextured drawing, such as the plain-coloured
    // lawn.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
