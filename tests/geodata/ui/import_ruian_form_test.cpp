// The cadastral import dialog: a file opened fills the two lists and swaps
// the enabled buttons; the import places the parcels and closes with OK; a
// damaged file shows its error and leaves no file open; without a site
// position the dialog says so and stays open with nothing placed; an XML
// file of another kind is refused when opened and a file without parcels
// says that nothing came in, never a silent OK.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "document/project.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/ui/import_ruian_form.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

class ImportRuianDialog : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyGeodat();
        FakeUser().Reset();
        ASSERT_TRUE(fDir.isValid());
    }
    QString Soubor(const QByteArray& aObsah) {
        const QString s = fDir.filePath(QStringLiteral("ku.xml"));
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aObsah);
        return s;
    }
    tLocaleGuard fC{QLocale::c()};
    QTemporaryDir fDir;
    tProjekt fP;
};

const QByteArray kUzemi =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<vf:VymennyFormat xmlns:vf=\"urn:vf\" xmlns:gml=\"urn:gml\" xmlns:obi=\"urn:obi\" xmlns:kui=\"urn:kui\" "
    "xmlns:pai=\"urn:pai\"><vf:Data>"
    "<vf:Obce><vf:Obec><obi:Nazev>Tišnov</obi:Nazev></vf:Obec></vf:Obce>"
    "<vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Nazev>Tišnov</kui:Nazev></vf:KatastralniUzemi>"
    "</vf:KatastralniUzemi><vf:Parcely>"
    "<vf:Parcela><pai:KmenoveCislo>7</pai:KmenoveCislo><pai:Geometrie><pai:DefinicniBod><gml:Point>"
    "<gml:pos>-610000.00 -1145000.00</gml:pos></gml:Point></pai:DefinicniBod></pai:Geometrie></vf:Parcela>"
    "</vf:Parcely></vf:Data></vf:VymennyFormat>\n";

}  // namespace

TEST_F(ImportRuianDialog, OpenListAndImport) {
    fP.Vykres.GpsPoziceSirka = 49.35;
    fP.Vykres.GpsPoziceDelka = 16.42;
    TImportRuianForm d;
    d.Nastav(&fP, nullptr);
    EXPECT_FALSE(d.aImport->isEnabled());
    d.eSoubor->setText(Soubor(kUzemi));
    QTest::mouseClick(d.aOtevritSoubor, Qt::LeftButton);
    ASSERT_EQ(d.eBoxObce->count(), 1);
    EXPECT_EQ(d.eBoxObce->item(0)->text(), QString::fromUtf8("Tišnov"));
    EXPECT_EQ(d.eBoxKatastralniUzemi->count(), 1);
    EXPECT_TRUE(d.aImport->isEnabled());
    EXPECT_TRUE(d.aZavritSoubor->isEnabled());
    EXPECT_FALSE(d.aOtevritSoubor->isEnabled());
    EXPECT_TRUE(d.eSoubor->isReadOnly());
    QTest::mouseClick(d.aImport, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(fP.VsechnyPrvky.Count(), 1);
    EXPECT_EQ(fP.VsechnyPrvky[0]->WhoAmI(nullptr, &fP), kKodRuianParcela);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(ImportRuianDialog, ADamagedFileOrNoSitePosition) {
    TImportRuianForm d;
    d.Nastav(&fP, nullptr);
    d.eSoubor->setText(Soubor("<?xml version=\"1.0\"?><vf:VymennyFormat><vf:Data>"));
    QTest::mouseClick(d.aOtevritSoubor, Qt::LeftButton);
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_FALSE(d.aImport->isEnabled());
    EXPECT_FALSE(d.eSoubor->isReadOnly());

    Soubor(kUzemi);
    QTest::mouseClick(d.aOtevritSoubor, Qt::LeftButton);
    ASSERT_TRUE(d.aImport->isEnabled());
    QTest::mouseClick(d.aImport, Qt::LeftButton);  // the project has no site position
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("GPS pozici")));
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 0);
    QTest::mouseClick(d.aZavritSoubor, Qt::LeftButton);
    EXPECT_TRUE(d.aOtevritSoubor->isEnabled());
}

// A well-formed file that holds no parcels ended with OK and nothing in the
// plan, as if the import had worked. An XML file of another kind (here a
// GPS track) is now refused when opened; a cadastral file with its lists
// but no parcels still closes with OK, saying that nothing was imported.
TEST_F(ImportRuianDialog, AFileWithoutParcelsSaysSo) {
    fP.Vykres.GpsPoziceSirka = 49.35;
    fP.Vykres.GpsPoziceDelka = 16.42;
    {
        TImportRuianForm d;
        d.Nastav(&fP, nullptr);
        d.eSoubor->setText(
            Soubor("<?xml version=\"1.0\"?><gpx version=\"1.1\"><wpt lat=\"49.3\" lon=\"16.4\">"
                   "<name>Lípa</name></wpt></gpx>"));
        QTest::mouseClick(d.aOtevritSoubor, Qt::LeftButton);
        ASSERT_EQ(FakeUser().fErrors.size(), 1);
        EXPECT_TRUE(FakeUser().fErrors[0].contains(QString::fromUtf8("není ve výměnném formátu RÚIAN")))
            << FakeUser().fErrors[0].toStdString();
        EXPECT_FALSE(d.aImport->isEnabled());
        EXPECT_TRUE(d.aOtevritSoubor->isEnabled());
    }
    FakeUser().Reset();
    TImportRuianForm d;
    d.Nastav(&fP, nullptr);
    d.eSoubor->setText(
        Soubor("<?xml version=\"1.0\"?><vf:VymennyFormat xmlns:vf=\"urn:vf\" xmlns:obi=\"urn:obi\"><vf:Data>"
               "<vf:Obce><vf:Obec><obi:Nazev>Tišnov</obi:Nazev></vf:Obec></vf:Obce><vf:Parcely/></vf:Data>"
               "</vf:VymennyFormat>"));
    QTest::mouseClick(d.aOtevritSoubor, Qt::LeftButton);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
    ASSERT_EQ(d.eBoxObce->count(), 1);
    QTest::mouseClick(d.aImport, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Soubor neobsahuje žádné parcely, nic nebylo importováno."));
    EXPECT_EQ(fP.VsechnyPrvky.Count(), 0);
}
