// The main window: constructed offscreen with the caption "Florvane"; its
// first showing opens one new project "Projekt 1" when nothing else is
// opened, and the command-line projects (switch values skipped); autosave
// copies left by a killed run are offered, and the chosen ones open
// modified under the name stored in them, are not opened again from the
// command line, and are deleted at close once their project was saved (a
// project closed without saving keeps its copy for the next start's
// offer), and a copy that cannot be opened (cut, of a newer version) is
// reported without keeping the other chosen ones from opening; the autosave timer writes one copy
// per due interval; closing asks about modified projects and Cancel keeps
// the program running; the window placement and recent files are written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/stream.h"
#include "document/project.h"
#include "platform/errors.h"
#include "document/project_services.h"
#include "platform/settings_store.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/single_instance.h"
#include "shell/ui/floating_panel.h"
#include "shell/ui/main_form.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_elements.h"
#include "main_window_fixture.h"

namespace {

class MainFormTest : public tHlavniOknoTest {
protected:
    QStringList Kopie() const { return QDir(Slozky().AutoSave).entryList({"*.!prj"}, QDir::Files); }
    /// A project saved under a name, then one that the run kept open and
    /// autosaved before the process was killed.
    void ZabityBeh(const QString& nazev) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // the child never returns into the test framework
            try {
                tProjekt p;
                p.NazevSouboru = nazev;
                p.ZadalNazevSouboru = true;
                FakeClock().Advance(2 * 60000);
                p.AutoUloz(1);
                raise(SIGKILL);
            } catch (const std::exception& e) {
                fprintf(stderr, "child: %s\n", e.what());
            }
            _exit(3);
        }
        int stav = 0;
        waitpid(pid, &stav, 0);
        ASSERT_TRUE(WIFSIGNALED(stav));
    }
};

TEST_F(MainFormTest, FirstShowingOpensANewProject) {
    TMainForm okno;
    EXPECT_EQ(okno.windowTitle(), "Florvane");
    EXPECT_FALSE(okno.PlneInicializovano());
    okno.PrvniZobrazeni();
    ASSERT_EQ(okno.Projekty().size(), 1u);
    EXPECT_EQ(okno.Projekty()[0]->NazevSouboru, "Projekt 1");
    EXPECT_TRUE(okno.PlneInicializovano());
    EXPECT_TRUE(okno.isMaximized() || okno.windowState() & Qt::WindowMaximized);  // nothing stored
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(okno.UkazatUvodniObrazovku());
    // a scripted start turns the welcome screen off in the settings
    SettingsStore().WriteBool("SOFTWARE\\QUV\\WelcomeScreen", "Enabled", false);
    TMainForm skript;
    skript.PrvniZobrazeni();
    EXPECT_FALSE(skript.UkazatUvodniObrazovku());
}

TEST_F(MainFormTest, RecoveryOffersTheCopiesOfAKilledRun) {
    const QString nazev = Slozky().Projekty + "zahrada.prj";
    ZabityBeh(nazev);
    ASSERT_EQ(Kopie().size(), 1);
    EXPECT_TRUE(Kopie()[0].endsWith(" - zahrada.!prj"));

    {
        TMainForm okno({"/C", "cfg", "other.prj"});
        tNabidkyObnovy nabidnuto;
        okno.fNabidniObnovu = [&](tNabidkyObnovy& n) {
            nabidnuto = n;
            return true;
        };
        okno.PrvniZobrazeni();
        ASSERT_EQ(nabidnuto.size(), 1u);
        EXPECT_TRUE(nabidnuto[0].Text.startsWith(Slozky().AutoSave + Kopie()[0] + " * ("));
        EXPECT_TRUE(nabidnuto[0].Zvoleno);
        ASSERT_EQ(okno.Projekty().size(), 1u);  // the command line is left alone in this start
        const tProjekt& p = *okno.Projekty()[0];
        EXPECT_EQ(p.NazevSouboru, nazev);
        EXPECT_TRUE(p.Zmeneno());
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('\n').toStdString();
        FakeUser().fAnswers = {0};  // do not save
        okno.close();
        EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    }
    // not saved: the restored copy stays for the next start's offer
    ASSERT_EQ(Kopie().size(), 1);
    {
        TMainForm okno;
        okno.fNabidniObnovu = [](tNabidkyObnovy&) { return true; };
        okno.fDialogUlozeni = [&](const QString&, const QString&, QString& zvoleny) {
            zvoleny = nazev;
            return true;
        };
        okno.PrvniZobrazeni();
        ASSERT_EQ(okno.Projekty().size(), 1u);
        FakeUser().fAnswers = {1, 1};  // save (and replace the file when asked)
        okno.close();
        EXPECT_TRUE(QFileInfo::exists(nazev));
    }
    EXPECT_TRUE(Kopie().isEmpty());  // saved: the restored copy goes at close
}

TEST_F(MainFormTest, ADamagedCopyDoesNotStopTheRecoveryOfTheOthers) {
    // two projects of a killed run; one copy is cut, or comes from a newer version
    struct tPripad {
        const char* poskozeny;
        bool novejsi;
    };
    for (const tPripad& pripad : {tPripad{"a", false}, tPripad{"b", false}, tPripad{"a", true}, tPripad{"b", true}}) {
        SCOPED_TRACE(std::string(pripad.poskozeny) + (pripad.novejsi ? " newer" : " cut"));
        for (const QString& k : Kopie()) QFile::remove(Slozky().AutoSave + k);
        ZabityBeh(Slozky().Projekty + "a.prj");
        ZabityBeh(Slozky().Projekty + "b.prj");
        ASSERT_EQ(Kopie().size(), 2);
        const QString poskozena =
            Slozky().AutoSave + Kopie().filter(QStringLiteral(" - %1.!prj").arg(pripad.poskozeny)).value(0);
        QByteArray bajty = ReadFileBytes(poskozena);
        if (pripad.novejsi)
            bajty[5] = char(0x7F);  // the high byte of the header's version
        else
            bajty = bajty.left(10);
        ASSERT_TRUE(WriteFileBytes(poskozena, bajty));
        FakeUser().Reset();
        TMainForm okno;
        okno.fNabidniObnovu = [](tNabidkyObnovy&) { return true; };
        okno.PrvniZobrazeni();
        const QString dobry = Slozky().Projekty + (pripad.poskozeny == std::string("a") ? "b.prj" : "a.prj");
        ASSERT_EQ(okno.Projekty().size(), 1u);
        EXPECT_EQ(okno.Projekty()[0]->NazevSouboru, dobry);
        const QStringList zpravy = FakeUser().fWarnings + FakeUser().fErrors;
        ASSERT_EQ(zpravy.size(), 1) << zpravy.join('\n').toStdString();
        EXPECT_TRUE(zpravy[0].contains(QString::fromUtf8(pripad.novejsi ? "novější verzí" : "zkrácený nebo poškozený")))
            << zpravy[0].toStdString();
        FakeUser().fAnswers = {0};  // do not save
        okno.close();
    }
}

TEST_F(MainFormTest, DecliningTheRecoveryKeepsTheCopies) {
    ZabityBeh(Slozky().Projekty + "a.prj");
    {
        TMainForm okno;
        okno.fNabidniObnovu = [](tNabidkyObnovy&) { return false; };
        okno.PrvniZobrazeni();
        ASSERT_EQ(okno.Projekty().size(), 1u);
        EXPECT_EQ(okno.Projekty()[0]->NazevSouboru, "Projekt 1");
        okno.close();
    }
    EXPECT_EQ(Kopie().size(), 1);
}

TEST_F(MainFormTest, CommandLineProjectsAndAMissingOne) {
    TMainForm okno({"-D", "x", "chybi.prj"});
    okno.PrvniZobrazeni();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(Slozky().Projekty + "chybi.prj"));
    ASSERT_EQ(okno.Projekty().size(), 1u);  // a new project instead
    EXPECT_FALSE(okno.UkazatUvodniObrazovku());
}

TEST_F(MainFormTest, AutosaveWritesOneCopyPerDueInterval) {
    Config().AutoSave = 5;
    TMainForm okno;
    okno.PrvniZobrazeni();
    FakeClock().Advance(4 * 60000);
    EXPECT_TRUE(Kopie().isEmpty());
    FakeClock().Advance(2 * 60000);
    EXPECT_EQ(Kopie().size(), 1);
    FakeClock().Advance(60000);  // the next tick: not due again yet
    EXPECT_EQ(Kopie().size(), 1);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('\n').toStdString();
    Config().AutoSave = 0;
    okno.close();
    Config().AutoSave = 5;
    EXPECT_TRUE(Kopie().isEmpty());  // the project deletes its own copy
}

TEST_F(MainFormTest, CancelInTheSaveQuestionKeepsTheProgramRunning) {
    TMainForm okno;
    okno.PrvniZobrazeni();
    okno.Projekty()[0]->SetZmeneno(true);
    FakeUser().fAnswers = {-1};
    EXPECT_FALSE(okno.close());
    EXPECT_EQ(okno.Projekty().size(), 1u);
    FakeUser().fAnswers = {0};
    EXPECT_TRUE(okno.close());
    EXPECT_TRUE(okno.Projekty().empty());
    EXPECT_EQ(SettingsStore().ReadInteger("SOFTWARE\\QUV\\MainForm", "Maximized"), 1);
    EXPECT_EQ(SettingsStore().ReadInteger("RecentFiles", "Count"), 0);
}

TEST_F(MainFormTest, OpeningAFileReplacesTheUntouchedNewProject) {
    const QString soubor = Slozky().Projekty + "ulozeny.prj";
    {
        tProjekt p;
        p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());  // its plan window
        tFileStream f(soubor, tFileStream::tMode::Create);
        p.Put(f);
    }
    TMainForm okno;
    EXPECT_FALSE(okno.PrijmiPredani(kKodPredaniParametru, BlokParametru({"ulozeny.prj"})));  // not shown yet
    okno.PrvniZobrazeni();
    ASSERT_EQ(okno.Projekty().size(), 1u);
    // a second start hands the file over: the untouched "Projekt 1" makes way
    EXPECT_TRUE(okno.PrijmiPredani(kKodPredaniParametru, BlokParametru({" ulozeny.prj "})));
    ASSERT_EQ(okno.Projekty().size(), 1u);
    const tProjekt& p = *okno.Projekty()[0];
    EXPECT_EQ(p.NazevSouboru, soubor);
    EXPECT_TRUE(p.ZadalNazevSouboru);
    EXPECT_FALSE(p.Zmeneno());
    // the same file again, in other letters: warned about, not opened twice
    EXPECT_TRUE(okno.JeSouborJizOtevren(soubor.toUpper(), false));
    EXPECT_EQ(FakeUser().fWarnings, QStringList(QString::fromUtf8("Soubor %1 je již otevřen").arg(soubor.toUpper())));
    EXPECT_TRUE(okno.PrijmiPredani(kKodPredaniParametru, BlokParametru({soubor})));
    EXPECT_EQ(okno.Projekty().size(), 1u);
    // a sample project from bytes has no file name and counts as modified
    QByteArray bajty;
    {
        tProjekt vzor;
        tMemoryStream m;
        vzor.Put(m);
        bajty = m.Data();
    }
    okno.FileOpen0(QString(), false, bajty);
    ASSERT_EQ(okno.Projekty().size(), 2u);
    EXPECT_EQ(okno.Projekty()[1]->NazevSouboru, "Projekt 3");
    EXPECT_TRUE(okno.Projekty()[1]->Zmeneno());
    FakeUser().fAnswers = {0};
    okno.close();
    // the named project enters the recent files as it closes
    EXPECT_EQ(okno.RecentFiles(), QStringList(soubor));
}

TEST_F(MainFormTest, ATruncatedProjectIsReportedInCzech) {
    const QString cely = Slozky().Projekty + "cely.prj", zkraceny = Slozky().Projekty + "zkraceny.prj";
    {
        tProjekt p;
        p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
        tFileStream f(cely, tFileStream::tMode::Create);
        p.Put(f);
    }
    QFile f(cely);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    ASSERT_TRUE(WriteFileBytes(zkraceny, bajty.left(bajty.size() / 2)));
    TMainForm okno;
    okno.PrvniZobrazeni();
    FakeUser().Reset();
    // what the error display shows of an open that failed
    QString zpravy;
    try {
        okno.FileOpen0(zkraceny, false);
    } catch (const tQuvError& e) {
        zpravy = e.Message();
    }
    zpravy += (FakeUser().fWarnings + FakeUser().fErrors).join(QLatin1Char('\n'));
    EXPECT_TRUE(zpravy.contains(QString::fromUtf8("zkrácený nebo poškozený"))) << zpravy.toStdString();
    EXPECT_FALSE(zpravy.contains(QStringLiteral("Reading beyond"))) << zpravy.toStdString();
    EXPECT_FALSE(zpravy.contains(QStringLiteral("stream"))) << zpravy.toStdString();
}

TEST_F(MainFormTest, TheStoredPlacementComesBack) {
    SettingsStore().WriteInteger("SOFTWARE\\QUV\\MainForm", "Maximized", 0);
    SettingsStore().WriteInteger("SOFTWARE\\QUV\\MainForm", "Left", 10);
    SettingsStore().WriteInteger("SOFTWARE\\QUV\\MainForm", "Top", 20);
    SettingsStore().WriteInteger("SOFTWARE\\QUV\\MainForm", "Width", 700);
    SettingsStore().WriteInteger("SOFTWARE\\QUV\\MainForm", "Height", 500);
    TMainForm okno;
    okno.PrvniZobrazeni();
    EXPECT_FALSE(okno.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(okno.geometry().size(), QSize(700, 500));
}

TEST_F(MainFormTest, SavingTheProgramSettingsAsksFirst) {
    Slozky().UzivatelRoaming = fDir.path() + "/roaming/";
    TMainForm okno;
    FakeUser().fAnswers = {0};
    okno.UlozKonfiguraciExecute();
    EXPECT_FALSE(QFile::exists(Slozky().UzivatelRoaming + "Config.dat"));
    FakeUser().fAnswers = {1};
    okno.UlozKonfiguraciExecute();
    EXPECT_TRUE(FakeUser().fQuestions.last().startsWith(
        QString::fromUtf8("Chcete uložit nastavení programu (do souboru %1)?").arg(Slozky().UzivatelRoaming + "Config.dat")));
    EXPECT_TRUE(QFile::exists(Slozky().UzivatelRoaming + "Config.dat"));
}

TEST_F(MainFormTest, TheMaximiseQuestionComesOncePerRun) {
    TMainForm okno;
    okno.setWindowState(Qt::WindowNoState);
    okno.resize(640, 480);
    FakeUser().fAnswers = {-1};
    EXPECT_THROW(okno.MelByMaximalizovat(), tAbort);
    FakeUser().fAnswers = {0};
    EXPECT_NO_THROW(okno.MelByMaximalizovat());
    EXPECT_NO_THROW(okno.MelByMaximalizovat());  // not asked again
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);
}

/// An element that describes itself and has an area.
class tPopsanyBod : public tTestBod {
public:
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad*) const override {
        if (info) {
            info->KKat = 1;
            info->Info1 = QString::fromUtf8("délka 2 m");
            info->Info2 = "x";
        }
        return kKodTestBod;
    }
    double SpocitejPlochu() override { return 1.25; }
};

TEST_F(MainFormTest, StatusBarAndInfoPanel) {
    TMainForm okno;
    okno.PrvniZobrazeni();
    tProjekt& p = *okno.Projekty()[0];
    okno.UkazZmeneno(true);
    EXPECT_EQ(okno.xZmeneno->text(), QString::fromUtf8("Změněn"));
    p.Vykres.Realna = true;
    p.Vykres.Stari = 3;
    okno.UkazStari(&p);
    EXPECT_EQ(okno.xStari->text(), "3 roky");
    p.Vykres.Realna = false;
    p.Vykres.PomVelikost = 67;
    okno.UkazStari(&p);
    EXPECT_EQ(okno.xStari->text(), "67 %");
    p.Stiny.Cas = {9, 5};
    p.AnimaceStinuAktivni = true;
    okno.UkazCas(&p);
    EXPECT_EQ(okno.xCas->text(), "*9:05*");
    okno.UkazSouradnice("x=1");
    okno.NeukazujNic();
    EXPECT_TRUE(okno.xSouradnice->text().isEmpty());
    EXPECT_TRUE(okno.xZmeneno->text().isEmpty());

    tPopsanyBod a, b;
    b.KomentarKPrvku = "pozn";
    p.Vyber.Add(&a, false);
    p.Vyber.Add(&b, false);
    FakeClock().Advance(20);
    const int predtim = okno.PocetObnoveniInfa;
    for (int i = 0; i < 20; ++i) okno.ObnovStatus(i == 19 ? &p : nullptr);
    FakeClock().Advance(20);
    EXPECT_EQ(okno.PocetObnoveniInfa, predtim + 1);  // one refresh, for the project named last
    EXPECT_EQ(okno.eInfo1->text(), QString::fromUtf8("Délka 2 m"));
    EXPECT_TRUE(okno.eKat->text().startsWith("(2) "));
    EXPECT_EQ(okno.eKomentar->text(), "pozn");
    EXPECT_EQ(okno.eKratke1->text(), QString::fromUtf8("Plocha označených:"));
    EXPECT_TRUE(okno.eKratke2->text().startsWith("2"));
    EXPECT_TRUE(okno.eKratke2->text().endsWith(QString::fromUtf8("50 m²")));
    p.Vyber.Clear();

    // the comment part takes 3/8 of a wide middle area and hides in a narrow one
    okno.setWindowState(Qt::WindowNoState);
    okno.show();
    okno.resize(1400, 600);
    QApplication::processEvents();
    ASSERT_GT(okno.pStred->width(), 200);
    EXPECT_TRUE(okno.pKomentar->isVisible());
    EXPECT_EQ(okno.pKomentar->width(), okno.pStred->contentsRect().width() * 3 / 8);
    okno.pStred->resize(150, okno.pStred->height());
    EXPECT_FALSE(okno.pKomentar->isVisible());
    // the info panel follows its menu item
    okno.InfoOPrvku->trigger();
    EXPECT_FALSE(okno.pStred->isVisible());
    okno.InfoOPrvku->trigger();
    EXPECT_TRUE(okno.pStred->isVisible());
    okno.hide();
}

TEST_F(MainFormTest, DirectionDialAndFloatingPanels) {
    TMainForm okno;
    std::vector<std::pair<int, int>> prikazy;
    okno.PosliPrikaz = [&](int32_t kod, int32_t parametr) { prikazy.emplace_back(kod, parametr); };
    okno.PrvniZobrazeni();
    okno.PripravPanely();  // again, as after a change of screen density
    ASSERT_EQ(okno.TlacitkaSmeru.size(), 24u);
    EXPECT_EQ(okno.pCislovaniRostlinPanel->findChildren<QToolButton*>().size(), 24 + 1);  // and its close button
    EXPECT_EQ(okno.TlacitkaSmeru[7]->property("Tag").toInt(), 105);
    EXPECT_EQ(okno.TlacitkaSmeru[7]->toolTip(), QString::fromUtf8("Nastavit úhel vynášecí čáry 105°."));
    // button 0 lies right of the dial, button 6 (90°) above it
    const QRect kruh = okno.pCislovaniRostlinSmerVyneseni->geometry();
    EXPECT_GT(okno.TlacitkaSmeru[0]->geometry().left(), kruh.right());
    EXPECT_LT(okno.TlacitkaSmeru[6]->geometry().bottom(), kruh.top());
    okno.CislovaniRostlinSmerVyneseniClick(okno.TlacitkaSmeru[7]);
    EXPECT_EQ(prikazy, (std::vector<std::pair<int, int>>{{1181, 105}}));
    EXPECT_EQ(okno.TlacitkaSmeru[7]->text(), "X");
    okno.CislovaniRostlinSmerVyneseniClick(okno.TlacitkaSmeru[3]);
    EXPECT_TRUE(okno.TlacitkaSmeru[7]->text().isEmpty());

    okno.setWindowState(Qt::WindowNoState);
    okno.show();
    okno.resize(900, 700);
    QApplication::processEvents();
    TPlovouciPanel* panel = okno.pCislovaniRostlinPanel;
    EXPECT_EQ(panel->Tag, 0);
    okno.UkazPlovouciPanel(panel, true);
    EXPECT_EQ(panel->Tag, 1);
    EXPECT_TRUE(okno.rect().contains(panel->geometry()));
    panel->move(-50, 680);  // dragged partly out
    okno.resize(901, 700);
    QApplication::processEvents();
    EXPECT_EQ(panel->pos(), QPoint(0, 700 - panel->height()));
    okno.UkazPlovouciPanel(panel, false);
    EXPECT_FALSE(panel->isVisible());
    // the GPS panel is only kept inside when it is shown again
    okno.UkazPlovouciPanel(okno.pGpsPanel, true);
    okno.UkazPlovouciPanel(okno.pGpsPanel, false);
    okno.pGpsPanel->move(2000, 10);
    okno.resize(902, 700);
    QApplication::processEvents();
    EXPECT_EQ(okno.pGpsPanel->pos(), QPoint(2000, 10));
    okno.UkazPlovouciPanel(okno.pGpsPanel, true);
    EXPECT_EQ(okno.pGpsPanel->pos(), QPoint(902 - okno.pGpsPanel->width(), 10));
    okno.hide();
}

TEST_F(MainFormTest, TilingTheViewWindows) {
    TMainForm okno;
    okno.show();
    okno.resize(900, 700);
    for (int i = 0; i < 3; ++i) okno.Plocha()->addSubWindow(new QWidget)->show();
    QApplication::processEvents();
    const QRect r = okno.Plocha()->viewport()->rect();
    okno.Dlazdice(true);
    const auto okna = okno.Plocha()->subWindowList();
    EXPECT_EQ(okna[1]->geometry(), QRect(0, r.height() / 3, r.width(), r.height() * 2 / 3 - r.height() / 3));
    okno.Dlazdice(false);
    EXPECT_EQ(okna[2]->geometry().left(), r.width() * 2 / 3);
    EXPECT_EQ(okna[2]->geometry().height(), r.height());
    okno.hide();
}

}  // namespace
