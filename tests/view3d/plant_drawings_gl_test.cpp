// Plant drawings in the 3D view: the garden's tree and shrub drawn from
// their delivered raster drawings and its perennial from its vector drawing
// change the picture where they stand, in the plants' own colours; without
// the drawings they fall back to the shaded crowns. A drawing with zero band
// widths still draws a finite billboard.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_texture_cache.h"
#include "elements/plants/perennial.h"
#include "support/test_environment.h"
#include "view3d/project_3d_drawing.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/vector_plant_drawings.h"
#include "view3d/view3d_scene.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "support/dialog_test_steps.h"

using namespace view3d_test;

namespace plant_drawings_gl_test {

constexpr int kSirka = 480, kVyska = 320;

int PocetRozdilnych(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

class PlantDrawings3D : public testing::Test {
protected:
    void SetUp() override {
        if (!fPovrch.Create(QSize(kSirka, kVyska), Format3D(), nullptr))
            GTEST_SKIP() << "no OpenGL context on this display";
        InstalujSluzby3D(false);
        k.Projekt = &z.pr;
        z.banka.bank->ZapisJednimUlozenim([this] {
            for (auto [i, kresba] :
                 {std::pair{plant_test::kListnac, 12}, {plant_test::kKer, 1}, {plant_test::kJehlicnan, 11}}) {
                tDrevina d;
                z.banka.bank->RStrom(i, d);
                d.Tva.NovyLetni3D = uint8_t(kresba);
                d.Cha.kKvety[5] = 14;  // flowering in June
                z.banka.bank->WStrom(i, d);
            }
            tDrevina t;
            z.banka.bank->RStrom(plant_test::kTrvalka, t);
            t.TrvKresba.IdKresby = 0x80000001u;
            z.banka.bank->WStrom(plant_test::kTrvalka, t);
        });
        auto* kv = z.Pridej<tKvetina>(plant_test::kTrvalka, -1, -8);
        kv->BarvaListuBgra = 0xFF2E8B3Cu;
        kv->BarvaKvetuBgra = 0xFFE040D0u;  // a clear magenta
        kv->r->Vyska = 120;
        PripravNoveKresby(BuildBasePath(QStringLiteral("Textury")), 512);
        Vdf2Cache().Clear();
        Vdf2Cache().NastavSlozku(BuildBasePath(QStringLiteral("Textury")));
    }
    void TearDown() override {
        NoveKresbyCache().OdstranVse();
        Vdf2Cache().Clear();
        InstalujTeren3D(nullptr);
    }
    QImage Pohled() {
        tParPerspektivaObj p;
        p.StredX = 0, p.StredY = -20, p.StredZ = 1.7;
        p.Otoceni = 0;
        p.SetHorizont(45);
        p.SetZornyUhel(60);
        PrepocitejPerspektivu(z.pr, p);
        NastavPlatno3D(k, p);
        const QRect r(0, 0, kSirka, kVyska);
        bool prerusil = false;
        Prekresli_GL_Persp(z.pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        return GlReadColourImage(kSirka, kVyska);
    }
    tGlOffscreenSurface fPovrch;
    tZahrada3D z;
    tPlatno k;
};

TEST_F(PlantDrawings3D, TheDrawingsStandWhereThePlantsAreInTheirColours) {
    const QImage kresby = Pohled();
    UlozSnimek(kresby, QStringLiteral("florvane_plant_drawings_3d.png"));
    NoveKresbyCache().OdstranVse();
    Vdf2Cache().Clear();
    const QTemporaryDir bezKreseb;  // a folder without drawings
    Vdf2Cache().NastavSlozku(bezKreseb.filePath(QStringLiteral("zadne")));
    const QImage bez = Pohled();
    UlozSnimek(bez, QStringLiteral("florvane_plant_drawings_3d_none.png"));
    // the upper half, where the crowns stand against the sky, changed widely
    EXPECT_GT(PocetRozdilnych(kresby, bez, QRect(0, 0, kSirka, kVyska)), 3000);
    // the perennial stands as its drawing, flowering in its magenta, instead of the clump
    EXPECT_GT(PocetBarvy(kresby, qRgb(0xE0, 0x40, 0xD0), 40), 20);
    EXPECT_GT(PocetRozdilnych(kresby, bez, QRect(170, 150, 70, 55)), 600);
    // the trees' flower colour (palette 14) shows only in their drawings
    const QRgb kvet = QRgb(ColourCodeBgra(14));
    EXPECT_GT(PocetBarvy(kresby, kvet, 30), PocetBarvy(bez, kvet, 30) + 20);
}

TEST_F(PlantDrawings3D, ZeroBandWidthsDrawAFiniteBillboard) {
    tNovaKresbaCache* e = NoveKresbyCache().DejKresbu(12, true);
    ASSERT_NE(e, nullptr);
    auto& p = const_cast<tNovaKresbaParametry&>(*e->KresbaParametry());
    p.PasyKoruny.fill(0);
    p.Polomer = 0;
    glViewport(0, 0, kSirka, kVyska);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-6, 6, -1, 9, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    MglTexturyCache().GenTextures();
    tTvar o;
    o.Pocet = 3;
    o.x = {50, 100, 60, 0, 0};
    o.y = {0, 40, 85, 0, 0};
    tPlatno kde;
    EXPECT_TRUE(e->GlZobrazDrevinu(&kde, o, 8, 6, 82, 0, 0, 130, false));
    const QImage img = GlReadColourImage(kSirka, kVyska);
    MglTexturyCache().DeleteTextures();
    // the plant covers the middle of the picture, not the whole of it
    EXPECT_NE(img.pixel(kSirka / 2, kVyska / 2) & 0xFFFFFF, 0xFFFFFFu);
    const int bile = PocetBarvy(img, qRgb(255, 255, 255), 0);
    EXPECT_GT(bile, kSirka * kVyska / 3);
    NoveKresbyCache().OdstranNacteneKresby();
}

}  // namespace plant_drawings_gl_test

namespace plant_drawings_gl_test {

TEST_F(PlantDrawings3D, PlantsOfOneDrawingAndColoursShareOneUploadedTexture) {
    tNovaKresbaCache* e = NoveKresbyCache().DejKresbu(1, true);
    ASSERT_NE(e, nullptr);
    MglTexturyCache().GenTextures();
    tTvar o;
    o.Pocet = 3;
    o.x = {50, 100, 60, 0, 0};
    o.y = {0, 40, 85, 0, 0};
    const int pred = MglTexturyCache().Stat_PocetNahrati();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(e->GlZobrazDrevinu(&k, o, 3, 2, 82, 0, 0, 130, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), pred + 1);
    // another leaf colour is another texture
    EXPECT_TRUE(e->GlZobrazDrevinu(&k, o, 3, 2, 29, 0, 0, 130, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), pred + 2);
    // a wire-frame outline draws nothing and uploads nothing
    k.Dratene3D_obrysy = true;
    EXPECT_TRUE(e->GlZobrazDrevinu(&k, o, 3, 2, 12, 0, 0, 130, false));
    EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), pred + 2);
    MglTexturyCache().DeleteTextures();
}

}  // namespace plant_drawings_gl_test
