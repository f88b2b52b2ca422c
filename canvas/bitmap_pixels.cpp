/*
 * Works straight on the pixel bytes of Qt images and of the 32-bit raster: swapping channels,
 * setting alpha, shrinking by box averages and blending a gradient over columns. Shrinking and
 * blending ask BitmapPixelBytes for the pixel step and do nothing when it is 0. DownscaleBitmap
 * takes its target size from DownscaledSize, so the two have to agree on which factors and sizes
 * leave a bitmap as it is.
 */
#include "canvas/bitmap_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/tarvel_bitmap.h"
#include "core/bounded_integers.h"
#include "core/palette.h"

int BitmapPixelBytes(const QImage& bitmap) {
    switch (bitmap.format()) {
    case QImage::Format_BGR888: return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return 4;
    default: return 0;
    }
}

namespace {

void SwapBytes02(uint8_t* row, int count, int step) {
    for (int x = 0; x < count; ++x, row += step) std::swap(row[0], row[2]);
}

}  // namespace

void SwapBitmapRedBlue(QImage& bitmap) {
    // Chosen by depth, not by BitmapPixelBytes, so Format_RGB888 is swapped as well. Rows are
    // taken one by one because QImage pads 24-bit rows to a multiple of 4 bytes.
    const int step = bitmap.depth() == 24 ? 3 : bitmap.depth() == 32 ? 4 : 0;
    if (!step) return;
    for (int y = 0; y < bitmap.height(); ++y) SwapBytes02(bitmap.scanLine(y), bitmap.width(), step);
}

void SwapBitmap32RedBlue(tTarvelBitmap& raster) {
    if (raster.DataSize() == 0) return;
    SwapBytes02(reinterpret_cast<uint8_t*>(raster.Data()), int(raster.DataSize() / 4), 4);
}

void SetBitmap32Alpha(tTarvelBitmap& raster, uint8_t alfa) {
    tTarvelRGBA* p = raster.Data();
    for (uint64_t i = 0, n = raster.DataSize() / 4; i < n; ++i) p[i].rgbAlpha = alfa;
}

QSize DownscaledSize(const QImage* bitmap, double faktor) {
    if (!bitmap) return {0, 0};
    const int w = bitmap->width();
    const int h = bitmap->height();
    if (faktor >= 1 || faktor < 0 || w < 2 || h < 2) return {w, h};
    return {int(std::nearbyint(w * faktor)), int(std::nearbyint(h * faktor))};
}

void DownscaleBitmap(QImage* bitmap, double faktor) {
    if (!bitmap || faktor >= 1 || faktor < 0 || bitmap->width() < 2 || bitmap->height() <= 1) return;
    const int bpp = BitmapPixelBytes(*bitmap);
    if (!bpp) return;
    // Handled before 1 / faktor is computed.
    if (faktor == 0) {
        *bitmap = QImage(0, 0, bitmap->format());
        return;
    }
    const QImage source = bitmap->copy();
    const QSize size = DownscaledSize(&source, faktor);
    const int sw = source.width();
    const int sh = source.height();
    QImage target(size, source.format());
    // A side may round to 0 (2 * 0.1), and then a null target is right; for any other size it
    // means the allocation failed. The caller's bitmap is still unchanged here.
    if (target.isNull() && !size.isEmpty()) throw std::bad_alloc();
    const double f = 1 / faktor;
    // First source row or column of target index i; the next index gives the end of the box, so
    // boxes neither overlap nor leave gaps. With 10 columns and faktor 0.4 the edges are 0, 2, 5,
    // 7, 10.
    auto from = [f](int i) { return TruncatedWithin(i * f, 0, INT32_MAX); };
    std::vector<uint64_t> sum(4);
    for (int i = 0; i < size.height(); ++i) {
        // The last box can pass the source edge when the size was rounded up: 3 rows at 0.2 give 1
        // row, whose box would end at 5.
        const int r0 = std::min(from(i), sh);
        const int r1 = std::min(from(i + 1), sh);
        uint8_t* out = target.scanLine(i);
        for (int j = 0; j < size.width(); ++j, out += bpp) {
            const int c0 = std::min(from(j), sw);
            const int c1 = std::min(from(j + 1), sw);
            std::fill(sum.begin(), sum.end(), 0);
            uint64_t count = 0;
            for (int r = r0; r < r1; ++r) {
                const uint8_t* p = source.constScanLine(r) + size_t(c0) * bpp;
                for (int c = c0; c < c1; ++c, p += bpp) {
                    if (bpp == 4 && p[3] < 128) continue;
                    for (int k = 0; k < bpp; ++k) sum[k] += p[k];
                    ++count;
                }
            }
            // A box without a counted pixel becomes all zero, alpha included.
            for (int k = 0; k < bpp; ++k) out[k] = count ? uint8_t(sum[k] / count) : 0;
        }
    }
    *bitmap = std::move(target);
}

void FillWithBrushPattern(QImage& bitmap) {
    if (bitmap.isNull()) return;
    QPainter p(&bitmap);
    // Source mode replaces the old pixels instead of blending the pattern over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(bitmap.rect(), QBrush(CheckerBitmap()));
}

void BlendGradientColumns(QImage& bitmap, int32_t x1, int32_t x2, TColor barva1, TColor barva2, double kryti1,
                          double kryti2) {
    const int bpp = BitmapPixelBytes(bitmap);
    if (!bpp) return;
    const int start = x1 < 1 ? 0 : x1;
    const int end = std::min(x2, bitmap.width() - 1);
    if (start > end) return;
    // Channels in the order of the pixel bytes: blue, green, red.
    const double c1[3] = {double(BlueOf(barva1)), double(GreenOf(barva1)), double(RedOf(barva1))};
    const double c2[3] = {double(BlueOf(barva2)), double(GreenOf(barva2)), double(RedOf(barva2))};
    for (int u = start; u <= end; ++u) {
        // A single column takes the middle of the gradient, which also avoids 0 / 0. The ends are
        // the clipped ones: with x1 = -10, column 0 has t = 0.
        const double t = start == end ? 0.5 : double(u - start) / (end - start);
        const double a = kryti1 + (kryti2 - kryti1) * t;
        double barva[3];
        for (int k = 0; k < 3; ++k) barva[k] = c1[k] + (c2[k] - c1[k]) * t;
        for (int y = 0; y < bitmap.height(); ++y) {
            uint8_t* p = bitmap.scanLine(y) + size_t(u) * bpp;
            // Three channels only, so a fourth byte stays. A byte of 200 blended with 100 at
            // opacity 0.25 gives 175.
            for (int k = 0; k < 3; ++k)
                p[k] = uint8_t(std::clamp(std::nearbyint(p[k] * (1 - a) + barva[k] * a), 0.0, 255.0));
        }
    }
}
