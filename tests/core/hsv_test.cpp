// HSV conversions and blending: the integer conversions give the exact
// values of their integer rules (wrapping hue, sector boundaries) and come
// back to the same colour closely; the float form is exact at the sector
// corners; the bitmap shift keeps greys grey, mirrors the hue of blue-green-
// red pixels and leaves byte 3 alone; the buffer keeps bottom-up rows;
// interpolation rounds half to even; premultiplication is exact.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/hsv.h"

namespace {

// Checks the colour code against values worked out by hand and against round trips. The integer
// form counts a full hue turn as 65536 steps and S and V as 0 to 255, while the float form runs
// from 0 to 1. Single colours, whole bitmaps and the tHsvImage buffer are each shifted and
// compared with known pixels. The buffer tests follow its order of use: size it or fill it from an
// image, transform it in place, then convert it back. The last tests cover ARGB interpolation and
// the premultiplication table.
int MaxChannelDifference(TColor a, TColor b) {
    return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                     std::abs(BlueOf(a) - BlueOf(b))});
}

}  // namespace

TEST(Hsv, IntegerConversionExamples) {
    struct tCase {
        TColor colour;
        int h, s, v;
    };
    // One blue step below pure red gives a hue of -65536 / (6 · 255) = -42.8, cut to -42 and
    // wrapped to 65536 - 42 = 65494. Greys and black have no hue, so H and S are both 0.
    const tCase cases[] = {
        {RGBColor(255, 0, 0), 0, 255, 255},     {RGBColor(0, 255, 0), 21845, 255, 255},
        {RGBColor(0, 0, 255), 43690, 255, 255}, {RGBColor(255, 0, 1), 65494, 255, 255},
        {RGBColor(77, 77, 77), 0, 0, 77},       {RGBColor(0, 0, 0), 0, 0, 0},
    };
    for (const tCase& c : cases) {
        const tHsvPixelInt hsv = RgbToHsvInt(c.colour);
        EXPECT_EQ(hsv.H, c.h) << std::hex << c.colour;
        EXPECT_EQ(hsv.S, c.s) << std::hex << c.colour;
        EXPECT_EQ(hsv.V, c.v) << std::hex << c.colour;
    }
    EXPECT_EQ(HsvIntToRgb({0, 0, 77}), RGBColor(77, 77, 77));
    EXPECT_EQ(HsvIntToRgb({21845, 255, 255}), RGBColor(0, 255, 0));  // sector 1: 21845·6 < 131072
    // 43690 · 6 = 262140 lies just below 4 · 65536 = 262144, so this blue is reached at the very
    // end of sector 3, and the channel falling there must already have come down to 0.
    EXPECT_EQ(HsvIntToRgb({43690, 255, 255}), RGBColor(0, 0, 255));
    EXPECT_EQ(HsvIntToRgb({0, 255, 255}), RGBColor(255, 0, 0));
}

TEST(Hsv, IntegerRoundTripStaysClose) {
    int worst = 0;
    // 15, 17 and 5 all divide 255, so each channel meets both 0 and 255 and the sector boundaries
    // and greys are included.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                const TColor c = RGBColor(r, g, b);
                const TColor back = HsvIntToRgb(RgbToHsvInt(c));
                // The result must leave the top byte clear, since colours are compared as whole
                // integers elsewhere.
                EXPECT_EQ(uint32_t(back) >> 24, 0u);
                worst = std::max(worst, MaxChannelDifference(c, back));
            }
    // H, S and V are cut to integers on the way, so a channel may come back a few steps off; 3 is
    // the limit for the whole grid.
    EXPECT_LE(worst, 3);
}

TEST(Hsv, FloatRoundTripIsExactOnEveryPaletteLevel) {
    // Steps of 51 give the six levels 0, 51, 102, 153, 204 and 255, hence 216 colours, and here no
    // deviation at all is allowed.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51) {
                const TColor c = RGBColor(r, g, b);
                EXPECT_EQ(HsvPixelFloatToRgb(RgbToHsvPixelFloat(c)), c) << r << "," << g << "," << b;
            }
    for (TColor c : {RGBColor(12, 200, 99), RGBColor(250, 3, 128), RGBColor(1, 2, 3)})
        EXPECT_EQ(HsvPixelFloatToRgb(RgbToHsvPixelFloat(c)), c);
    const tHsvPixelFloat red = RgbToHsvPixelFloat(RGBColor(255, 0, 0));
    EXPECT_TRUE(red.IsEqual(tHsvPixelFloat::Create(0, 1, 1)));
    // The raw hue is -1 / 255 / 6 = -0.00065, and adding a full turn gives about 0.99935.
    const tHsvPixelFloat magentaish = RgbToHsvPixelFloat(RGBColor(255, 0, 1));
    EXPECT_GT(magentaish.H, 0.99f);  // a negative hue turns to just below 1
}

TEST(Hsv, FloatHueOutsideTheTurnCountsAsZeroAndChannelsAreLimited) {
    const TColor atZero = HsvPixelFloatToRgb(tHsvPixelFloat::Create(0, 0.5f, 0.8f));
    // The valid range is half open: a hue of exactly 1 already counts as outside. Values outside
    // are replaced by 0 and not wrapped, so -0.25 does not become 0.75.
    EXPECT_EQ(HsvPixelFloatToRgb(tHsvPixelFloat::Create(1, 0.5f, 0.8f)), atZero);
    EXPECT_EQ(HsvPixelFloatToRgb(tHsvPixelFloat::Create(-0.25f, 0.5f, 0.8f)), atZero);
    EXPECT_EQ(HsvPixelFloatToRgb(tHsvPixelFloat::Create(1.5f, 0.5f, 0.8f)), atZero);
    // Value 2 with saturation -1 puts every channel at 2 or more before limiting, so all three end
    // at 255.
    EXPECT_EQ(HsvPixelFloatToRgb(tHsvPixelFloat::Create(0.3f, -1, 2)), RGBColor(255, 255, 255));
    EXPECT_EQ(HsvPixelFloatToRgb(tHsvPixelFloat::Create(0, 0, 0.5f)), RGBColor(128, 128, 128));  // 127.5
}

TEST(Hsv, AdjustColor) {
    // Hue is given in degrees: blue at 240 plus 120 makes 360, which wraps to 0, red.
    EXPECT_EQ(AdjustColorHsv(RGBColor(0, 0, 255), 120, 0, 0), RGBColor(255, 0, 0));
    // A grey has hue 0, so adding 10 % saturation tints it red: the top channel stays 128 and the
    // others become 128 · 0.9 = 115.2, rounded to 115. The bitmap shift treats greys differently
    // and leaves them alone.
    EXPECT_EQ(AdjustColorHsv(RGBColor(128, 128, 128), 0, 10, 0), RGBColor(128, 115, 115));
    // Value moves in percent of the full range: 20 % of 255 is 51, and 100 + 51 = 151.
    EXPECT_EQ(AdjustColorHsv(RGBColor(100, 100, 100), 0, 0, 20), RGBColor(151, 151, 151));
    EXPECT_EQ(AdjustColorHsv(RGBColor(100, 100, 100), 0, 0, -100), RGBColor(0, 0, 0));
    // With all three shifts zero the input comes back whole, its top byte 7F included.
    EXPECT_EQ(AdjustColorHsv(0x7F123456, 0, 0, 0), 0x7F123456);  // nothing to do: unchanged
}

TEST(Hsv, AdjustBitmapKeepsGreysMirrorsHueAndKeepsByte3) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(128, 128, 128, 10));
    image.setPixel(1, 0, qRgba(0, 0, 255, 200));  // blue; stored bytes FF 00 00 C8
    image.setPixel(2, 0, qRgba(255, 0, 0, 255));
    image.setPixel(0, 1, qRgba(0, 255, 0, 0));
    image.setPixel(1, 1, qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(200, 100, 50, 60));
    QImage grey = image;
    // A saturation shift that would tint a single TColor grey must not colour a grey pixel of a
    // bitmap.
    AdjustBitmapHsv(grey, 0, 10, 0);
    EXPECT_EQ(grey.pixel(0, 0), qRgba(128, 128, 128, 10));

    QImage shifted = image;
    // Byte 0 is treated as red, so the blue pixel starts at hue 0 and +120 moves it to green, the
    // middle byte. AdjustColorHsv turns the same blue to red, because there the hue is not
    // mirrored.
    AdjustBitmapHsv(shifted, 120, 0, 0);
    EXPECT_EQ(shifted.pixel(1, 0), qRgba(0, 255, 0, 200));  // a blue pixel turns green
    EXPECT_EQ(qAlpha(shifted.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(shifted.pixel(2, 1)), 60);

    QImage backwards = image, forwards = image;
    // -90 and 270 degrees are the same turn modulo 360, so both images must match in every pixel.
    AdjustBitmapHsv(backwards, -90, 0, 0);
    AdjustBitmapHsv(forwards, 270, 0, 0);
    EXPECT_EQ(backwards, forwards);

    QImage untouched = image;
    AdjustBitmapHsv(untouched, 0, 0, 0);
    EXPECT_EQ(untouched, image);
}

TEST(Hsv, AdjustBitmapReadsOnly24And32BitBitmaps) {
    QImage rgb(2, 1, QImage::Format_RGB888);  // stored red first: hue turns as for a TColor
    rgb.setPixel(0, 0, qRgb(0, 0, 255));
    rgb.setPixel(1, 0, qRgb(50, 50, 50));
    // In RGB888 byte 0 really is red, so blue goes from 240 to 360 degrees and becomes red, unlike
    // in the 32-bit bitmap.
    AdjustBitmapHsv(rgb, 120, 0, 0);
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(rgb.pixel(1, 0), qRgb(50, 50, 50));

    // The bytes of an indexed image are numbers into its colour table, so shifting them as
    // channels would be meaningless; the image must come back unchanged even with all three shifts
    // set.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 255)});
    indexed.fill(0);
    const QImage before = indexed;
    AdjustBitmapHsv(indexed, 120, 50, 50);
    EXPECT_EQ(indexed, before);
}

TEST(HsvImage, RowsAreStoredBottomUpAndConvertBack) {
    QImage image(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) image.setPixel(x, y, qRgb(51 * x, 51 * y, 255));
    tHsvImage hsv;
    hsv.ConvertFromRgb(image);
    ASSERT_EQ(hsv.Width(), 2);
    ASSERT_EQ(hsv.Height(), 3);
    // Row 0 lies two rows of two pixels after row 2 in memory, so stepping to the next row means
    // going back by the width.
    EXPECT_EQ(hsv.GetScanLine(0), hsv.GetScanLine(2) + 2 * 2);
    EXPECT_EQ(hsv.GetScanLine(-1), nullptr);
    EXPECT_EQ(hsv.GetScanLine(3), nullptr);
    // Bytes in stored order: blue 255 in byte 0 takes the role of red.
    EXPECT_EQ(hsv.GetScanLine(0)[0].V, 255);
    // Hue 0 also shows that row 0 is the top image row: the bottom row starts with stored bytes
    // 255, 102, 0, whose hue would be about 4369.
    EXPECT_EQ(hsv.GetScanLine(0)[0].H, 0);

    QImage back(1, 1, QImage::Format_ARGB32);
    back.fill(qRgba(1, 2, 3, 77));
    // The target is resized from 1×1 to 2×3 to match the buffer, and only the pixel at (0, 0)
    // existed before.
    hsv.ConvertToRgb(back);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 77);  // the overlap keeps its byte 3
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            // pixel() gives 0xAARRGGBB: its low byte is stored byte 0.
            const TColor stored = TColor(image.pixel(x, y) & 0xFFFFFF);
            // Byte 3 is masked off on both sides, since the buffer holds only H, S and V and
            // cannot restore it.
            EXPECT_EQ(TColor(back.pixel(x, y) & 0xFFFFFF), HsvIntToRgb(RgbToHsvInt(stored)));
        }

    QImage null;
    // A null target stays null and is not given the buffer's size.
    hsv.ConvertToRgb(null);
    EXPECT_TRUE(null.isNull());
}

TEST(HsvImage, AllocateKeepsAndZeroesTheSameSize) {
    tHsvImage hsv;
    hsv.Alocate(4, 2);
    hsv.GetScanLine(1)[3] = {1000, 20, 30};
    const tHsvPixelInt* first = hsv.GetScanLine(0);
    // Asking for the same size again keeps the memory at the same address but clears it, so old
    // pixels never show through.
    hsv.Alocate(4, 2);
    EXPECT_EQ(hsv.GetScanLine(0), first);
    EXPECT_EQ(hsv.GetScanLine(1)[3].H, 0);
    EXPECT_EQ(hsv.GetScanLine(1)[3].V, 0);
    hsv.Alocate(4, 5);
    EXPECT_EQ(hsv.Height(), 5);
    EXPECT_NE(hsv.GetScanLine(4), nullptr);
    hsv.Clear();
    EXPECT_EQ(hsv.Width(), 0);
    EXPECT_EQ(hsv.GetScanLine(0), nullptr);
    hsv.ApplyTransform(100, 10, 10);  // empty: nothing
    // A negative dimension leaves the buffer empty with width 0.
    hsv.Alocate(-3, 2);
    EXPECT_EQ(hsv.Width(), 0);
}

TEST(HsvImage, TransformWrapsHueScalesSaturationAndClampsValue) {
    tHsvImage hsv;
    hsv.Alocate(3, 1);
    tHsvPixelInt* row = hsv.GetScanLine(0);
    row[0] = {65000, 0, 250};
    row[1] = {100, 200, 10};
    row[2] = {0, 100, 128};
    // The hue shift is in 1/65536 of a turn: 65000 + 1000 = 66000 wraps to 464. Saturation is
    // multiplied by (255 + 100) / 255, which keeps 0 at 0, while value is simply added to.
    hsv.ApplyTransform(1000, 100, 10);
    EXPECT_EQ(row[0].H, (65000 + 1000) % 65536);
    EXPECT_EQ(row[0].S, 0);    // greys stay grey
    EXPECT_EQ(row[0].V, 255);  // clamped
    EXPECT_EQ(row[1].S, 255);  // 200 · 355 / 255 = 278 clamped
    EXPECT_EQ(row[2].S, 139);  // 100 · 355 / 255 = 139.2
    // This works on the results of the first call through the same row pointer. -255 makes the
    // saturation factor 0, and row[1].V goes from 20 to -180, limited to 0.
    hsv.ApplyTransform(0, -255, -200);
    EXPECT_EQ(row[2].S, 0);
    EXPECT_EQ(row[1].V, 0);
}

TEST(Blending, InterpolateRoundsHalfToEven) {
    // Each colour channel is 127.5 halfway, and the even neighbour is 128, hex 80; alpha is FF at
    // both ends and stays.
    EXPECT_EQ(InterpolateArgb(0xFF000000u, 0xFFFFFFFFu, 0.5f), 0xFF808080u);
    EXPECT_EQ(InterpolateArgb(0x12345678u, 0x9ABCDEF0u, 0.0f), 0x12345678u);
    EXPECT_EQ(InterpolateArgb(0x12345678u, 0x9ABCDEF0u, 1.0f), 0x9ABCDEF0u);
    EXPECT_EQ(InterpolateArgb(0x00000001u, 0x00000000u, 0.5f), 0x00000000u);  // 0.5 rounds to 0
    // The factor is far outside 0 to 1, yet equal zero channels must still give 0.
    EXPECT_EQ(InterpolateArgb(0x00000000u, 0x00000000u, 1e30f), 0x00000000u);
}

TEST(Blending, PremultiplyAlpha) {
    uint8_t pixels[] = {200, 100, 50, 0, 200, 100, 50, 255, 255, 128, 1, 128};
    // The count is in pixels of four bytes with alpha last, not in bytes. In the third pixel 128 ·
    // 128 / 255 = 64.25 gives 64 and 1 · 128 / 255 = 0.502 gives 1.
    PremultiplyAlpha(pixels, 3);
    const uint8_t expected[] = {0, 0, 0, 0, 200, 100, 50, 255, 128, 64, 1, 128};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pixels[i], expected[i]) << i;
    // The product divided by 255 can never end in exactly one half, because 255 is odd, so the
    // choice of tie rule does not affect any entry.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(PremultiplyTable[a][c], int(std::nearbyint(a * c / 255.0))) << a << "," << c;
}
