// A terrain in the 3D views: a paved square on a sloping terrain lies on the
// terrain's surface over every triangle it crosses (not flat at height 0,
// hidden under the slope); the terrain has walls down to its lowest height
// along its outer edges, coloured by height through its texture; the
// oblique view looks as it did.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QDir>
#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "document/project.h"
#include "elements/built/paved_area.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_fixture.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "support/reference_image.h"
#include "view3d/view3d_scene.h"
#include "support/dialog_test_steps.h"

namespace {

constexpr int kSirkaObrazu = 320, kVyskaObrazu = 240;
constexpr QRgb kDlazba = qRgb(0xD0, 0x30, 0x30);

/// The pixels within tol of the colour in every channel.
int Pocet(const QImage& o, QRgb c, int tol) { return view3d_test::PocetBarvy(o, c, tol); }

class Terrain3D : public testing::Test {
protected:
    void SetUp() override {
        if (!fPovrch.Create(QSize(kSirkaObrazu, kVyskaObrazu), view3d_test::Format3D(), nullptr))
            GTEST_SKIP() << "no OpenGL context on this display";
        InstalujSluzby3D(false);
        InstalujPrvkyTerenu();
        pr.Vykres.PodkladTyp = 0;
        pr.Vykres.PodkladLetoBarvaBgra = 0xFF6E9E4Au;
        pr.Vykres.OblohaTyp = 0;
        pr.Vykres.OblohaBarvaBgra = 0xFFFFFFFFu;
        k.Projekt = &pr;
        k.Meritko = 150;  // 30 m of garden across
        k.fKoef = 4;
        // a slope rising 0.2 m per metre to the east, with a point in the middle
        t = new tTeren(&pr);
        t->SetIdPrvku(pr.Teren.DejVolneIdPrvku());
        pr.Teren.Add(t, true);
        auto* a = TerenFixture::Bod(*t, -12, -12, 0.6);
        auto* b = TerenFixture::Bod(*t, 12, -12, 5.4);
        TerenFixture::Bod(*t, 12, 12, 5.4);
        TerenFixture::Bod(*t, -12, 12, 0.6);
        TerenFixture::Bod(*t, 0, 0, 3);
        TerenFixture::Usecka(*t, a, b);
        tPrubehPropojeni prubeh;
        EXPECT_EQ(PropojVsechnyBody(*t, {}, prubeh), tVysledekPropojeni::vpHotovo);
        t->Zobrazit3D.ZobrazitPrvkyVykresu = true;
        t->Zobrazit3D.ZobrazitPrechody = true;
        pr.Vykres.Teren3D = true;
        pr.Vykres.AktTerenIndex = 0;
    }
    void TearDown() override { InstalujTeren3D(nullptr); }

    /// The 3 m square of red paving centred on (x, y).
    tZpevnenaPlocha* Dlazba(double x, double y) {
        auto* e = new tZpevnenaPlocha(&pr);
        e->X = x, e->Y = y;
        e->Material->SetBarvaBgra(0xFF000000u | (qRed(kDlazba) << 16) | (qGreen(kDlazba) << 8) | qBlue(kDlazba), 0, 0);
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        return e;
    }
    QImage Pohled(double aNadhled, double aOtoceni) {
        tParAxonometrieObj a;
        a.StredX = 0, a.StredY = 0;
        a.SetNadhled(aNadhled);
        a.Otoceni = aOtoceni;
        PrepocitejAxon(pr, a);
        NastavPlatno3D(k, a);
        const QRect r(0, 0, kSirkaObrazu, kVyskaObrazu);
        bool prerusil = false;
        Prekresli_GL_Axon(pr, k, r, r, 0.2, r, a, false, prerusil, 24, nullptr, false);
        EXPECT_FALSE(prerusil);
        return GlReadColourImage(kSirkaObrazu, kVyskaObrazu);
    }

    tGlOffscreenSurface fPovrch;
    tProjekt pr;
    tPlatno k;
    tTeren* t = nullptr;
};

TEST_F(Terrain3D, APavedSquareLiesOnTheSlopeOverEveryTriangleItCrosses) {
    const QImage bez = Pohled(90, 0);
    EXPECT_EQ(Pocet(bez, kDlazba, 40), 0);
    // the 3 m square across the middle point crosses four triangles; seen
    // from above it shows whole, about 32 x 32 pixels, none of it hidden
    // under the slope that rises 3 m above height 0 there
    Dlazba(0, 0);
    const QImage s = Pohled(90, 0);
    const int n = Pocet(s, kDlazba, 40);
    EXPECT_GT(n, 850) << "the paving is hidden under the terrain";
    EXPECT_LT(n, 1200);
    // a square at the foot of the slope (west) and one at the top (east)
    // both show, each over its own triangles
    Dlazba(-8, 5);
    Dlazba(8, -5);
    EXPECT_GT(Pocet(Pohled(90, 0), kDlazba, 40), 3 * 850);
}

TEST_F(Terrain3D, AnObliqueViewShowsTheWallsAndTheDrapedPavingAsBefore) {
    Dlazba(0, 0);
    t->Zobrazit3D.ZobrazitVrstevnice = true;
    t->KrokVrstevnic = 1;
    t->Zobrazit3D.ZobrazitUsecky = true;
    const QImage o = Pohled(30, 30);
    UlozSnimek(o, QStringLiteral("terrain_3d_oblique.png"));
    EXPECT_TRUE(MatchesReference(o, QStringLiteral("view3d/terrain_draped_paving.png"), 12, 300));
    // the paving shows also at a low angle (it lies on the surface, not under it)
    EXPECT_GT(Pocet(o, kDlazba, 60), 100);
}

}  // namespace
