// "Stíny..." from the real main window opens the shadow settings; OK with a
// new date and hour writes them into the project, marks it modified, and
// the saved project brings them back; Storno changes nothing.
#include <QSpinBox>
#include <gtest/gtest.h>

#include "document/project.h"
#include "support/dialog_test_steps.h"
#include "view3d/ui/shadow_settings_dialog.h"
#include "running_main_window_fixture.h"

namespace {

class ShadowSettingsMainWindow : public tBeziciHlavniOknoTest {};

TEST_F(ShadowSettingsMainWindow, TheDateAndHourGoIntoTheSavedProject) {
    P().SetZmeneno(false);
    bool videno = false;
    PriModalnimDialogu<TStinyForm>(
        O(), [](TStinyForm& d) { d.reject(); }, videno);
    A("aStiny")->trigger();
    Obnov();
    EXPECT_TRUE(videno);
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_EQ(P().Stiny.Cas.Hodiny, 12);

    videno = false;
    PriModalnimDialogu<TStinyForm>(
        O(),
        [](TStinyForm& d) {
            d.xDen->setValue(21), d.xMesic->setValue(6), d.xHodiny->setValue(17);
            d.aOkExecute();
        },
        videno);
    A("aStiny")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_EQ(P().Stiny.Cas.Hodiny, 17);
    EXPECT_TRUE(P().Stiny.Akt);  // a change ticks the shadows on
    const QString soubor = fDir.path() + QStringLiteral("/stiny.prj");
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    EXPECT_EQ(P().Stiny.Cas.Hodiny, 17);
    EXPECT_TRUE(P().Stiny.Akt);
    EXPECT_EQ(P().Vykres.AktDen, 21);
    EXPECT_EQ(P().Vykres.AktMesic, 6);
}

}  // namespace
