// The terrain import from a shapefile underlay offers only what the chosen
// underlay holds: "Importovat úsečky" of a file of surveyed points alone,
// and both choices of a file without heights, are disabled with the reason
// as their hint, since they would do nothing; a file of lines with heights
// offers both.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include "core/esri_shp.h"
#include "document/project.h"
#include "geodata/shapefile_underlay.h"
#include "geodata/ui/shapefile_terrain_import_form.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

class ShapefileTerrainImportForm : public ::testing::Test {
protected:
    void SetUp() override { FakeUser().Reset(); }
    void TearDown() override { fP.VsechnyPrvky.FreeObjectsAndClear(); }
    /// An underlay of a set with one shape of the given type.
    tVlozenyPodkladShp* Podklad(int32_t aTyp) {
        tEsriShp s;
        const std::vector<tEsriBodXYZM> body{{0, 0, 250, 0}, {10, 0, 251, 0}};
        if (aTyp == 13) {
            auto t = std::make_unique<tEsriPolylineZ>(0);
            t->PridejBody(body);
            s.Pridej(std::move(t), true);
        } else if (aTyp == 18) {
            auto t = std::make_unique<tEsriMultiPointZ>(0);
            t->PridejBody(body);
            s.Pridej(std::move(t), true);
        } else {
            auto t = std::make_unique<tEsriPolyline>(0);
            t->PridejBody({{0, 0}, {10, 0}});
            s.Pridej(std::move(t), true);
        }
        const QString soubor = fDir.filePath(QStringLiteral("typ%1.shp").arg(aTyp));
        s.ZapisDoSouboru(soubor, {});
        auto* e = new tVlozenyPodkladShp(&fP);
        e->Soubor = soubor;
        e->PoznamkaKPodkladu = QStringLiteral("typ %1").arg(aTyp);
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
        EXPECT_TRUE(ok);
        return e;
    }
    tLocaleGuard fC{QLocale::c()};
    QTemporaryDir fDir;
    tProjekt fP;
};

}  // namespace

TEST_F(ShapefileTerrainImportForm, OnlyTheKindsTheUnderlayHoldsCanBeChosen) {
    struct tPripad {
        int32_t typ;
        bool body, usecky;
    };
    const QString zadneBody = QStringLiteral("Vybraný podklad neobsahuje žádné body s výškou.");
    const QString zadneCary = QStringLiteral("Vybraný podklad neobsahuje žádné čáry s výškou.");
    for (const tPripad& c : {tPripad{13, true, true}, tPripad{18, true, false}, tPripad{3, false, false}}) {
        SCOPED_TRACE(c.typ);
        tVlozenyPodkladShp* p = Podklad(c.typ);
        TImportTerenuZShpForm d;
        d.Nastav(&fP, nullptr, p);
        d.show();  // the statistics of the chosen underlay are made when the dialog shows
        ASSERT_EQ(d.VybranyPodklad(), p);
        EXPECT_EQ(d.PoskytujeBody, c.body);
        EXPECT_EQ(d.PoskytujeUsecky, c.usecky);
        EXPECT_EQ(d.eImportovatBody->isEnabled(), c.body);
        EXPECT_EQ(d.eImportovatUsecky->isEnabled(), c.usecky);
        EXPECT_EQ(d.eImportovatBody->toolTip(), c.body ? QString() : zadneBody);
        EXPECT_EQ(d.eImportovatUsecky->toolTip(), c.usecky ? QString() : zadneCary);
        d.close();
    }
    // Another underlay chosen in the dialog: the choices follow it.
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 3);
    TImportTerenuZShpForm d;
    d.Nastav(&fP, nullptr, dynamic_cast<tVlozenyPodkladShp*>(fP.VsechnyPrvky[1]));  // the points
    d.show();
    EXPECT_FALSE(d.eImportovatUsecky->isEnabled());
    UlozSnimek(d, QStringLiteral("shapefile_terrain_import_points.png"));
    d.eShp->setCurrentIndex(0);  // the lines
    EXPECT_TRUE(d.eImportovatUsecky->isEnabled());
    EXPECT_TRUE(d.eImportovatBody->isEnabled());
}
