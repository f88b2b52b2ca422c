// Tree models drawn off screen: five delivered habits at three ages side by
// side (a young tree is small and only the inner part of its model), and the
// tree geometry kept in GL buffers following the tree, its definition and
// textures, within its limit.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"
#include "elements/plants/tree_snapshots.h"
#include "elements/plants/woody_plant_3d.h"
#include "shell/builtin_textures.h"
#include "support/test_environment.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_habits.h"
#include "support/dialog_test_steps.h"

namespace stromy_gl_test {

// The off-screen buffer, the viewport, the aspect ratio and the read-back picture share this size,
// so a picture pixel is a buffer pixel. A third of the width, 200 pixels, is the column one tree
// gets in the habit test.
constexpr int kSirkaStromu = 600, kVyskaStromu = 360;

// Reads "x,y" pairs split by semicolons: "40,0;90,20;100,60;60,80" gives Pocet 4, x = 40, 90, 100,
// 60 and y = 0, 20, 60, 80. The count is not checked against the arrays of tTvar, so a row must
// not hold more pairs than they have room for, and each number must fit an int8_t.
tTvar KorunaZTabulky(const char* body) {
    tTvar t;
    const QStringList b = QString::fromLatin1(body).split(QLatin1Char(';'));
    t.Pocet = uint8_t(b.size());
    for (int i = 0; i < b.size(); ++i) {
        t.x[i] = int8_t(b[i].section(QLatin1Char(','), 0, 0).toInt());
        t.y[i] = int8_t(b[i].section(QLatin1Char(','), 1, 1).toInt());
    }
    return t;
}

// One row of the habit table. Zvyk is the key looked up in fZvyky, and Koruna is text for
// KorunaZTabulky.
struct tZvykKVykresleni {
    const char* Zvyk;
    const char* Koruna;
    float Vyska, Sirka;  // metres when grown
    // Texture numbers, leaves before bark here; the drawing call takes them the other way round.
    uint8_t Listy, Kura;
};

class TreeModelsGl : public testing::Test {
protected:
    // A skip returns from here, so the test body does not run and fZvyky stays empty, but TearDown
    // still follows. The texture cache is set up after the context because its GL textures need
    // one.
    void SetUp() override {
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
        // Computed trees are written below the fixture's temporary folder. The lambda holds this,
        // so TearDown has to replace it before the fixture is destroyed.
        SlozkyModeluStromu().SlozkaDat = [this] { return fData.path() + QLatin1Char('/'); };
        fObjekt = std::make_unique<tObjektOpengl>(kSirkaStromu, kVyskaStromu, true, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
        fZvyky = NactiZvykyModeluStromu(BuildBasePath(QStringLiteral("../../resources/treemodels/habits.tsv")));
    }
    // Textures are deleted while their context still exists, then the context goes. The check
    // covers a skipped setup, where the context was not ready. The caches and folder settings are
    // global and would otherwise carry over into the next test.
    void TearDown() override {
        if (fObjekt && fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
        NastaveniTextur().SlozkaTextur.clear();
        ModelyStromuJedinecCache().Clear();
        SnapshotCache().Clear();
        SlozkyModeluStromu() = {};
    }
    // Clears the frame and sets the camera on the z axis, vzdalenost metres from the origin,
    // looking at height cilVyska with y up. It then lights the scene and lays a green ground at y
    // = 0, so it has to run before the trees of a picture are drawn.
    void Scena(double vzdalenost, double vyskaOka, double cilVyska) {
        glViewport(0, 0, kSirkaStromu, kVyskaStromu);
        glClearColor(0.66f, 0.78f, 0.93f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40, double(kSirkaStromu) / kVyskaStromu, 0.5, 500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, vyskaOka, vzdalenost, 0, cilVyska, 0, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat svetlo[4] = {-0.5f, 0.8f, 0.6f, 0}, difuzni[4] = {0.7f, 0.7f, 0.7f, 1},
                     okolni[4] = {0.35f, 0.35f, 0.35f, 1};
        // GL transforms a light's position by the modelview matrix of the moment. Set after
        // gluLookAt, the light stays fixed to the scene rather than the camera; its fourth
        // component of 0 makes it a direction.
        glLightfv(GL_LIGHT0, GL_POSITION, svetlo);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
        glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glDisable(GL_TEXTURE_2D);
        glColor3ub(110, 158, 74);
        glBegin(GL_QUADS);
        glNormal3f(0, 1, 0);
        glVertex3f(-200, 0, 200);
        glVertex3f(200, 0, 200);
        glVertex3f(200, 0, -200);
        glVertex3f(-200, 0, -200);
        glEnd();
    }
    /// The tree of a habit at p per cent of its grown size, as the plant drawing sizes it.
    void Strom(const tZvykKVykresleni& z, double p, double x) {
        const tModelStromuDefinice& d = fZvyky.at(QString::fromLatin1(z.Zvyk));
        const int32_t pomer = tModelStromuJedinec::SpocitejPomerStran(z.Sirka, z.Vyska);
        auto* polozka = ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 1, pomer, KorunaZTabulky(z.Koruna), true);
        ASSERT_NE(polozka, nullptr);
        tModelStromuJedinec& j = *polozka->Jedinec();
        // Below the real-growth threshold r the model is taken at the size midway between p and r
        // and scaled down to fit. With r = 50 and p = 20, g is 35 and kk is 20/35, about 0.57.
        // From the threshold up, g is p and kk stays 1.
        const float r = d.OpravdovyRust();
        float g = float(p), kk = 1;
        if (r > p) {
            g = float((p + r) / 2);
            kk = float(p / g);
        }
        // For a crown wider than high the scale grows by the aspect: a pomer of 150 multiplies it
        // by 1.5. At 100 or less it is left alone.
        if (pomer > 100) kk = kk * pomer / 100.0f;
        j.AktualniDelitelVelikosti = z.Vyska * kk;
        // Metres times per cent are centimetres at that age: 18 m at 20 per cent is 18 * 20 = 360
        // cm, the unit the size factor takes.
        j.NastavVelikost(DrevinaSizeFactorTestu(z.Vyska * p, z.Sirka * p) * d.KmenyTloustka(), d.SpojovaniVetviKoeficient(), g);
        glPushMatrix();
        glTranslated(x, 0, 0);
        KresliModelStromuGL(k, d, j, z.Vyska * kk, g, 30, z.Kura, z.Listy, int(z.Vyska * 100), int(z.Sirka * 100), 4);
        glPopMatrix();
    }
    // The diagonal of height and width in metres, divided by 50. A tree of 1800 by 1300 cm has a
    // diagonal of about 22.2 m and gets about 0.44, close to the 0.45 the geometry tests pass
    // directly.
    static float DrevinaSizeFactorTestu(double vyskaCm, double sirkaCm) {
        return float(std::sqrt(vyskaCm / 100 * vyskaCm / 100 + sirkaCm / 100 * sirkaCm / 100) / 50.0);
    }
    /// A fresh context in place of the one drawn into so far.
    void NovyKontext() {
        MglTexturyCache().DeleteTextures();
        fObjekt.reset();
        fObjekt = std::make_unique<tObjektOpengl>(kSirkaStromu, kVyskaStromu, true, false, false);
        ASSERT_TRUE(fObjekt->Pripraveno());
        MglTexturyCache().GenTextures();
    }
    /// The grown broadleaf tree (its computed tree as it is now) drawn close.
    QImage KresliListnac(const tModelStromuDefinice& d, const tModelStromuJedinec& j, float g, const QString& nazev) {
        Scena(40, 4, 7);
        KresliModelStromuGL(k, d, j, 18, g, 30, 240, 71, 1800, 1300, 4);
        return Precti(nazev);
    }
    QImage Precti(const QString& nazev) {
        glFinish();
        QImage o = GlReadColourImage(kSirkaStromu, kVyskaStromu);
        UlozSnimek(o, nazev + QStringLiteral(".png"));
        return o;
    }

    QTemporaryDir fData;
    std::unique_ptr<tObjektOpengl> fObjekt;
    std::map<QString, tModelStromuDefinice> fZvyky;
    tPlatno k;
};

/// Rows of the picture between the top of the sky and the ground that hold a non-sky pixel in the column range.
int VyskaVPixelech(const QImage& o, int x0, int x1) {
    // The pixel near the top left corner stands for the sky, so nothing may be drawn there. The
    // ground is not sky either: a column range without a tree yields the height of the horizon. A
    // first hit in row 120 of 360 gives 240, and a range of pure sky gives 0.
    const QRgb nebe = o.pixel(1, 1);
    int nahore = o.height();
    // The break leaves the inner loop only; the changed nahore ends the outer one.
    for (int y = 0; y < o.height() && nahore == o.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (o.pixel(x, y) != nebe) {
                nahore = y;
                break;
            }
    return o.height() - nahore;
}

}  // namespace stromy_gl_test

using namespace stromy_gl_test;

TEST_F(TreeModelsGl, FiveHabitsAtThreeAgesLookTheirPartAndGrowWithAge) {
    const tZvykKVykresleni zvyky[] = {
        // the colours of the delivered bank: green 71, dark green 65, grey 240, white 15, brown 94
        {"broadleaf", "40,0;90,20;100,60;60,80", 18, 13, 71, 240},
        {"birch", "40,0;90,20;100,60;60,80", 17, 8, 71, 15},
        {"conical_conifer", "5,0;40,30;100,90;40,97", 22, 8, 65, 94},
        {"columnar", "60,0;100,10;100,85;60,95", 18, 4, 71, 240},
        {"multi_stem_shrub", "60,0;100,20;100,80;60,100", 3, 3, 71, 94},
        {"weeping", "50,0;100,25;100,80;80,95", 12, 11, 149, 240},
    };
    for (const auto& z : zvyky) {
        // The 3 m shrub is viewed from 12 m instead of 48, with its neighbours 4 m apart instead
        // of 16.
        const bool ker = z.Vyska < 5;
        Scena(ker ? 12 : 48, ker ? 1.6 : 4, ker ? 1.5 : z.Vyska * 0.4);
        // At 48 m the view is about 58 m wide, so a third covers about 19 m and trees at -16, 0
        // and 16 fall into separate thirds, where the heights are measured.
        const double rozestup = ker ? 4 : 16;
        Strom(z, 20, -rozestup);
        Strom(z, 55, 0);
        Strom(z, 100, rozestup);
        const QImage o = Precti(QStringLiteral("tree_habit_") + QString::fromLatin1(z.Zvyk));
        const int mlady = VyskaVPixelech(o, 0, kSirkaStromu / 3), stredni = VyskaVPixelech(o, kSirkaStromu / 3, 2 * kSirkaStromu / 3),
                  dospely = VyskaVPixelech(o, 2 * kSirkaStromu / 3, kSirkaStromu);
        EXPECT_LT(mlady, stredni) << z.Zvyk;
        EXPECT_LT(stredni, dospely) << z.Zvyk;
    }
}

TEST_F(TreeModelsGl, KeptTreeGeometryFollowsItsTreeItsDefinitionAndItsTextures) {
    tModelStromuDefinice& d = fZvyky.at(QStringLiteral("broadleaf"));
    // Taken before any change, to show that none of the changes below asks for another computed
    // tree.
    const QByteArray hash = d.Hash();
    auto* polozka = ModelyStromuJedinecCache().DejPolozku(d, hash, 1, 72, KorunaZTabulky("40,0;90,20;100,60;60,80"), true);
    ASSERT_NE(polozka, nullptr);
    tModelStromuJedinec& j = *polozka->Jedinec();
    j.AktualniDelitelVelikosti = 18;
    j.NastavVelikost(0.45f, d.SpojovaniVetviKoeficient(), 100);
    QImage predtim = KresliListnac(d, j, 100, QStringLiteral("kept_tree_before"));
    ASSERT_EQ(UlozenaGeometrieStromu().Pocet, 1);
    // another plant of this computed tree with a thicker trunk, drawn by turns with this one: one geometry each
    for (int i = 0; i < 2; ++i)
        for (const float prumer : {0.7f, 0.45f}) {
            j.NastavVelikost(prumer, d.SpojovaniVetviKoeficient(), 100);
            KresliListnac(d, j, 100, QStringLiteral("kept_tree_turns"));
        }
    EXPECT_EQ(UlozenaGeometrieStromu().Pocet, 2);
    EXPECT_EQ(KresliListnac(d, j, 100, QStringLiteral("kept_tree_turns")), predtim);
    struct tZmena {
        const char* Nazev;
        std::function<void()> Zmen;
    };
    // The changes act on the shared d and j and add up, so each is compared with the picture after
    // the change before it, not with the first one.
    const tZmena zmeny[] = {
        {"leaf size", [&] { d.SetVelikostListuMetry(0.8f); }},
        {"leaf texture", [&] { d.MaterialListu->SetTextInt(213); }},
        {"trunk texture repeats", [&] { d.SetTexturuKmeneOpakovatMax(1); }},
        {"trunk diameters", [&] { j.NastavVelikost(0.9f, d.SpojovaniVetviKoeficient(), 100); }},
    };
    for (const tZmena& z : zmeny) {
        z.Zmen();
        ASSERT_EQ(d.Hash(), hash) << z.Nazev;  // the same computed tree stays
        // Drawn while the geometry from before the change may still be kept; stale buffers would
        // show the old tree. The same state is then drawn in a new context, and that picture is
        // the reference.
        const QImage drzena = KresliListnac(d, j, 100, QStringLiteral("kept_tree_kept"));
        NovyKontext();
        EXPECT_EQ(UlozenaGeometrieStromu().Pocet, 0) << z.Nazev;  // nothing of the context that went
        const QImage cerstva = KresliListnac(d, j, 100, QStringLiteral("kept_tree_fresh"));
        EXPECT_NE(drzena, predtim) << z.Nazev;  // the change shows
        EXPECT_EQ(drzena, cerstva) << z.Nazev;  // as drawn from nothing kept
        predtim = drzena;
    }
}

TEST_F(TreeModelsGl, KeptTreeGeometryStaysWithinItsLimit) {
    const tModelStromuDefinice& d = fZvyky.at(QStringLiteral("broadleaf"));
    auto* polozka = ModelyStromuJedinecCache().DejPolozku(d, d.Hash(), 1, 72, KorunaZTabulky("40,0;90,20;100,60;60,80"), true);
    ASSERT_NE(polozka, nullptr);
    tModelStromuJedinec& j = *polozka->Jedinec();
    j.AktualniDelitelVelikosti = 18;
    j.NastavVelikost(0.45f, d.SpojovaniVetviKoeficient(), 100);
    // Reference pictures at three sizes of one tree. Each size keeps a geometry of its own, hence
    // the count of 3.
    std::vector<QImage> bezLimitu;
    for (const float g : {40.0f, 70.0f, 100.0f}) bezLimitu.push_back(KresliListnac(d, j, g, QStringLiteral("kept_tree_limit")));
    const tUlozenaGeometrieStromu tri = UlozenaGeometrieStromu();
    EXPECT_EQ(tri.Pocet, 3);
    NovyKontext();
    const size_t limit = LimitGeometrieStromu();
    // The three need not be equally large: one alone may exceed half the total, which is why the
    // check below also accepts a single geometry over the limit.
    LimitGeometrieStromu() = tri.Bajtu / 2;  // room for about one of them
    size_t i = 0;
    // The fourth draw returns to 40, and i % 3 leads back to the first picture, so a geometry
    // dropped in between has to be rebuilt identically.
    for (const float g : {40.0f, 70.0f, 100.0f, 40.0f}) {
        EXPECT_EQ(KresliListnac(d, j, g, QStringLiteral("kept_tree_limit")), bezLimitu[i++ % 3]) << g;
        const tUlozenaGeometrieStromu u = UlozenaGeometrieStromu();
        EXPECT_GE(u.Pocet, 1) << g;  // the tree just drawn keeps its own
        EXPECT_TRUE(u.Bajtu <= LimitGeometrieStromu() || u.Pocet == 1) << g << ": " << u.Pocet << " trees, " << u.Bajtu;
        EXPECT_LT(u.Pocet, 3) << g;
    }
    // The limit is global, so later tests need the old value back. The checks in the loop are
    // EXPECTs, which do not return, so a failed one still reaches this line.
    LimitGeometrieStromu() = limit;
}
