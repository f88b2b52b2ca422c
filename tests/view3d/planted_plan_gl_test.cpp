// A planted garden in the perspective view with the delivered tree habits:
// lindens, pines and dogwoods as grown tree models, young ones small; the
// same garden with every tree as its snapshot picture, the snapshot files
// read back byte for byte, and snapshot pictures waiting for the end of the
// pass looking as drawn in their turn.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <tuple>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/texture_catalogue.h"
#include "core/random_generator.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/tree_snapshots.h"
#include "elements/plants/woody_plant_3d.h"
#include "shell/builtin_textures.h"
#include "support/test_environment.h"
#include "plantlook/computed_tree_cache.h"
#include "view3d/project_3d_drawing.h"
#include "plantlook/tree_model_habits.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "view3d/view3d_scene.h"
#include "support/dialog_test_steps.h"

using namespace view3d_test;

namespace vysadba_gl_test {

// The surface, the viewport, the picture rectangle and the reading back all take their size from
// these two, so each pixel count below is out of 480 * 320 = 153600.
constexpr int kSirkaVysadby = 480, kVyskaVysadby = 320;

// SetUp plants one fixed garden on top of the shared scene, and the tests differ only in the tree
// settings and in how often they draw it through Perspektiva. The model folders, caches and
// settings are reached through global functions and outlive a test, so whatever SetUp or a test
// changes there has to be put back in TearDown.
class PlantedPlanGl : public testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once and the test body does not run, but googletest still calls
        // TearDown, which therefore has to cope with a garden that was never planted.
        if (!fPovrch.Create(QSize(kSirkaVysadby, kVyskaVysadby), Format3D(), nullptr))
            GTEST_SKIP() << "no OpenGL context on this display";
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
        InstalujSluzby3D(false);
        // Both folder functions capture this fixture and are called later, while trees are drawn.
        // They must not outlive it, which is why TearDown replaces them with empty ones.
        SlozkyModeluStromu().SlozkaDat = [this] { return fData.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return fZaklad.path() + QLatin1Char('/'); };
        // Definitions kept from an earlier test would hide the model files written just below, so
        // the cache is emptied before anything can ask for a model.
        ModelyStromuDefiniceCache().Clear();
        const auto zvyky =
            NactiZvykyModeluStromu(BuildBasePath(QStringLiteral("../../resources/treemodels/habits.tsv")));
        // The number goes into the model's file name and the text picks the habit to be saved
        // under it. The files land in the temporary base folder, so the delivered resources are
        // only read.
        const std::pair<int, const char*> modely[] = {
            {1, "conical_conifer"}, {2, "broadleaf"}, {3, "multi_stem_shrub"}};
        for (const auto& [cislo, zvyk] : modely)
            zvyky.at(QString::fromLatin1(zvyk))
                .UlozDoSouboru(fZaklad.path() + QStringLiteral("/Modely00/") +
                               tModelStromuDefinice::NazevSouboruSModelem(0, uint16_t(cislo)));
        z.pr.Vykres.KreslitSolitery = tKresleniRostlin::kr_3dModely;
        z.pr.Vykres.KreslitSkupiny = tKresleniRostlin::kr_3dModely;
        z.pr.Vykres.Realna = true;  // plants at their own ages
        z.pr.Vykres.Stari = 0;
        // the delivered bank's colours: mid green leaves, grey, brown and red-brown bark
        z.banka.bank->ZapisJednimUlozenim([this] {
            // Each entry is a plant with its leaf colour and then its bark colour, both as palette
            // codes.
            const std::pair<int, std::pair<uint8_t, uint8_t>> barvy[] = {
                {plant_test::kJehlicnan, {65, 94}}, {plant_test::kListnac, {71, 240}}, {plant_test::kKer, {149, 131}}};
            for (const auto& [i, b] : barvy) {
                // The record is read whole, changed in a few fields and written back, so
                // everything else the bank holds for the plant is kept.
                tDrevina d;
                z.banka.bank->RStrom(i, d);
                d.Cha.kListy.fill(b.first);
                d.Cha.Kura = b.second;
                d.Cha.Rust = StandardGrowthCurve();
                z.banka.bank->WStrom(i, d);
            }
        });
        // an avenue of lindens from 3 to 27 years old, pines behind, dogwoods in front
        for (int i = 0; i < 5; ++i) {
            // The five lindens stand at x = -8, -4, 0, 4 and 8 and are 3, 9, 15, 21 and 27 years
            // old, so one picture holds both small and large models of a single species.
            auto* l = z.Pridej<tRostlina>(plant_test::kListnac, -8 + 4.0 * i, 6);
            l->r->Vek = int16_t(3 + 6 * i);
        }
        z.Pridej<tRostlina>(plant_test::kJehlicnan, -9, 14);
        z.Pridej<tRostlina>(plant_test::kJehlicnan, 9, 13);
        // a row of pines along the back and a group of dogwoods on the right
        auto* rada = Vysadba<tRadovaVysadba>(plant_test::kJehlicnan, {{-14, 20}, {14, 20}}, 400);
        rada->r->MulcovaniTloustka = 60;  // a mulch disc under every pine
        rada->r->MulcovaniPolomer = 1.2;
        // a ground-cover group in front and a climber wall on the left
        auto* pokryv = Vysadba<tSkupina>(plant_test::kKer, {{-2, -17}, {2, -17}, {2, -14}, {-2, -14}}, 50);
        pokryv->Pokryv = true;
        pokryv->r->Vek = 1;  // a young planting, knee high
        auto* popinave = Vysadba<tRadovaVysadba>(plant_test::kKer, {{-15, -6}, {-11, -2}}, 50);
        popinave->Typ = 4;
        popinave->r->Vek = 3;
        Vysadba<tSkupina>(plant_test::kKer, {{9, -6}, {14, -6}, {14, -1}, {9, -1}}, 250);
        // a drift of flowering sage in front
        for (int i = 0; i < 6; ++i) {
            // The clumps run from x = -3 to 0.5 and alternate between y = -9 and -8.6. Inside this
            // loop k is the perennial and hides the fixture's drawing target of the same name.
            auto* k = z.Pridej<tKvetina>(plant_test::kTrvalka, -3 + 0.7 * i, -9 + 0.4 * (i % 2));
            k->r->Vyska = 50;
            k->BarvaListuBgra = 0xFF3C8228u;
            k->BarvaKvetuBgra = 0xFF8040C0u;
        }
        z.Pridej<tRostlina>(plant_test::kKer, -5, -1);
        z.Pridej<tRostlina>(plant_test::kKer, 6, -2);
        // a flower bed of single clumps on the left and a ground-cover bed on the right
        Zahon({{-12, -13}, {-7, -13}, {-7, -9}, {-12, -9}}, false, 40);
        // The helper gives both beds the same green leaves; this one is recoloured to greyish
        // tones through the returned pointer, after the bed has joined the project.
        Zahon({{3, -13}, {8, -13}, {8, -10}, {3, -10}}, true, 20)->BarvyListuBgra = {0xFFA8B0A0u, 0xFF8C9A88u};
        k.Projekt = &z.pr;
        k.Meritko = 150;
        k.fKoef = 4;
    }
    // Clearing the caches keeps the next test from finding this garden's trees or snapshots, which
    // would spoil its counts and its check of what was rendered. The tree settings return to their
    // defaults because the tests switch between models and snapshots.
    void TearDown() override {
        InstalujTeren3D(nullptr);
        NastaveniTextur().SlozkaTextur.clear();
        ModelyStromuDefiniceCache().Clear();
        ModelyStromuJedinecCache().Clear();
        SnapshotCache().Clear();
        SlozkyModeluStromu() = {};
        NastaveniStromu3D() = {};
    }
    // Builds a row or group along the given points and adds it to the project at an age of 20.
    // Changed has already run when the pointer is returned, so callers that set Vek, Typ or Pokryv
    // do so after that notice.
    template <class T>
    T* Vysadba(int16_t rost, const std::vector<tBod>& body, int16_t spon) {
        auto* e = new T(&z.pr);
        e->r->Rost = rost;
        e->r->Vek = 20;
        std::vector<tVrchol> v;
        for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
        // The element's own lines are removed first, so that its outline consists of just the
        // points passed in.
        e->OdstranCary();
        e->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
        e->Spon = spon;
        bool ok = false;
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return e;
    }
    // Works as Vysadba does, but for a bed, which also needs a height, a density and colours. Only
    // the first two flower colours have a share, 60 and 40; the other three slots stay at zero.
    tZahon* Zahon(const std::vector<tBod>& body, bool aPokryv, int16_t aVyska) {
        auto* e = new tZahon(&z.pr);
        e->r->Rost = plant_test::kTrvalka;
        e->r->Vyska = aVyska;
        std::vector<tVrchol> v;
        for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
        e->OdstranCary();
        e->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
        e->KsNaM2 = 7;
        e->Pokryv = aPokryv;
        e->BarvyListuBgra = {0xFF3C8228u, 0xFF2C6A30u};
        e->BarvyKvetuBgra = {0xFFD03060u, 0xFFF0E040u, 0, 0, 0};
        e->KvetyV = {60, 40, 0, 0, 0};
        bool ok = false;
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return e;
    }
    // The order matters: the view is computed for the project, the drawing target is set up from
    // it, and only then is the scene drawn and read back. The eye stands at y = -34, 17 m in front
    // of the nearest planting at y = -17, so the whole garden lies ahead of it.
    QImage Perspektiva(const QString& nazev) {
        tParPerspektivaObj p;
        p.StredX = 0, p.StredY = -34, p.StredZ = 2.5;
        p.Otoceni = 0;
        p.SetHorizont(55);
        p.SetZornyUhel(65);
        PrepocitejPerspektivu(z.pr, p);
        NastavPlatno3D(k, p);
        const QRect r(0, 0, kSirkaVysadby, kVyskaVysadby);
        bool prerusil = false;
        Prekresli_GL_Persp(z.pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        QImage o = GlReadColourImage(kSirkaVysadby, kVyskaVysadby);
        UlozSnimek(o, nazev + QStringLiteral(".png"));
        return o;
    }
    // Only the upper half counts, rows 0 to 159, because the horizon is set at 55 %, about row
    // 176, and plain ground such as 0x6E9E4A would pass as green.
    static int Zelenych(const QImage& o) {
        int n = 0;
        for (int y = 0; y < o.height() / 2; ++y)
            for (int x = 0; x < o.width(); ++x) {
                const QRgb c = o.pixel(x, y);
                // The comparison with blue keeps the sky out: 0xA8C8EE has green 200 against red
                // 168 and passes the first condition, but its blue of 238 fails the second.
                if (qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c)) ++n;
            }
        return n;
    }

    // Members are destroyed in reverse order, so the drawing target and the garden go before the
    // OpenGL surface, and the temporary folders go last.
    QTemporaryDir fData, fZaklad;
    tGlOffscreenSurface fPovrch;
    tZahrada3D z;
    tPlatno k;
};

}  // namespace vysadba_gl_test

using namespace vysadba_gl_test;

TEST_F(PlantedPlanGl, TreesStandAsTheirModelsAndAsSnapshotsThatReloadByteForByte) {
    // As used in these tests, 0 draws every tree as its model, while a value far above any size in
    // the picture turns the trees into snapshots.
    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = 0;
    const QImage modely = Perspektiva(QStringLiteral("tree_plan_models"));
    EXPECT_GT(Zelenych(modely), 3000);                 // foliage above the horizon
    EXPECT_GE(ModelyStromuJedinecCache().Pocet(), 3);  // a linden, a pine and a dogwood

    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = 100000;
    const QImage snimky = Perspektiva(QStringLiteral("tree_plan_snapshots"));
    EXPECT_GT(Zelenych(snimky), 3000);
    // Without this the loop over the snapshots would pass on an empty cache having checked
    // nothing.
    ASSERT_GT(SnapshotCache().Pocet(), 0);
    // every snapshot's file holds what a fresh reading gives
    for (int i = 0; i < SnapshotCache().Pocet(); ++i) {
        const tModelStromuSnimek* s = SnapshotCache().GetItem(i);
        ASSERT_TRUE(s->SouborExistuje());
        QFile f(s->Soubor());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        EXPECT_EQ(bajty.left(4), QByteArray("MCC\x1A"));
        tModelStromuSnimek kopie;
        // Only the hash is handed to the copy, so its picture and height can come from nowhere but
        // the file.
        kopie.fHash = s->Hash();
        kopie.NactiZeSouboru();
        EXPECT_EQ(kopie.fObrazek, s->fObrazek);
        EXPECT_FLOAT_EQ(kopie.fVyskaVObrazku, s->fVyskaVObrazku);
    }
    // a second run reads the pictures instead of rendering them
    SnapshotCache().Clear();
    Perspektiva(QStringLiteral("tree_plan_snapshots_again"));
    for (int i = 0; i < SnapshotCache().Pocet(); ++i) EXPECT_FALSE(SnapshotCache().GetItem(i)->Vykresleno);
}

TEST_F(PlantedPlanGl, SnapshotsWaitingForTheEndOfThePassLookAsDrawnInTheirTurn) {
    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = 100000;
    Perspektiva(QStringLiteral("tree_plan_snapshots"));
    ASSERT_GE(SnapshotCache().Pocet(), 2);
    // Both pointers belong to the cache and hold only as long as it is not cleared, so nothing
    // below may clear it.
    const tModelStromuSnimek* a = SnapshotCache().GetItem(0);
    const tModelStromuSnimek* b = SnapshotCache().GetItem(1);
    // three pictures of two snapshots, nearer ones drawn first and last
    auto kresli = [&](bool aCekat) {
        glViewport(0, 0, kSirkaVysadby, kVyskaVysadby);
        glClearColor(0.7f, 0.8f, 0.95f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(50, double(kSirkaVysadby) / kVyskaVysadby, 0.5, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 2, 14, 0, 3, 0, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        // The pass lasts as long as this object lives: while it exists the snapshots are held
        // back, and destroying it draws them. The optional lets one function cover both cases and
        // end the pass at a chosen point.
        std::optional<tOdlozenaTelesa> cekani;
        if (aCekat) cekani.emplace();
        // Seen from the eye at z = 14 the pictures are 11, 16 and 13 away, so the drawing order is
        // neither front to back nor back to front.
        const std::tuple<const tModelStromuSnimek*, double, double> obrazky[] = {{a, -2, 3}, {b, 1.5, -2}, {a, 3.5, 1}};
        for (const auto& [s, x, zz] : obrazky) {
            glPushMatrix();
            // The matrix is popped again before a waiting picture is drawn, so the result can
            // match only if each picture keeps the place it was asked for at.
            glTranslated(x, 0, zz);
            s->GlZobraz(k, 6, 20, 80);
            glPopMatrix();
        }
        glFinish();
        const QImage pred = GlReadColourImage(kSirkaVysadby, kVyskaVysadby);
        cekani.reset();
        glFinish();
        return std::pair(pred, GlReadColourImage(kSirkaVysadby, kVyskaVysadby));
    };
    const QImage hned = kresli(false).second;
    const auto [cekajici, potom] = kresli(true);
    EXPECT_EQ(potom, hned);
    EXPECT_NE(cekajici, hned);  // nothing was drawn before the pass ended
    // The inequality above would also hold if some of the pictures had been drawn early. Counting
    // every pixel equal to the corner one shows that the waiting picture is bare background.
    int pozadi = 0;
    for (int y = 0; y < cekajici.height(); ++y)
        for (int x = 0; x < cekajici.width(); ++x) pozadi += cekajici.pixel(x, y) == cekajici.pixel(0, 0);
    EXPECT_EQ(pozadi, cekajici.width() * cekajici.height());
}

TEST_F(PlantedPlanGl, FlowerBedsLookTheSameInEveryDrawingAndLeaveTheProgramSeedAlone) {
    NastaveniStromu3D().SnimkyMistoModeluOdVelikosti = 0;
    SetRandomSeed(12345u);
    const QImage a = Perspektiva(QStringLiteral("tree_plan_beds_1"));
    // If the beds drew on the program's generator, the seed would have moved here and the second
    // drawing would start from another state. The check after each drawing catches that even where
    // the pictures happen to agree.
    EXPECT_EQ(RandomSeed(), 12345u);
    const QImage b = Perspektiva(QStringLiteral("tree_plan_beds_2"));
    EXPECT_EQ(RandomSeed(), 12345u);
    EXPECT_EQ(a, b);
    // the bed of single clumps shows its pink flowers in front on the left
    int ruzovych = 0;
    for (int y = a.height() / 2; y < a.height(); ++y)
        for (int x = 0; x < a.width() / 3; ++x) {
            const QRgb c = a.pixel(x, y);
            // The bed's pink 0xD03060 passes with red 208, green 48 and blue 96. Its yellow
            // flowers fail on green 224, and the sage's 0x8040C0 fails on red 128.
            if (qRed(c) > 150 && qBlue(c) > 60 && qGreen(c) < 100) ++ruzovych;
        }
    EXPECT_GT(ruzovych, 10);
}

TEST(FlowerBed3D, TheWidthFactorFollowsTheRecordsDensityAndHeight) {
    tZahon z;
    z.r->Vyska = 60;
    // Without a plant record the factor is a fixed 0.2, whatever the bed's height.
    EXPECT_DOUBLE_EQ(z.KoeficientSirky(nullptr), 0.2);
    tDrevina d;
    d.TrvCha.KsMDo = 9;
    // The sum 121 halves to 60 in integers, exactly the bed's own height; halving in floating
    // point would give 60.5 and another ratio.
    d.TrvCha.VyskaOd = 40, d.TrvCha.VyskaDo = 81;  // 60 after integer halving
    EXPECT_DOUBLE_EQ(z.KoeficientSirky(&d), 0.4);
    // A record with no density and no heights has nothing to divide by, and the factor has to come
    // out as 1.
    d.TrvCha.KsMDo = 0, d.TrvCha.VyskaOd = d.TrvCha.VyskaDo = 0;
    EXPECT_DOUBLE_EQ(z.KoeficientSirky(&d), 1);
}

TEST(TreeSnapshotClasses, ValuesShareTheirClassesAndTheHeightClassIsInTheKey) {
    EXPECT_EQ(SjednotNadhled(30), SjednotNadhled(37));
    EXPECT_EQ(SjednotNadhled(38), 47);
    EXPECT_EQ(SjednotNadhled(53), 47);
    EXPECT_EQ(SjednotNadhled(80), 85);
    EXPECT_EQ(SjednotNadhled(90), 85);
    // Heights move either way to the value of their class: 600 rises to 724 and 1500 drops to
    // 1448. These are about the geometric middles of 512 to 1024 and of 1024 to 2048.
    EXPECT_EQ(SjednotVysku(600), 724);
    EXPECT_EQ(SjednotVysku(1500), 1448);
    EXPECT_EQ(SjednotVysku(0), 0);
    EXPECT_EQ(SjednotVelikostProcent(6), 10);
    EXPECT_EQ(SjednotVelikostProcent(97), 100);
    // The second argument matters too: 97 stays 97 beside 97 but becomes 100 beside 100.
    EXPECT_EQ(SjednotPomerStran(97, 97), 97);
    EXPECT_EQ(SjednotPomerStran(97, 100), 100);
    EXPECT_EQ(SjednotPomerStran(115, 100), 120);
    tTvar t;
    EXPECT_NE(tModelStromuSnimek::SpocitejHash(nullptr, 1, 724, t, 47, 50, 80, 71, 0, 0, 240),
              tModelStromuSnimek::SpocitejHash(nullptr, 1, 1448, t, 47, 50, 80, 71, 0, 0, 240));
    // Here the keys differ only in the arguments 5 and 9 against 0 and 0 and must still be equal,
    // so such trees share one snapshot and one file.
    EXPECT_EQ(tModelStromuSnimek::SpocitejHash(nullptr, 1, 724, t, 47, 50, 80, 71, 5, 9, 240),
              tModelStromuSnimek::SpocitejHash(nullptr, 1, 724, t, 47, 50, 80, 71, 0, 0, 240));
}
