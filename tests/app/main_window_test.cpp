// The program's frame: the main window carries the caption "Florvane", opens
// under the platform services of the program, and closing it ends the event
// loop cleanly (exit code 0); tQtServices installs every Qt implementation
// for its lifetime and then puts back what was installed before.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/qt/qt_services.h"
#include "platform/user_interaction.h"
#include "shell/ui/main_form.h"
#include "support/fake_clipboard.h"
#include "support/fake_user_interaction.h"

TEST(MainWindow, OpensAndClosesCleanly) {
    int exitCode = -1;
    bool wasVisible = false;
    {
        tQtServices services;
        EXPECT_NE(dynamic_cast<tQtUserInteraction*>(&UserInteraction()), nullptr);
        EXPECT_NE(dynamic_cast<tQtShellOpen*>(&ShellOpener()), nullptr);
        EXPECT_NE(dynamic_cast<tQtMainThreadDispatcher*>(&MainThreadDispatcher()), nullptr);
        EXPECT_NE(dynamic_cast<tQtClock*>(&Clock()), nullptr);
        EXPECT_NE(dynamic_cast<tQtSettingsStore*>(&SettingsStore()), nullptr);
        EXPECT_NE(dynamic_cast<tQtClipboard*>(&Clipboard()), nullptr);
        TMainForm window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Florvane"));
        window.show();
        QTimer::singleShot(0, &window, [&] {
            wasVisible = window.isVisible();
            window.close();
        });
        exitCode = QApplication::exec();  // the last window closing ends the loop
    }
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(&UserInteraction(), static_cast<tUserInteraction*>(&FakeUser()));
    EXPECT_EQ(&Clipboard(), static_cast<tClipboard*>(&FakeClipboard()));
}
