// Track bars: a hidden slider turns the first press into HiddenSliderPressed
// without moving; showing it sets the position; the sync helpers hold the
// busy flag while they change the other control and put it back; a bad
// text moves nothing; the factor helpers work through the bar's own range.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "core/ui/track_bar.h"

TEST(TrackBar, HiddenSliderReportsThePress) {
    tTrackBar bar;
    bar.setRange(0, 100);
    bar.setValue(10);
    bar.resize(200, 30);
    bar.show();
    QSignalSpy pressed(&bar, &tTrackBar::HiddenSliderPressed);
    HideTrackBarSlider(&bar);
    EXPECT_FALSE(bar.SliderVisible());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(190, 15));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(bar.value(), 10);
    bar.grab();  // paints without the slider

    ShowTrackBarSlider(&bar, 40);
    EXPECT_TRUE(bar.SliderVisible());
    EXPECT_EQ(bar.value(), 40);
    HideTrackBarSlider(nullptr);
    ShowTrackBarSlider(nullptr, 1);
}

TEST(TrackBar, SyncHoldsTheBusyFlag) {
    tTrackBar bar;
    bar.setRange(0, 100);
    QLineEdit edit;
    bool busy = false;
    bool busyWhileChanging = false;
    QObject::connect(&bar, &QSlider::valueChanged, [&] { busyWhileChanging = busy; });
    edit.setText(QStringLiteral("2*10.6"));
    SyncTrackBarFromEdit(busy, &bar, &edit);
    EXPECT_EQ(bar.value(), 21);
    EXPECT_TRUE(busyWhileChanging);
    EXPECT_FALSE(busy);

    edit.setText(QStringLiteral("2*"));
    SyncTrackBarFromEdit(busy, &bar, &edit);
    EXPECT_EQ(bar.value(), 21);
    EXPECT_FALSE(busy);

    edit.setText(QStringLiteral("1e12"));
    SyncTrackBarFromEdit(busy, &bar, &edit);
    EXPECT_EQ(bar.value(), 100);

    bar.setValue(33);
    SyncEditFromTrackBar(busy, &edit, &bar);
    EXPECT_EQ(edit.text(), QStringLiteral("33"));
    EXPECT_FALSE(busy);
}

TEST(TrackBar, Factors) {
    tTrackBar bar;
    bar.setRange(0, 80);
    FactorToTrackBar(&bar, 1, 70, 2);
    EXPECT_EQ(bar.value(), 70);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(&bar, 70, 2), 1);
    bar.setValue(80);
    EXPECT_DOUBLE_EQ(TrackBarToFactor(&bar, 70, 2), 2);
    FactorToTrackBar(&bar, -1, 70, 2);  // no position for it
    EXPECT_EQ(bar.value(), 80);
    bar.setValue(0);
    EXPECT_DOUBLE_EQ(TrackBarToSymmetricFactor(&bar, 4), 0.25);
    EXPECT_EQ(TrackBarToFactor(nullptr, 70, 2), 1);
    EXPECT_EQ(TrackBarToSymmetricFactor(nullptr, 2), 1);
}
