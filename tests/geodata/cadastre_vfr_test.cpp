// The cadastral exchange file: the numbers of GML text, a small cadastral
// area made after the format's schema (municipality, area, parcels with
// their definition points in the east-north S-JTSK form) read by the
// streaming reader, a parcel with a bad number left out, and the parcels
// placed at their definition points as one undo step.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>

#include "document/project.h"
#include "document/project_undo.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/cadastre_vfr.h"
#include "core/jtsk_conversion.h"
#include "platform/errors.h"
#include "support/locale_guard.h"

namespace {

// Builds a small exchange document in memory and checks the number list, the reader and the import
// of parcels into a project. This function makes one parcel element and Soubor wraps the joined
// parcels in a document, which NactiVfr then reads; the import tests fill their parcel structures
// directly. An empty subdivision leaves its element out altogether, and the coordinates are
// written with two decimals, y before x.
QByteArray Parcela(int cislo, const QByteArray& pododdeleni, double y, double x, const QByteArray& vymera = "812") {
    return "  <vf:Parcela gml:id=\"PA." + QByteArray::number(cislo) +
           "\">\n"
           "   <pai:Id>" +
           QByteArray::number(1000 + cislo) +
           "</pai:Id>\n"
           "   <pai:KmenoveCislo>" +
           QByteArray::number(cislo) + "</pai:KmenoveCislo>\n" +
           (pododdeleni.isEmpty() ? QByteArray()
                                  : "   <pai:PododdeleniCisla>" + pododdeleni + "</pai:PododdeleniCisla>\n") +
           "   <pai:VymeraParcely>" + vymera +
           "</pai:VymeraParcely>\n"
           "   <pai:Geometrie><pai:DefinicniBod><gml:Point gml:id=\"DB." +
           QByteArray::number(cislo) + "\" srsName=\"urn:ogc:def:crs:EPSG::5514\"><gml:pos>" +
           QByteArray::number(y, 'f', 2) + " " + QByteArray::number(x, 'f', 2) +
           "</gml:pos></gml:Point></pai:DefinicniBod>"
           "<pai:OriginalniHranice><gml:MultiSurface/></pai:OriginalniHranice></pai:Geometrie>\n"
           "  </vf:Parcela>\n";
}

// The list of cadastral areas and its entries share one element name, so only the nesting tells
// them apart. The second area has a name but no code, and its name must still be read.
QByteArray Soubor(const QByteArray& parcely) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<vf:VymennyFormat xmlns:vf=\"urn:cz:isvs:ruian:schemas:VymennyFormatTypy:v1\" "
           "xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:obi=\"urn:cz:isvs:ruian:schemas:ObecIntTypy:v1\" "
           "xmlns:kui=\"urn:cz:isvs:ruian:schemas:KatUzIntTypy:v1\" "
           "xmlns:pai=\"urn:cz:isvs:ruian:schemas:ParcelaIntTypy:v1\">\n"
           " <vf:Hlavicka><vf:TypZaznamu>OB</vf:TypZaznamu></vf:Hlavicka>\n"
           " <vf:Data>\n"
           "  <vf:Obce><vf:Obec "
           "gml:id=\"OB.1\"><obi:Kod>582786</obi:Kod><obi:Nazev>Brno</obi:Nazev></vf:Obec></vf:Obce>\n"
           "  <vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Kod>610186</kui:Kod><kui:Nazev>Žabovřesky</kui:Nazev>"
           "</vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Nazev>Komín</kui:Nazev></vf:KatastralniUzemi>"
           "</vf:KatastralniUzemi>\n"
           "  <vf:Parcely>\n" +
           parcely +
           "  </vf:Parcely>\n"
           " </vf:Data>\n"
           "</vf:VymennyFormat>\n";
}

// googletest makes a new fixture object for each test, so the guard member is constructed before
// SetUp runs and destroyed after the test body.
class Cadastre : public ::testing::Test {
protected:
    void SetUp() override { InstalujPrvkyGeodat(); }
    tLocaleGuard fC{QLocale::c()};
};

}  // namespace

TEST_F(Cadastre, GmlNumbersAndTheGrowthOfTheirList) {
    tGmlSeznamHodnot h;
    // Tabs, a line break and double spaces separate the values, and the leading white space must
    // not yield an empty one.
    h.NactiHodnoty(QStringLiteral("\t -745585.08 \r\n-1044025.62  7"));
    ASSERT_EQ(h.Count(), 3);
    EXPECT_EQ(h.GetValues(0), -745585.08);
    EXPECT_EQ(h.GetValues(1), -1044025.62);
    EXPECT_EQ(h.Capacity(), 3);  // trimmed
    // Index 3 is one past the last value and must throw.
    EXPECT_THROW(h.GetValues(3), tQuvError);
    EXPECT_THROW(h.NactiHodnoty(QStringLiteral("1.2.3")), tQuvError);
    tGmlSeznamHodnot r;
    // The capacity goes 4, 128, 256: four values fill the first block, the fifth moves it to 128,
    // and the loop's last value, i = 128, is the 129th and moves it to 256.
    for (int i = 0; i < 4; ++i) r.Add(i);
    EXPECT_EQ(r.Capacity(), 4);
    r.Add(4);
    EXPECT_EQ(r.Capacity(), 128);
    for (int i = 5; i < 129; ++i) r.Add(i);
    EXPECT_EQ(r.Capacity(), 256);
    r.Clear();
    r.Trim();
    EXPECT_EQ(r.Capacity(), 0);
}

TEST_F(Cadastre, ASmallAreaGivesItsNamesAndParcels) {
    // Parcel 13 has "x" where a number belongs, so it is left out and counted as bad, while its
    // neighbours 12 and 14 are kept in file order.
    QByteArray data = Soubor(Parcela(12, "3", -598000.5, -1160000.25) + Parcela(13, "x", 0, 0) +
                             Parcela(14, "", -598010, -1160010, "1200"));
    QBuffer b(&data);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    tObsahVfr o;
    QString chyba;
    ASSERT_TRUE(NactiVfr(b, o, chyba)) << chyba.toStdString();
    EXPECT_EQ(o.Obce, QStringList{QStringLiteral("Brno")});
    EXPECT_EQ(o.KatastralniUzemi, (QStringList{QString::fromUtf8("Žabovřesky"), QString::fromUtf8("Komín")}));
    ASSERT_EQ(o.Parcely.size(), 2u);
    EXPECT_EQ(o.ChybnychParcel, 1);
    EXPECT_EQ(o.Parcely[0].KmenoveCislo, 12);
    EXPECT_EQ(o.Parcely[0].PododdeleniCisla, 3);
    EXPECT_EQ(o.Parcely[0].VymeraParcely, 812);
    ASSERT_TRUE(o.Parcely[0].DefinicniBod);
    // The first number of gml:pos goes to x and the second to y. The fractions .5 and .25 survive
    // two decimals and are exact in binary, so plain equality holds.
    EXPECT_EQ(o.Parcely[0].DefinicniBod->x, -598000.5);
    EXPECT_EQ(o.Parcely[0].DefinicniBod->y, -1160000.25);
    EXPECT_EQ(o.Parcely[1].KmenoveCislo, 14);
    // Parcel 14 was written without a subdivision element, which reads as 0.
    EXPECT_EQ(o.Parcely[1].PododdeleniCisla, 0);

    // This text ends with its elements still open, so the reader must return false and give a
    // message.
    QByteArray spatny = "<?xml version=\"1.0\"?><vf:VymennyFormat><vf:Data>";
    QBuffer s(&spatny);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_FALSE(NactiVfr(s, o, chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(Cadastre, ParcelsStandAtTheirDefinitionPointsInOneUndoStep) {
    tProjekt p;
    JtskPoint stred;
    ASSERT_TRUE(WgsToJtsk(49.2, 16.6, stred));
    std::vector<tCuzkVfrParcela> parcely(3);
    // The file's form is the negated S-JTSK pair with Y first, so x = -Y and y = -X. Adding 10 to
    // x moves the second parcel 10 m east.
    parcely[0].DefinicniBod = std::make_unique<tGmlPoint>(tGmlPoint{{}, -stred.Y, -stred.X});
    parcely[1].DefinicniBod = std::make_unique<tGmlPoint>(tGmlPoint{{}, -stred.Y + 10, -stred.X});
    parcely[2].DefinicniBod = std::make_unique<tGmlPoint>(tGmlPoint{{}, 5e8, 5e8});  // nowhere
    // Without a site position nothing is placed.
    tVysledekImportuParcel v = ImportujParcely(p, parcely);
    EXPECT_FALSE(v.Hotovo);
    EXPECT_TRUE(v.Chyba.contains(QString::fromUtf8("GPS pozici")));
    EXPECT_EQ(p.VsechnyPrvky.Count(), 0);

    // The site is set to the same position that gave stred, so the first parcel must land on the
    // plan's origin.
    p.Vykres.GpsPoziceSirka = 49.2;
    p.Vykres.GpsPoziceDelka = 16.6;
    v = ImportujParcely(p, parcely);
    ASSERT_TRUE(v.Hotovo) << v.Chyba.toStdString();
    EXPECT_EQ(v.Parcel, 2);
    EXPECT_EQ(v.Vynechanych, 1);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 2);
    auto* a = dynamic_cast<tRuianParcela*>(p.VsechnyPrvky[0]);
    auto* b = dynamic_cast<tRuianParcela*>(p.VsechnyPrvky[1]);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->X, 0, 0.01);
    EXPECT_NEAR(a->Y, 0, 0.01);
    // 10 m east in the grid, turned by the meridian convergence in the plan
    EXPECT_NEAR(std::hypot(b->X, b->Y), 10, 0.05);
    // With a length of 10, X above 9.9 allows a turn of about 8 degrees, as 10 · cos 8° is 9.90.
    EXPECT_GT(b->X, 9.9);
    tWhoAmi info;
    EXPECT_EQ(a->WhoAmI(&info, &p), kKodRuianParcela);
    // The parcels were given only a definition point. An area of 4 m² with a perimeter of 8 m fits
    // a square of 2 m sides.
    EXPECT_EQ(info.Info2, QString::fromUtf8("plocha 4.00 m², obvod 8.00 m"));
    // Both parcels share one undo record, so a single Undo empties the project again.
    EXPECT_EQ(p.UndoProjektu().Zaznamy.Count(), 1);
    p.UndoProjektu().Undo(p.StavPudorysu());
    EXPECT_EQ(p.VsechnyPrvky.Count(), 0);
}

// The project has no site position, which stops an import that has parcels, yet an empty list
// still counts as done.
TEST_F(Cadastre, AFileWithoutParcelsImportsNothingAndIsDone) {
    tProjekt p;
    const tVysledekImportuParcel v = ImportujParcely(p, {});
    EXPECT_TRUE(v.Hotovo);
    EXPECT_EQ(v.Parcel, 0);
}
