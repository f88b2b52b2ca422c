// Text layouts and gradients: moving a layout with rotation turns the point
// about the centre first (angle 0: a plain move); the box of a text is drawn
// on the target's canvas and leaves the brush clear, the pen solid and the
// opacity 1; the colour ramp interpolates with halves rounded to even and
// clamps at its ends; an empty ramp is an error.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <numbers>
#include <stdexcept>

#include "canvas/drawing_target.h"
#include "support/recording_canvas.h"

namespace {
class tLayoutSRozmery : public tUniCanvasTextLayout {
public:
    using tUniCanvasTextLayout::tUniCanvasTextLayout;
    tUniCanvasTextMetrics Metrics() override {
        tUniCanvasTextMetrics m;
        m.Ready = fReady;
        m.Left = 1, m.Top = 5, m.Width = 3, m.Height = 2;
        return m;
    }
    bool fReady = true;
};
}  // namespace

TEST(TextLayouts, MoveWithRotation) {
    tUniCanvasTextLayout l(nullptr, 0, 0, 1, 1, 0);
    l.MoveToWithRotation(5, 5, 7, 5);
    EXPECT_EQ(l.X1, 7);
    EXPECT_EQ(l.Y1, 5);
    l.UhelRad = std::numbers::pi / 2;
    l.MoveToWithRotation(5, 5, 7, 5);
    EXPECT_NEAR(l.X1, 5, 1e-12);
    EXPECT_NEAR(l.Y1, 7, 1e-12);
}

TEST(TextLayouts, BoxOfAText) {
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    tLayoutSRozmery l(&k, 0, 0, 0, 0, 0.3);
    l.Zobraz(0x00FF00, false, 0x0000FF, false, 0.5f);
    ASSERT_EQ(cv.fCalls.size(), 1);
    EXPECT_EQ(cv.fCalls[0], "Polygon 1,5 4,5 4,3 1,3 pen ffff0000 w1 s5 brush 00ff00 clear");
    EXPECT_EQ(cv.Brush.GetStyle(), tUniBrush::bsClear);
    EXPECT_EQ(cv.XXPen.GetStyle(), tRPen::psSolid);
    EXPECT_FLOAT_EQ(cv.Opacity(), 1);
    l.fReady = false;
    l.Zobraz(0, true, 0, true, 1);
    EXPECT_EQ(cv.fCalls.size(), 1);  // metrics not ready: nothing
    k.UniCanvas = nullptr;
}

TEST(Gradients, ColourRamp) {
    tGradient g;
    EXPECT_THROW(g.DejBarvu(0.5f), std::out_of_range);
    g.push_back({0, 0x000000});
    g.push_back({1, 0xFFFFFF});
    const struct {
        float p;
        TColor c;
    } cases[] = {{0.5f, 0x808080}, {-1, 0x000000}, {2, 0xFFFFFF}, {1, 0xFFFFFF}, {0, 0x000000}};
    for (const auto& c : cases) EXPECT_EQ(g.DejBarvu(c.p), c.c) << c.p;
    EXPECT_EQ(tGradient::PrechodBarev(0x0000FF, 0xFF0000, 1), 0x0000FF);
    EXPECT_EQ(tGradient::PrechodBarev(0x0000FF, 0xFF0000, 0), 0xFF0000);
    EXPECT_EQ(g.DejPoradi(0.5f), 1);
    EXPECT_EQ(g.DejPoradi(1), 1);
    g.insert(g.begin() + 1, {0.5f, 0x0000FF});
    g.insert(g.begin() + 2, {0.5f, 0x00FF00});  // two stops at one place: the later one
    EXPECT_EQ(g.DejBarvu(0.5f), 0x0000FF);
}

TEST(Gradients, TargetBuildsCanvasGradients) {
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    tGradient g;
    g.push_back({0, 0x0000FF});
    g.push_back({1, 0x00FF00});
    k.PripravKresleniGradientu(g);
    ASSERT_TRUE(k.GradientStops);
    ASSERT_EQ(k.GradientStops->Stops().size(), 2u);
    EXPECT_EQ(k.GradientStops->Stops()[0].ColorBgra, 0xFFFF0000u);
    EXPECT_EQ(k.GradientBrush, nullptr);  // the recording canvas makes no brushes
    k.GradientStops.reset();
    k.UniCanvas = nullptr;
}
