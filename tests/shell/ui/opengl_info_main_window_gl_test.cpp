// "O rozhraní OpenGL..." from the real main window: over the plan it shows
// only the notice that OpenGL is not used there and the off-screen buffer
// answer; over a perspective window it shows the driver of the window's
// context, the software renderer ticked as the generic format, and the bits
// of its pixel format.
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "canvas/ui/opengl_info_window.h"
#include "planview/ui/view_3d_window.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "view3d/view3d_services.h"

namespace {

class OpenGlInfoMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
    }

    /// The window as the menu command opens it, looked at by aKrok.
    void OtevriInformace(const std::function<void(TOpenGLInfoForm&)>& aKrok) {
        bool videno = false;
        PriModalnimDialogu<TOpenGLInfoForm>(O(), aKrok, videno);
        ASSERT_TRUE(A("aOpenGLInfo")->isEnabled());
        A("aOpenGLInfo")->trigger();
        EXPECT_TRUE(videno);
    }
};

}  // namespace

TEST_F(OpenGlInfoMainWindow, OverThePlanOnlyTheNoticeAndTheOffscreenBufferAnswerShow) {
    OtevriInformace([](TOpenGLInfoForm& f) {
        EXPECT_FALSE(f.Nastaveno());
        EXPECT_TRUE(f.ChybaGL->isVisible());
        EXPECT_FALSE(f.GroupBox1->isVisible());
        EXPECT_TRUE(f.ePBuffer->text() == QStringLiteral("Ano") || f.ePBuffer->text() == QStringLiteral("Ne"))
            << f.ePBuffer->text().toStdString();
        KontrolaRozvrzeni(f);
        UlozSnimek(f, QStringLiteral("opengl_info_plan.png"));
        f.aZavrit->trigger();
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(OpenGlInfoMainWindow, OverAPerspectiveTheWindowsDriverAndPixelFormatShow) {
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
    ASSERT_NE(okno, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno->GlBox));
    Obnov();
    OtevriInformace([](TOpenGLInfoForm& f) {
        EXPECT_TRUE(f.Nastaveno());
        EXPECT_FALSE(f.ChybaGL->isVisible());
        EXPECT_TRUE(f.GroupBox1->isVisible());
        EXPECT_FALSE(f.GroupBox1->isEnabled());  // it only displays
        EXPECT_FALSE(f.eVerze->text().isEmpty());
        EXPECT_FALSE(f.eVendor->text().isEmpty());
        // the machines the tests run on draw with Mesa's software renderer
        EXPECT_TRUE(f.eRenderer->text().contains(QStringLiteral("llvmpipe"))) << f.eRenderer->text().toStdString();
        EXPECT_TRUE(f.eGeneric->isChecked());
        EXPECT_FALSE(f.eGenericAccelerated->isChecked());
        EXPECT_EQ(f.eZpusob->currentText(), QString::fromUtf8("softwarově (pomalejší)"));
        EXPECT_TRUE(f.eDoubleBuffer->isChecked());
        EXPECT_EQ(f.eColorBit->text(), QStringLiteral("24 b"));
        EXPECT_EQ(f.eStencilBit->text(), QStringLiteral("8 b"));
        EXPECT_EQ(f.ePBuffer->text(), QStringLiteral("Ano"));
        KontrolaRozvrzeni(f);
        UlozSnimek(f, QStringLiteral("opengl_info_perspective.png"));
    });
}
