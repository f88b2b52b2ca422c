#pragma once
// What the tests of the started program (RunFlorvane, as main() runs it)
// start from: a base folder with its "bin", "Data" and "Textury" folders,
// this version's news seen, the diagnostics offer answered for good and the
// welcome screen turned off; and a run that hands the main window to a step
// once its first showing has ended, then closes it.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "shell/folders.h"
#include "shell/ui/main_form.h"
#include "shell/ui/program.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/program_settings_guard.h"

class tSpustenyProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fBase = fDir.path() + "/inst/";
        for (const char* d : {"bin", "Data", "Textury"}) QDir().mkpath(fBase + d);
        // the user has seen this version's news and turned the welcome screen off
        ASSERT_TRUE(WriteFileBytes(fBase + "Data/QUV.VER", "628\n"));
        // and has answered the diagnostics offer for good (2999-12-31)
        ASSERT_TRUE(WriteFileBytes(fBase + "Data/Diagnostika.dat", QByteArray::fromHex("b70b0c001f00")));
        SettingsStore().WriteBool("SOFTWARE\\QUV\\WelcomeScreen", "Enabled", false);
    }
    void TearDown() override { Slozky() = {}; }

    /// A one-plant databank in the data folder.
    void Banka() {
        ASSERT_TRUE(WriteFileBytes(fBase + "Data/Dreviny.dat", TestBankBytes({TestPlant(1, 1, "Tilia cordata")})));
    }
    /// Runs the program; once its main window has ended the first showing
    /// (checked turn by turn of the event loop), aKrok gets it, and then the
    /// window is closed (aKrok may have closed it itself). The exit code.
    int SpustSKrokem(std::function<void(TMainForm&)> aKrok, const QStringList& aParametry = {}) {
        std::function<void()> cekej = [&] {
            TMainForm* okno = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<TMainForm*>(w)) okno = m;
            if (!okno || !okno->PlneInicializovano()) {
                QTimer::singleShot(1, cekej);
                return;
            }
            aKrok(*okno);
            if (okno->isVisible()) okno->close();
        };
        QTimer::singleShot(0, cekej);
        return RunFlorvane(fBase + "bin", aParametry);
    }

    // a run sets them from its configuration (the monitor's width, which the plan's zoom follows)
    tZachovaneNastaveniProgramu fNastaveni;
    QTemporaryDir fDir;
    QString fBase;
};
