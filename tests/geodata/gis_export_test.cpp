// The export table and its writing: keys in the order the elements made
// them, attribute names sorted without regard to case, an unchecked key or
// attribute left out, and a prefix that would lead out of the chosen folder
// refused with nothing written; polygons run clockwise for the GIS program.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "document/project.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "geodata/gis_export.h"
#include "geodata/position_services.h"
#include "support/fake_command_services.h"

namespace {
// The fixture holds two curves that differ in kind: the first stays an open line and exports as a
// boundary, the second is hatched and exports as an area. That gives two keys, with the boundary
// first because its curve was added first.
class GisExport : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrevodyGeodat();
        fP.Vykres.GpsPoziceSirka = 49.2;
        fP.Vykres.GpsPoziceDelka = 16.6;
        for (bool srafovana : {false, true}) {
            auto* k = new tKresleniKrivka(&fP);
            k->VratitVychoziTvar();
            if (srafovana) {
                // The copy of the first vertex is moved to yy = 3, so the hatched curve gains a
                // corner and encloses an area instead of running back onto its own start.
                k->Cara(0)->Vrcholy.push_back(k->Cara(0)->Vrcholy.front());
                k->Cara(0)->Vrcholy.back().yy = 3;
                k->Srafovani.Typ = 1;
            }
            fP.VsechnyPrvky.Add(k, true);
        }
    }
    // The conversions are installed for the whole process, not for fP, so they are taken out again
    // and the fake services put back for the tests that follow.
    void TearDown() override {
        fP.VsechnyPrvky.FreeObjectsAndClear();
        OdinstalujPrevodyGeodat();
        FakePrikazy().Instaluj();
    }
    tProjekt fP;
};
}  // namespace

TEST_F(GisExport, KeysAttributesAndChoices) {
    std::vector<tExportKlic> klice;
    // The shapes stay in the returned object while the user's choices live in klice;
    // ZapisExportGis needs both and matches them up when writing.
    auto exp = SestavExportGis(fP, true, klice);
    ASSERT_EQ(klice.size(), 2u);
    EXPECT_EQ(klice[0].fNazev, QStringLiteral("Křivka (hranice)"));
    EXPECT_EQ(klice[1].fNazev, QStringLiteral("Křivka (plocha)"));
    EXPECT_EQ(klice[1].fVlastnostiVsechny,
              (QStringList{QStringLiteral("Delka_m"), QStringLiteral("Plocha_m2"), QStringLiteral("Vrstva")}));
    klice[0].Zapnuto = false;
    // Both spellings match the existing "Vrstva", so the list stays at three entries; the false
    // switches the attribute off, which is why the written file has two.
    klice[1].PridejVlastnost(QStringLiteral("vrstva"), false);  // the same name: kept once
    klice[1].PridejVlastnost(QStringLiteral("Vrstva"), false);
    EXPECT_EQ(klice[1].fVlastnostiVsechny.size(), 3);
    QTemporaryDir d;
    QString chyba;
    ASSERT_TRUE(ZapisExportGis(*exp, klice, d.path(), QStringLiteral("P - "), 0, chyba)) << chyba.toStdString();
    // The switched-off boundary key leaves no file at all, and the area key produces the four
    // files of one shapefile.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("P - Křivka (plocha).dbf"), QStringLiteral("P - Křivka (plocha).prj"),
                           QStringLiteral("P - Křivka (plocha).shp"), QStringLiteral("P - Křivka (plocha).shx")}));
    tEsriShp r;
    r.NactiZeSouboru(d.filePath(QStringLiteral("P - Křivka (plocha).shp")));
    ASSERT_EQ(r.Count(), 1);
    // 5 is the polygon type of the shapefile format.
    EXPECT_EQ(r.ShapeType, 5);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)).size(), 2);  // length and area, no layer
}

TEST_F(GisExport, APrefixCannotLeaveTheFolder) {
    std::vector<tExportKlic> klice;
    auto exp = SestavExportGis(fP, false, klice);
    QTemporaryDir d;
    for (const QString& prefix : {QStringLiteral("../"), QStringLiteral("a/b"), QStringLiteral("..\\x")}) {
        QString chyba;
        // The target is a subfolder that does not exist yet. A "../" that got through would put
        // its files straight into d, where the listing below would find them, and so would a
        // subfolder created before the prefix was checked.
        EXPECT_FALSE(ZapisExportGis(*exp, klice, d.filePath(QStringLiteral("vnitrni")), prefix, 0, chyba));
        EXPECT_FALSE(chyba.isEmpty());
    }
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(GisExport, WithoutSitePositionNothingIsExported) {
    // A latitude and longitude of 0 stand for a site position that was not set; without it no key
    // is made, although the project still holds both curves.
    fP.Vykres.GpsPoziceSirka = fP.Vykres.GpsPoziceDelka = 0;
    std::vector<tExportKlic> klice;
    SestavExportGis(fP, true, klice);
    EXPECT_TRUE(klice.empty());
}

TEST_F(GisExport, PlantElementsAddPointsAndOutlines) {
    // The fixture's curves are removed so that klice[0] to klice[2] belong to the plant, the group
    // and the row, in the order they are added.
    fP.VsechnyPrvky.FreeObjectsAndClear();
    auto* strom = new tRostlina(&fP);
    strom->X = 10;
    strom->r->InventarizaceProZapis().InvKod = QStringLiteral("A-17");
    fP.VsechnyPrvky.Add(strom, true);
    auto* skupina = new tSkupina(&fP);
    skupina->VratitVychoziTvar();
    fP.VsechnyPrvky.Add(skupina, true);
    auto* rada = new tRadovaVysadba(&fP);
    rada->VratitVychoziTvar();
    fP.VsechnyPrvky.Add(rada, true);
    std::vector<tExportKlic> klice;
    auto exp = SestavExportGis(fP, false, klice);
    ASSERT_EQ(klice.size(), 3u);
    const tEsriShp* body = exp->DejShp(klice[0].fNazev, false);
    ASSERT_EQ(body->Count(), 1);
    const auto* b = dynamic_cast<const tEsriPoint*>(body->Shapes(0));
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->CoordY, 49.2, 1e-9);  // WGS-84: latitude as Y
    EXPECT_GT(b->CoordX, 16.6);           // 10 m east
    EXPECT_TRUE(klice[0].fVlastnostiVsechny.contains(QStringLiteral("InvKod")));
    EXPECT_EQ(exp->DejShp(klice[1].fNazev, false)->Shapes(0)->ShapeType(), 5);
    const tEsriShp* rady = exp->DejShp(klice[2].fNazev, false);
    // An assertion rather than an expectation, because Shapes(1) below needs a second shape; type
    // 1 is a point.
    ASSERT_GT(rady->Count(), 1);  // a point per plant of the row
    EXPECT_EQ(rady->Shapes(1)->ShapeType(), 1);
}

namespace {
/// Twice the signed area of a shape's first part: positive counter-clockwise.
double DvojnasobnaPlocha(const tEsriPolygon& aTvar) {
    double a = 0;
    // The sum does not wrap round to the first point, so the ring has to repeat it at the end. The
    // square (0,0) (1,0) (1,1) (0,1) (0,0) gives 0 + 1 + 1 + 0 = 2, and the same ring reversed
    // gives -2. With fewer than two points the result is 0.
    for (int32_t i = 0; i + 1 < aTvar.NumPoints; ++i)
        a += aTvar.Points[size_t(i)].x * aTvar.Points[size_t(i + 1)].y -
             aTvar.Points[size_t(i + 1)].x * aTvar.Points[size_t(i)].y;
    return a;
}
}  // namespace

TEST_F(GisExport, PolygonsRunClockwiseWhicheverWayTheyWereDrawn) {
    // An outer ring of the format runs clockwise: GIS programs take a ring
    // that runs the other way for a hole, and a group or a hatched curve
    // drawn counter-clockwise reached them as a hole with no area.
    fP.VsechnyPrvky.FreeObjectsAndClear();
    // Each outline is added as drawn and then reversed, so whichever way the default shape runs,
    // one of the two has to be turned by the export. Both copies share a key, hence two keys with
    // two shapes each.
    for (bool obracene : {false, true}) {
        auto* skupina = new tSkupina(&fP);
        skupina->VratitVychoziTvar();
        auto* krivka = new tKresleniKrivka(&fP);
        krivka->VratitVychoziTvar();
        krivka->Cara(0)->Vrcholy.push_back(krivka->Cara(0)->Vrcholy.front());
        krivka->Cara(0)->Vrcholy.back().yy = 3;
        krivka->Srafovani.Typ = 1;
        for (tLomenice* p : std::initializer_list<tLomenice*>{skupina, krivka}) {
            auto& v = p->Cara(0)->Vrcholy;
            if (obracene) std::reverse(v.begin(), v.end());
            fP.VsechnyPrvky.Add(p, true);
        }
    }
    // Both coordinate systems are tried because a conversion that mirrors an axis also flips the
    // direction of a ring.
    for (bool jtsk : {true, false}) {
        SCOPED_TRACE(jtsk ? "S-JTSK" : "WGS-84");
        std::vector<tExportKlic> klice;
        auto exp = SestavExportGis(fP, jtsk, klice);
        ASSERT_EQ(klice.size(), 2u);
        for (const tExportKlic& k : klice) {
            const tEsriShp* shp = exp->DejShp(k.fNazev, false);
            ASSERT_EQ(shp->Count(), 2);
            double plochy[2];
            for (int32_t i = 0; i < 2; ++i) {
                const auto* t = dynamic_cast<const tEsriPolygon*>(shp->Shapes(i));
                ASSERT_NE(t, nullptr);
                // A closed triangle already takes four points, three corners and the repeated
                // first one.
                ASSERT_GT(t->NumPoints, 3);
                EXPECT_EQ(t->Points.front().x, t->Points.back().x);
                EXPECT_EQ(t->Points.front().y, t->Points.back().y);
                plochy[i] = DvojnasobnaPlocha(*t);
                EXPECT_LT(plochy[i], 0) << k.fNazev.toStdString() << " " << i;
            }
            // Reversing the vertices must not change the exported area. The tolerance is relative
            // because the same outline measures square metres in one system and tiny fractions of
            // a square degree in the other.
            EXPECT_NEAR(plochy[0], plochy[1], 1e-9 * std::abs(plochy[0]));
        }
        // and the GIS program reads them so
        const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
        // The checks above have already run, so a machine without ogrinfo skips just the
        // cross-check.
        if (ogrinfo.isEmpty()) continue;
        QTemporaryDir slozka;
        QString chyba;
        ASSERT_TRUE(ZapisExportGis(*exp, klice, slozka.path(), QStringLiteral("x"), 0, chyba)) << chyba.toStdString();
        for (const QString& soubor : QDir(slozka.path()).entryList({QStringLiteral("*.shp")})) {
            QProcess p;
            // The table is named after the file without its extension, and is quoted because key
            // names can contain spaces and parentheses.
            p.start(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-q"), QStringLiteral("-dialect"),
                              QStringLiteral("SQLite"), QStringLiteral("-sql"),
                              QStringLiteral("SELECT ST_IsPolygonCW(geometry) AS cw FROM \"%1\"")
                                  .arg(QFileInfo(soubor).completeBaseName()),
                              slozka.filePath(soubor)});
            // This also fails when the program could not be started.
            ASSERT_TRUE(p.waitForFinished(60000));
            const QString vystup = QString::fromUtf8(p.readAllStandardOutput());
            // One such line is printed per clockwise polygon, so 2 means both the drawn and the
            // reversed outline. An ogrinfo whose SQLite dialect lacks the function prints none,
            // and the test fails instead of skipping.
            EXPECT_EQ(vystup.count(QStringLiteral("cw (Integer) = 1")), 2) << vystup.toStdString();
        }
    }
}
