// The camera window on a synthetic camera: the live preview, the resolution
// lines, the photo taken on OK, the device and resolution remembered in the
// settings; and without any camera, a window that says so and takes nothing.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "plantsurvey/camera_capture.h"
#include "plantsurvey/ui/camera_window.h"
#include "platform/settings_store.h"
#include "support/dialog_test_steps.h"
#include "support/event_pump.h"
#include "support/synthetic_camera.h"

namespace {

const QString kKlic = QStringLiteral("SOFTWARE\\QUV\\Camera");

struct CameraWindow : ::testing::Test {
    tSyntetickeKamery kamery = tSyntetickeKamery::Webkamera();
    void SetUp() override {
        InstalujZdrojKamer(&kamery);
        SettingsStore().DeleteKey(kKlic);
    }
    void TearDown() override {
        InstalujZdrojKamer(nullptr);
        SettingsStore().DeleteKey(kKlic);
    }
};

TEST_F(CameraWindow, ThePreviewRunsAndOkTakesTheLastFrameAtTheChosenResolution) {
    {
        TFotoaparatForm w(nullptr, kKlic);
        w.show();
        ASSERT_EQ(w.eZarizeni->count(), 1);
        EXPECT_EQ(w.eZarizeni->currentText(), QString::fromUtf8("Testovací kamera"));
        ASSERT_EQ(w.eRozliseni->count(), 3);
        EXPECT_EQ(w.eRozliseni->itemText(0), QStringLiteral("(4CC: YUYV)  640 x 480   (fps: 30)   YUV 4:2:2 "));
        EXPECT_FALSE(w.lBezKamery->isVisible());
        ASSERT_TRUE(ProcessEventsUntil([&] { return !w.MinulySnimek().isNull(); }, 5000));
        EXPECT_TRUE(w.btnOk->isEnabled());
        w.btnNastaveni->click();
        EXPECT_TRUE(w.pNastaveni->isVisible());
        w.eRozliseni->setCurrentIndex(1);
        ASSERT_TRUE(ProcessEventsUntil([&] { return w.MinulySnimek().size() == QSize(320, 240); }, 5000));
        UlozSnimek(w, QStringLiteral("camera_window.png"));
        w.btnOk->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(w.PorizenaFotografie.size(), QSize(320, 240));
    }
    EXPECT_EQ(SettingsStore().ReadString(kKlic, QStringLiteral("Device")).value_or(QString()),
              QStringLiteral("/dev/video0"));
    EXPECT_TRUE(SettingsStore().ReadString(kKlic, QStringLiteral("Resolution")).value_or(QString()).contains("320 x 240"));
    // the next time the remembered resolution is chosen again
    TFotoaparatForm w2(nullptr, kKlic);
    EXPECT_EQ(w2.eRozliseni->currentIndex(), 1);
    // Esc hides the settings first, then cancels; the settings are written also then
    w2.show();
    w2.btnNastaveni->click();
    QTest::keyClick(&w2, Qt::Key_Escape);
    EXPECT_FALSE(w2.pNastaveni->isVisible());
    EXPECT_TRUE(w2.isVisible());
    QTest::keyClick(&w2, Qt::Key_Escape);
    EXPECT_EQ(w2.result(), QDialog::Rejected);
    EXPECT_TRUE(w2.PorizenaFotografie.isNull());
}

TEST_F(CameraWindow, WithoutACameraTheWindowSaysSoAndOkDoesNothing) {
    kamery.fZarizeni.clear();
    TFotoaparatForm w(nullptr, kKlic);
    w.show();
    EXPECT_EQ(w.eZarizeni->count(), 0);
    EXPECT_TRUE(w.lBezKamery->isVisible());
    EXPECT_FALSE(w.btnOk->isEnabled());
    w.aOk->trigger();
    EXPECT_TRUE(w.isVisible());
    UlozSnimek(w, QStringLiteral("camera_window_no_device.png"));
    w.reject();
    EXPECT_EQ(SettingsStore().ReadString(kKlic, QStringLiteral("Device")).value_or(QStringLiteral("x")), QString());
}

}  // namespace
