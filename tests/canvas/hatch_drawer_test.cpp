// The buffered hatch drawer: points are turned by the hatch angle (not at
// angle 0), dashes go out in batches of at most 399 (798 points) and dots of
// at most 398 through one canvas call each, the rest on VykresliBuffery; the
// dash pattern is scaled. A few delivered patterns drawn through scan-line
// hatching and the painter canvas match their reference picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/hatch_drawer.h"
#include "canvas/hatch_patterns.h"
#include "canvas/scanline_hatching.h"
#include "support/hatch_fill.h"
#include "support/recording_canvas.h"
#include "support/reference_image.h"
#include "support/test_environment.h"

namespace {

/// Records the size of every batch.
class tBatchCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    std::vector<uint32_t> fUsecky, fBody;
    std::vector<tVectorD2> fPrvniBody;
    void PolyPolyLine(const tVectorD2* Body, const uint32_t* Pocty, uint32_t PocetSegmentu) override {
        for (uint32_t i = 0; i < PocetSegmentu; ++i) EXPECT_EQ(Pocty[i], 2u);
        fUsecky.push_back(PocetSegmentu);
        if (fPrvniBody.empty()) fPrvniBody.assign(Body, Body + 2);
    }
    void PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) override {
        fBody.push_back(PocetBodu);
        if (fPrvniBody.empty()) fPrvniBody.assign(Body, Body + 1);
    }
};

}  // namespace

TEST(HatchDrawer, BatchesAndRotation) {
    tPlatno k;
    auto cv = std::make_unique<tBatchCanvas>(&k);
    tBatchCanvas* c = cv.get();
    k.NastavUniCanvas(std::move(cv));
    tDataSrafovaniObj d(&k);
    for (int i = 0; i < 399; ++i) d.PridejBodDoBufferu(i, 0);
    EXPECT_EQ(c->fBody, (std::vector<uint32_t>{398}));  // the 399th dot flushed the first 398
    for (int i = 0; i < 400; ++i) d.PridejUseckuDoBufferu(i, 0, i + 0.5, 0);
    EXPECT_EQ(c->fUsecky, (std::vector<uint32_t>{399}));
    d.VykresliBuffery();
    EXPECT_EQ(c->fUsecky, (std::vector<uint32_t>{399, 1}));
    EXPECT_EQ(c->fBody, (std::vector<uint32_t>{398, 1}));
    d.VykresliBuffery();  // empty buffers draw nothing
    EXPECT_EQ(c->fUsecky.size(), 2u);

    c->fPrvniBody.clear();
    d.SetUhelStupne(90);
    d.PridejUseckuDoBufferu(1, 0, 2, 0);
    d.VykresliBuffery();
    ASSERT_EQ(c->fPrvniBody.size(), 2u);
    EXPECT_NEAR(c->fPrvniBody[0].X, 0, 1e-12);
    EXPECT_NEAR(c->fPrvniBody[0].Y, 1, 1e-12);
    EXPECT_NEAR(c->fPrvniBody[1].Y, 2, 1e-12);

    d.fSi = 7;  // the same angle again keeps the stored sine
    d.SetUhelStupne(90);
    EXPECT_EQ(d.fSi, 7);
    d.SetUhel(0);
    EXPECT_FALSE(d.fUhelJeZadany);
    double x = 3, y = 4;
    d.Otoc(x, y);
    EXPECT_EQ(x, 3);

    d.NastavCarky({0.5, -0.25, 0}, 2);
    EXPECT_EQ(d.fCarky, (tSrafovaniCarky{1, -0.5, 0}));
    EXPECT_DOUBLE_EQ(d.fDelkaCarek, 1.5);
    d.NastavCarky({0.5, -0.25}, 10, 2);
    EXPECT_DOUBLE_EQ(d.fDelkaCarek, 20);
}

TEST(HatchDrawer, DeliveredPatternsPicture) {
    tSrafovaniSeznam s;
    NactiStandardniSrafy(s, BuildBasePath("Textury/"));
    const char* vzory[] = {"CIHLY-BEHOUNY", "SESTIUHELNIKY", "DLAZBA-RYBINA", "VLNKY-OBLOUKY",
                           "KAMEN-LOMOVY",  "ZAKLAD-BODY",   "TRAVA-HUSTA",   "TASKY-BOBROVKY"};
    QImage img(600, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    tPlatno k;
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = 150;  // 150 pixels a metre, y up from the bottom-left corner
    k.fKY = -150;
    k.UniCanvas->BeginDraw();
    k.UniCanvas->XXPen.SetColor(0x000000);
    k.UniCanvas->XXPen.SetWidth(1);
    for (int i = 0; i < 8; ++i) {
        const double x = (i % 4) * 1.0 + 0.05, y = (i / 4) * 1.0 + 0.05;
        const tSrafovaniKompletni* p = s.NajdiPodleJmena(vzory[i]);
        ASSERT_NE(p, nullptr) << vzory[i];
        HatchFill(k, *p, {{x, y}, {x + 0.9, y}, {x + 0.9, y + 0.9}, {x + 0.1, y + 0.8}}, 1);
    }
    k.UniCanvas->EndDraw();
    EXPECT_TRUE(MatchesReference(img, "canvas/delivered_hatches.png", 64));
}
