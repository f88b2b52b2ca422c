// The mixture generator repeats the same sequence in every run; palettes are
// built in runs of the given proportions; swatch pictures take only the
// opaque entries.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "canvas/mixture_swatches.h"

TEST(MixtureSwatches, MixtureGeneratorAndPalettes) {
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
