// Two commands that used to fail silently or wrongly: the GPS move and the
// GPS pan of a drawing without a site position say so and move nothing
// (they would measure from 0° N 0° E); a new project that cannot be created
// is reported and no project is added.
#include "platform/errors.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

using tGpsANovyProjektTest = tBeziciHlavniOknoTest;

}  // namespace

TEST_F(tGpsANovyProjektTest, GpsCommandsWithoutASitePositionSaySo) {
    ASSERT_FALSE(P().Vykres.JeGpsPoziceZadana());
    tKresleniKruznice* k = Kruh(3, 4, 1);
    VyberKlikem(*k);
    ASSERT_EQ(P().Vyber.Count(), 1);
    const double posunX = V().Platno.PosunX;
    for (int kod : {1205, 1204}) {
        FakeUser().fWarnings.clear();
        O().PosliPrikaz(kod, 0);
        Obnov();
        ASSERT_EQ(FakeUser().fWarnings.size(), 1) << kod;
        EXPECT_EQ(FakeUser().fWarnings[0], TextGpsPoziceNeniZadana());
    }
    EXPECT_EQ(k->X, 3);
    EXPECT_EQ(k->Y, 4);
    EXPECT_EQ(V().Platno.PosunX, posunX);
}

TEST_F(tGpsANovyProjektTest, ANewProjectThatCannotBeCreatedIsReported) {
    O().fVytvorProjekt = []() -> std::unique_ptr<tProjekt> { RaiseError(QString::fromUtf8("Došla paměť.")); };
    A("aNovyProjekt")->trigger();
    Obnov();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Nový projekt se nepodařilo vytvořit.")));
    EXPECT_EQ(O().Projekty().size(), 1u);
}
