// The shadow settings dialog: at 50° N, 15° E in Central European time on
// 22 March the sun rises at 06:01 and sets at 18:12; with apparent solar
// time solar noon stands at 12:00; a click on the day bar sets the time (a
// right click to quarter hours); a change ticks the shadows on; OK writes the
// settings and the date into the project, the animation button also starts
// the animation; the project's GPS position fills and locks the site, west
// and south with their signs, so that the dialog's sun is the 3D views' sun.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "document/project.h"
#include "document/project_sun.h"
#include "view3d/ui/shadow_settings_dialog.h"
#include "support/dialog_test_steps.h"

namespace {

class ShadowSettings : public testing::Test {
protected:
    void SetUp() override {
        pr.Stiny = tStiny::Vychozi();
        pr.Vykres.AktDen = 22, pr.Vykres.AktMesic = 3;
        pr.Vykres.GpsPoziceSirka = pr.Vykres.GpsPoziceDelka = 0;
    }
    tProjekt pr;
    TStinyForm d;
};

TEST_F(ShadowSettings, TheEquinoxAtFiftyNorthInCentralEuropeanTime) {
    d.Nastav(&pr);
    d.show();
    EXPECT_TRUE(d.Spocitano);
    EXPECT_NEAR(d.kor, 6.727 / 60, 1e-3);
    EXPECT_NEAR(d.vv, 5.9118, 1e-3);
    EXPECT_EQ(d.Casy[3]->text(), QStringLiteral("06:01"));
    EXPECT_EQ(d.Casy[4]->text(), QStringLiteral("18:12"));
    EXPECT_FALSE(d.Casy[0]->text().isEmpty());
    UlozSnimek(d, QStringLiteral("florvane_shadow_settings.png"));
}

TEST_F(ShadowSettings, ClicksOnTheBarSetTheTimeAndTickTheShadows) {
    pr.Stiny.CasovySystem = 0, pr.Stiny.LetniCas = 1;
    d.Nastav(&pr);
    // a bar of 240 pixels: ten pixels an hour
    d.Nahled->setFixedWidth(240 + 2 * d.fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
    d.show();
    d.grab();  // paints the bar, which lays out its rectangle
    ASSERT_EQ(d.GrafX2 - d.GrafX1, 240);
    EXPECT_DOUBLE_EQ(d.kor, 0);
    EXPECT_FALSE(d.eAkt->isChecked());
    QTest::mouseClick(d.Nahled, Qt::RightButton, {}, QPoint(d.GrafX1 + 161, d.GrafY1 + 5));
    EXPECT_EQ(d.xHodiny->value(), 16);
    EXPECT_EQ(d.xMinuty->value(), 0);
    EXPECT_TRUE(d.eAkt->isChecked());
    d.NastavCasZBaru(d.GrafX1 + 161, false);
    EXPECT_EQ(d.xHodiny->value(), 16);
    EXPECT_EQ(d.xMinuty->value(), 6);
}

TEST_F(ShadowSettings, OkWritesTheSettingsAndTheAnimationStarts) {
    d.Nastav(&pr);
    d.show();
    d.xDen->setValue(21), d.xMesic->setValue(6), d.xHodiny->setValue(17), d.xKrok->setValue(15);
    d.aSpustitAnimaciExecute();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(pr.Vykres.AktDen, 21);
    EXPECT_EQ(pr.Vykres.AktMesic, 6);
    EXPECT_EQ(pr.Stiny.Cas.Hodiny, 17);
    EXPECT_EQ(pr.Stiny.AnimaceKrok, 15);
    EXPECT_TRUE(pr.Stiny.Akt);
    EXPECT_TRUE(pr.AnimaceStinuAktivni);
    // opening the dialog again stops the animation
    TStinyForm znovu;
    znovu.Nastav(&pr);
    EXPECT_FALSE(pr.AnimaceStinuAktivni);
}

TEST_F(ShadowSettings, TheProjectsGpsPositionFillsAndLocksTheSite) {
    pr.Vykres.GpsPoziceSirka = 50.0875, pr.Vykres.GpsPoziceDelka = 14.4213;
    d.Nastav(&pr);
    d.show();
    EXPECT_EQ(d.xSirkaSt->value(), 50);
    EXPECT_EQ(d.xSirkaMin->value(), 5);
    EXPECT_EQ(d.xDelkaSt->value(), 14);
    EXPECT_EQ(d.xDelkaMin->value(), 25);
    EXPECT_FALSE(d.xSirkaSt->isEnabled());
    EXPECT_TRUE(d.lPoloha->isVisible());
}

// West of Greenwich and south of the equator the project's GPS position
// has negative degrees and minutes: the dialog's sun (its altitude and its
// times) is the one the 3D views draw, and OK keeps the site's sign in the
// settings, which serve once the GPS position is cleared.
TEST_F(ShadowSettings, AGpsPositionWestOrSouthGivesTheSunOfThe3DViews) {
    const struct {
        double Sirka, Delka;
        int SirkaSt, SirkaMin, DelkaSt, DelkaMin;
    } pripady[] = {
        {50.0755, 14.4378, 50, 5, 14, 26},         // Praha
        {40.4168, -3.7038, 40, 25, -3, -42},       // Madrid
        {-34.6037, -58.3816, -34, -36, -58, -23},  // Buenos Aires
        {-33.9999, 18.4241, -34, 0, 18, 25},       // Kapské Město: the minutes round to a whole degree
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.Sirka);
        pr.Vykres.GpsPoziceSirka = c.Sirka, pr.Vykres.GpsPoziceDelka = c.Delka;
        pr.Stiny.Akt = true;
        TStinyForm f;
        f.Nastav(&pr);
        f.show();
        ASSERT_TRUE(f.Spocitano);
        tSlunce s;
        PrepocitejPolohuSlunce(pr.Vykres, pr.Stiny, s);
        EXPECT_NEAR(f.ver, s.VerUhel, 0.2 / 180 * M_PI);  // within the minutes' rounding
        f.aOkExecute();
        EXPECT_EQ(pr.Stiny.ZSirka.Stupne, c.SirkaSt);
        EXPECT_EQ(pr.Stiny.ZSirka.Minuty, c.SirkaMin);
        EXPECT_EQ(pr.Stiny.ZDelka.Stupne, c.DelkaSt);
        EXPECT_EQ(pr.Stiny.ZDelka.Minuty, c.DelkaMin);
    }
}

TEST_F(ShadowSettings, APolarDayLeavesTheTwilightTimesEmpty) {
    pr.Stiny.ZSirka.Stupne = 80;
    pr.Vykres.AktDen = 21, pr.Vykres.AktMesic = 6;
    d.Nastav(&pr);
    d.show();
    EXPECT_TRUE(d.Spocitano);
    for (QLabel* l : d.Casy) EXPECT_TRUE(l->text().isEmpty());
}

}  // namespace
