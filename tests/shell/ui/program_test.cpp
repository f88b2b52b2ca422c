// The program's start as main() runs it: without a plant databank the
// closing notice is shown, the error goes through the boundary and the
// program ends (exit code 1) before its main window shows; with the bank the
// main window "Florvane" comes up with one new project in a maximised plan
// window, every service between the layers installed (the plant elements
// see the databank), and closing it ends the run with 0, after writing the window
// placement and the user data; with the start probe the run ends by itself
// once the plan window has painted its drawing. A plan given on the command
// line is drawn whole at the first paint (the same picture as the same view
// drawn with every element measured), though what lies away from the view
// is not measured for it. During the run Qt's own texts are Czech (Slovak
// with the Slovak report language). The user's own photos of a databank
// plant are written at the end and are there at the next start.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QTranslator>
#include <random>
#include <thread>
#include <atomic>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/project.h"
#include "document/spatial_index.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/free_text.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/own_plant_photos.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/project_plant_services.h"
#include "planview/ui/view_window.h"
#include "platform/installed_services.h"
#include "platform/settings_store.h"
#include "shell/folders.h"
#include "shell/project_preread.h"
#include "shell/ui/main_form.h"
#include "shell/ui/program.h"
#include "shell/ui/qt_translations.h"
#include "platform/qt/qt_single_instance.h"
#include "shell/single_instance.h"
#include "shell/ui/news_window.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/program_settings_guard.h"
#include "started_program_fixture.h"
#include "started_program_plan.h"

namespace {

using ProgramTest = tSpustenyProgramTest;

TEST_F(ProgramTest, WithoutAPlantDatabankTheStartEnds) {
    bool okno = false;
    QTimer::singleShot(0, [&] { okno = QApplication::activeWindow() != nullptr; });
    EXPECT_EQ(RunFlorvane(fBase + "bin", {}), 1);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Nepodařilo se otevřít databanku rostlin (")));
    EXPECT_EQ(FakeUser().fErrors.size(), 1);  // the error itself, through the boundary
    EXPECT_FALSE(okno);
}

TEST_F(ProgramTest, TheMainWindowComesUpAndClosingEndsTheRun) {
    Banka();
    QString titulek, zrusit, hledatV;
    size_t projektu = 0;
    QStringList chybi{QStringLiteral("not looked at")};
    const tDreviny* banka = nullptr;
    EXPECT_EQ(SpustSKrokem([&](TMainForm& okno) {
                  titulek = okno.windowTitle();
                  projektu = okno.Projekty().size();
                  chybi = NeinstalovaneSluzby();
                  banka = SluzbyRostlin().Banka();
                  zrusit = QCoreApplication::translate("QPlatformTheme", "Cancel");
                  hledatV = QCoreApplication::translate("QFileDialog", "Look in:");
              }),
              0);
    // the maximised plan window of the new project shows its caption in the frame's
    EXPECT_EQ(titulek, QString::fromUtf8("Florvane - [Projekt 1 - půdorys]"));
    EXPECT_EQ(projektu, 1u);
    EXPECT_TRUE(chybi.isEmpty()) << chybi.join(", ").toStdString();
    EXPECT_NE(banka, nullptr);  // plants are drawn
    EXPECT_TRUE(FakeUser().fErrors.isEmpty());
    // Qt's own buttons and file dialogs speak Czech; the desktop knows the window as "quv.desktop"
    EXPECT_EQ(zrusit, QString::fromUtf8("Zrušit")) << "qt6-translations-l10n installed?";
    EXPECT_NE(hledatV, QStringLiteral("Look in:"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("quv"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));  // only for the run
    EXPECT_TRUE(SettingsStore().ValueExists("SOFTWARE\\QUV\\MainForm", "Maximized"));
    EXPECT_TRUE(QFile::exists(fBase + "Data/Barvy.dat"));  // the used lists are written at every close
    // the notes file that was missing at the start (one warning) is made at the close
    EXPECT_EQ(FakeUser().fWarnings.filter(QString::fromUtf8("poznámkami")).size(), 1);
    EXPECT_TRUE(QFile::exists(fBase + "Data/Poznamky.dat"));
    // a plain start installs nothing into the user's desktop
    EXPECT_FALSE(QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/mime/packages").exists());
}

TEST_F(ProgramTest, AFileHandedOverWhileTheProgramStartsIsOpenedOnceItHasStarted) {
    Banka();
    const QString soubor = fDir.path() + "/Zahrada.prj";
    ZapisPlanKolemPocatku(fBase + "Data/Dreviny.dat", soubor, 10);
    // the first start stops in its news box (a version of the news not seen yet)
    ASSERT_TRUE(WriteFileBytes(fBase + "Data/QUV.VER", "1\n"));
    QObject vlastnik;
    bool videno = false, predano = false, pripravenoPriPredani = true;
    PriModalnimDialogu<TNovinkyForm>(
        vlastnik,
        [&](TNovinkyForm& f) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<TMainForm*>(w)) pripravenoPriPredani = m->PlneInicializovano();
            // a second start while the box is up
            std::atomic<bool> hotovo = false;
            std::thread druhy([&] {
                tQuvSingleInstance i(tQuvSingleInstance::DefaultName());
                predano = !i.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru({soubor}));
                hotovo = true;
            });
            while (!hotovo) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            druhy.join();
            f.accept();
        },
        videno);
    QStringList otevrene;
    EXPECT_EQ(SpustSKrokem([&](TMainForm& okno) {
                  // The second start ends once it has sent its confirmation;
                  // the running one may read it a turn of the loop later.
                  QDeadlineTimer lhuta(10000);
                  auto otevren = [&] {
                      for (tProjekt* p : okno.Projekty())
                          if (p->NazevSouboru == soubor) return true;
                      return false;
                  };
                  while (!otevren() && !lhuta.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                  for (tProjekt* p : okno.Projekty()) {
                      otevrene << p->NazevSouboru;
                      p->SetZmeneno(false);  // the opening converts the test plan's plants
                  }
              }),
              0);
    ASSERT_TRUE(videno);
    EXPECT_FALSE(pripravenoPriPredani);
    EXPECT_TRUE(predano);  // the second start learned that its file was taken, and ended
    // the untouched new project made way for it
    EXPECT_EQ(otevrene, QStringList(soubor));
}

TEST_F(ProgramTest, TheDesktopEntryIsInstalledOnRequestWithoutAWindow) {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QDir(data + "/mime").removeRecursively();
    bool okno = false;
    QTimer::singleShot(0, [&] { okno = QApplication::activeWindow() != nullptr; });
    EXPECT_EQ(RunFlorvane(fBase + "bin", {QString::fromLatin1(kPrepinacInstalaceDesktopu)}), 0);
    EXPECT_FALSE(QDir(data + "/mime/packages").entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QDir(data + "/applications").entryList({"*.desktop"}, QDir::Files).isEmpty());
    EXPECT_FALSE(okno);
    QDir(data + "/mime").removeRecursively();
    QDir(data + "/applications").removeRecursively();
}

}  // namespace

namespace {

TEST_F(ProgramTest, TheStartProbeEndsTheRunAtTheFirstPaintOfThePlan) {
    Banka();
    qputenv("FLORVANE_MERENI_STARTU", "0");
    bool vyprselo = false;
    // a guard only: the probe closes the window long before
    QTimer pojistka;
    pojistka.setSingleShot(true);
    QObject::connect(&pojistka, &QTimer::timeout, [&] {
        vyprselo = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TMainForm*>(w)) m->close();
    });
    pojistka.start(20000);
    EXPECT_EQ(RunFlorvane(fBase + "bin", {}), 0);
    qunsetenv("FLORVANE_MERENI_STARTU");
    EXPECT_FALSE(vyprselo);
}

TEST_F(ProgramTest, APlanGivenOnTheCommandLineIsDrawnWholeAtTheFirstPaint) {
    Banka();
    const QString soubor = fDir.path() + "/Plan.prj";
    ZapisPlanKolemPocatku(fBase + "Data/Dreviny.dat", soubor, 800);
    const int prevzato = tCteniPredem::Prevzato();
    // At the first paint of the plan's drawing: its picture, how many
    // elements it measured, and the same view drawn again with every
    // element measured and the index off.
    QImage prvni, znovu;
    int nezmerenych = -1, prvku = 0;
    class tPrvniObraz : public QObject {
    public:
        std::function<void(TZobrazeniForm&)> Hotovo;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!Hotovo || e->type() != QEvent::Paint) return false;
            auto* box = qobject_cast<tPaintBox*>(o);
            auto* form = box ? qobject_cast<TZobrazeniForm*>(box->parentWidget()) : nullptr;
            if (!form || form->Obraz().isNull()) return false;
            std::exchange(Hotovo, nullptr)(*form);
            return false;
        }
    } hlidac;
    hlidac.Hotovo = [&](TZobrazeniForm& form) {
        prvni = form.Obraz().copy();
        tProjekt* pr = form.Pohled().Projekt->Dokument();
        prvku = pr->VsechnyPrvky.Count();
        nezmerenych = 0;
        for (tObjektQv* p : pr->VsechnyPrvky) nezmerenych += p->BBox2DState == tBoundingBoxState::bbsNull;
        tProstorovyIndex::Povolen() = false;
        for (tObjektQv* p : pr->VsechnyPrvky) p->PripravBBox2D();
        form.Pohled().PrekreslitOdCasti = tCastiObrazu::coPozadi;
        form.Pohled().PrekreslitOblast = QRect();
        form.PrekresliObsah();
        znovu = form.Obraz().copy();
        tProstorovyIndex::Povolen() = true;
        pr->SetZmeneno(false);
        QWidget* hlavni = form.window();
        QTimer::singleShot(0, hlavni, [hlavni] { hlavni->close(); });
    };
    qApp->installEventFilter(&hlidac);
    EXPECT_EQ(RunFlorvane(fBase + "bin", {soubor}), 0);
    qApp->removeEventFilter(&hlidac);
    ASSERT_EQ(prvku, 800);
    // read on a worker while the main window was made
    EXPECT_EQ(tCteniPredem::Prevzato(), prevzato + 1);
    ASSERT_FALSE(prvni.isNull());
    EXPECT_EQ(prvni, znovu);
    // the view shows part of the plan, and what lies away from it was left unmeasured
    EXPECT_GT(nezmerenych, 100);
    EXPECT_LT(nezmerenych, 800);
    int kresby = 0;
    const QRgb pozadi = prvni.pixel(0, 0);
    for (int y = 0; y < prvni.height(); y += 2)
        for (int x = 0; x < prvni.width(); x += 2) kresby += prvni.pixel(x, y) != pozadi;
    EXPECT_GT(kresby, 1000);
}

}  // namespace

TEST(QtTranslations, CzechOrSlovakAfterTheReportLanguage) {
    const std::pair<int, const char*> pripady[] = {{0, "cs"}, {1, "sk"}};
    for (const auto& [jazyk, kod] : pripady) {
        QTranslator preklad;
        ASSERT_TRUE(NactiPrekladyQt(jazyk, preklad)) << "qt6-translations-l10n installed?";
        EXPECT_TRUE(preklad.language().startsWith(QLatin1String(kod))) << preklad.language().toStdString();
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:")) << kod;
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

// The user's own photos of a databank plant outlive the program: a photo
// attached on the record editor's page "Vlastní fotografie" is written to
// "Fotky2.dat" in the data folder at the clean end, and the next start shows
// it on the same page with its description.
TEST_F(ProgramTest, OwnPhotosOfADatabankPlantSurviveARestart) {
    Banka();
    const QString fotka = fDir.filePath(QStringLiteral("lipa.png"));
    QImage o(120, 80, QImage::Format_RGB32);
    o.fill(QColor(70, 130, 50));
    ASSERT_TRUE(o.save(fotka));
    QObject casovace;
    // Opens the record editor of the bank's plant from the databank browser and hands its photo page to aKrok.
    const auto naStrance = [&](std::function<void(TfrVlastniFotkaFrame&)> aKrok) {
        return [&casovace, aKrok](TMainForm& okno) {
            bool prohlizec = false, editor = false;
            PriModalnimDialogu<TDbfDrevinyForm>(
                casovace,
                [&](TDbfDrevinyForm& b) {
                    PriModalnimDialogu<TDreviny1Form>(
                        casovace,
                        [&](TDreviny1Form& e) {
                            aKrok(*e.frVlastniFotka);
                            e.aStorno->click();  // the photos are the collection's, kept whatever the editor ends with
                        },
                        editor);
                    b.aUpravit->trigger();
                    b.btnStorno->click();
                },
                prohlizec);
            okno.findChild<QAction*>(QStringLiteral("aDatabankaRostlin"))->trigger();
            EXPECT_TRUE(prohlizec);
            EXPECT_TRUE(editor);
        };
    };
    EXPECT_EQ(SpustSKrokem(naStrance([&](TfrVlastniFotkaFrame& f) {
                  bool dialog = false;
                  PriModalnimDialogu<ToVlastniFotkaForm>(
                      casovace,
                      [&](ToVlastniFotkaForm& d) {
                          d.eSoubor->setText(fotka);
                          d.ePopis->setText(QString::fromUtf8("Alej u zámku, květen"));
                          d.btnOk->click();
                      },
                      dialog);
                  f.aPridat->click();
                  EXPECT_TRUE(dialog);
                  EXPECT_NE(f.Grid->item(0, 1), nullptr) << "listed at once";
              })),
              0);
    EXPECT_TRUE(QFile::exists(fBase + "Data/Fotky2.dat"));
    ZdrojeFotek().Vlastni.Clear();  // nothing carried over in memory

    QString popis, soubor;
    int radku = 0;
    EXPECT_EQ(SpustSKrokem(naStrance([&](TfrVlastniFotkaFrame& f) {
                  radku = f.Grid->rowCount();
                  popis = f.Grid->item(0, 1) ? f.Grid->item(0, 1)->text() : QString();
                  soubor = f.Grid->item(0, 2) ? f.Grid->item(0, 2)->text() : QString();
              })),
              0);
    EXPECT_EQ(radku, 1);
    EXPECT_EQ(popis, QString::fromUtf8("Alej u zámku, květen"));
    EXPECT_EQ(QFileInfo(soubor), QFileInfo(fotka));
    ZdrojeFotek().Vlastni.Clear();
}
