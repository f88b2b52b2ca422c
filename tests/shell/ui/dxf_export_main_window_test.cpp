// The DXF export from the real main window: "Exportovat do formátu .DXF"
// opens the export dialog (S-JTSK offered only with a site position), then
// the DXF save dialog; the chosen version is written and reads back with the
// project's layers and the drawn curve's line; Cancel writes nothing. A
// large plan's export shows its progress window, modal, with a moving bar:
// "Přerušit" stops it, the old file of the name stays as it was, nothing is
// left beside it and the program says so; run to the end, the window goes
// and the file passes the audit of an independent DXF library.
#include <QCheckBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/ui/progress_message_form.h"

#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/ui/dxf_export_dialogs.h"
#include "elements/annotation/drawn_curve.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/save_faults.h"
#include "support/test_environment.h"

namespace {
class DxfExportMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void Krivka(double y = 0) {
        auto* k = new tKresleniKrivka(&P());
        k->VratitVychoziTvar();  // from (-2, 0) to (2, 0)
        k->Move(0, y);
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, k, true, ok);
        ASSERT_TRUE(ok);
    }
    /// The export dialog confirmed with its defaults, the file chosen in the
    /// save dialog as DXF 2004.
    void PotvrdExport(const QString& aSoubor, bool& aVideno) {
        PriModalnimDialogu<TExportDxfForm>(
            fCasovace,
            [this, aSoubor](TExportDxfForm& d) {
                PriModalnimDialogu<QFileDialog>(
                    fCasovace,
                    [aSoubor](QFileDialog& f) {
                        f.selectNameFilter(QString::fromUtf8("Výkres DXF 2004 (*.dxf)"));
                        f.selectFile(aSoubor);
                        QMetaObject::invokeMethod(&f, "accept");
                    },
                    fSouborVybran);
                d.btnOk->click();
            },
            aVideno);
    }
    /// The progress windows that are still there.
    static int OknaPrubehu() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<THlaseniOPrubehuForm*>(w) != nullptr;
        return n;
    }
    QObject fCasovace;
    bool fSouborVybran = false;
};
}  // namespace

TEST_F(DxfExportMainWindowTest, ActionDialogFileReadBack) {
    Krivka();
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("zahrada.dxf"));
    bool videno = false, souborVyber = false, jtskPovoleno = true, gps0 = false;
    PriModalnimDialogu<TExportDxfForm>(
        fCasovace,
        [&](TExportDxfForm& d) {
            jtskPovoleno = d.eSouradniceJtsk->isEnabled();
            gps0 = d.lGpsPozice0->isVisibleTo(&d);
            EXPECT_FALSE(d.eRozvrzeniTisku->isEnabled()) << "a plan window allows no layout";
            EXPECT_TRUE(d.eSouradniceLokalni->isChecked());
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("export_dxf.png"));
            PriModalnimDialogu<QFileDialog>(
                fCasovace,
                [&](QFileDialog& f) {
                    f.selectNameFilter(QString::fromUtf8("Výkres DXF R12 (*.dxf)"));
                    f.selectFile(soubor);
                    QMetaObject::invokeMethod(&f, "accept");
                },
                souborVyber);
            d.btnOk->click();
        },
        videno);
    A("aExportDxf")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_TRUE(souborVyber);
    EXPECT_FALSE(jtskPovoleno) << "no site position, no S-JTSK";
    EXPECT_TRUE(gps0);
    ASSERT_TRUE(QFile::exists(soubor));
    tDxf d;
    d.LoadFromFile(soubor, nullptr, false);
    EXPECT_EQ(d.Header.AcadVer(), QStringLiteral("AC1009"));
    ASSERT_GE(d.Layers.Count(), P().Vrstvy.Count());
    for (int i = 0; i < P().Vrstvy.Count(); ++i)
        EXPECT_EQ(d.Layers.GetItem(i)->Name, tDxfLayer::NormalizeLayerName(P().Vrstvy[i]->Nazev));
    bool cara = false;
    for (const tDxfEntity* e : d.Entities.Items()) {
        if (auto* p = dynamic_cast<const tDxfPolyLine*>(e); p && p->Vertices.Count() >= 2) {
            const double x0 = p->Vertices.GetItem(0)->Point.x;
            const double x1 = p->Vertices.GetItem(p->Vertices.Count() - 1)->Point.x;
            cara = cara || (std::abs(std::min(x0, x1) + 2) < 1e-6 && std::abs(std::max(x0, x1) - 2) < 1e-6);
        }
        if (auto* l = dynamic_cast<const tDxfLine*>(e))
            cara = cara || (std::abs(std::min(l->St.x, l->En.x) + 2) < 1e-6 && std::abs(std::max(l->St.x, l->En.x) - 2) < 1e-6);
    }
    EXPECT_TRUE(cara) << "the curve from (-2, 0) to (2, 0) is in the drawing, in metres";
}

TEST_F(DxfExportMainWindowTest, CancelWritesNothingAndTheSitePositionOffersSJtsk) {
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14.5;
    bool videno = false, jtsk = false, gps1 = false;
    PriModalnimDialogu<TExportDxfForm>(
        fCasovace,
        [&](TExportDxfForm& d) {
            jtsk = d.eSouradniceJtsk->isEnabled() && d.eSouradniceJtsk->isChecked();
            gps1 = d.lGpsPozice1->isVisibleTo(&d);
            d.btnStorno->click();
        },
        videno);
    A("aExportDxf")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(jtsk);
    EXPECT_TRUE(gps1);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
}

TEST_F(DxfExportMainWindowTest, DialogRulesForHatchingAndTheTerrainContents) {
    // hatching hidden in the project: unchecked, and confirming gives -1
    P().Vykres.ZobrazeneSrafovaniXXX = -1;
    TExportDxfForm d(&O());
    d.Nastav(&P(), true);
    EXPECT_FALSE(d.eSrafovani->isChecked());
    EXPECT_TRUE(d.eRozvrzeniTisku->isEnabled()) << "a layout window allows its layout";
    d.btnOk->click();
    EXPECT_EQ(d.Vysledek.vyb_Srafovani, -1);
    // a site outside the S-JTSK area: the position is set, S-JTSK still not offered
    P().Vykres.GpsPoziceSirka = 35;
    P().Vykres.GpsPoziceDelka = 14;
    TExportTerenuForm t(&O());
    t.Nastav(&P(), nullptr);
    EXPECT_FALSE(t.eSouradniceJtsk->isEnabled());
    EXPECT_TRUE(t.eSouradniceLokalni->isChecked());
    t.show();
    UlozSnimek(t, QStringLiteral("export_terenu.png"));
    for (QCheckBox* c : {t.eExportovatBody, t.eExportovatUsecky, t.eExportovatVrstevnice, t.eExportovatTrojuhelniky})
        c->click();
    EXPECT_FALSE(t.btnOk->isEnabled());
    t.eExportovatVrstevnice->click();
    EXPECT_TRUE(t.btnOk->isEnabled());
    t.btnOk->click();
    EXPECT_TRUE(t.Vysledek.ExportovatVrstevnice);
    EXPECT_FALSE(t.Vysledek.ExportovatBody);
}

TEST_F(DxfExportMainWindowTest, StoppedInTheProgressWindowTheOldFileStaysAndTheProgramSaysSo) {
    // Half a second of export and more, so that the window is there when the
    // export first lets the event loop run (after 50 ms): the address checker
    // slows the export about ten times, and without it 5,000 curves took less.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kKrivek = 5000;
#else
    constexpr int kKrivek = 50000;
#endif
    for (int i = 0; i < kKrivek; ++i) Krivka(i);
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("zahrada.dxf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    FakeUser().fAnswers = {1};  // overwrite it
    bool videno = false, prubeh = false, modalni = false, tlacitkoPovoleno = false;
    int hodnota = -1;
    PotvrdExport(soubor, videno);
    PriModalnimDialogu<THlaseniOPrubehuForm>(
        fCasovace,
        [&](THlaseniOPrubehuForm& f) {
            modalni = f.windowModality() == Qt::ApplicationModal;
            hodnota = f.ePrubeh->value();
            tlacitkoPovoleno = f.btnPrerusit->isEnabled();
            UlozSnimek(f, QStringLiteral("export_dxf_prubeh.png"));
            QTest::mouseClick(f.btnPrerusit, Qt::LeftButton);
        },
        prubeh);
    A("aExportDxf")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_TRUE(fSouborVybran);
    ASSERT_TRUE(prubeh) << "the progress window came up while the export ran";
    EXPECT_TRUE(modalni) << "no other window takes input while the export runs";
    EXPECT_TRUE(tlacitkoPovoleno);
    EXPECT_GE(hodnota, 0);
    EXPECT_LT(hodnota, 1000) << "stopped part-way";
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
    EXPECT_TRUE(LeftoverTemporaryFiles(slozka.path()).isEmpty());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("zahrada.dxf")});
    ASSERT_EQ(FakeUser().fNotices.size(), 1);
    EXPECT_EQ(FakeUser().fNotices[0],
              QString::fromUtf8("Export do DXF byl přerušen, soubor %1 nebyl uložen.").arg(soubor));
    EXPECT_EQ(OknaPrubehu(), 0);
}

TEST_F(DxfExportMainWindowTest, RunToTheEndTheProgressWindowGoesAndTheFilePassesTheAudit) {
    QProcess ma;
    ma.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!ma.waitForFinished(60000) || ma.exitCode() != 0)
        GTEST_SKIP() << "the peer DXF library (python3-ezdxf) is not installed";
    for (int i = 0; i < 1500; ++i) Krivka(i);  // more entities than one report of the writing
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("zahrada.dxf"));
    bool videno = false;
    PotvrdExport(soubor, videno);
    A("aExportDxf")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(OknaPrubehu(), 0);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    ASSERT_TRUE(QFile::exists(soubor));
    QProcess au;
    au.start(QStringLiteral("/usr/bin/python3"),
             {TestDataPath(QStringLiteral("dxf/oracle.py")), QStringLiteral("audit"), soubor});
    ASSERT_TRUE(au.waitForFinished(120000));
    ASSERT_EQ(au.exitCode(), 0) << au.readAllStandardError().toStdString();
    const QJsonObject audit = QJsonDocument::fromJson(au.readAllStandardOutput()).object();
    EXPECT_EQ(audit[QStringLiteral("fixes")].toInt(-1) + audit[QStringLiteral("errors")].toInt(-1), 0)
        << QJsonDocument(audit).toJson().toStdString();
    tDxf d;
    d.LoadFromFile(soubor, nullptr, false);
    EXPECT_GE(d.Entities.Count(), 1500);
}
