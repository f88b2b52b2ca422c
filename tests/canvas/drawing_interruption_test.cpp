// The check of interruptible loops: its mask; a drawing job yields to the
// event loop once its slice is spent, and an interrupting key or mouse press
// (not a bare modifier, not a release) that reaches the watched view makes
// the check answer true without consuming the input.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/drawing_interruption.h"
#include "support/recording_canvas.h"

TEST(DrawingInterruption, InterruptCheckMask) {
    const struct {
        int32_t n, mask;
    } cases[] = {{0, 7}, {1151, 7}, {1152, 15}, {10000, 127}, {1000000, 8191}, {-5, 7}};
    for (const auto& c : cases) EXPECT_EQ(InterruptCheckMask(c.n), c.mask) << c.n;
}

TEST(DrawingInterruption, JobYieldsAfterItsSliceAndStopsOnInput) {
    tPreruseniKresleni job;
    int64_t now = 0;
    int odevzdano = 0;
    job.Hodiny = [&] { return now; };
    job.Odevzdej = [&] { ++odevzdano; };
    QObject view;
    job.Sleduj(&view);
    job.ZacniUlohu();
    bool prerusil = false;
    now = 9;
    EXPECT_FALSE(UserInterruptPending(&job, prerusil));
    EXPECT_EQ(odevzdano, 0);
    now = 10;
    EXPECT_FALSE(UserInterruptPending(&job, prerusil));
    EXPECT_EQ(odevzdano, 1);  // the slice was spent
    EXPECT_FALSE(prerusil);

    const struct {
        const char* name;
        std::function<QEvent*()> event;
        bool preruseni;
    } cases[] = {
        {"Shift alone", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier); }, false},
        {"Ctrl alone", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); }, false},
        {"Esc", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }, true},
        {"a letter", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
        {"key release", [] { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
        {"left press", [] {
             return new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
         }, true},
        {"left release", [] {
             return new QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
         }, false},
        {"mouse move", [] {
             return new QMouseEvent(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                                    Qt::NoModifier);
         }, false},
        {"wheel", [] {
             return new QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                                    Qt::NoModifier, Qt::NoScrollPhase, false);
         }, true},
    };
    for (const auto& c : cases) {
        job.ZacniUlohu();
        prerusil = false;
        std::unique_ptr<QEvent> e(c.event());
        QCoreApplication::sendEvent(&view, e.get());
        EXPECT_EQ(UserInterruptPending(&job, prerusil), c.preruseni) << c.name;
        EXPECT_EQ(prerusil, c.preruseni) << c.name;
    }
    EXPECT_FALSE(UserInterruptPending(nullptr, prerusil = false));
}

TEST(DrawingInterruption, ALoopStopsAtTheCheckAfterAPressReachesTheView) {
    // The real path: the press is queued for the view, the job hands control
    // to the event loop at a check point, the view receives the press, and
    // the loop stops at that check point (every slice is spent at once here).
    tPreruseniKresleni job;
    job.DelkaDavkyMs = 0;
    QObject view;
    job.Sleduj(&view);
    job.ZacniUlohu();
    QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    const int32_t n = 100000, mask = InterruptCheckMask(n);
    bool prerusil = false;
    int32_t i = 0;
    for (; i < n; ++i)
        if ((i & mask) == 0 && UserInterruptPending(&job, prerusil)) break;
    EXPECT_TRUE(prerusil);
    EXPECT_EQ(i, 0);  // the first check yields, the press is delivered, and the loop stops there
    EXPECT_GE(job.PocetOdevzdani(), 1);
}
