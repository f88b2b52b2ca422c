// Pixel helpers and the 32-bit raster: box shrinking counts only pixels with
// alpha >= 128 in 32-bit bitmaps and keeps sizes of tiny bitmaps; gradients
// blend with rounding halves to even and leave alpha; colour mixing clamps
// the percentage. The raster keeps its bottom row first, refuses access
// outside, flattens with integer blending and loads pictures upside down.
#include <gtest/gtest.h>

#include <QPainter>

#include "canvas/bitmap_pixels.h"
#include "canvas/tarvel_bitmap.h"

// The left half holds grey 200 at alpha 0, so colour leaking from uncounted pixels would show in
// the averages. At factor 0.5 each result pixel covers a 2x2 block of the source.
TEST(DownscaleBitmap, TransparentPixelsDoNotCount) {
    QImage img(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.setPixel(x, y, x < 2 ? qRgba(200, 200, 200, 0) : qRgba(10 * x, 20 * y, 30, 255));
    img.setPixel(3, 3, qRgba(0, 0, 0, 127));  // not counted either
    DownscaleBitmap(&img, 0.5);
    ASSERT_EQ(img.size(), QSize(2, 2));
    // A block without a single counted pixel becomes 0 in all four channels, alpha included.
    EXPECT_EQ(img.pixel(0, 0), 0u);
    EXPECT_EQ(img.pixel(0, 1), 0u);
    EXPECT_EQ(img.pixel(1, 0), qRgba(25, 10, 30, 255));   // (20+30)/2, (0+0+20+20)/4
    EXPECT_EQ(img.pixel(1, 1), qRgba(23, 46, 30, 255));   // three pixels: 70 / 3 and 140 / 3, truncated
}

TEST(DownscaleBitmap, SizesAndRefusals) {
    QImage tall(1, 100, QImage::Format_BGR888);
    // At 0.5 the height alone could halve to 50, but the whole size is kept. Factors of 0, above 1
    // and below 0 leave this size alone too.
    for (double f : {0.5, 0.0, 2.0, -1.0}) EXPECT_EQ(DownscaledSize(&tall, f), QSize(1, 100)) << f;
    EXPECT_EQ(DownscaledSize(nullptr, 0.5), QSize(0, 0));
    QImage odd(3, 3, QImage::Format_BGR888);
    odd.fill(Qt::white);
    EXPECT_EQ(DownscaledSize(&odd, 0.5), QSize(2, 2));  // 1.5 rounds to 2
    QImage five(5, 5, QImage::Format_BGR888);
    // Together with 1.5 above this pins halves to even; rounding halves up would give 3 here.
    EXPECT_EQ(DownscaledSize(&five, 0.5), QSize(2, 2));  // 2.5 rounds to 2
    // 3x3 at 0.5: the second column averages only source column 2.
    for (int y = 0; y < 3; ++y) {
        uint8_t* p = odd.scanLine(y);
        for (int x = 0; x < 3; ++x) p[x * 3] = p[x * 3 + 1] = p[x * 3 + 2] = uint8_t(x * 100);
    }
    DownscaleBitmap(&odd, 0.5);
    ASSERT_EQ(odd.size(), QSize(2, 2));
    // Columns 0 and 1 give (0 + 100) / 2 = 50. Byte 3 starts the second pixel; 200 there shows
    // column 1 is not averaged in a second time, which would give 150.
    EXPECT_EQ(odd.constScanLine(0)[0], 50);
    EXPECT_EQ(odd.constScanLine(0)[3], 200);
    QImage indexed(4, 4, QImage::Format_Indexed8);
    DownscaleBitmap(&indexed, 0.5);
    EXPECT_EQ(indexed.size(), QSize(4, 4));
    QImage gone(4, 4, QImage::Format_RGB32);
    DownscaleBitmap(&gone, 0);
    EXPECT_TRUE(gone.size().isEmpty());
}

TEST(PixelHelpers, GradientSwapAndMix) {
    QImage img(5, 1, QImage::Format_ARGB32);
    // Alpha 77 is neither 0 nor 255, so a blend that wrote alpha would be noticed.
    img.fill(qRgba(0, 0, 0, 77));
    BlendGradientColumns(img, 0, 10, RGBColor(255, 0, 0), RGBColor(0, 0, 255), 0.5, 1.0);
    EXPECT_EQ(img.pixel(0, 0), qRgba(128, 0, 0, 77));  // 127.5 to even
    EXPECT_EQ(img.pixel(4, 0), qRgba(0, 0, 255, 77));
    // Over black, 0.75 * 127.5 = 95.625, which rounds to 96.
    EXPECT_EQ(img.pixel(2, 0), qRgba(96, 0, 96, 77));  // a = 0.75, colour 127.5 each
    SwapBitmapRedBlue(img);
    EXPECT_EQ(img.pixel(4, 0), qRgba(255, 0, 0, 77));

    EXPECT_EQ(MixColours(RGBColor(0, 100, 200), RGBColor(100, 0, 0), 150), RGBColor(100, 0, 0));
    EXPECT_EQ(MixColours(RGBColor(0, 100, 200), RGBColor(100, 0, 0), -5), RGBColor(0, 100, 200));
    // The percentage is the weight of the second colour: 100 - 33 = 67 and 200 - 66 = 134.
    EXPECT_EQ(MixColours(RGBColor(0, 100, 200), RGBColor(100, 0, 0), 33), RGBColor(33, 67, 134));

    QImage checker(16, 16, QImage::Format_BGR888);
    FillWithBrushPattern(checker);
    EXPECT_NE(checker.pixel(0, 0), checker.pixel(4, 0));
    EXPECT_EQ(checker.pixel(0, 0), checker.pixel(8, 0));
}

TEST(TarvelBitmap, LayoutAndAccess) {
    // A negative width makes the bitmap empty, so even row 0 has no address.
    tTarvelBitmap none(-5, 10, tTarvelRGBA::BlackOpaque());
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.DataSize(), 0u);
    EXPECT_EQ(none.GetScanline(0), nullptr);

    tTarvelBitmap b(3, 2, tTarvelRGBA::Create(1, 2, 3, 4));
    EXPECT_EQ(b.DataSize(), 24u);
    tTarvelRGBA px;
    ASSERT_TRUE(b.GetPixel(2, 1, px));
    EXPECT_EQ(px, tTarvelRGBA::Create(1, 2, 3, 4));
    // Alpha takes the top byte, then red, green and blue.
    EXPECT_EQ(px.AsCardinal(), 0x04010203u);
    // Cleared first, so the check after the two refused reads shows that they wrote nothing.
    px = {};
    EXPECT_FALSE(b.GetPixel(3, 0, px));
    EXPECT_FALSE(b.GetPixel(0, -1, px));
    EXPECT_EQ(px, tTarvelRGBA{});
    b.SetPixel(1, 1, 0xFF00FF00u);
    b.SetPixel(-1, 0, 0);  // ignored
    // A pixel lies at y * width + x, here 1 * 3 + 1.
    EXPECT_EQ(b.Data()[1 + 3].rgbGreen, 255);
    EXPECT_EQ(b.GetScanline(1), b.Data() + 3);
    EXPECT_EQ(b.GetScanline(2), nullptr);

    tTarvelBitmap c = tTarvelBitmap::CreateUninitialized();
    c.Assign(&b);
    EXPECT_EQ(c.Width(), 3);
    EXPECT_TRUE(c.GetPixel(1, 1, px));
    EXPECT_EQ(px.AsCardinal(), 0xFF00FF00u);
    c.SetWidth(5);
    // The height stays 2: 5 * 2 pixels of 4 bytes.
    EXPECT_EQ(c.DataSize(), 40u);
    c.Assign(nullptr);
    EXPECT_EQ(c.Height(), 0);

    SetBitmap32Alpha(b, 9);
    SwapBitmap32RedBlue(b);
    ASSERT_TRUE(b.GetPixel(0, 0, px));
    // Starts as 1, 2, 3, 4; alpha becomes 9, then red and blue change places. Emptying c above
    // left b's pixels intact, so Assign made a copy.
    EXPECT_EQ(px, tTarvelRGBA::Create(3, 2, 1, 9));
    EXPECT_EQ(tTarvelRGBA::Create(RGBColor(30, 20, 10)), tTarvelRGBA::Create(30, 20, 10, 255));
    EXPECT_EQ(tTarvelRGBA::CreateBgra(0x80102030u), tTarvelRGBA::Create(0x10, 0x20, 0x30, 0x80));
}

TEST(TarvelBitmap, FlattenLoadAndDraw) {
    tTarvelBitmap b(2, 1, tTarvelRGBA::BlackTransparent());
    b.SetPixel(1, 0, tTarvelRGBA{200, 200, 200, 128}.AsCardinal());
    b.ApplyBackground(tTarvelRGBA{10, 20, 30, 0});
    tTarvelRGBA px;
    b.GetPixel(0, 0, px);
    EXPECT_EQ(px, (tTarvelRGBA{10, 20, 30, 255}));
    b.GetPixel(1, 0, px);
    // Alpha 128 lands about halfway: 200 over 10 gives 105. The result is opaque although the
    // background's own alpha is 0.
    EXPECT_EQ(px, (tTarvelRGBA{105, 110, 115, 255}));

    QImage png(2, 3, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 0, 0));
    png.setPixel(0, 0, qRgba(250, 1, 2, 100));  // top left
    QImage grey(2, 3, QImage::Format_Grayscale8);
    grey.fill(77);
    tTarvelBitmap t = tTarvelBitmap::CreateUninitialized();
    t.LoadFromPngImage(&png);
    ASSERT_EQ(t.Height(), 3);
    // The picture's top row is y = 2 here, since row 0 is the bottom of three. Red 250 with alpha
    // 100 also shows that colours are stored unpremultiplied.
    t.GetPixel(0, 2, px);
    EXPECT_EQ(px, tTarvelRGBA::Create(250, 1, 2, 100));
    t.LoadFromPngImage(&grey);
    t.GetPixel(1, 1, px);
    EXPECT_EQ(px, tTarvelRGBA::Create(77, 77, 77, 255));
    t.LoadFromPngImage(nullptr);
    EXPECT_EQ(t.Width(), 0);

    tTarvelBitmap d(1, 2, tTarvelRGBA::Create(255, 0, 0, 0));
    d.SetPixel(0, 0, tTarvelRGBA::Create(0, 0, 255, 0).AsCardinal());  // bottom row blue
    QImage out(2, 4, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    // Each of the two pixels is stretched over a 2x2 square of the target.
    d.Draw(p, QRect(0, 0, 2, 4));
    p.end();
    EXPECT_EQ(out.pixel(0, 0), qRgb(255, 0, 0));  // alpha ignored, top row at the top
    EXPECT_EQ(out.pixel(1, 3), qRgb(0, 0, 255));
}
