#pragma once
// Pixel routines on the program's 24- and 32-bit bitmaps. A bitmap is a
// QImage whose pixel bytes are blue, green, red (Format_BGR888) or blue,
// green, red, alpha (Format_RGB32, Format_ARGB32, Format_ARGB32_Premultiplied);
// every routine leaves other formats alone.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "canvas/colour_mix.h"
#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tTarvelBitmap;

/// 3 or 4 for the program's 24- and 32-bit bitmaps, 0 for any other format.
int BitmapPixelBytes(const QImage& bitmap);

/// Exchanges the first and third byte of every pixel (RGB <-> BGR).
void SwapBitmapRedBlue(QImage& bitmap);
/// The same for the 32-bit raster.
void SwapBitmap32RedBlue(tTarvelBitmap& raster);
/// Sets the alpha byte of every pixel of the raster.
void SetBitmap32Alpha(tTarvelBitmap& raster, uint8_t alfa);

/// The size DownscaleBitmap gives: (0, 0) for no bitmap; the bitmap's own
/// size for faktor >= 1, faktor < 0 or a side below 2 pixels; otherwise each
/// side times faktor, rounded halves to even.
QSize DownscaledSize(const QImage* bitmap, double faktor);
/// Shrinks a bitmap in place by averaging boxes of source pixels; in 32-bit
/// bitmaps only pixels with alpha >= 128 count and alpha is averaged too.
/// faktor 0 empties the bitmap.
void DownscaleBitmap(QImage* bitmap, double faktor);

/// Fills the bitmap with the checker pattern that shows "no colour".
void FillWithBrushPattern(QImage& bitmap);
/// Blends a horizontal gradient over columns x1..x2: colour and opacity
/// run from (barva1, kryti1) to (barva2, kryti2); alpha is left alone.
void BlendGradientColumns(QImage& bitmap, int32_t x1, int32_t x2, TColor barva1, TColor barva2, double kryti1,
                          double kryti2);

/// The plan point of a vertex.
inline tBod VertexXY(const tVrchol& vrchol) { return {vrchol.xx, vrchol.yy}; }
