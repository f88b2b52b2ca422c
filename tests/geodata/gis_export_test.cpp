// The export table and its writing: keys in the order the elements made
// them, attribute names sorted without regard to case, an unchecked key or
// attribute left out, and a prefix that would lead out of the chosen folder
// refused with nothing written.
#include <gtest/gtest.h>

#include <QDir>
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
                k->Cara(0)->Vrcholy.push_back(k->Cara(0)->Vrcholy.front());
                k->Cara(0)->Vrcholy.back().yy = 3;
                k->Srafovani.Typ = 1;
            }
            fP.VsechnyPrvky.Add(k, true);
        }
    }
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
    auto exp = SestavExportGis(fP, true, klice);
    ASSERT_EQ(klice.size(), 2u);
    EXPECT_EQ(klice[0].fNazev, QStringLiteral("Křivka (hranice)"));
    EXPECT_EQ(klice[1].fNazev, QStringLiteral("Křivka (plocha)"));
    EXPECT_EQ(klice[1].fVlastnostiVsechny,
              (QStringList{QStringLiteral("Delka_m"), QStringLiteral("Plocha_m2"), QStringLiteral("Vrstva")}));
    klice[0].Zapnuto = false;
    klice[1].PridejVlastnost(QStringLiteral("vrstva"), false);  // the same name: kept once
    klice[1].PridejVlastnost(QStringLiteral("Vrstva"), false);
    EXPECT_EQ(klice[1].fVlastnostiVsechny.size(), 3);
    QTemporaryDir d;
    QString chyba;
    ASSERT_TRUE(ZapisExportGis(*exp, klice, d.path(), QStringLiteral("P - "), 0, chyba)) << chyba.toStdString();
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("P - Křivka (plocha).dbf"), QStringLiteral("P - Křivka (plocha).prj"),
                           QStringLiteral("P - Křivka (plocha).shp"), QStringLiteral("P - Křivka (plocha).shx")}));
    tEsriShp r;
    r.NactiZeSouboru(d.filePath(QStringLiteral("P - Křivka (plocha).shp")));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.ShapeType, 5);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)).size(), 2);  // length and area, no layer
}

TEST_F(GisExport, APrefixCannotLeaveTheFolder) {
    std::vector<tExportKlic> klice;
    auto exp = SestavExportGis(fP, false, klice);
    QTemporaryDir d;
    for (const QString& prefix : {QStringLiteral("../"), QStringLiteral("a/b"), QStringLiteral("..\\x")}) {
        QString chyba;
        EXPECT_FALSE(ZapisExportGis(*exp, klice, d.filePath(QStringLiteral("vnitrni")), prefix, 0, chyba));
        EXPECT_FALSE(chyba.isEmpty());
    }
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(GisExport, WithoutSitePositionNothingIsExported) {
    fP.Vykres.GpsPoziceSirka = fP.Vykres.GpsPoziceDelka = 0;
    std::vector<tExportKlic> klice;
    SestavExportGis(fP, true, klice);
    EXPECT_TRUE(klice.empty());
}

TEST_F(GisExport, PlantElementsAddPointsAndOutlines) {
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
    ASSERT_GT(rady->Count(), 1);  // a point per plant of the row
    EXPECT_EQ(rady->Shapes(1)->ShapeType(), 1);
}
