#pragma once
// A plain 32-bit raster in memory for composing plant pictures: pixels of
// four bytes (blue, green, red, alpha) in one block, row 0 the bottom row of
// the picture, no padding between rows.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "core/colour_conversions.h"

class QPainter;

/// One pixel: the bytes blue, green, red, alpha in this order in memory.
struct tTarvelRGBA {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbAlpha = 0;

    static tTarvelRGBA Create(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, uint8_t aAlpha) {
        return {aBlue, aGreen, aRed, aAlpha};
    }
    /// A window colour (a system colour is resolved first), opaque.
    static tTarvelRGBA Create(TColor aColor);
    /// A BGRA colour, its four bytes as they are.
    static tTarvelRGBA CreateBgra(TAlphaColor aAlphaColor) { return FromCardinal(aAlphaColor); }
    static tTarvelRGBA BlackTransparent() { return {0, 0, 0, 0}; }
    static tTarvelRGBA BlackOpaque() { return {0, 0, 0, 255}; }

    /// The four bytes as one little-endian 32-bit value (0xAARRGGBB).
    uint32_t AsCardinal() const {
        return uint32_t(rgbBlue) | uint32_t(rgbGreen) << 8 | uint32_t(rgbRed) << 16 | uint32_t(rgbAlpha) << 24;
    }
    static tTarvelRGBA FromCardinal(uint32_t v) {
        return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    }
    friend bool operator==(const tTarvelRGBA&, const tTarvelRGBA&) = default;
};
static_assert(sizeof(tTarvelRGBA) == 4);

/// The raster. Its pixels live in a QImage whose memory rows are the
/// raster's rows (the picture upside down), so the block keeps the bottom-up
/// layout and drawing turns it the right way up.
class tTarvelBitmap {
public:
    tTarvelBitmap(int32_t aWidth, int32_t aHeight, tTarvelRGBA aInitColor);
    /// An empty raster (0 x 0).
    static tTarvelBitmap CreateUninitialized() { return tTarvelBitmap(); }
    virtual ~tTarvelBitmap() = default;
    tTarvelBitmap(const tTarvelBitmap&) = default;
    tTarvelBitmap& operator=(const tTarvelBitmap&) = default;
    tTarvelBitmap(tTarvelBitmap&&) = default;
    tTarvelBitmap& operator=(tTarvelBitmap&&) = default;

    int32_t Width() const { return fWidth; }
    int32_t Height() const { return fHeight; }
    virtual void SetHeight(int32_t aHeight) { SetSize(fWidth, aHeight); }
    virtual void SetWidth(int32_t aWidth) { SetSize(aWidth, fHeight); }
    tTarvelRGBA InitColor() const { return fInitColor; }
    void SetInitColor(tTarvelRGBA c) { fInitColor = c; }
    /// The pixel block: width x height pixels, bottom row first.
    tTarvelRGBA* Data();
    const tTarvelRGBA* Data() const;
    uint64_t DataSize() const { return fDataSize; }

    /// First pixel of a row (0 = bottom), nullptr outside the raster.
    virtual tTarvelRGBA* GetScanline(int32_t Row);
    /// Fills every pixel with InitColor.
    virtual void Init();
    /// Resizes (a size below 1 becomes 0); the pixels are undefined until
    /// written. Throws std::bad_alloc, leaving the raster empty, when the
    /// memory cannot be had.
    virtual void SetSize(int32_t aWidth, int32_t aHeight);
    /// Frees the pixels: 0 x 0.
    virtual void ClearData();

    /// Takes the source's size and pixels; empty for no source.
    void Assign(const tTarvelBitmap* aSource);
    /// The pixel at (x, y), y counted from the bottom; false outside.
    bool GetPixel(int32_t x, int32_t y, tTarvelRGBA& aValue) const;
    /// Writes a pixel; ignored outside the raster.
    void SetPixel(int32_t x, int32_t y, uint32_t aValue);

    /// Takes the pixels of a decoded PNG picture, its top row into the top
    /// raster row, alpha kept straight (opaque for pictures without alpha).
    void LoadFromPngImage(const QImage* aInput);
    /// Flattens onto an opaque background: every pixel with alpha below 255
    /// is blended with it and becomes opaque.
    void ApplyBackground(tTarvelRGBA aBackground);
    /// Draws the raster stretched into the rectangle without smoothing; the
    /// alpha bytes are ignored.
    void Draw(QPainter& aPainter, const QRect& aRect) const;

private:
    tTarvelBitmap() = default;

    int32_t fWidth = 0;
    int32_t fHeight = 0;
    QImage fData;  ///< Format_ARGB32, memory row i = raster row i
    uint64_t fDataSize = 0;
    tTarvelRGBA fInitColor;
};
