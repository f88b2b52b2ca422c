// Text layouts and gradients: moving a layout with rotation turns the point
// about the centre first (angle 0: a plain move); the box of a text is drawn
// on the target's canvas and leaves the brush clear, the pen solid and the
// opacity it had before; every canvas that lays texts out gives metrics that are plan
// positions (the anchor plus the text's place in its box, before the turn),
// wherever the anchor is and however the text is turned; the colour ramp
// interpolates with halves rounded to even and clamps at its ends; an empty
// ramp is an error.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QImage>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "canvas/drawing_target.h"
#include "canvas/extent_canvas.h"
#include "canvas/painter_canvas.h"
#include "dxf/dxf_canvas.h"
#include "dxf/dxf_document.h"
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

TEST(TextLayouts, TheBoxGivesBackTheOpacitySetBeforeIt) {
    // a label inside a half-opaque group: what the group draws after it stays half-opaque
    QImage obraz(20, 20, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    tPlatno k;
    k.PripravProPainter(&obraz, obraz.rect(), true, false);  // a pixel a metre, y up from the bottom
    tLayoutSRozmery l(&k, 0, 0, 0, 0, 0);
    tUniCanvas& cv = *k.UniCanvas;
    cv.BeginDraw();
    cv.SetOpacity(0.4f);
    l.Zobraz(0x00FF00, true, 0x0000FF, true, 0.8f);
    EXPECT_FLOAT_EQ(cv.Opacity(), 0.4f);
    cv.Brush.SetColor(0x0000FF);
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    cv.FillRectangle(12, 12, 18, 18);
    cv.EndDraw();
    k.UvolniUniCanvas();
    const QColor c = obraz.pixelColor(15, 5);  // plan (15, 15): y grows up
    EXPECT_NEAR(c.alphaF(), 0.4, 0.02);
}

namespace {

/// Every back-end that lays texts out, each on a target of 200 pixels per
/// metre, and the DXF canvas also on a target whose y grows up as the plan's
/// does (1000 units per metre), as the DXF export sets its target up.
struct tCanvasySTexty {
    QImage img{8, 8, QImage::Format_ARGB32_Premultiplied};
    tPlatno malir, zaznam, dxf, dxfExport;
    tPlatnoRozsahu rozvrzeny{false}, odhadnuty{true};
    tRecordingCanvas zaznamCv{&zaznam};
    tDxf dokument;
    tDxfCanvas dxfCv{&dokument, &dxf}, dxfExportCv{&dokument, &dxfExport};
    tCanvasySTexty() {
        malir.PripravProPainter(&img, img.rect(), true, false);
        zaznam.UniCanvas = &zaznamCv;
        zaznamCv.fPevnePismo = true;
        dxf.UniCanvas = &dxfCv;
        dxfExport.UniCanvas = &dxfExportCv;
        for (tPlatno* k : {&malir, &zaznam, &dxf}) {
            k->fKX = 200;
            k->fKY = -200;
        }
        dxfExport.fKX = dxfExport.fKY = 1000;
    }
    struct tCanvas {
        const char* Nazev;
        tUniCanvas* Cv;
    };
    std::vector<tCanvas> Vsechny() {
        return {{"painter", malir.UniCanvas},
                {"extent", &rozvrzeny.Canvas},
                {"extent, estimating", &odhadnuty.Canvas},
                {"recording", &zaznamCv},
                {"DXF", &dxfCv},
                {"DXF, y up", &dxfExportCv}};
    }
};

}  // namespace

TEST(TextLayouts, MetricsArePlanPositionsOnEveryCanvas) {
    tCanvasySTexty c;
    constexpr double kSirka = 6, kVyska = 3;
    const double tolX = 2.0 / 200;  // two pixels: the engine's glyph edges
    struct tUmisteni {
        double x, y, uhel;
    };
    const tUmisteni umisteni[] = {{0, 0, 0}, {1234.5, -678.25, 0}, {-52000.75, 31000.5, 0.7}, {0, 0, -2.4}};
    std::map<std::pair<int, int>, std::pair<double, double>> malirove;  // the painter's offsets by alignment
    for (const tCanvasySTexty::tCanvas& cv : c.Vsechny()) {
        for (int h = 0; h <= 2; ++h)
            for (int v = 0; v <= 2; ++v) {
                SCOPED_TRACE(std::string(cv.Nazev) + ", alignment " + std::to_string(h) + "," + std::to_string(v));
                double vlevo0 = 0, nahore0 = 0;
                for (size_t i = 0; i < std::size(umisteni); ++i) {
                    const tUmisteni& u = umisteni[i];
                    tUniTextLayoutParams p = TextLayoutAt(u.x, u.y, 0.5, u.uhel, h, v, QStringLiteral("Arial"),
                                                          QStringLiteral("Acer campestre"));
                    p.BoxWidth = kSirka;
                    p.BoxHeight = kVyska;
                    std::unique_ptr<tUniCanvasTextLayout> l = cv.Cv->CreateTextLayout(p);
                    ASSERT_TRUE(l);
                    const tUniCanvasTextMetrics m = l->Metrics();
                    ASSERT_TRUE(m.Ready);
                    ASSERT_GT(m.Width, 0);
                    ASSERT_GT(m.Height, 0);
                    // the text's place in its box, from the anchor: x right, y up
                    const double vlevo = m.Left - u.x, nahore = m.Top - u.y;
                    const double volnoX = kSirka - m.Width, volnoY = kVyska - m.Height;
                    EXPECT_NEAR(vlevo, h == 0 ? 0 : (h == 1 ? volnoX / 2 : volnoX), tolX) << u.x;
                    EXPECT_NEAR(nahore, v == 0 ? 0 : -(v == 1 ? volnoY : volnoY / 2), 1e-5) << u.x;
                    // the same wherever the anchor is and however the text is turned
                    if (i == 0) {
                        vlevo0 = vlevo, nahore0 = nahore;
                    } else {
                        EXPECT_NEAR(vlevo, vlevo0, 1e-6) << u.x;
                        EXPECT_NEAR(nahore, nahore0, 1e-6) << u.x;
                    }
                }
                // the back-ends that lay texts out with the painter's engine place them as it does
                const std::pair<double, double> o{vlevo0, nahore0};
                const std::pair<int, int> zarovnani{h, v};
                if (cv.Cv == c.malir.UniCanvas) {
                    malirove[zarovnani] = o;
                } else if (cv.Cv == &c.rozvrzeny.Canvas || cv.Cv == &c.dxfCv) {
                    EXPECT_NEAR(o.first, malirove[zarovnani].first, 1e-9);
                    EXPECT_NEAR(o.second, malirove[zarovnani].second, 1e-9);
                }
            }
    }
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
