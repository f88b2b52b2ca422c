// Pixel runs: the grey weights 77/150/29 on bytes 0..2, alpha carried to the
// destinations that have it, scaled bytes kept to 8 bits, the luminance path
// in 16-bit arithmetic; and the 32-bit colour conversions.
#include <gtest/gtest.h>

#include "core/pixel_conversions.h"

TEST(PixelConversions, GreyRuns) {
    const uint8_t rgba[] = {255, 0, 0, 10, 0, 255, 0, 20, 0, 0, 255, 30, 255, 255, 255, 40};
    uint8_t ga[8];
    PixelsToGreyAlpha(rgba, 4, ga);
    EXPECT_EQ(std::vector<uint8_t>(ga, ga + 8), (std::vector<uint8_t>{76, 10, 149, 20, 28, 30, 255, 40}));
    uint8_t g[4];
    PixelsToGrey(rgba, 4, g);
    EXPECT_EQ(std::vector<uint8_t>(g, g + 4), (std::vector<uint8_t>{76, 149, 28, 255}));
    const uint8_t rgb[] = {255, 0, 0, 255, 255, 255};
    Rgb24ToGrey(rgb, 2, g);
    EXPECT_EQ(g[0], 76);
    EXPECT_EQ(g[1], 255);
}

TEST(PixelConversions, ScaleOffset) {
    const uint8_t src[] = {100, 200, 255, 77, 0, 1, 2, 88};
    uint8_t d32[8];
    ScaleOffsetPixels32(src, 2, 10, 128, d32);  // half, plus 10
    EXPECT_EQ(std::vector<uint8_t>(d32, d32 + 8), (std::vector<uint8_t>{60, 110, 137, 77, 10, 10, 11, 88}));
    uint8_t d24[6];
    ScaleOffsetPixels32To24(src, 2, 0, 512, d24);  // double, wraps to 8 bits
    EXPECT_EQ(std::vector<uint8_t>(d24, d24 + 6), (std::vector<uint8_t>{200, 144, 254, 0, 2, 4}));
    uint8_t d3[3];
    ScaleOffsetPixels24(src, 1, 1, 256, d3);
    EXPECT_EQ(std::vector<uint8_t>(d3, d3 + 3), (std::vector<uint8_t>{101, 201, 0}));
}

TEST(PixelConversions, LuminanceWithIdentityAndWrap) {
    const uint8_t rgba[] = {255, 255, 255, 9, 200, 100, 50, 7};
    uint8_t la[4];
    RgbaToLuminanceAlpha(rgba, 2, 0, 256, la);
    EXPECT_EQ(la[0], 255);
    EXPECT_EQ(la[1], 9);
    EXPECT_EQ(la[2], (200 * 77 + 100 * 150 + 50 * 29) >> 8);
    EXPECT_EQ(la[3], 7);
    // Factor 512 doubles the bytes to 510; 510 * 256 wraps in 16 bits.
    uint8_t l[1];
    RgbaToLuminance(rgba, 1, 0, 512, l);
    const uint16_t s = 510;
    EXPECT_EQ(l[0], uint8_t(uint16_t(uint16_t(s * 77) + uint16_t(s * 150) + uint16_t(s * 29)) >> 8));
    const uint8_t rgb[] = {10, 20, 30};
    RgbToLuminance(rgb, 1, 5, 256, l);
    EXPECT_EQ(l[0], (15 * 77 + 25 * 150 + 35 * 29) >> 8);
}

TEST(PixelConversions, Colours) {
    EXPECT_EQ(ColorToGray(0x80FF0000u), 0x804C4C4Cu);
    EXPECT_EQ(ExchangeRedBlue(0x11223344u), 0x11443322u);
    EXPECT_EQ(ScaleColorPercent(0xFFC86432u, 50), 0x00643219u);
    EXPECT_EQ(ScaleColorPercent(0xFFC86432u, 100), 0xFFC86432u);
    EXPECT_EQ(ScaleColorPercent(0xFFC86432u, -1), 0xFFC86432u);
    EXPECT_EQ(MapLuminanceToGradient(0x000000u, 0x102030u, 0xF0E0D0u), 0x102030u);
    EXPECT_EQ(MapLuminanceToGradient(0xFFFFFFu, 0x102030u, 0xF0E0D0u), 0xF0E0D0u);
    // Luminance of mid grey 128: 12800 of 25500; each channel rounded to nearest.
    EXPECT_EQ(MapLuminanceToGradient(0x808080u, 0x000000u, 0x0000FFu), 0x000080u);
    EXPECT_EQ(MapLuminanceToGradient(0xFF808080u, 0x0000FFu, 0x000000u), 0x00007Fu);
}
