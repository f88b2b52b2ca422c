// The GIS export from the real main window: "Exportovat do GIS" opens the
// export dialog; without a site position its warning shows and Export is
// disabled; with one, Export writes a shapefile set per element kind into
// the chosen folder, named by the prefix and the kind, which reads back with
// the curve's points in S-JTSK and its attributes; GDAL reads a curve's
// bends as the plan flattens them.
#include <QLabel>
#include <cmath>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "document/polyline_walker.h"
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
              (QStringList{QStringLiteral("Barva\t1056816"), QStringLiteral("Delka_m\t4"),
                           QStringLiteral("Vrstva\t") + P().Vrstvy.NazevVrstvy(0)}));
}

namespace {

/// The coordinate pairs of the first geometry ogrinfo prints for a layer.
std::vector<std::pair<double, double>> SouradniceOgr(const QString& aVystup) {
    std::vector<std::pair<double, double>> v;
    const int od = aVystup.indexOf(QRegularExpression(QStringLiteral("(LINESTRING|POLYGON) \\(")));
    if (od < 0) return v;
    const int konec = aVystup.indexOf(QLatin1Char(')'), od);
    QString s = aVystup.mid(od, konec - od);
    s.remove(0, s.lastIndexOf(QLatin1Char('(')) + 1);
    for (const QString& dvojice : s.split(QLatin1Char(','))) {
        const QStringList c = dvojice.trimmed().split(QLatin1Char(' '));
        if (c.size() >= 2) v.emplace_back(c[0].toDouble(), c[1].toDouble());
    }
    return v;
}

/// Walks the element's first line with the given tolerance: its plan points, each once.
void BodPruchodu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<std::vector<tBod>*>(Ctx);
    if (b->empty() || b->back().xx != x1 || b->back().yy != y1) b->push_back({x1, y1});
    b->push_back({x2, y2});
}

}  // namespace

// A curve's bends reach the GIS program as the plan draws them: GDAL reads
// the flattened points (at the export's tolerance of 0.0001), not the
// control polygon, and a closed hatched curve comes as a closed polygon.
TEST_F(GisExportMainWindowTest, CurvesArriveFlattenedInTheGisProgram) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "GDAL (ogrinfo from gdal-bin) is not installed: the check is skipped";
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14.5;
    tKresleniKrivka* otevrena = Krivka();
    const tVrchol oblouk[3] = {{0, 0, 0}, {5, 8, 1}, {10, 0, 0}};  // a quadratic bend through a control point
    otevrena->OdstranCary();
    otevrena->VytvorCaru(3, oblouk, 0xF003);
    otevrena->Changed(tTypZmeny::chVlastnosti, 0, 0);
    tKresleniKrivka* plocha = Krivka();
    const tVrchol kapka[4] = {{0, 20, 0}, {6, 20, 0}, {6, 26, 1}, {0, 26, 0}};
    plocha->OdstranCary();
    plocha->Uzavrit = true;
    plocha->VytvorCaru(4, kapka, 0xF00B);
    plocha->Srafovani.Typ = 1;
    plocha->Changed(tTypZmeny::chVlastnosti, 0, 0);

    QTemporaryDir slozka;
    bool videno = false;
    QStringList klice;
    PriModalnimDialogu<TExportGisForm>(
        fCasovace,
        [&](TExportGisForm& d) {
            for (int i = 0; i < d.ePrvky->topLevelItemCount(); ++i) klice << d.ePrvky->topLevelItem(i)->text(0);
            d.eSlozka->setText(slozka.path());
            d.ePrefixNazvu->setText(QString());
            d.aExport->trigger();
        },
        videno);
    A("aExportGis")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(klice.contains(QStringLiteral("Křivka (hranice)"))) << klice.join(',').toStdString();
    EXPECT_TRUE(klice.contains(QStringLiteral("Křivka (plocha)"))) << klice.join(',').toStdString();

    for (tKresleniKrivka* k : {otevrena, plocha}) {
        const QString soubor = slozka.filePath(k->DejNazevProEsri() + QStringLiteral(".shp"));
        SCOPED_TRACE(soubor.toStdString());
        QProcess p;
        p.start(ogrinfo, {QStringLiteral("-al"), QStringLiteral("-ro"), soubor});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString vystup = QString::fromUtf8(p.readAllStandardOutput());
        const auto gdal = SouradniceOgr(vystup);
        // the plan's flattening of the same line, placed as the export places a point
        std::vector<tVrchol> v;
        for (int i = 0; i < k->DejPocetBodu(0); ++i) v.push_back(k->DejBodCary(0, i).v);
        std::vector<tBod> rovinne;
        WalkPolyline(nullptr, &rovinne, 0, 0, 0, 0, int(v.size()), v.data(), k->DejTypCary(0), 0, false, true,
                     BodPruchodu, 0.0001);
        const bool kruh = k == plocha;
        if (kruh && (rovinne.front().xx != rovinne.back().xx || rovinne.front().yy != rovinne.back().yy))
            rovinne.push_back(rovinne.front());
        ASSERT_GT(rovinne.size(), v.size() + 10) << "the bend is flattened into many chords";
        ASSERT_EQ(gdal.size(), rovinne.size()) << vystup.toStdString();
        for (size_t i = 0; i < gdal.size(); ++i) {
            const tBod a = k->DejAbsSouradnice(rovinne[i].xx, rovinne[i].yy);
            double y = 0, x = 0;
            ASSERT_TRUE(k->DejSouradniceBoduVJtsk(&P(), a.xx, a.yy, y, x));
            EXPECT_NEAR(gdal[i].first, x, 1e-3) << i;
            EXPECT_NEAR(gdal[i].second, y, 1e-3) << i;
        }
        if (kruh) {
            EXPECT_TRUE(vystup.contains(QStringLiteral("POLYGON ((")));
            EXPECT_EQ(gdal.front(), gdal.back()) << "the ring ends where it starts";
            EXPECT_TRUE(vystup.contains(QStringLiteral("Plocha_m2 (Real) =")));
        } else {
            EXPECT_TRUE(vystup.contains(QStringLiteral("LINESTRING (")));
        }
    }
}
