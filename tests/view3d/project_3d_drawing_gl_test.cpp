// The 3D drawing of a project: a garden seen from straight above shows its
// paved square in its colour and the tree crowns green; the sun of a summer
// afternoon casts the crowns' shadows to the north-east of the trees; wire
// outlines add dark edges; a perspective splits the picture at the horizon
// into sky and ground; on a terrain model there are no shadows, the eye
// and the elements stand on it; the shadow matrix flattens onto the ground along
// the light; the axonometry, the perspective and a grove of many trees look
// as they did; a changed or undone element is drawn as a view that has kept
// nothing draws it; under a sky picture the sky overhead is the picture's
// deeper blue.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <cmath>
#include <functional>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/texture_catalogue.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "elements/built/built_services.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/register_plant_elements.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/sky_dome.h"
#include "core/sun_position.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "support/reference_image.h"
#include "support/test_environment.h"
#include "support/test_elements.h"
#include "terrain/terrain_fixture.h"
#include "view3d/view3d_scene.h"

using namespace view3d_test;

namespace {

constexpr int kSirka = 320, kVyska = 240;

int Odstin(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

/// Pixels of two pictures of one size that differ.
int PocetRozdilnych(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class Project3D : public testing::Test {
protected:
    void SetUp() override {
        if (!fPovrch.Create(QSize(kSirka, kVyska), Format3D(), nullptr))
            GTEST_SKIP() << "no OpenGL context on this display";
        InstalujSluzby3D(false);
        k.Projekt = &z.pr;
        k.Meritko = 150;  // 0.2 m of picture: 30 m of garden across
        k.fKoef = 4;
    }
    void TearDown() override { InstalujTeren3D(nullptr); }

    /// The garden from straight above, north up, centred on (0, 0).
    QImage Shora() {
        tParAxonometrieObj a;
        a.StredX = 0, a.StredY = 0;
        a.SetNadhled(90);
        a.Otoceni = 0;
        return Axonometrie(a);
    }
    QImage Axonometrie(tParAxonometrieObj& a) {
        PrepocitejAxon(z.pr, a);
        NastavPlatno3D(k, a);
        const QRect r(0, 0, kSirka, kVyska);
        bool prerusil = false;
        Prekresli_GL_Axon(z.pr, k, r, r, 0.2, r, a, false, prerusil, 24, nullptr, false);
        EXPECT_FALSE(prerusil);
        return GlReadColourImage(kSirka, kVyska);
    }
    QImage Perspektiva(tParPerspektivaObj& p) {
        PrepocitejPerspektivu(z.pr, p);
        NastavPlatno3D(k, p);
        const QRect r(0, 0, kSirka, kVyska);
        bool prerusil = false;
        Prekresli_GL_Persp(z.pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        EXPECT_FALSE(prerusil);
        return GlReadColourImage(kSirka, kVyska);
    }
    /// The pixel of a plan point in the view from above.
    static QPoint Pixel(double x, double y) {
        return QPoint(int((x / 30 + 0.5) * kSirka), int((0.5 - y / (30.0 * kVyska / kSirka)) * kVyska));
    }

    tGlOffscreenSurface fPovrch;
    tZahrada3D z;
    tPlatno k;
};

TEST_F(Project3D, FromAboveThePavingAndTheCrownsShowInTheirColours) {
    const QImage o = Shora();
    const QRgb dlazba = o.pixel(Pixel(2, -1));
    EXPECT_NEAR(qRed(dlazba), 0xB8, 24);
    EXPECT_NEAR(qGreen(dlazba), 0xB0, 24);
    EXPECT_NEAR(qBlue(dlazba), 0xA0, 24);
    for (const QPoint p : {Pixel(-4, 3), Pixel(5, 4), Pixel(1, -4)}) {
        const QRgb c = o.pixel(p);
        EXPECT_GT(qGreen(c), qRed(c)) << p.x() << "," << p.y();
        EXPECT_GT(qGreen(c), qBlue(c)) << p.x() << "," << p.y();
    }
    const QRgb zeme = o.pixel(Pixel(12, 7));
    EXPECT_NEAR(qRed(zeme), 0x6E, 4);
    EXPECT_NEAR(qGreen(zeme), 0x9E, 4);
    EXPECT_NEAR(qBlue(zeme), 0x4A, 4);
    // the path's surface lies across its axis
    const QRgb cesta = o.pixel(Pixel(-6, 0.5));
    EXPECT_NEAR(qRed(cesta), 0x9A, 24);
}

TEST_F(Project3D, TheAfternoonSunCastsShadowsToTheNorthEast) {
    const QImage bez = Shora();
    z.ZapniStiny();
    const QImage se = Shora();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < kVyska; ++y)
        for (int x = 0; x < kSirka; ++x)
            if (Odstin(se.pixel(x, y)) + 30 < Odstin(bez.pixel(x, y))) sx += x, sy += y, ++n;
    ASSERT_GT(n, 300);
    // the broadleaf tree's shadow falls beside it, east and north of its trunk
    const QPoint strom = Pixel(-4, 3);
    EXPECT_GT(Odstin(bez.pixel(strom + QPoint(30, -14))) - Odstin(se.pixel(strom + QPoint(30, -14))), 30);
    EXPECT_GT(sx / n, kSirka / 2 - 40);
    EXPECT_LT(sy / n, kVyska / 2 + 20);
    // the ground far from every body keeps its colour
    EXPECT_EQ(se.pixel(Pixel(-13, -9)), bez.pixel(Pixel(-13, -9)));
}

TEST_F(Project3D, TheShadowIsWholeAndFollowsTheHourAndTheCrown) {
    const QImage bez = Shora();
    // the pixels a shadow darkens, their count and their mean column
    auto stiny = [&](const QImage& se, QRect r, double& sx) {
        int n = 0;
        sx = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Odstin(se.pixel(x, y)) + 30 < Odstin(bez.pixel(x, y))) sx += x, ++n;
        sx /= std::max(n, 1);
        return n;
    };
    z.ZapniStiny();
    const QImage odpoledne = Shora();
    // the broadleaf tree's shadow beside its crown is dark throughout: no speckle holes
    const QPoint strom = Pixel(-4, 3);
    double sx = 0;
    const QRect vedle(strom + QPoint(26, -18), QSize(9, 9));
    EXPECT_EQ(stiny(odpoledne, vedle, sx), 81);
    // in the morning the shadows fall to the west of the trees
    const QRect vse(0, 0, kSirka, kVyska);
    double odpoledneX = 0, ranoX = 0;
    const int odpoledneN = stiny(odpoledne, vse, odpoledneX);
    z.pr.Stiny.Cas.Hodiny = 9;
    const int ranoN = stiny(Shora(), vse, ranoX);
    ASSERT_GT(odpoledneN, 300);
    ASSERT_GT(ranoN, 300);
    EXPECT_LT(ranoX, odpoledneX - 40);
    // a tree grown to half its size casts a smaller shadow, and back as it was
    tRostlina* t = nullptr;
    for (tObjektQv* p : z.pr.VsechnyPrvky)
        if (auto* r = dynamic_cast<tRostlina*>(p); r && r->X == -4) t = r;
    ASSERT_NE(t, nullptr);
    const auto puvodne = t->r->KoeficientRustu;
    t->r->KoeficientRustu = 50;
    EXPECT_LT(stiny(Shora(), vse, sx), ranoN * 9 / 10);
    t->r->KoeficientRustu = puvodne;
    EXPECT_EQ(stiny(Shora(), vse, sx), ranoN);
}

TEST_F(Project3D, WireOutlinesDrawDarkEdges) {
    auto tmave = [](const QImage& o) {
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) n += Odstin(o.pixel(x, y)) < 90;
        return n;
    };
    const int pred = tmave(Shora());
    z.pr.Vykres.Dratene3D = true;
    z.pr.Vykres.BarvaObrysu3DBgra = 0xFF000000u;
    EXPECT_GT(tmave(Shora()), pred + 200);
}

TEST_F(Project3D, APerspectiveShowsSkyAboveTheHorizonAndGroundBelow) {
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = -22, p.StredZ = 1.7;
    p.Otoceni = 0;
    p.SetHorizont(40);
    p.SetZornyUhel(60);
    p.SetSklonPohledu(0);
    const QImage o = Perspektiva(p);
    EXPECT_EQ(o.pixel(2, 2) & 0xFFFFFF, 0xA8C8EEu & 0xFFFFFF);
    EXPECT_EQ(o.pixel(2, kVyska - 3) & 0xFFFFFF, 0x6E9E4Au & 0xFFFFFF);
    // the horizon at 40 % of the height from the top
    EXPECT_EQ(o.pixel(2, int(kVyska * 0.4) - 3) & 0xFFFFFF, 0xA8C8EEu & 0xFFFFFF);
    EXPECT_EQ(o.pixel(2, int(kVyska * 0.4) + 3) & 0xFFFFFF, 0x6E9E4Au & 0xFFFFFF);
    // looking down more than 75° the picture is all ground
    p.SetSklonPohledu(80);
    const QImage dolu = Perspektiva(p);
    EXPECT_EQ(dolu.pixel(2, 2) & 0xFFFFFF, 0x6E9E4Au & 0xFFFFFF);
}

TEST_F(Project3D, ViewsLookAsBefore) {
    z.ZapniStiny();
    tParAxonometrieObj a;
    a.StredX = 0, a.StredY = 0;
    a.SetNadhled(35);
    a.Otoceni = 30;
    EXPECT_TRUE(MatchesReference(Axonometrie(a), QStringLiteral("view3d/axonometry.png"), 10, 1500));
    tParPerspektivaObj p;
    p.StredX = 2, p.StredY = -20, p.StredZ = 1.7;
    p.Otoceni = -10;
    p.SetHorizont(45);
    p.SetZornyUhel(60);
    EXPECT_TRUE(MatchesReference(Perspektiva(p), QStringLiteral("view3d/perspective.png"), 10, 1500));
}

/// The view of a grove of 120 trees behind the garden, with 30 paved
/// squares and paths among them, looking into it from eye height.
tParPerspektivaObj PohledDoHaje(tZahrada3D& z) {
    bool ok = false;
    for (int i = 0; i < 120; ++i) {
        auto* t = new tRostlina(&z.pr);
        t->r->Rost = i % 3 == 0 ? plant_test::kJehlicnan : plant_test::kListnac;
        t->X = -24 + (i % 12) * 4 + (i / 12 % 2) * 2, t->Y = 10 + (i / 12) * 5;
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, t, true, ok);
        t->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    for (int i = 0; i < 30; ++i) {
        auto* a = z.Prvek<tZpevnenaPlocha>(-22 + (i % 6) * 8, 12 + (i / 6) * 10);
        a->Material->SetBarvaBgra(0xFFB8B0A0u, 0, 0);
        z.Cesta({{-24.0 + (i % 6) * 8, 14.5 + (i / 6) * 10}, {-21.0 + (i % 6) * 8, 15.5 + (i / 6) * 10}}, 1.2,
                tCesta::kSouvisla);
    }
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = -12, p.StredZ = 1.7;
    p.Otoceni = 0;
    p.SetZornyUhel(60);
    return p;
}

// The crowns, trunks and areas drawn from their kept geometry give the
// picture the drawing gave before it kept any, with the sun's shadows and without.
TEST_F(Project3D, AGroveLooksAsBefore) {
    tParPerspektivaObj p = PohledDoHaje(z);
    EXPECT_TRUE(MatchesReference(Perspektiva(p), QStringLiteral("view3d/grove.png"), 6, 200));
    z.ZapniStiny();
    EXPECT_TRUE(MatchesReference(Perspektiva(p), QStringLiteral("view3d/grove_shadows.png"), 6, 200));
}

// After a tree and an area are moved, the plant's height limited and the area's
// changed, and all the steps undone, each frame is the one a view of its own
// context draws from nothing kept: no geometry kept from before a change
// stays in the picture.
TEST_F(Project3D, AChangedElementIsDrawnAsAFreshViewDrawsIt) {
    InstalujPrvkyRostlin();  // undo reads the elements back
    InstalujStavebniPrvky();
    tParPerspektivaObj p = PohledDoHaje(z);
    z.ZapniStiny();
    auto* strom = dynamic_cast<tRostlina*>(z.pr.VsechnyPrvky[0]);
    tZpevnenaPlocha* plocha = nullptr;
    for (int i = 0; i < z.pr.VsechnyPrvky.Count() && !plocha; ++i)
        plocha = dynamic_cast<tZpevnenaPlocha*>(z.pr.VsechnyPrvky[i]);
    ASSERT_TRUE(strom && plocha);
    auto zCerstvehoKontextu = [&] {
        tGlOffscreenSurface jiny;
        EXPECT_TRUE(jiny.Create(QSize(kSirka, kVyska), Format3D(), nullptr));
        QImage o = Perspektiva(p);
        jiny.Release();
        fPovrch.MakeCurrent();
        return o;
    };
    const QImage puvodne = Perspektiva(p);
    const QImage stejne = Perspektiva(p);  // everything drawn from kept geometry now
    EXPECT_TRUE(ImagesMatch(stejne, puvodne, QStringLiteral("kept_geometry"), 0));
    const tStavOknaUndo okno = z.pr.StavPudorysu();
    struct tKrok {
        const char* nazev;
        tObjektQv* prvek;
        std::function<void()> zmena;
    };
    const tKrok kroky[] = {
        {"tree_moved", strom, [&] { strom->X += 1.5, strom->Changed(tTypZmeny::chPresun, 1.5, 0); }},
        {"area_moved", plocha, [&] { plocha->X += 2, plocha->Changed(tTypZmeny::chPresun, 2, 0); }},
        {"tree_cut_back", strom, [&] { strom->r->OmezenaVyska = 300, strom->Changed(tTypZmeny::chVlastnosti, 0, 0); }},
        {"area_raised", plocha, [&] { plocha->Vyska = 0.4, plocha->Changed(tTypZmeny::chVlastnosti, 0, 0); }},
    };
    for (const tKrok& k : kroky) {
        SCOPED_TRACE(k.nazev);
        const QImage predtim = Perspektiva(p);
        z.pr.UndoProjektu().Backup1(okno, k.prvek);
        k.zmena();
        z.pr.EndOp();
        const QImage potom = Perspektiva(p);
        EXPECT_GT(PocetRozdilnych(potom, predtim), 20);
        EXPECT_TRUE(ImagesMatch(potom, zCerstvehoKontextu(), QString::fromLatin1(k.nazev), 0));
    }
    for (int i = 0; i < 4; ++i) z.pr.UndoProjektu().Undo(okno);
    EXPECT_TRUE(ImagesMatch(Perspektiva(p), puvodne, QStringLiteral("undone"), 0));
    EXPECT_TRUE(ImagesMatch(zCerstvehoKontextu(), puvodne, QStringLiteral("undone_fresh"), 0));
}

TEST_F(Project3D, OnATerrainNoShadowsAndTheEyeAndTheElementsStandOnIt) {
    const QImage bezTerenu = Shora();
    // a flat terrain 3 m high under the whole garden
    InstalujPrvkyTerenu();
    auto* t = new tTeren(&z.pr);
    t->SetIdPrvku(z.pr.Teren.DejVolneIdPrvku());
    z.pr.Teren.Add(t, true);
    auto* a = TerenFixture::Bod(*t, -40, -40, 3);
    auto* b = TerenFixture::Bod(*t, 40, -40, 3);
    TerenFixture::Bod(*t, 40, 40, 3);
    TerenFixture::Bod(*t, -40, 40, 3);
    TerenFixture::Usecka(*t, a, b);
    tPrubehPropojeni prubeh;
    ASSERT_EQ(PropojVsechnyBody(*t, {}, prubeh), tVysledekPropojeni::vpHotovo);
    t->Zobrazit3D.ZobrazitPrvkyVykresu = true;
    z.pr.Vykres.Teren3D = true;
    z.pr.Vykres.AktTerenIndex = 0;
    const QImage sTerenem = Shora();
    EXPECT_FALSE(ImagesMatch(sTerenem, bezTerenu, QStringLiteral("view3d_terrain_drawn"), 10, 100));
    // a terrain switched off in 3D counts as none
    z.pr.Vykres.Teren3D = false;
    EXPECT_TRUE(ImagesMatch(Shora(), bezTerenu, QStringLiteral("view3d_terrain_off"), 0));
    z.pr.Vykres.Teren3D = true;
    // where the afternoon sun casts the tree's shadow on flat ground, the
    // terrain keeps the colour it has far from every body
    z.ZapniStiny();
    const QImage stiny = Shora();
    const QPoint strom = Pixel(-4, 3);
    EXPECT_LE(std::abs(Odstin(stiny.pixel(strom + QPoint(30, -14))) - Odstin(stiny.pixel(5, kVyska - 5))), 6);
    // the built elements and the plants' ground pieces read the terrain model
    k.AktTeren = t;
    double h = 0;
    int32_t posledni = -1;
    EXPECT_TRUE(TerenStaveb().ZjistiVysku(*t, 5, 7, posledni, h));
    EXPECT_NEAR(h, 3, 1e-9);
    EXPECT_FALSE(TerenStaveb().ZjistiVysku(*t, 100, 7, posledni, h));
    // the lowest height as the terrain answers it, its wanted range included
    EXPECT_EQ(ZakladTerenu3D(k), TerenyPrikazu().NejnizsiVyskaTerenu(t));
    EXPECT_LE(ZakladTerenu3D(k), 3);
    h = 0;
    ASSERT_TRUE(TerenPlochy3D().ZjistiVysku);
    EXPECT_TRUE(TerenPlochy3D().ZjistiVysku(k, -5, 2, h));
    EXPECT_NEAR(h, 3, 1e-9);
    k.AktTeren = nullptr;
    // the eye of a perspective measured above the terrain
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = 0, p.StredZ = 1.7;
    p.VyskaDleTerenu = true;
    Perspektiva(p);
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(m[13], -4.7, 1e-6);
    z.pr.Teren.Remove(t);
    delete t;
}

TEST_F(Project3D, TheShadowMatrixFlattensAlongTheLight) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float zem[4] = {0, 1, 0, 0}, svetlo[4] = {1, 2, 3, 0};
    GL_ShadowMatrix(zem, svetlo);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // the point (0, 4, 0) moves down the light's direction to the ground
    const float p[4] = {0, 4, 0, 1};
    float q[4];
    for (int r = 0; r < 4; ++r) q[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r] * p[3];
    EXPECT_NEAR(q[1] / q[3], 0, 1e-6);
    EXPECT_NEAR(q[0] / q[3], -2, 1e-6);
    EXPECT_NEAR(q[2] / q[3], -6, 1e-6);
}

TEST(AxonometryValues, ThePlanIsForeshortenedByTheSineOfTheElevation) {
    tProjekt pr;
    tParAxonometrieObj a;
    a.SetNadhled(30);
    a.Otoceni = 90;
    PrepocitejAxon(pr, a);
    EXPECT_NEAR(a.PlochaCos, 0.5, 1e-12);
    EXPECT_NEAR(a.VyskaCos, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(a.Sin3D, 1, 1e-12);
    EXPECT_FALSE(a.Slunce.ZobrazitStiny);
}

}  // namespace

TEST_F(Project3D, APerspectiveUnderASkyPictureShowsThePicture) {
    NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
    z.pr.Vykres.OblohaTyp = 1;
    z.pr.Vykres.OblohaNebe = 7;
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = -22, p.StredZ = 1.7;
    p.Otoceni = 0;
    p.SetHorizont(60);
    p.SetZornyUhel(60);
    p.SetSklonPohledu(-20);
    const QImage o = Perspektiva(p);
    NastaveniTextur().SlozkaTextur.clear();
    Obloha().Clear();
    // deeper blue overhead than down at the horizon, as the picture has it
    const QRgb nahore = o.pixel(5, 3), dole = o.pixel(5, kVyska - 3);
    EXPECT_GT(Odstin(dole), Odstin(nahore) + 20);
    EXPECT_GT(qBlue(nahore), qRed(nahore));
}
