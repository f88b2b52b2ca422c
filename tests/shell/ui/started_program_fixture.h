#pragma once
// What the tests of the started program (RunFlorvane, as main() runs it)
// start from: a base folder with its "bin", "Data" and "Textury" folders,
// this version's news seen, the diagnostics offer answered for good and the
// welcome screen turned off; and a run that hands the main window to a step
// once its first showing has ended, then closes it, failing (and ending the
// run) when the start or the run after the step does not get there in time.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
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
    /// A start that has not got there within kCasStartuMs (or a run that
    /// has not ended as long after the step) fails the test with the step
    /// of the start it stopped in, and the run is ended (its dialogs
    /// rejected, its windows closed), so a start that waits for ever
    /// reports itself instead of holding the whole run.
    int SpustSKrokem(std::function<void(TMainForm&)> aKrok, const QStringList& aParametry = {}) {
        QElapsedTimer od;
        od.start();
        bool hotovo = false, vKroku = false, prosroceno = false;
        QTimer cekej;  // goes with this call, also when the run ends without the step
        cekej.setInterval(1);
        QObject::connect(&cekej, &QTimer::timeout, [&] {
            if (vKroku) return;  // the step's own dialogs turn the loop too
            TMainForm* okno = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<TMainForm*>(w)) okno = m;
            if (!hotovo && okno && okno->PlneInicializovano()) {
                hotovo = vKroku = true;
                aKrok(*okno);
                vKroku = false;
                if (okno->isVisible()) okno->close();
                od.restart();  // the run's end has its own time
                return;
            }
            if (od.elapsed() < kCasStartuMs) return;
            if (!prosroceno) {
                prosroceno = true;
                ADD_FAILURE() << (hotovo ? "the run did not end after its step: " : "the start did not finish: ")
                              << KrokStartu(okno).toStdString() << " after " << od.elapsed() << " ms";
            }
            if (QWidget* d = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
                else d->close();
            }
            if (okno && okno->isVisible()) okno->close();
            QCoreApplication::exit(1);
        });
        cekej.start();
        return RunFlorvane(fBase + "bin", aParametry);
    }

    /// How long a start may take in a slow run of the whole suite.
    static constexpr qint64 kCasStartuMs = 60000;

    /// Where the start stands, for the message of one that took too long.
    static QString KrokStartu(TMainForm* aOkno) {
        const QWidget* modalni = QApplication::activeModalWidget();
        const QString dialog = modalni ? QStringLiteral(", modal dialog %1 \"%2\" up")
                                             .arg(QString::fromLatin1(modalni->metaObject()->className()),
                                                  modalni->windowTitle())
                                       : QString();
        if (!aOkno) return QStringLiteral("before the main window was made") + dialog;
        if (!aOkno->isVisible() && !aOkno->PlneInicializovano())
            return QStringLiteral("main window made, not shown yet") + dialog;
        if (!aOkno->PlneInicializovano()) return QStringLiteral("main window shown, its first showing not ended") + dialog;
        return QStringLiteral("main window started, %1 project(s) open").arg(aOkno->Projekty().size()) + dialog;
    }

    // a run sets them from its configuration (the monitor's width, which the plan's zoom follows)
    tZachovaneNastaveniProgramu fNastaveni;
    QTemporaryDir fDir;
    QString fBase;
};
