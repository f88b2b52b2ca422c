// The simple 3D crown in a real context: a large crown is drawn with its
// speckle texture (several shades, holes through which the background
// shows), a small one in one plain colour; in a batch the second plant
// replays the first one's drawing; a perennial is a sphere in its colour;
// crowns and trunks drawn at the end of a pass look as drawn in their turn;
// each context keeps its own bodies within its own bounds.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QImage>
#include <functional>
#include <optional>
#include <set>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "core/random_generator.h"
#include "elements/plants/crown_3d.h"
#include "plantdb/plant_record.h"

namespace {

/// An orthographic view of 4 x 4 m round the plant's middle, its picture read back.
QImage KresliRostlinu(tGlOffscreenSurface& s, const std::function<void(tPlatno&)>& aKresli) {
    glViewport(0, 0, 160, 160);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, 0, 4, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    tPlatno kde;
    aKresli(kde);
    glFinish();
    (void)s;
    return GlReadColourImage(160, 160);
}

QSurfaceFormat FormatKoruny() {
    QSurfaceFormat f;
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    return f;
}

tDrevina Listnac() {
    tDrevina d;
    d.Cha.Koruna.Pocet = 3;
    d.Cha.Koruna.x = {40, 100, 40, 0, 0};
    d.Cha.Koruna.y = {0, 40, 75, 0, 0};
    d.Cha.kListy.fill(71);
    d.Cha.Kura = 8;
    d.Cha.Plnost = 40;
    return d;
}

std::set<QRgb> Barvy(const QImage& o, QRect r) {
    std::set<QRgb> b;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) b.insert(o.pixel(x, y) | 0xFF000000u);
    return b;
}

}  // namespace

TEST(Crown3D, ALargeCrownIsSpeckledASmallOnePlainAndABatchReplaysItsFirstPlant) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const tDrevina d = Listnac();
    SetRandomSeed(5);
    const QImage velka =
        KresliRostlinu(s, [&](tPlatno& k) { KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false); });
    if (const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS"); !slozka.isEmpty())
        velka.save(slozka + QStringLiteral("/crown_3d_speckled.png"));
    const std::set<QRgb> barvy = Barvy(velka, QRect(60, 60, 40, 40));
    EXPECT_GE(barvy.size(), 3u);                 // shades of the speckle
    EXPECT_TRUE(barvy.count(0xFFFFFFFFu) == 1);  // holes show the background
    // untextured: one plain colour in the middle of the crown
    const QImage hladka =
        KresliRostlinu(s, [&](tPlatno& k) { KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, false, d, false); });
    EXPECT_EQ(Barvy(hladka, QRect(75, 90, 10, 10)).size(), 1u);
    // a batch: the second plant replays the first one's list whatever the seed
    ZacniDavku();
    SetRandomSeed(11);
    const QImage prvni =
        KresliRostlinu(s, [&](tPlatno& k) { KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false); });
    SetRandomSeed(12);
    const QImage druha =
        KresliRostlinu(s, [&](tPlatno& k) { KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false); });
    UkonciDavku();
    EXPECT_EQ(prvni, druha);
    SetRandomSeed(12);
    const QImage mimoDavku =
        KresliRostlinu(s, [&](tPlatno& k) { KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false); });
    EXPECT_NE(mimoDavku, prvni);
}

TEST(Crown3D, APerennialIsASphereInItsColour) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const QImage o = KresliRostlinu(s, [&](tPlatno& k) {
        glTranslated(0, 2, 0);
        glScaled(3, 3, 3);
        KresliTrvalku3D(k, 6, 0xFF30A030u, 0, false, nullptr, false);
    });
    EXPECT_EQ(o.pixel(80, 80) | 0xFF000000u, 0xFF30A030u);
    EXPECT_EQ(o.pixel(2, 2) | 0xFF000000u, 0xFFFFFFFFu);
}

namespace {

/// Two lit trees side by side, the second nearer and overlapping the first, a
/// small plain one beside them,
/// then a plain blue square at the bottom left in the colour current before them; with aOdlozit the trunks wait
/// for the end of the pass.
QImage KresliDvaStromy(tGlOffscreenSurface& s, bool aOdlozit) {
    const tDrevina d = Listnac();
    return KresliRostlinu(s, [&](tPlatno& k) {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glColor4ub(90, 90, 220, 255);
        {
            std::optional<tOdlozenaTelesa> kmeny;
            if (aOdlozit) kmeny.emplace();
            SetRandomSeed(5);
            glMatrixMode(GL_TEXTURE);
            glScalef(2, 3, 1);  // the speckle as some element left the texture matrix
            glMatrixMode(GL_MODELVIEW);
            for (const double x : {-0.6, 0.6, 1.7}) {
                glPushMatrix();
                glTranslated(x, 0, x);
                const double r = x > 1 ? 0.05 : 1.0;  // the last one small and plain
                KresliKorunu3D(k, d.Cha.Koruna, 6, r, r * 3.6, true, d, false);
                glPopMatrix();
            }
        }
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glColor4ub(90, 90, 220, 255);
        glNormal3f(0, 0, 1);
        glBegin(GL_QUADS);
        glVertex3f(-2, 0, 5), glVertex3f(-1.6, 0, 5), glVertex3f(-1.6, 0.4, 5), glVertex3f(-2, 0.4, 5);
        glEnd();
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHTING);
    });
}

}  // namespace

TEST(Crown3D, CrownsAndTrunksWaitingForTheEndOfThePassGiveTheSamePicture) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const QImage hned = KresliDvaStromy(s, false);
    const QImage potom = KresliDvaStromy(s, true);
    EXPECT_EQ(hned, potom);
    if (const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS"); !slozka.isEmpty())
        potom.save(slozka + QStringLiteral("/crown_3d_trunks_after_crowns.png"));
    // the trunk shows below the crown, and the colour after the trunks reaches the lighting
    EXPECT_GE(Barvy(potom, QRect(100, 150, 8, 1)).size(), 2u);
    EXPECT_GE(Barvy(potom, QRect(144, 148, 8, 12)).size(), 2u);
    const QRgb ctverec = potom.pixel(4, 156);
    EXPECT_GT(qBlue(ctverec), qRed(ctverec) + 60);
}

TEST(Crown3D, WaitingCrownsKeepTheirSpecklesWhenTheKeptTexturesOverflow) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const tDrevina d = Listnac();
    // more speckles of 64 x 64 than the textures kept per context hold: the
    // first ones go while their crowns still wait (the first crown drawn wins
    // the depth test where all stand in one place)
    auto kresli = [&](bool aOdlozit) {
        return KresliRostlinu(s, [&](tPlatno& k) {
            std::optional<tOdlozenaTelesa> telesa;
            if (aOdlozit) telesa.emplace();
            for (uint32_t i = 0; i < 6300; ++i) {
                SetRandomSeed(1000 + i);
                KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false);
            }
        });
    };
    const QImage hned = kresli(false);
    EXPECT_EQ(kresli(true), hned);
}

TEST(Crown3D, KeptCrownListsAreBoundedAndAWaitingCrownOutlivesTheirGoing) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const tDrevina d = Listnac();
    // a crown waits while more crowns and trunks of other sizes than the
    // lists kept hold are drawn beside the view: the lists go, the waiting
    // crown is drawn before its own does
    auto kresli = [&](int aDalsich) {
        return KresliRostlinu(s, [&](tPlatno& k) {
            const tOdlozenaTelesa telesa;
            SetRandomSeed(5);
            KresliKorunu3D(k, d.Cha.Koruna, 6, 1.5, 3.6, true, d, false);
            glPushMatrix();
            glTranslated(100, 0, 0);
            for (int i = 0; i < aDalsich; ++i) {
                const double r = 0.01 + i * 1e-6;
                KresliKorunu3D(k, d.Cha.Koruna, 6, r, r * 3.6, false, d, false);
            }
            glPopMatrix();
        });
    };
    const QImage sama = kresli(0);
    EXPECT_GE(Barvy(sama, QRect(60, 60, 40, 40)).size(), 3u);
    EXPECT_EQ(kresli(10000), sama);
    EXPECT_LE(PocetUlozenychSeznamuTeles(), 40960u);
    EXPECT_GT(PocetUlozenychSeznamuTeles(), 0u);
    EXPECT_LE(PocetUlozenychBufferuKorun(), 40960u / 30);
    EXPECT_GT(PocetUlozenychBufferuKorun(), 0u);
    EXPECT_EQ(kresli(0), sama);  // its list made again
}

TEST(Crown3D, TwoContextsDrawnInTurnKeepTheirBodiesFromFrameToFrame) {
    // each context draws more crown bodies than half of what one may keep:
    // a budget shared by both would make each evict the other's every frame
    tGlOffscreenSurface a, b;
    ASSERT_TRUE(a.Create(QSize(160, 160), FormatKoruny(), nullptr));
    ASSERT_TRUE(b.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const tDrevina d = Listnac();
    constexpr int kKorun = 720;
    static_assert(kKorun > 40960 / 30 / 2 && kKorun < 40960 / 30);
    auto snimek = [&](tGlOffscreenSurface& s) {
        EXPECT_TRUE(s.MakeCurrent());
        return KresliRostlinu(s, [&](tPlatno& k) {
            const tOdlozenaTelesa telesa;
            for (int i = 0; i < kKorun; ++i) {
                SetRandomSeed(uint32_t(100 + i));
                const double r = 0.5 + i * 1e-4;
                KresliKorunu3D(k, d.Cha.Koruna, 6, r, r * 3.6, true, d, false);
            }
        });
    };
    const QImage prvniA = snimek(a), prvniB = snimek(b);
    EXPECT_EQ(prvniB, prvniA);
    const size_t udelano = PocetUdelanychTeles();
    EXPECT_GE(udelano, size_t(2 * kKorun));
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_EQ(snimek(a), prvniA);
        EXPECT_EQ(snimek(b), prvniB);
    }
    EXPECT_EQ(PocetUdelanychTeles(), udelano);
}

TEST(Crown3D, WaitingCrownsSentWithoutTheirTurnedAwaySlicesLookTheSameFromAnyEye) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(160, 160), FormatKoruny(), nullptr));
    const tDrevina d = Listnac();
    struct tOko {
        double x, y, z;
        const char* kde;
    };
    // the crown stands 0 .. 3.6 m high on the origin, 1 m in radius
    const tOko oci[] = {{0, 1.7, 12, "from the side at eye height"},
                        {3, 14, 4, "from high above"},
                        {0.4, 0.3, 0.5, "under the crown"},
                        {0.2, 2.5, 0.3, "inside the crown"},
                        {1.1, 2.2, 0.9, "close, the crown cut by the near plane"},
                        {-6, 0.5, -5, "from behind, low"}};
    for (const tOko& o : oci) {
        auto kresli = [&](bool aOdlozit) {
            return KresliRostlinu(s, [&](tPlatno& k) {
                glMatrixMode(GL_PROJECTION);
                glLoadIdentity();
                glFrustum(-0.1, 0.1, -0.1, 0.1, 0.1, 100);
                glMatrixMode(GL_MODELVIEW);
                gluLookAt(o.x, o.y, o.z, 0, 1.8, 0, 0, 1, 0);
                glEnable(GL_CULL_FACE);
                glEnable(GL_LIGHTING);
                glEnable(GL_LIGHT0);
                glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
                glEnable(GL_COLOR_MATERIAL);
                std::optional<tOdlozenaTelesa> telesa;
                if (aOdlozit) telesa.emplace();
                SetRandomSeed(5);
                KresliKorunu3D(k, d.Cha.Koruna, 6, 1.0, 3.6, true, d, false);
                telesa.reset();
                glDisable(GL_COLOR_MATERIAL);
                glDisable(GL_LIGHTING);
                glDisable(GL_CULL_FACE);
            });
        };
        const QImage hned = kresli(false);
        EXPECT_EQ(kresli(true), hned) << o.kde;
        EXPECT_GE(Barvy(hned, QRect(0, 0, 160, 160)).size(), 3u) << o.kde;
    }
}

namespace {

/// Rows of speckled crowns seen from eye height along them, the nearest
/// first in the picture, the farther ones behind them; the surface the
/// hidden parts are judged on is aPovrch (empty: none), the viewport aVyrez;
/// aNaRadu crowns a row, the nearest row aOd metres ahead, the eye aOko
/// metres above the ground.
QImage RadyKorun(tGlOffscreenSurface& s, QSize aPovrch, QRect aVyrez, int aNaRadu = 12, double aOd = 8,
                 double aOko = 1.7) {
    glViewport(0, 0, 320, 200);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(aVyrez.x(), aVyrez.y(), aVyrez.width(), aVyrez.height());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, double(aVyrez.width()) / aVyrez.height(), 0.8, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, -aOko, 0);
    const tDrevina d = Listnac();
    tPlatno k;
    NastavPovrchZakrytychKorun(aPovrch.width(), aPovrch.height());
    {
        const tOdlozenaTelesa telesa;
        for (int i = 0; i < 120; ++i) {
            glPushMatrix();
            glTranslated((i % aNaRadu - (aNaRadu - 1) / 2.0) * 2.5 + (i / aNaRadu % 2) * 1.25, 0,
                         -aOd - (i / aNaRadu) * 4.0);
            SetRandomSeed(uint32_t(i + 1));
            KresliKorunu3D(k, d.Cha.Koruna, 6, 2.2, 6, true, d, false);
            glPopMatrix();
        }
    }
    NastavPovrchZakrytychKorun(0, 0);
    glFinish();
    (void)s;
    return GlReadColourImage(320, 200);
}

}  // namespace

TEST(Crown3D, WaitingCrownsHiddenBehindTheNearerOnesAreLeftOutWithTheSamePicture) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(320, 200), FormatKoruny(), nullptr));
    const QRect cely(0, 0, 320, 200);
    const QImage bez = RadyKorun(s, {}, cely);
    if (const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS"); !slozka.isEmpty())
        bez.save(slozka + QStringLiteral("/crown_3d_rows.png"));
    // the far rows show through the near crowns' speckle holes and between their trunks
    EXPECT_GE(Barvy(bez, QRect(0, 40, 320, 60)).size(), 3u);
    const size_t predtim = PocetVynechanychSkupinKorun();
    EXPECT_EQ(RadyKorun(s, {320, 200}, cely), bez);
    EXPECT_GT(PocetVynechanychSkupinKorun(), predtim);  // the far rows' tops are hidden
    // narrow rows from farther off, every crown wholly in the view: what is
    // left out is left out as hidden, and the picture stays the same
    const QImage uzke = RadyKorun(s, {}, cely, 4, 16);
    EXPECT_GE(Barvy(uzke, QRect(0, 40, 320, 60)).size(), 3u);
    const size_t predUzkymi = PocetVynechanychSkupinKorun();
    EXPECT_EQ(RadyKorun(s, {320, 200}, cely, 4, 16), uzke);
    EXPECT_GT(PocetVynechanychSkupinKorun(), predUzkymi);
    // from above the crowns the farther trunks stand behind the nearer
    // crowns: they are left out, and the picture stays the same
    const QImage shora = RadyKorun(s, {}, cely, 12, 8, 4.5);
    EXPECT_GE(Barvy(shora, QRect(0, 40, 320, 60)).size(), 3u);
    const size_t kmenuPredtim = PocetVynechanychKmenu();
    EXPECT_EQ(RadyKorun(s, {320, 200}, cely, 12, 8, 4.5), shora);
    EXPECT_GT(PocetVynechanychKmenu(), kmenuPredtim);
    struct tPripad {
        const char* Co;
        QSize Povrch;
        QRect Vyrez;
    };
    for (const tPripad& p : {tPripad{"the viewport in a part of the surface", {320, 200}, {40, 30, 240, 150}},
                             tPripad{"the surface said smaller than the viewport", {200, 120}, cely},
                             tPripad{"the viewport beyond the surface's corner", {320, 200}, {80, 50, 320, 200}}}) {
        SCOPED_TRACE(p.Co);
        EXPECT_EQ(RadyKorun(s, p.Povrch, p.Vyrez), RadyKorun(s, {}, p.Vyrez));
    }
}
