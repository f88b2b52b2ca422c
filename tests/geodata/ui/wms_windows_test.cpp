// The WMS windows: the list of a project's underlays (the last one drawn on
// top in the first row, moving, the display switches, the communication
// switch that is no change, the warning without a site position), the
// underlay dialog (the address enables OK and the pages, a recommended line
// fills address and format, connecting shows the layers with the underlay's
// choice, the layer search without diacritics, the copied information, a
// server that cannot be reached keeps the earlier layers on OK, a document
// nested too deep is shown cut, without a crash) and the
// dialog of one user server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "document/project.h"
#include "geodata/ui/attached_wms_dialog.h"
#include "geodata/ui/attached_wms_window.h"
#include "geodata/ui/wms_server_dialog.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_servers.h"
#include "support/fake_user_interaction.h"
#include "support/fake_wms_downloads.h"

namespace {

const char* const kSchopnosti = R"(<WMS_Capabilities version="1.3.0"><Service><Title>Mapy</Title></Service>
 <Capability><Request><GetMap><Format>image/png</Format></GetMap></Request>
  <Layer><Title>Vše</Title><CRS>EPSG:5514</CRS>
   <Layer><Name>A</Name><Title>Česta</Title></Layer><Layer><Name>B</Name><Title>Budovy</Title></Layer>
   <Layer><Name>C</Name><Title>Cíle</Title></Layer></Layer></Capability></WMS_Capabilities>)";

class OknaWms : public ::testing::Test {
protected:
    OknaWms() {
        InstalujCteniWms();
        FakeUser().Reset();
        QFile f(fDir.filePath(QStringLiteral("WmsDoporucene.txt")));
        f.open(QIODevice::WriteOnly);
        f.write("Prvni|0|http://prvni.example/wms|Poznamka 1|\nOrtofoto|0|http://orto.example/wms|Poznamka 2|jpeg\n");
        f.close();
        NastavSouborDoporucenychWmsServeru(f.fileName());
        VytvorWmsServery(fDir.filePath(QStringLiteral("WmsSrvrs.dat")));
        fSit.fOdpovedi[QStringLiteral("http://mapy.example/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities")] = kSchopnosti;
    }
    ~OknaWms() override {
        VytvorWmsServery(QString());
        NastavSouborDoporucenychWmsServeru(QString());
        InstalujCteniWmsPodkladu(nullptr);
    }
    tWmsPodklad& Pridej(const QString& nazev) {
        auto p = std::make_unique<tWmsPodklad>();
        p->SetServer(QStringLiteral("http://") + nazev + QStringLiteral(".example/wms"));
        p->Nazev = nazev;
        fP.PripojeneWms.Add(std::move(p));
        return *fP.PripojeneWms.GetItem(fP.PripojeneWms.Count() - 1);
    }
    QStringList Radky(TPripojeneWmsFrmForm& f) {
        QStringList r;
        for (int i = 0; i < f.Grid->rowCount(); ++i) r << (f.Grid->item(i, 0) ? f.Grid->item(i, 0)->text() : QString());
        return r;
    }
    QTemporaryDir fDir;
    tFakeStahovaniWms fSit;
    tProjekt fP;
};

}  // namespace

TEST_F(OknaWms, TheListShowsTheTopUnderlayFirstAndMovesThem) {
    Pridej(QStringLiteral("A"));
    Pridej(QStringLiteral("B"));
    Pridej(QStringLiteral("C"));
    TPripojeneWmsFrmForm f;
    f.Nastav(&fP, nullptr);
    EXPECT_EQ(Radky(f), (QStringList{"C", "B", "A"}));
    f.Grid->selectRow(2);
    EXPECT_FALSE(f.aPosunDolu->isEnabled());
    f.aPosunNahoru->trigger();
    EXPECT_EQ(fP.PripojeneWms.GetItem(0)->Nazev, QStringLiteral("B"));
    EXPECT_EQ(Radky(f), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(f.Grid->currentRow(), 1);
    f.aZobrazit2D->trigger();
    EXPECT_FALSE(fP.PripojeneWms.GetItem(1)->Zobrazovat2D);
    EXPECT_EQ(f.Grid->item(1, 1)->text(), QStringLiteral("Ne"));
    f.aZobrazitVse2D->trigger();
    EXPECT_TRUE(fP.PripojeneWms.GetItem(1)->Zobrazovat2D);
    // the status without a site position, and the warning on closing with display on
    EXPECT_TRUE(f.eStavGps->text().startsWith(QStringLiteral("GPS pozice pozemku není zadaná")));
    f.ePovolitZobrazeni->setChecked(true);
    f.aZavrit->trigger();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(fP.PripojeneWms.ZobrazitPodklady);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral("WMS podklady se nebudou zobrazovat, dokud nezadáte GPS")));
}

TEST_F(OknaWms, InterruptingTheCommunicationIsNoChangeAndAnEmptyListStaysOff) {
    Pridej(QStringLiteral("A"));
    fP.Vykres.GpsPoziceSirka = 50;
    fP.Vykres.GpsPoziceDelka = 14.5;
    TPripojeneWmsFrmForm f;
    f.Nastav(&fP, nullptr);
    EXPECT_TRUE(f.eStavGps->text().startsWith(QStringLiteral("GPS pozice pozemku je zadaná: N ")));
    f.Grid->selectRow(0);
    ASSERT_TRUE(f.aChybaVKomunikaciNastavit->isEnabled());
    f.aChybaVKomunikaciNastavit->trigger();
    EXPECT_TRUE(fP.PripojeneWms.GetItem(0)->ChybaVKomunikaci);
    EXPECT_TRUE(f.aChybaVKomunikaciVymazat->isEnabled());
    f.aZavrit->trigger();
    EXPECT_EQ(f.result(), QDialog::Rejected);

    tProjekt prazdny;
    TPripojeneWmsFrmForm g;
    g.Nastav(&prazdny, nullptr);
    EXPECT_EQ(g.Grid->rowCount(), 1);
    g.ePovolitZobrazeni->setChecked(true);
    g.aZavrit->trigger();
    EXPECT_FALSE(prazdny.PripojeneWms.ZobrazitPodklady);
}

TEST_F(OknaWms, AddingReadsTheServerAndSwitchesTheDisplayOn) {
    TPripojeneWmsFrmForm f;
    f.Nastav(&fP, nullptr);
    f.OtevriDialog = [](tWmsPodklad& p) {
        p.SetServer(QStringLiteral("http://mapy.example/wms"));
        return true;
    };
    f.aPridat->trigger();
    ASSERT_EQ(fP.PripojeneWms.Count(), 1);
    EXPECT_TRUE(fP.PripojeneWms.GetItem(0)->Pripraven);
    EXPECT_EQ(Radky(f), QStringList{"Mapy"});
    EXPECT_TRUE(f.ePovolitZobrazeni->isChecked());
    // a server that cannot be reached is told and added all the same
    f.OtevriDialog = [](tWmsPodklad& p) {
        p.SetServer(QStringLiteral("http://nikde.example/wms"));
        return true;
    };
    f.aPridat->trigger();
    EXPECT_EQ(fP.PripojeneWms.Count(), 2);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    f.Grid->selectRow(0);
    FakeUser().fAnswers = {1};
    f.aOdstranit->trigger();
    EXPECT_EQ(fP.PripojeneWms.Count(), 1);
}

TEST_F(OknaWms, TheDialogConnectsShowsTheLayersAndWritesThemOnOk) {
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    p.SetZapnuteVrstvy(QStringLiteral("A,B"));
    ToPripojeneWmsForm d;
    d.Nastav(&p);
    EXPECT_EQ(d.eDoporuceneServery->count(), 2);
    d.eWmsServer->clear();
    EXPECT_FALSE(d.aOK->isEnabled());
    EXPECT_FALSE(d.aPripojit->isEnabled());
    EXPECT_FALSE(d.Pages->isTabEnabled(d.Pages->indexOf(d.pgVrstvy)));
    // a recommended line with JPEG
    d.eDoporuceneServery->setCurrentRow(1);
    EXPECT_EQ(d.eDoporucenyServerInformace->toPlainText(), QStringLiteral("Poznamka 2"));
    d.aPouzitDoporucenyServer->trigger();
    EXPECT_EQ(d.eWmsServer->text(), QStringLiteral("http://orto.example/wms"));
    EXPECT_TRUE(d.eFormatJpeg->isChecked());
    EXPECT_TRUE(fSit.fStazene.isEmpty());
    // back to the underlay's server: the layers page connects
    d.eWmsServer->setText(QStringLiteral("http://mapy.example/wms"));
    d.Pages->setCurrentWidget(d.pgVrstvy);
    ASSERT_EQ(fSit.fStazene.size(), 1);
    d.Pages->setCurrentWidget(d.pgServerInfo);
    EXPECT_EQ(fSit.fStazene.size(), 1);  // the same address is not read again
    QStringList zapnute;
    for (QTreeWidgetItemIterator i(d.eVrstvy2); *i; ++i)
        if ((*i)->checkState(0) == Qt::Checked) zapnute << (*i)->text(0);
    EXPECT_EQ(zapnute, (QStringList{"Česta", "Budovy"}));
    EXPECT_EQ(d.eVerzeWms->text(), QStringLiteral("WMS 1.3.0"));
    // the search loses diacritics on both sides
    for (const QString& hledat : {QStringLiteral("cesta"), QStringLiteral("česta")}) {
        d.eHledanyNazevVrstvy->setText(hledat);
        ASSERT_FALSE(d.eVrstvy2->selectedItems().isEmpty()) << hledat.toStdString();
        EXPECT_EQ(d.eVrstvy2->selectedItems()[0]->text(0), QStringLiteral("Česta"));
    }
    d.eHledanyNazevVrstvy->setText(QStringLiteral("c"));
    d.aVrstvaNajitNasledujici->trigger();
    EXPECT_EQ(d.eVrstvy2->selectedItems()[0]->text(0), QStringLiteral("Cíle"));
    d.aObratit->trigger();
    d.aKopirovatInformace->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("WMS_Capabilities (version=\"1.3.0\")\r\n  Service\r\n    Title=Mapy\r\n")))
        << QApplication::clipboard()->text().toStdString();
    d.aOK->trigger();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(p.ZapnuteVrstvy(), QStringLiteral("C"));
}

TEST_F(OknaWms, AnUnreachableServerKeepsTheLayersAndABadValidityStopsOk) {
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://nikde.example/wms"));
    p.SetZapnuteVrstvy(QStringLiteral("X,Y"));
    ToPripojeneWmsForm d;
    d.Nastav(&p);
    d.aPripojit->trigger();
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    d.ePlatnostOnline->setText(QStringLiteral("1+"));
    d.aOK->trigger();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(FakeUser().fWarnings, QStringList{"Hodnota (desetinné číslo) je chybně zadána."});
    d.ePlatnostOnline->setText(QStringLiteral("2*3"));
    d.aOK->trigger();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(p.PlatnostCacheOnline, 6);
    EXPECT_EQ(p.ZapnuteVrstvy(), QStringLiteral("X,Y"));
}

TEST_F(OknaWms, UserServersAreAddedAndTheDetailDialogNeedsNameAndAddress) {
    TWmsServerDetForm s;
    s.Nastav(QStringLiteral("   "), QStringLiteral("http://a"), QString());
    EXPECT_TRUE(s.aOk->isEnabled());  // enabled when it opens
    s.btnOk->click();
    EXPECT_NE(s.result(), QDialog::Accepted);
    s.eNazev->setText(QStringLiteral("  "));
    EXPECT_FALSE(s.aOk->isEnabled());
    s.eNazev->setText(QStringLiteral("Kraj "));
    EXPECT_TRUE(s.aOk->isEnabled());
    s.btnOk->click();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_EQ(s.fvyb_Nazev, QStringLiteral("Kraj"));

    auto n = std::make_unique<tWmsServerInfo>();
    n->Nazev = QStringLiteral("Moje");
    n->Adresa = QStringLiteral("http://moje.example/wms");
    WmsServery()->Pridej(std::move(n));
    ToPripojeneWmsForm d;
    ASSERT_EQ(d.eDoporuceneServery->count(), 3);
    EXPECT_EQ(d.eDoporuceneServery->item(2)->text(), QStringLiteral("Moje   (http://moje.example/wms)"));
    d.eDoporuceneServery->setCurrentRow(0);
    EXPECT_FALSE(d.aVlastniWmsOdebrat->isEnabled());
    d.eDoporuceneServery->setCurrentRow(2);
    EXPECT_TRUE(d.aVlastniWmsOdebrat->isEnabled());
    FakeUser().fAnswers = {1};
    d.aVlastniWmsOdebrat->trigger();
    EXPECT_EQ(WmsServery()->Count(), 0);
    EXPECT_EQ(d.eDoporuceneServery->count(), 2);
    EXPECT_EQ(tWmsServeryInfo(fDir.filePath(QStringLiteral("WmsSrvrs.dat"))).Count(), 0);
}

TEST_F(OknaWms, ADocumentNestedDeeperThanAnyServerWritesIsShownWithoutACrash) {
    // the information page shows the whole document as a tree: 200,000
    // nested elements of a hostile answer overflowed the stack
    constexpr int kUrovni = 200000;
    QByteArray xml =
        QByteArray(kSchopnosti).replace("<Service><Title>Mapy</Title>", "<Service><Title>Mapy</Title><Abstract>");
    const qsizetype kde = xml.indexOf("<Abstract>") + 10;
    QByteArray vnorene;
    for (int i = 0; i < kUrovni; ++i) vnorene += "<u>";
    vnorene += "dno";
    for (int i = 0; i < kUrovni; ++i) vnorene += "</u>";
    xml.insert(kde, vnorene + "</Abstract>");
    fSit.fOdpovedi[QStringLiteral("http://mapy.example/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities")] = xml;
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    ToPripojeneWmsForm d;
    d.Nastav(&p);
    d.Pages->setCurrentWidget(d.pgServerInfo);
    ASSERT_EQ(d.eVrstvy2->topLevelItemCount(), 1);  // the layers are read as ever
    int hloubka = 0;
    for (QTreeWidgetItemIterator i(d.eServerInfo); *i; ++i) {
        int h = 0;
        for (const QTreeWidgetItem* u = *i; u; u = u->parent()) ++h;
        hloubka = std::max(hloubka, h);
    }
    EXPECT_GT(hloubka, 60);
    EXPECT_LE(hloubka, ToPripojeneWmsForm::kNejviceUrovniDokumentu + 1);
    d.aKopirovatInformace->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Title=Mapy")));
}

TEST_F(OknaWms, TheChoiceOfManyLayersIsChangedAtOnce) {
    constexpr int kVrstev = 40000;
    QByteArray xml("<WMS_Capabilities version=\"1.3.0\"><Capability><Layer><Title>Vše</Title><CRS>EPSG:5514</CRS>");
    for (int i = 0; i < kVrstev; ++i) xml += "<Layer><Name>V" + QByteArray::number(i) + "</Name></Layer>";
    xml += "</Layer></Capability></WMS_Capabilities>";
    fSit.fOdpovedi[QStringLiteral("http://mapy.example/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities")] = xml;
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    p.SetZapnuteVrstvy(QStringLiteral("V1"));
    ToPripojeneWmsForm d;
    d.Nastav(&p);
    d.show();
    d.Pages->setCurrentWidget(d.pgVrstvy);
    QApplication::processEvents();
    QElapsedTimer hodiny;
    hodiny.start();
    d.aObratit->trigger();
    EXPECT_LT(hodiny.elapsed(), 1000) << "ms to invert the choice";
    int zapnuto = 0;
    for (QTreeWidgetItemIterator i(d.eVrstvy2); *i; ++i) zapnuto += (*i)->checkState(0) == Qt::Checked;
    EXPECT_EQ(zapnuto, kVrstev - 1);
    EXPECT_EQ(d.eVrstvy2->topLevelItem(0)->child(1)->checkState(0), Qt::Unchecked);
    d.aOK->trigger();
    EXPECT_EQ(p.ZapnuteVrstvy().count(QLatin1Char(',')), kVrstev - 2);
    EXPECT_FALSE(p.ZapnuteVrstvy().contains(QStringLiteral(",V1,")));
}
