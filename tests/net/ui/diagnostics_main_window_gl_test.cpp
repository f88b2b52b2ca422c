// The diagnostics window on a display with OpenGL, opened from the real main
// window: 50 ms after the showing the OpenGL test shows the driver's
// version, vendor and renderer, its frames turn the solid every 50 ms, and
// the report the window would send carries the driver's facts and its
// shading-language versions.
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "net/diagnostics/computer_information.h"
#include "net/diagnostics/ui/computer_information_upload_form.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"

namespace {

class DiagnostikaOpenGl : public tBeziciHlavniOknoTest {};

TEST_F(DiagnostikaOpenGl, TheOpenGlTestShowsTheDriverAndItsFactsGoIntoTheReport) {
    bool videno = false;
    PriModalnimDialogu<TOdeslaniInformaciOPocitaciForm>(
        O(),
        [&](TOdeslaniInformaciOPocitaciForm& f) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            FakeClock().Advance(60);  // the tests start
            EXPECT_FALSE(f.eOpenGl1->text().isEmpty());
            EXPECT_EQ(f.eOpenGl1->text(), f.Info().OpenGlVersion());
            EXPECT_EQ(f.eOpenGl2->text(), f.Info().OpenGlVendor());
            EXPECT_TRUE(f.eOpenGl3->text().contains("llvmpipe")) << f.eOpenGl3->text().toStdString();
            const int32_t krok = f.Info().OpenGlKrokCislo();
            EXPECT_GE(krok, 1);
            for (int i = 0; i < 5; ++i) {
                FakeClock().Advance(50);
                QApplication::processEvents();
            }
            EXPECT_GE(f.Info().OpenGlKrokCislo(), krok + 4);
            tMemoryStream xml;
            f.Info().DejHodnotyXml(&xml);
            const QByteArray x = xml.Data();
            EXPECT_TRUE(x.contains("<OpenGlRenderer>" + f.Info().OpenGlRenderer().toUtf8() + "</OpenGlRenderer>"));
            EXPECT_GT(f.Info().OpenGlMajorVersion(), 1);
            EXPECT_FALSE(f.Info().OpenGlShadingLanguageVersions().isEmpty());
            EXPECT_FALSE(x.contains("<OpenGlShadingLanguageVersions><Pocet>0</Pocet>"));
            KontrolaRozvrzeni(f);
            // the OpenGL panel is a window of its own: the screen's picture shows it
            const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
            if (QScreen* s = f.screen(); s && !slozka.isEmpty())
                s->grabWindow(0, f.geometry().x(), f.geometry().y(), f.width(), f.height())
                    .save(slozka + "/diagnostics_window_gl.png");
            f.reject();
        },
        videno);
    A("aOdeslaniInformaciOPocitaci")->trigger();
    EXPECT_TRUE(videno);
}

}  // namespace
