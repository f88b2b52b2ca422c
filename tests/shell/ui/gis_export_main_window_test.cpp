// The GIS export from the real main window: "Exportovat do GIS" opens the
// export dialog; without a site position its warning shows and Export is
// disabled; with one, Export writes a shapefile set per element kind into
// the chosen folder, named by the prefix and the kind, which reads back with
// the curve's points in S-JTSK and its attributes.
#include <QLabel>
#include <cmath>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTemporaryDir>

#include "elements/annotation/drawn_curve.h"
#include "core/esri_shp.h"
#include "core/jtsk_conversion.h"
#include "geodata/position_services.h"
#include "geodata/ui/export_gis_form.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"

namespace {
class GisExportMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrevodyGeodat();
    }
    void TearDown() override {
        OdinstalujPrevodyGeodat();
        FakePrikazy().Instaluj();
        tBeziciHlavniOknoTest::TearDown();
    }
    tKresleniKrivka* Krivka() {
        auto* k = new tKresleniKrivka(&P());
        k->VratitVychoziTvar();  // from (-2, 0) to (2, 0)
        k->CaraBgra.BarvaBgra = 0xFF102030u;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, k, true, ok);
        EXPECT_TRUE(ok);
        return k;
    }
    QObject fCasovace;
};
}  // namespace

TEST_F(GisExportMainWindowTest, WithoutSitePositionExportIsDisabled) {
    Krivka();
    bool videno = false, povoleno = true, varovani = false;
    PriModalnimDialogu<TExportGisForm>(
        fCasovace,
        [&](TExportGisForm& d) {
            povoleno = d.aExport->isEnabled();
            varovani = d.pChyba->isVisibleTo(&d);
        },
        videno);
    A("aExportGis")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(povoleno);
    EXPECT_TRUE(varovani);
}

TEST_F(GisExportMainWindowTest, ExportWritesTheSetOfEachKind) {
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14.5;
    Krivka();
    QTemporaryDir slozka;
    bool videno = false;
    QStringList klice, vlastnosti;
    PriModalnimDialogu<TExportGisForm>(
        fCasovace,
        [&](TExportGisForm& d) {
            for (int i = 0; i < d.ePrvky->topLevelItemCount(); ++i) klice << d.ePrvky->topLevelItem(i)->text(0);
            for (int i = 0; i < d.eVlastnosti->topLevelItemCount(); ++i)
                vlastnosti << d.eVlastnosti->topLevelItem(i)->text(0);
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("export_gis.png"));
            d.eSlozka->setText(slozka.path() + QStringLiteral("/GIS Export"));
            d.ePrefixNazvu->setText(QStringLiteral("Zahrada - "));
            d.aExport->trigger();
        },
        videno);
    A("aExportGis")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(klice, QStringList{QStringLiteral("Křivka (hranice)")});
    EXPECT_EQ(vlastnosti, (QStringList{QStringLiteral("Barva"), QStringLiteral("Delka_m"), QStringLiteral("Vrstva")}));
    const QString zaklad = slozka.path() + QStringLiteral("/GIS Export/Zahrada - Křivka (hranice)");
    for (const char* pripona : {".shp", ".shx", ".prj", ".dbf"})
        EXPECT_TRUE(QFile::exists(zaklad + QString::fromLatin1(pripona))) << pripona;

    tEsriShp r;
    r.NactiZeSouboru(zaklad + QStringLiteral(".shp"));
    ASSERT_EQ(r.Count(), 1);
    const auto* l = dynamic_cast<const tEsriPolyline*>(r.Shapes(0));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->NumPoints, 2);
    JtskPoint stred;
    ASSERT_TRUE(WgsToJtsk(50, 14.5, stred));
    // East-north (negated), 2 m either side of the site, the plan turned by the meridian convergence.
    EXPECT_NEAR((l->Points[0].x + l->Points[1].x) / 2, -stred.Y, 0.001);
    EXPECT_NEAR((l->Points[0].y + l->Points[1].y) / 2, -stred.X, 0.001);
    EXPECT_NEAR(std::hypot(l->Points[1].x - l->Points[0].x, l->Points[1].y - l->Points[0].y), 4, 0.001);
    EXPECT_LT(l->Points[0].x, l->Points[1].x);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)),
              (QStringList{QStringLiteral("Barva\t1056816"), QStringLiteral("Delka_m\t4.000"),
                           QStringLiteral("Vrstva\t") + P().Vrstvy.NazevVrstvy(0)}));
}
