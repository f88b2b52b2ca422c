// The built-in pictures standing in a 3D garden: people and animals of the
// delivered catalogue at their real heights on a lawn, each drawn by the
// picture standing in 3D through the catalogue (a look at them is saved as
// florvane_builtin_pictures_3d.png in the temporary folder).
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "elements/built/builtin_pictures.h"
#include "elements/built/standing_picture.h"
#include "support/dialog_test_steps.h"

namespace builtin_pictures_gl_ns {

constexpr int kSirkaObrazu = 800, kVyskaObrazu = 400;

}  // namespace builtin_pictures_gl_ns

using namespace builtin_pictures_gl_ns;

TEST(BuiltinPicturesGl, PeopleAndAnimalsStandOnTheLawnAtTheirHeights) {
    auto gl = std::make_unique<tObjektOpengl>(kSirkaObrazu, kVyskaObrazu, false, false, false);
    if (!gl->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
    MglTexturyCache().GenTextures();
    NaplnVestaveneObrazky(QCoreApplication::applicationDirPath() + QStringLiteral("/../Textury/"));
    glViewport(0, 0, kSirkaObrazu, kVyskaObrazu);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(30, double(kSirkaObrazu) / kVyskaObrazu, 0.5, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 1.7, 14, 0, 0.9, 0, 0, 1, 0);
    glClearColor(0.78f, 0.87f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glColor3f(0.45f, 0.66f, 0.32f);  // the lawn
    glBegin(GL_QUADS);
    glVertex3d(-30, 0, 30);
    glVertex3d(30, 0, 30);
    glVertex3d(30, 0, -30);
    glVertex3d(-30, 0, -30);
    glEnd();
    tPlatno k;
    k.Co.Include(tZobrazitCast::zc3D);
    // a family on the lawn: standing and seated people, a child, a dog, a horse, a hen
    const int32_t ids[] = {29, 3, 1, 38, 27, 12, 45, 33, 55, 32};
    double x = -6.2;
    int vykresleno = 0;
    for (int32_t id : ids) {
        const auto* o = VlozeneObrazky().NajdiPodleIDPolozku(id);
        ASSERT_NE(o, nullptr);
        const QSize s = QImageReader(o->fSoubor).size();
        ASSERT_TRUE(s.isValid()) << o->fSoubor.toStdString();
        tVlozenyObrazek3D p;
        p.ObrazekInterniId = id;
        p.Vyska = o->DoporucenaVelikostM();
        p.Sirka = p.Vyska * s.width() / s.height();
        p.OtacetKPozorovateli = false;
        p.X = x + p.Sirka / 2;
        p.Y = 0;
        x += p.Sirka + 0.25;
        p.Zobraz_GL(k);
        vykresleno += p.NactenyObrazek ? 1 : 0;
    }
    EXPECT_EQ(vykresleno, int(std::size(ids)));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glFinish();
    const QImage img = GlReadColourImage(kSirkaObrazu, kVyskaObrazu);
    UlozSnimek(img, QStringLiteral("florvane_builtin_pictures_3d.png"));
    // the figures cover part of the sky and of the lawn
    int jine = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int xx = 0; xx < img.width(); xx += 4) {
            const QColor c = img.pixelColor(xx, y);
            const bool nebe = std::abs(c.red() - 199) < 8 && std::abs(c.green() - 222) < 8;
            const bool travnik = std::abs(c.red() - 115) < 8 && std::abs(c.green() - 168) < 8;
            jine += !nebe && !travnik;
        }
    EXPECT_GT(jine, 300);
    InstalujVestaveneObrazky(nullptr);
    VlozeneObrazky().Clear();
    MglTexturyCache().DeleteTextures();
}
