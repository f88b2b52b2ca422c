// The current location behind the GPS panel: without a position source the
// switch comes on at once, the panel says there is no position and the
// "my position" pan warns and moves nothing (no waiting); with a source the
// panel shows its position and the pan goes there.
#include <QLabel>
#include <QToolButton>

#include "core/current_location.h"
#include "geodata/position_services.h"
#include "platform/location_source.h"
#include "support/fake_command_services.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

struct tZdrojZkousky : tZdrojPolohy {
    std::function<void(const tHlaseniPolohy&)> fPoloha;
    bool Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)>) override {
        fPoloha = std::move(aPoloha);
        return true;
    }
    void Zastav() override { fPoloha = nullptr; }
};

class tAktualniPolohaTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrevodyGeodat();
    }
    // A test's source is a local of its body and is already destroyed here, so the pointer is
    // cleared before the window closes.
    void TearDown() override {
        SetZdrojPolohy(nullptr);
        OdinstalujPrevodyGeodat();
        FakePrikazy().Instaluj();
        tBeziciHlavniOknoTest::TearDown();
    }
    QString TextPanelu() { return O().findChild<QLabel*>(QStringLiteral("eGpsPozice"))->text(); }
};

}  // namespace

TEST_F(tAktualniPolohaTest, WithoutASourceThereIsNoPosition) {
    SetZdrojPolohy(nullptr);
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14;
    A("aGpsPanel")->trigger();
    Obnov();
    EXPECT_EQ(TextPanelu(), QString::fromUtf8("není k dispozici"));
    EXPECT_FALSE(A("aGpsMojePozice")->isEnabled());
    const double posunX = V().Platno.PosunX, posunY = V().Platno.PosunY;
    // Cleared so that the count below covers the pan command alone.
    FakeUser().fWarnings.clear();
    O().PosliPrikaz(1204, 0);
    Obnov();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Aktuální pozice podle GPS není k dispozici")));
    EXPECT_EQ(V().Platno.PosunX, posunX);
    EXPECT_EQ(V().Platno.PosunY, posunY);
}

TEST_F(tAktualniPolohaTest, WithASourceThePanelAndThePanFollowIt) {
    tZdrojZkousky z;
    SetZdrojPolohy(&z);
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14;
    A("aGpsPanel")->trigger();
    Obnov();
    // Calling an empty std::function would throw, so the test stops here if switching the panel on
    // did not start the source.
    ASSERT_TRUE(z.fPoloha);
    tHlaseniPolohy h;
    // 0.001 degree of latitude is about 111 m; the longitude equals the site's, so the offset is
    // purely northward.
    h.Sirka = 50.001;
    h.Delka = 14;
    h.Presnost = 8;
    z.fPoloha(h);
    Obnov();
    EXPECT_TRUE(TextPanelu().endsWith(QStringLiteral(" N, 14") + QLocale().decimalPoint() + QStringLiteral("0000000 E")));
    EXPECT_EQ(O().findChild<QLabel*>(QStringLiteral("eGpsPresnost"))->text(),
              QString::fromUtf8("± 8") + QLocale().decimalPoint() + QStringLiteral("0 m"));
    EXPECT_TRUE(A("aGpsMojePozice")->isEnabled());
    QWidget* panel = O().findChild<QWidget*>(QStringLiteral("pGpsPanel"));
    EXPECT_TRUE(panel->isVisible());  // the switch shows the panel at once
    for (const char* jmeno : {"aGpsPresunoutPrvek", "aGpsMojePozice"}) {
        // Adding 1 skips the leading "a": "aGpsMojePozice" gives the button name
        // "btnGpsMojePozice".
        const auto* b = panel->findChild<QToolButton*>(QStringLiteral("btn") + QString::fromLatin1(jmeno + 1));
        ASSERT_NE(b, nullptr) << jmeno;
        EXPECT_EQ(b->defaultAction(), A(jmeno));
    }
    if (qEnvironmentVariableIsSet("FLORVANE_GPS_SHOT")) panel->grab().save(qEnvironmentVariable("FLORVANE_GPS_SHOT"));
    FakeUser().fWarnings.clear();
    O().PosliPrikaz(1204, 0);
    Obnov();
    EXPECT_TRUE(FakeUser().fWarnings.empty());
    EXPECT_NEAR(V().Platno.PosunY, 111, 2);  // about 111 m north of the site
    // The second trigger switches the panel off, which must stop the source and so empty its
    // callback.
    A("aGpsPanel")->trigger();
    Obnov();
    EXPECT_FALSE(z.fPoloha);
}
