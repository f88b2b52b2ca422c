// The plant elements with values no dialog writes (hostile_plant_cases.h),
// opened from a project and drawn in 3D as a window draws them, an
// axonometry and a perspective with every pass, each within a few seconds:
// the billion plants' grid and the long rows lay out no more than a drawing
// can hold.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QElapsedTimer>

#include "canvas/gl_context.h"
#include "elements/plants/hostile_plant_cases.h"
#include "elements/plants/register_plant_elements.h"
#include "plantdb/project_plant_services.h"
#include "support/project_3d_views.h"
#include "view3d/view3d_services.h"

using namespace plant_test;

namespace {

constexpr int kStrana = 128;

class PlantHostileValues3D : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        QSurfaceFormat f;
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        if (!fPovrch.Create(QSize(kStrana, kStrana), f, nullptr)) GTEST_SKIP() << "no OpenGL context on this display";
        InstalujSluzby3D(false);
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(fBanka.bank.get());
        FakeUser().Reset();
    }
    void TearDown() override { InstalujRostlinneSluzbyProjektu(nullptr); }
    tGlOffscreenSurface fPovrch;
    tBanka fBanka;
};

TEST_P(PlantHostileValues3D, OpenAndDrawIn3DWithinSeconds) {
    const tNepratelskyPripad& c = PripadyRostlin()[GetParam()];
    tProjekt p;
    OtevriProjekt(p, UlozNepratelskyPripad(c), c.Nazev);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 1) << c.Nazev;
    // every plant drawn as its model would be slowest; so the settings ask
    p.Vykres.KreslitSolitery = tKresleniRostlin::kr_3dModely;
    p.Vykres.KreslitSkupiny = tKresleniRostlin::kr_3dModely;
    QElapsedTimer t;
    t.start();
    KresliProjektVeDvouPohledech(p, QRect(0, 0, kStrana, kStrana), p.VsechnyPrvky[0]->GetX(),
                                 p.VsechnyPrvky[0]->GetY());
    glFinish();
    EXPECT_LT(t.elapsed(), 5000) << c.Nazev;
}

INSTANTIATE_TEST_SUITE_P(PlantElements, PlantHostileValues3D, testing::Range<size_t>(0, PripadyRostlin().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return NazevNepratelskehoPripadu(PripadyRostlin(), i.param);
                         });

}  // namespace
