// A map server that accepts and never answers, met from the real main
// window: "Připojit" in the underlay dialog waits for it up to the program's
// half-minute time-outs, so the wait shows a window with "Přerušit", which
// ends it at once, without an error message and with the dialog as it was.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/fault_http_server.h"
#include "support/progress_window_steps.h"
#include "support/wms_program_downloads.h"
#include "wms_dialog_steps.h"

namespace {

class WmsSilentServerMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (!fServer.Runs()) GTEST_SKIP() << "python3 is needed for the loopback server";
        fWms = std::make_unique<tWmsStahovaniProgramuVTestu>(fDir.filePath(QStringLiteral("Http-c")));
        FakeUser().Reset();
    }
    void TearDown() override {
        fWms.reset();
        tBeziciHlavniOknoTest::TearDown();
    }

    tFaultHttpServer fServer;
    QTemporaryDir fDir;
    std::unique_ptr<tWmsStahovaniProgramuVTestu> fWms;
    QObject fCasovace;
};

TEST_F(WmsSilentServerMainWindowTest, TheWaitForASilentServerIsStoppedByItsWindowsButton) {
    bool okno = false, dialog = false;
    qint64 ms = -1;
    int info = -1;
    tKlikNaPrerusit prerusit;
    PriPridaniPodkladuWms(
        fCasovace,
        [&](ToPripojeneWmsForm& d) {
            d.eWmsServer->setText(fServer.Url(QStringLiteral("/silent")));
            prerusit.Spust(
                [](THlaseniOPrubehuForm& f) { UlozSnimek(f, QStringLiteral("wms_silent_server_wait.png")); });
            QElapsedTimer t;
            t.start();
            d.aPripojit->trigger();
            ms = t.elapsed();
            info = d.eServerInfo->topLevelItemCount();
            EXPECT_EQ(d.eVrstvy2->topLevelItemCount(), 0);
            EXPECT_TRUE(d.isVisible());
            d.reject();
        },
        {}, okno, dialog);
    A("aPripojenePodkladyWms")->trigger();
    Obnov();
    ASSERT_TRUE(okno && dialog);
    EXPECT_TRUE(prerusit.Videno);
    // the window shows after 0.4 s and the stop ends the transfer at once
    // (the server's time-out is half a minute)
    EXPECT_GE(ms, 300);
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(info, 0);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(P().PripojeneWms.Count(), 0);
}

}  // namespace
