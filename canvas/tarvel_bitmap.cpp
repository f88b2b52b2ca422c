/*
 * Keeps a block of four-byte pixels inside a QImage, with memory row 0 as the bottom row of the
 * picture. SetSize and ClearData keep the image, both dimensions and the byte count in step, and
 * the other methods rely on that agreement for their bounds. Loading and drawing each flip the
 * rows, since QImage counts from the top.
 */
#include "canvas/tarvel_bitmap.h"

#include <QPainter>
#include <cstring>
#include <new>

tTarvelRGBA tTarvelRGBA::Create(TColor aColor) {
    const TColor c = ColorToRGB(aColor);
    return Create(RedOf(c), GreenOf(c), BlueOf(c), 255);
}

tTarvelBitmap::tTarvelBitmap(int32_t aWidth, int32_t aHeight, tTarvelRGBA aInitColor) : fInitColor(aInitColor) {
    // SetSize leaves the pixels undefined, so Init has to follow it.
    SetSize(aWidth, aHeight);
    Init();
}

tTarvelRGBA* tTarvelBitmap::Data() {
    // bits() detaches: if a copied raster still shares the block, this one gets its own first, and
    // pointers fetched before the copy no longer lead to its pixels.
    return fDataSize ? reinterpret_cast<tTarvelRGBA*>(fData.bits()) : nullptr;
}

const tTarvelRGBA* tTarvelBitmap::Data() const {
    return fDataSize ? reinterpret_cast<const tTarvelRGBA*>(fData.constBits()) : nullptr;
}

tTarvelRGBA* tTarvelBitmap::GetScanline(int32_t Row) {
    if (Row < 0 || Row >= fHeight) return nullptr;
    return reinterpret_cast<tTarvelRGBA*>(fData.scanLine(Row));
}

void tTarvelBitmap::Init() {
    if (fWidth > 0 && fHeight > 0) fData.fill(fInitColor.AsCardinal());
}

void tTarvelBitmap::SetSize(int32_t aWidth, int32_t aHeight) {
    // Clearing first leaves the raster empty if the allocation fails. A size with one side 0 also
    // ends as 0 x 0, so an empty raster needs both sides set in one call.
    ClearData();
    if (aWidth < 1 || aHeight < 1) return;
    QImage image(aWidth, aHeight, QImage::Format_ARGB32);
    // GetPixel, SetPixel and ApplyBackground step through the block as width * height pixels, so
    // padded rows cannot be accepted.
    if (image.isNull() || image.bytesPerLine() != qsizetype(aWidth) * 4) throw std::bad_alloc();
    fData = std::move(image);
    fWidth = aWidth;
    fHeight = aHeight;
    fDataSize = uint64_t(aWidth) * uint64_t(aHeight) * 4;
}

void tTarvelBitmap::ClearData() {
    fData = QImage();
    fWidth = 0;
    fHeight = 0;
    fDataSize = 0;
}

void tTarvelBitmap::Assign(const tTarvelBitmap* aSource) {
    // Must come before ClearData, which would wipe the source. The initial colour is not taken
    // over.
    if (aSource == this) return;
    ClearData();
    if (!aSource) return;
    SetSize(aSource->fWidth, aSource->fHeight);
    if (fDataSize) std::memcpy(fData.bits(), aSource->fData.constBits(), size_t(std::min(fDataSize, aSource->fDataSize)));
}

bool tTarvelBitmap::GetPixel(int32_t x, int32_t y, tTarvelRGBA& aValue) const {
    if (x < 0 || x >= fWidth || y < 0 || y >= fHeight) return false;
    aValue = Data()[size_t(x) + size_t(y) * size_t(fWidth)];
    return true;
}

void tTarvelBitmap::SetPixel(int32_t x, int32_t y, uint32_t aValue) {
    if (x < 0 || x >= fWidth || y < 0 || y >= fHeight) return;
    Data()[size_t(x) + size_t(y) * size_t(fWidth)] = tTarvelRGBA::FromCardinal(aValue);
}

void tTarvelBitmap::LoadFromPngImage(const QImage* aInput) {
    ClearData();
    if (!aInput || aInput->width() <= 0 || aInput->height() <= 0) return;
    try {
        // Grey and colour pictures become opaque BGRA, pictures with alpha keep
        // it straight; palette and 16-bit pictures go the same way.
        const QImage source = aInput->convertToFormat(QImage::Format_ARGB32);
        if (source.isNull()) throw std::bad_alloc();
        SetSize(source.width(), source.height());
        for (int32_t i = 0; i < fHeight; ++i)
            std::memcpy(GetScanline(i), source.constScanLine(fHeight - 1 - i), size_t(fWidth) * 4);
    } catch (...) {
        ClearData();
        throw;
    }
}

void tTarvelBitmap::ApplyBackground(tTarvelRGBA aBackground) {
    tTarvelRGBA* p = Data();
    // An empty raster has no data pointer, but n is then 0 and it is not touched. Blue 200 with
    // alpha 128 over 255 gives (25600 + 32385) / 255 = 227, rounded down; the background's own
    // alpha plays no part.
    for (uint64_t i = 0, n = fDataSize / 4; i < n; ++i, ++p) {
        const unsigned a = p->rgbAlpha;
        if (a == 255) continue;
        p->rgbBlue = uint8_t((p->rgbBlue * a + aBackground.rgbBlue * (255 - a)) / 255);
        p->rgbGreen = uint8_t((p->rgbGreen * a + aBackground.rgbGreen * (255 - a)) / 255);
        p->rgbRed = uint8_t((p->rgbRed * a + aBackground.rgbRed * (255 - a)) / 255);
        p->rgbAlpha = 255;
    }
}

void tTarvelBitmap::Draw(QPainter& aPainter, const QRect& aRect) const {
    if (fWidth <= 0 || fHeight <= 0) return;
    // The same bytes seen as an opaque picture, turned the right way up.
    const QImage opaque(fData.constBits(), fWidth, fHeight, fWidth * 4, QImage::Format_RGB32);
    aPainter.save();
    aPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // mirrored returns a new picture, so the raster's own rows stay bottom-up.
    aPainter.drawImage(aRect, opaque.mirrored(false, true));
    aPainter.restore();
}
