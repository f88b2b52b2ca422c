// Growth curves: ages derived from the age of full size, the relative size
// at an age (with and without the project's drawing settings), sizes scaled
// by a surveyed size within their clamps, the inverse on the height.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "plantdb/growth_curves.h"

namespace {
tDrevina Tree(int vek, int vyska = 2000, int sirka = 1000) {
    tDrevina d;
    NewDrevina(d, 0, 0);
    d.Cha.Vek = static_cast<int16_t>(vek);
    d.Cha.Vyska = static_cast<int16_t>(vyska);
    d.Cha.Sirka = static_cast<int16_t>(sirka);
    return d;
}
}  // namespace

TEST(GrowthCurves, AgesFromTheAgeOfFullSize) {
    struct Case {
        int vek;
        tGrowthAges ages;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {30, {2, 4, 6, 8, 10, 14, 18, 22, 26, 30}},
        {40, {5, 10, 15, 20, 25, 28, 31, 34, 37, 40}},
        {100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (const Case& c : cases) {
        tGrowthAges a;
        DrevinaGrowthCurveAges(Tree(c.vek), a);
        EXPECT_EQ(a, c.ages) << c.vek;
    }
}

TEST(GrowthCurves, StandardCurveIsTheSineCurve) {
    const tRust r = StandardGrowthCurve();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(r[k - 1], std::clamp(int(std::nearbyint(102 * std::sin(k / 9.0 * 0.6 * M_PI))), 0, 100)) << k;
}

TEST(GrowthCurves, RelativeSizeAtAge) {
    const tDrevina d = Tree(40);
    EXPECT_EQ(DrevinaGrowthAtAge(d, 0, true, nullptr), 0);
    EXPECT_EQ(DrevinaGrowthAtAge(d, -3, true, nullptr), 0);
    EXPECT_EQ(DrevinaGrowthAtAge(d, 5, true, nullptr), 210);
    EXPECT_EQ(DrevinaGrowthAtAge(d, 12, true, nullptr), 410 + 190 * 2 / 5);
    EXPECT_EQ(DrevinaGrowthAtAge(d, 40, true, nullptr), 1000);
    EXPECT_EQ(DrevinaGrowthAtAge(d, 400, true, nullptr), 1000);
    tGrowthSettings fixed{false, 0, 70};
    EXPECT_EQ(DrevinaGrowthAtAge(d, 3, false, &fixed), 700);
    tDrevina shrub = d;
    shrub.Cha.Vzrust = 1;
    EXPECT_EQ(DrevinaGrowthAtAge(shrub, 3, false, &fixed), 1000);
    tGrowthSettings shifted{true, 35, 100};
    EXPECT_EQ(DrevinaGrowthAtAge(d, 5, false, &shifted), 1000);
}

TEST(GrowthCurves, SurveyedSizeScalesWithinClamps) {
    const tDrevina d = Tree(40, 2000, 1000);
    float h = 0, w = 0;
    DrevinaSizeAtAge(d, 40, 0, 0, 0, 100, nullptr, h, w);
    EXPECT_FLOAT_EQ(h, 20.0f);
    EXPECT_FLOAT_EQ(w, 10.0f);
    DrevinaSizeAtAge(d, 40, 4000, 5000, 0, 100, nullptr, h, w);  // twice / five times the curve
    EXPECT_NEAR(h, 30.0f, 1e-3);
    EXPECT_NEAR(w, 25.0f, 1e-3);
    DrevinaSizeAtAge(d, 40, 0, 0, 1000, 100, nullptr, h, w);
    EXPECT_FLOAT_EQ(h, 10.0f);
    EXPECT_FLOAT_EQ(w, 5.0f);
}

TEST(GrowthCurves, AgeForSizeAndFullSize) {
    const tDrevina d = Tree(40, 2000);
    EXPECT_EQ(DrevinaAgeForSize(d, 0), 0);
    EXPECT_EQ(DrevinaAgeForSize(d, 5000), 40);
    EXPECT_EQ(DrevinaAgeForSize(d, 420), 5);  // 21 % of 2000 cm
    EXPECT_EQ(DrevinaAgeOfFullSize(&d), 31);  // first 100 at the seventh age
    EXPECT_EQ(DrevinaAgeOfFullSize(nullptr), 0);
}

TEST(GrowthCurves, SizeFactorIgnoresBit15) {
    EXPECT_FLOAT_EQ(DrevinaSizeFactor(0x8000 + 100, 300), DrevinaSizeFactor(0, 300));
    EXPECT_FLOAT_EQ(DrevinaSizeFactor(0, 300), 0.06f);
}

TEST(GrowthCurves, ChartDrawsCurveAndAxes) {
    QImage img(120, 80, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        tGrowthAges a;
        DrevinaGrowthCurveAges(Tree(40), a);
        DrawGrowthCurveChart(StandardGrowthCurve(), p, QRect(10, 5, 100, 60), 4, 0, 255, a);
    }
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) ++dark;
    EXPECT_GT(dark, 100);
}

TEST(GrowthCurves, CurveOfEachGrowthRate) {
    // A pioneer birch, an average lime, a slow oak and a dwarf spruce: each
    // curve starts low, never falls and reaches 100 at the age of full size.
    struct Case {
        tGrowthRate rate;
        int vek, vyska;
        tRust curve;
    };
    const Case cases[] = {
        {tGrowthRate::Fast, 40, 2000, {23, 45, 68, 84, 92, 96, 98, 99, 100, 100}},
        {tGrowthRate::Medium, 80, 2000, {11, 22, 33, 42, 51, 68, 81, 91, 98, 100}},
        {tGrowthRate::Slow, 150, 3000, {8, 17, 25, 33, 42, 58, 72, 84, 94, 100}},
        {tGrowthRate::VerySlow, 30, 100, {7, 15, 22, 29, 36, 50, 64, 77, 89, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(GrowthCurveForRate(c.rate, c.vek, c.vyska), c.curve) << int(c.rate);
}

TEST(GrowthCurves, RateCurvesOrderTheSizeOfYoungPlants) {
    // At every age the faster plant is at least as close to its final size,
    // and a plant that must grow quickly to reach its height in time is not
    // held back by the yearly increment of its rate.
    for (const int vek : {8, 25, 60, 200}) {
        const tRust f = GrowthCurveForRate(tGrowthRate::Fast, vek, 1500);
        const tRust m = GrowthCurveForRate(tGrowthRate::Medium, vek, 1500);
        const tRust s = GrowthCurveForRate(tGrowthRate::Slow, vek, 1500);
        const tRust v = GrowthCurveForRate(tGrowthRate::VerySlow, vek, 1500);
        for (int i = 0; i < 10; ++i) {
            EXPECT_GE(f[i], m[i]) << vek << " " << i;
            EXPECT_GE(m[i], s[i]) << vek << " " << i;
            EXPECT_GE(s[i], v[i]) << vek << " " << i;
            if (i > 0) { EXPECT_GE(v[i], v[i - 1]); }
        }
        EXPECT_EQ(v[9], 100);
    }
    const tRust tall = GrowthCurveForRate(tGrowthRate::VerySlow, 10, 3000);
    EXPECT_EQ(tall, (tRust{10, 20, 30, 40, 50, 60, 70, 80, 90, 100})) << "the increment cap gives way to the height";
    EXPECT_EQ(GrowthCurveForRate(tGrowthRate::Slow, 0, 0)[0], 100) << "no age of full size: full size at once";
}
