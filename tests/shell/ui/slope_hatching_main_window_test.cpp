// Slope hatchings hundreds of kilometres long (what a damaged or hostile file
// may hold) in the real main window: saved and opened again, drawn at 1:200,
// picked by a click on a hatch and by a rectangle across others, all within
// the time a hostile case may take; the view shows the hatches.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "document/element_list.h"
#include "document/project.h"
#include "elements/annotation/slope_hatching.h"
#include "planview/ui/view_window.h"
#include "shell/ui/main_form.h"
#include "support/cpu_time.h"
#include "support/hostile_values.h"
#include "running_main_window_fixture.h"

namespace {

using SlopeHatchingMainWindowTest = tBeziciHlavniOknoTest;

constexpr int kSvahu = 21;
constexpr double kPulDelky = 480000;  // 960 km of upper edge: nearly a million hatches at 2 m

TEST_F(SlopeHatchingMainWindowTest, HatchingsHundredsOfKilometresLongOpenDrawAndArePickedAtOnce) {
    for (int i = 0; i < kSvahu; ++i) {
        auto* s = new tSrafovaniSvahu(&P());
        const double y = 10.0 * i;
        s->Cara(0)->Vrcholy = {{-kPulDelky, y + 1, 0}, {kPulDelky, y + 1, 0}};
        s->Cara(1)->Vrcholy = {{-kPulDelky, y - 1, 0}, {kPulDelky, y - 1, 0}};
        s->Changed(tTypZmeny::chPresunBodu, 0, 0);
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, s, true, ok);
        ASSERT_TRUE(ok);
    }
    const QString soubor = fDir.path() + QStringLiteral("/svahy.prj");
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), kSvahu);
    auto svah = [&](int i) { return dynamic_cast<tSrafovaniSvahu*>(P().VsechnyPrvky[i]); };
    ASSERT_NE(svah(0), nullptr);
    const double konec = svah(0)->Cara(0)->Vrcholy[1].xx;  // (the vertices are packed)
    EXPECT_EQ(konec, kPulDelky);

    const tCasProcesoru cas;
    V().NastavMeritko(200);
    V().Platno.PosunX = 0.25, V().Platno.PosunY = 0;
    V().PrepocitejPlatno(true);
    Box()->repaint();
    Obnov();
    // a right click on a hatch of the first slope picks it
    QTest::mouseClick(Box(), Qt::RightButton, {}, Pixel(0, 0.5));
    Obnov();
    EXPECT_TRUE(svah(0)->Sel);
    // a rectangle dragged from right to left across hatches of the second picks it too
    P().Deselect(&V());
    A("aObsluhaObdelnikovyVyber")->trigger();
    Obnov();
    Tah(0.1, 10.2, -0.1, 9.8);
    EXPECT_TRUE(svah(1)->Sel);
    EXPECT_FALSE(svah(0)->Sel);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    // every slope holds its hatches spread at most a hundred thousand along it
    EXPECT_EQ(svah(1)->CacheSrafy.size(), 100001u);

    // the hatches show: at 1:200 the long ones, 19.2 m apart, cross the row midway between the edges
    const QImage obraz = Box()->grab().toImage();
    const QPoint a = Pixel(-30, 0.0), b = Pixel(30, 0.0);
    const QRgb pozadi = obraz.pixel(Pixel(0, 5));
    int cary = 0;
    bool naCare = false;
    for (int x = a.x(); x <= b.x(); ++x) {
        const bool jina = obraz.pixel(x, a.y()) != pozadi;
        if (jina && !naCare) ++cary;
        naCare = jina;
    }
    EXPECT_GE(cary, 3);
}

}  // namespace
