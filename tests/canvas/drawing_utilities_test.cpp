// Drawing utility routines: the check mask of interruptible loops; a drawing
// job yields to the event loop once its slice is spent, and an interrupting
// key or mouse press (not a bare modifier, not a release) that reaches the
// watched view makes the check answer true without consuming the input; the
// mixture generator repeats the same sequence in every run; palettes are
// built in runs of the given proportions; rotated shapes, frame bands and
// arrow heads reach the canvas as the callers expect; curves are split in
// order and the parabola through three points is always 15 pieces.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/drawing_utilities.h"
#include "support/recording_canvas.h"

TEST(DrawingUtilities, InterruptCheckMask) {
    const struct {
        int32_t n, mask;
    } cases[] = {{0, 7}, {1151, 7}, {1152, 15}, {10000, 127}, {1000000, 8191}, {-5, 7}};
    for (const auto& c : cases) EXPECT_EQ(InterruptCheckMask(c.n), c.mask) << c.n;
}

TEST(DrawingUtilities, JobYieldsAfterItsSliceAndStopsOnInput) {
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

TEST(DrawingUtilities, ALoopStopsAtTheCheckAfterAPressReachesTheView) {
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

TEST(DrawingUtilities, MixtureGeneratorAndPalettes) {
    ResetMixtureRandom();
    EXPECT_EQ(NextMixtureRandom(), 0);
    EXPECT_EQ(NextMixtureRandom(), 2056);
    EXPECT_EQ(NextMixtureRandom(), 56429);

    const TAlphaColor A = 0xFF102030u, B = 0xFF405060u, C = 0xFF708090u;
    BuildMixturePalette({A, B}, {1, 3});
    EXPECT_EQ(std::count(MixturePalette.begin(), MixturePalette.begin() + 64, A), 64);
    EXPECT_EQ(std::count(MixturePalette.begin() + 64, MixturePalette.end(), B), 192);
    BuildMixturePalette({A, B}, {0, 0});
    EXPECT_EQ(std::count(MixturePalette.begin(), MixturePalette.end(), A), 256);
    BuildMixturePalette({A}, {1, 1});
    EXPECT_EQ(MixturePalette[127], A);
    EXPECT_EQ(MixturePalette[128], 0xFFFFFFFFu);
    BuildMixturePalette({A, B, C}, {1, 1, 1});
    EXPECT_EQ(std::count(MixturePalette.begin(), MixturePalette.end(), A), 85);
    EXPECT_EQ(std::count(MixturePalette.begin(), MixturePalette.end(), B), 86);
    EXPECT_EQ(std::count(MixturePalette.begin(), MixturePalette.end(), C), 85);

    ResetMixtureRandom();
    MixtureBuffer.clear();
    BuildMixturePalette({A, B}, {1, 1});
    FillMixtureBuffer(5);
    EXPECT_GE(MixtureBuffer.size(), 6u);
    // 3 random numbers: 0, 2056 (0x0808), 56429 (0xDC6D) -> entries of their low and high bytes.
    EXPECT_EQ(MixtureBuffer[0], A);
    EXPECT_EQ(MixtureBuffer[1], A);
    EXPECT_EQ(MixtureBuffer[2], A);
    EXPECT_EQ(MixtureBuffer[4], A);  // 0x6D < 128
    EXPECT_EQ(MixtureBuffer[5], B);  // 0xDC >= 128

    BuildFourColourMixture(A, B, C, 0xFF000000u, 0);
    EXPECT_EQ(MixturePalette[0], A);
    EXPECT_EQ(MixturePalette[255], 0xFF000000u);
    std::array<TAlphaColor, 4> barvy;
    std::array<uint8_t, 4> podily;
    MixtureColourShares(4, 15, 15, 15, 0, barvy, podily);
    EXPECT_EQ(*std::max_element(podily.begin(), podily.end()), 100);

    QImage img(4, 3, QImage::Format_RGB888);
    img.fill(Qt::black);
    BuildMixturePalette({0xFFFF0000u, 0x00FFFFFFu}, {1, 1});  // red, and a transparent entry
    FillBitmapFromMixture(img);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_TRUE(img.pixel(x, y) == qRgb(255, 0, 0) || img.pixel(x, y) == qRgb(0, 0, 0));
}

TEST(DrawingUtilities, RotatedShapesAndArrows) {
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    DrawRotatedRectangle(k, 0, 0, 0, 0, 2, 1, 0);
    DrawRotatedLine(k, 0, 0, 1, 0, 2, 0, std::numbers::pi);
    DrawArrowHead(k, 0, 0, 1, 0, 90, 2, true);  // wings as long as the line
    DrawArrowHead(k, 3, 3, 3, 3, 90, 2, false);  // zero length: no head
    FillBoxBands(k, 0, 0, 4, 2, 1, 1, 1, 0, 0);  // left, right, top
    EXPECT_EQ(cv.fCalls.mid(0, 4), QStringList({"PolyLine 0,0 2,0 2,1 0,1 0,0", "Line -1,0 -2,0", "Line 0,0 1,0",
                                                "PolyLine 0.292893,0.707107 1,0 0.292893,-0.707107"}));
    ASSERT_EQ(cv.fCalls.size(), 7);
    EXPECT_TRUE(cv.fCalls[6].startsWith("Polygon -1,1 5,1 4,0 0,0 ")) << cv.fCalls[6].toStdString();

    std::vector<tVectorD2> body;
    int32_t n = 0;
    RotatedRectPolygon(0, 0, 2, 1, 0, true, body, n);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(body.front(), body.back());
    std::array<tVectorD2, 4> rohy;
    RotatedBoxCorners(0, 0, 0, 0, 2, 1, 0, rohy);
    EXPECT_EQ(rohy[2], (tVectorD2{2, -1}));
    k.UniCanvas = nullptr;
}

namespace {
QStringList gKusy;
void Zapis(tPlatno*, void*, int poradi, double x1, double y1, double x2, double y2) {
    gKusy << QStringLiteral("%1: %2,%3 %4,%5")
                 .arg(poradi)
                 .arg(tRecordingCanvas::N(x1), tRecordingCanvas::N(y1), tRecordingCanvas::N(x2), tRecordingCanvas::N(y2));
}
}  // namespace

TEST(DrawingUtilities, Curves) {
    gKusy.clear();
    FlattenQuadraticBezier(nullptr, nullptr, 3, 0, 0, 1, 5, 2, 0, 0, Zapis);  // tolerance 0: the chord
    FlattenQuadraticBezier(nullptr, nullptr, 4, 1, 1, 5, 5, 1, 1, 0.1, Zapis);  // P0 = P2: the chord
    EXPECT_EQ(gKusy, QStringList({"3: 0,0 2,0", "4: 1,1 1,1"}));
    gKusy.clear();
    FlattenQuadraticBezier(nullptr, nullptr, 0, 0, 0, 1, 1, 2, 0, 0.3, Zapis);
    EXPECT_EQ(gKusy, QStringList({"0: 0,0 1,0.5", "0: 1,0.5 2,0"}));

    gKusy.clear();
    DrawCurveThroughThreePoints(nullptr, 0, 0, 1, 1, 2, 0, Zapis);
    ASSERT_EQ(gKusy.size(), 15);
    EXPECT_EQ(gKusy.last(), "15: " + gKusy.last().mid(4, gKusy.last().indexOf(' ', 4) - 4) + " 2,0");
    EXPECT_TRUE(gKusy[6].endsWith(" 0.933333,0.995556")) << gKusy[6].toStdString();
    DrawCurveThroughThreePoints(nullptr, 0, 0, 1, 1, 2, 0, nullptr);  // nothing without a callback
}
