// Rotated shapes, frame bands and arrow heads reach the canvas as the
// callers expect; curves are split in order and the parabola through three
// points is always 15 pieces.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/shape_drawing.h"
#include "support/recording_canvas.h"

TEST(ShapeDrawing, RotatedShapesAndArrows) {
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

TEST(ShapeDrawing, Curves) {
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
