// Fences and walls in a real OpenGL context: a garden wall rising along its
// line with a leaning side, a fence on a plinth round a corner with an
// arched panel, a fence with its slats, a palisade and a trellis, each
// compared with its reference picture within a tolerance and a budget of
// pixels; nothing is drawn in a ground-surface pass, the GL state comes back
// as it was, and a fence off the terrain leaves out only what lies off it.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QImage>
#include <cmath>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_cylinder_batch.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "elements/built/building.h"
#include "elements/built/built_services.h"
#include "elements/built/fences.h"
#include "elements/built/garden_wall.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/outline_walls_gl.h"
#include "elements/built/pergola.h"
#include "elements/built/plant_arch.h"
#include "elements/built/plinth_fence.h"
#include "elements/built/trellis.h"
#include "elements/built/wall_objects.h"
#include "elements/built/built_gl_scene.h"
#include "support/cpu_time.h"
#include "support/reference_image.h"

namespace {

using namespace built_gl;

// Gives the element one line through the points, all at height 0. OdstranCary comes first because
// a new element already has a line of its own, and that one has to go before the test's line is
// made.
void Cara(tLomenice& l, const std::vector<tBod>& body, int32_t typ = 0xF001) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    l.OdstranCary();
    l.VytvorCaru(int32_t(v.size()), v.data(), typ);
}

// One offscreen context and one 3D target per test. gtest builds a new fixture for each test, so a
// flag set on k, such as Perspektiva, does not reach the next one; the texture settings and the
// installed terrain are not members and have to be reset by hand.
class FencesGl : public testing::Test {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(kSirka, kVyska, false, false, false);
        // A skip in SetUp keeps the test body from running, but gtest still calls TearDown, which
        // is why TearDown asks Pripraveno again before it touches textures.
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
    }
    void TearDown() override {
        // The terrain is a local variable of the test that installs it and is gone by now, so the
        // service must let go of the pointer before another test draws.
        InstalujTerenStaveb(nullptr);
        // Textures belong to the context, so they are deleted while it still exists; only then is
        // fObjekt reset.
        if (fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
    }
    // Reads back the picture drawn so far. It does not clear anything: a test that compares two
    // pictures calls Scena again between them, or relies on nothing having been drawn in between.
    QImage Precti() {
        glFinish();
        return GlReadColourImage(kSirka, kVyska);
    }
    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
};

TEST_F(FencesGl, AGardenWallRisingWithALeaningSideLooksLikeItsReference) {
    Scena(2, 0.5, 0.8, 9, {.blizko = 0.5});
    tZidka z;
    Cara(z, {{0, 0}, {2.5, 0}, {4, 1.5}}, 0xF003);
    z.VyskaNaZacatku = 0.8;
    z.VyskaNaKonci = 1.4;
    z.Sirka = 0.35;
    // P is the right side as one walks along the line. The first run goes east, from (0, 0) to
    // (2.5, 0), so its right side faces south.
    z.SklonP = 75;  // the south side leans in
    z.MaterialZidky->SetBarva(16 + 36 * 4 + 6 * 3 + 2, 0, 0);
    z.MaterialVrsku->SetBarva(7, 0, 0);
    z.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_garden_wall.png"), 10, 400));
}

TEST_F(FencesGl, APlinthFenceRoundACornerLooksLikeItsReference) {
    Scena(2, 1.5, 0.6, 10, {.blizko = 0.5});
    tPodezdenyPlot p;
    Cara(p, {{0, 0}, {4.6, 0}, {4.6, 3}});
    p.VyskaOblouku = 0.25;
    p.SirkaPole = 2.2;
    p.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_plinth_fence.png"), 10, 400));
}

// No reference picture here, only the time and the GL error state. The zigzag has 1999 edges of
// about 3.6 m (2 m along, 3 m across), some 7.2 km in all, so fields of 1 mm would come to about 7
// million if all of them were built.
TEST_F(FencesGl, APlinthFenceOfThousandsOfVerticesAndMillimetreFieldsIsDrawnWithinTheLimit) {
    Scena(2000, 0, 0.6, 150, {.blizko = 0.5});
    tPodezdenyPlot p;  // fields and posts its dialog takes
    std::vector<tBod> body;
    for (int i = 0; i < 2000; ++i) body.push_back({i * 2.0, (i % 2) * 3.0});
    Cara(p, body);
    p.SirkaPole = 0.001;
    p.SirkaSloupku = 0.001;
    // The clock starts after the outline is made, so only the drawing counts against the limit.
    const tCasProcesoru t;
    p.Zobraz_GL(k);
    // Waits for commands that are still queued, so that work the driver put off is done before the
    // time is read.
    glFinish();
    EXPECT_LT(t.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FencesGl, AFenceAPalisadeAndATrellisLookLikeTheirReference) {
    Scena(1.5, 0, 0.7, 9, {.blizko = 0.5});
    tPlot plot;
    Cara(plot, {{-1, -1}, {4, -1}});
    plot.Zobraz_GL(k);
    tPalisada pal;
    Cara(pal, {{-1, 0.5}, {4, 0.5}}, 0xF003);
    pal.Vyska1 = 0.5;
    pal.Vyska2 = 1.0;
    // Assigning fields does not tell the palisade that it changed. This call makes it count its
    // stakes again for the new line, as Palisade tests in fences_test.cpp check through Pocet.
    pal.Changed(tTypZmeny::chVlastnosti, 0, 0);
    pal.Zobraz_GL(k);
    tTrelaz t;
    Cara(t, {{-1, 2}, {1.5, 2}, {4, 2.5}});
    t.Vyska = 1.5;
    t.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_fences.png"), 10, 400));
}

TEST_F(FencesGl, NothingIsDrawnInAGroundPassAndTheStateComesBack) {
    Scena(1.5, 0, 0.7, 9, {.blizko = 0.5});
    // The cleared scene, read before any element is drawn, is what the ground pass must leave
    // behind. The elements keep the outlines they were constructed with, so an empty picture
    // cannot come from an empty outline.
    const QImage prazdny = Precti();
    GLdouble pred[16], po[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, pred);
    // This target has only zcPovrch set, while k has only zc3D. The same five elements go through
    // both: the first loop must leave the picture alone, the second really draws and so puts the
    // matrix and the enabled states at risk.
    tPlatno zem;
    zem.Co.Include(tZobrazitCast::zcPovrch);
    tPlot plot;
    tZidka zidka;
    tPodezdenyPlot podez;
    tPalisada pal;
    tTrelaz tr;
    // The list type is spelled out because the addresses have five different types, from which a
    // bare braced list could not deduce a common one.
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{&plot, &zidka, &podez, &pal, &tr}) e->Zobraz_GL(zem);
    EXPECT_TRUE(ImagesMatch(Precti(), prazdny, QStringLiteral("fences_ground_pass"), 0));
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{&plot, &zidka, &podez, &pal, &tr}) e->Zobraz_GL(k);
    glGetDoublev(GL_MODELVIEW_MATRIX, po);
    // Compared exactly, without a tolerance: a matrix that is pushed and popped comes back bit for
    // bit, while one moved back by the opposite transformation could differ by rounding.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pred[i], po[i]);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FencesGl, AFenceOnASlopeStandsOnTheTerrainAndLeavesOutWhatLiesOffIt) {
    tSikmyTeren teren;
    InstalujTerenStaveb(&teren);
    k.AktTeren = reinterpret_cast<tTeren*>(&teren);  // only handed back to the service
    Scena(1.5, 2, 0.8, 10, {.blizko = 0.5});
    tPlot plot;
    Cara(plot, {{0, 0}, {0, 6}});
    // The line is 6 m long, so a preferred width of 2 divides it into three panels of exactly 2 m.
    plot.SirkaPole = 2;
    plot.Zobraz_GL(k);
    const QImage cely = Precti();
    EXPECT_TRUE(MatchesReference(cely, QStringLiteral("built/gl_fence_on_slope.png"), 10, 400));
    teren.Okraj = -0.5;  // the whole fence off the terrain: nothing at all
    // The first fence is still in the buffer. The scene is set up anew and read as the empty
    // picture before the fence, now off the terrain, is drawn into it.
    Scena(1.5, 2, 0.8, 10, {.blizko = 0.5});
    const QImage prazdny = Precti();
    plot.Zobraz_GL(k);
    EXPECT_TRUE(ImagesMatch(Precti(), prazdny, QStringLiteral("fence_off_terrain"), 0));
    // k belongs to the fixture and outlives teren, so the pointer is cleared before teren goes out
    // of scope. TearDown does the same for the service.
    k.AktTeren = nullptr;
}

}  // namespace

namespace {

/// A closed outline element drawn only through the shared wall builder.
class tObrys : public tLomenice {
public:
    // A rectangle of 4 by 3 m round the origin, given clockwise as seen from above: the sides run
    // west, north, east, south, starting at the south-west corner.
    tObrys() {
        const tVrchol v[4] = {{-2, -1.5, 0}, {-2, 1.5, 0}, {2, 1.5, 0}, {2, -1.5, 0}};
        VytvorCaru(4, v, 0xF009);
    }
    // The plan is not drawn in these tests; they only hand the outline to DrawOutlineWalls_GL.
    void Zobraz(tPlatno&, double, double, double) override {}
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 0; }
};

// The materials are declared outside the loop because tParametryZdi holds only pointers to them,
// and they must live until DrawOutlineWalls_GL returns.
TEST_F(FencesGl, HipRoofsOverWallsLookLikeTheirReferences) {
    tMaterial steny, strecha, podbiti;
    steny.SetBarva(16 + 36 * 5 + 6 * 5 + 3, 0, 0);
    strecha.SetBarva(16 + 36 * 4 + 6 * 1 + 0, 0, 0);
    podbiti.SetBarva(7, 0, 0);
    struct tCase {
        uint8_t typ;
        const char* reference;
    };
    for (const tCase& c : {tCase{1, "built/gl_hip_roof.png"}, tCase{2, "built/gl_hip_roof_overhang.png"}}) {
        Scena(0, 0, 1.8, 13, {.blizko = 0.5});
        // Makes the underside of the overhang part of the drawing, which matters for roof kind 2.
        k.Perspektiva = true;
        tObrys o;
        tParametryZdi p;
        p.VyskaPlochy = p.MaxVyskaStrany = 2.5;
        p.Casti = kZdVrsek | kZdSteny;
        p.TypVrsku = c.typ;
        p.Presah = 0.5;
        p.TloustkaPasu = 0.08;
        // Pitch in degrees for these roof kinds. Without an overhang the ridge lies half the short
        // side times tan 35° above the eaves: 1.5 * 0.70 = 1.05, so at about 3.55 m over walls of
        // 2.5 m.
        p.SklonNeboOkraj = 35;
        p.MaterialSten = p.MaterialPasu = &steny;
        p.MaterialVrsku = &strecha;
        p.MaterialLemu = &podbiti;
        DrawOutlineWalls_GL(k, o, p);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_TRUE(MatchesReference(Precti(), QString::fromLatin1(c.reference), 10, 400));
    }
    // a curve point gives a flat top at the eaves instead
    Scena(0, 0, 1.8, 13, {.blizko = 0.5});
    tObrys o;
    // Turns the north-west corner into the curve point. TypVrsku and the pitch stay those of the
    // hip roof, so the flat top follows from the outline alone.
    o.Cara(0)->Vrcholy[1].zp = 1;
    tParametryZdi p;
    p.VyskaPlochy = p.MaxVyskaStrany = 2.5;
    p.Casti = kZdVrsek | kZdSteny;
    p.TypVrsku = 1;
    p.SklonNeboOkraj = 35;
    p.MaterialSten = &steny;
    p.MaterialVrsku = &strecha;
    DrawOutlineWalls_GL(k, o, p);
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_curved_outline_flat_top.png"), 10, 400));
}

TEST_F(FencesGl, APergolaLooksLikeItsReference) {
    Scena(0, 0, 1.4, 10, {.blizko = 0.5});
    tPergola p;
    p.BarvaStrechy = 16 + 36 * 3 + 6 * 2 + 1;
    p.BarvaKonstrukce = 16 + 36 * 2 + 6 * 1 + 0;
    p.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_pergola.png"), 10, 400));
}

TEST_F(FencesGl, PlantArchesLookLikeTheirReference) {
    Scena(0.9, 0, 1.2, 6.5, {.blizko = 0.5});
    tObloukProRostliny klenuty;  // the default half circle
    klenuty.MaterialKrajnichTrubek->SetBarva(16 + 36 * 0 + 6 * 2 + 1, 0, 0);
    klenuty.Zobraz_GL(k);
    tObloukProRostliny prohnuty;  // a sagging top, thicker bars and two inner arches, turned
    prohnuty.X = 2, prohnuty.Y = 0.3, prohnuty.Uhel = 0.5;
    prohnuty.VyskaOblouku = -0.25, prohnuty.Hloubka = 0.6, prohnuty.PocetVnitrnichTrubek = 2;
    prohnuty.PrumerVodorovnychPricek = 0.02, prohnuty.PrumerKrajnichTrubek = 0.03;
    prohnuty.MaterialKrajnichTrubek->SetBarva(16 + 36 * 2 + 6 * 1 + 0, 0, 0);
    prohnuty.MaterialPricek->SetBarva(16 + 36 * 2 + 6 * 1 + 0, 0, 0);
    prohnuty.Zobraz_GL(k);
    tObloukProRostliny rovny;  // a straight top
    rovny.X = 0.8, rovny.Y = -1.6, rovny.VyskaOblouku = 0, rovny.VyskaStran = 1.4;
    rovny.Zobraz_GL(k);
    tObloukProRostliny zaporny;  // a negative width draws nothing
    // Left at the default position, where klenuty stands too, so bars drawn by mistake would show
    // up in the comparison below.
    zaporny.Sirka = -1;
    zaporny.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_plant_arch.png"), 10, 400));
}

}  // namespace

namespace {

TEST_F(FencesGl, ABuildingWithAWindowAndADoorLooksLikeItsReference) {
    Scena(0, 0, 1.6, 14, {.blizko = 0.5});
    k.Perspektiva = true;
    tStavba b;
    // Side i runs from vertex i to the next one, and the last side closes the outline. Bod counts
    // the same way: 2 is (2.5, 2) to (2.5, -2), the east side, and 3 leads back to vertex 0 along
    // the south.
    const tVrchol v[4] = {{-2.5, -2, 0}, {-2.5, 2, 0}, {2.5, 2, 0}, {2.5, -2, 0}};
    b.OdstranCary();
    b.VytvorCaru(4, v, 0xF00B);
    b.MaterialSten->SetBarva(16 + 36 * 5 + 6 * 5 + 3, 0, 0);
    auto okno = std::make_unique<tObjektNaZdi>();
    okno->Bod = 2;  // the east side
    okno->LevyDolniX = 0.8;
    okno->PocetX = 2;
    // The list takes over the object and leaves okno null, so its fields have to be filled in
    // before this call.
    b.ObjektyNaZdi->Pridej(std::move(okno));
    auto dvere = std::make_unique<tObjektNaZdi>();
    dvere->Bod = 3;  // the south side
    dvere->Sirka = 0.9;
    dvere->Vyska = 2.0;
    dvere->LevyDolniX = 2;
    dvere->LevyDolniY = 0;
    b.ObjektyNaZdi->Pridej(std::move(dvere));
    b.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_building.png"), 10, 400));
}

}  // namespace

namespace {

TEST_F(FencesGl, AGazeboWithALowWallAndAnOpeningLooksLikeItsReference) {
    Scena(0, 0, 1.4, 11, {.blizko = 0.5});
    tAltan a;
    // Wall 4 runs from (1.5, -0.9) to (0, -1.7) and is 1.7 m long. The entrance starts at 0.3 and
    // is 1 m wide, which leaves 0.4 m of wall on its other side.
    const tVrchol v[6] = {{-1.5, -0.9, 0}, {-1.5, 0.9, 0}, {0, 1.7, 0}, {1.5, 0.9, 0}, {1.5, -0.9, 0}, {0, -1.7, 0}};
    a.OdstranCary();
    a.VytvorCaru(6, v, 0xF009);
    // The entrance below is given the same height of 0.9 and starts at 0, so it cuts the wall from
    // the ground to its top.
    a.VyskaSten = 0.9;
    a.MaterialSten->SetBarva(16 + 36 * 3 + 6 * 2 + 1, 7, 0);
    a.MaterialStrechy->SetBarva(16 + 36 * 2 + 6 * 1 + 0, 0, 0);
    auto vstup = std::make_unique<tObjektNaZdi>();  // the entrance cut into the south-east wall
    vstup->Bod = 4;
    vstup->LevyDolniX = 0.3, vstup->LevyDolniY = 0, vstup->Sirka = 1, vstup->Vyska = 0.9;
    // An object on a wall has depth, a frame and bars by its own settings. They are all set to
    // zero here, along with the edge thicknesses below, to leave a bare gap.
    vstup->VnitrekHloubka = 0, vstup->RamTloustka = 0, vstup->PrickyPocetSvislych = 0;
    vstup->VyplnMaterial->SetBarva(0, 1, 0);  // nothing in the opening
    vstup->PrickyMaterialVnejsi->SetBarva(0, 1, 0);
    vstup->PrickyTloustkaVlevo = vstup->PrickyTloustkaVpravo = vstup->PrickyTloustkaNahore = 0;
    vstup->PrickyTloustkaDole = 0;
    a.ObjektyNaZdi->Pridej(std::move(vstup));
    a.Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_gazebo.png"), 10, 400));
}

}  // namespace

namespace {

/// A shed of the roof kind at (x, y) with a door on its front gable.
std::unique_ptr<tJinaStavba> Kulna(uint8_t typ, double x, double y) {
    auto j = std::make_unique<tJinaStavba>();
    j->Typ = typ, j->X = x, j->Y = y;
    j->Sirka = 2.4, j->Delka = 3, j->Vyska1 = 1.8, j->Vyska2 = 2.6;
    // The two lengthwise overhangs differ on purpose of the picture: with 0.3 at one end and 0.1
    // at the other, swapped ends would be visible.
    j->Presah1 = j->Presah2 = 0.25, j->PresahPodelny1 = 0.3, j->PresahPodelny2 = 0.1;
    j->MaterialSten->SetBarva(16 + 36 * 5 + 6 * 4 + 2, 0, 0);
    j->MaterialStrechy->SetBarva(16 + 36 * 2 + 6 * 1 + 1, 0, 0);
    auto dvere = std::make_unique<tObjektNaZdi>();
    dvere->Bod = 2;  // the front gable
    // Centred on the gable: (2.4 - 0.9) / 2 = 0.75. Its height of 1.6 stays below Vyska1, the
    // lower of the two heights.
    dvere->LevyDolniX = 0.75, dvere->LevyDolniY = 0, dvere->Sirka = 0.9, dvere->Vyska = 1.6;
    dvere->PrickyPocetSvislych = 0;
    j->ObjektyNaZdi->Pridej(std::move(dvere));
    return j;
}

TEST_F(FencesGl, OtherBuildingsWithMonoPitchAndSaddleRoofsLookLikeTheirReference) {
    Scena(0, 0, 1.3, 13, {.blizko = 0.5});
    Kulna(0, -2, 0)->Zobraz_GL(k);
    auto sedlo = Kulna(1, 2, 0.5);
    sedlo->Uhel = 0.4;
    sedlo->Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_other_buildings.png"), 10, 400));
}

TEST_F(FencesGl, CurvedRoofsLookLikeTheirReference) {
    Scena(0, 0, 1.3, 13, {.blizko = 0.5});
    auto elipsa = Kulna(3, -2, 0);
    elipsa->Zobraz_GL(k);
    auto oblouk = Kulna(4, 2, 0.5);
    // Halves the difference between the two heights, from 2.6 - 1.8 = 0.8 to 0.4, so the two
    // curved roofs in the picture also differ in how much they rise.
    oblouk->Vyska2 = 2.2;
    oblouk->TloustkaStrechy = 0.1;
    oblouk->Zobraz_GL(k);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("built/gl_curved_roofs.png"), 10, 400));
}

}  // namespace

namespace {

TEST_F(FencesGl, BatchedStakesLookLikeStakesDrawnOneByOne) {
    tMaterial m;
    m.SetTextInt(5);
    // Draws the same six stakes either through the batch or one at a time, and returns the
    // picture. Scene and material are prepared afresh in both runs, so the way of drawing is the
    // only difference.
    const auto kresli = [&](bool davkou) {
        Scena(0, 0, 0.5, 4, {.blizko = 0.5});
        m.mglPriprav(k);
        tDavkaValcu d;
        for (int i = 0; i < 6; ++i) {
            const double x = -1 + 0.4 * i, h = 0.6 + 0.1 * i, r = 0.1;
            if (davkou) {
                // Only collects the stake; nothing appears until Vykresli. The position is in GL
                // axes, the same numbers that glTranslated gets in the other branch: stake 5
                // stands at x = 1, z = -1 and is 1.1 high.
                d.Pridej(x, 0, -0.2 * i, r, h, 20, true);
                continue;
            }
            glPushMatrix();
            glTranslated(x, 0, -0.2 * i);
            DrawCylinder(k, r, r, h, false, GlTexturingOn, 20, 1);
            glPopMatrix();
        }
        // Called in both runs. When the stakes were drawn one by one the batch is empty, and it
        // must then add nothing to the picture.
        d.Vykresli(k, GlTexturingOn, 0.2);
        EnableTexturing(false);
        return Precti();
    };
    const QImage jeden = kresli(false), davka = kresli(true);
    EXPECT_TRUE(ImagesMatch(davka, jeden, QStringLiteral("batched_stakes"), 10, 60));
}

}  // namespace
