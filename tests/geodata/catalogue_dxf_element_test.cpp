// The catalogue product placed in the plan: its record (the impact-area byte
// from 6104 on), the copy, the info texts, the distance, the box, the 2D
// drawing of its product about its position (the cross without a product,
// nothing on paper when it is not printed, the impact area by its switch
// and the project's), and a product code that names no catalogue product
// never opens a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/drawing_settings.h"
#include "document/project.h"
#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "geodata/catalogue_dxf_element.h"
#include "geodata/shapefile_underlay.h"
#include "support/fake_user_interaction.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

namespace {

/// The catalogue with one Velmaro product "VH-1": a 1.5 x 0.9 m frame drawn
/// in millimetres with its reference point at (500, 200), and an impact area
/// 1 m beyond it on its own layer.
class CatalogueElement : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        VyprazdniKatalogVyrobku();
        const QString slozka = fDir.filePath(QStringLiteral("Velmaro"));
        QDir().mkpath(slozka);
        tDxf d;
        d.CreateStandardValues();
        d.Layers.CreateLayer0();
        for (const char* n : {"OBRYS", "DOPAD"}) {
            auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
            l->Name = QLatin1String(n);
            d.Layers.Add(std::move(l));
        }
        auto cara = [&](int vrstva, double x1, double y1, double x2, double y2) {
            auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
            e->Layer = d.Layers.GetItem(d.Layers.GetLayerNr(QLatin1String(vrstva ? "DOPAD" : "OBRYS")));
            e->St = {x1, y1, 0};
            e->En = {x2, y2, 0};
            d.Entities.Add(std::move(e));
        };
        cara(0, 0, 0, 1500, 900);
        cara(1, -1000, -1000, 2500, 1900);
        d.InternalSaveToFile(slozka + QStringLiteral("/vh1.dxfints"));
        DxfHotoveObjekty().PridejVyrobce(QStringLiteral("Velmaro"), slozka,
                                         std::make_unique<tDxfInterniPolozkyWebVyrobce_Velmaro>());
        QStringList s(27, QStringLiteral("0"));
        s[0] = s[6] = QStringLiteral("vh1");
        s[3] = s[9] = QStringLiteral("MM");
        s[4] = QStringLiteral("KOTY");
        s[5] = QStringLiteral("DOPAD");
        s[11] = QStringLiteral("VH-1");
        s[12] = QStringLiteral("Houpačka");
        s[20] = QStringLiteral("Dvojmístná");
        s[23] = QStringLiteral("1");
        s[24] = QStringLiteral("500");
        s[25] = QStringLiteral("200");
        ASSERT_TRUE(DxfHotoveObjekty().NactiRadek(s.join(QLatin1Char('\t')), QStringLiteral("Velmaro")));
    }
    void TearDown() override { VyprazdniKatalogVyrobku(); }
    static std::unique_ptr<tVlozenyPrvekDxf_Velmaro> Prvek(const char* aKod, double x = 10, double y = 20) {
        auto p = std::make_unique<tVlozenyPrvekDxf_Velmaro>();
        p->IdVyrobku = QString::fromUtf8(aKod);
        p->X = x;
        p->Y = y;
        return p;
    }
    int Nacteni() const { return DxfHotoveObjekty().fVyrobci.GetItem(0)->PocetNacteni; }
    QTemporaryDir fDir;
};

}  // namespace

TEST_F(CatalogueElement, TheRecordRoundTripsAndOlderFilesHaveNoImpactAreaByte) {
    auto p = Prvek("VH-1");
    p->TisknoutVPudorysu = false;
    p->DopadovaPlocha = 2;
    p->Uhel = 0.5;
    ExpectRoundTripAndCuts<tVlozenyPrvekDxf_Velmaro>(*p);
    const QByteArray zaznam = PutBytes(*p);
    // a record of 6103: no element comment yet (its empty length after the id and layer) and no last byte
    const QByteArray stareBajty = zaznam.left(6) + zaznam.mid(10, zaznam.size() - 11);
    tVlozenyPrvekDxf_Velmaro stary;
    ReadAtCode(
        6103, [&](tStream& s) { s.Write(stareBajty.constData(), stareBajty.size()); },
        [&](tStream& s) { stary.Get(s); });
    EXPECT_EQ(stary.DopadovaPlocha, 0);
    EXPECT_EQ(stary.IdVyrobku, QStringLiteral("VH-1"));
    EXPECT_FALSE(stary.TisknoutVPudorysu);
    EXPECT_TRUE(stary.Zobrazit3D);
    tVlozenyPrvekDxf_Velmaro novy;
    const QByteArray noveBajty = zaznam.left(6) + zaznam.mid(10);
    ReadAtCode(
        6104, [&](tStream& s) { s.Write(noveBajty.constData(), noveBajty.size()); }, [&](tStream& s) { novy.Get(s); });
    EXPECT_EQ(novy.DopadovaPlocha, 2);
}

TEST_F(CatalogueElement, CopiesTakeOnlyCatalogueElementsAndInfoNamesTheProduct) {
    auto p = Prvek("VH-1");
    p->DopadovaPlocha = 1;
    tVlozenyPrvekDxf_Brisko b;
    b.Assign(p.get());
    EXPECT_EQ(b.IdVyrobce, QStringLiteral("Velmaro"));
    EXPECT_EQ(b.IdVyrobku, QStringLiteral("VH-1"));
    EXPECT_EQ(b.DopadovaPlocha, 1);
    tVlozenyPrvekDxf_Brisko c;
    c.X = 7;
    tVlozenyPodkladShp cizi;  // anything that is not a catalogue element leaves the copy unchanged
    cizi.X = 3;
    c.Assign(&cizi);
    EXPECT_EQ(c.X, 7);
    EXPECT_EQ(c.IdVyrobce, QStringLiteral("Brisko"));
    tWhoAmi info;
    EXPECT_EQ(p->WhoAmI(&info, nullptr), 54);
    EXPECT_EQ(info.Kat, 9);
    EXPECT_EQ(info.KKat, 74);
    EXPECT_EQ(info.Info1, QString::fromUtf8("Herní prvky Velmaro - výrobce: \"Velmaro\", kód výrobku: \"VH-1\""));
    EXPECT_EQ(info.Info2, QString::fromUtf8("Houpačka. Dvojmístná"));
    tWhoAmi bInfo;
    EXPECT_EQ(c.WhoAmI(&bInfo, nullptr), 59);
    EXPECT_EQ(bInfo.KKat, 79);
    EXPECT_TRUE(bInfo.Info2.isEmpty());
    QStringList pouzite;
    p->DejPouziteVlozeneDxf(&pouzite);
    c.DejPouziteVlozeneDxf(&pouzite);
    EXPECT_EQ(pouzite, (QStringList{QStringLiteral("Velmaro\tVH-1"), QStringLiteral("Brisko\t")}));
    EXPECT_EQ(p->HowFar(11, 20), 1);
    EXPECT_EQ(p->HowFar(10, 22), 4);
}

TEST_F(CatalogueElement, TheProductIsDrawnAboutThePositionAndItsBoxTurnsWithIt) {
    auto p = Prvek("VH-1");
    tRecordingTarget<> t(100, 100);
    const QStringList cary = Zacinajici(t.Kresli(*p), QStringLiteral("Line"));
    // the project-less target shows the impact area
    EXPECT_EQ(cary, (QStringList{QStringLiteral("Line 9.5,19.8 11,20.7"), QStringLiteral("Line 8.5,18.8 12,21.7")}));
    EXPECT_FALSE(t.kde.DxfNemenitBarvy);
    EXPECT_FALSE(t.kde.DxfNemenitTloustkuCary);
    p->DopadovaPlocha = 1;
    EXPECT_EQ(Zacinajici(t.Kresli(*p), QStringLiteral("Line")).size(), 1);
    // the project's switch decides for 0
    tProjekt pr;
    pr.Vykres.ZobrazitBezpecnostniZony = false;
    t.kde.Projekt = &pr;
    p->DopadovaPlocha = 0;
    EXPECT_EQ(Zacinajici(t.Kresli(*p), QStringLiteral("Line")).size(), 1);
    p->DopadovaPlocha = 2;
    EXPECT_EQ(Zacinajici(t.Kresli(*p), QStringLiteral("Line")).size(), 2);
    // on paper only when it is printed
    t.kde.Tisk = true;
    p->TisknoutVPudorysu = false;
    EXPECT_TRUE(t.Kresli(*p).isEmpty());
    p->TisknoutVPudorysu = true;
    EXPECT_FALSE(t.Kresli(*p).isEmpty());

    // the box holds the impact area, a quarter turn about the position
    p->Uhel = M_PI / 2;
    p->PripravBBox2D();
    EXPECT_NEAR(p->BBox2D.x1, 10 - 1.7, 1e-5);
    EXPECT_NEAR(p->BBox2D.x2, 10 + 1.2, 1e-5);
    EXPECT_NEAR(p->BBox2D.y1, 20 - 1.5, 1e-5);
    EXPECT_NEAR(p->BBox2D.y2, 20 + 2.0, 1e-5);
    EXPECT_EQ(Nacteni(), 1);
}

TEST_F(CatalogueElement, WithoutItsProductTheElementIsATwoMetreCrossAndOpensNoFile) {
    // codes a foreign project or clipboard could bring: none names a file
    for (const char* kod : {"", "XX-9", "../vh1", "vh1", "/tmp/vh1"}) {
        auto p = Prvek(kod);
        tRecordingTarget<> t(100, 100);
        EXPECT_EQ(Zacinajici(t.Kresli(*p), QStringLiteral("Line")),
                  (QStringList{QStringLiteral("Line 9,19 11,21"), QStringLiteral("Line 11,19 9,21")}))
            << kod;
        p->PripravBBox2D();
        EXPECT_NEAR(p->BBox2D.x1, 9, 1e-6) << kod;
        EXPECT_NEAR(p->BBox2D.y2, 21, 1e-6) << kod;
    }
    EXPECT_EQ(Nacteni(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    // a manufacturer the catalogue does not know
    auto p = Prvek("VH-1");
    p->IdVyrobce = QStringLiteral("Kaldor");
    tRecordingTarget<> t(100, 100);
    EXPECT_EQ(Zacinajici(t.Kresli(*p), QStringLiteral("Line")).size(), 2);
    EXPECT_EQ(Nacteni(), 0);
}
