// The installed conversions as the program uses them: a project with a site
// position shows its coordinates in S-JTSK (east-north form, negated) and
// UTM instead of "?", a dimension of the S-JTSK kind reads the grid values,
// and the offer to set the site position from an S-JTSK point converts back.
#include <gtest/gtest.h>

#include "document/drawing_settings.h"
#include "document/element_list.h"
#include "document/project.h"
#include "elements/annotation/drawing_dimension.h"
#include "core/jtsk_conversion.h"
#include "geodata/position_services.h"
#include "support/fake_command_services.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/test_elements.h"
#include "support/test_environment.h"

namespace {
class InstalledPositions : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrevodyGeodat();
        FakePrikazy().Skript.DesMistaSouradnic = [] { return 2; };
        fP.Vykres.GpsPoziceSirka = 50;
        fP.Vykres.GpsPoziceDelka = 14.5;
    }
    void TearDown() override {
        OdinstalujPrevodyGeodat();
        FakePrikazy().Instaluj();
    }
    tLocaleGuard fC{QLocale::c()};
    tProjekt fP;
};
}  // namespace

TEST_F(InstalledPositions, CoordinateFormatsShowGridValues) {
    fP.Vykres.FormatSouradnic = tFormatSouradnic::souJtsk;
    EXPECT_EQ(fP.PrevedSouradniceNaText(0, 0), QStringLiteral("Y=-738542.95 X=-1053416.64"));
    fP.Vykres.FormatSouradnic = tFormatSouradnic::souUtm;
    EXPECT_EQ(fP.PrevedSouradniceNaText(0, 0), QStringLiteral("X=464166.54 Y=5538750.48"));
    fP.Vykres.FormatSouradnic = tFormatSouradnic::souWgs84;
    EXPECT_EQ(fP.PrevedSouradniceNaText(0, 0), QString::fromUtf8("N 50°0'0.00000\" E 14°30'0.00000\""));
    double s, d;
    ASSERT_TRUE(fP.DejGpsSouradnice(0, 111.2, s, d));
    EXPECT_NEAR(s, 50.001, 1e-5);
}

TEST_F(InstalledPositions, JtskDimensionAndSitePositionOffer) {
    tVlastnenePrvky l(&fP, nullptr, nullptr);
    auto* k = new tKotaVykresu;
    l.Add(k, true);
    k->Druh = 9;
    k->X = k->Y = 0;
    k->Uhel = 0;
    k->BodyKoty[1] = {0, 0};  // the measured point at the site position
    JtskPoint b;
    ASSERT_TRUE(WgsToJtsk(50, 14.5, b));
    EXPECT_NEAR(k->HodnotaKoty(0, false), -b.Y, 0.01);
    EXPECT_NEAR(k->HodnotaKoty(1, false), -b.X, 0.01);

    FakeUser().fAnswers = {1};
    ASSERT_TRUE(fP.Vykres.NabidniNastaveniPoziceJtsk(QString(), -b.Y + 100, -b.X));
    EXPECT_NEAR(fP.Vykres.GpsPoziceSirka, 50, 0.01);
    EXPECT_GT(fP.Vykres.GpsPoziceDelka, 14.5);  // 100 m to the east
}
