#pragma once
// Hue, saturation and value: the packed integer form for shifting whole
// texture bitmaps, the floating-point form for the colour chooser, the HSV
// image buffer, and two small blending helpers (interpolation of 32-bit
// colours and premultiplication by alpha).
//
// Colours are TColor byte order here: byte 0 red, byte 1 green, byte 2 blue.
// Bitmap pixels are taken in stored byte order with byte 0 in the role of
// red, so for blue-green-red bitmaps the hue circle is mirrored: the same
// positive hue shift turns an image the other way round than a TColor.
// Rounding is half to even, clamping limits to 0..255, divisions truncate.
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "core/colour_conversions.h"

/// One pixel of HSV: H is a fraction of the full turn (65536 = 360°, wraps),
/// S and V 0..255.
struct tHsvPixelInt {
    uint16_t H;
    uint8_t S;
    uint8_t V;
};
static_assert(sizeof(tHsvPixelInt) == 4);

/// HSV in 0..1 each; H = 1 is a full turn.
struct tHsvPixelFloat {
    float H = 0, S = 0, V = 0;

    static tHsvPixelFloat Create(float hue, float saturation, float value) { return {hue, saturation, value}; }
    /// All three fields exactly equal.
    bool IsEqual(const tHsvPixelFloat& other) const { return H == other.H && S == other.S && V == other.V; }
};

tHsvPixelInt RgbToHsvInt(TColor colour);
/// The colour with byte 3 = 0.
TColor HsvIntToRgb(tHsvPixelInt hsv);
tHsvPixelFloat RgbToHsvPixelFloat(TColor colour);
/// H outside [0, 1) counts as 0, S and V are limited to 0..1; byte 3 = 0.
TColor HsvPixelFloatToRgb(tHsvPixelFloat hsv);

/// A width × height buffer of HSV pixels, rows stored bottom-up.
class tHsvImage {
public:
    tHsvImage() = default;
    tHsvImage(const tHsvImage&) = delete;
    tHsvImage& operator=(const tHsvImage&) = delete;

    int Width() const { return fWidth; }
    int Height() const { return fHeight; }

    /// The same size again keeps the buffer and zeroes it; another size takes
    /// a new buffer whose content is undefined until filled. A size that is
    /// not positive gives an empty buffer.
    void Alocate(int aWidth, int aHeight);
    /// Frees the buffer; width and height become 0.
    void Clear();
    /// First pixel of image row y (0 = top), or nullptr outside the image.
    tHsvPixelInt* GetScanLine(int y);
    const tHsvPixelInt* GetScanLine(int y) const;

    /// Reads a 24-bit or 32-bit bitmap (byte 3 of 32-bit pixels ignored);
    /// other formats change nothing.
    void ConvertFromRgb(const QImage& Source);
    /// Writes the buffer into a 24-bit or 32-bit bitmap, which takes the
    /// buffer's size; byte 3 of 32-bit pixels stays as it was. Other formats
    /// and the null image change nothing.
    void ConvertToRgb(QImage& Dest) const;

    /// Over all pixels, in this order: H += HShift (wrapping); S of coloured
    /// pixels scaled by (SShift + 255) / 255 (greys stay grey); V += VShift.
    void ApplyTransform(uint16_t HShift, int16_t SShift, int16_t VShift);

private:
    std::unique_ptr<tHsvPixelInt[]> fData;
    int fWidth = 0;
    int fHeight = 0;
};

/// Shifts every pixel of a 24-bit or 32-bit bitmap by hue (degrees) and
/// saturation and value (percent); nothing when all three are 0.
void AdjustBitmapHsv(QImage& bitmap, int hue, int saturation, int value);
/// Shifts one colour; unlike the bitmap rule, saturation is added (also to greys).
TColor AdjustColorHsv(TColor colour, int hue, int saturation, int value);

/// Each of the four bytes: round(a · (1 − t) + b · t); t is not limited.
uint32_t InterpolateArgb(uint32_t a, uint32_t b, float t);

/// [alpha][colour byte] = round(alpha · colour / 255).
using tPremultiplyTable = std::array<std::array<uint8_t, 256>, 256>;
extern const tPremultiplyTable PremultiplyTable;
/// Bytes 0..2 of each of `count` 4-byte pixels multiplied by byte 3.
void PremultiplyAlpha(uint8_t* pixels, int64_t count);
