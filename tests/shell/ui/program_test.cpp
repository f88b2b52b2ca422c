// The program's start as main() runs it: without a plant databank the
// closing notice is shown, the error goes through the boundary and the
// program ends (exit code 1) before its main window shows; with the bank the
// main window "Florvane" comes up with one new project in a maximised plan
// window, every service between the layers installed (the plant elements
// see the databank), and closing it ends the run with 0, after writing the window
// placement and the user data; with the start probe the run ends by itself
// once the plan window has painted its drawing. During the run Qt's own
// texts are Czech (Slovak with the Slovak report language).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include "elements/plants/plant_services.h"
#include "platform/installed_services.h"
#include "platform/settings_store.h"
#include "shell/folders.h"
#include "shell/ui/main_form.h"
#include "shell/ui/program.h"
#include "shell/ui/qt_translations.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/program_settings_guard.h"
#include "started_program_fixture.h"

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
