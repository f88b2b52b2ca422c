// The terrain tool bar's display switches in the real main window: each
// switch turns its setting of the terrain on and off for the window's kind
// (a terrain window's own set), its button shows the setting, transitions
// and cut and fill exclude each other, and "terrain in 3D" is the drawing's.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include "elements/annotation/drawing_dimension.h"
#include "planview/ui/view_window.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_manager_dialog.h"
#include "terrain/ui/terrain_point_dialogs.h"
#include "terrain/ui/terrain_properties_dialog.h"
#include "terrain/ui/terrain_whole_dialogs.h"

namespace {

class tZobrazeniTerenuTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
    }
};

}  // namespace

TEST_F(tZobrazeniTerenuTest, TheSwitchesChangeTheTerrainOfTheWindowsKind) {
    NovyTerenZeSpravce(QStringLiteral("Svah"), QStringLiteral("250"));
    auto* t = dynamic_cast<tTeren*>(V().TerenOkna());
    ASSERT_NE(t, nullptr);

    const bool body = t->Zobrazit2D.ZobrazitBody;
    O().UpravMenu();
    EXPECT_EQ(A("aTerenZobrazitBody")->isChecked(), body);
    A("aTerenZobrazitBody")->trigger();
    Obnov();
    EXPECT_EQ(t->Zobrazit2D.ZobrazitBody, !body);
    EXPECT_EQ(A("aTerenZobrazitBody")->isChecked(), !body);
    A("aTerenZobrazitBody")->trigger();
    Obnov();
    EXPECT_EQ(t->Zobrazit2D.ZobrazitBody, body);

    t->Zobrazit2D.ZobrazitPrechody = false;
    t->Zobrazit2D.ZobrazitVykopy = false;
    O().UpravMenu();
    A("aTerenZobrazitPrechody")->trigger();
    Obnov();
    EXPECT_TRUE(t->Zobrazit2D.ZobrazitPrechody);
    A("aTerenZobrazitVykopy")->trigger();
    Obnov();
    EXPECT_TRUE(t->Zobrazit2D.ZobrazitVykopy);
    EXPECT_FALSE(t->Zobrazit2D.ZobrazitPrechody);
    EXPECT_FALSE(A("aTerenZobrazitPrechody")->isChecked());

    const bool teren3D = P().Vykres.Teren3D;
    O().PosliPrikaz(teren3D ? 1079 : 1080, 0);
    Obnov();
    EXPECT_EQ(P().Vykres.Teren3D, !teren3D);
}
